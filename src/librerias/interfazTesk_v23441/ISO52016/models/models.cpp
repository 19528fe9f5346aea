#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"

#include <functional>
#include <optional>
#include <mutex>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

using Constructor = std::function<void(const Valor& pk, const Valor& fields)>;

// Builds one record per row of `lista`, in order.
void construirLista(const char* nombreLista, const Valor& lista, const Constructor& construir) {
  if (!lista.esSecuencia()) throw ErrorComplemento(std::string(nombreLista) + " no es una lista de registros");
  std::size_t posicion = 0;
  for (const Valor& fila : lista.elementos()) {
    const std::string donde = std::string(nombreLista) + "[" + std::to_string(posicion++) + "]: ";
    if (!fila.esDiccionario()) throw ErrorComplemento(donde + "el registro no es un diccionario");
    const Valor* pk = fila.dicc().buscar(Valor("pk"));
    const Valor* fields = fila.dicc().buscar(Valor("fields"));
    if (!pk) throw ErrorComplemento(donde + "falta \"pk\"");
    if (!fields) throw ErrorComplemento(donde + "falta \"fields\"");
    try {
      construir(*pk, *fields);
    } catch (const ErrorComplemento& e) {
      throw ErrorComplemento(donde + e.what());
    }
  }
}

// Physical range of a value of the fixtures, with its unit; past it a value is damaged data.
struct Rango {
  double minimo, maximo;
  const char* unidad;
};

void enRango(const Valor& v, const Rango& r, const std::string& que) {
  if (!v.esNumero() || v.esBooleano()) return;  // the readers refuse what is no number
  const double x = v.numero();
  if (!(x >= r.minimo && x <= r.maximo))
    throw ErrorComplemento(que + ": " + comun::formato::textoFlotante(x) + " fuera de [" +
                           comun::formato::textoFlotante(r.minimo) + ", " + comun::formato::textoFlotante(r.maximo) +
                           "] " + r.unidad);
}

// The hourly value of a calendar, by the calendar's kind: set points, °C, with the marks for no heating
// (0) and no cooling (100); ventilation, % of the nominal rate (night ventilation runs it several times
// over); gains and lighting, W/m² or a share (the densest equipment rooms dissipate a few kW/m²).
std::optional<Rango> rangoCalendario(const Valor& tipo) {
  if (tipo == Valor("calefaccion") || tipo == Valor("refrigeracion")) return Rango{-90.0, 1000.0, "°C"};
  if (tipo == Valor("ventilacion")) return Rango{0.0, 100000.0, "%"};
  if (tipo == Valor("ocupacionSensible") || tipo == Valor("equipos") || tipo == Valor("iluminacion"))
    return Rango{0.0, 10000.0, "W/m²"};
  return std::nullopt;
}

// A monthly series, by its name in the climate: temperatures, °C (the extremes ever measured are
// −89.2 and 56.7 °C); degree-hours, K·h (a month has at most 744 hours); irradiance, W/m², the month's
// mean power, never above the solar constant (1361 W/m²).
Rango rangoSerie(std::string_view serie) {
  if (serie == "monthlyAverageTemperature" || serie == "groundTemperature") return {-90.0, 60.0, "°C"};
  if (serie.find("DegreeHours") != std::string_view::npos) return {0.0, 1e6, "K·h"};
  return {0.0, 1361.0, "W/m²"};
}

void compruebaPeriodoDiario(const PeriodoDiario& p) {
  const auto anual = p.periodoAnual.get();
  const auto calendario = anual ? anual->calendario.get() : nullptr;
  if (!calendario) return;
  if (const auto r = rangoCalendario(calendario->tipoCalendario))
    enRango(p.valor, *r, "valor (calendario «" + calendario->nombre.str() + "», " + calendario->tipoCalendario.str() + ")");
}

void compruebaValoresMensuales(const ValoresMensuales& v) {
  for (const auto& clima : Clima::objects().all<Clima>())
    for (const auto serie : Clima::nombresSeries())
      if (clima->serie(serie) == v.idQTL)
        for (const char* mes : {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
                                "octubre", "noviembre", "diciembre"})
          enRango(v.valor(mes), rangoSerie(serie),
                  std::string(mes) + " (serie " + std::string(serie) + " del clima «" + clima->municipio.str() + "»)");
}

void vaciarRegistros() {
  ValoresMensuales::objects().reset();
  Clima::objects().reset();
  PeriodoDiario::objects().reset();
  PeriodoAnual::objects().reset();
  Calendario::objects().reset();
}

void enlazarSeries() {
  for (const auto& clima : Clima::objects().all<Clima>())
    for (const auto nombre : Clima::nombresSeries()) {
      Valor& serie = clima->serie(nombre);
      if (!serie.esNada()) serie = ValoresMensuales::objects().get<ValoresMensuales>({{"idQTL", serie}});
    }
}

}  // namespace

const std::vector<const modelosBase::Clase*>& clasesDelModulo() {
  static const std::vector<const modelosBase::Clase*> clases{
      &CalendarioConsigna::clase(), &Calendario::clase(), &PeriodoAnual::clase(),
      &PeriodoDiario::clase(),      &Clima::clase(),      &ValoresMensuales::clase(),
  };
  return clases;
}

void cargarRegistros(const AgendasUso& agendas, const TablasMeteo& tablas) {
  clasesDelModulo();
  try {
    construirLista("calendarios.dump, calendarios", agendas.calendarios,
                   [](const Valor& pk, const Valor& f) { Calendario::crear(pk, f); });
    construirLista("calendarios.dump, periodosAnuales", agendas.periodosAnuales,
                   [](const Valor& pk, const Valor& f) { PeriodoAnual::crear(pk, f); });
    construirLista("calendarios.dump, periodosDiarios", agendas.periodosDiarios,
                   [](const Valor& pk, const Valor& f) { compruebaPeriodoDiario(*PeriodoDiario::crear(pk, f)); });
    construirLista("clima.dump, climas", tablas.climas, [](const Valor& pk, const Valor& f) { Clima::crear(pk, f); });
    construirLista("clima.dump, valoresMensuales", tablas.valoresMensuales,
                   [](const Valor& pk, const Valor& f) { compruebaValoresMensuales(*ValoresMensuales::crear(pk, f)); });
    enlazarSeries();
  } catch (...) {
    vaciarRegistros();
    throw;
  }
}

void cargar() {
  static std::once_flag cargado;
  std::call_once(cargado, [] { cargarRegistros(agendasUso(), tablasMeteo()); });
}

}  // namespace interfazTesk::iso52016
