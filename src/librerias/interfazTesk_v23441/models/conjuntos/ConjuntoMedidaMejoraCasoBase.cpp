// A measure set's improved building as a project of its own, and the generators it takes out and
// puts in against the base project.

#include <algorithm>
#include <cctype>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using modelosBase::Model;

namespace {

// Compared as a whole text with the label of each envelope entry, so it must match the host's
// label exactly, accents included.
constexpr const char* kAislamiento = "Adición de Aislamiento Térmico";
// The project's records a base case copies, with what a refusal calls them.
constexpr struct {
  // Relation name used both to find the record in the base project and to find its counterpart in
  // the new one.
  const char* registro;
  const char* nombre;  // a Spanish source text, looked up when shown
} kRegistros[] = {{"datosAdministrativos", comun::_N("los datos administrativos")},
                  {"datosGenerales", comun::_N("los datos generales")},
                  {"datosCertificador", comun::_N("los datos del certificador")},
                  {"datosCliente", comun::_N("los datos del cliente")}};

// The text form of an item of a host array: a text as it is, a number its default text.
Valor textoDeItem(const Valor& v) { return v.esCadena() ? v : Valor(v.str()); }

// Position i of a host list (from the end when negative); a short list or no list throws naming it.
const Valor& item(const Valor& lista, long i, const std::string& que) {
  // A value that is not a sequence counts as length 0, so it fails the check below with the same
  // named error as a short list.
  const long n = lista.esSecuencia() ? static_cast<long>(lista.tamano()) : 0;
  // For a negative i, -i - 1 is the distance from the end: with three items, -3 gives 2 and is
  // accepted, while -4 gives 3 and is refused.
  if ((i >= 0 ? i : -i - 1) >= n) throw ErrorComplemento(que + ": le falta la posición " + std::to_string(i));
  return lista[i];
}

// Checks that the attribute exists before reading it, so a set without ratings is refused by name.
// Attribute names are looked up as bytes values, hence the conversion.
Valor atributoHost(const Valor& objeto, const char* nombre, const std::string& de) {
  if (!objeto.esObjetoHost() || !objeto.objetoHost().atributos.contiene(Valor::bytes(nombre)))
    throw ErrorComplemento(comun::traducidoCon("{}: el conjunto del host no está calificado", {de}));
  return objeto.objetoHost().atributo(nombre);
}

// "<base>-<set>.tesk" from the lowered base file name; only a final ".tesk" is replaced, and the
// set's name loses what a file name cannot hold (comun::nombreSeguro), cut so that the file's name
// stays within 255 bytes: the host's path, whose folder need not be one of this machine (NTFS takes
// 255 UTF-16 units, which 255 bytes of UTF-8 never exceed).
Valor nombreArchivoMejorado(const Valor& base, const std::string& conjunto) {
  constexpr std::size_t kBytesNombre = 255;
  std::string r = base.esCadena() ? base.str() : "";
  // The unsigned char parameter matters: std::tolower has undefined behaviour for negative values,
  // which bytes of accented letters can be where char is signed.
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::string_view kExtension = ".tesk";
  // A base name without the extension, including the empty text of a non-text base, is returned
  // lowered but without the set's name.
  if (!r.ends_with(kExtension)) return Valor(r);
  r.resize(r.size() - kExtension.size());
  const std::size_t barra = r.find_last_of("/\\");
  // Bytes already taken in the file's own name: the part after the last separator, the hyphen and
  // the extension. For "c:/obras/casa" that is 4 + 1 + 5 = 10, which leaves 245 for the set's
  // name.
  const std::size_t ocupados = (barra == std::string::npos ? r.size() : r.size() - barra - 1) + 1 + kExtension.size();
  // The sizes are unsigned, so a base name that already fills the limit must give 0 here; a plain
  // subtraction would wrap round to a huge number.
  const std::size_t libres = ocupados < kBytesNombre ? kBytesNombre - ocupados : 0;
  return Valor(r + "-" + comun::nombreSeguro(conjunto, libres) + std::string(kExtension));
}

// The opaque-element arrays of the improved building, the converted ones known (item 8, 9).
Valor cerramientosConocidos(const Valor& cerramientosMejorados, const Valor& medidasEnvolvente, const std::string& de) {
  // The first floor-insulating entry gives the U of floors on air.
  using namespace tesk::filas;
  using Fila = tesk::filas::Cerramiento;
  // Kept apart from the U value because an insulation entry can cover floors without giving a U,
  // and the two cases are handled differently below.
  bool suelos = false;
  Valor transmitanciaSuelo;
  for (const Valor& entrada : medidasEnvolvente.elementos()) {
    // Other kinds of measure say nothing about floors, so their data is not looked at or checked.
    if (item(entrada, EntradaMedida::kEtiqueta, de + ", entrada de mejora") != Valor(kAislamiento)) continue;
    const Valor& datos = item(entrada, EntradaMedida::kDatos, de + ", entrada de aislamiento");
    if (!item(datos, DatosAislamiento::kSuelos, de + ", datos de aislamiento").verdad()) continue;
    suelos = true;
    transmitanciaSuelo = item(datos, DatosAislamiento::kNuevaU, de + ", datos de aislamiento");
    break;
  }
  comun::Lista r;
  for (const Valor& E : cerramientosMejorados.elementos()) {
    // Edits go to the copy C while E keeps the host's row untouched. The checks and reads below
    // use E, so they see the original layout even after C has been shortened.
    Valor C = E.copiaProfunda();
    // Names the element in the errors below; the size test keeps an empty row from being indexed
    // for its name.
    const std::string que = de + ", cerramiento " + (E.esSecuencia() && E.tamano() ? E[Fila::kNombre].str() : "");
    const Valor& tipo = item(E, Fila::kTipo, que);
    const Valor& contacto = item(E, Fila::kContacto, que);
    const auto conocido = [&](comun::Lista lista) {
      // Called for its throw alone: a row too short to hold concrete data is refused by name
      // before the writes below index into the copy.
      item(E, Fila::kDatosConcretos, que);
      C.elementosLista()[Fila::kModo] = Valor("Conocidas");
      C.elementosLista()[Fila::kDatosConcretos] = Valor::lista(std::move(lista));
    };
    const auto u = [&] { return textoDeItem(item(E, Fila::kU, que)); };
    const auto masa = [&] { return textoDeItem(item(E, Fila::kMasa, que)); };
    // Known by values: the three-item form of a wall, and the four-item one of a roof or a floor.
    const auto conocidos = [&](const Valor& uElemento) {
      // Filled by named position, so the order of the assignments does not matter but the size
      // does: it must cover each position written.
      comun::Lista l(3);
      l[DatosConocidos::kPorValores] = Valor(true);
      l[DatosConocidos::kU] = uElemento;
      l[DatosConocidos::kMasa] = masa();
      return l;
    };
    const auto conocidosCuatro = [&](const DatosConocidosCuatro& forma, long otro, const Valor& valorOtro,
                                      const Valor& uElemento) {
      // Three of the four positions come from forma, and the fourth, otro, holds what is
      // particular to the form: the roof type for a roof, the by-layers flag for a floor.
      comun::Lista l(4);
      l[otro] = valorOtro;
      l[forma.porValores] = Valor(true);
      l[forma.kU] = uElemento;
      l[forma.kMasa] = masa();
      return l;
    };
    if (tipo == Valor("Fachada")) {
      // A facade in contact with another building stays as the plain copy of its row.
      if (contacto != Valor("edificio")) conocido(conocidos(u()));
    } else if (tipo == Valor("Cubierta")) {
      conocido(conocidosCuatro(DatosCubiertaConocida::kForma, DatosCubiertaConocida::kTipoCubierta,
                               Valor("Cubierta Plana"), u()));
    } else if (tipo == Valor("Suelo")) {
      // Floors are converted just when an insulation entry covers them; otherwise their row is
      // copied as it is. A floor in contact with neither air nor ground is also left as copied.
      if (suelos && contacto == Valor("aire")) {
        // A floor U the entry does not give (thickness mode) is the improved floor's own.
        const Valor uSuelo = transmitanciaSuelo == Valor("None") || transmitanciaSuelo.esNada() ? u() : transmitanciaSuelo;
        // The length of the existing concrete data picks the form: three items give the three-item
        // list, anything else the four-item one.
        if (item(E, Fila::kDatosConcretos, que).esSecuencia() && E[Fila::kDatosConcretos].tamano() == 3)
          conocido(conocidos(uSuelo));
        else
          conocido(conocidosCuatro(DatosSueloConocido::kForma, DatosSueloConocido::kPorCapas, Valor(false), uSuelo));
      } else if (suelos && contacto == Valor("terreno")) {
        // The ground-floor layout (at-ground flag and depth where others keep their concrete data) becomes
        // the common one.
        if (E.tamano() == Fila::kPosicionesSueloTerreno) {
          // Removes the positions from kARasante up to, but not including, kDatosTerreno, so what
          // stood at kDatosTerreno moves down to kARasante. It must come before conocido, whose
          // writes use the common layout's positions.
          comun::Lista& c = C.elementosLista();
          c.erase(c.begin() + Fila::kARasante, c.begin() + Fila::kDatosTerreno);
        }
        // A floor on the ground takes its own improved U; the U of the insulation entry is applied
        // just to floors on air.
        conocido(conocidos(u()));
      }
    } else if (tipo == Valor("Partición Interior")) {
      // A partition's known data is a single item, its U; no mass is read for it.
      comun::Lista l(1);
      l[DatosParticionConocida::kU] = u();
      conocido(std::move(l));
    }
    // Reached for converted and unconverted rows alike, so the result keeps the number and order
    // of the host's elements.
    r.push_back(std::move(C));
  }
  return Valor::lista(std::move(r));
}

// The improved openings become known openings in place, with the values the host gave them.
Valor huecosConocidos(const Valor& huecosMejorados) {
  comun::Lista r;
  for (const Valor& o : huecosMejorados.elementos()) {
    // Acts on the host's own opening objects, not on copies, so the set's improved openings are
    // changed as well.
    tesk::convertirEnHuecoConocidas(o);
    // Each value is written again under its name plus "Conocido": Uvidrio goes to UvidrioConocido,
    // and so on.
    for (const char* v : {"Uvidrio", "Gvidrio", "Umarco"})
      tesk::ponerAtributo(o, std::string(v) + "Conocido", tesk::atributo(o, v));
    r.push_back(o);
  }
  return Valor::lista(std::move(r));
}

// Everything a project owns, then the project.
void borrarProyecto(const std::shared_ptr<Proyecto>& p) {
  // Works from the leaves up: polygons go before their pattern and tanks before their
  // installation, since the parent is what leads to them. Missing single records are skipped, so a
  // project left half built by convierteEnCasoBase can be passed too.
  for (const auto& patron : p->inversos<Model>("patronesSombra")) {
    for (const auto& poligono : patron->inversos<Model>("poligonosSombra")) poligono->delete_();
    patron->delete_();
  }
  for (const auto& instalacion : p->inversos<Model>("instalaciones")) {
    if (const auto deposito = instalacion->inversoUnico<Model>("depositoAcumulacion")) deposito->delete_();
    instalacion->delete_();
  }
  for (const char* lista : {"huecos", "puentesTermicos", "cerramientos", "sistemasConstructivos", "zonas",
                            "informacionExtra"})
    for (const auto& o : p->inversos<Model>(lista)) o->delete_();
  for (const char* registro : {"preciosEnergia", "datosInforme", "datosCliente", "datosCertificador",
                               "datosAdministrativos", "datosGenerales"})
    if (const auto r = p->inversoUnico<Model>(registro)) r->delete_();
  if (p->tesk) p->tesk->delete_();
  p->delete_();
}

// Deep copies keep later changes to the new project's sections from reaching the base project. The
// file name, the installations and the building are not set here; convierteEnCasoBase fills them
// afterwards.
void copiarSeccionesBase(Tesk& nuevo, const Tesk& base) {
  nuevo.version = base.version.copiaProfunda();
  nuevo.datosAdmin = base.datosAdmin.copiaProfunda();
  nuevo.datosGen = base.datosGen.copiaProfunda();
  nuevo.datosEnvolvente = base.datosEnvolvente.copiaProfunda();
  // The new project starts without measure sets of its own, so the base's list is not carried
  // over.
  nuevo.listadoConjuntosMMUsuario = Valor::lista();
  comun::Lista precios(10, Valor(""));
  // The economic analysis also starts blank: two empty lists around a list of ten empty texts.
  nuevo.datosAnalisis = Valor::lista({Valor::lista(), Valor::lista(std::move(precios)), Valor::lista()});
  nuevo.libreriaVidriosMarcos = base.libreriaVidriosMarcos.copiaProfunda();
  nuevo.datosSombras = base.datosSombras.copiaProfunda();
  nuevo.nuevoListadoSombras = base.nuevoListadoSombras.copiaProfunda();
  nuevo.configuracionInforme = base.configuracionInforme.copiaProfunda();
  nuevo.diccInformacionExtra = base.diccInformacionExtra.copiaProfunda();
  nuevo.esEdificioExistente = base.esEdificioExistente.copiaProfunda();
  nuevo.listadoNombresSistemasConstrutivos = base.listadoNombresSistemasConstrutivos.copiaProfunda();
  nuevo.listadoComposicionesCerramientos = base.listadoComposicionesCerramientos.copiaProfunda();
}

}  // namespace

// Text form of the set's exported measures, used to tell whether the improved project still
// matches the set. Empty when there is no host object or it has no "mejoras".
std::string ConjuntoMedidaMejora::huellaExportacion() const {
  if (!conjuntoTesk.esObjetoHost()) return "";
  const Valor* mejoras = conjuntoTesk.objetoHost().atributos.buscar(Valor::bytes("mejoras"));
  return mejoras ? mejoras->repr() : "";
}

// Rates the set, builds a new project N beside the old one and swaps it in once it is complete. If
// a step of the build throws, N is deleted, the set keeps its previous improved project and the
// error is thrown again with the set's name.
std::shared_ptr<Proyecto> ConjuntoMedidaMejora::convierteEnCasoBase() {
  // Must come first: the host attributes read below, starting with datosNuevoEdificio, are refused
  // by atributoHost when the set is not rated.
  calculoCalificacion();
  const auto B = proyectoBase();
  const std::string de = nombreMostrado(*this);
  const Valor nuevoEdificio = atributoHost(conjuntoTesk, "datosNuevoEdificio", de);
  const auto N = Proyecto::crear();
  try {
    // The new project's records take the base project's data: one record of each kind.
    Valor nombreNuevo;
    for (const auto& [registro, nombreRegistro] : kRegistros) {
      const auto original = B->inversoUnico<Model>(registro);
      if (!original)
        throw ErrorComplemento(comun::traducidoCon("{}: el proyecto base no tiene {}", {de, comun::traducido(nombreRegistro)}));
      // The record N already has is looked up before the copy is attached. Afterwards there would
      // be two of that kind, and a search for a single one could not tell them apart.
      const auto vacio = N->inversoUnico<Model>(registro);
      const auto copia = original->duplicar({{"proyecto", Valor(N)}});
      if (vacio) vacio->delete_();
      if (std::string(registro) == "datosAdministrativos") {
        // A base called "Casa" and a set called "Caldera" give "Casa -MM: Caldera". The same text
        // goes to the administrative record here and to the project after the loop.
        nombreNuevo = Valor(original->valor("nombre").str() + " -MM: " + nombre.str());
        copia->asignar("nombre", nombreNuevo);
      }
    }
    N->fijarAtributoLibre("nombre", nombreNuevo);
    N->superficie = B->superficie;
    N->tipoEdificio = B->tipoEdificio;

    // The Tesk that N was created with is held here and deleted after its replacement is in place,
    // so N does not point at a deleted record in between.
    const auto constructor = N->tesk.get();
    N->tesk = Tesk::crear();
    if (constructor) constructor->delete_();
    Tesk& t = *N->tesk.get();
    copiarSeccionesBase(t, *B->tesk.get());
    t.filename = nombreArchivoMejorado(B->tesk->filename, nombre.str());

    // Compares the exact class name, so a derived set takes the other branch. A plain set is put
    // together from the separate lists its host object holds; a derived one is taken from its
    // complete building object.
    if (nombreClase() == "ConjuntoMedidaMejora") {
      // Copied deeply, like the building on the next line, so the new project does not share these
      // with the set's host object.
      t.datosInstalaciones = atributoHost(conjuntoTesk, "datosInstalaciones", de).copiaProfunda();
      t.datosEdificio = tesk::MedidasDeMejora::datosEdificioDeObjeto(nuevoEdificio.copiaProfunda());
      comun::Lista& envolvente = t.datosEnvolvente.elementosLista();
      using Listado = tesk::filas::ListadoEnvolvente;
      // Without this check the writes below could run past the end of a shorter list.
      if (envolvente.size() <= Listado::kPuentesTermicos)
        throw ErrorComplemento(comun::traducidoCon("{}: la envolvente del proyecto base no tiene sus listas", {de}));
      envolvente[Listado::kCerramientos] = cerramientosConocidos(atributoHost(conjuntoTesk, "cerramientosMejorados", de),
                                                                 atributoHost(conjuntoTesk, "medidasMejoraEnvolvente", de), de);
      envolvente[Listado::kHuecos] = huecosConocidos(atributoHost(conjuntoTesk, "huecosMejorados", de));
      envolvente[Listado::kPuentesTermicos] = atributoHost(conjuntoTesk, "puentesTermicosMejorados", de);
    } else {
      const auto edificio = tesk::MedidasDeMejora::datosEdificioDeObjeto(nuevoEdificio);
      t.datosInstalaciones = edificio->datosInstalaciones;
      // Here the building object is handed over without a copy, and the sections of t are then
      // filled from it.
      t.datosEdificio = edificio;
      t.importarDeDatosEdificio(edificio, {.versionTesk = t.version});
    }
    // The sections of t must be complete before this point, because the new project's shading,
    // enclosures, openings, thermal bridges and installations are imported from them.
    N->importarDeTeskPatronesSombra();
    N->importarDeTeskCerramientos();
    N->importarDeTeskHuecos();
    N->importarDeTeskPuentesTermicos();
    N->importarDeTeskInstalaciones();

    // General figures taken straight from the base project's fields, not from the copied sections.
    N->HE1 = B->HE1;
    N->HE4 = B->HE4;
    N->NBE = B->NBE;
    N->alturaMediaLibre = B->alturaMediaLibre;
    N->localidad = B->localidad;
    N->provincia = B->provincia;
    N->numeroPlantas = B->numeroPlantas;
    N->ventilacion = B->ventilacion;
    N->consumoDiarioACS = B->consumoDiarioACS;
  } catch (const std::exception& e) {
    // N is already registered with the records created so far, so it has to be taken apart
    // explicitly; leaving the scope would not undo that.
    borrarProyecto(N);
    throw ErrorComplemento(comun::traducidoCon("{}: no se puede convertir en caso base: {}", {de, e.what()}));
  }
  // The previous improved project is deleted this late on purpose: any failure above leaves the
  // set with the one it had.
  if (const auto anterior = proyectoMejorado.get()) borrarProyecto(anterior);
  proyectoMejorado = N;
  // Recorded together with the project it describes, so that cambiosDeGeneradores can detect a
  // later change in the set's measures.
  huellaProyectoMejorado_ = huellaExportacion();
  return N;
}

// Both parameters are plain function pointers, so the lambdas passed in cannot capture anything.
// The method is not const because it may replace the improved project.
ConjuntoMedidaMejora::ParClaves ConjuntoMedidaMejora::cambiosDeGeneradores(bool (*filtro)(const EquipoGeneracion&),
                                                                           Valor (*clave)(const EquipoGeneracion&)) {
  // An improved project made from another export of the set is made again.
  exportarAAplicacionTesk();
  // The export above must run first, or the fingerprint would be taken from an outdated host
  // object. Equal fingerprints reuse the improved project, which saves a full rating and
  // conversion.
  if (!proyectoMejorado || huellaExportacion() != huellaProyectoMejorado_) convierteEnCasoBase();
  return compararGeneradores(filtro, clave);
}

// Compares the projects as they stand, without exporting or rebuilding, so an improved project
// must already exist.
ConjuntoMedidaMejora::ParClaves ConjuntoMedidaMejora::compararGeneradores(bool (*filtro)(const EquipoGeneracion&),
                                                                          Valor (*clave)(const EquipoGeneracion&)) const {
  const auto claves = [&](const Proyecto& p) {
    std::vector<Valor> r;
    for (const auto& i : p.instalacionesTermicas()) {
      // Installations of other kinds give a null pointer here and are left out before the filter
      // sees them.
      const auto g = std::dynamic_pointer_cast<const EquipoGeneracion>(i);
      if (g && filtro(*g)) r.push_back(clave(*g));
    }
    return r;
  };
  const auto base = claves(*proyectoBase());
  const auto mejoradas = claves(*proyectoMejoradoDelConjunto());
  // Membership, not counting: a key present on both sides is in neither list however often it repeats.
  const auto ausentes = [](const std::vector<Valor>& de, const std::vector<Valor>& en) {
    std::vector<Valor> r;
    for (const auto& k : de)
      if (std::find(en.begin(), en.end(), k) == en.end()) r.push_back(k);
    return r;
  };
  // First the keys that disappear, then the ones that appear. Base keys {A, B} against improved
  // keys {B, C} give {A} and {C}.
  return {ausentes(base, mejoradas), ausentes(mejoradas, base)};
}

namespace {

// Two generators are the same when name, fuel and type all agree. One that keeps its name but
// changes fuel is therefore listed both as taken out and as put in.
Valor claveServicio(const EquipoGeneracion& g) { return Valor::tupla({g.nombre, g.combustible, g.tipo}); }

// Adds the class name in front, so equal names, fuels and types in different equipment classes are
// kept apart.
Valor claveConClase(const EquipoGeneracion& g) {
  return Valor::tupla({Valor(g.nombreClase()), g.nombre, g.combustible, g.tipo});
}

}  // namespace

// Looks at every generator with hot water service, including one that also heats, so mixed
// equipment can appear here and in get_cambios_equipos_Cal.
ConjuntoMedidaMejora::ParClaves ConjuntoMedidaMejora::get_cambios_equipos_ACS() {
  return cambiosDeGeneradores([](const EquipoGeneracion& g) { return g.servicioACS.verdad(); }, claveServicio);
}

ConjuntoMedidaMejora::ParClaves ConjuntoMedidaMejora::get_cambios_equipos_Cal() {
  return cambiosDeGeneradores([](const EquipoGeneracion& g) { return g.servicioCal.verdad(); }, claveServicio);
}

ConjuntoMedidaMejora::ParClaves ConjuntoMedidaMejora::get_cambios_equipos_ACS_Cal() {
  // Either service is enough, and a generator with both is examined once. The key carries the
  // class because equipment of different classes meets in this list.
  return cambiosDeGeneradores(
      [](const EquipoGeneracion& g) { return g.servicioACS.verdad() || g.servicioCal.verdad(); }, claveConClase);
}

}  // namespace interfazTesk
