/*
 * Prices improvement measures in euros from unit prices, areas and numbers of dwellings.
 * estimacion chooses the method by the measure's dynamic type: insulation goes through
 * aislamiento, windows are priced on the spot, and an installations measure adds up
 * estimacionInstalacion over its new equipment. An empty optional means that no price applies,
 * which callers must tell apart from a cost.
 */
#include "externos/models/costesMedidas.h"

#include <algorithm>
#include <array>
#include <set>

#include "complemento/precios.h"
#include "externos/models/calificacionTemporal.h"
#include "externos/models/candidatosEscenarios.h"
#include "externos/models/elementos.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosEdificio.h"

namespace externos::costes {

namespace it = interfazTesk;
namespace precios = complemento::precios;
using calificacionTemporal::numero;
using comun::Valor;

namespace {

// Zero and negative costs become "no estimate", and so does NaN, because the comparison fails for
// it.
std::optional<double> siHay(double coste) { return coste > 0.0 ? std::optional(coste) : std::nullopt; }

// The interface elements of the façades the certifier marked as courtyard ones.
std::set<const it::Cerramiento*> fachadasDePatio() {
  // The elements are identified by address, so a façade matches only if the base project being
  // priced holds the very same interface object. The set does not own them.
  std::set<const it::Cerramiento*> r;
  for (const auto& f : Fachada::objects().filter<Fachada>({{"esPatio", Valor(true)}}))
    if (f->cerramientoInterfazTesk) r.insert(f->cerramientoInterfazTesk.get());
  return r;
}

double aislamiento(const it::MedidaMejoraAislamiento& a, const it::Proyecto& base) {
  // The measure holds its thickness in cm while the prices take metres: 6 becomes 0.06. A missing,
  // boolean, zero or negative thickness falls back to 0.08 m.
  const double espesor = a.nuevoEspesor.esNumero() && !a.nuevoEspesor.esBooleano() && a.nuevoEspesor.numero() > 0.0
                             ? a.nuevoEspesor.numero() / 100.0
                             : 0.08;
  const auto marcas = a.marcas();
  // Same order as the marks: façades, roofs, floors. The loop uses one index for both arrays, so
  // they must be changed together.
  const std::array<double, 3> precio{precios::precioFachadas(espesor), precios::precioCubiertas(espesor),
                                     precios::precioBajoForjado(espesor)};
  double coste = 0.0;
  for (std::size_t k = 0; k < precio.size(); ++k) {
    if (!marcas[k]) continue;
    // Each kind's area is asked for with only its own mark set, since a combined area could not be
    // split among three prices.
    it::MedidaMejoraAislamiento::Marcas solo{};
    solo[k] = true;
    const double superficie = a.superficieDe(base, solo);
    if (k != 0) {
      coste += precio[k] * superficie;
      continue;
    }
    // Courtyard façades at the courtyard price.
    const auto patios = fachadasDePatio();
    // The same façade area again, restricted to courtyard elements. With 100 m² of which 30 are
    // courtyard, 30 go at the courtyard price and 70 at the façade price; the max keeps the
    // remainder from turning negative.
    const double dePatios =
        patios.empty() ? 0.0 : a.superficieDe(base, solo, [&](const it::Cerramiento& c) { return patios.count(&c) > 0; });
    coste += precios::precioPatios(espesor) * dePatios + precio[k] * std::max(0.0, superficie - dePatios);
  }
  return coste;
}

}  // namespace

std::optional<double> estimacionInstalacion(const it::Instalacion& i, const it::Proyecto& base, double viviendas) {
  if (const auto* g = dynamic_cast<const it::EquipoGeneracion*>(&i); g && it::esClaseBombaDeCalor(g->nombreClase())) {
    // The order of the tests decides the price: hot water alone first, then hot water with
    // heating, whether or not it also cools. Everything else, including hot water with cooling
    // only, is priced as air conditioning.
    const bool acs = g->servicioACS.verdad(), cal = g->servicioCal.verdad(), ref = g->servicioRef.verdad();
    if (acs && !cal && !ref) return precios::preciosBdCACS() * viviendas;
    if (acs && cal) return precios::precioAerotermia() * viviendas;
    const auto [porM2, porVivienda] = precios::precioClimatizacion();
    // One machine serves both uses, so the larger area counts rather than the sum: 80 m² heated
    // and 60 m² cooled are charged as 80.
    return porM2 * std::max(numero(g->supCal), numero(g->supRef)) + porVivienda * viviendas;
  }
  if (const auto* c = dynamic_cast<const it::ContribucionEnergetica*>(&i)) {
    if (c->esSolarTermicaACS()) return precios::preciosSolarTermica() * viviendas;
    const double energia = numero(c->energiaGenerada);
    if (energia > 0.0 && base.datosEdificio()) {
      // Dividing the energy generated by the zone's yield per m² gives the module area: 3000 at
      // 150 per m² is 20 m², which is then multiplied by the price.
      const double porM2 =
          escenarios::produccionFotovoltaicaPorM2(tesk::Calculos::motorCalificacion::zonaReferencia(base.datosEdificio()->datosGenerales));
      return siHay(precios::precioFotovoltaica() * energia / porM2);
    }
  }
  return std::nullopt;
}

std::optional<double> estimacion(const it::MedidaMejora& m, const it::Proyecto& base, double viviendas) {
  if (const auto* a = dynamic_cast<const it::MedidaMejoraAislamiento*>(&m)) return siHay(aislamiento(*a, base));
  if (const auto* h = dynamic_cast<const it::MedidaMejoraHueco*>(&m))
    return siHay(precios::precioVentanasSustitucion() * h->superficie_rehabilitada());
  if (const auto* i = dynamic_cast<const it::MedidaMejoraInstalaciones*>(&m)) {
    // What it adds: the installations of its own that equal none of the base project's.
    double coste = 0.0;
    const it::ParCambios grupos[] = {i->get_cambios_medida_SoloACS_SoloCal_Mixto2(), i->get_cambios_medida_SoloRef(),
                                     i->get_cambios_medida_Clima(), i->get_cambios_medida_ContribucionesEnergeticas()};
    // Equipment without a price adds 0, so the total may cover only part of the measure. The
    // result is none only when the whole sum comes to nothing.
    for (const auto& g : grupos)
      for (const auto& nueva : g.listadoEquipos_CM) coste += estimacionInstalacion(*nueva, base, viviendas).value_or(0.0);
    return siHay(coste);
  }
  return std::nullopt;
}

}  // namespace externos::costes
