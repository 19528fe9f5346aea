/*
 * Describes frame groups for the table "grupoMarco": a required name, "Grupo" by default, and a
 * type, "C" by default. Neither is declared unique, so groups may share a name.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMarco.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& GrupoMarco::clase() {
  static const Clase c(Clase::Tipo<GrupoMarco>{}, "GrupoMarco", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("NAME", &GrupoMarco::NAME,
               CharField().required().default_("Grupo").unico(false).verbose_name("Grupo marco"))
        .campo("TYPE", &GrupoMarco::TYPE, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("grupoMarco")
        .fijarColumnasTabla({"NAME", "TYPE"});
  });
  return c;
}

}  // namespace interfazTesk
