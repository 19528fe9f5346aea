// Writers of the project, its three records and the walk over the building's elements.

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// Callers dereference the result straight away, so a missing record ends in a throw here and not
// in a null pointer. The message joins the project's display name with the relation name that was
// asked for. T matters when the caller needs members of the concrete class, as with
// DatosAdministrativos below; otherwise the plain Model is enough.
template <class T = Model>
std::shared_ptr<T> registro(const Model& proyecto, const char* nombre) {
  auto r = proyecto.inversoUnico<T>(nombre);
  if (!r) throw comun::ErrorComplemento(nombreMostrado(proyecto) + ": no tiene " + nombre);
  return r;
}

// Goes from a record back to its project, the reverse of registro. The returned reference owns
// nothing, so the project has to be kept alive elsewhere for as long as a writer uses it.
const Model& proyectoDe(const Model& registro) {
  const auto p = campo(registro, "proyecto").objeto();
  if (!p) throw comun::ErrorComplemento(nombreMostrado(registro) + ": no tiene proyecto");
  // The cast is not checked at run time; it relies on the "proyecto" field holding a Model
  // whenever it holds an object.
  return static_cast<const Model&>(*p);
}

// A leaf whose text is the value of (or the text form of) a field.
void hoja(const Elemento& padre, EtQuil& et, const char* tag, const Model& objeto, const char* nombreCampo,
          bool formaTexto = false) {
  // The element is created before the field is read, so the tag appears in the document even when
  // the field yields no text.
  const Elemento e = et.SubElement(padre, tag);
  // The field is read inside the lambda, so the lookup and conversion run under ponerTextoDe,
  // which also receives the object and field name they belong to.
  ponerTextoDe(e, objeto, nombreCampo, [&]() -> std::optional<std::string> {
    const Valor v = campo(objeto, nombreCampo);
    // With formaTexto the result is a text unless textoDe throws; without it, valorDe decides
    // whether there is one.
    return formaTexto ? std::optional<std::string>(textoDe(v)) : valorDe(v);
  });
}

// Lays out the project's part as three siblings under padre: Building, SRI and EPC. The three
// records are handed to exportarAXML, while the results are filled by a direct call. A project
// without one of the records throws partway, when Building is already under padre, so a tree left
// by a failed export is incomplete.
void escribeProyecto(const Model& proyecto, const Elemento& padre, EtQuil& et) {
  // The id joins the tag name and the project's id, so project 7 gives "Building7".
  const Elemento building = et.SubElement(padre, "Building", {{"id", "Building" + std::to_string(proyecto.id())}});
  // The shared_ptr returned by registro is a temporary that lives until the end of this full
  // statement, which keeps the record alive during the whole call.
  exportarAXML(*registro(proyecto, "datosGenerales"), building, et);
  et.SubElement(padre, "SRI");
  const Elemento epc = et.SubElement(padre, "EPC");
  hoja(epc, et, "ProgramType", proyecto, "programa");
  exportarAXML(*registro(proyecto, "datosCertificador"), epc, et);
  exportarAXML(*registro(proyecto, "datosCliente"), epc, et);
  // Resultados is created before the call, so the element is present even when escribeResultados
  // finds nothing to put in it.
  escribeResultados(comoProyecto(proyecto), et.SubElement(epc, "Resultados"), et);
}

// The picture held as Base64 in `nombreCampo`, re-encoded into the sink as "{base}.{format}"; its file
// name, or none when the record holds no picture. A picture that does not decode throws.
std::optional<std::string> guardaImagen(const Model& datos, const char* nombreCampo, const char* base, EtQuil& et) {
  const Valor v = campo(datos, nombreCampo);
  // The size is asked for only once the value is known to be a string. None and an empty string
  // both mean no picture; a value of another kind, such as a number, is an error.
  if (!v.esCadena() || v.tamano() == 0) {
    if (v.esNada() || v.esCadena()) return std::nullopt;
    throw comun::ErrorComplemento(comun::traducido("la imagen no es un texto Base64"));
  }
  // Two steps: Base64 to bytes, then bytes to a picture. The string may be held as text or as raw
  // bytes, hence the choice of accessor.
  const comun::Imagen imagen = comun::leerImagen(comun::decodificarBase64(v.esTexto() ? v.texto() : v.bytesCrudos()));
  // The extension comes from the format found on decoding, not from the record: base
  // "fotoPlanoTesk" with format "png" gives "fotoPlanoTesk.png". Each call in one export needs its
  // own base, or two pictures of the same format would share a name.
  std::string nombre = std::string(base) + "." + imagen.formato;
  // The picture goes to the sink before its name is returned, so the element's text names a file
  // already handed over.
  et.guardaImagen(nombre, comun::codificarImagen(imagen));
  return nombre;
}

// Fills Building from three sources: the cadastral reference from the administrative record, the
// year, partition mass, pictures and airtightness fields from datos, and the rest from the
// project. Check which object holds a field before moving or adding a line.
void escribeDatosGenerales(const Model& datos, const Elemento& padre, EtQuil& et) {
  const Model& proyecto = proyectoDe(datos);
  // The first cadastral reference: a building without one stops the export.
  const Elemento catastral = et.SubElement(padre, "CadastralReference");
  // Asked for with its concrete type because the list is read below as a member and not through
  // campo.
  const auto administrativos = registro<DatosAdministrativos>(proyecto, "datosAdministrativos");
  ponerTextoDe(catastral, *administrativos, "listadoReferenciasCatastrales", [&]() -> std::optional<std::string> {
    const Valor& lista = administrativos->listadoReferenciasCatastrales;
    if (!lista.esSecuencia() || lista.tamano() == 0)
      throw comun::ErrorComplemento(comun::traducido("no hay ninguna, y el documento Quil necesita al menos una"));
    // front() needs the check above, which has already thrown for an empty list. With two
    // references, the second is not written.
    return textoDe(lista.elementos().front());
  });
  hoja(padre, et, "City", proyecto, "localidad");
  hoja(padre, et, "State", proyecto, "provincia");
  const Elemento normativa = et.SubElement(padre, "ApplicableLegislation");
  // The legislation comes from a function over the whole project, so hoja, which reads a single
  // field, does not fit here.
  ponerTextoDe(normativa, proyecto, "normativaVigente",
               [&] { return valorDe(normativaVigente(comoProyecto(proyecto))); });
  hoja(padre, et, "ConstructionYear", datos, "anyoConstruccion");
  hoja(padre, et, "Tipology", proyecto, "tipoEdificio");
  hoja(padre, et, "UsageProfile", proyecto, "perfilDeUso");
  hoja(padre, et, "HE1ClimaticZone", proyecto, "HE1");
  hoja(padre, et, "HE4ClimaticZone", proyecto, "HE4");
  hoja(padre, et, "NominalFloorToCeilingHeight", proyecto, "alturaMediaLibre", true);
  hoja(padre, et, "NumberOfStories", proyecto, "numeroPlantas", true);
  hoja(padre, et, "AirChangesPerHou", proyecto, "ventilacion", true);
  hoja(padre, et, "DHWDailyDemand", proyecto, "consumoDiarioACS", true);
  hoja(padre, et, "InternalPartitionMass", datos, "masaParticiones", true);
  // Each picture stands alone: the photo is kept whether or not there is a plan.
  const Elemento plano = et.SubElement(padre, "LocationImage");
  ponerTextoDe(plano, datos, "plano", [&] { return guardaImagen(datos, "plano", "fotoPlanoTesk", et); });
  const Elemento foto = et.SubElement(padre, "BuildingImage");
  ponerTextoDe(foto, datos, "imagen", [&] { return guardaImagen(datos, "imagen", "fotoEdificioTesk", et); });
  hoja(padre, et, "AirtightnessTest", datos, "blowerDoorTestCheck", true);
  for (const auto& [tag, nombreCampo] : {std::pair{"BloowerDoorTestQ50", "blowerDoorTestQ50"},
                                        std::pair{"BloowerDoorTestN", "blowerDoorTestN"}}) {
    const Elemento e = et.SubElement(padre, tag);
    // The init-capture turns the structured binding into an ordinary variable, since C++17 does
    // not let a lambda capture a binding directly.
    ponerTextoDe(e, datos, nombreCampo, [&, nombreCampo = nombreCampo]() -> std::optional<std::string> {
      const Valor v = campo(datos, nombreCampo);
      // A value that counts as false leaves the element without text, unlike the hoja calls with
      // formaTexto, which write the text form whatever the value is.
      return v.verdad() ? std::optional<std::string>(textoDe(v)) : std::nullopt;
    });
  }
}

// The id attribute is that of the certifier record, not the project's.
void escribeDatosCertificador(const Model& datos, const Elemento& padre, EtQuil& et) {
  const Elemento persona = et.SubElement(padre, "PersonInfo", {{"id", std::to_string(datos.id())}});
  hoja(persona, et, "Cif", datos, "cif");
  hoja(persona, et, "Nif", datos, "nif");
  hoja(persona, et, "QualifyingDegree", datos, "titulacion");
}

// Puts the customer's data and the building's elements side by side under one TESK element:
// CustomerData first, then the four lists in the order given, the materials of each construction
// system, and the installations last.
void escribeDatosCliente(const Model& datos, const Elemento& padre, EtQuil& et) {
  const Elemento tesk = et.SubElement(padre, "TESK", {{"order", "0"}});
  const Elemento cliente = et.SubElement(tesk, "CustomerData");
  hoja(cliente, et, "Name", datos, "nombre");
  hoja(cliente, et, "Address", datos, "direccion");
  hoja(cliente, et, "State", datos, "provincia");
  hoja(cliente, et, "City", datos, "localidad");
  hoja(cliente, et, "ZipcodeOrPostalCode", datos, "codigoPostal");
  hoja(cliente, et, "PhoneNumber", datos, "telefono");
  hoja(cliente, et, "e-mail", datos, "email");

  const Model& proyecto = proyectoDe(datos);
  // A list the project never had reads as empty.
  for (const char* lista : {"cerramientos", "huecos", "puentesTermicos", "patronesSombra"})
    for (const auto& objeto : proyecto.inversos(lista)) exportarAXML(*objeto, tesk, et);
  // Materials are reached through their construction systems, which needs the concrete type for
  // materiales(). The system itself is not exported here.
  for (const auto& sistema : proyecto.inversos<SistemaConstructivo>("sistemasConstructivos"))
    for (const auto& material : sistema->materiales()) exportarAXML(*material, tesk, et);
  for (const auto& objeto : proyecto.inversos("instalaciones")) exportarAXML(*objeto, tesk, et);
}

}  // namespace

// The writers have internal linkage, so this table is how code outside reaches them. Each key has
// to match the name under which its record is looked up.
void anadirEscritoresRegistros(TablaEscritores& tabla) {
  tabla.anadir("Proyecto", escribeProyecto);
  tabla.anadir("DatosGenerales", escribeDatosGenerales);
  tabla.anadir("DatosCertificador", escribeDatosCertificador);
  tabla.anadir("DatosCliente", escribeDatosCliente);
}

}  // namespace interfazTesk::quil
