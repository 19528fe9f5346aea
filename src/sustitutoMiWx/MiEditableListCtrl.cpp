/*
 * Runs one in-place text field over the cells of a report list and keeps the refused entries by
 * cell. Clicks and keys reach editarCelda, which first leaves any open edit through dejarEdicion;
 * that tries terminarEdicion(true) and, when the check refuses the text, stores it in rechazadas_
 * and closes the field. A taken, changed text goes out as an end-of-edit event before the cell
 * shows it. The edited row and column are shared by these steps, and handlers of the event may
 * refill the list, so rows are tested again after it.
 */
#include "sustitutoMiWx/MiEditableListCtrl.h"

#include <wx/app.h>
#include <wx/listctrl.h>

#include <algorithm>

namespace externos {

MiEditableListCtrl::MiEditableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long agwStyle, std::vector<int> columnaEditable_,
                                       const wxString& textoEditable_)
    : UltimateListCtrl(parent, id, pos, size, agwStyle),
      columnaEditable(std::move(columnaEditable_)),
      textoEditable(textoEditable_) {
  // Bound after the list's own key handler, so it sees the keys first.
  Bind(wxEVT_KEY_DOWN, &MiEditableListCtrl::alTecla, this);
  Bind(wxEVT_CHAR, &MiEditableListCtrl::alCaracter, this);
}

// The range test comes first because callers pass rows and columns that may not exist, such as row
// -1 from the up arrow on row 0 or column -1 from columnaTeclado.
bool MiEditableListCtrl::celdaEditable(long fila, int columna) const {
  if (fila < 0 || fila >= GetItemCount() || columna < 0 || columna >= GetColumnCount()) return false;
  if (std::find(columnaEditable.begin(), columnaEditable.end(), columna) == columnaEditable.end()) return false;
  return celdaHabilitada(fila, columna) && !tieneVentana(fila, columna);
}

bool MiEditableListCtrl::editarCelda(long fila, int columna) {
  if (!celdaEditable(fila, columna)) return false;
  // Asking again for the cell already open only returns the focus to it; going through
  // dejarEdicion would end the edit and lose its place in the text.
  if (editor_ && filaEditada_ == fila && columnaEditada_ == columna) {
    editor_->SetFocus();
    return true;
  }
  // The edit left holds only its own cell: a refused entry stays there, the keys come here.
  dejarEdicion();
  if (!celdaEditable(fila, columna)) return false;  // the end of the former edit may have refilled the list
  if (GetFirstSelected() != fila) Select(fila);
  EnsureVisible(fila);
  filaEditada_ = fila;
  columnaEditada_ = columna;
  columnaActual_ = columna;
  // A cell keeping a refused text opens with it; the edit starts from what the cell held before.
  wxString texto = GetItemText(fila, columna);
  if (const auto r = rechazadas_.find({fila, columna}); r != rechazadas_.end()) {
    SetStringItem(fila, columna, r->second.anterior);
    rechazadas_.erase(r);
  }
  // Read after the former text is back in the cell, so a reopened refusal counts as changed. If
  // the cell held 2 and keeps a refused abc, the field opens with abc while textoInicial_ is 2:
  // Enter checks abc again, and Escape leaves 2.
  textoInicial_ = GetItemText(fila, columna);
  // Every key typed reaches the field: what the check refuses is marked as it is typed, never dropped.
  const wxRect celda = rectanguloCelda(fila, columna);
  OpcionesMiTextCtrl opciones;
  if (comprobacion_)
    opciones.comprobacion = [this, fila, columna](const std::string& t) { return comprobacion_(fila, columna, t); };
  auto* editor = new MiTextCtrl(this, wxID_ANY, texto, celda.GetPosition(), celda.GetSize(), wxTE_PROCESS_ENTER,
                                wxTextCtrlNameStr, std::move(opciones));
  editor_ = editor;
  editor->SetFont(GetFont());
  editor->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { terminarEdicion(true); });
  // Leaving the field ends its edit, once the focus has gone: a refused entry stays in its cell.
  editor->Bind(wxEVT_KILL_FOCUS, [this, editor](wxFocusEvent& e) {
    e.Skip();
    // Put off to a later turn, when the focus has settled. The comparison with editor_ passes over
    // a field whose edit has ended in the meantime.
    CallAfter([this, editor] {
      if (editor_ == editor && wxWindow::FindFocus() != editor) dejarEdicion();
    });
  });
  editor->Bind(wxEVT_CHAR_HOOK, &MiEditableListCtrl::teclaEditor, this);
  editor->SetFocus();
  editor->SelectAll();
  // The field checks its first text in its constructor, before editor_ points to it, so a listener
  // asking for the reasons then would miss it. This second notice comes when motivosRechazo can
  // include it.
  avisarRechazos();
  Refresh();
  return true;
}

// With no edit open there is nothing to end, and the answer is true. An unchanged text also ends
// the edit, even one the check would refuse, since it is compared with textoInicial_ first.
bool MiEditableListCtrl::terminarEdicion(bool aceptar) {
  if (!editor_) return true;
  // A refused entry stays in its field, which keeps the keys it has.
  if (aceptar && editor_->GetValue() != textoInicial_ && editor_->entradaRechazada()) return false;
  // editor_ is emptied before anything else, so a call back into this method while the field loses
  // the focus or is hidden finds no open edit.
  MiTextCtrl* editor = std::exchange(editor_, nullptr);
  const wxString texto = editor->GetValue();
  const bool conFoco = wxWindow::FindFocus() == editor;
  // The field may be the one whose event is being handled: hidden now, destroyed afterwards.
  editor->SetEvtHandlerEnabled(false);
  editor->Hide();
  if (wxTheApp)
    wxTheApp->ScheduleForDestruction(editor);
  else
    delete editor;
  if (conFoco) SetFocus();  // the keys go on to the list
  Refresh();
  avisarRechazos();
  if (!aceptar || texto == textoInicial_ || filaEditada_ >= GetItemCount()) return true;
  wxListEvent fin(wxEVT_LIST_END_LABEL_EDIT, GetId());
  fin.SetEventObject(this);
  fin.SetIndex(filaEditada_);
  fin.SetColumn(columnaEditada_);
  fin.m_item.SetId(filaEditada_);
  fin.m_item.SetColumn(columnaEditada_);
  fin.m_item.SetText(texto);
  // Copied before the event, whose handler may open another edit and change filaEditada_ and
  // columnaEditada_. The row is tested again afterwards because the handler may also have
  // shortened the list.
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  GetEventHandler()->ProcessEvent(fin);
  if (fin.IsAllowed() && fila < GetItemCount()) SetStringItem(fila, columna, texto);
  return true;
}

void MiEditableListCtrl::dejarEdicion() {
  if (!editor_ || terminarEdicion(true)) return;
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  // Text and reason are taken while the field is still there; terminarEdicion(false) empties
  // editor_ and sends the field to destruction.
  const wxString texto = editor_->GetValue();
  const std::string motivo = editor_->motivoRechazo();
  terminarEdicion(false);
  if (fila >= GetItemCount()) return;
  // The cell still shows its former text here. It must be stored as anterior before the refused
  // text is written over it, or descartarEdiciones could not bring it back.
  rechazadas_[{fila, columna}] = {GetItemText(fila, columna), motivo};
  SetStringItem(fila, columna, texto);
  avisarRechazos();
  Refresh();
}

// The map is ordered by row, then column, and the open edit is slipped in at its place. With
// refusals kept at (0,2) and (4,1) and a refused edit open at (2,1), its reason comes second. An
// open cell has no entry in the map, so it is not said twice.
std::vector<std::string> MiEditableListCtrl::motivosRechazo() const {
  std::vector<std::string> motivos;
  const std::string abierta = motivoEdicion();
  bool dicha = abierta.empty();
  for (const auto& [celda, r] : rechazadas_) {
    if (!dicha && std::pair{filaEditada_, columnaEditada_} < celda) {
      motivos.push_back(abierta);
      dicha = true;
    }
    motivos.push_back(r.motivo);
  }
  if (!dicha) motivos.push_back(abierta);
  return motivos;
}

bool MiEditableListCtrl::tieneEdicionPendiente() const {
  return !rechazadas_.empty() || (editor_ && editor_->GetValue() != textoInicial_);
}

void MiEditableListCtrl::descartarEdiciones() {
  terminarEdicion(false);
  // The map is emptied before the cells are rewritten, so none of them counts as refused while its
  // former text returns.
  for (const auto& [celda, r] : std::exchange(rechazadas_, {}))
    if (celda.first < GetItemCount()) SetStringItem(celda.first, celda.second, r.anterior);
  avisarRechazos();
  Refresh();
}

void MiEditableListCtrl::avisarRechazos() {
  wxCommandEvent aviso(EVT_RECHAZOS_CAMBIADOS, GetId());
  aviso.SetEventObject(this);
  ProcessWindowEvent(aviso);
}

// The kept refusals are keyed by row number and would otherwise attach to whatever rows come next.
// Nothing is written back to the cells.
void MiEditableListCtrl::alVaciar() {
  terminarEdicion(false);
  rechazadas_.clear();
  avisarRechazos();
}

std::vector<int> MiEditableListCtrl::columnasEditables() const {
  std::vector<int> columnas;
  for (int c : columnaEditable)
    if (c >= 0 && c < GetColumnCount()) columnas.push_back(c);
  // celdaVecina searches this list by halves, and unique only drops neighbours, so both need it
  // sorted. With four columns, {3, 1, 3, 9} becomes {1, 3}.
  std::sort(columnas.begin(), columnas.end());
  columnas.erase(std::unique(columnas.begin(), columnas.end()), columnas.end());
  return columnas;
}

int MiEditableListCtrl::columnaTeclado(long fila) const {
  if (celdaEditable(fila, columnaActual_)) return columnaActual_;
  for (int c : columnasEditables())
    if (celdaEditable(fila, c)) return c;
  return -1;
}

std::optional<std::pair<long, int>> MiEditableListCtrl::celdaVecina(long fila, int columna, int paso) const {
  const std::vector<int> columnas = columnasEditables();
  if (columnas.empty()) return std::nullopt;
  const long n = static_cast<long>(columnas.size());
  // Editable columns are numbered in one run across the rows. With columns {1, 3}, row 2 column 3
  // is 2 * 2 + 1 = 5; one step on is 6, which is row 3, column 1. Cells that cannot be edited are
  // stepped over.
  long posicion = fila * n + (std::lower_bound(columnas.begin(), columnas.end(), columna) - columnas.begin());
  for (posicion += paso; posicion >= 0 && posicion < GetItemCount() * n; posicion += paso)
    if (celdaEditable(posicion / n, columnas[posicion % n])) return std::pair{posicion / n, columnas[posicion % n]};
  return std::nullopt;
}

void MiEditableListCtrl::teclaEditor(wxKeyEvent& evento) {
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  std::optional<std::pair<long, int>> siguiente;
  switch (evento.GetKeyCode()) {
    case WXK_ESCAPE: terminarEdicion(false); return;
    // The target is worked out before the edit ends, and editarCelda tests it again. Tab passes
    // over cells that cannot be edited; the arrows try just the adjacent row, and if that fails
    // the present row stays selected.
    case WXK_TAB: siguiente = celdaVecina(fila, columna, evento.ShiftDown() ? -1 : 1); break;
    case WXK_UP: case WXK_NUMPAD_UP: siguiente = std::pair{fila - 1, columna}; break;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: siguiente = std::pair{fila + 1, columna}; break;
    default: return evento.Skip();
  }
  // A refused entry stays in its cell; the keys go on.
  dejarEdicion();
  if (siguiente && editarCelda(siguiente->first, siguiente->second)) return;
  if (fila < GetItemCount()) Select(fila);
}

void MiEditableListCtrl::alTecla(wxKeyEvent& evento) {
  if (editor_ || GetItemCount() == 0) return evento.Skip();
  const long fila = std::max(GetFirstSelected(), 0L);
  const int columna = columnaTeclado(fila);
  switch (evento.GetKeyCode()) {
    case WXK_LEFT: case WXK_RIGHT: case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT: {
      const int paso = evento.GetKeyCode() == WXK_LEFT || evento.GetKeyCode() == WXK_NUMPAD_LEFT ? -1 : 1;
      // celdaVecina may cross into another row, so a neighbour elsewhere is ignored: left and
      // right stop at the row's ends.
      if (const auto vecina = celdaVecina(fila, columna, paso); vecina && vecina->first == fila) {
        columnaActual_ = vecina->second;
        Refresh();
      }
      return;
    }
    case WXK_RETURN: case WXK_NUMPAD_ENTER: case WXK_F2:
      editarCelda(fila, columna);
      return;
    case WXK_BACK: case WXK_DELETE:
      if (editarCelda(fila, columna)) editor_->Clear();
      return;
    default: return evento.Skip();
  }
}

// A character typed on the selected row starts the edit of its current cell with that character.
void MiEditableListCtrl::alCaracter(wxKeyEvent& evento) {
  const wxChar c = evento.GetUnicodeKey();
  // Keys without a character, control codes and combinations with Ctrl or Alt are passed on, so
  // shortcuts do not start an edit.
  if (editor_ || c == WXK_NONE || c < ' ' || evento.ControlDown() || evento.AltDown() ||
      GetItemCount() == 0)
    return evento.Skip();
  if (!editarCelda(std::max(GetFirstSelected(), 0L), columnaTeclado(std::max(GetFirstSelected(), 0L))))
    return evento.Skip();
  editor_->ChangeValue(wxString(c));
  // editarCelda left the whole text selected; with the caret at the end, typing 7 and then 5 gives
  // 75.
  editor_->SetInsertionPointEnd();
}

void MiEditableListCtrl::alPulsarCelda(long fila, int columna) {
  if (celdaEditable(fila, columna)) editarCelda(fila, columna);
}

UltimateListCtrl::Marco MiEditableListCtrl::marcoCelda(long fila, int columna) const {
  if (!celdaEditable(fila, columna)) return Marco::Ninguno;
  // columnaTeclado depends on the row it is given, so the row is compared with the selection
  // first; otherwise every row would show a current cell.
  const bool actual = fila == GetFirstSelected() && columna == columnaTeclado(fila);
  if (celdaRechazada(fila, columna)) return actual ? Marco::RechazadoActual : Marco::Rechazado;
  return actual ? Marco::CampoActual : Marco::Campo;
}

void MiEditableListCtrl::alColocarFilas() {
  if (!editor_) return;
  const wxRect celda = rectanguloCelda(filaEditada_, columnaEditada_);
  editor_->SetSize(celda);
  // The field is a window of its own above the drawn rows, so it is hidden when its top lies over
  // the header or below the visible area. With a header 24 high, a cell at y 10 hides it and one
  // at 24 shows it.
  editor_->Show(celda.y >= alturaCabecera() && celda.y < GetClientSize().y);
}

}  // namespace externos
