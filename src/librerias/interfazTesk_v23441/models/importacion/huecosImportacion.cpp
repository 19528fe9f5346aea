// Openings and their solar-control devices: one opening per gbXML window type that a gbXML opening
// names and the Quil document knows, then one device per blind of that window type.

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

// --- The opening --------------------------------------------------------------------------------

// The wall: the element made from the construction of the last surface holding this opening.
void leerCerramiento(Hueco& hueco, const ContextoImportacion& c, const std::string& id) {
  // Every matching g:Surface overwrites muro, so when the last one yields no object an earlier
  // find is lost too, and the opening's cerramiento stays as it was.
  std::shared_ptr<Cerramiento> muro;
  for (const auto& [opening, surface] : c.indice.conId("g:Opening", id))
    if (c.lectura.esDeNombre(surface, "g:Surface"))
      muro = c.objetoDeId<Cerramiento>(surface.atributo("constructionIdRef").value_or(""));
  if (muro) hueco.cerramiento = muro;
}

// Fills an opening of any of the three classes in kClasesHueco; declara tells which fields the
// class at hand has. The dimensions are read first because the setback and the area check use
// them. A wall that is not found only gives a warning, while a window type, glazing type or frame
// that cannot be looked up by its id throws and ends the import.
void importarHueco(Model& objeto, ContextoImportacion& c, const Elemento& opening, bool) {
  auto& hueco = dynamic_cast<Hueco&>(objeto);
  const Lectura& l = c.lectura;
  const std::string id = l.atributoObligatorio(opening, "id");
  hueco.nombre = nombreDe(l.hijoObligatorio(opening, "g:Name"));
  // A dimension the writer leaves out (a zero or absent one) is no value.
  const Elemento geometria = l.hijo(opening, "g:RectangularGeometry");
  // A geometry element without children counts as absent, so both dimensions keep what they had.
  if (geometria && !geometria.hijos().empty()) {
    numeroSiPresente(hueco.longitud, c, geometria, "g:Width");
    numeroSiPresente(hueco.altura, c, geometria, "g:Height");
  }
  // The setback object is made only when g:Setback gives a number. It copies the opening's height
  // and width as they stand now, so this must follow the reading of the dimensions.
  // shared_from_this needs the opening to be held by a shared_ptr already, as it is when
  // importarHuecos creates it.
  if (const auto profundidad = l.numeroPresente(opening, "g:Setback")) {
    auto retranqueo = c.registrar(Retranqueo::crear());
    retranqueo->profundidad = *profundidad;
    retranqueo->altura = hueco.altura;
    retranqueo->anchura = hueco.longitud;
    retranqueo->hueco = std::static_pointer_cast<Hueco>(hueco.shared_from_this());
  }
  leerCerramiento(hueco, c, id);
  if (!hueco.cerramiento) c.avisa(opening, "ningún cerramiento importado contiene el hueco");

  // This element is optional, since importarHuecos also lets through an opening known only by its
  // d:WindowType. When it is there, all four values are read from it, and superficie takes d:Area
  // as written rather than a computed area.
  if (const Elemento apertura = c.indice.primeroConId("d:Opening", id)) {
    for (const auto& [campo, nombre] : {std::pair{&hueco.multiplicador, "d:Multiplier"}, std::pair{&hueco.superficie, "d:Area"},
                                        std::pair{&hueco.porcMarco, "d:FrameRate"},
                                        std::pair{&hueco.permeabilidad, "d:WindowAirPermeability"}})
      *campo = l.numero(l.hijoObligatorio(apertura, nombre), nombre);
    // The area the host's exchange takes from the dimensions must be one the field can hold, from
    // dimensions their fields can hold.
    for (const char* campo : {"longitud", "altura"}) compruebaCampo(hueco, campo, c, geometria);
    compruebaCampo(hueco, "multiplicador", c, apertura);
    // The product is only tried against the range of superficie and then dropped. With a length of
    // 2, a height of 1.5 and a multiplier of 3, the value tried is 9, while superficie keeps
    // d:Area. If one of the three is not a floating value there is nothing to try.
    if (hueco.longitud.esFlotante() && hueco.altura.esFlotante() && hueco.multiplicador.esFlotante()) {
      try {
        modelosBase::numeroParaCampo(hueco, "superficie",
                                     hueco.longitud.numero() * hueco.altura.numero() * hueco.multiplicador.numero());
      } catch (const comun::ErrorComplemento& e) {
        // Rethrown as a fault of this element, so that the message carries a place in the
        // document.
        throw l.error(apertura, e.what(), "d:Multiplier");
      }
    }
  }

  const std::string idTipo = l.atributoObligatorio(opening, "windowTypeIdRef");
  const Elemento tipo = c.indice.primeroConId("g:WindowType", idTipo);
  if (!tipo) throw l.error(opening, comun::traducido("no hay ningún g:WindowType con ese id"), "@windowTypeIdRef", idTipo);
  // A known opening's glazing values; an absent one is no value.
  for (const auto& [campo, nombre] : {std::pair{"GvidrioConocido", "g:SolarHeatGainCoeff"}, std::pair{"UvidrioConocido", "g:U-value"}})
    if (declara(hueco, campo)) hueco.asignar(campo, l.numeroPresente(tipo, nombre).value_or(Valor()));

  // Only a class that declares the field, and an opening where it is still unset, gets a glazing
  // type. A frame share of 100 or more leaves no glass, so no d:WindowType is asked for and an
  // empty text is stored; at 80 the lookup is made and its failure throws.
  if (declara(hueco, "tipoVidrio") && hueco.valor("tipoVidrio").esNada()) {
    std::string vidrio;
    const Valor marco = hueco.porcMarco;
    if (!(marco.esNumero() && marco.numero() >= 100.0)) {
      // Looked up by the opening's id, not by the window type's: the Quil document keys its
      // d:WindowType elements differently from the gbXML one.
      const Elemento tipoQuil = c.indice.primeroConId("d:WindowType", id);
      if (!tipoQuil) throw l.error(opening, comun::traducido("no hay ningún d:WindowType con el id del hueco"), "@id", id);
      vidrio = l.textoPresente(tipoQuil, "d:GlazeType").value_or("");
    }
    hueco.asignar("tipoVidrio", Valor(vidrio));
  }

  // The frame fields exist once per opening, so with several g:Frame children the later values
  // overwrite the earlier ones.
  for (const Elemento& frame : l.hijos(tipo, "g:Frame")) {
    const std::string idMarco = l.atributoObligatorio(frame, "id");
    const Elemento marcoQuil = c.indice.primeroConId("d:Frame", idMarco);
    if (!marcoQuil) throw l.error(frame, comun::traducido("no hay ningún d:Frame con ese id"), "@id", idMarco);
    if (auto nombre = textoPresente(l.hijoObligatorio(frame, "g:Name"))) hueco.asignar("tipoMarco", Valor(*nombre));
    const Elemento u = l.hijoObligatorio(marcoQuil, "d:U-value");
    // Assigned only where the class declares it and a number was read; otherwise the field keeps
    // its value.
    if (declara(hueco, "UmarcoConocido"))
      if (auto v = l.numeroSiHay(u, "d:U-value")) hueco.asignar("UmarcoConocido", *v);
    const Elemento absortancia = l.hijoObligatorio(marcoQuil, "d:Absortance");
    if (auto v = l.numeroSiHay(absortancia, "d:Absortance")) hueco.absortividad = *v;
  }
}

// --- The devices --------------------------------------------------------------------------------

// A number child of a "d:Blind", read without test.
Valor numeroDe(const ContextoImportacion& c, const Elemento& persiana, const char* nombre) {
  return c.lectura.numero(c.lectura.hijoObligatorio(persiana, nombre), nombre);
}

// A text child mapped by its fixed texts; another text, or none, leaves the field as it was.
void textoMapeado(Valor& campo, const ContextoImportacion& c, const Elemento& persiana, const char* nombre,
                  std::initializer_list<std::pair<const char*, const char*>> textos) {
  // The comparison is exact, so a difference in case, accent or spacing counts as another text.
  const auto texto = c.lectura.hijoObligatorio(persiana, nombre).texto();
  for (const auto& [escrito, valor] : textos)
    if (texto == escrito) {
      campo = Valor(valor);
      return;
    }
}

// The overhang's altura is not set here, because it comes from the opening and not from the blind:
// importarDispositivos copies it afterwards.
void importarVoladizo(Model& objeto, ContextoImportacion& c, const Elemento& persiana, bool) {
  auto& v = dynamic_cast<Voladizo&>(objeto);
  v.longitud = numeroDe(c, persiana, "d:OverhangDepth");
  v.distancia = numeroDe(c, persiana, "d:OverhangHeight");
}

// Both slat classes share this body and differ only in the element that holds their angle. That
// extra argument does not fit the table's signature, hence the lambdas in importadoresHuecos.
template <class Lamas>
void importarLamas(Model& objeto, ContextoImportacion& c, const Elemento& persiana, const char* angulo) {
  auto& l = dynamic_cast<Lamas&>(objeto);
  l.angulo = numeroDe(c, persiana, angulo);
  l.transmisividad = numeroDe(c, persiana, "d:BlindTransmittance");
  l.reflectividad = numeroDe(c, persiana, "d:BlindReflectance");
}

// The two texts go through fixed lists: "Caso A" stores "A", while a text such as "Caso C" leaves
// tipo untouched.
void importarToldo(Model& objeto, ContextoImportacion& c, const Elemento& persiana, bool) {
  auto& t = dynamic_cast<Toldo&>(objeto);
  textoMapeado(t.tipo, c, persiana, "d:AwningType", {{"Caso A", "A"}, {"Caso B", "B"}});
  t.angulo = numeroDe(c, persiana, "d:AwningTilt");
  textoMapeado(t.tipoTejido, c, persiana, "d:AwningFabric", {{"Tejido opaco", "opaco"}, {"Tejido translúcido", "translúcido"}});
}

// Built once, on the first call, and shared by openings and devices. A new device class needs a
// row here as well as one in kClasesDispositivo.
const TablaImportadores& importadoresHuecos() {
  static const TablaImportadores t{
      {"Hueco", importarHueco},
      {"Voladizo", importarVoladizo},
      {"LamasHorizontales",
       [](Model& o, ContextoImportacion& c, const Elemento& e, bool) { importarLamas<LamasHorizontales>(o, c, e, "d:BlindTilt"); }},
      {"LamasVerticales",
       [](Model& o, ContextoImportacion& c, const Elemento& e, bool) { importarLamas<LamasVerticales>(o, c, e, "d:BlindAzimuth"); }},
      {"Toldo", importarToldo},
  };
  return t;
}

// --- The walk -----------------------------------------------------------------------------------

// The opening class by the window type's id, first match winning.
struct ClaseHueco {
  // Matched as a substring, with case respected.
  const char* texto;  // in the window type's id; null: every other id
  std::shared_ptr<Hueco> (*crear)(ContextoImportacion&);
};
// The row with the null text must stay last: importarHuecos takes the last element as its default
// and skips null texts in the search. An id such as "EstimatedDoor-3" gives a PuertaEstimada, and
// "W7" falls to HuecoConocido.
const ClaseHueco kClasesHueco[] = {
    {"EstimatedWindow", [](ContextoImportacion& c) -> std::shared_ptr<Hueco> { return c.registrar(HuecoEstimado::crear()); }},
    {"EstimatedDoor", [](ContextoImportacion& c) -> std::shared_ptr<Hueco> { return c.registrar(PuertaEstimada::crear()); }},
    {nullptr, [](ContextoImportacion& c) -> std::shared_ptr<Hueco> { return c.registrar(HuecoConocido::crear()); }},
};

// The device class by the blind's id, first match winning; the opening's one-to-one name of it.
struct ClaseDispositivo {
  const char* texto;
  // The name given to inversoUnico to find a device of this kind that the opening already has.
  const char* relacion;
  std::shared_ptr<Model> (*crear)(ContextoImportacion&);
};
// Unlike kClasesHueco there is no default row, so a blind whose id holds none of these texts is
// skipped with a warning.
const ClaseDispositivo kClasesDispositivo[] = {
    {"Overhang", "voladizo", [](ContextoImportacion& c) -> std::shared_ptr<Model> { return c.registrar(Voladizo::crear()); }},
    {"HorizontalBlinds", "lamasHorizontales",
     [](ContextoImportacion& c) -> std::shared_ptr<Model> { return c.registrar(LamasHorizontales::crear()); }},
    {"VerticalBlinds", "lamasVerticales",
     [](ContextoImportacion& c) -> std::shared_ptr<Model> { return c.registrar(LamasVerticales::crear()); }},
    {"Awning", "toldo", [](ContextoImportacion& c) -> std::shared_ptr<Model> { return c.registrar(Toldo::crear()); }},
};

// Must run after importarHueco, since an overhang copies the opening's height. A blind that cannot
// be matched is warned about and skipped without stopping the others.
void importarDispositivos(ContextoImportacion& c, const Elemento& tipo, const std::shared_ptr<Hueco>& hueco) {
  const Lectura& l = c.lectura;
  for (const Elemento& blind : l.hijos(tipo, "g:Blind")) {
    const std::string id = blind.atributo("id").value_or("");
    // A blind without an id gets an empty element, and so the same warning as an id the Quil
    // document lacks.
    const Elemento persiana = blind.atributo("id") ? c.indice.primeroConId("d:Blind", id) : Elemento();
    if (!persiana) {
      c.avisa(blind, "no hay ningún d:Blind con ese id");
      continue;
    }
    const ClaseDispositivo* clase = nullptr;
    for (const ClaseDispositivo& d : kClasesDispositivo)
      if (id.find(d.texto) != std::string::npos) {
        clase = &d;
        break;
      }
    if (!clase) {
      c.avisa(blind, "dispositivo de un tipo que no se importa");
      continue;
    }
    // The opening holds one device of each kind: a later one takes the place of the earlier.
    if (auto anterior = hueco->inversoUnico(clase->relacion)) {
      c.avisa(blind, std::string("el hueco ya tenía un dispositivo de ese tipo; se sustituye"));
      // The old device is removed before the new one is created and linked, so the opening does
      // not have two of a kind at once.
      anterior->delete_();
    }
    const auto dispositivo = clase->crear(c);
    // The only link made here between device and opening; the inversoUnico lookup for a later
    // blind of the same kind depends on it.
    dispositivo->asignar("hueco", Valor(hueco));
    importar(importadoresHuecos(), *dispositivo, c, persiana);
    if (auto* voladizo = dynamic_cast<Voladizo*>(dispositivo.get())) voladizo->altura = hueco->altura;
  }
}

}  // namespace

// Works in three passes: it collects the Quil ids, makes one opening per window type in document
// order, then warns about each g:Opening that no type took. It needs the walls to have been
// imported, as leerCerramiento looks them up by construction id.
void importarHuecos(ContextoImportacion& c) {
  // An id found in either kind of element is enough to go on; importarHueco may still throw if it
  // then needs the d:WindowType.
  std::set<std::string, std::less<>> idsQuil;
  for (const char* nombre : {"d:WindowType", "d:Opening"})
    for (const Elemento& e : c.indice.deNombre(nombre))
      if (auto id = e.atributo("id")) idsQuil.insert(*id);

  const std::vector<Elemento>& openings = c.indice.deNombre("g:Opening");
  // Runs parallel to openings, index by index.
  std::vector<bool> tomado(openings.size(), false);
  // The first opening of each window type.
  std::map<std::string, std::size_t, std::less<>> primeroDeTipo;
  // emplace does not replace an existing key, so the lowest index stays. With openings 0, 1 and 2
  // of types A, B and A, the map holds A at 0 and B at 1, and opening 2 is left for the last loop.
  for (std::size_t i = 0; i < openings.size(); ++i)
    if (auto ref = openings[i].atributo("windowTypeIdRef")) primeroDeTipo.emplace(std::move(*ref), i);
  for (const Elemento& tipo : c.indice.deNombre("g:WindowType")) {
    const auto idTipo = tipo.atributo("id");
    Elemento opening;
    if (const auto i = idTipo ? primeroDeTipo.find(*idTipo) : primeroDeTipo.end(); i != primeroDeTipo.end()) {
      opening = openings[i->second];
      // Marked before the id check below, so an opening refused there gets that one warning and
      // not a second one at the end.
      tomado[i->second] = true;
    }
    if (!opening) {
      c.avisa(tipo, "ningún g:Opening usa este tipo de ventana");
      continue;
    }
    const auto id = opening.atributo("id");
    if (!id || !idsQuil.contains(*id)) {
      c.avisa(opening, "el documento Quil no tiene ningún d:WindowType ni d:Opening con ese id");
      continue;
    }
    const ClaseHueco* clase = &kClasesHueco[std::size(kClasesHueco) - 1];
    // idTipo holds a value here, because the opening was found through it.
    for (const ClaseHueco& k : kClasesHueco)
      if (k.texto && idTipo->find(k.texto) != std::string::npos) {
        clase = &k;
        break;
      }
    const auto hueco = clase->crear(c);
    enlazar(hueco->proyecto, c.proyecto);
    // Registered under the g:Opening id, not the window type's.
    c.registrarId(*id, hueco);
    importar(importadoresHuecos(), *hueco, c, opening, true);
    importarDispositivos(c, tipo, hueco);
  }
  // Each window type makes the opening of its first g:Opening: any other is passed over.
  std::set<std::string, std::less<>> idsTipos;
  // Lets the last loop tell a repeated use of a known type from a reference to a type that does
  // not exist.
  for (const Elemento& tipo : c.indice.deNombre("g:WindowType"))
    if (auto id = tipo.atributo("id")) idsTipos.insert(*id);
  for (std::size_t i = 0; i < openings.size(); ++i) {
    if (tomado[i]) continue;
    const auto ref = openings[i].atributo("windowTypeIdRef");
    // An untaken opening whose type exists must be a later one, since the type took its first. In
    // the example above, opening 2 gets the second message.
    c.avisa(openings[i], !ref                       ? "g:Opening sin windowTypeIdRef: no se sabe de qué tipo de ventana es"
                         : idsTipos.contains(*ref) ? "otro g:Opening del mismo tipo de ventana: se omite"
                                                   : "no hay g:WindowType «" + *ref + "»");
  }
}

}  // namespace interfazTesk::importacion
