#pragma once
// PreciosEnergia: the energy prices of one project's economic analysis, reached as its
// "preciosEnergia": the price per kWh of the host's eight fuels, the yearly increase of energy prices
// and the interest rate, both in percent (5.0 is 5 %). Each value is a number or missing (none).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

// The defaults of PreciosEnergia::completarPreciosEnergia, in euros per kWh and in percent.
struct OpcionesCompletarPreciosEnergia {
  double precioGasNaturalPorDefecto = 0.08;
  double precioGasoleoPorDefecto = 0.09;
  double precioElectricidadPorDefecto = 0.18;
  double precioGLPPorDefecto = 0.08;
  double precioCarbonPorDefecto = 0.15;
  double precioBiocarburantePorDefecto = 0.09;
  double precioBiomasaNoDensificadaPorDefecto = 0.05;
  double precioBiomasaDensificadaPorDefecto = 0.05;
  double incrementoPrecioEnergiaPorDefecto = 5.0;
  double tipoInteresPorDefecto = 1.5;
};

class PreciosEnergia : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor precioGasNatural, precioGasoleo, precioElectricidad, precioGLP, precioCarbon;
  comun::Valor precioBiocarburante, precioBiomasaNoDensificada, precioBiomasaDensificada;
  comun::Valor incrementoPrecioEnergia, tipoInteres;

  comun::Valor datosOriginalTesk;  // the host's ten price texts

  // A record with every value missing; without a host list it keeps ten empty texts of its own.
  static std::shared_ptr<PreciosEnergia> crear(std::optional<comun::Valor> datosOriginalTesk = std::nullopt);

  // True when none of the ten values is missing (0.0 counts as present).
  bool estanTodosPreciosEnergia() const;
  // The labels of the missing values, in declaration order.
  std::vector<std::string> listadoCombustiblesFaltaPrecio() const;
  // Gives each missing value its default; a present value, 0.0 included, stays.
  void completarPreciosEnergia(const OpcionesCompletarPreciosEnergia& opciones = {});
  // The host's eight fuel texts ("Gas Natural" … "BiomasaDens"), each with its price or none.
  comun::Diccionario diccPreciosCombustibles() const;

  // The ten values from datosOriginalTesk, each on its own: a position that is missing or holds no
  // number (an empty text, a decimal comma) leaves its value missing. Never fails.
  void importarDeTesk();
  // Ten new texts: each value's "%s" text, a missing one empty.
  comun::Valor exportarAAplicacionTesk() const;
};

}  // namespace interfazTesk
