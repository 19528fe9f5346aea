// Export then import: a project written as gbXML and Quil XML and read back into a fresh project
// keeps its fields, records, zones and opaque elements, but for a table of intended differences.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "comun/imagenes.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;
using Campos = std::vector<std::pair<std::string, Valor>>;

// Each test writes a project to disk, imports it again and compares the two object trees. The
// fixture supplies a temporary folder and idaYVuelta, which returns the new project and leaves the
// import notices in avisos, so notices are read only after that call. comparar walks both projects
// in parallel and returns one text line per unexpected field difference, while sizes, classes,
// zones and pictures are checked on the spot by gtest expectations. kDiferencias mutes the
// accepted losses for every test; a test with further losses lists them as its expected result.
// The tests cover the sample files, one element per class, and a few attributes followed by name.
class IdaYVueltaQuil : public pruebas::EntornoQuil {
protected:
  void SetUp() override {
    EntornoQuil::SetUp();
    // mkdtemp overwrites the six X characters in place, so the template has to be a mutable string
    // and holds the real folder name afterwards.
    std::string plantilla = (fs::path(::testing::TempDir()) / "idaYVuelta.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    // Set only once the folder exists. A failed assertion above leaves SetUp early and carpeta
    // stays empty, though gtest still runs TearDown.
    carpeta = plantilla;
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    EntornoQuil::TearDown();
  }
  // Exports `p` into the folder and imports both documents into a new project.
  std::shared_ptr<Proyecto> idaYVuelta(const Proyecto& p) {
    // Both exports write into the same folder under different names. The paths used for the import
    // are the ones the exporters return, not ones rebuilt here.
    const fs::path gb = gbxml::exportarDocumentoGbXML(p, carpeta, "edificio.gbxml").archivo;
    const fs::path quil = quil::exportarDocumentoQuil(p, carpeta, "edificio.xml").documento;
    auto nuevo = nuevoProyecto();
    // Replaces the notices of any earlier call, so a test that loops over several projects has to
    // check avisos before the next round trip.
    avisos = importacion::importarArchivosQuil(*nuevo, gb, quil, carpeta / "source");
    return nuevo;
  }
  fs::path carpeta;
  std::vector<importacion::AvisoImportacion> avisos;
};

// A field that does not come back as it left, and why. "*" stands for every class.
struct Diferencia {
  // Only clase and campo take part in the lookup; motivo is a note for the reader and is never
  // printed.
  std::string clase, campo, motivo;
};
// An entry mutes its field in every test that uses diferencias, so a loss that concerns one test
// belongs in that test's expected list instead. Class names are matched exactly against
// nombreClase(): an entry for a base class would not cover its subclasses.
const Diferencia kDiferencias[] = {
    {"*", "datosOriginalTesk", "the host's array does not travel"},
    {"Proyecto", "NBE", "neither document carries it"},
    {"DatosGenerales", "blowerDoorTestQ50", "written, not read back"},
    {"DatosGenerales", "blowerDoorTestN", "written, not read back"},
    {"DatosGenerales", "plano", "an empty picture comes back as the record's default; a picture is re-encoded"},
    {"DatosGenerales", "imagen", "an empty picture comes back as the record's default; a picture is re-encoded"},
    {"FachadaExteriorEstimada", "tipoAislamiento", "an empty text is written as an empty element: left alone"},
    {"CubiertaExteriorConocida", "masaM2Conocida", "the roof's Quil construction carries no mass: the default mass"},
    {"Material", "imagen", "the file name alone is written; an empty one comes back as one blank"},
};

bool esperada(const std::string& clase, const std::string& campo) {
  for (const Diferencia& d : kDiferencias)
    if ((d.clase == "*" || d.clase == clase) && d.campo == campo) return true;
  return false;
}

// Gives values a comparable text. An object is reduced to its class name, because the two projects
// hold different instances: references to two different objects of one class count as equal here,
// and what they contain has to be compared separately, as comparar does for construction systems.
// A null object gives "None".
std::string texto(const Valor& v) {
  if (!v.esObjeto()) return v.repr();
  return v.objeto() ? static_cast<const modelosBase::Model&>(*v.objeto()).nombreClase() : "None";
}

// "{clase}.{campo}: {antes} → {después}" for every declared field that differs and is not expected to.
void diferencias(const modelosBase::Model& a, const modelosBase::Model& b, std::vector<std::string>& salida) {
  // The field list comes from `a` alone, and `b` is asked for the same names. Both should
  // therefore be of the same class; comparar checks that for opaque elements just before calling.
  for (const auto* campo : a.claseModelo().campos()) {
    const std::string ra = texto(a.valor(campo->nombre)), rb = texto(b.valor(campo->nombre));
    if (ra != rb && !esperada(a.nombreClase(), campo->nombre))
      salida.push_back(a.nombreClase() + "." + campo->nombre + ": " + ra + " → " + rb);
  }
}

// Pictures are compared decoded: the export encodes them again.
void mismaImagen(const Valor& antes, const Valor& despues) {
  // With no picture before the export there is nothing to decode, and the import may put the
  // record's default in its place, as the table of differences says.
  if (!antes.esTexto() || antes.texto().empty()) return;
  // ASSERT_TRUE leaves only this helper, so comparar carries on with the remaining checks. It also
  // requires a void function, which is why the result is not returned.
  ASSERT_TRUE(despues.esTexto());
  const comun::Imagen a = comun::leerImagen(comun::decodificarBase64(antes.texto()));
  const comun::Imagen b = comun::leerImagen(comun::decodificarBase64(despues.texto()));
  // Format, width, height and channels must match. Pixels are not compared, so a change of content
  // at the same size goes unnoticed here.
  EXPECT_EQ(std::tie(a.formato, a.ancho, a.alto, a.canales), std::tie(b.formato, b.ancho, b.alto, b.canales));
}

// The project, its records, zones (in order) and opaque elements (in order, with their layers).
std::vector<std::string> comparar(const Proyecto& antes, const Proyecto& despues) {
  const modelosBase::Model &p = comoModelo(antes), &q = comoModelo(despues);
  std::vector<std::string> d;
  diferencias(p, q, d);
  // The records are dereferenced without a check, so both projects must hold all four.
  for (const char* r : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosGenerales"})
    diferencias(*p.inversoUnico(r), *q.inversoUnico(r), d);
  const auto gp = p.inversoUnico<DatosGenerales>("datosGenerales"), gq = q.inversoUnico<DatosGenerales>("datosGenerales");
  // The table mutes plano and imagen in the field comparison above, which leaves these two calls
  // as their only check.
  mismaImagen(gp->plano, gq->plano);
  mismaImagen(gp->imagen, gq->imagen);
  const auto zp = p.inversos<Zona>("zonas"), zq = q.inversos<Zona>("zonas");
  EXPECT_EQ(zp.size(), zq.size());
  // Zones are paired by position, so a changed order shows up as field differences. The smaller
  // size bounds the loop: a missing zone is reported by the size check and does not cause a read
  // past the end.
  for (std::size_t i = 0; i < std::min(zp.size(), zq.size()); ++i) diferencias(*zp[i], *zq[i], d);
  const auto cp = p.inversos<Cerramiento>("cerramientos"), cq = q.inversos<Cerramiento>("cerramientos");
  EXPECT_EQ(cp.size(), cq.size());
  for (std::size_t i = 0; i < std::min(cp.size(), cq.size()); ++i) {
    EXPECT_EQ(cp[i]->nombreClase(), cq[i]->nombreClase());
    diferencias(*cp[i], *cq[i], d);
    // Each project has its own zone objects, so the link is compared through the zone's name. An
    // element without a zone gives an empty Valor, which must be matched by one without a zone on
    // the other side.
    EXPECT_EQ(texto(cp[i]->zona.get() ? Valor(cp[i]->zona.get()->nombre) : Valor()),
              texto(cq[i]->zona.get() ? Valor(cq[i]->zona.get()->nombre) : Valor()));
    // Not every class has this field. buscarValor then gives nothing, the empty Valor stands in,
    // and the cast of a null object yields a null pointer instead of an error.
    const auto sp = std::dynamic_pointer_cast<SistemaConstructivo>(cp[i]->buscarValor("sistemaConstructivo").value_or(Valor()).objeto());
    const auto sq = std::dynamic_pointer_cast<SistemaConstructivo>(cq[i]->buscarValor("sistemaConstructivo").value_or(Valor()).objeto());
    // Either both elements have a construction system or neither does; the layers are compared
    // only when both do.
    EXPECT_EQ(!sp, !sq);
    if (!sp || !sq) continue;
    // Layers by value: one material per layer, each with its own group.
    const auto mp = sp->materiales(), mq = sq->materiales();
    EXPECT_EQ(mp.size(), mq.size());
    for (std::size_t k = 0; k < std::min(mp.size(), mq.size()); ++k) diferencias(*mp[k], *mq[k], d);
  }
  return d;
}

// The notices of zones, opaque elements and their layers (installations have their own round trip).
std::vector<importacion::AvisoImportacion> deLaEnvolvente(const std::vector<importacion::AvisoImportacion>& avisos) {
  // Names are matched exactly against the notice's element, so a new kind of envelope element has
  // to be added here or its notices are dropped from the tests that use this filter.
  static const std::set<std::string> elementos{"Space", "Surface", "Construction", "LayerId", "Layer", "Material"};
  std::vector<importacion::AvisoImportacion> r;
  for (const auto& a : avisos)
    if (elementos.contains(a.elemento)) r.push_back(a);
  return r;
}

TEST_F(IdaYVueltaQuil, Muestras) {
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    // Adds the file name to any failure inside the loop, since both samples run through the same
    // lines.
    SCOPED_TRACE(archivo);
    auto p = pruebas::proyectoDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
    const auto q = idaYVuelta(*p);
    // Comparing with an empty list, rather than testing for emptiness, makes gtest print the
    // differing fields on failure.
    EXPECT_EQ(comparar(*p, *q), std::vector<std::string>{});
    // Fans and pumps by steps or by curve and the known heat pump have no class on import: the
    // office's one of each, named where the Quil document holds them.
    std::vector<std::string> sinClase, esperados;
    // All notices are kept here, unfiltered and in import order. The dwelling must give none, the
    // office exactly the three below in that order.
    for (const auto& a : avisos) sinClase.push_back(a.documento + " " + a.elemento + ": " + a.motivo);
    if (std::string(archivo) == "oficina_B4.tesk")
      esperados = {"Quil XML VentilationFan: modo de definición que no se importa: Estimado por escalones",
                   "Quil XML Pump: modo de definición que no se importa: Estimado por curva",
                   "Quil XML HydronicLoopEquipment: generador de una clase que no se importa (Conocido (Ensayado/justificado), Bomba de Calor)"};
    EXPECT_EQ(sinClase, esperados);
  }
}

using Fabrica = std::shared_ptr<Cerramiento> (*)();
// A pointer to T::crear would have a different type for each class if it returns a pointer to T.
// This wrapper converts the result to the base pointer, so all classes fit in one table of
// Fabrica.
template <class T>
std::shared_ptr<Cerramiento> fabrica() {
  return T::crear();
}

// One element of each class that writes a surface, made by its own constructor.
const std::vector<std::pair<std::string, Fabrica>>& clasesConSuperficie() {
  // The order matters: elements are added to the project in this sequence and comparar reports
  // differences in element order, so moving a row also moves its lines in the expected list of
  // UnCerramientoDeCadaClase. The text is used as the element's name and as the key into
  // datosPropios.
  static const std::vector<std::pair<std::string, Fabrica>> t = {
      {"FachadaExteriorConocida", fabrica<FachadaExteriorConocida>},
      {"FachadaExteriorEstimada", fabrica<FachadaExteriorEstimada>},
      {"FachadaExteriorDefecto", fabrica<FachadaExteriorDefecto>},
      {"FachadaTerrenoConocida", fabrica<FachadaTerrenoConocida>},
      {"FachadaTerrenoEstimada", fabrica<FachadaTerrenoEstimada>},
      {"FachadaTerrenoDefecto", fabrica<FachadaTerrenoDefecto>},
      {"CubiertaExteriorConocida", fabrica<CubiertaExteriorConocida>},
      {"CubiertaExteriorEstimada", fabrica<CubiertaExteriorEstimada>},
      {"CubiertaExteriorDefecto", fabrica<CubiertaExteriorDefecto>},
      {"CubiertaTerrenoConocida", fabrica<CubiertaTerrenoConocida>},
      {"CubiertaTerrenoEstimada", fabrica<CubiertaTerrenoEstimada>},
      {"CubiertaTerrenoDefecto", fabrica<CubiertaTerrenoDefecto>},
      {"SueloExteriorConocida", fabrica<SueloExteriorConocida>},
      {"SueloExteriorEstimada", fabrica<SueloExteriorEstimada>},
      {"SueloExteriorDefecto", fabrica<SueloExteriorDefecto>},
      {"SueloTerrenoConocido", fabrica<SueloTerrenoConocido>},
      {"SueloTerrenoEstimado", fabrica<SueloTerrenoEstimado>},
      {"SueloTerrenoDefecto", fabrica<SueloTerrenoDefecto>},
      {"ParticionInteriorVerticalConocida", fabrica<ParticionInteriorVerticalConocida>},
      {"ParticionInteriorVerticalEstimada", fabrica<ParticionInteriorVerticalEstimada>},
      {"ParticionInteriorVerticalDefecto", fabrica<ParticionInteriorVerticalDefecto>},
      {"ParticionHorizontalSuperiorConocida", fabrica<ParticionHorizontalSuperiorConocida>},
      {"ParticionHorizontalSuperiorEstimada", fabrica<ParticionHorizontalSuperiorEstimada>},
      {"ParticionHorizontalSuperiorDefecto", fabrica<ParticionHorizontalSuperiorDefecto>},
      {"ParticionHorizontalInferiorConocida", fabrica<ParticionHorizontalInferiorConocida>},
      {"ParticionHorizontalInferiorEstimada", fabrica<ParticionHorizontalInferiorEstimada>},
      {"ParticionHorizontalInferiorDefecto", fabrica<ParticionHorizontalInferiorDefecto>},
  };
  return t;
}

// What each class needs beyond its sides to compute its U.
Campos datosPropios(const std::string& clase) {
  static const std::map<std::string, Campos> t = {
      {"FachadaExteriorEstimada", {{"tipoFachada", Valor("Doble hoja con cámara")}, {"tipoCamaraAire", Valor("No ventilada")},
                                   {"composicionMuro", Valor("Muro de piedra")}}},
      {"CubiertaExteriorEstimada", {{"tipoCubierta", Valor("Cubierta plana")}, {"tipoForjado", Valor("Losa")},
                                    {"tipoCamaraAire", Valor("Ventilada")}}},
      {"CubiertaExteriorDefecto", {{"tipoCubierta", Valor("Cubierta inclinada")}}},
      {"SueloExteriorEstimada", {{"tipoForjado", Valor("Losa")}, {"piezasDeEntrevigado", Valor("Cerámicas")}}},
      {"FachadaTerrenoEstimada", {{"profundidad", Valor(3.0)}}},
      {"CubiertaTerrenoEstimada", {{"espesorCapaProteccionTierra", Valor(0.3)}}},
      // Buried; the one on grade is added apart.
      {"SueloTerrenoEstimado", {{"perimetro", Valor(20.0)}, {"profundidad", Valor(1.0)},
                                {"tipoInstalacionAislamiento", Valor("Continuo")}, {"modoDefinirResistencia", Valor("No conocida")}}},
      {"SueloTerrenoDefecto", {{"profundidad", Valor(0.6)}}},
      {"ParticionInteriorVerticalEstimada", {{"gradoVentilacion", Valor("Ventilado")}, {"superficieCerramiento", Valor(20.0)},
                                             {"modoDefinicionUparticion", Valor("Por defecto")}}},
      {"ParticionHorizontalSuperiorEstimada", {{"gradoVentilacion", Valor("Ventilado")}, {"superficieCerramiento", Valor(20.0)},
                                               {"modoDefinicionUparticion", Valor("Por defecto")}}},
      // A garage floor.
      {"ParticionHorizontalInferiorEstimada", {{"tipoEspacioNoHabitable", Valor("Garaje/espacio enterrado")},
                                               {"superficieCerramiento", Valor(20.0)}, {"perimetro", Valor(18.0)},
                                               {"volumenEspacioNoHabitable", Valor(50.0)},
                                               {"modoDefinicionUparticion", Valor("Por defecto")}}},
  };
  // A class without an entry gets an empty list, so the caller's loop simply assigns nothing.
  const auto it = t.find(clase);
  return it == t.end() ? Campos{} : it->second;
}

TEST_F(IdaYVueltaQuil, UnCerramientoDeCadaClase) {
  auto p = pruebas::proyectoDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk");
  const auto zonas = comoModelo(*p).inversos<Zona>("zonas");
  for (const auto& [clase, crear] : clasesConSuperficie()) {
    // The new elements join those already in the sample dwelling, so the comparison covers both.
    const auto c = crear();
    enlazar(c->proyecto, p);
    c->nombre = Valor(clase);
    c->longitud = Valor(2.5);
    c->altura = Valor(3.0);
    // Kept consistent with the sides: 2.5 × 3.0 = 7.5.
    c->superficie = Valor(7.5);
    if (!zonas.empty()) c->zona = zonas.front();
    // Both values are offered to every class, and the buscarCampo test lets through only the
    // fields the class declares. An estimated or default class without them is left untouched.
    for (const auto& [campo, valor] : Campos{{"uConocida", Valor(0.5)}, {"masaM2Conocida", Valor(200.0)}})
      if (c->claseModelo().buscarCampo(campo)) c->asignar(campo, valor);  // a known element's fields
    // The prefix takes in the three FachadaExterior classes and leaves out the FachadaTerreno
    // ones.
    if (clase.starts_with("FachadaExterior")) c->asignar("orientacion", Valor("SO"));
    for (const auto& [campo, valor] : datosPropios(clase)) c->asignar(campo, valor);
    // Has to come after all the assignments, since the calculation works from them.
    c->U();  // as a rating would, storing the default masses
  }
  // The ground floor on grade: profundidad is 0.0 here against 1.0 for the buried one in the
  // table. The figures agree with each other: 5.0 × 4.0 = 20.0 of surface and 2 × (5.0 + 4.0) =
  // 18.0 of perimeter. It is given no zone, so the zone comparison also meets an element without
  // one.
  const auto solera = SueloTerrenoEstimado::crear();
  enlazar(solera->proyecto, p);
  for (const auto& [campo, valor] : Campos{{"nombre", Valor("Solera sobre el terreno")}, {"longitud", Valor(5.0)},
                                           {"altura", Valor(4.0)}, {"superficie", Valor(20.0)}, {"perimetro", Valor(18.0)},
                                           {"profundidad", Valor(0.0)}, {"tipoInstalacionAislamiento", Valor("Continuo")},
                                           {"modoDefinirResistencia", Valor("No conocida")}})
    solera->asignar(campo, valor);
  solera->U();

  const auto q = idaYVuelta(*p);
  // Beyond the samples' table: what the writers of these classes leave out.
  const std::vector<std::string> sinEscribir{
      "CubiertaExteriorDefecto.tipoCubierta: u'Cubierta inclinada' → u'Cubierta plana'",
      "CubiertaTerrenoConocida.masaM2Conocida: 200.0 → None",
      "SueloExteriorConocida.masaM2Conocida: 200.0 → 333.0",
      "SueloTerrenoConocido.masaM2Conocida: 200.0 → 750.0",
      "ParticionInteriorVerticalConocida.masaM2Conocida: 60.0 → None",
      "ParticionInteriorVerticalEstimada.modoDefinicionUparticion: u'Por defecto' → None",
      "ParticionHorizontalSuperiorConocida.masaM2Conocida: 220.0 → None",
      "ParticionHorizontalSuperiorEstimada.modoDefinicionUparticion: u'Por defecto' → None",
      "ParticionHorizontalInferiorConocida.masaM2Conocida: 50.0 → None",
  };
  EXPECT_EQ(comparar(*p, *q), sinEscribir);
  // Only envelope notices are required to be absent; those of installations are filtered out
  // first.
  EXPECT_EQ(deLaEnvolvente(avisos), std::vector<importacion::AvisoImportacion>{});
}

// The plain attributes the writers carry: a buried wall's insulation position (Quil) and a default
// element's construction system (gbXML layers).
TEST_F(IdaYVueltaQuil, AtributosQueViajan) {
  auto p = pruebas::proyectoDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk");
  const auto sistemas = comoModelo(*p).inversos<SistemaConstructivo>("sistemasConstructivos");
  ASSERT_FALSE(sistemas.empty());
  // Without at least one layer the comparison at the end would pass with nothing compared.
  ASSERT_FALSE(sistemas.front()->materiales().empty());
  const auto muro = FachadaTerrenoEstimada::crear();
  const auto suelo = SueloExteriorDefecto::crear();
  // Both pointers are converted to the base type because the elements of a braced list in a
  // range-for must share one type. The typed variables muro and suelo stay available for the
  // assignments that follow.
  for (const auto& [c, nombre] : {std::pair{std::shared_ptr<Cerramiento>(muro), "Muro enterrado"},
                                  std::pair{std::shared_ptr<Cerramiento>(suelo), "Suelo por capas"}}) {
    enlazar(c->proyecto, p);
    c->zona = comoModelo(*p).inversos<Zona>("zonas").front();
    for (const auto& [campo, valor] : Campos{{"nombre", Valor(nombre)}, {"longitud", Valor(2.5)}, {"altura", Valor(3.0)},
                                             {"superficie", Valor(7.5)}})
      c->asignar(campo, valor);
  }
  for (const auto& [campo, valor] : Campos{{"profundidad", Valor(3.0)}, {"tieneAislamiento", Valor(true)},
                                           {"tipoAislamiento", Valor("XPS")}, {"espesorAislamiento", Valor(0.05)},
                                           {"posicionAislamiento", Valor("Por el interior")}})
    muro->asignar(campo, valor);
  // The system is one the sample project already owns, so its name and layers are known values to
  // compare with after the import.
  suelo->asignar("sistemaConstructivo", Valor(sistemas.front()));
  suelo->definidoPorCapas = true;

  const auto q = idaYVuelta(*p);
  EXPECT_EQ(deLaEnvolvente(avisos), std::vector<importacion::AvisoImportacion>{});
  // Finds an imported element by name, since the new project holds different objects and the
  // originals' pointers are of no use there. Returns the first match, or null if the element was
  // not imported.
  const auto de = [&](const char* nombre) -> std::shared_ptr<Cerramiento> {
    for (const auto& c : comoModelo(*q).inversos<Cerramiento>("cerramientos"))
      if (c->nombre == Valor(nombre)) return c;
    return nullptr;
  };
  const auto muroVuelto = de("Muro enterrado"), sueloVuelto = de("Suelo por capas");
  // Stops the test before either pointer is dereferenced.
  ASSERT_TRUE(muroVuelto && sueloVuelto);
  EXPECT_EQ(muroVuelto->valor("posicionAislamiento"), Valor("Por el interior"));
  // A value of another kind of object gives null here, which the next assertion reports.
  const auto sistema = std::dynamic_pointer_cast<SistemaConstructivo>(sueloVuelto->valor("sistemaConstructivo").objeto());
  ASSERT_TRUE(sistema);
  EXPECT_EQ(sistema->nombre, sistemas.front()->nombre);
  std::vector<std::string> d;
  const auto mp = sistemas.front()->materiales(), mq = sistema->materiales();
  // Fatal, unlike the size checks in comparar, because the loop below runs over mp and indexes mq
  // with the same counter.
  ASSERT_EQ(mp.size(), mq.size());
  // Goes through the same table of differences, so a material's imagen is not compared here
  // either.
  for (std::size_t k = 0; k < mp.size(); ++k) diferencias(*mp[k], *mq[k], d);
  EXPECT_EQ(d, std::vector<std::string>{});
  EXPECT_EQ(sueloVuelto->definidoPorCapas, Valor(true));
}

}  // namespace
}  // namespace interfazTesk
