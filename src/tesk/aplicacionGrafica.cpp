#include "tesk/aplicacionGrafica.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "comun/ErrorComplemento.h"

namespace tesk {

MostrarExcepcion& mostrarExcepcion() {
  static MostrarExcepcion f = [](const std::string& mensaje) {
    wxMessageBox(wxString::FromUTF8(mensaje), "Error", wxOK | wxICON_ERROR);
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
  if (wxTheApp) throw comun::ErrorComplemento("La aplicación gráfica ya está iniciada");
  wxApp::SetInstance(new Aplicacion);
  if (!wxEntryStart(argc, argv))
    throw comun::ErrorComplemento(std::string("No se puede iniciar la interfaz gráfica: ") +
                                  (std::getenv("DISPLAY") ? "la pantalla no responde" : "no hay pantalla (DISPLAY)"));
}

AplicacionGrafica::~AplicacionGrafica() { wxEntryCleanup(); }

}  // namespace tesk
