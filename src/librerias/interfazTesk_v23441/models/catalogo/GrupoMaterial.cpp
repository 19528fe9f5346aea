#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"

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
        .fijarNombreTabla("grupo");
  });
  return c;
}

}  // namespace interfazTesk
