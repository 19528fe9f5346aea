/*
 * Decides whether water vapour condensing inside a building element over a year has dried out
 * again by its end. Layers are put in exterior-to-interior order, and their cumulative thermal and
 * vapour resistances turn each month's outdoor and indoor air into temperature, saturation and
 * vapour profiles with n + 1 points for n layers. calculoCumpleCondInterst drives the run: it
 * clears the shared monthly lists, screens the layer data, fills the profiles, rotates the year to
 * its first condensing month and only then runs the water balance. The balance carries water from
 * month to month, so it depends on that rotation and also rewrites the stored vapour profiles.
 */
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/climaCondensaciones.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "tesk/Calculos/listados.h"
#include "tesk/filas/capaComposicion.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

using Capa = tesk::filas::CapaComposicion;

// Seconds of a 30-day month, and the vapour permeability of still air, kg/(m·s·Pa).
constexpr double kSegundosMes = 2592000.0;
constexpr double kPermeabilidadAire = 2.0;
// Scales the permeability above: together they make 2·10⁻¹⁰, and a month's factor of 2592000 ×
// 2·10⁻¹⁰ = 5.184·10⁻⁴.
constexpr double kDiezAMenosDiez = 1e-10;

// January first, the same order as the climate table's columns; ordenaMeses rotates the copy held
// in meses, and each run of the check starts again from this list.
std::vector<std::string> mesesDelAnno() {
  return {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
          "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}

// Leading and trailing white space removed, as the host runtime's strip().
std::string sinBlancos(std::string t) {
  // The range from \t to \r also takes in newline, vertical tab, form feed and carriage return.
  // Bytes of accented UTF-8 letters match neither test, so such names come through whole.
  const auto blanco = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!t.empty() && blanco(t.back())) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && blanco(t[i])) ++i;
  return t.substr(i);
}

}  // namespace

// Ninguno leaves the switch and gives an empty Valor, so a check that has not run stays distinct
// from a false one.
Valor comoValor(VeredictoCondensacion veredicto) {
  switch (veredicto) {
    case VeredictoCondensacion::Cumple: return Valor(true);
    case VeredictoCondensacion::NoCumple: return Valor(false);
    case VeredictoCondensacion::FaltanDatos: return Valor("faltanDatos");
    case VeredictoCondensacion::Ninguno: break;
  }
  return Valor();
}

// Nothing is computed here: the verdict stays Ninguno and the monthly lists empty until
// calculoCumpleCondInterst runs.
CerramientoCondInterst::CerramientoCondInterst(OpcionesCerramientoCondInterst o)
    : zonaClimaticaInvierno(std::move(o.zonaClimaticaInvierno)),
      higrometria(std::move(o.higrometria)),
      localidad(std::move(o.localidad)),
      provincia(std::move(o.provincia)),
      desnivelSobreCapitalProvincia(std::move(o.desnivelSobreCapitalProvincia)),
      nombre(std::move(o.nombre)),
      tipo(std::move(o.tipo)),
      nombreListadoCapas(std::move(o.nombreListadoCapas)),
      listadoCapas(std::move(o.listadoCapas)),
      tieneBarreraVapor(o.tieneBarreraVapor),
      meses(mesesDelAnno()) {}

// ---- Layers -------------------------------------------------------------------------------------

double CerramientoCondInterst::numeroCapa(const Valor& capa, long posicion) const {
  // The message prefix is built before the layer is validated, so the name is read only from a
  // non-empty sequence; anything else is shown whole.
  const std::string donde = "Cerramiento «" + nombre + "», capa " +
                            comun::valorMostrado(capa.esSecuencia() && capa.tamano() > 0 ? capa[Capa::kNombre] : capa) +
                            ", posición " + std::to_string(posicion) + ": ";
  // The size is tested before the indexing below, so a short layer array ends in a message naming
  // the element and not in an out-of-range read.
  if (!capa.esSecuencia() || static_cast<long>(capa.tamano()) <= posicion)
    throw ErrorComplemento(donde + "la capa no tiene ese dato");
  if (const auto x = valorFlotanteSiLoEs(capa[posicion], donde + "el valor")) return *x;
  throw ErrorComplemento(donde + "el valor " + comun::valorMostrado(capa[posicion]) + " no es un número");
}

// Every profile goes through this order, so index 0 is the exterior side in all of them. It
// returns a copy; callers keep it in a local variable because the spans they take point into it.
std::vector<Valor> CerramientoCondInterst::getListaMaterialesOrdenada() const {
  if (tipo == "Suelo") return {listadoCapas.rbegin(), listadoCapas.rend()};
  return listadoCapas;
}

// Sums thickness / conductivity over the given layers and adds both surface resistances. One layer
// of 0.10 m at 0.5 W/mK with Rse 0.04 and Rsi 0.13 gives 0.20 + 0.17 = 0.37 m²K/W. An empty span
// gives the surface resistances alone, which the temperature profile uses for its first point.
double CerramientoCondInterst::calculoR(const OpcionesR& o) const {
  double suma = 0.0;
  for (const Valor& capa : o.listaCapas) {
    const double espesor = numeroCapa(capa, Capa::kEspesor);
    const double conductividad = numeroCapa(capa, Capa::kConductividad);
    // Zero passes numeroCapa as a finite number, so it is stopped here before the division can put
    // an infinity into every later resistance.
    if (conductividad == 0.0)
      throw ErrorComplemento("Cerramiento «" + nombre + "», capa " + comun::valorMostrado(capa[Capa::kNombre]) +
                             ", posición " + std::to_string(Capa::kConductividad) + ": la conductividad es nula");
    suma += espesor / conductividad;
  }
  return suma + o.Rse + o.Rsi;
}

double CerramientoCondInterst::calculoS(const OpcionesS& o) const {
  double suma = 0.0;
  for (const Valor& capa : o.listaCapas) {
    const double mu = numeroCapa(capa, Capa::kFactorDifusion);
    // From μ = 10⁶ on, the layer counts as 10⁶ m whatever its thickness, which is then not even
    // read. Below that, μ 50 and 0.02 m give 1 m.
    suma += mu < 1000000.0 ? mu * numeroCapa(capa, Capa::kEspesor) : 1000000.0;
  }
  return suma;
}

// Entry i adds up the i layers outside that point, so S_0 is 0, and the total closes the list as
// entry n. Layers with 1 m and 3 m give {0, 1, 4} and 4.
std::pair<std::vector<double>, double> CerramientoCondInterst::getDistribucionS(
    std::span<const Valor> listaMaterialesOrdenada) const {
  std::vector<double> S;
  for (std::size_t i = 0; i < listaMaterialesOrdenada.size(); ++i)
    S.push_back(calculoS({.listaCapas = listaMaterialesOrdenada.first(i)}));
  const double total = calculoS({.listaCapas = listaMaterialesOrdenada});
  S.push_back(total);
  return {S, total};
}

// ---- Climate ------------------------------------------------------------------------------------

std::pair<std::vector<double>, std::vector<double>> CerramientoCondInterst::condicionesExteriores() const {
  const auto& tabla = datosClimaticosMensualesCondensaciones();
  std::vector<double> temperaturas, humedades;

  // A locality found in the table uses its monthly values directly, so neither the province nor
  // the height difference is looked at on this path.
  if (const auto texto = textoUnicode(localidad)) {
    if (const auto capital = tabla.find(sinBlancos(*texto)); capital != tabla.end()) {
      for (std::size_t m = 0; m < 12; ++m) {
        temperaturas.push_back(capital->second.T[m]);
        humedades.push_back(capital->second.HR[m] / 100.0);
      }
      return {temperaturas, humedades};
    }
  }

  // Has to outlive capitalProvincia, which points into its dictionary.
  const tesk::Calculos::listados::Localizacion localizacion;
  const Valor* capitalProvincia = nullptr;
  // The loop does not stop at a match, so if several keys compare equal to the province the last
  // one is used.
  for (const auto& [clave, valor] : localizacion.diccionarioCapitalesDeProvincia.dicc())
    if (igualEnHost(clave, provincia)) capitalProvincia = &valor;
  if (!capitalProvincia)
    throw ErrorComplemento("Cerramiento «" + nombre + "»: la provincia " + comun::valorMostrado(provincia) +
                           " no tiene capital en la lista de localidades");
  const auto nombreCapital = textoUnicode(*capitalProvincia);
  const auto capital = nombreCapital ? tabla.find(*nombreCapital) : tabla.end();
  if (capital == tabla.end())
    throw ErrorComplemento("Cerramiento «" + nombre + "»: la capital " + comun::valorMostrado(*capitalProvincia) +
                           " de la provincia " + comun::valorMostrado(provincia) + " no está en la tabla climática");

  // Checked only here because the correction by height is the only use of this value; a locality
  // that is itself a capital may leave it empty.
  if (!desnivelSobreCapitalProvincia.esNumero() || !std::isfinite(desnivelSobreCapitalProvincia.numero()))
    throw ErrorComplemento("Cerramiento «" + nombre + "»: el desnivel sobre la capital de provincia " +
                           comun::valorMostrado(desnivelSobreCapitalProvincia) + " no es un número");
  // A site below its capital counts as level with it, so the correction can only cool. Each 100 m
  // takes off 1 °C: 250 m gives 2.5 °C.
  const double desnivel = std::max(desnivelSobreCapitalProvincia.numero(), 0.0);
  const double minoracionTemperatura = desnivel / 100.0;
  for (std::size_t m = 0; m < 12; ++m) {
    const double temperaturaCapital = capital->second.T[m];
    const double humedadCapital = capital->second.HR[m] / 100.0;
    const double temperaturaLocalidad = temperaturaCapital - minoracionTemperatura;
    // The capital's vapour pressure is kept while the air cools, so the relative humidity rises.
    // At 10 °C and 0.80 the pressure is about 982 Pa; 250 m higher, at 7.5 °C, saturation is about
    // 1036 Pa and the humidity becomes about 0.95.
    const double pVaporCapital = presionDeVapor(temperaturaCapital, humedadCapital);
    const double pVaporSaturacionLocalidad = presionDeSaturacion(temperaturaLocalidad);
    double humedadLocalidad = pVaporCapital / pVaporSaturacionLocalidad;
    // Cooling can push the ratio past 1, so the cap keeps the outdoor air just under saturation.
    if (humedadLocalidad > 0.999) humedadLocalidad = 0.999;
    temperaturas.push_back(temperaturaLocalidad);
    humedades.push_back(humedadLocalidad);
  }
  return {temperaturas, humedades};
}

std::pair<double, double> CerramientoCondInterst::condicionesInteriores() const {
  if (higrometria == "higrometria5") return {20.0, 0.70};
  if (higrometria == "higrometria4") return {20.0, 0.62};
  // Any other text, "higrometria3" and unknown ones alike, gets the 0.55 humidity without an
  // error.
  return {20.0, 0.55};
}

// ---- Pressures ----------------------------------------------------------------------------------

double CerramientoCondInterst::presionDeSaturacion(double temperatura) const {
  // The two branches use different coefficients above and below freezing and meet at 610.5 Pa for
  // 0 °C. At 20 °C the result is about 2337 Pa.
  if (temperatura >= 0) return 610.5 * std::exp(17.269 * temperatura / (237.3 + temperatura));
  return 610.5 * std::exp(21.875 * temperatura / (265.5 + temperatura));
}

double CerramientoCondInterst::presionDeVapor(double temperatura, double humedadRelativa) const {
  return presionDeSaturacion(temperatura) * humedadRelativa;
}

// ---- Profiles -----------------------------------------------------------------------------------

Perfil CerramientoCondInterst::calculoDistribucionTemperaturas(double tinterior, double texterior) const {
  const double Rse = 0.04;
  // The interior surface resistance depends on the kind of element; any kind other than roof or
  // floor takes the 0.13 of a wall.
  const double Rsi = tipo == "Cubierta" ? 0.10 : tipo == "Suelo" ? 0.17 : 0.13;
  const std::vector<Valor> capas = getListaMaterialesOrdenada();
  const std::span<const Valor> L(capas);
  std::vector<double> R;
  // The inner points leave Rsi out; only the last one, RT, includes it, so the profile ends
  // exactly at tinterior. With a single 0.20 m²K/W layer in a wall between 0 and 20 °C, R is
  // {0.04, 0.37} and the temperatures about {2.2, 20}.
  for (std::size_t i = 0; i < L.size(); ++i) R.push_back(calculoR({.Rse = Rse, .Rsi = 0.0, .listaCapas = L.first(i)}));
  const double RT = calculoR({.Rse = Rse, .Rsi = Rsi, .listaCapas = L});
  R.push_back(RT);
  Perfil theta;
  for (const double Rk : R) theta.push_back(texterior + (Rk / RT) * (tinterior - texterior));
  return theta;
}

Perfil CerramientoCondInterst::calculoDistribucionPresionesSaturacion(const Perfil& distribucionTemperaturas) const {
  Perfil ps;
  for (const double t : distribucionTemperaturas) ps.push_back(presionDeSaturacion(t));
  return ps;
}

// With no vapour resistance at all (ST = 0) there is no line to draw, and each point starts from
// the indoor pressure. The result is as long as the shorter input, so the default options, with no
// saturation profile, give an empty one.
Perfil CerramientoCondInterst::calculoDistribucionPresionVapor(const OpcionesPresionVapor& o) const {
  const std::vector<Valor> capas = getListaMaterialesOrdenada();
  const auto [S, ST] = getDistribucionS(capas);
  Perfil recta;
  for (const double Sk : S)
    recta.push_back(ST != 0.0 ? o.pVExterior + (Sk / ST) * (o.pVInterior - o.pVExterior) : o.pVInterior);
  Perfil p;
  for (std::size_t k = 0; k < std::min(recta.size(), o.presionesDeSaturacion.size()); ++k)
    p.push_back(recta[k] >= o.presionesDeSaturacion[k] ? o.presionesDeSaturacion[k] : recta[k]);
  return p;
}

// It appends without clearing, so a second direct call would leave twenty-four months;
// calculoCumpleCondInterst empties both lists first. The indoor vapour pressure is the same in
// each month, as only the outdoor air changes.
void CerramientoCondInterst::calculoPresionesDeVapor() {
  const auto [temperaturasExt, humedadesExt] = condicionesExteriores();
  const auto [tint, HRint] = condicionesInteriores();
  for (std::size_t m = 0; m < std::min({temperaturasExt.size(), humedadesExt.size(), std::size_t{12}}); ++m) {
    const Perfil theta = calculoDistribucionTemperaturas(tint, temperaturasExt[m]);
    Perfil ps = calculoDistribucionPresionesSaturacion(theta);
    const double pVi = presionDeVapor(tint, HRint);
    const double pVe = presionDeVapor(temperaturasExt[m], humedadesExt[m]);
    // ps is copied into the options here and moved into the member only afterwards; in the
    // opposite order the vapour profile would be limited by an emptied vector.
    Perfil pv = calculoDistribucionPresionVapor({.pVInterior = pVi, .pVExterior = pVe, .presionesDeSaturacion = ps});
    distribucionPresionesSaturacion.push_back(std::move(ps));
    distribucionPresionesVapor.push_back(std::move(pv));
  }
}

std::vector<bool> CerramientoCondInterst::comparaPresiones(const Perfil& saturacion, const Perfil& vapor) const {
  std::vector<bool> r;
  for (std::size_t k = 0; k < std::min(saturacion.size(), vapor.size()); ++k) r.push_back(saturacion[k] <= vapor[k]);
  return r;
}

// ---- Balance and verdict ------------------------------------------------------------------------

bool CerramientoCondInterst::ordenaMeses() {
  static constexpr std::array<std::size_t, 12> kOrdenBusqueda{7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6};
  for (const std::size_t m : kOrdenBusqueda) {
    if (m >= distribucionPresionesSaturacion.size() || m >= distribucionPresionesVapor.size()) continue;
    const Perfil& ps = distribucionPresionesSaturacion[m];
    const Perfil& pv = distribucionPresionesVapor[m];
    bool condensa = false;
    for (std::size_t k = 0; k < std::min(ps.size(), pv.size()); ++k) condensa = condensa || pv[k] >= ps[k];
    if (!condensa) continue;
    const auto rotar = [m](auto& lista) {
      // The shift is held to the list's length, which leaves a list shorter than m unchanged.
      std::rotate(lista.begin(), lista.begin() + static_cast<std::ptrdiff_t>(std::min(m, lista.size())),
                  lista.end());
    };
    rotar(meses);
    rotar(distribucionPresionesSaturacion);
    rotar(distribucionPresionesVapor);
    return true;
  }
  return false;
}

PerfilesMensuales CerramientoCondInterst::calculoCantidadCondensada() {
  const std::vector<Valor> capas = getListaMaterialesOrdenada();
  const std::size_t n = capas.size();
  const auto [S, ST] = getDistribucionS(capas);
  const double factor = (kSegundosMes * kPermeabilidadAire) * kDiezAMenosDiez;

  PerfilesMensuales resultado;
  // Water held at each point, carried from one month to the next. It starts dry, which fits only
  // when the first month in the lists is where condensation begins.
  std::vector<double> W(n, 0.0);
  const std::size_t nMeses = std::min(distribucionPresionesVapor.size(), distribucionPresionesSaturacion.size());
  for (std::size_t mes = 0; mes < nMeses; ++mes) {
    Perfil& pv = distribucionPresionesVapor[mes];
    const Perfil& ps = distribucionPresionesSaturacion[mes];
    const auto fallo = [&](const std::string& motivo) {
      return ErrorComplemento("Cerramiento «" + nombre + "», mes " + (mes < meses.size() ? meses[mes] : "?") + ": " +
                              motivo);
    };
    if (pv.size() != n + 1 || ps.size() != n + 1) throw fallo("los perfiles de presión no tienen un punto por interfase");

    std::vector<double> G(n, 0.0);
    const double pe = pv.front();
    const double pi = pv.back();
    for (std::size_t k = 0; k < n; ++k)
      if (W[k] > 0) pv[k] = ps[k];

    std::vector<std::size_t> planos;
    for (std::size_t k = 0; k <= n; ++k)
      if (pv[k] >= ps[k]) planos.push_back(k);
    // The last point is the indoor side and has no entry in W or G, so a plane there could not be
    // stored.
    if (!planos.empty() && planos.back() == n) throw fallo("la cara interior alcanza la saturación");

    // The planes sit between the two end points, giving planos.size() + 2 entries, so both j − 1
    // and j + 1 are valid in the loop below.
    std::vector<double> P{pe}, X{S.front()};
    for (const std::size_t k : planos) {
      P.push_back(pv[k]);
      X.push_back(S[k]);
    }
    P.push_back(pi);
    X.push_back(S.back());

    for (std::size_t j = 1; j <= planos.size(); ++j) {
      double g = 99.0;
      if (ST != 0.0) {
        // Equal positions would divide by zero. As S_0 is 0, saturation at the exterior surface
        // also ends here whenever ST is not 0.
        if (X[j + 1] == X[j] || X[j] == X[j - 1])
          throw fallo("un plano de condensación no tiene resistencia al vapor hasta el siguiente");
        // Flow arriving from the indoor side minus flow leaving outwards. With pressures 500, 800
        // and 1300 Pa at 0, 1 and 2 m, the slopes are 300 and 500, and 200 × 5.184·10⁻⁴ gives
        // 0.10368 kg/m².
        g = comun::formato::redondear(
            factor * ((P[j + 1] - P[j]) / (X[j + 1] - X[j]) - (P[j] - P[j - 1]) / (X[j] - X[j - 1])), 5);
      }
      const std::size_t k = planos[j - 1];
      G[k] = g;
      W[k] = W[k] + g;
      // A month cannot dry out more than is there. With 0.1 held and g = −0.3, W becomes 0 while G
      // still records −0.3, the evaporation possible.
      if (W[k] < 0) W[k] = 0.0;
    }
    resultado.push_back(std::move(G));
    // Copied, not moved, because the next month goes on from these amounts.
    distribucionCondensadoAcumulado.push_back(W);
  }
  return resultado;
}

void CerramientoCondInterst::calculoCumpleCondInterst() {
  distribucionPresionesSaturacion.clear();
  distribucionPresionesVapor.clear();
  distribucionCondensaciones.clear();
  distribucionCondensadoAcumulado.clear();
  meses = mesesDelAnno();
  datosQueFaltan.clear();

  // The profiles stay empty on this path, so figuraPresionesVapor throws although the verdict is
  // Cumple.
  if (tieneBarreraVapor) {
    cumpleCondInterst = VeredictoCondensacion::Cumple;
    return;
  }
  if (listadoCapas.empty()) {
    cumpleCondInterst = VeredictoCondensacion::FaltanDatos;
    datosQueFaltan = "el cerramiento no tiene capas";
    nombreListadoCapas = std::string("-");
    return;
  }
  // Stops at the first layer without a usable μ. The number in the message counts from 1 in the
  // order of listadoCapas, which is not reversed for floors.
  for (std::size_t i = 0; i < listadoCapas.size(); ++i) {
    const Valor& capa = listadoCapas[i];
    // A factor of zero or below is how the exchange writes an absent one.
    const auto mu = capa.esSecuencia() && capa.tamano() > Capa::kFactorDifusion
                        ? valorFlotanteSiLoEs(capa[Capa::kFactorDifusion],
                                              "Cerramiento «" + nombre + "», capa " + std::to_string(i + 1) + " (" +
                                                  comun::valorMostrado(capa[Capa::kNombre]) + "), μ")
                        : std::nullopt;
    if (!mu || *mu <= 0) {
      cumpleCondInterst = VeredictoCondensacion::FaltanDatos;
      datosQueFaltan = "la capa " + std::to_string(i + 1) + " (" +
                       comun::valorMostrado(capa.esSecuencia() && capa.tamano() > 0 ? capa[Capa::kNombre] : capa) +
                       ") no tiene factor de resistencia a la difusión del vapor de agua (μ)";
      return;
    }
  }

  calculoPresionesDeVapor();
  const bool hayMesInicial = ordenaMeses();
  // Runs even when no month condenses: it then yields twelve months of zeros, which the chart
  // needs to accept the check as finished.
  distribucionCondensaciones = calculoCantidadCondensada();
  if (!hayMesInicial) {
    cumpleCondInterst = VeredictoCondensacion::Cumple;
    return;
  }
  double agua = 0.0;
  // Only the water left after the last month counts, so an element that gets wet in winter and
  // dries by the end passes. Amounts are clamped at zero, so they cannot cancel each other and the
  // exact comparison holds.
  for (const double w : distribucionCondensadoAcumulado.back()) agua += w;
  cumpleCondInterst = agua == 0 ? VeredictoCondensacion::Cumple : VeredictoCondensacion::NoCumple;
}

}  // namespace interfazTesk
