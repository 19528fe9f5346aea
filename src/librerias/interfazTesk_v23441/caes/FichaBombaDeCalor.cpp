/*
 * Computes the heat-pump sheets from the heat pumps that a measure set adds to the improved
 * project. The changes of equipment give keys of name and type; each key is matched to an
 * installation of the improved project, and the matches are summed separately for hot water and
 * for heating. The sums become area-weighted performances, a covered hot-water demand and a heated
 * area, stored rounded in the sheet's fields. get_dict_datos() only reads those fields, so
 * get_parametros_calculo() has to run before it.
 */
#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/claseFicha.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/caes/cambiosGeneradores.h"
#include "librerias/interfazTesk_v23441/caes/resultadosCaes.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::redondear;
using namespace modelosBase;

// TER100 shares these fields through inheritance.
const Clase& Ficha_Res060_instalacion_bombaDeCalor::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res060_instalacion_bombaDeCalor>{}, "Ficha_Res060_instalacion_bombaDeCalor",
                       {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Res060_instalacion_bombaDeCalor;
                         // get_parametros_calculo() does not touch `rendimientoCaldera`: the
                         // record carries 0.92 unless other code writes the field.
                         c.registroPropio()
                             .campo("demandaCalefaccion", &F::demandaCalefaccion,
                                    FloatField().verbose_name("ddaCal").default_(0.0))
                             .campo("demandaACS", &F::demandaACS, FloatField().verbose_name("ddaACS").default_(0.0))
                             .campo("superficie", &F::superficie,
                                    FloatField().verbose_name("superficie calificable").default_(0.0))
                             .campo("rendimientoCaldera", &F::rendimientoCaldera,
                                    FloatField().verbose_name("rendimiento caldera fósil").default_(0.92))
                             .campo("sCOPbdc", &F::sCOPbdc, FloatField().verbose_name("SCOP_Cal").default_(0.0))
                             .campo("sCOPdhw", &F::sCOPdhw, FloatField().verbose_name("SCOP_ACS").default_(0.0));
                       });
  return c;
}

// Takes over the fields, documents and calculation of RES060. Its catalogue row sets it apart, for
// example with a duration of 30 years instead of 15.
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter100_instalacion_bombaDeCalor, Ficha_Res060_instalacion_bombaDeCalor)

void Ficha_Res060_instalacion_bombaDeCalor::getDocumentacion() {
  // The base call comes first to keep the shared documents at the head of the list; without it the
  // sheet would require only the two added below.
  Ficha::getDocumentacion();
  anadirDocumento("Certificado de instalación de la empresa instaladora", false, true);
  anadirDocumento(
      "Copia de la comunicaicón de puesta en funcionamiento de la instalación térmica, no industrial.", false, true);
}

namespace {

// A heat pump the set adds for a service: the first installation of the improved project with the
// key's name and type that serves the service, when its class is one of the two counted.
struct BombaAnadida {
  // `porcCubiertaACS` is a percentage, divided by 100 where it is used, and stays 0.0 for heating.
  double cop = 0.0, superficie = 0.0, porcCubiertaACS = 0.0;
};

// Passes the equipment as the owner of the field, so a bad value is reported against the
// installation and not against the sheet.
double numeroDe(const Valor& v, const EquipoGeneracion& g, const char* nombre) {
  return modelosBase::numeroDeCampo(g, nombre, v);
}

// The first installation that matches name, type and service settles the answer. If it is of
// another class, the search ends with no result, even if a later one would match too.
std::optional<BombaAnadida> bombaAnadida(const Proyecto& mejorado, const Valor& clave, bool deACS) {
  for (const auto& i : comoModelo(mejorado).inversos<modelosBase::Model>("instalaciones")) {
    const auto* g = dynamic_cast<const EquipoGeneracion*>(i.get());
    if (!g || g->nombre != clave[PosicionesCambio::kClaveNombre] || g->tipo != clave[PosicionesCambio::kClaveTipo] || !(deACS ? g->servicioACS : g->servicioCal).verdad())
      continue;
    // The class name is compared as well as the cast because dynamic_cast also accepts derived
    // classes; those are not counted.
    const std::string clase = g->nombreClase();
    Valor cop;
    if (const auto* b = dynamic_cast<const BombaDeCalorConocida*>(g); b && clase == "BombaDeCalorConocida")
      cop = deACS ? b->copACS() : b->copCal();
    else if (const auto* e = dynamic_cast<const BombaDeCalorEstimada*>(g); e && clase == "BombaDeCalorEstimada")
      cop = deACS ? e->copACS() : e->copCal();
    else
      return std::nullopt;
    return BombaAnadida{numeroDe(cop, *g, deACS ? "copACS" : "copCal"),
                        numeroDe(deACS ? g->supACS : g->supCal, *g, deACS ? "supACS" : "supCal"),
                        deACS ? g->porcCubiertaACS() : 0.0};
  }
  return std::nullopt;
}

}  // namespace

// Recomputes every field it writes from zero, so it can be repeated after the set changes.
void Ficha_Res060_instalacion_bombaDeCalor::get_parametros_calculo() {
  const auto mejorados = resultadosMejorados(*this);
  demandaCalefaccion = redondear(numeroResultado(*this, *mejorados, "del conjunto", "ddaNetaCal"), 2);
  // The hot-water result is multiplied by the base area, while the heating demand above is stored
  // without that factor. With 17.256 and 100 m² this gives 1725.6.
  const double demandaNetaACS =
      redondear(numeroResultado(*this, *mejorados, "del conjunto", "ddaNetaACS") * superficieBase(*this), 1);

  double superficieACS = 0.0, copPorSupACS = 0.0, sumaDemandaACS = 0.0;
  // Only the second list, the equipment of the improved case, enters the sums.
  const auto [listadoEquipos_CB_ACS, listadoEquipos_CM_ACS] = cambiosEquiposACS(*this);
  const auto& mejorado = conjunto().proyectoMejorado;
  if (!mejorado) throw comun::ErrorComplemento(comun::traducidoCon("{}: el conjunto no tiene proyecto mejorado", {nombreMostrado()}));
  for (const Valor& tupla : listadoEquipos_CM_ACS)
    if (const auto b = bombaAnadida(proyectoDe(mejorado), tupla, true)) {
      // Each performance is weighted by the area its pump serves: 3.0 over 100 m² and 4.0 over 50
      // m² add up to 500, which divided by 150 m² gives 3.33.
      copPorSupACS += b->cop * b->superficie;
      superficieACS += b->superficie;
      // Each pump adds its covered share: a demand of 2000 with 60 % covered adds 1200.
      sumaDemandaACS += demandaNetaACS * b->porcCubiertaACS / 100;
    }
  double superficieCal = 0.0, copPorSupCal = 0.0;
  const auto [listadoEquipos_CB_Cal, listadoEquipos_CM_Cal] = cambiosEquiposCal(*this);
  for (const Valor& tupla : listadoEquipos_CM_Cal)
    if (const auto b = bombaAnadida(proyectoDe(mejorado), tupla, false)) {
      copPorSupCal += b->cop * b->superficie;
      superficieCal += b->superficie;
    }
  // The test avoids dividing by zero when no added pump counts; the stored performance is then 0.0
  // after rounding.
  sCOPbdc = redondear(superficieCal != 0.0 ? copPorSupCal / superficieCal : 0.000001, 2);
  sCOPdhw = redondear(superficieACS != 0.0 ? copPorSupACS / superficieACS : 0.000001, 2);
  demandaACS = redondear(sumaDemandaACS, 3);
  // This is the heating area alone; the area served with hot water only weights `sCOPdhw`.
  superficie = redondear(superficieCal, 1);
}

// Copies the stored fields as they are; before the calculation they still hold their defaults.
Valor Ficha_Res060_instalacion_bombaDeCalor::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("demandaCalefaccion"), demandaCalefaccion);
  d.dicc().asignar(Valor("demandaACS"), demandaACS);
  d.dicc().asignar(Valor("superficie"), superficie);
  d.dicc().asignar(Valor("rendimientoCaldera"), rendimientoCaldera);
  d.dicc().asignar(Valor("sCOPbdc"), sCOPbdc);
  d.dicc().asignar(Valor("sCOPdhw"), sCOPdhw);
  // These sheets have no explanatory text, so the justification is just the two headings, one
  // after the other.
  d.dicc().asignar(Valor("justificacion"), Valor(std::string(kSituacionDePartida) + kTrasLaActuacion));
  return d;
}

}  // namespace interfazTesk::caes
