// The certifier's whole road through the add-on's windows, driven by clicks and typing on the real
// controls: open a sample, set it up, edit a criterion and an exception, generate the levels, look at
// the sets, write the report, leave saying "yes"; the host file written then holds every change.

#include <gtest/gtest.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "complemento/traduccionTextos.h"
#include "externos/asistentes/WizardConjuntos.h"
#include "externos/asistentes/WizardCriteriosGeneracionMejoras.h"
#include "externos/asistentes/WizardEscenarios.h"
#include "externos/asistentes/informeProyecto.h"
#include "externos/miWx/mostrarMensajeError.h"
#include "externos/miWx/preguntarSiNo.h"
#include "externos/models/conjuntos.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "miWx/BarraMandos.h"
#include "paneles/asistenteReglas.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "proyectoHojas.h"
#include "tesk/ayudaPruebas.h"

namespace paneles {
namespace {

using namespace pruebas;

// A click on a control a person can reach: shown and enabled in an enabled window.
void clic(wxWindow* control, wxEventType tipo = wxEVT_BUTTON) {
  ASSERT_TRUE(control);
  ASSERT_TRUE(control->IsShownOnScreen()) << control->GetName();
  ASSERT_TRUE(control->IsEnabled() && wxGetTopLevelParent(control)->IsEnabled()) << control->GetName();
  wxCommandEvent e(tipo, control->GetId());
  e.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(e);
  procesarEventos();
}

void clicOpcion(wxRadioButton* b) {
  b->SetValue(true);
  clic(b, wxEVT_RADIOBUTTON);
}

void clicCasilla(wxCheckBox* c, bool valor) {
  c->SetValue(valor);
  clic(c, wxEVT_CHECKBOX);
}

// Typed into the field as a person does: focus, everything selected, the keys.
void teclear(wxTextCtrl* campo, const char* texto) {
  ASSERT_TRUE(campo);
  campo->SetFocus();
  campo->SelectAll();
  procesarEventos(10);
  wxUIActionSimulator().Text(texto);
  procesarEventos(20);
  ASSERT_EQ(campo->GetValue(), wxString::FromUTF8(texto));
}

template <class T = wxWindow>
T* hijoLlamado(wxWindow* padre, const std::string& nombre) {
  return dynamic_cast<T*>(wxWindow::FindWindowByName(wxString::FromUTF8(nombre), padre));
}

struct Muestra {
  const char* archivo;
  bool conPatios;  // a single-family house has no courtyard page
  friend void PrintTo(const Muestra& m, std::ostream* os) { *os << m.archivo; }
};

class RecorridoAsistente : public ::testing::TestWithParam<Muestra> {
 protected:
  void SetUp() override {
    anteriorPregunta_ = externos::preguntarSiNo();
    anteriorMensaje_ = externos::mostrarMensajeError();
    anteriorInforme_ = externos::abrirInforme();
    externos::preguntarSiNo() = [this](const std::string& pregunta, const std::string&) {
      preguntas.push_back(pregunta);
      return true;
    };
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string&) { mensajes.push_back(m); };
    externos::abrirInforme() = [this](const std::filesystem::path& pdf) { informes.push_back(pdf); };
  }
  void TearDown() override {
    externos::preguntarSiNo() = anteriorPregunta_;
    externos::mostrarMensajeError() = anteriorMensaje_;
    externos::abrirInforme() = anteriorInforme_;
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    procesarEventos();
    complemento::vg().proyecto.reset();
  }

  std::vector<std::string> preguntas, mensajes;
  std::vector<std::filesystem::path> informes;
  tesk::pruebas::CarpetaTemporal carpeta;

 private:
  externos::PreguntarSiNo anteriorPregunta_;
  externos::MostrarMensajeError anteriorMensaje_;
  externos::AbrirInforme anteriorInforme_;
};

TEST_P(RecorridoAsistente, CadaCambioHechoConClicsLlegaAlArchivoGuardado) {
  const Muestra& muestra = GetParam();
  const auto ruta = carpeta / muestra.archivo;
  std::filesystem::copy_file(std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / muestra.archivo, ruta);
  tesk::application().reiniciar();
  tesk::application().main->abrirArchivo(ruta);
  complemento::inicializarProyecto();
  auto& proyecto = *complemento::vg().proyecto;

  auto* principal = new externos::WizardEscenarios(nullptr);
  principal->Show();
  procesarEventos(20);
  VistaEleccionTerrazas& vista = principal->panel();
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);

  // Set-up pages: roofs insulated in the cavity, the second façade on a courtyard.
  clicOpcion(vista.pageAislamiento->tieneAislamientoCubiertasCamara);
  std::string fachadaPatio;
  ASSERT_EQ(vista.pagePatios != nullptr, muestra.conPatios);
  if (vista.pagePatios) {
    vista.nb->SetSelection(1);
    procesarEventos();
    auto* lista = vista.pagePatios->list_ctrl;
    ASSERT_GE(lista->GetItemCount(), 2);
    fachadaPatio = lista->GetItemText(1, 1).utf8_string();
    clicCasilla(dynamic_cast<wxCheckBox*>(lista->GetItemWindow(1, 0)), true);
    vista.nb->SetSelection(0);
    procesarEventos();
  }

  // "Editar criterios": the criteria table, one priority typed.
  clic(barra.buttonCambiarCriterios);
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  EXPECT_FALSE(principal->IsEnabled()) << "the criteria wizard is modal";
  PanelWizardCriterios& tabla = criterios->pagina();
  const auto cubiertas = criterio("Aislamiento cubiertas");
  teclear(hijoLlamado<wxTextCtrl>(&tabla, nombreControlCriterio(cubiertas->id(), "prioridad")), "9");

  // The façades' exceptions: the first element left out, kept with "Guardar criterio".
  const auto fachadas = criterio("Rehabilitación fachadas");
  clic(hijoLlamado(&tabla, nombreControlCriterio(fachadas->id(), "boton")));
  auto* reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  EXPECT_FALSE(criterios->IsEnabled()) << "the exceptions wizard is modal";
  auto& muros = dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo);
  ASSERT_GE(muros.list_ctrlPt->GetItemCount(), 1);
  const std::string excluido = muros.list_ctrlPt->GetItemText(0, 0).utf8_string();
  clicCasilla(dynamic_cast<wxCheckBox*>(muros.list_ctrlPt->GetItemWindow(0, 1)), false);
  clic(dynamic_cast<miWx::BarraMandos&>(*reglas->panelBotones).buttonGuardarCriterios);
  EXPECT_FALSE(abierta<AsistenteReglas>());
  ASSERT_TRUE(criterios->IsEnabled()) << "back on the criteria table";
  clic(dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones).buttonGuardarCriterios);
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>()) << (mensajes.empty() ? "" : mensajes.back());
  EXPECT_EQ(cubiertas->prioridad, Valor(9.0));

  // "Generar niveles": the sets wizard lists exactly the sets the project holds, measure by measure,
  // each reached one closed by its total.
  clic(barra.buttonVerConjuntos);
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  ASSERT_TRUE(proyecto.conjuntosDeMejora && !proyecto.conjuntosDeMejora->empty());
  std::vector<std::pair<std::string, std::string>> esperadas;
  for (const auto& c : *proyecto.conjuntosDeMejora) {
    const auto medidas = c->medidasValoradas(proyecto.numViviendas.numero());
    esperadas.push_back({c->nombre.texto(), medidas.empty() ? "" : medidas[0].nombre});
    for (std::size_t i = 1; i < medidas.size(); ++i) esperadas.push_back({"", medidas[i].nombre});
    if (!medidas.empty()) esperadas.push_back({"", complemento::_C("Total")});
  }
  const wxListCtrl& lista = *conjuntos->panel().lista;
  std::vector<std::pair<std::string, std::string>> mostradas;
  for (long fila = 0; fila < lista.GetItemCount(); ++fila)
    mostradas.push_back({lista.GetItemText(fila, 0).utf8_string(), lista.GetItemText(fila, 4).utf8_string()});
  EXPECT_EQ(mostradas, esperadas);
  clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior);
  ASSERT_FALSE(abierta<externos::WizardConjuntos>());

  // The report, written beside the project file.
  clic(barra.buttonInforme);
  ASSERT_EQ(informes.size(), 1u) << (mensajes.empty() ? "" : mensajes.back());
  EXPECT_EQ(informes[0].parent_path(), carpeta.ruta());
  EXPECT_GT(std::filesystem::file_size(informes[0]), 0u);

  // Leaving: the question, "yes", the host saves its file.
  principal->Close();
  procesarEventos();
  ASSERT_EQ(preguntas.size(), 1u);
  ASSERT_FALSE(abierta<externos::WizardEscenarios>());
  proyecto.proyectoInterfazTesk->tesk->saveTesk(ruta);

  const auto informe = arrancarCon(ruta);
  ASSERT_TRUE(informe.restauracion.encontrado);
  EXPECT_TRUE(informe.restauracion.avisos.empty()) << informe.restauracion.avisos.at(0);
  const auto& leido = *complemento::vg().proyecto;
  EXPECT_EQ(leido.tieneAislamientoCubiertasCamara, Valor(true));
  EXPECT_EQ(leido.tieneAislamientoCubiertasExterior, Valor(false));
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, Valor(9.0));
  bool hallado = false;
  for (const auto& e : leido.cerramientos()) {
    if (e->nombre.str() == excluido) {
      hallado = true;
      EXPECT_EQ(e->sePuedeMejorar, Valor(false)) << excluido;
    }
    if (auto f = std::dynamic_pointer_cast<externos::Fachada>(e); f && !fachadaPatio.empty()) {
      EXPECT_EQ(f->esPatio, Valor(f->nombre.str() == fachadaPatio)) << f->nombre.str();
    }
  }
  EXPECT_TRUE(hallado) << excluido;
}

INSTANTIATE_TEST_SUITE_P(Muestras, RecorridoAsistente,
                         ::testing::Values(Muestra{"vivienda_D3.tesk", false}, Muestra{"oficina_B4.tesk", true}),
                         [](const auto& info) { return std::string(info.param.conPatios ? "Oficina" : "Vivienda"); });

}  // namespace
}  // namespace paneles
