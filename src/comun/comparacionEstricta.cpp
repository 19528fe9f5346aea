/*
 * Walks two values in parallel and hands each difference to a callback, whose answer decides
 * whether the walk goes on. A false from it passes straight up through every level of the
 * recursion. The path to a difference is a chain of RutaValor steps living on the stack, each
 * pointing to its parent, so a callback that wants to keep it must turn it into text before
 * returning.
 */
#include "comun/comparacionEstricta.h"

#include <algorithm>
#include <cmath>

#include "comun/Diccionario.h"
#include "comun/recorte.h"

namespace comun {

namespace {

// Leaves: kinds first, then values, without building a text form.
bool mismaHoja(const Valor& a, const Valor& b) {
  using T = Valor::Tipo;
  if (a.tipo() != b.tipo()) return false;
  switch (a.tipo()) {
    case T::Nada: return true;
    case T::Booleano: return a.booleano() == b.booleano();
    case T::Entero: return a.entero() == b.entero();
    case T::Flotante: {
      const double x = a.numero(), y = b.numero();
      // NaN never equals itself, so two of them have to be matched explicitly.
      if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
      // == takes 0.0 and -0.0 as equal; the sign bit tells them apart.
      return x == y && std::signbit(x) == std::signbit(y);
    }
    case T::Texto: return a.texto() == b.texto();
    case T::Bytes: return a.bytesCrudos() == b.bytesCrudos();
    case T::Fecha: return a.fecha() == b.fecha();
    case T::Objeto: return a.mismoObjeto(b);
    case T::EnteroLargo: return a.digitos() == b.digitos();
    default: return false;  // containers and host objects are walked, never compared as leaves
  }
}

bool comparar(const Valor& a, const Valor& b, const RutaValor& ruta, const AvisoDiferencia& aviso);

bool compararDiccionarios(const Diccionario& a, const Diccionario& b, const RutaValor& ruta,
                          const AvisoDiferencia& aviso) {
  // Counts the keys of a that b also has. If that reaches b's size, the second pass is needless;
  // with keys {x, y} against {y, z} it is 1 of 2, so the pass runs and reports z.
  std::size_t comunes = 0;
  for (const auto& [clave, valor] : a) {
    const RutaValor aqui{.padre = &ruta, .clave = &clave};
    const Valor* otro = b.buscar(clave);
    comunes += otro != nullptr;
    if (!(otro ? comparar(valor, *otro, aqui, aviso) : aviso(aqui, &valor, nullptr))) return false;
  }
  if (comunes == b.tamano()) return true;  // b has no key of its own
  for (const auto& [clave, valor] : b)
    if (!a.contiene(clave) && !aviso(RutaValor{.padre = &ruta, .clave = &clave}, nullptr, &valor)) return false;
  return true;
}

bool comparar(const Valor& a, const Valor& b, const RutaValor& ruta, const AvisoDiferencia& aviso) {
  // One shared object cannot differ from itself, so its whole subtree is skipped.
  if (a.mismoObjeto(b)) return true;
  if (a.esSecuencia() && b.esSecuencia() && a.esLista() == b.esLista()) {
    const Lista &x = a.elementos(), &y = b.elementos();
    // Runs to the longer length: [1, 2] against [1, 2, 3] reports index 2 with null for a.
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
      const RutaValor aqui{.padre = &ruta, .indice = i};
      const bool seguir = i < x.size() && i < y.size()
                              ? comparar(x[i], y[i], aqui, aviso)
                              : aviso(aqui, i < x.size() ? &x[i] : nullptr, i < y.size() ? &y[i] : nullptr);
      if (!seguir) return false;
    }
    return true;
  }
  if (a.esDiccionario() && b.esDiccionario()) return compararDiccionarios(a.dicc(), b.dicc(), ruta, aviso);
  if (a.esObjetoHost() && b.esObjetoHost()) {
    const ObjetoHost &x = a.objetoHost(), &y = b.objetoHost();
    // Reported once for the whole object; attributes of different classes are not compared.
    if (x.modulo != y.modulo || x.clase != y.clase) return aviso(ruta, &a, &b);
    return compararDiccionarios(x.atributos, y.atributos, RutaValor{.padre = &ruta, .clase = &x.clase}, aviso);
  }
  // Values of different kinds also end here, such as a list against a tuple, and are reported as
  // one difference without descending.
  return mismaHoja(a, b) || aviso(ruta, &a, &b);
}

}  // namespace

std::string RutaValor::texto(std::string_view raiz) const {
  // Recurses up to the root first, so the steps are written from the outside in.
  if (!padre) return std::string(raiz);
  std::string r = padre->texto(raiz);
  if (clase) return r + "." + *clase;
  return r + "[" + (clave ? reprRecortado(*clave) : std::to_string(indice)) + "]";
}

bool recorrerDiferencias(const Valor& a, const Valor& b, const AvisoDiferencia& aviso) {
  return comparar(a, b, RutaValor{}, aviso);
}

bool igualesEstrictos(const Valor& a, const Valor& b) {
  // The callback always stops the walk, so a false result means exactly that a difference was
  // found.
  return recorrerDiferencias(a, b, [](const RutaValor&, const Valor*, const Valor*) { return false; });
}

}  // namespace comun
