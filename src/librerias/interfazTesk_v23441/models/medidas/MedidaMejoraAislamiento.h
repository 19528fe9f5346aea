#pragma once
// MedidaMejoraAislamiento: thermal insulation added to the opaque elements of the kinds ticked, with the
// new U-value, thickness and conductivity and the new values of seven thermal bridges.

#include <array>
#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class Cerramiento;

class MedidaMejoraAislamiento : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  comun::Valor nuevaU, nuevoEspesor, conductividadAislamiento;
  comun::Valor aislaFachada, aislaCubierta, aislaSuelo, aislaVertical, aislaHorizontalInferior,
      aislaHorizontalSuperior, porExterior;
  comun::Valor nuevoPT1, nuevoPT2, nuevoPT3, nuevoPT4, nuevoPT5, nuevoPT6, nuevoPT7;

  static std::shared_ptr<MedidaMejoraAislamiento> crear();

  // The kinds ticked, in the order fachada, cubierta, suelo, vertical, horizontal superior, horizontal
  // inferior.
  using Marcas = std::array<bool, 6>;
  Marcas marcas() const;
  // m²: a project's areas of the kinds ticked (net for façades and roofs).
  static double superficieDeTipos(const Proyecto& proyecto, const Marcas& marcas);
  // The element is of a kind ticked (façades whatever they touch; partitions by their position).
  static bool aislaElemento(const Marcas& marcas, const Cerramiento& elemento);

  // m²: the base project's areas of the element kinds insulated, read at each call. A measure outside a
  // set, or in a set without a project, throws ErrorComplemento.
  double superficie_rehabilitada() const;
};

}  // namespace interfazTesk
