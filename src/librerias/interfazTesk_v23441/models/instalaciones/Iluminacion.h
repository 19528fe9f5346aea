#pragma once
// Lighting of a zone (or of the whole building, without zone): lit area, mean horizontal illuminance,
// activity, and the part of the area regulated by daylight. Its power is known (IluminacionConocida)
// or estimated from the lamp kind through the host's luminaire table (IluminacionEstimada).
//
// Host exchange: the row tesk::filas::FilaIluminacion (the zone read as its last item).

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"

namespace interfazTesk {

inline constexpr const char* kModoIluminacionEstimado = "Estimado";
inline constexpr const char* kModoIluminacionConocido = "Conocido(ensayado/justificado)";

class Iluminacion : public Instalacion {
  DECLARAR_MODELO(Instalacion)

  comun::Valor iluminanciaMediaHorizontal;  // lux
  comun::Valor controlDeLaIluminacion;
  comun::Valor superficie, superficieConControlIluminacion;  // m²
  comun::Valor esZonaRepresentacion, actividad;
  comun::Valor modoDefinicion;  // plain attribute, set by the definition mode

  void inicializar(const Argumentos& argumentos) override;

  // Installed power, W, without daylight correction.
  virtual double potencia() const = 0;
  // Power, W, with the daylight factor of the host on the regulated area (reference area and openings
  // of the zone, or of the building without zone). Every failure reaches the caller naming the
  // installation; a lit area of 0 gives `potencia`.
  double potenciaReal() const;
  comun::Valor tipoInstalacion() const { return comun::Valor("iluminacion"); }
  // W/m² per 100 lux of the installed power; a zero area or illuminance throws naming them.
  double veei() const;

  std::vector<std::string> validador_controlDeLaIluminacion(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_superficieConControlIluminacion(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_actividad(const modelosBase::OpcionesValidacion& opciones);

  // --- Host exchange ---
  comun::Valor exportarAAplicacionTesk() const override;
  // Reads a host array (none or an empty list: the one kept); every position read is checked before
  // anything is assigned.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  void importarDeTeskDatosConcretos();
  virtual comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const = 0;

protected:
  virtual void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const = 0;
  double numeroCampo(const comun::Valor& valor, const char* campo) const { return numeroDeCampo(*this, valor, campo); }
};

class IluminacionConocida : public Iluminacion {
  DECLARAR_MODELO(Iluminacion)

  comun::Valor potenciaInstalada;  // W

  static std::shared_ptr<IluminacionConocida> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  double potencia() const override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

class IluminacionEstimada : public Iluminacion {
  DECLARAR_MODELO(Iluminacion)

  comun::Valor tipoLampara;

  static std::shared_ptr<IluminacionEstimada> crear(const Argumentos& argumentos = {});
  void inicializar(const Argumentos& argumentos) override;
  // Illuminance × lit area ÷ (a × b) of the lamp's entry in the host's luminaire table.
  double potencia() const override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;

protected:
  void leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const override;
};

}  // namespace interfazTesk
