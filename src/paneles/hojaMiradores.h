#pragma once
// The balcony page: the add-on project's floor-edge thermal bridges, one row each, with a check box
// that marks the bridge as lying on a balcony. Marking opens the balcony-length dialog; unmarking
// puts the host's length back. Each click reaches the model at once.

#include <map>

#include "sustitutoMiWx/UltimateListCtrl.h"
#include "paneles/hojaLista.h"

namespace externos {
class Proyecto;
}

namespace paneles {

class HojaMiradores : public HojaLista {
public:
  // The page of `proyecto`, which outlives it.
  HojaMiradores(wxWindow* parent, externos::Proyecto& proyecto);

  // Rebuilds every row from the project's bridges; the list is thawed whatever happens.
  void onCargarListadoPuentesTermicos();
  void OnCheckBoxPt(wxCommandEvent& event);

  externos::UltimateListCtrl* list_ctrlPt = nullptr;  // only when the project had bridges
  // Window id of each row's check box → its row (the boxes made since the last fill; a box is made
  // while its row is in sight).
  std::map<wxWindowID, long> checkboxesPt;
  externos::Proyecto& proyecto;

private:
  bool hayPuentes() const;
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent) override;
  void _init_ctrls(wxWindow* prnt);
};

}  // namespace paneles
