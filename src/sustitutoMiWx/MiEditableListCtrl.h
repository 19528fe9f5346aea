#pragma once
// A report list whose listed columns the user edits in place. Their cells (existing, enabled, holding
// no window) are framed as entry fields; a click or a double click on one, or, on the selected row,
// Enter, F2 or a typed character (which starts the text), opens a text field over it. Enter, Tab
// (the next editable cell), the up and down arrows (the cell above or below) or leaving the field end
// the edit: a changed text is sent with wxEVT_LIST_END_LABEL_EDIT (row, column, text); an unchanged
// one, or Escape, sends nothing. Given a check of the cells, the field marks a refused entry as it is
// typed (MiTextCtrl). Enter on a refused entry keeps the field open; leaving it (a click on another
// cell or outside, Tab, an arrow) closes it and the cell keeps the refused text, tinted, its reason
// among the list's refusals (which the window's LineaRechazos says), until the cell is edited right
// or Escape in its reopened field gives the text up. The keys go to the cell the person moved to.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sustitutoMiWx/MiTextCtrl.h"
#include "sustitutoMiWx/UltimateListCtrl.h"

namespace externos {

class MiEditableListCtrl : public UltimateListCtrl {
public:
  MiEditableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long agwStyle = ULC_REPORT,
                     std::vector<int> columnaEditable = {}, const wxString& textoEditable = wxEmptyString);

  // The editable columns, as given (entries naming no column edit nothing).
  const std::vector<int> columnaEditable;
  // The kind of entry the cells take ("Float": a number, which the page reading the end of an edit
  // checks; every character typed reaches the field).
  const wxString textoEditable;

  // Why the typed text (UTF-8) of a cell cannot be taken, in the window's language; empty when it can.
  using ComprobacionCelda = std::function<std::string(long fila, int columna, const std::string& texto)>;
  // The check the page reads the cells' edits with; none: every entry is taken.
  void fijarComprobacion(ComprobacionCelda comprobacion) { comprobacion_ = std::move(comprobacion); }

  bool celdaEditable(long fila, int columna) const;
  // Opens the text field over the cell (scrolled into sight), first leaving an open edit as a click
  // elsewhere does; false when the cell cannot be edited. A cell keeping a refused text opens with it.
  bool editarCelda(long fila, int columna);
  // Ends the open edit: accepted and changed, the cell takes the text unless the end-of-edit event
  // is vetoed. An accepted entry the check refuses leaves the edit open: false, the field keeping the
  // keys if it had them. Not accepted, the cell shows what it held before the edit.
  bool terminarEdicion(bool aceptar);
  // Ends the open edit as leaving its field does: a taken entry as terminarEdicion(true), a refused
  // one kept in its cell.
  void dejarEdicion();
  MiTextCtrl* editor() const { return editor_; }
  // Why the open edit's entry is refused; empty without one.
  std::string motivoEdicion() const { return editor_ ? editor_->motivoRechazo() : std::string(); }
  // The refusal lines of the open edit and of the cells keeping a refused text, row after row.
  std::vector<std::string> motivosRechazo() const;
  // Whether the cell keeps a refused text.
  bool celdaRechazada(long fila, int columna) const { return rechazadas_.count({fila, columna}) > 0; }
  // Whether the list holds what its page has not taken: an open edit with a changed text, or a cell
  // keeping a refused text.
  bool tieneEdicionPendiente() const;
  // The open edit and every kept refused text given up: each cell shows what its page holds.
  void descartarEdiciones();

protected:
  void alPulsarCelda(long fila, int columna) override;
  Marco marcoCelda(long fila, int columna) const override;
  void alColocarFilas() override;
  void alVaciar() override;

private:
  // The listed columns that exist, in order.
  std::vector<int> columnasEditables() const;
  // The editable column of the row the keys go to: the last one edited or chosen, else the first.
  int columnaTeclado(long fila) const;
  // The editable cell `paso` places after (or before) this one, row after row; none past the ends.
  std::optional<std::pair<long, int>> celdaVecina(long fila, int columna, int paso) const;
  void alTecla(wxKeyEvent& evento);
  void alCaracter(wxKeyEvent& evento);
  // The edit ended by a key of the field: Tab and the arrows go on to the next cell.
  void teclaEditor(wxKeyEvent& evento);
  // Tells the window the list's refusals changed (EVT_RECHAZOS_CAMBIADOS).
  void avisarRechazos();

  // A cell keeping a refused text (shown in the cell): what the cell held before, and why.
  struct Rechazada {
    wxString anterior;
    std::string motivo;
  };
  std::map<std::pair<long, int>, Rechazada> rechazadas_;

  ComprobacionCelda comprobacion_;
  MiTextCtrl* editor_ = nullptr;
  wxString textoInicial_;
  long filaEditada_ = -1;
  int columnaEditada_ = -1;
  int columnaActual_ = -1;  // the editable column the keys go to on the selected row
};

}  // namespace externos
