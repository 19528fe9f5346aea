/*
 * Declares a named text linked to its project by a foreign key, so that one project can own
 * several. The factory fills in only the name and the text; linking the record to a project is
 * left to the caller.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"

#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& InformacionExtra::clase() {
  static const Clase c(Clase::Tipo<InformacionExtra>{}, "InformacionExtra", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &InformacionExtra::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).related_name("informacionExtra"))
        .atributo("nombre", &InformacionExtra::nombre)
        .atributo("informacion", &InformacionExtra::informacion);
  });
  return c;
}

std::shared_ptr<InformacionExtra> InformacionExtra::crear(Valor nombre, Valor informacion) {
  auto i = nuevo<InformacionExtra>();
  i->nombre = std::move(nombre);
  i->informacion = std::move(informacion);
  return i;
}

}  // namespace interfazTesk
