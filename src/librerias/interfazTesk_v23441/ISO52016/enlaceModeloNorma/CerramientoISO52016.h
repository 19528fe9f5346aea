#pragma once
// CerramientoISO52016: an opaque element of the interface model as the ISO 52016 calculations see it.
// It keeps a copy of the element's values (U, mass, gross area, orientation, kind, contact) taken when
// it is made, and answers from that copy; nothing is written back to the element.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"

namespace interfazTesk {
class Cerramiento;
}

namespace interfazTesk::iso52016 {

class ProyectoISO52016;
class HuecoISO52016;

class CerramientoISO52016 : public InicializarAtributos {
public:
  static constexpr double kRseSolar = 0.0414;  // m²·K/W, exterior resistance of the solar area
  static constexpr double kAbsortividad = 0.6;

  // Copies the element's values, then takes its U and mass per m² (as the element computes them), its
  // gross area and orientation. A failure of the copy or of the element's U or mass throws.
  CerramientoISO52016(const std::shared_ptr<Cerramiento>& instanciaOriginal, ProyectoISO52016* proyecto);
  // The same from one of the host's opaque-element objects (its attributes U, masaM2, superficie and
  // orientacion); a host object without U or masaM2 throws naming the element.
  CerramientoISO52016(const comun::Valor& registroHost, ProyectoISO52016* proyecto);

  ProyectoISO52016* proyecto;  // the project adapter that owns it
  // Declared fields.
  comun::Valor U{0.0}, masaM2{0.0}, enContactoCon{"aire"}, nombre, tipo{"Fachada"}, patronSombras{"Sin patrón"},
      subgrupo{"Edificio Objeto"}, orientacion{"Norte"}, superficieBruta{0.0}, modoObtencion{"Estimadas"};
  // Window adapters set in this element.
  std::vector<HuecoISO52016*> huecosIso;

  double superficieHuecos() const;
  double superficie() const;  // net: gross less the windows
  const comun::Valor& getTipoCerramiento() const { return tipo; }
  // "NORTE" … for a façade to the air, "TECHO" for a roof to the air, else "Suelo", "Medianera" or
  // "Partición Interior"; a combination outside the table throws naming the element.
  std::string orientacionISO52016Horario() const;
  double factorVistaCielo() const;
  // (α·Rse·U·A, solar-table key, net area, U).
  std::tuple<double, std::string, double, double> areaCaptadoraSolarEfectiva() const;
  double getAbsortividadExterior() const { return kAbsortividad; }
  double coeficienteConveccionInterior(double temperaturaInterior, double temperaturaExterior) const;
  double coeficienteConveccionExterior(double temperaturaInterior, double temperaturaExterior) const;
  // Division by a zero resistance throws naming the element.
  double uCorregida(double temperaturaInterior, double temperaturaExterior) const;
  double uSinResistenciasSuperficiales() const;
  // "OP", "GR" or "AD"; "No ha sido posible clasificar el tipo de elemento: {nombre}" otherwise.
  std::string subTipo() const;

protected:
  std::vector<Miembro> miembros() override;

private:
  std::string texto(const comun::Valor& v) const { return v.esCadena() ? v.str() : std::string(); }
  double u() const { return U.numero(); }
  double saltoPelicula(double rs, double temperaturaInterior, double temperaturaExterior) const;
  double inverso(double r) const;
};

}  // namespace interfazTesk::iso52016
