#include "tesk/referenciasHost.h"

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/puenteTermico.h"

namespace tesk {

using comun::Valor;

namespace {

const Valor& ninguno() {
  static const Valor v;
  return v;
}

const comun::Lista& elementos(const Valor& v) {
  static const comun::Lista vacia;
  return v.esSecuencia() ? v.elementos() : vacia;
}

const Valor& item(const Valor& lista, std::size_t i) {
  return lista.esSecuencia() && i < lista.tamano() ? lista[static_cast<long>(i)] : ninguno();
}

const Valor& atributoDe(const Valor& objeto, const char* nombre) {
  if (!objeto.esObjetoHost()) return ninguno();
  const Valor* v = objeto.objetoHost().atributos.buscar(Valor::bytes(nombre));
  return v ? *v : ninguno();
}

// A name of the host as it reads: a byte text decoded from Windows-1252 (as it stands when it does not
// decode: the readers of the fields refuse it); anything else names nothing.
std::string nombre(const Valor& v) {
  if (v.esTexto()) return std::string(v.texto());
  if (v.esBytes()) {
    try {
      return comun::deCodigo(v.bytesCrudos());
    } catch (const std::exception&) {
      return std::string(v.bytesCrudos());
    }
  }
  return {};
}

std::string nombrado(const char* clase, const std::string& n) { return comun::traducido(clase) + " «" + n + "»"; }

// A set of names looked up by a view of one.
struct HashNombre {
  using is_transparent = void;
  std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>{}(n); }
};
using ConjuntoNombres = std::unordered_set<std::string, HashNombre, std::equal_to<>>;

// A name as the key of a check holds it: its kind and length, then its bytes as they came.
void anadirClave(std::string& clave, const Valor& v) {
  const std::string_view t = v.esTexto() ? std::string_view(v.texto()) : v.esBytes() ? std::string_view(v.bytesCrudos()) : "";
  clave += v.esTexto() ? 'u' : v.esBytes() ? 'b' : '-';
  const auto n = static_cast<std::uint32_t>(t.size());
  clave.append(reinterpret_cast<const char*>(&n), sizeof n).append(t);
}

constexpr const char* kSinCerramiento = comun::_N("{}, cerramiento: no hay ningún cerramiento «{}» en el proyecto");
constexpr const char* kSinZona = comun::_N("{}, zona: no hay ninguna zona «{}» en el proyecto");

using E = filas::ListadoEnvolvente;
using C = filas::Cerramiento;
using P = filas::PuenteTermico;
using F = filas::FilaCoste;

// Every name the check reads, where it reads it, in one key.
void claveDe(std::string& clave, const Valor& datosEnvolvente, const Valor& conjuntos, const Valor& datosAnalisis) {
  clave.clear();
  for (const Valor& o : elementos(item(datosEnvolvente, E::kCerramientos))) {
    anadirClave(clave, item(o, C::kNombre));
    anadirClave(clave, o.esSecuencia() && o.tamano() >= C::kPosiciones ? item(o, C::indice(C::kZona, o.tamano())) : Valor());
  }
  clave += '|';
  for (const Valor& h : elementos(item(datosEnvolvente, E::kHuecos)))
    for (const char* a : {"descripcion", "cerramientoAsociado", "subgrupo"}) anadirClave(clave, atributoDe(h, a));
  clave += '|';
  for (const Valor& p : elementos(item(datosEnvolvente, E::kPuentesTermicos)))
    for (const long i : {P::kNombre, P::kCerramiento, P::kZona}) anadirClave(clave, item(p, static_cast<std::size_t>(i)));
  clave += '|';
  for (const Valor& z : elementos(item(datosEnvolvente, E::kZonas))) anadirClave(clave, atributoDe(z, "nombre"));
  clave += '|';
  for (const Valor& c : elementos(conjuntos)) anadirClave(clave, atributoDe(c, "nombre"));
  clave += '|';
  for (const Valor& coste : elementos(item(datosAnalisis, filas::DatosAnalisis::kCostesMedidas)))
    for (const long i : {F::kConjunto, F::kMedida}) anadirClave(clave, item(coste, static_cast<std::size_t>(i)));
}

std::optional<std::string> comprobar(const Valor& datosEnvolvente, const Valor& conjuntos, const Valor& datosAnalisis) {
  const comun::Lista& opacos = elementos(item(datosEnvolvente, E::kCerramientos));
  const comun::Lista& huecos = elementos(item(datosEnvolvente, E::kHuecos));
  const comun::Lista& puentes = elementos(item(datosEnvolvente, E::kPuentesTermicos));
  const comun::Lista& listaZonas = elementos(item(datosEnvolvente, E::kZonas));
  ConjuntoNombres cerramientos, zonas{"Edificio Objeto"};
  cerramientos.reserve(opacos.size());
  for (const Valor& o : opacos) cerramientos.insert(nombre(item(o, C::kNombre)));
  for (const Valor& z : listaZonas) zonas.insert(nombre(atributoDe(z, "nombre")));
  const auto falta = [](const ConjuntoNombres& hay, const std::string& n) {
    return !n.empty() && !hay.count(n);
  };
  // A building with no zones is one zone of its own, whatever zone its items name.
  const auto faltaZona = [&](const std::string& n) { return !listaZonas.empty() && falta(zonas, n); };
  // An element's zone counts from the end of an element of the common form at least (a shorter one is
  // the reader's to refuse).
  for (const Valor& o : opacos)
    if (o.esSecuencia() && o.tamano() >= C::kPosiciones)
      if (const std::string z = nombre(item(o, C::indice(C::kZona, o.tamano()))); faltaZona(z))
        return comun::traducidoCon(kSinZona, {nombrado(comun::_N("Cerramiento"), nombre(item(o, C::kNombre))), z});
  for (const Valor& h : huecos) {
    const auto quien = [&] { return nombrado(comun::_N("Hueco"), nombre(atributoDe(h, "descripcion"))); };
    if (const std::string c = nombre(atributoDe(h, "cerramientoAsociado")); falta(cerramientos, c))
      return comun::traducidoCon(kSinCerramiento, {quien(), c});
    if (const std::string z = nombre(atributoDe(h, "subgrupo")); faltaZona(z)) return comun::traducidoCon(kSinZona, {quien(), z});
  }
  for (const Valor& p : puentes) {
    const auto quien = [&] { return nombrado(comun::_N("Puente térmico"), nombre(item(p, P::kNombre))); };
    if (const std::string c = nombre(item(p, P::kCerramiento)); falta(cerramientos, c))
      return comun::traducidoCon(kSinCerramiento, {quien(), c});
    if (const std::string z = nombre(item(p, P::kZona)); faltaZona(z))
      return comun::traducidoCon(kSinZona, {quien(), z});
  }
  ConjuntoNombres nombresConjuntos;
  for (const Valor& c : elementos(conjuntos)) nombresConjuntos.insert(nombre(atributoDe(c, "nombre")));
  for (const Valor& coste : elementos(item(datosAnalisis, filas::DatosAnalisis::kCostesMedidas)))
    if (const std::string c = nombre(item(coste, F::kConjunto)); falta(nombresConjuntos, c))
      return comun::traducidoCon(
          comun::_N("{}, conjunto: no hay ningún conjunto de medidas «{}» en el proyecto"),
          {nombrado(comun::_N("Coste de la medida"), nombre(item(coste, F::kMedida))), c});
  return std::nullopt;
}

}  // namespace

std::optional<std::string> referenciaAusente(const Valor& datosEnvolvente, const Valor& conjuntos,
                                             const Valor& datosAnalisis) {
  // The many ratings of one run (a generation's) check one building, whose names and references their
  // measures never change: the last check's verdict stands while every name it read is the same.
  thread_local std::string clave;
  thread_local std::string ultimaClave;
  thread_local std::optional<std::string> ultimo;
  claveDe(clave, datosEnvolvente, conjuntos, datosAnalisis);
  if (clave == ultimaClave) return ultimo;
  ultimo = comprobar(datosEnvolvente, conjuntos, datosAnalisis);
  std::swap(ultimaClave, clave);
  return ultimo;
}

}  // namespace tesk
