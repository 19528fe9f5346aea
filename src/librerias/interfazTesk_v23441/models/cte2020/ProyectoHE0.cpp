// Primary-energy limits of the 2020 building code and the project's checks against its hourly result.

#include <array>
#include <string>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// kWh/m²·year by winter letter alpha, A, B, C, D, E.
using PorLetra = std::array<double, 6>;

struct LimitesHE0 {
  PorLetra nuevoOAmpliacion, cambioUsoYReformas;
  double factorExtrapeninsular;
};

constexpr LimitesHE0 kNoRenovable{{20, 25, 28, 32, 38, 43}, {40, 50, 55, 65, 70, 80}, 1.25};
constexpr LimitesHE0 kTotal{{40, 50, 56, 64, 76, 86}, {55, 75, 80, 90, 105, 115}, 1.15};

double limiteResidencial(const Proyecto& p, const LimitesHE0& tablas) {
  const Valor& tipo = p.CTE2020_tipoComprobacion;
  const PorLetra* tabla = nullptr;
  if (tipo == Valor("edificioNuevo") || tipo == Valor("ampliacionMas10")) tabla = &tablas.nuevoOAmpliacion;
  else if (tipo == Valor("cambioUso") || tipo == Valor("reformaMas25Envolvente")) tabla = &tablas.cambioUsoYReformas;
  else
    throw comun::ErrorComplemento(p.repr() + ": no hay límites de HE0 para un edificio residencial con la verificación '" +
                                  tipo.str() + "'");
  double limite = (*tabla)[cte2020::indiceLetraInvierno(p)];
  if (p.esExtrapeninsular()) limite *= tablas.factorExtrapeninsular;
  return limite;
}

double limite(const Proyecto& p, const LimitesHE0& tablas) {
  if (p.programa == Valor("Residencial")) return limiteResidencial(p, tablas);
  throw comun::ErrorComplemento(p.repr() +
                                ": los límites de HE0 de un uso terciario necesitan su carga interna, que aún no se "
                                "puede calcular");
}

// A primary-energy figure of the hourly result.
double energiaPrimaria(const Proyecto& p, const tesk::DatosResultados& r, std::string_view nombre) {
  if (!r.tiene(nombre))
    throw comun::ErrorComplemento(p.repr() + ": el resultado horario ISO 52016 no tiene " + std::string(nombre));
  return cte2020::numeroDe(r.atributo(nombre), p.repr() + " (resultado horario ISO 52016)", nombre);
}

}  // namespace

double Proyecto::getCTE2020_HE0_enPrimNoRenLimite() const { return limite(*this, kNoRenovable); }

double Proyecto::getCTE2020_HE0_enPrimTotalLimite() const { return limite(*this, kTotal); }

void Proyecto::calculoCumple_CTE2020_HE0_enPrimNoRen(comun::BarraProgreso* barraProgreso) {
  const auto resultado = calculoISO52016Horario({.barraProgreso = barraProgreso, .tasaVentilacion = Valor()});
  CTE2020_HE0_enPrimNoRen = energiaPrimaria(*this, *resultado, "enPrimNoRen");
  CTE2020_HE0_enPrimNoRenLimite = getCTE2020_HE0_enPrimNoRenLimite();
  CTE2020_cumpleHE0_enPrimNoRen = CTE2020_HE0_enPrimNoRen.numero() <= CTE2020_HE0_enPrimNoRenLimite.numero();
}

void Proyecto::calculoCumple_CTE2020_HE0_enPrimTotal(comun::BarraProgreso* barraProgreso) {
  const auto resultado = calculoISO52016Horario({.barraProgreso = barraProgreso, .tasaVentilacion = Valor()});
  CTE2020_HE0_enPrimTotal = energiaPrimaria(*this, *resultado, "enPrim");
  CTE2020_HE0_enPrimTotalLimite = getCTE2020_HE0_enPrimTotalLimite();
  CTE2020_cumpleHE0_enPrimTotal = CTE2020_HE0_enPrimTotal.numero() <= CTE2020_HE0_enPrimTotalLimite.numero();
}

}  // namespace interfazTesk
