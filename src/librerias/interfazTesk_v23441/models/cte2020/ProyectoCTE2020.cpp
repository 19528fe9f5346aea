// The project's 2020 building-code check: the driver, its HE0 and HE1 parts by type of works, and the
// reset of the results.

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using comun::Valor;
using cte2020::veredicto;

// Takes the verdict from HE0 and HE1 together. Each part leaves its own result in a member, so
// both have to run before the combination below reads them.
void Proyecto::calculoCumple_CTE2020(comun::BarraProgreso* barraProgreso) {
  // A combined verdict of none does not count as checked: the next call runs both parts again, the
  // hourly calculation of HE0 included where it applies.
  if (!CTE2020_cumple.esNada()) return;  // checked: kept until the reset
  calculoCumple_CTE2020_HE0(barraProgreso);
  calculoCumple_CTE2020_HE1();
  CTE2020_cumple =
      veredicto(comprobacionArgumentosBoolean({{"cumpleHE0", CTE2020_cumpleHE0}, {"cumpleHE1", CTE2020_cumpleHE1}}));
}

// Has to run before the check is repeated with other data or another type of works. The HE0 and
// HE1 parts write only what applies to the type, so without the reset a verdict from the earlier
// type would still enter the combination.
void Proyecto::inicializacionVariables_CTE2020() {
  // Emptying CTE2020_cumple is what reopens the guard of calculoCumple_CTE2020.
  for (Valor* v : {&CTE2020_cumple, &CTE2020_cumpleHE0, &CTE2020_cumpleHE1, &CTE2020_cumpleHE0_enPrimNoRen,
                   &CTE2020_cumpleHE0_enPrimTotal, &CTE2020_cumpleHE1_ULimite, &CTE2020_cumpleHE1_KLimite,
                   &CTE2020_cumpleHE1_controlSolar, &CTE2020_cumpleHE1_permeabilidadAire,
                   &CTE2020_cumpleHE1_relacionCambioAire})
    *v = Valor();
  // Figures go back to 0.0, not to none, so a zero here does not tell a calculated figure from a
  // pending one; the verdicts do.
  for (Valor* v : {&CTE2020_HE0_enPrimNoRen, &CTE2020_HE0_enPrimNoRenLimite, &CTE2020_HE0_enPrimTotal,
                   &CTE2020_HE0_enPrimTotalLimite, &CTE2020_HE1_K, &CTE2020_HE1_KLimite, &CTE2020_HE1_controlSolar,
                   &CTE2020_HE1_controlSolarLimite, &CTE2020_HE1_relacionCambioAire,
                   &CTE2020_HE1_relacionCambioAireLimite})
    *v = Valor(0.0);
}

void Proyecto::calculoCumple_CTE2020_HE0(comun::BarraProgreso* barraProgreso) {
  const Valor& tipo = CTE2020_tipoComprobacion;
  // A lambda, so the area is read only for the two types that depend on it. The comparison is
  // strict: 50 m² stays out, 50.1 m² is in.
  const auto masDe50 = [this] { return modelosBase::numeroDeCampo(*this, "superficie", superficie) > 50.0; };
  const bool aplica = tipo == Valor("edificioNuevo") ||
                      ((tipo == Valor("ampliacionMas10") || tipo == Valor("cambioUso")) && masDe50()) ||
                      (tipo == Valor("reformaMas25Envolvente") &&
                       CTE2020_seHanReformadoLasInstalacionesTermicas == Valor(true));
  // Leaves CTE2020_cumpleHE0 untouched, none after a reset, and spares the hourly calculation.
  if (!aplica) return;
  calculoCumple_CTE2020_HE0_energiaPrimaria(barraProgreso);
  CTE2020_cumpleHE0 = veredicto(comprobacionArgumentosBoolean(
      {{"CTE2020_cumpleHE0_enPrimNoRen", CTE2020_cumpleHE0_enPrimNoRen},
       {"CTE2020_cumpleHE0_enPrimTotal", CTE2020_cumpleHE0_enPrimTotal}}));
}

void Proyecto::calculoCumple_CTE2020_HE1() {
  const Valor& tipo = CTE2020_tipoComprobacion;
  const bool nuevo = tipo == Valor("edificioNuevo");
  if (nuevo) {
    calculoCumple_CTE2020_HE1_ULimite();
    calculoCumple_CTE2020_HE1_KLimite();
    calculoCumple_CTE2020_HE1_controlSolarLimite();
    calculoCumple_CTE2020_HE1_permeabilidadAire();
    // The air change rate is checked in this branch alone: new buildings, and of those only the
    // residential ones.
    if (programa == Valor("Residencial")) calculoCumple_CTE2020_HE1_relacionCambioAire();
    if (!inversoUnico<ConjuntoMedidaMejora>("conjuntoMejora")) calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
  } else if (tipo == Valor("ampliacionMas10") || tipo == Valor("cambioUso") || tipo == Valor("reformaMas25Envolvente")) {
    calculoCumple_CTE2020_HE1_ULimite();
    calculoCumple_CTE2020_HE1_KLimite();
    calculoCumple_CTE2020_HE1_controlSolarLimite();
    calculoCumple_CTE2020_HE1_permeabilidadAire();
  } else if (tipo == Valor("ampliacionMenos10")) {
    // No K check for small extensions: getCTE2020_HE1_KLimite has no residential table for this
    // type and would throw.
    calculoCumple_CTE2020_HE1_ULimite();
    calculoCumple_CTE2020_HE1_controlSolarLimite();
    calculoCumple_CTE2020_HE1_permeabilidadAire();
  } else if (tipo == Valor("reformaMenos25Envolvente")) {
    calculoCumple_CTE2020_HE1_ULimite();
    calculoCumple_CTE2020_HE1_permeabilidadAire();
  }
  // All five enter whatever the branch; a check that did not run takes part with the value it
  // holds, none after a reset.
  ArgumentosConNombre veredictos = {
      {"CTE2020_cumpleHE1_ULimite", CTE2020_cumpleHE1_ULimite},
      {"CTE2020_cumpleHE1_KLimite", CTE2020_cumpleHE1_KLimite},
      {"CTE2020_cumpleHE1_controlSolar", CTE2020_cumpleHE1_controlSolar},
      {"CTE2020_cumpleHE1_permeabilidadAire", CTE2020_cumpleHE1_permeabilidadAire},
      {"CTE2020_cumpleHE1_relacionCambioAire", CTE2020_cumpleHE1_relacionCambioAire},
  };
  // The condensation verdict outlives the reset: it decides only where its check belongs, new buildings
  // (an improved project's with the value it holds).
  if (nuevo)
    veredictos.emplace_back("CTE2020_cumpleHS1_condensacionesIntersticiales",
                            CTE2020_cumpleHS1_condensacionesIntersticiales);
  CTE2020_cumpleHE1 = veredicto(comprobacionArgumentosBoolean(veredictos));
}

}  // namespace interfazTesk
