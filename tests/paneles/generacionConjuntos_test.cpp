// The set-up panel's generate command on the shipped sample: the check, the earlier sets discarded,
// the generation, the sets wizard with its rows and the warning; a failed generation is shown and
// opens nothing.

#include <gtest/gtest.h>

#include <cctype>
#include <wx/toplevel.h>

#include <optional>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/precios.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/WizardConjuntos.h"
#include "asistentes/WizardEscenarios.h"
#include "asistentes/cargarAsistentes.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "miWx/BarraMandos.h"
#include "modeloComplemento/elementos.h"
#include "paneles/hojaAtrios.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "personaEnPantalla.h"
#include "proyectoHojas.h"
#include "tesk/aplicacionGrafica.h"
#include "tesk/ayudaPruebas.h"

namespace paneles {
namespace {

using namespace pruebas;

externos::WizardConjuntos* wizardConjuntosAbierto() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* c = dynamic_cast<externos::WizardConjuntos*>(w); c && !c->IsBeingDeleted()) return c;
  return nullptr;
}

struct Mensaje {
  std::string texto, titulo;
  bool conConjuntosAbierto;
};

class Generacion : public ::testing::Test {
 protected:
  void SetUp() override {
    externos::cargarAsistentes();
    arrancarCon(tesk::pruebas::rutaMuestra());
    anterior_ = externos::mostrarMensajeError();
    externos::mostrarMensajeError() = [this](const std::string& m, const std::string& t) {
      mensajes.push_back({m, t, wizardConjuntosAbierto() != nullptr});
    };
  }
  void TearDown() override {
    externos::mostrarMensajeError() = anterior_;
    if (auto* w = wizardConjuntosAbierto()) w->funcionCerrarPantalla();
    procesarEventos();
    complemento::vg().proyecto.reset();
  }

  externos::Proyecto& proyecto() { return *complemento::vg().proyecto; }
  VistaEleccionTerrazas* panel() {
    auto* v = pruebas::enMarco<VistaEleccionTerrazas>(marco, proyecto());
    v->cargarDatos();
    return v;
  }
  void generar(VistaEleccionTerrazas* v) {
    wxCommandEvent clic(wxEVT_BUTTON);
    v->OnButtonVerConjuntos(clic);
    procesarEventos();
  }

  std::vector<Mensaje> mensajes;
  MarcoPrueba marco{wxSize(1100, 900)};

 private:
  externos::MostrarMensajeError anterior_;
};

// A refused entry of the panel, or stored data the project check refuses: the message, nothing else.
TEST_F(Generacion, DatosQueNoPasanLaComprobacionSoloDanElAviso) {
  interfazTesk::camposDe(*proyecto().proyectoInterfazTesk).tipoEdificio = Valor("Bloque de Viviendas");
  auto* v = panel();
  v->numViviendas->SetValue("0");
  generar(v);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].texto, textoRechazo({_C("Número de viviendas") + ": " + motivo("debe ser mayor o igual que 1")}));
  EXPECT_EQ(mensajes[0].titulo, _C("Aviso"));

  v->numViviendas->SetValue("3");
  proyecto().seHanActualizadoCriterios = Valor(true);
  proyecto().criteriosMejora().at(0)->prioridad = Valor();
  generar(v);
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[1].texto, textoRechazo({proyecto().criteriosMejora().at(0)->parametro.texto() + ", " +
                                                _C("Prioridad") + ": " + motivo("es un dato obligatorio")}));
  EXPECT_EQ(mensajes[1].titulo, _C("Aviso"));
  EXPECT_FALSE(proyecto().conjuntosDeMejora) << "no generation";
  EXPECT_FALSE(wizardConjuntosAbierto());
}

TEST_F(Generacion, GeneraMuestraLosConjuntosYAvisaUnaVezDeLosNivelesNoAlcanzados) {
  auto* v = panel();
  generar(v);
  ASSERT_TRUE(proyecto().conjuntosDeMejora);
  const auto primeros = *proyecto().conjuntosDeMejora;
  ASSERT_EQ(primeros.size(), 3u);
  auto* w = wizardConjuntosAbierto();
  ASSERT_TRUE(w);
  EXPECT_TRUE(externos::esModal(w));
  // A set's first row: name, level, reached, saving and its first measure; one row per other measure,
  // each with its price, then the set's total; an unreached set its first row alone.
  const wxListCtrl& lista = *w->panel().lista;
  bool sinAlcanzar = false;
  const double niveles[] = {30.0, 45.0, 60.0};
  int fila = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& c = *primeros[i];
    sinAlcanzar = sinAlcanzar || !c.estaCalculado.verdad();
    const auto medidas = c.medidasValoradas(1.0);
    const bool cubierto = c.cubiertoPor.esNumero();
    const int filas = cubierto ? 2 : medidas.empty() ? 1 : static_cast<int>(medidas.size()) + 1;
    ASSERT_LE(fila + filas, lista.GetItemCount());
    EXPECT_EQ(lista.GetItemText(fila, 0).utf8_string(), _C("Nivel") + " " + std::to_string(i + 1));
    EXPECT_EQ(lista.GetItemText(fila, 1).utf8_string(), comun::formato::porcentaje(niveles[i], 0));
    EXPECT_EQ(lista.GetItemText(fila, 2).utf8_string(), _C(c.estaCalculado.verdad() ? "Sí" : "No"));
    // Reached but not offered: the level that covers it, and why, in words.
    if (cubierto) {
      EXPECT_TRUE(medidas.empty());
      EXPECT_GT(c.cubiertoPor.numero(), i + 1);
      EXPECT_EQ(lista.GetItemText(fila, 4).utf8_string(), _C("No se ofrece: el") + " " + _C("Nivel") + " " + c.cubiertoPor.str());
      EXPECT_EQ(lista.GetItemText(fila + 1, 4).utf8_string(), _C("ya ahorra más y no cuesta más"));
      EXPECT_EQ(lista.GetItemText(fila + 1, 0), "");
      fila += 2;
      continue;
    }
    if (medidas.empty()) {
      EXPECT_EQ(lista.GetItemText(fila, 4), "");
      ++fila;
      continue;
    }
    EXPECT_EQ(lista.GetItemText(fila, 3).utf8_string(), comun::formato::porcentaje(c.porcReduccionEnPrimNoRen.numero(), 1));
    long long centimos = 0;  // the sum of the prices as shown
    for (std::size_t k = 0; k < medidas.size(); ++k) {
      EXPECT_EQ(lista.GetItemText(fila, 4).utf8_string(), medidas[k].nombre);
      // Every measure priced, the bridges too, with how its price is made, in the language's form; the
      // sample's heat pump heats 120 m² (29,75 €/m²) in one dwelling (3.570 €).
      const std::string coste = lista.GetItemText(fila, 5).utf8_string();
      ASSERT_TRUE(medidas[k].coste) << medidas[k].nombre;
      EXPECT_EQ(coste, comun::formato::euros(*medidas[k].coste, 2));
      std::string cifras;
      for (const char ch : coste)
        if (std::isdigit(static_cast<unsigned char>(ch))) cifras += ch;
      centimos += std::stoll(cifras);
      EXPECT_EQ(lista.GetItemText(fila, 6).utf8_string(), complemento::precios::texto(medidas[k].partidas));
      EXPECT_FALSE(medidas[k].partidas.empty()) << medidas[k].nombre;
      if (medidas[k].nombre == _C("Climatización bombas de calor")) {
        const bool ingles = complemento::traduccionTextos().idiomaCatalogo == "en";
        EXPECT_EQ(coste, ingles ? "€7,140.00" : "7.140,00 €");
        EXPECT_EQ(lista.GetItemText(fila, 6).utf8_string(),
                  ingles ? "€29.75/m² × 120.00 m² + €3,570.00/" + _C("vivienda") + " × 1"
                         : "29,75 €/m² × 120,00 m² + 3.570,00 €/" + _C("vivienda") + " × 1");
      }
      if (k > 0) {
        EXPECT_EQ(lista.GetItemText(fila, 0), "");
      }
      ++fila;
    }
    EXPECT_EQ(lista.GetItemText(fila, 4).utf8_string(), _C("Total"));
    EXPECT_EQ(lista.GetItemText(fila, 5).utf8_string(), comun::formato::euros(centimos / 100.0, 2));
    ++fila;
  }
  EXPECT_EQ(fila, lista.GetItemCount());
  ASSERT_EQ(mensajes.size(), sinAlcanzar ? 1u : 0u);
  if (sinAlcanzar) {
    EXPECT_EQ(mensajes[0].texto, _C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de ahorro "
                                    "en todos los niveles de priorización."));
    EXPECT_EQ(mensajes[0].titulo, _C("Aviso"));
    EXPECT_FALSE(mensajes[0].conConjuntosAbierto) << "shown before the sets wizard opens";
  }
  w->funcionCerrarPantalla();
  procesarEventos();

  // Again: the earlier sets are discarded before the new ones are made.
  generar(v);
  ASSERT_EQ(proyecto().conjuntosDeMejora->size(), 3u);
  for (const auto& c : primeros) {
    EXPECT_TRUE(c->medidas.empty());
    EXPECT_EQ(std::count(proyecto().conjuntosDeMejora->begin(), proyecto().conjuntosDeMejora->end(), c), 0);
  }
  EXPECT_EQ(externos::ConjuntoMedidaMejora::objects().count(), 3u);
}

// With every criterion off no level is reached: the warning comes first, then the sets window opens
// in front of the disabled window that opened it, where a person's pointer finds it.
TEST_F(Generacion, TrasElAvisoLaVentanaDeConjuntosQuedaDelante) {
  for (const auto& c : proyecto().criteriosMejora()) c->sePuedeMejorar = Valor(false);
  auto* v = panel();
  marco->Show();
  generar(v);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].texto, _C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de ahorro "
                                  "en todos los niveles de priorización."));
  EXPECT_FALSE(mensajes[0].conConjuntosAbierto);
  auto* w = wizardConjuntosAbierto();
  ASSERT_TRUE(w);
  procesarEventos();
  EXPECT_FALSE(marco->IsEnabled());
  const wxPoint centro = w->ClientToScreen(wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2));
  wxWindow* debajo = wxFindWindowAtPoint(centro);
  ASSERT_TRUE(debajo);
  EXPECT_EQ(wxGetTopLevelParent(debajo), w) << "the sets window is beneath " << debajo->GetName();
}

TEST_F(Generacion, ActualizaLosCriteriosSoloSiNoLosCambioElCertificador) {
  const auto fachada =
      externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", Valor(complemento::vg().proyecto)}});
  ASSERT_FALSE(fachada.empty());
  const auto patios = pruebas::criterio("Aislamiento patios");
  for (const bool actualizados : {false, true}) {
    auto* v = panel();
    fachada[0]->esPatio = Valor(true);  // a mark the criteria's lists do not follow yet
    proyecto().seHanActualizadoCriterios = Valor(actualizados);
    generar(v);
    EXPECT_EQ(patios->listado.tamano(), actualizados ? 0u : 1u) << actualizados;
    wizardConjuntosAbierto()->funcionCerrarPantalla();
    procesarEventos();
    fachada[0]->esPatio = Valor(false);
    proyecto().asignarListadosCriterios();
    marco->DestroyChildren();
    procesarEventos();
  }
}

// A façade marked on the courtyard page is insulated as a courtyard one by the next generation, also
// once the certifier has changed the criteria (a flag the saved state keeps), when the generation
// takes the criteria's lists as they are.
TEST_F(Generacion, UnPatioMarcadoSeAislaComoPatioAunqueSeHayanCambiadoLosCriterios) {
  interfazTesk::camposDe(*proyecto().proyectoInterfazTesk).tipoEdificio = Valor("Bloque de Viviendas");
  const auto fachada =
      externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", Valor(complemento::vg().proyecto)}}).at(0);
  const Valor nombre = fachada->cerramientoInterfazTesk->nombre;
  const auto patios = pruebas::criterio("Aislamiento patios");
  Persona persona;
  for (const bool actualizados : {false, true}) {
    SCOPED_TRACE(actualizados);
    proyecto().seHanActualizadoCriterios = Valor(actualizados);
    auto* v = panel();
    ASSERT_NO_FATAL_FAILURE(persona.pestana(v->nb, 1));
    auto* lista = v->pagePatios->list_ctrl;
    ASSERT_EQ(lista->GetItemText(0, 1), U(fachada->nombre.str()));
    ASSERT_NO_FATAL_FAILURE(persona.marcar(lista->GetItemWindow(0, 0)));
    ASSERT_EQ(fachada->esPatio, Valor(true));
    generar(v);
    ASSERT_TRUE(proyecto().conjuntosDeMejora);
    std::size_t aislada = 0;
    for (const auto& c : *proyecto().conjuntosDeMejora)
      for (const auto& m : c->medidas) {
        const Valor& seleccion = m->medidaInterfazTesk->seleccion;
        if (!seleccion.esSecuencia()) continue;
        for (const Valor& e : seleccion.elementos())
          if (e == nombre) {
            ++aislada;
            EXPECT_EQ(m->criterio, patios) << m->nombre.str();
          }
      }
    EXPECT_GT(aislada, 0u) << "some level insulates the courtyard";
    auto* w = wizardConjuntosAbierto();
    ASSERT_TRUE(w);
    w->funcionCerrarPantalla();
    procesarEventos();
    fachada->esPatio = Valor(false);
    proyecto().asignarListadosCriterios();
    marco->DestroyChildren();
    procesarEventos();
  }
}

TEST_F(Generacion, UnaGeneracionFallidaSeMuestraYDejaLosNivelesAnterioresSinAbrirVentanas) {
  auto* v = panel();
  generar(v);
  ASSERT_EQ(proyecto().conjuntosDeMejora->size(), 3u);
  const struct {
    std::size_t conjuntos, medidas;
    std::optional<externos::plan::Plan> plan;
  } antes{externos::ConjuntoMedidaMejora::objects().count(), externos::MedidaMejora::objects().count(), proyecto().plan()};
  wizardConjuntosAbierto()->funcionCerrarPantalla();
  procesarEventos();
  marco->DestroyChildren();
  mensajes.clear();
  pruebas::criterio("Doblado de ventanas")->gVidrio = Valor(1.5);  // the host refuses it when rating
  // Through the main wizard's button: the application shows what leaves the handler.
  std::vector<std::string> mostradas;
  const tesk::MostrarExcepcion anterior = tesk::mostrarExcepcion();
  tesk::mostrarExcepcion() = [&](const std::string& m) { mostradas.push_back(m); };
  auto* w = new externos::WizardEscenarios(nullptr, proyecto());
  w->Show();
  procesarEventos();
  auto* boton = dynamic_cast<miWx::BarraMandos&>(*w->panelBotones).buttonVerConjuntos;
  wxCommandEvent clic(wxEVT_BUTTON, boton->GetId());
  clic.SetEventObject(boton);
  EXPECT_NO_THROW(boton->GetEventHandler()->SafelyProcessEvent(clic));
  procesarEventos();
  tesk::mostrarExcepcion() = anterior;
  ASSERT_EQ(mostradas.size(), 1u);
  // The host's refusal in the session's language.
  const bool ingles = complemento::traduccionTextos().idiomaCatalogo == "en";
  EXPECT_NE(mostradas[0].find(ingles ? "measure «Secondary glazing», solar factor: 1.5 must be less than or equal to 1"
                                     : "medida «Doblado de ventanas», factor solar: 1,5 debe ser menor o igual que 1"),
            std::string::npos)
      << mostradas[0];
  // Nothing of the failed run is left; the earlier levels stay as they were.
  ASSERT_TRUE(proyecto().conjuntosDeMejora);
  EXPECT_EQ(proyecto().conjuntosDeMejora->size(), 3u);
  EXPECT_EQ(externos::ConjuntoMedidaMejora::objects().count(), antes.conjuntos);
  EXPECT_EQ(externos::MedidaMejora::objects().count(), antes.medidas);
  EXPECT_EQ(proyecto().plan(), antes.plan);
  EXPECT_FALSE(wizardConjuntosAbierto());
  EXPECT_TRUE(mensajes.empty()) << "no warning";
  w->funcionCerrarPantalla();
  procesarEventos();
}

}  // namespace
}  // namespace paneles
