// An import reads or says: every number element of either document left empty is refused, naming the
// file, the line and the element, or (in the Quil document, whose writer leaves an element empty for no
// value) is no value; an element the import cannot place is listed with its line, not left to a note
// about another one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/comparacionXML.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;

void escribir(const fs::path& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

const fs::path kGbXML = fs::path(ORVEL_FUZZ_DIR) / "corpus_importacionGbXML" / "construido.gbxml";
const fs::path kQuil = fs::path(ORVEL_FUZZ_DIR) / "corpus_importacionQuil" / "construido.xml";

// A number element of a document written one element a line: its line (from 1), tag and the element
// holding it (its tag and the start of its "id", "KnownBoilerEquipment" of "KnownBoilerEquipment_8188",
// which tells the kinds of one element apart).
struct ElementoNumero {
  std::size_t linea;
  std::string tag, padre;
};

std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    const std::size_t fin = texto.find('\n', inicio);
    r.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin == std::string::npos ? texto.size() : fin + 1;
  }
  return r;
}

std::string unidas(const std::vector<std::string>& ls) {
  std::string r;
  for (const auto& l : ls) r += l + "\n";
  return r;
}

// The first element of each tag within each kind of parent whose text is a number.
std::vector<ElementoNumero> elementosNumero(const std::vector<std::string>& ls) {
  static const std::regex hoja(R"(^\s*<([A-Za-z-]+)(\s[^>]*)?>\s*[-+]?[0-9.]+([eE][-+]?[0-9]+)?\s*</([A-Za-z-]+)>\s*$)");
  static const std::regex abre(R"(^\s*<([A-Za-z-]+)(\s[^>]*)?>\s*$)");
  static const std::regex cierra(R"(^\s*</([A-Za-z-]+)>\s*$)");
  static const std::regex id(R"(\sid="([^"_]*))");
  std::vector<std::string> pila;
  std::set<std::pair<std::string, std::string>> vistos;
  std::vector<ElementoNumero> r;
  for (std::size_t i = 0; i < ls.size(); ++i) {
    std::smatch m, mId;
    if (std::regex_match(ls[i], m, hoja)) {
      const std::string padre = pila.empty() ? "" : pila.back();
      if (vistos.insert({padre, m[1]}).second) r.push_back({i + 1, m[1], padre});
    } else if (std::regex_match(ls[i], m, abre) && !ls[i].ends_with("/>")) {
      pila.push_back(std::string(m[1]) + (std::regex_search(ls[i], mId, id) ? "[" + std::string(mId[1]) + "]" : ""));
    } else if (std::regex_match(ls[i], m, cierra) && !pila.empty()) {
      pila.pop_back();
    }
  }
  return r;
}

// The line with its element emptied ("<Width unit='m'/>").
std::string vaciada(const std::string& linea) {
  const std::size_t cierre = linea.find('>');
  return linea.substr(0, cierre) + "/>";
}

// Every object made since `desde` (the import's project and what it made): its class and fields,
// links by their target's class.
std::vector<std::string> objetosDesde(std::int64_t desde) {
  std::vector<std::string> r;
  for (const auto& o : objetosRegistrados(desde)) {
    std::string linea = o->nombreClase() + ":";
    for (const auto* c : o->claseModelo().campos()) {
      if (c->nombre == "id") continue;
      const comun::Valor v = o->valor(c->nombre);
      linea += " " + c->nombre + "=" +
               (v.esObjeto() ? (v.objeto() ? static_cast<const modelosBase::Model&>(*v.objeto()).nombreClase() : "None")
                             : v.repr());
    }
    r.push_back(linea);
  }
  return r;
}

class VaciosImportacion : public pruebas::ProyectoImportacion {
protected:
  void SetUp() override {
    ProyectoImportacion::SetUp();
    carpeta = fs::path(::testing::TempDir()) / ("vacios-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    gbXML = carpeta / "casa.gbxml";
    quil = carpeta / "casa.xml";
  }
  // (Not in TearDown, which vaciar calls between imports.)
  ~VaciosImportacion() override { fs::remove_all(carpeta); }
  // Imports the two texts from their files into a new project: the refusal's words, or "" (and what
  // the import made in `objetos`).
  std::string importa(const std::string& textoGbXML, const std::string& textoQuil,
                      std::vector<importacion::AvisoImportacion>* avisos = nullptr,
                      std::vector<std::string>* objetos = nullptr) {
    // A refused import leaves the project as it was: only one that imported needs a new one.
    if (importado) vaciar();
    escribir(gbXML, textoGbXML);
    escribir(quil, textoQuil);
    try {
      const auto a = importacion::importarArchivosQuil(*proyecto, gbXML, quil, "");
      importado = true;
      if (avisos) *avisos = a;
      if (objetos) *objetos = objetosDesde(comoModelo(*proyecto).id());
      return "";
    } catch (const comun::ErrorComplemento& e) {
      importado = false;
      return e.what();
    }
  }

  fs::path carpeta, gbXML, quil;
  bool importado = false;
};

// The lines with the elements at `cuales` emptied, or left out.
std::string conVacios(std::vector<std::string> ls, const std::vector<ElementoNumero>& cuales, bool fuera) {
  for (const ElementoNumero& e : cuales) ls[e.linea - 1] = fuera ? "" : vaciada(ls[e.linea - 1]);
  return unidas(ls);
}

// gbXML elements whose text looks like a number but is read as a text: a Tilt (compared with the
// families' texts: an empty one fits no family, a notice), postal codes and phone numbers.
const std::set<std::string> kTextosGbXML = {"Tilt", "ZipcodeOrPostalCode", "ZipCode", "PhoneNumber"};

// An empty gbXML number is refused naming the file, its line and the element; or it is one the import
// does not read (a point of the drawing, a space's volume, a chiller's efficiency): leaving those out
// changes nothing either.
TEST_F(VaciosImportacion, UnNumeroGbXMLVacioSeRechazaNombrandoArchivoLineaYElemento) {
  const std::string textoQuil = pruebas::leerArchivo(kQuil);
  const std::vector<std::string> ls = lineas(pruebas::leerArchivo(kGbXML));
  ASSERT_EQ(importa(unidas(ls), textoQuil), "");
  std::set<std::string> rechazados;
  std::vector<ElementoNumero> noLeidos;
  for (const ElementoNumero& e : elementosNumero(ls)) {
    if (kTextosGbXML.contains(e.tag)) continue;
    SCOPED_TRACE(e.padre + "/" + e.tag + ", línea " + std::to_string(e.linea));
    const std::string error = importa(conVacios(ls, {e}, false), textoQuil);
    if (error.empty()) {
      noLeidos.push_back(e);
      continue;
    }
    rechazados.insert(e.tag);
    EXPECT_NE(error.find("gbXML «" + gbXML.string() + "», línea " + std::to_string(e.linea) + ", elemento «" + e.tag + "»"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("falta el número"), std::string::npos) << error;
  }
  std::vector<std::string> vacios, fuera;
  ASSERT_EQ(importa(conVacios(ls, noLeidos, false), textoQuil, nullptr, &vacios), "");
  ASSERT_EQ(importa(conVacios(ls, noLeidos, true), textoQuil, nullptr, &fuera), "");
  EXPECT_EQ(vacios, fuera);
  // The numbers of every part of the document: geometry, constructions, layers, windows, equipment.
  for (const char* tag : {"Area", "Width", "Height", "Azimuth", "U-value", "Thickness", "Conductivity", "Density",
                          "SpecificHeat", "SolarHeatGainCoeff", "Setback", "Efficiency", "Power", "InputWatts"})
    EXPECT_TRUE(rechazados.contains(tag)) << tag;
}

// Quil elements whose text looks like a number but is read as a text.
const std::set<std::string> kTextosQuil = {"ConstructionYear", "ZipcodeOrPostalCode", "PhoneNumber"};

// The Quil writer leaves a number element empty for no value: an empty one is refused naming the file,
// its line and the element, or reads as the element left out does (those the import needs there, left
// out, are refused: emptied they are no value). One element of each tag.
TEST_F(VaciosImportacion, UnNumeroQuilVacioSeRechazaOSeLeeComoSiNoEstuviera) {
  const std::string textoGbXML = pruebas::leerArchivo(kGbXML);
  const std::vector<std::string> ls = lineas(pruebas::leerArchivo(kQuil));
  ASSERT_EQ(importa(textoGbXML, unidas(ls)), "");
  std::set<std::string> tags;
  std::size_t rechazados = 0;
  std::vector<ElementoNumero> aceptados;
  for (const ElementoNumero& e : elementosNumero(ls)) {
    if (kTextosQuil.contains(e.tag) || !tags.insert(e.tag).second) continue;
    SCOPED_TRACE(e.padre + "/" + e.tag + ", línea " + std::to_string(e.linea));
    const std::string error = importa(textoGbXML, conVacios(ls, {e}, false));
    if (error.empty()) {
      aceptados.push_back(e);
      continue;
    }
    ++rechazados;
    EXPECT_NE(error.find("Quil XML «" + quil.string() + "», línea " + std::to_string(e.linea) + ", elemento «" + e.tag + "»"),
              std::string::npos)
        << error;
  }
  EXPECT_GT(tags.size(), 40u);
  EXPECT_GT(rechazados, 0u);
  // All the accepted ones at once, emptied and left out; each one whose absence is refused is put back.
  std::vector<std::string> vacios, fuera;
  for (std::string error = "x"; !error.empty();) {
    ASSERT_EQ(importa(textoGbXML, conVacios(ls, aceptados, false), nullptr, &vacios), "");
    error = importa(textoGbXML, conVacios(ls, aceptados, true), nullptr, &fuera);
    const auto necesario = std::find_if(aceptados.begin(), aceptados.end(), [&](const ElementoNumero& e) {
      return error.find("«d:" + e.tag + "»: falta el elemento") != std::string::npos;
    });
    if (!error.empty()) {
      ASSERT_NE(necesario, aceptados.end()) << error;
      aceptados.erase(necesario);
    }
  }
  EXPECT_GT(aceptados.size(), 20u);
  EXPECT_EQ(vacios, fuera);
}

// A Surface or an Opening whose references are mangled cannot be placed: it is listed with its line,
// besides the note on the construction or window type it leaves without one.
TEST_F(VaciosImportacion, UnElementoQueNoSeClasificaSeListaConSuLinea) {
  const std::string textoGbXML = pruebas::leerArchivo(kGbXML), textoQuil = pruebas::leerArchivo(kQuil);
  const std::vector<std::string> ls = lineas(textoGbXML);
  const auto lineaDe = [&](const std::string& parte) {
    for (std::size_t i = 0; i < ls.size(); ++i)
      if (ls[i].find(parte) != std::string::npos) return static_cast<long>(i + 1);
    ADD_FAILURE() << "no está: " << parte;
    return 0L;
  };
  const struct {
    const char* nombre;
    std::string antes, despues;
    const char* elemento;
    const char* motivo;
  } casos[] = {
      {"cubierta sin su construcción", " constructionIdRef=\"CubiertaExterior", " constructionIdRaf=\"CubiertaExterior",
       "Surface", "superficie «Roof» sin constructionIdRef: no se sabe de qué cerramiento es"},
      {"hueco sin tipo de ventana", " windowTypeIdRef=\"", " windowTypeIdRaf=\"", "Opening",
       "g:Opening sin windowTypeIdRef: no se sabe de qué tipo de ventana es"},
      {"hueco de un tipo que no está", " windowTypeIdRef=\"", " windowTypeIdRef=\"Otro", "Opening", "no hay g:WindowType «Otro"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const long linea = lineaDe(c.antes);
    std::vector<std::string> cambiadas = ls;
    const std::size_t i = cambiadas[linea - 1].find(c.antes);
    cambiadas[linea - 1].replace(i, c.antes.size(), c.despues);
    std::vector<importacion::AvisoImportacion> avisos;
    ASSERT_EQ(importa(unidas(cambiadas), textoQuil, &avisos), "");
    bool listado = false;
    for (const auto& a : avisos)
      listado = listado || (a.elemento == c.elemento && a.linea == linea && a.motivo.starts_with(c.motivo));
    EXPECT_TRUE(listado) << ::testing::PrintToString(avisos);
  }
}

}  // namespace
}  // namespace interfazTesk
