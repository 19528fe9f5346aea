/*
 * Builds schedule records by hand, so that a test needs no stored project. Each helper gathers its
 * fields in a dictionary and hands it, with a primary key, to the record class's crear. The
 * records are linked upwards through idQTL: a daily period needs its annual period and that one
 * needs its calendar, so they are made from the top down. The registries are shared by the whole
 * process, so vaciarRegistros is there to part one test from the next.
 */
#pragma once
// Helpers of the ISO 52016 tests: fixture rows and hand-made calendars.

#include <initializer_list>
#include <memory>
#include <utility>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"

namespace interfazTesk::iso52016::pruebas {

// The entries of an initializer list are const, so each value is copied into the dictionary; only
// the finished dictionary is moved.
inline comun::Valor dicc(std::initializer_list<std::pair<const char*, comun::Valor>> entradas) {
  comun::Diccionario d;
  for (const auto& [k, v] : entradas) d.asignar(comun::Valor(k), v);
  return comun::Valor::diccionario(std::move(d));
}

// The loop over a braced list compiles only while the six registries have one common type. MatA's
// registry is not among them.
inline void vaciarRegistros() {
  for (auto* r : {&ValoresMensuales::objects(), &Clima::objects(), &PeriodoDiario::objects(),
                  &PeriodoAnual::objects(), &Calendario::objects(), &CalendarioConsigna::objects()})
    r->reset();
}

// Calls that leave out pk share the key 1, so a test with two calendars passes its own keys.
inline std::shared_ptr<Calendario> calendario(const char* nombre, long pk = 1) {
  return Calendario::crear(comun::Valor(pk), dicc({{"nombre", nombre},
                                                   {"proyecto", comun::Valor()},
                                                   {"tipoCalendario", "ventilacion"},
                                                   {"soloLectura", true}}));
}

// Weekday flags, Monday first.
using Dias = std::array<bool, 7>;
inline constexpr Dias todosLosDias{true, true, true, true, true, true, true};

// Day comes before month in both dates: periodo(c, 1, 1, 1, 31, 12) runs from 1 January to 31
// December.
inline std::shared_ptr<PeriodoAnual> periodo(const Calendario& c, long pk, int diaDesde, int mesDesde, int diaHasta,
                                             int mesHasta, Dias dias = todosLosDias) {
  return PeriodoAnual::crear(comun::Valor(pk), dicc({{"calendario", c.idQTL},
                                                     {"diaDesde", diaDesde},
                                                     {"mesDesde", mesDesde},
                                                     {"diaHasta", diaHasta},
                                                     {"mesHasta", mesHasta},
                                                     {"esElPeriodoPorDefecto", false},
                                                     {"lunes", dias[0]},
                                                     {"martes", dias[1]},
                                                     {"miercoles", dias[2]},
                                                     {"jueves", dias[3]},
                                                     {"viernes", dias[4]},
                                                     {"sabado", dias[5]},
                                                     {"domingo", dias[6]},
                                                     {"festivo", false}}));
}

// Only the end can fall within an hour, as the start minute is fixed at 0: horaFinal 8 with
// minutoFinal 30 ends at 8:30.
inline std::shared_ptr<PeriodoDiario> diario(const PeriodoAnual& p, long pk, comun::Valor horaInicial,
                                             comun::Valor horaFinal, comun::Valor valor,
                                             comun::Valor minutoFinal = 0) {
  return PeriodoDiario::crear(comun::Valor(pk), dicc({{"periodoAnual", p.idQTL},
                                                      {"horaInicial", horaInicial},
                                                      {"minutoInicial", 0},
                                                      {"horaFinal", horaFinal},
                                                      {"minutoFinal", minutoFinal},
                                                      {"valor", valor}}));
}

}  // namespace interfazTesk::iso52016::pruebas
