#include "librerias/interfazTesk_v23441/caes/seleccionFichas.h"

namespace interfazTesk::caes {

namespace {

constexpr double kUmbralEnvolvente = 25.0;

}  // namespace

std::vector<std::string_view> fichasSeleccionadas(bool residencial, const CambiosConjunto& c,
                                                  const std::function<double()>& porcentaje) {
  const auto canarias = [&](std::string_view peninsula, std::string_view islas) {
    return c.estaEnCanarias ? islas : peninsula;
  };
  std::vector<std::string_view> r;
  if (c.medidaMejoraInstalaciones) {
    if (residencial) {
      if ((c.medidaMejoraAislamiento || c.medidaMejoraHueco) && c.hay_cambios_instalacionesTermicas_o_iluminacion)
        return {"Ficha_Res080_envolvente_rehabilitacionProfunda"};
      if (c.hay_cambio_caldera_por_BdC) r.push_back("Ficha_Res060_instalacion_bombaDeCalor");
      if (c.hay_cambios_instalaciones_SolarTermicaACS) r.push_back("Ficha_Res030_instalacion_solarTermica");
      if (c.hay_cambios_instalaciones_iluminacion) r.push_back("Ficha_Ter030_instalacion_luminariasLED");
      return r;
    }
    if (c.medidaMejoraAislamiento || c.medidaMejoraHueco) return {"Ficha_Ter080_envolvente_rehabilitacionProfunda"};
    if (c.hay_cambios_instalaciones_iluminacion) return {"Ficha_Ter030_instalacion_luminariasLED"};
    return r;
  }
  if (porcentaje() <= kUmbralEnvolvente) {
    if (residencial) {
      if (c.medidaMejoraAislamiento)
        return {canarias("Ficha_Res020_envolvente_reformaMenos25", "Ficha_Res021_envolvente_reformaMenos25")};
      if (c.medidaMejoraHueco)
        return {canarias("Ficha_Res070_envolvente_renovacionHuecos", "Ficha_Res071_envolvente_renovacionHuecos")};
      return r;
    }
    if (c.medidaMejoraHueco)
      return {canarias("Ficha_Ter060_envolvente_renovacionHuecos", "Ficha_Ter061_envolvente_renovacionHuecos")};
    if (c.medidaMejoraAislamiento)
      return {canarias("Ficha_Ter020_envolvente_reformaMenos25", "Ficha_Ter021_envolvente_reformaMenos25")};
    return r;
  }
  if (porcentaje() > kUmbralEnvolvente) {
    if (residencial)
      return {canarias("Ficha_Res010_envolvente_reformaMas25", "Ficha_Res011_envolvente_reformaMas25")};
    return {canarias("Ficha_Ter010_envolvente_reformaMas25", "Ficha_Ter011_envolvente_reformaMas25")};
  }
  return r;
}

}  // namespace interfazTesk::caes
