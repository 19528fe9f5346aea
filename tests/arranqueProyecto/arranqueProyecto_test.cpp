// The start-up on the host simulator's open project, with a progress display that notes its values.

#include "arranqueProyecto/arranqueProyecto.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "complemento/constantesEntorno.h"
#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosInforme.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/nombresGenerados.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"

namespace complemento {
namespace {

using comun::Valor;
namespace fs = std::filesystem;

// The same language as the restore tests of this program: the start-up shows translated texts.
const bool preparado = pruebas::prepararEntorno("en");

// What the start-up did with its dialog. It lives in the fixture, outside the dialog object, so it
// can still be read once the dialog has been destroyed.
struct Dialogo {
  std::string titulo, mensaje;
  std::vector<int> valores;
  bool abierto = false;
};

// Stands in for the progress window: abierto follows the object's lifetime, which lets a test see
// whether the start-up has let go of its dialog. The Dialogo it refers to must outlive it.
class DialogoAnotado : public BarraProgreso {
public:
  explicit DialogoAnotado(Dialogo& d) : d_(d) { d_.abierto = true; }
  ~DialogoAnotado() override { d_.abierto = false; }
  void Update(int valor) override { d_.valores.push_back(valor); }
  // The last value as it was given, with no clamping to a range, or 0 before the first update.
  int GetValue() const override { return d_.valores.empty() ? 0 : d_.valores.back(); }

private:
  Dialogo& d_;
};

// Each test starts with the sample project open in the simulator. A test that needs a saved state
// calls guardarEstado after SetUp and before arrancar; tests that go through several cases call
// SetUp again for each.
class Arranque : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    // The application is shared by the whole program, so what an earlier test or case left in it
    // is cleared before the sample is opened.
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
  }

  InformeArranque arrancar() {
    // Emptied first, so that the values noted belong to this start-up alone and not to an earlier
    // one in the same test.
    dialogo = {};
    return inicializarProyecto({.abrirDialogo = [this](const std::string& titulo, const std::string& mensaje) {
      dialogo.titulo = titulo;
      dialogo.mensaje = mensaje;
      return std::make_unique<DialogoAnotado>(dialogo);
    }});
  }

  // Puts the value in the host's extra information under the add-on's key, where the start-up
  // looks for it. Opening a file replaces that dictionary, so a state stored before SetUp would be
  // lost. Any kind of value is accepted, which lets tests store damaged ones.
  static void guardarEstado(const Valor& informacion) {
    tesk::application().main->diccInformacionExtra.dicc().asignar(Valor(fabricante), informacion);
  }

  // Where the start-up is expected to keep the scenarios of the sample project.
  static fs::path carpetaEscenarios() {
    return pruebas::carpetaDocumentos() / "Orvel_Brivant" / "Escenarios" / "vivienda_D3";
  }

  Dialogo dialogo;
};

TEST_F(Arranque, SinEstadoGuardadoElDialogoVaDeDiezACienYLosCriteriosQuedanComoSeCrearon) {
  const InformeArranque informe = arrancar();
  EXPECT_EQ(dialogo.titulo, "Loading file data...");
  EXPECT_EQ(dialogo.mensaje, "Please wait while the data are loaded...");
  // With nothing to restore there are no steps between the first value and the last.
  EXPECT_EQ(dialogo.valores, (std::vector<int>{10, 100}));
  EXPECT_FALSE(dialogo.abierto);
  EXPECT_FALSE(informe.restauracion.encontrado);

  const auto& proyecto = vg().proyecto;
  ASSERT_TRUE(proyecto);
  ASSERT_TRUE(proyecto->proyectoInterfazTesk);
  // The one record of extra information is the sample's own remark; there is none of the add-on's,
  // which agrees with encontrado being false.
  const auto extra = interfazTesk::InformacionExtra::objects().filter<interfazTesk::InformacionExtra>(
      {{"proyecto", Valor(proyecto->proyectoInterfazTesk)}});
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0]->nombre, Valor("observaciones"));

  EXPECT_EQ(informe.numCriterios, 11u);
  const auto criterios = proyecto->criteriosMejora();
  ASSERT_EQ(criterios.size(), 11u);
  // The names are in English because the environment was prepared with "en". The second criterion
  // starts as not improvable, and the next test depends on that when it restores it to true.
  EXPECT_EQ(criterios[0]->parametro, Valor("Façade renovation"));
  EXPECT_EQ(criterios[0]->sePuedeMejorar, Valor(true));
  EXPECT_EQ(criterios[1]->parametro, Valor("Courtyard insulation"));
  EXPECT_EQ(criterios[1]->sePuedeMejorar, Valor(false));
  EXPECT_EQ(proyecto->numViviendas, Valor(1));
}

// What of a saved state cannot be restored is shown in the add-on's message box, once the start-up's
// dialog has closed and before any window of the add-on opens; a state restored whole shows nothing.
TEST_F(Arranque, ElEstadoGuardadoSeRestauraYLoQueNoSePuedeSeMuestraEnUnaVentana) {
  // conDialogo keeps whether the progress dialog was still open at the moment the message was
  // shown, which could not be told afterwards.
  struct Mostrado {
    std::string mensaje, titulo;
    bool conDialogo;
  };
  std::vector<Mostrado> mostrados;
  const auto anterior = externos::mostrarMensajeError();
  // The message function is shared by the whole program, and this replacement refers to locals of
  // the test, so the earlier one is put back at the end.
  externos::mostrarMensajeError() = [&](const std::string& m, const std::string& t) {
    mostrados.push_back({m, t, dialogo.abierto});
  };
  // Two keys can be restored and "otraCosa" cannot, hence exactly one notice. The criterion's
  // value is the text "1", which has to come back as true.
  nlohmann::ordered_json estado{{"numViviendas", 3},
                                {"criterios", {{"Courtyard insulation", {{"sePuedeMejorar", "1"}}}}},
                                {"otraCosa", 1}};
  guardarEstado(Valor(estado.dump()));
  const InformeArranque informe = arrancar();
  EXPECT_TRUE(informe.restauracion.encontrado);
  ASSERT_EQ(informe.restauracion.avisos.size(), 1u);
  // The restore starts its own count, so the value falls from 10 to 1 before it reaches 99; 100
  // comes last.
  EXPECT_EQ(dialogo.valores, (std::vector<int>{10, 1, 1, 99, 100}));
  EXPECT_EQ(vg().proyecto->numViviendas, Valor(3));
  EXPECT_EQ(vg().proyecto->criteriosMejora()[1]->sePuedeMejorar, Valor(true));
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(mostrados[0].titulo, _C("Aviso"));
  EXPECT_FALSE(mostrados[0].conDialogo);
  // rfind with position 0 matches only at the start, so this checks that the message opens with
  // the sentence.
  EXPECT_EQ(mostrados[0].mensaje.rfind(_C("Parte del estado guardado del complemento no se puede restaurar y no se "
                                           "tendrá en cuenta:"),
                                        0),
            0u);
  EXPECT_NE(mostrados[0].mensaje.find(informe.restauracion.avisos[0]), std::string::npos) << mostrados[0].mensaje;

  // Everything in this state can be restored, so the count of messages must stay at the one
  // already shown.
  guardarEstado(Valor(R"({"numViviendas": 2})"));
  arrancar();
  EXPECT_EQ(mostrados.size(), 1u) << "nothing more to show";
  externos::mostrarMensajeError() = anterior;
}

// The levels the generation made keep their names through a save and a reopen, and are shown in the
// language of whoever shows them (this program's English), however they were written in the file:
// generated here, or as a Spanish session writes them. The installations measure, whose name the host
// file cannot hold, included.
TEST_F(Arranque, LosNombresGeneradosSobrevivenAGuardarYReabrirEnElIdiomaDeQuienLosMuestra) {
  // Both passes write to this same path, the second over the first.
  const fs::path archivo = pruebas::carpetaDocumentos() / "nombresGenerados.tesk";
  // The first pass saves the names as generated in English, the second rewrites them in Spanish
  // before saving. What is expected after reopening is the same English text in both.
  for (const bool enEspanol : {false, true}) {
    SCOPED_TRACE(enEspanol ? "generated in Spanish" : "generated in English");
    // Called by hand so that each pass generates its levels on a newly opened sample, not on the
    // file reopened by the pass before.
    SetUp();
    arrancar();
    auto proyecto = vg().proyecto;
    proyecto->creacionConjuntosSegunEscenarios();
    // What the report would print of each measure of each level: "<level> - <measure>".
    std::set<std::string> esperados;
    for (const auto& c : *proyecto->conjuntosDeMejora) {
      // A set with no interface object is left out of the expected names.
      if (!c->conjuntoInterfazTesk) continue;
      // Taken before the rewriting below, so the expected names are in English in the second pass
      // too.
      for (const auto& m : c->medidasValoradas(1.0)) esperados.insert(c->nombre.texto() + " - " + m.nombre);
      if (!enEspanol) continue;
      // A Spanish session writes the source texts themselves.
      const auto escrito = [](modelosBase::Model& o, Valor& nombre) {
        const auto piezas = externos::nombres::de(o);
        ASSERT_TRUE(piezas);
        std::string r;
        for (const auto& p : *piezas) r += p.texto;
        nombre = Valor(r);
      };
      auto& interfaz = *c->conjuntoInterfazTesk;
      escrito(interfaz, interfaz.nombre);
      // The measures are renamed on their interface objects, as the level was above.
      for (const auto& m : c->medidas) escrito(*m->medidaInterfazTesk, m->medidaInterfazTesk->nombre);
    }
    // Without this, a generation that made no levels would pass, since the loop over the expected
    // names would check nothing.
    ASSERT_FALSE(esperados.empty());
    EXPECT_TRUE(esperados.count("Level 2 - Heat-pump heating and cooling")) << *esperados.begin();
    // The export comes before the save, because the file is written from the interface project and
    // not from the add-on's.
    proyecto->exportarAInterfazTesk();
    proyecto->proyectoInterfazTesk->saveArchivoTesk(archivo);

    // The names must now come from the file: the simulator is reset, and the next start-up makes a
    // new project.
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(archivo);
    const auto arranque = arrancar();
    EXPECT_TRUE(arranque.restauracion.encontrado);
    EXPECT_TRUE(arranque.restauracion.avisos.empty()) << arranque.restauracion.avisos.front();
    proyecto = vg().proyecto;
    // The report's data are taken last, once the reopened project has been rated and its sets have
    // been read back from the host.
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
    const auto datos = proyecto->datosInforme();
    std::set<std::string> impresos;
    for (const auto& par : datos.diccConjuntosPorSeparado) impresos.insert(par.nombre);
    // Each expected name must be printed; further printed names are allowed.
    for (const auto& e : esperados) EXPECT_TRUE(impresos.count(e)) << e;
    // Checks the report's other listing too: no measure of a level may show this Spanish text.
    for (const auto& [clave, nivel] : datos.diccEscenarios)
      for (const auto& [k, m] : nivel.listadoMedidas)
        EXPECT_EQ(m.nombre.find("Nuevas Instalaciones"), std::string::npos) << clave << " " << k;
  }
}

// A list of generated names of the wrong shape is skipped, entry by entry, each with its message.
TEST_F(Arranque, UnosNombresGeneradosMalFormadosSeIgnoranConSuMensaje) {
  const auto anterior = externos::mostrarMensajeError();
  // The messages are silenced, as this test looks only at the notices in the start-up's report.
  externos::mostrarMensajeError() = [](const std::string&, const std::string&) {};
  using J = nlohmann::json;
  // Pieces are [text, translate] pairs.
  const auto piezas = [](std::initializer_list<std::pair<const char*, bool>> ps) {
    // Starts as an array so that no pieces gives [] and not null. J::array is used for lists
    // because nlohmann::json turns braces that hold only pairs with a text first into an object.
    J r = J::array();
    for (const auto& [t, b] : ps) r.push_back(J::array({t, b}));
    return r;
  };
  // A well-formed measure, used as it is in the good cases and as the base of those that add
  // "escrito".
  const J medida{{"clase", "MedidaMejoraPT"}, {"nombre", "A"}, {"piezas", piezas({{"Aerotermia", true}})}};
  // What the add-on wrote in its cost row: an investment, a life and an upkeep.
  const auto conEscrito = [&](J escrito) {
    // Works on a copy, so one case's "escrito" does not reach the next.
    J m = medida;
    m["escrito"] = std::move(escrito);
    return m;
  };
  // A list with a single level, whose pieces and measures are chosen by the case.
  const auto nivel = [&](J p, J medidas) { return J::array({J{{"nombre", "Nivel 1"}, {"piezas", p}, {"medidas", medidas}}}); };
  const struct {
    const char* caso;
    J nombres;
    std::size_t avisos;
  } casos[] = {
      {"no es una lista", 3, 1},
      {"un nivel sin piezas", J::array({J{{"nombre", "Nivel 1"}, {"medidas", J::array()}}}), 1},
      {"piezas que no son pares", nivel(J::array({"Nivel"}), J::array()), 1},
      {"una medida sin clase, la otra bien",
       nivel(piezas({{"Nivel", true}}), J::array({J{{"nombre", "B"}, {"piezas", piezas({{"x", false}})}}, medida})), 1},
      {"todo bien", nivel(piezas({{"Nivel", true}, {" 1", false}}), J::array({medida})), 0},
      {"lo escrito, bien", nivel(piezas({{"Nivel", true}}), J::array({conEscrito(J{{"inversion", 7140.0}, {"vidaUtil", 15}, {"costeMantenimiento", 0}})})), 0},
      {"lo escrito sin su mantenimiento", nivel(piezas({{"Nivel", true}}), J::array({conEscrito(J{{"inversion", 7140.0}, {"vidaUtil", 15}})})), 1},
      {"lo escrito como texto", nivel(piezas({{"Nivel", true}}), J::array({conEscrito("7140")})), 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh project for each case, so that its notices come only from the names stored just
    // below.
    SetUp();
    // The state is stored as JSON text, the form in which the start-up reads it, even when the
    // names inside have the wrong shape.
    guardarEstado(Valor(J{{"nombresGenerados", c.nombres}}.dump()));
    const auto avisos = arrancar().restauracion.avisos;
    ASSERT_EQ(avisos.size(), c.avisos);
    // Ties each notice to the generated names, so that one about some other part of the state
    // cannot make up the count.
    for (const auto& a : avisos) EXPECT_NE(a.find("nombres generados"), std::string::npos) << a;
  }
  externos::mostrarMensajeError() = anterior;
}

// Of 25 notices the first 20 are listed and the other 5 only counted.
TEST(MensajeEstadoNoRestaurado, MuestraLosPrimerosYCuentaElResto) {
  ASSERT_TRUE(preparado);
  std::vector<std::string> avisos;
  for (int i = 1; i <= 25; ++i) avisos.push_back("aviso " + std::to_string(i));
  const std::string m = mensajeEstadoNoRestaurado(avisos);
  // The line break after the number shows that notice 20 is a whole line with more text after it.
  EXPECT_NE(m.find("\n- aviso 20\n"), std::string::npos) << m;
  EXPECT_EQ(m.find("aviso 21"), std::string::npos) << m;
  EXPECT_TRUE(m.ends_with(_C("Otros datos no restaurados:") + " 5")) << m;
  // A list that fits in full has no closing count.
  EXPECT_EQ(mensajeEstadoNoRestaurado({"uno"}).find(_C("Otros datos no restaurados:")), std::string::npos);
}

// A second start-up replaces the add-on's project and what hangs from it, while the interface
// projects pile up and the localities are reused.
TEST_F(Arranque, UnSegundoArranqueSoloDejaLosProyectosDeInterfazYLasLocalidades) {
  arrancar();
  const auto primero = vg().proyecto;
  // Weak pointers, so that the test itself does not keep alive the objects whose release it
  // checks. The old project is held on purpose, through primero.
  const std::weak_ptr<externos::CriterioMejora> criterio = primero->criteriosMejora()[0];
  const std::weak_ptr<interfazTesk::Proyecto> interfaz = primero->proyectoInterfazTesk;
  const std::weak_ptr<interfazTesk::InformacionExtra> extra =
      interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
          {{"proyecto", Valor(primero->proyectoInterfazTesk)}});
  // The record must be alive now, or finding it expired after the second start-up would prove
  // nothing.
  ASSERT_FALSE(extra.expired());
  const auto localidades = interfazTesk::LocalidadTesk::objects().count();
  const auto proyectosInterfaz = interfazTesk::Proyecto::objects().count();

  arrancar();
  EXPECT_NE(vg().proyecto, primero);
  // The old project is still alive in primero, so a count of 1 shows that the registry has dropped
  // it.
  EXPECT_EQ(externos::Proyecto::objects().count(), 1u);
  // Eleven and not twenty-two: the old criteria left the registry before the new ones were
  // counted.
  EXPECT_EQ(externos::CriterioMejora::objects().count(), 11u);
  EXPECT_TRUE(criterio.expired());
  EXPECT_TRUE(extra.expired());
  EXPECT_FALSE(interfaz.expired());
  // The old interface project stays registered beside the new one, hence one more.
  EXPECT_EQ(interfazTesk::Proyecto::objects().count(), proyectosInterfaz + 1);
  EXPECT_EQ(interfazTesk::LocalidadTesk::objects().count(), localidades);
  // Whoever kept the old project keeps it, emptied of what the registries held.
  EXPECT_TRUE(primero->criteriosMejora().empty());
}

TEST_F(Arranque, LaCarpetaDeEscenariosSeCreaConSusPadresOSeDejaComoEsta) {
  // Removes the parent folders too, so the start-up has to create the whole path.
  fs::remove_all(pruebas::carpetaDocumentos());
  InformeArranque informe = arrancar();
  EXPECT_EQ(informe.rutaArchivosEscenarios, carpetaEscenarios());
  EXPECT_TRUE(informe.carpetaEscenariosCreada);
  EXPECT_TRUE(fs::is_directory(carpetaEscenarios()));

  // A file put inside shows that the second start-up neither empties nor recreates the folder.
  tesk::pruebas::escribirBytes(carpetaEscenarios() / "escenario1.json", "{}");
  informe = arrancar();
  EXPECT_FALSE(informe.carpetaEscenariosCreada);
  EXPECT_EQ(tesk::pruebas::leerBytes(carpetaEscenarios() / "escenario1.json"), "{}");

  // Something else already there is left alone too.
  fs::remove_all(carpetaEscenarios());
  // A plain file now takes the folder's path: the start-up must finish without creating the folder
  // or replacing the file.
  tesk::pruebas::escribirBytes(carpetaEscenarios(), "no es una carpeta");
  informe = arrancar();
  EXPECT_FALSE(informe.carpetaEscenariosCreada);
  EXPECT_TRUE(fs::is_regular_file(carpetaEscenarios()));
  // The documents folder outlives the test, and a file left here would keep later start-ups from
  // creating the folder.
  fs::remove(carpetaEscenarios());
}

// A saved state that cannot be read never locks the project: the start-up ends with the defaults, says
// once in the window's language why and where the text stays, and leaves the text as it was.
TEST_F(Arranque, UnEstadoGuardadoIlegibleSeApartaYElProyectoSeAbreConLosCriteriosPorOmision) {
  struct Caso {
    Valor informacion;
    const char* motivo;
  };
  // The columns count from 1: in the first text the "e" after the brace is column 2, and in the
  // third the "N" of NaN is column 18. The last case is valid JSON up to a final byte 0x81, which
  // is no valid UTF-8 by itself, so it fails as text before it can be parsed.
  const Caso casos[] = {
      {Valor("{esto no es JSON"), "is no valid JSON (line 1, column 2)"},
      {Valor("[1]"), "must be a JSON object, not a list"},
      {Valor("{\"numViviendas\": NaN}"), "is no valid JSON (line 1, column 18)"},
      {Valor(5), "is no text"},
      {Valor::bytes("{\"numViviendas\": 2} \x81"), "is no readable text"},
  };
  std::vector<std::pair<std::string, std::string>> mostrados;
  const auto anterior = externos::mostrarMensajeError();
  externos::mostrarMensajeError() = [&](const std::string& m, const std::string& t) { mostrados.emplace_back(m, t); };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.informacion.repr());
    SetUp();
    // Emptied for each case, so that the count of 1 below means one message per start-up.
    mostrados.clear();
    guardarEstado(c.informacion);
    const InformeArranque informe = arrancar();
    ASSERT_TRUE(informe.restauracion.apartado);
    EXPECT_EQ(*informe.restauracion.apartado, c.motivo);
    EXPECT_FALSE(dialogo.abierto);
    // The same values as with no saved state: setting the text aside adds no restore steps.
    EXPECT_EQ(dialogo.valores, (std::vector<int>{10, 100}));
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].first, mensajeEstadoApartado(c.motivo));
    EXPECT_EQ(mostrados[0].second, "Warning");
    // The message has to say what happened, what is used instead, under which name the text stays
    // and what the person can do.
    for (const char* parte : {"cannot be read", "set aside", "default criteria", "«Orvel_Brivant»", "make a copy"})
      EXPECT_NE(mostrados[0].first.find(parte), std::string::npos) << parte << ": " << mostrados[0].first;
    // The JSON library's own error text must not reach the person.
    EXPECT_EQ(mostrados[0].first.find("json.exception"), std::string::npos);
    EXPECT_EQ(informe.numCriterios, informe.proyecto->criteriosMejora().size());
    // The rest of the start-up still runs after the state is set aside, the scenarios folder
    // included.
    EXPECT_TRUE(fs::is_directory(carpetaEscenarios()));
    // The damaged text is still the project's, as it was.
    const auto registro = interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
        {{"proyecto", Valor(informe.proyecto->proyectoInterfazTesk)}, {"nombre", Valor(fabricante)}});
    ASSERT_TRUE(registro);
    EXPECT_TRUE(comun::igualesEstrictos(registro->informacion, c.informacion)) << registro->informacion.repr();
  }
  externos::mostrarMensajeError() = anterior;
}

}  // namespace
}  // namespace complemento
