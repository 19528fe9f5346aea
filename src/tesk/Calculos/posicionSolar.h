#pragma once
// Position of the sun by EN ISO 52010-1 (declination, equation of time, hour angle), in the host's
// angle convention: azimuth 0 south, east negative, west positive; degrees.

namespace tesk::Calculos {

struct PosicionSolar {
  double altura;   // elevation above the horizon
  double acimut;   // -180 … 180
};

// Solar time (hours) of a local standard time of day `hora` on day `dia` (1 … 365) at a longitude
// (east positive) whose standard time is that of `longitudReferencia`.
double horaSolar(int dia, double hora, double longitud, double longitudReferencia);

// The sun on day `dia` at solar time `horaSolar` seen from a latitude.
PosicionSolar posicionSolar(int dia, double horaSolar, double latitud);

// Day of the year (1 … 365) of a date of a non-leap year.
int diaDelAno(int mes, int dia);

}  // namespace tesk::Calculos
