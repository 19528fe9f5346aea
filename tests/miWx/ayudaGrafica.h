#pragma once
// Helpers of the widget tests: running the event loop until the display is quiet or until a condition
// holds, and a top-level frame that is destroyed at the end of a test.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace miWx::pruebas {

// A wxString from UTF-8 source text (a plain literal would go through the C locale).
inline wxString u8(const char* texto) { return wxString::FromUTF8(texto); }

// How long a wait may take before the test fails: far beyond what a loaded machine needs.
inline constexpr std::chrono::seconds kPlazoEspera{10};
// The display is quiet when nothing was left to do for this long: more than a frame of the toolkit's
// drawing clock, which lays out and paints on a timer.
inline constexpr std::chrono::milliseconds kQuietud{20};

namespace detalle {

// GDK's functions, found in the process with the toolkit (the test programs do not link GTK).
template <class F>
F gdk(const char* nombre) {
  return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, nombre));
}

// One turn of the event loop after a round trip to the X server (so the server has handled every
// request and input sent to it, and the events that made are queued): true when the toolkit had
// something to do (an event, a due timer, a pending call, an idle handler asking for more).
inline bool vuelta() {
  // The toolkit's animations (a button's change of state, a scroll bar fading) redraw for a while
  // after every input, frame by frame, and so does a blinking cursor: off, so the display goes quiet
  // once it has done what was asked.
  [[maybe_unused]] static const bool sinAnimaciones = [] {
    const auto ajustes = gdk<void* (*)()>("gtk_settings_get_default");
    const auto poner = gdk<void (*)(void*, const char*, ...)>("g_object_set");
    if (void* a = ajustes ? ajustes() : nullptr; a && poner)
      poner(a, "gtk-enable-animations", 0, "gtk-cursor-blink", 0, nullptr);
    return true;
  }();
  static const auto pantalla = gdk<void* (*)()>("gdk_display_get_default");
  static const auto sincronizar = gdk<void (*)(void*)>("gdk_display_sync");
  static const auto pendientes = gdk<int (*)()>("gtk_events_pending");
  if (pantalla && sincronizar)
    if (void* p = pantalla()) sincronizar(p);
  bool hubo = (pendientes && pendientes()) || (wxTheApp && wxTheApp->HasPendingEvents());
  wxYield();
  if (wxTheApp && wxTheApp->ProcessIdle()) hubo = true;
  return hubo;
}

}  // namespace detalle

// Runs the event loop until `condicion` holds; after kPlazoEspera the test fails, naming what it
// waited for (`que`), and false is returned.
template <class Condicion>
bool esperarHasta(Condicion&& condicion, const std::string& que) {
  const auto limite = std::chrono::steady_clock::now() + kPlazoEspera;
  while (!condicion()) {
    if (std::chrono::steady_clock::now() > limite) {
      ADD_FAILURE() << "waited " << kPlazoEspera.count() << " s for " << que;
      return false;
    }
    if (!detalle::vuelta()) wxMilliSleep(1);
  }
  return true;
}

// Lets the toolkit handle what is pending (events, deferred destruction, layout and painting) until
// the display is quiet. A display still busy turn after turn past kPlazoEspera (an animation that never
// ends) fails the test; a long piece of work in one turn (a report a click makes) does not.
inline void procesarEventos() {
  const auto inicio = std::chrono::steady_clock::now();
  int ocupadas = 0;
  for (auto ultimo = inicio;;) {
    const bool hubo = detalle::vuelta();
    const auto ahora = std::chrono::steady_clock::now();
    if (hubo) {
      ultimo = ahora;
      ++ocupadas;
    } else if (ahora - ultimo >= kQuietud) {
      return;
    }
    if (ahora - inicio > kPlazoEspera && ocupadas > 100) {
      ADD_FAILURE() << "the display was not quiet within " << kPlazoEspera.count() << " s";
      return;
    }
    if (!hubo) wxMilliSleep(1);
  }
}

// Standard output watched over a case: the windows print nothing there. What was printed is passed on
// to standard error at the end, and fails the case unless it failed already (gtest writes a failure
// there too). One at a time.
class SalidaVigilada {
public:
  SalidaVigilada() { ::testing::internal::CaptureStdout(); }
  ~SalidaVigilada() {
    const std::string impreso = ::testing::internal::GetCapturedStdout();
    if (impreso.empty()) return;
    std::fputs(impreso.c_str(), stderr);
    if (!::testing::Test::HasFailure()) ADD_FAILURE() << "printed on standard output:\n" << impreso;
  }
  SalidaVigilada(const SalidaVigilada&) = delete;
  SalidaVigilada& operator=(const SalidaVigilada&) = delete;
};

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
