// Whole gbXML documents: the samples valid against the schema, the body's order, the same bytes on
// every export, and the file written in one step.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/perfilesGbXML.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/Clase.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

class DocumentoGbXML : public pruebas::EntornoQuil {
protected:
  void SetUp() override {
    EntornoQuil::SetUp();
    std::string plantilla = (fs::temp_directory_path() / "documentoGbXML.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    EntornoQuil::TearDown();
  }
  static std::shared_ptr<Proyecto> muestra(const char* archivo) {
    return pruebas::proyectoDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
  }
  fs::path carpeta;
};

// Every field of every object of the module, as text: what an export must leave as it was.
std::string estadoModelo() {
  std::string r;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    std::vector<std::shared_ptr<modelosBase::Model>> objetos;
    try {
      objetos = c->objects().all();
    } catch (const comun::ErrorComplemento&) {
      continue;  // a class without objects of its own
    }
    for (const auto& o : objetos)
      if (&o->claseModelo() == c) {
        r += c->nombre() + "_" + std::to_string(o->id()) + ":";
        for (const auto* campo : c->campos()) r += " " + o->buscarValor(campo->nombre).value_or(Valor()).repr();
        r += "\n";
      }
  }
  return r;
}

using Punto = std::array<double, 3>;

Punto resta(const Punto& a, const Punto& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double escalar(const Punto& a, const Punto& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norma(const Punto& a) { return std::sqrt(escalar(a, a)); }
Punto unitario(const Punto& a) { return {a[0] / norma(a), a[1] / norma(a), a[2] / norma(a)}; }

xml::Elemento hijo(const xml::Elemento& e, const std::string& tag) {
  for (const xml::Elemento& h : e.hijos())
    if (h.tag() == tag) return h;
  return {};
}

std::vector<Punto> bucle(const xml::Elemento& conGeometria) {
  std::vector<Punto> r;
  for (const xml::Elemento& c : hijo(hijo(conGeometria, "PlanarGeometry"), "PolyLoop").hijos()) {
    Punto p{};
    for (std::size_t i = 0; i < 3; ++i) p[i] = std::stod(*c.hijos().at(i).texto());
    r.push_back(p);
  }
  return r;
}

double numero(const Valor& v, double siNada) { return v.esNada() ? siNada : v.numero(); }

// Whether segments ab and cd of a plane cross or touch.
bool secan(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c,
           const std::array<double, 2>& d) {
  auto lado = [](const auto& p, const auto& q, const auto& r) {
    const double x = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
    return x > 1e-12 ? 1 : x < -1e-12 ? -1 : 0;
  };
  const int d1 = lado(a, b, c), d2 = lado(a, b, d), d3 = lado(c, d, a), d4 = lado(c, d, b);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  auto sobre = [](const auto& p, const auto& q, const auto& r) {
    return std::min(p[0], q[0]) - 1e-12 <= r[0] && r[0] <= std::max(p[0], q[0]) + 1e-12 &&
           std::min(p[1], q[1]) - 1e-12 <= r[1] && r[1] <= std::max(p[1], q[1]) + 1e-12;
  };
  return (d1 == 0 && sobre(a, b, c)) || (d2 == 0 && sobre(a, b, d)) || (d3 == 0 && sobre(c, d, a)) ||
         (d4 == 0 && sobre(c, d, b));
}

// What is wrong with a loop that should be a simple plane polygon of `area`; its unit normal.
Punto compruebaPoligono(const std::vector<Punto>& p, double area, const std::string& quien, std::vector<std::string>& errores) {
  auto error = [&](const std::string& que) { errores.push_back(quien + ": " + que); };
  std::set<Punto> distintos(p.begin(), p.end());
  if (distintos.size() < 3) {
    error("menos de tres puntos distintos");
    return {};
  }
  if (p.front() == p.back()) error("repite el primer punto");
  const Punto n = pruebas::newell(p);
  if (std::abs(norma(n) / 2 - area) > 1e-6 * area) error("área " + std::to_string(norma(n) / 2) + ", no " + std::to_string(area));
  const Punto u = unitario(n);
  for (const Punto& q : p)
    if (std::abs(escalar(resta(q, p[0]), u)) > 1e-9) error("fuera del plano");
  // Projected on the plane of the two axes the normal leans least on.
  std::size_t eje = 0;
  for (std::size_t i = 1; i < 3; ++i)
    if (std::abs(u[i]) > std::abs(u[eje])) eje = i;
  const std::size_t a = (eje + 1) % 3, b = (eje + 2) % 3;
  auto plano = [&](const Punto& q) { return std::array<double, 2>{q[a], q[b]}; };
  const std::size_t k = p.size();
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = i + 2; j < k; ++j) {
      if (i == 0 && j == k - 1) continue;  // adjacent through the closing edge
      if (secan(plano(p[i]), plano(p[(i + 1) % k]), plano(p[j]), plano(p[(j + 1) % k]))) error("se corta a sí mismo");
    }
  return u;
}

// The geometry of every Surface and Opening of a project's document: simple plane polygons of the
// element's area, walls facing their Azimuth, roofs and ceilings up, floors down; openings inside
// their wall, apart, of their own area.
std::vector<std::string> erroresGeometria(const modelosBase::Model& proyecto, const xml::Elemento& raiz) {
  std::map<std::string, std::shared_ptr<Cerramiento>> elementos;
  for (const auto& c : proyecto.inversos<Cerramiento>("cerramientos")) elementos["Surface_" + std::to_string(c->id())] = c;
  std::map<std::string, std::shared_ptr<Hueco>> huecos;
  for (const auto& h : proyecto.inversos<Hueco>("huecos")) huecos["Window_" + std::to_string(h->id())] = h;
  std::vector<std::string> errores;
  const std::set<std::string> arriba{"Roof", "Ceiling"}, abajo{"ExposedFloor", "SlabOnGrade", "InteriorFloor"},
      orientados{"ExteriorWall", "UndergroundWall"};
  for (const xml::Elemento& s : hijo(raiz, "Campus").hijos()) {
    if (s.tag() != "Surface") continue;
    const std::string id = *s.atributo("id"), tipo = *s.atributo("surfaceType");
    const auto& elemento = elementos.at(id);
    const std::vector<Punto> muro = bucle(s);
    const Punto n = compruebaPoligono(muro, elemento->superficie.numero(), id, errores);
    const xml::Elemento rect = hijo(s, "RectangularGeometry");
    if (orientados.contains(tipo)) {
      const double a = std::stod(*hijo(rect, "Azimuth").texto()) * std::numbers::pi / 180;
      if (norma(resta(n, {std::sin(a), std::cos(a), 0})) > 1e-6) errores.push_back(id + ": no mira a su azimut");
    } else if (arriba.contains(tipo) || abajo.contains(tipo)) {
      if (std::abs(n[2] - (arriba.contains(tipo) ? 1 : -1)) > 1e-12) errores.push_back(id + ": no mira arriba o abajo");
    } else if (std::abs(n[2]) > 1e-12) {
      errores.push_back(id + ": no es vertical");
    }
    // Openings in the wall's frame: u along its foot, v up it.
    const Punto eu = unitario(resta(muro[1], muro[0])), ev = unitario(resta(muro[3], muro[0]));
    const double largo = norma(resta(muro[1], muro[0])), alto = norma(resta(muro[3], muro[0]));
    std::vector<std::array<double, 4>> ocupados;  // u0, u1, v0, v1
    for (const xml::Elemento& o : s.hijos()) {
      if (o.tag() != "Opening") continue;
      const std::string idHueco = *o.atributo("id");
      const Hueco& h = *huecos.at(idHueco);
      const double area = h.longitud.esNada() ? h.superficie.numero()
                                              : h.longitud.numero() * h.altura.numero() * numero(h.multiplicador, 1.0);
      const std::vector<Punto> q = bucle(o);
      if (norma(resta(compruebaPoligono(q, area, idHueco, errores), n)) > 1e-6) errores.push_back(idHueco + ": no mira como su muro");
      std::array<double, 4> caja{1e300, -1e300, 1e300, -1e300};
      for (const Punto& x : q) {
        const Punto r = resta(x, muro[0]);
        const double u = escalar(r, eu), v = escalar(r, ev);
        if (std::abs(escalar(r, n)) > 1e-9 || u < -1e-9 || u > largo + 1e-9 || v < -1e-9 || v > alto + 1e-9)
          errores.push_back(idHueco + ": fuera de su muro");
        caja = {std::min(caja[0], u), std::max(caja[1], u), std::min(caja[2], v), std::max(caja[3], v)};
      }
      for (const auto& c : ocupados)
        if (std::min(c[1], caja[1]) - std::max(c[0], caja[0]) > 1e-9 && std::min(c[3], caja[3]) - std::max(c[2], caja[2]) > 1e-9)
          errores.push_back(idHueco + ": se solapa con otro hueco");
      ocupados.push_back(caja);
    }
  }
  return errores;
}

TEST_F(DocumentoGbXML, LasMuestrasSonValidasYSiempreIguales) {
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    SCOPED_TRACE(archivo);
    const auto p = muestra(archivo);
    const std::string antes = estadoModelo();
    const std::string texto = pruebas::documentoGbXML(*p);
    EXPECT_EQ(pruebas::erroresEsquema(texto), "");
    const xml::Documento d = xml::Documento::leer(texto);
    EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
    EXPECT_EQ(erroresGeometria(comoModelo(*p), d.raiz()), std::vector<std::string>{});
    EXPECT_EQ(pruebas::documentoGbXML(*p), texto);
    EXPECT_EQ(estadoModelo(), antes);
  }
}

// Where the writers leave out or change what a plainer form would write, that form is one the schema
// refuses: a door's empty glazing U and solar factor, an empty power or efficiency (no decimal), the
// cooling loop and equipment types "CoolWater" and "CoolingHeatPump" (in no list of the schema), a
// heat pump's loop under its equipment's id (an id twice).
TEST_F(DocumentoGbXML, LasFormasQueElEsquemaRechazaNoSeEscriben) {
  const std::string texto = pruebas::documentoGbXML(*muestra("vivienda_D3.tesk"));
  ASSERT_EQ(pruebas::erroresEsquema(texto), "");
  // `texto` with `nuevo` put in place of `viejo`, or right after `tras` found after `desde`.
  const auto cambiado = [&](const std::string& viejo, const std::string& nuevo) {
    std::string t = texto;
    const auto i = t.find(viejo);
    EXPECT_NE(i, std::string::npos) << viejo;
    return i == std::string::npos ? t : t.replace(i, viejo.size(), nuevo);
  };
  const auto anadido = [&](const std::string& desde, const std::string& tras, const std::string& nuevo) {
    std::string t = texto;
    const auto i = t.find(desde);
    EXPECT_NE(i, std::string::npos) << desde;
    return i == std::string::npos ? t : t.insert(t.find(tras, i) + tras.size(), nuevo);
  };
  const std::pair<const char*, std::string> formas[] = {
      {"puerta", anadido("<WindowType id=\"EstimatedDoor", "</Name>",
                         "<U-value unit=\"WPerSquareMeterK\"/><SolarHeatGainCoeff unit=\"Fraction\"/>")},
      {"potencia vacía", cambiado("<Description>NaturalGas</Description>",
                                  "<Power unit=\"Kilowatt\" powerType=\"NaturalGas\" useType=\"Heating\"/>")},
      {"rendimiento vacío", anadido("<HydronicLoopEquipment ", "</Name>", "<Efficiency efficiencyType=\"HSPF\"/>")},
      {"bucle", cambiado("loopType=\"PrimaryChilledWater\"", "loopType=\"CoolWater\"")},
      {"equipo", cambiado("equipmentType=\"Chiller\"", "equipmentType=\"CoolingHeatPump\"")},
      {"id del bucle", cambiado("<HydronicLoop id=\"HydronicLoop_", "<HydronicLoop id=\"HydronicLoopEquiment_")},
  };
  for (const auto& [nombre, forma] : formas) EXPECT_NE(pruebas::erroresEsquema(forma), "") << nombre;
}

// Elements of the classes given added to a project, half of them without a zone, with sizes of every
// kind (both dimensions, one, none); and a wall facing north-east crowded with openings like the
// project's first: six of 1 × 1 m, one given by its area, one of no area.
void anadeCerramientos(const std::shared_ptr<Proyecto>& p, const std::vector<std::string>& clases) {
  const auto zona = comoModelo(*p).inversos<Zona>("zonas").at(0);
  int n = 0;
  for (const std::string& clase : clases) {
    pruebas::Campos campos{{"proyecto", comoValor(p)}, {"nombre", Valor(clase)}, {"superficie", Valor(7.5 + n)}};
    if (n % 2) campos.emplace_back("zona", Valor(zona));
    if (n % 3 == 1) campos.emplace_back("longitud", Valor(2.5));
    if (n % 3 == 2) campos.insert(campos.end(), {{"longitud", Valor(2.5)}, {"altura", Valor((7.5 + n) / 2.5)}});
    if (clase.starts_with("FachadaExterior")) campos.emplace_back("orientacion", Valor(n % 2 ? "SO" : "Oeste"));
    const auto e = pruebas::objeto(clase, campos);
    if (e->claseModelo().buscarCampo("uConocida")) e->asignar("uConocida", Valor(0.5));
    ++n;
  }
  const auto lleno = pruebas::objeto("FachadaExteriorConocida", {{"proyecto", comoValor(p)}, {"nombre", Valor("Lleno")}, {"orientacion", Valor("NE")},
                                                                 {"longitud", Valor(3.0)}, {"altura", Valor(2.5)}, {"superficie", Valor(7.5)},
                                                                 {"uConocida", Valor(0.5)}});
  const auto modelo = comoModelo(*p).inversos<Hueco>("huecos").at(0);
  std::vector<pruebas::Campos> huecos(6, pruebas::Campos{{"longitud", Valor(1.0)}, {"altura", Valor(1.0)}});
  huecos.push_back({{"superficie", Valor(0.5)}, {"longitud", Valor()}, {"altura", Valor()}});
  huecos.push_back({{"longitud", Valor(1.0)}, {"altura", Valor(1.0)}, {"multiplicador", Valor(0.0)}});
  for (const pruebas::Campos& h : huecos) {
    pruebas::Campos campos;
    for (const auto* campo : modelo->claseModelo().campos()) campos.emplace_back(campo->nombre, *modelo->buscarValor(campo->nombre));
    campos.emplace_back("multiplicador", Valor(1.0));
    campos.insert(campos.end(), h.begin(), h.end());
    campos.emplace_back("cerramiento", Valor(lleno));
    pruebas::objeto(modelo->nombreClase(), campos);
  }
}

// Every class's surface, written alone, drawn right.
TEST_F(DocumentoGbXML, CadaClaseDeCerramientoBienDibujada) {
  const auto p = muestra("vivienda_D3.tesk");
  std::vector<std::string> clases;
  for (const gbxml::PerfilSuperficie& perfil : gbxml::kPerfilesSuperficie) clases.emplace_back(perfil.clase);
  clases.emplace_back("Medianera");
  anadeCerramientos(p, clases);
  const xml::Documento d = pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
    const xml::Elemento campus = et.SubElement(raiz, "Campus");
    for (const auto& c : comoModelo(*p).inversos("cerramientos")) gbxml::exportarAGbXML(*c, campus, et, raiz);
    EXPECT_EQ(et.avisos().size(), 2u);  // the party wall and the opening of no area
  });
  EXPECT_EQ(erroresGeometria(comoModelo(*p), d.raiz()), std::vector<std::string>{});
  std::set<std::string> escritas;
  for (const xml::Elemento& s : hijo(d.raiz(), "Campus").hijos()) escritas.insert(*s.atributo("constructionIdRef"));
  for (const auto& c : comoModelo(*p).inversos("cerramientos"))
    EXPECT_EQ(escritas.contains(c->nombreClase() + "_" + std::to_string(c->id())), c->nombreClase() != "Medianera") << c->nombreClase();
}

// The dwelling with a surface of every kind (and a party wall) is valid against the schema.
TEST_F(DocumentoGbXML, CadaTipoDeSuperficieValido) {
  const auto p = muestra("vivienda_D3.tesk");
  anadeCerramientos(p, {"FachadaExteriorConocida", "FachadaTerrenoConocida", "CubiertaExteriorConocida", "CubiertaTerrenoConocida",
                        "SueloExteriorConocida", "SueloTerrenoConocido", "ParticionInteriorVerticalConocida",
                        "ParticionHorizontalSuperiorConocida", "ParticionHorizontalInferiorConocida", "Medianera"});
  const std::string texto = pruebas::documentoGbXML(*p);
  EXPECT_EQ(pruebas::erroresEsquema(texto), "");
  const xml::Documento d = xml::Documento::leer(texto);
  EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
  EXPECT_EQ(erroresGeometria(comoModelo(*p), d.raiz()), std::vector<std::string>{});
  std::set<std::string> tipos;
  for (const xml::Elemento& s : hijo(d.raiz(), "Campus").hijos())
    if (s.tag() == "Surface") tipos.insert(*s.atributo("surfaceType"));
  EXPECT_EQ(tipos, (std::set<std::string>{"ExteriorWall", "UndergroundWall", "Roof", "ExposedFloor", "SlabOnGrade", "InteriorWall",
                                          "Ceiling", "InteriorFloor"}));
}

// Two seeds: the same document but for the coordinates.
TEST_F(DocumentoGbXML, OtraSemillaSoloCambiaLasCoordenadas) {
  const auto p = muestra("vivienda_D3.tesk");
  const xml::Documento a = xml::Documento::leer(pruebas::documentoGbXML(*p, {.fecha = "x", .coordenadas = true, .semilla = 1}));
  const xml::Documento b = xml::Documento::leer(pruebas::documentoGbXML(*p, {.fecha = "x", .coordenadas = true, .semilla = 2}));
  int distintas = 0;
  auto compara = [&](auto&& self, const xml::Elemento& x, const xml::Elemento& y) -> void {
    ASSERT_EQ(x.tag(), y.tag());
    EXPECT_EQ(x.atributos(), y.atributos()) << x.tag();
    if (x.tag() == "Coordinate")
      distintas += x.texto() != y.texto();
    else
      EXPECT_EQ(x.texto(), y.texto()) << x.tag();
    const auto hx = x.hijos(), hy = y.hijos();
    ASSERT_EQ(hx.size(), hy.size()) << x.tag();
    for (std::size_t i = 0; i < hx.size(); ++i) self(self, hx[i], hy[i]);
  };
  compara(compara, a.raiz(), b.raiz());
  EXPECT_GT(distintas, 0);
  // Without a seed the default one: the same bytes at every export, those of its own seed.
  const std::string sinSemilla = pruebas::documentoGbXML(*p, {.fecha = "x", .coordenadas = true, .semilla = std::nullopt});
  EXPECT_EQ(sinSemilla, pruebas::documentoGbXML(*p, {.fecha = "x", .coordenadas = true, .semilla = std::nullopt}));
  EXPECT_EQ(sinSemilla, pruebas::documentoGbXML(*p, {.fecha = "x", .coordenadas = true, .semilla = gbxml::kSemillaGbXML}));
}

// The dwelling with one installation of every class added, silent ones included, and a fixed date.
TEST_F(DocumentoGbXML, TodasLasInstalacionesValidasYEnOrden) {
  const auto p = muestra("vivienda_D3.tesk");
  const char* generadores[] = {"CalderaConocida", "CalderaEstimada", "BombaDeCalorEstimada", "EfectoJouleEstimada",
                               "CalderaElectricaEstimada", "CalderaEstimadaPorCurva", "BombaDeCalorConocida",
                               "BombaDeCalorEstimadaPorCurva", "EfectoJouleConocida", "CalderaElectricaConocida"};
  for (const char* clase : generadores) {
    const auto g = pruebas::objeto(clase, {{"proyecto", comoValor(p)}, {"nombre", Valor(clase)}, {"combustible", Valor("Electricidad")}});
    if (g->buscarValor("potencia")) g->asignar("potencia", Valor(12.5));
  }
  for (const char* clase : {"BombaConocida", "VentiladorEstimado", "AirePrimario", "TorreRefrigeracionConocida",
                            "EquipoElectricoGranTerciarioConocido", "ContribucionEnergetica"})
    pruebas::objeto(clase, {{"proyecto", comoValor(p)}, {"nombre", Valor(clase)}});
  pruebas::objeto("IluminacionEstimada", {{"proyecto", comoValor(p)}, {"nombre", Valor("Luz")}, {"tipoLampara", Valor("Inducción")},
                                          {"iluminanciaMediaHorizontal", Valor(300.0)}, {"superficie", Valor(40.0)}});
  const std::string texto = pruebas::documentoGbXML(*p);
  EXPECT_EQ(pruebas::erroresEsquema(texto), "");
  const xml::Documento d = xml::Documento::leer(texto);
  EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
  // The root's children in runs: campus, window types, installations, constructions, layers,
  // materials, zones, history.
  std::vector<std::string> tramos;
  for (const xml::Elemento& h : d.raiz().hijos()) {
    const std::string tag = h.tag() == "LightingSystem" ? "HydronicLoop" : h.tag();
    if (tramos.empty() || tramos.back() != tag) tramos.push_back(tag);
  }
  EXPECT_EQ(tramos, (std::vector<std::string>{"Campus", "WindowType", "HydronicLoop", "Construction", "Layer", "Material", "Zone",
                                              "DocumentHistory"}));
  int bucles = 0;
  for (const xml::Elemento& h : d.raiz().hijos()) bucles += h.tag() == "HydronicLoop" || h.tag() == "LightingSystem";
  EXPECT_EQ(bucles, 2 + 5 + 1);  // the sample's two, the five estimated or known writers, the lamp
  // Under the campus: the location, the building, then the surfaces.
  std::vector<std::string> campus;
  for (const xml::Elemento& h : d.raiz().hijos().at(0).hijos()) campus.push_back(h.tag());
  ASSERT_GT(campus.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(campus.begin(), campus.begin() + 2), (std::vector<std::string>{"Location", "Building"}));
  for (std::size_t i = 2; i < campus.size(); ++i) EXPECT_EQ(campus[i], "Surface") << i;
}

TEST_F(DocumentoGbXML, ArchivoEnUnPaso) {
  const auto p = muestra("oficina_B4.tesk");
  // A party wall is left out, and the export says so.
  const auto medianera = pruebas::objeto("Medianera", {{"proyecto", comoValor(p)}, {"superficie", Valor(20.0)}});
  const gbxml::DocumentoEscrito hecho = gbxml::exportarDocumentoGbXML(*p, carpeta, "oficina.xml", pruebas::kOpcionesFijas);
  const fs::path escrito = hecho.archivo;
  EXPECT_EQ(escrito, carpeta / "oficina.xml");
  ASSERT_EQ(hecho.avisos.size(), 1u);
  EXPECT_NE(hecho.avisos[0].find("Medianera_" + std::to_string(medianera->id())), std::string::npos) << hecho.avisos[0];
  const std::string texto = pruebas::leerArchivo(escrito);
  EXPECT_EQ(texto, pruebas::documentoGbXML(*p));
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
  // A failed export leaves the earlier file as it was, and no other file.
  camposDe(*p).tipoEdificio = Valor("Chalé");
  EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta, "oficina.xml", pruebas::kOpcionesFijas), comun::ErrorComplemento);
  EXPECT_EQ(pruebas::leerArchivo(escrito), texto);
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 1);
  // Names and folders that are refused.
  for (const std::string& nombre : std::vector<std::string>{"", ".", "..", "a/b.xml", "a\\b.xml", std::string("a\0b", 3), "\xff.xml"})
    EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta, nombre), comun::ErrorComplemento) << nombre;
  EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta / "no", "a.xml"), comun::ErrorComplemento);
  try {  // a huge name is cut in the message
    gbxml::exportarDocumentoGbXML(*p, carpeta, std::string(200000, 'n') + "/b.xml");
    ADD_FAILURE() << "un nombre enorme con «/» no falló";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_LT(std::string(e.what()).size(), 500u);
  }
}

// A huge value where the export needs another is refused with a message that shows its start and its
// length, not the whole value.
TEST_F(DocumentoGbXML, UnValorEnormeSeRecortaEnElMensaje) {
  const auto p = muestra("vivienda_D3.tesk");
  const struct {
    const char* nombre;
    std::function<Valor&()> campo;
    const char* error;
  } casos[] = {
      {"tipo de edificio", [&]() -> Valor& { return camposDe(*p).tipoEdificio; }, "valor sin equivalente gbXML («xxx"},
      {"superficie", [&]() -> Valor& { return camposDe(*p).superficie; }, "falta un número («xxx"},
      {"longitud de un hueco", [&]() -> Valor& { return comoModelo(*p).inversos<Hueco>("huecos").at(0)->longitud; },
       "no es una medida («xxx"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Valor antes = c.campo();
    c.campo() = Valor(std::string(200000, 'x'));
    try {
      gbxml::exportarDocumentoGbXML(*p, carpeta, "casa.xml", pruebas::kOpcionesFijas);
      ADD_FAILURE() << "exportado";
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_LT(mensaje.size(), 500u);
      EXPECT_NE(mensaje.find(c.error), std::string::npos) << mensaje;
      EXPECT_NE(mensaje.find("… (200000 caracteres)»)"), std::string::npos) << mensaje;
    }
    c.campo() = antes;
  }
}

TEST_F(DocumentoGbXML, SuperficiesEnUnTramoDeAlMenosCuatro) {
  const auto p = muestra("oficina_B4.tesk");
  // Only the first four elements keep an area, and so a surface.
  const auto elementos = comoModelo(*p).inversos<Cerramiento>("cerramientos");
  ASSERT_GT(elementos.size(), 4u);
  for (std::size_t i = 4; i < elementos.size(); ++i) elementos[i]->superficie = Valor(0.0);
  const std::string cuatro = pruebas::documentoGbXML(*p);
  EXPECT_EQ(pruebas::erroresEsquema(cuatro), "");
  elementos[3]->superficie = Valor(0.0);
  try {
    pruebas::documentoGbXML(*p);
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("3"), std::string::npos) << e.what();
  }
}

// Without a date the fixed one (the epoch as the module writes an instant), so that two runs give the
// same bytes; a caller's date is kept.
TEST_F(DocumentoGbXML, LaFechaDelDocumento) {
  const auto p = muestra("oficina_B4.tesk");
  EXPECT_EQ(gbxml::kFechaGbXML, textoIsoMadrid(std::chrono::system_clock::time_point{}));
  const struct {
    std::optional<std::string> dada;
    std::string escrita;
  } casos[] = {{std::nullopt, std::string(gbxml::kFechaGbXML)}, {ahora(), ahora()}, {"x", "x"}};
  for (const auto& c : casos) {
    const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(*p, {.fecha = c.dada}));
    int fechas = 0;
    for (const xml::Elemento& h : d.raiz().hijos())
      if (h.tag() == "DocumentHistory") {
        EXPECT_EQ(h.hijos().at(0).atributo("date"), c.escrita);
        ++fechas;
      }
    EXPECT_EQ(fechas, 1);
  }
}

// The sample's heat pump under every service kind: its loop and equipment types.
TEST_F(DocumentoGbXML, TiposDeBucleDeLaBombaDeCalor) {
  const auto p = muestra("vivienda_D3.tesk");
  std::shared_ptr<modelosBase::Model> bomba;
  for (const auto& i : comoModelo(*p).inversos("instalaciones"))
    if (i->nombreClase() == "BombaDeCalorEstimada") bomba = i;
  ASSERT_TRUE(bomba);
  // Nominal efficiencies for the services the sample's pump does not cover.
  for (const char* campo : {"rendNominalACS", "rendNominalCal", "rendNominalRef"})
    if (const auto v = bomba->buscarValor(campo); v && v->esNada()) bomba->asignar(campo, Valor(300.0));
  struct Caso {
    bool acs, cal, ref;
    const char* loopType;
    const char* equipmentType;
  };
  const Caso casos[] = {
      {true, false, false, "DomesticHotWater", "HotWaterHeater"}, {false, true, false, "HotWater", "Boiler"},
      {true, true, false, "HotWater", "Boiler"},                  {false, false, false, "HotWater", "Boiler"},
      {false, false, true, "PrimaryChilledWater", "Chiller"},     {false, true, true, "TwoPipe", "Chiller"},
      {true, true, true, "TwoPipe", "Chiller"},
  };
  const std::string id = std::to_string(bomba->id());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.loopType);
    bomba->asignar("servicioACS", Valor(c.acs));
    bomba->asignar("servicioCal", Valor(c.cal));
    bomba->asignar("servicioRef", Valor(c.ref));
    const std::string texto = pruebas::documentoGbXML(*p);
    EXPECT_EQ(pruebas::erroresEsquema(texto), "");
    const xml::Documento d = xml::Documento::leer(texto);
    int bucles = 0;
    for (const xml::Elemento& h : d.raiz().hijos())
      if (h.atributo("id") == "HydronicLoop_" + id) {
        ++bucles;
        EXPECT_EQ(h.atributo("loopType"), c.loopType);
        EXPECT_EQ(h.hijos().at(0).atributo("id"), "HydronicLoopEquiment_" + id);
        EXPECT_EQ(h.hijos().at(0).atributo("equipmentType"), c.equipmentType);
      }
    EXPECT_EQ(bucles, 1);
  }
}

}  // namespace
}  // namespace interfazTesk
