#pragma once
// The calendar fixtures: the 46 usage calendars the ISO 52016 drivers look up by name.

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace generadorISO52016 {

using PerfilDiario = std::array<double, 24>;  // hour 0 = 00:00-01:00

// A span of days (2016 numbering, both ends included) with the weekdays it applies on (Monday first)
// and the day's hourly values.
struct PeriodoCalendario {
  int diaDesde, mesDesde, diaHasta, mesHasta;
  std::array<bool, 7> dias;
  PerfilDiario perfil;
};

struct DefinicionCalendario {
  std::string nombre;
  std::string tipoCalendario;
  std::vector<PeriodoCalendario> periodos;

  // Adds the span; a span across the new year (1 October to 31 May) becomes two, since a single period
  // written so would cover no day.
  void anadir(int diaDesde, int mesDesde, int diaHasta, int mesHasta, std::array<bool, 7> dias,
              const PerfilDiario& perfil);
  // Whole-year periods from one profile per weekday (Monday first), one period per distinct profile.
  void anadirSemana(const std::array<PerfilDiario, 7>& porDia);
};

// The calendars, from the residential usage profile in `datos`/perfiles.
std::vector<DefinicionCalendario> definirCalendarios(const std::filesystem::path& datos);

// The hourly internal-gain schedules of the hourly model, as (file name without ".json", JSON text):
// "cargasInternasResidencial" and "cargasInternasIntensidad <level> - <hours>", one row [W/m² of gains
// without lighting, share of the lighting on] per simulated hour, December first as warm-up, day 0
// (1 January) a Monday.
std::vector<std::pair<std::string, std::string>> cargasInternasHorarias(const std::filesystem::path& datos);

// The three fixture lists (calendarios, periodosAnuales, periodosDiarios). A period whose last day
// comes before its first throws ErrorComplemento: it would cover nothing.
std::array<comun::Valor, 3> listasCalendarios(const std::vector<DefinicionCalendario>& calendarios);

}  // namespace generadorISO52016
