// Host exchange of cooling towers: the 14-item array, by definition mode.

#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"

namespace interfazTesk {

using comun::Valor;

namespace {

Valor diezBytesVacios() {
  comun::Lista l(10, Valor::bytes(""));
  return Valor::lista(std::move(l));
}

}  // namespace

void leerDatosConcretosTorre(const EquipoElectricoGranTerciario& torre, const LectorArrayHost& array,
                             Asignaciones& asignaciones) {
  if (dynamic_cast<const EquipoElectricoGranTerciarioConocido*>(&torre)) {
    asignaciones.emplace_back("consumo", array.numero(2));
    return;
  }
  asignaciones.emplace_back("potencia", array.numero(4));
  asignaciones.emplace_back("numeroHorasHayDemanda", array.numero(7));
  if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    array.lista(12, 10);
    for (int k = 0; k < 10; ++k)
      asignaciones.emplace_back(nombreEscalon(10 * (k + 1)), array.numero(12, static_cast<std::size_t>(k)));
  } else if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    asignaciones.emplace_back("c1", array.numero(8));
    asignaciones.emplace_back("c2", array.numero(9));
    asignaciones.emplace_back("c3", array.numero(10));
    asignaciones.emplace_back("c4", array.numero(11));
  }
}

Valor exportarTorre(const EquipoElectricoGranTerciario& torre) {
  const Valor nombre = torre.nombre;
  const Valor instalacion = torre.tipoInstalacion();
  const Valor textoConsumo = textoNumero(torre.consumo());
  const Valor indiceTipo(torre.exportarAAplicacionTeskTipo());
  const Valor indiceModo(torre.exportarAAplicacionTeskModoDefinicion());
  Valor a = Valor::lista({nombre, instalacion, textoConsumo, indiceTipo, Valor(""), Valor::bytes(""), indiceModo,
                          Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), diezBytesVacios(),
                          torre.nombreZona()});
  auto& l = a.elementosLista();
  if (const auto* e = dynamic_cast<const EquipoElectricoGranTerciarioEstimado*>(&torre)) {
    l[4] = textoNumero(numeroDeCampo(torre, e->potencia, "potencia"));
    l[7] = textoNumero(numeroDeCampo(torre, e->numeroHorasHayDemanda, "numeroHorasHayDemanda"));
  }
  if (const auto* p = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    l[12] = p->arrayFraccionPotenciaEscalones();
  } else if (const auto* c = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    l[8] = textoNumero(numeroDeCampo(torre, c->c1, "c1"));
    l[9] = textoNumero(numeroDeCampo(torre, c->c2, "c2"));
    l[10] = textoNumero(numeroDeCampo(torre, c->c3, "c3"));
    l[11] = textoNumero(numeroDeCampo(torre, c->c4, "c4"));
  }
  return a;
}

}  // namespace interfazTesk
