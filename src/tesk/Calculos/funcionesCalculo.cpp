/*
 * Holds the lamp table and works out a building's mean internal load, its hot-water demand per
 * square metre and the emission and primary-energy factors of a fuel. The load is computed here,
 * from the text of the use profile and two constant tables. Hot water and fuel factors come from
 * the rating engine, and this code only divides or rearranges them into the order callers read by
 * position. Areas are checked before they divide, and a refusal is an ErrorComplemento naming the
 * quantity. Only the lamp table outlives a call.
 */
#include "tesk/Calculos/funcionesCalculo.h"

#include <cmath>
#include <string>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosEdificio.h"

namespace tesk::Calculos::funcionesCalculo {

using comun::Valor;

const Valor& diccLuminarias() {
  // Efficacies: mid values of the ranges of the table of lighting technologies of the Wikipedia article
  // "Luminous efficacy" (CC BY-SA); utilisation factor: the simulator's own (src/tesk/README.md).
  constexpr double kUtilizacion = 0.5;
  // Built on the first call and kept until the process ends, so the reference returned stays
  // valid.
  static const Valor dicc = [] {
    comun::Diccionario d;
    // Every lamp shares the one utilisation factor: "LED" maps to (100.0, 0.5), that is 50 lumens
    // on the task per watt.
    const std::pair<const char*, double> eficacias[] = {
        {"Incandescentes halógenas", 20.0},  {"Fluorescencia lineal de 26 mm", 80.0},
        {"Fluorescencia lineal de 16 mm", 90.0}, {"Fluorescencia compacta", 60.0},
        {"Sodio Blanco", 50.0},               {"Vapor de Mercurio", 50.0},
        {"Halogenuros metálicos", 85.0},      {"Inducción", 75.0},
        {"LED", 100.0}};
    for (const auto& [lampara, eficacia] : eficacias)
      d.asignar(Valor(lampara), Valor::tupla({Valor(eficacia), Valor(kUtilizacion)}));
    return Valor::diccionario(std::move(d));
  }();
  return dicc;
}

namespace {

// Peak loads of an intensity level, W/m² of floor.
struct CargasIntensidad {
  // Includes the closing " - ", so that what follows it in the profile is exactly a key of
  // kHorasUsoSemana.
  std::string_view prefijo;
  double ocupacionSensible, equipos;
};

// Low: the code's 2019-era models (data/perfiles/cte_tertiary_profiles.json); medium and high: equipment
// of the code's 2017 template, occupancy scaled by its densities (src/tesk/README.md, "Internal load").
constexpr CargasIntensidad kIntensidades[] = {
    {"Intensidad Baja - ", 2.0, 1.5},
    {"Intensidad Media - ", 6.0, 4.5},
    {"Intensidad Alta - ", 10.0, 7.5},
};

// Hours of use in the 168-hour week: Monday to Friday, plus 8 on Saturday; none on Sunday.
constexpr std::pair<std::string_view, double> kHorasUsoSemana[] = {
    {"8h", 48.0}, {"12h", 68.0}, {"16h", 88.0}, {"24h", 128.0}};

// A refusal of the building's loads: "Cargas del edificio, <label>: <reason>".
comun::ErrorComplemento errorCargas(const char* etiqueta, const std::string& motivo) {
  // The label is translated here, while the reason must arrive already translated.
  return comun::ErrorComplemento(
      comun::traducidoCon("Cargas del edificio, {}: {}", {comun::traducido(etiqueta), motivo}));
}

double numero(const Valor& v, const char* etiqueta) {
  // A boolean is refused even if it counts as a number, so a ticked box cannot pass for 1 W or 1
  // m². Text is not parsed here.
  if (!v.esNumero() || v.esBooleano() || !std::isfinite(v.numero()))
    throw errorCargas(etiqueta, comun::motivoNoNumero(v));
  return v.numero();
}

// A refusal of the gross hot-water demand.
comun::ErrorComplemento errorDemandaACS(const char* etiqueta, const std::string& motivo) {
  return comun::ErrorComplemento(comun::traducidoCon("Demanda de ACS, {}: {}", {comun::traducido(etiqueta), motivo}));
}

}  // namespace

double calculoCargasEdificio(const ArgumentosCargasEdificio& a) {
  // A profile that is not text becomes an empty string, which matches no prefix and is refused
  // below with the original value shown.
  const std::string uso = a.tipoUso.esTexto() ? std::string(a.tipoUso.texto()) : std::string();
  const CargasIntensidad* intensidad = nullptr;
  double horas = 0.0;
  for (const auto& i : kIntensidades)
    if (uso.starts_with(i.prefijo)) {
      // The rest of the text must equal a key in full. If none does, horas stays 0.0, which marks
      // the profile as unknown; this works because every entry of the table is above 0.
      for (const auto& [nombre, h] : kHorasUsoSemana)
        if (uso.substr(i.prefijo.size()) == nombre) horas = h;
      intensidad = &i;
    }
  if (!a.tipoUso.esTexto() || !intensidad || horas == 0.0)
    throw errorCargas(comun::_N("perfil de uso"),
                      comun::traducidoCon("{} no es un perfil de uso conocido", {comun::valorMostrado(a.tipoUso)}));
  const double potencia = numero(a.potenciaIluminacion, comun::_N("potencia de iluminación"));
  if (potencia < 0.0)
    throw errorCargas(
        comun::_N("potencia de iluminación"),
        comun::traducidoCon("{} debe ser mayor o igual que 0", {comun::valorMostrado(a.potenciaIluminacion)}));
  const double area = numero(a.area, comun::_N("superficie"));
  if (!(area > 0.0))
    throw errorCargas(comun::_N("superficie"),
                      comun::traducidoCon("{} debe ser mayor que 0", {comun::valorMostrado(a.area)}));
  // "Intensidad Media - 12h" with 1000 W on 100 m² gives (6 + 4.5 + 10) × 68 / 168 ≈ 8.3 W/m². The
  // 168 hours of the week spread the load of the hours in use over all of them.
  return (intensidad->ocupacionSensible + intensidad->equipos + potencia / area) * horas / 168.0;
}

std::array<double, 3> calculoDdaBrutaACS(const Valor& Q_ACS, const ListadoEquiposGeneracion&, const Valor&,
                                         const Valor& area) {
  if (!Q_ACS.esNumero()) throw errorDemandaACS(comun::_N("consumo de ACS"), comun::motivoNoNumero(Q_ACS));
  if (!area.esNumero()) throw errorDemandaACS(comun::_N("superficie"), comun::motivoNoNumero(area));
  // Zero is refused along with negatives because the area divides the demand.
  if (area.numero() <= 0.0)
    throw errorDemandaACS(comun::_N("superficie"),
                          comun::traducidoCon("{} debe ser mayor que 0", {comun::valorMostrado(area)}));
  // The engine gives the demand of the whole building: 3000 kWh over 100 m² returns {30, 30, 0}.
  // Only the litres and the area enter the result.
  const double dda = motorCalificacion::demandaBrutaACS(Q_ACS.numero()) / area.numero();
  return {dda, dda, 0.0};
}

double coeficienteDePasoEmisiones(const std::string& combustible, const std::string& provincia, bool) {
  // The province counts only through its electricity region; the boolean argument does not alter
  // the result.
  return motorCalificacion::factores(combustible, motorCalificacion::regionElectrica(provincia)).co2;
}

std::array<double, 3> coeficienteDePasoEnergiaPrimaria(const std::string& combustible, const std::string& provincia,
                                                       bool) {
  const auto f = motorCalificacion::factores(combustible, motorCalificacion::regionElectrica(provincia));
  // The total is the sum of both parts: 2.0 non-renewable and 0.4 renewable return {2.4, 0.4,
  // 2.0}. Callers tell the three apart by position alone, so the order must stay.
  return {f.fpNoRenovable + f.fpRenovable, f.fpRenovable, f.fpNoRenovable};
}

}  // namespace tesk::Calculos::funcionesCalculo
