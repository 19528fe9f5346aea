/*
 * Merges opaque elements and windows with equal keys into shared rows, which gives the hourly
 * model fewer elements to solve. Each kind has one static registry, searched from the start on
 * every addition; a match adds its area and name, and otherwise a new row is appended. The caller
 * empties the registries, adds a project's elements, and reads the rows through all() before
 * emptying them again. Nothing here locks the registries, so they serve one project at a time.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/elementosAgregados.h"

#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/CerramientoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/HuecoISO52016.h"

namespace interfazTesk::iso52016 {

namespace {

// The same pair goes into every convection coefficient, so rows of both kinds are evaluated under
// equal conditions.
constexpr double kInterior = 22.5, kExterior = 10.0;

// Created on first use, so it does not depend on the initialisation order of other static objects.
// New rows go at the end, and callers rely on that stable order.
std::vector<std::shared_ptr<CerramientoAuxiliar>>& opacos() {
  static std::vector<std::shared_ptr<CerramientoAuxiliar>> r;
  return r;
}

std::vector<std::shared_ptr<HuecoAuxiliar>>& huecos() {
  static std::vector<std::shared_ptr<HuecoAuxiliar>> r;
  return r;
}

}  // namespace

// The convection coefficients and the sky view factor are not part of the key: a merged element
// takes those of the row's first member.
void CerramientoAuxiliar::agregaCerramiento(const CerramientoISO52016& c) {
  const std::string subTipo = c.subTipo();
  const double u = c.uSinResistenciasSuperficiales();
  const double masa = c.masaM2.numero();
  const std::string orientacion = c.orientacionISO52016Horario();
  // Numbers are compared exactly, so U values that differ in the last bit stay in separate rows.
  // Walls A of 10 m² and B of 15 m² with the same key end as one row "A-B" of 25 m².
  for (const auto& fila : opacos())
    if (fila->subTipo == subTipo && fila->uSinResistenciasSuperficiales == u && fila->masaM2 == masa &&
        fila->orientacionISO52016Horario == orientacion) {
      fila->nombre += "-" + c.nombre.str();
      fila->superficie += c.superficie();
      return;
    }
  auto fila = std::make_shared<CerramientoAuxiliar>();
  fila->superficie = c.superficie();
  fila->nombre = c.nombre.str();
  fila->subTipo = subTipo;
  fila->uSinResistenciasSuperficiales = c.uSinResistenciasSuperficiales();
  fila->masaM2 = masa;
  fila->orientacionISO52016Horario = orientacion;
  fila->coeficienteConveccionInterior = c.coeficienteConveccionInterior(kInterior, kExterior);
  fila->coeficienteConveccionExterior = c.coeficienteConveccionExterior(kInterior, kExterior);
  fila->factorVistaCielo = c.factorVistaCielo();
  opacos().push_back(std::move(fila));
}

void CerramientoAuxiliar::muestra(std::ostream& salida) const {
  for (const comun::Valor& v : {comun::Valor(nombre), comun::Valor(subTipo), comun::Valor(uSinResistenciasSuperficiales),
                                comun::Valor(masaM2), comun::Valor(superficie), comun::Valor(orientacionISO52016Horario),
                                comun::Valor(coeficienteConveccionInterior), comun::Valor(coeficienteConveccionExterior),
                                comun::Valor(factorVistaCielo)})
    salida << v.str() << "\n";
}

// This is the live registry, not a copy: later additions show through the reference and reset()
// empties it.
const std::vector<std::shared_ptr<CerramientoAuxiliar>>& CerramientoAuxiliar::all() { return opacos(); }
// Only the registry's own shared pointers are dropped; a row that someone else still holds
// survives.
void CerramientoAuxiliar::reset() { opacos().clear(); }

// The climate table is read only when a window opens a new row. A window that joins one keeps the
// multipliers already there, so all the windows of a project should come with the same table.
void HuecoAuxiliar::agregaHueco(const HuecoISO52016& h, const TablaClima& tabla) {
  const double u = h.U(), g = h.Gvidrio();
  const double ci = h.correctorFSInvierno.numero(), cv = h.correctorFSVerano.numero();
  const double acimut = h.anguloOrientacion(), inclinacion = h.anguloInclinacion();
  // Azimuth and tilt are compared as well as the orientation value, so windows with the same
  // orientation label but different angles do not share a row.
  for (const auto& fila : huecos())
    if (fila->U == u && fila->Gvidrio == g && fila->orientacion == h.orientacion && fila->correctorFSInvierno == ci &&
        fila->correctorFSVerano == cv && fila->umbralActivacionProteccionSolar == h.umbralActivacionProteccionSolar &&
        fila->tipo == h.tipo && fila->anguloOrientacion == acimut && fila->anguloInclinacion == inclinacion) {
      fila->nombre += "-" + h.nombre.str();
      fila->superficie += h.superficie.numero();
      // The glazed area grows together with the whole area, so their ratio stays the area-weighted
      // one when members have different frame shares.
      fila->superficieAcristalada += h.superficieAcristalada();
      return;
    }
  auto fila = std::make_shared<HuecoAuxiliar>();
  fila->superficie = h.superficie.numero();
  fila->superficieAcristalada = h.superficieAcristalada();
  fila->nombre = h.nombre.str();
  fila->U = u;
  fila->Gvidrio = g;
  fila->orientacion = h.orientacion;
  fila->correctorFSInvierno = ci;
  fila->correctorFSVerano = cv;
  fila->umbralActivacionProteccionSolar = h.umbralActivacionProteccionSolar;
  fila->tipo = h.tipo;
  fila->anguloOrientacion = acimut;
  fila->anguloInclinacion = inclinacion;
  // From here on the values lie outside the key and are worked out once, for the first member.
  fila->uSinResistenciasSuperficiales = h.uSinResistenciasSuperficiales();
  fila->orientacionISO52016Horario = h.orientacionISO52016Horario();
  fila->coeficienteConveccionInterior = h.coeficienteConveccionInterior(kInterior, kExterior);
  fila->coeficienteConveccionExterior = h.coeficienteConveccionExterior(kInterior, kExterior);
  fila->factorVistaCielo = h.factorVistaCielo();
  fila->correccionHorariaTransmisionSolar = h.correccionHorariaTransmisionSolar(tabla);
  huecos().push_back(std::move(fila));
}

double HuecoAuxiliar::transmitanciaSolarDelConjunto() const {
  // Gvidrio 0.6 with 1.5 m² of glass in 2.0 m² gives 0.45. A row with no area returns Gvidrio,
  // which avoids dividing zero by zero.
  return superficie == 0.0 ? Gvidrio : Gvidrio * superficieAcristalada / superficie;
}

void HuecoAuxiliar::muestra(std::ostream& salida) const {
  for (const comun::Valor& v :
       {comun::Valor(superficie), comun::Valor(nombre), comun::Valor(U), comun::Valor(Gvidrio), orientacion,
        comun::Valor(correctorFSInvierno), comun::Valor(correctorFSVerano), umbralActivacionProteccionSolar, tipo,
        comun::Valor(anguloOrientacion), comun::Valor(anguloInclinacion), comun::Valor(uSinResistenciasSuperficiales),
        comun::Valor(orientacionISO52016Horario), comun::Valor(coeficienteConveccionInterior),
        comun::Valor(coeficienteConveccionExterior), comun::Valor(factorVistaCielo)})
    salida << v.str() << "\n";
}

const std::vector<std::shared_ptr<HuecoAuxiliar>>& HuecoAuxiliar::all() { return huecos(); }
void HuecoAuxiliar::reset() { huecos().clear(); }

}  // namespace interfazTesk::iso52016
