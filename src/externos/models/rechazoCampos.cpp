/*
 * Puts refused numbers into words for the user. motivoNumeroCampo obtains a refusal from the field
 * checks, or raises its own for oversized whole numbers, and motivoRechazo translates it;
 * lineaRechazo then sets the result beside the object and the label. An empty reason means that
 * the number is accepted.
 */
#include "externos/models/rechazoCampos.h"

#include <algorithm>
#include <cmath>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modelosBase/Model.h"
#include "modelosBase/comprobacionCampos.h"

namespace externos {

using complemento::_C;
using complemento::_N;
using modelosBase::Rechazo;

namespace {

// Beyond this a float holds no fraction, and a whole number no longer fits an integer exactly.
constexpr double kEnteroMaximo = 9007199254740992.0;  // 2^53

// A bound as a person reads it: a whole number without decimals.
std::string textoLimite(double x) {
  // 10.0 is written "10", while 0.5 goes through textoFlotante and keeps its decimals.
  return x == std::trunc(x) && std::fabs(x) < kEnteroMaximo ? comun::formato::conDecimales(x, 0)
                                                             : comun::formato::textoFlotante(x);
}

}  // namespace

std::string motivoNumeroCampo(modelosBase::Model& objeto, const modelosBase::Clase* clase, std::string_view campo,
                              double x, bool ceroEsNinguno) {
  // Comes before every check, so 0 passes even where the field's range excludes it.
  if (ceroEsNinguno && x == 0.0) return {};
  auto rechazo = clase ? modelosBase::rechazoParaCampoDeClase(*clase, campo, x)
                       : modelosBase::rechazoParaCampo(objeto, campo, x);
  const modelosBase::Clase& deQuien = clase ? *clase : objeto.claseModelo();
  // Runs only if the range check found nothing, so a bound that was broken is reported in
  // preference. campo must name a field of the class, because the lookup's result is dereferenced
  // directly.
  if (!rechazo && deQuien.buscarCampo(campo)->definicion.entero && std::fabs(x) >= kEnteroMaximo)
    rechazo = Rechazo{Rechazo::Motivo::NoEntero};
  return rechazo ? motivoRechazo(*rechazo) : std::string();
}

std::string motivoRechazo(const Rechazo& rechazo) {
  const std::string limite = textoLimite(rechazo.limite);
  // The limit is used only by the three range reasons; the others ignore it, which is why a
  // refusal can be built from its reason alone.
  switch (rechazo.motivo) {
    case Rechazo::Motivo::NoFinito: return _C("no es un número finito");
    case Rechazo::Motivo::Subnormal: return _C("es demasiado pequeño para ser una medida");
    case Rechazo::Motivo::NoEntero: return _C("no es un número entero");
    case Rechazo::Motivo::Menor: return traducidoCon(_N("debe ser mayor o igual que {}"), {limite});
    case Rechazo::Motivo::NoMayor: return traducidoCon(_N("debe ser mayor que {}"), {limite});
    case Rechazo::Motivo::Mayor: return traducidoCon(_N("debe ser menor o igual que {}"), {limite});
  }
  return {};
}

std::string etiquetaMostrada(std::string_view etiqueta) {
  // Translated before the line breaks are replaced, so the lookup gets the label as written in the
  // source and breaks in the translation are removed too.
  std::string r = _C(etiqueta);
  std::replace(r.begin(), r.end(), '\n', ' ');
  return r;
}

std::string lineaRechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo) {
  return (quien.empty() ? etiqueta : quien + ", " + etiqueta) + ": " + motivo;
}

std::string traducidoCon(const char* plantilla, std::initializer_list<std::string_view> datos) {
  std::string texto = _C(plantilla);
  std::size_t desde = 0;
  for (const std::string_view dato : datos) {
    const auto p = texto.find("{}", desde);
    if (p == std::string::npos) break;
    texto.replace(p, 2, dato);
    // Continues after the inserted text, so a "{}" inside a datum is not filled by the next one:
    // "{} a {}" with "{}" and "5" gives "{} a 5". Surplus data are ignored and surplus
    // placeholders stay as they are.
    desde = p + dato.size();
  }
  return texto;
}

}  // namespace externos
