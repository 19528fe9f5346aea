// Primary-energy limits of the 2020 building code and the project's checks against its hourly result.

#include <array>
#include <string>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// kWh/m²·year by winter letter alpha, A, B, C, D, E.
using PorLetra = std::array<double, 6>;

// One set of limits per indicator, so the same functions serve non-renewable and total energy. The
// columns are read with the position given by cte2020::indiceLetraInvierno and must keep its
// letter order.
struct LimitesHE0 {
  // Residential.
  PorLetra nuevoOAmpliacion, cambioUsoYReformas;
  // Multiplies the finished limit of a project outside the peninsula.
  double factorExtrapeninsular;
  // Other uses: fixed part + share × internal load (W/m²), whatever the type of works.
  PorLetra terciarioFijo;
  double terciarioPorCargaInterna, factorExtrapeninsularTerciario;
};

// A new residential building with letter D takes position 4, 38 kWh/m²·year; outside the
// peninsula, 38 × 1.25 = 47.5.
constexpr LimitesHE0 kNoRenovable{
    {20, 25, 28, 32, 38, 43}, {40, 50, 55, 65, 70, 80}, 1.25, {70, 55, 50, 35, 20, 10}, 8.0, 1.4};
constexpr LimitesHE0 kTotal{
    {40, 50, 56, 64, 76, 86}, {55, 75, 80, 90, 105, 115}, 1.15, {165, 155, 150, 140, 130, 120}, 9.0, 1.4};

// Picks the table by type of works, then the column by winter letter. The driver never brings the
// two small types (ampliacionMenos10, reformaMenos25Envolvente) here, but the getters can be
// called directly, and then those types throw.
double limiteResidencial(const Proyecto& p, const LimitesHE0& tablas) {
  const Valor& tipo = p.CTE2020_tipoComprobacion;
  const PorLetra* tabla = nullptr;
  if (tipo == Valor("edificioNuevo") || tipo == Valor("ampliacionMas10")) tabla = &tablas.nuevoOAmpliacion;
  else if (tipo == Valor("cambioUso") || tipo == Valor("reformaMas25Envolvente")) tabla = &tablas.cambioUsoYReformas;
  else
    throw comun::ErrorComplemento(lineaRechazoCampo(
        comoModelo(p), "CTE2020_tipoComprobacion",
        comun::traducidoCon("no hay límites de HE0 para un edificio residencial con la verificación {}",
                            {comun::valorMostrado(tipo)})));
  // The index is within 0 to 5 or the call has thrown, so it needs no bounds check.
  double limite = (*tabla)[cte2020::indiceLetraInvierno(p)];
  if (p.esExtrapeninsular()) limite *= tablas.factorExtrapeninsular;
  return limite;
}

double limiteTerciario(const Proyecto& p, const LimitesHE0& tablas) {
  // With letter C and an internal load of 5 W/m², the non-renewable limit is 35 + 8 × 5 = 75. The
  // factor below applies to both parts: 75 × 1.4 = 105.
  double limite = tablas.terciarioFijo[cte2020::indiceLetraInvierno(p)] + tablas.terciarioPorCargaInterna * p.cargaInterna();
  if (p.esExtrapeninsular()) limite *= tablas.factorExtrapeninsularTerciario;
  return limite;
}

double limite(const Proyecto& p, const LimitesHE0& tablas) {
  // Whatever is not exactly "Residencial" gets the limits for other uses.
  return p.programa == Valor("Residencial") ? limiteResidencial(p, tablas) : limiteTerciario(p, tablas);
}

// A primary-energy figure of the hourly result.
double energiaPrimaria(const Proyecto& p, const tesk::DatosResultados& r, std::string_view nombre,
                       const char* etiqueta) {
  const std::string quien = comun::traducidoCon("{}, resultado horario ISO 52016", {nombreMostrado(comoModelo(p))});
  // A missing figure is asked for first and rejected in the same words as an empty value, so the
  // reader gets one kind of message for both.
  if (!r.tiene(nombre))
    throw comun::ErrorComplemento(
        modelosBase::lineaRechazo(quien, comun::traducido(etiqueta), comun::motivoNoNumero(Valor())));
  return cte2020::numeroDe(r.atributo(nombre), quien, comun::traducido(etiqueta));
}

void cumpleNoRenovable(Proyecto& p, const tesk::DatosResultados& horario) {
  // Figure, limit and verdict are stored in that order: if the limit throws, the figure is already
  // in the project while the verdict keeps its earlier value. A figure equal to its limit passes.
  p.CTE2020_HE0_enPrimNoRen = energiaPrimaria(p, horario, "enPrimNoRen", comun::_N("energía primaria no renovable"));
  p.CTE2020_HE0_enPrimNoRenLimite = p.getCTE2020_HE0_enPrimNoRenLimite();
  p.CTE2020_cumpleHE0_enPrimNoRen = p.CTE2020_HE0_enPrimNoRen.numero() <= p.CTE2020_HE0_enPrimNoRenLimite.numero();
}

void cumpleTotal(Proyecto& p, const tesk::DatosResultados& horario) {
  // The total is kept under "enPrim" in the hourly result, with no suffix to set it apart from
  // "enPrimNoRen".
  p.CTE2020_HE0_enPrimTotal = energiaPrimaria(p, horario, "enPrim", comun::_N("energía primaria total"));
  p.CTE2020_HE0_enPrimTotalLimite = p.getCTE2020_HE0_enPrimTotalLimite();
  p.CTE2020_cumpleHE0_enPrimTotal = p.CTE2020_HE0_enPrimTotal.numero() <= p.CTE2020_HE0_enPrimTotalLimite.numero();
}

}  // namespace

// Calculates the limit afresh and stores nothing; the member of similar name is written by
// cumpleNoRenovable.
double Proyecto::getCTE2020_HE0_enPrimNoRenLimite() const { return limite(*this, kNoRenovable); }

double Proyecto::getCTE2020_HE0_enPrimTotalLimite() const { return limite(*this, kTotal); }

void Proyecto::calculoCumple_CTE2020_HE0_enPrimNoRen(comun::BarraProgreso* barraProgreso) {
  // The result only has to last for this call: the temporary lives until the end of the full
  // expression. This check and the next one each run an hourly calculation of their own.
  cumpleNoRenovable(*this, *calculoISO52016Horario({.barraProgreso = barraProgreso, .tasaVentilacion = Valor()}));
}

void Proyecto::calculoCumple_CTE2020_HE0_enPrimTotal(comun::BarraProgreso* barraProgreso) {
  cumpleTotal(*this, *calculoISO52016Horario({.barraProgreso = barraProgreso, .tasaVentilacion = Valor()}));
}

void Proyecto::calculoCumple_CTE2020_HE0_energiaPrimaria(comun::BarraProgreso* barraProgreso) {
  // One hourly calculation feeds both checks, so the two figures come from the same run; calling
  // the two single checks instead would run it twice. Both verdicts are written here before
  // calculoCumple_CTE2020_HE0 combines them.
  const auto horario = calculoISO52016Horario({.barraProgreso = barraProgreso, .tasaVentilacion = Valor()});
  cumpleNoRenovable(*this, *horario);
  cumpleTotal(*this, *horario);
}

}  // namespace interfazTesk
