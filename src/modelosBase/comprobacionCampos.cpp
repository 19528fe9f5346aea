#include "modelosBase/comprobacionCampos.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "modelosBase/Model.h"

namespace modelosBase {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

std::string texto(double x) { return comun::formato::textoFlotante(x); }

// Appends "{ruta}: {value}" for each number of `v` that is not finite.
void noFinitos(const Valor& v, const std::string& ruta, std::vector<std::string>& r) {
  if (v.esSecuencia()) {
    for (long i = 0; i < static_cast<long>(v.tamano()); ++i) noFinitos(v[i], ruta + "[" + std::to_string(i) + "]", r);
    return;
  }
  if (v.esFlotante() && !std::isfinite(v.numero())) r.push_back(ruta + ": " + texto(v.numero()));
}

}  // namespace

std::string nombreObjeto(const Model& objeto) {
  std::string r = objeto.nombreClase() + " " + std::to_string(objeto.id());
  if (const DescriptorCampo* d = objeto.claseModelo().buscarCampo("nombre"); d && !d->esRelacion()) {
    const Valor& nombre = d->valor(const_cast<Model&>(objeto));
    if (nombre.esTexto() && !nombre.texto().empty()) r += " «" + nombre.texto() + "»";
  }
  return r;
}

double numeroParaCampo(Model& objeto, std::string_view campo, double x) {
  const DescriptorCampo* d = objeto.claseModelo().buscarCampo(campo);
  if (!d || d->definicion.tipo != TipoCampo::Float)
    throw ErrorComplemento("La clase " + objeto.nombreClase() + " no tiene el campo numérico '" + std::string(campo) + "'");
  const auto error = [&](const std::string& motivo) {
    return ErrorComplemento(nombreObjeto(objeto) + ", " + d->etiqueta() + " (" + d->nombre + "): " + texto(x) + " " +
                            motivo);
  };
  if (!std::isfinite(x)) throw error("no es un número finito");
  const DescriptorInstancia opciones = objeto.getInstanciaDescriptor(campo);
  if (const auto minimo = opciones.min(); minimo && x < *minimo) throw error("es menor que " + texto(*minimo));
  if (const auto minimo = d->definicion.minimoExclusivo; minimo && x <= *minimo)
    throw error("debe ser mayor que " + texto(*minimo));
  if (const auto maximo = opciones.max(); maximo && x > *maximo) throw error("es mayor que " + texto(*maximo));
  return x;
}

std::vector<std::string> numerosNoFinitos(const Model& objeto) {
  std::vector<std::string> r;
  auto& yo = const_cast<Model&>(objeto);
  for (const DescriptorCampo* d : objeto.claseModelo().campos())
    if (!d->esRelacion()) noFinitos(d->valor(yo), d->nombre, r);
  return r;
}

void compruebaNumerosFinitos(const Model& objeto) {
  const auto r = numerosNoFinitos(objeto);
  if (!r.empty()) throw ErrorComplemento(nombreObjeto(objeto) + ", " + r.front() + " no es un número finito");
}

}  // namespace modelosBase
