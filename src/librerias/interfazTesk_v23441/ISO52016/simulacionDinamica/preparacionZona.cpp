// The hourly climate table and the schedules of CalculoISO52016h: their files and built-in patterns,
// and the zone set-up that loads them.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "externos/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int horasAno = 8760;
constexpr int horasCalentamiento = 744;  // the built-in schedules repeat December before the year
constexpr int columnasClima = 31;
constexpr int primerDiaVerano = 151, diasVerano = 122;  // 1 June to 30 September

fs::path rutaArchivo(const fs::path& carpeta, const std::string& nombre) {
  if (nombre.find('/') != std::string::npos || nombre.find('\\') != std::string::npos ||
      nombre.find("..") != std::string::npos)
    throw ErrorComplemento("Nombre de archivo horario no válido: \"" + nombre + "\"");
  return carpeta / (nombre + ".json");
}

json leeJson(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw ErrorComplemento("No se puede abrir el archivo " + ruta.string());
  try {
    json doc = json::parse(f);
    if (!doc.is_array()) throw ErrorComplemento(ruta.string() + ": se esperaba una lista de filas");
    return doc;
  } catch (const json::exception& e) {
    throw ErrorComplemento(ruta.string() + ": no es JSON válido (" + e.what() + ")");
  }
}

[[noreturn]] void fallaCelda(const fs::path& ruta, std::size_t fila, std::size_t posicion, const std::string& que) {
  throw ErrorComplemento(ruta.string() + ", fila " + std::to_string(fila) + ", posición " + std::to_string(posicion) +
                         ": " + que);
}

// Position `posicion` of row `fila`, which must be a list holding a number there.
const json& celda(const json& doc, const fs::path& ruta, std::size_t fila, std::size_t posicion) {
  const json& f = doc[fila];
  if (!f.is_array()) fallaCelda(ruta, fila, posicion, "la fila no es una lista");
  if (f.size() <= posicion) fallaCelda(ruta, fila, posicion, "fila corta");
  const json& c = f[posicion];
  if (!c.is_number()) fallaCelda(ruta, fila, posicion, "no es un número");
  return c;
}

// Hours of service of a tertiary cycle day (positions 0 to 6) for 8, 12, 16 or 24 hours of use.
bool enServicio(int horasUso, int posicionCiclo, int hora) {
  const bool manana = hora >= 6 && hora < 14;
  if (posicionCiclo == 6) return false;
  if (horasUso == 8) return manana;
  if (posicionCiclo == 5) return manana;
  switch (horasUso) {
    case 12: return manana || (hora >= 16 && hora < 20);
    case 16: return hora >= 6 && hora < 22;
    default: return true;
  }
}

// 8, 12, 16 or 24 when the name contains that hour word (tested in that order), else 0.
int horasDeUso(const std::string& nombre) {
  for (const int h : {8, 12, 16, 24})
    if (nombre.find(std::to_string(h) + "h") != std::string::npos) return h;
  return 0;
}

// A year of 8760 values with December copied in front.
template <class T>
std::vector<T> conCalentamiento(std::vector<T> ano) {
  std::vector<T> r(ano.end() - horasCalentamiento, ano.end());
  r.insert(r.end(), ano.begin(), ano.end());
  return r;
}

}  // namespace

TablaClima CalculoISO52016h::generaTablaClimData(const std::string& clima) {
  const fs::path ruta = rutaArchivo(externos::noPyd::rutaClimas(), clima);
  const json doc = leeJson(ruta);
  const std::size_t columnas = doc.empty() || !doc[0].is_array() ? columnasClima : doc[0].size();
  if (columnas < columnasClima) fallaCelda(ruta, 0, columnas, "fila corta");
  TablaClima tabla(columnas);
  std::vector<CeldaClima> fila(columnas);
  for (std::size_t i = 0; i < doc.size(); ++i) {
    for (std::size_t c = 0; c < columnas; ++c) {
      const json& v = celda(doc, ruta, i, c);
      fila[c] = {v.get<double>(), v.is_number_integer()};
    }
    if (doc[i].size() != columnas) fallaCelda(ruta, i, columnas, "la fila no tiene las columnas de la primera");
    tabla.anadirFila(fila);
  }
  return tabla;
}

std::vector<std::vector<double>> CalculoISO52016h::getTablaRadiacionIndidente(const TablaClima& tabla,
                                                                              const std::vector<std::string>& Or_eli) {
  std::vector<std::vector<double>> r;
  r.reserve(Or_eli.size());
  for (const auto& clave : Or_eli) {
    const int c = columnaOrientacion(clave);
    std::vector<double> serie(tabla.filas(), 0.0);
    if (c >= 0)
      for (std::size_t i = 0; i < tabla.filas(); ++i) serie[i] = tabla(i, c);
    r.push_back(std::move(serie));
  }
  return r;
}

std::vector<double> CalculoISO52016h::getTemperaturasMedias() const {
  constexpr int dias[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  std::vector<double> medias;
  for (int m = 0; m < 12; ++m) {
    const std::size_t desde = static_cast<std::size_t>(numeroDiasInicializacion + dias[m]) * 24;
    const std::size_t hasta = std::min(tablaClimData.filas(), static_cast<std::size_t>(numeroDiasInicializacion + dias[m + 1]) * 24);
    if (hasta <= desde)
      throw ErrorComplemento("tablaClimData no tiene filas del mes " + std::to_string(m + 1) + " (tiene " +
                             std::to_string(tablaClimData.filas()) + ")");
    double suma = 0.0;
    for (std::size_t i = desde; i < hasta; ++i) suma += tablaClimData(i, 5);
    medias.push_back(suma / static_cast<double>(hasta - desde));
  }
  return medias;
}

std::vector<std::array<double, 2>> CalculoISO52016h::getTemostato(const std::string& tipoEdificio) {
  const int horasUso = horasDeUso(tipoEdificio);
  if (tipoEdificio == "Residencial" || horasUso != 0) {
    std::vector<std::array<double, 2>> ano(horasAno);
    for (int i = 0; i < horasAno; ++i) {
      const int d = i / 24, h = i % 24;
      if (tipoEdificio == "Residencial") {
        const bool verano = d >= primerDiaVerano && d < primerDiaVerano + diasVerano;
        const bool noche = h < 7 || h == 23;
        ano[i] = verano ? std::array<double, 2>{0.0, noche ? 27.0 : h < 15 ? 999.0 : 25.0}
                        : std::array<double, 2>{noche ? 17.0 : 20.0, 999.0};
      } else {
        ano[i] = enServicio(horasUso, d % 7, h) ? std::array<double, 2>{20.0, 25.0} : std::array<double, 2>{0.0, 999.0};
      }
    }
    return conCalentamiento(std::move(ano));
  }
  const fs::path ruta = rutaArchivo(externos::noPyd::rutaCalendarios(), tipoEdificio);
  const json doc = leeJson(ruta);
  std::vector<std::array<double, 2>> r;
  r.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i)
    r.push_back({celda(doc, ruta, i, 0).get<double>(), celda(doc, ruta, i, 1).get<double>()});
  return r;
}

std::vector<double> CalculoISO52016h::getCargasInternas(const std::string& nombreArchivo, double superficieUtil,
                                                        double potenciaEspecificaIluminacion) {
  const fs::path ruta = rutaArchivo(externos::noPyd::rutaCalendarios(), nombreArchivo);
  const json doc = leeJson(ruta);
  std::vector<double> r;
  r.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i)
    r.push_back((celda(doc, ruta, i, 0).get<double>() +
                 celda(doc, ruta, i, 1).get<double>() * potenciaEspecificaIluminacion) *
                superficieUtil);
  return r;
}

std::vector<double> CalculoISO52016h::getCoeficienteAcoplamientoVentilacion(double densidadAire, double cpAire,
                                                                            double tasaVentilacion,
                                                                            const std::string& tipoEdificio,
                                                                            bool nocturna, double volumen) {
  std::vector<double> factores;
  const int horasUso = horasDeUso(tipoEdificio);
  if (tipoEdificio == "Residencial" || horasUso != 0) {
    std::vector<double> ano(horasAno, 1.0);
    if (tipoEdificio == "Residencial" && nocturna) {
      if (tasaVentilacion == 0.0)
        throw ErrorComplemento("tasaVentilacion es 0 con ventilación nocturna de verano");
      for (int d = primerDiaVerano; d < primerDiaVerano + diasVerano; ++d)
        for (int h = 0; h < 9; ++h) ano[d * 24 + h] = 4.0 / tasaVentilacion;
    } else if (horasUso != 0 && tipoEdificio != "Residencial") {
      for (int i = 0; i < horasAno; ++i) ano[i] = enServicio(horasUso, (i / 24) % 7, i % 24) ? 1.0 : 0.0;
    }
    factores = conCalentamiento(std::move(ano));
  } else {
    const fs::path ruta = rutaArchivo(externos::noPyd::rutaCalendarios(), tipoEdificio);
    const json doc = leeJson(ruta);
    factores.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
      if (!doc[i].is_number()) fallaCelda(ruta, i, 0, "no es un número");
      factores.push_back(doc[i].get<double>());
    }
  }
  const double nominal = densidadAire * cpAire / 3600.0 * tasaVentilacion * volumen;
  for (double& f : factores) f *= nominal;
  return factores;
}

void CalculoISO52016h::inicializaEdificioClimaEspacio(const std::string& clima, const std::string& horas,
                                                      const std::string& intensidad,
                                                      double potenciaEspecificaIluminacion) {
  tablaClimData = generaTablaClimData(clima);
  termostatos = getTemostato(horas);
  std::string cargas = "cargasInternasEjemploDemoISO_52016", ventilacion = "VentilacionEjemploDemoISO_52016";
  bool nocturna = false;
  if (horas == "Residencial") {
    cargas = "cargasInternasResidencial";
    ventilacion = "Residencial";
    nocturna = true;
  } else if (!horas.empty() && horas != "termostatoEjemploDemoISO_52016") {
    std::string capitalizada = intensidad;
    for (std::size_t i = 0; i < capitalizada.size(); ++i)
      capitalizada[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(capitalizada[i]))
                                                 : std::tolower(static_cast<unsigned char>(capitalizada[i])));
    cargas = "cargasInternasIntensidad " + capitalizada + " - " + horas;
    ventilacion = horas;
  }
  cargasInternas = getCargasInternas(cargas, A_use, potenciaEspecificaIluminacion);
  tablaRadiacionIncidente = getTablaRadiacionIndidente(tablaClimData, Or_eli);
  modificacionTauSol.assign(TypeSub_eli.size(), std::vector<double>(cargasInternas.size(), 1.0));
  hVE = getCoeficienteAcoplamientoVentilacion(densidadAire, cpAire, tasaVentilacion, ventilacion, nocturna, volumen);
}

}  // namespace interfazTesk::iso52016
