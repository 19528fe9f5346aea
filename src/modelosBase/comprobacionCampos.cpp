/*
 * Tests numbers against the limits of their field and words the refusal. The checks of a single
 * number build a Rango, from the class descriptor or, where the object's own limits count, from
 * its instance descriptor, and pass it to rechazo, which picks the one rule broken; motivo turns
 * that into text and admitido into an exception. The walk over a whole object, faltas, uses the
 * class limits and gathers lines instead of throwing. Object names come from nombreObjeto, whose
 * wording depends on a process-wide function pointer.
 */
#include "modelosBase/comprobacionCampos.h"

#include <atomic>
#include <cmath>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/Model.h"
#include "modelosBase/rechazoCampos.h"

namespace modelosBase {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Both rangoDe functions fill this by position, so the member order matters: the two reasons are
// both strings, and swapping them would still compile. An absent bound sets no limit.
struct Rango {
  std::optional<double> minimo, minimoExclusivo, maximo;
  bool entero = false;
  bool ceroAdmitido = false;
  std::string razonMaximo{}, razonMinimo{};
};

// The order of the tests decides which rule is reported when several are broken: 2.5 in a
// whole-number field with maximum 2 gives NoEntero, not Mayor.
std::optional<Rechazo> rechazo(double x, const Rango& r) {
  using M = Rechazo::Motivo;
  if (!std::isfinite(x)) return Rechazo{M::NoFinito};
  if (std::fpclassify(x) == FP_SUBNORMAL) return Rechazo{M::Subnormal};
  // Zero passes ahead of the bounds: with minimum 1 and ceroAdmitido, 0 is accepted while 0.5 is
  // still refused as Menor.
  if (r.ceroAdmitido && x == 0.0) return std::nullopt;
  if (r.entero && x != std::trunc(x)) return Rechazo{M::NoEntero};
  if (r.minimo && x < *r.minimo) return Rechazo{M::Menor, *r.minimo, r.razonMinimo};
  if (r.minimoExclusivo && x <= *r.minimoExclusivo) return Rechazo{M::NoMayor, *r.minimoExclusivo, r.razonMinimo};
  if (r.maximo && x > *r.maximo) return Rechazo{M::Mayor, *r.maximo, r.razonMaximo};
  // Comes last so that a declared maximum is named first: 1e16 with maximum 100 reports Mayor and
  // 100, and only without a maximum reaches this line.
  if (r.entero && std::fabs(x) >= kEnteroExacto) return Rechazo{M::NoEntero};
  return std::nullopt;
}

// Why `x` cannot be a value of a number field of that range, translated; empty when it can.
std::string motivo(double x, const Rango& r) {
  const auto porque = rechazo(x, r);
  return porque ? motivoRechazo(*porque) : std::string();
}

// Whether `v` holds a number that is not finite, lists and tuples walked; `ruta` is where, " [i]" a level.
bool noFinito(const Valor& v, std::string& ruta) {
  if (v.esSecuencia()) {
    for (long i = 0; i < static_cast<long>(v.tamano()); ++i)
      if (noFinito(v[i], ruta)) {
        // The index goes in front because the innermost level writes first: for [[1, inf]] the
        // inner call leaves " [1]" and the outer one makes it " [0] [1]".
        ruta.insert(0, " [" + std::to_string(i) + "]");
        return true;
      }
    return false;
  }
  return v.esFlotante() && !std::isfinite(v.numero());
}

// An unknown name and a field that is not Float end in the same error, so callers can use the
// descriptor's limits without checking its type.
const DescriptorCampo& campoNumerico(const Clase& clase, std::string_view campo) {
  const DescriptorCampo* d = clase.buscarCampo(campo);
  if (!d || d->definicion.tipo != TipoCampo::Float)
    throw ErrorComplemento("La clase " + clase.nombre() + " no tiene el campo numérico '" + std::string(campo) + "'");
  return *d;
}

double admitido(const std::string& quien, const DescriptorCampo& d, double x, const Rango& rango) {
  if (const std::string porque = motivo(x, rango); !porque.empty())
    throw ErrorComplemento(lineaRechazo(quien, etiquetaMostrada(d), porque));
  return x;
}

Rango rangoDe(const DescriptorCampo& d) {
  const auto& def = d.definicion;
  return {def.minimo, def.minimoExclusivo, def.maximo, def.entero, def.ceroAdmitido, def.razonMaximo, def.razonMinimo};
}

// The faults of numerosNoValidos; with `conRango` false, numbers that are not finite only.
std::vector<std::string> faltas(const Model& objeto, bool conRango) {
  std::vector<std::string> r;
  auto& yo = const_cast<Model&>(objeto);
  for (const DescriptorCampo* d : objeto.claseModelo().campos()) {
    if (d->esRelacion()) continue;
    const Valor& v = d->valor(yo);
    const auto& def = d->definicion;
    // A Float field that holds something other than a number, such as a list, goes on to the
    // finiteness walk below.
    if (conRango && def.tipo == TipoCampo::Float && v.esEnteroOFlotante()) {
      if (const std::string porque = motivo(v.numero(), rangoDe(*d)); !porque.empty())
        r.push_back(lineaRechazo("", etiquetaMostrada(*d), porque));
      continue;
    }
    if (std::string ruta; noFinito(v, ruta))
      r.push_back(lineaRechazo("", etiquetaMostrada(*d) + ruta, motivoRechazo({Rechazo::Motivo::NoFinito})));
  }
  // The bounds of the object's own kind are asked for only when no field has a fault.
  if (conRango && r.empty())
    for (std::string& falta : objeto.numerosFueraDeSuTipo()) r.push_back(std::move(falta));
  return r;
}

void lanzarPrimera(const Model& objeto, const std::vector<std::string>& faltas) {
  if (!faltas.empty()) throw ErrorComplemento(nombreObjeto(objeto) + ", " + faltas.front());
}

std::atomic<NombreMostrado> nombreMostrado{nullptr};

}  // namespace

NombreMostrado fijarNombreMostrado(NombreMostrado nombrar) { return nombreMostrado.exchange(nombrar); }

// The result starts with a space so that it can be appended directly to the kind.
std::string nombrePropio(const Model& objeto) {
  if (const DescriptorCampo* d = objeto.claseModelo().buscarCampo("nombre"); d && !d->esRelacion()) {
    const Valor& nombre = d->valor(const_cast<Model&>(objeto));
    if (nombre.esTexto() && !nombre.texto().empty()) return " «" + nombre.texto() + "»";
  }
  return {};
}

std::string nombreObjeto(const Model& objeto) {
  // Loaded once into a local, so the pointer tested is the one called even if another thread
  // replaces it in between.
  if (const NombreMostrado nombrar = nombreMostrado.load()) return nombrar(objeto);
  return objeto.nombreClase() + nombrePropio(objeto);
}

namespace {

Rango rangoDe(Model& objeto, const DescriptorCampo& d) {
  const DescriptorInstancia opciones = objeto.getInstanciaDescriptor(d.nombre);
  const std::optional<double> minimo = opciones.min();
  // The class's reason explains the class's minimum only: if the class says 0 and this object 5,
  // the reason is left empty.
  return {minimo, d.definicion.minimoExclusivo, opciones.max(), d.definicion.entero, d.definicion.ceroAdmitido,
          opciones.razonMax(), minimo == d.definicion.minimo ? d.definicion.razonMinimo : std::string()};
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
  // With nested enNombreDe calls on the same object, this keeps the name from being added twice.
  if (mensaje.find(nombre) != std::string::npos) return ErrorComplemento(mensaje);  // already said
  std::string campos;
  try {
    for (const auto& [campo, errores] : const_cast<Model&>(objeto).getDiccErrores()) {
      if (errores.empty()) continue;
      const std::string etiqueta = etiquetaDeCampo(objeto.claseModelo(), campo);
      if (mensaje.find(etiqueta + ":") != std::string::npos) continue;  // named already
      campos += (campos.empty() ? "" : ", ") + etiqueta;
    }
  } catch (const std::exception&) {
    // A validation that cannot run adds nothing.
  }
  return ErrorComplemento(nombre + ": " + mensaje +
                          (campos.empty() ? "" : " (" + comun::traducidoCon("datos que faltan o no valen: {}", {campos}) + ")"));
}

// Checks finiteness only; a number outside the field's range is returned as it is.
double numeroDeCampo(const Model& objeto, std::string_view campo, const Valor& valor) {
  if (valor.esEnteroOFlotante() && std::isfinite(valor.numero())) return valor.numero();
  throw ErrorComplemento(lineaRechazo(nombreObjeto(objeto), etiquetaDeCampo(objeto.claseModelo(), campo), comun::motivoNoNumero(valor)));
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

// Subnormal and out-of-range numbers pass here, and numerosFueraDeSuTipo is not called.
void compruebaNumerosFinitos(const Model& objeto) { lanzarPrimera(objeto, faltas(objeto, false)); }

}  // namespace modelosBase
