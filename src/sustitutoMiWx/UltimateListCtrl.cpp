/*
 * Draws a scrolling table of text cells and places child windows over them. Inserting or editing
 * cells measures them through medirCelda, which marks the row starts stale when a height changes;
 * asegurarMedidas sums them again when a position is next asked for. DoLayout turns those starts
 * into a scroll offset, column widths and window positions, and there factory rows gain or lose
 * their windows. Edits measure and repaint but place no windows, so a caller that fills or changes
 * the list calls DoLayout afterwards. Painting, hit testing and the keyboard read the same starts
 * and offset, so they agree on where a row is. Windows taken out of cells go through
 * retirarVentana, which puts off their deletion so that one can be replaced from inside its own
 * event.
 */
#include "sustitutoMiWx/UltimateListCtrl.h"

#include <wx/app.h>
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "sustitutoMiWx/MiTextCtrl.h"

namespace externos {

namespace {

constexpr int margenCelda = 4;      // horizontal padding of texts and windows in a cell
constexpr int margenFila = 6;       // vertical room added to a row's contents
constexpr int margenCabecera = 8;   // vertical room added to the header's texts
const wxColour colorReglas(220, 220, 220);
const wxColour colorCabecera(240, 240, 240);
const wxColour colorTextoCabecera(64, 64, 64);
const wxColour colorMarcoCampo(190, 190, 190);

// Accepts the list's own centring flag as well as the list formats; a value that is neither centre
// nor right falls back to left. A format already converted comes out unchanged, so converting
// twice does no harm.
int formatoDeAlineacion(long alineacion) {
  if (alineacion == ULC_FORMAT_CENTER || alineacion == LIST_FORMAT_CENTRE) return LIST_FORMAT_CENTRE;
  if (alineacion == LIST_FORMAT_RIGHT) return LIST_FORMAT_RIGHT;
  return LIST_FORMAT_LEFT;
}

// DrawLabel wants alignment flags, not list formats. wxALIGN_CENTER centres on both axes, while
// left and right need the vertical centring added.
int alineacionDc(int formato) {
  if (formato == LIST_FORMAT_CENTRE) return wxALIGN_CENTER;
  if (formato == LIST_FORMAT_RIGHT) return wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL;
  return wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;
}

}  // namespace

// Setting the mask bit along with the format lets InsertColumnInfo know that the format was given.
void UltimateListItem::SetAlign(long alineacion) {
  formato_ = formatoDeAlineacion(alineacion);
  mask_ |= LIST_MASK_FORMAT;
}

UltimateListCtrl::UltimateListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long agwStyle)
    : wxWindow(parent, id, pos, size, wxBORDER_SIMPLE | wxWANTS_CHARS), estilo_(agwStyle) {
  // alPintar draws through a wxAutoBufferedPaintDC, which needs this background style; it also
  // stops the system from erasing the window before each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  barra_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  barra_->Hide();
  // The header height and the line height must be known before the first row is measured or
  // placed. With no columns yet, the header is one line of the list's font plus its margin.
  calcularCabecera();
  altoLinea_ = GetCharHeight();
  Bind(wxEVT_PAINT, &UltimateListCtrl::alPintar, this);
  Bind(wxEVT_LEFT_DOWN, &UltimateListCtrl::alRaton, this);
  // The second press of a quick pair arrives as a double click in place of a button press, so it
  // is bound to the same handler and counts as another click.
  Bind(wxEVT_LEFT_DCLICK, &UltimateListCtrl::alRaton, this);
  Bind(wxEVT_KEY_DOWN, &UltimateListCtrl::alTecla, this);
  // The frame of the cell the keys go to shows the focus.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { e.Skip(); Refresh(); });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { e.Skip(); Refresh(); });
  Bind(wxEVT_MOUSEWHEEL, &UltimateListCtrl::alRueda, this);
  Bind(wxEVT_SIZE, &UltimateListCtrl::alCambiarTamano, this);
  // Scroll events are taken from the bar itself. All these kinds lead to alDesplazar, which tells
  // the line arrows from the rest.
  barra_->Bind(wxEVT_SCROLL_CHANGED, &UltimateListCtrl::alDesplazar, this);
  barra_->Bind(wxEVT_SCROLL_THUMBTRACK, &UltimateListCtrl::alDesplazar, this);
  barra_->Bind(wxEVT_SCROLL_LINEUP, &UltimateListCtrl::alDesplazar, this);
  barra_->Bind(wxEVT_SCROLL_LINEDOWN, &UltimateListCtrl::alDesplazar, this);
  barra_->Bind(wxEVT_SCROLL_PAGEUP, &UltimateListCtrl::alDesplazar, this);
  barra_->Bind(wxEVT_SCROLL_PAGEDOWN, &UltimateListCtrl::alDesplazar, this);
}

// The children go here, not in the window's own destruction: deaf, so that they do not call back into
// the list, and first made first, so that each leaves the head of its parent's lists (the toolkit's
// own walk looks each child up again in the whole list, quadratic in a list of thousands of rows).
UltimateListCtrl::~UltimateListCtrl() {
  // Windows already retired but not yet deleted are still children, so this loop deletes them too,
  // along with the scroll bar.
  while (!GetChildren().empty()) {
    wxWindow* hija = GetChildren().GetFirst()->GetData();
    hija->SetEvtHandlerEnabled(false);
    delete hija;
  }
}

// A position outside the list appends. Existing rows get an empty cell at the same place, so cell
// and column indices keep matching.
void UltimateListCtrl::InsertColumnInfo(int columna, const UltimateListItem& item) {
  if (columna < 0 || columna > GetColumnCount()) columna = GetColumnCount();
  Columna c;
  c.item = item;
  c.visible = c.ancho;
  if (item.GetMask() & LIST_MASK_FORMAT) c.item.SetFormat(formatoDeAlineacion(item.GetFormat()));
  columnas_.insert(columnas_.begin() + columna, c);
  // Kept parallel to columnas_; zero means that no factory window has been measured in this column
  // yet.
  altoVentanaColumna_.insert(altoVentanaColumna_.begin() + columna, 0);
  for (long r = 0; r < GetItemCount(); ++r) {
    auto& celdas = filas_[r].celdas;
    celdas.insert(celdas.begin() + columna, Celda{});
    // Factory columns at or after the new one move right before the cell is measured, since
    // medirCelda looks the column up in this list. With windows in columns 1 and 3, inserting at 2
    // gives 1 and 4.
    for (int& c : filas_[r].columnasFabrica)
      if (c >= columna) ++c;
    medirCelda(r, columna);
  }
  calcularCabecera();
  Refresh();
}

// Returns a copy, so changing it does not alter the list. The index is filled in here because
// later insertions may have moved the column.
UltimateListItem UltimateListCtrl::GetColumn(int columna) const {
  if (columna < 0 || columna >= GetColumnCount())
    throw std::out_of_range("columna " + std::to_string(columna) + " fuera de la lista");
  UltimateListItem item = columnas_[columna].item;
  item.SetColumn(columna);
  return item;
}

void UltimateListCtrl::SetColumnWidth(int columna, int ancho) {
  if (columna < 0 || columna >= GetColumnCount())
    throw std::out_of_range("columna " + std::to_string(columna) + " fuera de la lista");
  // A negative width counts as zero. The shown widths are then worked out again for the bar as it
  // stands now; a change in whether the bar is needed waits for DoLayout.
  columnas_[columna].ancho = std::max(0, ancho);
  ajustarAnchos(barra_->IsShown());
  Refresh();
}

int UltimateListCtrl::GetColumnWidth(int columna) const {
  if (columna < 0 || columna >= GetColumnCount())
    throw std::out_of_range("columna " + std::to_string(columna) + " fuera de la lista");
  return columnas_[columna].visible;
}

// Sums shown widths, not asked ones. Passing the column count gives the right edge of the last
// column, which other methods use as the table's width.
int UltimateListCtrl::xColumna(int columna) const {
  int x = 0;
  for (int c = 0; c < columna; ++c) x += columnas_[c].visible;
  return x;
}

void UltimateListCtrl::ajustarAnchos(bool conBarra) {
  // Each call starts again from the asked widths, so the columns regain their size when the bar
  // goes and cuts do not pile up from one layout to the next.
  for (auto& c : columnas_) c.visible = c.ancho;
  if (!conBarra || columnas_.empty()) return;
  // How far the columns would reach under the bar: columns of 200, 120 and 80 in a client area of
  // 400 with a bar 17 wide give 17.
  int exceso = xColumna(GetColumnCount()) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) - GetClientSize().x;
  if (exceso <= 0) return;
  // No column gets narrower than its header text.
  std::vector<int> minimos;
  {
    wxClientDC dc(this);
    for (int c = 0; c < GetColumnCount(); ++c) {
      dc.SetFont(fuenteCabecera(c));
      const wxString& texto = columnas_[c].item.GetText();
      minimos.push_back(texto.empty() ? 0 : dc.GetMultiLineTextExtent(texto).x + 2 * margenCelda);
    }
  }
  // Each pass takes what it can from the widest column still above its minimum. With an excess of
  // 180, widths 200 and 120 and minimums 50 and 40, the first gives 150 and the second the other
  // 30. A pass either ends the excess or brings a column to its minimum, so the loop ends.
  while (exceso > 0) {
    int mayor = -1;
    for (int c = 0; c < GetColumnCount(); ++c)
      if (columnas_[c].visible > minimos[c] && (mayor < 0 || columnas_[c].visible > columnas_[mayor].visible)) mayor = c;
    // Every column is at its minimum: the rest of the excess stays, and the columns remain wider
    // than the room left.
    if (mayor < 0) break;
    const int quita = std::min(exceso, columnas_[mayor].visible - minimos[mayor]);
    columnas_[mayor].visible -= quita;
    exceso -= quita;
  }
}

wxRect UltimateListCtrl::rectanguloTextoCabecera(int columna) const {
  return wxRect(xColumna(columna), 0, GetColumnWidth(columna), alturaCabecera_).Deflate(margenCelda, 0);
}

// A header uses its own font if the mask names it and the font is valid; otherwise the list's.
// Throws for a column that does not exist.
wxFont UltimateListCtrl::fuenteCabecera(int columna) const {
  const UltimateListItem& item = columnas_.at(columna).item;
  return (item.GetMask() & ULC_MASK_FONT) && item.GetFont().IsOk() ? item.GetFont() : GetFont();
}

// The header is as high as its tallest text (a header text may hold several lines).
void UltimateListCtrl::calcularCabecera() {
  // Starting from one line of the list's font keeps the header from collapsing when there are no
  // columns or their texts are empty.
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  int alto = dc.GetCharHeight();
  for (int c = 0; c < GetColumnCount(); ++c) {
    dc.SetFont(fuenteCabecera(c));
    if (!columnas_[c].item.GetText().empty())
      alto = std::max(alto, dc.GetMultiLineTextExtent(columnas_[c].item.GetText()).y);
  }
  alturaCabecera_ = alto + margenCabecera;
}

long UltimateListCtrl::InsertStringItem(long fila, const wxString& texto) {
  if (fila < 0 || fila > GetItemCount()) fila = GetItemCount();
  Fila nueva;
  // A row has at least one cell even before any column exists, so that its text has a place. Rows
  // can therefore hold more cells than there are columns, and the loops over cells check both
  // counts.
  nueva.celdas.resize(std::max<std::size_t>(columnas_.size(), 1));
  nueva.celdas[0].texto = texto;
  filas_.insert(filas_.begin() + fila, std::move(nueva));
  // A new cell's height starts at zero and the measured one includes margenFila, so an insertion
  // leaves the row starts stale.
  for (int c = 0; c < static_cast<int>(filas_[fila].celdas.size()); ++c) medirCelda(fila, c);
  // The selection stays on the same row when one is inserted at or above it. With nothing selected
  // the value is -1, below any position, and does not move.
  if (seleccionada_ >= fila) ++seleccionada_;
  Refresh();
  return fila;
}

// The column is checked against the row's own cells rather than the columns, so column 0 is valid
// in any existing row.
void UltimateListCtrl::comprobarCelda(long fila, int columna) const {
  if (fila < 0 || fila >= GetItemCount() || columna < 0 || columna >= static_cast<int>(filas_[fila].celdas.size()))
    throw std::out_of_range("celda (" + std::to_string(fila) + ", " + std::to_string(columna) +
                            ") fuera de la lista");
}

void UltimateListCtrl::SetStringItem(long fila, int columna, const wxString& texto) {
  comprobarCelda(fila, columna);
  filas_[fila].celdas[columna].texto = texto;
  // A text with more lines may make the row higher; the starts are then worked out again, but cell
  // windows move at the next DoLayout.
  medirCelda(fila, columna);
  Refresh();
}

wxString UltimateListCtrl::GetItemText(long fila, int columna) const {
  comprobarCelda(fila, columna);
  return filas_[fila].celdas[columna].texto;
}

// A window leaves its cell deaf and hidden at once; the windows taken out go together at idle time
// (one by one in the application's list of windows to destroy, each would be looked up in all of it).
void UltimateListCtrl::retirarVentana(wxWindow* ventana) {
  // Disabling the handler comes first so that the window's destroy event no longer reaches
  // olvidarVentana, which would search every cell for it.
  ventana->SetEvtHandlerEnabled(false);
  ventana->Hide();
  // Without an application object there is no event loop to run a deferred call, so the window is
  // deleted here.
  if (!wxTheApp) {
    delete ventana;
    return;
  }
  // One deferred call serves the whole batch: it is queued when the first window joins the empty
  // list, before that window is added.
  if (retiradas_.empty()) CallAfter(&UltimateListCtrl::borrarRetiradas);
  retiradas_.push_back(ventana);
}

void UltimateListCtrl::borrarRetiradas() {
  // The list is emptied before the deletions start, so a window retired meanwhile goes into a new
  // batch with its own deferred call.
  for (wxWindow* ventana : std::exchange(retiradas_, {})) delete ventana;
}

void UltimateListCtrl::DeleteAllItems() {
  // Called first, while the rows and their windows still exist and a derived class can still read
  // them.
  alVaciar();
  for (long r = 0; r < GetItemCount(); ++r) {
    // Takes out the factory's windows, including those that sit in no cell; the loop after it
    // takes the ones given through SetItemWindow.
    deshacerFila(r);
    for (auto& celda : filas_[r].celdas)
      if (celda.ventana) retirarVentana(std::exchange(celda.ventana, nullptr));
  }
  filas_.clear();
  // Dropping the rows measures no cell, so the starts have to be marked stale by hand, or later
  // lookups would use those of the removed rows.
  medidas_ = false;
  seleccionada_ = -1;
  desplazamiento_ = 0;
  barra_->Hide();
  Refresh();
}

// Runs for cell windows destroyed from outside the list, since those the list takes out are deaf
// by then. Clearing the pointer keeps later layouts from touching a deleted window.
void UltimateListCtrl::olvidarVentana(wxWindowDestroyEvent& evento) {
  evento.Skip();
  for (auto& fila : filas_)
    for (auto& celda : fila.celdas)
      if (celda.ventana == evento.GetEventObject()) celda.ventana = nullptr;
}

void UltimateListCtrl::SetItemWindow(long fila, int columna, wxWindow* wnd) {
  comprobarCelda(fila, columna);
  if (!wnd || wnd->GetParent() != this) throw std::invalid_argument("la ventana de una celda ha de ser hija de la lista");
  Celda& celda = filas_[fila].celdas[columna];
  // Giving a cell the window it already holds must not retire that window or bind its destroy
  // event a second time.
  if (celda.ventana == wnd) return;
  if (celda.ventana) retirarVentana(celda.ventana);
  celda.ventana = wnd;
  // A functor, so that the list keeps no record per cell window (dropping thousands of such records
  // one by one is quadratic); a deaf window never calls it.
  wnd->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) { olvidarVentana(e); });
  medirCelda(fila, columna);
  wnd->Hide();  // shown by DoLayout where its row is in sight
}

// The arguments are checked before anything changes, so a bad column or an empty factory leaves
// the row as it was. The factory is kept and may be called many times, once for each time the
// row's windows are made.
void UltimateListCtrl::SetItemWindows(long fila, std::vector<int> columnas, FabricaFila fabrica) {
  comprobarCelda(fila, 0);
  for (int c : columnas) comprobarCelda(fila, c);
  if (!fabrica) throw std::invalid_argument("una fila de ventanas necesita quien las haga");
  Fila& f = filas_[fila];
  // Must come before the columns are replaced: deshacerFila finds the windows to take out through
  // the old column list.
  deshacerFila(fila);
  f.columnasFabrica = std::move(columnas);
  f.fabrica = std::move(fabrica);
  // The first row of a column's windows is made now, to know how high they are.
  const bool medir = std::any_of(f.columnasFabrica.begin(), f.columnasFabrica.end(),
                                 [this](int c) { return altoVentanaColumna_[c] == 0; });
  try {
    // Later rows whose columns have all been measured make no window here; they wait until they
    // come into sight or are asked for.
    if (medir) hacerFila(fila);
  } catch (...) {
    // A factory that failed is dropped, so that the next layout does not call it again, and the
    // caller gets the exception.
    f.fabrica = nullptr;
    f.columnasFabrica.clear();
    throw;
  }
  for (int c : filas_[fila].columnasFabrica) medirCelda(fila, c);
}

bool UltimateListCtrl::tieneVentana(long fila, int columna) const {
  comprobarCelda(fila, columna);
  const Fila& f = filas_[fila];
  // Once the row is made the pointer is the answer, so a window destroyed since then no longer
  // counts. Before that, the declared columns answer without making anything.
  if (f.hecha || !f.fabrica) return f.celdas[columna].ventana != nullptr;
  return std::find(f.columnasFabrica.begin(), f.columnasFabrica.end(), columna) != f.columnasFabrica.end();
}

wxWindow* UltimateListCtrl::GetItemWindow(long fila, int columna) {
  comprobarCelda(fila, columna);
  if (filas_[fila].fabrica && !filas_[fila].hecha) hacerFila(fila);
  return filas_[fila].celdas[columna].ventana;
}

// Does nothing for a row already made or without a factory, so DoLayout can call it for each row
// in sight at every pass. The factory must not add or remove rows, because the row is held by
// reference while it runs.
void UltimateListCtrl::hacerFila(long fila) {
  Fila& f = filas_[fila];
  if (f.hecha || !f.fabrica) return;
  const std::vector<wxWindow*> ventanas = f.fabrica(*this);
  const bool hijas = std::all_of(ventanas.begin(), ventanas.end(), [this](wxWindow* w) { return w && w->GetParent() == this; });
  // On failure the windows that are children of the list are retired, while one with another
  // parent is left to that parent. The row stays unmade.
  if (!hijas || ventanas.size() < f.columnasFabrica.size()) {
    for (wxWindow* w : ventanas)
      if (w && w->GetParent() == this) retirarVentana(w);
    throw std::invalid_argument(hijas ? "la fila no hizo una ventana por columna"
                                      : "la ventana de una celda ha de ser hija de la lista");
  }
  f.hecha = true;
  // Windows pair with columns by position: with columns 1 and 3 and three windows, the first goes
  // to column 1, the second to column 3 and the third to the row's other windows, which stay
  // hidden.
  for (std::size_t i = 0; i < ventanas.size(); ++i) {
    wxWindow* w = ventanas[i];
    w->Hide();  // shown by DoLayout where its row is in sight
    if (i >= f.columnasFabrica.size()) {
      f.otras.push_back(w);
      continue;
    }
    const int columna = f.columnasFabrica[i];
    f.celdas[columna].ventana = w;
    w->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) { olvidarVentana(e); });
    // At least 1, since 0 stands for a column not measured yet.
    if (altoVentanaColumna_[columna] == 0) altoVentanaColumna_[columna] = std::max(1, w->GetBestSize().y);
  }
}

// Undoes hacerFila but keeps the factory and its columns, so the row can be made again. A cell
// whose window was already destroyed holds null and is passed over.
void UltimateListCtrl::deshacerFila(long fila) {
  Fila& f = filas_[fila];
  if (!f.hecha) return;
  f.hecha = false;
  for (int c : f.columnasFabrica)
    if (wxWindow* w = std::exchange(f.celdas[c].ventana, nullptr)) retirarVentana(w);
  for (wxWindow* w : std::exchange(f.otras, {})) retirarVentana(w);
}

UltimateListItem UltimateListCtrl::GetItem(long fila, int columna) const {
  comprobarCelda(fila, columna);
  const Celda& c = filas_[fila].celdas[columna];
  UltimateListItem item;
  item.SetId(fila);
  item.SetColumn(columna);
  item.SetText(c.texto);
  item.SetFont(c.fuente);
  item.SetTextColour(c.colorTexto);
  item.SetBackgroundColour(c.colorFondo);
  // The selection is kept per list, not per cell, so it is merged into the state here: every cell
  // of the selected row reports it.
  item.SetState(c.estado | (fila == seleccionada_ ? ULC_STATE_SELECTED : 0));
  // The mask names a font or colour only if the cell has one of its own, so writing the item back
  // does not turn the list's defaults into cell settings.
  item.SetMask(LIST_MASK_TEXT | LIST_MASK_STATE | (c.fuente.IsOk() ? ULC_MASK_FONT : 0) |
               (c.colorTexto.IsOk() ? ULC_MASK_FONTCOLOUR : 0) | (c.colorFondo.IsOk() ? ULC_MASK_BACKCOLOUR : 0));
  return item;
}

void UltimateListCtrl::SetItem(const UltimateListItem& item) {
  const long fila = item.GetId();
  const int columna = item.GetColumn();
  comprobarCelda(fila, columna);
  Celda& c = filas_[fila].celdas[columna];
  const long m = item.GetMask();
  if (m & LIST_MASK_TEXT) c.texto = item.GetText();
  if (m & ULC_MASK_FONT) c.fuente = item.GetFont();
  if (m & ULC_MASK_FONTCOLOUR) c.colorTexto = item.GetTextColour();
  if (m & ULC_MASK_BACKCOLOUR) c.colorFondo = item.GetBackgroundColour();
  // Either mask bit applies the disabled state. Only that bit is stored in the cell; selection
  // goes through Select.
  if (m & (LIST_MASK_STATE | ULC_MASK_ENABLE))
    c.estado = (c.estado & ~ULC_STATE_DISABLED) | (item.GetState() & ULC_STATE_DISABLED);
  // With the state in the mask, an item without the selected bit clears the selection if it is on
  // this row. ULC_MASK_ENABLE alone leaves the selection as it is.
  if (m & LIST_MASK_STATE) Select(fila, item.GetState() & ULC_STATE_SELECTED);
  medirCelda(fila, columna);
  Refresh();
}

// A disabled list makes all its cells count as disabled, whatever their own state.
bool UltimateListCtrl::celdaHabilitada(long fila, int columna) const {
  comprobarCelda(fila, columna);
  return IsEnabled() && !(filas_[fila].celdas[columna].estado & ULC_STATE_DISABLED);
}

// Selecting a row replaces the previous selection; unselecting a row that is not the selected one
// changes nothing. It neither scrolls nor sends an event; callers do that.
void UltimateListCtrl::Select(long fila, bool seleccionar) {
  if (fila < 0 || fila >= GetItemCount()) throw std::out_of_range("fila " + std::to_string(fila) + " fuera de la lista");
  if (seleccionar)
    seleccionada_ = fila;
  else if (seleccionada_ == fila)
    seleccionada_ = -1;
  Refresh();
}

long UltimateListCtrl::GetItemState(long fila, long mascara) const {
  // Reads the first cell: the selected bit holds for the whole row, but the disabled bit is that
  // of column 0.
  return GetItem(fila, 0).GetState() & mascara;
}

int UltimateListCtrl::alturaContenido(const Celda& celda, int columna, bool deFabrica) const {
  // A cell without text still counts as one line in the list's font, so empty rows keep a usable
  // height.
  int alto = altoLinea_;
  if (!celda.texto.empty()) {
    wxClientDC dc(const_cast<UltimateListCtrl*>(this));
    dc.SetFont(celda.fuente.IsOk() ? celda.fuente : GetFont());
    alto = dc.GetMultiLineTextExtent(celda.texto).y;
  }
  // The column's recorded height stands in for the real window, so a row is equally high whether
  // its windows exist or not and scrolling does not shift the rows. A text 16 high beside a window
  // 24 high gives 24 + 6 = 30.
  if (deFabrica && columna < static_cast<int>(altoVentanaColumna_.size()))
    alto = std::max(alto, altoVentanaColumna_[columna]);
  else if (celda.ventana)
    alto = std::max(alto, celda.ventana->GetBestSize().y);
  return alto + margenFila;
}

void UltimateListCtrl::medirCelda(long fila, int columna) {
  Fila& f = filas_[fila];
  const bool deFabrica = f.fabrica && std::find(f.columnasFabrica.begin(), f.columnasFabrica.end(), columna) !=
                                          f.columnasFabrica.end();
  const int alto = alturaContenido(f.celdas[columna], columna, deFabrica);
  // Only a changed height makes the starts stale, so replacing a text by one as high costs no new
  // sum over the rows.
  if (alto != f.celdas[columna].alto) medidas_ = false;
  f.celdas[columna].alto = alto;
}

// Const because readers such as alturaFila call it; the results live in mutable members. The work
// is done once after any number of changes.
void UltimateListCtrl::asegurarMedidas() const {
  if (medidas_) return;
  const long n = GetItemCount();
  std::vector<int> alturas(n);
  alturaComun_ = 0;
  for (long r = 0; r < n; ++r) {
    for (const Celda& c : filas_[r].celdas) alturas[r] = std::max(alturas[r], c.alto);
    alturaComun_ = std::max(alturaComun_, alturas[r]);
  }
  // One entry more than there are rows, the last being the total, so an empty list still has a
  // valid back() of 0. Heights 22, 36 and 22 give 0, 22, 58, 80 with variable rows, or 0, 36, 72,
  // 108 when all are as high as the tallest.
  inicios_.assign(n + 1, 0);
  for (long r = 0; r < n; ++r)
    inicios_[r + 1] = inicios_[r] + ((estilo_ & ULC_HAS_VARIABLE_ROW_HEIGHT) ? alturas[r] : alturaComun_);
  medidas_ = true;
}

int UltimateListCtrl::alturaFila(long fila) const {
  if (fila < 0 || fila >= GetItemCount()) throw std::out_of_range("fila " + std::to_string(fila) + " fuera de la lista");
  asegurarMedidas();
  return inicios_[fila + 1] - inicios_[fila];
}

int UltimateListCtrl::inicioFila(long fila) const {
  asegurarMedidas();
  return inicios_[fila];
}

wxRect UltimateListCtrl::rectanguloCelda(long fila, int columna) const {
  comprobarCelda(fila, columna);
  // From body offset to client coordinates: with a header of 30 and a scroll offset of 58, a row
  // starting at 80 is drawn at 52. Rows scrolled past lie under the header or have a negative
  // position.
  const int y = alturaCabecera_ - desplazamiento_ + inicioFila(fila);
  // A cell beyond the last column has no width, so nothing of it shows.
  const int ancho = columna < GetColumnCount() ? columnas_[columna].visible : 0;
  return wxRect(xColumna(columna), y, ancho, alturaFila(fila));
}

long UltimateListCtrl::filaEnDesplazamiento(int y) const {
  // With ends at 22, 58 and 80, offset 21 is in row 0 and offset 22 already in row 1. An offset of
  // 80 or more gives the row count, which callers must treat as past the end.
  asegurarMedidas();
  // inicios_[r + 1] is row r's end.
  return static_cast<long>(std::upper_bound(inicios_.begin() + 1, inicios_.end(), y) - (inicios_.begin() + 1));
}

std::pair<long, long> UltimateListCtrl::filasALaVista() const {
  const int cuerpo = GetClientSize().y - alturaCabecera_;
  if (cuerpo <= 0 || GetItemCount() == 0) return {0, -1};
  const long primera = filaEnDesplazamiento(desplazamiento_);
  // Uses the body's last pixel, so a row cut by the bottom edge counts as in sight. If the offset
  // lies past all rows, the first comes out after the last and the range is empty.
  const long ultima = std::min(GetItemCount() - 1, filaEnDesplazamiento(desplazamiento_ + cuerpo - 1));
  return {primera, ultima};
}

std::pair<long, int> UltimateListCtrl::celdaEn(const wxPoint& punto) const {
  // Points on the header, below the last row or right of the last column belong to no cell.
  if (punto.y < alturaCabecera_) return {-1, -1};
  const long fila = filaEnDesplazamiento(punto.y - alturaCabecera_ + desplazamiento_);
  if (fila >= GetItemCount()) return {-1, -1};
  for (int c = 0; c < GetColumnCount() && c < static_cast<int>(filas_[fila].celdas.size()); ++c)
    if (rectanguloCelda(fila, c).Contains(punto)) return {fila, c};
  return {-1, -1};
}

bool UltimateListCtrl::SetFont(const wxFont& fuente) {
  const bool cambia = wxWindow::SetFont(fuente);
  calcularCabecera();
  // Set before the cells are measured again, because cells without text take their height from it.
  altoLinea_ = GetCharHeight();
  for (long r = 0; r < GetItemCount(); ++r)
    for (int c = 0; c < static_cast<int>(filas_[r].celdas.size()); ++c) medirCelda(r, c);
  Refresh();
  return cambia;
}

void UltimateListCtrl::DoLayout() {
  // The body is what the header leaves, so the header's height has to be settled before anything
  // below it.
  calcularCabecera();
  const wxSize cliente = GetClientSize();
  const int cuerpo = std::max(0, cliente.y - alturaCabecera_);
  // The rows scroll by whole rows: the first row in view always starts at the header, so that no row
  // lies half under it; the last start is the first row from which the rest fits.
  asegurarMedidas();
  const long n = GetItemCount();
  const int total = inicios_.back();
  ajustarAnchos(total > cuerpo);
  if (total > cuerpo) {
    const int ancho = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    barra_->SetSize(cliente.x - ancho, alturaCabecera_, ancho, cuerpo);
    // Ten rows of 30 in a body of 100: the last view must start at 200 or later, and the first row
    // start from there is 210. The list has at least one row here, since the total exceeds the
    // body.
    const auto inicios = inicios_.begin(), fin = inicios_.begin() + n;
    // (a last row taller than the body starts the last view)
    const auto desde = std::lower_bound(inicios, fin, total - cuerpo);
    const int ultimo = desde == fin ? *(fin - 1) : *desde;
    // The row start nearest the offset, not past the last view (the earlier of two as near).
    const int y = std::min(desplazamiento_, ultimo);
    // With those rows, an offset of 47 lies between 30 and 60 and goes to 60, the nearer; 45 is as
    // far from both and stays at 30. The first start is 0 and the offset is not negative, so there
    // is an entry before this one.
    const auto siguiente = std::upper_bound(inicios, fin, y);
    int cercano = *(siguiente - 1);
    if (siguiente != fin && *siguiente <= ultimo && *siguiente - y < y - cercano) cercano = *siguiente;
    desplazamiento_ = cercano;
    // A bar's highest position is its range less its thumb. Using the last start plus the body,
    // 210 + 100 in the example, lets the thumb reach exactly the last start, which the plain total
    // of 300 would not.
    barra_->SetScrollbar(desplazamiento_, cuerpo, ultimo + cuerpo, cuerpo);
    barra_->Show();
  } else {
    desplazamiento_ = 0;
    barra_->Hide();
  }
  // The rows out of sight give their windows back; those in sight get theirs, placed.
  const auto [primera, ultima] = filasALaVista();
  for (long r = 0; r < n; ++r) {
    const bool aLaVista = r >= primera && r <= ultima;
    if (!aLaVista) {
      // Factory windows are taken out altogether; the ones given through SetItemWindow cannot be
      // made again, so the following loop just hides them.
      deshacerFila(r);
      for (auto& celda : filas_[r].celdas)
        if (celda.ventana) celda.ventana->Hide();
      continue;
    }
    hacerFila(r);
    for (int c = 0; c < static_cast<int>(filas_[r].celdas.size()); ++c) {
      wxWindow* w = filas_[r].celdas[c].ventana;
      if (!w) continue;
      const wxRect celda = rectanguloCelda(r, c);
      // Never smaller than the window asks: GTK cannot draw a button in less than its size (and says so).
      const wxSize tam = w->GetBestSize();
      const int formato = c < GetColumnCount() ? columnas_[c].item.GetFormat() : LIST_FORMAT_LEFT;
      // Left by default, one padding in from the cell's edge. For a cell at 100 that is 80 wide
      // and a window 20 wide, that gives 104, centring gives 130 and right alignment 155, as
      // GetRight is the last pixel inside the cell.
      int x = celda.x + margenCelda;
      if (formato == LIST_FORMAT_CENTRE) x = celda.x + (celda.width - tam.x) / 2;
      if (formato == LIST_FORMAT_RIGHT) x = celda.GetRight() - margenCelda - tam.x;
      const wxRect sitio(x, celda.y + (celda.height - tam.y) / 2, tam.x, tam.y);
      w->SetSize(sitio);
      // A row cut by the bottom edge shows its windows cut too.
      w->Show(sitio.y >= alturaCabecera_ && sitio.y < cliente.y && tam.x > 0);
    }
  }
  // Comes after the offset is settled, so a derived class that places something of its own gets
  // final cell rectangles.
  alColocarFilas();
  Refresh();
}

void UltimateListCtrl::EnsureVisible(long fila) {
  if (fila < 0 || fila >= GetItemCount()) throw std::out_of_range("fila " + std::to_string(fila) + " fuera de la lista");
  const int cuerpo = std::max(0, GetClientSize().y - alturaCabecera_);
  const int inicio = inicioFila(fila), fin = inicio + alturaFila(fila);
  // A row above the view becomes the first one in sight.
  if (inicio < desplazamiento_) return desplazar(inicio);
  if (fin <= desplazamiento_ + cuerpo) return;
  // The first row from which the rows down to this one fit.
  long primera = fila;
  while (primera > 0 && fin - inicioFila(primera - 1) <= cuerpo) --primera;
  // With rows of 30 and a body of 100, reaching row 5 from the top scrolls to row 3: rows 3 to 5
  // take 90, and row 2 would make it 120. A row taller than the body starts the view itself.
  desplazar(inicioFila(primera));
}

void UltimateListCtrl::desplazar(int y) {
  // The value is a request: DoLayout moves it to a row start and no further than the last view.
  desplazamiento_ = y;
  DoLayout();
}

void UltimateListCtrl::alDesplazar(wxScrollEvent& evento) {
  // The arrows move a row; a drag or a page lands on the nearest row.
  if (evento.GetEventType() == wxEVT_SCROLL_LINEUP) return desplazarFilas(-1);
  if (evento.GetEventType() == wxEVT_SCROLL_LINEDOWN) return desplazarFilas(1);
  desplazar(evento.GetPosition());
}

void UltimateListCtrl::desplazarFilas(long filas) {
  if (GetItemCount() == 0) return desplazar(0);
  // The first row starting at or past the offset.
  asegurarMedidas();
  // The total at the end of the starts is left out of the search, as it begins no row.
  const long primera = std::lower_bound(inicios_.begin(), inicios_.end() - 1, desplazamiento_) - inicios_.begin();
  // Moves past either end stop at the first or last row: three rows up from row 2 gives row 0.
  // DoLayout then holds the offset to the last view.
  const long destino = std::clamp<long>(primera + filas, 0, GetItemCount() - 1);
  desplazar(inicioFila(destino));
}

void UltimateListCtrl::alRueda(wxMouseEvent& evento) {
  // A hidden bar means that all rows fit and there is nothing to scroll; the second test keeps the
  // division below from dividing by zero.
  if (!barra_->IsShown() || evento.GetWheelDelta() == 0) return;
  // Three rows a notch.
  desplazarFilas(-evento.GetWheelRotation() / evento.GetWheelDelta() * 3);
}

void UltimateListCtrl::alCambiarTamano(wxSizeEvent& evento) {
  evento.Skip();
  // A new size can change whether the bar is needed, the column widths and which rows are in
  // sight, so everything is placed again.
  DoLayout();
}

namespace {

// The event is processed at once, so its handlers have run, and may have changed the list, by the
// time this returns.
void enviarSeleccion(UltimateListCtrl& lista, long fila, int columna) {
  wxListEvent seleccion(wxEVT_LIST_ITEM_SELECTED, lista.GetId());
  seleccion.SetEventObject(&lista);
  seleccion.SetIndex(fila);
  seleccion.SetColumn(columna);
  seleccion.m_item.SetId(fila);
  lista.GetEventHandler()->ProcessEvent(seleccion);
}

}  // namespace

// The click is not passed on: the toolkit would give the list the focus after this handler, taking
// it from a window the click opened (a cell's entry field).
void UltimateListCtrl::alRaton(wxMouseEvent& evento) {
  // The focus is taken before the cell is told of the click, so that a window opened by
  // alPulsarCelda can take it over and keep it.
  SetFocus();
  const auto [fila, columna] = celdaEn(evento.GetPosition());
  // A click outside the cells gives the list the focus and leaves the selection alone.
  if (fila < 0) return;
  Select(fila);
  enviarSeleccion(*this, fila, columna);
  alPulsarCelda(fila, columna);
}

void UltimateListCtrl::alPulsarCelda(long, int) {}

UltimateListCtrl::Marco UltimateListCtrl::marcoCelda(long, int) const { return Marco::Ninguno; }

void UltimateListCtrl::seleccionarConTeclado(long fila) {
  Select(fila);
  // The row is scrolled into sight before the event goes out, so handlers find it placed. The
  // event names column 0, as the keys move by rows.
  EnsureVisible(fila);
  enviarSeleccion(*this, fila, 0);
}

void UltimateListCtrl::alTecla(wxKeyEvent& evento) {
  const int tecla = evento.GetKeyCode();
  // The list asks for all keys with wxWANTS_CHARS, so Tab arrives here instead of moving the
  // focus, and the list has to pass the focus on itself.
  if (tecla == WXK_TAB) {
    Navigate(evento.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    return;
  }
  const long n = GetItemCount(), actual = seleccionada_;
  if (n == 0) return evento.Skip();
  // The rows a page key moves: those in sight below the header, one at least.
  long porPagina = 0;
  // Adds up row heights from row 0, whatever the scroll offset, while they fit whole: a body of
  // 100 with rows of 30 gives 3.
  for (int y = 0, cuerpo = GetClientSize().y - alturaCabecera_; porPagina < n && y + alturaFila(porPagina) <= cuerpo;
       ++porPagina)
    y += alturaFila(porPagina);
  porPagina = std::max<long>(1, porPagina);
  long destino;
  switch (tecla) {
    // With nothing selected, either arrow starts at the first row.
    case WXK_UP: case WXK_NUMPAD_UP: destino = actual < 0 ? 0 : actual - 1; break;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: destino = actual < 0 ? 0 : actual + 1; break;
    case WXK_HOME: case WXK_NUMPAD_HOME: destino = 0; break;
    case WXK_END: case WXK_NUMPAD_END: destino = n - 1; break;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: destino = actual - porPagina; break;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: destino = actual + porPagina; break;
    // Keys the list does not use are passed on, so the toolkit and derived handlers can still act
    // on them.
    default: return evento.Skip();
  }
  // Targets past an end stop there: Up on row 0 asks for -1 and stays at 0. Page Down with nothing
  // selected and three rows a page goes from -1 to row 2.
  seleccionarConTeclado(std::clamp<long>(destino, 0, n - 1));
}

wxSize UltimateListCtrl::DoGetBestSize() const {
  asegurarMedidas();
  const int alto = alturaCabecera_ + inicios_.back();
  int ancho = 0;
  // Uses the asked widths, so that a list squeezed by its scroll bar does not ask for less room
  // than it wants. With the total row height above, this is the size at which no bar is needed;
  // the 2 leaves room for the border.
  for (const auto& c : columnas_) ancho += c.ancho;
  return wxSize(ancho + 2, alto + 2);
}

void UltimateListCtrl::alPintar(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize cliente = GetClientSize();
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  const int anchoTotal = xColumna(GetColumnCount());

  const auto [primera, ultima] = filasALaVista();
  for (long r = primera; r <= ultima; ++r) {
    const wxRect filaRect(0, rectanguloCelda(r, 0).y, anchoTotal, alturaFila(r));
    const bool seleccionada = r == seleccionada_;
    // The fill is drawn before the cells, so a cell with a background of its own covers it.
    if (seleccionada && !(estilo_ & ULC_BORDER_SELECT)) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
      dc.DrawRectangle(filaRect);
    }
    for (int c = 0; c < GetColumnCount() && c < static_cast<int>(filas_[r].celdas.size()); ++c) {
      const Celda& celda = filas_[r].celdas[c];
      const wxRect rect = rectanguloCelda(r, c);
      if (celda.colorFondo.IsOk()) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(celda.colorFondo));
        dc.DrawRectangle(rect);
      }
      if (const Marco marco = marcoCelda(r, c); marco != Marco::Ninguno) {
        // The current field is marked just while the list has the focus, which is why focus
        // changes repaint the list.
        const bool actual = (marco == Marco::CampoActual || marco == Marco::RechazadoActual) && HasFocus();
        const bool rechazado = marco == Marco::Rechazado || marco == Marco::RechazadoActual;
        dc.SetPen(actual ? wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 2) : wxPen(colorMarcoCampo));
        dc.SetBrush(rechazado ? wxBrush(MiTextCtrl::colorError) : *wxWHITE_BRUSH);
        dc.DrawRectangle(wxRect(rect).Deflate(2, 2));
      }
      // Text is the last thing drawn in a cell, so an empty one is finished here.
      if (celda.texto.empty()) continue;
      dc.SetFont(celda.fuente.IsOk() ? celda.fuente : GetFont());
      wxColour color = celda.colorTexto.IsOk() ? celda.colorTexto : GetForegroundColour();
      if (seleccionada && !(estilo_ & ULC_BORDER_SELECT))
        color = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
      // Tested last, so that the grey of a disabled cell wins over its own colour and over the
      // selection's.
      if (!celdaHabilitada(r, c)) color = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
      dc.SetTextForeground(color);
      wxDCClipper recorte(dc, rect);
      // A text wider than its column ends in "..." rather than being cut.
      const wxRect dentro = wxRect(rect).Deflate(margenCelda, 0);
      dc.DrawLabel(wxControl::Ellipsize(celda.texto, dc, wxELLIPSIZE_END, dentro.width), dentro,
                   alineacionDc(columnas_[c].item.GetFormat()));
    }
    if (estilo_ & ULC_HRULES) {
      dc.SetPen(wxPen(colorReglas));
      dc.DrawLine(0, filaRect.GetBottom(), anchoTotal, filaRect.GetBottom());
    }
    // Drawn after the cells so that their backgrounds do not cover it, and set one pixel in so
    // that the two-pixel pen stays within the row.
    if (seleccionada && (estilo_ & ULC_BORDER_SELECT)) {
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 2));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(wxRect(filaRect).Deflate(1));
    }
  }
  if (estilo_ & ULC_VRULES) {
    dc.SetPen(wxPen(colorReglas));
    // Each rule takes the last pixel of the column to its left and runs to the bottom of the
    // window, also below the last row.
    for (int c = 1; c <= GetColumnCount(); ++c) dc.DrawLine(xColumna(c) - 1, alturaCabecera_, xColumna(c) - 1, cliente.y);
  }

  // The header, over the rows scrolled under it.
  dc.SetPen(*wxTRANSPARENT_PEN);
  // Painted last because a cell's contents may reach above the body; the header spans the whole
  // client width, past the last column too.
  dc.SetBrush(wxBrush(colorCabecera));
  dc.DrawRectangle(0, 0, cliente.x, alturaCabecera_);
  dc.SetPen(wxPen(colorReglas));
  dc.DrawLine(0, alturaCabecera_ - 1, cliente.x, alturaCabecera_ - 1);
  dc.SetTextForeground(colorTextoCabecera);
  for (int c = 0; c < GetColumnCount(); ++c) {
    const UltimateListItem& item = columnas_[c].item;
    const wxRect rect(xColumna(c), 0, columnas_[c].visible, alturaCabecera_);
    dc.SetPen(wxPen(colorReglas));
    // Header columns are separated whether or not ULC_VRULES is set.
    dc.DrawLine(rect.GetRight(), 2, rect.GetRight(), alturaCabecera_ - 2);
    if (item.GetText().empty()) continue;
    dc.SetFont(fuenteCabecera(c));
    wxDCClipper recorte(dc, rect);
    const wxRect dentro = rectanguloTextoCabecera(c);
    dc.DrawLabel(wxControl::Ellipsize(item.GetText(), dc, wxELLIPSIZE_END, dentro.width), dentro,
                 alineacionDc(item.GetFormat()));
  }
}

}  // namespace externos
