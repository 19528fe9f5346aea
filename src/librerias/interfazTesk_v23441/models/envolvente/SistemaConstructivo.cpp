#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"

#include <string>

namespace interfazTesk {

using namespace modelosBase;
using S = SistemaConstructivo;

namespace {

constexpr comun::Valor S::*espesores[] = {
    &S::espesorMaterial1,  &S::espesorMaterial2,  &S::espesorMaterial3,  &S::espesorMaterial4,
    &S::espesorMaterial5,  &S::espesorMaterial6,  &S::espesorMaterial7,  &S::espesorMaterial8,
    &S::espesorMaterial9,  &S::espesorMaterial10, &S::espesorMaterial11, &S::espesorMaterial12,
    &S::espesorMaterial13, &S::espesorMaterial14};

constexpr comun::Valor S::*materiales[] = {
    &S::material1, &S::material2,  &S::material3,  &S::material4,  &S::material5,  &S::material6,  &S::material7,
    &S::material8, &S::material9, &S::material10, &S::material11, &S::material12, &S::material13, &S::material14};

}  // namespace

const Clase& SistemaConstructivo::clase() {
  static const Clase c(Clase::Tipo<S>{}, "SistemaConstructivo", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &S::proyecto, ForeignKey<Proyecto>().related_name("sistemasConstructivos"))
        .campo("nombre", &S::nombre,
               CharField().required().default_("Sistema Construtivo").unico(false).verbose_name("Nombre"));
    for (int i = 0; i < 14; ++i) {
      const std::string n = std::to_string(i + 1);
      // Only the first layer's thickness is required.
      c.campo("espesorMaterial" + n, espesores[i],
              FloatField().required(i == 0).minNoPuedeSerIgual(0.0).verbose_name("Espesor Material " + n + "(m)"));
    }
    for (int i = 0; i < 14; ++i) c.atributo("material" + std::to_string(i + 1), materiales[i]);
    c.fijarListaAtributosObligatorios({"material1"}).fijarDuplicarDescendientes(false);
  });
  return c;
}

std::shared_ptr<SistemaConstructivo> SistemaConstructivo::crear() {
  auto sistema = nuevo<SistemaConstructivo>();
  for (const auto material : materiales) (*sistema).*material = comun::Valor();
  return sistema;
}

}  // namespace interfazTesk
