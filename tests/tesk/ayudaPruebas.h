#pragma once
// Helpers shared by the simulator's tests: a scratch folder, raw file access and a comparison of
// values that sees every kind (byte text against Unicode, int against float, tuple against list,
// the class and attributes of host objects).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "comun/formato.h"
#include "comun/jsonValor.h"
#include "tesk/archivoTesk.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"

namespace tesk::pruebas {

class CarpetaTemporal {
public:
  CarpetaTemporal() {
    std::random_device azar;
    ruta_ =
        std::filesystem::temp_directory_path() / ("pruebas_tesk_" + std::to_string(azar()) + std::to_string(azar()));
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

private:
  std::filesystem::path ruta_;
};

inline std::string leerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void escribirBytes(const std::filesystem::path& ruta, const std::string& datos) {
  std::ofstream f(ruta, std::ios::binary);
  f << datos;
}

// Equal prints for values that hold the same kinds and contents.
inline std::string huella(const comun::Valor& v) { return comun::aJsonLegible(v).dump() + " | " + v.repr(); }

// `v` with every number below it in a form the host writes and the add-on's export would not: a float
// of four decimals or more (moved by 0.0004 toward zero, so that no bound is crossed; one under 0.01
// stays), a number text with two zeros more ("21.60" as "21.6000"). Host objects keep their attributes'
// order.
inline void enFormasDelHost(comun::Valor& v) {
  if (v.esFlotante()) {
    const double x = v.numero();
    if (std::abs(x) >= 0.01) v = comun::Valor(x > 0 ? x - 0.0004 : x + 0.0004);
  } else if (v.esCadena()) {
    const std::string t(v.esTexto() ? std::string(v.texto()) : std::string(v.bytesCrudos()));
    if (t.find('.') != std::string::npos && comun::formato::numeroHostFinito(v))
      v = v.esTexto() ? comun::Valor(t + "00") : comun::Valor::bytes(t + "00");
  } else if (v.esLista()) {
    for (comun::Valor& x : v.elementosLista()) enFormasDelHost(x);
  } else if (v.esTupla()) {
    comun::Lista items = v.elementos();
    for (comun::Valor& x : items) enFormasDelHost(x);
    v = comun::Valor::tupla(std::move(items));
  } else if (v.esObjetoHost()) {
    comun::Diccionario& atributos = v.objetoHost().atributos;
    for (std::size_t i = 0; i < atributos.tamano(); ++i) {
      comun::Valor x = atributos.valor(i);
      enFormasDelHost(x);
      atributos.asignar(atributos.clave(i), std::move(x));
    }
  }
}

// A project file's records with every number of the building in the host's forms (enFormasDelHost):
// its general data, envelope, installations and economic analysis (records 2, 3, 4 and 6), which every
// save of them must give back unchanged.
inline void edificioEnFormasDelHost(std::vector<comun::Valor>& registros) {
  for (const std::size_t r : {2u, 3u, 4u, 6u}) enFormasDelHost(registros.at(r));
}

// The records of the shipped dwelling with its roof corrected to 8 × 7,75 m = 62 m² (it has 60), each
// number in the form the file gave it.
inline void corregirCubierta(std::vector<comun::Valor>& registros) {
  using C = filas::Cerramiento;
  for (comun::Valor& e : registros.at(RegistrosArchivo::kDatosEnvolvente)[filas::ListadoEnvolvente::kCerramientos].elementosLista())
    if (e[C::kTipo].str() == "Cubierta") {
      auto& fila = e.elementosLista();
      const auto poner = [&](long posicion, double x) {
        comun::Valor& v = fila[C::indice(posicion, fila.size())];
        const std::string t = comun::formato::textoFlotante(x);
        v = !v.esCadena() ? comun::Valor(x) : v.esBytes() ? comun::Valor::bytes(t) : comun::Valor(t);
      };
      // The area, and the length, height and multiplier it is the product of.
      poner(C::kSuperficie, 62.0);
      poner(C::kLongitud, 8.0);
      poner(C::kAltura, 7.75);
      poner(C::kMultiplicador, 1.0);
    }
}

inline std::filesystem::path rutaMuestra() {
  return std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk";
}

}  // namespace tesk::pruebas
