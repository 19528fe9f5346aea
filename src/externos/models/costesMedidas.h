#pragma once
// Unit-price estimates of the measures (complemento/precios): what the report and the sets wizard show
// beside the host's own cost rows.

#include <optional>

namespace interfazTesk {
class Instalacion;
class MedidaMejora;
class Proyecto;
}  // namespace interfazTesk

namespace externos::costes {

// € of an interface measure on its base project: insulation by the kinds it insulates at its thickness
// (0.08 m without one) times their areas, the façades marked as courtyard ones (`esPatio`) at the
// courtyard price; windows the replacement price times their area; an
// installations measure the sum over the installations it adds; thermal bridges none (their treatment
// is in the façade insulation's price). None where the prices give nothing.
std::optional<double> estimacion(const interfazTesk::MedidaMejora& medida, const interfazTesk::Proyecto& base,
                                 double viviendas);

// € of one installation the generation puts in: a heat pump by its services (air conditioning per m²
// cooled or heated and per dwelling, hot water alone or with heating per dwelling), solar thermal per
// dwelling, photovoltaics per m² of modules (its yield over the zone's yield per m²). None for others.
std::optional<double> estimacionInstalacion(const interfazTesk::Instalacion& instalacion,
                                            const interfazTesk::Proyecto& base, double viviendas);

}  // namespace externos::costes
