/*
 * Picks the writer for a model object by its class and turns field values into the text those
 * writers place in the tree. The table is filled from the five registration functions at the first
 * lookup and then searched by class name. Writers receive the export's EtQuil, which also collects
 * pictures, so the tree and its pictures grow in the same pass.
 */
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "modelosBase/Clase.h"

namespace interfazTesk::quil {

using comun::Valor;

namespace {

const TablaEscritores& tabla() {
  // Initialised once, even under concurrent first calls; if a registration throws, the next call
  // tries again.
  static const TablaEscritores t = [] {
    TablaEscritores r;
    anadirEscritoresRegistros(r);
    anadirEscritoresConstrucciones(r);
    anadirEscritoresSombrasPuentesMateriales(r);
    anadirEscritoresHuecos(r);
    anadirEscritoresInstalaciones(r);
    return r;
  }();
  return t;
}

}  // namespace

void TablaEscritores::anadir(const std::string& clase, Escritor escritor) {
  // emplace keeps the entry already there, so a repeated class must throw or its second writer
  // would be lost silently.
  if (!porClase.emplace(clase, std::move(escritor)).second)
    throw comun::ErrorComplemento("Escritor XML repetido para la clase " + clase);
}

void EtQuil::guardaImagen(std::string nombre, std::string datos) {
  for (Archivo& a : imagenes_)
    if (a.nombre == nombre) {
      // The replaced picture keeps its place in the list, and names stay unique.
      a.datos = std::move(datos);
      return;
    }
  imagenes_.push_back({std::move(nombre), std::move(datos)});
}

xml::Documento getRootXML() {
  return xml::Documento(xml::kRaizQuil,
                        {{"", xml::kEspacioNombresQuil},
                         {"xhtml", xml::kEspacioNombresXhtml},
                         {"xsi", xml::kEspacioNombresXsi},
                         {"xsd", xml::kEspacioNombresXsd}},
                        xml::atributosRaiz());
}

void exportarAXML(const modelosBase::Model& objeto, const xml::Elemento& elementoPadre, EtQuil& et) {
  for (const modelosBase::Clase* c : objeto.claseModelo().linearizacion()) {
    const auto e = tabla().porClase.find(c->nombre());
    if (e != tabla().porClase.end()) {
      e->second(objeto, elementoPadre, et);
      // Stopping at the first match keeps an ancestor's writer from writing the same object again.
      return;
    }
  }
}

std::optional<std::string> valorDe(const Valor& v) {
  // With nullopt, ponerTexto leaves the element untouched.
  if (v.esNada()) return std::nullopt;
  if (v.esTexto()) return v.texto();
  return textoDe(v);
}

std::string textoDe(const Valor& v) {
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return v.str();
}

std::string idEnDocumento(const modelosBase::Model& objeto) {
  return objeto.nombreClase() + "_" + std::to_string(objeto.id());
}

Valor campo(const modelosBase::Model& objeto, std::string_view nombre) {
  const auto v = objeto.buscarValor(nombre);
  if (!v) throw comun::ErrorComplemento(nombreMostrado(objeto) + ": no tiene el campo «" + std::string(nombre) + "»");
  return *v;
}

void ponerTexto(const xml::Elemento& elemento, const std::optional<std::string>& texto) {
  if (texto) elemento.fijarTexto(*texto);
}

}  // namespace interfazTesk::quil
