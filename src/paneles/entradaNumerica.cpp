#include "paneles/entradaNumerica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modelosBase/Model.h"
#include "modelosBase/comprobacionCampos.h"

namespace paneles {

using comun::Valor;
using complemento::_C;
using complemento::_N;
using modelosBase::Rechazo;

namespace {

// Beyond this a float holds no fraction, and a whole number no longer fits an integer exactly.
constexpr double kEnteroMaximo = 9007199254740992.0;  // 2^53

const modelosBase::DescriptorCampo& descriptor(const modelosBase::Model& objeto, const CampoEntrada& campo) {
  const modelosBase::Clase& clase = campo.clase ? *campo.clase : objeto.claseModelo();
  const modelosBase::DescriptorCampo* d = clase.buscarCampo(campo.campo);
  if (!d || d->definicion.tipo != modelosBase::TipoCampo::Float)
    throw comun::ErrorComplemento("La clase " + clase.nombre() + " no tiene el campo numérico '" + campo.campo + "'");
  return *d;
}

// A bound as a person reads it: a whole number without decimals.
std::string textoLimite(double x) {
  return x == std::trunc(x) && std::fabs(x) < kEnteroMaximo ? std::to_string(static_cast<std::int64_t>(x))
                                                             : comun::formato::textoFlotante(x);
}

std::string conLimite(const char* plantilla, double limite) {
  std::string texto = _C(plantilla);
  if (const auto p = texto.find("{}"); p != std::string::npos) texto.replace(p, 2, textoLimite(limite));
  return texto;
}

// Why the number cannot be the field's, translated; empty when it can.
std::string motivoNumero(modelosBase::Model& objeto, const CampoEntrada& campo, bool entero, double x) {
  auto rechazo = campo.clase ? modelosBase::rechazoParaCampoDeClase(*campo.clase, campo.campo, x)
                             : modelosBase::rechazoParaCampo(objeto, campo.campo, x);
  if (!rechazo && entero && std::fabs(x) >= kEnteroMaximo) rechazo = Rechazo{Rechazo::Motivo::NoEntero};
  if (!rechazo) return {};
  switch (rechazo->motivo) {
    case Rechazo::Motivo::NoFinito: return _C("no es un número finito");
    case Rechazo::Motivo::Subnormal: return _C("es demasiado pequeño para ser una medida");
    case Rechazo::Motivo::NoEntero: return _C("no es un número entero");
    case Rechazo::Motivo::Menor: return conLimite(_N("debe ser mayor o igual que {}"), rechazo->limite);
    case Rechazo::Motivo::NoMayor: return conLimite(_N("debe ser mayor que {}"), rechazo->limite);
    case Rechazo::Motivo::Mayor: return conLimite(_N("debe ser menor o igual que {}"), rechazo->limite);
  }
  return {};
}

std::string motivoVacio(const CampoEntrada& campo) {
  return campo.puedeSerVacio ? std::string() : _C("es un dato obligatorio");
}

}  // namespace

LecturaEntrada leerEntrada(modelosBase::Model& objeto, const CampoEntrada& campo, const std::string& texto) {
  const bool entero = descriptor(objeto, campo).definicion.entero;
  if (texto.find_first_not_of(" \t") == std::string::npos) return {Valor(), motivoVacio(campo)};
  const auto numero = comun::formato::leerNumeroUsuario(texto);
  if (!numero) return {Valor(), entero ? _C("no es un número entero") : _C("no es un número")};
  if (std::string motivo = motivoNumero(objeto, campo, entero, *numero); !motivo.empty()) return {Valor(), motivo};
  return {entero ? Valor(static_cast<std::int64_t>(*numero)) : Valor(*numero), {}};
}

std::string motivoValor(modelosBase::Model& objeto, const CampoEntrada& campo, const Valor& valor) {
  const bool entero = descriptor(objeto, campo).definicion.entero;
  if (valor.esNada() || (valor.esTexto() && valor.texto().empty())) return motivoVacio(campo);
  if (!(valor.esEntero() || valor.esFlotante()))
    return entero ? _C("no es un número entero") : _C("no es un número");
  return motivoNumero(objeto, campo, entero, valor.numero());
}

std::string textoEntrada(const CampoEntrada& campo, const modelosBase::Model& objeto, const Valor& valor) {
  if (valor.esNada()) return {};
  if (valor.esFlotante() && descriptor(objeto, campo).definicion.entero && valor.numero() == std::trunc(valor.numero()) &&
      std::fabs(valor.numero()) < kEnteroMaximo)
    return std::to_string(static_cast<std::int64_t>(valor.numero()));
  return valor.esTexto() ? valor.texto() : valor.str();
}

std::string lineaRechazo(const std::string& quien, const CampoEntrada& campo, const std::string& motivo) {
  // A column header's line breaks read as spaces.
  std::string etiqueta = _C(campo.etiqueta);
  std::replace(etiqueta.begin(), etiqueta.end(), '\n', ' ');
  return (quien.empty() ? etiqueta : quien + ", " + etiqueta) + ": " + motivo;
}

std::string textoRechazo(const std::vector<std::string>& lineas) {
  std::string texto = _C("Revise estos datos:");
  for (const auto& l : lineas) texto += "\n- " + l;
  return texto;
}

EntradaRechazada::EntradaRechazada(const std::vector<std::string>& lineas)
    : comun::ErrorComplemento(textoRechazo(lineas)), lineas_(lineas) {}

}  // namespace paneles
