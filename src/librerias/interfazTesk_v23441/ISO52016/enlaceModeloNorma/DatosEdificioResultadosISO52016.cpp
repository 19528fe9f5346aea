/*
 * Computes a building's energy indicators from heating and cooling demands that are handed in
 * ready made. The constructor stores both demands and runs the whole chain, so a failing step
 * means no object. Values pass between steps as named entries written with poner and read with
 * numero, which fixes the order: gross demands, net demands, generators by service, auxiliary
 * systems, contributions, building totals and a last correction of primary energy. Generators turn
 * net demand into final energy, emissions and primary energy by fuel, and area without heating or
 * cooling equipment is assigned to a reference system.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"

#include <functional>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/funcionesCalculo.h"
#include "tesk/aplicacion.h"

namespace interfazTesk::iso52016 {

using comun::Valor;
namespace fc = tesk::Calculos::funcionesCalculo;

namespace {

// Accepts numbers and texts that read as a finite number. Anything else is an empty optional, not
// an exception, which lets the contribution sums count such a value as 0.
std::optional<double> comoNumero(const Valor& v) {
  if (v.esEnteroOFlotante()) return v.numero();
  if (v.esCadena())
    if (const auto n = comun::formato::leerNumeroFinito(v.str())) return n;
  return std::nullopt;
}

}  // namespace

DatosEdificioResultadosISO52016::DatosEdificioResultadosISO52016(std::shared_ptr<const tesk::DatosIniciales> dI,
                                                                 std::shared_ptr<const tesk::DatosGlobales> dG,
                                                                 double cal, double ref)
    : datosEdificioResultados(tesk::application().main.get(), std::move(dI), std::move(dG)) {
  // Both gross demands must be in place before the chain starts, since later steps look them up by
  // name. The call below resolves to this class's own version, as virtual calls in a constructor
  // do not reach further derived classes.
  poner("ddaBrutaCal", cal);
  poner("ddaBrutaRef", ref);
  calculoIndicadoresEnergeticos();
  // The host's check of generated electricity; its verdict is not part of the results.
  static_cast<void>(comprobacionConsumoEnergiaElectricaGenerada());
}

void DatosEdificioResultadosISO52016::calculoIndicadoresEnergeticos() {
  // Runs one step and rethrows its failure as an ErrorComplemento that names the step and keeps
  // the original message. The name is only marked with _N at the call and is translated here, when
  // an error occurs.
  const auto paso = [](const char* nombre, const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      throw comun::ErrorComplemento(comun::traducidoCon("Indicadores del cálculo ISO 52016, paso «{}»: {}",
                                                        {comun::traducido(nombre), e.what()}));
    }
  };
  paso(comun::_N("demanda bruta de ACS"), [&] {
    const auto acs = fc::calculoDdaBrutaACS(dI->Q_ACS, *dI->ACS, dI->zonaHE1PeninsularOExtrapeninsular, dI->area);
    poner("ddaBrutaACS", acs[0]);
    poner("ddaBrutaACS_sinAcumulacion", acs[1]);
    poner("ddaBrutaACS_acumulacion", acs[2]);
  });
  paso(comun::_N("demandas netas"), [&] {
    const auto netas = calculoDdasNetas();
    poner("ddaNetaACS", netas[0]);
    poner("ddaNetaCal", netas[1]);
    poner("ddaNetaRef", netas[2]);
  });
  // Hot water uses the building's equipment as it stands; heating and cooling go through the same
  // method but have their uncovered area filled with a reference system.
  paso(comun::_N("equipos de generación de ACS"),
       [&] { calculoEquiposGeneracion(numero("ddaNetaACS"), *dI->ACS, "ACS"); });
  paso(comun::_N("equipos de generación de calefacción"),
       [&] { calculoEquiposGeneracion(numero("ddaNetaCal"), *dI->calefaccion, "Cal"); });
  paso(comun::_N("equipos de generación de refrigeración"),
       [&] { calculoEquiposGeneracion(numero("ddaNetaRef"), *dI->refrigeracion, "Ref"); });
  // Each of these four auxiliary services runs only when its list has entries.
  if (dI->sistemasIluminacion.tamano() > 0) paso(comun::_N("iluminación"), [&] { calculoIluminacion("Ilum"); });
  if (dI->sistemasVentiladores.tamano() > 0)
    paso(comun::_N("ventiladores"), [&] { calculoEquiposGT(dI->sistemasVentiladores, "Ventiladores"); });
  if (dI->sistemasBombas.tamano() > 0)
    paso(comun::_N("bombas"), [&] { calculoEquiposGT(dI->sistemasBombas, "Bombas"); });
  if (dI->sistemasTorresRefrigeracion.tamano() > 0)
    paso(comun::_N("torres de refrigeración"), [&] { calculoEquiposGT(dI->sistemasTorresRefrigeracion, "TorresRef"); });
  paso(comun::_N("contribuciones energéticas"), [&] { calculoContribuciones(); });
  paso(comun::_N("resultados globales del edificio"), [&] { calculoResultadosGlobalesEdificio(); });
  // Has to stay last: it reads the enPrim and enPrimRen totals and adds to them, so totals written
  // afterwards would drop the correction.
  paso(comun::_N("energía primaria de las contribuciones"),
       [&] { correcionEnergiaPrimariaRenovableYTotalDeLasContribuciones(); });
}

// Works on a deep copy, so the building's own list does not gain the reference entry. With 200 m²
// of floor and 150 m² covered, coverage is 0.75 and a reference generator is added for the
// remaining 0.25, or 50 m². Full coverage or more adds nothing.
std::shared_ptr<tesk::ListadoEquiposGeneracion> DatosEdificioResultadosISO52016::getInstalacionConReferencia(
    const std::string& tipo, const tesk::ListadoEquiposGeneracion& instalacionEdificio) const {
  auto total = instalacionEdificio.copiaProfunda();
  const double a = area();
  const double cobertura = numeroHost(total->coberturaM2, comun::traducido("superficie cubierta")) / a;
  const bool calor = tipo == "Cal";
  if (cobertura < 1.0) {
    const double resto = 1.0 - cobertura;
    // The new generator is attached to the list passed as last argument. Its yield is a
    // percentage, like that of the other generators, and is divided by 100 in
    // calculoEquiposGeneracion.
    tesk::EquipoGeneracion::crear({.tipo = Valor("referencia"),
                                   .rendimiento = Valor(calor ? 92.0 : 260.0),
                                   .combustible = Valor(calor ? "Gas Natural" : "Electricidad"),
                                   .coberturaM2 = Valor(resto * a),
                                   .coberturaPorc = Valor(resto),
                                   .generador = Valor()},
                                  *total);
  }
  return total;
}

// Shares the net demand among generators by covered area and books each one's energy under its
// fuel. A demand of 46 with a yield of 92 % and a quarter of the area gives 46 / 0.92 · 0.25 =
// 12.5 of final energy.
void DatosEdificioResultadosISO52016::calculoEquiposGeneracion(double dda, const tesk::ListadoEquiposGeneracion& instalacion,
                                                              const std::string& servicio) {
  // Declared outside the branch because lista may point into it and must stay valid throughout the
  // loop.
  std::shared_ptr<tesk::ListadoEquiposGeneracion> conReferencia;
  const tesk::ListadoEquiposGeneracion* lista = &instalacion;
  if (servicio == "Cal" || servicio == "Ref") {
    conReferencia = getInstalacionConReferencia(servicio, instalacion);
    lista = conReferencia.get();
  }
  DiccionariosServicio d;
  const double a = area();
  const std::string provincia = dI->provincia.str();
  const bool extrapeninsular = dI->extrapeninsular.verdad();
  for (const auto& g : lista->listado) {
    double rend = numeroHost(g->rendimiento, comun::traducido("rendimiento")) / 100.0;
    // A yield of 0 would make the division below undefined, so a very small one takes its place.
    if (rend == 0.0) rend = 0.001;
    const std::string combustible = g->combustible.str();
    const double cobertura = numeroHost(g->coberturaM2, comun::traducido("superficie cubierta")) / a;
    const double kem = fc::coeficienteDePasoEmisiones(combustible, provincia, extrapeninsular);
    const auto [kEnPrim, kEnPrimRen, kEnPrimNoRen] = fc::coeficienteDePasoEnergiaPrimaria(combustible, provincia, extrapeninsular);
    const double e = (dda / rend) * cobertura;
    double enPrim = e * kEnPrim, enPrimRen = e * kEnPrimRen;
    const std::string generador = g->generador.esCadena() ? g->generador.str() : std::string();
    // The heat a pump delivers beyond the energy it consumes is taken from the surroundings and
    // counts as renewable. With a yield of 3 and a consumption of 10 it adds 20 to total and
    // renewable primary energy, while the non-renewable part stays as it was. Cooling is left out.
    if ((servicio == "Cal" || servicio == "ACS") && generador.find("Bomba de Calor") != std::string::npos) {
      const double ambiente = (rend - 1.0) * e;
      enPrim += ambiente;
      enPrimRen += ambiente;
    }
    // Reference equipment does not exist in the building, so it enters the real final energy as 0
    // but counts in full in the other dictionaries.
    anadirDatosADicc(d.diccEnFinalReal, combustible, g->tipo == Valor("referencia") ? 0.0 : e);
    anadirDatosADicc(d.diccEnFinal, combustible, e);
    // Final energy is booked entirely as non-renewable, whatever the fuel; the split by fuel
    // applies to primary energy only.
    anadirDatosADicc(d.diccEnFinalRen, combustible, e * 0.0);
    anadirDatosADicc(d.diccEnFinalNoRen, combustible, e * 1.0);
    anadirDatosADicc(d.diccEmisiones, combustible, e * kem);
    anadirDatosADicc(d.diccEnPrim, combustible, enPrim);
    anadirDatosADicc(d.diccEnPrimRen, combustible, enPrimRen);
    anadirDatosADicc(d.diccEnPrimNoRen, combustible, e * kEnPrimNoRen);
  }
  calculoResultadosParcialesEdificio(d, servicio);
}

// Nets all contributions together, per m². With 100 m², 500 generated, 100 consumed and 50 % of a
// hot water demand of 20, the sum is 5 + 10 - 1 = 14, added to both total and renewable primary
// energy.
void DatosEdificioResultadosISO52016::correcionEnergiaPrimariaRenovableYTotalDeLasContribuciones() {
  double energia = 0.0;
  const std::optional<double> a = comoNumero(dI->area);
  // An unreadable amount, or an area that is unreadable or 0, counts as 0 and does not stop the
  // calculation.
  const auto porArea = [&](const Valor& v) {
    const auto n = comoNumero(v);
    return n && a && *a != 0.0 ? *n / *a : 0.0;
  };
  // Turns a percentage of a gross demand into energy per m²; tiene guards against a demand that
  // has not been stored.
  const auto porDemanda = [&](const Valor& v, const char* demanda) {
    const auto n = comoNumero(v);
    return n && tiene(demanda) ? *n * numero(demanda) / 100.0 : 0.0;
  };
  for (const tesk::ContribucionEnergetica& c : dI->contribuciones->listado) {
    const double consumo = porArea(c.enConsum);
    const double recuperadoACS = porArea(c.calorRecupACS);
    const double recuperadoCal = porArea(c.calorRecupCal);
    const double generada = porArea(c.electricidadGen);
    const double reduccionACS = porDemanda(c.porcACS, "ddaBrutaACS");
    const double reduccionCal = porDemanda(c.porcCal, "ddaBrutaCal");
    energia += generada + recuperadoCal + recuperadoACS + reduccionACS + reduccionCal - consumo;
  }
  // Tested on the sum, not on each contribution: one that consumes more than it yields reduces the
  // others' gain, but a total of 0 or less leaves the indicators unchanged.
  if (energia > 0.0) {
    poner("enPrim", numero("enPrim") + energia);
    poner("enPrimRen", numero("enPrimRen") + energia);
  }
}

// Gross heating and cooling demands come in through the constructor, so this route ends in an
// error and cannot replace them.
void DatosEdificioResultadosISO52016::calculoDdasBrutas() const {
  throw comun::ErrorComplemento(
      comun::traducido("Los resultados ISO 52016 no calculan las demandas brutas por este camino"));
}
void DatosEdificioResultadosISO52016::calculoDdasBrutasPorVentilacion() const {
  throw comun::ErrorComplemento(
      comun::traducido("Los resultados ISO 52016 no calculan las demandas brutas por ventilación por este camino"));
}
void DatosEdificioResultadosISO52016::calculoExperimentoFinal() const {
  throw comun::ErrorComplemento(comun::traducido("Los resultados ISO 52016 no calculan el experimento final"));
}

}  // namespace interfazTesk::iso52016
