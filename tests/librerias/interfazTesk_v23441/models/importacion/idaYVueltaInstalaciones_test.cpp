// Openings, devices, bridges, patterns and installations exported as a gbXML and Quil pair and
// imported into a fresh project: every field as it was, links included, but for the differences the
// table below names with their reason; and an id the pair holds twice, read from its first element.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "../registrosModelo.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;
using modelosBase::Model;

// An opening given by its area alone.
bool sinDimensiones(const Model& o) {
  // Both dimensions must be unset and the area set. An opening with even one dimension is not
  // covered by the exemption and has its length and height compared like any other field.
  const auto dada = [&](const char* campo) { return o.valor(campo).verdad(); };
  return !dada("longitud") && !dada("altura") && dada("superficie");
}

// A difference the pair cannot carry: the field of objects of `clase` (or of its subclasses), why;
// with `cuando`, only for the objects it holds for.
struct DiferenciaPrevista {
  const char* clase;
  const char* campo;
  const char* motivo;
  // Left null in the rows that apply unconditionally. When set, it is asked of the original
  // object, never of the imported one.
  bool (*cuando)(const Model&) = nullptr;
};
// A row switches off the comparison of its field for the named class and everything derived from
// it, so a new row should be as narrow as possible: the most derived class that has the
// difference, and a condition if only some objects show it.
const DiferenciaPrevista kDiferencias[] = {
    {"Hueco", "longitud", "an opening given by its area alone is written √area wide and high", sinDimensiones},
    {"Hueco", "altura", "an opening given by its area alone is written √area wide and high", sinDimensiones},
    {"Retranqueo", "altura", "only the setback's depth travels; height and width come from the opening"},
    {"Retranqueo", "anchura", "only the setback's depth travels; height and width come from the opening"},
    {"Voladizo", "altura", "the overhang takes the opening's height"},
    {"EquipoGeneracion", "combustible", "one gbXML biogas kind: Biocarburante and Biomasa/Renovable come back as BiomasaDens"},
    {"CalderaConocida", "rendACSConocido", "the gbXML writes one efficiency, read back for every service served"},
    {"CalderaConocida", "rendCalConocido", "the gbXML writes one efficiency, read back for every service served"},
    {"CalderaConocida", "rendRefConocido", "the gbXML writes one efficiency, read back for every service served"},
    {"CalderaEstimada", "supACS", "a hot-water-only boiler's coverage is not written; it comes back as its zone's area"},
    {"CalderaConocida", "supACS", "the known boiler's writer writes its heating coverage only"},
    {"Iluminacion", "controlDeLaIluminacion", "no element of either document carries it"},
    {"Iluminacion", "superficieConControlIluminacion", "no element of either document carries it"},
    {"Hueco", "tieneDobleVentana", "no element of either document carries it"},
    {"Hueco", "conjunto", "measure sets do not travel"},
    {"Instalacion", "medida", "measure sets do not travel"},
    {"Model", "datosOriginalTesk", "the host's arrays do not travel"},
};

// Looks for a row whose field matches and whose class appears anywhere in the object's
// linearization. That is how one row for EquipoGeneracion serves each generator class, and how the
// row for Model reaches objects of every family.
bool diferenciaPrevista(const Model& o, const std::string& campo) {
  for (const DiferenciaPrevista& d : kDiferencias)
    if (campo == d.campo)
      for (const modelosBase::Clase* c : o.claseModelo().linearizacion())
        if (c->nombre() == d.clase && (!d.cuando || d.cuando(o))) return true;
  return false;
}

// How an object is told in a link: class and name.
std::string firma(const std::shared_ptr<comun::ObjetoModelo>& o) {
  // A real signature contains a colon, so "-" cannot collide with one: two empty links compare
  // equal, and an empty link against a set one is reported.
  if (!o) return "-";
  const auto& m = dynamic_cast<const Model&>(*o);
  // An object without a name still gets a signature, its class followed by a bare colon. Two
  // objects of the same class and name are indistinguishable here, so a link swapped between such
  // twins would go unnoticed.
  const auto nombre = m.buscarValor("nombre");
  return m.nombreClase() + ":" + (nombre ? nombre->str() : "");
}

// Fields and plain attributes that differ, as "Clase.campo: original ≠ importado".
void comparar(const Model& original, const Model& importado, std::vector<std::string>& diferencias) {
  // A class mismatch is reported once and ends the comparison, because the list of fields below is
  // taken from the original's class and the imported object may not have them.
  const std::string clase = original.nombreClase();
  if (importado.nombreClase() != clase) {
    diferencias.push_back(clase + " ≠ " + importado.nombreClase());
    return;
  }
  std::vector<std::string> nombres;
  // The link to the project is skipped because the import fills a new project; each object is
  // reached through its project's own lists anyway.
  for (const auto* campo : original.claseModelo().campos())
    if (campo->nombre != "proyecto") nombres.push_back(campo->nombre);
  // Some classes hold these names as plain attributes instead of declared fields, so the field
  // list above would miss them. A name is added only when the class has it as an attribute and not
  // as a field, which keeps it from being compared twice.
  for (const char* atributo : {"modoDefinicion", "tipo", "tipoMarco", "potencia", "Bcomb", "rendCombustion", "estadoCaldera",
                               "rendNominalCal", "rendNominalACS", "rendNominalRef"})
    if (!original.claseModelo().buscarCampo(atributo) && original.claseModelo().buscarAtributo(atributo)) nombres.push_back(atributo);
  for (const std::string& nombre : nombres) {
    if (diferenciaPrevista(original, nombre)) continue;
    const Valor a = original.valor(nombre), b = importado.valor(nombre);
    // Links are judged by signature, since the two objects live in different projects and can
    // never be the same instance.
    const bool relacion = original.claseModelo().buscarCampo(nombre) && original.claseModelo().buscarCampo(nombre)->esRelacion();
    // Numbers travel as texts of 12 significant digits.
    const bool cercanos = a.esFlotante() && b.esNumero() && std::abs(a.numero() - b.numero()) <= 1e-9 * std::max(1.0, std::abs(a.numero()));
    // The tolerance is relative above 1 and absolute below: for an original of 1200 it is 1.2e-6,
    // for 0.05 it is 1e-9. It applies only when the original is a float; otherwise the values must
    // be equal and be both texts or both not, so a number that comes back as text is a difference.
    const bool iguales = relacion ? firma(a.objeto()) == firma(b.objeto()) : cercanos || (a == b && a.esTexto() == b.esTexto());
    if (!iguales)
      diferencias.push_back(clase + "." + nombre + ": " + (relacion ? firma(a.objeto()) : a.repr()) + " ≠ " +
                            (relacion ? firma(b.objeto()) : b.repr()));
  }
}

// The project's objects of a family, in the order the import makes them.
enum class Grupo { Generador, Iluminacion, AirePrimario, Ventilador, Bomba, Otro };
// The first family name met in the class's linearization decides, so known, estimated and curve
// variants of a generator all land in the same group without being listed here.
Grupo grupoDe(const Model& i) {
  for (const modelosBase::Clase* c : i.claseModelo().linearizacion()) {
    const std::string& n = c->nombre();
    if (n == "EquipoGeneracion") return Grupo::Generador;
    if (n == "Iluminacion") return Grupo::Iluminacion;
    if (n == "AirePrimario") return Grupo::AirePrimario;
    if (n == "Ventilador") return Grupo::Ventilador;
    if (n == "Bomba") return Grupo::Bomba;
  }
  // An installation in this group is never returned by instalaciones, whose loop does not name it,
  // whatever the value of its filter flag.
  return Grupo::Otro;
}

// The chiller the import has no row for, though it is an estimated heat pump.
constexpr const char* kEnfriadoraVariable = "Máquina frigorífica - Caudal Ref. Variable";

// The installations the pair carries, by their class (others: not written, or no class on import),
// but the chiller of variable refrigerant flow.
bool viaja(const Model& i) {
  // Exact class names, not families: a derived class that is not listed, such as
  // CalderaEstimadaPorCurva, does not travel even though its relatives do.
  static const std::set<std::string> clases{"CalderaEstimada", "CalderaConocida", "EfectoJouleEstimada", "CalderaElectricaEstimada",
                                            "BombaDeCalorEstimada", "IluminacionConocida", "IluminacionEstimada", "AirePrimario",
                                            "VentiladorConocido", "VentiladorEstimado", "BombaConocida", "BombaEstimada"};
  // The class alone does not settle the matter for BombaDeCalorEstimada, because its type decides
  // whether the import can make it: "Bomba de Calor" travels, the variable refrigerant flow
  // chiller does not.
  return clases.contains(i.nombreClase()) &&
         !(i.nombreClase() == "BombaDeCalorEstimada" && i.valor("tipo") == Valor(kEnfriadoraVariable));
}

// Sorts by family and keeps the project's own order within each one. The comparison pairs
// originals with imports by position, so a boiler added after a lamp must still come before it
// here, as it does in the import.
std::vector<std::shared_ptr<Model>> instalaciones(const Model& p, bool soloLasQueViajan) {
  std::vector<std::shared_ptr<Model>> r;
  for (const Grupo g : {Grupo::Generador, Grupo::Iluminacion, Grupo::AirePrimario, Grupo::Ventilador, Grupo::Bomba})
    for (const auto& i : p.inversos("instalaciones"))
      if (grupoDe(*i) == g && (!soloLasQueViajan || viaja(*i))) r.push_back(i);
  return r;
}

bool enMuroExterior(const Hueco& h) {
  // An opening without a wall counts as not being on an exterior one, so it is not expected back.
  const auto muro = h.cerramiento.get();
  return muro && muro->nombreClase().starts_with("FachadaExterior");
}

template <class T>
std::shared_ptr<T> con(std::shared_ptr<T> o, const pruebas::Campos& campos) {
  // Fields are set by name on an object that already exists, and the same pointer is returned, so
  // a creation and its values can be written as one expression.
  for (const auto& [nombre, valor] : campos) o->asignar(nombre, valor);
  return o;
}

// One object of every class of the families the pair carries, on the project's first exterior wall
// and first zone: each opening class with its devices (both awning cases), bridges, a pattern of two
// polygons on a wall and a window, each generator class of the import with both tank kinds, both
// lighting modes, primary air, known and estimated fans and pumps.
void anadirFamilias(const std::shared_ptr<Proyecto>& p) {
  std::shared_ptr<Model> muro;
  // The loop runs through every wall, but the check on muro keeps the first match, so everything
  // built below hangs from the same element.
  for (const auto& c : comoModelo(*p).inversos("cerramientos"))
    if (!muro && c->nombreClase().starts_with("FachadaExterior")) muro = c;
  // A fatal assertion returns only from this helper, which is why it has to be void. The test that
  // called it carries on with the failure already recorded.
  ASSERT_TRUE(muro);
  const auto zona = comoModelo(*p).inversos<Zona>("zonas").at(0);
  const Valor P = comoValor(p), Z(zona);

  // The area agrees with the dimensions, 1.2 × 1.5 = 1.8, and both dimensions are given, so the
  // exemption for openings known by area alone does not apply and length and height are really
  // compared.
  const auto ventana = HuecoEstimado::crear({.proyecto = P, .cerramiento = Valor(muro), .nombre = Valor("Ventana construida"),
                                             .superficie = Valor(1.8), .longitud = Valor(1.2), .altura = Valor(1.5),
                                             .multiplicador = Valor(2.0), .porcMarco = Valor(25.0), .permeabilidad = Valor(9.0),
                                             .absortividad = Valor(0.6), .tipoVidrio = Valor("Doble bajo emisivo"), .tipoMarco = Valor("PVC")});
  // Devices point at their opening, and the comparison later finds them from the opening's side by
  // relation name. The overhang's height is left unset because the table exempts it.
  Voladizo::crear({.hueco = Valor(ventana), .longitud = Valor(0.6), .distancia = Valor(0.2)});
  LamasHorizontales::crear({.hueco = Valor(ventana), .angulo = Valor(45.0), .transmisividad = Valor(0.0), .reflectividad = Valor(0.7)});
  Retranqueo::crear({.hueco = Valor(ventana), .profundidad = Valor(0.25)});
  const auto puerta = PuertaEstimada::crear({.proyecto = P, .cerramiento = Valor(muro), .nombre = Valor("Puerta construida"),
                                             .superficie = Valor(2.1), .longitud = Valor(1.0), .altura = Valor(2.1),
                                             .porcMarco = Valor(100.0), .tipoMarco = Valor("Madera")});
  // The two awning types sit on different openings because an opening is read as having a single
  // awning. Type A goes on the door at 30 degrees with opaque cloth, type B on the known window at
  // 90 with translucent cloth.
  Toldo::crear({.hueco = Valor(puerta), .tipo = Valor("A"), .tipoTejido = Valor("opaco"), .angulo = Valor(30.0)});
  LamasVerticales::crear({.hueco = Valor(puerta), .angulo = Valor(60.0), .transmisividad = Valor(0.2), .reflectividad = Valor(0.3)});
  // Given by area only, so this is the object that exercises the conditional rows of the table: it
  // is written as √1.0 = 1 wide and 1 high, and those two fields are skipped for it.
  const auto conocida = HuecoConocido::crear({.proyecto = P, .cerramiento = Valor(muro), .nombre = Valor("Ventana conocida"),
                                              .superficie = Valor(1.0), .porcMarco = Valor(30.0), .UvidrioConocido = Valor(2.8),
                                              .GvidrioConocido = Valor(0.75), .UmarcoConocido = Valor(3.2)});
  Toldo::crear({.hueco = Valor(conocida), .tipo = Valor("B"), .tipoTejido = Valor("translúcido"), .angulo = Valor(90.0)});

  // The bridge receives its wall on creation, as a Cerramiento, hence the cast; the remaining
  // fields are set by name afterwards.
  con(PuenteTermico::crear(std::dynamic_pointer_cast<Cerramiento>(muro)),
      {{"nombre", Valor("Jamba construida")}, {"tipo", Valor("Jamba")}, {"transmitanciaTermicaLineal", Valor(0.45)}, {"longitud", Valor(3.2)}});
  const auto patron = con(modelosBase::nuevo<PatronSombra>(), {{"proyecto", P}, {"nombre", Valor("Torre")}});
  // Each pass makes a rectangle whose corners run round from the lower left: for a = -40 the
  // azimuths are -40, -25, -25, -40 and the elevations 0, 0, 25.5, 25.5. The second one spans 20
  // to 35, so the order of the polygons can be told apart.
  for (double a : {-40.0, 20.0})
    con(modelosBase::nuevo<PoligonoSombra>(),
        {{"patronSombra", Valor(patron)}, {"acimut1", Valor(a)}, {"elevacion1", Valor(0.0)}, {"acimut2", Valor(a + 15)},
         {"elevacion2", Valor(0.0)}, {"acimut3", Valor(a + 15)}, {"elevacion3", Valor(25.5)}, {"acimut4", Valor(a)}, {"elevacion4", Valor(25.5)}});
  // The pattern is linked from a wall and from a window so that both lists compared later, shaded
  // elements and shaded openings, have something in them.
  muro->asignar("patronSombra", Valor(patron));
  ventana->patronSombra = patron;

  // A generator that serves hot water, which is the condition for its tank to be written. The
  // estimated tank below is therefore expected back and compared field by field.
  const auto termo = con(EfectoJouleEstimada::crear(), {{"proyecto", P}, {"nombre", Valor("Termo")}, {"zona", Z}, {"servicioACS", Valor(true)},
                                                         {"supACS", Valor(60.0)}, {"rendNominal", Valor(100.0)}});
  con(DepositoAcumulacionEstimado::crear(), {{"equipoGeneracion", Valor(termo)}, {"volumen", Valor(150.0)}, {"multiplicador", Valor(1.0)},
                                             {"tipoAislamiento", Valor("Lana Mineral")}, {"espesorAislamiento", Valor(0.05)}});
  // Serves both heating and hot water, because an estimated boiler's tank is written only in that
  // form. Its hot water coverage of 80 is not compared, as the table exempts it.
  const auto caldera = con(CalderaEstimada::crear(),
                           {{"proyecto", P}, {"nombre", Valor("Caldera estimada")}, {"zona", Z}, {"combustible", Valor("Gas Natural")},
                            {"potencia", Valor(24.0)}, {"servicioACS", Valor(true)}, {"servicioCal", Valor(true)}, {"supCal", Valor(100.0)},
                            {"supACS", Valor(80.0)}, {"tipo", Valor("Caldera Estándar")}, {"Bcomb", Valor(0.85)},
                            {"rendCombustion", Valor(92.0)}, {"estadoCaldera", Valor("Antigua con aislamiento medio")},
                            {"fraccionPotenciaTotalAportada", Valor(1.0)}, {"fraccionPotenciaEntra", Valor(0.0)}});
  con(DepositoAcumulacionDefecto::crear(), {{"equipoGeneracion", Valor(caldera)}, {"volumen", Valor(200.0)}, {"multiplicador", Valor(2.0)},
                                            {"temperaturaAlta", Valor(70.0)}});
  // Has no zone, unlike the boilers around it, so the empty link is also taken through the round
  // trip.
  con(CalderaElectricaEstimada::crear(), {{"proyecto", P}, {"nombre", Valor("Caldera eléctrica")}, {"servicioCal", Valor(true)},
                                          {"supCal", Valor(50.0)}, {"tipo", Valor("Caldera Condensación")}, {"rendNominal", Valor(98.0)}});
  // Its heating efficiency is exempt in the table, so what this boiler checks is the remaining
  // fields, among them the fuel, the type and the heating coverage of 120.
  con(CalderaConocida::crear(), {{"proyecto", P}, {"nombre", Valor("Caldera conocida")}, {"zona", Z}, {"combustible", Valor("Gasóleo-C")},
                                 {"servicioCal", Valor(true)}, {"supCal", Valor(120.0)}, {"tipo", Valor("Caldera Baja Temperatura")},
                                 {"rendCalConocido", Valor(90.0)}});
  // The type matters here: with "Bomba de Calor" this class travels, while the same class with the
  // variable refrigerant flow type is left out of the import.
  con(BombaDeCalorEstimada::crear(),
      {{"proyecto", P}, {"nombre", Valor("Bomba construida")}, {"zona", Z}, {"tipo", Valor("Bomba de Calor")}, {"servicioCal", Valor(true)},
       {"servicioRef", Valor(true)}, {"supCal", Valor(100.0)}, {"supRef", Valor(100.0)}, {"antiguedad", Valor("Entre 5 y 10 años")},
       {"tipoBombaDeCalor", Valor("Aire-Agua")}, {"existenVariosGeneradores", Valor(false)}, {"rendNominalCal", Valor(250.0)},
       {"rendNominalRef", Valor(300.0)}, {"fraccionPotenciaAportada", Valor(1.0)}, {"fraccionPotenciaEntra", Valor(0.0)}});

  con(IluminacionConocida::crear(), {{"proyecto", P}, {"nombre", Valor("Luz conocida")}, {"zona", Z}, {"potenciaInstalada", Valor(1200.0)},
                                     {"superficie", Valor(100.0)}, {"iluminanciaMediaHorizontal", Valor(500.0)},
                                     {"actividad", Valor("Administrativo en general")}, {"esZonaRepresentacion", Valor(true)}});
  con(IluminacionEstimada::crear(), {{"proyecto", P}, {"nombre", Valor("Luz estimada")}, {"tipoLampara", Valor("LED")}, {"superficie", Valor(40.0)},
                                     {"iluminanciaMediaHorizontal", Valor(300.0)}, {"actividad", Valor("Zonas comunes")}});
  con(AirePrimario::crear(), {{"proyecto", P}, {"nombre", Valor("UTA")}, {"zona", Z}, {"caudal", Valor(250.5)},
                              {"tieneRecuperadorDeCalor", Valor(true)}, {"rendEstRecuperador", Valor(70.0)}});
  con(VentiladorConocido::crear(), {{"proyecto", P}, {"nombre", Valor("Extractor")}, {"tipo", Valor("Ventilador de caudal constante")},
                                    {"servicio", Valor("Calefacción")}, {"consumo", Valor(1500.0)}});
  // Together with the estimated pump below, this covers both values of funcionaCuandoNoHayDemanda.
  // Only the pump, where it is true, also gives season hours and a fraction of power without
  // demand.
  con(VentiladorEstimado::crear(), {{"proyecto", P}, {"nombre", Valor("Impulsión")}, {"zona", Z}, {"tipo", Valor("Ventilador de caudal constante")},
                                    {"servicio", Valor("Refrigeración")}, {"potencia", Valor(2.5)}, {"numeroHorasHayDemanda", Valor(1000.0)},
                                    {"funcionaCuandoNoHayDemanda", Valor(false)}});
  con(BombaConocida::crear(), {{"proyecto", P}, {"nombre", Valor("Retorno")}, {"tipo", Valor("Bomba de caudal constante")},
                               {"servicio", Valor("ACS")}, {"consumo", Valor(850.5)}});
  con(BombaEstimada::crear(), {{"proyecto", P}, {"nombre", Valor("Primario")}, {"tipo", Valor("Bomba de caudal constante")},
                               {"servicio", Valor("ACS")}, {"potencia", Valor(12.0)}, {"numeroHorasHayDemanda", Valor(2000.0)},
                               {"funcionaCuandoNoHayDemanda", Valor(true)}, {"numeroHorasTemporada", Valor(4000.0)},
                               {"fraccionPotenciaNoHayDemanda", Valor(0.25)}});
}

// Fixture for the whole round trip. A test gets a project, exports it to a pair of texts and
// imports them into another project; the notices of the latest import stay in the fixture for the
// test to read.
class IdaYVuelta : public pruebas::EntornoQuil {
protected:
  // Static so that a lambda without captures can call it too.
  static std::shared_ptr<Proyecto> muestra(const char* archivo) {
    return pruebas::proyectoDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
  }

  // `p` exported and imported into a new project.
  std::shared_ptr<Proyecto> idaYVuelta(const Proyecto& p) { return importar(pruebas::parExportado(p)); }

  // The first text is the gbXML and the second the Quil document. Each call replaces the stored
  // notices, so they must be read before importing again.
  std::shared_ptr<Proyecto> importar(const std::pair<std::string, std::string>& textos) {
    auto importado = nuevoProyecto();
    avisos = pruebas::importarTextos(*importado, textos.first, textos.second);
    return importado;
  }

  // Every family of `p` against the import's.
  std::vector<std::string> diferencias(const Proyecto& original, const Proyecto& importado) {
    const modelosBase::Model &p = comoModelo(original), &q = comoModelo(importado);
    std::vector<std::string> d;
    // Only openings on exterior walls are expected back. The imported side is taken whole, so one
    // opening too many shows up in the count.
    std::vector<std::shared_ptr<Hueco>> huecos;
    for (const auto& h : p.inversos<Hueco>("huecos"))
      if (enMuroExterior(*h)) huecos.push_back(h);
    const auto importados = q.inversos<Hueco>("huecos");
    // Non-fatal on purpose: fatal assertions cannot be used in a function that returns a value.
    // The loops stop at the shorter list, so a wrong count still yields the differences of the
    // pairs that exist.
    EXPECT_EQ(importados.size(), huecos.size());
    for (std::size_t i = 0; i < std::min(huecos.size(), importados.size()); ++i) {
      comparar(*huecos[i], *importados[i], d);
      // The opening has at most one device under each of these relations, so they are matched by
      // relation name and not by position.
      for (const char* relacion : {"voladizo", "lamasHorizontales", "lamasVerticales", "toldo", "retranqueo"}) {
        const auto a = huecos[i]->inversoUnico(relacion), b = importados[i]->inversoUnico(relacion);
        // Both missing is agreement; only a device present on one side alone is reported, as lost
        // or as added.
        if (!a || !b) {
          if (a || b) d.push_back(std::string(relacion) + " de " + firma(huecos[i]) + ": " + (a ? "perdido" : "añadido"));
          continue;
        }
        comparar(*a, *b, d);
      }
    }

    // Signatures of the elements that came back. What hangs from an element that was not imported,
    // such as its bridges, is not held against the import.
    std::set<std::string> elementos;
    for (const auto& c : q.inversos("cerramientos")) elementos.insert(firma(c));
    std::vector<std::shared_ptr<Model>> puentes;
    // A bridge without a wall gives the signature "-", which is never in the set, so it is left
    // out as well.
    for (const auto& b : p.inversos<PuenteTermico>("puentesTermicos"))
      if (elementos.contains(firma(b->cerramiento.get()))) puentes.push_back(b);
    const auto puentesImportados = q.inversos("puentesTermicos");
    EXPECT_EQ(puentesImportados.size(), puentes.size());
    for (std::size_t i = 0; i < std::min(puentes.size(), puentesImportados.size()); ++i) comparar(*puentes[i], *puentesImportados[i], d);

    const auto patrones = p.inversos<PatronSombra>("patronesSombra"), patronesImportados = q.inversos<PatronSombra>("patronesSombra");
    EXPECT_EQ(patronesImportados.size(), patrones.size());
    for (std::size_t i = 0; i < std::min(patrones.size(), patronesImportados.size()); ++i) {
      comparar(*patrones[i], *patronesImportados[i], d);
      const auto poligonos = patrones[i]->inversos("poligonosSombra"), otros = patronesImportados[i]->inversos("poligonosSombra");
      EXPECT_EQ(otros.size(), poligonos.size());
      // Polygons are paired by position, so a change in their order is reported as different
      // angles.
      for (std::size_t k = 0; k < std::min(poligonos.size(), otros.size()); ++k) comparar(*poligonos[k], *otros[k], d);
      // The elements and openings it shades, of those that came back.
      for (const char* lista : {"cerramientos", "huecos"}) {
        // Sets, because the order in which a pattern lists what it shades is not part of the
        // check.
        std::set<std::string> a, b;
        // The list name is tested before the cast: the reference cast would throw for a wall, and
        // it is reached only when going through the openings.
        for (const auto& o : patrones[i]->inversos(lista))
          if (elementos.contains(firma(o)) || (std::string(lista) == "huecos" && enMuroExterior(dynamic_cast<Hueco&>(*o))))
            a.insert(firma(o));
        for (const auto& o : patronesImportados[i]->inversos(lista)) b.insert(firma(o));
        if (a != b) d.push_back(std::string("PatronSombra.") + lista + " de " + firma(patrones[i]));
      }
    }

    // Only the originals are filtered. Leaving the imported list whole means an installation that
    // should not have come back breaks the count.
    const auto originales = instalaciones(p, true), importadas = instalaciones(q, false);
    EXPECT_EQ(importadas.size(), originales.size());
    for (std::size_t i = 0; i < std::min(originales.size(), importadas.size()); ++i) {
      comparar(*originales[i], *importadas[i], d);
      // Only generators can have a tank, so the lights, fans, pumps and primary air stop here.
      const auto* g = dynamic_cast<const EquipoGeneracion*>(originales[i].get());
      if (!g) continue;
      // A reference cast, so it throws if the import put something other than a generator in this
      // position.
      const auto a = g->depositoAcumulacion(), b = dynamic_cast<const EquipoGeneracion&>(*importadas[i]).depositoAcumulacion();
      // A tank's values are written only for a generator that serves hot water, and an estimated
      // boiler's only in its heating-and-hot-water form.
      // The known boiler's writer writes no tank.
      const bool escrito = g->servicioACS.verdad() && g->nombreClase() != "CalderaConocida" &&
                           !(g->nombreClase() == "CalderaEstimada" && !(g->tipoInstalacion() == Valor("mixto2")));
      // Three outcomes: a tank that was written and came back is compared, one expected but
      // missing is "perdido", and one that appears without having been written is "añadido". A
      // known boiler's tank that does not come back is no difference, since none was expected.
      if (a && escrito && b) {
        // A known tank comes back as a default one.
        if (a->nombreClase() == "DepositoAcumulacionConocido")
          EXPECT_EQ(b->nombreClase(), "DepositoAcumulacionDefecto");
        else
          comparar(*a, *b, d);
      } else if ((a && escrito) != bool(b)) {
        d.push_back("depósito de " + firma(originales[i]) + ": " + (b ? "añadido" : "perdido"));
      }
    }
    return d;
  }

  std::vector<importacion::AvisoImportacion> avisos;
};

TEST_F(IdaYVuelta, Vivienda) {
  const auto p = muestra("vivienda_D3.tesk");
  // Without openings in the sample the comparison would pass while checking very little.
  ASSERT_FALSE(comoModelo(*p).inversos("huecos").empty());
  const auto q = idaYVuelta(*p);
  // Comparing with an empty list instead of asking for emptiness makes a failure print every
  // difference found.
  EXPECT_EQ(diferencias(*p, *q), std::vector<std::string>{});
}

TEST_F(IdaYVuelta, Oficina) {
  const auto p = muestra("oficina_B4.tesk");
  // Guards the sample's worth: this office is here for its installations, and with few of them the
  // test would prove little.
  ASSERT_GE(comoModelo(*p).inversos("instalaciones").size(), 12u);
  const auto q = idaYVuelta(*p);
  EXPECT_EQ(diferencias(*p, *q), std::vector<std::string>{});
}

TEST_F(IdaYVuelta, ProyectoConstruido) {
  const auto p = muestra("vivienda_D3.tesk");
  anadirFamilias(p);
  const auto q = idaYVuelta(*p);
  EXPECT_EQ(diferencias(*p, *q), std::vector<std::string>{});
  // What the pair carries nothing for, or the import has no class for, is left out with a notice.
  std::size_t generadoresFuera = 0;
  // The comparison adds 1 or 0. Every generator added by anadirFamilias has a class that the
  // import can make, so no notice about hydronic equipment is acceptable.
  for (const auto& a : avisos) generadoresFuera += a.elemento == "HydronicLoopEquipment";
  EXPECT_EQ(generadoresFuera, 0u);
}

// One generator of each class the documents carry but the import makes nothing of: the known heat
// pump, a chiller and a boiler by curve (the office has the fan by steps and the pump by curve), and
// the estimated chiller of variable refrigerant flow, which both documents write.
void anadirSinClaseDeImportacion(const std::shared_ptr<Proyecto>& p) {
  // The order of creation counts: the test on the reasons compares the notices as an exact list.
  const Valor P = comoValor(p);
  // The only one of the four whose class is otherwise imported; it is its type that leaves it out.
  con(BombaDeCalorEstimada::crear(), {{"proyecto", P}, {"nombre", Valor("Enfriadora")}, {"tipo", Valor(kEnfriadoraVariable)},
                                      {"servicioRef", Valor(true)}, {"supRef", Valor(90.0)}, {"antiguedad", Valor("Más de 10 años")},
                                      {"rendNominalRef", Valor(280.0)}, {"fraccionPotenciaAportada", Valor(0.5)},
                                      {"fraccionPotenciaEntra", Valor(0.25)}, {"existenVariosGeneradores", Valor(true)}});
  con(BombaDeCalorConocida::crear(), {{"proyecto", P}, {"nombre", Valor("Bomba conocida")}, {"tipo", Valor("Bomba de Calor")},
                                      {"servicioCal", Valor(true)}, {"supCal", Valor(50.0)}, {"rendCalConocido", Valor(300.0)}});
  con(BombaDeCalorEstimadaPorCurva::crear(), {{"proyecto", P}, {"nombre", Valor("Enfriadora por curva")}, {"tipo", Valor("Maquina frigorífica")},
                                              {"servicioRef", Valor(true)}, {"supRef", Valor(50.0)}});
  con(CalderaEstimadaPorCurva::crear(), {{"proyecto", P}, {"nombre", Valor("Caldera por curva")}, {"tipo", Valor("Caldera Estándar")},
                                         {"servicioCal", Valor(true)}, {"supCal", Valor(50.0)}});
}

// Every installation element of either document, told by the installation its "id" ends in
// ("…_<id>"; the hydronic loops only hold their equipment): one the import brings back when its class
// travels, one named in a notice when not. What breaks that, as "id (class): why".
std::vector<std::string> instalacionesCalladas(const Proyecto& original, const std::pair<std::string, std::string>& textos,
                                              const std::vector<importacion::AvisoImportacion>& avisos) {
  // Keyed by the number that closes the element identifiers, so an element can be traced back to
  // the object it was written from.
  std::map<long, std::shared_ptr<Model>> porId;
  for (const auto& i : comoModelo(original).inversos("instalaciones")) porId[i->id()] = i;
  std::set<std::string> nombrados;
  for (const auto& a : avisos) nombrados.insert(a.id);
  std::vector<std::string> r;
  std::size_t vistos = 0;
  // Both documents are walked in full, and an installation present in several elements is checked
  // at each of them, since notices name element identifiers and not installations.
  for (const std::string* texto : {&textos.first, &textos.second}) {
    const xml::Documento d = xml::Documento::leer(*texto);
    // An explicit stack in place of recursion. It visits the last child first, which is harmless
    // because each element is judged on its own.
    std::vector<xml::Elemento> pendientes{d.raiz()};
    while (!pendientes.empty()) {
      const xml::Elemento e = pendientes.back();
      pendientes.pop_back();
      for (const auto& h : e.hijos()) pendientes.push_back(h);
      const std::string id = e.atributo("id").value_or("");
      // The number follows the last underscore, so an identifier ending in "_17" gives 17 however
      // many underscores come before it. An element without an id yields an empty text and is
      // skipped.
      const auto guion = id.rfind('_');
      // The tail must be digits only. The empty tail needs its own test, because the search for a
      // non-digit finds nothing in it and the conversion to a number would then throw.
      if (e.tag() == "HydronicLoop" || guion == std::string::npos || id.find_first_not_of("0123456789", guion + 1) != std::string::npos ||
          guion + 1 == id.size())
        continue;
      const auto it = porId.find(std::stol(id.substr(guion + 1)));
      // Numbered elements that belong to something else, such as a wall, are not in the map and
      // are passed over.
      if (it == porId.end()) continue;
      ++vistos;
      const bool vuelve = viaja(*it->second), nombrado = nombrados.contains(id);
      // Exactly one of the two must hold. Equal values mean either that it comes back and is also
      // reported as left out, or that it vanishes without a word.
      if (vuelve == nombrado)
        r.push_back(id + " (" + it->second->nombreClase() + "): " + (vuelve ? "vuelve y se nombra" : "ni vuelve ni se nombra"));
    }
  }
  // An empty result means nothing unless some element was recognised, for instance if the form of
  // the identifiers changed.
  EXPECT_GT(vistos, 0u);
  return r;
}

TEST_F(IdaYVuelta, CadaInstalacionDeLosDocumentosVuelveOSeNombra) {
  // Holds both the families that travel and the generators that do not, so the two sides of the
  // rule are met in one project.
  const auto construido = [] {
    auto p = muestra("vivienda_D3.tesk");
    anadirFamilias(p);
    anadirSinClaseDeImportacion(p);
    return p;
  };
  for (const auto& [nombre, proyecto] : {std::pair{"vivienda", muestra("vivienda_D3.tesk")}, std::pair{"oficina", muestra("oficina_B4.tesk")},
                                         std::pair{"construido", construido()}}) {
    SCOPED_TRACE(nombre);
    // The same texts serve for the import and for the walk, so the identifiers in the notices can
    // be matched literally with those in the documents.
    const auto textos = pruebas::parExportado(*proyecto);
    importar(textos);
    EXPECT_EQ(instalacionesCalladas(*proyecto, textos, avisos), std::vector<std::string>{});
  }
}

// What the import makes nothing of, each kind with the document and the reason it names.
TEST_F(IdaYVuelta, LasInstalacionesSinClaseSeNombranConSuMotivo) {
  const auto p = muestra("vivienda_D3.tesk");
  // The list below is exact, so these generators must be the only source of notices: the sample
  // itself may not add any.
  anadirSinClaseDeImportacion(p);
  importar(pruebas::parExportado(*p));
  std::vector<std::string> dichos;
  for (const auto& a : avisos) dichos.push_back(a.documento + " " + a.elemento + ": " + a.motivo);
  EXPECT_EQ(dichos, (std::vector<std::string>{
                        "gbXML HydronicLoopEquipment: generador de una clase que no se importa (Estimado según Instalación, "
                        "Máquina frigorífica - Caudal Ref. Variable)",
                        "Quil XML HydronicLoopEquipment: generador de una clase que no se importa (Conocido (Ensayado/justificado), Bomba de Calor)",
                        "Quil XML HydronicLoopEquipment: generador de una clase que no se importa (Estimado según curva de rendimiento, Maquina frigorífica)",
                        "Quil XML HydronicLoopEquipment: generador de una clase que no se importa (Estimado según curva de rendimiento, Caldera Estándar)",
                    }));
}

// `documento` with a copy of its first `elemento` that has an id, the copy's child `hijo` holding
// `texto`, put right before that element (`antes`) or right after it.
std::string conCopia(const std::string& documento, const std::string& elemento, const std::string& hijo, const std::string& texto,
                     bool antes) {
  // Asking for " id=" right after the name skips elements without an id and longer names that
  // begin the same way. It also requires the id to be the first attribute.
  const auto inicio = documento.find("<" + elemento + " id=");
  // If the start was not found, searching from that position finds nothing either, so the single
  // check on the closing tag covers both failures.
  const auto cierre = documento.find("</" + elemento + ">", inicio);
  EXPECT_NE(cierre, std::string::npos) << elemento;
  if (cierre == std::string::npos) return documento;
  // The 3 stands for "</" and ">": for Layer, 5 + 3 = 8 characters, the length of its closing tag.
  const auto fin = cierre + elemento.size() + 3;
  std::string copia = documento.substr(inicio, fin - inicio);
  auto h = copia.find("<" + hijo);
  // The character after the name must end it; otherwise a child whose name merely begins with the
  // wanted one would be taken, and the search moves on.
  while (h != std::string::npos && std::string(" >/").find(copia[h + hijo.size() + 1]) == std::string::npos)
    h = copia.find("<" + hijo, h + 1);
  EXPECT_NE(h, std::string::npos) << elemento << "/" << hijo;
  if (h == std::string::npos) return documento;
  const auto abre = copia.find('>', h);
  // A self-closed child has no text to replace, so its final "/>" is opened up into a start tag,
  // the text and an end tag. Otherwise only what lies between the two tags is exchanged and the
  // attributes stay as they were.
  if (copia[abre - 1] == '/')
    copia.replace(abre - 1, 2, ">" + texto + "</" + hijo + ">");
  else
    copia.replace(abre + 1, copia.find("</" + hijo + ">", abre) - abre - 1, texto);
  std::string r = documento;
  // The line break goes between the two twins in either case, so the copy ends up directly beside
  // the original with nothing else in between.
  r.insert(antes ? inicio : fin, antes ? copia + "\n" : "\n" + copia);
  return r;
}

// The values of `campo` of every object the registries list of class `clase` (or of a subclass of it)
// that declares it.
std::vector<Valor> valoresDe(const std::string& clase, const char* campo) {
  // Reads the global registries and not one project, so it sees every object alive in the model.
  // Callers must empty the registries of earlier projects first.
  std::vector<Valor> r;
  for (const modelosBase::Clase* c : clasesDelModulo())
    if (c->nombre() == clase)
      for (const auto& o : c->objects().all<Model>()) {
        const auto& linea = o->claseModelo().linearizacion();
        const bool deLaClase = std::any_of(linea.begin(), linea.end(), [&](const auto* a) { return a->nombre() == clase; });
        // Checking that the object has the field allows asking through a base class for something
        // only some of its subclasses declare.
        if (deLaClase && (o->claseModelo().buscarCampo(campo) || o->claseModelo().buscarAtributo(campo))) r.push_back(o->valor(campo));
      }
  return r;
}

// Every twin and reference the import finds by its id is the first element of that id in its
// document: a copy of the element with one value changed, put right before it, gives that value; put
// right after it, the copy is never read.
TEST_F(IdaYVuelta, UnIdRepetidoEsElPrimeroDelDocumento) {
  struct Caso {
    bool gbXML;            // the document that holds the element
    const char* elemento;  // the first one with an id is copied
    const char* hijo;      // the child whose text the copy changes
    const char* texto;
    const char* clase;  // where the value comes back
    const char* campo;
    // Counted by equality without tolerance, so it must be the very value that the text in the
    // same row is read as.
    Valor valor;
  };
  // The expected value may already occur in the project: the window built by anadirFamilias has
  // "Doble bajo emisivo" glass. That is why the test looks for a rise in the count and not for
  // mere presence.
  const Caso casos[] = {
      {false, "Construction", "Thickness", "0.0321", "Cerramiento", "espesorAislamiento", Valor(0.0321)},
      {false, "Opening", "WindowAirPermeability", "13.5", "Hueco", "permeabilidad", Valor(13.5)},
      {false, "WindowType", "GlazeType", "Doble bajo emisivo", "Hueco", "tipoVidrio", Valor("Doble bajo emisivo")},
      {false, "Frame", "Absortance", "0.35", "Hueco", "absortividad", Valor(0.35)},
      {false, "Blind", "AwningTilt", "45.5", "Toldo", "angulo", Valor(45.5)},
      {false, "Material", "DifussionResistanceFactor", "12.5", "Material", "factorDifusionVaporAgua", Valor(12.5)},
      {false, "HydronicLoopEquipment", "CoolingCoverage", "55.5", "BombaDeCalorEstimada", "supRef", Valor(55.5)},
      {false, "LightingSystem", "LightingCoverage", "33.5", "Iluminacion", "superficie", Valor(33.5)},
      {true, "Construction", "Name", "Construcción repetida", "SistemaConstructivo", "nombre", Valor("Construcción repetida")},
      {true, "Layer", "Name", "Capa repetida", "Material", "nombre", Valor("Capa repetida")},
      {true, "Material", "Conductivity", "0.275", "Material", "conductividad", Valor(0.275)},
      {true, "WindowType", "U-value", "2.2", "Hueco", "UvidrioConocido", Valor(2.2)},
  };
  auto p = muestra("vivienda_D3.tesk");
  anadirFamilias(p);
  const auto textos = pruebas::parExportado(*p);
  // The original must go before anything is counted, since its objects are in the same registries
  // as the imported ones and would be added to each count.
  p.reset();
  pruebas::vaciarRegistrosModelo();
  // How many objects of the case's class the pair's import gives the case's value.
  const auto cuenta = [&](const Caso& caso, const std::pair<std::string, std::string>& par) {
    auto q = importar(par);
    // The values are collected while the imported project is alive; then it is dropped and the
    // registries emptied, so the next count starts from nothing.
    const auto valores = valoresDe(caso.clase, caso.campo);
    q.reset();
    pruebas::vaciarRegistrosModelo();
    return std::count(valores.begin(), valores.end(), caso.valor);
  };
  for (const Caso& caso : casos) {
    // The baseline is taken per case from the untouched pair, and both positions of the copy are
    // measured against it.
    const auto sinCopia = cuenta(caso, textos);
    for (const bool antes : {true, false}) {
      SCOPED_TRACE(std::string(caso.gbXML ? "g:" : "d:") + caso.elemento + (antes ? ", antes" : ", después"));
      auto par = textos;
      // A reference into the local pair, so the assignment below alters that document only and the
      // exported texts stay intact for the next round.
      std::string& documento = caso.gbXML ? par.first : par.second;
      documento = conCopia(documento, caso.elemento, caso.hijo, caso.texto, antes);
      const auto conLaCopia = cuenta(caso, par);
      // Placed before, the copy is the first of its id and its value must reach at least one more
      // object. Placed after, the count must not move at all.
      if (antes)
        EXPECT_GT(conLaCopia, sinCopia) << caso.campo;
      else
        EXPECT_EQ(conLaCopia, sinCopia) << caso.campo;
    }
  }
}

// An opening's wall is the Surface that holds it: a copy of the opening of the same id outside any
// Surface (after its wall, under the campus) takes no opening's wall away.
TEST_F(IdaYVuelta, ElMuroDeUnHuecoEsLaSuperficieQueLoContiene) {
  auto p = muestra("vivienda_D3.tesk");
  auto [gbXML, quil] = pruebas::parExportado(*p);
  p.reset();
  pruebas::vaciarRegistrosModelo();
  const auto conMuro = [&](const std::pair<std::string, std::string>& par) {
    auto q = importar(par);
    const auto huecos = comoModelo(*q).inversos<Hueco>("huecos");
    // Counts openings that have some wall, which is enough here: a copy read in place of the real
    // one would leave an opening without any, and the number would fall.
    const auto muros = std::count_if(huecos.begin(), huecos.end(), [](const auto& h) { return bool(h->cerramiento); });
    q.reset();
    pruebas::vaciarRegistrosModelo();
    return muros;
  };
  const auto sinCopia = conMuro({gbXML, quil});
  // With no opening on a wall, the equality below would hold trivially.
  ASSERT_GT(sinCopia, 0);
  const auto inicio = gbXML.find("<Opening id=");
  ASSERT_NE(inicio, std::string::npos);
  const auto fin = gbXML.find("</Opening>", inicio) + std::string("</Opening>").size();
  // The first closing tag after the opening is that of the wall holding it, so the copy lands just
  // outside, as a sibling of the surface.
  const auto finMuro = gbXML.find("</Surface>", fin) + std::string("</Surface>").size();
  // The insertion point lies after everything copied, so the earlier offsets are still valid when
  // the piece is cut out.
  gbXML.insert(finMuro, "\n" + gbXML.substr(inicio, fin - inicio));
  // Whatever the import prints is captured and thrown away; only the number of walls is being
  // tested.
  testing::internal::CaptureStdout();
  EXPECT_EQ(conMuro({gbXML, quil}), sinCopia);
  testing::internal::GetCapturedStdout();
}

// Through the whole walk: a bridge that fails is left out and the rest comes back; an estimated
// tank that fails undoes everything.
TEST_F(IdaYVuelta, UnPuenteQueFallaSeDejaFueraYUnDepositoQueFallaLoDeshaceTodo) {
  // This project stays alive during the import, so the registry count further down includes its
  // bridges as well.
  const auto p = muestra("vivienda_D3.tesk");
  anadirFamilias(p);
  auto [gbXML, quil] = pruebas::parExportado(*p);
  const auto psi = quil.find("<Psi unit=\"WPerMeterK\">");
  ASSERT_NE(psi, std::string::npos);
  // Searching from one character past the start tag finds the next "<", that of the closing tag.
  // The insertion therefore lands at the end of the value: 0.45 would become "0.45,5", which is
  // not a number.
  quil.insert(quil.find('<', psi + 1), ",5");
  testing::internal::CaptureStdout();
  const auto q = importar({gbXML, quil});
  // The whole output is compared, so the message must appear exactly once: one bridge fails and
  // nothing else complains.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error no se ha podido asignar el puente termico al cerrmaiento correspondiente.\n");
  // The 1 is added on the imported side to keep the unsigned arithmetic from wrapping if the lists
  // were empty.
  EXPECT_EQ(comoModelo(*q).inversos("puentesTermicos").size() + 1, comoModelo(*p).inversos("puentesTermicos").size());
  // The registry holds both projects: n original bridges and n - 1 imported ones, so 9 when n is
  // 5. A failed bridge left half made in the registry would raise it to 2n.
  EXPECT_EQ(PuenteTermico::objects().count(), 2 * comoModelo(*p).inversos("puentesTermicos").size() - 1);
  std::size_t huecos = 0;
  for (const auto& h : comoModelo(*p).inversos<Hueco>("huecos")) huecos += enMuroExterior(*h);
  // The failure must stay with its bridge: the openings and the installations come back in full.
  EXPECT_EQ(comoModelo(*q).inversos("huecos").size(), huecos);
  EXPECT_EQ(instalaciones(comoModelo(*q), false).size(), instalaciones(comoModelo(*p), true).size());

  // The text still carries the broken bridge value from above, so this import meets both failures,
  // and the tank's must prevail. Only a volume beginning with 1 is matched.
  const auto volumen = quil.find("<TankVolume unit=\"CubicMeters\">1");
  ASSERT_NE(volumen, std::string::npos);
  quil.insert(quil.find('<', volumen + 1), "x");
  auto nuevo = nuevoProyecto();
  // Taken after the new project is created and before the import, so it is the exact state the
  // undo must return to.
  const auto antes = pruebas::estadoDelModelo(*nuevo);
  // Reading the documents stays outside the expected exception, so an error there cannot pass for
  // the failure of the tank.
  const auto documentos = importacion::leerDocumentosQuil(gbXML, quil);
  testing::internal::CaptureStdout();
  EXPECT_THROW(pruebas::importarDocumentos(*nuevo, documentos), importacion::ErrorImportacion);
  testing::internal::GetCapturedStdout();
  // Compares the state of the model as a whole: nothing made before the tank failed may remain.
  EXPECT_EQ(pruebas::estadoDelModelo(*nuevo), antes);
}

}  // namespace
}  // namespace interfazTesk
