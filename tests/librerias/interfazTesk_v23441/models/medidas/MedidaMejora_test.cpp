// Declarations of the improvement measures and the measure sets: fields, defaults, limits, choices,
// constructors, text forms, registries and the set's measure list.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::Model;
using modelosBase::TipoCampo;

// Compares the declared fields of the improvement measures and measure sets with tables written by
// hand, then creates objects to check their behaviour. The shared tables of a measure and of a set
// are copied and extended for each subclass, in declaration order, and the one-letter constants
// name the field types in their rows. A second table pairs each kind of measure with its
// constructor, so that the same checks run over all kinds. The remaining tests cover registries,
// defaults, limits, choices, text forms and the links between sets, projects and measures.
constexpr auto F = TipoCampo::Float, C = TipoCampo::Char, B = TipoCampo::Boolean, E = TipoCampo::Choice,
               K = TipoCampo::ForeignKey, U = TipoCampo::OneToOne;
// Stands for a field declared without a default. It differs from Valor(), which is an empty value
// declared as the default, as in the selections of the window measure.
const std::optional<Valor> no;

// Returns a new vector each time, so a test can append the fields of one subclass without touching
// the others. A row gives the name, the type, whether the field must be filled, the default and
// the label, then the minimum and maximum; a link ends with its target class and the name of the
// reverse relation.
std::vector<pruebas::CampoEsperado> camposDeMedida() {
  return {
      {"conjunto", K, false, no, "", {}, {}, {}, &ConjuntoMedidaMejora::clase(), "medidas"},
      {"nombre", C, true, no, "Nombre de la medida de mejora"},
      {"inversion", F, false, Valor(0.0), "Inversión de la medida de mejora", 0.0, comun::limites::kCoste},
      {"vidaUtil", F, false, Valor(15.0), "Vida útil de la medida de mejora", comun::limites::kVidaUtilMinima, comun::limites::kVidaUtil},
      {"costeMantenimiento", F, false, Valor(0.0), "Coste de mantenimiento de la medida de mejora", 0.0, comun::limites::kCoste},
  };
}

// The set points to the project class twice. The foreign key lets a project have several sets,
// while the one-to-one link ties an improved project to a single set. Neither has to be filled.
std::vector<pruebas::CampoEsperado> camposDeConjunto() {
  return {
      {"proyecto", K, false, no, "", {}, {}, {}, &claseProyecto(), "conjuntos"},
      {"proyectoMejorado", U, false, no, "", {}, {}, {}, &claseProyecto(), "conjuntoMejora"},
      {"nombre", C, true, no, "Nombre del conjunto de medidas de mejora"},
      {"caracteristicas", C, false, no, "Características del conjunto de medidas de mejora"},
      {"otrosDatos", C, false, no, "Otros datos del conjunto de medidas de mejora"},
  };
}

// Every kind of measure with its constructor.
const struct {
  const Clase& clase;
  // Each lambda returns a pointer to its own class, which converts to the base pointer here, so
  // one table can hold every constructor.
  std::function<std::shared_ptr<MedidaMejora>()> crear;
  // The name a measure has straight after construction. Four kinds start with the empty value, and
  // the last two rows name themselves.
  Valor nombre;
} tiposDeMedida[] = {
    {MedidaMejora::clase(), [] { return MedidaMejora::crear(); }, Valor()},
    {MedidaMejoraAislamiento::clase(), [] { return MedidaMejoraAislamiento::crear(); }, Valor()},
    {MedidaMejoraHueco::clase(), [] { return MedidaMejoraHueco::crear(); }, Valor()},
    {MedidaMejoraPT::clase(), [] { return MedidaMejoraPT::crear(); }, Valor()},
    {MedidaMejoraEdificioCompleto::clase(), [] { return MedidaMejoraEdificioCompleto::crear(); },
     Valor("Edificio completo")},
    {MedidaMejoraInstalaciones::clase(), [] { return MedidaMejoraInstalaciones::crear(); },
     Valor("Nuevas Instalaciones")},
};

TEST(DeclaracionMedidas, CamposEnOrdenConSusOpciones) {
  cargar();
  pruebas::comprobarCampos(ConjuntoMedidaMejora::clase(), camposDeConjunto());
  auto conjuntoCompleto = camposDeConjunto();
  // Inherited fields come first, so the one field this subclass adds goes at the end of the set's
  // table.
  conjuntoCompleto.push_back({"ruta", C, true, no, "Ruta del archivo cargado"});
  pruebas::comprobarCampos(ConjuntoMedidaMejoraEdificioCompleto::clase(), conjuntoCompleto);

  pruebas::comprobarCampos(MedidaMejora::clase(), camposDeMedida());
  // This class and the next add no fields of their own, so the shared table must match as it
  // stands, with nothing left over.
  pruebas::comprobarCampos(MedidaMejoraEdificioCompleto::clase(), camposDeMedida());
  pruebas::comprobarCampos(MedidaMejoraInstalaciones::clase(), camposDeMedida());

  auto aislamiento = camposDeMedida();
  // 0: not given; else a physical value (limitesFisicos.h).
  aislamiento.push_back({"nuevaU", F, false, Valor(0.0), "Nueva U", comun::limites::kTransmitanciaOpacoMinima, comun::limites::kTransmitancia});
  // The limits are multiplied by 100 because this field is in centimetres, as its label says: a
  // limit of 0.05 would become 5.0 here.
  aislamiento.push_back({"nuevoEspesor", F, false, Valor(0.0), "Nuevo espesor [cm]", comun::limites::kEspesorMinimo * 100.0,
                         comun::limites::kEspesorMaximo * 100.0});
  aislamiento.push_back({"conductividadAislamiento", F, false, Valor(0.0), "Conductividad del aislamiento",
                         comun::limites::kConductividadAislanteMinima, comun::limites::kConductividad});
  for (const char* n : {"aislaFachada", "aislaCubierta", "aislaSuelo", "aislaVertical", "aislaHorizontalInferior",
                        "aislaHorizontalSuperior", "porExterior"})
    aislamiento.push_back({n, B, true, Valor(false), "¿" + std::string(n) + "?"});
  // The numbering starts at 1 and includes 7, in the field name and in the label alike: nuevoPT1
  // goes with bridge 1.
  for (int i = 1; i <= 7; ++i) {
    const std::string n = "nuevoPT" + std::to_string(i);
    aislamiento.push_back({n, F, true, Valor(0.0), "Nueva ψ del puente térmico " + std::to_string(i), 0.0,
                           comun::limites::kTransmitanciaLineal});
  }
  pruebas::comprobarCampos(MedidaMejoraAislamiento::clase(), aislamiento);

  auto hueco = camposDeMedida();
  // The three helpers append to the same table, so the order of the calls below is the expected
  // order of the fields. Without a label, the field's name serves as its label.
  const auto marca = [&](const char* n, std::string etiqueta = "") {
    hueco.push_back({n, B, true, Valor(false), etiqueta.empty() ? n : etiqueta});
  };
  const auto numero = [&](const char* n, double d, const char* etiqueta) { hueco.push_back({n, F, true, Valor(d), etiqueta}); };
  // The default is an empty value and the field may stay unfilled, so a window measure with
  // nothing selected is still valid.
  const auto seleccion = [&](const char* n, const char* etiqueta) { hueco.push_back({n, E, false, Valor(), etiqueta}); };
  marca("UvidrioRadio");
  numero("nuevaUvidrio", 2.0, "U vidrio");
  numero("nuevoFS", 1.0, "G vidrio");
  // The name passed on is a temporary string that lives only until the call ends, so the helper
  // has to copy it into the row.
  for (const char* o : {"Norte", "NO", "NE", "Sur", "SO", "SE", "Oeste", "Este"})
    marca(("huecos" + std::string(o) + "Check").c_str(), "¿" + std::string(o) + "?");
  marca("huecosLucernariosCheck", "¿Lucernario?");
  marca("propiedadesVidrioCheck", "¿Propiedades vidrio?");
  seleccion("libreriaVidriosChoice", "libreriaVidriosChoice");
  marca("claseVentanasRadio");
  seleccion("claseVentanasChoice", "claseVentanasChoice");
  marca("permeabilidadCheck");
  marca("permeabilidadRadio");
  seleccion("permeabilidadChoice", "Permeabilidad");
  numero("permeabilidadAire", 100.0, "Permeabilidad");
  marca("porcentajeMarcoCheck");
  numero("porcentajeMarco", 20.0, "Porcentaje de marco [%]");
  marca("propiedadesMarcoCheck");
  marca("UmarcoRadio");
  numero("nuevaUmarco", 2.0, "U marco");
  seleccion("libreriaMarcosChoice", "libreriaMarcosChoice");
  marca("tieneDobleVentanaCheck");
  seleccion("tipoDobleVentanaChoice", "tipoDobleVentanaChoice");
  marca("dipositivosProteccionCheck");
  // The rows built by the helpers carry neither limits nor choices, hence the scope argument. The
  // choices of permeabilidadChoice are compared in a later test.
  pruebas::comprobarCampos(MedidaMejoraHueco::clase(), hueco, pruebas::Alcance::Declaracion);

  // Parallel to the next array: position 3 is the label "Caja de Persiana" for
  // transmitanciaCajaDePersiana. The same texts, in the same order, must also be the choices of
  // the field tipo, so a new kind of bridge needs an entry in both arrays and a higher loop bound.
  const char* const tipos[] = {"Pilar integrado en fachada",
                               "Pilar en Esquina",
                               "Contorno de hueco",
                               "Caja de Persiana",
                               "Encuentro de fachada con forjado",
                               "Encuentro de fachada con voladizo",
                               "Encuentro de fachada con cubierta",
                               "Encuentro de fachada con suelo en contacto con el aire",
                               "Encuentro de fachada con solera"};
  const char* const transmitancias[] = {
      "transmitanciaPilarEnFachada",    "transmitanciaPilarEnEsquina",     "transmitanciaContornoDeHueco",
      "transmitanciaCajaDePersiana",    "transmitanciaFachadaConForjado",  "transmitanciaFachadaConVoladizo",
      "transmitanciaFachadaConCubierta", "transmitanciaFachadaConSueloAire", "transmitanciaFachadaConSolera"};
  auto pt = camposDeMedida();
  pt.push_back({"tipo", E, true, no, "Tipos de puente termico"});
  for (int i = 0; i < 9; ++i) pt.push_back({transmitancias[i], F, false, no, tipos[i]});
  pruebas::comprobarCampos(MedidaMejoraPT::clase(), pt, pruebas::Alcance::Declaracion);
  EXPECT_EQ(pruebas::textosDe(*MedidaMejoraPT::clase().buscarCampo("tipo")->definicion.opciones),
            std::vector<std::string>(std::begin(tipos), std::end(tipos)));
  // The rows above give no minimum for the transmittances, so it is checked apart.
  for (const char* n : transmitancias) EXPECT_EQ(MedidaMejoraPT::clase().buscarCampo(n)->definicion.minimo, 0.0) << n;
}

TEST(DeclaracionMedidas, RegistrosPropiosYBases) {
  cargar();
  for (const auto& t : tiposDeMedida) EXPECT_TRUE(t.clase.tieneRegistroPropio()) << t.clase.nombre();
  EXPECT_TRUE(ConjuntoMedidaMejora::clase().tieneRegistroPropio());
  EXPECT_TRUE(ConjuntoMedidaMejoraEdificioCompleto::clase().tieneRegistroPropio());

  const auto hueco = MedidaMejoraHueco::crear();
  // The counts are absolute: the registries must hold no measures when the test starts, and these
  // checks must run before the installations measure is created, since that would also be listed
  // under the base class.
  EXPECT_EQ(MedidaMejoraHueco::objects().all<Model>().size(), 1u);
  EXPECT_EQ(MedidaMejora::objects().all<Model>().size(), 1u);  // ancestors list it too
  EXPECT_EQ(MedidaMejoraAislamiento::objects().all<Model>().size(), 0u);

  const auto completo = ConjuntoMedidaMejoraEdificioCompleto::crear({{"nombre", Valor("C")}});
  // No variable holds this set, yet it is counted below, so the registry itself keeps it alive.
  // The base registry then has both sets, and the subclass registry only the first.
  ConjuntoMedidaMejora::crear({{"nombre", Valor("S")}});
  EXPECT_EQ(ConjuntoMedidaMejoraEdificioCompleto::objects().all<Model>().size(), 1u);
  EXPECT_EQ(ConjuntoMedidaMejora::objects().all<Model>().size(), 2u);
  EXPECT_NE(&ConjuntoMedidaMejoraEdificioCompleto::objects(), &ConjuntoMedidaMejora::objects());

  // The installations measure stands on both bases.
  const auto instalaciones = MedidaMejoraInstalaciones::crear();
  EXPECT_TRUE(instalaciones->esInstanciaDe(MedidaMejora::clase()));
  EXPECT_TRUE(instalaciones->esInstanciaDe(InstalacionesAuxiliar::clase()));
  EXPECT_FALSE(completo->esInstanciaDe(MedidaMejora::clase()));
}

TEST(DeclaracionMedidas, ConstructoresNombresYValoresPorDefecto) {
  cargar();
  for (const auto& t : tiposDeMedida) {
    SCOPED_TRACE(t.clase.nombre());
    const auto m = t.crear();
    EXPECT_EQ(m->nombreClase(), t.clase.nombre());
    EXPECT_EQ(m->nombre, t.nombre);
    // The type is compared as well as the value, so an unnamed measure must hold the empty value
    // and not, for instance, an empty text.
    EXPECT_EQ(m->nombre.tipo(), t.nombre.tipo());
    EXPECT_EQ(m->inversion, Valor(0.0));
    EXPECT_EQ(m->vidaUtil, Valor(15.0));
    EXPECT_EQ(m->costeMantenimiento, Valor(0.0));
    // An assertion that stops the test, because the next check asks for the size of a list.
    ASSERT_TRUE(m->datosOriginalTesk.esLista());
    EXPECT_EQ(m->datosOriginalTesk.tamano(), 0u);
    EXPECT_FALSE(m->conjunto);
  }
  // The list given to the constructor ends up in datosOriginalTesk: one element in, size 1.
  EXPECT_EQ(MedidaMejora::crear(Valor::lista({Valor(1)}))->datosOriginalTesk.tamano(), 1u);

  const auto a = MedidaMejoraAislamiento::crear();
  for (const Valor* v : {&a->aislaFachada, &a->aislaCubierta, &a->aislaSuelo, &a->aislaVertical,
                         &a->aislaHorizontalInferior, &a->aislaHorizontalSuperior, &a->porExterior})
    EXPECT_EQ(*v, Valor(false));
  // The first and last of the seven bridges stand for the whole series.
  for (const Valor* v : {&a->nuevaU, &a->nuevoEspesor, &a->conductividadAislamiento, &a->nuevoPT1, &a->nuevoPT7})
    EXPECT_EQ(*v, Valor(0.0));

  const auto h = MedidaMejoraHueco::crear();
  EXPECT_EQ(h->nuevaUvidrio, Valor(2.0));
  EXPECT_EQ(h->nuevoFS, Valor(1.0));  // all the sun's energy: 2.0 lay past the solar factor's range
  EXPECT_EQ(h->permeabilidadAire, Valor(100.0));
  EXPECT_EQ(h->porcentajeMarco, Valor(20.0));
  EXPECT_EQ(h->nuevaUmarco, Valor(2.0));
  for (const Valor* v : {&h->libreriaVidriosChoice, &h->claseVentanasChoice, &h->permeabilidadChoice,
                         &h->libreriaMarcosChoice, &h->tipoDobleVentanaChoice})
    EXPECT_TRUE(v->esNada());
  // The orientations come from the check boxes, which all start as false, so the result is empty.
  EXPECT_TRUE(h->orientaciones().empty());
}

// A named measure is valid: 0.0 passes every limit (a service life's, one year), below it fails.
TEST(DeclaracionMedidas, LimitesEnCeroYPorDebajo) {
  cargar();
  const struct {
    std::function<std::shared_ptr<MedidaMejora>()> crear;
    const char* campo;
    // Rows without a third value use zero; only the service life has a smaller bound of its own to
    // name.
    double minimo = 0.0;
  } casos[] = {
      {[] { return MedidaMejora::crear(); }, "inversion"},
      {[] { return MedidaMejora::crear(); }, "vidaUtil", comun::limites::kVidaUtilMinima},
      {[] { return MedidaMejoraInstalaciones::crear(); }, "costeMantenimiento"},
      {[] { return MedidaMejoraAislamiento::crear(); }, "nuevaU"},
      {[] { return MedidaMejoraAislamiento::crear(); }, "nuevoPT4"},
      {[] { return MedidaMejoraHueco::crear(); }, "nuevoFS"},
      {[] { return MedidaMejoraHueco::crear(); }, "permeabilidadAire"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const auto m = c.crear();
    // The name must be filled, so without this line every measure would already be invalid before
    // its limit is tried.
    m->nombre = "M";
    EXPECT_TRUE(m->esCorrecto()) << ::testing::PrintToString(m->getListaErrores());
    // For nuevaU this is zero although the declared minimum is a physical one, because zero there
    // means that no value was given.
    m->asignar(c.campo, Valor(c.minimo));
    EXPECT_TRUE(m->esCorrecto());
    // Just below the bound, -0.001 in the rows that start at zero. The field under test must be
    // the only one with an error.
    m->asignar(c.campo, Valor(c.minimo - 0.001));
    EXPECT_EQ(pruebas::camposConErrores(*m), std::vector<std::string>{c.campo});
  }
}

TEST(DeclaracionMedidas, SeleccionesDelHuecoYTipoDePuenteTermico) {
  cargar();
  const auto h = MedidaMejoraHueco::crear();
  h->nombre = "H";
  // The first choice is the text of the empty value, so leaving the permeability unselected is
  // valid.
  EXPECT_EQ(pruebas::textosDe(*MedidaMejoraHueco::clase().buscarCampo("permeabilidadChoice")->definicion.opciones),
            (std::vector<std::string>{Valor().str(), "Poco estanco", "Estanco", "Valor conocido"}));
  // The host's selections are held and given back; only permeabilidadChoice checks its choices.
  for (const char* campo :
       {"libreriaVidriosChoice", "claseVentanasChoice", "libreriaMarcosChoice", "tipoDobleVentanaChoice"})
    h->asignar(campo, Valor("Elegido en el host"));
  h->permeabilidadChoice = "Estanco";
  EXPECT_TRUE(h->esCorrecto()) << ::testing::PrintToString(h->getListaErrores());
  EXPECT_EQ(h->libreriaMarcosChoice, Valor("Elegido en el host"));
  // Not one of the four choices. The other selections still hold the host's text, and none of them
  // may appear in the error list.
  h->permeabilidadChoice = "Muy estanco";
  EXPECT_EQ(pruebas::camposConErrores(*h), std::vector<std::string>{"permeabilidadChoice"});

  const auto pt = MedidaMejoraPT::crear();
  pt->nombre = "PT";
  EXPECT_EQ(pruebas::camposConErrores(*pt), std::vector<std::string>{"tipo"});  // transmittances may stay empty
  pt->tipo = "Caja de Persiana";
  EXPECT_TRUE(pt->esCorrecto());
  // Only part of a choice: the text has to match one of them in full, so this fails just as the
  // empty value did.
  pt->tipo = "Caja";
  EXPECT_EQ(pruebas::camposConErrores(*pt), std::vector<std::string>{"tipo"});
}

TEST(DeclaracionMedidas, FormasDeTexto) {
  cargar();
  const auto a = MedidaMejoraAislamiento::crear();
  a->nombre = "Adición de Aislamiento Térmico";
  // Letters outside ASCII are dropped and not replaced by a plain letter, so "Adición" becomes
  // "Adicin" and "Térmico" becomes "Trmico".
  EXPECT_EQ(a->repr(), "MedidaMejoraAislamiento: Adicin de Aislamiento Trmico");
  EXPECT_EQ(MedidaMejoraInstalaciones::crear()->repr(), "MedidaMejoraInstalaciones: Nuevas Instalaciones");
  EXPECT_EQ(ConjuntoMedidaMejoraEdificioCompleto::crear({{"nombre", Valor("Rehabilitación")}})->repr(),
            "ConjuntoMedidaMejoraEdificioCompleto: Rehabilitacin");
  EXPECT_EQ(ConjuntoMedidaMejora::crear({{"nombre", Valor("Conjunto 1")}})->repr(), "ConjuntoMedidaMejora: Conjunto 1");
}

TEST(DeclaracionConjuntos, ConstructorPorCamposYValidacion) {
  cargar();
  const auto p = nuevoProyecto();
  // The constructor accepts conjuntoTesk but does not store the value, since it is not among the
  // declared fields; the attribute stays empty.
  const auto c = ConjuntoMedidaMejoraEdificioCompleto::crear(
      {{"nombre", Valor("C")}, {"proyecto", comoValor(p)}, {"conjuntoTesk", Valor("host")}});
  EXPECT_TRUE(c->conjuntoTesk.esNada());
  EXPECT_EQ(&proyectoDe(c->proyecto), p.get());
  // Giving the project to the constructor is enough for the set to show up in the project's
  // reverse list.
  EXPECT_EQ(comoModelo(*p).inversos<ConjuntoMedidaMejora>("conjuntos"),
            std::vector<std::shared_ptr<ConjuntoMedidaMejora>>{c});
  // The name is already given, so the path is the only required field still missing.
  EXPECT_EQ(pruebas::camposConErrores(*c), std::vector<std::string>{"ruta"});
  c->ruta = "mejorado.ctes";
  EXPECT_TRUE(c->esCorrecto());  // without proyectoMejorado, caracteristicas or otrosDatos

  const auto mejorado = nuevoProyecto();
  enlazar(c->proyectoMejorado, mejorado);
  // The one-to-one link is read back as a single object, where the foreign key above gave a list.
  EXPECT_EQ(comoModelo(*mejorado).inversoUnico<ConjuntoMedidaMejora>("conjuntoMejora"), c);
}

TEST(DeclaracionConjuntos, MedidasDeTodasLasClasesYMedidaDeInstalaciones) {
  cargar();
  const auto conjunto = ConjuntoMedidaMejora::crear({{"nombre", Valor("S")}});
  EXPECT_TRUE(conjunto->inversos<MedidaMejora>("medidas").empty());
  // With no installations measure in the set the getter returns null, so callers must check the
  // result.
  EXPECT_EQ(conjunto->get_medidaMejora_instalaciones(), nullptr);

  std::vector<std::shared_ptr<MedidaMejora>> medidas;
  for (const auto& t : tiposDeMedida) {
    medidas.push_back(t.crear());
    medidas.back()->conjunto = conjunto;
  }
  // A second measure of the same class, linked last, to show which one the getter picks when there
  // are several.
  const auto segunda = MedidaMejoraInstalaciones::crear();
  segunda->conjunto = conjunto;
  medidas.push_back(segunda);
  // The reverse relation returns measures of every subclass in the order in which they were
  // linked.
  EXPECT_EQ(conjunto->inversos<MedidaMejora>("medidas"), medidas);
  // Index 5 is the last row of the table of measure kinds, so adding or moving rows there changes
  // the index needed here.
  EXPECT_EQ(conjunto->get_medidaMejora_instalaciones(), medidas[5]);  // the first of them
}

}  // namespace
}  // namespace interfazTesk
