#pragma once
// CerramientoCondInterst: the interstitial-condensation check of one opaque element by the monthly
// vapour-pressure method. It is built with the element's name, kind, site and layers, computes the
// twelve monthly temperature and pressure profiles across the layers, balances the water condensed
// and evaporated at each interface over a year starting with the first month of condensation, and
// leaves the verdict in cumpleCondInterst. A plain object: no registry, never stored.
//
// Units: °C, Pa, m²K/W, relative humidities as fractions, water in kg/m² per 30-day month.
// A layer is a host material array read by position: 1 thickness (m), 2 conductivity (W/mK),
// 8 water-vapour diffusion resistance factor μ.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "comun/Valor.h"
#include "graficos/Figura.h"

namespace interfazTesk {

// Verdict of the check: not run yet, passes, fails, or layer data missing.
enum class VeredictoCondensacion { Ninguno, Cumple, NoCumple, FaltanDatos };

// none, true, false or the text "faltanDatos".
comun::Valor comoValor(VeredictoCondensacion veredicto);

// The name of the construction system the layers come from: a list of names, or a text ("-" once the
// check found no layers).
using NombreListadoCapas = std::variant<std::string, std::vector<std::string>>;

using Perfil = std::vector<double>;
using PerfilesMensuales = std::vector<Perfil>;

struct OpcionesCerramientoCondInterst {
  std::string nombre{};
  std::string tipo{};  // "Fachada", "Cubierta", "Suelo", …: "Suelo" takes the layers in reverse order
  std::string zonaClimaticaInvierno{};
  std::string higrometria{};  // "higrometria3", "higrometria4" or "higrometria5"
  comun::Valor localidad{};
  comun::Valor provincia{};                    // as the host's locality list names it
  comun::Valor desnivelSobreCapitalProvincia{};  // m above the province's capital
  NombreListadoCapas nombreListadoCapas = std::string();
  std::vector<comun::Valor> listadoCapas{};
  bool tieneBarreraVapor = false;
};

class CerramientoCondInterst {
public:
  explicit CerramientoCondInterst(OpcionesCerramientoCondInterst opciones);

  std::string zonaClimaticaInvierno;
  std::string higrometria;
  VeredictoCondensacion cumpleCondInterst = VeredictoCondensacion::Ninguno;
  // With FaltanDatos, which data is missing; "" otherwise.
  std::string datosQueFaltan;
  comun::Valor localidad;
  comun::Valor provincia;
  comun::Valor desnivelSobreCapitalProvincia;
  std::string nombre;
  std::string tipo;
  NombreListadoCapas nombreListadoCapas;
  std::vector<comun::Valor> listadoCapas;
  bool tieneBarreraVapor;
  PerfilesMensuales distribucionPresionesSaturacion;
  PerfilesMensuales distribucionPresionesVapor;
  PerfilesMensuales distribucionCondensaciones;
  PerfilesMensuales distribucionCondensadoAcumulado;
  std::vector<std::string> meses;

  // Appends the twelve monthly saturation and vapour profiles, January first.
  void calculoPresionesDeVapor();
  // Runs the whole check from empty results and leaves the verdict in cumpleCondInterst. Missing or
  // unreadable μ in a layer, or no layers, gives FaltanDatos; a vapour barrier passes uncomputed.
  void calculoCumpleCondInterst();

  // (twelve outdoor temperatures, twelve outdoor relative humidities) of the site: the capital's own
  // when the locality is a capital, else the province's capital corrected for the height difference.
  std::pair<std::vector<double>, std::vector<double>> condicionesExteriores() const;
  // (indoor temperature, indoor relative humidity) of the hygrometry class.
  std::pair<double, double> condicionesInteriores() const;

  // Rotates the months and both pressure distributions to start with the first month of
  // condensation, searched from August on; false (nothing changed) when no month condenses.
  bool ordenaMeses();

  double presionDeSaturacion(double temperatura = 0.0) const;
  double presionDeVapor(double temperatura = 0.0, double humedadRelativa = 0.55) const;

  struct OpcionesR {
    double Rse = 0.0;
    double Rsi = 0.0;
    std::span<const comun::Valor> listaCapas{};
  };
  // Rse + Rsi + the layers' thickness / conductivity.
  double calculoR(const OpcionesR& opciones) const;
  double calculoR() const { return calculoR(OpcionesR{}); }

  struct OpcionesS {
    std::span<const comun::Valor> listaCapas{};
  };
  // The layers' vapour-diffusion equivalent thickness, m: μ × thickness, 10⁶ m for μ ≥ 10⁶.
  double calculoS(const OpcionesS& opciones) const;
  double calculoS() const { return calculoS(OpcionesS{}); }

  // Temperatures at the n + 1 points, exterior surface first, interior air last.
  Perfil calculoDistribucionTemperaturas(double tinterior = 20.0, double texterior = 0.0) const;
  Perfil calculoDistribucionPresionesSaturacion(const Perfil& distribucionTemperaturas) const;
  // (cumulative equivalent thicknesses S_0 … S_n, their total).
  std::pair<std::vector<double>, double> getDistribucionS(std::span<const comun::Valor> listaMaterialesOrdenada) const;
  // The layers from the exterior side: reversed on a floor.
  std::vector<comun::Valor> getListaMaterialesOrdenada() const;

  struct OpcionesPresionVapor {
    double pVInterior = 1285.32;
    double pVExterior = 549.45;
    Perfil presionesDeSaturacion{};
  };
  // The straight line in equivalent thickness from pVExterior to pVInterior, limited to saturation.
  Perfil calculoDistribucionPresionVapor(const OpcionesPresionVapor& opciones) const;
  Perfil calculoDistribucionPresionVapor() const { return calculoDistribucionPresionVapor(OpcionesPresionVapor{}); }

  // The monthly water at points 0 … n − 1 (condensed positive, evaporable negative) by the
  // condensation-plane balance; appends the water held after each month to
  // distribucionCondensadoAcumulado and raises wet points to saturation in distribucionPresionesVapor.
  PerfilesMensuales calculoCantidadCondensada();

  // The chart of the twelve monthly profiles as a figure description, nothing drawn: one panel a
  // month with the saturation and vapour profiles, the condensation points, the air and insulation
  // bands and, on a twin axis, the water held (g/m²); a legend, the note and the image (a PNG path)
  // when given. Throws ErrorComplemento before building anything when the check has not run to the
  // end, a layer's thickness or conductivity is no number or the image cannot be opened.
  graficos::Figura figuraPresionesVapor(const std::string& textoDisclaimer = "", const std::string& imFile = "") const;
  // Builds that figure and hands it to the registered chart viewer; writes no file.
  void graficaPresionesVapor(const std::string& textoDisclaimer = "", const std::string& imFile = "") const;

  // Per point: saturation ≤ vapour.
  std::vector<bool> comparaPresiones(const Perfil& distribucionPresionesSaturacion,
                                     const Perfil& distribucionPresionesVapor) const;

private:
  // Position 1, 2 or 8 of a layer as a finite number; anything else throws ErrorComplemento naming
  // the element, the layer and the position.
  double numeroCapa(const comun::Valor& capa, long posicion) const;
};

}  // namespace interfazTesk
