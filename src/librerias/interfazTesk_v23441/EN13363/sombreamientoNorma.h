#pragma once
// Total solar energy transmittance of a glazing with a solar protection device, by the simplified
// method of EN 13363-1. Nothing is clamped: results outside 0…1 are returned as computed.

namespace interfazTesk::EN13363 {

struct DatosProteccionSolar {
  double Ug = 0.0;    // glazing U, W/m²K; must be given (0 cannot be computed with)
  double g = 0.0;     // total solar energy transmittance of the glazing alone
  double T_eB = 0.0;  // solar transmittance of the device
  double R_eB = 0.1;  // solar reflectance of the device
};

// Each throws ErrorComplemento for Ug 0 or a zero denominator of the combined coefficient G.
double dispositivoProteccionSolarExterior(const DatosProteccionSolar& datos);
double dispositivoProteccionSolarInterior(const DatosProteccionSolar& datos);
// Inside slat blind at 45°: transmittance and reflectance corrected first, both from the given ones.
double dispositivoProteccionSolarInteriorLamas45(const DatosProteccionSolar& datos);

}  // namespace interfazTesk::EN13363
