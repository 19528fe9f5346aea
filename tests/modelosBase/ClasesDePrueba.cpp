/*
 * Builds the class descriptors of the test models, tying field names to data members. Each
 * descriptor is a function-local static, built on the first call and reused afterwards. Parents
 * are passed as calls that return their descriptors, so they exist before the child whichever
 * class is asked for first. A model that calls registroPropio() gets a registry of its own; one
 * that doesn't shares its parent's, which decides what vaciarRegistros() has to empty.
 */
#include "ClasesDePrueba.h"

namespace pruebas {

using namespace modelosBase;

const Clase& Proyecto::clase() {
  static const Clase c(Clase::Tipo<Proyecto>{}, "Proyecto", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &Proyecto::nombre, CharField().required().verbose_name("Nombre").max_length(10))
        .campo("superficie", &Proyecto::superficie, FloatField().required().minNoPuedeSerIgual(0.0))
        .campo("numPlantas", &Proyecto::numPlantas, FloatField().default_(1.0).min(0.0).max(50.0))
        .campo("zona", &Proyecto::zona, ChoiceField().choices({"A", "B", "C"}).default_("B"))
        .campo("perfil", &Proyecto::perfil, ChoiceField().required().choices({"", "Alto"}).default_(""))
        .campo("etiquetas", &Proyecto::etiquetas, ListField().default_(Valor::lista()))
        .campo("notas", &Proyecto::notas, CharField())
        .validador("notas", &Proyecto::validador_notas);
  });
  return c;
}

// With "notas" in the options, the result comes from getListaErroresDeDescriptor() alone and the
// text check is skipped; otherwise "prohibido" gives one message and any other value an empty
// list.
std::vector<std::string> Proyecto::validador_notas(const OpcionesValidacion& opciones) {
  if (opciones.count("notas")) return getListaErroresDeDescriptor("notas", true);
  if (notas == Valor("prohibido")) return {"Notas: texto no admitido"};
  return {};
}

const Clase& Elemento::clase() {
  static const Clase c(Clase::Tipo<Elemento>{}, "Elemento", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &Elemento::proyecto, ForeignKey<Proyecto>().related_name("elementos"))
        .campo("nombre", &Elemento::nombre, CharField().required())
        .campo("U", &Elemento::U, FloatField().min(0.0));
  });
  return c;
}

const Clase& Fachada::clase() {
  static const Clase c(Clase::Tipo<Fachada>{}, "Fachada", {&Elemento::clase()}, [](Clase& c) {
    // &Fachada::U is the member inherited from Elemento, so this second declaration sets another
    // lower limit for façades without adding a stored value.
    c.campo("orientacion", &Fachada::orientacion, ChoiceField().choices({"Norte", "Sur"}).default_("Norte"))
        .campo("U", &Fachada::U, FloatField().minNoPuedeSerIgual(0.0));
  });
  return c;
}

const Clase& Cubierta::clase() {
  static const Clase c(Clase::Tipo<Cubierta>{}, "Cubierta", {&Elemento::clase()}, [](Clase& c) {
    c.registroPropio().campo("inclinacion", &Cubierta::inclinacion, FloatField().default_(0.0));
  });
  return c;
}

const Clase& mixinPatio() {
  // Built without a Tipo, as CamposPatio is not a Model; the fields exist only in objects that
  // also inherit that struct, as FachadaPatio does.
  static const Clase c("Patio", {&Model::clase()}, [](Clase& c) {
    c.campo("esPatio", &CamposPatio::esPatio, BooleanField().default_(true))
        .campo("anchoPatio", &CamposPatio::anchoPatio, FloatField().required());
  });
  return c;
}

const Clase& FachadaPatio::clase() {
  static const Clase c(Clase::Tipo<FachadaPatio>{}, "FachadaPatio", {&mixinPatio(), &Fachada::clase()}, nullptr);
  return c;
}

const Clase& Ficha::clase() {
  static const Clase c(Clase::Tipo<Ficha>{}, "Ficha", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &Ficha::proyecto, OneToOneField<Proyecto>().related_name("ficha"))
        .campo("codigo", &Ficha::codigo, CharField());
  });
  return c;
}

const Clase& Capa::clase() {
  static const Clase c(Clase::Tipo<Capa>{}, "Capa", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .atributo("material1", &Capa::material1)
        .campo("espesor", &Capa::espesor, FloatField())
        .fijarListaAtributosObligatorios({"material1"})
        .fijarDuplicarDescendientes(false);
  });
  return c;
}

const Clase& MaterialPrueba::clase() {
  static const Clase c(Clase::Tipo<MaterialPrueba>{}, "MaterialPrueba", {&Model::clase()}, [](Clase& c) {
    // The column names match the keys diccionarioTablaSqlite() returns, so renaming one means
    // changing both.
    c.registroPropio()
        .campo("nombre", &MaterialPrueba::nombre, CharField().required())
        .campo("conductividad", &MaterialPrueba::conductividad, FloatField())
        .fijarNombreTabla("material")
        .fijarColumnasTabla({"NAME", "CONDUCTIVITY"});
  });
  return c;
}

void vaciarRegistros() {
  // Fachada and FachadaPatio are left out because their objects live in Elemento's registry;
  // Cubierta is listed because it has one besides that.
  for (const Clase* c : {&Elemento::clase(), &Cubierta::clase(), &Ficha::clase(), &Capa::clase(),
                         &MaterialPrueba::clase(), &Proyecto::clase()})
    c->objects().reset();
}

}  // namespace pruebas
