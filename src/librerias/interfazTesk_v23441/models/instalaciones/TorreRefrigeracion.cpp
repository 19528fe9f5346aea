// Host exchange of cooling towers: the 14-item array, by definition mode.

#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::Valor;
using FilaEquipo = tesk::filas::FilaEquipoElectrico;
using FilaTorre = tesk::filas::FilaTorreRefrigeracion;

namespace {

// Placeholder for the nested step list, one item per step, so that the row keeps its shape in the
// modes that have no steps.
Valor diezBytesVacios() {
  comun::Lista l(FilaEquipo::kPosicionesEscalones, Valor::bytes(""));
  return Valor::lista(std::move(l));
}

}  // namespace

// Only gathers values into `asignaciones`; the tower is const and stays unchanged if a position is
// rejected. The concrete class of the tower, not the row, decides which positions are read.
void leerDatosConcretosTorre(const EquipoElectricoGranTerciario& torre, const LectorArrayHost& array,
                             Asignaciones& asignaciones) {
  // A known tower takes its consumption from the row. For the others that position is not read,
  // and power and demand hours are read instead.
  if (dynamic_cast<const EquipoElectricoGranTerciarioConocido*>(&torre)) {
    asignaciones.emplace_back("consumo", array.numero(FilaEquipo::kConsumo, "consumo"));
    return;
  }
  asignaciones.emplace_back("potencia", array.numero(FilaEquipo::kPotencia, "potencia"));
  asignaciones.emplace_back("numeroHorasHayDemanda", array.numero(FilaEquipo::kHorasDemanda, "numeroHorasHayDemanda"));
  if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    // Called for its check alone: it proves that the nested list is long enough before the loop
    // indexes it. A bad list is reported under the label of the first step.
    array.lista(FilaTorre::kEscalones, FilaEquipo::kPosicionesEscalones, "fraccionPotenciaEscalon10Porc");
    for (int k = 0; k < 10; ++k) {
      // Steps go from 10 to 100: k = 0 gives `nombreEscalon(10)` and k = 9 gives
      // `nombreEscalon(100)`. The string is held in a local because `numero` receives a pointer
      // into it.
      const std::string campo = nombreEscalon(10 * (k + 1));
      asignaciones.emplace_back(campo, array.numero(FilaTorre::kEscalones, static_cast<std::size_t>(k), campo.c_str()));
    }
  } else if (dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    asignaciones.emplace_back("c1", array.numero(FilaEquipo::coeficiente(0), "c1"));
    asignaciones.emplace_back("c2", array.numero(FilaEquipo::coeficiente(1), "c2"));
    asignaciones.emplace_back("c3", array.numero(FilaEquipo::coeficiente(2), "c3"));
    asignaciones.emplace_back("c4", array.numero(FilaEquipo::coeficiente(3), "c4"));
  }
}

// Starts from a row of empty texts and fills it by position: first the items common to all modes,
// then those of the concrete class. A field without a finite number throws, so no partial row is
// returned.
Valor exportarTorre(const EquipoElectricoGranTerciario& torre) {
  const Valor nombre = torre.nombre;
  const Valor instalacion = torre.tipoInstalacion();
  // Written in every mode, although `leerDatosConcretosTorre` reads it back only for a known
  // tower.
  const Valor textoConsumo = textoNumero(torre.consumo());
  const Valor indiceTipo(torre.exportarAAplicacionTeskTipo());
  const Valor indiceModo(torre.exportarAAplicacionTeskModoDefinicion());
  // Every item a mode leaves empty is the empty text.
  comun::Lista l(FilaTorre::kPosiciones, Valor(""));
  l[FilaEquipo::kNombre] = nombre;
  l[FilaEquipo::kTipoInstalacion] = instalacion;
  l[FilaEquipo::kConsumo] = textoConsumo;
  l[FilaEquipo::kTipo] = indiceTipo;
  l[FilaEquipo::kVacia] = Valor::bytes("");
  l[FilaEquipo::kModo] = indiceModo;
  // Default for every mode; the step mode overwrites it further down with its real fractions.
  l[FilaTorre::kEscalones] = diezBytesVacios();
  l[FilaTorre::kZona] = torre.nombreZona();
  if (const auto* e = dynamic_cast<const EquipoElectricoGranTerciarioEstimado*>(&torre)) {
    l[FilaEquipo::kPotencia] = textoNumero(numeroDeCampo(torre, e->potencia, "potencia"));
    l[FilaEquipo::kHorasDemanda] = textoNumero(numeroDeCampo(torre, e->numeroHorasHayDemanda, "numeroHorasHayDemanda"));
  }
  // Deliberately not an `else` of the test above: a tower can match both, and then gets power and
  // hours as well as its steps or coefficients.
  if (const auto* p = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorEscalones*>(&torre)) {
    l[FilaTorre::kEscalones] = p->arrayFraccionPotenciaEscalones();
  } else if (const auto* c = dynamic_cast<const EquipoElectricoGranTerciarioEstimadoPorCurva*>(&torre)) {
    l[FilaEquipo::coeficiente(0)] = textoNumero(numeroDeCampo(torre, c->c1, "c1"));
    l[FilaEquipo::coeficiente(1)] = textoNumero(numeroDeCampo(torre, c->c2, "c2"));
    l[FilaEquipo::coeficiente(2)] = textoNumero(numeroDeCampo(torre, c->c3, "c3"));
    l[FilaEquipo::coeficiente(3)] = textoNumero(numeroDeCampo(torre, c->c4, "c4"));
  }
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
