#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <iostream>
#include <mutex>
#include <utility>

#include "comun/traduccion.h"

namespace interfazTesk::caes {

namespace {

void notificadorPorDefecto(const std::string& mensaje) {
  if (wxTheApp && wxTheApp->IsGUI()) {
    wxMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), "Error", wxOK | wxICON_ERROR);
    // The button speaks the window's language, not the toolkit's.
    dialogo.SetOKLabel(wxString::FromUTF8(comun::traducido("Aceptar")));
    dialogo.ShowModal();
    return;
  }
  std::cerr << mensaje << std::endl;
}

std::mutex cerrojo;
Notificador& actual() {
  static Notificador n;
  return n;
}

}  // namespace

void escribirDiagnostico(const std::string& linea) { std::cout << linea << std::endl; }

void notificar(const std::string& mensaje) {
  Notificador n;
  {
    std::lock_guard bloqueo(cerrojo);
    n = actual();
  }
  if (n)
    n(mensaje);
  else
    notificadorPorDefecto(mensaje);
}

Notificador ponerNotificador(Notificador nuevo) {
  std::lock_guard bloqueo(cerrojo);
  return std::exchange(actual(), std::move(nuevo));
}

}  // namespace interfazTesk::caes
