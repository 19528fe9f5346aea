#pragma once
// Helpers of the widget tests: running the event loop until pending work is done, and a top-level
// frame that is destroyed at the end of a test.

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace miWx::pruebas {

// A wxString from UTF-8 source text (a plain literal would go through the C locale).
inline wxString u8(const char* texto) { return wxString::FromUTF8(texto); }

// Lets the toolkit handle what is pending (events, deferred destruction), a few times over.
inline void procesarEventos(int veces = 5) {
  for (int i = 0; i < veces; ++i) {
    wxYield();
    if (wxTheApp) wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  }
}

// A shown frame for a test's windows; destroyed with everything it holds when the test ends.
class MarcoPrueba {
public:
  explicit MarcoPrueba(const wxSize& tamano = wxSize(600, 400), bool mostrar = true)
      : marco_(new wxFrame(nullptr, wxID_ANY, "prueba", wxDefaultPosition, tamano)) {
    if (mostrar) marco_->Show();
  }
  ~MarcoPrueba() {
    marco_->Destroy();
    procesarEventos();
  }
  wxFrame* operator->() const { return marco_; }
  wxFrame* get() const { return marco_; }

private:
  wxFrame* marco_;
};

}  // namespace miWx::pruebas
