// The gbXML document of a project: root, body, administrative records, zones, constructions and
// materials, the writers by class and the document written as a file.

#include <cmath>
#include <map>
#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/escrituraGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"
#include "modelosBase/Clase.h"

namespace interfazTesk::gbxml {

namespace fs = std::filesystem;
using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// Builds a project's gbXML document in memory and then writes it to its destination.
// exportarDocumentoGbXML settles the destination, makes the root and the Campus, and calls
// exportarAGbXML, which picks a writer by the class names in the object's linearisation. For a
// project that is escribeProyecto, which sends elements, installations and materials back through
// the same dispatch. `et` goes along with the writers, carrying the options and gathering the
// notices returned at the end. A value that cannot be exported throws ErrorComplemento before the
// file is written.
[[noreturn]] void errorCampo(const Model& objeto, std::string_view campo, const std::string& detalle) {
  throw comun::ErrorComplemento(lineaRechazoCampo(objeto, campo, detalle));
}

// The project's single record under `nombre`, as a T. The result is not null, so callers
// dereference it directly; a missing record throws, naming the project and the record.
template <class T = Model>
std::shared_ptr<T> registro(const Model& proyecto, const char* nombre) {
  auto r = proyecto.inversoUnico<T>(nombre);
  if (!r) throw comun::ErrorComplemento(nombreMostrado(proyecto) + ": no tiene " + nombre);
  return r;
}

// A postal code as the host exchange writes a number ("08001" for 8001.0), a text as it is.
std::optional<std::string> codigoPostal(const Valor& v) {
  return v.esEnteroOFlotante() ? std::optional(textoCodigoPostal(v).str()) : textoCampo(v);
}

void escribeLocation(const DatosAdministrativos& datos, const Elemento& padre, EtGbXML& et) {
  const Elemento location = hoja(padre, et, "Location");
  hoja(location, et, "ZipcodeOrPostalCode", codigoPostal(datos.codigoPostal));
}

void escribeHistoria(const DatosCertificador& datos, const Elemento& padre, EtGbXML& et) {
  const std::string persona = ids::persona(datos.id());
  // The person's and the program's ids used here are repeated on PersonInfo and ProgramInfo below,
  // so that both references resolve.
  hoja(padre, et, "CreatedBy", std::nullopt, {{"personId", persona}, {"programId", ids::kPrograma}, {"date", et.fecha()}});
  const Elemento programa = hoja(padre, et, "ProgramInfo", std::nullopt, {{"id", ids::kPrograma}});
  hoja(programa, et, "ProductName", "TESK");
  hoja(programa, et, "Version", "V2.3");
  hoja(programa, et, "Platform", "Windows");
  const Elemento info = hoja(padre, et, "PersonInfo", std::nullopt, {{"id", persona}});
  // The whole name goes into FirstName, and LastName gets a constant.
  hoja(info, et, "FirstName", textoCampo(datos.nombre));
  hoja(info, et, "LastName", "Unknown");
  hoja(info, et, "Address1", textoCampo(datos.direccion));
  hoja(info, et, "City", textoCampo(datos.localidad));
  hoja(info, et, "State", textoCampo(datos.provincia));
  hoja(info, et, "ZipCode", codigoPostal(datos.codigoPostal));
  hoja(info, et, "PhoneNumber", textoCampo(datos.telefono));
  hoja(info, et, "Email1Address", textoCampo(datos.email));
  hoja(info, et, "CompanyName", textoCampo(datos.empresa));
}

// A zone's values as the Space and the Zone carry them.
struct DatosZona {
  // The ids of the Space and its Zone. escribeSpace writes `zone` as a reference and escribeZone
  // as the id, so both must come from the same entry.
  std::string space, zone;
  std::optional<std::string> nombre;
  std::string area, volumen;
};

std::vector<DatosZona> datosZonas(const Model& proyecto) {
  const auto campos = camposDe(comoProyecto(proyecto));
  const auto zonas = proyecto.inversos<Zona>("zonas");
  // Checked before any zone is looked at, since every volume needs it. A boolean is refused
  // explicitly, along with anything that is not a number.
  const double altura = [&] {
    const Valor& h = campos.alturaMediaLibre;
    if (!h.esNumero() || h.esBooleano()) errorCampo(proyecto, "alturaMediaLibre", "no es un número");
    return h.numero();
  }();
  auto volumen = [&](const Model& objeto, const Valor& superficie) {
    if (!superficie.esNumero() || superficie.esBooleano()) errorCampo(objeto, "superficie", "no es un número");
    // The volume is the area times the project's mean free height: 80 by 2.5 gives 200.
    return comun::formato::textoDecimal(superficie.numero() * altura);
  };
  // Not empty on return: a project without zones gives one entry, made from its own `superficie`,
  // so a document has at least one Space and one Zone.
  std::vector<DatosZona> r;
  if (zonas.empty()) {
    // The whole building as one zone; nothing is added to the model.
    r.push_back({ids::kSpaceEdificioObjeto, ids::kZoneEdificioObjeto, ids::kNombreEdificioObjeto,
                 decimal(proyecto, "superficie", campos.superficie), volumen(proyecto, campos.superficie)});
    return r;
  }
  for (const auto& z : zonas)
    r.push_back({ids::space(z->id()), ids::zone(z->id()), textoCampo(z->nombre), decimal(*z, "superficie", z->superficie),
                 volumen(*z, z->superficie)});
  return r;
}

void escribeSpace(const DatosZona& zona, const Elemento& building, EtGbXML& et) {
  const Elemento space = hoja(building, et, "Space", std::nullopt, {{"id", zona.space}, {"zoneIdRef", zona.zone}});
  hoja(space, et, "Name", zona.nombre);
  hoja(space, et, "Area", zona.area);
  hoja(space, et, "Volume", zona.volumen);
}

void escribeZone(const DatosZona& zona, const Elemento& root, EtGbXML& et) {
  const Elemento zone = hoja(root, et, "Zone", std::nullopt, {{"id", zona.zone}});
  // A zone without a name gives "TZ: None" here, while its Space gets a Name without text.
  hoja(zone, et, "Name", "TZ: " + zona.nombre.value_or("None"));
}

std::string textoU(Cerramiento& cerramiento) {
  const Valor u = cerramiento.U();
  if (!u.esNumero() || u.esBooleano()) errorCampo(cerramiento, "U", "no es un número");
  // Rounded to two decimals before it becomes text: 0.347 is written as 0.35.
  return comun::formato::textoDecimal(comun::formato::redondear(u.numero(), 2));
}

std::shared_ptr<SistemaConstructivo> sistemaDe(const Cerramiento& cerramiento) {
  const auto v = cerramiento.buscarValor("sistemaConstructivo");
  // A missing field, a value that is no object and an object of another class all give null, and
  // the caller treats them alike.
  if (!v || !v->esObjeto()) return nullptr;
  return std::dynamic_pointer_cast<SistemaConstructivo>(v->objeto());
}

// Constructions, then one Layer and one Material per distinct material: of the project's systems in
// list order, then of the systems elements use that the project does not list.
void escribeConstrucciones(const Model& proyecto, const Elemento& root, EtGbXML& et) {
  std::vector<std::shared_ptr<SistemaConstructivo>> sistemas = proyecto.inversos<SistemaConstructivo>("sistemasConstructivos");
  auto anadeSistema = [&](const std::shared_ptr<SistemaConstructivo>& s) {
    // Compared by pointer, so a system already in the list is not added a second time.
    for (const auto& t : sistemas)
      if (t == s) return;
    sistemas.push_back(s);
  };
  for (const auto& c : proyecto.inversos<Cerramiento>("cerramientos")) {
    const Elemento construccion =
        hoja(root, et, "Construction", std::nullopt, {{"id", ids::construccion(c->nombreClase(), c->id())}});
    const auto masa = c->buscarValor("masaM2Conocida");
    const auto sistema = sistemaDe(*c);
    // A known mass wins over an assigned system: the construction is then described by its
    // U-value, and the system is not added to the list from here.
    if (masa && masa->verdad()) {
      hoja(construccion, et, "Name", "Defined by U and Mass " + std::to_string(c->id()));
      hoja(construccion, et, "U-value", textoU(*c), {{"unit", "WPerSquareMeterK"}});
    } else if (sistema) {
      // Added even when the project does not list it, because the layers referenced just below
      // must be written later.
      anadeSistema(sistema);
      hoja(construccion, et, "Name", textoCampo(sistema->nombre));
      // One reference per material in the system's order; a material used twice is referenced
      // twice but has a single Layer.
      for (const auto& m : sistema->materiales()) hoja(construccion, et, "LayerId", std::nullopt, {{"layerIdRef", ids::layer(m->id())}});
    } else {
      // Without mass or system, the name is made from the element's class, name and id; an absent
      // name shows as "None".
      const auto nombre = textoCampo(c->buscarValor("nombre").value_or(Valor()));
      hoja(construccion, et, "Name",
           tipoFormateado(c->nombreClase()) + " " + nombre.value_or("None") + " construction for TESK " + std::to_string(c->id()));
      hoja(construccion, et, "U-value", textoU(*c), {{"unit", "WPerSquareMeterK"}});
    }
  }
  std::vector<std::shared_ptr<Material>> materiales;
  // Materials are told apart by id, not by pointer. The first look-up inserts false, so each id
  // enters `materiales` once, where it first appears.
  std::map<std::int64_t, bool> vistos;
  for (const auto& s : sistemas)
    for (const auto& m : s->materiales())
      if (!vistos[m->id()]) {
        vistos[m->id()] = true;
        materiales.push_back(m);
      }
  for (const auto& m : materiales) {
    const Elemento layer = hoja(root, et, "Layer", std::nullopt, {{"id", ids::layer(m->id())}});
    hoja(layer, et, "Name", textoCampo(m->nombre));
    hoja(layer, et, "MaterialId", std::nullopt, {{"materialIdRef", ids::material(m->id())}});
  }
  // A separate pass, so that all the Layers come before the Materials.
  for (const auto& m : materiales) exportarAGbXML(*m, root, et);
}

void escribeMaterial(const Model& objeto, const Elemento& padre, EtGbXML& et, const Elemento&) {
  // The cast relies on the dispatch, which gives this writer only to objects with Material in
  // their linearisation.
  const auto& m = static_cast<const Material&>(objeto);
  const Elemento e = hoja(padre, et, "Material", std::nullopt, {{"id", ids::material(m.id())}});
  hoja(e, et, "Name", "material " + std::to_string(m.id()));
  hoja(e, et, "Roughness", std::nullopt, {{"value", "Smooth"}});
  hoja(e, et, "Thickness", decimal(m, "espesor", m.espesor), {{"unit", "Meters"}});
  hoja(e, et, "Conductivity", decimal(m, "conductividad", m.conductividad), {{"unit", "WPerMeterK"}});
  hoja(e, et, "Density", decimal(m, "densidad", m.densidad), {{"unit", "KgPerCubicM"}});
  hoja(e, et, "SpecificHeat", decimal(m, "calorEspecifico", m.calorEspecifico), {{"unit", "JPerKgK"}});
  // The four kinds of absorptance get the same constant, as no field of the material is read for
  // them.
  for (const char* tipo : {"ExtSolar", "IntSolar", "ExtVisible", "IntVisible"})
    hoja(e, et, "Absorptance", "0.6", {{"unit", "Fraction"}, {"type", tipo}});
}

// `elementoPadre` is the Campus, which takes the location, the building and the surfaces; the rest
// hangs from `root`. Children are appended, so the order of the calls is the order of the elements
// in the document.
void escribeProyecto(const Model& proyecto, const Elemento& elementoPadre, EtGbXML& et, const Elemento& root) {
  const auto campos = camposDe(comoProyecto(proyecto));
  if (!root) throw comun::ErrorComplemento("La exportación gbXML necesita la raíz del documento");
  const auto administrativos = registro<DatosAdministrativos>(proyecto, "datosAdministrativos");
  const auto certificador = registro<DatosCertificador>(proyecto, "datosCertificador");
  escribeLocation(*administrativos, elementoPadre, et);
  const std::string tipo =
      buscaEnTabla(tablasConversion().diccionarioConversionTipoEdificio, proyecto, "tipoEdificio", campos.tipoEdificio);
  const Elemento building =
      hoja(elementoPadre, et, "Building", std::nullopt, {{"id", ids::building(administrativos->id())}, {"buildingType", tipo}});
  hoja(building, et, "Name", textoCampo(administrativos->nombre));
  hoja(building, et, "StreetAddress", textoCampo(administrativos->direccion));
  hoja(building, et, "Area", decimal(proyecto, "superficie", campos.superficie));
  // Worked out once and used twice, for the Spaces now and the Zones near the end, which keeps
  // their ids and order matched.
  const std::vector<DatosZona> zonas = datosZonas(proyecto);
  for (const DatosZona& z : zonas) escribeSpace(z, building, et);
  const Elemento planta = hoja(building, et, "BuildingStorey", std::nullopt, {{"id", ids::kPlanta}});
  hoja(planta, et, "Name");
  hoja(planta, et, "Level", "0", {{"unit", "Meters"}});
  for (const auto& c : proyecto.inversos("cerramientos")) exportarAGbXML(*c, elementoPadre, et, root);
  // A campus holds no surface or a run of at least four.
  std::size_t superficies = 0;
  // Counted in the tree and not in the project's list, so the test is on what the writers really
  // appended: 0 or 4 pass, 1 to 3 throw.
  for (const Elemento& h : elementoPadre.hijos()) superficies += h.tag() == "Surface";
  if (superficies > 0 && superficies < 4)
    throw comun::ErrorComplemento("El documento gbXML necesita al menos cuatro superficies y el proyecto da " +
                                  std::to_string(superficies));
  for (const auto& h : proyecto.inversos<Hueco>("huecos")) exportarWindowType(*h, root, et);
  for (const auto& i : proyecto.inversos("instalaciones")) exportarAGbXML(*i, root, et, root);
  escribeConstrucciones(proyecto, root, et);
  for (const DatosZona& z : zonas) escribeZone(z, root, et);
  escribeHistoria(*certificador, hoja(root, et, "DocumentHistory"), et);
}

}  // namespace

// An option left unset takes a fixed default, the seed included, so the starting state does not
// depend on the clock or on an earlier export.
EtGbXML::EtGbXML(const OpcionesGbXML& opciones)
    : fecha_(opciones.fecha.value_or(std::string(kFechaGbXML))), coordenadas_(opciones.coordenadas.value_or(ponCoordenadasAleatorias)),
      azar_(opciones.semilla.value_or(kSemillaGbXML)) {}

xml::Documento getRootGbXML() {
  // A copy, because the list is shared by both kinds of document and the attribute added next
  // belongs to this one only.
  xml::Atributos atributos = xml::atributosRaiz();
  atributos.emplace_back("SurfaceReferenceLocation", "Centerline");
  return xml::Documento(xml::kRaizGbXML,
                        {{"", xml::kEspacioNombresGbXML},
                         {"xhtml", xml::kEspacioNombresXhtml},
                         {"xsi", xml::kEspacioNombresXsi},
                         {"xsd", xml::kEspacioNombresXsd},
                         {"other", "other"}},
                        atributos);
}

// Tells two cases apart: no result means the class has no entry here, while a result holding an
// empty writer means the class is known and writes nothing.
std::optional<Escritor> escritorDeClase(std::string_view clase) {
  if (clase == "Proyecto") return escribeProyecto;
  if (clase == "Material") return escribeMaterial;
  if (const auto e = escritorSuperficie(clase)) return e;
  return escritorInstalacion(clase);
}

// Tries the object's classes in linearisation order and stops at the first one with an entry, so a
// class without its own writer uses that of a base. When none has an entry, nothing is written and
// no error is raised.
void exportarAGbXML(const Model& objeto, const Elemento& elementoPadre, EtGbXML& et, const Elemento& root) {
  for (const modelosBase::Clase* c : objeto.claseModelo().linearizacion())
    if (const auto escritor = escritorDeClase(c->nombre())) {
      // An empty writer also ends the search; going on would apply a base class's writer.
      if (*escritor) (*escritor)(objeto, elementoPadre, et, root);
      return;
    }
}

// A value a message shows, in words: a text between «», anything else as its text, never a repr.
std::string mostrado(const Valor& v) {
  if (v.esNada()) return "nada";
  const std::optional<std::string> t = v.esTexto() || v.esBytes() ? textoCampo(v) : std::nullopt;
  return t ? "«" + comun::recortado(*t) + "»" : comun::recortado(v.str());
}

std::string decimal(const Model& objeto, std::string_view campo, const Valor& valor) {
  // Whole numbers keep their own text; going through a double would lose digits beyond 2^53.
  if (valor.esEntero() || valor.esEnteroLargo()) return valor.str();
  if (!valor.esFlotante()) errorCampo(objeto, campo, "falta un número (" + mostrado(valor) + ")");
  try {
    return comun::formato::textoDecimal(valor.numero());
  } catch (const comun::ErrorComplemento& e) {
    // The formatter's error does not know where the value came from, so it is thrown again with
    // the object and the field.
    errorCampo(objeto, campo, e.what());
  }
}

std::optional<double> dimension(const Model& objeto, std::string_view campo, const Valor& v) {
  // Nothing, an empty string and 0 count as not given, while a negative or non-finite number
  // throws. A value returned is therefore greater than 0: 1.2 comes back as 1.2, 0 as none, and -1
  // is refused.
  if (v.esNada() || (v.esCadena() && v.tamano() == 0)) return std::nullopt;
  if (!v.esNumero() || v.esBooleano() || !std::isfinite(v.numero()) || v.numero() < 0)
    errorCampo(objeto, campo, "no es una medida (" + mostrado(v) + ")");
  if (v.numero() == 0) return std::nullopt;
  return v.numero();
}

std::optional<std::string> textoCampo(const Valor& valor) {
  if (valor.esNada()) return std::nullopt;
  // An empty text stays a text; only the null value gives none, which `hoja` turns into an element
  // without text.
  if (valor.esTexto()) return valor.texto();
  if (valor.esBytes()) return comun::deCodigo(valor.bytesCrudos());
  return valor.str();
}

std::string buscaEnTabla(const comun::Diccionario& tabla, const Model& objeto, std::string_view campo, const Valor& clave) {
  const Valor* v = tabla.buscar(clave);
  if (!v) errorCampo(objeto, campo, "valor sin equivalente gbXML (" + mostrado(clave) + ")");
  // Entries of the table must hold a value: textoCampo gives none for a null one, and the result
  // is dereferenced directly.
  return *textoCampo(*v);
}

Elemento hoja(const Elemento& padre, EtGbXML& et, std::string_view tag, const std::optional<std::string>& texto,
              const xml::Atributos& atributos) {
  const Elemento e = et.SubElement(padre, tag, atributos);
  // Since a text can be fixed only once, a caller that passes `texto` must not set it again on the
  // element returned.
  if (texto) e.fijarTexto(*texto);
  return e;
}

DocumentoEscrito exportarDocumentoGbXML(const Proyecto& proyecto, const fs::path& carpeta, const std::string& nombreArchivo,
                                        const OpcionesGbXML& opciones) {
  // Done first, so a bad name, folder or existing file is refused before the tree is built.
  const fs::path destino = xml::destinoDocumento(carpeta, nombreArchivo, xml::kRaizGbXML, "gbXML");
  xml::Documento documento = getRootGbXML();
  EtGbXML et(opciones);
  const Elemento campus = hoja(documento.raiz(), et, "Campus", std::nullopt, {{"id", ids::kCampus}});
  exportarAGbXML(comoModelo(proyecto), campus, et, documento.raiz());
  // The serializer feeds the file piece by piece; if it refuses the document, its exception passes
  // through the writing call.
  comun::escribeArchivoAtomico(destino, [&](const auto& escribe) { documento.serializar(escribe); });
  return {destino, et.avisos()};
}

std::string nombreArchivoGbXML(const Proyecto& proyecto, const fs::path& carpeta) {
  return xml::nombreDocumento(proyecto, carpeta, ".gbxml");
}

}  // namespace interfazTesk::gbxml
