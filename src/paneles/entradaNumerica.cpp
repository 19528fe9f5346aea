/*
 * Turns typed text into a model value, and stored values back into text, under the rules of the
 * model field that a CampoEntrada names. leerEntrada is the centre for typed text: it tests for
 * blank, then for a number, then against the field's rules, and rechazoEntrada and
 * comprobacionEntrada wrap its reason in a line. motivoValor gives stored values the same reasons.
 * Assigning the value read is left to the caller.
 */
#include "paneles/entradaNumerica.h"

#include <cmath>
#include <cstdint>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modelosBase/rechazoCampos.h"
#include "modelosBase/Model.h"

namespace paneles {

using comun::Valor;
using complemento::_C;

namespace {

// Beyond this a whole number no longer fits an integer exactly.
constexpr double kEnteroMaximo = 9007199254740992.0;  // 2^53

// A missing or non-Float field is a mistake in the calling code, not in what was typed, so it
// throws instead of returning a reason. Whole-number fields are Float here too, told apart by
// `entero`.
const modelosBase::DescriptorCampo& descriptor(const modelosBase::Model& objeto, const CampoEntrada& campo) {
  const modelosBase::Clase& clase = campo.clase ? *campo.clase : objeto.claseModelo();
  const modelosBase::DescriptorCampo* d = clase.buscarCampo(campo.campo);
  if (!d || d->definicion.tipo != modelosBase::TipoCampo::Float)
    throw comun::ErrorComplemento("La clase " + clase.nombre() + " no tiene el campo numérico '" + campo.campo + "'");
  return *d;
}

// Why the number cannot be the field's, translated; empty when it can.
std::string motivoNumero(modelosBase::Model& objeto, const CampoEntrada& campo, double x) {
  return modelosBase::motivoNumeroCampo(objeto, campo.clase, campo.campo, x, campo.ceroEsNinguno);
}

std::string motivoVacio(const CampoEntrada& campo) {
  return campo.puedeSerVacio ? std::string() : _C("es un dato obligatorio");
}

}  // namespace

LecturaEntrada leerEntrada(modelosBase::Model& objeto, const CampoEntrada& campo, const std::string& texto) {
  const bool entero = descriptor(objeto, campo).definicion.entero;
  // An optional field left blank comes back admitted but without a value, so a caller that allows
  // blanks must test for that before asking for the number.
  if (texto.find_first_not_of(" \t") == std::string::npos) return {Valor(), motivoVacio(campo)};
  const auto numero = comun::formato::leerNumeroUsuario(texto);
  if (!numero) return {Valor(), entero ? _C("no es un número entero") : _C("no es un número")};
  if (std::string motivo = motivoNumero(objeto, campo, *numero); !motivo.empty()) return {Valor(), motivo};
  // The cast truncates: in a whole field 2.5 would become 2 if motivoNumero let it through, so
  // that check has to come first.
  return {entero ? Valor(static_cast<std::int64_t>(*numero)) : Valor(*numero), {}};
}

std::string rechazoEntrada(modelosBase::Model& objeto, const CampoEntrada& campo, const std::string& quien,
                           const std::string& texto) {
  const LecturaEntrada lectura = leerEntrada(objeto, campo, texto);
  return lectura.admitida() ? std::string() : lineaRechazo(quien, campo, lectura.motivo);
}

std::function<std::string(const std::string&)> comprobacionEntrada(std::shared_ptr<modelosBase::Model> objeto,
                                                                   const CampoEntrada& campo, std::string quien) {
  // The closure shares ownership of the object and copies the entry, but `campo` and `etiqueta`
  // inside it are bare pointers: their text must outlive the check.
  return [objeto = std::move(objeto), campo, quien = std::move(quien)](const std::string& texto) {
    return rechazoEntrada(*objeto, campo, quien, texto);
  };
}

std::string motivoValor(modelosBase::Model& objeto, const CampoEntrada& campo, const Valor& valor) {
  const bool entero = descriptor(objeto, campo).definicion.entero;
  // Only a text of length zero is blank here; unlike in leerEntrada, one made of spaces goes on to
  // the number test.
  if (valor.esNada() || (valor.esTexto() && valor.texto().empty())) return motivoVacio(campo);
  if (!valor.esEnteroOFlotante())
    return entero ? _C("no es un número entero") : _C("no es un número");
  return motivoNumero(objeto, campo, valor.numero());
}

std::string textoEntrada(const CampoEntrada& campo, const modelosBase::Model& objeto, const Valor& valor) {
  if (valor.esNada()) return {};
  // A whole field holding the float 3.0 gives "3", while 3.5 falls through to str(). The equality
  // turns away NaN, and the limit turns away infinity and numbers too large for the cast.
  if (valor.esFlotante() && descriptor(objeto, campo).definicion.entero && valor.numero() == std::trunc(valor.numero()) &&
      std::fabs(valor.numero()) < kEnteroMaximo)
    return std::to_string(static_cast<std::int64_t>(valor.numero()));
  return valor.esTexto() ? valor.texto() : valor.str();
}

std::string lineaRechazo(const std::string& quien, const CampoEntrada& campo, const std::string& motivo) {
  return modelosBase::lineaRechazo(quien, modelosBase::etiquetaMostrada(campo.etiqueta), motivo);
}

std::string textoRechazo(const std::vector<std::string>& lineas) {
  std::string texto = _C("Revise estos datos:");
  for (const auto& l : lineas) texto += "\n- " + l;
  return texto;
}

EntradaRechazada::EntradaRechazada(const std::vector<std::string>& lineas)
    : comun::ErrorComplemento(textoRechazo(lineas)), lineas_(lineas) {}

}  // namespace paneles
