/*
 * Defines the field rules of the add-on's building elements (opaque elements, openings and thermal
 * bridges) and works out how much of a bridge's length is left once its balcony is taken off. The
 * clase() functions build their description at the first call and hand back the same object
 * afterwards, naming a parent class whose description they extend. The openings part derives
 * criterion value names from one list of patterns, whose positions the other lists follow. For
 * bridges, a balcony edit is checked against the length of the host's bridge, then stored, and the
 * remaining length is recomputed from that same host length; exporting recomputes it again before
 * the project saves its state.
 */
#include "modeloComplemento/elementos.h"

#include <algorithm>
#include <cmath>

#include "complemento/traduccionTextos.h"
#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/Proyecto.h"
#include "modelosBase/rechazoCampos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;
using complemento::_N;

const Clase& Elemento::clase() {
  static const Clase c(Clase::Tipo<Elemento>{}, "Elemento", {&Model::clase()}, [](Clase& c) {
    c.campo("proyecto", &Elemento::proyecto, ForeignKey<Proyecto>())
        .campo("nombre", &Elemento::nombre, CharField().required().verbose_name("Nombre"));
  });
  return c;
}

namespace {

DefinicionCampo marca(bool porDefecto, const char* etiqueta) {
  return BooleanField().default_(porDefecto).verbose_name(etiqueta);
}

}  // namespace

const Clase& ElementoOpaco::clase() {
  // The function-local static runs the lambda once, at the first call, so a field added here takes
  // effect for every later user of the description.
  static const Clase c(Clase::Tipo<ElementoOpaco>{}, "ElementoOpaco", {&Elemento::clase()}, [](Clase& c) {
    // The thickness limits are constants in metres while the field holds centimetres, hence the
    // factor 100; oCero() lets 0 through although it lies below the minimum.
    c.campo("sePuedeMejorar", &ElementoOpaco::sePuedeMejorar, marca(true, _N("¿Se puede mejorar?")))
        .campo("sePuedeMejorarExterior", &ElementoOpaco::sePuedeMejorarExterior, marca(false, _N("Exterior")))
        .campo("sePuedeMejorarInterior", &ElementoOpaco::sePuedeMejorarInterior, marca(false, _N("Interior")))
        .campo("sePuedeMejorarCamara", &ElementoOpaco::sePuedeMejorarCamara, marca(false, _N("Cámara")))
        // cm: 0 (the criterion's), or from a micrometre to a metre (elementos.h).
        .campo("espesor", &ElementoOpaco::espesor,
               FloatField()
                   .default_(Valor(0.0))
                   .min(kEspesorAislamientoMinimo * 100.0)
                   .max(kEspesorAislamientoMaximo * 100.0)
                   .oCero()
                   .verbose_name(_N("Espesor\n(cm)")));
  });
  return c;
}

const Restaurables& ElementoOpaco::restaurables() {
  // These strings have to match the field names registered in clase(), since nothing here ties the
  // two together at compile time.
  static const Restaurables r{"sePuedeMejorar", "sePuedeMejorarExterior", "sePuedeMejorarInterior",
                              "sePuedeMejorarCamara", "espesor"};
  return r;
}

// Integers pass, and so do floats unless they are NaN or infinite. Text passes when empty, so "12"
// held as text is refused.
bool esNumeroOVacio(const Valor& v) {
  if (v.esEntero()) return true;
  if (v.esFlotante()) return std::isfinite(v.numero());
  return v.esTexto() && v.texto().empty();
}

const Clase& Fachada::clase() {
  static const Clase c(Clase::Tipo<Fachada>{}, "Fachada", {&ElementoOpaco::clase()}, [](Clase& c) {
    c.registroPropio().campo("esPatio", &Fachada::esPatio, BooleanField().default_(false));
  });
  return c;
}

const Restaurables& Fachada::restaurables() {
  // Repeats the five names of ElementoOpaco instead of calling its list, so a name added there
  // must be added here too.
  static const Restaurables r{"esPatio",
                              "sePuedeMejorar",
                              "sePuedeMejorarExterior",
                              "sePuedeMejorarInterior",
                              "sePuedeMejorarCamara",
                              "espesor"};
  return r;
}

const Clase& Cubierta::clase() {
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
        .campo("excepcionJamba", &Hueco::excepcionJamba, marca(false, _N("Jambas")))
        .campo("excepcionDintel", &Hueco::excepcionDintel, marca(false, _N("Dintel")))
        .campo("excepcionAlfeizar", &Hueco::excepcionAlfeizar, marca(false, _N("Alfeizar")));
  });
  return c;
}

const Restaurables& Hueco::restaurables() {
  static const Restaurables r{"excepcionJamba", "excepcionDintel", "excepcionAlfeizar"};
  return r;
}

const std::vector<std::string>& Hueco::patronesValoresCriterio() {
  // The order is a contract: camposMedidaValoresCriterio and etiquetasValoresCriterio hold the
  // matching entry at the same index. Each pattern must also end in "{0}", because the prefix is
  // made by cutting the last three characters.
  static const std::vector<std::string> p{"uVidrio_{0}", "gVidrio_{0}", "uMarco_{0}", "permeabilidad_{0}"};
  return p;
}

namespace {

// "uVidrio_{0}" → "uVidrio_": what every value name of that pattern starts with.
std::string prefijoValorCriterio(const std::string& patron) { return patron.substr(0, patron.size() - 3); }

}  // namespace

// For "H1" this gives uVidrio_H1, gVidrio_H1, uMarco_H1 and permeabilidad_H1, in pattern order.
std::vector<std::string> Hueco::nombresValoresCriterio(const std::string& nombreAtributo) {
  std::vector<std::string> r;
  for (const auto& p : patronesValoresCriterio()) r.push_back(prefijoValorCriterio(p) + nombreAtributo);
  return r;
}

const std::array<const char*, 4>& Hueco::camposMedidaValoresCriterio() {
  static const std::array<const char*, 4> campos{"nuevaUvidrio", "nuevoFS", "nuevaUmarco", "permeabilidadAire"};
  return campos;
}

// Matches on the prefix alone, whatever follows it: "uMarco_H1" gives 2, a name with none of the
// prefixes gives nullopt. No prefix begins another, so at most one can match.
std::optional<std::size_t> Hueco::posicionValorCriterio(const std::string& nombre) {
  const auto& patrones = patronesValoresCriterio();
  for (std::size_t i = 0; i < patrones.size(); ++i)
    if (nombre.starts_with(prefijoValorCriterio(patrones[i]))) return i;
  return std::nullopt;
}

const std::array<const char*, 4>& Hueco::etiquetasValoresCriterio() {
  static const std::array<const char*, 4> etiquetas{_N("U vidrio"), _N("G vidrio"), _N("U marco"), _N("Permeabilidad")};
  return etiquetas;
}

namespace {

// m: a bridge's length, its runs over the whole building (limitesFisicos.h).
DefinicionCampo largo(const char* etiqueta) {
  return FloatField().min(0.0).max(comun::limites::kLongitudPuente).verbose_name(etiqueta);
}

}  // namespace

const Clase& PuenteTermico::clase() {
  // The parent is Model, not Elemento, which is why proyecto and nombre are declared again here.
  static const Clase c(Clase::Tipo<PuenteTermico>{}, "PuenteTermico", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &PuenteTermico::proyecto, ForeignKey<Proyecto>().related_name("puentesTermicos"))
        .campo("nombre", &PuenteTermico::nombre, CharField().required().verbose_name("Nombre"))
        .campo("esBalcon", &PuenteTermico::esBalcon, marca(false, _N("Balcón")))
        .campo("longitudBalcon", &PuenteTermico::longitudBalcon, largo(_N("Longitud del balcón (m)")))
        .campo("longitud", &PuenteTermico::longitud, largo(_N("Longitud\n(m)")))
        .campo("longitudInicial", &PuenteTermico::longitudInicial, largo(_N("Longitud\n(m)")));
  });
  return c;
}

// Reads the host's bridge rather than longitud, which may already have the balcony deducted.
// Throws when no host bridge is linked.
double PuenteTermico::longitudReferencia() const {
  if (!puenteTermicoInterfazTesk)
    throw comun::ErrorComplemento(comun::traducidoCon("Puente térmico {}: no está en el proyecto del host",
                                                      {comun::valorMostrado(nombre)}));
  const auto& b = *puenteTermicoInterfazTesk;
  return calificacionTemporal::numeroDe(b, "longitud", b.longitud);
}

std::string PuenteTermico::rechazoBalcon(double longitud) {
  if (std::string motivo = motivoNumeroCampo(*this, nullptr, "longitudBalcon", longitud); !motivo.empty())
    return motivo;
  const double referencia = longitudReferencia();
  return longitud > referencia ? motivoRechazo({Rechazo::Motivo::Mayor, referencia, {}}) : std::string();
}

// A refused length returns its reason with the bridge unchanged. Without a length, the stored one
// is kept and just the mark changes.
std::string PuenteTermico::asignarBalcon(bool marcado, std::optional<double> longitud) {
  if (longitud)
    if (std::string motivo = rechazoBalcon(*longitud); !motivo.empty()) return motivo;
  (void)longitudReferencia();  // a bridge without the host's length fails before anything changes
  esBalcon = Valor(marcado);
  if (longitud) longitudBalcon = Valor(*longitud);
  aplicarLongitudBalcon();
  return {};
}

// Puts the three values back as they were saved, without recomputing longitud, so it needs no host
// bridge.
void PuenteTermico::devolverBalcon(const EstadoBalcon& estado) {
  esBalcon = estado.esBalcon;
  longitudBalcon = estado.longitudBalcon;
  longitud = estado.longitud;
}

void PuenteTermico::aplicarLongitudBalcon() {
  const double referencia = longitudReferencia();
  // A balcony counts when it is marked and its length is a number; a marked one without a length
  // deducts nothing.
  const bool conBalcon = esBalcon == Valor(true) && longitudBalcon.esEnteroOFlotante();
  // Starting from the host length makes repeated calls harmless: 10 m with a 2.5 m balcony gives
  // 7.5 each time. A balcony longer than the bridge gives 0, not a negative length.
  longitud = Valor(conBalcon ? std::max(0.0, referencia - longitudBalcon.numero()) : referencia);
}

void PuenteTermico::exportarAInterfazTesk() {
  // Done before the project saves, so that the state it writes carries the current length; if the
  // project check below throws, longitud has already been updated.
  aplicarLongitudBalcon();
  const auto p = proyecto.get();
  if (!p) throw comun::ErrorComplemento("El puente térmico no pertenece a ningún proyecto del complemento");
  p->guardarEstadoEnInterfaz();
}

}  // namespace externos
