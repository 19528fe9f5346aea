/*
 * Turns a climate zone name into a yearly degree-hour coefficient. The first request reads the
 * municipality table, averages the degree-days of each winter letter and keeps those means for the
 * rest of the process. Each request then reduces its zone to a letter and scales that letter's
 * mean. An unusable table or an unmatched zone ends in ErrorComplemento.
 */
#include "sustitutoCaes/utilidadesSueltas.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/listados.h"
#include "tesk/carpetaDatos.h"

namespace externos::caes::utilidadesSueltas {

namespace {

// Winter letter → mean GD_I of its municipalities.
std::map<std::string, double> mediasGradosDia() {
  const auto archivo = tesk::carpetaDatos() / "localidades" / "municipios_zonas_cte2019.csv";
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada) throw comun::ErrorComplemento("No se puede abrir la tabla de localidades " + archivo.string());
  std::map<std::string, std::pair<double, int>> sumas;
  std::string linea;
  std::vector<std::string> campos;
  std::size_t cLetra = 0, cGrados = 0;
  bool cabecera = true;
  int numero = 0;
  while (std::getline(entrada, linea)) {
    ++numero;
    // Binary mode leaves the \r of a CRLF ending in place, where it would stick to the last field
    // of the row.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) continue;
    if (!tesk::Calculos::listados::camposCsv(linea, campos))
      throw comun::ErrorComplemento("Tabla de localidades, línea " + std::to_string(numero) + ": comillas sin cerrar");
    if (cabecera) {
      // A missing column makes std::find return end(), so its index equals campos.size(), which
      // the check below tests.
      cLetra = static_cast<std::size_t>(std::find(campos.begin(), campos.end(), "ZCI_CTE_2019") - campos.begin());
      cGrados = static_cast<std::size_t>(std::find(campos.begin(), campos.end(), "GD_I") - campos.begin());
      if (cLetra == campos.size() || cGrados == campos.size())
        throw comun::ErrorComplemento(comun::traducido("La tabla de localidades no tiene las columnas «ZCI_CTE_2019» y «GD_I»"));
      cabecera = false;
      continue;
    }
    if (campos.size() <= std::max(cLetra, cGrados))
      throw comun::ErrorComplemento("Tabla de localidades, línea " + std::to_string(numero) + ": faltan columnas");
    const std::string& texto = campos[cGrados];
    double grados = 0.0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), grados);
    // The number must fill the whole field: "1200.5" passes, while "1200,5" stops at the comma and
    // is refused, as is an empty field.
    if (error != std::errc() || fin != texto.data() + texto.size())
      throw comun::ErrorComplemento("Tabla de localidades, línea " + std::to_string(numero) + ": GD_I no es un número");
    auto& [suma, cuantas] = sumas[campos[cLetra]];
    suma += grados;
    ++cuantas;
  }
  std::map<std::string, double> medias;
  for (const auto& [letra, s] : sumas) medias[letra] = s.first / s.second;
  return medias;
}

}  // namespace

double coeficienteGgradosHora(const std::string& zona) {
  // If the load throws, the static stays uninitialised and the next call reads the table again.
  static const std::map<std::string, double> medias = mediasGradosDia();
  std::string letra;
  if (zona.rfind("alpha", 0) == 0) letra = "a";
  else if (!zona.empty() && zona[0] >= 'A' && zona[0] <= 'E') letra = zona.substr(0, 1);
  const auto it = medias.find(letra);
  if (it == medias.end()) throw comun::ErrorComplemento("La zona climática «" + zona + "» no tiene coeficiente G");
  // Degree-days become degree-hours: a mean of 1000 gives 24000.
  return 24.0 * it->second;
}

}  // namespace externos::caes::utilidadesSueltas
