/*
 * Builds the plan's introduction in two steps: one sentence on the levels found in diccEscenarios,
 * then, if planNiveles is present, at most one sentence per level, in level order. Values are
 * handed to traducidoCon apart from the template, so a translation can place them where its
 * grammar needs.
 */
#include "informe/frasesPlan.h"

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"
#include "informe/GeneraInforme.h"

namespace generadorInforme {

using complemento::_C;
using complemento::_N;
using externos::plan::Estado;

namespace {

// Takes a zero-based index: 0 gives level 1.
std::string nivel(std::size_t n) { return _C("Nivel") + " " + std::to_string(n + 1); }

std::string cifras(double ahorro, double coste) {
  return comun::formato::porcentaje(ahorro, 1) + ", " + comun::formato::euros(coste, 2);
}

}  // namespace

std::vector<std::string> frasesPlan(const Datos& datos) {
  std::vector<std::string> r;
  std::vector<std::string> ofrecidos;
  for (const auto& [clave, _] : datos.diccEscenarios) ofrecidos.push_back(etiquetaNivel(clave));
  std::string lista;
  // Two labels are joined as "a y b", three as "a, b y c"; the conjunction goes before the last
  // one.
  for (std::size_t i = 0; i < ofrecidos.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == ofrecidos.size() ? " " + _C("y") + " " : ", ") + ofrecidos[i];
  if (ofrecidos.empty())
    r.push_back(datos.planNiveles ? _C("No se ofrece ningún conjunto de medidas.")
                                  : _C("El proyecto no tiene ningún conjunto de medidas que alcance uno de los niveles de mejora."));
  else if (ofrecidos.size() == 1)
    r.push_back(comun::traducidoCon(_N("Se ofrece un conjunto de medidas, el del {}."), {lista}));
  else
    r.push_back(comun::traducidoCon(_N("Se ofrecen {} conjuntos de medidas, alternativos entre sí, los del {}; la propiedad elige el que prefiera."),
                                    {std::to_string(ofrecidos.size()), lista}));
  if (!datos.planNiveles) return r;
  const auto& niveles = *datos.planNiveles;
  for (std::size_t n = 0; n < niveles.size(); ++n) {
    const auto& p = niveles[n];
    // An offered level, or one not offered without a covering level, adds no sentence.
    if (p.estado == Estado::NoOfrecido && p.cubiertoPor) {
      // `cubiertoPor` counts from 1, so 2 becomes index 1, which `nivel` prints as 2 again.
      const std::size_t c = static_cast<std::size_t>(*p.cubiertoPor - 1);
      r.push_back(comun::traducidoCon(
          _N("No se ofrece el {} (su conjunto más barato: {}): el {} ahorra más y no cuesta más ({})."),
          {nivel(n), cifras(p.ahorro, p.coste), nivel(c), cifras(niveles[c].ahorro, niveles[c].coste)}));
    } else if (p.estado == Estado::NoAlcanzado) {
      // A higher level offered saves more than this band asks: no combination falls in the band.
      std::size_t mas = n + 1;
      while (mas < niveles.size() && niveles[mas].estado != Estado::Ofrecido) ++mas;
      // The search stops at the nearest higher level on offer, skipping those not offered;
      // reaching the end means there is none.
      if (mas < niveles.size())
        r.push_back(comun::traducidoCon(_N("Ninguna combinación de las medidas cae en la banda del {} ({}): el {} ahorra más ({})."),
                                        {nivel(n), bandaNivel(externos::escenarios::kNiveles[n]), nivel(mas),
                                         comun::formato::porcentaje(niveles[mas].ahorro, 1)}));
      else
        r.push_back(comun::traducidoCon(_N("Ninguna combinación de las medidas alcanza el {}."), {nivel(n)}));
    }
  }
  return r;
}

}  // namespace generadorInforme
