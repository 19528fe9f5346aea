// Every error type of the add-on keeps its message short whatever value was put in it whole: the value
// is cut where the error is made, the record and field around it stay, and its full length is said.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/formatoPickle.h"
#include "comun/recorte.h"
#include "externos/funcionesPDF.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/archivoTesk.h"

namespace {

using Hacer = std::function<void(const std::string& mensaje)>;

// Each error type, made with `mensaje` where its maker lets a caller's text in.
const std::vector<std::pair<const char*, Hacer>>& tiposDeError() {
  static const std::vector<std::pair<const char*, Hacer>> tipos{
      {"ErrorComplemento", [](const std::string& m) { throw comun::ErrorComplemento(m); }},
      {"ErrorEscrituraArchivo", [](const std::string& m) { throw comun::ErrorEscrituraArchivo("/obras/casa.tesk", m); }},
      {"ErrorFlujo", [](const std::string& m) { throw comun::pickle::ErrorFlujo(3, 120, m); }},
      {"ErrorArchivoTesk", [](const std::string& m) { throw tesk::ErrorArchivoTesk("/obras/casa.tesk", 3, 120, m); }},
      {"DatosNoValidos", [](const std::string& m) { throw tesk::Calculos::motorCalificacion::DatosNoValidos(m); }},
      {"ErrorEnlace",
       [](const std::string& m) { throw interfazTesk::caes::ErrorEnlace(interfazTesk::caes::CausaFallo::Respuesta, m); }},
      {"ErrorImportacion",
       [](const std::string& m) {
         throw interfazTesk::importacion::ErrorImportacion(m, {.documento = "gbXML", .linea = 7, .elemento = "Surface"});
       }},
      {"ErrorMaquetacion", [](const std::string& m) { throw maquetacion::ErrorMaquetacion(m); }},
      {"FuenteAusente", [](const std::string& m) { throw externos::FuenteAusente(m); }},
  };
  return tipos;
}

std::string mensajeDe(const Hacer& hacer, const std::string& mensaje) {
  try {
    hacer(mensaje);
  } catch (const comun::ErrorComplemento& e) {
    return e.what();
  }
  ADD_FAILURE() << "no lanza un ErrorComplemento";
  return {};
}

TEST(ErroresAcotados, CadaTipoCortaLosValoresYConservaLoQueLosNombra) {
  std::string nombreEnorme;
  for (int i = 0; i < 100000; ++i) nombreEnorme += "Fachada Norte PB ñ ";
  std::string listaLarga = "[";
  for (int i = 0; i < 50000; ++i) listaLarga += std::to_string(i) + ", ";
  listaLarga += "]";
  const struct {
    const char* que;
    std::string mensaje;
    std::vector<std::string> quedan;  // parts that name the record and field, kept whole
  } casos[] = {
      {"un long enorme", "Datos generales, posición 6: Se esperaba un texto y se ha recibido long: " + std::string(100000, '9'),
       {"Datos generales, posición 6: Se esperaba un texto y se ha recibido long: 999", "… (100000 caracteres)"}},
      {"dos valores enormes",
       "Cerramiento «" + nombreEnorme + "», superficie: u'" + std::string(100000, '7') + "' no es un número",
       {"Cerramiento «Fachada Norte PB ñ", "», superficie: u'777", "… (1900000 caracteres)", "… (100000 caracteres)",
        "' no es un número"}},
      {"una lista de muchas piezas", "Hueco «V1», lamas: " + listaLarga + " no es una lista de números",
       {"Hueco «V1», lamas: [0, 1, 2, ", " no es una lista de números"}},
      {"corto", "Puente térmico «PT1», longitud: -5", {"Puente térmico «PT1», longitud: -5"}},
  };
  for (const auto& [tipo, hacer] : tiposDeError()) {
    const std::string corto = mensajeDe(hacer, "corto");
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(tipo) + ", " + c.que);
      const std::string mensaje = mensajeDe(hacer, c.mensaje);
      // What the type adds of its own (a path, a record) and the cut message: bounded.
      EXPECT_LE(comun::caracteresUtf8(mensaje), comun::kCaracteresMensaje + comun::caracteresUtf8(corto) + 60)
          << mensaje.substr(0, 500);
      EXPECT_TRUE(comun::esUtf8Valido(mensaje));
      for (const std::string& parte : c.quedan) EXPECT_NE(mensaje.find(parte), std::string::npos) << parte << "\n" << mensaje;
      if (c.mensaje.size() < comun::kCaracteresMostrados) {
        EXPECT_NE(mensaje.find(c.mensaje), std::string::npos);
      }
    }
  }
}

}  // namespace
