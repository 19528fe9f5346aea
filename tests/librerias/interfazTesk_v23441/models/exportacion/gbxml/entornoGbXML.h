#pragma once
// What the gbXML export's tests share: fragments written by one writer, documents read back, and the
// schema check of a whole document.

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::pruebas {

// Newell's vector of a loop of points: its direction is the normal, its length twice the area.
template <class Puntos>
std::array<double, 3> newell(const Puntos& p) {
  std::array<double, 3> n{0, 0, 0};
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n;
}

inline const gbxml::OpcionesGbXML kOpcionesFijas{.fecha = "2026-01-15T13:00:00+01:00", .coordenadas = true, .semilla = 1};

// Elements written by `escribe` under a bare "gbXML" root, read back.
template <class F>
xml::Documento escritoGbXML(F&& escribe, const gbxml::OpcionesGbXML& opciones = kOpcionesFijas) {
  xml::Documento d("gbXML", {{"", xml::kEspacioNombresGbXML}}, {});
  gbxml::EtGbXML et(opciones);
  escribe(d.raiz(), et);
  return xml::Documento::leer(d.serializar());
}

// A fragment of hand-written elements under such a root.
inline std::string enGbXML(const std::string& fragmento) {
  return std::string("<gbXML xmlns=\"") + xml::kEspacioNombresGbXML + "\">" + fragmento + "</gbXML>";
}

// A whole project's document as text.
inline std::string documentoGbXML(const Proyecto& p, const gbxml::OpcionesGbXML& opciones = kOpcionesFijas) {
  xml::Documento d = gbxml::getRootGbXML();
  gbxml::EtGbXML et(opciones);
  const xml::Elemento campus = et.SubElement(d.raiz(), "Campus", {{"id", "Campus"}});
  gbxml::exportarAGbXML(comoModelo(p), campus, et, d.raiz());
  return d.serializar();
}

// The schema's messages about `texto` ("" when it is valid), then whether every IDREF attribute
// names an id of the document (the schema check leaves that out).
inline std::string erroresEsquema(const std::string& texto) {
  static const std::filesystem::path esquema =
      std::filesystem::path(ORVEL_ESQUEMA_GBXML);
  std::string errores;
  // The error's type is const or not by libxml2's version.
  xmlStructuredErrorFunc recoge = [](void* ctx, auto* error) {
    *static_cast<std::string*>(ctx) += std::to_string(error->line) + ": " + (error->message ? error->message : "");
  };
  std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> pc(
      xmlSchemaNewParserCtxt(esquema.c_str()), xmlSchemaFreeParserCtxt);
  std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> s(xmlSchemaParse(pc.get()), xmlSchemaFree);
  if (!s) return "el esquema no se lee";
  std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vc(xmlSchemaNewValidCtxt(s.get()),
                                                                            xmlSchemaFreeValidCtxt);
  xmlSchemaSetValidStructuredErrors(vc.get(), recoge, &errores);
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "gbxml.xml", "UTF-8", XML_PARSE_NONET), xmlFreeDoc);
  if (!doc) return "el documento no se lee";
  if (xmlSchemaValidateDoc(vc.get(), doc.get()) != 0 && errores.empty()) errores = "no válido";
  return errores;
}

// IDREF attributes (by name) that name no id of the document.
inline std::set<std::string> referenciasRotas(const xml::Elemento& raiz) {
  static const std::set<std::string> referencias = {"zoneIdRef", "windowTypeIdRef", "constructionIdRef", "layerIdRef",
                                                    "materialIdRef", "personId", "programId", "spaceIdRef"};
  std::set<std::string> idsDocumento, nombradas;
  auto recorre = [&](auto&& self, const xml::Elemento& e) -> void {
    for (const auto& [nombre, valor] : e.atributos()) {
      if (nombre == "id") idsDocumento.insert(valor);
      if (referencias.contains(nombre)) nombradas.insert(nombre + "=" + valor);
    }
    for (const xml::Elemento& h : e.hijos()) self(self, h);
  };
  recorre(recorre, raiz);
  std::set<std::string> rotas;
  for (const std::string& n : nombradas)
    if (!idsDocumento.contains(n.substr(n.find('=') + 1))) rotas.insert(n);
  return rotas;
}

}  // namespace interfazTesk::pruebas
