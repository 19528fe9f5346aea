/*
 * Describes material groups and moves them between field maps, objects and the table "grupo".
 * Loading asks for the checked rows first and then makes one object per row, without looking for a
 * registered group of the same name.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"

#include "librerias/interfazTesk_v23441/models/catalogo/tablaCatalogo.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& GrupoMaterial::clase() {
  static const Clase c(Clase::Tipo<GrupoMaterial>{}, "GrupoMaterial", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("imagen", &GrupoMaterial::imagen,
               CharField().required().default_("defecto.bmp").verbose_name("Imagen del grupo"))
        .campo("nombre", &GrupoMaterial::nombre,
               CharField().required().default_("Grupo").unico(false).verbose_name("Grupo material"))
        .campo("tipo", &GrupoMaterial::tipo, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("grupo")
        .fijarColumnasTabla({"NAME", "IMAGE", "TYPE"});
  });
  return c;
}

std::shared_ptr<GrupoMaterial> GrupoMaterial::crear(const comun::Diccionario& valores) {
  return catalogo::construir<GrupoMaterial>(valores);
}

comun::Diccionario GrupoMaterial::diccionarioTablaSqlite() const {
  return {{"NAME", nombre}, {"IMAGE", imagen}, {"TYPE", tipo}};
}

std::optional<comun::Diccionario> GrupoMaterial::claveTablaSqlite() const {
  // Only the name identifies the row: a changed image or type still finds it, but a changed name
  // looks for another one.
  return comun::Diccionario{{"NAME", nombre}};
}

void GrupoMaterial::cargaTablaDesdeBBDD() {
  // Positions follow the table's order of name, image and type, which is not the order in which
  // the fields are declared.
  for (const comun::Lista& fila : catalogo::filasCatalogo(clase(), {{0, "NAME", false}, {1, "IMAGE", false},
                                                                    {2, "TYPE", false}})) {
    auto g = nuevo<GrupoMaterial>();
    g->nombre = fila[0];
    g->imagen = fila[1];
    g->tipo = fila[2];
  }
}

}  // namespace interfazTesk
