// The term-by-term text of the project's K, in the report's paragraph mark-up.

#include <string>
#include <vector>

#include "comun/formato.h"
#include "comun/marcado.h"
#include "librerias/interfazTesk_v23441/models/cte2020/desgloseK.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

namespace {

using comun::formato::conDecimales;

const std::string kSigma = "<greek>S</greek>";
const std::string kBr = "<br/>";
const std::string kM2 = "<super rise=3 size=6>2</super>";

std::string sub(const std::string& s) { return "<sub size=6 rise=3>" + s + "</sub>"; }
std::string d2(double x) { return conDecimales(x, 2); }
std::string d1(double x) { return conDecimales(x, 1); }

// Serves elements and openings alike. Only the name goes through escaparMarcas, since the tags
// around it must stay as mark-up.
std::string lineaElemento(const std::string& nombre, double U, double A) {
  return "<b>" + comun::escaparMarcas(nombre) + "</b> " + d2(U) + " W/m" + kM2 + "K x " + d1(A) + " m" + kM2 + kBr;
}

// A running sum: its label, then "term +" per term.
struct Terminos {
  // Begins with the label, given when the object is created; the terms are appended to it.
  std::string texto;
  // Kept apart because texto is never empty once it has a label, so its length cannot tell whether
  // a term was added.
  bool vacio = true;
  void anadir(const std::string& termino) {
    texto += termino + " +";
    vacio = false;
  }
  // The terms less the last " +", then the total.
  std::string lineaSuma(double total) const {
    // Label "L=" with terms a and b holds "L=a +b +"; cutting two characters gives "L=a +b =
    // total". Without terms there is no " +" to cut, and the cut would eat into the label.
    return (vacio ? texto : texto.substr(0, texto.size() - 2)) + " = " + d1(total) + " " + kBr;
  }
};

std::string unir(const std::vector<std::string>& lineas) {
  std::string r;
  // The line break goes only between items, so callers add their own at the end where they want
  // one.
  for (std::size_t i = 0; i < lineas.size(); ++i) r += (i ? "\n" : "") + lineas[i];
  return r;
}

}  // namespace

std::string Proyecto::getCTE2020_HE1_K_justificacion() const {
  const std::string blancos8(8, ' ');
  // Takes the same breakdown and sums as getCTE2020_HE1_K, so the text explains the very figure
  // that is checked.
  const auto desglose = cte2020::desgloseK(*this);
  const auto sumas = cte2020::sumasK(desglose);
  // Calculated before any text is put together: an envelope without area throws here and no
  // half-written justification comes out.
  const double K = cte2020::coeficienteK(*this, sumas);

  // The first item of each of the three lists is its heading, so a list without elements still
  // prints its title.
  std::vector<std::string> opacos = {
      kSigma + "UA =" + kSigma + "UA" + sub("op") + " + " + kSigma + "<greek>Y</greek>L" + sub("pt") + " + " + kSigma +
      "UA" + sub("h") + kBr + "\n" + blancos8 + kSigma + "A =" + kSigma + "A" + sub("op") + " + " + kSigma + "A" +
      sub("H") + kBr + blancos8 + "\n" + blancos8 + kBr +
      "<u>Listado elementos opacos de la envolvente en contacto con el aire exterior o con el terreno:</u> " + kBr};
  std::vector<std::string> puentes = {kBr + "<u>Listado puentes térmicos:</u> " + kBr};
  std::vector<std::string> huecos = {kBr + "<u>Listado huecos:</u> " + kBr};
  Terminos UA_op{kSigma + "UA" + sub("op") + "="}, A_op{kSigma + "A" + sub("op") + "="};
  Terminos psiL{"<greek>SY</greek>L" + sub("pt") + "="};
  Terminos UA_h{kSigma + "UA" + sub("h") + "="}, A_h{kSigma + "A" + sub("h") + "="};

  // One pass fills both the list and the running sums, which keeps the terms in the order of the
  // list. Bridges go to a list of their own, printed after all the opaque elements.
  for (const auto& o : desglose.opacos) {
    opacos.push_back(lineaElemento(o.nombreParaTabla, o.U, o.superficieNeta));
    UA_op.anadir(d2(o.U) + " · " + d1(o.superficieNeta));
    A_op.anadir(d1(o.superficieNeta));
    for (const auto& pt : o.puentes) {
      puentes.push_back("<b>" + comun::escaparMarcas(pt.nombre) + "</b> " + d2(pt.psi) + " W/mK x " + d1(pt.longitud) + " m" + kBr);
      psiL.anadir(d2(pt.psi) + " · " + d1(pt.longitud));
    }
  }
  for (const auto& h : desglose.huecos) {
    huecos.push_back(lineaElemento(h.nombre, h.U, h.superficie));
    UA_h.anadir(d2(h.U) + " · " + d1(h.superficie));
    A_h.anadir(d1(h.superficie));
  }

  std::string texto = unir(opacos) + "\n";
  // Totals come from the unrounded sums, not from the printed terms. Two areas of 10.04 m² print
  // as 10.0 each and their total as 20.1, so the lines may not add up to the last decimal.
  texto += UA_op.lineaSuma(sumas.UA_op) + A_op.lineaSuma(sumas.A_op);
  texto += unir(puentes);
  // Without bridges a sentence takes the place of the sum; the final formula still shows their
  // term, as zero.
  texto += psiL.vacio ? "No hay puentes térmicos." + kBr : psiL.lineaSuma(sumas.psiL);
  texto += unir(huecos);
  texto += UA_h.lineaSuma(sumas.UA_h) + A_h.lineaSuma(sumas.A_h);
  texto += kBr + kBr + kSigma + "UA =" + kSigma + "UA" + sub("op") + " + " + kSigma + "<greek>Y</greek>L" + sub("pt") +
           " + " + kSigma + "UA" + sub("h") + " = " + "\n" + std::string(9, ' ') + d1(sumas.UA_op) + " + " +
           d1(sumas.psiL) + " + " + d1(sumas.UA_h) + " = " + d1(sumas.UA) + kBr;
  texto += kSigma + "A =" + kSigma + "A" + sub("op") + " + " + kSigma + "A" + sub("H") + " = " + d1(sumas.A_op) + " + " +
           d1(sumas.A_h) + " = " + d1(sumas.A) + kBr;
  // K is shown with two decimals while the check compares the full value, so a K just above its
  // limit can print the same as the limit.
  texto += kBr + "K = <b>" + kSigma + "UA / " + kSigma + "A  = " + d2(K) + "</b>";
  return texto;
}

}  // namespace interfazTesk
