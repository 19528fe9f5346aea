/*
 * Turns the description of a building's elements into the square matrix of one time step and its
 * inverse. construyeMatriz has compruebaEntradas prove that sizes and node numbering agree, then
 * adds up the terms marked R1 to R10, with row 0 first and the nodes of each element after it in
 * order. crear calls construyeMatriz, factorises the result, refuses a nearly singular one, and
 * only then makes the record and moves the inputs into it.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

#include <cmath>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
using namespace modelosBase;

namespace {

// Takes the list's name so that the message says which input is short; longer lists are accepted.
void exigeTamano(std::size_t tamano, std::size_t necesario, const char* nombre) {
  if (tamano < necesario)
    throw ErrorComplemento(std::string("Matriz del sistema: ") + nombre + " tiene " + std::to_string(tamano) +
                           " valores; se necesitan " + std::to_string(necesario));
}

// Guards the unchecked indexing in construyeMatriz, so it has to run first. Pln holds the nodes
// per element and PlnSum the nodes of all earlier elements; with Pln {5, 2}, PlnSum must be {0, 5}
// and Cn must be 8, counting row 0. A negative Eln becomes a huge n and fails at the first size
// check.
void compruebaEntradas(const MatA::Entradas& e) {
  if (e.Dtime == 0.0) throw ErrorComplemento("Matriz del sistema: Dtime es 0");
  if (e.Cn < 1) throw ErrorComplemento("Matriz del sistema: Cn es " + std::to_string(e.Cn));
  const auto n = static_cast<std::size_t>(e.Eln);
  exigeTamano(e.Pln.size(), n, "Pln");
  exigeTamano(e.PlnSum.size(), n, "PlnSum");
  exigeTamano(e.A_eli.size(), n, "A_eli");
  exigeTamano(e.h_ci_eli.size(), n, "h_ci_eli");
  exigeTamano(e.h_ri_eli.size(), n, "h_ri_eli");
  exigeTamano(e.h_ce_eli.size(), n, "h_ce_eli");
  exigeTamano(e.h_re_eli.size(), n, "h_re_eli");
  exigeTamano(e.Type_eli.size(), n, "Type_eli");
  int nodos = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const int p = e.Pln[i];
    if (p < 1 || p > 5)
      throw ErrorComplemento("Matriz del sistema: el elemento " + std::to_string(i) + " tiene " + std::to_string(p) +
                             " nodos");
    if (e.PlnSum[i] != nodos - 1)
      throw ErrorComplemento("Matriz del sistema: la suma de nodos no corresponde a los nodos en el elemento " +
                             std::to_string(i));
    // Only the layers an element uses are checked: p capacities and p - 1 links between nodes.
    // Lists for deeper layers may stay empty.
    for (int k = 0; k < p; ++k) exigeTamano(e.kappa_pli_eli[k].size(), n, "kappa_pli_eli");
    for (int k = 0; k + 1 < p; ++k) exigeTamano(e.h_pli_eli[k].size(), n, "h_pli_eli");
    // R8 divides by R_gr_ve, and only for the first node of an element with two or more nodes,
    // hence p > 1.
    if (p > 1 && e.Type_eli[i] == "GR" && e.R_gr_ve == 0.0)
      throw ErrorComplemento("Matriz del sistema: R_gr_ve es 0 con un elemento en contacto con el terreno");
    nodos += p;
  }
  if (nodos != e.Cn)
    throw ErrorComplemento("Matriz del sistema: Cn = " + std::to_string(e.Cn) + " y los elementos suman " +
                           std::to_string(nodos) + " nodos");
}

}  // namespace

// The descriptor is built once, on the first call. Only the six Valor members are declared as
// fields; the vectors and matrices are plain members outside it.
const Clase& MatA::clase() {
  static const Clase c(Clase::Tipo<MatA>{}, "MatA", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("C_int", &MatA::C_int,
               FloatField().default_(1500000.0).minNoPuedeSerIgual(0.0).verbose_name(
                   "Capacidad calorífica del edificio completo"))
        .campo("Dtime", &MatA::Dtime,
               FloatField().default_(3600.0).minNoPuedeSerIgual(0.0).max(3600.0).verbose_name("Paso de integración (s)"))
        .campo("H_tb", &MatA::H_tb,
               FloatField().default_(0.0).verbose_name("Coeficiente acoplamiento ambiente interior con puentes térmicos"))
        .campo("H_ve", &MatA::H_ve, FloatField().verbose_name("Coeficiente acoplamiento ventilacion"))
        .campo("h_ri_eli_mn", &MatA::h_ri_eli_mn,
               FloatField().default_(0.0).verbose_name("Valor medio del coeficiente radiante interior"))
        .campo("R_gr_ve", &MatA::R_gr_ve,
               FloatField().default_(0.899).verbose_name("Thermal resistance of virtual layer for ground florr"));
  });
  return c;
}

Eigen::MatrixXd MatA::construyeMatriz(const Entradas& e) {
  compruebaEntradas(e);
  const auto n = static_cast<std::size_t>(e.Eln);
  double Ah_ci = 0.0, A_tot = 0.0;
  for (std::size_t i = 0; i < n; ++i) Ah_ci += e.A_eli[i] * e.h_ci_eli[i];
  for (std::size_t i = 0; i < n; ++i) A_tot += e.A_eli[i];
  // A_tot is the divisor of the area weights in R6. With no elements that line is not reached, so
  // a zero sum is then allowed.
  if (n > 0 && A_tot == 0.0) throw ErrorComplemento("Matriz del sistema: las áreas de los elementos suman 0");

  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(e.Cn, e.Cn);
  m(0, 0) += e.C_int / e.Dtime + Ah_ci + e.H_tb + e.H_ve;  // R1
  // Column of the last node of element k, the one facing the room. For Pln {5, 2} and PlnSum {0,
  // 5} this gives columns 5 and 7.
  const auto superficie = [&](std::size_t k) { return e.PlnSum[k] + e.Pln[k]; };
  for (std::size_t i = 0; i < n; ++i) m(0, superficie(i)) -= e.A_eli[i] * e.h_ci_eli[i];  // R2
  // Running row, raised before use so that row 0 stays with the air. It equals PlnSum[i] + p + 1,
  // which is what makes it agree with superficie.
  int r = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int ultimo = e.Pln[i] - 1;
    for (int p = 0; p <= ultimo; ++p) {
      ++r;
      m(r, r) += e.kappa_pli_eli[p][i] / e.Dtime;  // R3
      if (p == ultimo) {
        m(r, r) += e.h_ci_eli[i] + e.h_ri_eli_mn;  // R4
        m(r, 0) -= e.h_ci_eli[i];                   // R5
        // Radiant exchange with every surface, the element's own included, so this also lowers the
        // diagonal. Areas of 30 and 10 weigh 0.75 and 0.25.
        for (std::size_t k = 0; k < n; ++k) m(r, superficie(k)) -= e.A_eli[k] / A_tot * e.h_ri_eli[k];  // R6
      } else if (p == 0) {
        if (e.Type_eli[i] == "EXT")
          m(r, r) += e.h_ce_eli[i] + e.h_re_eli[i];  // R7
        else if (e.Type_eli[i] == "GR")
          m(r, r) += 1.0 / e.R_gr_ve;  // R8
      }
      // h_pli_eli[p] links nodes p and p + 1. R10 enters it in the row of node p and R9 in the row
      // of node p + 1, so each link appears in both rows. The limits on p keep r - 1 and r + 1
      // inside the same element.
      if (p > 0) {  // R9
        m(r, r) += e.h_pli_eli[p - 1][i];
        m(r, r - 1) -= e.h_pli_eli[p - 1][i];
      }
      if (p < ultimo) {  // R10
        m(r, r) += e.h_pli_eli[p][i];
        m(r, r + 1) -= e.h_pli_eli[p][i];
      }
    }
  }
  return m;
}

// Takes its inputs by value so that the vectors can be moved into the record at the end. Type_eli
// serves only to fill the matrix and is not kept.
std::shared_ptr<MatA> MatA::crear(Entradas e) {
  Eigen::MatrixXd m = construyeMatriz(e);
  const Eigen::PartialPivLU<Eigen::MatrixXd> lu(m);
  const double rcond = lu.rcond();
  // Written as a negated comparison so that a NaN rcond is refused as well.
  if (!(rcond > 1e-13) || !m.allFinite())
    throw ErrorComplemento("Matriz del sistema singular para H_ve = " + comun::formato::textoFlotante(e.H_ve) +
                           " (rcond " + comun::formato::textoFlotante(rcond) + ")");
  Eigen::MatrixXd inversa = lu.inverse();

  // Summed here because A_eli and h_ci_eli are moved away below.
  double Ah_ci = 0.0;
  for (int i = 0; i < e.Eln; ++i) Ah_ci += e.A_eli[i] * e.h_ci_eli[i];

  auto r = nuevo<MatA>();
  r->C_int = e.C_int;
  r->Dtime = e.Dtime;
  r->H_tb = e.H_tb;
  r->H_ve = e.H_ve;
  r->h_ri_eli_mn = e.h_ri_eli_mn;
  r->R_gr_ve = e.R_gr_ve;
  r->Eln = e.Eln;
  r->Pln = std::move(e.Pln);
  r->PlnSum = std::move(e.PlnSum);
  r->A_eli = std::move(e.A_eli);
  r->h_ci_eli = std::move(e.h_ci_eli);
  r->h_ri_eli = std::move(e.h_ri_eli);
  r->h_ce_eli = std::move(e.h_ce_eli);
  r->h_re_eli = std::move(e.h_re_eli);
  r->kappa_pli_eli = std::move(e.kappa_pli_eli);
  r->h_pli_eli = std::move(e.h_pli_eli);
  r->Cn = e.Cn;
  r->Ah_ci = Ah_ci;
  r->matA = std::move(m);
  r->inversa = std::move(inversa);
  return r;
}

}  // namespace interfazTesk::iso52016
