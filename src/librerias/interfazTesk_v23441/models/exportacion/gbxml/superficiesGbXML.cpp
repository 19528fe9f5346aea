// The surfaces of the opaque elements: one writer, a profile per class.

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/escrituraGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/geometriaGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/perfilesGbXML.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"
#include "modelosBase/Clase.h"

namespace interfazTesk::gbxml {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

std::string texto(double x) { return comun::formato::textoDecimal(x); }

// One CartesianPoint holding three Coordinate children in x, y, z order; nothing but that order
// tells the axes apart.
void escribePunto(const Elemento& padre, EtGbXML& et, const Punto& p) {
  const Elemento e = hoja(padre, et, "CartesianPoint");
  for (const double x : p) hoja(e, et, "Coordinate", texto(x));
}

// An opening's drawn size: l√m × h√m, or a √S square when it has no dimensions; none when it has
// no area.
std::optional<Rectangulo> tamanoHueco(const Hueco& hueco) {
  // `longitud` and `altura` have to be present together for the drawn size to use them; the
  // multiplier scales only that case.
  const auto l = dimension(hueco, "longitud", hueco.longitud);
  const auto h = dimension(hueco, "altura", hueco.altura);
  const Valor& m = hueco.multiplicador;
  // An absent multiplier counts as 1. One that is set but yields no usable dimension counts as 0,
  // which drops an opening with both dimensions at the check below.
  const double multiplicador = m.esNada() ? 1.0 : dimension(hueco, "multiplicador", m).value_or(0.0);
  if (l && h) {
    if (multiplicador == 0) return std::nullopt;
    // Scaling both sides by √m keeps the proportions and multiplies the area by m: 1.2 × 1.5 with
    // m = 4 becomes 2.4 × 3.0, that is 7.2 = 4 × 1.8.
    const double k = std::sqrt(multiplicador);
    return Rectangulo{*l * k, *h * k};
  }
  // A single dimension is not completed from the area; the caller reports the opening and leaves
  // it out.
  if (l || h) return std::nullopt;
  // A missing area becomes 0, for which `rectanguloDe` gives none; an area of 2.25 gives a 1.5 ×
  // 1.5 square.
  return rectanguloDe(std::nullopt, std::nullopt, dimension(hueco, "superficie", hueco.superficie).value_or(0.0));
}

// The wall's openings, placed inside it from `origen` along `direccion`.
void escribeHuecos(const Cerramiento& muro, const Rectangulo& r, const Punto& origen, const std::array<double, 2>& direccion,
                   const Elemento& surface, EtGbXML& et) {
  // `huecos` and `tamanos` run in parallel: an opening without a size enters neither, so index i
  // means the same opening in both and in the placements computed from them.
  std::vector<std::shared_ptr<Hueco>> huecos;
  std::vector<Rectangulo> tamanos;
  for (const auto& h : muro.inversos<Hueco>("huecos")) {
    if (const auto t = tamanoHueco(*h)) {
      huecos.push_back(h);
      tamanos.push_back(*t);
    } else {
      et.avisa(ids::construccion(h->nombreClase(), h->id()) + ": hueco sin superficie, no se escribe");
    }
  }
  // Throws when the openings add up to more than the wall's area; the identifier passed is the
  // wall's name in that message.
  const auto colocaciones = colocaHuecos(r, tamanos, ids::construccion(muro.nombreClase(), muro.id()));
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    const Poligono p = esquinasHueco(origen, direccion, colocaciones[i]);
    // The opening gets its corners in the coordinates of `origen` and also its offset (u, v)
    // within the wall, so its writer need not work one out from the other.
    exportarOpening(*huecos[i], surface, et, {p, colocaciones[i].u, colocaciones[i].v});
  }
}

// `direccion` matters for the two vertical kinds alone, which leave the switch to share the last
// line; `Techo` and `Suelo` differ only in the way their normal points.
Poligono poligono(Dibujo dibujo, const Punto& origen, const std::array<double, 2>& direccion, const Rectangulo& r) {
  switch (dibujo) {
    case Dibujo::Techo:
      return poligonoHorizontal(origen, r, true);
    case Dibujo::Suelo:
      return poligonoHorizontal(origen, r, false);
    case Dibujo::MuroOrientado:
    case Dibujo::MuroInterior:
      break;
  }
  return poligonoMuro(origen, direccion, r);
}

// The profile of the object's class, else of its first ancestor that has one.
const PerfilSuperficie& perfilDe(const Model& objeto) {
  // A derived class without a row of its own is drawn and labelled like the nearest class before
  // it in the linearization that has one.
  for (const modelosBase::Clase* clase : objeto.claseModelo().linearizacion())
    if (const PerfilSuperficie* p = perfilSuperficie(clase->nombre())) return *p;
  throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene superficie en gbXML", {nombreMostrado(objeto)}));
}

// The cast below is unchecked: it relies on `escritorSuperficie` handing this writer out just for
// classes with a row in the profile table.
void escribeSuperficie(const Model& objeto, const Elemento& padre, EtGbXML& et, const Elemento&) {
  const auto& c = static_cast<const Cerramiento&>(objeto);
  const PerfilSuperficie& perfil = perfilDe(c);
  const std::string nombre = ids::construccion(c.nombreClase(), c.id());
  const auto rectangulo = rectanguloDe(dimension(c, "longitud", c.longitud), dimension(c, "altura", c.altura),
                                       dimension(c, "superficie", c.superficie).value_or(0.0));
  // Tested before the Surface is created, so an element without area leaves a notice and no
  // half-written node.
  if (!rectangulo) {
    et.avisa(nombre + ": sin superficie, no se escribe");
    return;
  }
  // Three cases: looked up from the element's `orientacion`, the fixed text of the profile, or
  // none, and then no Azimuth is written.
  std::optional<std::string> azimuth;
  if (perfil.azimuthOrientacion)
    azimuth = buscaEnTabla(tablasConversion().diccAzimuth, c, "orientacion", c.orientacion);
  else if (!perfil.azimuth.empty())
    azimuth = std::string(perfil.azimuth);
  xml::Atributos atributos{{"surfaceType", std::string(perfil.surfaceType)}, {"id", ids::surface(c.id())},
                           {"constructionIdRef", nombre}};
  if (perfil.exposedToSun) atributos.emplace_back("exposedToSun", "true");
  const Elemento surface = hoja(padre, et, "Surface", std::nullopt, atributos);
  hoja(surface, et, "Name", textoCampo(c.nombre));
  if (const auto zona = c.zona.get()) hoja(surface, et, "AdjacentSpaceId", std::nullopt, {{"spaceIdRef", ids::space(zona->id())}});
  const Elemento geometria = hoja(surface, et, "RectangularGeometry");
  if (azimuth) hoja(geometria, et, "Azimuth", *azimuth);
  hoja(geometria, et, "Tilt", std::string(perfil.tilt));
  hoja(geometria, et, "Width", texto(rectangulo->longitud));
  hoja(geometria, et, "Height", texto(rectangulo->altura));
  // Without coordinates the origin stays at zero and the openings are still placed from it. With
  // them, the wall's polygon and its openings start from this same point and so stay aligned.
  Punto origen{0, 0, 0};
  if (et.coordenadas()) {
    for (double& x : origen) x = et.aleatorio();
    escribePunto(geometria, et, origen);
  }
  // Along +x, as a `MuroInterior` is drawn; a `MuroOrientado` replaces it from its Azimuth. The
  // fixed "0" of a buried wall gives (−1, 0), whose right-hand normal points north.
  std::array<double, 2> direccion{1.0, 0.0};
  if (perfil.dibujo == Dibujo::MuroOrientado) {
    const auto grados = comun::formato::leerNumeroPunto(azimuth.value_or(""));
    if (!grados || !std::isfinite(*grados)) throw comun::ErrorComplemento(nombre + ": acimut no numérico «" + azimuth.value_or("") + "»");
    direccion = direccionMuro(*grados);
  }
  if (perfil.conHuecos) {
    escribeHuecos(c, *rectangulo, origen, direccion, surface, et);
  } else {
    // These classes have no openings in their Surface, so each opening found gets a notice instead
    // of disappearing silently.
    for (const auto& h : c.inversos<Hueco>("huecos"))
      et.avisa(ids::construccion(h->nombreClase(), h->id()) + ": hueco en " + nombre + ", que en gbXML no lleva huecos; no se escribe");
  }
  // Without coordinates the Surface ends here, described by its Tilt, Width and Height but with no
  // polygon.
  if (!et.coordenadas()) return;
  const Elemento bucle = hoja(hoja(surface, et, "PlanarGeometry"), et, "PolyLoop");
  for (const Punto& p : poligono(perfil.dibujo, origen, direccion, *rectangulo)) escribePunto(bucle, et, p);
}

// A party wall has no surface type of its own.
void dejaFuera(const Model& objeto, const Elemento&, EtGbXML& et, const Elemento&) {
  et.avisa(ids::construccion(objeto.nombreClase(), objeto.id()) + ": medianera, no se escribe");
}

}  // namespace

// Matches the exact class name, with no search through ancestors. None tells the caller that the
// class has no writer here; a new opaque class needs a row in `kPerfilesSuperficie` to get one.
std::optional<Escritor> escritorSuperficie(std::string_view clase) {
  if (perfilSuperficie(clase)) return escribeSuperficie;
  if (clase == "Medianera") return dejaFuera;
  return std::nullopt;
}

}  // namespace interfazTesk::gbxml
