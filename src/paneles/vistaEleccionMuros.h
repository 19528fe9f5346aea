#pragma once
// The exceptions view of an envelope criterion, body of the exceptions wizard: one row per element
// of the criterion's list with "Rehabilitar", the insulation position (exterior, interior, cavity)
// and the editable thickness. Every edit goes into the element at once; the value before the first
// change of each field is kept for the wizard's back action.

#include <wx/listctrl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "comun/Valor.h"
#include "paneles/entradaNumerica.h"
#include "paneles/vistaExcepciones.h"

namespace externos {
class CriterioMejora;
class ElementoOpaco;
}

namespace paneles {

// Element id → the field's value before the view's first change of it.
using RegistroDeshacer = std::map<std::int64_t, comun::Valor>;

// A thickness as a list cell shows it: 0 (whole or not) as the empty text, another number as the
// window's language writes it exactly, which reads back as typed (5.0 → "5", 1500.5 → "1.500,5" in
// Spanish), a text unchanged.
std::string textoValorCelda(const comun::Valor& valor);

// Whether a cell's new value is the stored one: the same number, or the same text in the cell (0 and
// the empty text both show as an empty cell).
bool mismoValorCelda(const comun::Valor& guardado, const comun::Valor& nuevo);

// The thickness column: the element's espesor, held to its field's range.
extern const CampoEntrada kCampoEspesor;

// The sentence under the list, naming what the criterion is about.
std::string textoFijoCriterio(const comun::Valor& parametro);

// The list is there only when the criterion lists elements.
class VistaEleccionMuros : public VistaExcepciones {
public:
  VistaEleccionMuros(wxWindow* parent, std::shared_ptr<externos::CriterioMejora> criterio);

  std::string getTextoFijo() const;
  void onCargarListado();

  void OnUpdate(wxListEvent& event);
  void OnCheckBoxMejorar(wxCommandEvent& event);
  void OnCheckBoxMejorarExterior(wxCommandEvent& event);
  void OnCheckBoxMejorarInterior(wxCommandEvent& event);
  void OnCheckBoxMejorarCamara(wxCommandEvent& event);

  std::shared_ptr<externos::CriterioMejora> criterio;
  RegistroDeshacer diccIDMejorar, diccIDMejorarCamara, diccIDMejorarExterior, diccIDMejorarInterior, diccIDEspesor;

private:
  void _init_ctrls(wxWindow* prnt);
  // The element whose id the control's name holds, or null.
  std::shared_ptr<externos::ElementoOpaco> elementoDe(const wxWindow& control) const;
  // The element of a row of the list, or null.
  std::shared_ptr<externos::ElementoOpaco> elementoDeFila(long fila) const;
  void elegirPosicion(wxCommandEvent& event, const char* campo);
};

}  // namespace paneles
