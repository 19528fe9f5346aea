#include "tesk/aplicacionGrafica.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"

namespace tesk {

MostrarExcepcion& mostrarExcepcion() {
  static MostrarExcepcion f = [](const std::string& mensaje) {
    wxMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), "Error", wxOK | wxICON_ERROR);
    // The button speaks the window's language, not the toolkit's.
    dialogo.SetOKLabel(wxString::FromUTF8(comun::traducido("Aceptar")));
    dialogo.ShowModal();
  };
  return f;
}

namespace {

class Aplicacion : public wxApp {
public:
  // An exception out of an event handler is shown and the application goes on.
  bool OnExceptionInMainLoop() override {
    std::string mensaje;
    try {
      throw;
    } catch (const std::exception& e) {
      mensaje = e.what();
    } catch (...) {
      mensaje = "Error desconocido";
    }
    mostrarExcepcion()(mensaje);
    return true;
  }
};

}  // namespace

AplicacionGrafica::AplicacionGrafica(int& argc, char** argv) {
  if (wxTheApp) throw comun::ErrorComplemento(comun::traducido("La aplicación gráfica ya está iniciada"));
  nombre_ = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "";
  if (nombre_.empty() || !comun::esUtf8Valido(nombre_)) nombre_ = "tesk";
  argv_[0] = nombre_.data();
  delete wxLog::SetActiveTarget(new wxLogStream(&std::cerr));
  wxApp::SetInstance(new Aplicacion);
  if (!wxEntryStart(argc_, argv_)) {
    delete wxLog::SetActiveTarget(nullptr);
    throw comun::ErrorComplemento(comun::traducidoCon(
        "No se puede iniciar la interfaz gráfica: {}",
        {std::getenv("DISPLAY") ? comun::traducido("la pantalla no responde") : comun::traducido("no hay pantalla (DISPLAY)")}));
  }
  // The start puts the toolkit's own log in place, which would show its messages in a modal box at
  // the end (a program waiting for a click that never comes): they go to std::cerr again.
  delete wxLog::SetActiveTarget(new wxLogStream(&std::cerr));
}

AplicacionGrafica::~AplicacionGrafica() {
  wxEntryCleanup();
  delete wxLog::SetActiveTarget(nullptr);
}

}  // namespace tesk
