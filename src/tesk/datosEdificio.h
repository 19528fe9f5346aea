#pragma once
// Host module datosEdificio: the host's calculation objects of a building, residential (datosEdificio)
// and tertiary (datosEdificioTerciario). Made from the host's raw structures and a rating scale;
// calificacion() rates the building with the simulator's engine (Calculos/motorCalificacion) and leaves
// the results in the object.

#include <memory>
#include <string>
#include <string_view>

#include "comun/Valor.h"
#include "tesk/Escala/escalaCalificacion.h"

namespace tesk {

// What the host's calculation classes are made with (all by keyword in the host).
struct ArgumentosDatosEdificio {
  comun::Valor datosGenerales;
  comun::Valor datosEnvolvente;
  comun::Valor datosInstalaciones;
  comun::Valor programa;
  comun::Valor subgrupos;
  comun::Valor datosSombras;
  std::shared_ptr<Escala::escalaCalificacion> escala;
  comun::Valor esEdificioExistente;
};

// A results record: its fields by name, in the order the engine fills them. Energies in kWh/m²·year,
// emissions in kg CO2/m²·year; the limits between letters as `<indicator>_limiteAB` … `_limiteFG` and
// the letters as `<indicator>_nota`.
class DatosResultados {
public:
  // A field that the record lacks throws ErrorComplemento naming it.
  const comun::Valor& atributo(std::string_view nombre) const;
  double numero(std::string_view nombre) const { return atributo(nombre).numero(); }
  bool tiene(std::string_view nombre) const;
  void poner(std::string_view nombre, comun::Valor valor);
  const comun::Valor& campos() const { return campos_; }

  // Final energy by host fuel name ("Gas Natural" …), all eight fuels, in the host's order.
  comun::Valor calculoConsumoEnFinalSegunCombustible() const;

private:
  comun::Valor campos_ = comun::Valor::diccionario();
};

// The building's initial data as the host's calculation keeps them.
struct DatosIniciales {
  comun::Valor tipoEdificio, altura, area, inerciaParticionesInteriores, zonaHE1;
  comun::Valor zonaHE1PeninsularOExtrapeninsular;  // zone of the reference climate: "D3", "C2c", "Alfa3c"
};

// Whole-building figures of the balance.
struct DatosGlobales {
  double UA_cerr = 0.0;    // W/K, opaque elements
  double UA_huecos = 0.0;  // W/K, openings
  double UA_PT = 0.0;      // W/K, thermal bridges
  double Hve = 0.0;        // W/K, ventilation
  double renh = 0.0;       // ventilation, m³/h per m² of floor (air changes per hour times the height)
};

class datosEdificio {
public:
  explicit datosEdificio(ArgumentosDatosEdificio argumentos);
  virtual ~datosEdificio() = default;
  datosEdificio(const datosEdificio&) = delete;
  datosEdificio& operator=(const datosEdificio&) = delete;

  virtual std::string nombreClase() const { return "datosEdificio"; }
  virtual bool esTerciario() const { return false; }

  // Rates the building. Data the engine cannot rate make an invalid case (casoValido false and the
  // reason in mensajeAviso) and leave the results records empty; it is not an error.
  void calificacion();

  comun::Valor datosGenerales, datosEnvolvente, datosInstalaciones, programa, subgrupos, datosSombras;
  std::shared_ptr<Escala::escalaCalificacion> escala;
  comun::Valor esEdificioExistente;

  // Set by calificacion().
  comun::Valor casoValido{false};
  comun::Valor mensajeAviso{""};
  std::shared_ptr<DatosResultados> datosResultados;
  std::shared_ptr<DatosResultados> datosResultadosEdifRef;
  DatosIniciales datosIniciales;
  std::shared_ptr<DatosGlobales> datosGlobales;
};

class datosEdificioTerciario : public datosEdificio {
public:
  using datosEdificio::datosEdificio;
  std::string nombreClase() const override { return "datosEdificioTerciario"; }
  bool esTerciario() const override { return true; }
};

}  // namespace tesk
