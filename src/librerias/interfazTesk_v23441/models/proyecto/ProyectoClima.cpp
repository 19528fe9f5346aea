// The project's location and climate data: community, regional flags, winter letter, mains-water
// temperatures and the spread of the hot-water demand over the year.

#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "tesk/Calculos/listados.h"

namespace interfazTesk {

using comun::Valor;

namespace {

using Meses = std::array<double, 12>;

// The capital is matched by its exact text, including double names such as "Alicante/Alacant".
struct AguaDeRed {
  std::string_view capital;
  Meses temperaturas;  // °C, January first
};

// Monthly mean mains-water temperature of the province capitals, Ceuta and Melilla.
constexpr AguaDeRed temperaturasCapitales[] = {
    {"A Coruña", {10, 10, 11, 12, 13, 14, 16, 16, 15, 14, 12, 11}},
    {"Albacete", {7, 8, 9, 11, 14, 17, 19, 19, 17, 13, 9, 7}},
    {"Alicante/Alacant", {11, 12, 13, 14, 16, 18, 20, 20, 19, 16, 13, 12}},
    {"Almería", {12, 12, 13, 14, 16, 18, 20, 21, 19, 17, 14, 12}},
    {"Ávila", {6, 6, 7, 9, 11, 14, 17, 16, 14, 11, 8, 6}},
    {"Badajoz", {9, 10, 11, 13, 15, 18, 20, 20, 18, 15, 12, 9}},
    {"Barcelona", {9, 10, 11, 12, 14, 17, 19, 19, 17, 15, 12, 10}},
    {"Bilbao/Bilbo", {9, 10, 10, 11, 13, 15, 17, 17, 16, 14, 11, 10}},
    {"Burgos", {5, 6, 7, 9, 11, 13, 16, 16, 14, 11, 7, 6}},
    {"Cáceres", {9, 10, 11, 12, 14, 18, 21, 20, 19, 15, 11, 9}},
    {"Cádiz", {12, 12, 13, 14, 16, 18, 19, 20, 19, 17, 14, 12}},
    {"Castellón/Castelló", {10, 11, 12, 13, 15, 18, 19, 20, 18, 16, 12, 11}},
    {"Ceuta", {11, 11, 12, 13, 14, 16, 18, 18, 17, 15, 13, 12}},
    {"Ciudad Real", {7, 8, 10, 11, 14, 17, 20, 20, 17, 13, 10, 7}},
    {"Córdoba", {10, 11, 12, 14, 16, 19, 21, 21, 19, 16, 12, 10}},
    {"Cuenca", {6, 7, 8, 10, 13, 16, 18, 18, 16, 12, 9, 7}},
    {"Girona", {8, 9, 10, 11, 14, 16, 19, 18, 17, 14, 10, 9}},
    {"Granada", {8, 9, 10, 12, 14, 17, 20, 19, 17, 14, 11, 8}},
    {"Guadalajara", {7, 8, 9, 11, 14, 17, 19, 19, 16, 13, 9, 7}},
    {"Huelva", {12, 12, 13, 14, 16, 18, 20, 20, 19, 17, 14, 12}},
    {"Huesca", {7, 8, 10, 11, 14, 16, 19, 18, 17, 13, 9, 7}},
    {"Jaén", {9, 10, 11, 13, 16, 19, 21, 21, 19, 15, 12, 9}},
    {"Las Palmas de Gran Canaria", {15, 15, 16, 16, 17, 18, 19, 19, 19, 18, 17, 16}},
    {"León", {6, 6, 8, 9, 12, 14, 16, 16, 15, 11, 8, 6}},
    {"Lleida", {7, 9, 10, 12, 15, 17, 20, 19, 17, 14, 10, 7}},
    {"Logroño", {7, 8, 10, 11, 13, 16, 18, 18, 16, 13, 10, 8}},
    {"Lugo", {7, 8, 9, 10, 11, 13, 15, 15, 14, 12, 9, 8}},
    {"Madrid", {8, 8, 10, 12, 14, 17, 20, 19, 17, 13, 10, 8}},
    {"Málaga", {12, 12, 13, 14, 16, 18, 20, 20, 19, 16, 14, 12}},
    {"Melilla", {12, 13, 13, 14, 16, 18, 20, 20, 19, 17, 14, 13}},
    {"Murcia", {11, 11, 12, 13, 15, 17, 19, 20, 18, 16, 13, 11}},
    {"Ourense", {8, 10, 11, 12, 14, 16, 18, 18, 17, 13, 11, 9}},
    {"Oviedo", {9, 9, 10, 10, 12, 14, 15, 16, 15, 13, 10, 9}},
    {"Palencia", {6, 7, 8, 10, 12, 15, 17, 17, 15, 12, 9, 6}},
    {"Palma de Mallorca", {11, 11, 12, 13, 15, 18, 20, 20, 19, 17, 14, 12}},
    {"Pamplona/Iruña", {7, 8, 9, 10, 12, 15, 17, 17, 16, 13, 9, 7}},
    {"Pontevedra", {10, 11, 11, 13, 14, 16, 17, 17, 16, 14, 12, 10}},
    {"Salamanca", {6, 7, 8, 10, 12, 15, 17, 17, 15, 12, 8, 6}},
    {"San Sebastián", {9, 9, 10, 11, 12, 14, 16, 16, 15, 14, 11, 9}},
    {"Santa Cruz de Tenerife", {15, 15, 16, 16, 17, 18, 20, 20, 20, 18, 17, 16}},
    {"Santander", {10, 10, 11, 11, 13, 15, 16, 16, 16, 14, 12, 10}},
    {"Segovia", {6, 7, 8, 10, 12, 15, 18, 18, 15, 12, 8, 6}},
    {"Sevilla", {11, 11, 13, 14, 16, 19, 21, 21, 20, 16, 13, 11}},
    {"Soria", {5, 6, 7, 9, 11, 14, 17, 16, 14, 11, 8, 6}},
    {"Tarragona", {10, 11, 12, 14, 16, 18, 20, 20, 19, 16, 12, 11}},
    {"Teruel", {6, 7, 8, 10, 12, 15, 18, 17, 15, 12, 8, 6}},
    {"Toledo", {8, 9, 11, 12, 15, 18, 21, 20, 18, 14, 11, 8}},
    {"Valencia", {10, 11, 12, 13, 15, 17, 19, 20, 18, 16, 13, 11}},
    {"Valladolid", {6, 8, 9, 10, 12, 15, 18, 18, 16, 12, 9, 7}},
    {"Vitoria-Gasteiz", {7, 7, 8, 10, 12, 14, 16, 16, 14, 12, 8, 7}},
    {"Zamora", {6, 8, 9, 10, 13, 16, 18, 18, 16, 12, 9, 7}},
    {"Zaragoza", {8, 9, 10, 12, 15, 17, 20, 19, 17, 14, 10, 8}},
};

// °C per metre of height, January first: the cold months lose more.
constexpr Meses correccionAltura = {0.0066, 0.0066, 0.0066, 0.0033, 0.0033, 0.0033,
                                    0.0033, 0.0033, 0.0033, 0.0066, 0.0066, 0.0066};
// °C, used for every month when the capital is not in the table.
constexpr double temperaturaAguaDeRedPorDefecto = 12.8;

// Share of the day's hot water used in each hour (%), hour 0 first.
constexpr std::array<double, 24> perfilDiarioACS = {1, 0, 0, 0, 0, 1, 3,  10, 7, 7, 6, 6,
                                                    5, 5, 4, 3, 4, 4, 5, 7, 6, 6, 5, 5};
// Days of each month of a 365-day year, and its demand factor by mains-water temperature.
constexpr std::array<int, 12> diasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Only the proportions between months matter, because valoresMensualesDemandaACS() divides by the
// total. January and December weigh most; July, at 29/42 or about 0.69, weighs least.
constexpr Meses factorMensualACS = {1.0,       41.0 / 42, 39.0 / 42, 38.0 / 42, 35.0 / 42, 32.0 / 42,
                                    29.0 / 42, 30.0 / 42, 32.0 / 42, 36.0 / 42, 39.0 / 42, 1.0};

// Province names, not the capitals of the table above: "Las Palmas" here, "Las Palmas de Gran
// Canaria" there.
constexpr std::string_view provinciasExtrapeninsulares[] = {"Illes Balears", "Santa Cruz de Tenerife", "Las Palmas",
                                                            "Ceuta", "Melilla"};
// Tried in this order, and case counts: the small letters of "alpha" do not match "A".
constexpr std::string_view letrasInvierno[] = {"alpha", "A", "B", "C", "D", "E"};

}  // namespace

// Looked up from the province on each call, so it follows a change of province.
Valor Proyecto::ccaa() const { return tesk::Calculos::listados::Localizacion().getCCAA(provincia); }

// Goes by the community, so it covers both Canary provinces without naming them.
bool Proyecto::estaEnCanarias() const { return ccaa() == Valor("Canarias"); }

bool Proyecto::esExtrapeninsular() const {
  for (std::string_view p : provinciasExtrapeninsulares)
    if (provincia == Valor(std::string(p))) return true;
  return false;
}

std::optional<std::string> Proyecto::HE1invierno() const {
  // No zone gives no letter, as an empty text does.
  if (HE1.esNada()) return std::nullopt;
  // A zone that is neither empty nor a text is refused with the field's name, instead of passing
  // for a project with no zone.
  if (!HE1.esCadena())
    throw comun::ErrorComplemento(
        lineaRechazoCampo(*this, "HE1", comun::traducidoCon("{} no es un texto", {comun::valorMostrado(HE1)})));
  const std::string zona = HE1.str();
  // The first letter found anywhere in the zone is the answer: "D3" gives "D" and "alpha3" gives
  // "alpha". A text with none of them ends as no letter, the same as no zone.
  for (std::string_view letra : letrasInvierno)
    if (zona.find(letra) != std::string::npos) return std::string(letra);
  return std::nullopt;
}

// Gives twelve temperatures in °C, January first, for a place diferenciaAltura metres above the
// capital; a negative difference makes the water warmer.
std::vector<double> Proyecto::temperaturasAguaDeRed(const std::string& capital, double diferenciaAltura) const {
  for (const AguaDeRed& fila : temperaturasCapitales) {
    if (fila.capital != capital) continue;
    std::vector<double> r(fila.temperaturas.begin(), fila.temperaturas.end());
    // For Madrid and 100 m, January goes from 8 to 8 - 0.0066 * 100 = 7.34 and July from 20 to 20
    // - 0.0033 * 100 = 19.67.
    for (std::size_t i = 0; i < r.size(); ++i) r[i] -= correccionAltura[i] * diferenciaAltura;
    return r;
  }
  // An unknown capital gets the default without the height correction, as there is no reference
  // height to correct from.
  return std::vector<double>(12, temperaturaAguaDeRedPorDefecto);
}

// Spreads a year's hot water over 8760 hours, as fractions that add up to 1, and then adds those
// up into twelve monthly fractions.
Proyecto::RepartoDemandaACS Proyecto::valoresMensualesDemandaACS() const {
  RepartoDemandaACS r;
  auto& horas = r.repartoAnualFraccionesCorregidasPorTACS;
  horas.reserve(8760);
  // Filled by month, day and hour, an order the monthly sums below depend on. At hour 7 in January
  // the raw value is 10 / 100 / 365 * 1.0, about 0.000274.
  for (std::size_t mes = 0; mes < 12; ++mes)
    for (int dia = 0; dia < diasMes[mes]; ++dia)
      for (double porcentaje : perfilDiarioACS) horas.push_back(porcentaje / 100.0 / 365.0 * factorMensualACS[mes]);
  // The daily profile adds up to 100 %, so the raw total is the mean of the monthly factors
  // weighted by days, about 0.862. Dividing by it brings the year back to 1.
  const double factorNormalizacion = std::accumulate(horas.begin(), horas.end(), 0.0);
  for (double& h : horas) h /= factorNormalizacion;
  auto inicio = horas.begin();
  for (std::size_t mes = 0; mes < 12; ++mes) {
    // Each month is a run of days * 24 hours: January takes hours 0 to 743, February the next 672.
    // The days add up to 365, so the last run ends exactly at the end of the vector.
    const auto fin = inicio + diasMes[mes] * 24;
    // Already normalised, so the twelve values add up to 1 but for rounding: January gets about
    // 0.098 and July about 0.068.
    r.repartoMensualFracciones.push_back(std::accumulate(inicio, fin, 0.0));
    inicio = fin;
  }
  return r;
}

}  // namespace interfazTesk
