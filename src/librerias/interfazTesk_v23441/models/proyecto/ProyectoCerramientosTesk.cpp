// Proyecto: the opaque envelope and its compositions to and from the host's lists.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/clasesDeImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Sustitucion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/cerramiento.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

using FabricaCerramiento = std::function<std::shared_ptr<Cerramiento>()>;

// A kind of element: its class and how one is made.
struct ClaseYFabrica {
  // A function pointer, so the class can be asked for without making an element;
  // claseDeCerramientoHost() relies on this.
  const modelosBase::Clase& (*clase)();
  FabricaCerramiento fabrica;
};

// Takes the class and the factory from the same T, so a row can't name one class and build
// another.
template <class T>
ClaseYFabrica de() {
  return {&T::clase, [] { return std::shared_ptr<Cerramiento>(T::crear()); }};
}

struct ClaseDeElemento {
  const char* tipo;
  const char* contacto;
  const char* modo;  // null: any mode
  ClaseYFabrica clase;
};

// The dispatch table, in the order the rows are tried.
const std::vector<ClaseDeElemento>& filas() {
  // Built once and never changed, so the row pointers filaDe() gives out stay valid. Order counts
  // where a mode is null: the last "Suelo"/"terreno" row takes any mode, so it must follow
  // "Estimadas" and "Por defecto" or it would hide them. With "Conocidas" those two fail and the
  // null row gives SueloTerrenoConocido.
  static const std::vector<ClaseDeElemento> f{
      {"Fachada", "aire", "Estimadas", de<FachadaExteriorEstimada>()},
      {"Fachada", "aire", "Por defecto", de<FachadaExteriorDefecto>()},
      {"Fachada", "aire", "Conocidas", de<FachadaExteriorConocida>()},
      {"Fachada", "terreno", "Estimadas", de<FachadaTerrenoEstimada>()},
      {"Fachada", "terreno", "Por defecto", de<FachadaTerrenoDefecto>()},
      {"Fachada", "terreno", "Conocidas", de<FachadaTerrenoConocida>()},
      {"Fachada", "edificio", nullptr, de<Medianera>()},
      {"Cubierta", "aire", "Estimadas", de<CubiertaExteriorEstimada>()},
      {"Cubierta", "aire", "Por defecto", de<CubiertaExteriorDefecto>()},
      {"Cubierta", "aire", "Conocidas", de<CubiertaExteriorConocida>()},
      {"Cubierta", "terreno", "Estimadas", de<CubiertaTerrenoEstimada>()},
      {"Cubierta", "terreno", "Por defecto", de<CubiertaTerrenoDefecto>()},
      {"Cubierta", "terreno", "Conocidas", de<CubiertaTerrenoConocida>()},
      {"Suelo", "aire", "Estimadas", de<SueloExteriorEstimada>()},
      {"Suelo", "aire", "Por defecto", de<SueloExteriorDefecto>()},
      {"Suelo", "aire", "Conocidas", de<SueloExteriorConocida>()},
      {"Suelo", "terreno", "Estimadas", de<SueloTerrenoEstimado>()},
      {"Suelo", "terreno", "Por defecto", de<SueloTerrenoDefecto>()},
      {"Suelo", "terreno", nullptr, de<SueloTerrenoConocido>()},
      {"Partición Interior", "vertical", "Estimadas", de<ParticionInteriorVerticalEstimada>()},
      {"Partición Interior", "vertical", "Por defecto", de<ParticionInteriorVerticalDefecto>()},
      {"Partición Interior", "vertical", "Conocidas", de<ParticionInteriorVerticalConocida>()},
      {"Partición Interior", "horizontal superior", "Estimadas", de<ParticionHorizontalSuperiorEstimada>()},
      {"Partición Interior", "horizontal superior", "Por defecto", de<ParticionHorizontalSuperiorDefecto>()},
      {"Partición Interior", "horizontal superior", "Conocidas", de<ParticionHorizontalSuperiorConocida>()},
      {"Partición Interior", "horizontal inferior", "Estimadas", de<ParticionHorizontalInferiorEstimada>()},
      {"Partición Interior", "horizontal inferior", "Por defecto", de<ParticionHorizontalInferiorDefecto>()},
      {"Partición Interior", "horizontal inferior", "Conocidas", de<ParticionHorizontalInferiorConocida>()},
  };
  return f;
}

// An array's kind, contact and mode, decoded from cp1252.
struct Vocablos {
  Valor tipo, contacto, modo;
};
Vocablos vocablosDe(const Valor& A) {
  using Opaco = tesk::filas::Cerramiento;
  // The rows hold accented texts such as "Partición Interior", so the host's cp1252 bytes have to
  // be decoded before they can compare equal.
  return {intercambio::unicode(intercambio::delArray(A, Opaco::kTipo), comun::_N("El tipo (elemento 1)")),
          intercambio::unicode(intercambio::delArray(A, Opaco::kContacto), comun::_N("El contacto (último elemento)")),
          intercambio::unicode(intercambio::delArray(A, Opaco::kModo), comun::_N("El modo (elemento 8)"))};
}

// The row of the array's kind, contact and mode; none when no row matches.
const ClaseDeElemento* filaDe(const Vocablos& v) {
  // The first matching row wins. The null test on the mode comes before the comparison because a
  // null pointer can't be turned into a text.
  for (const ClaseDeElemento& f : filas())
    if (v.tipo == Valor(f.tipo) && v.contacto == Valor(f.contacto) && (!f.modo || v.modo == Valor(f.modo))) return &f;
  // Null and not an error, so each caller decides: elementoPara() throws, claseDeCerramientoHost()
  // passes the null on.
  return nullptr;
}

// A new element of the class of the array's kind, contact and mode; an array that matches no row throws.
std::shared_ptr<Cerramiento> elementoPara(const Valor& A) {
  const Vocablos v = vocablosDe(A);
  if (const ClaseDeElemento* f = filaDe(v)) return f->clase.fabrica();
  throw ErrorComplemento("No hay clase de cerramiento para el tipo " + comun::valorMostrado(v.tipo) + ", el contacto " +
                         comun::valorMostrado(v.contacto) + " y el modo " + comun::valorMostrado(v.modo));
}

// The objects of the registries an import fills, to delete what a failed run made.
class Deshacer {
public:
  // Notes what the registries hold at this moment, so it has to be built before the import makes
  // its first object; anything made earlier counts as old and is kept.
  Deshacer() {
    for (auto* r : registros())
      for (const auto& o : r->all()) antes_.insert(o.get());
  }
  // Called only on the failure path; after a good import nothing is deleted here.
  void borrarNuevos() const {
    for (auto* r : registros())
      for (const auto& o : r->all())
        if (!antes_.count(o.get())) o->delete_();
  }

private:
  // The snapshot and the deletion both walk this list. A class of object that the import begins to
  // create must be added here, or its objects would outlive a failed run.
  static std::vector<modelosBase::Manager*> registros() {
    return {&Cerramiento::objects(), &SistemaConstructivo::objects(), &Material::objects(), &GrupoMaterial::objects()};
  }
  std::set<const modelosBase::Model*> antes_;
};

// Serves the error message only. An array that is no sequence, or an empty one, gives an empty
// name, so writing the message does not raise a second error that hides the first.
std::string nombreDeArray(const Valor& A) {
  if (!A.esSecuencia() || A.tamano() == 0) return "";
  return A[tesk::filas::Cerramiento::kNombre].str();
}

}  // namespace

// Tells the class an import would choose, through the same table, without making an element; null
// when no row matches.
const modelosBase::Clase* claseDeCerramientoHost(const Valor& array) {
  const ClaseDeElemento* f = filaDe(vocablosDe(array));
  return f ? &f->clase.clase() : nullptr;
}

// Imports the compositions and then the elements as one unit: any failure deletes the objects made
// so far and is thrown on, and the substitution is confirmed only when both lists are through.
void Proyecto::importarDeTeskCerramientos() {
  Sustitucion anteriores(*this, {"sistemasConstructivos", "cerramientos"});
  const Deshacer deshacer;
  // Needs the project to be owned by a shared_ptr, else shared_from_this() throws; that happens
  // before anything has been imported.
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  try {
    const Valor composiciones = tesk->listadoComposicionesCerramientos;
    for (std::size_t i = 0; i < composiciones.elementos().size(); ++i) {
      try {
        SistemaConstructivo::importarComposicion(*this, composiciones.elementos()[i]);
      } catch (const ErrorComplemento& e) {
        // Adds the position, counted from 0, so a failure in the third composition reads
        // "Composición 2 del host". The new error then reaches the outer catch, which undoes the
        // run.
        throw ErrorComplemento("Composición " + std::to_string(i) + " del host: " + e.what());
      }
    }
    const Valor arrays = tesk->listadoCerramientos();
    for (std::size_t i = 0; i < arrays.elementos().size(); ++i) {
      const Valor A = arrays.elementos()[i];
      try {
        const auto elemento = elementoPara(A);
        // Set before the array is read, so that importarDeTesk() can already reach the project.
        elemento->proyecto = yo;
        elemento->importarDeTesk(A);
      } catch (const ErrorComplemento& e) {
        throw ErrorComplemento("Cerramiento " + std::to_string(i) + " del host (\"" + nombreDeArray(A) + "\"): " +
                               e.what());
      }
    }
  } catch (...) {
    // Catches every exception, not just ErrorComplemento, since objects already made must go
    // whatever stopped the run. The bare throw keeps the original type.
    deshacer.borrarNuevos();
    throw;
  }
  anteriores.confirmar();
}

// Builds the new list of opaque elements aside and puts it in the host's data only after all of
// them have been exported.
void Proyecto::exportarAAplicacionTeskCerramientos() {
  const auto puente = tesk.get();
  // Copies of the host's two lists, taken before the loop for the catch below to put back. The
  // names are copied in depth; for the compositions only the outer list is new.
  const Valor nombres = puente->listadoNombresSistemasConstrutivos.copiaProfunda();
  const Valor composiciones = Valor::lista(puente->listadoComposicionesCerramientos.elementos());
  ArraysConservados conservados;
  comun::Lista nuevos;
  std::vector<Valor> errores;
  try {
    for (const auto& e : inversos<Cerramiento>("cerramientos")) {
      // An element that is not correct is left out and noted, and the export goes on; one that
      // throws while being exported stops the whole run.
      if (!e->esCorrecto()) {
        errores.emplace_back(e);
        continue;
      }
      try {
        nuevos.push_back(conservados.nuevoOConservado(e->exportarAAplicacionTesk(), e->datosOriginalTesk));
      } catch (const ErrorComplemento& error) {
        throw ErrorComplemento("No se puede exportar el cerramiento " + e->nombre.str() + ": " + error.what());
      }
    }
  } catch (...) {
    // The old contents are assigned into the existing lists, which undoes whatever the elements
    // exported before the failure added to them.
    puente->listadoNombresSistemasConstrutivos.elementosLista() = nombres.elementos();
    puente->listadoComposicionesCerramientos.elementosLista() = composiciones.elementos();
    throw;
  }
  // Noted errors reach the project only now, so a run stopped in the loop adds none.
  for (Valor& e : errores) erroresExportacion.elementosLista().push_back(std::move(e));
  // Slot 0 of the envelope data is replaced whole, so elements no longer in the project disappear
  // from it; the other slots are not touched. at() throws if the envelope has no slot 0.
  puente->datosEnvolvente.elementosLista().at(0) = Valor::lista(std::move(nuevos));
}

}  // namespace interfazTesk
