/*
 * Holds the catalogue of sheet kinds and the behaviour those kinds share: stored fields, required
 * documents, economic saving, degree-hour coefficient and the way up to the set and project. A
 * sheet receives its code, title, duration and documents when crear<T>() builds it, and its
 * parameters later, from the calculation of its own kind. Links are followed upwards, sheet to
 * action to set to project, and a missing one raises an error that carries the sheet's code.
 * Stored values are loosely typed, so they are checked at the moment they are used as numbers or
 * as text.
 */
#include "librerias/interfazTesk_v23441/caes/Ficha.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/rechazoCampos.h"
#include "sustitutoCaes/utilidadesSueltas.h"
#include "librerias/interfazTesk_v23441/caes/Actuacion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using namespace modelosBase;

// The two headings are joined as first heading, text before, second heading, text after. Only the
// second starts with line breaks, because it follows the text of the starting situation.
const char* const kSituacionDePartida = "<br/><font size='12'><strong>SITUACIÓN DE PARTIDA<br/></strong></font>";
const char* const kTrasLaActuacion = "<br/><br/><font size='12'><strong>TRAS LA ACTUACIÓN<br/></strong></font>";

// `clase` is the lookup key and must equal, character for character, the name that the sheet class
// registers in its clase(); crear<T>() searches with that name. The last column is the duration in
// years.
const std::vector<FilaCatalogo>& catalogoFichas() {
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // The string_view members point at literals, which live as long; a row built from a temporary
  // string would dangle.
  static const std::vector<FilaCatalogo> filas{
      {"Ficha_Res010_envolvente_reformaMas25", "RES010",
       "Rehabilitación de la envolvente térmica de edificios de viviendas con superficie afectada mayor del 25%",
       50.0},
      {"Ficha_Res011_envolvente_reformaMas25", "RES011",
       "Rehabilitación de la envolvente térmica de edificios de viviendas con superficie afectada mayor del 25% "
       "(Canarias)",
       50.0},
      {"Ficha_Res020_envolvente_reformaMenos25", "RES020",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios de viviendas con superficie afectada "
       "inferior o igual al 25% de la envolvente térmica final",
       50.0},
      {"Ficha_Res021_envolvente_reformaMenos25", "RES021",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios de viviendas con superficie afectada "
       "inferior o igual al 25% de la envolvente térmica final (Canarias)",
       50.0},
      {"Ficha_Res030_instalacion_solarTermica", "RES030",
       "Nueva implantación, sustitución o ampliación de instalación térmica en un edificio y piscina con tecnología "
       "solar térmica",
       15.0},
      {"Ficha_Res060_instalacion_bombaDeCalor", "RES060",
       "Sustitución de caldera de combustión por una bomba de         calor tipo aire-aire, aire-agua, agua-agua o "
       "combinadas",
       15.0},
      {"Ficha_Res070_envolvente_renovacionHuecos", "RES070",
       "Renovación o sustitución de ventanas en edificios de viviendas", 30.0},
      {"Ficha_Res071_envolvente_renovacionHuecos", "RES071 ",
       "Renovación o sustitución de ventanas en edificios de viviendas (Canarias)", 30.0},
      {"Ficha_Res080_envolvente_rehabilitacionProfunda", "RES080",
       "Rehabilitación profunda de un edificio de viviendas", 30.0},
      {"Ficha_Ter010_envolvente_reformaMas25", "TER010",
       "Rehabilitación de la envolvente térmica de edificios terciarios existentes con superficie afectada mayor "
       "del 25 %",
       50.0},
      {"Ficha_Ter011_envolvente_reformaMas25", "TER011",
       "Rehabilitación de la envolvente térmica de edificios terciarios existentes con superficie afectada mayor "
       "del 25 % (Canarias)",
       50.0},
      {"Ficha_Ter020_envolvente_reformaMenos25", "TER020",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios terciarios con superficie afectada "
       "inferior o igual del 25 % de la envolvente térmica final",
       50.0},
      {"Ficha_Ter021_envolvente_reformaMenos25", "TER021",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios terciarios con superficie afectada "
       "inferior o igual del 25 % de la envolvente térmica final (Canarias)",
       50.0},
      {"Ficha_Ter030_instalacion_luminariasLED", "TER030",
       "Sustitución del sistema iluminación por sistema con fuentes luminosas y/o luminarias tipo LED", 10.0},
      {"Ficha_Ter060_envolvente_renovacionHuecos", "TER060",
       "Renovación o sustitución de ventanas en edificios terciarios existentes", 30.0},
      {"Ficha_Ter061_envolvente_renovacionHuecos", "TER061",
       "Renovación o sustitución de ventanas en edificios terciarios existentes (Canarias)", 30.0},
      {"Ficha_Ter080_envolvente_rehabilitacionProfunda", "TER080",
       "Rehabilitación profunda de un edificio existente del sector terciario.", 30.0},
      {"Ficha_Ter100_instalacion_bombaDeCalor", "TER100",
       "Sustitución de caldera de combustión existente por bomba de calor de accionamiento eléctrico.", 30.0},
  };
  return filas;
}

// Linear search with an exact, case-sensitive comparison. The result refers to the static
// catalogue, so callers may keep it.
const FilaCatalogo& filaCatalogo(std::string_view clase) {
  for (const auto& f : catalogoFichas())
    if (f.clase == clase) return f;
  // A sheet class added without a catalogue row fails here, inside crear<T>(), before any of its
  // documents is made.
  throw comun::ErrorComplemento("La clase «" + std::string(clase) + "» no es una ficha del catálogo de CAEs");
}

// The description is built once, on first use, and shared by every sheet. Derived kinds name it as
// their base and so inherit these fields.
const Clase& Ficha::clase() {
  static const Clase c(Clase::Tipo<Ficha>{}, "Ficha", {&Model::clase()}, [](Clase& c) {
    using F = Ficha;
    // The names in quotes are also the ones passed to numeroDe(), which looks up the field's label
    // by name, so renaming a field means changing those calls too. The defaults hold only until
    // something writes the field: `duracion` starts at 10.0, but crear<T>() replaces it with the
    // catalogue's value, 15.0 for RES060.
    c.registroPropio()
        .campo("nombre", &F::nombre, CharField().required().verbose_name("Nombre de la medida de mejora"))
        .campo("codigo", &F::codigo, CharField().required().verbose_name("Código de la medida de mejora"))
        .campo("actuacion", &F::actuacion, ForeignKey<Actuacion>().related_name("fichas"))
        .campo("preciokWh", &F::preciokWh, FloatField().verbose_name("Precio kWh").default_(0.0))
        .campo("ahorroEnergetico", &F::ahorroEnergetico, FloatField().verbose_name("Ahorro energético").default_(0.0))
        .campo("duracion", &F::duracion,
               FloatField().verbose_name("Duración en años de la medida").default_(10.0))
        .campo("version", &F::version,
               CharField().required().default_(Valor("0.0")).verbose_name("Versión con la que se realiza el cálculo"))
        .campo("Fp", &F::Fp, FloatField().verbose_name("Factor de ponderación").default_(1.0))
        .campo("avisoProcesado", &F::avisoProcesado,
               CharField()
                   .verbose_name("Avisos que se producen durante el procesado de la ficha")
                   .default_(Valor("")));
  });
  return c;
}

// The sheet holds no list of documents itself: each document points to its sheet, and the reverse
// name `documentos` gives the list.
void Ficha::anadirDocumento(const char* nombreDocumento, bool genera, bool modifica) {
  auto d = nuevo<Documento>();
  d->nombre = Valor(nombreDocumento);
  d->tipo = Valor("pdf");
  d->seGenera = Valor(genera);
  d->seModifica = Valor(modifica);
  // shared_from_this() needs a sheet already owned by a shared_ptr, so documents cannot be added
  // from a constructor. crear<T>() respects this by calling getDocumentacion() after nuevo<T>()
  // has returned.
  d->ficha = std::static_pointer_cast<Ficha>(shared_from_this());
}

// The first flag is seGenera and the second seModifica. The invoices, with false and true, are not
// generated but must be signed or edited; the savings sheet, with true and false, is generated and
// needs neither. Kinds with more documents override this method and call it first, so these seven
// lead the list.
void Ficha::getDocumentacion() {
  anadirDocumento("Declaración responsable", true, true);
  anadirDocumento("Convenio CAE", true, true);
  anadirDocumento("Ficha ahorros energéticos", true, false);
  anadirDocumento("Certificado de eficiencia energética_Estado final", true, true);
  anadirDocumento("Facturas justificativas de la inversión realizada", false, true);
  anadirDocumento("Informe fotográfico", false, true);
  anadirDocumento("Declaración responsable referida a la solicitud ayudas públicas", true, true);
}

// The "-" mark is tested first because numeroDe() would reject it as not being a number. The
// result is therefore either text or a number, and callers that add savings up must tell them
// apart. The product is not rounded: 1200 kWh at 0.1 gives 120, and a new sheet gives 0.0 because
// both factors start at 0.0.
Valor Ficha::ahorroEconomico() const {
  if (ahorroEnergetico.esTexto() && ahorroEnergetico.texto() == "-") return Valor("");
  return Valor(numeroDe(ahorroEnergetico, "ahorroEnergetico") * numeroDe(preciokWh, "preciokWh"));
}

// The zone is read from the base project on each call and nothing is cached, so a change of zone
// takes effect at once. The type is tested before texto() is used, which makes an unset zone an
// error with the sheet's name.
double Ficha::G() const {
  const Valor& zona = camposDe(proyecto()).HE1;
  if (!zona.esTexto())
    throw comun::ErrorComplemento(comun::traducidoCon("{}: la zona HE1 del proyecto no es un texto", {nombreMostrado()}));
  return externos::caes::utilidadesSueltas::coeficienteGgradosHora(zona.texto());
}

// The reference does not keep the set alive; use it only while the set exists elsewhere. Both
// links are tested in order, so the message tells whether the action or its set is missing.
ConjuntoMedidaMejora& Ficha::conjunto() const {
  const auto a = actuacion.get();
  if (!a) throw comun::ErrorComplemento(comun::traducidoCon("{}: no pertenece a ninguna actuación", {nombreMostrado()}));
  const auto c = a->conjunto.get();
  if (!c) throw comun::ErrorComplemento("La actuación de la ficha " + codigo.str() + " no tiene conjunto de medidas");
  return *c;
}

// Errors of conjunto() pass through unchanged; the test here covers only a set without a base
// project.
Proyecto& Ficha::proyecto() const {
  const auto& p = conjunto().proyecto;
  if (!p) throw comun::ErrorComplemento("El conjunto de la ficha " + codigo.str() + " no tiene proyecto");
  return proyectoDe(p);
}

// Depends on `codigo` alone, so a refusal can name the sheet even when its links to action, set or
// project are missing.
std::string Ficha::nombreMostrado() const { return comun::traducidoCon("Ficha {}", {comun::valorMostrado(codigo)}); }

// Besides values of another type, NaN and infinities are refused, so they cannot spread into a
// product or a record. The label is looked up in claseModelo(), the class of the actual sheet,
// which lets derived kinds check their own fields with this method.
double Ficha::numeroDe(const Valor& v, const char* campo) const {
  if (!v.esNumero() || !std::isfinite(v.numero()))
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(
        nombreMostrado(), modelosBase::etiquetaDeCampo(claseModelo(), campo), comun::motivoNoNumero(v)));
  return v.numero();
}

// Built once on first use, like the description of Ficha.
const Clase& Documento::clase() {
  static const Clase c(Clase::Tipo<Documento>{}, "Documento", {&Model::clase()}, [](Clase& c) {
    using D = Documento;
    // The related name `documentos` is what makes a document reachable from its sheet. Both flags
    // start as false; anadirDocumento() sets them explicitly.
    c.registroPropio()
        .campo("nombre", &D::nombre, CharField().required().verbose_name("Nombre del documento"))
        .campo("tipo", &D::tipo, CharField().required().verbose_name("Tipo"))
        .campo("seGenera", &D::seGenera,
               BooleanField().required().default_(Valor(false)).verbose_name("¿se genera la ficha?"))
        .campo("seModifica", &D::seModifica,
               BooleanField().required().default_(Valor(false)).verbose_name("¿tiene que ser firmado o editado?"))
        .campo("ficha", &D::ficha, ForeignKey<Ficha>().related_name("documentos"));
  });
  return c;
}

}  // namespace interfazTesk::caes
