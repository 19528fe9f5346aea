/*
 * Describes glazing groups for the table "grupoVidrio": a required name, "Grupo" by default, and a
 * type, "C" by default. Neither is declared unique, so groups may share a name.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoVidrio.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& GrupoVidrio::clase() {
  static const Clase c(Clase::Tipo<GrupoVidrio>{}, "GrupoVidrio", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("NAME", &GrupoVidrio::NAME,
               CharField().required().default_("Grupo").unico(false).verbose_name("Grupo vidrio"))
        .campo("TYPE", &GrupoVidrio::TYPE, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("grupoVidrio")
        .fijarColumnasTabla({"NAME", "TYPE"});
  });
  return c;
}

}  // namespace interfazTesk
