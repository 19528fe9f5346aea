/*
 * Runs the CTE 2020 check on a project the caller owns and prints each requirement with its
 * verdict, then the overall verdicts and the justification of K. The project is changed along the
 * way: the optional rating, the check's type and flag, and the results are all stored in it. The
 * order is rating, inputs, initialisation, calculation, and only then the printing of results,
 * which reads them back from the project's fields.
 */
#include "comprobacionCTE2020.h"

#include "comun/Valor.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

using comun::Valor;

namespace {

// A verdict has more than two states: Nada means the requirement does not apply, a boolean is pass
// or fail, and any other value is shown as its own text. Nada is tested first so that it is not
// reported as a failure.
std::string veredicto(const Valor& v) {
  if (v.esNada()) return "no aplica";
  if (v.esBooleano()) return v.verdad() ? "cumple" : "no cumple";
  return v.str();
}

// Only numbers are formatted with the given decimals; a value or limit that is not a number falls
// back to its text, so numero() is not called on it.
std::string numero(const Valor& v, int decimales) {
  return v.esNumero() ? comun::formato::paraMostrar(v.numero(), decimales, kNumerosEspanol) : v.str();
}

}  // namespace

void comprobarCTE2020(std::ostream& os, interfazTesk::Proyecto& p, const std::string& tipoComprobacion, bool calificar) {
  if (calificar) p.calculoCalificacion();
  // The type and the flag are stored before the initialisation and the calculation, so that both
  // run with them in place.
  p.CTE2020_tipoComprobacion = tipoComprobacion;
  p.CTE2020_seHanReformadoLasInstalacionesTermicas = false;
  p.inicializacionVariables_CTE2020();

  os << "\n== Comprobación CTE 2020 (" << tipoComprobacion << ", instalaciones térmicas no reformadas) ==\n";
  os << "Proyecto: " << p.programa.str() << ", zona " << p.HE1.str() << ", " << numero(p.superficie, 2) << " m², "
     << p.inversos<interfazTesk::Cerramiento>("cerramientos").size() << " cerramientos, "
     << p.inversos<interfazTesk::Hueco>("huecos").size() << " huecos\n";
  p.calculoCumple_CTE2020();
  // Rows refer to the project's fields instead of copying them, so the table must not outlive p.
  // valor and limite are either both set or both null, because the loop tests only valor before
  // reading the two; null marks a requirement that has a verdict but no figures to show.
  const struct {
    const char* nombre;
    const Valor &veredicto, *valor, *limite;
    int decimales;
  } filas[] = {
      {"HE0 energía primaria no renovable (kWh/m²·año)", p.CTE2020_cumpleHE0_enPrimNoRen, &p.CTE2020_HE0_enPrimNoRen,
       &p.CTE2020_HE0_enPrimNoRenLimite, 1},
      {"HE0 energía primaria total (kWh/m²·año)", p.CTE2020_cumpleHE0_enPrimTotal, &p.CTE2020_HE0_enPrimTotal,
       &p.CTE2020_HE0_enPrimTotalLimite, 1},
      {"HE1 U límite", p.CTE2020_cumpleHE1_ULimite, nullptr, nullptr, 0},
      {"HE1 K (W/m²K)", p.CTE2020_cumpleHE1_KLimite, &p.CTE2020_HE1_K, &p.CTE2020_HE1_KLimite, 3},
      {"HE1 control solar q_sol;jul (kWh/m²·mes)", p.CTE2020_cumpleHE1_controlSolar, &p.CTE2020_HE1_controlSolar,
       &p.CTE2020_HE1_controlSolarLimite, 2},
      {"HE1 permeabilidad de huecos", p.CTE2020_cumpleHE1_permeabilidadAire, nullptr, nullptr, 0},
      {"HE1 relación de cambio de aire n50 (1/h)", p.CTE2020_cumpleHE1_relacionCambioAire,
       &p.CTE2020_HE1_relacionCambioAire, &p.CTE2020_HE1_relacionCambioAireLimite, 2},
      {"HS1 condensaciones intersticiales", p.CTE2020_cumpleHS1_condensacionesIntersticiales, nullptr, nullptr, 0},
  };
  for (const auto& f : filas) {
    os << "  " << f.nombre << ": " << veredicto(f.veredicto);
    // Figures follow only a verdict that applies. The K row, for example, prints its value and
    // limit with 3 decimals after "cumple" or "no cumple", but ends at "no aplica" when its
    // verdict is Nada.
    if (f.valor && !f.veredicto.esNada())
      os << " (valor " << numero(*f.valor, f.decimales) << ", límite " << numero(*f.limite, f.decimales) << ")";
    os << "\n";
  }
  os << "HE0: " << veredicto(p.CTE2020_cumpleHE0) << "; HE1: " << veredicto(p.CTE2020_cumpleHE1)
     << "; CTE 2020: " << veredicto(p.CTE2020_cumple) << "\n";
  os << "Justificación de K:\n" << p.getCTE2020_HE1_K_justificacion() << "\n";
}

}  // namespace simulador
