/*
 * Fills a model with a demonstration building and turns its element table into conductances and
 * heat capacities per node. The constructor sets the table and the options, has
 * inicializaParametrosCalculados derive the node arrays, then loads the hourly data. The static
 * helpers work from their arguments alone and index their lists by element, so position e means
 * the same element throughout. A zero divisor or an unknown element type stops the derivation with
 * ErrorComplemento.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

#include <algorithm>
#include <atomic>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;

namespace {

// Node share of an element's areal heat capacity, by node position (1..5) and mass class.
struct FactoresClase {
  const char* clase;
  std::array<double, 5> factor;
};
// Each row adds up to 1, so the whole capacity of an element is shared out. Class D gives the end
// nodes half the share of the inner ones: 464000 becomes 58000, three times 116000, and 58000.
constexpr FactoresClase factoresNodo[] = {
    {"E", {1.0, 0.0, 0.0, 0.0, 0.0}},         {"I", {0.0, 0.0, 0.0, 0.0, 1.0}},
    {"IE", {0.5, 0.0, 0.0, 0.0, 0.5}},        {"D", {0.125, 0.25, 0.25, 0.25, 0.125}},
    {"M", {0.0, 0.0, 1.0, 0.0, 0.0}},
};
// The same for the construction nodes (3..5) of a floor on the ground; nodes 1 and 2 are ground.
constexpr FactoresClase factoresNodoTerreno[] = {
    {"E", {0.0, 0.0, 1.0, 0.0, 0.0}},  {"I", {0.0, 0.0, 0.0, 0.0, 1.0}}, {"IE", {0.0, 0.0, 0.5, 0.0, 0.5}},
    {"D", {0.0, 0.0, 0.25, 0.5, 0.25}}, {"M", {0.0, 0.0, 0.0, 1.0, 0.0}},
};

// The position is tested before the class, so one outside 1..5 gives 0 even for an unknown class.
// The table size is part of the parameter type: a sixth class needs the 5 changed here too.
double factor(const FactoresClase (&tabla)[5], const std::string& clase, int posicion) {
  if (posicion < 1 || posicion > 5) return 0.0;
  for (const auto& f : tabla)
    if (clase == f.clase) return f.factor[posicion - 1];
  throw ErrorComplemento("Clase de masa desconocida: \"" + clase + "\"");
}

double divide(double numerador, double denominador, const std::string& que) {
  if (denominador == 0.0) throw ErrorComplemento("División por cero: " + que);
  return numerador / denominador;
}

}  // namespace

namespace {
std::atomic<std::size_t> creados{0};
}  // namespace

CalculoISO52016h::CalculoISO52016h() : CalculoISO52016h(Opciones{}) {}

std::size_t CalculoISO52016h::modelosCreados() { return creados.load(); }

CalculoISO52016h::CalculoISO52016h(const Opciones& o) {
  // Counted before the tables load, so a model whose climate file fails counts too.
  ++creados;
  numeroDiasInicializacion = 31;
  ultimoPaso = numeroDiasInicializacion * 24 + 8760;
  // The matrix registry is shared by all models and matched by ventilation coefficient; emptying
  // it keeps this model from picking up a matrix built for another element table.
  MatA::objects().reset();
  asignaElementosDemostracion();
  A_use = o.A_use;
  volumen = o.volumen;
  tasaVentilacion = o.tasaVentilacion;
  Theta_gr_ve = {6.99, 6.49, 6.93, 8.19, 9.94, 11.7, 13.01, 13.51, 13.07, 11.81, 10.06, 8.3};
  potenciaEspecificaIluminacion = o.potenciaEspecificaIluminacion;
  clima = o.clima;
  tipoCalendarioHoras = o.tipoCalendarioHoras;
  tipoCalendarioIntensidad = o.tipoCalendarioIntensidad;
  inicializaParametrosCalculados();
  inicializaEdificioClimaEspacio(clima, tipoCalendarioHoras, tipoCalendarioIntensidad, potenciaEspecificaIluminacion);
  controlTermostato = "Temperatura operativa";
}

// Entry e of every list describes one element, so adding an element means adding a value to each
// list.
void CalculoISO52016h::asignaElementosDemostracion() {
  Name_eli = {"ground floor", "facade S",    "internal floor", "pitched roof", "internal wall", "window E",
              "window S",     "window + door W", "facade W", "facade N",      "facade E"};
  TypeSub_eli = {"GR", "OP", "AD", "OP", "AD", "W", "W", "W", "OP", "OP", "OP"};
  TypeClass_eli = {"I", "I", "D", "D", "D", "F", "F", "F", "I", "I", "I"};
  R_c_eli = {6.45, 4.373, 0.2224, 8.9508, 0.3028, 0.8275, 0.8275, 0.7366, 4.373, 4.373, 4.373};
  kappa_m_eli = {306000.0, 306000.0, 464000.0, 17500.0, 299000.0, 0.0, 0.0, 0.0, 306000.0, 306000.0, 306000.0};
  A_eli = {91.8, 32.2, 85.0, 61.8, 70.0, 4.9, 11.8, 8.5, 39.8, 41.3, 40.7};
  a_sol_eli = {0.0, 0.8, 0.0, 0.8, 0.0, 0.0, 0.0, 0.0, 0.8, 0.8, 0.8};
  g_w_eli = {0.0, 0.0, 0.0, 0.0, 0.0, 0.68, 0.68, 0.4, 0.0, 0.0, 0.0};
  Or_eli = {"SUR", "SUR", "NORTE", "TECHO", "SUR", "ESTE", "SUR", "OESTE", "OESTE", "NORTE", "ESTE"};
  h_ci_eli = {0.7, 2.5, 0.7, 5.0, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5};
  h_ri_eli = std::vector<double>(11, 5.13);
  h_ce_eli = {20.0, 20.0, 5.0, 20.0, 2.5, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0};
  h_re_eli = {4.14, 4.14, 5.13, 4.14, 5.13, 4.14, 4.14, 4.14, 4.14, 4.14, 4.14};
  F_sk_eli = {0.0, 0.5, 0.0, 1.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
}

// OP, GR and AD elements have five nodes, W two. This helper is the one that refuses an unknown
// type; tipoDeElemento returns "AD" for it and the coefficient helpers give zeros.
std::vector<int> CalculoISO52016h::numeroNodos(const std::vector<std::string>& TypeSub_eli) {
  std::vector<int> r;
  r.reserve(TypeSub_eli.size());
  for (const auto& t : TypeSub_eli)
    if (t == "OP" || t == "GR" || t == "AD")
      r.push_back(5);
    else if (t == "W")
      r.push_back(2);
    else
      throw ErrorComplemento("Tipo de elemento desconocido: \"" + t + "\"");
  return r;
}

std::vector<std::string> CalculoISO52016h::tipoDeElemento(const std::vector<std::string>& TypeSub_eli) {
  std::vector<std::string> r;
  r.reserve(TypeSub_eli.size());
  for (const auto& t : TypeSub_eli) r.push_back(t == "OP" || t == "W" ? "EXT" : t == "GR" ? "GR" : "AD");
  return r;
}

std::array<std::vector<double>, 4> CalculoISO52016h::calculoCoeficientesAcoplamientoNodos(
    const std::vector<std::string>& TypeSub_eli, const std::vector<double>& R_c_eli, double R_gr) {
  // The shortest list sets the count; surplus entries of the other are ignored.
  const std::size_t n = std::min(TypeSub_eli.size(), R_c_eli.size());
  std::array<std::vector<double>, 4> h;
  for (int p = 0; p < 4; ++p) {
    h[p].reserve(n);
    for (std::size_t e = 0; e < n; ++e) {
      const std::string& t = TypeSub_eli[e];
      const double R = R_c_eli[e];
      const std::string campo = "R_c_eli del elemento " + std::to_string(e);
      double v = 0.0;
      if (t == "OP" || t == "AD") {
        // Link p joins nodes p + 1 and p + 2. The resistance is split 1/6, 1/3, 1/3, 1/6, which
        // adds up to R; for R = 4.373 the links are 1.372, 0.686, 0.686 and 1.372.
        constexpr double k[] = {6.0, 3.0, 3.0, 6.0};
        v = divide(k[p], R, campo);
      } else if (t == "W") {
        // Two nodes leave one link, which carries the whole resistance; the other three are 0 so
        // that all lists keep the same length.
        v = p == 0 ? divide(1.0, R, campo) : 0.0;
      } else if (t == "GR") {
        // The link resistances R_gr / 2, R / 4 + R_gr / 2, R / 2 and R / 4 add up to R + R_gr.
        // With R = 6.45 and R_gr = 0.25 the links are 8, 0.576, 0.310 and 0.620.
        switch (p) {
          case 0: v = divide(2.0, R_gr, "R_gr"); break;
          case 1: v = divide(1.0, R / 4.0 + R_gr / 2.0, "R_c_eli / 4 + R_gr / 2 del elemento " + std::to_string(e)); break;
          case 2: v = divide(2.0, R, campo); break;
          default: v = divide(4.0, R, campo); break;
        }
      }
      h[p].push_back(v);
    }
  }
  return h;
}

double CalculoISO52016h::capacidadTermicaNodo(const std::string& claseElemento, double capacidadTermicaElemento,
                                              int posicion) {
  return factor(factoresNodo, claseElemento, posicion) * capacidadTermicaElemento;
}

double CalculoISO52016h::capacidadTermicaNodoTerreno(const std::string& claseElemento,
                                                     double capacidadTermicaElemento, int posicion, double K_gr,
                                                     double K_gr_vi) {
  if (posicion == 1) return K_gr_vi;
  if (posicion == 2) return K_gr;
  return factor(factoresNodoTerreno, claseElemento, posicion) * capacidadTermicaElemento;
}

std::array<std::vector<double>, 5> CalculoISO52016h::calculoCapacidadesTermicasNodos(
    const std::vector<std::string>& TypeSub_eli, const std::vector<std::string>& TypeClass_eli,
    const std::vector<double>& kappa_m_eli, double K_gr, double K_gr_vi) {
  const std::size_t n = std::min({TypeSub_eli.size(), TypeClass_eli.size(), kappa_m_eli.size()});
  std::array<std::vector<double>, 5> k;
  for (int p = 1; p <= 5; ++p) {
    auto& lista = k[p - 1];
    lista.reserve(n);
    for (std::size_t e = 0; e < n; ++e) {
      const std::string& t = TypeSub_eli[e];
      // W elements must not reach the table lookup: their class F is in neither table and would
      // throw. They get 0 at all five nodes.
      if (t == "OP" || t == "AD")
        lista.push_back(capacidadTermicaNodo(TypeClass_eli[e], kappa_m_eli[e], p));
      else if (t == "GR")
        lista.push_back(capacidadTermicaNodoTerreno(TypeClass_eli[e], kappa_m_eli[e], p, K_gr, K_gr_vi));
      else
        lista.push_back(0.0);
    }
  }
  return k;
}

void CalculoISO52016h::inicializaParametrosCalculados() {
  h_pli_eli = calculoCoeficientesAcoplamientoNodos(TypeSub_eli, R_c_eli, R_gr);
  kappa_pli_eli = calculoCapacidadesTermicasNodos(TypeSub_eli, TypeClass_eli, kappa_m_eli, K_gr, K_gr_vi);
  Type_eli = tipoDeElemento(TypeSub_eli);
  A_eli_tot = 0.0;
  for (const double a : A_eli) A_eli_tot += a;
  Pln = numeroNodos(TypeSub_eli);
  Eln = static_cast<int>(Name_eli.size());
  // Node 1 alone receives a_sol_eli; nodes 2 to 5 keep zeros, in lists of full length.
  for (auto& lista : a_sol_pli_eli) lista.assign(a_sol_eli.size(), 0.0);
  a_sol_pli_eli[0] = a_sol_eli;
  tau_sol_eli = g_w_eli;
  double suma = 0.0;
  const std::size_t n = std::min(A_eli.size(), h_ri_eli.size());
  for (std::size_t e = 0; e < n; ++e) suma += A_eli[e] * h_ri_eli[e];
  // Mean of h_ri_eli weighted by area: with 5.13 for every element it is 5.13 whatever the areas.
  // A total area of 0, as with an empty table, throws here, when the other arrays have already
  // been replaced.
  h_ri_eli_mn = divide(suma, A_eli_tot, "suma de A_eli");
}

}  // namespace interfazTesk::iso52016
