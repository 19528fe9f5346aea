/*
 * Estimates the yearly solar thermal energy of the base project and of the improved one from the
 * share of demand that their contributions cover. The calculation first has the set converted,
 * then runs the same sum twice, pairing each project with its own results. Both runs use the base
 * floor area, and the stored energies are later copied into the data dictionary.
 */
#include "librerias/interfazTesk_v23441/caes/FichaSolarTermica.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/resultadosCaes.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::redondear;
using namespace modelosBase;

const Clase& Ficha_Res030_instalacion_solarTermica::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res030_instalacion_solarTermica>{}, "Ficha_Res030_instalacion_solarTermica",
                       {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Res030_instalacion_solarTermica;
                         c.registroPropio()
                             .campo("e_st_nueva", &F::e_st_nueva,
                                    FloatField()
                                        .verbose_name("Energía solar térmica aportada por la instalación al año")
                                        .default_(0.0))
                             .campo("e_st_anterior", &F::e_st_anterior,
                                    FloatField()
                                        .verbose_name("Energía solar térmica que aportaba la instalación anterior al año")
                                        .default_(0.0));
                       });
  return c;
}

namespace {

// Adds up hot water, heating and cooling over the contributions that qualify, and rounds just the
// final sum. The project and the results must describe the same state. With no qualifying
// contribution the answer is 0 and the demands are not read.
double energiaSolar(const Ficha& ficha, const Proyecto& p, const tesk::DatosResultados& r, const char* cuales,
                    double superficie) {
  double acs = 0.0, cal = 0.0, ref = 0.0;
  for (const auto& i : p.contribucionesEnergeticas()) {
    const auto* c = dynamic_cast<const ContribucionEnergetica*>(i.get());
    // The list can hold other kinds of contribution, for which the cast gives null; those and the
    // ones that are not solar thermal hot water are skipped.
    if (!c || !c->esSolarTermicaACS()) continue;
    // A share that is not a number stops the calculation with an error naming the sheet, the
    // contribution and the field, instead of counting as zero.
    const auto porc = [&](const Valor& v, const char* campo) {
      if (!v.esNumero())
        throw comun::ErrorComplemento(ficha.nombreMostrado() + ": " +
                                      interfazTesk::lineaRechazoCampo(*c, campo, comun::motivoNoNumero(v)));
      return v.numero();
    };
    // Shares are percentages: 60 % of a gross demand of 20 over 100 m² gives 60 × 20 / 100 × 100 =
    // 1200 kWh.
    acs += porc(c->porcACS, "porcACS") * numeroResultado(ficha, r, cuales, "ddaBrutaACS") / 100.0 * superficie;
    cal += porc(c->porcCal, "porcCal") * numeroResultado(ficha, r, cuales, "ddaBrutaCal") / 100.0 * superficie;
    ref += porc(c->porcRef, "porcRef") * numeroResultado(ficha, r, cuales, "ddaBrutaRef") / 100.0 * superficie;
  }
  return redondear(acs + cal + ref, 1);
}

}  // namespace

void Ficha_Res030_instalacion_solarTermica::get_parametros_calculo() {
  // Conversion comes first because the next call reads the set's improved project and its results.
  conjunto().convierteEnCasoBase();
  calculoSobreProyectoMejorado();
}

void Ficha_Res030_instalacion_solarTermica::calculoSobreProyectoMejorado() {
  const double s = superficieBase(*this);
  // Stored before the improved project is checked, so the earlier energy is kept even when the
  // check below throws.
  e_st_anterior = energiaSolar(*this, proyecto(), *resultadosBase(*this), "del caso base", s);
  const auto mejorado = conjunto().proyectoMejorado.get();
  if (!mejorado) throw comun::ErrorComplemento(comun::traducidoCon("{}: el conjunto no tiene proyecto mejorado", {nombreMostrado()}));
  e_st_nueva = energiaSolar(*this, *mejorado, *resultadosMejorados(*this), "del conjunto", s);
}

Valor Ficha_Res030_instalacion_solarTermica::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("e_st_anterior"), e_st_anterior);
  d.dicc().asignar(Valor("e_st_nueva"), e_st_nueva);
  // The justification here is just the two shared headings joined, with no figures between them.
  d.dicc().asignar(Valor("justificacion"), Valor(std::string(kSituacionDePartida) + kTrasLaActuacion));
  return d;
}

}  // namespace interfazTesk::caes
