/*
 * Supplies the fallback for each button operation: it writes the operation's name to the error
 * stream and returns, so an unhandled click does not stop the program. A bar built on a window
 * that is no owner fails at once instead, with an exception.
 */
#include "miWx/PropietarioBarra.h"

#include <wx/window.h>

#include <iostream>
#include <string>

#include "comun/ErrorComplemento.h"

namespace miWx {

void PropietarioBarra::sinAtender(std::string_view operacion) {
  std::cerr << "Error de programación: la ventana no atiende " << operacion << '\n';
}

void PropietarioBarra::OnButtonAnterior(wxCommandEvent&) { sinAtender("OnButtonAnterior"); }
void PropietarioBarra::OnButtonInforme(wxCommandEvent&) { sinAtender("OnButtonInforme"); }
void PropietarioBarra::OnButtonCambiarCriterios(wxCommandEvent&) { sinAtender("OnButtonCambiarCriterios"); }
void PropietarioBarra::OnButtonVerConjuntos(wxCommandEvent&) { sinAtender("OnButtonVerConjuntos"); }
void PropietarioBarra::OnButtonGuardarCriterios(wxCommandEvent&) { sinAtender("OnButtonGuardarCriterios"); }

PropietarioBarra& propietarioDe(wxWindow* parent, std::string_view barra) {
  // This casts across to an unrelated base, so the window's class must inherit PropietarioBarra
  // too; a null parent also ends in the throw.
  auto* propietario = dynamic_cast<PropietarioBarra*>(parent);
  if (!propietario)
    throw comun::ErrorComplemento("La ventana de la barra " + std::string(barra) +
                                  " no atiende sus botones");
  return *propietario;
}

}  // namespace miWx
