#pragma once
// ProyectoISO52016: the ISO 52016 view of one interface-model project, made for one calculation. It
// copies the project's values and the host's building data, wraps every opaque element (party walls
// excepted), opening and thermal bridge in an adapter it owns, fills its two set-point calendars and its
// ventilation rate, and runs the monthly (generaResultado) or hourly (generaResultadoHorario) method.

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "comun/BarraProgreso.h"
#include "comun/Valor.h"
#include "sustitutoCalculo/funcionesCalculoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/CalculoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/CerramientoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/EntradasHorarias.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/HuecoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/InicializarAtributos.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/PuenteTermicoISO52016.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::iso52016 {

class CalculoISO52016h;
class DatosEdificioResultadosISO52016;

// The 52 provinces the adapter's `provincia` may name, in the host's order.
const std::vector<std::string>& tablaProvinciasTESK();

class ProyectoISO52016 : public InicializarAtributos, public CalculoISO52016 {
public:
  struct Opciones {
    std::shared_ptr<tesk::DatosGlobales> datosGlobales;  // null: built from the initial data
    comun::Valor tasaVentilacion;                         // none: getVentilacion()
  };
  // A project that has not been rated (no host building data) throws, as does any failure of the set-up;
  // a failure to build the global data is named by the ventilation error it causes.
  ProyectoISO52016(const std::shared_ptr<Proyecto>& instanciaOriginal, const Opciones& opciones);
  // An empty adapter: no project, no elements, no calendars (creaDesdeDatosEdificio fills it).
  ProyectoISO52016();
  ~ProyectoISO52016() override;
  ProyectoISO52016(const ProyectoISO52016&) = delete;
  ProyectoISO52016& operator=(const ProyectoISO52016&) = delete;

  std::shared_ptr<Proyecto> proyecto() const;

  // --- Set-up from the host's building data ---
  // Fills an empty adapter from a rated host building-data object: its element lists are taken over,
  // every opaque element (party walls too), opening and thermal bridge gets an adapter (an opening is
  // set in the adapter named as its `cerramientoAsociado`) and the set-point calendars are made. Nothing
  // else is set: building type, area, height, zones and ventilation rate keep their defaults, and
  // `datosGlobales` is not used. An adapter that already wraps something, or no building data, throws.
  void creaDesdeDatosEdificio(const std::shared_ptr<tesk::datosEdificio>& instanciaOriginal,
                              const std::shared_ptr<tesk::DatosGlobales>& datosGlobales = nullptr);
  std::shared_ptr<tesk::datosEdificio> datosEdificioHost;  // the wrapped building data, after that set-up
  // The host element lists taken over from the wrapped building data (none otherwise).
  comun::Valor listadoCerramientos, listadoHuecos, listadoPT;
  // The wrapped building data's opaque-element objects; an adapter that wraps nothing gives its element
  // adapters. A wrapped project has no such list: that throws.
  std::variant<comun::Valor, std::vector<CerramientoISO52016*>> getCerramientos() const;
  // The thermal-bridge objects taken over from the building data; an adapter without them throws.
  const comun::Valor& getPuentesTermicos() const;

  // Declared fields (the host's initial data and the project's own values).
  comun::Valor cargasInternas{0.0}, annoConstruccion{0.0}, extrapeninsular{false}, provincia{"Madrid"}, localidad{"Madrid"};
  comun::Valor area{0.0}, normativaVigente{"Anterior"}, potenciaIluminacion, zonaHE4{"IV"}, zonaHE1{"D3"};
  comun::Valor masaParticiones{"Media"}, tipoEdificio{"Bloque de Viviendas"}, tasaEqVentilacionBruta{0.0};
  comun::Valor tasaVentilacion{0.63}, inerciaParticionesInteriores{0.0}, zonaHE1PeninsularOExtrapeninsular{"D3_peninsular"};
  comun::Valor numeroPlantas, tasaEqVentilacionNeta, Q_ACS, altura, numeroHoras{0.0};
  comun::Valor umbralActivacionProteccionSolar{300.0}, colorPersiana{"blanco"};
  std::shared_ptr<Clima> clima;
  std::shared_ptr<CalendarioConsigna> calendarioCalefaccion, calendarioRefrigeracion;
  std::shared_ptr<Calendario> calendarioOcupacionSensible, calendarioIluminacion, calendarioEquipos;
  std::shared_ptr<DatosEdificioResultadosISO52016> resultado;
  std::shared_ptr<tesk::DatosGlobales> datosGlobales;

  // The element adapters, owned here, in the project's order.
  std::vector<std::unique_ptr<CerramientoISO52016>> cerramientosIso;
  std::vector<std::unique_ptr<HuecoISO52016>> huecosIso;
  std::vector<std::unique_ptr<PuenteTermicoISO52016>> puentesTermicosIso;
  // The first opaque-element adapter of that name, or null.
  CerramientoISO52016* getCerramientoIso(const comun::Valor& nombre) const;

  double getPesoEdificio() const;
  std::shared_ptr<tesk::DatosGlobales> getDatosGlobales() const;

  // --- Schedules and climate ---
  bool esResidencial() const override;
  // "Residencial", "8h" …; another building type throws naming it.
  std::string tipoCalendarioHoras() const;
  // "", "baja", "media", "alta"; another building type throws naming it.
  std::string tipoCalendarioIntensidad() const;
  // The usage calendar of a kind ("calefaccion", "refrigeracion", "ventilacion", "ocupacionSensible",
  // "iluminacion", "equipos") for this building, or null when none bears its name; another kind throws.
  std::shared_ptr<Calendario> getCalendario(const std::string& tipoCalendario = "") const;
  std::shared_ptr<Calendario> getCalendarioOcupacionSensible() const;
  std::shared_ptr<Calendario> getCalendarioDisponibilidadIluminacion() const;
  std::shared_ptr<Calendario> getCalendarioDisponibilidadEquipos() const;
  // The attached climate, else the record "<zonaHE1>_canarias|peninsula", or null.
  std::shared_ptr<Clima> getClima() const;
  static std::string claveClima(const std::string& zonaHE1, const std::string& provincia);
  void inicializaCalendarios();

  // --- Loads ---
  Mensual potenciaMediaMensualEquipos() const;

  // --- Drivers ---
  void generaResultado();
  // What the hourly model is made of (elements merged, windows' solar corrections, options, files'
  // digest), no hourly table of the model built. An area of 0 or less, an element without resistance
  // or a blind threshold that is no number throws.
  EntradasHorarias entradasHorarias();
  // The hourly model of those inputs with every table made, not yet run, its disk cache off.
  static std::shared_ptr<CalculoISO52016h> modeloHorario(const EntradasHorarias& entradas);
  std::shared_ptr<CalculoISO52016h> modeloHorario();  // of entradasHorarias()
  std::shared_ptr<CalculoISO52016h> calculoHorario(comun::BarraProgreso* barraProgreso = nullptr);
  void generaResultadoHorario(comun::BarraProgreso* barraProgreso = nullptr);
  // The same on a model modeloHorario() gave.
  void generaResultadoHorario(const std::shared_ptr<CalculoISO52016h>& modelo, comun::BarraProgreso* barraProgreso = nullptr);
  // The two yearly needs of a monthly result by season: residential buildings count heating January to
  // June and October to December, cooling June to September; others every month. Cooling turns positive.
  std::pair<double, double> demandasAnuales(const Mensual& calefaccion, const Mensual& refrigeracion) const;

  // --- CalculoISO52016 ---
  double getSuperficie() const override;
  double getSuperficieNeta() const override { return getSuperficie(); }
  double getAlturaMediaLibre() const override;
  std::string getTipoConstruccion() const override;
  bool acondicionadoCalefaccion() const override { return true; }
  bool acondicionadoRefrigeracion() const override { return true; }
  std::string tipoEdificioTexto() const override { return tipoEdificio.esCadena() ? tipoEdificio.str() : std::string(); }
  std::shared_ptr<Clima> climaDelProyecto() const override;
  std::shared_ptr<CalendarioConsigna> consignaCalefaccion() const override;
  std::shared_ptr<CalendarioConsigna> consignaRefrigeracion() const override;
  CalendarioTermostato getCalendarioTermostatoCalefaccion() const override;
  CalendarioTermostato getCalendarioTermostatoRefrigeracion() const override;
  std::shared_ptr<Calendario> getCalendarioVentilacion() const override;
  double getVentilacion() const override;
  Mensual potenciaMediaMensualIluminacion() const override;
  Mensual potenciaMediaMensualEquiposDefecto() const override;
  externos::funcionesCalculoISO52016::EnvolventeCalculo envolvente() const override;

  // --- The envelope as the formulas read it ---
  std::vector<externos::funcionesCalculoISO52016::HuecoCalculo> huecosCalculo() const;
  std::vector<externos::funcionesCalculoISO52016::CerramientoCalculo> cerramientosCalculo() const;
  std::vector<double> puentesCalculo() const;

protected:
  std::vector<Miembro> miembros() override;

private:
  const tesk::DatosIniciales& datosIniciales() const;
  double numero(const comun::Valor& v, const char* etiqueta) const;
  void creaCerramientosIso();
  void creaHuecosIso();
  void creaPuentesTermicosIso();

  // The adapters of `cerramientosIso` by name, the first of each name; extended with those added since.
  mutable std::unordered_map<comun::Valor, CerramientoISO52016*, comun::HashValor> cerramientosPorNombre_;
  mutable std::size_t cerramientosIndexados_ = 0;
};

}  // namespace interfazTesk::iso52016
