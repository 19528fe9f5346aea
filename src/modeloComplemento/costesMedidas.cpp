#include "modeloComplemento/costesMedidas.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "complemento/precios.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/candidatosEscenarios.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/nombresGenerados.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosEdificio.h"
#include "tesk/filas/medidas.h"

namespace externos::costes {

namespace it = interfazTesk;
namespace precios = complemento::precios;
using calificacionTemporal::numeroDe;
using calificacionTemporal::numeroOCeroSiFalta;
using calificacionTemporal::numeroSiLoHay;
using calificacionTemporal::texto;
using comun::Valor;
using precios::Partida;
using precios::Unidad;

namespace {

std::optional<double> siHay(double coste) { return coste > 0.0 ? std::optional(coste) : std::nullopt; }

// Metres of junction a thermal-bridge measure treats: of each bridge its selection names (all of the
// base project's of that name), the share that reaches the resolved ψ, read from how far its ψ falls
// (a floor edge half of it balcony drops half way: half its length treated).
double metrosTratados(const it::MedidaMejoraPT& m, const it::Proyecto& base) {
  if (!m.seleccion.esSecuencia()) return 0.0;
  std::unordered_map<std::string, std::vector<const it::PuenteTermico*>> porNombre;
  for (const auto& b : base.inversos<it::PuenteTermico>("puentesTermicos")) porNombre[texto(b->nombre)].push_back(b.get());
  double metros = 0.0;
  for (const Valor& par : m.seleccion.elementos()) {
    using D = tesk::filas::DatosPuentesMedida;
    if (!par.esSecuencia() || par.tamano() < D::kPosicionesElegido) continue;
    const auto it = porNombre.find(texto(par[D::kNombreElegido]));
    if (it == porNombre.end()) continue;
    // A bridge chosen without a new ψ, or that has none, is not treated.
    const auto despues = numeroSiLoHay(par[D::kPsiElegido], it::nombreMostrado(m),
                                       comun::traducidoCon("ψ elegido para {}", {comun::valorMostrado(par[D::kNombreElegido])}));
    if (!despues) continue;
    for (const it::PuenteTermico* b : it->second) {
      const auto antes = numeroSiLoHay(*b, "transmitanciaTermicaLineal", b->transmitanciaTermicaLineal);
      if (!antes || !(*despues < *antes)) continue;
      const double resuelto = std::min(*antes, escenarios::kPsiResuelto);
      const double parte = *antes > resuelto ? std::min(1.0, (*antes - *despues) / (*antes - resuelto)) : 1.0;
      metros += parte * numeroOCeroSiFalta(*b, "longitud", b->longitud);
    }
  }
  return metros;
}

// The interface elements of the façades the certifier marked as courtyard ones.
std::set<const it::Cerramiento*> fachadasDePatio() {
  std::set<const it::Cerramiento*> r;
  for (const auto& f : Fachada::objects().filter<Fachada>({{"esPatio", Valor(true)}}))
    if (f->cerramientoInterfazTesk) r.insert(f->cerramientoInterfazTesk.get());
  return r;
}

void aislamiento(const it::MedidaMejoraAislamiento& a, const it::Proyecto& base, std::vector<Partida>& r) {
  // No thickness of its own (none, 0): 8 cm.
  const double propio = numeroOCeroSiFalta(a, "nuevoEspesor", a.nuevoEspesor);
  const double espesor = propio > 0.0 ? propio / 100.0 : 0.08;
  const auto marcas = a.marcas();
  const std::array<double, 3> precio{precios::precioFachadas(espesor), precios::precioCubiertas(espesor),
                                     precios::precioBajoForjado(espesor)};
  const auto linea = [&](double porM2, double superficie) {
    if (superficie > 0.0) r.push_back(precios::partida(Unidad::MetroCuadrado, porM2, superficie));
  };
  for (std::size_t k = 0; k < precio.size(); ++k) {
    if (!marcas[k]) continue;
    it::MedidaMejoraAislamiento::Marcas solo{};
    solo[k] = true;
    const double superficie = a.superficieDe(base, solo);
    if (k != 0) {
      linea(precio[k], superficie);
      continue;
    }
    // Courtyard façades at the courtyard price.
    const auto patios = fachadasDePatio();
    const double dePatios =
        patios.empty() ? 0.0 : a.superficieDe(base, solo, [&](const it::Cerramiento& c) { return patios.count(&c) > 0; });
    linea(precios::precioPatios(espesor), dePatios);
    linea(precio[k], std::max(0.0, superficie - dePatios));
  }
}

}  // namespace

std::vector<std::shared_ptr<it::Instalacion>> instalacionesAnadidas(const it::MedidaMejoraInstalaciones& m) {
  // The base project's generators by class and name: a copy of one that gave up some of its services
  // to a new generator (their areas set to 0, the others as they were) is none of the new ones.
  std::multimap<std::pair<std::string, std::string>, const it::EquipoGeneracion*> base;
  for (const auto& i : it::proyectoDeMedida(m)->inversos<it::Instalacion>("instalaciones"))
    if (const auto* g = dynamic_cast<const it::EquipoGeneracion*>(i.get()); g && !g->medida)
      base.emplace(std::pair(g->nombreClase(), texto(g->nombre)), g);
  const auto recortada = [&](const it::Instalacion& i) {
    const auto* g = dynamic_cast<const it::EquipoGeneracion*>(&i);
    if (!g) return false;
    const auto [desde, hasta] = base.equal_range({g->nombreClase(), texto(g->nombre)});
    return std::any_of(desde, hasta, [&](const auto& par) {
      const it::EquipoGeneracion& b = *par.second;
      // A service's area not given is none served.
      for (const char* campo : {"supACS", "supCal", "supRef"}) {
        const double nuevo = numeroOCeroSiFalta(*g, campo, g->valor(campo));
        if (nuevo != 0.0 && nuevo != numeroOCeroSiFalta(b, campo, b.valor(campo))) return false;
      }
      return true;
    });
  };
  std::vector<std::shared_ptr<it::Instalacion>> r;
  const it::ParCambios grupos[] = {m.get_cambios_medida_SoloACS_SoloCal_Mixto2(), m.get_cambios_medida_SoloRef(),
                                   m.get_cambios_medida_Clima(), m.get_cambios_medida_ContribucionesEnergeticas()};
  for (const auto& g : grupos)
    for (const auto& nueva : g.listadoEquipos_CM)
      if (!recortada(*nueva)) r.push_back(nueva);
  // In the order of the criteria the measure is named after (each bears its criterion's name), so a
  // level read back from the host lists them as the session did; else in the order put in.
  const auto piezas = nombres::de(m);
  const auto orden = [&](const std::shared_ptr<it::Instalacion>& i) {
    const auto pieza = piezas ? nombres::piezaDelCriterio(*piezas, i->nombre) : std::nullopt;
    return std::pair(pieza.value_or(piezas ? piezas->size() : 0), i->id());
  };
  std::sort(r.begin(), r.end(), [&](const auto& a, const auto& b) { return orden(a) < orden(b); });
  return r;
}

double precioPuenteTermicoPorMetro() { return precios::precioFachadas() * kAnchoTratamientoPuente; }

std::vector<Partida> partidasInstalacion(const it::Instalacion& i, const it::Proyecto& base, double viviendas) {
  // A per-dwelling price: per dwelling, or in a building that is not residential per m² served.
  const bool residencial = base.programa == Valor("Residencial");
  const auto porVivienda = [&](double precio, double servida) {
    return residencial ? precios::partida(Unidad::Vivienda, precio, viviendas)
                       : precios::partida(Unidad::MetroCuadrado, precio / kSuperficiePorVivienda, servida);
  };
  if (const auto* g = dynamic_cast<const it::EquipoGeneracion*>(&i); g && it::esClaseBombaDeCalor(g->nombreClase())) {
    const bool acs = g->servicioACS.verdad(), cal = g->servicioCal.verdad(), ref = g->servicioRef.verdad();
    // A service's area not given is none served.
    const auto area = [&](bool sirve, const char* campo) { return sirve ? numeroOCeroSiFalta(*g, campo, g->valor(campo)) : 0.0; };
    const double servida = std::max({area(acs, "supACS"), area(cal, "supCal"), area(ref, "supRef")});
    if (acs && !cal && !ref) return {porVivienda(precios::preciosBdCACS(), servida)};
    if (acs && cal) return {porVivienda(precios::precioAerotermia(), servida)};
    const auto [porM2, precioVivienda] = precios::precioClimatizacion();
    const double climatizada = std::max(area(true, "supCal"), area(true, "supRef"));
    if (!residencial)
      return {precios::partida(Unidad::MetroCuadrado, porM2 + precioVivienda / kSuperficiePorVivienda, climatizada)};
    return {precios::partida(Unidad::MetroCuadrado, porM2, climatizada), porVivienda(precioVivienda, climatizada)};
  }
  if (const auto* c = dynamic_cast<const it::ContribucionEnergetica*>(&i)) {
    if (c->esSolarTermicaACS())
      return {porVivienda(precios::preciosSolarTermica(), numeroDe(base, "superficie", base.superficie))};
    // No electricity given is none generated.
    const double energia = numeroOCeroSiFalta(*c, "energiaGenerada", c->energiaGenerada);
    if (energia > 0.0 && base.datosEdificio()) {
      const double porM2 =
          escenarios::produccionFotovoltaicaPorM2(tesk::Calculos::motorCalificacion::zonaReferencia(base.datosEdificio()->datosGenerales));
      return {precios::partida(Unidad::MetroCuadrado, precios::precioFotovoltaica(), energia / porM2)};
    }
  }
  return {};
}

std::vector<Partida> partidas(const it::MedidaMejora& m, const it::Proyecto& base, double viviendas) {
  std::vector<Partida> r;
  if (const auto* a = dynamic_cast<const it::MedidaMejoraAislamiento*>(&m)) {
    aislamiento(*a, base, r);
  } else if (const auto* h = dynamic_cast<const it::MedidaMejoraHueco*>(&m)) {
    // A new frame is a replacement window; new glazing alone a doubling.
    const double precio =
        h->propiedadesMarcoCheck.verdad() ? precios::precioVentanasSustitucion() : precios::precioVentanasDoblado();
    if (const double superficie = h->superficie_rehabilitada(); superficie > 0.0)
      r.push_back(precios::partida(Unidad::MetroCuadrado, precio, superficie));
  } else if (const auto* pt = dynamic_cast<const it::MedidaMejoraPT*>(&m)) {
    if (const double metros = metrosTratados(*pt, base); metros > 0.0)
      r.push_back(precios::partida(Unidad::Metro, precioPuenteTermicoPorMetro(), metros));
  } else if (const auto* i = dynamic_cast<const it::MedidaMejoraInstalaciones*>(&m)) {
    for (const auto& nueva : instalacionesAnadidas(*i))
      for (const auto& p : partidasInstalacion(*nueva, base, viviendas)) r.push_back(p);
  }
  return r;
}

std::optional<double> inversion(const it::MedidaMejora& m) {
  const auto v = numeroSiLoHay(m, "inversion", m.inversion);
  return v ? std::optional(comun::formato::redondear(*v, 2)) : std::nullopt;
}

std::optional<double> estimacion(const it::MedidaMejora& m, const it::Proyecto& base, double viviendas) {
  return siHay(precios::importe(partidas(m, base, viviendas)));
}

}  // namespace externos::costes
