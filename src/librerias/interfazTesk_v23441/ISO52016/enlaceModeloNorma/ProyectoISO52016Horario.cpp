// The hourly driver of the project adapter: the envelope merged into aggregated elements, the hourly
// model filled from them and run, and its yearly needs handed to a results record.

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/elementosAgregados.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::iso52016 {

namespace {

// Empties both aggregate registries when it ends, whatever way it ends.
struct RegistrosAgregados {
  RegistrosAgregados() { vaciar(); }
  ~RegistrosAgregados() { vaciar(); }
  static void vaciar() {
    CerramientoAuxiliar::reset();
    HuecoAuxiliar::reset();
  }
};

}  // namespace

std::shared_ptr<CalculoISO52016h> ProyectoISO52016::modeloHorario() {
  const double a = getSuperficie();
  if (!(a > 0.0)) throw comun::ErrorComplemento("El cálculo horario ISO 52016 necesita una superficie útil mayor que 0");
  const bool residencial = esResidencial();
  const double densidadIluminacion = residencial ? 0.0 : numero(potenciaIluminacion, "potenciaIluminacion") / a;
  auto m = std::make_shared<CalculoISO52016h>(CalculoISO52016h::Opciones{
      .A_use = a,
      .volumen = a * getAlturaMediaLibre(),
      .tasaVentilacion = numero(tasaVentilacion, "tasaVentilacion"),
      .clima = zonaHE1PeninsularOExtrapeninsular.str(),
      .tipoCalendarioHoras = tipoCalendarioHoras(),
      .tipoCalendarioIntensidad = tipoCalendarioIntensidad(),
      .potenciaEspecificaIluminacion = densidadIluminacion});
  // No disk cache here: reading a year's file costs more than running the year (bench_enlaceModeloNorma),
  // and the project keeps its last record in memory under this model's key.
  m->carpetaCache.clear();
  m->controlTermostato = "Temperatura ambiente";
  m->f_int_c = 0.4;
  m->f_sol_c = 0.8;
  m->f_HC_c = 1.0;
  m->f_H_c = 1.0;
  m->f_C_c = 1.0;
  m->Delta_Theta_er = 11.0;
  m->H_tb = 0.0;
  for (const auto& p : puentesTermicosIso) m->H_tb += p->transferencia();
  m->modificacionTauSol.clear();
  for (auto* tabla : {&m->Name_eli, &m->TypeSub_eli, &m->TypeClass_eli, &m->Or_eli}) tabla->clear();
  for (auto* tabla : {&m->R_c_eli, &m->kappa_m_eli, &m->A_eli, &m->a_sol_eli, &m->g_w_eli, &m->h_ci_eli, &m->h_ri_eli,
                      &m->h_ce_eli, &m->h_re_eli, &m->F_sk_eli})
    tabla->clear();
  m->U_eli.reset();
  const auto fila = [&m](const std::string& nombre, const std::string& subTipo, const char* clase, double uSinRs,
                         double kappa, double area, double aSol, double g, const std::string& orientacion, double hci,
                         double hce, double fsk) {
    m->Name_eli.push_back(nombre);
    m->TypeSub_eli.push_back(subTipo);
    m->TypeClass_eli.push_back(clase);
    m->R_c_eli.push_back(1.0 / uSinRs);
    m->kappa_m_eli.push_back(kappa);
    m->A_eli.push_back(area);
    m->a_sol_eli.push_back(aSol);
    m->g_w_eli.push_back(g);
    m->Or_eli.push_back(orientacion);
    m->h_ci_eli.push_back(hci);
    m->h_ri_eli.push_back(5.13);
    m->h_ce_eli.push_back(hce);
    m->h_re_eli.push_back(4.14);
    m->F_sk_eli.push_back(fsk);
  };
  {
    const RegistrosAgregados agregados;
    for (const auto& c : cerramientosIso) CerramientoAuxiliar::agregaCerramiento(*c);
    for (const auto& c : CerramientoAuxiliar::all()) {
      if (c->uSinResistenciasSuperficiales == 0.0)
        throw comun::ErrorComplemento("El elemento «" + c->nombre + "» no tiene resistencia térmica");
      fila(c->nombre, c->subTipo, "D", c->uSinResistenciasSuperficiales, c->masaM2 * 1200.0, c->superficie, 0.6, 0.0,
           c->orientacionISO52016Horario, c->coeficienteConveccionInterior, c->coeficienteConveccionExterior,
           c->factorVistaCielo);
      m->modificacionTauSol.emplace_back(m->cargasInternas.size(), 1.0);
    }
    CerramientoAuxiliar::reset();
    for (const auto& h : huecosIso) HuecoAuxiliar::agregaHueco(*h, m->tablaClimData);
    for (const auto& h : HuecoAuxiliar::all()) {
      if (h->uSinResistenciasSuperficiales == 0.0)
        throw comun::ErrorComplemento("El hueco «" + h->nombre + "» no tiene transmitancia térmica");
      fila(h->nombre, "W", "F", h->uSinResistenciasSuperficiales, 0.0, h->superficie, 0.0,
           h->transmitanciaSolarDelConjunto(), h->orientacionISO52016Horario, h->coeficienteConveccionInterior, h->coeficienteConveccionExterior,
           h->factorVistaCielo);
      if (!h->umbralActivacionProteccionSolar.esNada() && !h->umbralActivacionProteccionSolar.esNumero())
        throw comun::ErrorComplemento("El umbral de persianas del hueco «" + h->nombre + "» no es un número");
      m->umbralesActivacionProteccionSolar.push_back(
          h->umbralActivacionProteccionSolar.esNada() ? 0.0 : h->umbralActivacionProteccionSolar.numero());
      m->modificacionTauSol.push_back(h->correccionHorariaTransmisionSolar);
    }
  }
  m->R_gr_ve = 1e-06;
  m->R_gr = 1e-06;
  m->K_gr = 1000000.0;
  m->K_gr_vi = 0.0;
  m->C_int = residencial ? (a * 45.0) * 1200.0 : (a * 35.0) * 1200.0;
  m->Theta_gr_ve = m->getTemperaturasMedias();
  m->Phi_H_nd_max = 150.0 * a;
  m->Phi_C_nd_max = -200.0 * a;
  m->inicializaParametrosCalculados();
  m->tablaRadiacionIncidente = CalculoISO52016h::getTablaRadiacionIndidente(m->tablaClimData, m->Or_eli);
  return m;
}

std::shared_ptr<CalculoISO52016h> ProyectoISO52016::calculoHorario(comun::BarraProgreso* barraProgreso) {
  auto m = modeloHorario();
  m->calcula(barraProgreso);
  return m;
}

void ProyectoISO52016::generaResultadoHorario(comun::BarraProgreso* barraProgreso) {
  generaResultadoHorario(modeloHorario(), barraProgreso);
}

void ProyectoISO52016::generaResultadoHorario(const std::shared_ptr<CalculoISO52016h>& modelo,
                                              comun::BarraProgreso* barraProgreso) {
  modelo->calcula(barraProgreso);
  if (!modelo->ddaBrutaCal || !modelo->ddaBrutaRef)
    throw comun::ErrorComplemento("El cálculo horario ISO 52016 no ha dado demandas");
  const auto dI = std::make_shared<tesk::DatosIniciales>(datosIniciales());
  auto r = std::make_shared<DatosEdificioResultadosISO52016>(dI, datosGlobales, *modelo->ddaBrutaCal, -*modelo->ddaBrutaRef);
  r->instanciaCalculo = modelo;
  resultado = std::move(r);
}

}  // namespace interfazTesk::iso52016
