/*
 * Declares the thermostat week's seven fields with their defaults and bounds, and turns the stored
 * hours and repetitions into shares of a week. Three methods give one set-back's share each, and
 * fraccionTiempoConsigna gives what is left for the normal set point. They read the fields at each
 * call and keep no result, so a changed field shows at once.
 */
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"

namespace interfazTesk::iso52016 {

using namespace modelosBase;

namespace {
constexpr double horasSemana = 168.0;
}

const Clase& CalendarioConsigna::clase() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const Clase c(Clase::Tipo<CalendarioConsigna>{}, "CalendarioConsigna", {&Model::clase()}, [](Clase& c) {
    using C = CalendarioConsigna;
    c.registroPropio()
        .campo("temperaturaConsigna", &C::temperaturaConsigna, FloatField().default_(20.0).min(-100.0).max(100))
        .campo("temperaturaReducida", &C::temperaturaReducida, FloatField().default_(27.0).min(-100.0).max(100))
        .campo("numeroHorasDiariosReduccionDuranteLaNoche", &C::numeroHorasDiariosReduccionDuranteLaNoche,
               FloatField().default_(8.0).min(0.0).max(24.0).verbose_name(
                   "¿Se reduce la consigna durante la noche? Indicad la duración"))
        .campo("numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana",
               &C::numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana, FloatField().default_(7.0).min(0.0).max(7.0))
        .campo("numeroHorasDiariosReduccionDuranteElDia", &C::numeroHorasDiariosReduccionDuranteElDia,
               FloatField().default_(0.0).min(0.0).max(24.0).verbose_name(
                   "¿Se reduce la consigna durante el día? Indicad la duración"))
        .campo("numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana",
               &C::numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana, FloatField().default_(0.0).min(0.0).max(7.0))
        .campo("numeroHorasSemanalesReduccionDuranteElFinDeSemana",
               &C::numeroHorasSemanalesReduccionDuranteElFinDeSemana,
               FloatField().default_(0.0).min(0.0).max(48.0).verbose_name(
                   "¿Se reduce la consigna durante el fin de semana? Indicad la duración (max. 48 h)"));
  });
  return c;
}

// Hours per night times nights per week, over 168: the defaults give 8 * 7 / 168 = 0.333.
double CalendarioConsigna::fraccionTiempoReduccionNocturna() const {
  return numeroHorasDiariosReduccionDuranteLaNoche.numero() *
         numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana.numero() / horasSemana;
}

double CalendarioConsigna::fraccionTiempoReduccionDiurna() const {
  return numeroHorasDiariosReduccionDuranteElDia.numero() *
         numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana.numero() / horasSemana;
}

// Already a weekly total, so no repetition count multiplies it: 48 h gives 48 / 168 = 0.286.
double CalendarioConsigna::fraccionTiempoReduccionFinDeSemana() const {
  return numeroHorasSemanalesReduccionDuranteElFinDeSemana.numero() / horasSemana;
}

// Subtracts the same three products the set-back methods use, so a change to one of them must be
// made here too. The defaults give (168 - 56 - 0 - 0) / 168 = 0.667. Set-backs that together
// exceed 168 h make the result negative.
double CalendarioConsigna::fraccionTiempoConsigna() const {
  return (horasSemana -
          numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana.numero() *
              numeroHorasDiariosReduccionDuranteLaNoche.numero() -
          numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana.numero() * numeroHorasDiariosReduccionDuranteElDia.numero() -
          numeroHorasSemanalesReduccionDuranteElFinDeSemana.numero()) /
         horasSemana;
}

}  // namespace interfazTesk::iso52016
