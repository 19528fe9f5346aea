/*
 * Reads a whole binary file into memory and decodes its records one by one until the requested
 * number is reached.
 */
#include "librerias/interfazTesk_v23441/ISO52016/volcado.h"

#include <fstream>
#include <iterator>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formatoPickle.h"

namespace interfazTesk::iso52016 {

std::vector<comun::Valor> leerVolcado(const std::filesystem::path& archivo, std::size_t n) {
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada) throw comun::ErrorComplemento("No se puede abrir " + archivo.string());
  const std::string datos{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
  static const comun::pickle::ClasesPermitidas ninguna;
  comun::pickle::Lector lector(datos, ninguna);
  std::vector<comun::Valor> valores;
  try {
    // With n equal to 0 nothing is decoded and the result is empty.
    while (valores.size() < n) {
      // Records count from 1: a file holding one value when two are requested fails at record 2.
      if (lector.alFinal())
        throw comun::pickle::ErrorFlujo(valores.size() + 1, lector.posicion(), "el archivo termina antes del valor");
      valores.push_back(lector.leerRegistro());
    }
  } catch (const comun::pickle::ErrorFlujo& e) {
    // The stream error knows only its position, so the path is added here.
    throw comun::ErrorComplemento(archivo.string() + ": " + e.what());
  }
  return valores;
}

}  // namespace interfazTesk::iso52016
