/*
 * Pins down how a project is declared, created, checked, linked and emptied. Most tests load the
 * models with cargar(), build projects with Proyecto::crear() and then look at the same link from
 * both ends: the member on one object and the reverse relation on the other. The field limits are
 * tried on the already filled project of the ProyectoCompleto fixture instead. The model
 * registries are shared by the whole process and the plain tests do not empty them when they end,
 * so their counts are compared with values taken beforehand, or narrowed to one project.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "ProyectoCompleto.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::TipoCampo;
using pruebas::ProyectoCompleto;

// Compares the declaration with a table of name, type, whether it is required, default and label,
// in declaration order. A field added, moved or relabelled in the model needs the same change
// here; limits and choices are tried in LimitesYOpcionesDeCadaCampo.
TEST(Proyecto, CamposEnOrdenConSusOpciones) {
  cargar();
  constexpr auto F = TipoCampo::Float, C = TipoCampo::Char, B = TipoCampo::Boolean, E = TipoCampo::Choice;
  // An empty optional means that no default is declared. That differs from Valor(), a declared
  // default of none, which idReporte has.
  const std::optional<Valor> no;
  pruebas::comprobarCampos(
      Proyecto::clase(),
      {
          {"tesk", TipoCampo::OneToOne, false, no, ""},
          {"localidad", C, true, no, "Localidad"},
          {"programa", E, true, Valor("Residencial"),
           "Tipo de edificio: Residencial, pequeño terciario o gran terciario"},
          {"numeroVersion", F, true, Valor(2.3), "Número versión TESK"},
          {"tipoEdificio", E, true, no, "Tipo de edificio"},
          {"perfilDeUso", E, true, Valor(""), "Perfil de uso"},
          {"provincia", E, true, no, "Provincia"},
          {"superficie", F, true, no, "Superficie (m²)"},
          {"HE1", E, true, no, "Zona HE1"},
          {"HE4", E, true, no, "Zona HE4"},
          {"NBE", E, true, no, "Zona NBE"},
          {"alturaMediaLibre", F, true, no, "Altura media libre (m)"},
          {"numeroPlantas", F, true, no, "Número de plantas"},
          {"consumoDiarioACS", F, true, no, "Consumo diario de ACS (l/día)"},
          {"ventilacion", F, true, no, "Ventilación del inmueble (ren/h)"},
          {"CTE2020_tipoComprobacion", E, false, Valor("edificioNuevo"),
           "Definición del tipo de verificación del CTE 20202"},
          {"CTE2020_seHanReformadoLasInstalacionesTermicas", B, false, Valor(false),
           "¿Se han reformado las instalaciones térmicas?"},
          {"CTE2020_cumple", B, false, no, "Cumple CTE 2020"},
          {"CTE2020_cumpleHE0", B, false, no, "Cumple HE0"},
          {"CTE2020_cumpleHE1", B, false, no, "Cumple HE1"},
          {"CTE2020_cumpleHE0_enPrimNoRen", B, false, no, "Cumple HE0 - consumo energía primaria no renovable"},
          {"CTE2020_HE0_enPrimNoRen", F, false, no, "HE0 - consumo de energía primaria no renovable"},
          {"CTE2020_HE0_enPrimNoRenLimite", F, false, no, "HE0 - límite del consumo de energía primaria no renovable"},
          {"CTE2020_cumpleHE0_enPrimTotal", B, false, no, "Cumple HE0 - consumo energía primaria total"},
          {"CTE2020_HE0_enPrimTotal", F, false, no, "HE0 - consumo de energía primaria total"},
          {"CTE2020_HE0_enPrimTotalLimite", F, false, no, "HE0 - límite del consumo de energía primaria total"},
          {"CTE2020_cumpleHE1_ULimite", B, false, no, "Cumple HE1 - U límite"},
          {"CTE2020_cumpleHE1_KLimite", B, false, no, "Cumple HE1 - K límite"},
          {"CTE2020_HE1_K", F, false, no, "Coeficiente global de transmisión de calor"},
          {"CTE2020_HE1_KLimite", F, false, no, "Coeficiente global de transmisión de calor límite"},
          {"CTE2020_cumpleHE1_controlSolar", B, false, no, "Cumple HE1 - control solar"},
          {"CTE2020_HE1_controlSolar", F, false, no, "Coeficiente control solar"},
          {"CTE2020_HE1_controlSolarLimite", F, false, no, "Coeficiente control solar límite"},
          {"CTE2020_cumpleHE1_permeabilidadAire", B, false, no, "Cumple HE1 - permeabilidad aire límite"},
          {"CTE2020_cumpleHE1_relacionCambioAire", B, false, no, "Cumple HE1 - relación cambio aire"},
          {"CTE2020_HE1_relacionCambioAire", F, false, no, "Relación cambio aire"},
          {"CTE2020_HE1_relacionCambioAireLimite", F, false, no, "Relación cambio aire límite"},
          {"CTE2020_cumpleHS1_condensacionesIntersticiales", B, false, no, "Condensaciones intersticiales"},
          {"umbralActivacionProteccionSolar", E, false, Valor(300.0),
           "Valor para el proyecto del umbral de radiación incidente sobre el hueco para que se bajen las "
           "persinas (W/m²)"},
          {"colorPersiana", E, false, Valor("blanco"), "Color de las persianas del proyecto"},
          {"desnivelSobreCapitalProvincia", F, false, Valor(0.0), "Desnivel sobre capital de provincia (m)"},
          {"tasaRenovacionEstimadaMedida", F, false, no, "Tasa de renovación estimada o medida"},
          {"idReporte", C, false, Valor(), "id reporte datos"},
      }, pruebas::Alcance::Declaracion);
  // The table has no column for the target of a relation, so the bridge's class is checked apart.
  // Comparing addresses demands that very class object.
  EXPECT_EQ(Proyecto::clase().buscarCampo("tesk")->definicion.destino, &Tesk::clase());
}

TEST(Proyecto, BasesYRegistros) {
  cargar();
  const std::vector<const Clase*> orden{&Proyecto::clase(), &InstalacionesAuxiliar::clase(),
                                        &modelosBase::Model::clase()};
  // The linearization goes from the class itself to its most general base. The class between the
  // project and the model base adds no fields and has no registry of its own.
  EXPECT_EQ(Proyecto::clase().linearizacion(), orden);
  EXPECT_TRUE(InstalacionesAuxiliar::clase().campos().empty());
  EXPECT_FALSE(InstalacionesAuxiliar::clase().tieneRegistroPropio());
  EXPECT_TRUE(Proyecto::clase().tieneRegistroPropio());
  EXPECT_TRUE(Tesk::clase().tieneRegistroPropio());
  EXPECT_TRUE(Tesk::clase().campos().empty());

  // Declaration order in the module: the bridge's base, the bridge, then the project.
  const auto& clases = clasesDelModulo();
  // Finds a class by the address of its Clase object, so the order can be compared as plain
  // numbers.
  const auto posicion = [&](const Clase& c) { return std::find(clases.begin(), clases.end(), &c) - clases.begin(); };
  EXPECT_EQ(posicion(Tesk::clase()), posicion(InstalacionesAuxiliar::clase()) + 1);
  EXPECT_EQ(posicion(Proyecto::clase()), posicion(Tesk::clase()) + 1);
  EXPECT_LT(posicion(Proyecto::clase()), posicion(DatosAdministrativos::clase()));
  EXPECT_LT(posicion(DatosAdministrativos::clase()), posicion(PreciosEnergia::clase()));
  const std::vector<const Clase*> finales{&PreciosEnergia::clase(), &DatosCertificador::clase(),
                                          &DatosGenerales::clase(),  &DatosCliente::clase(),
                                          &DatosInforme::clase(),    &InformacionExtra::clase()};
  // Stepping back six places from the end of a shorter list would be undefined, so the size is
  // asserted first and a failure ends the test here.
  ASSERT_GE(clases.size(), finales.size());
  EXPECT_EQ(std::vector<const Clase*>(clases.end() - finales.size(), clases.end()), finales);
}

TEST(Proyecto, ValoresDeUnProyectoNuevo) {
  cargar();
  const auto p = Proyecto::crear();
  const struct {
    const char* campo;
    Valor valor;
  } casos[] = {
      {"programa", Valor("Residencial")},
      {"numeroVersion", Valor(2.3)},
      {"perfilDeUso", Valor("")},
      {"umbralActivacionProteccionSolar", Valor(300.0)},
      {"colorPersiana", Valor("blanco")},
      {"desnivelSobreCapitalProvincia", Valor(0.0)},
      {"idReporte", Valor()},
      {"CTE2020_tipoComprobacion", Valor("edificioNuevo")},
      {"CTE2020_seHanReformadoLasInstalacionesTermicas", Valor(false)},
      // No default declared: no value.
      {"tipoEdificio", Valor()},
      {"provincia", Valor()},
      {"HE1", Valor()},
      {"HE4", Valor()},
      {"NBE", Valor()},
      {"superficie", Valor()},
      {"CTE2020_cumple", Valor()},
      {"CTE2020_HE1_K", Valor()},
      {"tasaRenovacionEstimadaMedida", Valor()},
      // Set by the constructor.
      {"erroresExportacion", Valor::lista()},
      {"rutaSource", Valor("")},
  };
  // Values are compared by their printed form, and the field name is added so that a failure tells
  // which row it comes from.
  for (const auto& c : casos) EXPECT_EQ(p->valor(c.campo).repr(), c.valor.repr()) << c.campo;
  // This result is a pointer read directly from the object, not through valor() like the fields
  // above. A new project has none yet.
  EXPECT_EQ(p->resultadoIso52016Horario, nullptr);
}

TEST_F(ProyectoCompleto, LimitesYOpcionesDeCadaCampo) {
  // The starting project must be correct, or an error found below could come from the fixture
  // instead of the case. The message is only built when the assertion fails, so front() is not
  // called on an empty list.
  ASSERT_TRUE(p->esCorrecto()) << p->getListaErrores().front();
  // Each row sets one field and says whether that field passes its own check. Limits come in pairs
  // around the edge: a superficie of 0.0 fails and 0.01 passes, while consumoDiarioACS accepts 0.0
  // and fails at -0.5.
  const struct {
    const char* campo;
    Valor valor;
    bool correcto;
  } casos[] = {
      {"superficie", Valor(0.0), false},  // exclusive minimum
      {"superficie", Valor(0.01), true},
      {"alturaMediaLibre", Valor(0.0), false},
      {"numeroPlantas", Valor(0.0), false},
      {"numeroPlantas", Valor(2.5), true},  // not a whole number
      {"consumoDiarioACS", Valor(0.0), true},  // inclusive minimum
      {"consumoDiarioACS", Valor(-0.5), false},
      {"ventilacion", Valor(0.0), true},
      {"ventilacion", Valor(-0.1), false},
      {"superficie", Valor(), false},  // required
      {"localidad", Valor(""), false},
      {"perfilDeUso", Valor(""), true},  // the empty profile is a choice
      {"perfilDeUso", Valor("Intensidad Alta - 24h"), true},
      {"perfilDeUso", Valor("Intensidad Alta - 20h"), false},
      {"umbralActivacionProteccionSolar", Valor(), true},  // no value is a choice
      {"umbralActivacionProteccionSolar", Valor(500.0), true},
      {"umbralActivacionProteccionSolar", Valor(250.0), false},
      {"umbralActivacionProteccionSolar", Valor("300.0"), false},  // numbers, not texts
      {"colorPersiana", Valor("negro"), true},
      {"colorPersiana", Valor("rojo"), false},
      {"programa", Valor("Gran Terciario"), true},
      {"programa", Valor("Terciario"), false},
      {"tipoEdificio", Valor("Local"), true},
      {"tipoEdificio", Valor("Chalet"), false},
      {"HE1", Valor("D3"), true},
      {"HE1", Valor("alpha4"), false},  // a valid zone, not the locality's
      {"HE1", Valor("F1"), false},
      {"HE4", Valor("VI"), false},
      {"NBE", Valor("A"), false},
      {"provincia", Valor("Atlántida"), false},
      {"CTE2020_tipoComprobacion", Valor("reformaMenos25Envolvente"), true},
      {"CTE2020_tipoComprobacion", Valor("reforma"), false},
      {"desnivelSobreCapitalProvincia", Valor(), true},
      {"desnivelSobreCapitalProvincia", Valor(-35.0), true},
  };
  for (const auto& c : casos) {
    // The old value is put back after each case, so the rows do not depend on one another or on
    // their order. A bad superficie left in place would otherwise stay in the project for the rows
    // that follow.
    const Valor antes = p->valor(c.campo);
    p->asignar(c.campo, c.valor);
    EXPECT_EQ(!pruebas::conErrores(*p, c.campo), c.correcto) << c.campo << " = " << c.valor.repr();
    p->asignar(c.campo, antes);
  }
}

TEST(Proyecto, ProvinciasDelHostEnSuOrden) {
  cargar();
  // The expected list is read from the host's own locality data, not typed in here. The size and
  // the first name guard against comparing the models with an empty or reordered list.
  const auto host = pruebas::textosDe(opcionesDelHost(instanciaClaseLocalizacionTesk().getListadoProvincias()));
  ASSERT_EQ(host.size(), 52u);
  EXPECT_EQ(host.front(), "A Coruña");
  for (const Clase* c : {&Proyecto::clase(), &DatosCertificador::clase(), &DatosCliente::clase()}) {
    const auto* provincia = c->buscarCampo("provincia");
    // The field and its choices are asserted before they are dereferenced, since either may be
    // absent and the test has to stop there.
    ASSERT_NE(provincia, nullptr) << c->nombre();
    ASSERT_TRUE(provincia->definicion.opciones) << c->nombre();
    EXPECT_EQ(pruebas::textosDe(*provincia->definicion.opciones), host) << c->nombre();
  }
  // The choices are the same for the certifier and the client, but only the certifier must have a
  // province.
  EXPECT_TRUE(DatosCertificador::clase().buscarCampo("provincia")->definicion.requerido);
  EXPECT_FALSE(DatosCliente::clase().buscarCampo("provincia")->definicion.requerido);
}

TEST(Proyecto, CreaSuPuenteYSusSeisRegistrosEnlazados) {
  cargar();
  const auto p = Proyecto::crear();
  // A second project is needed to show that the records are created for each project and not
  // shared between them.
  const auto otro = Proyecto::crear();

  ASSERT_TRUE(p->tesk);
  EXPECT_EQ(p->tesk->inversoUnico<Proyecto>("proyecto"), p);
  const auto puentes = Tesk::objects().all<Tesk>();
  EXPECT_NE(std::find(puentes.begin(), puentes.end(), p->tesk.get()), puentes.end());

  // Pairs each one-to-one reverse name with the exact class expected behind it.
  const struct {
    const char* inverso;
    const Clase& clase;
  } registros[] = {
      {"preciosEnergia", PreciosEnergia::clase()},       {"datosInforme", DatosInforme::clase()},
      {"datosCliente", DatosCliente::clase()},           {"datosCertificador", DatosCertificador::clase()},
      {"datosAdministrativos", DatosAdministrativos::clase()}, {"datosGenerales", DatosGenerales::clase()},
  };
  for (const auto& r : registros) {
    SCOPED_TRACE(r.inverso);
    const auto registro = p->inversoUnico(r.inverso);
    ASSERT_NE(registro, nullptr);
    // The address comparison accepts only this exact class; an object of a derived class would
    // fail.
    EXPECT_EQ(&registro->claseModelo(), &r.clase);
    EXPECT_EQ(registro->valor("proyecto"), Valor(p));
    // The registry also holds the records of other projects, so it is filtered by this one.
    // Exactly one match shows that creating the project did not register the record twice.
    EXPECT_EQ(r.clase.objects().filter({{"proyecto", Valor(p)}}).size(), 1u);
    EXPECT_NE(otro->inversoUnico(r.inverso), registro);
  }
  // No list-valued reverse relation yet.
  EXPECT_FALSE(p->tieneInverso("informacionExtra"));
}

TEST(Proyecto, TextoConElNombreAdministrativoEnAscii) {
  cargar();
  // Characters outside ASCII are dropped, not replaced: "Peñón" loses both ñ and ó and becomes
  // "Pen". A name held as encoded bytes gives the same kind of result, an empty name leaves the
  // label bare, and a name of none is printed as None.
  const struct {
    Valor nombre;
    const char* texto;
  } casos[] = {
      {Valor("Edificio Peñón"), "Proyecto: Edificio Pen"},
      {Valor::bytes(comun::aCodigo("Cañada Real")), "Proyecto: Caada Real"},
      {Valor(""), "Proyecto: "},
      {Valor(), "Proyecto: None"},
  };
  const auto p = Proyecto::crear();
  for (const auto& c : casos) {
    p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = c.nombre;
    EXPECT_EQ(p->repr(), c.texto);
  }
  // With the administrative record deleted there is no name to print, so the text has to fall back
  // to the project's id instead of reading through the missing link.
  p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->delete_();
  EXPECT_EQ(p->repr(), "Proyecto sin datosAdministrativos: " + std::to_string(p->id()));
}

TEST(Proyecto, ResetTodosObjetosConservaProyectosYLocalidades) {
  cargar();
  const auto p = Proyecto::crear();
  // Gives the project an entry in a list-valued reverse relation, so that the check after the
  // reset has something that must disappear.
  InformacionExtra::crear(Valor("Orvel"), Valor("{}"))->proyecto = p;
  // Both counts are taken just before the reset because earlier tests may have left projects
  // registered. Without at least one locality, finding the same count afterwards would prove
  // nothing.
  const std::size_t proyectos = Proyecto::objects().count();
  const std::size_t localidades = LocalidadTesk::objects().count();
  ASSERT_GT(localidades, 0u);

  Proyecto::resetTodosObjetos();

  EXPECT_EQ(Proyecto::objects().count(), proyectos);
  EXPECT_EQ(LocalidadTesk::objects().count(), localidades);
  for (const Clase* c : clasesDelModulo()) {
    // Projects and localities are the two kinds that survive, and InstalacionesAuxiliar has no
    // registry of its own to count. Every other class of the module must be empty, so a class
    // newly added to the module is covered without touching this test.
    if (c == &Proyecto::clase() || c == &LocalidadTesk::clase() || c == &InstalacionesAuxiliar::clase()) continue;
    EXPECT_EQ(c->objects().count(), 0u) << c->nombre();
  }
  // The surviving project keeps no link to what was emptied.
  EXPECT_FALSE(p->tesk);
  EXPECT_TRUE(p->inversos("informacionExtra").empty());
  EXPECT_EQ(p->repr(), "Proyecto sin datosAdministrativos: " + std::to_string(p->id()));
}

TEST(Proyecto, EtiquetaDeVersionSegunElPrograma) {
  cargar();
  const auto p = Proyecto::crear();
  // The label is "TESKv", the number with its decimal, a space and the program with its inner
  // spaces removed: the integer 3 and "Gran Terciario" give "TESKv3.0 GranTerciario". The ñ is
  // kept here, unlike in the project's printed text. An empty program or none gives no label at
  // all.
  const struct {
    Valor programa, numero;
    std::optional<std::string> version;
  } casos[] = {
      {Valor("Residencial"), Valor(2.3), "TESKv2.3 Residencial"},
      {Valor("Pequeño Terciario"), Valor(2.3), "TESKv2.3 PequeñoTerciario"},
      {Valor("Pequeño Terciario"), Valor(2.0), "TESKv2.0 PequeñoTerciario"},
      {Valor("Gran Terciario"), Valor(std::int64_t{3}), "TESKv3.0 GranTerciario"},
      {Valor(""), Valor(2.3), std::nullopt},
      {Valor(), Valor(2.3), std::nullopt},
  };
  for (const auto& c : casos) {
    p->programa = c.programa;
    p->numeroVersion = c.numero;
    EXPECT_EQ(p->version(), c.version) << c.programa.repr();
  }
}

TEST(Proyecto, ConjuntosYErroresDeExportacion) {
  cargar();
  const auto p = Proyecto::crear();
  EXPECT_FALSE(p->tieneConjuntos());  // an empty list is no set
  EXPECT_TRUE(p->getErroresExportacion().empty());

  // A list is used as the host set because it has an identity of its own, which the next checks
  // rely on.
  const Valor conjuntoHost = Valor::lista({Valor("Conjunto 1")});
  p->annadirConjunto(conjuntoHost);
  ASSERT_EQ(p->tesk->listadoConjuntosMMUsuario.elementos().size(), 1u);
  // Equal contents would not be enough: the bridge must hold the very object that was passed in,
  // so that a later change to it is seen from both places.
  EXPECT_TRUE(p->tesk->listadoConjuntosMMUsuario.elementos()[0].mismoObjeto(conjuntoHost));
  // tieneConjuntos() looks at the sets linked to the project, as BorrarConjuntoPorNombre shows,
  // and adding to the host's list links none.
  EXPECT_FALSE(p->tieneConjuntos());  // the host's list only

  const auto cliente = DatosCliente::crear();
  // The faulty object is put straight into the project's list. getErroresExportacion() then runs
  // the checks of each listed object and returns its class, the object and its errors.
  p->erroresExportacion.elementosLista().push_back(Valor(cliente));
  auto errores = p->getErroresExportacion();
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0].clase, &DatosCliente::clase());
  EXPECT_EQ(errores[0].objeto, cliente);
  EXPECT_EQ(errores[0].errores.size(), 6u);  // its six required texts are empty
  cliente->nombre = Valor("Ana");  // asked again at each call
  // The list stores the object, not its errors, so filling in one of the six required texts brings
  // the count down to five without registering anything again.
  EXPECT_EQ(p->getErroresExportacion()[0].errores.size(), 5u);
}

// Neither takes its argument by default: a call that leaves out the host set or the name does not
// compile, instead of adding a none to the host's list or looking for a set without a name.
template <class P>
concept annadeSinObjeto = requires(P& p) { p.annadirConjunto(); };
// The call has to depend on the template parameter P: then an ill-formed call makes the concept
// false, where the same expression written for Proyecto directly would stop the compilation.
template <class P>
concept borraSinNombre = requires(P& p) { p.borrarConjunto(); };
static_assert(!annadeSinObjeto<Proyecto> && !borraSinNombre<Proyecto>);

TEST(Proyecto, BorrarConjuntoPorNombre) {
  cargar();
  const auto p = Proyecto::crear();
  const auto otro = Proyecto::crear();
  // Creates a set already linked to its project and named, the two things borrarConjunto() goes
  // by.
  const auto nuevo = [](const std::shared_ptr<Proyecto>& proyecto, const char* nombre) {
    return ConjuntoMedidaMejora::crear({{"proyecto", Valor(proyecto)}, {"nombre", Valor(nombre)}});
  };
  const auto a = nuevo(p, "A");
  const auto b = nuevo(p, "B");
  const auto ajeno = nuevo(otro, "C");
  EXPECT_TRUE(p->tieneConjuntos());
  const auto registrados = [] { return ConjuntoMedidaMejora::objects().count(); };
  // The registry holds the sets of every project, so the tests below compare it with this count
  // and not with a fixed number.
  const auto antes = registrados();

  // A name the project's sets do not bear, also one another project's set bears: nothing changes.
  for (const char* nombre : {"X", "C"}) {
    SCOPED_TRACE(nombre);
    EXPECT_THROW(p->borrarConjunto(Valor(nombre)), comun::ErrorComplemento);
    // The whole vector is compared, so the two sets must still be there and still in the order in
    // which they were created.
    EXPECT_EQ(p->inversos<ConjuntoMedidaMejora>("conjuntos"), (std::vector<std::shared_ptr<ConjuntoMedidaMejora>>{a, b}));
    EXPECT_EQ(registrados(), antes);
  }

  p->borrarConjunto(Valor("A"));
  EXPECT_EQ(p->inversos<ConjuntoMedidaMejora>("conjuntos"), (std::vector<std::shared_ptr<ConjuntoMedidaMejora>>{b}));
  // The set leaves the registry as well as the project's list. The variable a still keeps the
  // object alive, so the lower count comes from the deletion itself and not from the last
  // reference going away.
  EXPECT_EQ(registrados(), antes - 1);
  // The other project's list is checked at the end too, because a deletion that searched the
  // shared registry carelessly could reach sets outside p.
  EXPECT_EQ(otro->inversos<ConjuntoMedidaMejora>("conjuntos"), (std::vector<std::shared_ptr<ConjuntoMedidaMejora>>{ajeno}));
}

}  // namespace
}  // namespace interfazTesk
