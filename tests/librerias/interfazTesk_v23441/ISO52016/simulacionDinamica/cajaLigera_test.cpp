// A lightweight box like the classic case 600 (8 m × 6 m × 2.7 m, 12 m² of south glazing, 200 W of
// gains, 0.5 air changes, 20 / 27 °C) in the shipped D3 hourly climate: its yearly needs fall within
// bands set by a degree-hour estimate of the same box.

#include <gtest/gtest.h>

#include <algorithm>

#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {
namespace {

using C = CalculoISO52016h;

TEST(CajaLigera, NecesidadesDelOrdenDeUnaEstimacionPorGradosHora) {
  externos::noPyd::fijarRutasHorarias(std::filesystem::path(ORVEL_DATA_DIR) / "librerias" / "interfazTesk_v23441" /
                                          "ISO52016" / "climasHorarios",
                                      {});
  CalculoISO52016h m;
  m.carpetaCache.clear();
  m.Name_eli = {"suelo", "cubierta", "fachada N", "fachada E", "fachada O", "fachada S", "ventana S"};
  m.TypeSub_eli = {"GR", "OP", "OP", "OP", "OP", "OP", "W"};
  m.TypeClass_eli = {"D", "D", "D", "D", "D", "D", "F"};
  m.Or_eli = {"Suelo", "TECHO", "NORTE", "ESTE", "OESTE", "SUR", "SUR"};
  m.A_eli = {48.0, 48.0, 21.6, 16.2, 16.2, 9.6, 12.0};
  m.R_c_eli = {25.0, 3.0, 1.78, 1.78, 1.78, 1.78, 0.163};
  m.kappa_m_eli = {19000.0, 18000.0, 14000.0, 14000.0, 14000.0, 14000.0, 0.0};
  m.a_sol_eli = {0.0, 0.6, 0.6, 0.6, 0.6, 0.6, 0.0};
  m.g_w_eli = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.77};
  m.h_ci_eli = {0.7, 5.0, 2.5, 2.5, 2.5, 2.5, 2.5};
  m.h_ri_eli = std::vector<double>(7, 5.13);
  m.h_ce_eli = std::vector<double>(7, 20.0);
  m.h_re_eli = std::vector<double>(7, 4.14);
  m.F_sk_eli = {0.0, 1.0, 0.5, 0.5, 0.5, 0.5, 0.5};
  m.H_tb = 0.0;
  m.C_int = 48.0 * 10000.0;
  m.A_use = 48.0;
  m.volumen = 129.6;
  m.Phi_H_nd_max = 100000.0;
  m.Phi_C_nd_max = -100000.0;
  m.inicializaParametrosCalculados();

  m.tablaClimData = C::generaTablaClimData("D3_peninsular");
  m.tablaRadiacionIncidente = C::getTablaRadiacionIndidente(m.tablaClimData, m.Or_eli);
  m.Theta_gr_ve = m.getTemperaturasMedias();
  const double hve = m.densidadAire * m.cpAire / 3600.0 * 0.5 * m.volumen;
  m.hVE.assign(m.ultimoPaso, hve);
  m.cargasInternas.assign(m.ultimoPaso, 200.0);
  m.termostatos.assign(m.ultimoPaso, {20.0, 27.0});
  m.modificacionTauSol.assign(m.Eln, std::vector<double>(m.ultimoPaso, 1.0));
  m.calcula();
  externos::noPyd::fijarRutasHorarias({}, {});

  // Degree-hour estimate: conduction and ventilation of the box against the outdoor air (ground left
  // out), and the gains it must remove in summer.
  double H = hve;
  for (int e = 1; e < m.Eln; ++e) H += m.A_eli[e] / (m.R_c_eli[e] + 0.13 + 0.04);
  double gradosHoraCalefaccion = 0.0, gradosHoraRefrigeracion = 0.0, ganancias = 0.0;
  for (int i = 744; i < m.ultimoPaso; ++i) {
    const double te = m.tablaClimData(i, 5);
    gradosHoraCalefaccion += std::max(0.0, 20.0 - te);
    gradosHoraRefrigeracion += std::max(0.0, te - 27.0);
    ganancias += 200.0 + 0.77 * 12.0 * m.tablaRadiacionIncidente[6][i];
  }
  const double calefaccionEstimada = H * gradosHoraCalefaccion / 1000.0 / m.A_use;  // kWh/m², no gains
  const double refrigeracionMaxima = (ganancias + H * gradosHoraRefrigeracion) / 1000.0 / m.A_use;
  RecordProperty("calefaccion", std::to_string(*m.ddaBrutaCal));
  RecordProperty("refrigeracion", std::to_string(*m.ddaBrutaRef));
  RecordProperty("calefaccionEstimada", std::to_string(calefaccionEstimada));
  RecordProperty("refrigeracionMaxima", std::to_string(refrigeracionMaxima));
  EXPECT_GT(*m.ddaBrutaCal, 0.2 * calefaccionEstimada);
  EXPECT_LT(*m.ddaBrutaCal, calefaccionEstimada);
  EXPECT_LT(*m.ddaBrutaRef, -0.05 * refrigeracionMaxima);
  EXPECT_GT(*m.ddaBrutaRef, -refrigeracionMaxima);
}

}  // namespace
}  // namespace interfazTesk::iso52016
