/*
 * Takes the installed lighting power of the base project and of the improved state, and derives
 * the yearly hours of use from the chosen activity. One table supplies both the choices offered
 * for the activity and the hours looked up later. The powers are stored by the calculation, while
 * the hours are looked up each time the data dictionary is built.
 */
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"

#include <array>
#include <utility>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::redondear;
using namespace modelosBase;

namespace {

// The names are both the selectable values and the lookup keys, so renaming one leaves sheets
// stored with the old name without hours.
constexpr std::array<std::pair<const char*, int>, 8> kHorasDeUso{{
    {"Oficinas", 2500},
    {"Edificios educativos", 2000},
    {"Hospitales", 5000},
    {"Hoteles", 5000},
    {"Restaurantes", 2500},
    {"Instalaciones deportivas", 4000},
    {"Comercio mayorista y minorista", 5000},
    {"Industrias de fabricación", 4000},
}};

}  // namespace

const Clase& Ficha_Ter030_instalacion_luminariasLED::clase() {
  static const Clase c(Clase::Tipo<Ficha_Ter030_instalacion_luminariasLED>{}, "Ficha_Ter030_instalacion_luminariasLED",
                       {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Ter030_instalacion_luminariasLED;
                         // Filling the choices from the table keeps them in step with
                         // tiempo_utilizacion: a new row becomes selectable and has its hours at
                         // once. The default "Oficinas" has to remain one of the rows.
                         std::vector<Valor> actividades;
                         for (const auto& [a, h] : kHorasDeUso) actividades.emplace_back(a);
                         c.registroPropio()
                             .campo("potencia_nueva", &F::potencia_nueva,
                                    FloatField().verbose_name("Potencia nueva [kW]").default_(0.0))
                             .campo("potencia_anterior", &F::potencia_anterior,
                                    FloatField().verbose_name("Potencia anterior [kW]").default_(0.0))
                             .campo("actividad", &F::actividad,
                                    ChoiceField().required().default_(Valor("Oficinas")).choices(actividades));
                       });
  return c;
}

void Ficha_Ter030_instalacion_luminariasLED::get_parametros_calculo() {
  ConjuntoMedidaMejora& s = conjunto();
  // Dividing by 1000 before rounding keeps single units of the source figure: 12345 becomes
  // 12.345.
  potencia_anterior = redondear(proyecto().potenciaInstaladaIluminacion() / 1000, 3);
  // An improved project takes precedence; without one the set itself supplies the power, so this
  // sheet also works on a set that has not been converted.
  const auto mejorado = s.proyectoMejorado.get();
  const double nueva = (mejorado ? mejorado->potenciaInstaladaIluminacion() : s.potenciaInstaladaIluminacion()) / 1000;
  potencia_nueva = redondear(nueva, 3);
}

int Ficha_Ter030_instalacion_luminariasLED::tiempo_utilizacion() const {
  // The match is exact, including accents and capitals. The type is tested before texto() is read,
  // so a value that is not text ends in the error below.
  for (const auto& [a, horas] : kHorasDeUso)
    if (actividad.esTexto() && actividad.texto() == a) return horas;
  throw comun::ErrorComplemento(
      modelosBase::lineaRechazo(nombreMostrado(), comun::traducido("Actividad"),
                                comun::traducidoCon("{} no tiene horas de uso", {comun::valorMostrado(actividad)})));
}

Valor Ficha_Ter030_instalacion_luminariasLED::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("potencia_anterior"), potencia_anterior);
  d.dicc().asignar(Valor("potencia_nueva"), potencia_nueva);
  // Throws for an activity outside the table, in which case no dictionary is returned.
  d.dicc().asignar(Valor("tiempo_utilizacion"), Valor(tiempo_utilizacion()));
  d.dicc().asignar(Valor("justificacion"), Valor(std::string(kSituacionDePartida) + kTrasLaActuacion));
  return d;
}

}  // namespace interfazTesk::caes
