/*
 * Holds what an installation contributes to a project, as renewable percentages and yearly energy
 * amounts, and turns it into a figure per unit of surface for each service. The fuel becomes
 * compulsory only when the contribution itself consumes energy. The consumption methods share one
 * formula, which takes the surface from the parent project and the gross demand from the results,
 * so the object needs both before they are called. Its own quantities are read through `numero`,
 * which throws on a bad value instead of counting it as zero.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/listadosWeb.h"

namespace interfazTesk {

using comun::_N;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

namespace {

// Each name serves both as keyword and as registered field name, so it must match the descriptor
// exactly.
constexpr const char* kCantidades[] = {
    "porcACS",        "porcCal",         "porcRef", "energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal",
    "frioRecuperado", "energiaConsumida"};

// A percentage left out counts as 0, meaning no renewable share, so the field can be optional.
DefinicionCampo porcentaje(const char* etiqueta) {
  return FloatField().required(false).min(0.0).max(100.0).default_(0.0).verbose_name(etiqueta);
}

DefinicionCampo energia(const char* etiqueta) {
  return FloatField().required(false).min(0.0).max(comun::limites::kEnergiaAnual).default_(0.0).verbose_name(etiqueta);
}

}  // namespace

const Clase& ContribucionEnergetica::clase() {
  static const Clase c(
      Clase::Tipo<ContribucionEnergetica>{}, "ContribucionEnergetica", {&Instalacion::clase()}, [](Clase& c) {
        using C = ContribucionEnergetica;
        c.registroPropio()
            .campo("porcACS", &C::porcACS, porcentaje(_N("Porcentaje renovable de ACS [%]")))
            .campo("porcCal", &C::porcCal, porcentaje(_N("Porcentaje renovable de calefacción [%]")))
            .campo("porcRef", &C::porcRef, porcentaje(_N("Porcentaje renovable de refrigeración [%]")))
            .campo("energiaGenerada", &C::energiaGenerada, energia(_N("Energía eléctrica generada [kWh]")))
            .campo("calorRecuperadoACS", &C::calorRecuperadoACS, energia(_N("Calor recuperado para ACS [kWh]")))
            .campo("calorRecuperadoCal", &C::calorRecuperadoCal, energia(_N("Calor recuperado para calefacción [kWh]")))
            .campo("frioRecuperado", &C::frioRecuperado, energia(_N("Energía recuperada para refrigeración [kWh]")))
            .campo("energiaConsumida", &C::energiaConsumida, energia(_N("Energía consumida [kWh]")))
            .campo("combustible", &C::combustible,
                   ChoiceField()
                       .required(false)
                       .verbose_name("Combustible")
                       .choices(opcionesDelHost(tesk::Calculos::listadosWeb::listadoCombustibles())))
            .validador("combustible", &C::validador_combustible);
      });
  return c;
}

std::shared_ptr<ContribucionEnergetica> ContribucionEnergetica::crear(const Argumentos& argumentos) {
  return crearConArgumentos<ContribucionEnergetica>(argumentos);
}

void ContribucionEnergetica::inicializar(const Argumentos& argumentos) {
  Instalacion::inicializar(argumentos);
  for (const char* clave : kCantidades)
    if (const Valor* v = argumento(argumentos, clave)) asignar(clave, *v);
  if (const Valor* v = argumento(argumentos, "combustible")) combustible = *v;
}

// Booleans are refused explicitly so that a true value cannot slip into the sums as 1. The error
// names the field and shows its value.
double ContribucionEnergetica::numero(const Valor& valor, const std::string& campo) const {
  if (!valor.esNumero() || valor.esBooleano())
    throw ErrorComplemento(descripcion() + ": " + campo + " no es un número: " + comun::valorMostrado(valor));
  return valor.numero();
}

std::vector<std::string> ContribucionEnergetica::validador_combustible(const OpcionesValidacion&) {
  auto descriptor = getInstanciaDescriptor("combustible");
  // Writing the test as a negated comparison also sends a NaN to the optional branch. In that
  // branch the fuel's value is not examined at all. A consumption that is not a number throws here
  // instead of adding to the error list.
  if (!(numero(energiaConsumida, "energiaConsumida") > 0.0)) {
    descriptor.setRequired(false);
    return {};
  }
  // Must come before the errors are requested, since they are drawn from this object's descriptor.
  descriptor.setRequired(true);
  return getListaErroresDeDescriptor("combustible");
}

// Stops at the first share that is not zero, so a bad value in a later field goes unnoticed by
// that call.
bool ContribucionEnergetica::checkRenovable() const {
  for (const char* campo : {"porcACS", "porcCal", "porcRef"})
    if (numero(valor(campo), campo) != 0.0) return true;
  return false;
}

bool ContribucionEnergetica::checkGeneracionElectricidad() const {
  for (const char* campo :
       {"energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal", "frioRecuperado", "energiaConsumida"})
    if (numero(valor(campo), campo) != 0.0) return true;
  return false;
}

// With heating and cooling at zero, a renewable share can only come from hot water. Shares of 60,
// 0 and 0 with no energy amounts give true; 60, 20 and 0 give false.
bool ContribucionEnergetica::esSolarTermicaACS() const {
  return checkRenovable() && !checkGeneracionElectricidad() && numero(porcCal, "porcCal") == 0.0 &&
         numero(porcRef, "porcRef") == 0.0;
}

double ContribucionEnergetica::consumo(const Valor& recuperado, const char* nombreRecuperado, const Valor& porcentaje,
                                       const char* servicio) const {
  const auto proyectoPadre = padre();
  // This is a reference into the project, so the parent stays held in a local while it is used.
  const Valor& superficie = camposDe(*proyectoPadre).superficie;
  // Zero is refused along with negative values because the surface is the divisor below.
  if (!superficie.esNumero() || superficie.numero() <= 0.0)
    throw ErrorComplemento(
        descripcion() + ": la superficie del proyecto no es un número positivo: " + comun::valorMostrado(superficie));
  // The service suffix completes the attribute name: "ACS" reads `ddaBrutaACS`, and the same
  // suffix yields `porcACS` in the error text.
  const Valor demanda = resultados()->atributo(std::string("ddaBruta") + servicio);
  const double porSuperficie = numero(recuperado, nombreRecuperado) / superficie.numero();
  // Recovering 2000 kWh over a surface of 100 gives 20; a 50 % share of a demand of 30 adds 15,
  // for a total of 35. Only the recovered amount is divided by the surface, so the demand must
  // already be per unit of surface.
  return porSuperficie + numero(porcentaje, std::string("porc") + servicio) *
                             numero(demanda, std::string("ddaBruta") + servicio) / 100.0;
}

double ContribucionEnergetica::consumoACS() const {
  return consumo(calorRecuperadoACS, "calorRecuperadoACS", porcACS, "ACS");
}
double ContribucionEnergetica::consumoCal() const {
  return consumo(calorRecuperadoCal, "calorRecuperadoCal", porcCal, "Cal");
}
// Cooling's recovered amount does not follow the `calorRecuperado` naming, which is why the field
// name is passed separately from the suffix.
double ContribucionEnergetica::consumoRef() const { return consumo(frioRecuperado, "frioRecuperado", porcRef, "Ref"); }

}  // namespace interfazTesk
