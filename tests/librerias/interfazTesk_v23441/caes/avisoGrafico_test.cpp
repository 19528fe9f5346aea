// With a graphical application running, a failure is shown in a modal "Error" dialog. The dialog is
// caught by a modal-dialog hook, which answers it without showing it.

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <iostream>
#include <string>
#include <vector>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"
#include "miWx/conAplicacionGrafica.h"

namespace {

// Records the properties of modal dialogs that open while a hook is registered, so the test can
// check a failure notice without anyone clicking it away. The hook copies title, parent, text,
// style and button label into a list, because the dialog itself may be gone when the checks run.
// The test must register the hook before the notice and unregister it after, and main runs it all
// under a graphical application.
struct DialogoVisto {
  std::string titulo;
  std::string mensaje;
  long estilo = 0;
  bool sinPadre = false;
  bool esMensaje = false;
  std::string boton;  // the OK button's text
};

class Espia : public wxModalDialogHook {
public:
  std::vector<DialogoVisto> vistos;

protected:
  int Enter(wxDialog* dialogo) override {
    DialogoVisto v;
    v.titulo = dialogo->GetTitle().utf8_string();
    v.sinPadre = dialogo->GetParent() == nullptr;
    // Message, style and OK label are read only from a wxMessageDialog; another kind of dialog is
    // still recorded, with esMensaje false and those fields at their defaults.
    if (auto* m = dynamic_cast<wxMessageDialog*>(dialogo)) {
      v.esMensaje = true;
      v.mensaje = m->GetMessage().utf8_string();
      v.estilo = m->GetMessageDialogStyle();
      v.boton = m->GetOKLabel().utf8_string();
    }
    vistos.push_back(v);
    // Returning anything but wxID_NONE makes ShowModal give that value back at once, so the run
    // never blocks.
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

TEST(AvisoGrafico, ConAplicacionGraficaElFalloSeMuestraEnUnDialogoModalDeError) {
  Espia espia;
  espia.Register();
  const std::string mensaje = "Error en el intercambio «conexión» (/x/): no se puede conectar con el servidor";
  interfazTesk::caes::notificar(mensaje);
  espia.Unregister();

  ASSERT_EQ(espia.vistos.size(), 1u);
  const DialogoVisto& v = espia.vistos[0];
  EXPECT_TRUE(v.esMensaje);
  EXPECT_TRUE(v.sinPadre);
  EXPECT_EQ(v.titulo, "Error");
  EXPECT_EQ(v.mensaje, mensaje);
  EXPECT_EQ(v.estilo & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
  EXPECT_FALSE(v.estilo & wxCANCEL);
  EXPECT_EQ(v.boton, comun::traducido("Aceptar")) << "in the window's language, not the toolkit's";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return pruebas::ejecutarConAplicacionGrafica(argc, argv);
}
