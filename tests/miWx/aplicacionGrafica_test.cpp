// The simulator's graphical application: an exception out of an event handler is shown and the
// application goes on; the toolkit's log messages go to std::cerr, never to a box that would wait at
// the program's end.

#include "tesk/aplicacionGrafica.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "miWx/ayudaGrafica.h"

namespace {

TEST(AplicacionGrafica, UnaExcepcionDeUnManejadorSeMuestraYLaAplicacionSigue) {
  std::vector<std::string> mostradas;
  const tesk::MostrarExcepcion anterior = tesk::mostrarExcepcion();
  tesk::mostrarExcepcion() = [&](const std::string& m) { mostradas.push_back(m); };
  miWx::pruebas::MarcoPrueba marco;
  auto* boton = new wxButton(marco.get(), wxID_ANY, "b");
  int pulsaciones = 0;
  boton->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    if (++pulsaciones == 1) throw comun::ErrorComplemento("Nueva longitud fuera de rango");
  });
  for (int i = 0; i < 2; ++i) {
    wxCommandEvent e(wxEVT_BUTTON, boton->GetId());
    e.SetEventObject(boton);
    EXPECT_NO_THROW(boton->GetEventHandler()->SafelyProcessEvent(e));
  }
  EXPECT_EQ(pulsaciones, 2);
  EXPECT_EQ(mostradas, std::vector<std::string>{"Nueva longitud fuera de rango"});
  tesk::mostrarExcepcion() = anterior;
}

TEST(AplicacionGrafica, LosMensajesDelToolkitVanALaSalidaDeErrores) {
  ::testing::internal::CaptureStderr();
  wxLogError("imagen sin lector");
  wxLog::FlushActive();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("imagen sin lector"), std::string::npos);
}

}  // namespace
