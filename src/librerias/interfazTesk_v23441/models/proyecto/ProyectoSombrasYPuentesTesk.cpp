// Proyecto: the shadow patterns and the thermal bridges to and from the host's lists.

#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Sustitucion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/sombras.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

constexpr const char* kSinPatron = "Sin patrón";

// Serves error messages, so a malformed entry must give an empty name instead of a second error.
// Reading index kNombre needs at least kNombre + 1 items, hence the `<=`.
std::string nombreDe(const Valor& entrada) {
  constexpr long kNombre = tesk::filas::PatronSombras::kNombre;
  if (!entrada.esSecuencia() || entrada.tamano() <= kNombre || !entrada[kNombre].esCadena()) return "";
  return entrada[kNombre].str();
}

// Builds the start of an error message, with the position counted from 0: the fourth entry, named
// "P1", gives `Patrón de sombras 3 del host ("P1"): `.
std::string quien(const char* que, std::size_t i, const Valor& entrada) {
  return std::string(que) + " " + std::to_string(i) + " del host (\"" + nombreDe(entrada) + "\"): ";
}

}  // namespace

void Proyecto::importarDeTeskPatronesSombra() {
  // Declared before anything is read, so that any exception below, even one thrown after the
  // import loop, makes its destructor give the old patterns back.
  Sustitucion anteriores(*this, {"patronesSombra"});
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  const Valor entradas = tesk->datosSombras;
  std::vector<std::shared_ptr<PatronSombra>> hechos;
  try {
    if (!entradas.esSecuencia())
      throw ErrorComplemento(comun::traducidoCon("Patrones de sombras del host: no son una lista, sino {}",
                                                 {comun::valorMostrado(entradas)}));
    for (std::size_t i = 0; i < entradas.elementos().size(); ++i) {
      const Valor E = entradas.elementos()[i];
      try {
        auto p = modelosBase::nuevo<PatronSombra>();
        // Recorded before its import runs, so the cleanup below also reaches a pattern whose
        // import fails halfway.
        hechos.push_back(p);
        p->proyecto = yo;
        p->importarDeTesk(E);
      } catch (const ErrorComplemento& e) {
        // Only ErrorComplemento gets the entry's position and name added; other exceptions pass on
        // unchanged, though the outer handler cleans up for them too.
        throw ErrorComplemento(quien("Patrón de sombras", i, E) + e.what());
      }
    }
  } catch (...) {
    // The polygons go before the pattern they belong to. The new patterns are gone before
    // `anteriores` is destroyed by the rethrow, so the project never holds both sets.
    for (const auto& p : hechos) {
      for (const auto& g : p->inversos<PoligonoSombra>("poligonosSombra")) g->delete_();
      p->delete_();
    }
    throw;
  }
  // The elements and openings shaded by a replaced pattern take the new one of its name, or none.
  for (const auto& anterior : anteriores.anteriores()) {
    std::shared_ptr<PatronSombra> nuevo;
    // There is no break, so among new patterns of the same name the last one wins: with A, B, A,
    // whatever the old A shaded takes the third.
    for (const auto& p : hechos)
      if (p->nombre == anterior->valor("nombre")) nuevo = p;
    for (const char* lista : {"cerramientos", "huecos"})
      for (const auto& sombreado : anterior->inversos(lista)) sombreado->asignar("patronSombra", Valor(nuevo));
  }
  // Must come after the loop above: it deletes the old patterns with their descendants, and the
  // shaded elements and openings have to be moved off them first.
  anteriores.confirmar();
}

void Proyecto::exportarAAplicacionTeskPatronesSombra() {
  comun::Lista datos;
  // The row for "no pattern" comes first and is there even when the project has no patterns.
  comun::Lista nombres{Valor::tupla({Valor(kSinPatron), Valor(kSinPatron)})};
  std::vector<Valor> errores;
  for (const auto& p : inversos<PatronSombra>("patronesSombra")) {
    // A pattern failing its check is left out of both lists, so they stay in step: three patterns
    // with one incorrect give two data rows and three name rows.
    if (!p->esCorrecto()) {
      errores.emplace_back(p);
      continue;
    }
    datos.push_back(p->exportarAAplicacionTesk());
    nombres.push_back(Valor::tupla({p->nombre, p->nombre}));
  }
  // Appended to the errors already there, so those of other exports are kept.
  for (Valor& e : errores) erroresExportacion.elementosLista().push_back(std::move(e));
  tesk->datosSombras = Valor::lista(std::move(datos));
  tesk->nuevoListadoSombras = Valor::lista(std::move(nombres));
}

std::vector<std::shared_ptr<PuenteTermico>> Proyecto::importarDeTeskPuentesTermicos() {
  // The same scheme as the shadow patterns: old bridges out first, new ones recorded before their
  // import, and on failure the new ones deleted and the old ones given back. No relinking is done
  // here.
  Sustitucion anteriores(*this, {"puentesTermicos"});
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  const Valor arrays = tesk->listadoPuentesTermicos();
  std::vector<std::shared_ptr<PuenteTermico>> hechos;
  try {
    for (std::size_t i = 0; i < arrays.elementos().size(); ++i) {
      const Valor A = arrays.elementos()[i];
      try {
        auto b = PuenteTermico::crear();
        hechos.push_back(b);
        b->proyecto = yo;
        b->importarDeTesk(A);
      } catch (const ErrorComplemento& e) {
        throw ErrorComplemento(quien("Puente térmico", i, A) + e.what());
      }
    }
  } catch (...) {
    for (const auto& b : hechos) b->delete_();
    throw;
  }
  anteriores.confirmar();
  return hechos;
}

void Proyecto::exportarAAplicacionTeskPuentesTermicos() {
  // One object serves the whole loop; for each correct bridge it receives the newly exported array
  // together with the bridge's `datosOriginalTesk`.
  ArraysConservados conservados;
  comun::Lista arrays;
  std::vector<Valor> errores;
  for (const auto& b : inversos<PuenteTermico>("puentesTermicos")) {
    if (b->esCorrecto())
      arrays.push_back(conservados.nuevoOConservado(b->exportarAAplicacionTesk(), b->datosOriginalTesk));
    else
      errores.emplace_back(b);
  }
  for (Valor& e : errores) erroresExportacion.elementosLista().push_back(std::move(e));
  // Replaces only entry 2 of the envelope data, which must already have at least three entries.
  // The zones' export writes entry 3 of the same list.
  tesk->datosEnvolvente.elementosLista().at(2) = Valor::lista(std::move(arrays));
}

}  // namespace interfazTesk
