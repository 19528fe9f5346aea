/*
 * Defines the improvement criteria as model objects and creates the starting set for the current
 * add-on project. clase() describes the fields and their limits to the model layer;
 * creacionCriteriosDeMejora fills one object per table row, links it to the project, lets the
 * project assign the covered elements and then prepares the windows. The project must already be
 * in vg().proyecto.
 */
#include "externos/models/CriterioMejora.h"


#include "comun/ErrorComplemento.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/models/elementos.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

// Built once, on the first call. The related_name "criteriosMejora" is the string
// Proyecto::criteriosMejora() looks up, so the two must change together.
const Clase& CriterioMejora::clase() {
  static const Clase c(Clase::Tipo<CriterioMejora>{}, "CriterioMejora", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &CriterioMejora::proyecto, ForeignKey<Proyecto>().related_name("criteriosMejora"))
        .campo("parametro", &CriterioMejora::parametro, CharField().required())
        .campo("sePuedeMejorar", &CriterioMejora::sePuedeMejorar, BooleanField().default_(true))
        .campo("prioridad", &CriterioMejora::prioridad, FloatField().required().min(1.0))
        .campo("espesorAislamiento", &CriterioMejora::espesorAislamiento, FloatField().min(0.0))
        .campo("rendNominalACS", &CriterioMejora::rendNominalACS, FloatField().minNoPuedeSerIgual(0.0))
        .campo("rendNominalCal", &CriterioMejora::rendNominalCal, FloatField().minNoPuedeSerIgual(0.0))
        .campo("rendNominalRef", &CriterioMejora::rendNominalRef, FloatField().minNoPuedeSerIgual(0.0))
        .campo("porcACS", &CriterioMejora::porcACS, FloatField().min(0.0).max(100.0))
        .campo("superficieCubiertas", &CriterioMejora::superficieCubiertas, FloatField().min(0.0))
        .atributo("listado", &CriterioMejora::listado)
        .atributo("nombreAtributo", &CriterioMejora::nombreAtributo);
  });
  return c;
}

// Leaves out proyecto, parametro, listado and nombreAtributo, which creation sets, so a restore
// cannot overwrite a criterion's identity or its elements.
const Restaurables& CriterioMejora::restaurables() {
  static const Restaurables r{"sePuedeMejorar", "prioridad",      "espesorAislamiento", "rendNominalACS",
                              "rendNominalCal", "rendNominalRef", "porcACS",            "superficieCubiertas"};
  return r;
}

std::shared_ptr<CriterioMejora> CriterioMejora::porId(std::int64_t id) {
  return objects().get<CriterioMejora>([id](const Model& m) { return m.id() == id; });
}

namespace {

// One row of the starting table; an empty espesor means the criterion starts with no insulation
// thickness.
struct Inicial {
  const char* nombre;
  bool sePuedeMejorar;
  Valor espesor;
  bool ventanas = false;  // a window criterion: its windows hold values of their own for it
};

}  // namespace

// Throws when there is no project. At the end each window gets a 0.0 for every value name of the
// window criteria, but only where it has none, so values already there are kept.
void CriterioMejora::creacionCriteriosDeMejora() {
  const auto& proyecto = complemento::vg().proyecto;
  if (!proyecto) throw comun::ErrorComplemento("No hay proyecto del complemento para crear sus criterios de mejora");
  // The order matters: it gives the priorities, 1 for the first row to 11 for the last, and the
  // window criteria's attribute names. Inserting or moving a row changes both.
  const Inicial iniciales[] = {
      {"Rehabilitación fachadas", true, Valor(0.06)},
      {"Aislamiento patios", false, Valor(0.04)},
      {"Aislamiento cubiertas", true, Valor()},
      {"Aislamiento forjado inferior", true, Valor()},
      {"Doblado de ventanas", true, Valor(), true},
      {"Sustitución ventanas", true, Valor(), true},
      {"Climatización bombas de calor", true, Valor()},
      {"Bomba de calor sólo para ACS", true, Valor()},
      {"Aerotermia", true, Valor()},
      {"Solar térmica", true, Valor()},
      {"Fotovoltaica", true, Valor()},
  };
  std::int64_t prioridad = 1;
  for (const Inicial& i : iniciales) {
    // Read before prioridad is incremented below, so the name equals the criterion's own priority:
    // "Doblado de ventanas" gets "5" and "Sustitución ventanas" gets "6". The other rows leave it
    // unset, which is how the window loop at the end tells them apart.
    auto c = nuevo<CriterioMejora>();
    // A window criterion's values are named after its place in the table.
    if (i.ventanas) c->nombreAtributo = Valor(std::to_string(prioridad));
    c->proyecto = proyecto;
    // The translated text is stored, so comparing parametro with the Spanish literal fails in
    // another language.
    c->parametro = Valor(complemento::_C(i.nombre));
    c->sePuedeMejorar = Valor(i.sePuedeMejorar);
    c->prioridad = Valor(prioridad++);
    c->espesorAislamiento = i.espesor;
    c->listado = Valor::lista();
  }
  // Called after the loop, once all the criteria are linked to the project and each has an empty
  // list to fill.
  proyecto->asignarListadosCriterios();
  // Every window holds its values for each window criterion, 0.0 (the criterion's own) at first.
  for (const auto& h : proyecto->huecos())
    for (const auto& c : proyecto->criteriosMejora())
      if (c->nombreAtributo.esTexto())
        for (const auto& n : Hueco::nombresValoresCriterio(c->nombreAtributo.texto()))
          if (!h->tieneAtributoLibre(n)) h->fijarAtributoLibre(n, Valor(0.0));
}

}  // namespace externos
