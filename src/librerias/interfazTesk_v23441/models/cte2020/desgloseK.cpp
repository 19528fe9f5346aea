/*
 * Gathers the envelope's terms from the project's elements, adds them up and divides to get K. The
 * three steps are separate so that the figure and its written justification can share the same
 * terms and sums. Only the first reads the model's elements; the sums work on plain numbers, and
 * the project reappears in the last step just to name itself in an error.
 */
#include "librerias/interfazTesk_v23441/models/cte2020/desgloseK.h"

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk::cte2020 {

DesgloseK desgloseK(const Proyecto& p) {
  DesgloseK d;
  for (const auto& c : comoModelo(p).inversos<Cerramiento>("cerramientos")) {
    if (!cuentaEnEnvolvente(c->enContactoCon)) continue;
    const std::string objeto = nombreMostrado(*c);
    // The bridges start empty and are filled in below, before the element is moved into the list.
    DesgloseK::Opaco o{c->nombreParaTabla(), numeroDe(c->U(), objeto, "U"),
                       deObjeto(objeto, [&] { return c->superficieNetaContada(); }), {}};
    for (const auto& pt : c->inversos<PuenteTermico>("puentesTermicos"))
      o.puentes.push_back(
          {pt->nombre.str(),
           modelosBase::numeroDeCampo(*pt, "transmitanciaTermicaLineal", pt->transmitanciaTermicaLineal),
           modelosBase::numeroDeCampo(*pt, "longitud", pt->longitud)});
    d.opacos.push_back(std::move(o));
  }
  for (const auto& h : comoModelo(p).inversos<Hueco>("huecos")) {
    // The pointer is tested first: an opening without an element has no contact to look at and
    // stays in.
    if (h->cerramiento && !cuentaEnEnvolvente(h->cerramiento->enContactoCon)) continue;
    d.huecos.push_back({h->nombre.str(), deObjeto(nombreMostrado(*h), [&] { return h->Uhueco(); }),
                        modelosBase::numeroDeCampo(*h, "superficie", h->superficie)});
  }
  return d;
}

// An element of 100 m² with U 0.3 adds 30 W/K, its 20 m bridge of 0.1 adds 2 and a 10 m² opening
// with U 1.5 adds 15: UA = 47, A = 110 and K ≈ 0.43. Bridges add heat loss but no area.
SumasK sumasK(const DesgloseK& d) {
  SumasK s;
  for (const auto& o : d.opacos) {
    s.UA += o.U * o.superficieNeta;
    s.UA_op += o.U * o.superficieNeta;
    s.A_op += o.superficieNeta;
    for (const auto& pt : o.puentes) {
      s.psiL += pt.longitud * pt.psi;
      s.UA += pt.longitud * pt.psi;
    }
  }
  for (const auto& h : d.huecos) {
    s.UA += h.superficie * h.U;
    s.UA_h += h.superficie * h.U;
    s.A_h += h.superficie;
  }
  s.A = s.A_op + s.A_h;
  return s;
}

double coeficienteK(const Proyecto& p, const SumasK& s) {
  if (s.A == 0.0)
    throw comun::ErrorComplemento(comun::traducidoCon(
        "{}: la envolvente en contacto con el aire o el terreno no tiene superficie (A = 0): no se puede calcular K",
        {nombreMostrado(comoModelo(p))}));
  return s.UA / s.A;
}

}  // namespace interfazTesk::cte2020
