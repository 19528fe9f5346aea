#include "tesk/referenciasHost.h"

#include <cstdint>
#include <set>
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

// The names of the opaque elements and of the zones, kept from the last check: the many ratings of one
// run (a generation's) check one building, whose names their measures never change, so the sets are
// built once. The key is every name as it came, its kind and length first.
struct Nombres {
  std::string clave;
  std::set<std::string, std::less<>> cerramientos, zonas;
};

void anadirClave(std::string& clave, const Valor& v) {
  const std::string_view t = v.esTexto() ? std::string_view(v.texto()) : v.esBytes() ? std::string_view(v.bytesCrudos()) : "";
  clave += v.esTexto() ? 'u' : v.esBytes() ? 'b' : '-';
  const auto n = static_cast<std::uint32_t>(t.size());
  clave.append(reinterpret_cast<const char*>(&n), sizeof n).append(t);
}

const Nombres& nombresDe(const comun::Lista& opacos, const comun::Lista& listaZonas) {
  using C = filas::Cerramiento;
  thread_local Nombres ultimos;
  thread_local std::string clave;
  clave.clear();
  for (const Valor& o : opacos) anadirClave(clave, item(o, C::kNombre));
  clave += '|';
  for (const Valor& z : listaZonas) anadirClave(clave, atributoDe(z, "nombre"));
  if (clave == ultimos.clave) return ultimos;
  ultimos.cerramientos.clear();
  ultimos.zonas = {"Edificio Objeto"};
  for (const Valor& o : opacos) ultimos.cerramientos.insert(nombre(item(o, C::kNombre)));
  for (const Valor& z : listaZonas) ultimos.zonas.insert(nombre(atributoDe(z, "nombre")));
  ultimos.clave = clave;
  return ultimos;
}

constexpr const char* kSinCerramiento = comun::_N("{}, cerramiento: no hay ningún cerramiento «{}» en el proyecto");
constexpr const char* kSinZona = comun::_N("{}, zona: no hay ninguna zona «{}» en el proyecto");

}  // namespace

std::optional<std::string> referenciaAusente(const Valor& datosEnvolvente, const Valor& conjuntos,
                                             const Valor& datosAnalisis) {
  using E = filas::ListadoEnvolvente;
  using C = filas::Cerramiento;
  using P = filas::PuenteTermico;
  const comun::Lista& opacos = elementos(item(datosEnvolvente, E::kCerramientos));
  const comun::Lista& huecos = elementos(item(datosEnvolvente, E::kHuecos));
  const comun::Lista& puentes = elementos(item(datosEnvolvente, E::kPuentesTermicos));
  const comun::Lista& listaZonas = elementos(item(datosEnvolvente, E::kZonas));
  const Nombres& nombres = nombresDe(opacos, listaZonas);
  const auto& cerramientos = nombres.cerramientos;
  const auto& zonas = nombres.zonas;
  const auto falta = [](const std::set<std::string, std::less<>>& hay, const std::string& n) {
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
  using F = filas::FilaCoste;
  std::set<std::string, std::less<>> nombresConjuntos;
  for (const Valor& c : elementos(conjuntos)) nombresConjuntos.insert(nombre(atributoDe(c, "nombre")));
  for (const Valor& coste : elementos(item(datosAnalisis, filas::DatosAnalisis::kCostesMedidas)))
    if (const std::string c = nombre(item(coste, F::kConjunto)); falta(nombresConjuntos, c))
      return comun::traducidoCon(
          comun::_N("{}, conjunto: no hay ningún conjunto de medidas «{}» en el proyecto"),
          {nombrado(comun::_N("Coste de la medida"), nombre(item(coste, F::kMedida))), c});
  return std::nullopt;
}

}  // namespace tesk
