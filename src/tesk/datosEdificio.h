#pragma once
// Host module datosEdificio: the host's calculation objects of a building, residential (datosEdificio)
// and tertiary (datosEdificioTerciario). Made from the host's raw structures and a rating scale;
// calificacion() rates the building with the simulator's engine (Calculos/motorCalificacion) and leaves
// the results in the object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // A field that the record lacks throws ErrorComplemento naming it and, for a record left empty by a
  // rating that could not be made, why (the invalid case's message).
  const comun::Valor& atributo(std::string_view nombre) const;
  void vacioPorque(std::string motivo) { motivoVacio_ = std::move(motivo); }
  double numero(std::string_view nombre) const { return atributo(nombre).numero(); }
  bool tiene(std::string_view nombre) const;
  void poner(std::string_view nombre, comun::Valor valor);
  const comun::Valor& campos() const { return campos_; }

  // Final energy by host fuel name ("Gas Natural" …), all eight fuels, in the host's order.
  comun::Valor calculoConsumoEnFinalSegunCombustible() const;

private:
  comun::Valor campos_ = comun::Valor::diccionario();
  std::string motivoVacio_;
};

// A generator of one service as the host's results steps read it: seasonal efficiency in percent, the
// floor area it covers (m², and as a fraction of the building), the kind of equipment ("Caldera
// Estándar", "Bomba de Calor" …) and `tipo` "referencia" for a reference generator.
struct ListadoEquiposGeneracion;
struct EquipoGeneracion {
  comun::Valor tipo{""}, rendimiento, combustible, coberturaM2, coberturaPorc, generador;
  // A new generator entered at the end of `objListado`'s generators (its covered area not added).
  static std::shared_ptr<EquipoGeneracion> crear(EquipoGeneracion valores, ListadoEquiposGeneracion& objListado);
};

// The generators of one service and the floor area they cover together, m².
struct ListadoEquiposGeneracion {
  std::vector<std::shared_ptr<EquipoGeneracion>> listado;
  comun::Valor coberturaM2{0.0};
  // A copy that shares nothing with this one, generators included.
  std::shared_ptr<ListadoEquiposGeneracion> copiaProfunda() const;
};

// An energy contribution: energies in kWh/year, shares of each service's demand in percent. Each value
// is a number, a text that spells one, or the empty text (none).
struct ContribucionEnergetica {
  comun::Valor nombre, electricidadGen, calorRecupACS, calorRecupCal, calorRecupRef, enConsum;
  comun::Valor porcACS, porcCal, porcRef;
};
struct ListadoContribucionesEnergeticas {
  std::vector<ContribucionEnergetica> listado;
};

// The building's initial data as the host's calculation keeps them.
struct DatosIniciales {
  comun::Valor tipoEdificio, altura, area, zonaHE1;
  // Mass of the interior partitions, kg: the floor area times the internal heat capacity per m² of the
  // partitions' class ("Ligera", "Media", "Pesada") over 800 J/(kg·K).
  comun::Valor inerciaParticionesInteriores;
  // Zone of the reference climate with its region: "D3_peninsular", "A2_extrapeninsular",
  // "alpha3_extrapeninsular".
  comun::Valor zonaHE1PeninsularOExtrapeninsular;
  comun::Valor provincia, extrapeninsular;
  comun::Valor Q_ACS;        // hot water, litres a day
  comun::Valor ventilacion;  // air changes per hour
  // Generators by service; lighting, fans, pumps and cooling towers as the host's installation arrays.
  std::shared_ptr<ListadoEquiposGeneracion> ACS = std::make_shared<ListadoEquiposGeneracion>();
  std::shared_ptr<ListadoEquiposGeneracion> calefaccion = std::make_shared<ListadoEquiposGeneracion>();
  std::shared_ptr<ListadoEquiposGeneracion> refrigeracion = std::make_shared<ListadoEquiposGeneracion>();
  comun::Valor sistemasIluminacion = comun::Valor::lista(), sistemasVentiladores = comun::Valor::lista(),
               sistemasBombas = comun::Valor::lista(), sistemasTorresRefrigeracion = comun::Valor::lista();
  std::shared_ptr<ListadoContribucionesEnergeticas> contribuciones = std::make_shared<ListadoContribucionesEnergeticas>();
};

// Whole-building figures of the balance.
struct DatosGlobales {
  double UA_cerr = 0.0;    // W/K, opaque elements
  double UA_huecos = 0.0;  // W/K, openings
  double UA_PT = 0.0;      // W/K, thermal bridges
  double Hve = 0.0;        // W/K, ventilation
  double renh = 0.0;       // ventilation, m³/h per m² of floor (air changes per hour times the height)
};

// The global data the host derives from initial data alone (the host's first argument, a building
// object, is always none here and left out): `renh` = air changes per hour × height; the transfer
// coefficients stay 0. A height or rate that is no number throws.
std::shared_ptr<DatosGlobales> datosEdificioGlobales(const DatosIniciales& datosIniciales);

class datosEdificio {
public:
  explicit datosEdificio(ArgumentosDatosEdificio argumentos);
  virtual ~datosEdificio() = default;
  datosEdificio(const datosEdificio&) = delete;
  datosEdificio& operator=(const datosEdificio&) = delete;

  virtual std::string nombreClase() const { return "datosEdificio"; }
  virtual bool esTerciario() const { return false; }

  // Rates the building. Data the engine cannot rate make an invalid case (casoValido false and the
  // reason in mensajeAviso) and leave the results records empty; it is not an error. Without
  // `conElementos` the envelope's element objects (listadoCerramientos …) are left empty: a caller
  // that reads only the results saves making them.
  void calificacion(bool conElementos = true);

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
  // The envelope's elements as host objects, in the envelope's order: opaque elements (`Cerramiento`:
  // nombre, tipo, superficie, U, masaM2, orientacion, enContactoCon) and thermal bridges (`PuenteTermico`:
  // nombre, tipo, fi, longitud, cerramiento) of module Envolvente.objetosEnvolvente made from their
  // arrays, and the openings' own objects (their wall's name in `cerramientoAsociado`).
  comun::Valor listadoCerramientos = comun::Valor::lista(), listadoHuecos = comun::Valor::lista(),
               listadoPT = comun::Valor::lista();
};

class datosEdificioTerciario : public datosEdificio {
public:
  using datosEdificio::datosEdificio;
  std::string nombreClase() const override { return "datosEdificioTerciario"; }
  bool esTerciario() const override { return true; }
};

}  // namespace tesk
