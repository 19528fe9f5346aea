#include "externos/models/CriterioMejora.h"

#include "comun/ErrorComplemento.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/models/elementos.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

const Clase& CriterioMejora::clase() {
  static const Clase c(Clase::Tipo<CriterioMejora>{}, "CriterioMejora", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &CriterioMejora::proyecto, ForeignKey<Proyecto>().related_name("criteriosMejora"))
        .campo("parametro", &CriterioMejora::parametro, CharField().required())
        .campo("aplicar", &CriterioMejora::aplicar, BooleanField().default_(true))
        .campo("espesorAislamiento", &CriterioMejora::espesorAislamiento, FloatField().min(0.0))
        .atributo("listado", &CriterioMejora::listado);
  });
  return c;
}

const Restaurables& CriterioMejora::restaurables() {
  static const Restaurables r{"aplicar", "espesorAislamiento"};
  return r;
}

namespace {

Valor fachadas(const std::shared_ptr<Proyecto>& proyecto, bool esPatio) {
  comun::Lista l;
  for (auto& f : Fachada::objects().filter<Fachada>({{"proyecto", Valor(proyecto)}, {"esPatio", Valor(esPatio)}}))
    l.emplace_back(f);
  return Valor::lista(std::move(l));
}

void crear(const std::shared_ptr<Proyecto>& proyecto, const std::string& parametro, bool aplicar, double espesor,
           bool patios) {
  auto c = nuevo<CriterioMejora>();
  c->proyecto = proyecto;
  c->parametro = Valor(parametro);
  c->aplicar = Valor(aplicar);
  c->espesorAislamiento = Valor(espesor);
  c->listado = fachadas(proyecto, patios);
}

}  // namespace

void CriterioMejora::creacionCriteriosDeMejora() {
  const auto& proyecto = complemento::vg().proyecto;
  if (!proyecto) throw comun::ErrorComplemento("No hay proyecto del complemento para crear sus criterios de mejora");
  crear(proyecto, complemento::_C("Rehabilitación fachadas"), true, 0.06, false);
  crear(proyecto, complemento::_C("Aislamiento patios"), false, 0.04, true);
}

}  // namespace externos
