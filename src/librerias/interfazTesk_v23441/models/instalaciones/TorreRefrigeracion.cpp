// Host exchange of cooling towers: the 14-item array, by definition mode.

#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::Valor;
using E = tesk::filas::FilaEquipoElectrico;
using T = tesk::filas::FilaTorreRefrigeracion;

namespace {

Valor diezBytesVacios() {
  comun::Lista l(E::kPosicionesEscalones, Valor::bytes(""));
  return Valor::lista(std::move(l));
}

}  // namespace

void leerDatosConcretosTorre(const EquipoElectricoGranTerciario& torre, const LectorArrayHost& array,
                             Asignaciones& asignaciones) {
  if (dynamic_cast<const EquipoElectricoGranTerciarioConocido*>(&torre)) {
    asignaciones.emplace_back("consumo", array.numero(E::kConsumo, "consumo"));
    return;
  }
  asignaciones.emplace_back("potencia", array.numero(E::kPotencia, "potencia"));
  asignaciones.emplace_back("numeroHorasHayDemanda", array.numero(E::kHorasDemanda, "numeroHorasHayDemanda"));
  if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    array.lista(T::kEscalones, E::kPosicionesEscalones, "fraccionPotenciaEscalon10Porc");
    for (int k = 0; k < 10; ++k) {
      const std::string campo = nombreEscalon(10 * (k + 1));
      asignaciones.emplace_back(campo, array.numero(T::kEscalones, static_cast<std::size_t>(k), campo.c_str()));
    }
  } else if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    asignaciones.emplace_back("c1", array.numero(E::coeficiente(0), "c1"));
    asignaciones.emplace_back("c2", array.numero(E::coeficiente(1), "c2"));
    asignaciones.emplace_back("c3", array.numero(E::coeficiente(2), "c3"));
    asignaciones.emplace_back("c4", array.numero(E::coeficiente(3), "c4"));
  }
}

Valor exportarTorre(const EquipoElectricoGranTerciario& torre) {
  const Valor nombre = torre.nombre;
  const Valor instalacion = torre.tipoInstalacion();
  const Valor textoConsumo = textoNumero(torre.consumo());
  const Valor indiceTipo(torre.exportarAAplicacionTeskTipo());
  const Valor indiceModo(torre.exportarAAplicacionTeskModoDefinicion());
  // Every item a mode leaves empty is the empty text.
  comun::Lista l(T::kPosiciones, Valor(""));
  l[E::kNombre] = nombre;
  l[E::kTipoInstalacion] = instalacion;
  l[E::kConsumo] = textoConsumo;
  l[E::kTipo] = indiceTipo;
  l[E::kVacia] = Valor::bytes("");
  l[E::kModo] = indiceModo;
  l[T::kEscalones] = diezBytesVacios();
  l[T::kZona] = torre.nombreZona();
  if (const auto* e = dynamic_cast<const EquipoElectricoGranTerciarioEstimado*>(&torre)) {
    l[E::kPotencia] = textoNumero(numeroDeCampo(torre, e->potencia, "potencia"));
    l[E::kHorasDemanda] = textoNumero(numeroDeCampo(torre, e->numeroHorasHayDemanda, "numeroHorasHayDemanda"));
  }
  if (const auto* p = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    l[T::kEscalones] = p->arrayFraccionPotenciaEscalones();
  } else if (const auto* c = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    l[E::coeficiente(0)] = textoNumero(numeroDeCampo(torre, c->c1, "c1"));
    l[E::coeficiente(1)] = textoNumero(numeroDeCampo(torre, c->c2, "c2"));
    l[E::coeficiente(2)] = textoNumero(numeroDeCampo(torre, c->c3, "c3"));
    l[E::coeficiente(3)] = textoNumero(numeroDeCampo(torre, c->c4, "c4"));
  }
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
