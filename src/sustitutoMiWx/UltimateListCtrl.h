#pragma once
// A report list whose cells can hold windows (check boxes, radio buttons): column headers over
// several lines with their own font and alignment, rows of their own height, rules between rows,
// a selection drawn as a border, and per-cell text, font, colours and enable state. A click or the
// arrow keys (Home, End, page keys) select a row; the columns never lie under the scroll bar. The cell
// windows of a long list are made for the rows in sight only (`SetItemWindows`): what it costs to
// open, scroll and close does not grow with the rows' windows.

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/listbase.h>
#include <wx/scrolbar.h>
#include <wx/window.h>

#include <functional>
#include <vector>

namespace externos {

// Styles of the list.
inline constexpr long ULC_REPORT = 0x0001;                   // report view with a column header (the only view)
inline constexpr long ULC_HAS_VARIABLE_ROW_HEIGHT = 0x0002;  // each row as high as its contents; else all as the highest
inline constexpr long ULC_HRULES = 0x0004;                   // rules between rows
inline constexpr long ULC_VRULES = 0x0008;                   // rules between columns
inline constexpr long ULC_BORDER_SELECT = 0x0010;            // the selected row framed, not filled
inline constexpr long ULC_ALIGN_LEFT = 0x0020;               // no effect in report view
inline constexpr long ULC_FORMAT_CENTER = 0x0040;            // no effect in report view
inline constexpr long ULC_FORMAT_CENTRE = ULC_FORMAT_CENTER;

// Item masks: which members of an item count when it is inserted or applied.
inline constexpr long LIST_MASK_STATE = 0x0001;
inline constexpr long LIST_MASK_TEXT = 0x0002;
inline constexpr long LIST_MASK_IMAGE = 0x0004;
inline constexpr long LIST_MASK_FORMAT = 0x0020;
inline constexpr long ULC_MASK_FONT = 0x0100;
inline constexpr long ULC_MASK_FONTCOLOUR = 0x0200;
inline constexpr long ULC_MASK_BACKCOLOUR = 0x0400;
inline constexpr long ULC_MASK_ENABLE = 0x0800;

// Item states.
inline constexpr long ULC_STATE_SELECTED = 0x0001;
inline constexpr long ULC_STATE_DISABLED = 0x0002;

inline constexpr int LIST_FORMAT_LEFT = wxLIST_FORMAT_LEFT;
inline constexpr int LIST_FORMAT_RIGHT = wxLIST_FORMAT_RIGHT;
inline constexpr int LIST_FORMAT_CENTRE = wxLIST_FORMAT_CENTRE;

// A column header or a cell, as given to and read from the list.
class UltimateListItem {
public:
  long GetMask() const { return mask_; }
  void SetMask(long mask) { mask_ = mask; }
  long GetId() const { return id_; }
  void SetId(long id) { id_ = id; }
  int GetColumn() const { return columna_; }
  void SetColumn(int columna) { columna_ = columna; }
  const wxString& GetText() const { return texto_; }
  void SetText(const wxString& texto) { texto_ = texto; }
  int GetFormat() const { return formato_; }
  void SetFormat(int formato) { formato_ = formato; }
  // Header alignment: the list's own flag or a list format.
  void SetAlign(long alineacion);
  const std::vector<int>& GetImage() const { return imagenes_; }
  void SetImage(std::vector<int> imagenes) { imagenes_ = std::move(imagenes); }
  const wxFont& GetFont() const { return fuente_; }
  void SetFont(const wxFont& fuente) { fuente_ = fuente; }
  const wxColour& GetTextColour() const { return colorTexto_; }
  void SetTextColour(const wxColour& color) { colorTexto_ = color; }
  const wxColour& GetBackgroundColour() const { return colorFondo_; }
  void SetBackgroundColour(const wxColour& color) { colorFondo_ = color; }
  long GetState() const { return estado_; }
  void SetState(long estado) { estado_ = estado; }

private:
  long mask_ = 0;
  long id_ = -1;
  int columna_ = 0;
  wxString texto_;
  int formato_ = LIST_FORMAT_LEFT;
  std::vector<int> imagenes_;
  wxFont fuente_;
  wxColour colorTexto_, colorFondo_;
  long estado_ = 0;
};

class UltimateListCtrl : public wxWindow {
public:
  UltimateListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long agwStyle = ULC_REPORT);
  ~UltimateListCtrl() override;

  long GetAGWWindowStyleFlag() const { return estilo_; }

  // Columns.
  void InsertColumnInfo(int columna, const UltimateListItem& item);
  int GetColumnCount() const { return static_cast<int>(columnas_.size()); }
  UltimateListItem GetColumn(int columna) const;
  // The width asked; GetColumnWidth gives the width shown, which is less when the scroll bar needs
  // room: that comes off the widest columns, as far as their headers allow.
  void SetColumnWidth(int columna, int ancho);
  int GetColumnWidth(int columna) const;
  int alturaCabecera() const { return alturaCabecera_; }
  // Where a column's header text is drawn (the cell less its padding), and the header's font.
  wxRect rectanguloTextoCabecera(int columna) const;
  wxFont fuenteCabecera(int columna) const;

  // Rows. A position past the last row appends; the row's index is returned.
  long InsertStringItem(long fila, const wxString& texto);
  void SetStringItem(long fila, int columna, const wxString& texto);
  wxString GetItemText(long fila, int columna = 0) const;
  long GetItemCount() const { return static_cast<long>(filas_.size()); }
  // Removes every row and the windows in its cells: they are hidden and unbound at once and
  // destroyed once the event being handled (possibly one of theirs) is over.
  void DeleteAllItems();

  // Windows in cells: the list takes the window over (it must be a child of the list).
  void SetItemWindow(long fila, int columna, wxWindow* wnd);
  // Windows in cells made when their row comes into sight and taken out (destroyed) when it leaves
  // it. `fabrica` makes the row's windows, children of the list: one per column of `columnas`, in
  // that order, then any other window that belongs to the row (a radio group's hidden button), never
  // placed. A window taken out keeps nothing, so the factory reads the state it shows from where the
  // page keeps it. The windows of a column are taken to be as high as the first one made in it.
  using FabricaFila = std::function<std::vector<wxWindow*>(UltimateListCtrl&)>;
  void SetItemWindows(long fila, std::vector<int> columnas, FabricaFila fabrica);
  // The cell's window, null for a cell without one; a row's factory makes its windows now if they are
  // not made (out of sight, they go at the next layout).
  wxWindow* GetItemWindow(long fila, int columna);
  // Whether the cell holds a window, made or to be made.
  bool tieneVentana(long fila, int columna) const;

  // A cell's item (text, font, colours, state) and its write-back of what the mask names.
  UltimateListItem GetItem(long fila, int columna = 0) const;
  void SetItem(const UltimateListItem& item);
  bool celdaHabilitada(long fila, int columna) const;

  // Selection: one row at most.
  void Select(long fila, bool seleccionar = true);
  // Scrolls the rows, if needed, so that the row is whole in sight.
  void EnsureVisible(long fila);
  long GetFirstSelected() const { return seleccionada_; }
  long GetItemState(long fila, long mascara) const;

  // Places the rows and the windows of the cells again.
  void DoLayout();

  // The cell's rectangle in client coordinates (the header is above the first row).
  wxRect rectanguloCelda(long fila, int columna) const;
  int alturaFila(long fila) const;
  // Row and column at a client point, or -1.
  std::pair<long, int> celdaEn(const wxPoint& punto) const;
  // The rows in sight, first and last (an empty range, last < first, when none is).
  std::pair<long, long> filasALaVista() const;

  bool SetFont(const wxFont& fuente) override;

protected:
  // A click on a cell, after the row is selected and the list has the focus.
  virtual void alPulsarCelda(long fila, int columna);
  // How a cell is framed: plain, as an entry field, or as the entry field the keys go to; either
  // field tinted when it holds a refused entry.
  enum class Marco { Ninguno, Campo, CampoActual, Rechazado, RechazadoActual };
  virtual Marco marcoCelda(long fila, int columna) const;
  // After the rows and the cell windows were placed again.
  virtual void alColocarFilas() {}
  // Before every row is removed.
  virtual void alVaciar() {}
  // The row selected by the keys: the event a click sends, the row in sight.
  void seleccionarConTeclado(long fila);
  wxSize DoGetBestSize() const override;

private:
  struct Celda {
    wxString texto;
    wxFont fuente;
    wxColour colorTexto, colorFondo;
    long estado = 0;
    wxWindow* ventana = nullptr;
    int alto = 0;  // the contents' height, measured when they change
  };
  struct Fila {
    std::vector<Celda> celdas;
    // The row's windows made on sight: their columns, the factory, the row's other windows.
    std::vector<int> columnasFabrica;
    FabricaFila fabrica;
    std::vector<wxWindow*> otras;
    bool hecha = false;
  };
  struct Columna {
    UltimateListItem item;
    int ancho = 80;    // asked
    int visible = 80;  // shown
  };

  void comprobarCelda(long fila, int columna) const;
  void medirCelda(long fila, int columna);
  // The rows' heights and starts, worked out again after a change of the cells' heights.
  void asegurarMedidas() const;
  // The first row whose bottom lies below the body's offset `y`.
  long filaEnDesplazamiento(int y) const;
  void hacerFila(long fila);
  void deshacerFila(long fila);
  void calcularCabecera();
  // The shown widths: those asked, less the room of the scroll bar when it shows.
  void ajustarAnchos(bool conBarra);
  int inicioFila(long fila) const;
  int alturaContenido(const Celda& celda, int columna, bool deFabrica) const;
  int xColumna(int columna) const;
  void desplazar(int y);
  void desplazarFilas(long filas);
  void alPintar(wxPaintEvent&);
  void alRaton(wxMouseEvent&);
  void alTecla(wxKeyEvent&);
  void alRueda(wxMouseEvent&);
  void alDesplazar(wxScrollEvent&);
  void alCambiarTamano(wxSizeEvent&);
  void retirarVentana(wxWindow* ventana);
  void borrarRetiradas();
  void olvidarVentana(wxWindowDestroyEvent&);

  long estilo_;
  std::vector<Columna> columnas_;
  std::vector<Fila> filas_;
  // The height of a text line in the list's font, and of the first window a factory made per column.
  int altoLinea_ = 0;
  std::vector<int> altoVentanaColumna_;
  // Derived from the cells' heights: each row's start (and the total at the end), the common height.
  mutable std::vector<int> inicios_;
  mutable int alturaComun_ = 0;
  mutable bool medidas_ = false;
  int alturaCabecera_ = 0;
  int desplazamiento_ = 0;
  long seleccionada_ = -1;
  wxScrollBar* barra_;
  // Cell windows taken out, hidden and deaf, destroyed together at idle time.
  std::vector<wxWindow*> retiradas_;
};

}  // namespace externos
