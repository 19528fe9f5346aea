// The project's envelope checks of the 2020 building code: limit U-values, global heat transfer
// coefficient K, solar control, air change rate, window air permeability and interstitial condensation.

#include <array>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"
#include "librerias/interfazTesk_v23441/models/cte2020/desgloseK.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using comun::Valor;
using cte2020::numeroDe;
using cte2020::veredicto;

namespace {

// Nombre of an element as the key of its verdict.
std::string clave(const Valor& nombre) { return nombre.str(); }

}  // namespace

// --- Limit U-values ---------------------------------------------------------------------------------

void Proyecto::calculoCumple_CTE2020_HE1_ULimite() {
  // Every verdict counts: a later element of the same name does not hide an earlier one's.
  ArgumentosConNombre veredictos;
  // Each element checks itself and keeps its verdict in its own member, so the call has to come
  // before the member is read. The project only gathers the results.
  for (const auto& c : inversos<Cerramiento>("cerramientos")) {
    c->calculoCumple_CTE2020_HE1_Ulimite();
    veredictos.emplace_back(clave(c->nombre), c->CTE2020_cumpleHE1_ULimite);
  }
  for (const auto& h : inversos<Hueco>("huecos")) {
    h->calculoCumple_CTE2020_HE1_Ulimite();
    veredictos.emplace_back(clave(h->nombre), h->CTE2020_cumpleHE1_ULimite);
  }
  CTE2020_cumpleHE1_ULimite = veredicto(comprobacionArgumentosBoolean(veredictos));
}

// --- Global heat transfer coefficient K ----------------------------------------------------------------

double Proyecto::getCTE2020_HE1_K() const {
  // Breakdown, sums and quotient are the same steps the written justification follows, so both
  // give the same K.
  return cte2020::coeficienteK(*this, cte2020::sumasK(cte2020::desgloseK(*this)));
}

// Limit K by use, type of works, winter letter and compactness. Between compactness 1 and 4 it is
// interpolated in a straight line; outside that range the nearer end applies. Higher compactness
// gives a higher limit in all three tables.
double Proyecto::getCTE2020_HE1_KLimite() const {
  using PorLetra = std::array<double, 6>;  // alpha, A, B, C, D, E
  struct Par {
    PorLetra compacidad1, compacidad4;  // W/m²K at compactness 1 or below, 4 or above
  };
  static constexpr Par kResidencialNuevoOAmpliacion{{0.67, 0.60, 0.58, 0.53, 0.48, 0.43},
                                                    {0.86, 0.80, 0.77, 0.72, 0.67, 0.62}};
  static constexpr Par kResidencialCambioUsoYReformas{{1.00, 0.87, 0.83, 0.73, 0.63, 0.54},
                                                      {1.07, 0.94, 0.90, 0.81, 0.70, 0.62}};
  static constexpr Par kTerciario{{0.96, 0.81, 0.76, 0.65, 0.54, 0.43}, {1.12, 0.98, 0.92, 0.82, 0.70, 0.59}};

  const Valor& tipo = CTE2020_tipoComprobacion;
  // The table for other uses is the starting choice and ignores the type of works. A residential
  // project must replace it below or throw.
  const Par* par = &kTerciario;
  if (programa == Valor("Residencial")) {
    if (tipo == Valor("edificioNuevo") || tipo == Valor("ampliacionMas10")) par = &kResidencialNuevoOAmpliacion;
    else if (tipo == Valor("cambioUso") || tipo == Valor("reformaMas25Envolvente")) par = &kResidencialCambioUsoYReformas;
    else
      throw comun::ErrorComplemento(lineaRechazoCampo(
          *this, "CTE2020_tipoComprobacion",
          comun::traducidoCon("no hay tabla de K límite para un edificio residencial con la verificación {}",
                              {comun::valorMostrado(tipo)})));
  }
  const std::size_t letra = cte2020::indiceLetraInvierno(*this);
  const double K1 = par->compacidad1[letra], K4 = par->compacidad4[letra];
  const double compacidad = cte2020::compacidadDe(*this);
  if (compacidad <= 1) return K1;
  if (compacidad >= 4) return K4;
  // A new residential building with letter D and compactness 2.5 has K1 = 0.48 and K4 = 0.67, so
  // the limit is 0.19 × 1.5 / 3 + 0.48 = 0.575 W/m²K.
  return (K4 - K1) * (compacidad - 1) / 3 + K1;
}

void Proyecto::calculoCumple_CTE2020_HE1_KLimite() {
  // Taken before the next line, where a local string named resultados hides the method for the
  // rest of the body.
  const auto r = resultados();
  const std::string resultados = comun::traducidoCon("{}, resultados", {nombreMostrado(*this)});
  const double calefaccion =
      numeroDe(r->atributo("ddaBrutaCal"), resultados, comun::traducido("demanda bruta de calefacción"));
  const double refrigeracion =
      numeroDe(r->atributo("ddaBrutaRef"), resultados, comun::traducido("demanda bruta de refrigeración"));
  // Both demands must be under 15: 14.9 with 15.0 is not exempt. The compactness way out is for
  // other uses only and needs more than 5; for a residential project compactness is not even asked
  // for here.
  const bool exento = (calefaccion < 15.0 && refrigeracion < 15.0) ||
                      (programa != Valor("Residencial") && cte2020::compacidadDe(*this) > 5);
  if (exento) {
    // An exempt project gets no verdict instead of a pass, and CTE2020_HE1_K is left as it was.
    CTE2020_cumpleHE1_KLimite = Valor();
    CTE2020_HE1_KLimite = 0.0;
    return;
  }
  // The limit goes first, so a type without a table throws before K is worked out. K equal to the
  // limit passes.
  CTE2020_HE1_KLimite = getCTE2020_HE1_KLimite();
  CTE2020_HE1_K = getCTE2020_HE1_K();
  CTE2020_cumpleHE1_KLimite = CTE2020_HE1_K.numero() <= CTE2020_HE1_KLimite.numero();
}

// --- Solar control ------------------------------------------------------------------------------------

double Proyecto::getCTE2020_HE1_controlSolar() const {
  // Sums solar factor × area × July irradiation over the openings and divides by the project's
  // area. An opening with factor 0.3, 10 m² and irradiation 100 adds 300; over 150 m² that gives
  // 2, just within the residential limit. Without openings the result is 0.
  double suma = 0.0;
  for (const auto& h : inversos<Hueco>("huecos")) {
    // With a threshold set, every blind is taken as lowered; fixed devices play no part then.
    const double g = cte2020::deObjeto(nombreMostrado(*h), [&] {
      return umbralActivacionProteccionSolar.esNada()
                 ? h->factorSolarHuecoVerano()
                 : tablasSoleamiento::transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(
                       h->Uhueco(), h->colorPersiana.str());
    });
    suma += g * modelosBase::numeroDeCampo(*h, "superficie", h->superficie) * h->irradiacionSolarMesJulio();
  }
  const double area = modelosBase::numeroDeCampo(*this, "superficie", superficie);
  // Checked here because a floating-point division by zero would give infinity or NaN instead of
  // an error.
  if (area == 0.0)
    throw comun::ErrorComplemento(
        lineaRechazoCampo(*this, "superficie", comun::traducido("es 0: no se puede calcular q_sol;jul")));
  return suma / area;
}

double Proyecto::getCTE2020_HE1_controlSolarLimite() const { return programa == Valor("Residencial") ? 2.0 : 4.0; }

void Proyecto::calculoCumple_CTE2020_HE1_controlSolarLimite() {
  CTE2020_HE1_controlSolarLimite = getCTE2020_HE1_controlSolarLimite();
  CTE2020_HE1_controlSolar = getCTE2020_HE1_controlSolar();
  CTE2020_cumpleHE1_controlSolar = CTE2020_HE1_controlSolar.numero() <= CTE2020_HE1_controlSolarLimite.numero();
}

// --- Air change rate at 50 Pa and window air permeability -----------------------------------------------

double Proyecto::getCTE2020_HE1_relacionCambioAire(bool noCumplePorFormula) const {
  // With the flag set, a measured rate replaces the formula and the volume is not needed. Without
  // a measured rate the call falls through to the formula, so true and false then give the same
  // figure.
  if (noCumplePorFormula && tasaRenovacionEstimadaMedida.verdad())
    return modelosBase::numeroDeCampo(*this, "tasaRenovacionEstimadaMedida", tasaRenovacionEstimadaMedida);
  const double v = volumen();
  if (v == 0.0)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: el volumen del proyecto es 0: no se puede calcular n50", {nombreMostrado(*this)}));
  // With 200 m² of net opaque envelope, 20 m² of openings of mean permeability 9 and 500 m³, n50 =
  // 0.629 × (3200 + 180) / 500 ≈ 4.25.
  return 0.629 * (16 * superficieNetaEnvolventeAire() + permeabilidadMediaHuecos() * superficieHuecos()) / v;
}

double Proyecto::getCTE2020_HE1_relacionCambioAireLimite() const {
  const double compacidad = cte2020::compacidadDe(*this);
  if (compacidad <= 2) return 6.0;
  if (compacidad >= 4) return 3.0;
  // Falls in a straight line from 6 at compactness 2 to 3 at compactness 4; compactness 3 gives
  // 4.5.
  return -3.0 * (compacidad - 2) / 2 + 6.0;
}

// Tries the formula first and turns to the measured rate only when the formula fails. With a limit
// of 6, a formula result of 7 and a measured 5.5, the project passes and 5.5 is the figure kept.
void Proyecto::calculoCumple_CTE2020_HE1_relacionCambioAire() {
  CTE2020_HE1_relacionCambioAireLimite = getCTE2020_HE1_relacionCambioAireLimite();
  CTE2020_HE1_relacionCambioAire = getCTE2020_HE1_relacionCambioAire(false);
  // Under 120 m² the project passes whatever the rate, yet the limit and the formula's figure are
  // already stored, so the figure may lie above the limit beside a passing verdict. Exactly 120 m²
  // goes on to the comparison.
  if (modelosBase::numeroDeCampo(*this, "superficie", superficie) < 120) {
    CTE2020_cumpleHE1_relacionCambioAire = true;
    return;
  }
  const double limite = CTE2020_HE1_relacionCambioAireLimite.numero();
  if (CTE2020_HE1_relacionCambioAire.numero() <= limite) {
    CTE2020_cumpleHE1_relacionCambioAire = true;
    return;
  }
  // Overwrites the formula's figure, so the one kept is the one that decided the verdict.
  CTE2020_HE1_relacionCambioAire = getCTE2020_HE1_relacionCambioAire(true);
  CTE2020_cumpleHE1_relacionCambioAire = CTE2020_HE1_relacionCambioAire.numero() <= limite;
}

void Proyecto::calculoCumple_CTE2020_HE1_permeabilidadAire() {
  ArgumentosConNombre veredictos;
  // Same pattern as the limit U-values: the opening's check writes its member, which is read
  // straight after. A repeated name keeps both verdicts.
  for (const auto& h : inversos<Hueco>("huecos")) {
    h->calculoCumple_CTE2020_HE1_permeabilidadAire();
    veredictos.emplace_back(clave(h->nombre), h->CTE2020_cumpleHE1_permeabilidadAire);
  }
  CTE2020_cumpleHE1_permeabilidadAire = veredicto(comprobacionArgumentosBoolean(veredictos));
}

// --- Interstitial condensation -------------------------------------------------------------------------

Valor Proyecto::getCTE2020_HS1_condensacionesIntersticiales() {
  // A failure is never hidden by an element without data that comes after it.
  bool falla = false, faltanDatos = false;
  for (const auto& c : inversos<Cerramiento>("cerramientos")) {
    // Only elements against the outside air are checked; those against the ground, which do count
    // for K, are left out.
    if (!(c->enContactoCon == Valor("aire"))) continue;
    c->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
    // Read after the element's check has written it. Any value other than false or "faltanDatos"
    // counts as no objection.
    const Valor& v = c->CTE2020_cumpleHS1_condensacionesIntersticiales;
    if (v == Valor(false)) falla = true;
    else if (v == Valor("faltanDatos")) faltanDatos = true;
  }
  // Failure goes before missing data, and missing data before a pass. With no element against the
  // air the result is true.
  if (falla) return false;
  if (faltanDatos) return "faltanDatos";
  return true;
}

void Proyecto::calculoCumple_CTE2020_HS1_condensacionesIntersticiales() {
  // The value stored may be the text "faltanDatos", so code reading this member cannot take it for
  // a plain boolean.
  CTE2020_cumpleHS1_condensacionesIntersticiales = getCTE2020_HS1_condensacionesIntersticiales();
}

}  // namespace interfazTesk
