#pragma once
// CalculoISO52016: the ISO 52016-1 monthly method of a project adapter, in continuous mode with an
// intermittent heating set point, gain utilisation and the shares of the needs by element class. It
// holds no state: everything about the building comes through the virtual getters its adapter gives.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sustitutoCalculo/funcionesCalculoISO52016.h"

namespace interfazTesk::iso52016 {

class Calendario;
class CalendarioConsigna;
class Clima;

using Mensual = std::vector<double>;
using Reparto = std::map<std::string, double>;

// Diagnostic lines of the continuous-mode balance on standard output; off as delivered.
extern bool verbose;

// A thermostat calendar: a set-point record or an hourly usage calendar (one of the two, or neither).
struct CalendarioTermostato {
  std::shared_ptr<CalendarioConsigna> consigna;
  std::shared_ptr<Calendario> horario;
};

class CalculoISO52016 {
public:
  virtual ~CalculoISO52016() = default;

  // --- What the method reads of its adapter ---
  virtual double getSuperficie() const = 0;
  virtual double getSuperficieNeta() const = 0;
  virtual double getAlturaMediaLibre() const = 0;
  virtual std::string getTipoConstruccion() const = 0;
  virtual bool acondicionadoCalefaccion() const = 0;
  virtual bool acondicionadoRefrigeracion() const = 0;
  virtual bool esResidencial() const = 0;
  virtual std::string tipoEdificioTexto() const = 0;
  // The climate record; none is an ErrorComplemento naming its key.
  virtual std::shared_ptr<Clima> climaDelProyecto() const = 0;
  virtual std::shared_ptr<CalendarioConsigna> consignaCalefaccion() const = 0;
  virtual std::shared_ptr<CalendarioConsigna> consignaRefrigeracion() const = 0;
  virtual CalendarioTermostato getCalendarioTermostatoCalefaccion() const = 0;
  virtual CalendarioTermostato getCalendarioTermostatoRefrigeracion() const = 0;
  virtual std::shared_ptr<Calendario> getCalendarioVentilacion() const = 0;
  virtual double getVentilacion() const = 0;
  virtual Mensual potenciaMediaMensualIluminacion() const = 0;
  virtual Mensual potenciaMediaMensualEquiposDefecto() const = 0;
  // Read anew on each call: a balance reads it once.
  virtual externos::funcionesCalculoISO52016::EnvolventeCalculo envolvente() const = 0;

  // --- Entry ---
  struct Demandas {
    Mensual demandaCalefaccion, demandaRefrigeracion;  // kWh/m², ≥ 0 and ≤ 0
    Reparto diccionarioRepartoCalefaccion, diccionarioRepartoRefrigeracion;
  };
  // A net floor area of 0 throws.
  Demandas calculaDemandasISO52016() const;
  double coeficienteReductorConsumoFrio() const;

  // --- Continuous mode ---
  struct ResultadoContinuo {
    Mensual demandaCalefaccionContinuo;  // MJ
    Reparto diccionarioRepartoCalefaccion;
    Mensual gammaHDeCadaMes;
    Mensual demandaRefrigeracionContinuo;  // MJ
    Reparto diccionarioRepartoRefrigeracion;
    Mensual gammaCDeCadaMes;
    Mensual constanteDeTiempo;  // h, monthly
  };
  // Absent set points: the calendars' normal set points every month.
  ResultadoContinuo calculoDemandasEnModoContinuo(const Mensual* thetaIntSetpointHeating = nullptr,
                                                  const Mensual* thetaIntSetpointCooling = nullptr) const;
  struct Coeficientes {
    Mensual htr, hVe;
    std::vector<Reparto> listadoDiccionariosReparto;
  };
  Coeficientes calculoCoeficientesTransmisionYVentilacionISO52016(const externos::funcionesCalculoISO52016::EnvolventeCalculo& p,
                                                                  const Mensual& thetaIntSetpointHeating,
                                                                  const Mensual& temperaturasExterioresMediasMensuales) const;
  Mensual constanteDeTiempo(const Mensual& htr, const Mensual& hVe) const;

  // --- Intermittent heating ---
  Mensual temperaturaConsignaCalefaccionConIntermitencia(const Mensual& gammaHDeCadaMes, const Mensual& constanteDeTiempo) const;
  Mensual coeficienteReductorSaltoTermicoEnFuncionDeLaIntermitencia(const Mensual& gammaHDeCadaMes,
                                                                    double tiempoConsignaReducida,
                                                                    double numeroVecesSeRepitePorSemana,
                                                                    const Mensual& constanteDeTiempo) const;

  // --- Thermostat calendars read hour by hour. A set-point record holds no hourly values: these throw
  // ErrorComplemento naming it. ---
  std::pair<Mensual, Mensual> temperaturasConsignaEnModoCuasiContinuo(const Mensual& temperaturasExterioresMediasMensuales) const;
  static double gradosHoraCalefaccion(double temperaturaExterior, const std::vector<double>& consignaCalefaccion);
  static double gradosHoraRefrigeracion(double temperaturaExterior, const std::vector<double>& consignaRefrigeracion);
  std::vector<int> determinaDiasIntermitenciaCalefaccion() const;
  std::vector<int> determinaDiasIntermitenciaRefrigeracion() const;
  std::vector<int> determinaDiasIntermitenciaCalefaccionORefrigeracion() const;
  Mensual fraccionHorasConsignaCalefaccionEnCadaMes() const;
  Mensual fraccionDiasConsignaRefrigeracionEnCadaMes() const;

  // --- Loads ---
  Mensual determinaVentilacionMedia() const;
  // A non-residential type without "8h", "12h", "16h" or "24h", or without "Baja", "Media" or "Alta",
  // throws naming it.
  Mensual potenciaMediaMensualCargasSensiblesOcupacion() const;
  static Mensual filtraValoresLosDiasQueNoHayDisponibilidadYDevuelveMediaMensual(
      const std::vector<std::vector<double>>& disponibilidadDiariaDistribuidaMensualmente,
      const std::vector<std::vector<double>>& cargasOVentilacionDiariaDistribuidaMensualmente);

  // Yearly share of the heating need by element class, months weighted by their need (months below 0
  // left out; for a residential building July to September neither in the sums nor in the total).
  Reparto determinaRepartoDemandaAnual(const std::vector<Reparto>& listadoDiccionariosReparto,
                                       const Mensual& demandaCalefaccionContinuo) const;

private:
  Mensual temperaturasExteriores() const;
  // The hourly calendar of a thermostat; a set-point record or none throws naming the service.
  std::shared_ptr<Calendario> calendarioHorario(const CalendarioTermostato& c, const char* servicio) const;
};

}  // namespace interfazTesk::iso52016
