/*
 * Turns a climate zone and a use into ten shares of a season's demand, one per load band. The
 * heating and cooling functions run the same calculation and differ in the months they keep and
 * the sign of the load. Zone and use are checked first; then the nearer of two reference years is
 * shifted to the zone's seasonal means, its occupied hours become degrees past a balance
 * temperature, and those are sorted into bands relative to the largest. The reference years are
 * read from disk once and kept for later calls.
 */
#include "tesk/Instalaciones/perfilesTerciario.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"
#include "tesk/carpetaDatos.h"

namespace tesk::Instalaciones::perfilesTerciario {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Balance temperatures (°C): below the first the building needs heating, above the second cooling.
constexpr double kBalanceCalefaccion = 15.0;
constexpr double kBalanceRefrigeracion = 20.0;

struct Hora {
  int mes, hora;  // hora 1 … 24: the hour that ends then
  double temperatura;
};

// Skips two heading lines, then takes month, day, hour and temperature from the start of each row
// and ignores what follows them. Blank rows are passed over. The total must be 365 × 24 = 8760, so
// a leap year's 8784 hours are refused.
std::vector<Hora> leerTemperaturas(const std::string& zona) {
  const auto archivo = carpetaDatos() / "clima" / ("zona" + zona + ".met");
  std::ifstream entrada(archivo);
  if (!entrada)
    throw ErrorComplemento(comun::traducidoCon("No se puede abrir el clima de referencia «{}»", {comun::rutaParaMostrar(archivo)}));
  std::string linea;
  std::getline(entrada, linea);
  std::getline(entrada, linea);
  std::vector<Hora> horas;
  horas.reserve(8760);
  while (std::getline(entrada, linea)) {
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream campos(linea);
    Hora h{};
    int dia = 0;
    if (!(campos >> h.mes >> dia >> h.hora >> h.temperatura) || h.mes < 1 || h.mes > 12 || h.hora < 1 || h.hora > 24)
      throw ErrorComplemento(comun::traducidoCon("Clima de referencia «{}»: fila mal formada: {}",
                                                 {comun::rutaParaMostrar(archivo), linea}));
    horas.push_back(h);
  }
  if (horas.size() != 8760)
    throw ErrorComplemento(comun::traducidoCon("Clima de referencia «{}»: {} horas en vez de 8760",
                                               {comun::rutaParaMostrar(archivo), std::to_string(horas.size())}));
  return horas;
}

const std::vector<Hora>& temperaturas(const std::string& zona) {
  // Both years load on the first call, whichever is asked for, so a missing B4 file also stops a
  // D3 request. A load that throws leaves its static uninitialised, and the next call tries again.
  static const std::vector<Hora> d3 = leerTemperaturas("D3");
  static const std::vector<Hora> b4 = leerTemperaturas("B4");
  return zona == "D3" ? d3 : b4;
}

// "Perfil de demanda, <label>: <reason>".
ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Perfil de demanda, {}: {}", {comun::traducido(etiqueta), motivo}));
}

std::string textoDe(const Valor& v, const char* etiqueta) {
  if (!v.esTexto()) throw error(etiqueta, comun::traducidoCon("no es un texto sino {}", {comun::valorMostrado(v)}));
  return v.texto();
}

void comprobarZona(const std::string& zona) {
  static const std::array<const char*, 20> kZonas{"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3",
                                                  "A4",     "B1",     "B2",     "B3",     "B4", "C1", "C2",
                                                  "C3",     "C4",     "D1",     "D2",     "D3", "E1"};
  if (std::find(kZonas.begin(), kZonas.end(), zona) == kZonas.end())
    throw error(comun::_N("zona climática"), comun::traducidoCon("«{}» no es una zona conocida", {zona}));
}

// First and last-plus-one starting hour (0 … 24) of the occupied hours of a use key.
std::pair<int, int> horasOcupadas(const std::string& uso) {
  if (uso.empty() || uso == "Residencial") return {0, 24};
  // The intensity only has to be a known one; the hours after it decide the result. A known
  // intensity with unknown hours returns nothing here and ends in the error below.
  for (const char* intensidad : {"Intensidad Baja - ", "Intensidad Media - ", "Intensidad Alta - "}) {
    const std::string prefijo = intensidad;
    if (uso.rfind(prefijo, 0) != 0) continue;
    const std::string horas = uso.substr(prefijo.size());
    if (horas == "8h") return {9, 17};
    if (horas == "12h") return {8, 20};
    if (horas == "16h") return {7, 23};
    if (horas == "24h") return {0, 24};
  }
  throw error(comun::_N("uso"), comun::traducidoCon("«{}» no es un uso conocido", {uso}));
}

Valor perfil(const Valor& zonaValor, const Valor& usoValor, bool calefaccion) {
  const std::string zona = textoDe(zonaValor, comun::_N("zona climática"));
  const std::string uso = textoDe(usoValor, comun::_N("uso"));
  comprobarZona(zona);
  const auto [desde, hasta] = horasOcupadas(uso);

  // The reference year nearer to the zone, shifted to the zone's seasonal means.
  using funcionCalculoRendimientoEstacional::temperaturasExteriores;
  const auto t = temperaturasExteriores(zona);
  const auto d3 = temperaturasExteriores("D3"), b4 = temperaturasExteriores("B4");
  const auto distancia = [&](const auto& r) { return std::abs(t.invierno - r.invierno) + std::abs(t.verano - r.verano); };
  // Distance is the winter gap plus the summer gap in °C, and a tie goes to D3. Zone D3 is at
  // distance 0 from itself, so its year is used unshifted.
  const bool esD3 = distancia(d3) <= distancia(b4);
  const auto& referencia = esD3 ? d3 : b4;
  const double desplazamientoInvierno = t.invierno - referencia.invierno;
  const double desplazamientoVerano = t.verano - referencia.verano;

  std::vector<double> carga;  // the season's occupied hours: degrees past the balance point
  for (const Hora& h : temperaturas(esD3 ? "D3" : "B4")) {
    const bool verano = h.mes >= 6 && h.mes <= 9;
    // A row is named by the hour's end: for an 8h use (9 to 17) the rows kept are hours 10 to 17.
    const int inicio = h.hora - 1;
    // The first test drops the summer months when heating and the other months when cooling.
    if (verano == calefaccion || inicio < desde || inicio >= hasta) continue;
    const double theta = h.temperatura + (verano ? desplazamientoVerano : desplazamientoInvierno);
    // Negative in an hour that needs nothing; the clamp below makes it 0 and it enters no band.
    carga.push_back(calefaccion ? kBalanceCalefaccion - theta : theta - kBalanceRefrigeracion);
  }
  std::array<double, 10> bandas{};
  const double diseno = carga.empty() ? 0.0 : *std::max_element(carga.begin(), carga.end());
  if (diseno > 0.0) {
    for (const double c : carga) {
      const double x = std::clamp(c / diseno, 0.0, 1.0);
      // Each hour adds its load, not a count of one. Loads of 12, 6 and 3 degrees give x = 1, 0.5
      // and 0.25, so bands 9, 5 and 2 get 1/1.75 = 0.571, 0.286 and 0.143. The min keeps x = 1 out
      // of index 10.
      if (x > 0.0) bandas[std::min(static_cast<std::size_t>(x * 10.0), std::size_t{9})] += x;
    }
  } else {
    bandas[9] = 1.0;  // no hour past the balance point: the whole (nominal) demand at full load
  }
  // Cannot stay 0: the hour that sets the design load adds 1, and without such an hour the last
  // band holds 1.
  double total = 0.0;
  for (const double b : bandas) total += b;
  comun::Lista r;
  for (const double b : bandas) r.emplace_back(b / total);
  return Valor::lista(std::move(r));
}

}  // namespace

Valor PerfilDemandaCalefaccion(const Valor& zona, const Valor& uso) { return perfil(zona, uso, true); }
Valor PerfilDemandaRefrigeracion(const Valor& zona, const Valor& uso) { return perfil(zona, uso, false); }

}  // namespace tesk::Instalaciones::perfilesTerciario
