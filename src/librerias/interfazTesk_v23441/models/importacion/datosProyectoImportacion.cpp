// The project's own fields and its four records.

#include <algorithm>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/importacion/imagenesImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::importacion {

using comun::Valor;

namespace {

// The element's text as a Unicode text: "" when it has none.
Valor textoUnicode(const Elemento& e) { return Valor(e.texto().value_or("")); }
// The element's text as it is: no value when it has none.
Valor textoLeido(const Elemento& e) {
  const auto t = e.texto();
  return t ? Valor(*t) : Valor();
}

// Fills the record from both trees. Name and street address must be children of the building
// element itself, while the postal code is searched for anywhere below the gbXML root and the
// cadastral reference below the other root.
void datosAdministrativos(DatosAdministrativos& d, const ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  const Elemento building = l.descendienteObligatorio(c.raizGbXML, "g:Building");
  d.nombre = textoUnicode(l.hijoObligatorio(building, "g:Name"));
  d.direccion = textoLeido(l.hijoObligatorio(building, "g:StreetAddress"));
  d.codigoPostal = textoUnicode(l.descendienteObligatorio(c.raizGbXML, "g:ZipcodeOrPostalCode"));
  // The reference is wrapped in a list of one. An element without text still gives a list with one
  // item that has no value, not an empty list.
  d.listadoReferenciasCatastrales =
      Valor::lista({textoLeido(l.descendienteObligatorio(c.raizXML, "d:CadastralReference"))});
}

void datosCliente(DatosCliente& d, const ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  const Elemento cliente = l.descendienteObligatorio(c.raizXML, "d:CustomerData");
  d.nombre = textoUnicode(l.hijoObligatorio(cliente, "d:Name"));
  d.direccion = textoUnicode(l.hijoObligatorio(cliente, "d:Address"));
  // The province is read with textoLeido, so an empty element leaves it with no value, where the
  // neighbouring fields become "".
  d.provincia = textoLeido(l.hijoObligatorio(cliente, "d:State"));
  d.localidad = textoUnicode(l.hijoObligatorio(cliente, "d:City"));
  d.codigoPostal = textoUnicode(l.hijoObligatorio(cliente, "d:ZipcodeOrPostalCode"));
  d.telefono = textoUnicode(l.hijoObligatorio(cliente, "d:PhoneNumber"));
  d.email = textoUnicode(l.hijoObligatorio(cliente, "d:e-mail"));
}

void datosCertificador(DatosCertificador& d, const ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  const Elemento persona = l.descendienteObligatorio(c.raizGbXML, "g:PersonInfo");
  d.nombre = textoUnicode(l.hijoObligatorio(persona, "g:FirstName"));
  d.empresa = textoUnicode(l.hijoObligatorio(persona, "g:CompanyName"));
  d.direccion = textoUnicode(l.hijoObligatorio(persona, "g:Address1"));
  d.provincia = textoUnicode(l.hijoObligatorio(persona, "g:State"));
  d.localidad = textoUnicode(l.hijoObligatorio(persona, "g:City"));
  d.codigoPostal = textoUnicode(l.hijoObligatorio(persona, "g:ZipCode"));
  d.telefono = textoUnicode(l.hijoObligatorio(persona, "g:PhoneNumber"));
  d.email = textoUnicode(l.hijoObligatorio(persona, "g:Email1Address"));
  // The gbXML person has no part in these three: they are searched for in the other tree, so a
  // complete certifier needs both documents.
  d.cif = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:Cif"));
  d.nif = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:Nif"));
  d.titulacion = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:QualifyingDegree"));
}

// A picture named by `elemento`, read from the project's picture folder; the field is left alone
// when the element fails the presence test or there is no folder.
void imagen(Valor& campo, const ContextoImportacion& c, const char* nombre) {
  const Elemento e = c.lectura.descendiente(c.raizXML, nombre);
  const auto archivo = textoPresente(e);
  const Valor& carpeta = c.proyecto.rutaSource;
  // The file name is dereferenced and the folder is read as text just below, so both tests must
  // come first.
  if (!archivo || !carpeta.esTexto()) return;
  try {
    // A lookup that returns nothing is not an error here: the field keeps the picture it had.
    if (auto base64 = imagenEnCarpeta(std::string(carpeta.texto()), *archivo)) campo = std::move(*base64);
  } catch (const comun::ErrorComplemento& error) {
    // The picture error is thrown again as a reading error tied to the element and the file name,
    // so the message leads back to the document. Other exception types pass through unchanged.
    throw c.lectura.error(e, error.what(), {}, *archivo);
  }
}

// The three texts are overwritten on every import, with "" for an empty element. The two pictures
// are written only when one is actually obtained.
void datosGenerales(DatosGenerales& d, const ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  d.normativaVigente = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:ApplicableLegislation"));
  d.masaParticiones = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:InternalPartitionMass"));
  d.anyoConstruccion = textoUnicode(l.descendienteObligatorio(c.raizXML, "d:ConstructionYear"));
  imagen(d.plano, c, "d:LocationImage");
  imagen(d.imagen, c, "d:BuildingImage");
}

// Finds the one record of type T that points back to the project under `nombre`. Nothing is
// created here, so the records must exist before the import. The returned reference does not keep
// the record alive.
template <class T>
T& registro(const Proyecto& p, const char* nombre) {
  auto r = p.inversoUnico<T>(nombre);
  if (!r) throw comun::ErrorComplemento(comun::traducidoCon("El proyecto no tiene {}", {nombre}));
  return *r;
}

}  // namespace

// Copies the project's fields and then its four records, writing straight into the project. There
// is no rollback: an error halfway leaves whatever was assigned before it, including a refused
// `programa`.
void importarDatosProyecto(ContextoImportacion& c) {
  Proyecto& p = c.proyecto;
  const Lectura& l = c.lectura;
  const Elemento programa = l.descendienteObligatorio(c.raizXML, "d:ProgramType");
  p.programa = textoUnicode(programa);
  // The use chooses the rating scale and the limits: a text the field does not offer is refused here.
  const auto& usos = p.getInstanciaDescriptor("programa").choices();
  // A field that offers no list at all is refused like a text outside the list. An element without
  // text arrives as "", which passes only if the list contains "".
  if (!usos || std::find(usos->begin(), usos->end(), p.programa) == usos->end())
    throw l.error(programa, comun::traducido("tipo de edificio desconocido"), {}, p.programa.texto());
  p.provincia = textoLeido(l.descendienteObligatorio(c.raizXML, "d:State"));
  p.localidad = textoLeido(l.descendienteObligatorio(c.raizXML, "d:City"));

  datosAdministrativos(registro<DatosAdministrativos>(p, "datosAdministrativos"), c);
  datosCliente(registro<DatosCliente>(p, "datosCliente"), c);
  datosCertificador(registro<DatosCertificador>(p, "datosCertificador"), c);
  datosGenerales(registro<DatosGenerales>(p, "datosGenerales"), c);

  // The two climatic zones keep their earlier value when the document has none, unlike the fields
  // below, which are then reset to "".
  if (auto t = l.textoPresente(c.raizXML, ".//d:HE1ClimaticZone")) p.HE1 = *t;
  if (auto t = l.textoPresente(c.raizXML, ".//d:HE4ClimaticZone")) p.HE4 = *t;
  p.tipoEdificio = l.textoPresente(c.raizXML, ".//d:Tipology").value_or("");
  p.perfilDeUso = l.textoPresente(c.raizXML, ".//d:UsageProfile").value_or("");
  // A missing number is stored as the text "" and not as 0, so a blank stays distinct from a real
  // zero. The same holds for the other numbers below.
  p.superficie = l.numeroPresente(l.descendiente(c.raizGbXML, "g:Building"), "g:Area").value_or(Valor(""));
  p.alturaMediaLibre = l.numeroPresente(c.raizXML, ".//d:NominalFloorToCeilingHeight").value_or(Valor(""));
  p.numeroPlantas = l.numeroPresente(c.raizXML, ".//d:NumberOfStories").value_or(Valor(""));
  p.ventilacion = l.numeroPresente(c.raizXML, ".//d:AirChangesPerHou").value_or(Valor(""));
  p.consumoDiarioACS = l.numeroPresente(c.raizXML, ".//d:DHWDailyDemand").value_or(Valor(""));
}

}  // namespace interfazTesk::importacion
