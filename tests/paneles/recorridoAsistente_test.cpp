// The certifier's whole road through the add-on's windows, driven as a person drives it: the pointer
// moved to each control's place on the virtual display and clicked, keys typed, the dialogs read and
// answered with the pointer, the main window closed with its close box. On the dwelling sample and on a
// block-of-flats copy of it: refused entries first (they are said, naming the field), then a thickness
// typed into a cell, a façade left out, a criterion switched off, a priority, a balcony with its length,
// the number of dwellings, the levels generated, the report; closed with "yes". The file written then
// holds every change and the host's own measure set, and a second start in the other language (a
// process of its own) shows every change again. A save the host refuses is said in the window, which
// stays with the session's work.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/progdlg.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ventanasNativas.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "comun/rendimientoGenerador.h"
#include "comun/traduccion.h"
#include "comun/transmitanciaVidrio.h"
#include "asistentes/WizardConjuntos.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "asistentes/WizardEscenarios.h"
#include "asistentes/informeProyecto.h"
#include "sustitutoMiWx/LineaRechazos.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/motivosDesfase.h"
#include "modeloComplemento/valoresTecleados.h"
#include "informe/GeneraInforme.h"
#include "informe/maquetacion/ayudaMaquetacion.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "miWx/BarraMandos.h"
#include "paneles/asistenteReglas.h"
#include "paneles/cuadroMedidaLineal.h"
#include "paneles/entradaNumerica.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/hojaMiradores.h"
#include "paneles/hojaVentanas.h"
#include "paneles/textosWx.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "paneles/vistaEleccionVentanas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "personaEnPantalla.h"
#include "proyectoHojas.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"
#include "tesk/muestra/muestraEscalada.h"

extern char** environ;

namespace paneles {
namespace {

using namespace pruebas;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// The close box of the window, as the window manager works it (see ventanasNativas.h).
void cerrarConLaCaja(wxTopLevelWindow* ventana) {
  ASSERT_TRUE(pulsarCajaDeCierre(ventana->GetTitle().utf8_string())) << ventana->GetTitle();
  procesarEventos();
}

// The modal dialogs (the question, the message boxes: GTK's own) run a loop of their own. As each one
// comes up, it is read, and a timer running in its loop clicks the answer's button where it shows, as a
// person does.
class Dialogos : public wxModalDialogHook {
public:
  struct Visto {
    std::string titulo, texto;
  };
  Dialogos() {
    temporizador_.Bind(wxEVT_TIMER, &Dialogos::responder, this);
    Register();
  }
  ~Dialogos() override { Unregister(); }

  std::deque<int> respuestas;  // to the questions, in order (wxID_YES, wxID_NO); a message box gets OK
  std::vector<Visto> vistos;
  // A question the test had no answer for, or one that a progress window shown beside it overlaps.
  std::string fallo;
  int conProgreso = 0;  // questions asked while a progress window was open, shown or not

protected:
  int Enter(wxDialog* dialogo) override {
    auto* mensaje = dynamic_cast<wxMessageDialogBase*>(dialogo);
    vistos.push_back({mensaje ? mensaje->GetCaption().utf8_string() : dialogo->GetTitle().utf8_string(),
                      mensaje ? mensaje->GetMessage().utf8_string() : std::string()});
    int respuesta = kAceptar;
    if (mensaje && (mensaje->GetMessageDialogStyle() & wxYES_NO)) {
      if (respuestas.empty()) fallo = "unexpected question: " + vistos.back().texto;
      respuesta = !respuestas.empty() && respuestas.front() == wxID_YES ? kSi : kNo;
      if (!respuestas.empty()) respuestas.pop_front();
    }
    dialogo_ = dialogo;
    respuesta_ = respuesta;
    pulsado_ = false;
    temporizador_.Start(50);
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {
    temporizador_.Stop();
    dialogo_ = nullptr;
  }

private:
  static constexpr int kSi = -8, kNo = -9, kAceptar = -5;  // GTK_RESPONSE_YES, _NO, _OK

  void responder(wxTimerEvent&) {
    if (!dialogo_ || pulsado_) return;
    const auto punto = centroBotonNativo(dialogo_->GetHandle(), respuesta_);
    if (!punto) return;  // not shown yet
    pulsado_ = true;
    // The question stands whole: no progress window of the work that asks it lies over or under it.
    if (const auto pregunta = rectanguloNativo(dialogo_->GetHandle()); pregunta && respuesta_ != kAceptar)
      for (wxWindow* w : wxTopLevelWindows)
        if (auto* progreso = dynamic_cast<wxProgressDialog*>(w)) {
          ++conProgreso;
          if (progreso->IsShown() && progreso->GetScreenRect().Intersects(*pregunta))
            fallo = "a question overlapped by the progress window «" + progreso->GetTitle().utf8_string() + "»: " + vistos.back().texto;
        }
    wxUIActionSimulator raton;
    raton.MouseMove(*punto);
    raton.MouseClick();
  }

  wxTimer temporizador_;
  wxDialog* dialogo_ = nullptr;
  int respuesta_ = 0;
  bool pulsado_ = false;
};

template <class T = wxWindow>
T* hijoLlamado(wxWindow* padre, const std::string& nombre) {
  return dynamic_cast<T*>(wxWindow::FindWindowByName(U(nombre), padre));
}

// A refusal's line as the windows write it.
std::string lineaEsperada(const std::string& quien, const char* etiqueta, const std::string& motivo) {
  return lineaRechazo(quien, CampoEntrada{"", etiqueta}, motivo);
}
std::string lineaEsperada(const std::string& quien, const char* etiqueta, const char* motivo) {
  return lineaEsperada(quien, etiqueta, _C(motivo));
}
// A reason with its bound, written as the window writes numbers.
std::string conLimite(const char* plantilla, double limite) {
  std::string texto = _C(plantilla);
  return texto.replace(texto.find("{}"), 2, comun::formato::exactoParaMostrar(limite));
}

// The air-conditioning heat pump's criterion switched off in the criteria window, as a person does it.
void quitarBombaDeCalor(Persona& persona, miWx::BarraMandos& barra) {
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  auto* bomba = hijoLlamado<wxCheckBox>(&criterios->pagina(), nombreControlCriterio(criterio("Climatización bombas de calor")->id(), "sePuedeMejorar"));
  ASSERT_TRUE(bomba && bomba->GetValue());
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(bomba));
  persona.tecla(WXK_SPACE);
  ASSERT_FALSE(bomba->GetValue());
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones).buttonGuardarCriterios));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
}

// ---------------------------------------------------------------------------------------------
// The samples.

struct Muestra {
  bool bloque;  // the dwelling sample, or a copy of it as a block of flats
  friend void PrintTo(const Muestra& m, std::ostream* os) { *os << (m.bloque ? "bloque" : "vivienda"); }
};

// The sample's file in `carpeta`; for a block of flats with its building type changed in the host's
// general data.
fs::path copiaMuestra(const fs::path& carpeta, bool bloque) {
  const fs::path ruta = carpeta / (bloque ? "bloque.tesk" : "vivienda.tesk");
  auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  if (bloque) {
    comun::Valor& tipo = registros.at(2).elementosLista().at(1);
    tipo = tipo.esBytes() ? comun::Valor::bytes("Bloque de Viviendas") : comun::Valor("Bloque de Viviendas");
  }
  tesk::escribirArchivoTesk(ruta, registros);
  return ruta;
}

// The names of the measure sets the host's file holds.
std::vector<std::string> conjuntosDelArchivo(const fs::path& ruta) {
  const auto registros = tesk::leerArchivoTesk(ruta);
  std::vector<std::string> r;
  for (const auto& c : registros.at(5).elementos()) r.push_back(tesk::atributo(c, "nombre").str());
  return r;
}

// What the road changed, as the second start must show it.
struct Cambios {
  fs::path archivo;
  bool bloque = false;
  std::string numViviendas;
  std::string prioridadCubiertas;
  double superficieFotovoltaica = 0.0;
  std::string fachadaExcluida, fachadaConEspesor, fachadaPatio;
  double espesor = 0.0;
  long puenteBalcon = 0;
  double longitudBalcon = 0.0;

  Json json() const {
    return {{"archivo", archivo.string()},        {"bloque", bloque},
            {"numViviendas", numViviendas},       {"prioridadCubiertas", prioridadCubiertas},
            {"superficieFotovoltaica", superficieFotovoltaica}, {"fachadaExcluida", fachadaExcluida},
            {"fachadaConEspesor", fachadaConEspesor}, {"espesor", espesor},
            {"fachadaPatio", fachadaPatio},       {"puenteBalcon", puenteBalcon},
            {"longitudBalcon", longitudBalcon}};
  }
  static Cambios de(const Json& j) {
    Cambios c;
    c.archivo = j.at("archivo").get<std::string>();
    c.bloque = j.at("bloque");
    c.numViviendas = j.at("numViviendas");
    c.prioridadCubiertas = j.at("prioridadCubiertas");
    c.superficieFotovoltaica = j.at("superficieFotovoltaica");
    c.fachadaExcluida = j.at("fachadaExcluida");
    c.fachadaConEspesor = j.at("fachadaConEspesor");
    c.espesor = j.at("espesor");
    c.fachadaPatio = j.at("fachadaPatio");
    c.puenteBalcon = j.at("puenteBalcon");
    c.longitudBalcon = j.at("longitudBalcon");
    return c;
  }
};

// The second start runs in a process of its own (the catalogue of a process is opened once): this
// program, with the other language and the changes to look for.
int segundoArranque(const fs::path& cambios) {
  const std::string otro = complemento::idioma() == "en" ? "es" : "en";
  std::vector<std::string> entorno;
  for (char** e = environ; *e; ++e)
    if (!std::string(*e).starts_with("TESK_IDIOMA=") && !std::string(*e).starts_with("RECORRIDO_CAMBIOS="))
      entorno.emplace_back(*e);
  entorno.push_back("TESK_IDIOMA=" + otro);
  entorno.push_back("RECORRIDO_CAMBIOS=" + cambios.string());
  std::vector<char*> envp;
  for (auto& e : entorno) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programa = fs::read_symlink("/proc/self/exe").string(), filtro = "--gtest_filter=SegundoArranque.*";
  char* argv[] = {programa.data(), filtro.data(), nullptr};
  // Its output goes to standard error: this case's standard output is watched (SalidaVigilada).
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = 0;
  const int arranque = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (arranque != 0) return -1;
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// A person at the display and a folder of their own, the windows printing nothing; the windows left
// open and the project go with the test.
template <class Prueba>
class EnPantalla : public Prueba {
protected:
  void TearDown() override {
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    esperar();
    complemento::vg().proyecto.reset();
  }

  // The host restarted on the file at `ruta`, the add-on started on it as the host starts it (its
  // progress dialog shown), and its main wizard on the display.
  // `guardarEnHost` is the host's save that the close answered "yes" runs (none: the test saves).
  static externos::WizardEscenarios* asistenteSobre(const fs::path& ruta, std::function<void()> guardarEnHost = {}) {
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(ruta);
    const auto proyecto = complemento::inicializarProyecto().proyecto;
    auto* principal = new externos::WizardEscenarios(nullptr, *proyecto, std::move(guardarEnHost));
    principal->Show();
    esperar();
    return principal;
  }

  miWx::pruebas::SalidaVigilada salida;
  Persona persona;
  tesk::pruebas::CarpetaTemporal carpeta;
};

class RecorridoAsistente : public EnPantalla<::testing::TestWithParam<Muestra>> {};

TEST_P(RecorridoAsistente, CadaCambioHechoConElRatonYElTecladoLlegaAlArchivoYVuelveEnElOtroIdioma) {
  const bool bloque = GetParam().bloque;
  const fs::path ruta = copiaMuestra(carpeta.ruta(), bloque);
  const auto conjuntosHost = conjuntosDelArchivo(ruta);
  ASSERT_FALSE(conjuntosHost.empty()) << "the sample holds the host's own measure set";
  std::vector<fs::path> informes;
  const auto anteriorInforme = externos::abrirInforme();
  externos::abrirInforme() = [&](const fs::path& pdf) { informes.push_back(pdf); };
  Dialogos dialogos;
  Cambios cambios;
  cambios.archivo = ruta;
  cambios.bloque = bloque;

  auto* principal = asistenteSobre(ruta);
  VistaEleccionTerrazas& vista = principal->panel();
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_EQ(vista.pagePatios != nullptr, bloque);
  ASSERT_EQ(vista.numViviendas->IsShownOnScreen(), bloque);

  // Set-up: roofs insulated in the cavity; a block's second façade on a courtyard and a fractional
  // number of dwellings, refused when the levels are asked for.
  ASSERT_NO_FATAL_FAILURE(persona.marcar(vista.pageAislamiento->tieneAislamientoCubiertasCamara));
  cambios.numViviendas = "1";
  if (bloque) {
    ASSERT_NO_FATAL_FAILURE(persona.pestana(vista.nb, 1));
    auto* lista = vista.pagePatios->list_ctrl;
    ASSERT_GE(lista->GetItemCount(), 2);
    cambios.fachadaPatio = lista->GetItemText(1, 1).utf8_string();
    ASSERT_NO_FATAL_FAILURE(persona.marcar(lista->GetItemWindow(1, 0)));
    ASSERT_NO_FATAL_FAILURE(persona.escribir(vista.numViviendas, escrito(2.5)));
    EXPECT_EQ(vista.numViviendas->GetBackgroundColour(), externos::MiTextCtrl::colorError) << "marked while typing";
    EXPECT_EQ(vista.numViviendas->GetToolTipText(), U(lineaEsperada("", "Número de viviendas", "no es un número entero")));
    ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonVerConjuntos));
    ASSERT_EQ(dialogos.vistos.size(), 1u);
    EXPECT_EQ(dialogos.vistos[0].titulo, _C("Aviso"));
    EXPECT_EQ(dialogos.vistos[0].texto,
              textoRechazo({lineaEsperada("", "Número de viviendas", "no es un número entero")}));
    EXPECT_FALSE(abierta<externos::WizardConjuntos>()) << "nothing generated";
    ASSERT_NO_FATAL_FAILURE(persona.escribir(vista.numViviendas, "6"));
    EXPECT_FALSE(vista.numViviendas->entradaRechazada());
    cambios.numViviendas = "6";
  }

  // Balconies: the first floor-edge bridge on a balcony. The length dialog cancelled first leaves the
  // bridge unmarked; a length past every float is refused naming the bridge and the unit; then 2,5 m.
  ASSERT_NO_FATAL_FAILURE(persona.pestana(vista.nb, bloque ? 2 : 1));
  auto* puentes = vista.pageBalcones->list_ctrlPt;
  ASSERT_TRUE(puentes);
  const auto balcon = complemento::vg().proyecto->puentesTermicos().at(0);
  ASSERT_NO_FATAL_FAILURE(persona.marcar(puentes->GetItemWindow(0, 0)));
  auto* cuadro = abierta<CuadroMedidaLineal>();
  ASSERT_TRUE(cuadro);
  esperar();
  ASSERT_NO_FATAL_FAILURE(persona.clic(cuadro->buttonCancelar));
  esperar();
  ASSERT_FALSE(abierta<CuadroMedidaLineal>());
  EXPECT_EQ(balcon->esBalcon, comun::Valor(false));
  EXPECT_FALSE(dynamic_cast<wxCheckBox*>(puentes->GetItemWindow(0, 0))->GetValue());
  ASSERT_NO_FATAL_FAILURE(persona.marcar(puentes->GetItemWindow(0, 0)));
  cuadro = abierta<CuadroMedidaLineal>();
  ASSERT_TRUE(cuadro);
  esperar();
  const std::size_t avisosBalcon = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(persona.escribir(cuadro->nombreCuadro, "1e400"));
  const std::string rechazoBalcon =
      lineaEsperada(std::string(balcon->nombre.texto()), "Longitud del balcón (m)", "no es un número finito");
  EXPECT_EQ(cuadro->nombreCuadro->GetToolTipText(), U(rechazoBalcon)) << "marked while typing";
  ASSERT_NO_FATAL_FAILURE(persona.clic(cuadro->buttonAceptar));
  ASSERT_EQ(dialogos.vistos.size(), avisosBalcon + 1);
  EXPECT_EQ(dialogos.vistos.back().texto, rechazoBalcon);
  ASSERT_EQ(abierta<CuadroMedidaLineal>(), cuadro);
  ASSERT_NO_FATAL_FAILURE(persona.escribir(cuadro->nombreCuadro, escrito(2.5)));
  ASSERT_NO_FATAL_FAILURE(persona.clic(cuadro->buttonAceptar));
  esperar();
  ASSERT_FALSE(abierta<CuadroMedidaLineal>());
  cambios.puenteBalcon = 0;
  cambios.longitudBalcon = 2.5;
  EXPECT_EQ(vista.pageBalcones->list_ctrlPt->GetItemText(0, 3), U(escrito(2.5)));

  // "Editar criterios": wrong entries first, said all at once, nothing taken.
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  EXPECT_FALSE(principal->IsEnabled()) << "the criteria wizard is modal";
  PanelWizardCriterios& tabla = criterios->pagina();
  auto& barraCriterios = dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones);
  const auto campo = [&](const char* criterioNombre, const char* nombreCampo) {
    return hijoLlamado<wxTextCtrl>(&tabla, nombreControlCriterio(criterio(criterioNombre)->id(), nombreCampo));
  };
  // Efficiencies past any machine's (a whole number of twenty digits, 1e300) and a COP typed where its
  // percentage goes (1.5).
  const wxString refAntes = campo("Climatización bombas de calor", "rendNominalRef")->GetValue();
  const wxString acsAntes = campo("Aerotermia", "rendNominalACS")->GetValue();
  ASSERT_NO_FATAL_FAILURE(persona.escribir(campo("Aislamiento cubiertas", "prioridad"), "abc"));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Climatización bombas de calor", "rendNominalCal")));
  persona.teclas("99999999999999999999");
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Climatización bombas de calor", "rendNominalRef")));
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("1e300");
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Aerotermia", "rendNominalACS")));
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas(escrito(1.5));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Fotovoltaica", "superficieCubiertas")));
  persona.teclas("100");
  // The limit is named with what it is.
  const externos::LimiteFotovoltaica limite = externos::limiteFotovoltaica(*complemento::vg().proyecto->proyectoInterfazTesk);
  std::string motivoArea = conLimite("debe ser menor o igual que {} ({})", limite.superficie);
  motivoArea.replace(motivoArea.find("{}"), 2, _C(limite.razon));
  const std::string rechazoArea = lineaEsperada(_C("Fotovoltaica"), "Porc ACS/ Superf. cubiertas", motivoArea);
  EXPECT_EQ(campo("Fotovoltaica", "superficieCubiertas")->GetToolTipText(), U(rechazoArea)) << "marked while typing";
  EXPECT_EQ(campo("Aislamiento cubiertas", "prioridad")->GetBackgroundColour(), externos::MiTextCtrl::colorError);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barraCriterios.buttonGuardarCriterios));
  ASSERT_EQ(dialogos.vistos.size(), bloque ? 3u : 2u);  // the set-up's and the balcony's before
  // Each efficiency at most what the rating takes once corrected to the building's climate, named so.
  const auto rendimientoMaximo = [&](const char* campoCriterio) {
    const auto d = criterio("Climatización bombas de calor")->getInstanciaDescriptor(campoCriterio);
    std::string motivo = conLimite("debe ser menor o igual que {} ({})", *d.max());
    return motivo.replace(motivo.find("{}"), 2, _C(d.razonMax()));
  };
  std::string rendimientoMinimo =
      conLimite("debe ser mayor o igual que {} ({})", comun::limites::kRendimientoNominalBombaDeCalorMinimo);
  rendimientoMinimo.replace(rendimientoMinimo.find("{}"), 2, _C(comun::limites::kRazonRendimientoNominalBombaDeCalor));
  EXPECT_EQ(dialogos.vistos.back().titulo, _C("Aviso"));
  EXPECT_EQ(dialogos.vistos.back().texto,
            textoRechazo({lineaEsperada(_C("Aislamiento cubiertas"), "Prioridad", "no es un número entero"),
                          lineaEsperada(_C("Climatización bombas de calor"), "Rendimiento Nominal Cal",
                                        rendimientoMaximo("rendNominalCal")),
                          lineaEsperada(_C("Climatización bombas de calor"), "Rendimiento Nominal Ref",
                                        rendimientoMaximo("rendNominalRef")),
                          lineaEsperada(_C("Aerotermia"), "Rendimiento Nominal ACS", rendimientoMinimo),
                          rechazoArea}));
  ASSERT_TRUE(abierta<externos::WizardCriteriosGeneracionMejoras>()) << "the wizard stays open";
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, comun::Valor(3)) << "nothing taken";

  // The entries mended: a whole priority, the efficiency emptied, an area the page admits.
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Aislamiento cubiertas", "prioridad")));
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("2");
  cambios.prioridadCubiertas = "2";
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Climatización bombas de calor", "rendNominalCal")));
  persona.tecla('A', wxMOD_CONTROL);
  persona.tecla(WXK_DELETE);
  // The other two as they were.
  for (const auto& [control, antes] : {std::pair{campo("Climatización bombas de calor", "rendNominalRef"), refAntes},
                                       std::pair{campo("Aerotermia", "rendNominalACS"), acsAntes}}) {
    ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(control));
    persona.tecla('A', wxMOD_CONTROL);
    if (antes.empty())
      persona.tecla(WXK_DELETE);
    else
      persona.teclas(antes.utf8_string());
    ASSERT_EQ(control->GetValue(), antes);
  }
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(campo("Fotovoltaica", "superficieCubiertas")));
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("20");
  cambios.superficieFotovoltaica = 20.0;
  // Lower-floor insulation switched off with the space bar.
  auto* forjado = hijoLlamado<wxCheckBox>(&tabla, nombreControlCriterio(criterio("Aislamiento forjado inferior")->id(),
                                                                        "sePuedeMejorar"));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(forjado));
  persona.tecla(WXK_SPACE);
  ASSERT_FALSE(forjado->GetValue());

  // The façades' exceptions: the first left out, a thickness typed into the second's cell, the third's
  // cell clicked and left as it was; kept with "Guardar criterio".
  auto* botonFachadas = hijoLlamado(&tabla, nombreControlCriterio(criterio("Rehabilitación fachadas")->id(), "boton"));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(botonFachadas));
  ASSERT_NO_FATAL_FAILURE(persona.clic(botonFachadas));
  auto* reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  EXPECT_FALSE(criterios->IsEnabled()) << "the exceptions wizard is modal";
  auto& muros = dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo);
  auto* filas = muros.list_ctrlPt;
  ASSERT_GE(filas->GetItemCount(), 3);
  cambios.fachadaExcluida = filas->GetItemText(0, 0).utf8_string();
  ASSERT_NO_FATAL_FAILURE(persona.marcar(filas->GetItemWindow(0, 1)));
  cambios.fachadaConEspesor = filas->GetItemText(1, 0).utf8_string();
  ASSERT_NO_FATAL_FAILURE(escribirEnCelda(persona, filas, 1, 6, "8"));
  cambios.espesor = 8.0;
  const std::string fachadaSinTocar = filas->GetItemText(2, 0).utf8_string();
  const wxRect celda = filas->rectanguloCelda(2, 6);
  ASSERT_NO_FATAL_FAILURE(persona.clic(filas, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
  ASSERT_TRUE(filas->editor());
  ASSERT_NO_FATAL_FAILURE(persona.clic(filas, filas->rectanguloCelda(2, 0).GetPosition() + wxPoint(10, 5)));
  EXPECT_FALSE(filas->editor()) << "leaving the field ends its edit";
  EXPECT_EQ(muros.diccIDEspesor.size(), 1u) << "the cell left as it was writes nothing";
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*reglas->panelBotones).buttonGuardarCriterios));
  ASSERT_FALSE(abierta<AsistenteReglas>());
  ASSERT_TRUE(criterios->IsEnabled()) << "back on the criteria table";

  // The windows' exceptions: values past their physical ranges and letters typed into the first
  // window's cells, each marked as it is typed naming the window and the column; Enter, Tab or a click
  // on another cell leaves the text in its field with the keys; typing goes on there (the last mended
  // back to the value shown), Escape gives the others up; nothing written.
  auto* botonVentanas = hijoLlamado(&tabla, nombreControlCriterio(criterio("Doblado de ventanas")->id(), "boton"));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(botonVentanas));
  ASSERT_NO_FATAL_FAILURE(persona.clic(botonVentanas));
  reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  auto& ventanas = dynamic_cast<VistaEleccionVentanas&>(*reglas->panelCuerpo);
  auto* celdas = ventanas.list_ctrlPt;
  ASSERT_GE(celdas->GetItemCount(), 1);
  const auto hueco = ventanas.myRow.at(0);
  const auto miembros = externos::Hueco::nombresValoresCriterio(criterio("Doblado de ventanas")->nombreAtributo.texto());
  // The least glass U of an opening with glass, with its reason.
  const std::string vidrio = std::string("debe ser mayor o igual que 0.1 (") +
                             comun::limites::kVidrioHuecoAcristalado.razonMinimo + ")";
  const struct {
    int columna;  // U vidrio, G vidrio, U marco, Permeabilidad
    std::string texto;
    const char* motivo;
  } malas[] = {{2, "2", "debe ser menor o igual que 1"},
               {1, escrito(0.0001), vidrio.c_str()},
               {4, "99999999999", "debe ser menor o igual que 1000"},
               {1, conLaOtraMarca(1.5), nullptr},
               {3, "abc", "no es un número"}};
  for (const auto& m : malas) {
    SCOPED_TRACE(m.texto);
    const std::string& miembro = miembros.at(m.columna - 1);
    const comun::Valor antes = hueco->valor(miembro);
    const wxString mostrado = celdas->GetItemText(0, m.columna);
    const std::size_t vistos = dialogos.vistos.size();
    const wxRect celda = celdas->rectanguloCelda(0, m.columna);
    ASSERT_NO_FATAL_FAILURE(persona.clic(celdas, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
    ASSERT_TRUE(celdas->editor());
    persona.teclas(m.texto);
    auto* campoCelda = celdas->editor();
    const std::string linea = lineaEsperada(hueco->nombre.str(), camposVentana()[m.columna - 1].etiqueta,
                                            m.motivo ? motivo(m.motivo) : motivoMarca());
    EXPECT_EQ(campoCelda->GetBackgroundColour(), externos::MiTextCtrl::colorError) << "marked while typing";
    EXPECT_EQ(campoCelda->GetToolTipText(), U(linea));
    persona.tecla(WXK_RETURN);
    ASSERT_EQ(celdas->editor(), campoCelda) << "Enter: the refused text stays in its field";
    EXPECT_EQ(wxWindow::FindFocus(), campoCelda) << "with the keys";
    EXPECT_EQ(campoCelda->GetValue(), U(m.texto));
    EXPECT_EQ(reglas->lineaRechazos->textoOriginal(), U(linea)) << "said in words under the page";
    if (&m == &malas[std::size(malas) - 1]) {
      // Typing goes on in the field: the text mended back to the value shown, taken with Enter.
      persona.tecla('A', wxMOD_CONTROL);
      if (mostrado.empty())
        persona.tecla(WXK_DELETE);
      else
        persona.teclas(mostrado.utf8_string());
      EXPECT_FALSE(campoCelda->entradaRechazada());
      persona.tecla(WXK_RETURN);
    } else {
      // Tab or a click on another cell moves on, the keys with it; the refused text stays in its cell,
      // marked and said, until it is given up with Escape in its field opened again.
      if (&m - malas == 0) {
        persona.tecla(WXK_TAB);
      } else {
        const wxRect otra = celdas->rectanguloCelda(0, m.columna == 4 ? 1 : m.columna + 1);
        ASSERT_NO_FATAL_FAILURE(persona.clic(celdas, otra.GetPosition() + wxPoint(otra.width / 2, otra.height / 2)));
        ASSERT_TRUE(celdas->editor());
        EXPECT_EQ(celdas->editor()->GetPosition(), otra.GetPosition());
      }
      ASSERT_TRUE(celdas->editor());
      EXPECT_NE(celdas->editor(), campoCelda);
      EXPECT_EQ(wxWindow::FindFocus(), celdas->editor()) << "the keys in the cell moved to";
      EXPECT_TRUE(celdas->celdaRechazada(0, m.columna));
      EXPECT_EQ(celdas->GetItemText(0, m.columna), U(m.texto));
      EXPECT_TRUE(reglas->lineaRechazos->IsShownOnScreen());
      EXPECT_EQ(reglas->lineaRechazos->textoOriginal(), U(linea));
      persona.tecla(WXK_ESCAPE);
      ASSERT_NO_FATAL_FAILURE(persona.clic(celdas, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
      ASSERT_TRUE(celdas->editor());
      EXPECT_EQ(celdas->editor()->GetValue(), U(m.texto)) << "the refused cell opens with its text";
      persona.tecla(WXK_ESCAPE);
      EXPECT_FALSE(celdas->celdaRechazada(0, m.columna));
    }
    EXPECT_FALSE(celdas->editor());
    EXPECT_EQ(dialogos.vistos.size(), vistos) << "no message: the mark says it";
    EXPECT_EQ(hueco->valor(miembro), antes);
    EXPECT_EQ(celdas->GetItemText(0, m.columna), mostrado);
  }
  EXPECT_TRUE(ventanas.diccIDuVidrio.empty() && ventanas.diccIDgVidrio.empty() && ventanas.diccIDuMarco.empty() &&
              ventanas.diccIDPermeabilidad.empty())
      << "nothing recorded";
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*reglas->panelBotones).buttonGuardarCriterios));
  ASSERT_FALSE(abierta<AsistenteReglas>());
  ASSERT_TRUE(criterios->IsEnabled()) << "back on the criteria table";
  ASSERT_NO_FATAL_FAILURE(persona.clic(barraCriterios.buttonGuardarCriterios));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>())
      << (dialogos.vistos.empty() ? "" : dialogos.vistos.back().texto);

  // "Generar niveles": the sets wizard lists the sets the project holds; back with "Anterior".
  const std::size_t avisosAntes = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonVerConjuntos));
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  auto& proyecto = *complemento::vg().proyecto;
  ASSERT_TRUE(proyecto.conjuntosDeMejora && proyecto.conjuntosDeMejora->size() == 3u);
  for (std::size_t i = avisosAntes; i < dialogos.vistos.size(); ++i)
    EXPECT_EQ(dialogos.vistos[i].texto, _C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de "
                                           "ahorro en todos los niveles de priorización."));
  std::vector<std::string> niveles, alcanzados, ofrecidos, mostrados;
  for (const auto& c : *proyecto.conjuntosDeMejora) {
    niveles.push_back(c->nombre.texto());
    if (c->estaCalculado.verdad()) alcanzados.push_back(c->nombre.texto());
    if (c->conjuntoInterfazTesk) ofrecidos.push_back(c->nombre.texto());
  }
  ASSERT_FALSE(ofrecidos.empty());
  // The warning comes when a level is not reached, before the sets window opens; the window then is in
  // front of the disabled main window (the click on "Anterior" below finds it under the pointer).
  EXPECT_EQ(dialogos.vistos.size() > avisosAntes, alcanzados.size() < niveles.size());
  const wxListCtrl& lista = *conjuntos->panel().lista;
  for (long fila = 0; fila < lista.GetItemCount(); ++fila)
    if (!lista.GetItemText(fila, 0).empty()) mostrados.push_back(lista.GetItemText(fila, 0).utf8_string());
  EXPECT_EQ(mostrados, niveles);
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior));
  ASSERT_FALSE(abierta<externos::WizardConjuntos>());

  // On the block, the report, written beside the project file (the house leaves without one), with no
  // warning: the host's measure set is read.
  if (bloque) {
    const std::size_t vistos = dialogos.vistos.size();
    ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonInforme));
    ASSERT_EQ(informes.size(), 1u) << (dialogos.vistos.empty() ? "" : dialogos.vistos.back().texto);
    EXPECT_EQ(informes[0].parent_path(), carpeta.ruta());
    EXPECT_GT(fs::file_size(informes[0]), 0u);
    EXPECT_EQ(dialogos.vistos.size(), vistos) << dialogos.vistos.back().texto;
  }
  externos::abrirInforme() = anteriorInforme;

  // Leaving: the close box, the question, "Sí" clicked; the host saves its file.
  const std::size_t vistosAntes = dialogos.vistos.size();
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  ASSERT_EQ(dialogos.vistos.size(), vistosAntes + 1);
  EXPECT_EQ(dialogos.vistos.back().titulo, _C("Aviso"));
  EXPECT_EQ(dialogos.vistos.back().texto, _C("¿Desea salir del complemento?"));
  ASSERT_FALSE(abierta<externos::WizardEscenarios>());
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
  proyecto.proyectoInterfazTesk->tesk->saveTesk(ruta);

  // The file: the host's own measure sets, in their order, and the levels offered (a level no
  // combination reaches, or one a higher level covers, has no set to send).
  const auto guardados = conjuntosDelArchivo(ruta);
  const auto solo = [&](const std::vector<std::string>& cuales) {
    std::vector<std::string> r;
    for (const auto& n : guardados)
      if (std::find(cuales.begin(), cuales.end(), n) != cuales.end()) r.push_back(n);
    return r;
  };
  EXPECT_EQ(solo(conjuntosHost), conjuntosHost) << "the host's own measure sets are kept";
  EXPECT_EQ(solo(niveles), ofrecidos);
  EXPECT_EQ(guardados.size(), conjuntosHost.size() + ofrecidos.size());

  // Started again from it, in this language: every change is there.
  const auto informe = arrancarCon(ruta);
  ASSERT_TRUE(informe.restauracion.encontrado);
  EXPECT_TRUE(informe.restauracion.avisos.empty()) << informe.restauracion.avisos.at(0);
  const auto& leido = *complemento::vg().proyecto;
  EXPECT_EQ(leido.numViviendas, comun::Valor(bloque ? 6 : 1));
  EXPECT_TRUE(leido.numViviendas.esEntero());
  EXPECT_EQ(leido.tieneAislamientoCubiertasCamara, comun::Valor(true));
  EXPECT_EQ(leido.tieneAislamientoCubiertasExterior, comun::Valor(false));
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, comun::Valor(2));
  EXPECT_TRUE(criterio("Aislamiento cubiertas")->prioridad.esEntero());
  EXPECT_EQ(criterio("Fotovoltaica")->superficieCubiertas, comun::Valor(20.0));
  EXPECT_TRUE(criterio("Climatización bombas de calor")->rendNominalCal.esNada());
  EXPECT_EQ(criterio("Aislamiento forjado inferior")->sePuedeMejorar, comun::Valor(false));
  EXPECT_EQ(leido.puentesTermicos().at(0)->esBalcon, comun::Valor(true));
  EXPECT_EQ(leido.puentesTermicos().at(0)->longitudBalcon, comun::Valor(2.5));
  int vistas = 0;
  for (const auto& e : leido.cerramientos()) {
    const std::string nombre = e->nombre.str();
    vistas += nombre == cambios.fachadaExcluida || nombre == cambios.fachadaConEspesor || nombre == fachadaSinTocar;
    if (nombre == cambios.fachadaExcluida) {
      EXPECT_EQ(e->sePuedeMejorar, comun::Valor(false)) << nombre;
    }
    if (nombre == cambios.fachadaConEspesor) {
      EXPECT_EQ(e->espesor, comun::Valor(8.0)) << nombre;
    }
    if (nombre == fachadaSinTocar) {
      EXPECT_TRUE(e->espesor.esFlotante() || e->espesor.esEntero()) << nombre << ": " << e->espesor.repr();
      EXPECT_EQ(e->espesor, comun::Valor(0.0)) << nombre;
    }
    if (auto f = std::dynamic_pointer_cast<externos::Fachada>(e); f && bloque) {
      EXPECT_EQ(f->esPatio, comun::Valor(f->nombre.str() == cambios.fachadaPatio)) << nombre;
    }
  }
  EXPECT_EQ(vistas, 3);
  complemento::vg().proyecto.reset();

  // Started again in the other language, in a process of its own: every change shown.
  const fs::path archivoCambios = carpeta / "cambios.json";
  std::ofstream(archivoCambios) << cambios.json().dump();
  EXPECT_EQ(segundoArranque(archivoCambios), 0) << "the second start, in the other language, failed";
}

// The second start of the road, run by it in a process of its own with the other language: the file
// read and every change of the road shown again by the windows.
TEST(SegundoArranque, MuestraCadaCambioEnElOtroIdioma) {
  const char* archivoCambios = std::getenv("RECORRIDO_CAMBIOS");
  if (!archivoCambios) GTEST_SKIP() << "run by the road test";
  std::ifstream entrada(archivoCambios);
  const Cambios cambios = Cambios::de(Json::parse(entrada));
  Persona persona;
  const auto informe = arrancarCon(cambios.archivo);
  ASSERT_TRUE(informe.restauracion.encontrado);
  EXPECT_TRUE(informe.restauracion.avisos.empty()) << informe.restauracion.avisos.at(0);

  auto* principal = new externos::WizardEscenarios(nullptr, *informe.proyecto);
  principal->Show();
  esperar();
  VistaEleccionTerrazas& vista = principal->panel();
  EXPECT_EQ(vista.numViviendas->GetValue(), U(cambios.numViviendas));
  EXPECT_TRUE(vista.pageAislamiento->tieneAislamientoCubiertasCamara->GetValue());
  if (cambios.bloque) {
    ASSERT_TRUE(vista.pagePatios);
    auto* lista = vista.pagePatios->list_ctrl;
    for (long fila = 0; fila < lista->GetItemCount(); ++fila)
      EXPECT_EQ(dynamic_cast<wxCheckBox*>(lista->GetItemWindow(fila, 0))->GetValue(),
                lista->GetItemText(fila, 1) == U(cambios.fachadaPatio))
          << lista->GetItemText(fila, 1);
  }
  auto* puentes = vista.pageBalcones->list_ctrlPt;
  EXPECT_TRUE(dynamic_cast<wxCheckBox*>(puentes->GetItemWindow(cambios.puenteBalcon, 0))->GetValue());
  EXPECT_EQ(puentes->GetItemText(cambios.puenteBalcon, 3), U(escrito(cambios.longitudBalcon)));

  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  PanelWizardCriterios& tabla = criterios->pagina();
  const auto control = [&](const char* nombre, const char* campo) {
    return hijoLlamado(&tabla, nombreControlCriterio(criterio(nombre)->id(), campo));
  };
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(control("Aislamiento cubiertas", "prioridad"))->GetValue(),
            U(cambios.prioridadCubiertas));
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(control("Fotovoltaica", "superficieCubiertas"))->GetValue(),
            U(escrito(cambios.superficieFotovoltaica)));
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(control("Climatización bombas de calor", "rendNominalCal"))->GetValue(), "");
  EXPECT_FALSE(dynamic_cast<wxCheckBox*>(control("Aislamiento forjado inferior", "sePuedeMejorar"))->GetValue());

  ASSERT_NO_FATAL_FAILURE(persona.clic(control("Rehabilitación fachadas", "boton")));
  auto* reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  auto* filas = dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo).list_ctrlPt;
  int vistas = 0;
  for (long fila = 0; fila < filas->GetItemCount(); ++fila) {
    const std::string nombre = filas->GetItemText(fila, 0).utf8_string();
    if (nombre == cambios.fachadaExcluida) {
      ++vistas;
      EXPECT_FALSE(dynamic_cast<wxCheckBox*>(filas->GetItemWindow(fila, 1))->GetValue()) << nombre;
    }
    if (nombre == cambios.fachadaConEspesor) {
      ++vistas;
      EXPECT_EQ(filas->GetItemText(fila, 6), U(escrito(cambios.espesor))) << nombre;
    }
  }
  EXPECT_EQ(vistas, 2);
  for (wxWindow* w : wxTopLevelWindows) w->Destroy();
  esperar();
  complemento::vg().proyecto.reset();
}

// Every criterion switched off in the criteria table with the space bar, so no level is reached: the
// warning, GTK's own box, is read and answered with the pointer; then the sets window is in front of
// the disabled main window, where the pointer finds its "Anterior".
class AvisoNoAlcanzado : public EnPantalla<::testing::Test> {};

TEST_F(AvisoNoAlcanzado, TrasElAvisoLaVentanaDeConjuntosQuedaDelante) {
  const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
  Dialogos dialogos;
  auto* principal = asistenteSobre(ruta);
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  PanelWizardCriterios& tabla = criterios->pagina();
  for (const auto& c : complemento::vg().proyecto->criteriosMejora()) {
    auto* casilla = hijoLlamado<wxCheckBox>(&tabla, nombreControlCriterio(c->id(), "sePuedeMejorar"));
    if (!casilla) {  // a criterion the building has nothing for (a house's courtyards) shows no row
      EXPECT_FALSE(c->sePuedeMejorar.verdad()) << c->parametro.str();
      continue;
    }
    if (!casilla->GetValue()) continue;
    ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(casilla));
    persona.tecla(WXK_SPACE);
    ASSERT_FALSE(casilla->GetValue()) << c->parametro.str();
  }
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones).buttonGuardarCriterios));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  ASSERT_TRUE(dialogos.vistos.empty()) << dialogos.vistos.at(0).texto;

  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonVerConjuntos));
  ASSERT_EQ(dialogos.vistos.size(), 1u);
  EXPECT_EQ(dialogos.vistos[0].titulo, _C("Aviso"));
  EXPECT_EQ(dialogos.vistos[0].texto, _C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de "
                                         "ahorro en todos los niveles de priorización."));
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  EXPECT_FALSE(principal->IsEnabled()) << "the sets window is modal";
  // Escape leaves the sets window as "Anterior" does, wherever the keyboard is in it.
  ASSERT_TRUE(conjuntos->IsDescendant(wxWindow::FindFocus()));
  ASSERT_NO_FATAL_FAILURE(persona.clic(conjuntos->panel().lista));
  persona.tecla(WXK_ESCAPE);
  ASSERT_FALSE(abierta<externos::WizardConjuntos>()) << "Escape with the keyboard in " << wxWindow::FindFocus()->GetClassInfo()->GetClassName();
  EXPECT_TRUE(principal->IsEnabled());
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// Nothing typed is lost without a question, driven as a person does: the main window opens with the
// keyboard in its page, and Tab goes through the page to the button bar and back into the page. A
// priority typed in the criteria table: "Anterior", Escape and the close box each ask, "No" keeps the
// window, the typing and the keys in the field, "Sí" closes and the criterion is as it was. A refused
// priority, and a refused balcony length, are said in their own window only, and dropped, in none. An exception changed: the
// exceptions window's close box asks about that window (not about leaving the add-on), "No" keeps
// it, "Sí" drops the change; so with a thickness typed and not ended, by the close box and "Anterior".
// With nothing changed, "Anterior" asks nothing.
class CambiosSinGuardar : public EnPantalla<::testing::Test> {};

TEST_F(CambiosSinGuardar, SePreguntanAntesDePerderseYElTecladoEmpiezaEnLaPagina) {
  const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
  Dialogos dialogos;
  auto* principal = asistenteSobre(ruta);
  ASSERT_TRUE(esperarHasta([&] { return principal->IsActive(); }, "the main window active"));
  wxWindow* foco = wxWindow::FindFocus();
  ASSERT_TRUE(foco && principal->panelCuerpo->IsDescendant(foco)) << (foco ? foco->GetName() : wxString("nothing"));
  bool enLaBarra = false, deVueltaEnLaPagina = false;
  for (int i = 0; i < 200 && !deVueltaEnLaPagina; ++i) {
    persona.tecla(WXK_TAB);
    foco = wxWindow::FindFocus();
    ASSERT_TRUE(foco && principal->IsDescendant(foco));
    EXPECT_FALSE(principal->panelCabecera->IsDescendant(foco)) << foco->GetName();
    if (principal->panelBotones->IsDescendant(foco)) enLaBarra = true;
    else if (enLaBarra) deVueltaEnLaPagina = true;
  }
  EXPECT_TRUE(enLaBarra && deVueltaEnLaPagina);

  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  auto& barraCriterios = dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones);
  auto* prioridad = hijoLlamado<wxTextCtrl>(&criterios->pagina(),
                                            nombreControlCriterio(criterio("Aislamiento cubiertas")->id(), "prioridad"));
  ASSERT_TRUE(prioridad);
  const comun::Valor antes = criterio("Aislamiento cubiertas")->prioridad;
  ASSERT_NO_FATAL_FAILURE(persona.escribir(prioridad, "5"));
  const std::string preguntaCriterios =
      _C("Los criterios tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  const std::function<void()> salidas[] = {
      [&] { ASSERT_NO_FATAL_FAILURE(persona.clic(barraCriterios.buttonAnterior)); },
      [&] { persona.tecla(WXK_ESCAPE); },
      [&] { ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(criterios)); },
  };
  for (std::size_t i = 0; i < std::size(salidas); ++i) {
    SCOPED_TRACE(i);
    const std::size_t vistos = dialogos.vistos.size();
    dialogos.respuestas.push_back(wxID_NO);
    ASSERT_NO_FATAL_FAILURE(salidas[i]());
    ASSERT_EQ(dialogos.vistos.size(), vistos + 1);
    EXPECT_EQ(dialogos.vistos.back().texto, preguntaCriterios);
    ASSERT_EQ(abierta<externos::WizardCriteriosGeneracionMejoras>(), criterios) << "No keeps the window";
    EXPECT_EQ(prioridad->GetValue(), "5") << "and what was typed";
    // The window manager gives the window left in front the keyboard: it is where the person was, so
    // Return asks nothing again.
    darTeclado(criterios);
    EXPECT_EQ(wxWindow::FindFocus(), prioridad) << "the keys back in the field";
    persona.tecla(WXK_RETURN);
    EXPECT_EQ(dialogos.vistos.size(), vistos + 1) << "Return asks nothing";
  }
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(criterios));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, antes) << "Sí drops the typing";
  EXPECT_TRUE(principal->IsEnabled());

  // A refused priority is said in the criteria window's line, not the main one's; dropped with Escape
  // and "Sí", no line names it, through the levels' generation and the sets window either.
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  auto* aerotermia = hijoLlamado<wxTextCtrl>(&criterios->pagina(), nombreControlCriterio(criterio("Aerotermia")->id(), "prioridad"));
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(aerotermia));
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("abc");
  const std::string rechazoPrioridad = lineaEsperada(_C("Aerotermia"), "Prioridad", "no es un número entero");
  ASSERT_TRUE(esperarHasta([&] { return criterios->lineaRechazos->IsShownOnScreen(); }, "the criteria window's line"));
  EXPECT_EQ(criterios->lineaRechazos->textoOriginal(), U(rechazoPrioridad));
  EXPECT_TRUE(principal->lineaRechazos->motivos().empty()) << "the main window names none of its fields";
  dialogos.respuestas.push_back(wxID_YES);
  persona.tecla(WXK_ESCAPE);
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaCriterios);
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  const auto sinMotivos = [](miWx::AsistenteBase* ventana) {
    esperar();
    EXPECT_TRUE(ventana->lineaRechazos->motivos().empty()) << ventana->GetTitle();
    EXPECT_FALSE(ventana->lineaRechazos->IsShown()) << ventana->lineaRechazos->textoOriginal();
  };
  sinMotivos(principal);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonVerConjuntos));
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  sinMotivos(principal);
  sinMotivos(conjuntos);
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior));
  sinMotivos(principal);

  // So with a balcony length past its bridge's: the dialog says it, the main window does not. Escape
  // asks as "Cancelar" does; "No" keeps the keys in the field, "Sí" drops the length and its reason.
  auto& vista = principal->panel();
  ASSERT_NO_FATAL_FAILURE(persona.pestana(vista.nb, 1));
  auto* puentes = vista.pageBalcones->list_ctrlPt;
  const auto puente = complemento::vg().proyecto->puentesTermicos().at(0);
  ASSERT_NO_FATAL_FAILURE(persona.marcar(puentes->GetItemWindow(0, 0)));
  auto* cuadro = abierta<CuadroMedidaLineal>();
  ASSERT_TRUE(cuadro);
  esperar();
  ASSERT_NO_FATAL_FAILURE(persona.escribir(cuadro->nombreCuadro, "999"));
  auto* lineaCuadro = dynamic_cast<externos::LineaRechazos*>(wxWindow::FindWindowByName("lineaRechazos", cuadro));
  ASSERT_TRUE(lineaCuadro);
  ASSERT_TRUE(esperarHasta([&] { return lineaCuadro->IsShownOnScreen(); }, "the balcony dialog's line"));
  EXPECT_EQ(lineaCuadro->textoOriginal(), cuadro->nombreCuadro->GetToolTipText());
  EXPECT_TRUE(principal->lineaRechazos->motivos().empty());
  const std::string preguntaLongitud = _C("La longitud tiene cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  dialogos.respuestas.push_back(wxID_NO);
  persona.tecla(WXK_ESCAPE);
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaLongitud);
  ASSERT_EQ(abierta<CuadroMedidaLineal>(), cuadro) << "No keeps the dialog";
  darTeclado(cuadro);
  EXPECT_EQ(wxWindow::FindFocus(), cuadro->nombreCuadro) << "and the keys in the field";
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(persona.clic(cuadro->buttonCancelar));
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaLongitud);
  ASSERT_FALSE(abierta<CuadroMedidaLineal>());
  EXPECT_EQ(puente->esBalcon, comun::Valor(false));
  sinMotivos(principal);

  // The exceptions window of the façades, from the criteria table opened again.
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  const auto abrirExcepciones = [&] {
    ASSERT_NO_FATAL_FAILURE(persona.clic(
        hijoLlamado(&criterios->pagina(), nombreControlCriterio(criterio("Rehabilitación fachadas")->id(), "boton"))));
  };
  ASSERT_NO_FATAL_FAILURE(abrirExcepciones());
  auto* reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  auto* casilla = dynamic_cast<wxCheckBox*>(dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo).list_ctrlPt->GetItemWindow(0, 1));
  ASSERT_TRUE(casilla);
  const bool marcada = casilla->GetValue();
  ASSERT_NO_FATAL_FAILURE(persona.marcar(casilla));
  ASSERT_NE(casilla->GetValue(), marcada);
  const std::string preguntaExcepciones =
      _C("Las excepciones tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
  dialogos.respuestas.push_back(wxID_NO);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(reglas));
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaExcepciones);
  ASSERT_EQ(abierta<AsistenteReglas>(), reglas);
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(reglas));
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaExcepciones);
  ASSERT_FALSE(abierta<AsistenteReglas>());
  ASSERT_TRUE(abierta<externos::WizardEscenarios>()) << "the add-on stays";
  ASSERT_TRUE(criterios->IsEnabled()) << "back on the criteria table";
  ASSERT_NO_FATAL_FAILURE(abrirExcepciones());
  reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  casilla = dynamic_cast<wxCheckBox*>(dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo).list_ctrlPt->GetItemWindow(0, 1));
  EXPECT_EQ(casilla->GetValue(), marcada) << "Sí dropped the change";
  // A thickness typed and not ended with Enter is a change too: the close box asks, "No" keeps it in its
  // field, "Anterior" asks again and "Sí" drops it, then and later.
  auto* espesores = dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo).list_ctrlPt;
  const wxString espesorAntes = espesores->GetItemText(0, 6);
  const wxRect espesor = espesores->rectanguloCelda(0, 6);
  ASSERT_NO_FATAL_FAILURE(persona.clic(espesores, espesor.GetPosition() + wxPoint(espesor.width / 2, espesor.height / 2)));
  ASSERT_TRUE(espesores->editor());
  persona.tecla('A', wxMOD_CONTROL);
  persona.teclas("9");
  dialogos.respuestas.push_back(wxID_NO);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(reglas));
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaExcepciones);
  ASSERT_EQ(abierta<AsistenteReglas>(), reglas);
  EXPECT_EQ(espesores->editor() ? espesores->editor()->GetValue() : espesores->GetItemText(0, 6), "9");
  const std::size_t preguntadas = dialogos.vistos.size();
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*reglas->panelBotones).buttonAnterior));
  ASSERT_EQ(dialogos.vistos.size(), preguntadas + 1);
  EXPECT_EQ(dialogos.vistos.back().texto, preguntaExcepciones);
  ASSERT_FALSE(abierta<AsistenteReglas>());
  esperar();
  ASSERT_NO_FATAL_FAILURE(abrirExcepciones());
  reglas = abierta<AsistenteReglas>();
  ASSERT_TRUE(reglas);
  EXPECT_EQ(dynamic_cast<VistaEleccionMuros&>(*reglas->panelCuerpo).list_ctrlPt->GetItemText(0, 6), espesorAntes)
      << "Sí dropped the open edit";
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*reglas->panelBotones).buttonAnterior));
  ASSERT_FALSE(abierta<AsistenteReglas>());

  // Nothing changed: "Anterior" closes without a question.
  const std::size_t vistos = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones).buttonAnterior));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  EXPECT_EQ(dialogos.vistos.size(), vistos);
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// The exceptions go with the criteria window that opened them: a façade left out, a thickness and a
// window's glazing U typed, each kept with the exceptions window's "Guardar criterio"; the criteria
// window closed with its close box asks, and "Sí" puts every exception back as it was when it opened;
// done again and kept with the criteria window's "Guardar criterio", they stay.
class ExcepcionesConSusCriterios : public EnPantalla<::testing::Test> {};

TEST_F(ExcepcionesConSusCriterios, SeDescartanYSeGuardanConLaVentanaDeCriterios) {
  const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
  Dialogos dialogos;
  auto* principal = asistenteSobre(ruta);
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  // What the two exceptions windows show: the first façade's box, the second's thickness, the first
  // window's glazing U.
  struct Vistas {
    bool excluida;
    wxString espesor, uVidrio;
    bool operator==(const Vistas&) const = default;
  };
  const auto guardar = [&](wxWindow* ventana) {
    auto* asistente = dynamic_cast<miWx::AsistenteBase*>(ventana);
    ASSERT_TRUE(asistente);
    ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*asistente->panelBotones).buttonGuardarCriterios));
  };
  // Opens the criteria window and both exceptions windows in turn; `editar` acts on each open one.
  const auto recorrer = [&](Vistas& vistas, bool editar) {
    ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
    auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
    ASSERT_TRUE(criterios);
    const auto abrir = [&](const char* nombre) {
      ASSERT_NO_FATAL_FAILURE(persona.clic(hijoLlamado(&criterios->pagina(), nombreControlCriterio(criterio(nombre)->id(), "boton"))));
      ASSERT_TRUE(abierta<AsistenteReglas>());
    };
    ASSERT_NO_FATAL_FAILURE(abrir("Rehabilitación fachadas"));
    auto* filas = dynamic_cast<VistaEleccionMuros&>(*abierta<AsistenteReglas>()->panelCuerpo).list_ctrlPt;
    ASSERT_GE(filas->GetItemCount(), 2);
    if (editar) {
      ASSERT_NO_FATAL_FAILURE(persona.marcar(filas->GetItemWindow(0, 1)));
      ASSERT_NO_FATAL_FAILURE(escribirEnCelda(persona, filas, 1, 6, "8"));
    }
    vistas.excluida = !dynamic_cast<wxCheckBox*>(filas->GetItemWindow(0, 1))->GetValue();
    vistas.espesor = filas->GetItemText(1, 6);
    ASSERT_NO_FATAL_FAILURE(guardar(abierta<AsistenteReglas>()));
    ASSERT_FALSE(abierta<AsistenteReglas>());
    ASSERT_NO_FATAL_FAILURE(abrir("Doblado de ventanas"));
    auto* ventanas = dynamic_cast<VistaEleccionVentanas&>(*abierta<AsistenteReglas>()->panelCuerpo).list_ctrlPt;
    ASSERT_GE(ventanas->GetItemCount(), 1);
    if (editar) {
      ASSERT_NO_FATAL_FAILURE(escribirEnCelda(persona, ventanas, 0, 1, escrito(1.3)));
    }
    vistas.uVidrio = ventanas->GetItemText(0, 1);
    ASSERT_NO_FATAL_FAILURE(guardar(abierta<AsistenteReglas>()));
    ASSERT_FALSE(abierta<AsistenteReglas>());
  };
  const std::string pregunta = _C("Los criterios tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");

  Vistas antes{}, editadas{}, despues{};
  ASSERT_NO_FATAL_FAILURE(recorrer(antes, false));
  // Nothing changed: the close box asks nothing.
  std::size_t vistos = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(abierta<externos::WizardCriteriosGeneracionMejoras>()));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  EXPECT_EQ(dialogos.vistos.size(), vistos);

  ASSERT_NO_FATAL_FAILURE(recorrer(editadas, true));
  ASSERT_EQ(editadas.excluida, !antes.excluida);
  ASSERT_EQ(editadas.espesor, U(escrito(8)));
  ASSERT_EQ(editadas.uVidrio, U(escrito(1.3)));
  ASSERT_NE(antes.espesor, editadas.espesor);
  ASSERT_NE(antes.uVidrio, editadas.uVidrio);
  vistos = dialogos.vistos.size();
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(abierta<externos::WizardCriteriosGeneracionMejoras>()));
  ASSERT_EQ(dialogos.vistos.size(), vistos + 1) << "the exceptions changed: the criteria window asks";
  EXPECT_EQ(dialogos.vistos.back().texto, pregunta);
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  ASSERT_NO_FATAL_FAILURE(recorrer(despues, false));
  EXPECT_TRUE(despues == antes) << "Sí, descartar put every exception back";

  // Edited again, kept with the criteria window's "Guardar criterio": they stay.
  ASSERT_NO_FATAL_FAILURE(guardar(abierta<externos::WizardCriteriosGeneracionMejoras>()));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  ASSERT_NO_FATAL_FAILURE(recorrer(despues, true));
  ASSERT_NO_FATAL_FAILURE(guardar(abierta<externos::WizardCriteriosGeneracionMejoras>()));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  ASSERT_NO_FATAL_FAILURE(recorrer(despues, false));
  EXPECT_TRUE(despues == editadas) << "kept with the criteria";
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(abierta<externos::WizardCriteriosGeneracionMejoras>()));
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// The plan the certifier made is the plan the file keeps: the levels generated and reported, the
// wizard closed with "Sí", the file saved and opened again, the report written again with the same
// pointer clicks — the two reports' text the same, the not-offered level named with its cover. Then a
// criterion switched off with the space bar: the report says the levels are out of date, and writes
// nothing on "No"; on "Sí" the levels are generated again and the report written from them.
class PlanTrasReabrir : public EnPantalla<::testing::Test> {};

TEST_F(PlanTrasReabrir, ElInformeTrasGuardarYAbrirEsElDeLaSesion) {
  const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
  std::vector<fs::path> informes;
  const auto anteriorInforme = externos::abrirInforme();
  externos::abrirInforme() = [&](const fs::path& pdf) { informes.push_back(pdf); };
  Dialogos dialogos;
  const auto informe = [&](miWx::BarraMandos& barra) {
    const std::size_t antes = informes.size();
    persona.clic(barra.buttonInforme);
    return informes.size() > antes ? pruebasMaquetacion::ejecutar("pdftotext", "-layout", informes.back()) : std::string();
  };

  auto* principal = asistenteSobre(ruta);
  auto* barra = &dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra->buttonVerConjuntos));
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior));
  const std::string enSesion = informe(*barra);
  ASSERT_FALSE(enSesion.empty());
  const std::string noOfrecido = comun::traducidoCon(complemento::_N("No se ofrece el {} (su conjunto más barato: {}): el {} ahorra más y no cuesta más ({})."),
                                                     {_C("Nivel") + " 1", "", _C("Nivel") + " 2", ""});
  EXPECT_NE(enSesion.find(noOfrecido.substr(0, noOfrecido.find('('))), std::string::npos) << enSesion;
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  complemento::vg().proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  complemento::vg().proyecto.reset();

  // The batch report of the saved file in the other language: the same plan, its names in that
  // language (the saved state restored), the host's own set no level.
  {
    const std::string otro = complemento::idioma() == "en" ? "es" : "en";
    const fs::path copia = carpeta / "otro" / "vivienda.tesk";
    fs::create_directories(copia.parent_path());
    fs::copy_file(ruta, copia);
    const std::string orden = "TESK_IDIOMA=" + otro + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() +
                              "' '" SIMULADOR_TESK "' informe '" + copia.string() + "' 2>&1";
    FILE* f = ::popen(orden.c_str(), "r");
    ASSERT_TRUE(f);
    std::string salida;
    char bufer[4096];
    for (std::size_t n; (n = std::fread(bufer, 1, sizeof bufer, f)) > 0;) salida.append(bufer, n);
    EXPECT_EQ(::pclose(f), 0) << salida;
    const auto catalogo = complemento::abrirTraduccion(complemento::pruebas::directorioTesk, "Plugins", otro);
    const auto enOtro = [&](const char* texto) { return otro == "es" ? std::string(texto) : catalogo.t.traducir(texto); };
    EXPECT_NE(salida.find(enOtro("Nivel") + " 1"), std::string::npos) << salida;
    // The page's words with its line breaks as blanks: a name may wrap in its cell.
    const std::string texto = std::regex_replace(
        pruebasMaquetacion::ejecutar("pdftotext", "", copia.parent_path() / "vivienda_Orvel.pdf"), std::regex(R"(\s+)"), " ");
    EXPECT_NE(texto.find(enOtro("Nivel") + " 2: " + enOtro("Climatización bombas de calor")), std::string::npos) << texto;
    EXPECT_EQ(texto.find(enOtro("NIVEL 1: ")), std::string::npos) << "the host's own set is no level";
  }

  principal = asistenteSobre(ruta);
  barra = &dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  const std::string reabierto = informe(*barra);
  EXPECT_EQ(reabierto, enSesion) << "the report after the reopen is the session's";
  EXPECT_EQ(reabierto.find(generadorInforme::textosNivel(30).texto), std::string::npos) << "the host's own set is no level";

  // A criterion switched off: out of date.
  ASSERT_NO_FATAL_FAILURE(quitarBombaDeCalor(persona, *barra));
  const std::size_t vistos = dialogos.vistos.size(), escritos = informes.size();
  dialogos.respuestas.push_back(wxID_NO);
  EXPECT_TRUE(informe(*barra).empty()) << "no report of levels out of date";
  EXPECT_EQ(informes.size(), escritos);
  ASSERT_EQ(dialogos.vistos.size(), vistos + 2);
  EXPECT_EQ(dialogos.vistos[vistos].texto, externos::desfase::datos() + "\n\n" + _C("¿Desea generar de nuevo los niveles de mejora?"));
  EXPECT_NE(dialogos.vistos[vistos + 1].texto.find(_C("No se ha escrito el informe.")), std::string::npos);
  dialogos.respuestas.push_back(wxID_YES);
  const std::string nuevo = informe(*barra);
  ASSERT_FALSE(nuevo.empty()) << "generated again, then written";
  EXPECT_NE(nuevo, enSesion);
  EXPECT_FALSE(complemento::vg().proyecto->nivelesDesfasados());
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
  externos::abrirInforme() = anteriorInforme;
}

// Costs the certifier typed in the host for a saved level's set (a price, a service life and an upkeep in
// «Nivel 2»'s row) are not replaced unsaid. "Generar niveles" with the same criteria gives the set back
// with the same measures: nothing asked, the sets window shows the typed price and the close "Sí" keeps
// all three in the file's row. With the set's heat pump switched off it comes back otherwise: the
// question names the level, its set and both values of each; "No" opens no sets window and the close
// "Sí" leaves the file's levels and typed values as they were; asked again, "Sí" replaces them.
class CostesTecleados : public EnPantalla<::testing::Test> {
protected:
  // A copy of the shipped dwelling with its levels saved by `escenarios --guardar` in `idioma`.
  fs::path muestraConNiveles(const std::string& idioma = complemento::idioma()) {
    const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
    const std::string orden = "TESK_IDIOMA=" + idioma + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() +
                              "' '" SIMULADOR_TESK "' escenarios '" + ruta.string() + "' --guardar >/dev/null 2>&1";
    EXPECT_EQ(std::system(orden.c_str()), 0) << "the levels saved";
    return ruta;
  }
  // "Generar niveles" with nothing asked: the sets window lists a measure at `precio`, and goes back.
  void generarSinPregunta(externos::WizardEscenarios& principal, const Dialogos& dialogos, double precio) {
    ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*principal.panelBotones).buttonVerConjuntos));
    EXPECT_TRUE(dialogos.vistos.empty()) << dialogos.vistos.at(0).texto;
    auto* conjuntos = abierta<externos::WizardConjuntos>();
    ASSERT_TRUE(conjuntos);
    EXPECT_TRUE(precioEnConjuntos(*conjuntos, precio)) << "the price in the sets window";
    ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior));
  }
  // The main window closed with its box and "Sí", and the host's project saved to `ruta`.
  static void cerrarYGuardar(externos::WizardEscenarios* principal, Dialogos& dialogos, const fs::path& ruta) {
    dialogos.respuestas.push_back(wxID_YES);
    ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
    complemento::vg().proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
    complemento::vg().proyecto.reset();
  }
  // The rows of the host's cost table in a file's records.
  static comun::Lista& filasCostes(std::vector<comun::Valor>& registros) {
    return registros[tesk::RegistrosArchivo::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  }
  // Level k's name as a generation in `idioma` gives it.
  static std::string nivelEn(const std::string& idioma, int k) {
    const std::string nivel = idioma == complemento::idioma() ? _C("Nivel")
                              : idioma == "es"               ? std::string("Nivel")
                                  : complemento::abrirTraduccion(complemento::pruebas::directorioTesk, "Plugins", idioma).t.traducir("Nivel");
    return nivel + " " + std::to_string(k);
  }
  // An amount as the typed values' question writes it: bound to its "€" by a no-break space.
  static std::string enLaPregunta(double euros) {
    std::string r;
    for (const char c : comun::formato::euros(euros, 2)) r += c == ' ' ? std::string("\u00a0") : std::string(1, c);
    return r;
  }
  // Whether the open sets window lists a measure at that price.
  static bool precioEnConjuntos(externos::WizardConjuntos& conjuntos, double precio) {
    for (long i = 0; i < conjuntos.panel().lista->GetItemCount(); ++i)
      if (conjuntos.panel().lista->GetItemText(i, 5) == U(comun::formato::euros(precio, 2))) return true;
    return false;
  }
};

TEST_F(CostesTecleados, SeConservanOSePreguntanAntesDeSustituirse) {
  using F = tesk::filas::FilaCoste;
  using R = tesk::RegistrosArchivo;
  const fs::path ruta = muestraConNiveles();
  ASSERT_FALSE(HasFailure());
  const std::string nivel2 = _C("Nivel") + " 2";
  // «Nivel 2»'s row in the file: its one measure, the heat pump.
  const auto filaNivel2 = [&](std::vector<comun::Valor>& registros) -> comun::Lista* {
    for (comun::Valor& f : registros[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista())
      if (f[F::kConjunto].str() == nivel2) return &f.elementosLista();
    return nullptr;
  };
  struct Tecleo {
    long posicion;
    externos::tecleados::Dato dato;
    double valor;
  };
  const Tecleo tecleos[] = {{F::kInversion, externos::tecleados::Dato::Inversion, 7500.0},
                            {F::kVidaUtil, externos::tecleados::Dato::VidaUtil, 30.0},
                            {F::kMantenimiento, externos::tecleados::Dato::Mantenimiento, 120.0}};
  // «Nivel 2» without the heat pump: its solar thermal and aerothermal unit.
  constexpr double kNivel2SinBomba = 13816.52;
  {
    auto registros = tesk::leerArchivoTesk(ruta);
    comun::Lista* fila = filaNivel2(registros);
    ASSERT_TRUE(fila);
    for (const auto& t : tecleos) (*fila)[t.posicion] = comun::Valor(comun::formato::textoFlotante(t.valor));
    tesk::escribirArchivoTesk(ruta, registros);
  }
  const auto tecleadosEnElArchivo = [&] {
    auto registros = tesk::leerArchivoTesk(ruta);
    const comun::Lista* fila = filaNivel2(registros);
    std::size_t r = 0;
    for (const auto& t : tecleos) r += fila && comun::formato::numeroHostFinito((*fila)[t.posicion]) == t.valor;
    return r;
  };
  ASSERT_EQ(tecleadosEnElArchivo(), std::size(tecleos));
  Dialogos dialogos;
  const auto cerrarYGuardar = [&](externos::WizardEscenarios* principal) { CostesTecleados::cerrarYGuardar(principal, dialogos, ruta); };

  // The same criteria: the set comes back the same, its typed costs with it.
  auto* principal = asistenteSobre(ruta);
  ASSERT_NO_FATAL_FAILURE(generarSinPregunta(*principal, dialogos, 7500.0)) << "the typed price in the sets window";
  ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal));
  EXPECT_EQ(tecleadosEnElArchivo(), std::size(tecleos)) << "kept through the close «Sí»";

  // The heat pump switched off: asked. "No", then "Sí".
  for (const int respuesta : {wxID_NO, wxID_YES}) {
    SCOPED_TRACE(respuesta == wxID_NO ? "No" : "Sí");
    const auto conjuntosAntes = conjuntosDelArchivo(ruta);
    principal = asistenteSobre(ruta);
    auto* barra = &dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
    if (respuesta == wxID_NO) {
      ASSERT_NO_FATAL_FAILURE(quitarBombaDeCalor(persona, *barra));
    }
    const std::size_t vistos = dialogos.vistos.size();
    dialogos.respuestas.push_back(respuesta);
    ASSERT_NO_FATAL_FAILURE(persona.clic(barra->buttonVerConjuntos));
    ASSERT_GT(dialogos.vistos.size(), vistos);
    const std::string& pregunta = dialogos.vistos[vistos].texto;
    EXPECT_EQ(dialogos.vistos[vistos].titulo, _C("Aviso"));
    for (const auto& t : tecleos) {
      // Each value by its measure, named as the sets wizard names it, with what the generation brings
      // instead: the level with other measures, at the price "Sí" writes.
      const externos::tecleados::Tecleado esperado{1,      nivel2, "Nuevas Instalaciones", t.dato, t.valor, true,
                                                   externos::tecleados::AlGenerar::otrasMedidas(kNivel2SinBomba, 1),
                                                   {externos::nombres::clave("Climatización bombas de calor")}, {}};
      EXPECT_NE(pregunta.find(externos::tecleados::linea(esperado)), std::string::npos) << pregunta;
    }
    EXPECT_NE(pregunta.find("«" + _C("Climatización bombas de calor") + "»"), std::string::npos) << pregunta;
    // Each amount whole on its line.
    for (double cifra : {7500.0, kNivel2SinBomba, 120.0})
      EXPECT_NE(pregunta.find(enLaPregunta(cifra)), std::string::npos) << enLaPregunta(cifra) << " in " << pregunta;
    EXPECT_EQ(abierta<externos::WizardConjuntos>() != nullptr, respuesta == wxID_YES);
    if (auto* c = abierta<externos::WizardConjuntos>()) {
      ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*c->panelBotones).buttonAnterior));
    }
    // The not-reached warning, if any, is a message box: it takes no answer.
    ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal));
    if (respuesta == wxID_NO) {
      EXPECT_EQ(conjuntosDelArchivo(ruta), conjuntosAntes) << "the levels kept";
      EXPECT_EQ(tecleadosEnElArchivo(), std::size(tecleos)) << "and what was typed";
    } else {
      EXPECT_EQ(tecleadosEnElArchivo(), 0u) << "replaced";
      auto registros = tesk::leerArchivoTesk(ruta);
      const comun::Lista* fila = filaNivel2(registros);
      ASSERT_TRUE(fila);
      EXPECT_EQ(comun::formato::numeroHostFinito((*fila)[F::kInversion]), kNivel2SinBomba) << "what the question said";
    }
  }
  EXPECT_GT(dialogos.conProgreso, 0) << "asked while the generation's progress window is open";
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// The add-on's own prices are not typed ones: the levels saved, the roof corrected in the host (60 to
// 62 m²), "Generar niveles" asks nothing, the sets window shows the roof's price of today and the close
// "Sí" writes it in the file.
TEST_F(CostesTecleados, UnaCorreccionDelEdificioNoPreguntaYDaLasCifrasDeHoy) {
  using F = tesk::filas::FilaCoste;
  using R = tesk::RegistrosArchivo;
  const fs::path ruta = muestraConNiveles();
  ASSERT_FALSE(HasFailure());
  {
    auto registros = tesk::leerArchivoTesk(ruta);
    tesk::pruebas::corregirCubierta(registros);
    tesk::escribirArchivoTesk(ruta, registros);
  }
  // 151,45 €/m² over 62 m².
  constexpr double kCubierta = 9389.90;
  Dialogos dialogos;
  auto* principal = asistenteSobre(ruta);
  ASSERT_NO_FATAL_FAILURE(generarSinPregunta(*principal, dialogos, kCubierta)) << "the roof's price of today in the sets window";
  ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal, dialogos, ruta));
  const std::string nivel3 = _C("Nivel") + " 3";
  bool escrito = false;
  auto registros = tesk::leerArchivoTesk(ruta);
  for (const comun::Valor& f : registros[R::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas].elementos())
    escrito = escrito || (f[F::kConjunto].str() == nivel3 && comun::formato::numeroHostFinito(f[F::kInversion]) == kCubierta);
  EXPECT_TRUE(escrito) << "the roof's row of «" << nivel3 << "» at its price of today";
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// "Generar informe" on levels out of date asks first whether to generate them again; on "Sí" the
// generation weighs the prices typed for the levels' sets as "Generar niveles" does. The roof corrected
// in the host: «Nivel 3»'s roof typed comes back on the same measure and is kept with nothing asked,
// the report written; «Nivel 2» typed at a price that would let «Nivel 3» cover it is asked. The heat
// pump switched off in the window: «Nivel 2» comes back with other measures, asked. Asked, "No" writes
// no report and the close "Sí" keeps the typed price in the file; "Sí" writes the report, and the file
// holds what the question's line said the generation brings.
TEST_F(CostesTecleados, ElInformeDeNivelesDesfasadosPreguntaAntesDeSustituir) {
  using F = tesk::filas::FilaCoste;
  using R = tesk::RegistrosArchivo;
  using externos::tecleados::AlGenerar;
  std::vector<fs::path> informes;
  const auto anteriorInforme = externos::abrirInforme();
  externos::abrirInforme() = [&](const fs::path& pdf) { informes.push_back(pdf); };
  struct Caso {
    const char* que;
    bool cubierta;  // corrected in the host file
    bool sinBomba;  // the heat pump's criterion switched off in the window
    std::size_t nivel;
    std::string medida;  // the start of the typed row's measure name
    double tecleado;
    std::optional<AlGenerar> alGenerar;  // in the question; none: kept, nothing asked
  };
  const Caso casos[] = {
      {"roof corrected", true, false, 2, _C("Aislamiento cubiertas"), 9500.0, std::nullopt},
      // «Nivel 3» at 16.529,90 € would save more for less.
      {"roof corrected, «Nivel 2» dearer than «Nivel 3»", true, false, 1, "", 20000.0, AlGenerar::conValor(7140.0, 1)},
      // «Nivel 2» without the heat pump: its solar thermal and aerothermal unit.
      {"criterion changed", false, true, 1, "", 12000.0, AlGenerar::otrasMedidas(13816.52, 1)},
  };
  const auto filasDe = [](std::vector<comun::Valor>& registros) -> comun::Lista& {
    return registros[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const std::string conjunto = _C("Nivel") + " " + std::to_string(caso.nivel + 1);
    // The first row of the level's set whose measure's name starts with `medida`.
    const auto fila = [&](std::vector<comun::Valor>& registros, const std::string& medida) -> comun::Lista* {
      for (comun::Valor& f : filasDe(registros))
        if (f[F::kConjunto].str() == conjunto && f[F::kMedida].str().starts_with(medida)) return &f.elementosLista();
      return nullptr;
    };
    const fs::path ruta = muestraConNiveles();
    std::string medida;
    {
      auto registros = tesk::leerArchivoTesk(ruta);
      if (caso.cubierta) tesk::pruebas::corregirCubierta(registros);
      comun::Lista* f = fila(registros, caso.medida);
      ASSERT_TRUE(f) << "the levels saved";
      medida = (*f)[F::kMedida].str();
      (*f)[F::kInversion] = comun::Valor(comun::formato::textoFlotante(caso.tecleado));
      tesk::escribirArchivoTesk(ruta, registros);
    }
    for (const int respuesta : caso.alGenerar ? std::vector{wxID_NO, wxID_YES} : std::vector{wxID_YES}) {
      SCOPED_TRACE(respuesta == wxID_NO ? "No" : "Sí");
      Dialogos dialogos;
      auto* principal = asistenteSobre(ruta);
      auto* barra = &dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
      // Switched off once: the close "Sí" keeps the criteria.
      if (caso.sinBomba && respuesta == wxID_NO) {
        ASSERT_NO_FATAL_FAILURE(quitarBombaDeCalor(persona, *barra));
      }
      const std::size_t escritos = informes.size();
      // "Sí" to generate again, then the answer to the typed values' question.
      dialogos.respuestas = {wxID_YES};
      if (caso.alGenerar) dialogos.respuestas.push_back(respuesta);
      ASSERT_NO_FATAL_FAILURE(persona.clic(barra->buttonInforme));
      ASSERT_FALSE(dialogos.vistos.empty());
      EXPECT_TRUE(dialogos.vistos[0].texto.ends_with("\n\n" + _C("¿Desea generar de nuevo los niveles de mejora?"))) << dialogos.vistos[0].texto;
      EXPECT_TRUE(dialogos.respuestas.empty()) << "the typed values' question after the first";
      EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
      if (caso.alGenerar) {
        ASSERT_GE(dialogos.vistos.size(), 2u);
        const auto& pregunta = dialogos.vistos[1];
        EXPECT_EQ(pregunta.titulo, _C("Aviso"));
        EXPECT_NE(pregunta.texto.find(enLaPregunta(caso.tecleado)), std::string::npos) << pregunta.texto;
        // «Nivel 2»'s one measure, its heat pump, named as the sets wizard names it.
        const std::string linea = externos::tecleados::linea({caso.nivel, conjunto, medida, externos::tecleados::Dato::Inversion, caso.tecleado,
                                                              true, *caso.alGenerar,
                                                              {externos::nombres::clave("Climatización bombas de calor")}, {}});
        EXPECT_NE(pregunta.texto.find(linea), std::string::npos) << linea << "\nin\n" << pregunta.texto;
        // "No": the report not written, and said.
        if (respuesta == wxID_NO) {
          ASSERT_GE(dialogos.vistos.size(), 3u);
          EXPECT_EQ(dialogos.vistos[2].texto, _C("No se ha escrito el informe."));
        }
      }
      EXPECT_EQ(informes.size(), escritos + (respuesta == wxID_YES)) << "the report written on «Sí» only";
      // The not-reached warning, if any, is a message box: it takes no answer.
      ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal, dialogos, ruta));
      EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;

      auto registros = tesk::leerArchivoTesk(ruta);
      const comun::Lista* tecleada = fila(registros, medida);
      if (!caso.alGenerar || respuesta == wxID_NO) {
        ASSERT_TRUE(tecleada);
        EXPECT_EQ(comun::formato::numeroHostFinito((*tecleada)[F::kInversion]), caso.tecleado) << "kept";
      } else if (caso.alGenerar->que == AlGenerar::Que::Valor) {
        ASSERT_TRUE(tecleada);
        EXPECT_NEAR(comun::formato::numeroHostFinito((*tecleada)[F::kInversion]).value_or(0.0), caso.alGenerar->valor, 0.005)
            << "what the question said";
      } else {
        long long centimos = 0;
        for (const comun::Valor& f : filasDe(registros))
          if (f[F::kConjunto].str() == conjunto)
            centimos += std::llround(comun::formato::numeroHostFinito(f[F::kInversion]).value_or(0.0) * 100.0);
        EXPECT_EQ(centimos, std::llround(caso.alGenerar->valor * 100.0)) << "the level's total the question said";
      }
    }
  }
  externos::abrirInforme() = anteriorInforme;
}

// Which host sets are the levels is the saved state's record, not the session's language: on a file
// whose levels were saved in the other language, each edit of a level's set in the host is named in
// the main wizard's question as that level's change, under the file's name; "No" opens no sets window
// and the close "Sí" keeps the file's sets, "Sí" gives the levels back under this language's names. A
// description written in the host goes with the level that comes back, nothing asked. A set of the
// certifier's under this language's level name stops "Generar niveles" with the rename request.
TEST_F(CostesTecleados, CadaEdicionDeUnNivelEnElHostSeNombraEnLaVentana) {
  using F = tesk::filas::FilaCoste;
  using E = tesk::filas::EntradaMedida;
  using R = tesk::RegistrosArchivo;
  using Registros = std::vector<comun::Valor>;
  const std::string otro = complemento::idioma() == "en" ? "es" : "en";
  const auto catalogo = complemento::abrirTraduccion(complemento::pruebas::directorioTesk, "Plugins", otro);
  const auto enOtro = [&](const char* texto) { return otro == "es" ? std::string(texto) : catalogo.t.traducir(texto); };
  // Level k's name as the file holds it, and as this session gives it.
  const auto delArchivo = [&](int k) { return enOtro("Nivel") + " " + std::to_string(k); };
  const auto deSesion = [](int k) { return _C("Nivel") + " " + std::to_string(k); };
  const auto filasDe = [](Registros& r) -> comun::Lista& {
    return r[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
  };
  const auto conjuntoDe = [](Registros& r, const std::string& nombre) -> const comun::Valor* {
    for (const comun::Valor& c : r[R::kConjuntosMedidas].elementos())
      if (tesk::atributo(c, "nombre").str() == nombre) return &c;
    return nullptr;
  };
  const auto envolventeDe = [](const comun::Valor& conjunto) -> comun::Lista& {
    return tesk::atributo(conjunto, "mejoras")[tesk::filas::Mejoras::kEnvolvente].elementosLista();
  };
  // Every set and cost row renamed by `nuevo` where it gives a name.
  const auto renombrar = [&](Registros& r, const std::function<std::optional<std::string>(const std::string&)>& nuevo) {
    std::vector<std::pair<comun::Valor, std::string>> renombrados;
    for (const comun::Valor& c : r[R::kConjuntosMedidas].elementos())
      if (const auto n = nuevo(tesk::atributo(c, "nombre").str())) renombrados.emplace_back(c, *n);
    for (const auto& [c, n] : renombrados) tesk::ponerAtributo(c, "nombre", comun::Valor(n));
    for (comun::Valor& f : filasDe(r))
      if (const auto n = nuevo(f[F::kConjunto].str())) f.elementosLista()[F::kConjunto] = comun::Valor(*n);
  };
  // Whether `conjunto` holds the roof insulation, its envelope entry and its cost row, named in `cubierta`.
  const auto conCubierta = [&](Registros& r, const std::string& conjunto, const std::string& cubierta) {
    const comun::Valor* c = conjuntoDe(r, conjunto);
    if (!c) return false;
    const auto& envolvente = envolventeDe(*c);
    return std::any_of(envolvente.begin(), envolvente.end(), [&](const comun::Valor& e) { return e[E::kNombre].str().starts_with(cubierta); }) &&
           std::any_of(filasDe(r).begin(), filasDe(r).end(), [&](const comun::Valor& f) {
             return f[F::kConjunto].str() == conjunto && f[F::kMedida].str().starts_with(cubierta);
           });
  };
  // The sets' envelope entries and the cost rows, by set.
  const auto resumen = [&](Registros r) {
    std::vector<std::string> s;
    for (const comun::Valor& c : r[R::kConjuntosMedidas].elementos())
      for (const comun::Valor& e : envolventeDe(c)) s.push_back(tesk::atributo(c, "nombre").str() + ": " + e[E::kNombre].str());
    for (const comun::Valor& f : filasDe(r)) s.push_back(f[F::kConjunto].str() + " → " + f[F::kMedida].str());
    return s;
  };

  // The host edits, on the file's names.
  const auto sinLaCubierta = [&](Registros& r) {
    const comun::Valor* c = conjuntoDe(r, delArchivo(3));
    ASSERT_TRUE(c);
    auto& envolvente = envolventeDe(*c);
    const auto e = std::find_if(envolvente.begin(), envolvente.end(),
                                [&](const comun::Valor& e) { return e[E::kNombre].str().starts_with(enOtro("Aislamiento cubiertas")); });
    ASSERT_NE(e, envolvente.end());
    const comun::Valor medida = (*e)[E::kNombre];
    envolvente.erase(e);
    ASSERT_EQ(std::erase_if(filasDe(r), [&](const comun::Valor& f) { return f[F::kConjunto].str() == delArchivo(3) && f[F::kMedida] == medida; }),
              1u);
  };
  const auto intercambiados = [&](Registros& r) {
    renombrar(r, [&](const std::string& n) -> std::optional<std::string> {
      if (n == delArchivo(2)) return delArchivo(3);
      if (n == delArchivo(3)) return delArchivo(2);
      return std::nullopt;
    });
  };
  const auto descrito = [&](Registros& r) {
    const comun::Valor* c = conjuntoDe(r, delArchivo(3));
    ASSERT_TRUE(c);
    tesk::ponerAtributo(*c, "caracteristicas", comun::Valor("Cubierta por el interior y aerotermia"));
    tesk::ponerAtributo(*c, "otrosDatos", comun::Valor("Andamio compartido"));
  };
  const auto propioComoNivel = [&](Registros& r) {
    ASSERT_TRUE(conjuntoDe(r, "Fachadas y ventanas"));
    renombrar(r, [&](const std::string& n) { return n == "Fachadas y ventanas" ? std::optional(deSesion(2)) : std::nullopt; });
  };

  // What the file holds once the levels came back.
  const auto cubiertaDeVuelta = [&](Registros& r) {
    EXPECT_TRUE(conCubierta(r, deSesion(3), _C("Aislamiento cubiertas"))) << "the roof back in «" << deSesion(3) << "»";
  };
  const auto conLaDescripcion = [&](Registros& r) {
    const comun::Valor* c = conjuntoDe(r, deSesion(3));
    ASSERT_TRUE(c);
    EXPECT_EQ(tesk::atributo(*c, "caracteristicas").str(), "Cubierta por el interior y aerotermia");
    EXPECT_EQ(tesk::atributo(*c, "otrosDatos").str(), "Andamio compartido");
  };
  struct Caso {
    const char* que;
    std::function<void(Registros&)> edicion;
    std::vector<int> cambiados;   // the levels the question names, and nothing else; none: nothing asked
    std::vector<int> respuestas;  // to it, the window opened once for each
    bool ocupado = false;         // the rename request, no generation
    std::function<void(Registros&)> generado;  // what the saved file holds after a generation
  };
  const Caso casos[] = {
      {"the roof insulation taken out", sinLaCubierta, {3}, {wxID_NO, wxID_YES}, false, cubiertaDeVuelta},
      {"two levels' names swapped", intercambiados, {2, 3}, {wxID_NO}, false, {}},
      {"a description written in the host", descrito, {}, {}, false, conLaDescripcion},
      {"the certifier's set under this language's level name", propioComoNivel, {}, {}, true, {}},
  };
  // A level's change as the question names it: the set's name in the file, the level's in the session.
  const auto cambiado = [&](int k) {
    return comun::traducidoCon(comun::_N("{}: sus medidas no son las que se generaron, cambiadas en el proyecto, y generar borra el conjunto; {}"),
                               {comun::traducidoCon(comun::_N("«{}» del {}"), {delArchivo(k), deSesion(k)}), ""});
  };
  // The saved state's record of the levels' sets, in no order of meaning.
  const auto generadosDe = [](Registros& r) {
    const Json estado = Json::parse(r[R::kInformacionExtra].dicc().en(comun::Valor("Orvel_Brivant")).str());
    auto nombres = estado.at("conjuntosGenerados").get<std::vector<std::string>>();
    std::ranges::sort(nombres);
    return nombres;
  };

  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const fs::path ruta = muestraConNiveles(otro);
    {
      auto registros = tesk::leerArchivoTesk(ruta);
      ASSERT_EQ(generadosDe(registros), (std::vector{delArchivo(2), delArchivo(3)})) << "the levels saved in the other language";
      ASSERT_NO_FATAL_FAILURE(caso.edicion(registros));
      tesk::escribirArchivoTesk(ruta, registros);
    }
    const auto editado = resumen(tesk::leerArchivoTesk(ruta));
    for (std::size_t vez = 0; vez < std::max<std::size_t>(caso.respuestas.size(), 1); ++vez) {
      const std::optional<int> respuesta = caso.respuestas.empty() ? std::nullopt : std::optional(caso.respuestas[vez]);
      SCOPED_TRACE(!respuesta ? "nothing asked" : *respuesta == wxID_NO ? "No" : "Sí");
      const bool genera = !caso.ocupado && respuesta.value_or(wxID_YES) == wxID_YES;
      Dialogos dialogos;
      if (respuesta) dialogos.respuestas.push_back(*respuesta);
      auto* principal = asistenteSobre(ruta);
      ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones).buttonVerConjuntos));
      EXPECT_EQ(abierta<externos::WizardConjuntos>() != nullptr, genera) << "the sets window";
      if (auto* c = abierta<externos::WizardConjuntos>()) {
        ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*c->panelBotones).buttonAnterior));
      }
      // One box, the rename request or the question; none for a description.
      ASSERT_EQ(dialogos.vistos.size(), caso.ocupado || !caso.cambiados.empty() ? 1u : 0u)
          << (dialogos.vistos.empty() ? "" : dialogos.vistos[0].texto);
      if (caso.ocupado) {
        const std::string& texto = dialogos.vistos[0].texto;
        EXPECT_NE(texto.find(externos::tecleados::nombresOcupados({deSesion(2)})), std::string::npos) << texto;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(texto.find("«" + delArchivo(k) + "»"), std::string::npos) << "no level to rename: " << texto;
      } else if (!caso.cambiados.empty()) {
        EXPECT_EQ(dialogos.vistos[0].titulo, _C("Aviso"));
        const std::string& pregunta = dialogos.vistos[0].texto;
        for (const int k : caso.cambiados)
          EXPECT_NE(pregunta.find("\n- " + cambiado(k)), std::string::npos) << cambiado(k) << "\nin\n" << pregunta;
        // Each line one of those: no typed value besides.
        std::istringstream lineas(pregunta);
        for (std::string l; std::getline(lineas, l);) {
          const bool nombrado =
              std::any_of(caso.cambiados.begin(), caso.cambiados.end(), [&](int k) { return l.starts_with("- " + cambiado(k)); });
          EXPECT_TRUE(!l.starts_with("- ") || nombrado) << l;
        }
      }
      ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal, dialogos, ruta));
      EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;

      auto registros = tesk::leerArchivoTesk(ruta);
      // The record lists the levels alone, each once, as the file now names them.
      const auto nivel = genera ? std::function<std::string(int)>(deSesion) : std::function<std::string(int)>(delArchivo);
      EXPECT_EQ(generadosDe(registros), (std::vector{nivel(2), nivel(3)}));
      if (!genera) {
        EXPECT_EQ(resumen(registros), editado) << "the file's sets kept";
        continue;
      }
      auto nombres = conjuntosDelArchivo(ruta);
      std::ranges::sort(nombres);
      std::vector<std::string> esperados{"Fachadas y ventanas", deSesion(2), deSesion(3)};
      std::ranges::sort(esperados);
      EXPECT_EQ(nombres, esperados) << "the file's levels replaced";
      if (caso.generado) {
        ASSERT_NO_FATAL_FAILURE(caso.generado(registros));
      }
    }
  }
}

// What the certifier left in the host comes back as it stands, through the window: on a file whose
// levels were saved in this language or the other, «Nivel 3»'s installations unticked in the host or a
// measure of the certifier's added to it (its cost row at the table's end), "Generar informe" asks to
// generate the levels again. "No" says no report was written, and the close "Sí" saves every set and
// cost row as read, row by row; "Sí" gives each set only rows of its own measures, and the host rates
// every set of the file.
TEST_F(CostesTecleados, UnNoDelInformeDevuelveLosConjuntosComoSeLeyeron) {
  using F = tesk::filas::FilaCoste;
  using E = tesk::filas::EntradaMedida;
  using I = tesk::filas::EntradaInstalaciones;
  using M = tesk::filas::Mejoras;
  using R = tesk::RegistrosArchivo;
  using Registros = std::vector<comun::Valor>;
  const auto& filasDe = filasCostes;
  const auto mejorasDe = [](Registros& r, const std::string& nombre) -> comun::Valor {
    for (const comun::Valor& c : r[R::kConjuntosMedidas].elementos())
      if (tesk::atributo(c, "nombre").str() == nombre) return tesk::atributo(c, "mejoras");
    ADD_FAILURE() << "no set " << nombre;
    return comun::Valor::lista({comun::Valor::lista(), comun::Valor::lista({comun::Valor(""), comun::Valor::lista(), comun::Valor(false)})});
  };
  struct Edicion {
    const char* que;
    std::function<void(Registros&, const std::string& nivel)> editar;
  };
  const Edicion ediciones[] = {
      {"the installations unticked",
       [&](Registros& r, const std::string& nivel) { mejorasDe(r, nivel)[M::kInstalaciones].elementosLista()[I::kCambia] = comun::Valor(false); }},
      {"a measure of the certifier's added, its row at the end",
       [&](Registros& r, const std::string& nivel) {
         const comun::Valor entrada = mejorasDe(r, "Fachadas y ventanas")[M::kEnvolvente][0].copiaProfunda();
         mejorasDe(r, nivel)[M::kEnvolvente].elementosLista().push_back(entrada);
         const auto propia = std::find_if(filasDe(r).begin(), filasDe(r).end(),
                                          [&](const comun::Valor& f) { return f[F::kMedida] == entrada[E::kNombre]; });
         ASSERT_NE(propia, filasDe(r).end());
         comun::Valor fila = propia->copiaProfunda();
         fila.elementosLista()[F::kConjunto] = comun::Valor(nivel);
         filasDe(r).push_back(fila);
       }},
  };
  // Whether every row of the file is of a measure of the set of its name.
  const auto filasPropias = [&](Registros& r) {
    for (const comun::Valor& f : filasDe(r)) {
      const comun::Valor mejoras = mejorasDe(r, f[F::kConjunto].str());
      bool suya = f[F::kMedida] == comun::Valor("Nuevas Instalaciones") && mejoras[M::kInstalaciones][I::kCambia].verdad();
      for (const comun::Valor& e : mejoras[M::kEnvolvente].elementos()) suya = suya || e[E::kNombre] == f[F::kMedida];
      if (!suya) return "«" + f[F::kConjunto].str() + "» → «" + f[F::kMedida].str() + "»";
    }
    return std::string();
  };
  for (const std::string& idioma : {complemento::idioma(), std::string(complemento::idioma() == "en" ? "es" : "en")}) {
    const std::string nivel = nivelEn(idioma, 3);
    for (const Edicion& e : ediciones)
      for (const int respuesta : {wxID_NO, wxID_YES}) {
        SCOPED_TRACE(std::string(e.que) + ", the levels saved in " + idioma + (respuesta == wxID_NO ? ", No" : ", Sí"));
        const fs::path ruta = muestraConNiveles(idioma);
        Registros leidos = tesk::leerArchivoTesk(ruta);
        ASSERT_NO_FATAL_FAILURE(e.editar(leidos, nivel));
        tesk::escribirArchivoTesk(ruta, leidos);
        Dialogos dialogos;
        auto* principal = asistenteSobre(ruta);
        // "Sí" to generate again, and to what the generation would replace, if asked.
        dialogos.respuestas = {respuesta};
        if (respuesta == wxID_YES) dialogos.respuestas.push_back(wxID_YES);
        ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones).buttonInforme));
        ASSERT_FALSE(dialogos.vistos.empty());
        EXPECT_TRUE(dialogos.vistos[0].texto.ends_with("\n\n" + _C("¿Desea generar de nuevo los niveles de mejora?"))) << dialogos.vistos[0].texto;
        if (respuesta == wxID_NO) {
          ASSERT_EQ(dialogos.vistos.size(), 2u);
          EXPECT_TRUE(dialogos.vistos[1].texto.starts_with(_C("No se ha escrito el informe."))) << dialogos.vistos[1].texto;
        }
        dialogos.respuestas.clear();
        ASSERT_NO_FATAL_FAILURE(cerrarYGuardar(principal, dialogos, ruta));
        EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
        Registros guardados = tesk::leerArchivoTesk(ruta);
        if (respuesta == wxID_NO) {
          const comun::Lista &antes = leidos[R::kConjuntosMedidas].elementos(), &ahora = guardados[R::kConjuntosMedidas].elementos();
          ASSERT_EQ(ahora.size(), antes.size());
          for (std::size_t k = 0; k < antes.size(); ++k)
            EXPECT_TRUE(comun::igualesEstrictos(ahora[k], antes[k])) << tesk::atributo(antes[k], "nombre").str();
          ASSERT_EQ(filasDe(guardados).size(), filasDe(leidos).size());
          for (std::size_t k = 0; k < filasDe(leidos).size(); ++k)
            EXPECT_TRUE(comun::igualesEstrictos(filasDe(guardados)[k], filasDe(leidos)[k]))
                << "row " << k << ": " << filasDe(guardados)[k].repr() << " ≠ " << filasDe(leidos)[k].repr();
        } else {
          EXPECT_EQ(filasPropias(guardados), "") << "a row of no measure of its set";
          const std::string orden = "TESK_IDIOMA=" + complemento::idioma() + " '" SIMULADOR_TESK "' calificar '" + ruta.string() + "' >/dev/null 2>&1";
          EXPECT_EQ(std::system(orden.c_str()), 0) << "the host rates every set";
        }
      }
  }
}

// A save the host refuses leaves the session's levels its own: the roof corrected in the host and
// «Nivel 3»'s roof typed at 9.500 €, "Generar informe" generates the levels again (the price kept, not
// asked) and writes the report; the close "Sí" refused (the file read-only) and "No" to leaving, the
// report again finds its levels current, writes it and asks nothing, and the close "Sí" at last saves
// each set once, the typed price on its measure, a file whose report is written.
TEST_F(CostesTecleados, TrasUnGuardadoRechazadoLosNivelesSonLosDeLaSesion) {
  using F = tesk::filas::FilaCoste;
  using R = tesk::RegistrosArchivo;
  std::vector<fs::path> informes;
  const auto anteriorInforme = externos::abrirInforme();
  externos::abrirInforme() = [&](const fs::path& pdf) { informes.push_back(pdf); };
  const fs::path ruta = muestraConNiveles();
  const std::string nivel3 = _C("Nivel") + " 3";
  const auto filaCubierta = [&](std::vector<comun::Valor>& r) -> comun::Lista* {
    for (comun::Valor& f : r[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista())
      if (f[F::kConjunto].str() == nivel3 && f[F::kMedida].str().starts_with(_C("Aislamiento cubiertas"))) return &f.elementosLista();
    return nullptr;
  };
  {
    auto registros = tesk::leerArchivoTesk(ruta);
    tesk::pruebas::corregirCubierta(registros);
    comun::Lista* f = filaCubierta(registros);
    ASSERT_TRUE(f);
    (*f)[F::kInversion] = comun::Valor("9500.0");
    tesk::escribirArchivoTesk(ruta, registros);
  }
  Dialogos dialogos;
  auto* principal = asistenteSobre(ruta, [&] { complemento::vg().proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta); });
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  dialogos.respuestas = {wxID_YES};
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonInforme));
  ASSERT_EQ(informes.size(), 1u) << (dialogos.vistos.empty() ? "" : dialogos.vistos.back().texto);
  EXPECT_TRUE(dialogos.respuestas.empty());

  fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  dialogos.respuestas = {wxID_YES, wxID_NO};
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  ASSERT_EQ(abierta<externos::WizardEscenarios>(), principal) << "the window stays";
  fs::permissions(ruta, fs::perms::owner_write, fs::perm_options::add);

  const std::size_t vistos = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonInforme));
  EXPECT_EQ(dialogos.vistos.size(), vistos) << dialogos.vistos.back().texto;
  EXPECT_EQ(informes.size(), 2u) << "the report written again, its levels current";

  dialogos.respuestas = {wxID_YES};
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  ASSERT_FALSE(abierta<externos::WizardEscenarios>());
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
  auto nombres = conjuntosDelArchivo(ruta);
  std::ranges::sort(nombres);
  std::vector<std::string> esperados{"Fachadas y ventanas", _C("Nivel") + " 2", nivel3};
  std::ranges::sort(esperados);
  EXPECT_EQ(nombres, esperados) << "each set once";
  auto registros = tesk::leerArchivoTesk(ruta);
  const comun::Lista* f = filaCubierta(registros);
  ASSERT_TRUE(f);
  EXPECT_EQ(comun::formato::numeroHostFinito((*f)[F::kInversion]), 9500.0);
  const std::string orden = "TESK_IDIOMA=" + complemento::idioma() + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() +
                            "' TESK_DIRECTORIO_DOC='" + (carpeta / "documentos").string() + "' '" SIMULADOR_TESK "' informe '" +
                            ruta.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(orden.c_str()), 0) << "the saved file's report written";
  for (const auto& pdf : informes) fs::remove(pdf);
  externos::abrirInforme() = anteriorInforme;
}

// A save the host refuses is said in the window, and nothing of the session is lost: the criteria
// changed in their window and a box of the main one, then the close box and "Sí" with the file changed
// on disk by another program, made read-only, and a folder in its place. Each time the reason shows
// with the question whether to leave without saving; "No" keeps the window with every change, the
// file as the refusal found it. Put right, "Sí" saves the changes. Refused once more, leaving without
// saving leaves the other program's file as it is.
class GuardadoRechazado : public EnPantalla<::testing::Test> {};

TEST_F(GuardadoRechazado, DiceElMotivoEnLaVentanaYNoPierdeLaSesion) {
  const fs::path ruta = copiaMuestra(carpeta.ruta(), false);
  Dialogos dialogos;
  int guardados = 0;
  const auto guardarEnHost = [&] {
    complemento::vg().proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
    ++guardados;
  };
  auto* principal = asistenteSobre(ruta, guardarEnHost);
  VistaEleccionTerrazas& vista = principal->panel();
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);

  // The session's work: the roofs' cavity box, a priority typed, the heat pumps switched off.
  ASSERT_FALSE(vista.pageAislamiento->tieneAislamientoCubiertasCamara->GetValue());
  ASSERT_NE(criterio("Aislamiento cubiertas")->prioridad, comun::Valor(2));
  ASSERT_NO_FATAL_FAILURE(persona.marcar(vista.pageAislamiento->tieneAislamientoCubiertasCamara));
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonCambiarCriterios));
  auto* criterios = abierta<externos::WizardCriteriosGeneracionMejoras>();
  ASSERT_TRUE(criterios);
  ASSERT_NO_FATAL_FAILURE(persona.escribir(
      hijoLlamado<wxTextCtrl>(&criterios->pagina(), nombreControlCriterio(criterio("Aislamiento cubiertas")->id(), "prioridad")), "2"));
  auto* bomba = hijoLlamado<wxCheckBox>(&criterios->pagina(),
                                        nombreControlCriterio(criterio("Climatización bombas de calor")->id(), "sePuedeMejorar"));
  ASSERT_TRUE(bomba && bomba->GetValue());
  ASSERT_NO_FATAL_FAILURE(persona.tabularHasta(bomba));
  persona.tecla(WXK_SPACE);
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*criterios->panelBotones).buttonGuardarCriterios));
  ASSERT_FALSE(abierta<externos::WizardCriteriosGeneracionMejoras>());
  const auto sesionIntacta = [&] {
    EXPECT_TRUE(vista.pageAislamiento->tieneAislamientoCubiertasCamara->GetValue());
    EXPECT_EQ(complemento::vg().proyecto->tieneAislamientoCubiertasCamara, comun::Valor(true));
    EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, comun::Valor(2));
    EXPECT_EQ(criterio("Climatización bombas de calor")->sePuedeMejorar, comun::Valor(false));
  };
  ASSERT_NO_FATAL_FAILURE(sesionIntacta());

  const std::string leido = tesk::pruebas::leerBytes(ruta), otro = leido + "\n";
  const auto escribirOtro = [&](const std::string& bytes) { std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes; };
  const fs::path aparte = carpeta / "aparte.tesk";
  // What keeps the file from being replaced, what undoes it, and the file as the refusal leaves it.
  struct Rechazo {
    const char* que;
    std::string motivo;
    std::function<void()> poner, quitar;
    std::function<bool()> comoLoDejo;
  };
  const Rechazo rechazos[] = {
      {"changed on disk by another program",
       comun::traducido("ha cambiado en el disco desde que se leyó, y se conserva como está ahora"),
       [&] { escribirOtro(otro); }, [&] { escribirOtro(leido); },
       [&] { return tesk::pruebas::leerBytes(ruta) == otro; }},
      {"read-only", comun::traducido("es de solo lectura y no se reemplaza") + " (" + comun::traducido("permisos") + " 0444)",
       [&] { fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
       [&] { fs::permissions(ruta, fs::perms::owner_write, fs::perm_options::add); },
       [&] { return tesk::pruebas::leerBytes(ruta) == leido; }},
      {"a folder in its place", comun::traducido("es una carpeta, no un archivo de proyecto"),
       [&] {
         fs::rename(ruta, aparte);
         fs::create_directory(ruta);
       },
       [&] {
         fs::remove(ruta);
         fs::rename(aparte, ruta);
       },
       [&] { return fs::is_directory(ruta) && fs::is_empty(ruta); }},
  };
  const std::string pregunta = _C("¿Desea salir del complemento sin guardar? Se perderán los cambios de esta sesión.");
  for (const Rechazo& r : rechazos) {
    SCOPED_TRACE(r.que);
    r.poner();
    const std::size_t vistos = dialogos.vistos.size();
    dialogos.respuestas = {wxID_YES, wxID_NO};
    ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
    ASSERT_EQ(dialogos.vistos.size(), vistos + 2);
    EXPECT_EQ(dialogos.vistos[vistos].texto, _C("¿Desea salir del complemento?"));
    EXPECT_EQ(dialogos.vistos[vistos + 1].titulo, _C("Error"));
    EXPECT_EQ(dialogos.vistos[vistos + 1].texto, _C("No se ha podido guardar el proyecto:") + " " +
                                                      tesk::ErrorArchivoTesk(ruta, 0, 0, r.motivo).what() + "\n\n" + pregunta);
    ASSERT_EQ(abierta<externos::WizardEscenarios>(), principal) << "the window stays";
    EXPECT_TRUE(principal->IsShownOnScreen() && principal->IsEnabled());
    ASSERT_NO_FATAL_FAILURE(sesionIntacta());
    EXPECT_EQ(guardados, 0);
    EXPECT_TRUE(r.comoLoDejo()) << "the file as the refusal found it";
    r.quitar();
  }

  // Put right: saved, with every change.
  dialogos.respuestas = {wxID_YES};
  const std::size_t vistos = dialogos.vistos.size();
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  EXPECT_EQ(dialogos.vistos.size(), vistos + 1) << (dialogos.vistos.empty() ? "" : dialogos.vistos.back().texto);
  ASSERT_FALSE(abierta<externos::WizardEscenarios>());
  EXPECT_EQ(guardados, 1);
  ASSERT_TRUE(arrancarCon(ruta).restauracion.encontrado);
  EXPECT_EQ(complemento::vg().proyecto->tieneAislamientoCubiertasCamara, comun::Valor(true));
  EXPECT_EQ(criterio("Aislamiento cubiertas")->prioridad, comun::Valor(2));
  EXPECT_EQ(criterio("Climatización bombas de calor")->sePuedeMejorar, comun::Valor(false));

  // Refused again: leaving without saving leaves the other program's file.
  principal = asistenteSobre(ruta, guardarEnHost);
  const std::string nuevo = tesk::pruebas::leerBytes(ruta) + "\n";
  escribirOtro(nuevo);
  dialogos.respuestas = {wxID_YES, wxID_YES};
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  EXPECT_TRUE(dialogos.vistos.back().texto.ends_with(pregunta));
  EXPECT_FALSE(abierta<externos::WizardEscenarios>());
  EXPECT_EQ(guardados, 1);
  EXPECT_EQ(tesk::pruebas::leerBytes(ruta), nuevo);
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
}

// The road at scale: the house copied 20 times (or RECORRIDO_ESCALA times, by hand: 1000 gives 21 000
// elements), opened in the main wizard, whose lists hold the boxes of their rows in sight only, the
// levels generated, the wizard closed with its close box and "yes", the file saved; it prints how long
// each step took.
//   RECORRIDO_ESCALA=1000 xvfb-run -a pruebas_recorridoAsistente --gtest_filter=RecorridoEscalado.*
TEST(RecorridoEscalado, AbrirGenerarCerrarYGuardar) {
  const char* escala = std::getenv("RECORRIDO_ESCALA");
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta.ruta() / "escalada.tesk";
  tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra()),
                                                                    escala ? std::stoi(escala) : 20));
  Persona persona;
  Dialogos dialogos;
  using Reloj = std::chrono::steady_clock;
  auto antes = Reloj::now();
  const auto paso = [&](const char* que) {
    const auto ahora = Reloj::now();
    std::cout << que << ": " << std::chrono::duration<double>(ahora - antes).count() << " s" << std::endl;
    antes = ahora;
  };
  tesk::application().reiniciar();
  tesk::application().main->abrirArchivo(ruta);
  const auto proyecto = complemento::inicializarProyecto().proyecto;
  paso("file opened, add-on started");
  auto* principal = new externos::WizardEscenarios(nullptr, *proyecto);
  principal->Show();
  esperar();
  paso("main wizard open");
  // The window-contour and balcony lists hold the boxes of their rows in sight only.
  const std::pair<externos::UltimateListCtrl*, std::size_t> listas[] = {
      {principal->panel().pageHuecos->list_ctrlPt, 3}, {principal->panel().pageBalcones->list_ctrlPt, 1}};
  for (const auto& [lista, porFila] : listas) {
    ASSERT_TRUE(lista);
    const auto [primera, ultima] = lista->filasALaVista();
    EXPECT_GT(lista->GetItemCount(), 2 * (ultima - primera + 1)) << "rows out of sight";
    EXPECT_EQ(casillas(lista).size(), porFila * (ultima - primera + 1));
  }
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*principal->panelBotones);
  ASSERT_NO_FATAL_FAILURE(persona.clic(barra.buttonVerConjuntos));
  auto* conjuntos = abierta<externos::WizardConjuntos>();
  ASSERT_TRUE(conjuntos);
  paso("levels generated, sets wizard open");
  ASSERT_NO_FATAL_FAILURE(persona.clic(dynamic_cast<miWx::BarraMandos&>(*conjuntos->panelBotones).buttonAnterior));
  dialogos.respuestas.push_back(wxID_YES);
  ASSERT_NO_FATAL_FAILURE(cerrarConLaCaja(principal));
  ASSERT_FALSE(abierta<externos::WizardEscenarios>());
  EXPECT_TRUE(dialogos.fallo.empty()) << dialogos.fallo;
  paso("closed with yes, written back");
  complemento::vg().proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  paso("file saved");
  const auto& niveles = *complemento::vg().proyecto->conjuntosDeMejora;
  EXPECT_EQ(conjuntosDelArchivo(ruta).size(),
            1u + std::count_if(niveles.begin(), niveles.end(), [](const auto& c) { return c->conjuntoInterfazTesk != nullptr; }))
      << "the host's set and the levels offered";
  complemento::vg().proyecto.reset();
}

INSTANTIATE_TEST_SUITE_P(Muestras, RecorridoAsistente, ::testing::Values(Muestra{false}, Muestra{true}),
                         [](const auto& info) { return std::string(info.param.bloque ? "Bloque" : "Vivienda"); });

}  // namespace
}  // namespace paneles
