/*
 * Turns the texts and numbers of an imported element into model values. Failures found here are
 * raised through the context's `lectura`, so they point at the element that caused them. Optional
 * data that is absent leaves its target untouched, while a text outside its table or a number the
 * field refuses stops the import.
 */
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "modelosBase/comprobacionCampos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk::importacion {

comun::Valor nombreDe(const Elemento& e) { return comun::Valor(e.texto().value_or("")); }

void numeroSiPresente(comun::Valor& campo, const ContextoImportacion& c, const Elemento& padre, std::string_view nombre) {
  if (auto v = c.lectura.numeroPresente(padre, nombre)) campo = *v;
}

void compruebaCampo(modelosBase::Model& objeto, std::string_view campo, const ContextoImportacion& c, const Elemento& e) {
  const comun::Valor v = objeto.valor(campo);
  if (!v.esFlotante()) return;
  try {
    modelosBase::numeroParaCampo(objeto, campo, v.numero());
  } catch (const comun::ErrorComplemento& error) {
    // Rethrown with the element attached: numeroParaCampo knows only the object and the field, not
    // where in the document the number came from.
    throw c.lectura.error(e, error.what());
  }
}

comun::Valor valorDeTabla(const comun::Diccionario& tabla, const std::string& texto, const ContextoImportacion& c,
                          const Elemento& e, std::string_view parte) {
  if (const comun::Valor* v = tabla.buscar(comun::Valor(texto))) return *v;
  throw c.lectura.error(e, comun::traducido("valor fuera de su tabla"), parte, texto);
}

std::shared_ptr<Zona> zonaDeNombre(const Proyecto& proyecto, const std::string& nombre) {
  std::shared_ptr<Zona> ultima;
  // No early exit, so a later zone with the same name replaces an earlier match.
  for (const auto& zona : comoModelo(proyecto).inversos<Zona>("zonas"))
    if (zona->nombre == comun::Valor(nombre)) ultima = zona;
  return ultima;
}

void leerZona(Instalacion& instalacion, const ContextoImportacion& c, const Elemento& elemento) {
  const auto nombre = c.lectura.textoPresente(elemento, "d:Zone");
  if (!nombre) return;
  // Zones are searched among those already linked to the project, so importarZonas has to run
  // first.
  if (auto zona = zonaDeNombre(c.proyecto, *nombre)) instalacion.zona = zona;
}

}  // namespace interfazTesk::importacion
