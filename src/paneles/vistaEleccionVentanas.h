#pragma once
// The exceptions view of a window criterion, body of the exceptions wizard: one row per window of the
// criterion's list with its glazing U, glazing solar factor, frame U and air permeability for that
// criterion, each editable. An edit goes into the window at once; the value before the first change
// of each cell is kept for the wizard's back action.

#include <wx/listctrl.h>

#include <array>
#include <map>
#include <memory>

#include "paneles/entradaNumerica.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaExcepciones.h"

namespace externos {
class CriterioMejora;
class Hueco;
}  // namespace externos

namespace paneles {

// The four value columns: the window's values for the criterion, held to the range of the improvement
// measure's field each becomes, labelled as their headers.
const std::array<CampoEntrada, 4>& camposVentana();

// A window value as its cell shows it: 0 as the empty text, any other number as the window's language
// writes it exactly, which reads back as typed (2 → "2", 1.25 → "1,25" in Spanish), a text unchanged.
std::string textoValorVentana(const comun::Valor& valor);

// The list is there only when the criterion lists windows.
class VistaEleccionVentanas : public VistaExcepciones {
public:
  VistaEleccionVentanas(wxWindow* parent, std::shared_ptr<externos::CriterioMejora> criterio);

  void onCargarListado();
  void OnUpdate(wxListEvent& event);

  std::shared_ptr<externos::CriterioMejora> criterio;
  RegistroDeshacer diccIDuVidrio, diccIDgVidrio, diccIDuMarco, diccIDPermeabilidad;
  std::map<long, std::shared_ptr<externos::Hueco>> myRow;

private:
  void _init_ctrls(wxWindow* prnt);
};

}  // namespace paneles
