/*
 * Turns two lists of records, or two record files, into lines of text that tell where they differ.
 * Both entry points end in compararRegistro, which appends to one shared vector, so the lines come
 * out in record order. The version for files walks the two readers in step and looks at the raw
 * bytes first, decoding a pair unless its bytes are the same. What remains in the longer file is
 * gathered afterwards and compared by position.
 */
#include "tesk/comparacionRegistros.h"

#include <algorithm>

#include "comun/Diccionario.h"
#include "comun/comparacionEstricta.h"
#include "comun/lugaresCompartidos.h"
#include "comun/recorte.h"
#include "tesk/archivoTesk.h"

namespace tesk {

using comun::Valor;

namespace {

using comun::reprRecortado;

std::string forma(const Valor* v) { return v ? reprRecortado(*v) : "(falta)"; }

// Counts i from 0, while a record past the named ones shows its number from 1: i =
// kRegistrosArchivo gives kRegistrosArchivo + 1.
std::string nombreRegistro(std::size_t i) {
  return i < kRegistrosArchivo ? std::string(nombresRegistros()[i]) : std::to_string(i + 1);
}

// The container a line of sharing names.
const char* contenedor(Valor::Tipo t) {
  switch (t) {
    case Valor::Tipo::Lista: return "la lista";
    case Valor::Tipo::Tupla: return "la tupla";
    case Valor::Tipo::Diccionario: return "el diccionario";
    default: return "el objeto";
  }
}

// Record number i of both files: the differences of value, then the places that share a container
// in one file only.
void compararRegistro(const Valor& a, const Valor& b, std::size_t i, std::vector<std::string>& r) {
  const std::string nombre = nombreRegistro(i);
  comun::recorrerDiferencias(a, b, [&](const comun::RutaValor& ruta, const Valor* x, const Valor* y) {
    std::string linea = ruta.texto(nombre) + ": ";
    if (x && y && x->esObjetoHost() && y->esObjetoHost())  // module or class
      linea += x->objetoHost().modulo + "." + x->objetoHost().clase + " ≠ " + y->objetoHost().modulo + "." +
               y->objetoHost().clase;
    else
      linea += forma(x) + " ≠ " + forma(y);
    r.push_back(std::move(linea));
    return true;
  });
  for (const auto& c : comun::compartidosDistintos(a, b, nombre)) {
    const std::string que = std::string(contenedor(c.tipo)) + " de ";
    std::string linea = c.lugar + ": comparte ";
    // The last branch reads conB untested, so an entry must have at least one of conA and conB.
    if (c.conA && c.conB)
      linea += que + *c.conA + " en el original y " + que + *c.conB + " en la copia";
    else if (c.conA)
      linea += que + *c.conA + " en el original, no en la copia";
    else
      linea += que + *c.conB + " en la copia, no en el original";
    r.push_back(std::move(linea));
  }
}

// Records a[i] and b[i] stand for the records desde + i of their files.
void compararDesde(const std::vector<Valor>& a, const std::vector<Valor>& b, std::size_t desde,
                   std::vector<std::string>& r) {
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= a.size() || i >= b.size())
      r.push_back(nombreRegistro(desde + i) + ": registro presente en un solo archivo");
    else
      compararRegistro(a[i], b[i], desde + i, r);
  }
}

}  // namespace

std::vector<std::string> diferenciasRegistros(const std::vector<Valor>& a, const std::vector<Valor>& b) {
  std::vector<std::string> r;
  compararDesde(a, b, 0, r);
  return r;
}

ComparacionArchivos compararArchivosTesk(const std::filesystem::path& original, const std::filesystem::path& copia) {
  RegistrosArchivoTesk a(original), b(copia);
  ComparacionArchivos r;
  while (a.quedan() && b.quedan()) {
    // Taken before the pair is read, since reading moves the count on; both readers advance
    // together, so one index serves for both.
    const std::size_t i = a.leidos();
    const std::string_view crudoA = a.crudoSiguiente(), crudoB = b.crudoSiguiente();
    if (!crudoA.empty() && crudoA == crudoB) {
      // Both readers skip the record, or the next pair would match different positions.
      a.pasar(crudoA);
      b.pasar(crudoB);
    } else {
      const Valor va = a.siguiente();
      compararRegistro(va, b.siguiente(), i, r.diferencias);
    }
  }
  // The records only one file holds; those the original lacks take their defaults.
  const std::size_t desde = a.leidos();
  // Blank entries stand for the records already compared, so that completarRegistros finds the
  // others at their true positions. With desde = 10 and two records left, restoA has 12 entries,
  // and the first 10 are erased below.
  std::vector<Valor> restoA(desde), restoB;
  while (a.quedan()) restoA.push_back(a.siguiente());
  while (b.quedan()) restoB.push_back(b.siguiente());
  // Counted before the defaults are added, so that it tells what the file itself held.
  r.registrosOriginal = a.leidos();
  restoA = completarRegistros(std::move(restoA));
  restoA.erase(restoA.begin(), restoA.begin() + static_cast<std::ptrdiff_t>(desde));
  compararDesde(restoA, restoB, desde, r.diferencias);
  return r;
}

}  // namespace tesk
