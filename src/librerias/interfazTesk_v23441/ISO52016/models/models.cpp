#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"

#include <functional>
#include <mutex>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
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
    construirLista("calendarios", agendas.calendarios, [](const Valor& pk, const Valor& f) { Calendario::crear(pk, f); });
    construirLista("periodosAnuales", agendas.periodosAnuales,
                   [](const Valor& pk, const Valor& f) { PeriodoAnual::crear(pk, f); });
    construirLista("periodosDiarios", agendas.periodosDiarios,
                   [](const Valor& pk, const Valor& f) { PeriodoDiario::crear(pk, f); });
    construirLista("climas", tablas.climas, [](const Valor& pk, const Valor& f) { Clima::crear(pk, f); });
    construirLista("valoresMensuales", tablas.valoresMensuales,
                   [](const Valor& pk, const Valor& f) { ValoresMensuales::crear(pk, f); });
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
