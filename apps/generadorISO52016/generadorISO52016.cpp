#include "generadorISO52016.h"

#include <fstream>

#include "calendarios.h"
#include "climas.h"
#include "climasHorarios.h"
#include "comun/ErrorComplemento.h"
#include "comun/formatoPickle.h"

namespace generadorISO52016 {

namespace {

template <std::size_t N>
std::string volcado(const std::array<comun::Valor, N>& valores) {
  comun::pickle::Escritor escritor;
  for (const auto& v : valores) escritor.escribirRegistro(v);
  return escritor.datos();
}

void escribir(const std::filesystem::path& ruta, const std::string& datos) {
  auto temporal = ruta;
  temporal += ".tmp";
  bool escrito;
  {
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    salida << datos;
    escrito = static_cast<bool>(salida.flush());
  }
  if (!escrito) {
    std::error_code ec;
    std::filesystem::remove(temporal, ec);
    throw comun::ErrorComplemento("No se puede escribir " + temporal.string());
  }
  std::filesystem::rename(temporal, ruta);
}

}  // namespace

std::string volcadoCalendarios(const std::filesystem::path& datos) {
  return volcado(listasCalendarios(definirCalendarios(datos)));
}

std::string volcadoClima(const std::filesystem::path& datos) { return volcado(listasClimas(datos)); }

void escribirFixtures(const std::filesystem::path& datos, const std::filesystem::path& destino) {
  const std::string calendarios = volcadoCalendarios(datos);
  const std::string clima = volcadoClima(datos);
  std::filesystem::create_directories(destino);
  escribir(destino / "calendarios.dump", calendarios);
  escribir(destino / "clima.dump", clima);
  std::filesystem::create_directories(destino / "climasHorarios");
  for (const char* zona : zonasHorarias) {
    const std::string tabla = climaHorario(leerMet(datos / "clima" / ("zona" + std::string(zona) + ".met")));
    escribir(destino / "climasHorarios" / (std::string(zona) + "_peninsular.json"), tabla);
    if (std::string(zona) == "D3") escribir(destino / "climasHorarios" / (std::string(climaDemostracion) + ".json"), tabla);
  }
  std::filesystem::create_directories(destino / "calendariosHorarios");
  for (const auto& [nombre, texto] : calendariosDemostracion())
    escribir(destino / "calendariosHorarios" / (nombre + ".json"), texto);
}

}  // namespace generadorISO52016
