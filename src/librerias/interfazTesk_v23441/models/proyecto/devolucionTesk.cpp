/*
 * Finds out what an export would change or lose by trying it on a scratch project, and words the
 * refusal when an item would be lost. comprobarDevolucion has enCopiaDelPuente fill a second
 * bridge from the first, imports the building there, lets that project compare its own export and
 * carries the result back to the original bridge. The structures travel as a tuple in the order of
 * Tesk::estructurasEscritas(); itemPerdido relies on that same order to turn the first index of a
 * path back into the structure it belongs to.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/devolucionTesk.h"

#include <cstdint>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/lecturaHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/filas/sombras.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// A step of a path below the structures: an item's position, a key, or a host object's attributes.
struct Paso {
  // The kinds are tested in a fixed order: atributos first, then clave, and indice only when
  // neither is set. clave points to a key held by the path, so a step must not outlive it.
  std::size_t indice = 0;
  const Valor* clave = nullptr;
  bool atributos = false;
};

std::vector<Paso> pasos(const comun::RutaValor& ruta) {
  std::vector<Paso> r;
  // A path is linked from the innermost step outwards, so each step is inserted at the front to
  // get them from the root down. The root node has no parent and adds no step.
  for (const comun::RutaValor* p = &ruta; p->padre; p = p->padre)
    r.insert(r.begin(), Paso{p->indice, p->clave, p->clase != nullptr});
  return r;
}

// The value at the path's first `n` steps.
Valor en(const Valor& raiz, const std::vector<Paso>& ruta, std::size_t n) {
  Valor v = raiz;
  for (std::size_t i = 0; i < n && i < ruta.size(); ++i) {
    const Paso& p = ruta[i];
    // This step does not move: the value stays the host object, and the key step after it looks in
    // the object's attributes instead of in a dictionary. It still counts as one of the n steps.
    if (p.atributos) continue;
    if (p.clave) {
      const comun::Diccionario& d = v.esObjetoHost() ? v.objetoHost().atributos : v.dicc();
      v = d.en(*p.clave);
    } else {
      v = v[static_cast<long>(p.indice)];
    }
  }
  return v;
}

// The host item the path reaches first, named, and how many steps it takes; the structure itself
// (one step) when its items have no names.
std::pair<std::string, std::size_t> itemDe(const Valor& leidas, const std::vector<Paso>& ruta) {
  using L = tesk::filas::ListadoEnvolvente;
  using T = Tesk;
  // A text, a dictionary's values and a flag lose no item: their structures are named by the record.
  static const std::pair<Valor T::*, const char*> kNombres[] = {
      {&T::datosAdmin, comun::_N("Datos administrativos del host")},
      {&T::datosGen, comun::_N("Datos generales del host")},
      {&T::datosEnvolvente, comun::_N("Envolvente del host")},
      {&T::datosInstalaciones, comun::_N("Instalaciones del host")},
      {&T::listadoConjuntosMMUsuario, comun::_N("Conjuntos de medidas de mejora del host")},
      {&T::datosAnalisis, comun::_N("Datos del análisis económico del host")},
      {&T::libreriaVidriosMarcos, comun::_N("Librería de vidrios y marcos del host")},
      {&T::listadoComposicionesCerramientos, comun::_N("Composiciones de cerramientos del host")},
      {&T::listadoNombresSistemasConstrutivos, comun::_N("Composiciones de cerramientos del host")},
      {&T::datosSombras, comun::_N("Patrones de sombras del host")},
      {&T::nuevoListadoSombras, comun::_N("Patrones de sombras del host")},
      {&T::configuracionInforme, comun::_N("Configuración del informe del host")},
  };
  // The first step is a position in the tuple of structures. at() makes an empty path or a
  // position beyond the list throw instead of reading outside it.
  const Valor T::*estructura = Tesk::estructurasEscritas().at(ruta.at(0).indice);
  const auto nombrado = [&](const char* clase, std::size_t n, const Valor& nombre) {
    return std::pair{lecturaHost::delHost(clase, nombre), n};
  };
  // Three steps reach an item here: the structure, the list inside it and the position in that
  // list. A shorter path, or a list the switch does not name, falls through to the name of the
  // whole structure with one step.
  if (estructura == &T::datosEnvolvente && ruta.size() >= 3) {
    const Valor item = en(leidas, ruta, 3);
    switch (ruta[1].indice) {
      case L::kCerramientos:
        return nombrado(comun::_N("Cerramiento"), 3, lecturaHost::item(item, tesk::filas::Cerramiento::kNombre));
      case L::kHuecos: return nombrado(comun::_N("Hueco"), 3, lecturaHost::atributo(item, "descripcion"));
      case L::kPuentesTermicos:
        return nombrado(comun::_N("Puente térmico"), 3, lecturaHost::item(item, tesk::filas::PuenteTermico::kNombre));
      case L::kZonas: return nombrado(comun::_N("Zona"), 3, lecturaHost::atributo(item, "nombre"));
    }
  }
  // Every installation row, a generator's, a contribution's or an auxiliary one's, is named first.
  if (estructura == &T::datosInstalaciones && ruta.size() >= 3) {
    static_assert(tesk::filas::Generador::kNombre == tesk::filas::Contribucion::kNombre &&
                  tesk::filas::Generador::kNombre == tesk::filas::EquipoTerciario::kNombre);
    return nombrado(comun::_N("Instalación"), 3, lecturaHost::item(en(leidas, ruta, 3), tesk::filas::Generador::kNombre));
  }
  if (estructura == &T::listadoConjuntosMMUsuario && ruta.size() >= 2)
    return nombrado(comun::_N("Conjunto de medidas de mejora"), 2, lecturaHost::atributo(en(leidas, ruta, 2), "nombre"));
  if (estructura == &T::datosSombras && ruta.size() >= 2)
    return nombrado(comun::_N("Patrón de sombras"), 2,
                    lecturaHost::item(en(leidas, ruta, 2), tesk::filas::PatronSombras::kNombre));
  for (const auto& [campo, nombre] : kNombres)
    if (campo == estructura) return {comun::traducido(nombre), 1};
  return {comun::traducido("Registro del host"), 1};
}

}  // namespace

std::string itemPerdido(const Valor& leidas, const comun::RutaValor& ruta, const Valor& item) {
  const std::vector<Paso> r = pasos(ruta);
  const auto [nombre, hasta] = itemDe(leidas, r);
  const std::string porque = comun::traducido("el complemento no sabe devolver ese dato al host");
  // The path ends exactly at a named item, so the whole item is lost and no position is given.
  // With five steps and hasta 3, the last two steps become the position inside the item.
  if (r.size() == hasta && hasta > 1)
    return comun::traducidoCon("{}: quedaría fuera del archivo al guardar; {}", {nombre, porque});
  // Where in the item: its positions and keys, "8.6".
  std::string lugar;
  for (std::size_t i = hasta; i < r.size(); ++i)
    if (!r[i].atributos)
      lugar += (lugar.empty() ? "" : ".") + (r[i].clave ? comun::valorMostrado(*r[i].clave) : std::to_string(r[i].indice));
  return comun::traducidoCon("{}, posición {}: {} quedaría fuera del archivo al guardar; {}",
                             {nombre, lugar, comun::valorMostrado(item), porque});
}

Valor estructurasEscritas(const Tesk& puente) {
  comun::Lista r;
  for (const auto campo : Tesk::estructurasEscritas()) r.push_back(puente.*campo);
  return Valor::tupla(std::move(r));
}

// Assigns by position and does not check the length, so the tuple must have the order and at least
// the size that estructurasEscritas gives.
void ponerEstructurasEscritas(Tesk& puente, const Valor& estructuras) {
  const auto& campos = Tesk::estructurasEscritas();
  for (std::size_t i = 0; i < campos.size(); ++i) puente.*campos[i] = estructuras[static_cast<long>(i)];
}

Valor estructurasLeidas(const Tesk& puente) {
  comun::Lista r;
  // The general data come from datosGenDelHost when it holds something, otherwise from datosGen
  // like the other structures.
  for (const auto campo : Tesk::estructurasEscritas())
    r.push_back(campo == &Tesk::datosGen && !puente.datosGenDelHost.esNada() ? puente.datosGenDelHost : puente.*campo);
  return Valor::tupla(std::move(r));
}

void comprobarDevolucion(const Tesk& puente) {
  // The copy's own import does not look for it again.
  static thread_local bool enCurso = false;
  // Nothing to do when the bridge no longer holds what was read, or when an earlier call already
  // left its result in devolucion.
  if (!puente.comoSeLeyo || puente.devolucion || enCurso) return;
  enCurso = true;
  // Clears the flag on every way out, also when the trial import throws; otherwise later checks on
  // this thread would be skipped.
  struct Fin {
    ~Fin() { enCurso = false; }
  } fin;
  enCopiaDelPuente(puente, [&](Proyecto& copia) {
    Tesk& t = *copia.tesk.get();
    // These two go before the import, so the copy counts as a bridge that holds what it read, with
    // the host's own general data.
    t.datosGenDelHost = puente.datosGenDelHost;
    t.comoSeLeyo = true;
    copia.importarDeTeskCasoBase();
    copia.conservarConjuntosTesk();
    copia.tomarDevolucion();
    // Taken out inside the callback because the copy is deleted as soon as it returns.
    puente.devolucion = copia.tesk->devolucion;
  });
}

// The copy's structures are the same values as the bridge's, so a callback that writes inside one
// must first replace it with a deep copy, as comprobarConjuntosHost does with the measure sets.
// The project passed to it must not be kept: it is deleted both on return and on a throw.
void enCopiaDelPuente(const Tesk& puente, const std::function<void(Proyecto&)>& hacer) {
  const auto copia = Proyecto::crear();
  const std::int64_t marca = copia->id();
  try {
    Tesk& t = *copia->tesk.get();
    for (const auto campo : Tesk::estructurasEscritas()) t.*campo = puente.*campo;
    t.zonas = puente.zonas;
    hacer(*copia);
  } catch (...) {
    borrarCreadosDesde(marca);
    throw;
  }
  borrarCreadosDesde(marca);
}

}  // namespace interfazTesk
