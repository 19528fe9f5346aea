#pragma once
// The exceptions view of a window criterion, body of the exceptions wizard: one row per window of the
// criterion's list with its glazing U, glazing solar factor, frame U and air permeability for that
// criterion, each editable. An edit goes into the window at once; the value before the first change
// of each cell is kept for the wizard's back action.

#include <wx/gbsizer.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <map>
#include <memory>

#include "externos/miWx/MiEditableListCtrl.h"
#include "externos/miWx/MiStaticText.h"
#include "miWx/LienzoBase.h"
#include "paneles/vistaEleccionMuros.h"

namespace externos {
class CriterioMejora;
class Hueco;
}  // namespace externos

namespace paneles {

// A window value as its cell shows it: 0 as the empty text, any other number in general form with
// at least one decimal (2 → "2.0", 1e-05, 1e+12), a text unchanged.
std::string textoValorVentana(const comun::Valor& valor);

class VistaEleccionVentanas : public miWx::LienzoBase {
public:
  VistaEleccionVentanas(wxWindow* parent, std::shared_ptr<externos::CriterioMejora> criterio);

  static wxWindowID wxID_PANEL2STATICTEXTTITULO();

  void onCargarListado();
  void OnUpdate(wxListEvent& event);

  wxWindow* parent;
  std::shared_ptr<externos::CriterioMejora> criterio;
  RegistroDeshacer diccIDuVidrio, diccIDgVidrio, diccIDuMarco, diccIDPermeabilidad;
  externos::MiStaticText* staticTextTituloPt = nullptr;
  externos::MiStaticText* staticTextTexto = nullptr;
  externos::MiEditableListCtrl* list_ctrlPt = nullptr;  // only when the criterion lists windows
  std::map<long, std::shared_ptr<externos::Hueco>> myRow;
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer4 = nullptr;

private:
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent);
  void _init_sizers();
  void _init_ctrls(wxWindow* prnt);
};

}  // namespace paneles
