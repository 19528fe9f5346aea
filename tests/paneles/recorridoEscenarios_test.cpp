// What the certifier sets on the set-up panel, its pages and the exceptions wizard survives the
// write-back, the host file and a new start-up.

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "paneles/asistenteReglas.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "paneles/vistaEleccionVentanas.h"
#include "proyectoHojas.h"
#include "tesk/ayudaPruebas.h"

namespace paneles {
namespace {

using namespace pruebas;

// Three stages whose order matters: edits through the real controls, first on the panel and then
// in two wizards, each written back before the next opens; a save and restart by guardarYArrancar;
// then checks on whatever project complemento::vg() holds afterwards, not on the reference edited
// earlier.
TEST(RecorridoEscenarios, LoElegidoVuelveTrasGuardarYArrancar) {
  arrancarCon(tesk::pruebas::rutaMuestra());
  auto& proyecto = *complemento::vg().proyecto;
  interfazTesk::camposDe(*proyecto.proyectoInterfazTesk).tipoEdificio = Valor("Bloque de Viviendas");
  const auto fachadas = externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", Valor(complemento::vg().proyecto)}});
  // Later checks index façades 0 and 1, so a shorter list has to stop the test here.
  ASSERT_GE(fachadas.size(), 2u);
  {
    MarcoPrueba marco(wxSize(1100, 900));
    auto* v = pruebas::enMarco<VistaEleccionTerrazas>(marco, proyecto);
    v->cargarDatos();
    v->numViviendas->SetValue("6");
    v->pageAislamiento->tieneAislamientoCubiertasCamara->SetValue(true);
    // Row 1 is the second façade: after the restart nuevas[1] must be a patio, nuevas[0] must not,
    // and the patio criterion must list exactly one.
    pruebas::pulsar(dynamic_cast<wxCheckBox*>(v->pagePatios->list_ctrl->GetItemWindow(1, 0)), true);
    procesarEventos();
    v->cogerDatos();
  }
  const auto abrir = [](const char* nombre, FabricaVistaCriterio vista) {
    // Show returns at once, unlike a modal call, so the test can go on to drive the wizard's page
    // itself.
    auto* a = new AsistenteReglas(nullptr, {.PanelCuerpo = std::move(vista), .criterio = criterio(nombre)});
    a->Show();
    procesarEventos();
    return a;
  };
  wxCommandEvent clic(wxEVT_BUTTON);
  auto* muros = abrir("Rehabilitación fachadas", fabricaVistaEleccionMuros());
  auto& vm = dynamic_cast<VistaEleccionMuros&>(*muros->panelCuerpo);
  auto* interior = dynamic_cast<wxRadioButton*>(vm.list_ctrlPt->GetItemWindow(0, 3));
  interior->SetValue(true);
  // In wxWidgets SetValue on a radio button sends no event, so the click is built by hand;
  // ProcessEvent runs its handler before the next edit.
  wxCommandEvent radio(wxEVT_RADIOBUTTON, interior->GetId());
  radio.SetEventObject(interior);
  interior->GetEventHandler()->ProcessEvent(radio);
  editar(vm.list_ctrlPt, 0, 6, "9");
  // Row 0 is remembered by name, so the later lookup doesn't depend on table order matching façade
  // order.
  const std::string primera = vm.list_ctrlPt->GetItemText(0, 0).utf8_string();
  muros->OnButtonGuardarCriterios(clic);
  auto* ventanas = abrir("Sustitución ventanas", fabricaVistaEleccionVentanas());
  auto& vv = dynamic_cast<VistaEleccionVentanas&>(*ventanas->panelCuerpo);
  editar(vv.list_ctrlPt, 0, 1, escrito(1.4).c_str());
  editar(vv.list_ctrlPt, 1, 4, "2");
  // Typing 2 and then erasing it must leave an empty text, which has to come back as empty,
  // neither 2 nor zero.
  editar(vv.list_ctrlPt, 1, 4, "");
  ventanas->OnButtonGuardarCriterios(clic);
  procesarEventos();

  const auto informe = guardarYArrancar(proyecto, "escenarios");
  EXPECT_TRUE(informe.restauracion.encontrado);
  // The streamed message is evaluated only on failure, so at(0) is never reached with an empty
  // list.
  EXPECT_TRUE(informe.restauracion.avisos.empty()) << informe.restauracion.avisos.at(0);

  const auto& p = *complemento::vg().proyecto;
  EXPECT_EQ(p.numViviendas, Valor(6));
  EXPECT_EQ(p.tieneAislamientoCubiertasCamara, Valor(true));
  EXPECT_EQ(p.tieneAislamientoCubiertasExterior, Valor(false));
  EXPECT_EQ(p.tieneAislamientoFachadasExterior, Valor(true));
  const auto nuevas = externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", Valor(complemento::vg().proyecto)}});
  EXPECT_EQ(nuevas[1]->esPatio, Valor(true));
  EXPECT_EQ(nuevas[0]->esPatio, Valor(false));
  EXPECT_EQ(criterio("Aislamiento patios")->listado.tamano(), 1u);
  std::shared_ptr<externos::Fachada> editada;
  for (const auto& f : nuevas)
    if (f->nombre == Valor(primera)) editada = f;
  // With no façade of that name the pointer stays null, and the checks below would dereference it.
  ASSERT_TRUE(editada);
  EXPECT_EQ(editada->sePuedeMejorarInterior, Valor(true));
  EXPECT_EQ(editada->sePuedeMejorarExterior, Valor(false));
  EXPECT_EQ(editada->espesor, Valor(9.0));
  // The criterion's attribute name is the suffix of its keys on each opening, which keeps its
  // values separate from those of other criteria.
  const std::string n = criterio("Sustitución ventanas")->nombreAtributo.texto();
  const auto huecos = p.huecos();
  EXPECT_EQ(huecos[0]->valor("uVidrio_" + n), Valor(1.4));
  EXPECT_EQ(huecos[1]->valor("permeabilidad_" + n), Valor(""));
  EXPECT_EQ(huecos[0]->valor("uVidrio_5"), Valor(0.0)) << "the other criterion's values apart";
  // Must come last: p refers to the object this global pointer holds.
  complemento::vg().proyecto.reset();
}

}  // namespace
}  // namespace paneles
