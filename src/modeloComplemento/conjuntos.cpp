#include "modeloComplemento/conjuntos.h"

#include <cmath>
#include <set>

#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/nombresGenerados.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace externos {

using namespace modelosBase;

const Clase& MedidaMejora::clase() {
  static const Clase c(Clase::Tipo<MedidaMejora>{}, "MedidaMejora", {&Model::clase()}, [](Clase& c) {
    c.registroPropio().campo("nombre", &MedidaMejora::nombre, CharField().required().verbose_name("Nombre"));
  });
  return c;
}

const Clase& ConjuntoMedidaMejora::clase() {
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejora>{}, "ConjuntoMedidaMejora", {&Model::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejora;
    c.registroPropio()
        .campo("nombre", &C::nombre, CharField().required().verbose_name("Nombre"))
        .campo("esEscenario", &C::esEscenario, BooleanField().default_(false))
        .campo("estaCalculado", &C::estaCalculado, BooleanField().default_(false))
        // %: a share of the primary energy saved, never more than all of it.
        .campo("nivel", &C::nivel, FloatField().min(0.0).max(100.0).verbose_name("Nivel de ahorro [%]"))
        // %: a set may raise the use; one that took a hundred times the building's is no set.
        .campo("porcReduccionEnPrimNoRen", &C::porcReduccionEnPrimNoRen,
               FloatField().min(-10000.0).max(100.0).verbose_name("Ahorro de energía primaria no renovable [%]"))
        // the level that covers this one when it is not offered: one of the three
        .campo("cubiertoPor", &C::cubiertoPor, IntegerField().min(1.0).max(3.0).verbose_name("Cubierto por el nivel"));
  });
  return c;
}

std::vector<MedidaValorada> ConjuntoMedidaMejora::medidasValoradas(double viviendas) const {
  std::vector<MedidaValorada> r;
  std::set<const interfazTesk::MedidaMejora*> vistas;
  for (const auto& m : medidas) {
    const auto& interfaz = m->medidaInterfazTesk;
    if (!interfaz) {
      r.push_back({calificacionTemporal::texto(m->nombre), std::nullopt, {}});
      continue;
    }
    if (!vistas.insert(interfaz.get()).second) continue;
    MedidaValorada v{nombres::nombreMostrado(*interfaz, interfaz->nombre), std::nullopt, {}};
    if (interfaz->conjunto && interfaz->conjunto->proyecto)
      v.partidas = costes::partidas(*interfaz, interfazTesk::proyectoDe(interfaz->conjunto->proyecto), viviendas);
    const double estimacion = complemento::precios::importe(v.partidas);
    // An investment of its own that its lines do not make (one the certifier gave) stands alone; one
    // they make (the price the generation gave it) or none is shown as the lines.
    const auto inversion = costes::inversion(*interfaz);
    if (inversion && (v.partidas.empty() || *inversion != estimacion)) {
      v.coste = inversion;
      v.partidas.clear();
    } else if (estimacion > 0.0) {
      v.coste = estimacion;
    }
    r.push_back(std::move(v));
  }
  return r;
}

double ConjuntoMedidaMejora::total(const std::vector<MedidaValorada>& medidas) {
  long long centimos = 0;
  for (const auto& m : medidas) centimos += std::llround(m.coste.value_or(0.0) * 100.0);
  return static_cast<double>(centimos) / 100.0;
}

}  // namespace externos
