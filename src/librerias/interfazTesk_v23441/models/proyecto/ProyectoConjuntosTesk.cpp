// The project's measure sets and economic-analysis data with the bridge.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

// An empty `leer` filters nothing: the test `leer && !leer(h)` in importarDeTeskConjuntosMM is
// then false for each set, so none is skipped.
void Proyecto::importarDeTeskConjuntos() { importarDeTeskConjuntosElegidos({}); }

// Sets that could not be read do not raise an error here: the import leaves a text for each in
// `avisosConjuntos`, and these are logged once it has ended. Sets that `leer` turned down leave no
// notice.
void Proyecto::importarDeTeskConjuntosElegidos(const LeerConjunto& leer, const LeerConjunto& devolver) {
  importarDeTeskConjuntosMM(leer, devolver);
  for (const std::string& aviso : avisosConjuntos) std::clog << "INFO: " << aviso << '\n';
}

namespace {

// The cost table of the host's economic-analysis data.
constexpr long kCostes = tesk::filas::DatosAnalisis::kCostesMedidas;

// The error_code form of is_regular_file is used so that a path that cannot be examined counts as
// a missing file instead of throwing. A value that is not text gives false before a path is built.
bool existeArchivo(const Valor& ruta) {
  std::error_code error;
  return ruta.esCadena() && std::filesystem::is_regular_file(std::filesystem::path(ruta.str()), error);
}

const Valor& nombreDe(const Valor& conjuntoTesk) { return conjuntoTesk.objetoHost().atributo("nombre"); }

// The labels of the cost rows of a host set's measures: its envelope entries' names and, with an
// installations entry that holds installations (ticked or not), that measure's fixed label.
std::vector<Valor> etiquetasDe(const Valor& conjuntoTesk) {
  using M = tesk::filas::Mejoras;
  std::vector<Valor> r;
  // A set without `mejoras`, or with one of another shape, gives no labels instead of an error.
  // Its cost rows can still reach it by name in repartirFilasConjuntosTesk.
  const Valor* hay = conjuntoTesk.objetoHost().atributos.buscar(Valor("mejoras"));
  if (!hay || !hay->esSecuencia() || hay->tamano() != M::kPosiciones) return r;
  const Valor& mejoras = *hay;
  if (mejoras[M::kEnvolvente].esSecuencia())
    for (const Valor& e : mejoras[M::kEnvolvente].elementos())
      if (e.esSecuencia() && e.tamano() > tesk::filas::EntradaMedida::kNombre) r.push_back(e[tesk::filas::EntradaMedida::kNombre]);
  using I = tesk::filas::EntradaInstalaciones;
  const Valor& instalaciones = mejoras[M::kInstalaciones];
  if (instalaciones.esSecuencia() && instalaciones.tamano() >= I::kPosiciones &&
      (instalaciones[I::kCambia].verdad() || (instalaciones[I::kListas].esSecuencia() && instalaciones[I::kListas].tamano() > 0)))
    r.emplace_back(MedidaMejoraInstalaciones::kNombreFila);
  return r;
}

// The host's cost table, or none.
const Valor* tablaCostes(const Valor& analisis) {
  // The size is tested before indexing, and the result points into `analisis`, so it must not be
  // kept once that value is replaced.
  return analisis.esSecuencia() && analisis.tamano() > kCostes && analisis[kCostes].esSecuencia() ? &analisis[kCostes] : nullptr;
}

// Looks for the object itself, not for an equal one: two host sets with the same contents are
// still two sets.
bool contiene(const Valor& lista, const Valor& objeto) {
  for (const Valor& v : lista.elementos())
    if (v.mismoObjeto(objeto)) return true;
  return false;
}

void quitar(Valor& lista, const Valor& objeto) {
  comun::Lista& l = lista.elementosLista();
  l.erase(std::remove_if(l.begin(), l.end(), [&](const Valor& v) { return v.mismoObjeto(objeto); }), l.end());
}

// What a set writes of itself to the host: its name, measures, texts and cost rows.
Valor escritoDe(const ConjuntoMedidaMejora& c) {
  // Taken once after reading and again at export, this tuple shows whether the set has changed in
  // between (see leidoSinCambios). Something a set writes to the host but that is left out here
  // would change without being noticed.
  return Valor::tupla({c.nombre, c.mejorasTesk(), c.caracteristicas, c.otrosDatos, c.datosAnalisisEconomico()});
}

}  // namespace

// Shares out the host's cost rows among the sets, since a row names its set only by text and names
// may repeat. Example: two sets "A" both have a measure "X", and the table has two rows (A, X).
// The first row goes to the first set; that set then has a row for "X", so the second row goes to
// the second set. A third such row finds no free set and falls to the first.
void Proyecto::repartirFilasConjuntosTesk(const comun::Lista& conjuntosTesk) {
  using F = tesk::filas::FilaCoste;
  const Valor* tabla = tablaCostes(tesk->datosAnalisis);
  // The rows are kept apart from the host's table because `filasConjuntosTesk` stores positions in
  // this list. Both must be rebuilt together, or the positions would point to other rows.
  costesTeskLeidos = tabla ? Valor::lista(tabla->elementos()) : Valor::lista();  // its rows as the host holds them
  filasConjuntosTesk.clear();
  std::vector<std::vector<Valor>> etiquetas;
  std::vector<const Valor*> nombres;
  // The sets by their names' texts, a name that is no text under none (each then compared as the host
  // compares names).
  const auto clave = [](const Valor& nombre) { return nombre.esCadena() ? nombre.str() : std::string(); };
  // The text key only narrows the search. The names themselves are compared below, because names
  // that are not text all share the empty key.
  std::unordered_map<std::string, std::vector<std::size_t>> porNombre;
  for (std::size_t k = 0; k < conjuntosTesk.size(); ++k) {
    const Valor& h = conjuntosTesk[k];
    // `filasConjuntosTesk`, `etiquetas` and `nombres` grow by one for each set, so the same `k`
    // serves for all three.
    filasConjuntosTesk.push_back({h, {}});
    etiquetas.push_back(etiquetasDe(h));
    nombres.push_back(h.objetoHost().atributos.buscar(Valor("nombre")));
    // A set without a name is left out of the index, so the null pointer stored for it in
    // `nombres` is never dereferenced below.
    if (nombres.back()) porNombre[clave(*nombres.back())].push_back(k);
  }
  const comun::Lista& filas = costesTeskLeidos.elementos();
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const Valor& fila = filas[i];
    // Both columns must exist before they are read, hence the larger of the two positions. Shorter
    // rows belong to no set.
    if (!fila.esSecuencia() || fila.tamano() <= static_cast<std::size_t>(std::max(F::kConjunto, F::kMedida))) continue;
    const auto mismoNombre = porNombre.find(clave(fila[F::kConjunto]));
    if (mismoNombre == porNombre.end()) continue;  // of no set: the host's check refuses it
    std::vector<std::size_t> llamados;
    for (const std::size_t k : mismoNombre->second)
      if (*nombres[k] == fila[F::kConjunto]) llamados.push_back(k);
    if (llamados.empty()) continue;
    // True while the set has no row yet for this measure, which is what spreads repeated rows over
    // sets of the same name.
    const auto sinFila = [&](std::size_t k) {
      const auto& suyas = filasConjuntosTesk[k].filas;
      return std::none_of(suyas.begin(), suyas.end(), [&](std::size_t j) { return filas[j][F::kMedida] == fila[F::kMedida]; });
    };
    const auto tiene = [&](std::size_t k) {
      return std::find(etiquetas[k].begin(), etiquetas[k].end(), fila[F::kMedida]) != etiquetas[k].end();
    };
    // The choice goes from strict to loose: a namesake that has the measure and no row for it,
    // then any namesake with no row for it, and last the first namesake. A row whose set name
    // matches is therefore always placed.
    auto elegido = std::find_if(llamados.begin(), llamados.end(), [&](std::size_t k) { return tiene(k) && sinFila(k); });
    if (elegido == llamados.end()) elegido = std::find_if(llamados.begin(), llamados.end(), sinFila);
    filasConjuntosTesk[elegido == llamados.end() ? llamados.front() : *elegido].filas.push_back(i);
  }
}

// Gives a set its rows in the order of the host's table, since their positions were stored in
// ascending order. A set that was not in the last sharing out gets an empty list.
Valor Proyecto::filasConjuntoTesk(const Valor& conjuntoTesk) const {
  comun::Lista r;
  for (const FilasConjuntoTesk& f : filasConjuntosTesk)
    if (f.conjuntoTesk.mismoObjeto(conjuntoTesk)) {
      for (const std::size_t i : f.filas) r.push_back(costesTeskLeidos[static_cast<long>(i)]);
      break;
    }
  return Valor::lista(std::move(r));
}

// Takes the present state of the sets read as the new point of comparison, so changes made up to
// this call no longer count as changes in leidoSinCambios.
void Proyecto::fijarConjuntosLeidos() {
  for (ConjuntoTeskLeido& l : conjuntosTeskLeidos)
    for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
      if (conjunto->conjuntoTesk.mismoObjeto(l.conjuntoTesk)) l.escrito = escritoDe(*conjunto);
}

// Brings the host's sets into the project. Each one is read into a project set linked to it
// through `conjuntoTesk`, or set aside untouched in `conjuntosTeskApartados` when `leer` turns it
// down or its reading fails. The order and the cost rows are recorded as well, so that the export
// can rebuild the host's list.
void Proyecto::importarDeTeskConjuntosMM(const LeerConjunto& leer, const LeerConjunto& devolver) {
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  const Valor listado = tesk->listadoConjuntosMMUsuario;
  if (!listado.esSecuencia()) throw comun::ErrorComplemento("Los conjuntos de medidas del host no son una lista");
  const auto conjuntos = inversos<ConjuntoMedidaMejora>("conjuntos");
  // The host sets an export wrote for the project's own sets: the project's, not the host's.
  const auto propio = [&](const Valor& h) {
    // `ordenConjuntosTesk` still holds the order of the previous import here, which is how a host
    // set is told from one that an export added. `delHost` must therefore be filled before that
    // list is replaced.
    return !contiene(ordenConjuntosTesk, h) &&
           std::any_of(conjuntos.begin(), conjuntos.end(), [&](const auto& c) { return c->conjuntoTesk.mismoObjeto(h); });
  };
  comun::Lista delHost;
  for (const Valor& h : listado.elementos())
    if (h.esObjetoHost() && !propio(h)) delHost.push_back(h);
  conjuntosTeskApartados = Valor::lista();
  conjuntosTeskLeidos.clear();
  avisosConjuntos.clear();
  ordenConjuntosTesk = Valor::lista(delHost);
  // The rows must be shared out before the loop, because leerConjunto asks filasConjuntoTesk for
  // them.
  repartirFilasConjuntosTesk(delHost);
  // The project set is deleted together with its measures and the host object is kept, so that the
  // export gives back the host's own object rather than a partly read copy.
  const auto conservar = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto) {
    if (conjunto) {
      conjunto->borrarMedidas();
      conjunto->delete_();
    }
    conjuntosTeskApartados.elementosLista().push_back(h);
  };
  const auto apartar = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto,
                           const std::string& motivo) {
    conservar(h, conjunto);
    avisosConjuntos.push_back(comun::traducido("El conjunto de medidas") + " " + comun::valorMostrado(nombreDe(h)) + " " +
                              comun::traducido("no se ha leído") + ": " + motivo);
  };
  // Each set reads its own rows; one picked to be given back keeps `h` as the host gave it, before the
  // reading rates it into `h`.
  const auto leerConjunto = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto) {
    if (!tablaCostes(tesk->datosAnalisis))
      throw comun::ErrorComplemento("Los datos económicos del host no tienen la tabla de costes");
    // Without a snapshot in `conjuntosTeskLeidos`, leidoSinCambios finds nothing for this set and
    // the export writes it anew.
    if (!devolver || !devolver(h)) return conjunto->importarDeTesk(h, filasConjuntoTesk(h));
    ConjuntoTeskLeido leido{h, h.objetoHost().atributos, Valor()};
    conjunto->importarDeTesk(h, filasConjuntoTesk(h));
    leido.escrito = escritoDe(*conjunto);
    // Added only when the reading has ended well: if it throws, no snapshot is left for a set that
    // ends up set aside.
    conjuntosTeskLeidos.push_back(std::move(leido));
  };
  for (const Valor& h : delHost) {
    // A set that was not picked is kept for the export without a notice, since nothing failed. If
    // an earlier import had made a project set for it, that one is deleted.
    if (leer && !leer(h)) {
      const auto espejo = std::find_if(conjuntos.begin(), conjuntos.end(),
                                       [&](const auto& c) { return c->conjuntoTesk.mismoObjeto(h); });
      conservar(h, espejo == conjuntos.end() ? nullptr : *espejo);
      continue;
    }
    const std::string& clase = h.objetoHost().clase;
    const auto espejo = [&](const Model& m) {
      return static_cast<const ConjuntoMedidaMejora&>(m).conjuntoTesk.mismoObjeto(h);
    };
    if (clase == "grupoMedidasMejora") {
      // A project set already linked to this host object is used again, so importing twice updates
      // it instead of making a second one.
      auto conjunto = ConjuntoMedidaMejora::objects().get<ConjuntoMedidaMejora>(espejo);
      if (!conjunto) {
        conjunto = ConjuntoMedidaMejora::crear();
        conjunto->nombre = h.objetoHost().atributo("nombre");
      }
      conjunto->proyecto = yo;
      try {
        leerConjunto(h, conjunto);
      } catch (const std::exception& e) {
        apartar(h, conjunto, e.what());
      }
    } else if (clase == "mejoraEdificioCompleto") {
      // The path is tested again after the correction, because the correction may not find the
      // file either. Only then is the set put aside.
      if (!existeArchivo(h.objetoHost().atributo("mejoras"))) corrigeRutaDelArchivoDeLaMedidaDeMejora(h);
      if (!existeArchivo(h.objetoHost().atributo("mejoras"))) {
        apartar(h, nullptr, "no se encuentra el archivo " + h.objetoHost().atributo("mejoras").str());
        continue;
      }
      auto conjunto = ConjuntoMedidaMejoraEdificioCompleto::objects().get<ConjuntoMedidaMejoraEdificioCompleto>(espejo);
      if (!conjunto) conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear();
      const Valor nombreHost = h.objetoHost().atributo("nombre");
      const std::string texto = nombreHost.str();
      // The name is cut at the first dot, while `ruta` keeps the whole text: "Reforma.v2.xml"
      // gives the name "Reforma". With no dot, find returns npos and substr keeps the full text.
      conjunto->nombre = Valor(texto.substr(0, texto.find('.')));
      conjunto->proyecto = yo;
      conjunto->ruta = nombreHost;
      try {
        leerConjunto(h, conjunto);
      } catch (const std::exception& e) {
        apartar(h, conjunto, e.what());
      }
    }
  }
}

// Keeps all the host's sets as they are, without reading them. The cost rows are shared out too,
// because exportarAAplicacionTeskCosteConjuntos only gives back rows that belong to some set.
void Proyecto::conservarConjuntosTesk() {
  const Valor& listado = tesk->listadoConjuntosMMUsuario;
  if (!listado.esSecuencia()) throw comun::ErrorComplemento("Los conjuntos de medidas del host no son una lista");
  comun::Lista conservados;
  for (const Valor& h : listado.elementos())
    if (h.esObjetoHost()) conservados.push_back(h);
  repartirFilasConjuntosTesk(conservados);
  ordenConjuntosTesk = Valor::lista(conservados);
  // The list is moved only here, after its last other use.
  conjuntosTeskApartados = Valor::lista(std::move(conservados));
  avisosConjuntos.clear();
}

// Removes a host set from each place the export draws on, so that neither the set nor its cost
// rows come back. `costesTeskLeidos` stays whole because the other sets hold positions in it; the
// removed set's rows then have no owner and are left out of the exported table.
void Proyecto::quitarConjuntoTesk(const Valor& conjuntoTesk) {
  for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
    if (conjunto->conjuntoTesk.mismoObjeto(conjuntoTesk)) {
      conjunto->borrarMedidas();
      conjunto->delete_();
    }
  quitar(conjuntosTeskApartados, conjuntoTesk);
  quitar(ordenConjuntosTesk, conjuntoTesk);
  std::erase_if(filasConjuntosTesk, [&](const FilasConjuntoTesk& f) { return f.conjuntoTesk.mismoObjeto(conjuntoTesk); });
  std::erase_if(conjuntosTeskLeidos, [&](const ConjuntoTeskLeido& l) { return l.conjuntoTesk.mismoObjeto(conjuntoTesk); });
  if (tesk->listadoConjuntosMMUsuario.esLista()) quitar(tesk->listadoConjuntosMMUsuario, conjuntoTesk);
}

// Puts in one order what the export will write: a project set, or a host set put aside with a null
// project set. The host's order comes first, then new project sets, then sets put aside that have
// no place in that order. Example: with the order h1, h2, h3, where h2 is put aside, and project
// sets for h3 and h1 plus a new one, the result is h1's set, h2, h3's set, the new one.
std::vector<Proyecto::ConjuntoExportado> Proyecto::conjuntosExportados() const {
  const auto conjuntos = inversos<ConjuntoMedidaMejora>("conjuntos");
  std::vector<bool> escrito(conjuntos.size(), false);
  std::vector<ConjuntoExportado> r;
  comun::Lista apartados = conjuntosTeskApartados.elementos();
  for (const Valor& h : ordenConjuntosTesk.elementos()) {
    const auto apartado = std::find_if(apartados.begin(), apartados.end(), [&](const Valor& v) { return v.mismoObjeto(h); });
    const bool estabaApartado = apartado != apartados.end();
    // Taken off the list even when a project set is written in its place, so the closing loop does
    // not add it a second time.
    if (estabaApartado) apartados.erase(apartado);
    bool hecho = false;
    for (std::size_t i = 0; i < conjuntos.size() && !hecho; ++i)
      if (!escrito[i] && conjuntos[i]->conjuntoTesk.mismoObjeto(h)) {
        r.push_back({conjuntos[i], Valor()});
        escrito[i] = hecho = true;
      }
    if (!hecho && estabaApartado) r.push_back({nullptr, h});
  }
  for (std::size_t i = 0; i < conjuntos.size(); ++i)
    if (!escrito[i]) r.push_back({conjuntos[i], Valor()});
  for (const Valor& h : apartados) r.push_back({nullptr, h});
  return r;
}

std::vector<std::shared_ptr<ConjuntoMedidaMejora>> Proyecto::conjuntosEnOrdenDelHost() const {
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> r;
  for (const auto& [conjunto, apartado] : conjuntosExportados())
    if (conjunto) r.push_back(conjunto);
  return r;
}

// Gives the snapshot of a set that still writes what it wrote after being read. Null means either
// that the set has changed or that no snapshot was kept; in both cases it has to be written anew.
// The pointer goes into `conjuntosTeskLeidos`, so it lasts only while that list is not modified.
const Proyecto::ConjuntoTeskLeido* Proyecto::leidoSinCambios(const ConjuntoMedidaMejora& conjunto) const {
  for (const ConjuntoTeskLeido& l : conjuntosTeskLeidos)
    if (l.conjuntoTesk.mismoObjeto(conjunto.conjuntoTesk))
      return comun::igualesEstrictos(escritoDe(conjunto), l.escrito) ? &l : nullptr;
  return nullptr;
}

// Writes the sets in the order of conjuntosExportados: those put aside as they are, the unchanged
// ones with their original attributes, and the rest exported afresh. The host's list is replaced
// only at the end, so an exception on the way leaves the old list in place.
void Proyecto::exportarAAplicacionTeskConjuntosMM() {
  comun::Lista listado;
  for (const auto& [conjunto, apartado] : conjuntosExportados()) {
    if (!conjunto) {
      listado.push_back(apartado);
    } else if (const ConjuntoTeskLeido* leido = leidoSinCambios(*conjunto)) {
      // Its host object given back the attributes the host gave it, the reading's rating among them.
      conjunto->conjuntoTesk.objetoHost().atributos = leido->atributos;
      listado.push_back(conjunto->conjuntoTesk);
    } else {
      listado.push_back(conjunto->exportarAAplicacionTesk());
    }
  }
  tesk->listadoConjuntosMMUsuario = Valor::lista(std::move(listado));
}

// Rebuilds the cost table with the rows in the places they had. Example: of four rows read, set A
// has 0 and 2, set B has 1, and row 3 belongs to no set. If A has changed and now has measures a1
// and a2, and B has not, the result is a1, a2, row 1: A writes at its first row's place, its old
// rows go, and row 3 is dropped.
Valor Proyecto::exportarAAplicacionTeskCosteConjuntos() const {
  const comun::Lista& leidas = costesTeskLeidos.elementos();
  // A row read given back in its place; the rows a set of the project writes in the place of its host
  // set's first row, or after all.
  std::vector<bool> devuelta(leidas.size(), false);
  std::vector<comun::Lista> enSuSitio(leidas.size());
  comun::Lista alFinal;
  for (const auto& [conjunto, apartado] : conjuntosExportados()) {
    const Valor& h = conjunto ? conjunto->conjuntoTesk : apartado;
    const auto suyas = std::find_if(filasConjuntosTesk.begin(), filasConjuntosTesk.end(),
                                    [&](const FilasConjuntoTesk& f) { return f.conjuntoTesk.mismoObjeto(h); });
    const bool conFilas = suyas != filasConjuntosTesk.end();
    // The same test as in the export of the sets, so that a set given back as it was read also
    // gets back the rows it was read with.
    if (!conjunto || leidoSinCambios(*conjunto)) {
      if (conFilas)
        for (const std::size_t i : suyas->filas) devuelta[i] = true;
      continue;
    }
    // A set with no rows in the table read, such as one created in the project, has no place to
    // take and goes to the end.
    comun::Lista& destino = conFilas && !suyas->filas.empty() ? enSuSitio[suyas->filas.front()] : alFinal;
    for (const auto& medida : conjunto->inversos<MedidaMejora>("medidas"))
      destino.push_back(medida->exportarAAplicacionTeskDatosAnalisisEconomico());
  }
  comun::Lista filas;
  for (std::size_t i = 0; i < leidas.size(); ++i) {
    if (devuelta[i]) filas.push_back(leidas[i]);
    filas.insert(filas.end(), enSuSitio[i].begin(), enSuSitio[i].end());
  }
  filas.insert(filas.end(), alFinal.begin(), alFinal.end());
  return Valor::lista(std::move(filas));
}

// Builds the economic data from the host's general section, passed on unchanged, and the project's
// prices and cost rows. If the host has no general section, an empty list takes its place.
Valor Proyecto::exportarAAplicacionTeskDatosEconomicos() const {
  const Valor& analisis = tesk->datosAnalisis;
  using D = tesk::filas::DatosAnalisis;
  const Valor general = analisis.esSecuencia() && analisis.tamano() > D::kGeneral ? analisis[D::kGeneral] : Valor::lista();
  // A fourth item, none, after the three sections.
  comun::Lista datos(D::kPosiciones + 1);
  datos[D::kGeneral] = general;
  datos[D::kPreciosEnergia] = inversoUnico<PreciosEnergia>("preciosEnergia")->exportarAAplicacionTesk();
  datos[D::kCostesMedidas] = exportarAAplicacionTeskCosteConjuntos();
  return Valor::lista(std::move(datos));
}

// The new value is complete before it is assigned, which matters because building it reads the
// general section from the same `datosAnalisis`.
void Proyecto::exportarAAplicacionTeskAnalisisEconomico() {
  tesk->datosAnalisis = exportarAAplicacionTeskDatosEconomicos();
}

}  // namespace interfazTesk
