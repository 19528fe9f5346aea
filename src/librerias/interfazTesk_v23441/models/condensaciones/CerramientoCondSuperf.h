#pragma once
// CerramientoCondSuperf: the surface-condensation check of one opaque element: its inner-surface
// temperature factor f_Rsi = 1 − 0.25 U must exceed the minimum f_Rsi,min of the interior's hygrometry
// class and the site's winter zone. A plain object: no registry, never stored.

#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"

namespace interfazTesk {

class Cerramiento;

class CerramientoCondSuperf {
public:
  // Reads the element's name now; a missing element throws ErrorComplemento.
  CerramientoCondSuperf(const std::shared_ptr<Cerramiento>& cerramientoTESK, std::string zonaClimaticaInvierno,
                        std::string higrometria = "");

  std::weak_ptr<Cerramiento> cerramientoTESK;  // the element is not kept alive by its check
  std::string zonaClimaticaInvierno;           // "alpha", "A" … "E"
  std::string higrometria;                     // "higrometria3", "higrometria4" or "higrometria5"
  comun::Valor nombre;
  double f_RSI_min = 0.0;
  double f_RSI = 0.0;
  std::optional<bool> cumpleCondSuperf;

  // Sets f_RSI_min from the table, then f_RSI from the element's U read now, then the verdict
  // (strictly greater). A class or zone outside the table throws before anything is stored; an
  // element gone or whose U is no number throws after f_RSI_min.
  void calculoCumpleCondSuperf();
};

}  // namespace interfazTesk
