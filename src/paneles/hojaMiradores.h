#pragma once
// The balcony page: the add-on project's floor-edge thermal bridges, one row each, with a check box
// that marks the bridge as lying on a balcony. Marking opens the balcony-length dialog; unmarking
// puts the host's length back. Each click reaches the model at once.

#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include <map>

#include "externos/miWx/MiStaticText.h"
#include "externos/miWx/UltimateListCtrl.h"
#include "miWx/LienzoBase.h"

namespace paneles {

class HojaMiradores : public miWx::LienzoBase {
public:
  explicit HojaMiradores(wxWindow* parent);

  // The title's identifier, reserved once per process.
  static wxWindowID wxID_PANEL2STATICTEXTTITULO();

  // Rebuilds every row from vg().proyecto's bridges; the list is thawed whatever happens.
  void onCargarListadoPuentesTermicos();
  void OnCheckBoxPt(wxCommandEvent& event);

  wxWindow* parent;
  externos::MiStaticText* staticTextTituloPt = nullptr;
  externos::UltimateListCtrl* list_ctrlPt = nullptr;  // only when the project had bridges
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer4 = nullptr;
  // Window id of each row's check box → its row.
  std::map<wxWindowID, long> checkboxesPt;

private:
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent);
  void _init_sizers();
  void _init_ctrls(wxWindow* prnt);
};

}  // namespace paneles
