#include "externos/models/elementos.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

const Clase& Elemento::clase() {
  static const Clase c(Clase::Tipo<Elemento>{}, "Elemento", {&Model::clase()}, [](Clase& c) {
    c.campo("proyecto", &Elemento::proyecto, ForeignKey<Proyecto>())
        .campo("nombre", &Elemento::nombre, CharField().required().verbose_name("Nombre"));
  });
  return c;
}

const Clase& ElementoOpaco::clase() {
  static const Clase c(Clase::Tipo<ElementoOpaco>{}, "ElementoOpaco", {&Elemento::clase()}, [](Clase& c) {
    c.campo("seRehabilita", &ElementoOpaco::seRehabilita, BooleanField().default_(true))
        .campo("espesorAislamiento", &ElementoOpaco::espesorAislamiento, FloatField().min(0.0));
  });
  return c;
}

const Restaurables& ElementoOpaco::restaurables() {
  static const Restaurables r{"seRehabilita", "espesorAislamiento"};
  return r;
}

const Clase& Fachada::clase() {
  static const Clase c(Clase::Tipo<Fachada>{}, "Fachada", {&ElementoOpaco::clase()}, [](Clase& c) {
    c.registroPropio().campo("esPatio", &Fachada::esPatio, BooleanField().default_(false));
  });
  return c;
}

const Restaurables& Fachada::restaurables() {
  static const Restaurables r{"esPatio", "seRehabilita", "espesorAislamiento"};
  return r;
}

const Clase& Cubierta::clase() {
  static const Clase c(Clase::Tipo<Cubierta>{}, "Cubierta", {&ElementoOpaco::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

const Clase& Forjado::clase() {
  static const Clase c(Clase::Tipo<Forjado>{}, "Forjado", {&ElementoOpaco::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

const Clase& Hueco::clase() {
  static const Clase c(Clase::Tipo<Hueco>{}, "Hueco", {&Elemento::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("seSustituye", &Hueco::seSustituye, BooleanField().default_(true))
        .campo("UhuecoNuevo", &Hueco::UhuecoNuevo, FloatField().minNoPuedeSerIgual(0.0));
  });
  return c;
}

const Restaurables& Hueco::restaurables() {
  static const Restaurables r{"seSustituye", "UhuecoNuevo"};
  return r;
}

const Clase& PuenteTermico::clase() {
  static const Clase c(Clase::Tipo<PuenteTermico>{}, "PuenteTermico", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &PuenteTermico::proyecto, ForeignKey<Proyecto>().related_name("puentesTermicos"))
        .campo("nombre", &PuenteTermico::nombre, CharField().required().verbose_name("Nombre"))
        .campo("esBalcon", &PuenteTermico::esBalcon, BooleanField().default_(false))
        .campo("longitudBalcon", &PuenteTermico::longitudBalcon, FloatField().default_(0.0).min(0.0));
  });
  return c;
}

}  // namespace externos
