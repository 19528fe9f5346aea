#pragma once
// A report list whose listed columns the user edits in place: a click on such a cell (existing,
// enabled, holding no window) opens a text field over it; Enter or leaving the field ends the
// edit with wxEVT_LIST_END_LABEL_EDIT (row, column, text), Escape drops it.

#include <wx/textctrl.h>

#include <vector>

#include "externos/miWx/UltimateListCtrl.h"

namespace externos {

class MiEditableListCtrl : public UltimateListCtrl {
public:
  MiEditableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long agwStyle = ULC_REPORT,
                     std::vector<int> columnaEditable = {}, const wxString& textoEditable = wxEmptyString);

  // The editable columns, as given (entries naming no column edit nothing).
  const std::vector<int> columnaEditable;
  // The kind of entry: "Float" lets only the characters of a decimal number be typed.
  const wxString textoEditable;

  bool celdaEditable(long fila, int columna) const;
  // Opens the text field over the cell; false when the cell cannot be edited.
  bool editarCelda(long fila, int columna);
  // Ends the open edit: accepted, the cell takes the text unless the end-of-edit event is vetoed.
  void terminarEdicion(bool aceptar);
  wxTextCtrl* editor() const { return editor_; }

protected:
  void alPulsarCelda(long fila, int columna) override;

private:
  wxTextCtrl* editor_ = nullptr;
  long filaEditada_ = -1;
  int columnaEditada_ = -1;
};

}  // namespace externos
