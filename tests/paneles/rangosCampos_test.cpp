// One verdict and one message for every value of every number field with a range, whatever the road it
// enters by: typed into a page's cell, read back from the saved state, or made by an import. The program
// runs once in each language, so every road is walked in both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "formaRechazo.h"
#include "modeloComplemento/conjuntos.h"
#include "modelosBase/rechazoCampos.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "modelosBase/comprobacionCampos.h"
#include "paneles/entradaNumerica.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "paneles/vistaEleccionVentanas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;
using Json = nlohmann::json;
using modelosBase::Clase;
using modelosBase::DescriptorCampo;
using modelosBase::Model;

// The classes whose numbers a person types or the saved state brings back, and the improvement
// measures those numbers become.
std::vector<const Clase*> clasesConRango() {
  return {&externos::Proyecto::clase(),          &externos::ElementoOpaco::clase(),
          &externos::Fachada::clase(),           &externos::Hueco::clase(),
          &externos::PuenteTermico::clase(),     &externos::CriterioMejora::clase(),
          &externos::ConjuntoMedidaMejora::clase(), &interfazTesk::MedidaMejora::clase(),
          &interfazTesk::MedidaMejoraHueco::clase(), &interfazTesk::MedidaMejoraAislamiento::clase(),
          &interfazTesk::MedidaMejoraPT::clase()};
}

TEST(RangosDeCampos, CadaCampoNumericoTieneUnRangoFisico) {
  for (const Clase* c : clasesConRango())
    for (const DescriptorCampo* d : c->campos()) {
      if (d->definicion.tipo != modelosBase::TipoCampo::Float) continue;
      const auto& def = d->definicion;
      EXPECT_TRUE(def.minimo || def.minimoExclusivo) << c->nombre() << "." << d->nombre << ": sin mínimo";
      EXPECT_TRUE(def.maximo && std::isfinite(*def.maximo)) << c->nombre() << "." << d->nombre << ": sin máximo";
    }
}

// A refusal names a number field by its label as shown in the window's language: words, never a member
// name such as "rendCalConocido" or "SCOP_Cal", and translated, whichever class the field belongs to.
TEST(RangosDeCampos, CadaCampoNumericoSeNombraConPalabras) {
  interfazTesk::cargar();
  const std::set<std::string> antes = complemento::textosSinTraduccion();
  std::vector<const Clase*> clases = interfazTesk::clasesDelModulo();
  for (const Clase* c : clasesConRango()) clases.push_back(c);
  const std::regex miembro(R"([A-Za-z0-9]*([a-z][A-Z]|_)[A-Za-z0-9_]*)");  // one word, joined as code is
  std::set<const DescriptorCampo*> vistos;
  for (const Clase* c : clases)
    for (const DescriptorCampo* d : c->campos()) {
      if (d->definicion.tipo != modelosBase::TipoCampo::Float || !vistos.insert(d).second) continue;
      const std::string etiqueta = modelosBase::etiquetaMostrada(*d);
      EXPECT_FALSE(etiqueta == d->nombre || std::regex_match(etiqueta, miembro))
          << d->clase->nombre() << "." << d->nombre << ": " << etiqueta;
    }
  std::set<std::string> sinTraducir;
  std::ranges::set_difference(complemento::textosSinTraduccion(), antes, std::inserter(sinTraducir, sinTraducir.end()));
  for (const auto& t : sinTraducir) ADD_FAILURE() << "sin traducción: " << t;
}

// One number field on the roads it enters by: the page's cell, and the saved state's member.
struct Entrada {
  Model* objeto;
  const CampoEntrada* campo;
  std::string quien;                   // how the page names the object
  std::function<Json(const Json&)> estado;  // the saved state holding that value
};

// A value of the walk: the number, the text a person types for it and whether the field takes it.
struct Prueba {
  std::string que;
  Json guardado;  // as the saved state holds it
  std::string tecleado;
  bool admitido;
};

// A number as the window writes it in the session's language, as a person types it back.
std::string tecleo(double x) { return comun::formato::exactoParaMostrar(x); }

// At, inside and past the field's bounds (as the object sees them, without one: the class's), and the
// numbers no field of a building takes.
std::vector<Prueba> pruebasDe(const Clase& clase, const char* campo, Model* objeto = nullptr) {
  const auto& def = clase.buscarCampo(campo)->definicion;
  const bool entero = def.entero;
  std::optional<double> minimo = def.minimo, maximo = def.maximo;
  if (objeto) {
    minimo = objeto->getInstanciaDescriptor(campo).min();
    maximo = objeto->getInstanciaDescriptor(campo).max();
  }
  const double hi = *maximo;
  const double lo = minimo ? *minimo : *def.minimoExclusivo;
  const double paso = entero ? 1.0 : std::max(std::fabs(hi) * 1e-3, 1e-3);
  std::vector<Prueba> r;
  const auto numero = [&](std::string que, double x, bool admitido) { r.push_back({que, x, tecleo(x), admitido}); };
  numero("el máximo", hi, true);
  numero("pasado el máximo", hi + paso, false);
  numero("el mínimo", lo, minimo.has_value());
  numero("bajo el mínimo", lo - paso, false);
  if (lo > 0.0) numero("la mitad del mínimo", lo / 2, false);
  numero("en medio", entero ? std::floor((lo + hi) / 2) : (lo + hi) / 2, true);
  if (entero) numero("una fracción", std::floor((lo + hi) / 2) + 0.5, false);
  numero("subnormal", 5e-324, false);
  for (double x : {1e19, 1e20, 1e300, 1e308, -1e300, 18446744073709551616.0}) numero("enorme", x, false);
  r.push_back({"2^63", Json(std::uint64_t{9223372036854775808ULL}), "9223372036854775808", false});
  return r;
}

class Recorrido : public ::testing::Test, protected ProyectoHojas {
protected:
  void SetUp() override {
    fachada = opaco("F1", Valor(1.5));
    ventana = hueco("H1", 1);
    CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  }

  std::vector<Entrada> entradas() {
    std::vector<Entrada> r;
    r.push_back({proyecto.get(), &kCampoNumViviendas, "", [](const Json& v) { return Json{{"numViviendas", v}}; }});
    r.push_back({fachada.get(), &kCampoEspesor, "F1",
                 [](const Json& v) { return Json{{"fachadas", {{"F1", {{"espesor", v}}}}}}; }});
    const struct {
      const char* criterio;
      const char* campo;
    } deCriterios[] = {{"Climatización bombas de calor", "prioridad"},
                       {"Climatización bombas de calor", "rendNominalACS"},
                       {"Climatización bombas de calor", "rendNominalCal"},
                       {"Climatización bombas de calor", "rendNominalRef"},
                       {"Solar térmica", "porcACS"},
                       {"Fotovoltaica", "superficieCubiertas"}};
    for (const auto& k : deCriterios) {
      auto c = criterio(k.criterio);
      // Saved under the criterion's name as written, and as an earlier session of this language did.
      for (const std::string clave : {c->clave.texto(), c->parametro.texto()})
        r.push_back({c.get(), campoEntradaCriterio(k.campo), c->parametro.texto(), [=](const Json& v) {
                       return Json{{"criterios", {{clave, {{k.campo, v}}}}}};
                     }});
    }
    const auto nombres = externos::Hueco::nombresValoresCriterio(criterio("Doblado de ventanas")->nombreAtributo.texto());
    for (std::size_t i = 0; i < 4; ++i)
      r.push_back({ventana.get(), &camposVentana()[i], "H1", [n = nombres[i]](const Json& v) {
                     return Json{{"huecos", {{"H1", {{n, v}}}}}};
                   }});
    return r;
  }

  // The value the object holds for the field (a window's for a criterion, by its name).
  static Valor valorDe(Model& objeto, const Entrada& e, const Json& doc) {
    if (!e.campo->clase) return objeto.valor(e.campo->campo);
    return objeto.valor(doc["huecos"]["H1"].begin().key());
  }

  std::shared_ptr<externos::Fachada> fachada;
  std::shared_ptr<externos::Hueco> ventana;
};

// Whether a text writes a number in the other language's style: a decimal point in Spanish ("0.1"), a
// decimal comma in English ("0,1"); a thousands mark before three digits is each one's own.
bool conEstiloAjeno(const std::string& texto) {
  static const std::regex puntoDecimal(R"(\d\.(\d{1,2}|\d{4,})(?!\d))"), comaDecimal(R"(\d,(\d{1,2}|\d{4,})(?!\d))");
  return std::regex_search(texto, comun::formato::estiloMostrado().decimal == ',' ? puntoDecimal : comaDecimal);
}

TEST_F(Recorrido, CadaValorTieneUnVeredictoYUnMensajePorCualquierCamino) {
  int conRazonDelModelo = 0;
  for (const Entrada& e : entradas()) {
    const std::vector<Prueba> pruebas = e.campo->clase ? pruebasDe(*e.campo->clase, e.campo->campo)
                                                       : pruebasDe(e.objeto->claseModelo(), e.campo->campo, e.objeto);
    for (const Prueba& p : pruebas) {
      SCOPED_TRACE(e.quien + " " + e.campo->campo + ": " + p.que + " " + p.tecleado);
      // Typed into the page's cell.
      const LecturaEntrada leida = leerEntrada(*e.objeto, *e.campo, p.tecleado);
      EXPECT_EQ(leida.admitida(), p.admitido) << leida.motivo;
      const std::string linea = lineaRechazo(e.quien, *e.campo, leida.motivo);
      // Read back from the saved state.
      const Json doc = e.estado(p.guardado);
      const Valor antes = valorDe(*e.objeto, e, doc);
      const auto r = complemento::restaurarEstadoGuardado(*proyecto, doc.dump());
      if (p.admitido) {
        EXPECT_EQ(r.avisos, std::vector<std::string>{});
        EXPECT_EQ(valorDe(*e.objeto, e, doc).numero(), p.guardado.get<double>());
      } else {
        EXPECT_EQ(r.avisos, std::vector<std::string>{linea});
        EXPECT_EQ(valorDe(*e.objeto, e, doc), antes);
        EXPECT_FALSE(conEstiloAjeno(linea)) << linea;
        EXPECT_EQ(::pruebas::codigoEnMensaje(linea), "") << linea;
        if (complemento::idioma().starts_with("en")) {
          EXPECT_EQ(::pruebas::espanolEnMensaje(linea), "") << linea;
        }
        // Held by the object and checked by the model base: the same reason, in the same words.
        if (!e.campo->clase) {
          e.objeto->asignar(e.campo->campo, Valor(p.guardado.get<double>()));
          for (const auto& [campo, mensajes] : e.objeto->getDiccErrores())
            if (campo == e.campo->campo) {
              ASSERT_EQ(mensajes.size(), 1u);
              EXPECT_TRUE(mensajes[0].ends_with(": " + leida.motivo)) << mensajes[0] << " | " << leida.motivo;
              EXPECT_FALSE(conEstiloAjeno(mensajes[0])) << mensajes[0];
              EXPECT_EQ(::pruebas::codigoEnMensaje(mensajes[0]), "") << mensajes[0];
              ++conRazonDelModelo;
            }
        }
      }
      if (e.campo->clase) e.objeto->fijarAtributoLibre(doc["huecos"]["H1"].begin().key(), antes);
      else e.objeto->asignar(e.campo->campo, antes);
    }
  }
  EXPECT_GT(conRazonDelModelo, 50);
  // Every word of the walk is the catalogue's: nothing shown untranslated in English.
  EXPECT_EQ(complemento::textosSinTraduccion(), std::set<std::string>{});
}

// Texts only a person types: every one of them is refused by the one reader of typed numbers, the
// same whatever the field; a mark the language does not put there (the other language's grouping, a
// thousands mark that groups nothing) is refused saying so.
TEST_F(Recorrido, LosTextosQueNoSonNumerosSeRechazanEnCadaCampo) {
  const bool espanol = comun::formato::estiloMostrado().decimal == ',';
  const std::string otraMarca = espanol ? "1.5" : "1,5";
  const std::string otroIdioma = espanol ? "1,000.5" : "1.000,5";
  for (const Entrada& e : entradas()) {
    for (const std::string texto : {"nan", "inf", "-inf", "0x1p-2", "1e400", "uno", "2 3"}) {
      SCOPED_TRACE(e.quien + " " + e.campo->campo + ": " + texto);
      EXPECT_FALSE(leerEntrada(*e.objeto, *e.campo, texto).admitida());
    }
    for (const std::string& texto : {otraMarca, otroIdioma}) {
      SCOPED_TRACE(e.quien + " " + e.campo->campo + ": " + texto);
      EXPECT_EQ(leerEntrada(*e.objeto, *e.campo, texto).motivo,
                complemento::_C("el punto separa los miles en grupos de tres cifras; los decimales van tras la coma"));
    }
  }
}

// Every value and every bound the window writes, typed back in the session's language, is the same
// number: the cell's own value as it shows it, and the bound a refusal names ("must be less than or
// equal to 1,500" typed back is 1500, never 1.5).
TEST_F(Recorrido, LoQueLaVentanaEscribeVuelveTecleadoAlMismoNumero) {
  // The bound ends the reason, or stands before what it is: "… 60 (la superficie de las cubiertas …)".
  const std::regex cota(R"(([-0-9.,e+]+)( \([^()]*\))?$)");
  for (const Entrada& e : entradas()) {
    const Clase& clase = e.campo->clase ? *e.campo->clase : e.objeto->claseModelo();
    const auto& def = clase.buscarCampo(e.campo->campo)->definicion;
    std::optional<double> minimo = def.minimo, maximo = def.maximo;
    if (!e.campo->clase) {
      minimo = e.objeto->getInstanciaDescriptor(e.campo->campo).min();
      maximo = e.objeto->getInstanciaDescriptor(e.campo->campo).max();
    }
    const double lo = minimo.value_or(def.minimoExclusivo.value_or(0.0));
    for (const double limite : {*maximo, lo}) {
      SCOPED_TRACE(e.quien + " " + e.campo->campo + ": " + tecleo(limite));
      const double fuera = limite == *maximo ? limite * 2 + 1 : limite - std::max(std::fabs(limite), 1.0);
      const LecturaEntrada rechazada = leerEntrada(*e.objeto, *e.campo, tecleo(fuera));
      ASSERT_FALSE(rechazada.admitida());
      std::smatch m;
      ASSERT_TRUE(std::regex_search(rechazada.motivo, m, cota)) << rechazada.motivo;
      ASSERT_EQ(m[1].str(), tecleo(limite)) << rechazada.motivo;
      const LecturaEntrada devuelta = leerEntrada(*e.objeto, *e.campo, m[1].str());
      EXPECT_EQ(devuelta.admitida(), minimo.has_value() || limite == *maximo || (e.campo->ceroEsNinguno && limite == 0.0))
          << devuelta.motivo;
      if (devuelta.admitida()) {
        EXPECT_EQ(devuelta.valor.numero(), std::stod(comun::formato::conCifras(limite, 12)));
      }
    }
    // The value a cell shows of what the field holds.
    for (const double x : {*maximo, (lo + *maximo) / 2, lo + (def.entero ? 1.0 : 0.125)}) {
      if (x > *maximo) continue;  // a bound of 0 (a building without roofs for modules) holds no other value
      const Valor guardado = def.entero ? Valor(static_cast<std::int64_t>(std::floor(x))) : Valor(x);
      const bool deVentana = e.campo >= &camposVentana()[0] && e.campo <= &camposVentana()[3];
      const std::string mostrado = e.campo == &kCampoEspesor ? textoValorCelda(guardado)
                                   : deVentana               ? textoValorVentana(guardado)
                                                             : textoEntrada(*e.campo, *e.objeto, guardado);
      SCOPED_TRACE(e.quien + " " + e.campo->campo + ": " + mostrado);
      const LecturaEntrada devuelta = leerEntrada(*e.objeto, *e.campo, mostrado);
      ASSERT_TRUE(devuelta.admitida()) << devuelta.motivo;
      EXPECT_EQ(devuelta.valor.numero(), std::stod(comun::formato::conCifras(guardado.numero(), 12)));
    }
  }
}

// 0 stands for "none of its own" where the field says so (a thickness, a window's values: the
// criterion's), on both roads; elsewhere it is a number like any other.
TEST_F(Recorrido, ElCeroEsDelCriterioSoloDondeElCampoLoDice) {
  const std::set<std::string> conCero = {"espesor",      "porcACS",    "superficieCubiertas", "nuevaUvidrio",
                                         "nuevoFS",      "nuevaUmarco", "permeabilidadAire"};
  for (const Entrada& e : entradas()) {
    SCOPED_TRACE(e.quien + " " + e.campo->campo);
    const bool admitido = conCero.count(e.campo->campo) != 0;
    EXPECT_EQ(leerEntrada(*e.objeto, *e.campo, "0").admitida(), admitido);
    EXPECT_EQ(complemento::restaurarEstadoGuardado(*proyecto, e.estado(0.0).dump()).avisos.empty(), admitido);
  }
}

// What an import makes is walked before it is kept: a measure's number is held to the same range as
// the window value it stands for (0, the criterion's own on the window, aside), and said with the same
// label and reason as the window's cell and the saved state say it.
TEST_F(Recorrido, UnaImportacionJuzgaComoLaCeldaDeLaVentana) {
  for (std::size_t i = 0; i < 4; ++i) {
    const CampoEntrada& campo = camposVentana()[i];
    for (const Prueba& p : pruebasDe(interfazTesk::MedidaMejoraHueco::clase(), campo.campo)) {
      if (!p.guardado.is_number_float()) continue;
      SCOPED_TRACE(std::string(campo.campo) + ": " + p.tecleado);
      auto medida = interfazTesk::MedidaMejoraHueco::clase().crearObjetoAislado();
      medida->asignar(campo.campo, Valor(p.guardado.get<double>()));
      const LecturaEntrada leida = leerEntrada(*ventana, campo, p.tecleado);
      EXPECT_EQ(leida.admitida(), p.admitido);
      const auto faltas = modelosBase::numerosNoValidos(*medida);
      if (p.admitido) EXPECT_EQ(faltas, std::vector<std::string>{});
      else EXPECT_EQ(faltas, std::vector<std::string>{lineaRechazo("", campo, leida.motivo)});
    }
  }
}

// The same value of a window's glazing, brought by the Quil import into the host's window and by the
// saved state into the add-on's: both refusals name the window by its name and the field by the label
// a window shows, with the same reason, in the window's language; never an id or a member's name.
TEST_F(Recorrido, LaImportacionYElEstadoGuardadoRechazanConLasMismasPalabras) {
  const auto leer = [](const char* archivo) {
    std::ifstream f(std::filesystem::path(ORVEL_FUZZ_DIR) / archivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  const std::string gbXML = leer("corpus_importacionGbXML/vivienda_D3.gbxml");
  const std::string quil = leer("corpus_importacionQuil/vivienda_D3.xml");
  ASSERT_FALSE(gbXML.empty() || quil.empty());
  const bool ingles = complemento::idioma().starts_with("en");
  hueco("Ventanas salón", 2);
  const auto nombres = externos::Hueco::nombresValoresCriterio(criterio("Doblado de ventanas")->nombreAtributo.texto());
  const struct {
    const char* caso;
    std::string antes;     // the host window's value in the gbXML document
    std::string valor;     // what both roads bring instead
    std::size_t ventana;   // the window value of the saved state: U vidrio, G vidrio
    const char *hueco, *etiqueta, *motivo;  // the import's line, in Spanish
    const char *enHueco, *enEtiqueta, *enMotivo;  // and in English
  } casos[] = {
      {"U enorme", ">3.3</U-value>\n    <SolarHeatGainCoeff unit=\"Fraction\">0.75<", "1e300", 0, "Hueco",
       "Transmitancia térmica del vidrio [W/m²K]", "debe ser menor o igual que 10", "Window",
       "Glazing thermal transmittance [W/m²K]", "must be less than or equal to 10"},
      {"U pasado el máximo", ">3.3</U-value>\n    <SolarHeatGainCoeff unit=\"Fraction\">0.75<", "11", 0, "Hueco",
       "Transmitancia térmica del vidrio [W/m²K]", "debe ser menor o igual que 10", "Window",
       "Glazing thermal transmittance [W/m²K]", "must be less than or equal to 10"},
      // Below the least glass U of an opening with glass (the window has 25 % of frame), with the bound's
      // reason.
      {"U bajo el mínimo", ">3.3</U-value>\n    <SolarHeatGainCoeff unit=\"Fraction\">0.75<", "0.05", 0, "Hueco",
       "Transmitancia térmica del vidrio [W/m²K]",
       "debe ser mayor o igual que 0,1 (en un hueco acristalado; el mejor vidrio que se fabrica, el triple con cámaras de "
       "vacío, tiene unos 0,3)",
       "Window", "Glazing thermal transmittance [W/m²K]",
       "must be greater than or equal to 0.1 (in an opening with glass; the best glazing made, vacuum triple glazing, has "
       "about 0.3)"},
      {"U subnormal", ">3.3</U-value>\n    <SolarHeatGainCoeff unit=\"Fraction\">0.75<", "5e-324", 0, "Hueco",
       "Transmitancia térmica del vidrio [W/m²K]", "es demasiado pequeño para ser una medida", "Window",
       "Glazing thermal transmittance [W/m²K]", "is too small to be a measurement"},
      {"factor solar sobre 1", ">0.75</SolarHeatGainCoeff>\n    <Frame id=\"Frame_8171\"", "2", 1, "Hueco",
       "Factor solar del vidrio", "debe ser menor o igual que 1", "Window", "Glazing solar factor",
       "must be less than or equal to 1"},
      {"factor solar negativo", ">0.75</SolarHeatGainCoeff>\n    <Frame id=\"Frame_8171\"", "-0.5", 1, "Hueco",
       "Factor solar del vidrio", "debe ser mayor o igual que 0", "Window", "Glazing solar factor",
       "must be greater than or equal to 0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string motivo = ingles ? c.enMotivo : c.motivo;
    // The import: the whole pair, refused and rolled back.
    std::string g = gbXML;
    const auto donde = g.find(c.antes);
    ASSERT_NE(donde, std::string::npos);
    g.replace(donde + 1, c.antes.find('<') - 1, c.valor);
    std::string importado;
    try {
      importarPar(*proyecto, g, quil);
      ADD_FAILURE() << "se ha importado";
    } catch (const comun::ErrorComplemento& e) {
      importado = e.what();
    }
    const std::string linea = std::string(ingles ? c.enHueco : c.hueco) + " «Ventanas salón», " +
                              (ingles ? c.enEtiqueta : c.etiqueta) + ": " + motivo;
    EXPECT_NE(importado.find(linea), std::string::npos) << importado;
    // The saved state: the add-on's window, named as its list names it, the field as its cell.
    const Json doc = {{"huecos", {{"Ventanas salón", {{nombres[c.ventana], Json::parse(c.valor)}}}}}};
    const auto restaurado = complemento::restaurarEstadoGuardado(*proyecto, doc.dump()).avisos;
    ASSERT_EQ(restaurado.size(), 1u);
    EXPECT_EQ(restaurado[0],
              lineaRechazo("Ventanas salón", camposVentana()[c.ventana], motivo));
    // Neither says an internal id or a member's name.
    for (const std::string& m : {importado.substr(importado.find(linea)), restaurado[0]})
      for (const char* interno : {"8171", "UvidrioConocido", "GvidrioConocido", "nuevaUvidrio", "nuevoFS", "uVidrio", "gVidrio"})
        EXPECT_EQ(m.find(interno), std::string::npos) << m;
  }
  EXPECT_EQ(complemento::textosSinTraduccion(), std::set<std::string>{});
}

}  // namespace
}  // namespace paneles
