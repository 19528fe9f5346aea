/*
 * Computes the envelope sheets in two families: one compares the global K of the base and improved
 * projects, the other the U values that the set gives for its base and improved cases. In both,
 * get_parametros_calculo() first calls convierteEnCasoBase() on the set, then stores rounded
 * figures and a justification text for each situation. get_dict_datos() joins the two texts and
 * refuses to build a record while either is missing, which is how a sheet that was not calculated
 * is noticed.
 */
#include "librerias/interfazTesk_v23441/caes/FichaEnvolvente.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/claseFicha.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::redondear;
using namespace modelosBase;

// The justification texts are not registered here: they are optional strings that stay empty until
// the calculation fills them.
const Clase& Ficha_Res010_envolvente_reformaMas25::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res010_envolvente_reformaMas25>{}, "Ficha_Res010_envolvente_reformaMas25",
                       {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Res010_envolvente_reformaMas25;
                         c.registroPropio()
                             .campo("K_casoBase", &F::K_casoBase, FloatField().verbose_name("K_casoBase").default_(0.0))
                             .campo("K_cM", &F::K_cM, FloatField().verbose_name("K_cM: caso mejorado").default_(0.0))
                             .campo("superficieEnvolvente", &F::superficieEnvolvente,
                                    FloatField().verbose_name("Superficie envolvente").default_(0.0));
                       });
  return c;
}
// The variants reuse the K calculation and differ by catalogue row. TER011 derives from TER010, so
// a change to TER010 reaches it as well.
DEFINIR_FICHA_DE_CATALOGO(Ficha_Res011_envolvente_reformaMas25, Ficha_Res010_envolvente_reformaMas25)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter010_envolvente_reformaMas25, Ficha_Res010_envolvente_reformaMas25)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter011_envolvente_reformaMas25, Ficha_Ter010_envolvente_reformaMas25)

const Clase& Ficha_Res020_envolvente_reformaMenos25::clase() {
  // Same pattern as the K family, with U values in W/m²K in place of K.
  static const Clase c(Clase::Tipo<Ficha_Res020_envolvente_reformaMenos25>{}, "Ficha_Res020_envolvente_reformaMenos25",
                       {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Res020_envolvente_reformaMenos25;
                         c.registroPropio()
                             .campo("u_casoBase", &F::u_casoBase, FloatField().verbose_name("U antes [W/m²K]").default_(0.0))
                             .campo("u_cM", &F::u_cM, FloatField().verbose_name("U después [W/m²K]").default_(0.0))
                             .campo("superficieEnvolvente", &F::superficieEnvolvente,
                                    FloatField().verbose_name("Superficie envolvente").default_(0.0));
                       });
  return c;
}
// As above, TER021 inherits through TER020, and all three use the U calculation of RES020.
DEFINIR_FICHA_DE_CATALOGO(Ficha_Res021_envolvente_reformaMenos25, Ficha_Res020_envolvente_reformaMenos25)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter020_envolvente_reformaMenos25, Ficha_Res020_envolvente_reformaMenos25)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter021_envolvente_reformaMenos25, Ficha_Ter020_envolvente_reformaMenos25)

void Ficha_Res010_envolvente_reformaMas25::get_parametros_calculo() {
  // This step must come before the figures are read. Calling calculoSobreProyectoMejorado()
  // directly leaves it out.
  conjunto().convierteEnCasoBase();
  calculoSobreProyectoMejorado();
}

// Reads the base figures first, then the improved ones, and overwrites the results of an earlier
// run.
void Ficha_Res010_envolvente_reformaMas25::calculoSobreProyectoMejorado() {
  ConjuntoMedidaMejora& s = conjunto();
  const Proyecto& base = proyecto();
  // Three decimals are kept: 0.5678 is stored as 0.568.
  K_casoBase = redondear(base.getCTE2020_HE1_K(), 3);
  K_casoBase_justificacion = base.getCTE2020_HE1_K_justificacion();
  const auto mejorado = s.proyectoMejorado.get();
  // Without an improved project only the base half is written. On a new sheet `K_cM_justificacion`
  // is then still empty, and get_dict_datos() throws naming it.
  if (!mejorado) return;
  K_cM = redondear(mejorado->getCTE2020_HE1_K(), 3);
  // The improved text also lists the rehabilitated envelope elements, on a new line after the
  // explanation of K.
  K_cM_justificacion = mejorado->getCTE2020_HE1_K_justificacion() + "\n" +
                       s.get_listado_elementos_envolvente_rehabilitados_justificacion();
  // The area comes from the base project, not from the improved one, and is stored unrounded.
  superficieEnvolvente = base.superficieEnvolvente();
}

namespace {

// Both texts are examined before throwing, so a single message names everything missing, for
// example "K_casoBase_justificacion, K_cM_justificacion". The comma is added only when the first
// name is already there.
std::string justificacionCompleta(const Ficha& ficha, const std::optional<std::string>& antes, const char* nombreAntes,
                                  const std::optional<std::string>& despues, const char* nombreDespues) {
  std::string faltan;
  if (!antes) faltan += nombreAntes;
  if (!despues) faltan += std::string(faltan.empty() ? "" : ", ") + nombreDespues;
  if (!faltan.empty())
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no tiene {}: sus parámetros no se han calculado", {ficha.nombreMostrado(), faltan}));
  // The optionals are dereferenced only here, after the test above has established that both hold
  // a text. An empty text counts as present.
  return std::string(kSituacionDePartida) + *antes + kTrasLaActuacion + *despues;
}

}  // namespace

Valor Ficha_Res010_envolvente_reformaMas25::get_dict_datos() const {
  // Built before the record, so an incomplete sheet throws without producing a partial dictionary.
  const std::string texto = justificacionCompleta(*this, K_casoBase_justificacion, "K_casoBase_justificacion",
                                                  K_cM_justificacion, "K_cM_justificacion");
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("duracion"), duracion);
  d.dicc().asignar(Valor("K_casoBase"), K_casoBase);
  d.dicc().asignar(Valor("K_cM"), K_cM);
  d.dicc().asignar(Valor("superficieEnvolvente"), superficieEnvolvente);
  d.dicc().asignar(Valor("justificacion"), Valor(texto));
  return d;
}

void Ficha_Res020_envolvente_reformaMenos25::get_parametros_calculo() {
  // Same order as in the K family: the set is prepared before its U values are read.
  conjunto().convierteEnCasoBase();
  calculoSobreProyectoMejorado();
}

// All the figures come from the set; the projects are not consulted here, and there is no early
// return as in the K family.
void Ficha_Res020_envolvente_reformaMenos25::calculoSobreProyectoMejorado() {
  ConjuntoMedidaMejora& s = conjunto();
  u_casoBase = redondear(s.get_UcasoBase(), 3);
  u_casoBase_justificacion = s.get_UcasoBase_justificacion();
  // The improved U value and its area come as a pair from one call. The area is stored with full
  // precision.
  const auto [u, area] = s.get_UcasoMejorado();
  u_cM = redondear(u, 3);
  superficieEnvolvente = area;
  u_cM_justificacion = s.get_UcasoMejorado_justificacion();
}

Valor Ficha_Res020_envolvente_reformaMenos25::get_dict_datos() const {
  const std::string texto = justificacionCompleta(*this, u_casoBase_justificacion, "u_casoBase_justificacion",
                                                  u_cM_justificacion, "u_cM_justificacion");
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("duracion"), duracion);
  d.dicc().asignar(Valor("u_casoBase"), u_casoBase);
  d.dicc().asignar(Valor("u_cM"), u_cM);
  // Rounded only on output, 123.456 becoming 123.5, while the field keeps its precision.
  // numeroDe() throws naming the sheet and the field if the stored area is not a finite number.
  d.dicc().asignar(Valor("superficieEnvolvente"), Valor(redondear(numeroDe(superficieEnvolvente, "superficieEnvolvente"), 1)));
  d.dicc().asignar(Valor("justificacion"), Valor(texto));
  return d;
}

}  // namespace interfazTesk::caes
