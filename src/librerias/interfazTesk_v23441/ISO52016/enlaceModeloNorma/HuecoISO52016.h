#pragma once
// HuecoISO52016: an opening (window, door, skylight) as the ISO 52016 calculations see it: area and
// frame, U and glazing g, azimuth and tilt, surface coefficients, and its solar transmission through
// the year with the incidence angle, the solar-control correctors and the blinds.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"

namespace interfazTesk {
class Hueco;
}

namespace interfazTesk::iso52016 {

class ProyectoISO52016;
class CerramientoISO52016;

class HuecoISO52016 : public InicializarAtributos {
public:
  // Copies the opening's values, sets the monthly blind factors by the project's building type and
  // takes the opening's orientation. The kind is the host record's `tipo` ("Hueco", "Lucernario") when
  // the opening was read from the host, else "Lucernario" for a roof opening and "Hueco" otherwise.
  HuecoISO52016(const std::shared_ptr<Hueco>& instanciaOriginal, ProyectoISO52016* proyecto);
  // The same from one of the host's opening objects: its name is its `descripcion`, and its glazing g,
  // overall U (`UHueco`, when glazing, frame and share are not all numbers) and summer and winter
  // correctors are the object's own attributes.
  HuecoISO52016(const comun::Valor& registroHost, ProyectoISO52016* proyecto);

  ProyectoISO52016* proyecto;
  CerramientoISO52016* cerramiento = nullptr;  // the adapter of its wall, when the project has one
  // Declared fields.
  comun::Valor correctorFSCTE{1.0}, correctorFSInvierno{1.0}, correctorFSVerano{1.0}, tieneProteccionSolar{false};
  comun::Valor superficie, descripcion, absortividadValor, tipo{"Hueco"}, multiplicador{1.0}, subgrupo{"Edificio Objeto"};
  comun::Valor Umarco{5.7}, porcMarco{20.0}, permeabilidadChoice{"Poco estanco"}, permeabilidadValor{100.0};
  comun::Valor tipoVidrio{"Doble"}, orientacion{"Norte"}, tipoMarco{"Metálico sin RPT"}, dobleVentana{false};
  comun::Valor longitud, altura, Uvidrio, patronSombras{"Sin patrón"}, umbralActivacionProteccionSolar, colorPersiana{"blanco"};
  comun::Valor nombre;
  std::vector<double> sombreamientoPorPesianasTESK;  // monthly blind factors, January first

  void inicializaSombras30();
  // Uvidrio, Umarco and porcMarco of the adapter when all three are numbers, else the opening's Uhueco.
  double U() const;
  double Gvidrio() const;
  double anguloOrientacion() const;
  double anguloInclinacion() const;
  std::string orientacionISO52016Horario() const;
  double factorVistaCielo() const;
  double coeficienteConveccionInterior(double temperaturaInterior, double temperaturaExterior) const;
  double coeficienteConveccionExterior(double temperaturaInterior, double temperaturaExterior) const;
  double uSinResistenciasSuperficiales() const;
  // At equal temperatures the interior coefficient is 0: ErrorComplemento naming the opening.
  double uCorregida(double temperaturaInterior, double temperaturaExterior) const;
  // The opening's summer and winter solar-control correctors (its devices).
  double correctorFactorSolarVerano() const;
  double correctorFactorSolarInvierno() const;

  // --- Solar transmission ---
  std::vector<double> modificadorGPorAnguloDeIndicidencia() const;  // 9504 hourly values
  // Twelve monthly effective g with the blinds; a blind fraction the table lacks throws naming zone,
  // orientation and threshold.
  std::vector<double> gEfectiva() const;
  struct AreaSolar {
    std::vector<double> aSol;  // m², monthly
    comun::Valor orientacion, tipo;
    double U;
    comun::Valor superficie;
  };
  AreaSolar areaCaptadoraSolarEfectiva() const;
  // The glazed part of the opening, superficie × (100 − porcMarco) / 100, m²: the frame lets no sun in.
  double superficieAcristalada() const;
  // One multiplier per row of the table (up to the 9504 of the year's series).
  std::vector<double> correccionHorariaTransmisionSolar(const TablaClima& tablaClimaData) const;

protected:
  std::vector<Miembro> miembros() override;

private:
  std::shared_ptr<Hueco> hueco() const;
  void inicializaTipo();
  // A number attribute of the wrapped host object; a missing one throws naming the opening.
  double datoHost(const char* campo, const char* etiqueta) const;
  // The opening as a refusal names it: "Hueco «name»", in the window's language.
  std::string nombreMostrado() const;
  bool residencial() const;
  double uNoNulo() const;
};

}  // namespace interfazTesk::iso52016
