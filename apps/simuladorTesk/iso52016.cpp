/*
 * Computes the open building's ISO 52016 results by the monthly method and then by the hourly one,
 * printing each with its own calculation time. Both run on one project, which is rated first, and
 * the building-code check closes the output on that same project.
 */
#include "iso52016.h"

#include <chrono>

#include "calificacion.h"
#include "comprobacionCTE2020.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

namespace {

void escribirResultados(std::ostream& os, const tesk::DatosResultados& r, double segundos) {
  // Looks a result up by its field name, so the names below must match those DatosResultados
  // holds; shown with one decimal.
  const auto n = [&](const char* campo) { return comun::formato::paraMostrar(r.numero(campo), 1, kNumerosEspanol); };
  os << "  demanda bruta de calefacción " << n("ddaBrutaCal") << " y de refrigeración " << n("ddaBrutaRef")
     << " kWh/m²·año; ACS " << n("ddaBrutaACS") << " (neta " << n("ddaNetaACS") << ")\n"
     << "  energía final " << n("enFinal") << ", energía primaria total (enPrim) " << n("enPrim")
     << ", no renovable (enPrimNoRen) " << n("enPrimNoRen") << ", renovable " << n("enPrimRen")
     << " kWh/m²·año; emisiones " << n("emisiones") << " kg CO2/m²·año\n"
     << "  tiempo de cálculo " << comun::formato::paraMostrar(segundos * 1000.0, 1, kNumerosEspanol) << " ms\n";
}

}  // namespace

void escribirISO52016(std::ostream& os) {
  interfazTesk::cargar();
  interfazTesk::iso52016::cargarEnlaceModeloNorma();
  const auto p = edificioAbierto();
  // Rated before the clock starts, so the times below leave this step out.
  p->calculoCalificacion();
  using Reloj = std::chrono::steady_clock;
  // A steady clock cannot go back when the system time is changed, so a duration is never
  // negative.
  const auto segundos = [](Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); };
  os << "\n== ISO 52016: método mensual ==\n";
  auto t0 = Reloj::now();
  const auto mensual = p->calculoISO52016();
  // The elapsed time is an argument, so it is taken after the calculation and before anything is
  // printed; 0.0123 s shows as 12,3 ms.
  escribirResultados(os, *mensual, segundos(t0));
  os << "\n== ISO 52016: cálculo horario ==\n";
  // Restarted so that the monthly calculation and its printing do not count as hourly time.
  t0 = Reloj::now();
  const auto horario = p->calculoISO52016Horario();
  escribirResultados(os, *horario, segundos(t0));
  comprobarCTE2020(os, *p, "edificioNuevo", false);
}

}  // namespace simulador
