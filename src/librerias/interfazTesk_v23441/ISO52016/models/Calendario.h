#pragma once
// Usage calendars: a Calendario gives one value to every hour of a year through its annual periods
// (PeriodoAnual: a span of days and the weekdays it applies on), each holding daily periods
// (PeriodoDiario: a span of whole hours and their value).
//
// Period bounds are numbered in the leap year 2016 whatever year a series is asked for (29 February =
// day 59, 31 December = day 365); a year sets only the weekday of 1 January. Reverse lists: `periodos`
// of a calendar (its annual periods) and of an annual period (its daily periods), in creation order;
// a later period wins where periods overlap.

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

class PeriodoAnual;
class PeriodoDiario;

using Fecha = std::chrono::year_month_day;

class Calendario : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor idQTL;  // fixture key
  comun::Valor nombre;
  comun::Valor proyecto, tipoCalendario, soloLectura;  // kept as the fixture gives them

  // From one fixture row; a field missing from `fields` throws and registers nothing.
  static std::shared_ptr<Calendario> crear(const comun::Valor& idQTL, const comun::Valor& fields);

  std::string repr() const override;  // the name
  // "copia - N", N = calendars registered + 1.
  static std::string getNombreCalendario();

  std::vector<std::shared_ptr<PeriodoAnual>> periodos() const;

  // Days from 1 January of `anno` to the date (proleptic Gregorian); an impossible date throws.
  static int getDiaDelAnno(int dia, int mes, int anno = 2016);
  // Hour i of the year from 00:00 on 1 January: 8760 values, 8784 when a period writes 31 December;
  // 0 where no period writes. `anno` (1 to 9999) sets the weekdays only.
  std::vector<double> getArrayAnual(int anno = 2016) const;

  // Hours from the start of `fechaInicio` to the end of the day before `fechaFinal`; a span over years
  // repeats the first year's annual array.
  std::vector<double> getArrayEntreFechas(Fecha fechaInicio = defectoInicio(),
                                          Fecha fechaFinal = defectoFinal()) const;
  // Four values per hour: the hour's value with `modo` "repeticion", else a quarter of it.
  std::vector<double> getArrayEntreFechasValoresCuartoHorarios(Fecha fechaInicio = defectoInicio(),
                                                               Fecha fechaFinal = defectoFinal(),
                                                               const comun::Valor& modo = "repeticion") const;
  // The 2016 annual array in groups of 24 hours (365 or 366) and their means.
  std::vector<std::vector<double>> getValoresDiarios() const;
  std::vector<double> getValoresMediosDiarios() const;
  // Twelve months cut from the year-1 annual array (February 29 days, December 30) and their means.
  std::vector<std::vector<double>> getValoresMensuales() const;
  std::vector<double> getValoresMediosMensuales() const;

  // The distinct values of the daily periods, by first appearance, and the hours of the 2016 annual
  // array that hold each.
  std::vector<comun::Valor> getValoresDistintosEnElCalendario() const;
  std::vector<std::pair<comun::Valor, long>> getNumeroDeHorasDeCadaValor() const;
  // Smallest / largest daily-period value; 1.0e15 / -1.0e15 when there is none.
  comun::Valor valorMinimo() const;
  comun::Valor valorMaximo() const;
  // Arithmetic mean; 0.0 for an empty list.
  static double valorMedio(std::span<const double> lista = {});

  static constexpr Fecha defectoInicio() { return Fecha{std::chrono::year{1}, std::chrono::January, std::chrono::day{1}}; }
  static constexpr Fecha defectoFinal() { return Fecha{std::chrono::year{1}, std::chrono::December, std::chrono::day{31}}; }
};

class PeriodoAnual : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Calendario> calendario;
  comun::Valor idQTL;
  comun::Valor diaDesde, mesDesde, diaHasta, mesHasta;  // first and last day, included
  comun::Valor esElPeriodoPorDefecto, festivo;          // kept as the fixture gives them
  comun::Valor lunes, martes, miercoles, jueves, viernes, sabado, domingo;

  // From one fixture row; the calendar is the one whose idQTL is fields["calendario"], or none.
  static std::shared_ptr<PeriodoAnual> crear(const comun::Valor& idQTL, const comun::Valor& fields);

  // "<calendar>_hasta_el_<day>_del_<month> - <id>", or "Calendario" when it cannot be formed.
  std::string repr() const override;

  std::vector<std::shared_ptr<PeriodoDiario>> periodos() const;
  // The 24 hourly values of one day of the period; 0 where no daily period writes. An hour outside
  // 0-23 throws.
  std::vector<double> getArrayDiario() const;
  // Whether the period applies on a weekday code (0 Sunday, 1 Monday … 6 Saturday).
  bool aplicaEnDia(int codigoDiaSemana) const;
};

class PeriodoDiario : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<PeriodoAnual> periodoAnual;
  comun::Valor idQTL;
  comun::Valor horaInicial, minutoInicial, horaFinal, minutoFinal;  // whole hours count; minutes do not
  comun::Valor valor;

  // From one fixture row; the annual period is the one whose idQTL is fields["periodoAnual"], or none.
  static std::shared_ptr<PeriodoDiario> crear(const comun::Valor& idQTL, const comun::Valor& fields);

  // "<annual period>_hasta_las_<hour>:<minute> -<id>", or "Periodo diario" when it cannot be formed.
  std::string repr() const override;
};

}  // namespace interfazTesk::iso52016
