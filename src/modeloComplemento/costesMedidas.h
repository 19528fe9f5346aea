#pragma once
// Unit-price estimates of the measures (complemento/precios), as price lines: what the report and the
// sets wizard show beside the host's own cost rows.

#include <memory>
#include <optional>
#include <vector>

#include "complemento/precios.h"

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

// The served area a per-dwelling price of the price list stands for, m²: what prices a heat pump,
// aerothermal unit or solar thermal system of a building that is not residential.
inline constexpr double kSuperficiePorVivienda = 100.0;

// The price lines of an interface measure on its base project: insulation by the kinds it insulates
// at its thickness (0.08 m without one) over their areas, the façades marked as courtyard ones
// (`esPatio`) at the courtyard price; windows over their area, at the thermal-break replacement price
// when the measure changes the frame, else at the doubling price; thermal bridges (named in the
// selection) the metres they treat at precioPuenteTermicoPorMetro; an installations measure the lines
// of the installations it adds. None where the prices give nothing.
std::vector<complemento::precios::Partida> partidas(const interfazTesk::MedidaMejora& medida,
                                                    const interfazTesk::Proyecto& base, double viviendas);
// The investment the host holds for the measure (its cost row), € to the cent, halves away from zero:
// the one reading of it, so that the sets wizard, the simulator's listing and the report show the same
// rows and totals of a price typed with fractions of a cent. None when it holds none.
std::optional<double> inversion(const interfazTesk::MedidaMejora& medida);
// Their sum, € (none without lines or when it is 0).
std::optional<double> estimacion(const interfazTesk::MedidaMejora& medida, const interfazTesk::Proyecto& base,
                                 double viviendas);

// The price lines of one installation the generation puts in: a heat pump by its services (air
// conditioning per m² cooled or heated and per dwelling, hot water alone or with heating per
// dwelling), solar thermal per dwelling, photovoltaics per m² of modules (its yield over the zone's
// yield per m²). In a building that is not residential (`programa`), each per-dwelling price is a
// price per m² served: over kSuperficiePorVivienda, on the area the heat pump serves (the larger of
// its services') or the building's for solar thermal. None for other installations.
std::vector<complemento::precios::Partida> partidasInstalacion(const interfazTesk::Instalacion& instalacion,
                                                               const interfazTesk::Proyecto& base, double viviendas);

// What an installations measure adds: its own installations that equal none of its base project's
// (generators of hot water, heating or cooling, and energy contributions), except the base
// generators it keeps with some of their services given up to a new one.
std::vector<std::shared_ptr<interfazTesk::Instalacion>> instalacionesAnadidas(
    const interfazTesk::MedidaMejoraInstalaciones& medida);

}  // namespace externos::costes
