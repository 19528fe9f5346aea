// Writers of shadow patterns and their polygons, thermal bridges, layer materials and catalogue frames.

#include <cctype>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// The bare number, to which each caller adds its own prefix: id 7 gives ShadowPattern7 and
// Material7 without an underscore, but Surface_7, Window_7 and ThermalBridge_7 with one. A
// reference only matches its target when both use the same form.
std::string id(const Model& objeto) { return std::to_string(objeto.id()); }

// The field is read inside the lambda, so ponerTextoDe, which also gets the object and the field
// name, controls the read. The optional is set on each read that succeeds; fields that may have no
// text need a lambda of their own, as in escribeMaterial.
void hojaTexto(const Elemento& padre, EtQuil& et, const char* tag, const Model& objeto, const char* nombreCampo,
               const xml::Atributos& atributos = {}) {
  const Elemento e = et.SubElement(padre, tag, atributos);
  ponerTextoDe(e, objeto, nombreCampo, [&] { return std::optional<std::string>(textoDe(campo(objeto, nombreCampo))); });
}

void escribePatronSombra(const Model& patron, const Elemento& padre, EtQuil& et) {
  const Elemento e = et.SubElement(padre, "ShadowPattern", {{"id", "ShadowPattern" + id(patron)}});
  const Elemento nombre = et.SubElement(e, "Name");
  ponerTextoDe(nombre, patron, "nombre", [&] { return valorDe(campo(patron, "nombre")); });
  // The pattern holds none of these lists itself: walls, openings and polygons point at it and are
  // found through their reverse relations. An empty relation simply adds no element.
  for (const auto& cerramiento : patron.inversos("cerramientos"))
    et.SubElement(e, "AdjacentSurfaceId", {{"surfaceIdRef", "Surface_" + id(*cerramiento)}});
  for (const auto& hueco : patron.inversos("huecos"))
    et.SubElement(e, "AdjacentWindowId", {{"windowIdRef", "Window_" + id(*hueco)}});
  // Polygons go through the general exporter with e as parent, which nests each one inside its
  // pattern, after the surface and window references.
  for (const auto& poligono : patron.inversos("poligonosSombra")) exportarAXML(*poligono, e, et);
}

void escribePoligonoSombra(const Model& poligono, const Elemento& padre, EtQuil& et) {
  const Elemento e = et.SubElement(padre, "ShadowPolygon");
  // The corners come out as azimuth then elevation, from 1 to 4, so the order of this list is the
  // order of the child elements.
  for (const auto& [tag, nombreCampo] :
       {std::pair{"Acimut1", "acimut1"}, std::pair{"Elevacion1", "elevacion1"}, std::pair{"Acimut2", "acimut2"},
        std::pair{"Elevacion2", "elevacion2"}, std::pair{"Acimut3", "acimut3"}, std::pair{"Elevacion3", "elevacion3"},
        std::pair{"Acimut4", "acimut4"}, std::pair{"Elevacion4", "elevacion4"}})
    hojaTexto(e, et, tag, poligono, nombreCampo);
}

void escribePuenteTermico(const Model& puente, const Elemento& padre, EtQuil& et) {
  const auto cerramiento = campo(puente, "cerramiento").objeto();
  // This check and the reading of the type come before the ThermalBridge element is added, so a
  // rejected bridge leaves nothing half written under the parent.
  if (!cerramiento) throw comun::ErrorComplemento(nombreMostrado(puente) + ": no está en ningún cerramiento");
  std::string tipo;
  // The type becomes an attribute and so does not pass through ponerTextoDe; the error is rebuilt
  // here to name the bridge and its field.
  try {
    tipo = textoDe(campo(puente, "tipo"));
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento(lineaRechazoCampo(puente, "tipo", e.what()));
  }
  const Elemento e = et.SubElement(padre, "ThermalBridge", {{"id", "ThermalBridge_" + id(puente)}, {"type", tipo}});
  const Elemento nombre = et.SubElement(e, "Name");
  ponerTextoDe(nombre, puente, "nombre", [&] { return valorDe(campo(puente, "nombre")); });
  et.SubElement(e, "AdjacentSurfaceId",
                {{"surfaceIdRef", "Surface_" + id(static_cast<const Model&>(*cerramiento))}});
  hojaTexto(e, et, "Psi", puente, "transmitanciaTermicaLineal", {{"unit", "WPerMeterK"}});
  hojaTexto(e, et, "Length", puente, "longitud", {{"unit", "Meters"}});
}

// The file name at the end of a Windows or POSIX path (after a drive letter when there is no separator).
std::string nombreArchivo(const std::string& ruta) {
  // Both separators count on any platform: "C:\fotos\muro.png" and "/fotos/muro.png" give
  // "muro.png". A path ending in a separator gives an empty name.
  const auto separador = ruta.find_last_of("\\/");
  if (separador != std::string::npos) return ruta.substr(separador + 1);
  // "C:muro.png" has no separator and gives "muro.png". The cast matters because isalpha is
  // undefined for negative char values.
  if (ruta.size() >= 2 && ruta[1] == ':' && std::isalpha(static_cast<unsigned char>(ruta[0]))) return ruta.substr(2);
  return ruta;
}

void escribeMaterial(const Model& material, const Elemento& padre, EtQuil& et) {
  const Elemento e = et.SubElement(padre, "Material", {{"id", "Material" + id(material)}});
  const Elemento difusion = et.SubElement(e, "DifussionResistanceFactor");
  // A value that counts as false gives no text, yet the element itself is already in place.
  ponerTextoDe(difusion, material, "factorDifusionVaporAgua", [&]() -> std::optional<std::string> {
    const Valor v = campo(material, "factorDifusionVaporAgua");
    return v.verdad() ? std::optional<std::string>(textoDe(v)) : std::nullopt;
  });
  // A material without a group has no group name to write.
  const Elemento grupo = et.SubElement(e, "Group");
  ponerTextoDe(grupo, material, "grupo", [&]() -> std::optional<std::string> {
    const auto g = campo(material, "grupo").objeto();
    return g ? valorDe(campo(static_cast<const Model&>(*g), "nombre")) : std::nullopt;
  });
  const Elemento imagen = et.SubElement(e, "Image");
  ponerTextoDe(imagen, material, "imagen", [&]() -> std::optional<std::string> {
    // Anything but a text, such as an unset image, is left without a name instead of being turned
    // into one.
    const Valor v = campo(material, "imagen");
    if (!v.esCadena()) return std::nullopt;
    return nombreArchivo(textoDe(v));
  });
  // These three are added empty for each material, with no field read for them.
  for (const char* tag : {"ElasticMaterial", "DynamicStiffness", "AirflowResistance"}) et.SubElement(e, tag);
}

// A catalogue frame; no walk reaches it (each window writes its own frame).
void escribeMarco(const Model& marco, const Elemento& padre, EtQuil& et) {
  const Elemento e = et.SubElement(padre, "Frame", {{"id", "Frame_" + id(marco)}});
  hojaTexto(e, et, "U-value", marco, "UMARCO", {{"unit", "WPerSquareMeterK"}});
  hojaTexto(e, et, "Absortance", marco, "ABSORTIVIDAD");
}

}  // namespace

// The writers have internal linkage, so this registration is how the rest of the program reaches
// them.
void anadirEscritoresSombrasPuentesMateriales(TablaEscritores& tabla) {
  tabla.anadir("PatronSombra", escribePatronSombra);
  tabla.anadir("PoligonoSombra", escribePoligonoSombra);
  tabla.anadir("PuenteTermico", escribePuenteTermico);
  tabla.anadir("Material", escribeMaterial);
  tabla.anadir("Marco", escribeMarco);
}

}  // namespace interfazTesk::quil
