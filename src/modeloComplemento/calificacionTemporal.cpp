/*
 * Reads host values as text or finite doubles, and rates a temporary set of measures through the
 * host engine. calificar builds the set, has the engine rate it and checks casoValido before it
 * hands back a Grupo; dato and nota then walk datosNuevoEdificio and datosResultados inside that
 * object by name. The readers of numbers differ in how they take an absent value (nothing, 0.0 or
 * a refusal), while a value that is present but unreadable ends in ErrorComplemento through each
 * of them.
 */
#include "modeloComplemento/calificacionTemporal.h"

#include <cmath>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/tesk/etiquetasResultados.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"

namespace externos::calificacionTemporal {

using comun::Valor;

// Whatever is neither text, bytes nor none falls through to its str form, so a number also gives
// text.
std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  if (v.esNada()) return "";
  return v.str();
}

namespace {

// The number `valor` holds as the host reads it, finite, a flag being none; nothing for anything else.
std::optional<double> finito(const Valor& valor) {
  // The flag test comes before the host's number reading, which therefore never gets the chance to
  // take True as 1.
  return valor.esBooleano() ? std::nullopt : comun::formato::numeroHostFinito(valor);
}

// A text of blanks is not empty, so it does not count as absent and goes on to the number reading.
bool falta(const Valor& valor) { return valor.esNada() || (valor.esCadena() && valor.str().empty()); }

[[noreturn]] void rechazar(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  throw comun::ErrorComplemento(interfazTesk::lineaRechazoCampo(objeto, campo, comun::motivoNoNumero(valor)));
}

}  // namespace

// Absence is settled before the reading, so what reaches the refusal is a value that is there but
// is no finite number. rechazar does not return, hence no return after it.
std::optional<double> numeroSiLoHay(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  if (falta(valor)) return std::nullopt;
  if (const auto x = finito(valor)) return x;
  rechazar(objeto, campo, valor);
}

std::optional<double> numeroSiLoHay(const Valor& valor, const std::string& quien, const std::string& etiqueta) {
  if (falta(valor)) return std::nullopt;
  if (const auto x = finito(valor)) return x;
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien, etiqueta, comun::motivoNoNumero(valor)));
}

// falta is not asked here: none and the empty text fail finito and are refused like other values
// that are no number.
double numeroDe(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  if (const auto x = finito(valor)) return *x;
  rechazar(objeto, campo, valor);
}

double numeroOCeroSiFalta(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  return numeroSiLoHay(objeto, campo, valor).value_or(0.0);
}

// The reference points at the entry found inside the host object, so it must not be kept longer
// than that entry. A value that is no host object gives the same error as a missing name.
const Valor& atributo(const Valor& objeto, const char* nombre) {
  const Valor* v = objeto.esObjetoHost() ? objeto.objetoHost().atributos.buscar(Valor::bytes(nombre)) : nullptr;
  if (!v) throw comun::ErrorComplemento(std::string("Falta el dato «") + nombre + "» del host");
  return *v;
}

namespace {

// The result `campo` (`v`, null when the record lacks it) of the rating `quien()` names.
template <class Quien>
double resultado(const Valor* v, std::string_view campo, const Quien& quien) {
  // Stricter than finito: a text spelling a number is refused here. quien is called on the failing
  // path alone, so good results cost no translated name.
  if (v && v->esEnteroOFlotante() && std::isfinite(v->numero())) return v->numero();
  const std::string motivo = comun::motivoNoNumero(v ? *v : Valor());
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien(), interfazTesk::etiquetaResultado(campo), motivo));
}

}  // namespace

// A missing result reaches resultado as a null pointer and is refused with the rating's name; a
// missing datosNuevoEdificio or datosResultados already throws in atributo.
double Grupo::dato(const std::string& campo) const {
  const Valor& resultados = atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados");
  const Valor* v = resultados.esObjetoHost() ? resultados.objetoHost().atributos.buscar(Valor::bytes(campo)) : nullptr;
  return resultado(v, campo, [&] { return comun::traducidoCon("Calificación de «{}»", {nombre}); });
}

double resultadoBase(const tesk::DatosResultados& resultados, std::string_view campo) {
  // A record without it says so, and why it is empty when the rating could not be made.
  return resultado(&resultados.atributo(campo), campo, [] { return comun::traducido("Calificación del edificio"); });
}

std::string Grupo::nota(const std::string& campo) const {
  return texto(
      atributo(atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados"), (campo + "_nota").c_str()));
}

Grupo calificar(const Valor& original, const std::string& nombre, comun::Lista envolvente, Valor instalaciones) {
  if (instalaciones.esNada()) instalaciones = Valor::lista({Valor(""), Valor::lista(), Valor(false)});
  Grupo g{tesk::grupoMedidasMejora(
      {.nombre = Valor(nombre),
       .datosEdificioOriginal = original,
       .mejoras = Valor::lista({Valor::lista(std::move(envolvente)), std::move(instalaciones)})}),
          nombre};
  // Only rated and read: the improved building shares what the entries leave as it was.
  tesk::MedidasDeMejora::calificacion(g.objeto, tesk::MedidasDeMejora::Copia::Compartida);
  // Validity is asked before anyone can read results, so a Grupo that calificar returns has
  // casoValido true.
  const Valor& nuevo = atributo(g.objeto, "datosNuevoEdificio");
  if (!atributo(nuevo, "casoValido").verdad())
    throw comun::ErrorComplemento(
        comun::traducidoCon("«{}» no se puede calificar: {}", {nombre, texto(atributo(nuevo, "mensajeAviso"))}));
  return g;
}

// From 80 to 56 gives 100 · 24 / 80 = 30; a result worse than the base gives a negative reduction.
// The test on base also keeps the division from a zero.
double reduccion(double base, double despues) { return base > 0.0 ? 100.0 * (base - despues) / base : 0.0; }

}  // namespace externos::calificacionTemporal
