#include "modeloComplemento/CriterioMejora.h"

#include <utility>

#include "complemento/traduccionTextos.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/camposFisicos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

namespace {

constexpr const char* kCamposRendimiento[] = {"rendNominalACS", "rendNominalCal", "rendNominalRef"};

// The most each efficiency the criterion's heat pump serves takes in zone `zonaHE1`: what the rating's
// seasonal correction keeps within a heat pump's bound. A zone without climate data is left to the
// rating, which refuses it.
void limitarRendimientos(CriterioMejora& c, const BombaDeCriterio& bomba, const Valor& zonaHE1) {
  namespace re = tesk::Instalaciones::funcionCalculoRendimientoEstacional;
  if (!zonaHE1.esCadena()) return;
  static constexpr re::ServicioBomba kServicios[] = {re::ServicioBomba::ACS, re::ServicioBomba::Cal, re::ServicioBomba::Ref};
  try {
    for (std::size_t s = 0; s < 3; ++s)
      if (bomba.sirve[s])
        c.getInstanciaDescriptor(kCamposRendimiento[s])
            .setMax(re::rendimientoNominalMaximoBombaDeCalor(kServicios[s], bomba.tipo, zonaHE1.str()),
                    complemento::_N("corregido al clima del edificio, da el rendimiento estacional más alto que "
                                    "admite una bomba de calor"));
  } catch (const comun::ErrorComplemento&) {
  }
}

constexpr std::pair<const char*, BombaDeCriterio> kBombas[] = {
    {"Climatización bombas de calor", {{false, true, true}, "Aire-Aire"}},
    {"Bomba de calor sólo para ACS", {{true, false, false}, "Aire-Agua"}},
    {"Aerotermia", {{true, true, false}, "Aire-Agua"}},
};

}  // namespace

const BombaDeCriterio* bombaDeCriterio(const Valor& clave) {
  for (const auto& [nombre, bomba] : kBombas)
    if (clave == Valor(nombre)) return &bomba;
  return nullptr;
}

const BombaDeCriterio* bombaDeNombre(const Valor& nombre) {
  if (!nombre.esCadena()) return nullptr;
  const std::string buscado = nombre.str();
  for (const auto& [clave, bomba] : kBombas)
    for (const auto& forma : complemento::enTodosLosIdiomas(clave))
      if (forma == buscado) return &bomba;
  return nullptr;
}

const Clase& CriterioMejora::clase() {
  static const Clase c(Clase::Tipo<CriterioMejora>{}, "CriterioMejora", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &CriterioMejora::proyecto, ForeignKey<Proyecto>().related_name("criteriosMejora"))
        .campo("parametro", &CriterioMejora::parametro, CharField().required())
        .campo("sePuedeMejorar", &CriterioMejora::sePuedeMejorar,
               BooleanField().default_(true).verbose_name(complemento::_N("¿Se puede mejorar?")))
        // An order among the eleven criteria, with room to leave gaps.
        .campo("prioridad", &CriterioMejora::prioridad,
               IntegerField().required().min(1.0).max(kPrioridadMaxima).verbose_name(complemento::_N("Prioridad")))
        // 0: the default thickness; else from a micrometre to a metre (elementos.h).
        .campo("espesorAislamiento", &CriterioMejora::espesorAislamiento,
               FloatField()
                   .min(kEspesorAislamientoMinimo)
                   .max(kEspesorAislamientoMaximo)
                   .oCero()
                   .verbose_name(complemento::_N("Espesor aislamiento (m)")))
        // Each criterion lowers the most to what its heat pump takes in the building's climate.
        .campo("rendNominalACS", &CriterioMejora::rendNominalACS,
               interfazTesk::campoRendimientoNominalBombaDeCalor().verbose_name(complemento::_N("Rendimiento Nominal ACS")))
        .campo("rendNominalCal", &CriterioMejora::rendNominalCal,
               interfazTesk::campoRendimientoNominalBombaDeCalor().verbose_name(complemento::_N("Rendimiento Nominal Cal")))
        .campo("rendNominalRef", &CriterioMejora::rendNominalRef,
               interfazTesk::campoRendimientoNominalBombaDeCalor().verbose_name(complemento::_N("Rendimiento Nominal Ref")))
        // A share of the hot water.
        .campo("porcACS", &CriterioMejora::porcACS,
               FloatField().min(0.0).max(100.0).verbose_name(complemento::_N("Porc ACS/ Superf. cubiertas")))
        // Each criterion lowers the maximum to the project's admitted roof area.
        .campo("superficieCubiertas", &CriterioMejora::superficieCubiertas,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kSuperficie)
                   .verbose_name(complemento::_N("Porc ACS/ Superf. cubiertas")))
        .atributo("clave", &CriterioMejora::clave)
        .atributo("listado", &CriterioMejora::listado)
        .atributo("nombreAtributo", &CriterioMejora::nombreAtributo)
        .atributo("uVidrio", &CriterioMejora::uVidrio)
        .atributo("gVidrio", &CriterioMejora::gVidrio)
        .atributo("uMarco", &CriterioMejora::uMarco)
        .atributo("permeabilidad", &CriterioMejora::permeabilidad);
  });
  return c;
}

const Restaurables& CriterioMejora::restaurables() {
  static const Restaurables r{"sePuedeMejorar", "prioridad",      "espesorAislamiento", "rendNominalACS",
                              "rendNominalCal", "rendNominalRef", "porcACS",            "superficieCubiertas"};
  return r;
}

LimiteFotovoltaica limiteFotovoltaica(double superficieEnContactoConAire, double superficieCubiertas) {
  const double quinta = comun::formato::redondear(superficieEnContactoConAire / 5.0, 2);
  const double cubiertas = comun::formato::redondear(superficieCubiertas, 2);
  if (cubiertas <= quinta)
    return {cubiertas, complemento::_N("la superficie de las cubiertas que pueden alojar módulos")};
  return {quinta, complemento::_N("una quinta parte de la envolvente en contacto con el aire")};
}

LimiteFotovoltaica limiteFotovoltaica(const interfazTesk::Proyecto& proyecto) {
  return limiteFotovoltaica(proyecto.superficieEnvolventeEnContactoConAire(), proyecto.superficieNetaCubiertasAire());
}

std::shared_ptr<CriterioMejora> CriterioMejora::porId(std::int64_t id) {
  return objects().get<CriterioMejora>([id](const Model& m) { return m.id() == id; });
}

namespace {

// The new windows of a window criterion: glazing U, solar factor, frame U (none: kept).
struct Ventana {
  Valor uVidrio, gVidrio, uMarco;
};

struct Inicial {
  const char* nombre;
  bool sePuedeMejorar;
  Valor espesor;
  bool ventanas = false;  // a window criterion: its windows hold values of their own for it
  Ventana ventana{};
};

// Public data: glazings from NREL/EnergyPlus datasets/WindowConstructs.idf (centre-of-glass U and
// SHGC), frames from the UNE-EN ISO 10077-1 frame table (src/modeloComplemento/README.md names the copies read).
// Doubling: a second clear pane beside the existing one with an air gap, as "double_clear_6_13_6_air"
// (2.67, 0.703); the existing frame stays.
const Ventana kDoblado{Valor(2.67), Valor(0.703), Valor()};
// Replacement: low-e double glazing with argon, "double_lowe_e01_6_13_6_argon" (1.493, 0.568), in a
// three-chamber PVC frame, "pvc_3_chambers" (1.8).
const Ventana kSustitucion{Valor(1.493), Valor(0.568), Valor(1.8)};

}  // namespace

void CriterioMejora::creacionCriteriosDeMejora(Proyecto& proyecto_) {
  const auto proyecto = std::static_pointer_cast<Proyecto>(proyecto_.shared_from_this());
  const Inicial iniciales[] = {
      {complemento::_N("Rehabilitación fachadas"), true, Valor(0.06)},
      {complemento::_N("Aislamiento patios"), false, Valor(0.04)},
      {complemento::_N("Aislamiento cubiertas"), true, Valor()},
      {complemento::_N("Aislamiento forjado inferior"), true, Valor()},
      {complemento::_N("Doblado de ventanas"), true, Valor(), true, kDoblado},
      {complemento::_N("Sustitución ventanas"), true, Valor(), true, kSustitucion},
      {complemento::_N("Climatización bombas de calor"), true, Valor()},
      {complemento::_N("Bomba de calor sólo para ACS"), true, Valor()},
      {complemento::_N("Aerotermia"), true, Valor()},
      {complemento::_N("Solar térmica"), true, Valor()},
      {complemento::_N("Fotovoltaica"), true, Valor()},
  };
  // The forced roof area goes up to the page's admitted maximum.
  std::optional<LimiteFotovoltaica> superficieMaxima;
  Valor zonaHE1;
  if (const auto& p = proyecto->proyectoInterfazTesk) {
    superficieMaxima = limiteFotovoltaica(*p);
    zonaHE1 = interfazTesk::camposDe(std::as_const(*p)).HE1;
  }
  std::int64_t prioridad = 1;
  for (const Inicial& i : iniciales) {
    auto c = nuevo<CriterioMejora>();
    if (superficieMaxima)
      c->getInstanciaDescriptor("superficieCubiertas").setMax(superficieMaxima->superficie, superficieMaxima->razon);
    if (const BombaDeCriterio* bomba = bombaDeCriterio(Valor(i.nombre))) limitarRendimientos(*c, *bomba, zonaHE1);
    // A window criterion's values are named after its place in the table.
    if (i.ventanas) c->nombreAtributo = Valor(std::to_string(prioridad));
    c->proyecto = proyecto;
    c->clave = Valor(i.nombre);
    c->parametro = Valor(complemento::_C(i.nombre));
    c->sePuedeMejorar = Valor(i.sePuedeMejorar);
    c->prioridad = Valor(prioridad++);
    c->espesorAislamiento = i.espesor;
    c->listado = Valor::lista();
    c->uVidrio = i.ventana.uVidrio;
    c->gVidrio = i.ventana.gVidrio;
    c->uMarco = i.ventana.uMarco;
  }
  proyecto->asignarListadosCriterios();
  // Every window holds its values for each window criterion, 0.0 (the criterion's own) at first.
  for (const auto& h : proyecto->huecos())
    for (const auto& c : proyecto->criteriosMejora())
      if (c->nombreAtributo.esTexto())
        for (const auto& n : Hueco::nombresValoresCriterio(c->nombreAtributo.texto()))
          if (!h->tieneAtributoLibre(n)) h->fijarAtributoLibre(n, Valor(0.0));
}

}  // namespace externos
