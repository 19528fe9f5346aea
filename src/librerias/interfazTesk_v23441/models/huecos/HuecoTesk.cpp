// Export of openings to the host: the host opening object and its solar-control list.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// A device of the opening that passes its checks, or null.
template <class T>
std::shared_ptr<T> valido(const Hueco& h, const char* nombre) {
  auto d = h.inversoUnico<T>(nombre);
  return d && d->esCorrecto() ? d : nullptr;
}

bool esObjetoHuecoEstimadas(const Valor& v) { return v.esObjetoHost() && v.objetoHost().clase == "HuecoEstimadas"; }

// A width or height: "%s" when it is a non-zero number, empty text otherwise.
Valor dimension(const Valor& v) {
  if (!v.esNumero() || v.numero() == 0.0) return Valor("");
  return textoTesk(v);
}

}  // namespace

Valor Hueco::exportarAAplicacionTeskElementosProteccionSolar() const {
  comun::Lista l(25, Valor(""));
  l[6] = Valor::lista({Valor(""), Valor(0), Valor(0)});
  l[7] = Valor::lista({Valor(""), Valor(0), Valor(0)});
  for (const std::size_t i : {9, 10, 12, 13}) l[i] = Valor(false);
  for (std::size_t i = 17; i <= 23; ++i) l[i] = Valor(false);
  l[24] = Valor::lista({Valor(""), Valor("")});

  if (!(orientacion() == Valor("Techo"))) {
    if (const auto v = valido<Voladizo>(*this, "voladizo")) {
      l[0] = textoTesk(v->longitud);
      l[1] = textoTesk(v->distancia);
      l[2] = textoTesk(v->altura);
      l[17] = Valor(true);
    }
    if (const auto r = valido<Retranqueo>(*this, "retranqueo")) {
      l[3] = textoTesk(r->altura);
      l[4] = textoTesk(r->anchura);
      l[5] = textoTesk(r->profundidad);
      l[18] = Valor(true);
    }
    if (const auto h = valido<LamasHorizontales>(*this, "lamasHorizontales")) {
      l[6] = Valor::lista({textoTesk(h->angulo), textoTesk(h->transmisividad), textoTesk(h->reflectividad)});
      l[19] = Valor(true);
    }
    if (const auto v = valido<LamasVerticales>(*this, "lamasVerticales")) {
      l[7] = Valor::lista({textoTesk(v->angulo), textoTesk(v->transmisividad), textoTesk(v->reflectividad)});
      l[20] = Valor(true);
    }
  }
  if (const auto t = valido<Toldo>(*this, "toldo")) {
    const std::size_t base = t->tipo == Valor("A") ? 8 : t->tipo == Valor("B") ? 11 : 0;
    if (base != 0) {
      l[base] = textoTesk(t->angulo);
      l[base + 1] = Valor(t->tipoTejido == Valor("opaco"));
      l[base + 2] = Valor(t->tipoTejido == Valor("translúcido"));
      l[21] = Valor(true);
    }
  }
  if (const auto g = valido<Lucernario>(*this, "lucernario")) {
    l[14] = textoTesk(g->altura);
    l[15] = textoTesk(g->anchura);
    l[16] = textoTesk(g->profundidad);
    l[22] = Valor(true);
  }
  if (const auto o = valido<OtroElementoCorrectorSolar>(*this, "otroElementoControlSolar")) {
    l[24] = Valor::lista({textoTesk(o->correctorFactorSolarInvierno), textoTesk(o->correctorFactorSolarVerano)});
    l[23] = Valor(true);
  }
  return Valor::lista(std::move(l));
}

Valor Hueco::exportarAAplicacionTesk() {
  Valor objeto;
  if (esObjetoHuecoEstimadas(datosOriginalTesk)) {
    objeto = datosOriginalTesk;
  } else if (tipo() == "Estimado") {
    objeto = tesk::huecoEstimadas();
  } else if (tipo() == "Conocido") {
    objeto = tesk::huecoConocidas();
  } else {
    throw ErrorComplemento(repr() + ": un hueco sin tipo no tiene clase en el host");
  }
  importarDimensiones(longitud, altura, multiplicador, superficie);
  if (!cerramiento) throw ErrorComplemento(repr() + ": no pertenece a ningún cerramiento");
  const auto poner = [&](const char* nombre, Valor v) { tesk::ponerAtributo(objeto, nombre, std::move(v)); };
  poner("descripcion", nombre);
  poner("tipo", Valor(cerramiento->tipo == Valor("Cubierta") ? "Lucernario" : "Hueco"));
  if (!superficie.esNumero()) throw ErrorComplemento(repr() + ": la superficie " + superficie.repr() + " no es un número");
  poner("superficie", Valor(comun::formato::conDecimales(superficie.numero(), 2)));
  poner("Uvidrio", Valor(Uvidrio()));
  poner("Gvidrio", Valor(Gvidrio()));
  poner("Umarco", Valor(Umarco()));
  poner("orientacion", orientacion());
  poner("porcMarco", textoTesk(porcMarco));
  poner("correctorFSCTE", Valor(correctorFactorSolar()));
  poner("correctorFSInvierno", Valor(correctorFactorSolarInvierno()));
  poner("correctorFSVerano", Valor(correctorFactorSolarVerano()));
  poner("cerramientoAsociado", cerramiento->nombre);
  poner("permeabilidadChoice", Valor("Valor conocido"));
  poner("permeabilidadValor", textoTesk(permeabilidad));
  poner("absortividadValor", textoTesk(absortividad));
  poner("tieneProteccionSolar", Valor(tieneElementosProteccionSolarParaExportacionAAplicacionTESK()));
  poner("elementosProteccionSolar", exportarAAplicacionTeskElementosProteccionSolar());
  poner("patronSombras", patronSombra ? patronSombra->nombre : Valor("Sin patrón"));
  poner("dobleVentana", tieneDobleVentana);
  poner("longitud", dimension(longitud));
  poner("altura", dimension(altura));
  poner("multiplicador", textoTesk(multiplicador));
  poner("subgrupo", Valor(cerramiento->nombreZona()));
  return objeto;
}

namespace {

bool marcoCompleto(const Valor& porcMarco) { return porcMarco.esNumero() && porcMarco.numero() >= 100.0; }

}  // namespace

Valor HuecoEstimadoBase::exportarAAplicacionTesk() {
  Valor objeto = Hueco::exportarAAplicacionTesk();
  tesk::ponerAtributo(objeto, "tipoVidrio", marcoCompleto(porcMarco) ? Valor("") : tipoVidrioTabla());
  tesk::ponerAtributo(objeto, "tipoMarco", tipoMarcoTabla());
  return objeto;
}

Valor HuecoConocido::exportarAAplicacionTesk() {
  Valor objeto = Hueco::exportarAAplicacionTesk();
  const bool completo = marcoCompleto(porcMarco);
  tesk::ponerAtributo(objeto, "UvidrioConocido", completo ? Valor("") : textoTesk(UvidrioConocido));
  tesk::ponerAtributo(objeto, "GvidrioConocido", completo ? Valor("") : textoTesk(GvidrioConocido));
  tesk::ponerAtributo(objeto, "UmarcoConocido", textoTesk(UmarcoConocido));
  tesk::calculoPropiedadesTermicasHueco(objeto);
  return objeto;
}

}  // namespace interfazTesk
