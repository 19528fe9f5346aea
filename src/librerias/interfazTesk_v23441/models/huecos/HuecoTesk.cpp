// Export of openings to the host: the host opening object and its solar-control list.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// "%s" of a stored value: a float in the host's general form, anything else as its plain text.
Valor textoS(const Valor& v) {
  if (v.esFlotante()) return Valor(comun::formato::textoFlotante(v.numero()));
  if (v.esBooleano()) return Valor(v.booleano() ? "True" : "False");
  return Valor(v.esCadena() || v.esNada() ? v.str() : v.repr());
}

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
  return textoS(v);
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
      l[0] = textoS(v->longitud);
      l[1] = textoS(v->distancia);
      l[2] = textoS(v->altura);
      l[17] = Valor(true);
    }
    if (const auto r = valido<Retranqueo>(*this, "retranqueo")) {
      l[3] = textoS(r->altura);
      l[4] = textoS(r->anchura);
      l[5] = textoS(r->profundidad);
      l[18] = Valor(true);
    }
    if (const auto h = valido<LamasHorizontales>(*this, "lamasHorizontales")) {
      l[6] = Valor::lista({textoS(h->angulo), textoS(h->transmisividad), textoS(h->reflectividad)});
      l[19] = Valor(true);
    }
    if (const auto v = valido<LamasVerticales>(*this, "lamasVerticales")) {
      l[7] = Valor::lista({textoS(v->angulo), textoS(v->transmisividad), textoS(v->reflectividad)});
      l[20] = Valor(true);
    }
  }
  if (const auto t = valido<Toldo>(*this, "toldo")) {
    const std::size_t base = t->tipo == Valor("A") ? 8 : t->tipo == Valor("B") ? 11 : 0;
    if (base != 0) {
      l[base] = textoS(t->angulo);
      l[base + 1] = Valor(t->tipoTejido == Valor("opaco"));
      l[base + 2] = Valor(t->tipoTejido == Valor("translúcido"));
      l[21] = Valor(true);
    }
  }
  if (const auto g = valido<Lucernario>(*this, "lucernario")) {
    l[14] = textoS(g->altura);
    l[15] = textoS(g->anchura);
    l[16] = textoS(g->profundidad);
    l[22] = Valor(true);
  }
  if (const auto o = valido<OtroElementoCorrectorSolar>(*this, "otroElementoControlSolar")) {
    l[24] = Valor::lista({textoS(o->correctorFactorSolarInvierno), textoS(o->correctorFactorSolarVerano)});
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
  poner("porcMarco", textoS(porcMarco));
  poner("correctorFSCTE", Valor(correctorFactorSolar()));
  poner("correctorFSInvierno", Valor(correctorFactorSolarInvierno()));
  poner("correctorFSVerano", Valor(correctorFactorSolarVerano()));
  poner("cerramientoAsociado", cerramiento->nombre);
  poner("permeabilidadChoice", Valor("Valor conocido"));
  poner("permeabilidadValor", textoS(permeabilidad));
  poner("absortividadValor", textoS(absortividad));
  poner("tieneProteccionSolar", Valor(tieneElementosProteccionSolarParaExportacionAAplicacionTESK()));
  poner("elementosProteccionSolar", exportarAAplicacionTeskElementosProteccionSolar());
  poner("patronSombras", patronSombra ? patronSombra->nombre : Valor("Sin patrón"));
  poner("dobleVentana", tieneDobleVentana);
  poner("longitud", dimension(longitud));
  poner("altura", dimension(altura));
  poner("multiplicador", textoS(multiplicador));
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
  tesk::ponerAtributo(objeto, "UvidrioConocido", completo ? Valor("") : textoS(UvidrioConocido));
  tesk::ponerAtributo(objeto, "GvidrioConocido", completo ? Valor("") : textoS(GvidrioConocido));
  tesk::ponerAtributo(objeto, "UmarcoConocido", textoS(UmarcoConocido));
  tesk::calculoPropiedadesTermicasHueco(objeto);
  return objeto;
}

}  // namespace interfazTesk
