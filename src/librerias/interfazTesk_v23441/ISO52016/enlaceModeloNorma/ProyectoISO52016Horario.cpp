// The hourly driver of the project adapter: the envelope merged into aggregated elements and gathered
// with the zone's options, the hourly model built from what was gathered and run, and its yearly needs
// handed to a results record.

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/EntradasHorarias.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/elementosAgregados.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {

namespace {

// Empties both aggregate registries when it ends, whatever way it ends.
struct RegistrosAgregados {
  // The static registries outlive each calculation, so they are also emptied on entry: a row left
  // from an earlier project would otherwise merge with this one's elements.
  RegistrosAgregados() { vaciar(); }
  ~RegistrosAgregados() { vaciar(); }
  static void vaciar() {
    CerramientoAuxiliar::reset();
    HuecoAuxiliar::reset();
  }
};

}  // namespace

// Checks run along with the gathering, so an element the model could not take is refused here, by
// name, before any model is built. Rows come out in registry order, which is the order
// modeloHorario gives to its tables.
EntradasHorarias ProyectoISO52016::entradasHorarias() {
  const double a = getSuperficie();
  // Written as a negated comparison so that NaN is refused along with zero and negative areas. The
  // area divides the lighting power just below and scales the capacity and power limits in
  // modeloHorario.
  if (!(a > 0.0)) throw comun::ErrorComplemento("El cálculo horario ISO 52016 necesita una superficie útil mayor que 0");
  EntradasHorarias e;
  e.residencial = esResidencial();
  // The lighting power is divided by the area, so 500 over 100 m² gives 5. For a residential
  // project the power is not read, and a missing or non-numeric one does not stop the calculation.
  e.opciones = {.A_use = a,
                .volumen = a * getAlturaMediaLibre(),
                .tasaVentilacion = numero(tasaVentilacion, "tasaVentilacion"),
                .clima = zonaHE1PeninsularOExtrapeninsular.str(),
                .tipoCalendarioHoras = tipoCalendarioHoras(),
                .tipoCalendarioIntensidad = tipoCalendarioIntensidad(),
                .potenciaEspecificaIluminacion =
                    e.residencial ? 0.0 : numero(potenciaIluminacion, "potenciaIluminacion") / a};
  for (const auto& p : puentesTermicosIso) e.H_tb += p->transferencia();
  // Declared before the first element is added and kept until return: the rows are copied into e
  // while it lives, and an exception from any check below still leaves both registries empty.
  const RegistrosAgregados agregados;
  for (const auto& c : cerramientosIso) CerramientoAuxiliar::agregaCerramiento(*c);
  for (const auto& c : CerramientoAuxiliar::all()) {
    // modeloHorario takes the inverse of this value as the row's resistance, so an exact zero
    // would become an infinite resistance. The message carries the joined names of all the
    // elements merged in the row.
    if (c->uSinResistenciasSuperficiales == 0.0)
      throw comun::ErrorComplemento("El elemento «" + c->nombre + "» no tiene resistencia térmica");
    // The heat capacity comes from the mass per m² times 1200, so 200 gives 240000. An opaque row
    // absorbs sun at its surface (aSol 0.6) and transmits none (g 0); window rows below have it
    // the other way round.
    e.opacos.push_back({.nombre = c->nombre,
                        .subTipo = c->subTipo,
                        .clase = "D",
                        .orientacion = c->orientacionISO52016Horario,
                        .uSinResistenciasSuperficiales = c->uSinResistenciasSuperficiales,
                        .kappa = c->masaM2 * 1200.0,
                        .area = c->superficie,
                        .aSol = 0.6,
                        .g = 0.0,
                        .hci = c->coeficienteConveccionInterior,
                        .hce = c->coeficienteConveccionExterior,
                        .factorVistaCielo = c->factorVistaCielo});
  }
  // Generated once and shared by all the windows, since each new window row derives its hourly
  // solar multipliers from this table.
  const TablaClima clima = CalculoISO52016h::generaTablaClimData(e.opciones.clima);
  for (const auto& h : huecosIso) HuecoAuxiliar::agregaHueco(*h, clima);
  for (const auto& h : HuecoAuxiliar::all()) {
    if (h->uSinResistenciasSuperficiales == 0.0)
      throw comun::ErrorComplemento("El hueco «" + h->nombre + "» no tiene transmitancia térmica");
    // A window row stores no heat (kappa 0), and its g is already reduced to the glazed share of
    // the whole area, because area here includes the frames.
    e.huecos.push_back({.nombre = h->nombre,
                        .subTipo = "W",
                        .clase = "F",
                        .orientacion = h->orientacionISO52016Horario,
                        .uSinResistenciasSuperficiales = h->uSinResistenciasSuperficiales,
                        .kappa = 0.0,
                        .area = h->superficie,
                        .aSol = 0.0,
                        .g = h->transmitanciaSolarDelConjunto(),
                        .hci = h->coeficienteConveccionInterior,
                        .hce = h->coeficienteConveccionExterior,
                        .factorVistaCielo = h->factorVistaCielo});
    if (!h->umbralActivacionProteccionSolar.esNada() && !h->umbralActivacionProteccionSolar.esNumero())
      throw comun::ErrorComplemento("El umbral de persianas del hueco «" + h->nombre + "» no es un número");
    // One threshold is added per window row, in step with e.huecos; a window without one gets 0.0
    // so that the positions still match.
    e.umbrales.push_back(h->umbralActivacionProteccionSolar.esNada() ? 0.0 : h->umbralActivacionProteccionSolar.numero());
    // Moved, not copied: the registry row loses its multipliers, and nothing reads them again
    // before the registries are emptied on return.
    e.correccionesSolares.push_back(std::move(h->correccionHorariaTransmisionSolar));
  }
  e.archivos = CalculoISO52016h::resumenArchivos(e.opciones.clima, e.opciones.tipoCalendarioHoras,
                                                 e.opciones.tipoCalendarioIntensidad);
  return e;
}

// Depends on nothing but e, so the same gathered inputs can serve for a key first and for a model
// later. The element tables are filled before the calculated parameters and the radiation table
// are made.
std::shared_ptr<CalculoISO52016h> ProyectoISO52016::modeloHorario(const EntradasHorarias& e) {
  const double a = e.opciones.A_use;
  auto m = std::make_shared<CalculoISO52016h>(e.opciones);
  // No disk cache here: reading a year's file costs more than running the year (bench_enlaceModeloNorma),
  // and the project keeps its last record in memory under the key of its inputs.
  m->carpetaCache.clear();
  m->controlTermostato = "Temperatura ambiente";
  m->f_int_c = 0.4;
  m->f_sol_c = 0.8;
  m->f_HC_c = 1.0;
  m->f_H_c = 1.0;
  m->f_C_c = 1.0;
  m->Delta_Theta_er = 11.0;
  m->H_tb = e.H_tb;
  m->modificacionTauSol.clear();
  // The tables are parallel, one position per element, so each must start empty: a single leftover
  // entry would shift that table against the others.
  for (auto* tabla : {&m->Name_eli, &m->TypeSub_eli, &m->TypeClass_eli, &m->Or_eli}) tabla->clear();
  for (auto* tabla : {&m->R_c_eli, &m->kappa_m_eli, &m->A_eli, &m->a_sol_eli, &m->g_w_eli, &m->h_ci_eli, &m->h_ri_eli,
                      &m->h_ce_eli, &m->h_re_eli, &m->F_sk_eli})
    tabla->clear();
  m->U_eli.reset();
  // Adds one entry to every element table at once, which keeps position i the same element in all
  // of them.
  const auto fila = [&m](const FilaHoraria& f) {
    m->Name_eli.push_back(f.nombre);
    m->TypeSub_eli.push_back(f.subTipo);
    m->TypeClass_eli.push_back(f.clase);
    // U 0.5 gives a resistance of 2.0. A zero U has already been refused in entradasHorarias.
    m->R_c_eli.push_back(1.0 / f.uSinResistenciasSuperficiales);
    m->kappa_m_eli.push_back(f.kappa);
    m->A_eli.push_back(f.area);
    m->a_sol_eli.push_back(f.aSol);
    m->g_w_eli.push_back(f.g);
    m->Or_eli.push_back(f.orientacion);
    m->h_ci_eli.push_back(f.hci);
    m->h_ri_eli.push_back(5.13);
    m->h_ce_eli.push_back(f.hce);
    m->h_re_eli.push_back(4.14);
    m->F_sk_eli.push_back(f.factorVistaCielo);
  };
  // Opaque rows go first and windows after them. The solar multipliers follow that same order, and
  // an opaque row gets a neutral 1.0 for each entry of cargasInternas.
  for (const auto& f : e.opacos) {
    fila(f);
    m->modificacionTauSol.emplace_back(m->cargasInternas.size(), 1.0);
  }
  for (const auto& f : e.huecos) fila(f);
  // This list covers windows only: its entry i belongs to element i plus the number of opaque
  // rows.
  m->umbralesActivacionProteccionSolar = e.umbrales;
  m->modificacionTauSol.insert(m->modificacionTauSol.end(), e.correccionesSolares.begin(), e.correccionesSolares.end());
  m->R_gr_ve = 1e-06;
  m->R_gr = 1e-06;
  m->K_gr = 1000000.0;
  m->K_gr_vi = 0.0;
  // With 100 m² this gives 5,400,000 for a residential project and 4,200,000 for any other.
  m->C_int = e.residencial ? (a * 45.0) * 1200.0 : (a * 35.0) * 1200.0;
  m->Theta_gr_ve = m->getTemperaturasMedias();
  // The limits grow with the area and cooling is negative: 100 m² gives 15000 and -20000.
  m->Phi_H_nd_max = 150.0 * a;
  m->Phi_C_nd_max = -200.0 * a;
  m->inicializaParametrosCalculados();
  // Built from Or_eli, so it has to come after every row has been added.
  m->tablaRadiacionIncidente = CalculoISO52016h::getTablaRadiacionIndidente(m->tablaClimData, m->Or_eli);
  return m;
}

std::shared_ptr<CalculoISO52016h> ProyectoISO52016::modeloHorario() { return modeloHorario(entradasHorarias()); }

// Hands back the model after its run and leaves resultado as it was.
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
  // Both needs are dereferenced below, so a run that leaves either one unset ends here.
  if (!modelo->ddaBrutaCal || !modelo->ddaBrutaRef)
    throw comun::ErrorComplemento("El cálculo horario ISO 52016 no ha dado demandas");
  const auto dI = std::make_shared<tesk::DatosIniciales>(datosIniciales());
  // The second need changes sign on its way into the record, in line with the model's convention
  // of negative cooling.
  auto r = std::make_shared<DatosEdificioResultadosISO52016>(dI, datosGlobales, *modelo->ddaBrutaCal, -*modelo->ddaBrutaRef);
  r->instanciaCalculo = modelo;
  // Assigned last, so an exception in the run or in the record leaves the previous result in
  // place. The record shares ownership of the model and keeps its hourly tables alive.
  resultado = std::move(r);
}

}  // namespace interfazTesk::iso52016
