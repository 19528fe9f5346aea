// Thermal bridges and shadow patterns, entry by entry: an entry that fails leaves nothing of itself
// (its objects deleted, the links it set put back), prints its line and becomes a notice.

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

// Fields are assigned as they are read, so a missing d:Psi or d:Length throws with the bridge half
// filled; porEntrada then deletes it. The type may be absent and is then an empty value, and
// "None" leaves either number empty.
void importarPuenteTermico(Model& objeto, ContextoImportacion& c, const Elemento& e, bool) {
  auto& puente = dynamic_cast<PuenteTermico&>(objeto);
  const Lectura& l = c.lectura;
  puente.nombre = nombreDe(l.hijoObligatorio(e, "d:Name"));
  const auto tipo = e.atributo("type");
  puente.tipo = tipo ? Valor(*tipo) : Valor();
  puente.transmitanciaTermicaLineal = l.numero(l.hijoObligatorio(e, "d:Psi"), "d:Psi");
  puente.longitud = l.numero(l.hijoObligatorio(e, "d:Length"), "d:Length");
}

// Each element name is paired with the member it fills, so one loop reads the four corners.
constexpr std::pair<const char*, Valor PoligonoSombra::*> kVertices[] = {
    {"d:Acimut1", &PoligonoSombra::acimut1}, {"d:Elevacion1", &PoligonoSombra::elevacion1},
    {"d:Acimut2", &PoligonoSombra::acimut2}, {"d:Elevacion2", &PoligonoSombra::elevacion2},
    {"d:Acimut3", &PoligonoSombra::acimut3}, {"d:Elevacion3", &PoligonoSombra::elevacion3},
    {"d:Acimut4", &PoligonoSombra::acimut4}, {"d:Elevacion4", &PoligonoSombra::elevacion4}};

void importarPatronSombra(Model& objeto, ContextoImportacion& c, const Elemento& e, bool) {
  auto& patron = dynamic_cast<PatronSombra&>(objeto);
  const Lectura& l = c.lectura;
  patron.nombre = nombreDe(l.hijoObligatorio(e, "d:Name"));
  for (const Elemento& poligono : l.hijos(e, "d:ShadowPolygon")) {
    // Created through the context, so that the polygon is among the transaction's new objects and
    // goes away with its pattern if a later vertex fails.
    const auto p = c.crear<PoligonoSombra>();
    p->patronSombra = std::static_pointer_cast<PatronSombra>(patron.shared_from_this());
    for (const auto& [nombre, campo] : kVertices) {
      // The element must exist but may be empty. An empty d:Acimut1 leaves the field as created,
      // "None" assigns an empty value, "30" assigns 30, and "abc" throws, which fails the whole
      // pattern.
      if (auto v = l.numeroSiHay(l.hijoObligatorio(poligono, nombre), nombre)) (*p).*campo = *v;
    }
  }
}

const TablaImportadores& importadoresSombrasPuentes() {
  static const TablaImportadores t{{"PuenteTermico", importarPuenteTermico}, {"PatronSombra", importarPatronSombra}};
  return t;
}

// The opaque element of a surface reference: the first surface of that id, its construction, the
// element made from it. A reference that leads to no element is a notice at `referencia`; a surface
// without construction fails.
std::shared_ptr<Cerramiento> elementoDeSurface(ContextoImportacion& c, const Elemento& referencia, const std::string& idSurface) {
  const Elemento s = c.indice.primeroConId("g:Surface", idSurface);
  if (!s) {
    c.avisa(referencia, "ningún g:Surface tiene el id " + idSurface);
    return nullptr;
  }
  // Found by construction id, so importarCerramientos must have run before. Surfaces that share a
  // construction lead to the same element.
  auto elemento = c.objetoDeId<Cerramiento>(c.lectura.atributoObligatorio(s, "constructionIdRef"));
  if (!elemento) c.avisa(referencia, "el g:Surface " + idSurface + " no dio ningún cerramiento importado");
  return elemento;
}

// One entry of a pass: what it made and the links it changed, undone when it fails.
class Entrada {
public:
  // The mark is the count of new objects when the entry starts; those from that position on belong
  // to the entry.
  explicit Entrada(ContextoImportacion& c) : c_(c), marca_(c.transaccion.nuevos().size()) {}
  // Sets `objeto`'s pattern, keeping the one it had.
  void enlazar(Model& objeto, const std::shared_ptr<PatronSombra>& patron) {
    // The old value is saved before it is overwritten. When two patterns name one element the
    // later takes it over, and if that later one fails the element returns to the earlier. Access
    // by field name lets opaque elements and openings share this code.
    enlaces_.emplace_back(objeto.shared_from_this(), objeto.valor("patronSombra"));
    objeto.asignar("patronSombra", Valor(patron));
  }
  void deshacer() {
    // Newest first, because one entry can link the same object twice. For an element without
    // pattern, linked twice to P, the saved values are none and P; going backwards ends at none,
    // going forwards would leave P.
    for (auto it = enlaces_.rbegin(); it != enlaces_.rend(); ++it) it->first->asignar("patronSombra", it->second);
    const auto& nuevos = c_.transaccion.nuevos();
    // Runs after the links are back, so the pattern is no longer assigned to those objects when it
    // is deleted. With a mark of 5 and 8 objects, positions 7, 6 and 5 go, polygons before their
    // pattern.
    for (auto i = nuevos.size(); i > marca_; --i) nuevos[i - 1]->delete_();
  }

private:
  ContextoImportacion& c_;
  std::size_t marca_;
  std::vector<std::pair<std::shared_ptr<Model>, Valor>> enlaces_;
};

// Runs one entry; a failure undoes it, prints `linea` and becomes a notice.
template <class F>
void porEntrada(ContextoImportacion& c, const Elemento& e, const char* linea, F&& importa) {
  // Built before `importa` runs, so the mark precedes whatever the entry creates. Only an
  // ErrorImportacion is turned into a notice; an exception of another kind goes on to the caller.
  Entrada entrada(c);
  try {
    importa(entrada);
  } catch (const ErrorImportacion& error) {
    entrada.deshacer();
    std::cout << linea << std::endl;
    c.avisa(e, std::string("no se importa: ") + error.what());
  }
}

}  // namespace

void importarPuentesTermicos(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  for (const Elemento& e : c.indice.deNombre("d:ThermalBridge"))
    porEntrada(c, e, "Error no se ha podido asignar el puente termico al cerrmaiento correspondiente.", [&](Entrada&) {
      const Elemento adyacente = l.hijoObligatorio(e, "d:AdjacentSurfaceId");
      const auto idSurface = adyacente.atributo("surfaceIdRef");
      // A missing reference is a notice and not a failure: the entry ends here without the console
      // line, unlike a missing d:AdjacentSurfaceId, which throws.
      if (!idSurface) {
        c.avisa(e, "el puente térmico no nombra ningún g:Surface");
        return;
      }
      // Resolved before the bridge is created, so that returning early leaves no object behind.
      const auto elemento = elementoDeSurface(c, e, *idSurface);
      if (!elemento) return;
      const auto puente = c.registrar(PuenteTermico::crear());
      enlazar(puente->proyecto, c.proyecto);
      // The link is set on the new bridge and replaces nothing older, which is why the Entrada is
      // not used here.
      puente->cerramiento = elemento;
      importar(importadoresSombrasPuentes(), *puente, c, e);
    });
}

void importarPatronesSombra(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  for (const Elemento& e : c.indice.deNombre("d:ShadowPattern"))
    porEntrada(c, e, "Error no se ha podido crear el patron sombra.", [&](Entrada& entrada) {
      // Created ahead of its references because enlazar needs the pattern to assign.
      const auto patron = c.crear<PatronSombra>();
      enlazar(patron->proyecto, c.proyecto);
      // A reference that leads to no element gives a notice and the pattern is still imported; one
      // without surfaceIdRef throws and undoes the links already made.
      for (const Elemento& s : l.hijos(e, "d:AdjacentSurfaceId"))
        if (const auto elemento = elementoDeSurface(c, s, l.atributoObligatorio(s, "surfaceIdRef")))
          entrada.enlazar(*elemento, patron);
      for (const Elemento& w : l.hijos(e, "d:AdjacentWindowId")) {
        const std::string idHueco = l.atributoObligatorio(w, "windowIdRef");
        // Looks among objects already known by id, so importarHuecos must come before this step.
        if (const auto hueco = c.objetoDeId<Hueco>(idHueco))
          entrada.enlazar(*hueco, patron);
        else
          c.avisa(w, "ningún hueco importado tiene el id " + idHueco);
      }
      // Name and polygons are read last, with the links already set: a polygon lacking
      // d:Elevacion4 throws here, and the undo gives each linked object its former pattern back.
      importar(importadoresSombrasPuentes(), *patron, c, e);
    });
}

}  // namespace interfazTesk::importacion
