#pragma once
// The window-contour page: the add-on project's windows, one row each, with three check boxes that
// mark the window's jambs, lintel and sill as exceptions to the main criterion. Each click reaches
// the window at once.

#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include "externos/miWx/MiEditableListCtrl.h"
#include "externos/miWx/MiStaticText.h"
#include "miWx/LienzoBase.h"

namespace paneles {

class HojaVentanas : public miWx::LienzoBase {
public:
  explicit HojaVentanas(wxWindow* parent);

  // The identifier of both texts, reserved once per process.
  static wxWindowID wxID_PANEL2STATICTEXTTITULO();

  // Rebuilds every row from vg().proyecto's windows; the list is thawed whatever happens.
  void onCargarListado();
  void OnCheckBoxJamba(wxCommandEvent& event);
  void OnCheckBoxDintel(wxCommandEvent& event);
  void OnCheckBoxAlfeizar(wxCommandEvent& event);

  wxWindow* parent;
  externos::MiStaticText* staticTextTituloPt = nullptr;
  externos::MiStaticText* staticTextTexto = nullptr;
  externos::MiEditableListCtrl* list_ctrlPt = nullptr;  // only when the project has windows
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer4 = nullptr;

private:
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent);
  void _init_sizers();
  void _init_ctrls(wxWindow* prnt);
  // The toggled box's window (found by its id) takes the box's state in `campo`.
  void marcar(wxCommandEvent& event, const char* campo);
};

}  // namespace paneles
