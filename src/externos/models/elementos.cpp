/*
 * Declares the fields of the add-on's building elements and thermal bridges, and checks the values
 * given to them. Field tables build on each other from Elemento through ElementoOpaco to the
 * concrete classes, and the checks read their ranges from such tables rather than repeating them.
 * For a thermal bridge, the length in use is derived from the interface bridge's length and then
 * saved through the project.
 */
#include "externos/models/elementos.h"

#include <algorithm>
#include <cmath>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "modelosBase/comprobacionCampos.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

const Clase& Elemento::clase() {
  static const Clase c(Clase::Tipo<Elemento>{}, "Elemento", {&Model::clase()}, [](Clase& c) {
    c.campo("proyecto", &Elemento::proyecto, ForeignKey<Proyecto>())
        .campo("nombre", &Elemento::nombre, CharField().required().verbose_name("Nombre"));
  });
  return c;
}

const Clase& ElementoOpaco::clase() {
  static const Clase c(Clase::Tipo<ElementoOpaco>{}, "ElementoOpaco", {&Elemento::clase()}, [](Clase& c) {
    // espesor is in cm, hence the factor of 100 on the maximum, which is a constant in metres. Its
    // default of 0 lies below the smallest real thickness and is accepted separately by
    // esEspesorAdmitido.
    c.campo("sePuedeMejorar", &ElementoOpaco::sePuedeMejorar, BooleanField().default_(true))
        .campo("sePuedeMejorarExterior", &ElementoOpaco::sePuedeMejorarExterior, BooleanField().default_(false))
        .campo("sePuedeMejorarInterior", &ElementoOpaco::sePuedeMejorarInterior, BooleanField().default_(false))
        .campo("sePuedeMejorarCamara", &ElementoOpaco::sePuedeMejorarCamara, BooleanField().default_(false))
        .campo("espesor", &ElementoOpaco::espesor,
               FloatField().default_(Valor(0.0)).min(0.0).max(kEspesorAislamientoMaximo * 100.0));
  });
  return c;
}

const Restaurables& ElementoOpaco::restaurables() {
  // These strings must match the names registered in clase(); renaming a field means changing
  // both.
  static const Restaurables r{"sePuedeMejorar", "sePuedeMejorarExterior", "sePuedeMejorarInterior",
                              "sePuedeMejorarCamara", "espesor"};
  return r;
}

// Accepts whole numbers, finite floats and the empty text. NaN, infinities and non-empty text are
// refused, even text that spells a number.
bool esNumeroOVacio(const Valor& v) {
  if (v.esEntero()) return true;
  if (v.esFlotante()) return std::isfinite(v.numero());
  return v.esTexto() && v.texto().empty();
}

// Empty text and 0 pass first, as neither is a thickness to be measured against the minimum. Any
// other number must reach the minimum, converted to cm, and satisfy the field's own range. A value
// between 0 and the minimum is therefore refused here although the field itself, which starts at
// 0, would take it.
bool esEspesorAdmitido(const Valor& v) {
  if (!esNumeroOVacio(v)) return false;
  if (v.esTexto() || v.numero() == 0.0) return true;
  return v.numero() >= kEspesorAislamientoMinimo * 100.0 &&
         !rechazoParaCampoDeClase(ElementoOpaco::clase(), "espesor", v.numero());
}

const Clase& Fachada::clase() {
  static const Clase c(Clase::Tipo<Fachada>{}, "Fachada", {&ElementoOpaco::clase()}, [](Clase& c) {
    c.registroPropio().campo("esPatio", &Fachada::esPatio, BooleanField().default_(false));
  });
  return c;
}

const Restaurables& Fachada::restaurables() {
  // Written out in full instead of extending the base list, so a name added to
  // ElementoOpaco::restaurables() must be added here too if façades are to have it.
  static const Restaurables r{"esPatio",
                              "sePuedeMejorar",
                              "sePuedeMejorarExterior",
                              "sePuedeMejorarInterior",
                              "sePuedeMejorarCamara",
                              "espesor"};
  return r;
}

const Clase& Cubierta::clase() {
  // Adds no fields to those of ElementoOpaco, but still calls registroPropio(), as the other
  // concrete classes do and the intermediate Elemento and ElementoOpaco do not.
  static const Clase c(Clase::Tipo<Cubierta>{}, "Cubierta", {&ElementoOpaco::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

const Clase& Forjado::clase() {
  static const Clase c(Clase::Tipo<Forjado>{}, "Forjado", {&ElementoOpaco::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

const Clase& Hueco::clase() {
  static const Clase c(Clase::Tipo<Hueco>{}, "Hueco", {&Elemento::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("excepcionJamba", &Hueco::excepcionJamba, BooleanField().default_(false))
        .campo("excepcionDintel", &Hueco::excepcionDintel, BooleanField().default_(false))
        .campo("excepcionAlfeizar", &Hueco::excepcionAlfeizar, BooleanField().default_(false));
  });
  return c;
}

const Restaurables& Hueco::restaurables() {
  static const Restaurables r{"excepcionJamba", "excepcionDintel", "excepcionAlfeizar"};
  return r;
}

const std::vector<std::string>& Hueco::patronesValoresCriterio() {
  // The order is tied to camposMedidaValoresCriterio(): valorCriterioAdmitido uses a position
  // found here as an index there. Each pattern must end in "{0}", because the prefix is obtained
  // by dropping the last three characters.
  static const std::vector<std::string> p{"uVidrio_{0}", "gVidrio_{0}", "uMarco_{0}", "permeabilidad_{0}"};
  return p;
}

namespace {

// "uVidrio_{0}" → "uVidrio_": what every value name of that pattern starts with.
std::string prefijoValorCriterio(const std::string& patron) { return patron.substr(0, patron.size() - 3); }

}  // namespace

// One name per pattern, in pattern order: "x" gives uVidrio_x, gVidrio_x, uMarco_x and
// permeabilidad_x.
std::vector<std::string> Hueco::nombresValoresCriterio(const std::string& nombreAtributo) {
  std::vector<std::string> r;
  for (const auto& p : patronesValoresCriterio()) r.push_back(prefijoValorCriterio(p) + nombreAtributo);
  return r;
}

const std::array<const char*, 4>& Hueco::camposMedidaValoresCriterio() {
  // Fields of the interface window measure, position by position with the patterns: gVidrio_ is
  // second there and nuevoFS second here.
  static const std::array<const char*, 4> campos{"nuevaUvidrio", "nuevoFS", "nuevaUmarco", "permeabilidadAire"};
  return campos;
}

// Finds the pattern whose prefix starts the name, then checks the number against the measure field
// at the same position: "gVidrio_x" is checked as nuevoFS. The value is returned unchanged, so a
// whole number stays whole.
comun::Valor Hueco::valorCriterioAdmitido(const std::string& nombre, const Valor& v) const {
  const auto& campos = camposMedidaValoresCriterio();
  const auto& patrones = patronesValoresCriterio();
  std::size_t i = 0;
  while (i < patrones.size() && !nombre.starts_with(prefijoValorCriterio(patrones[i]))) ++i;
  // No prefix matched. Stopping here also keeps campos[i] below from reading past the end of the
  // array.
  if (i == patrones.size()) throw comun::ErrorComplemento("«" + nombre + "» no es un valor de hueco de un criterio");
  // Empty text means no value, so it is returned before the type and range checks, which apply to
  // numbers.
  if (v.esTexto() && v.texto().empty()) return v;
  if (!(v.esEntero() || v.esFlotante()))
    throw comun::ErrorComplemento(nombreObjeto(*this) + ", " + nombre + ": es un número o el texto vacío, no " + v.repr());
  // The result is not used; the call is made for its check of the range.
  numeroParaCampoDeClase(nombreObjeto(*this), interfazTesk::MedidaMejoraHueco::clase(), campos[i], v.numero());
  return v;
}

const Clase& PuenteTermico::clase() {
  static const Clase c(Clase::Tipo<PuenteTermico>{}, "PuenteTermico", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &PuenteTermico::proyecto, ForeignKey<Proyecto>().related_name("puentesTermicos"))
        .campo("nombre", &PuenteTermico::nombre, CharField().required().verbose_name("Nombre"))
        .campo("esBalcon", &PuenteTermico::esBalcon, BooleanField().default_(false))
        .campo("longitudBalcon", &PuenteTermico::longitudBalcon, FloatField().min(0.0))
        .campo("longitud", &PuenteTermico::longitud, FloatField().min(0.0))
        .campo("longitudInicial", &PuenteTermico::longitudInicial, FloatField().min(0.0));
  });
  return c;
}

// Throws when the interface bridge or its numeric length is missing, since a length of 0 would
// pass for a real one. The name is read as text only if it is text, so that building the message
// cannot fail on an unnamed bridge.
double PuenteTermico::longitudReferencia() const {
  if (!puenteTermicoInterfazTesk || !(puenteTermicoInterfazTesk->longitud.esEntero() || puenteTermicoInterfazTesk->longitud.esFlotante()))
    throw comun::ErrorComplemento("El puente térmico «" + (nombre.esTexto() ? nombre.texto() : std::string()) +
                                  "» no tiene longitud en el proyecto del host");
  return puenteTermicoInterfazTesk->longitud.numero();
}

void PuenteTermico::aplicarLongitudBalcon() {
  // Starts from the reference and not from the current longitud, so repeated calls do not subtract
  // the balcony twice: 10 m with a 3 m balcony gives 7 each time, and a 12 m balcony gives 0.
  const double referencia = longitudReferencia();
  const bool conBalcon = esBalcon == Valor(true) && (longitudBalcon.esEntero() || longitudBalcon.esFlotante());
  longitud = Valor(conBalcon ? std::max(0.0, referencia - longitudBalcon.numero()) : referencia);
}

void PuenteTermico::exportarAInterfazTesk() {
  // The length comes first so that the state saved below already includes it. If the bridge has no
  // project the call throws, but longitud has been updated by then.
  aplicarLongitudBalcon();
  const auto p = proyecto.get();
  if (!p) throw comun::ErrorComplemento("El puente térmico no pertenece a ningún proyecto del complemento");
  p->guardarEstadoEnInterfaz();
}

}  // namespace externos
