#include "librerias/interfazTesk_v23441/caes/seleccionFichas.h"

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::caes {

namespace {

constexpr double kUmbralEnvolvente = 25.0;

}  // namespace

CambiosConjunto recogerCambios(ConjuntoMedidaMejora& conjunto) {
  const auto proyecto = conjunto.proyecto.get();
  if (!proyecto) throw comun::ErrorComplemento("El conjunto «" + conjunto.nombre.str() + "» no tiene proyecto");
  CambiosConjunto c{.estaEnCanarias = proyecto->estaEnCanarias()};
  if (conjunto.nombreClase() == "ConjuntoMedidaMejoraEdificioCompleto") {
    auto& completo = static_cast<ConjuntoMedidaMejoraEdificioCompleto&>(conjunto);
    c.medidaMejoraAislamiento = completo.esMejoraAislamiento();
    c.medidaMejoraHueco = completo.esMejoraHuecos();
    const bool termicas = completo.esMejoraInstalacionesTermicas();
    c.hay_cambio_caldera_por_BdC = completo.hay_cambio_caldera_por_BdC();
    c.hay_cambios_instalaciones_SolarTermicaACS = completo.hay_cambios_instalaciones_SolarTermicaACS();
    c.hay_cambios_instalaciones_iluminacion = completo.hay_cambios_instalaciones_iluminacion();
    c.hay_cambios_instalacionesTermicas_o_iluminacion = termicas;
    c.medidaMejoraInstalaciones = termicas || c.hay_cambio_caldera_por_BdC ||
                                  c.hay_cambios_instalaciones_SolarTermicaACS || c.hay_cambios_instalaciones_iluminacion;
    return c;
  }
  for (const auto& medida : conjunto.inversos<MedidaMejora>("medidas")) {
    const std::string clase = medida->nombreClase();
    if (clase == "MedidaMejoraAislamiento") c.medidaMejoraAislamiento = true;
    if (clase == "MedidaMejoraHueco") c.medidaMejoraHueco = true;
    if (clase != "MedidaMejoraInstalaciones") continue;
    const auto& instalaciones = static_cast<const MedidaMejoraInstalaciones&>(*medida);
    c.medidaMejoraInstalaciones = true;
    c.hay_cambios_instalacionesTermicas_o_iluminacion |= instalaciones.hay_cambios_instalacionesTermicas_o_iluminacion();
    c.hay_cambio_caldera_por_BdC |= instalaciones.hay_cambio_caldera_por_BdC();
    c.hay_cambios_instalaciones_SolarTermicaACS |= instalaciones.hay_cambios_instalaciones_SolarTermicaACS();
    c.hay_cambios_instalaciones_iluminacion |= instalaciones.hay_cambios_instalaciones_iluminacion();
  }
  return c;
}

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
