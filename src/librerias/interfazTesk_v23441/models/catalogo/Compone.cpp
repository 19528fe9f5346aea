/*
 * Describes the layers of catalogue constructions and moves them between field maps, objects and
 * the table "compone". A layer holds its construction and its material by name, not through a
 * relation. Layers made by crear carry those names as cp1252 bytes, while layers loaded from the
 * table keep them as read.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/tablaCatalogo.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& Compone::clase() {
  static const Clase c(Clase::Tipo<Compone>{}, "Compone", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("name_cerr", &Compone::name_cerr, CharField().required().verbose_name("Nombre cerramiento"))
        .campo("name_mat", &Compone::name_mat, CharField().required().verbose_name("Nombre material"))
        // a layer's place, the first 1: no element has a thousand layers
        .campo("orden", &Compone::orden,
               FloatField().min(1.0).max(1000.0).required().verbose_name("Posición que ocupa"))
        .campo("espesor", &Compone::espesor,
               FloatField()
                   .required()
                   .min(comun::limites::kEspesorMinimo)
                   .max(comun::limites::kEspesorMaximo)
                   .verbose_name("Espesor de la capa [m]"))
        .fijarNombreTabla("compone")
        .fijarColumnasTabla({"NAME_CERR", "NAME_MAT", "ORDEN", "THICKNESS"});
  });
  return c;
}

std::shared_ptr<Compone> Compone::crear(const comun::Diccionario& valores) {
  // Works on a copy, so the caller's map keeps its original names.
  comun::Diccionario v = valores;
  // An empty map skips the name checks and gives a layer with no fields set from it.
  if (!v.vacio()) {
    for (const char* campo : {"name_cerr", "name_mat"}) {
      const comun::Valor* nombre = v.buscar(comun::Valor(campo));
      if (!nombre) throw comun::ErrorComplemento(comun::traducidoCon("Capa, {}: falta el nombre", {campo}));
      // Bytes are taken as already encoded and pass unchanged; encoding them again is neither
      // needed nor tried.
      if (nombre->esBytes()) continue;
      if (!nombre->esTexto())
        throw comun::ErrorComplemento(
            comun::traducidoCon("Capa, {}: {} no es un texto", {campo, comun::valorMostrado(*nombre)}));
      try {
        v.asignar(comun::Valor(campo), comun::Valor::bytes(comun::aCodigo(nombre->texto())));
      } catch (const comun::ErrorComplemento& e) {
        throw comun::ErrorComplemento(
            comun::traducidoCon("Capa, {}: no se puede escribir en cp1252: {}", {campo, e.what()}));
      }
    }
  }
  return catalogo::construir<Compone>(v);
}

comun::Diccionario Compone::diccionarioTablaSqlite() const {
  return {{"NAME_CERR", name_cerr}, {"NAME_MAT", name_mat}, {"ORDEN", orden}, {"THICKNESS", espesor}};
}

std::optional<comun::Diccionario> Compone::claveTablaSqlite() const {
  // The thickness is left out, so a layer whose thickness changed still finds its row.
  return comun::Diccionario{{"NAME_CERR", name_cerr}, {"NAME_MAT", name_mat}, {"ORDEN", orden}};
}

void Compone::cargaTablaDesdeBBDD() {
  // ORDEN is converted to a number but names no field, so its range of 1 to 1000 is not tested
  // here; THICKNESS is tested against the limits of espesor.
  for (const comun::Lista& fila : catalogo::filasCatalogo(
           clase(), {{0, "NAME_CERR", false}, {1, "NAME_MAT", false}, {2, "ORDEN", true}, {3, "THICKNESS", true, "espesor"}})) {
    auto c = nuevo<Compone>();
    c->name_cerr = fila[0];
    c->name_mat = fila[1];
    c->orden = fila[2];
    c->espesor = fila[3];
  }
}

}  // namespace interfazTesk
