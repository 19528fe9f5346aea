#pragma once
// Comparing written XML with fixtures written by hand: the first differing path, then the canonical form.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"

namespace interfazTesk::pruebas {

inline std::string leerArchivo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A fixture with its placeholders ("@P@" → "12") replaced.
inline std::string fixture(const std::string& nombre, const std::map<std::string, std::string>& sustituciones = {}) {
  std::string texto = leerArchivo(std::filesystem::path(ORVEL_FIXTURES_QUIL) / nombre);
  for (const auto& [marca, valor] : sustituciones)
    for (auto i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i + valor.size()))
      texto.replace(i, marca.size(), valor);
  return texto;
}

// The first difference between two trees, by path ("" when equal). No text and "" are alike, as a
// reader of the written document sees them.
inline std::string diferencia(const xml::Elemento& esperado, const xml::Elemento& obtenido, std::string ruta = "") {
  if (ruta.empty()) ruta = "/" + esperado.tag();
  if (esperado.tag() != obtenido.tag()) return ruta + ": elemento «" + obtenido.tag() + "»";
  if (esperado.espacioNombres() != obtenido.espacioNombres())
    return ruta + ": espacio de nombres «" + obtenido.espacioNombres().value_or("") + "»";
  auto a = esperado.atributos(), b = obtenido.atributos();
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) {
    std::string texto;
    for (const auto& [n, v] : b) texto += " " + n + "=\"" + v + "\"";
    return ruta + ": atributos" + texto;
  }
  if (esperado.texto().value_or("") != obtenido.texto().value_or(""))
    return ruta + ": texto «" + obtenido.texto().value_or("") + "» en vez de «" + esperado.texto().value_or("") + "»";
  const auto he = esperado.hijos(), ho = obtenido.hijos();
  for (std::size_t i = 0; i < std::min(he.size(), ho.size()); ++i) {
    const std::string d = diferencia(he[i], ho[i], ruta + "/" + he[i].tag() + "[" + std::to_string(i) + "]");
    if (!d.empty()) return d;
  }
  if (he.size() != ho.size())
    return ruta + ": " + std::to_string(ho.size()) + " hijos en vez de " + std::to_string(he.size()) +
           (ho.size() > he.size() ? " (sobra «" + ho[he.size()].tag() + "»)" : " (falta «" + he[ho.size()].tag() + "»)");
  return "";
}

// Compares a written document (read back from its text) with a fixture, then their canonical forms.
inline void compararConFixture(const std::string& escrito, const std::string& textoFixture) {
  const xml::Documento obtenido = xml::Documento::leer(escrito), esperado = xml::Documento::leer(textoFixture);
  EXPECT_EQ(diferencia(esperado.raiz(), obtenido.raiz()), "");
  EXPECT_EQ(esperado.canonico(), obtenido.canonico());
}

// The element `tag` of a subtree read back, compared with a fixture whose root is that element.
inline void compararSubarbolConFixture(const xml::Elemento& elemento, const std::string& textoFixture) {
  const xml::Documento esperado = xml::Documento::leer(textoFixture);
  EXPECT_EQ(diferencia(esperado.raiz(), elemento), "");
}

}  // namespace interfazTesk::pruebas
