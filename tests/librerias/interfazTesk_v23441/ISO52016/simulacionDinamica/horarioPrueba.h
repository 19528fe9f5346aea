#pragma once
// Synthetic hourly tables for a model: a smooth year of outdoor temperature with a daily swing, sun
// by day on every element, daytime gains, two ventilation rates (day and night) and a thermostat that
// heats and cools by day and is off at night.

#include <cmath>
#include <numbers>

#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016::pruebas {

inline void llenaHorario(CalculoISO52016h& m) {
  m.carpetaCache.clear();
  constexpr int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int pasos = m.ultimoPaso;
  const int calentamiento = m.numeroDiasInicializacion * 24;
  const double nominal = m.densidadAire * m.cpAire / 3600.0 * m.tasaVentilacion * m.volumen;
  m.tablaClimData = TablaClima(31);
  m.termostatos.clear();
  m.cargasInternas.clear();
  m.hVE.clear();
  m.tablaRadiacionIncidente.assign(m.Eln, {});
  m.modificacionTauSol.assign(m.Eln, std::vector<double>(pasos, 1.0));
  for (int i = 0; i < pasos; ++i) {
    // Warm-up steps repeat the last hours of the year.
    const int hora = ((i - calentamiento) % 8760 + 8760) % 8760;
    const int dia = hora / 24, h = hora % 24;
    int mes = 0;
    for (int d = dia; d >= diasMes[mes]; d -= diasMes[mes]) ++mes;
    const double pi = std::numbers::pi;
    const double te = 12.0 - 9.0 * std::cos(2 * pi * (dia - 15) / 365.0) - 4.0 * std::cos(2 * pi * (h - 3) / 24.0);
    const double sol = h >= 7 && h <= 18 ? 500.0 * std::sin(pi * (h - 6) / 13.0) : 0.0;
    std::vector<CeldaClima> fila(31);
    fila[2] = {static_cast<double>(mes + 1), true};
    fila[5] = {te, false};
    m.tablaClimData.anadirFila(fila);
    for (int e = 0; e < m.Eln; ++e) m.tablaRadiacionIncidente[e].push_back(sol * (0.4 + 0.1 * (e % 4)));
    const bool dia_ = h >= 7 && h < 23;
    m.cargasInternas.push_back(dia_ ? 4.0 * m.A_use : 1.0 * m.A_use);
    m.hVE.push_back(dia_ ? nominal : 2.0 * nominal);
    m.termostatos.push_back(dia_ ? std::array<double, 2>{20.0, 25.0} : std::array<double, 2>{0.0, 999.0});
  }
}

}  // namespace interfazTesk::iso52016::pruebas
