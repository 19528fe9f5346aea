#include "modelosBase/comprobacionCampos.h"

#include <cmath>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "modelosBase/Model.h"

namespace modelosBase {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

std::string texto(double x) { return comun::formato::textoFlotante(x); }

struct Rango {
  std::optional<double> minimo, minimoExclusivo, maximo;
  bool entero = false;
  bool ceroAdmitido = false;
};

std::optional<Rechazo> rechazo(double x, const Rango& r) {
  using M = Rechazo::Motivo;
  if (!std::isfinite(x)) return Rechazo{M::NoFinito};
  if (std::fpclassify(x) == FP_SUBNORMAL) return Rechazo{M::Subnormal};
  if (r.ceroAdmitido && x == 0.0) return std::nullopt;
  if (r.entero && x != std::trunc(x)) return Rechazo{M::NoEntero};
  if (r.minimo && x < *r.minimo) return Rechazo{M::Menor, *r.minimo};
  if (r.minimoExclusivo && x <= *r.minimoExclusivo) return Rechazo{M::NoMayor, *r.minimoExclusivo};
  if (r.maximo && x > *r.maximo) return Rechazo{M::Mayor, *r.maximo};
  return std::nullopt;
}

// Why `x` cannot be a value of a number field of that range; empty when it can.
std::string motivoRechazo(double x, const Rango& r) {
  const auto porque = rechazo(x, r);
  if (!porque) return {};
  switch (porque->motivo) {
    case Rechazo::Motivo::NoFinito: return "no es un número finito";
    case Rechazo::Motivo::Subnormal: return "es demasiado pequeño para ser una medida";
    case Rechazo::Motivo::NoEntero: return "no es un número entero";
    case Rechazo::Motivo::Menor: return "es menor que " + texto(porque->limite);
    case Rechazo::Motivo::NoMayor: return "debe ser mayor que " + texto(porque->limite);
    case Rechazo::Motivo::Mayor: return "es mayor que " + texto(porque->limite);
  }
  return {};
}

// Appends "{ruta}: {value} no es un número finito" for each number of `v` that is not finite.
void noFinitos(const Valor& v, const std::string& ruta, std::vector<std::string>& r) {
  if (v.esSecuencia()) {
    for (long i = 0; i < static_cast<long>(v.tamano()); ++i) noFinitos(v[i], ruta + "[" + std::to_string(i) + "]", r);
    return;
  }
  if (v.esFlotante() && !std::isfinite(v.numero())) r.push_back(ruta + ": " + texto(v.numero()) + " no es un número finito");
}

const DescriptorCampo& campoNumerico(const Clase& clase, std::string_view campo) {
  const DescriptorCampo* d = clase.buscarCampo(campo);
  if (!d || d->definicion.tipo != TipoCampo::Float)
    throw ErrorComplemento("La clase " + clase.nombre() + " no tiene el campo numérico '" + std::string(campo) + "'");
  return *d;
}

double admitido(const std::string& quien, const DescriptorCampo& d, double x, const Rango& rango) {
  const std::string motivo = motivoRechazo(x, rango);
  if (!motivo.empty())
    throw ErrorComplemento(quien + ", " + d.etiqueta() + " (" + d.nombre + "): " + texto(x) + " " + motivo);
  return x;
}

Rango rangoDe(const DescriptorCampo& d) {
  const auto& def = d.definicion;
  return {def.minimo, def.minimoExclusivo, def.maximo, def.entero, def.ceroAdmitido};
}

// The faults of numerosNoValidos; with `conRango` false, numbers that are not finite only.
std::vector<std::string> faltas(const Model& objeto, bool conRango) {
  std::vector<std::string> r;
  auto& yo = const_cast<Model&>(objeto);
  for (const DescriptorCampo* d : objeto.claseModelo().campos()) {
    if (d->esRelacion()) continue;
    const Valor& v = d->valor(yo);
    const auto& def = d->definicion;
    if (conRango && def.tipo == TipoCampo::Float && (v.esFlotante() || v.esEntero())) {
      const std::string motivo = motivoRechazo(v.numero(), rangoDe(*d));
      if (!motivo.empty()) r.push_back(d->nombre + ": " + texto(v.numero()) + " " + motivo);
      continue;
    }
    noFinitos(v, d->nombre, r);
  }
  return r;
}

void lanzarPrimera(const Model& objeto, const std::vector<std::string>& faltas) {
  if (!faltas.empty()) throw ErrorComplemento(nombreObjeto(objeto) + ", " + faltas.front());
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

namespace {

Rango rangoDe(Model& objeto, const DescriptorCampo& d) {
  const DescriptorInstancia opciones = objeto.getInstanciaDescriptor(d.nombre);
  return {opciones.min(), d.definicion.minimoExclusivo, opciones.max(), d.definicion.entero, d.definicion.ceroAdmitido};
}

}  // namespace

std::optional<Rechazo> rechazoParaCampo(Model& objeto, std::string_view campo, double x) {
  return rechazo(x, rangoDe(objeto, campoNumerico(objeto.claseModelo(), campo)));
}

std::optional<Rechazo> rechazoParaCampoDeClase(const Clase& clase, std::string_view campo, double x) {
  return rechazo(x, rangoDe(campoNumerico(clase, campo)));
}

comun::ErrorComplemento errorDeObjeto(const Model& objeto, const std::string& mensaje) {
  const std::string nombre = nombreObjeto(objeto);
  if (mensaje.find(nombre) != std::string::npos) return ErrorComplemento(mensaje);  // already said
  std::string campos;
  try {
    for (const auto& [campo, errores] : const_cast<Model&>(objeto).getDiccErrores()) {
      if (errores.empty() || mensaje.find(campo + " «") != std::string::npos) continue;  // named already
      const DescriptorCampo* d = objeto.claseModelo().buscarCampo(campo);
      campos += (campos.empty() ? "" : ", ") + campo + (d && !d->etiqueta().empty() ? " «" + d->etiqueta() + "»" : "");
    }
  } catch (const std::exception&) {
    // A validation that cannot run adds nothing.
  }
  return ErrorComplemento(nombre + ": " + mensaje + (campos.empty() ? "" : " (datos que faltan o no valen: " + campos + ")"));
}

double numeroDeCampo(const Model& objeto, std::string_view campo, const Valor& valor) {
  if (valor.esNumero() && !valor.esBooleano() && std::isfinite(valor.numero())) return valor.numero();
  const DescriptorCampo* d = objeto.claseModelo().buscarCampo(campo);
  const std::string etiqueta = d && !d->etiqueta().empty() ? " «" + d->etiqueta() + "»" : "";
  throw errorDeObjeto(objeto, std::string(campo) + etiqueta + " no es un número: " + valor.repr());
}

double numeroParaCampo(Model& objeto, std::string_view campo, double x) {
  const DescriptorCampo& d = campoNumerico(objeto.claseModelo(), campo);
  return admitido(nombreObjeto(objeto), d, x, rangoDe(objeto, d));
}

double numeroParaCampoDeClase(const std::string& quien, const Clase& clase, std::string_view campo, double x) {
  const DescriptorCampo& d = campoNumerico(clase, campo);
  return admitido(quien, d, x, rangoDe(d));
}

std::vector<std::string> numerosNoValidos(const Model& objeto) { return faltas(objeto, true); }

void compruebaNumeros(const Model& objeto) { lanzarPrimera(objeto, faltas(objeto, true)); }

void compruebaNumerosFinitos(const Model& objeto) { lanzarPrimera(objeto, faltas(objeto, false)); }

}  // namespace modelosBase
