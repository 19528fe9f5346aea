#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"

#include <utility>

#include "comun/traduccion.h"

#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"

namespace interfazTesk::importacion {

namespace {

constexpr std::string_view kDescendiente = ".//";

// Appends the elements of that name below `e`, in document order.
template <class Cumple>
void recorre(const Elemento& e, const Cumple& cumple, std::vector<Elemento>& salida, bool soloPrimero) {
  std::vector<Elemento> pendientes;
  auto hijos = e.hijos();
  pendientes.assign(hijos.rbegin(), hijos.rend());
  while (!pendientes.empty()) {
    const Elemento actual = pendientes.back();
    pendientes.pop_back();
    if (cumple(actual)) {
      salida.push_back(actual);
      if (soloPrimero) return;
    }
    hijos = actual.hijos();
    pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
  }
}

}  // namespace

EspaciosNombres espaciosNombresQuil() {
  return {{"d", xml::kEspacioNombresQuil}, {"g", xml::kEspacioNombresGbXML}};
}

bool pasaPresencia(const Elemento& e) {
  if (!e) return false;
  const auto t = e.texto();
  return t && *t != "\n";
}

std::optional<std::string> textoPresente(const Elemento& e) {
  if (!pasaPresencia(e)) return std::nullopt;
  return e.texto();
}

Lectura::Lectura(EspaciosNombres ns) : ns_(std::move(ns)) {
  if (ns_.size() != 2 || !ns_.contains("d") || !ns_.contains("g"))
    throw ErrorImportacion(comun::traducido("el mapa de prefijos debe declarar exactamente «d» y «g»"), {});
}

bool Lectura::esDeNombre(const Elemento& e, std::string_view nombre) const {
  const auto dosPuntos = nombre.find(':');
  const auto uri = ns_.find(nombre.substr(0, dosPuntos));
  if (dosPuntos == std::string_view::npos || uri == ns_.end())
    throw comun::ErrorComplemento(comun::traducidoCon("Nombre de búsqueda sin prefijo conocido: «{}»", {nombre}));
  if (e.tag() != nombre.substr(dosPuntos + 1)) return false;
  const auto espacio = e.espacioNombres();
  return espacio && *espacio == uri->second;
}

std::vector<Elemento> Lectura::hijos(const Elemento& e, std::string_view nombre) const {
  std::vector<Elemento> r;
  if (!e) return r;
  for (const Elemento& h : e.hijos())
    if (esDeNombre(h, nombre)) r.push_back(h);
  return r;
}

Elemento Lectura::hijo(const Elemento& e, std::string_view nombre) const {
  if (!e) return {};
  for (const Elemento& h : e.hijos())
    if (esDeNombre(h, nombre)) return h;
  return {};
}

std::vector<Elemento> Lectura::descendientes(const Elemento& e, std::string_view nombre) const {
  std::vector<Elemento> r;
  if (e) recorre(e, [&](const Elemento& x) { return esDeNombre(x, nombre); }, r, false);
  return r;
}

Elemento Lectura::descendiente(const Elemento& e, std::string_view nombre) const {
  std::vector<Elemento> r;
  if (e) recorre(e, [&](const Elemento& x) { return esDeNombre(x, nombre); }, r, true);
  return r.empty() ? Elemento() : r.front();
}

Elemento Lectura::buscar(const Elemento& padre, std::string_view nombre) const {
  if (nombre.starts_with(kDescendiente)) return descendiente(padre, nombre.substr(kDescendiente.size()));
  return hijo(padre, nombre);
}

Elemento Lectura::hijoObligatorio(const Elemento& e, std::string_view nombre) const {
  const Elemento h = hijo(e, nombre);
  if (!h) throw error(e, comun::traducido("falta el elemento"), nombre);
  return h;
}

Elemento Lectura::descendienteObligatorio(const Elemento& e, std::string_view nombre) const {
  const Elemento h = descendiente(e, nombre);
  if (!h) throw error(e, comun::traducido("falta el elemento"), std::string(kDescendiente) + std::string(nombre));
  return h;
}

std::string Lectura::atributoObligatorio(const Elemento& e, std::string_view nombre) const {
  const auto v = e.atributo(nombre);
  if (!v) throw error(e, comun::traducido("falta el atributo"), "@" + std::string(nombre));
  return *v;
}

comun::Valor Lectura::numero(const Elemento& e, std::string_view parte) const {
  const auto t = e.texto();
  if (!t) throw error(e, comun::traducido("falta el número"), parte);
  if (*t == kSinValor) return comun::Valor();
  const auto x = aFlotante(*t);
  if (!x) throw error(e, comun::traducido("no es un número"), parte, *t);
  return *x;
}

bool Lectura::hayNumero(const Elemento& e, std::string_view parte) const {
  if (!e) return false;
  if (pasaPresencia(e)) return true;
  if (!e.hijos().empty() || documento(e) != "gbXML") return false;
  throw error(e, comun::traducido("falta el número"), parte);
}

std::optional<comun::Valor> Lectura::numeroSiHay(const Elemento& e, std::string_view parte) const {
  if (!hayNumero(e, parte)) return std::nullopt;
  return numero(e, parte);
}

std::optional<comun::Valor> Lectura::numeroPresente(const Elemento& padre, std::string_view nombre) const {
  return numeroSiHay(buscar(padre, nombre), nombre);
}

std::optional<std::string> Lectura::textoPresente(const Elemento& padre, std::string_view nombre) const {
  return importacion::textoPresente(buscar(padre, nombre));
}

std::string Lectura::documento(const Elemento& e) const {
  const auto espacio = e ? e.espacioNombres() : std::nullopt;
  if (espacio && *espacio == ns_.at("g")) return "gbXML";
  if (espacio && *espacio == ns_.at("d")) return "Quil XML";
  return "XML";
}

ErrorImportacion Lectura::error(const Elemento& e, std::string motivo, std::string_view parte,
                                std::optional<std::string> texto) const {
  LugarImportacion lugar{.documento = documento(e), .parte = std::string(parte), .texto = std::move(texto)};
  if (e) {
    lugar.linea = e.linea();
    lugar.elemento = e.tag();
    lugar.id = e.atributo("id");
  }
  return ErrorImportacion(std::move(motivo), std::move(lugar));
}

}  // namespace interfazTesk::importacion
