#pragma once
// Unit-price estimates of the measures (complemento/precios): what the report and the sets wizard show
// beside the host's own cost rows.

#include <memory>
#include <optional>
#include <vector>

namespace interfazTesk {
class Instalacion;
class MedidaMejora;
class MedidaMejoraInstalaciones;
class Proyecto;
}  // namespace interfazTesk

namespace externos::costes {

// A thermal bridge's treatment (the insulation returned into a window reveal or wrapped round a slab
// edge), priced as the façade insulation system (the price list's façade price at its 0.08 m) over a
// band this wide along the junction, m.
inline constexpr double kAnchoTratamientoPuente = 0.20;
// €/m of junction treated.
double precioPuenteTermicoPorMetro();

// € of an interface measure on its base project: insulation by the kinds it insulates at its thickness
// (0.08 m without one) times their areas, the façades marked as courtyard ones (`esPatio`) at the
// courtyard price; windows the replacement price times their area; thermal bridges (named in the
// selection) the metres they treat at precioPuenteTermicoPorMetro; an installations measure the sum
// over the installations it adds. None where the prices give nothing.
std::optional<double> estimacion(const interfazTesk::MedidaMejora& medida, const interfazTesk::Proyecto& base,
                                 double viviendas);

// € of one installation the generation puts in: a heat pump by its services (air conditioning per m²
// cooled or heated and per dwelling, hot water alone or with heating per dwelling), solar thermal per
// dwelling, photovoltaics per m² of modules (its yield over the zone's yield per m²). None for others.
std::optional<double> estimacionInstalacion(const interfazTesk::Instalacion& instalacion,
                                            const interfazTesk::Proyecto& base, double viviendas);

// What an installations measure adds: its own installations that equal none of its base project's
// (generators of hot water, heating or cooling, and energy contributions), except the base
// generators it keeps with some of their services given up to a new one.
std::vector<std::shared_ptr<interfazTesk::Instalacion>> instalacionesAnadidas(
    const interfazTesk::MedidaMejoraInstalaciones& medida);

}  // namespace externos::costes
