/*
 * Enlarges a project by appending renamed copies of its opaque elements, openings and thermal
 * bridges to the envelope's lists. The records are deep-copied first, and the work is done on that
 * copy. Each round n gives the same ending to an element's name and to the wall name it refers to,
 * so the copies form a closed group of their own.
 */
#include "tesk/muestra/muestraEscalada.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/clasesHost.h"

namespace tesk::muestra {

using comun::Lista;
using comun::Valor;

namespace {

// Position of the envelope in the project file, and of its lists.
constexpr std::size_t kRegistroEnvolvente = 3;
constexpr std::size_t kOpacos = 0, kHuecos = 1, kPuentes = 2;
// Items of an opaque element's and of a thermal bridge's array that hold names.
constexpr std::size_t kNombre = 0, kCerramientoPuente = 7;

// The name with the copy's ending, in the name's own kind of text.
Valor renombrado(const Valor& nombre, const std::string& final) {
  // Bytes stay bytes and text stays text, so a copy has the same kind of name as its original;
  // anything else is refused.
  if (nombre.esBytes()) return Valor::bytes(nombre.bytesCrudos() + final);
  if (nombre.esTexto()) return Valor(nombre.texto() + final);
  throw comun::ErrorComplemento(comun::traducidoCon("Muestra escalada, nombre de elemento: no es un texto sino {}",
                                                    {comun::valorMostrado(nombre)}));
}

void renombrarItem(Valor& array, std::size_t i, const std::string& final) {
  Lista& items = array.elementosLista();
  // The message counts from 1: a bridge of 7 items asked for index 7 is reported as having 7
  // without the 8th.
  if (items.size() <= i)
    throw comun::ErrorComplemento(
        comun::traducidoCon("Muestra escalada: un elemento de la envolvente tiene {} datos, sin el {}",
                            {std::to_string(items.size()), std::to_string(i + 1)}));
  items[i] = renombrado(items[i], final);
}

// Openings are host objects with attributes, not lists, so their names are changed by attribute
// instead of by position.
void renombrarAtributo(const Valor& hueco, std::string_view nombre, const std::string& final) {
  ponerAtributo(hueco, nombre, renombrado(atributo(hueco, nombre), final));
}

}  // namespace

std::vector<Valor> registrosEscalados(const std::vector<Valor>& registros, int k) {
  if (k < 1)
    throw comun::ErrorComplemento(
        comun::traducidoCon("Muestra escalada, factor de escala: {} debe ser mayor o igual que 1", {std::to_string(k)}));
  if (registros.size() <= kRegistroEnvolvente)
    throw comun::ErrorComplemento(comun::traducido("Muestra escalada: el proyecto no tiene registro de envolvente"));
  std::vector<Valor> r;
  // Every record is copied, not just the envelope, so the result shares nothing with the caller's
  // records.
  for (const Valor& registro : registros) r.push_back(registro.copiaProfunda());
  // Taken once r is complete, because a later push_back on r could move its records and leave this
  // reference dangling.
  Lista& envolvente = r[kRegistroEnvolvente].elementosLista();
  if (envolvente.size() <= kPuentes)
    throw comun::ErrorComplemento(comun::traducido("Muestra escalada: la envolvente no tiene sus listas de elementos"));
  // The originals are set aside before anything is appended. Seven walls with k = 3 give 7 + 7 + 7
  // = 21; copying from the growing list would double it each round and give 28, with endings piled
  // up on the names. It would also invalidate the loop's iterators.
  const Lista opacos = envolvente[kOpacos].elementosLista();
  const Lista huecos = envolvente[kHuecos].elementosLista();
  const Lista puentes = envolvente[kPuentes].elementosLista();
  // Starts at 2 because the originals count as the first copy; with k = 1 nothing is appended.
  for (int n = 2; n <= k; ++n) {
    const std::string final = " #" + std::to_string(n);
    for (const Valor& o : opacos) {
      Valor copia = o.copiaProfunda();
      renombrarItem(copia, kNombre, final);
      envolvente[kOpacos].elementosLista().push_back(std::move(copia));
    }
    for (const Valor& h : huecos) {
      const Valor copia = h.copiaProfunda();
      renombrarAtributo(copia, "descripcion", final);
      // The wall "Fachada" was copied as "Fachada #2", so the opening's copy has to point to that
      // name or it would hang from the original wall.
      renombrarAtributo(copia, "cerramientoAsociado", final);
      envolvente[kHuecos].elementosLista().push_back(copia);
    }
    for (const Valor& p : puentes) {
      Valor copia = p.copiaProfunda();
      renombrarItem(copia, kNombre, final);
      // The bridge's wall takes the same ending, for the same reason.
      renombrarItem(copia, kCerramientoPuente, final);
      envolvente[kPuentes].elementosLista().push_back(std::move(copia));
    }
  }
  return r;
}

}  // namespace tesk::muestra
