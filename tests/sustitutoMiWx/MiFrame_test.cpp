// Modality without a nested event loop: what each window disables it gives back, and only that.

#include "sustitutoMiWx/MiFrame.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include "miWx/ayudaGrafica.h"

namespace externos {
namespace {

using miWx::pruebas::procesarEventos;
using miWx::pruebas::u8;

TEST(MiFrame, ConstruidoConTituloTamanoYEstilo) {
  auto* f = new MiFrame(nullptr, u8("Título"), wxSize(640, 480), wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX);
  EXPECT_EQ(f->GetTitle(), u8("Título"));
  EXPECT_EQ(f->GetSize(), wxSize(640, 480));
  EXPECT_EQ(f->GetWindowStyleFlag(), wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX);
  EXPECT_FALSE(f->IsShown());
  // Destroy() defers a top-level window's deletion, so the events are processed before the test
  // ends.
  f->Destroy();
  procesarEventos();
}

TEST(MiFrame, ModalAnidadoDevuelveSoloLoQueDesactivo) {
  auto* host = new wxFrame(nullptr, wxID_ANY, "host");
  auto* otra = new wxFrame(nullptr, wxID_ANY, "otra");
  host->Show();
  otra->Show();
  otra->Disable();  // disabled by someone else: nobody may enable it

  auto* exterior = new MiFrame(host, "exterior");
  exterior->Show();
  // Takes only host: otra was already disabled, so it is not exterior's to give back.
  exterior->MakeModal(true);
  EXPECT_FALSE(host->IsEnabled());
  EXPECT_TRUE(exterior->IsEnabled());
  EXPECT_TRUE(esModal(exterior));

  auto* interior = new MiFrame(exterior, "interior");
  interior->Show();
  interior->MakeModal(true);
  // Calls are not counted: the single MakeModal(false) below undoes both.
  interior->MakeModal(true);  // no-op when modal
  EXPECT_FALSE(exterior->IsEnabled());
  interior->MakeModal(false);
  EXPECT_TRUE(exterior->IsEnabled());
  // interior found host already disabled by exterior, so releasing interior must leave it
  // disabled.
  EXPECT_FALSE(host->IsEnabled());
  EXPECT_FALSE(otra->IsEnabled());
  interior->MakeModal(false);  // no-op when not modal
  EXPECT_FALSE(host->IsEnabled());

  // Destroying a modal frame releases it.
  exterior->Destroy();
  // exterior was never released by hand; host is checked only after the events run, since the
  // deletion is deferred.
  procesarEventos();
  EXPECT_TRUE(host->IsEnabled());
  EXPECT_FALSE(otra->IsEnabled());
  otra->Destroy();
  host->Destroy();
  procesarEventos();
}

TEST(MiFrame, HacerModalUnaVentanaInteriorActuaSobreSuVentanaSuperiorDeCualquierClase) {
  auto* host = new wxFrame(nullptr, wxID_ANY, "host");
  auto* panel = new wxPanel(host);
  auto* otra = new wxFrame(nullptr, wxID_ANY, "otra");
  host->Show();
  otra->Show();
  // The panel resolves to host, its top-level window, so host stays enabled and otra is disabled.
  hacerModal(panel, true);
  EXPECT_TRUE(esModal(host));
  EXPECT_TRUE(host->IsEnabled());
  EXPECT_FALSE(otra->IsEnabled());
  hacerModal(nullptr, true);  // no window: nothing
  // Modality taken through the panel is released through host, as both lead to the same top-level
  // window.
  hacerModal(host, false);
  EXPECT_TRUE(otra->IsEnabled());
  EXPECT_FALSE(esModal(panel));
  otra->Destroy();
  host->Destroy();
  procesarEventos();
}

}  // namespace
}  // namespace externos
