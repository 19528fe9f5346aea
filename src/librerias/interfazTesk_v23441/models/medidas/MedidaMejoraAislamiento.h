#pragma once
// MedidaMejoraAislamiento: thermal insulation added to the opaque elements of the kinds ticked, with the
// new U-value, thickness and conductivity and the new values of seven thermal bridges.

#include <array>
#include <functional>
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

  // The host entry in datosOriginalTesk: [nombre, label, 13 data items]. The whole entry is checked
  // before any field changes (a short entry throws ErrorComplemento naming the measure); values are
  // kept as the host gives them but the thickness, read in metres (a text that is no number stays).
  void importarDeTesk(const comun::Valor& datosEconomicosMMTesk = comun::Valor::lista()) override;
  // A new entry from the fields; a thickness the reader kept as text goes back as it came.
  comun::Valor exportarAAplicacionTesk() const;
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;

  // m²: the project's areas of the kinds given that the measure insulates: all of them, or those of its
  // selection (net areas); with `cuales`, of the elements it accepts only.
  double superficieDe(const Proyecto& proyecto, const Marcas& marcas,
                      const std::function<bool(const Cerramiento&)>& cuales = {}) const;
  // m²: the base project's areas of the element kinds insulated (of its selection), read at each call. A
  // measure outside a set, or in a set without a project, throws ErrorComplemento.
  double superficie_rehabilitada() const;
};

}  // namespace interfazTesk
