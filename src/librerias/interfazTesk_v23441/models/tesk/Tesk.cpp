/*
 * Holds a complete host project as raw structures and carries it between the host application,
 * project files and the rating calculation. An import fills the structures from the open
 * application, from the records of a file or from an existing calculation object; they can then be
 * saved, rated or loaded back into the host's panels. Rating builds datosEdificio from the
 * structures, and the methods that report results throw while it is missing. comoSeLeyo and
 * datosGenDelHost record whether and how the data were read from the host. The panel methods all
 * work on the application's main window.
 */
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

#include <fstream>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/filas/envolvente.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/opciones.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/referenciasHost.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

const Clase& Tesk::clase() {
  static const Clase c(Clase::Tipo<Tesk>{}, "Tesk", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .atributo("version", &Tesk::version)
        .atributo("datosAdmin", &Tesk::datosAdmin)
        .atributo("datosGen", &Tesk::datosGen)
        .atributo("datosEnvolvente", &Tesk::datosEnvolvente)
        .atributo("datosInstalaciones", &Tesk::datosInstalaciones)
        .atributo("listadoConjuntosMMUsuario", &Tesk::listadoConjuntosMMUsuario)
        .atributo("datosAnalisis", &Tesk::datosAnalisis)
        .atributo("libreriaVidriosMarcos", &Tesk::libreriaVidriosMarcos)
        .atributo("datosSombras", &Tesk::datosSombras)
        .atributo("nuevoListadoSombras", &Tesk::nuevoListadoSombras)
        .atributo("configuracionInforme", &Tesk::configuracionInforme)
        .atributo("diccInformacionExtra", &Tesk::diccInformacionExtra)
        .atributo("esEdificioExistente", &Tesk::esEdificioExistente)
        .atributo("listadoNombresSistemasConstrutivos", &Tesk::listadoNombresSistemasConstrutivos)
        .atributo("listadoComposicionesCerramientos", &Tesk::listadoComposicionesCerramientos)
        .atributo("filename", &Tesk::filename);
  });
  return c;
}

// Holds each attribute registered in clase() except filename. The size is fixed: an extra entry
// does not compile, but a missing one would leave a null member pointer at the end, so change the
// number together with the list.
const std::array<Valor Tesk::*, 15>& Tesk::estructurasEscritas() {
  static const std::array<Valor Tesk::*, 15> e{
      &Tesk::version,           &Tesk::datosAdmin,       &Tesk::datosGen,
      &Tesk::datosEnvolvente,   &Tesk::datosInstalaciones, &Tesk::listadoConjuntosMMUsuario,
      &Tesk::datosAnalisis,     &Tesk::libreriaVidriosMarcos, &Tesk::listadoComposicionesCerramientos,
      &Tesk::datosSombras,      &Tesk::nuevoListadoSombras, &Tesk::configuracionInforme,
      &Tesk::diccInformacionExtra, &Tesk::esEdificioExistente, &Tesk::listadoNombresSistemasConstrutivos};
  return e;
}

std::shared_ptr<Tesk> Tesk::crear() {
  auto t = nuevo<Tesk>();
  t->ponerEnBlanco();
  return t;
}

// Sets the raw structures and filename only. The rating object, zonas and the marks of the last
// reading are not touched here.
void Tesk::ponerEnBlanco() {
  version = Valor("");
  datosAdmin = tesk::datosAdminEnBlanco();
  datosGen = tesk::datosGenEnBlanco();
  datosEnvolvente = tesk::datosEnvolventeEnBlanco();
  datosInstalaciones = tesk::datosInstalacionesEnBlanco();
  listadoConjuntosMMUsuario = Valor::lista();
  datosAnalisis = tesk::datosAnalisisEnBlanco();
  libreriaVidriosMarcos = Valor::lista();
  datosSombras = Valor::lista();
  nuevoListadoSombras = Valor::lista();
  configuracionInforme = tesk::configuracionInformeEnBlanco();
  diccInformacionExtra = Valor::diccionario();
  esEdificioExistente = Valor(true);
  listadoNombresSistemasConstrutivos = Valor::lista();
  listadoComposicionesCerramientos = Valor::lista();
  filename = Valor("");
}

namespace {

// The pointer is followed without a test, so whatever uses the panels needs the host's main window
// to exist already.
tesk::VentanaPrincipal& principal() { return *tesk::application().main; }

// What a refusal calls the host's lists (Spanish source texts, looked up when shown).
constexpr const char* kDatosGenerales = comun::_N("Datos generales del host");
constexpr const char* kEnvolvente = comun::_N("Envolvente del host");

// Item `i` of the host's list `lista`, `que` naming it (a Spanish source text, looked up when shown).
const Valor& posicion(const Valor& lista, long i, const char* que) {
  // With a list of 3 items, position 3 is refused and 2 is the last accepted. Negative positions
  // are not looked for, as callers pass the position constants of tesk::filas. The reference
  // returned points into the list and must not outlive it.
  if (!lista.esSecuencia() || i >= static_cast<long>(lista.tamano()))
    throw ErrorComplemento(
        comun::traducidoCon("{}: falta el dato de la posición {}", {comun::traducido(que), std::to_string(i)}));
  return lista[i];
}

// Splits a text of either kind at `separador`, each part of the same kind.
std::vector<Valor> partir(const Valor& texto, char separador) {
  const std::string_view crudo = texto.esTexto() ? texto.texto() : texto.bytesCrudos();
  std::vector<Valor> partes;
  std::size_t inicio = 0;
  for (;;) {
    // A text without the separator gives one part, and two separators in a row give an empty part
    // between them: "a  b" split at the blank gives "a", "" and "b". The result therefore has at
    // least one part, even for an empty text.
    const auto fin = crudo.find(separador, inicio);
    const std::string_view parte = crudo.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
    partes.push_back(texto.esTexto() ? Valor(parte) : Valor::bytes(parte));
    if (fin == std::string_view::npos) return partes;
    inicio = fin + 1;
  }
}

template <class P>
bool abierto() {
  for (tesk::Panel* p : principal().paneles)
    if (dynamic_cast<P*>(p)) return true;
  return false;
}

// Closes every open page of a panel class; the measures and economic-analysis panels also give their
// menu item and button back and are hidden.
template <class P>
void cerrarPanel(std::size_t itemMenu, tesk::Button* boton, tesk::Panel* panel) {
  auto& v = principal();
  for (std::size_t k = 0; k < v.paneles.size(); ++k) {
    if (!dynamic_cast<P*>(v.paneles[k])) continue;
    // Without a button the menu position is not used and only the page goes. With one, the menu
    // item and the button are enabled again only if a page of this class was found.
    if (boton) {
      v.menuCalificar.GetMenuItems().at(itemMenu)->Enable(true);
      boton->Enable(true);
    }
    // Page k of the notebook and paneles[k] stand for the same panel, so both are removed at the
    // same index; dropping only one would shift all later pages against their panels.
    v.notebook1.RemovePage(static_cast<long>(k));
    v.paneles.erase(v.paneles.begin() + static_cast<long>(k));
    if (panel) panel->Show(false);
  }
}

bool esResidencial(const Valor& programa) {
  // Compared without regard to case or code page: "residencial" is residential too.
  const std::string t = programa.esTexto() ? programa.texto() : comun::deCodigo(programa.bytesCrudos());
  std::string minusculas;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // accented letters can give where char is signed. Only case is evened out: a stray blank around
  // the word makes it not residential.
  for (const char c : t) minusculas.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return minusculas == "residencial";
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Reading the raw structures

std::pair<Valor, Valor> Tesk::getVersion() const {
  if (!version.esCadena())
    throw ErrorComplemento(comun::traducidoCon("Versión del host: se esperaba un texto y es {}", {comun::valorMostrado(version)}));
  // "TESKv1.2 Residencial" splits at the blank into "TESKv1.2" and "Residencial", and the first
  // part splits at the "v" into "TESK" and "1.2". The pair returned is then "1.2" and
  // "Residencial", in the same kind of text as version. A second blank anywhere makes three parts
  // and is refused.
  const auto partes = partir(version, ' ');
  if (partes.size() != 2)
    throw ErrorComplemento(comun::traducidoCon("Versión del host: {} no tiene dos partes separadas por un blanco",
                                               {comun::valorMostrado(version)}));
  const auto trozos = partir(partes[0], 'v');
  if (trozos.size() < 2)
    throw ErrorComplemento(comun::traducidoCon("Versión del host: {} no tiene «v» ante el número", {comun::valorMostrado(version)}));
  return {trozos[1], partes[1]};
}

const Valor& Tesk::getNormativaVigente() const {
  return posicion(datosGen, tesk::filas::DatosGenerales::kNormativa, kDatosGenerales);
}
const Valor& Tesk::getTipoEdificio() const { return posicion(datosGen, tesk::filas::DatosGenerales::kTipoEdificio, kDatosGenerales); }

bool Tesk::getCasoValido() const {
  // No rating and an invalid rating are different outcomes: the first throws, the second returns
  // false.
  if (!datosEdificio) throw ErrorComplemento(comun::traducido("El edificio no se ha calificado"));
  return datosEdificio->casoValido.verdad();
}

std::string Tesk::noCalificable(const std::string& porque) {
  return comun::traducidoCon("El edificio no se puede calificar: {}", {porque});
}

void Tesk::comprobarCalificado() const {
  // A building not yet rated has already thrown inside getCasoValido, so what follows handles only
  // a rating that was made and found invalid, and passes on the host's own warning as the reason.
  if (getCasoValido()) return;
  const Valor& aviso = datosEdificio->mensajeAviso;
  throw ErrorComplemento(noCalificable(aviso.esTexto() ? std::string(aviso.texto()) : aviso.str()));
}

std::shared_ptr<tesk::DatosResultados> Tesk::resultados() const {
  // Asks only for a rating object, not for a valid case; comprobarCalificado is the method that
  // tests validity.
  if (!datosEdificio) throw ErrorComplemento(comun::traducido("El edificio no se ha calificado"));
  return datosEdificio->datosResultados;
}

using Listado = tesk::filas::ListadoEnvolvente;

const Valor& Tesk::listadoCerramientos() const { return posicion(datosEnvolvente, Listado::kCerramientos, kEnvolvente); }
const Valor& Tesk::listadoHuecos() const { return posicion(datosEnvolvente, Listado::kHuecos, kEnvolvente); }
const Valor& Tesk::listadoPuentesTermicos() const {
  return posicion(datosEnvolvente, Listado::kPuentesTermicos, kEnvolvente);
}

const Valor& Tesk::listadoZonas() const {
  // The zones inside the envelope come first. An envelope taken from a calculation object may lack
  // them, and then zonas, which importarDeDatosEdificio fills, is used; with neither there is an
  // error.
  if (datosEnvolvente.esSecuencia() && datosEnvolvente.tamano() > Listado::kZonas) return datosEnvolvente[Listado::kZonas];
  if (zonas.esNada()) throw ErrorComplemento(comun::traducido("La envolvente del host no tiene zonas"));
  return zonas;
}

std::vector<EnvolventeOpacaTesk> Tesk::listadoInstanciasEnvolvente() const {
  std::vector<EnvolventeOpacaTesk> r;
  // The first element that cannot be read throws, so the caller gets all the elements or none.
  for (const Valor& a : listadoCerramientos().elementos()) r.emplace_back(a);
  return r;
}

Valor Tesk::filterMedidaMejora(std::string_view atributo, const Valor& valor) const {
  // The list is new but its entries are the same objects as in listadoConjuntosMMUsuario, which
  // borrarConjunto relies on to find the one to erase. No match gives an empty list.
  comun::Lista r;
  for (const Valor& c : listadoConjuntosMMUsuario.elementos())
    if (tesk::atributo(c, atributo) == valor) r.push_back(c);
  return Valor::lista(std::move(r));
}

void Tesk::eliminarInstanciasConjuntos() {
  // The sets stay in the list; only their link to the model instance is cleared.
  for (const Valor& c : listadoConjuntosMMUsuario.elementos()) tesk::ponerAtributo(c, "conjuntomedidamejora", Valor());
}

void Tesk::borrarConjunto(const Valor& nombreConjunto) {
  const Valor encontrados = filterMedidaMejora("nombre", nombreConjunto);
  if (encontrados.tamano() == 0)
    throw ErrorComplemento(
        comun::traducidoCon("No hay ningún conjunto de medidas del host llamado {}", {comun::valorMostrado(nombreConjunto)}));
  comun::Lista& lista = listadoConjuntosMMUsuario.elementosLista();
  for (auto it = lista.begin(); it != lista.end(); ++it)
    if (it->mismoObjeto(encontrados.elementos().front())) {
      lista.erase(it);
      // Leaves at once, since erasing has made the iterator invalid.
      return;
    }
}

// ------------------------------------------------------------------------------------------------
// Filling the bridge

const Valor& Tesk::procesarDatosGeneralesTesk(const Valor& datos) {
  using G = tesk::filas::DatosGenerales;
  // Works in place, one value at a time, so a value refused halfway leaves the list partly
  // converted. Callers that must keep the original list pass a copy.
  comun::Lista& d = datos.elementosLista();
  const std::string quien = comun::traducido(kDatosGenerales);
  if (d.size() <= G::kVentilacion)
    throw ErrorComplemento(comun::traducidoCon("{}: tienen {} datos y se leen al menos {}",
                                               {quien, std::to_string(d.size()), std::to_string(G::kVentilacion + 1)}));
  // A value that is not a text, or a number that is not finite, fails naming the field it becomes.
  const auto leido = [&](const Valor& v, const std::string& etiqueta) {
    return procesadoValoresFlotantes(v, quien + ", " + etiqueta);
  };
  const auto campo = [](const char* nombre) { return modelosBase::etiquetaDeCampo(claseProyecto(), nombre); };
  d[G::kSuperficie] = leido(d[G::kSuperficie], campo("superficie"));
  d[G::kAlturaLibre] = leido(d[G::kAlturaLibre], campo("alturaMediaLibre"));
  d[G::kPlantas] = leido(d[G::kPlantas], campo("numeroPlantas"));
  d[G::kConsumoACS] = leido(d[G::kConsumoACS], campo("consumoDiarioACS"));
  const Valor& prueba = d[G::kEnsayoEstanqueidad];
  const std::string ensayoEstanqueidad = comun::traducido("Ensayo de estanqueidad");
  if (!prueba.esSecuencia() || prueba.tamano() <= G::kEnsayoN)
    throw ErrorComplemento(modelosBase::lineaRechazo(
        quien, ensayoEstanqueidad, comun::traducidoCon("tiene tres partes y es {}", {comun::valorMostrado(prueba)})));
  // A new list is built instead of writing into prueba, because copying the outer list does not
  // promise a copy of this inner one; the host's own test data keep their values. Items after
  // kEnsayoN are not carried over.
  comun::Lista ensayo(G::kEnsayoN + 1);
  ensayo[G::kEnsayoHecho] = prueba[G::kEnsayoHecho];
  ensayo[G::kEnsayoQ50] = leido(prueba[G::kEnsayoQ50], ensayoEstanqueidad + ", " + comun::traducido("caudal a 50 Pa"));
  ensayo[G::kEnsayoN] = leido(prueba[G::kEnsayoN], ensayoEstanqueidad + ", " + comun::traducido("exponente del caudal"));
  // prueba refers to this very position, so its old parts must all have been read before this
  // assignment.
  d[G::kEnsayoEstanqueidad] = Valor::lista(std::move(ensayo));
  d[G::kVentilacion] = leido(d[G::kVentilacion], campo("ventilacion"));
  return datos;
}

Valor Tesk::datosGeneralesLeidos() const {
  // Data marked as read from the host are returned as they stand. Otherwise a copy is converted on
  // each call and datosGen itself does not change.
  if (comoSeLeyo || !datosGen.esSecuencia()) return datosGen;
  try {
    return procesarDatosGeneralesTesk(Valor::lista(datosGen.elementos()));
  } catch (const ErrorComplemento&) {
    return datosGen;  // not as the host holds them: as they are
  }
}

void Tesk::importarDeAplicacion() {
  auto& v = principal();
  // Puts together the form that getVersion takes apart: version 1.2 and program "Residencial" give
  // "TESKv1.2 Residencial". The program is decoded first so that the whole is one Unicode text.
  version = Valor("TESKv" + v.version.str() + " " + comun::deCodigo(v.programa.bytesCrudos()));
  datosAdmin = v.panelDatosAdministrativos.cogerDatos();
  const Valor delHost = v.panelDatosGenerales.cogerDatos();
  // The conversion works on a copy of the list, because delHost is kept below, unconverted, as
  // what the host really held.
  datosGen = procesarDatosGeneralesTesk(delHost.esSecuencia() ? Valor::lista(delHost.elementos()) : delHost);
  datosEnvolvente = v.panelEnvolvente.cogerDatos();
  datosInstalaciones = v.panelInstalaciones.cogerDatos();
  listadoConjuntosMMUsuario = v.listadoConjuntosMMUsuario;
  datosAnalisis = v.panelAnalisisEconomico.cogerDatos();
  libreriaVidriosMarcos = v.libreriaVidriosMarcos;
  datosSombras = v.datosSombras;
  nuevoListadoSombras = v.nuevoListadoSombras;
  // An empty list means the host has no report settings yet, so the blank ones take its place.
  configuracionInforme =
      v.configuracionInforme == Valor::lista() ? tesk::configuracionInformeEnBlanco() : v.configuracionInforme;
  diccInformacionExtra = v.diccInformacionExtra;
  esEdificioExistente = v.esEdificioExistente;
  listadoComposicionesCerramientos = v.listadoComposicionesCerramientos;
  filename = v.filename;
  // Checked after the members are assigned, so a missing reference throws with the new data
  // already in place but before they are marked as read.
  if (const auto ausente = tesk::referenciaAusente(datosEnvolvente, listadoConjuntosMMUsuario, datosAnalisis))
    throw ErrorComplemento(*ausente);
  marcarLeido(delHost);
}

void Tesk::marcarLeido(const Valor& datosGenerales) {
  comoSeLeyo = true;
  datosGenDelHost = datosGenerales;
  // Whatever was worked out from an earlier reading no longer applies to the new data.
  devolucion.reset();
}

void Tesk::importarDeArchivo(const std::filesystem::path& ruta) {
  importarDeFormatoPickle(tesk::leerArchivoTesk(ruta), ruta);
  // Set only after the import has succeeded; a file that fails leaves the previous name.
  filename = comun::valorDeRuta(ruta);
}

void Tesk::importarDeFormatoPickle(const std::vector<Valor>& leidos, const std::filesystem::path& origen) {
  if (leidos.size() < tesk::kRegistrosObligatorios)
    throw tesk::ErrorArchivoTesk(origen, leidos.size() + 1, 0, "faltan registros");
  tesk::comprobarFormaRegistros(origen, leidos);
  // Runs after the count and shape checks and supplies the records a file may leave out, so that
  // each position read below exists.
  const std::vector<Valor> r = tesk::completarRegistros(leidos);
  // Worked out before any attribute changes.
  using R = tesk::RegistrosArchivo;
  const Valor sombras = tesk::listadoSombrasDeNombres(origen, r[R::kNombresSombras]);
  const Valor nombres = tesk::nombresComposiciones(origen, r[R::kComposiciones]);
  if (const auto ausente = tesk::referenciaAusente(r[R::kDatosEnvolvente], r[R::kConjuntosMedidas], r[R::kDatosAnalisis]))
    throw ErrorComplemento(*ausente);
  // From here on there are only assignments. Any refusal has happened above, so a file that is
  // refused leaves the project as it was.
  version = r[R::kVersion];
  datosAdmin = r[R::kDatosAdmin];
  datosGen = r[R::kDatosGen];
  datosEnvolvente = r[R::kDatosEnvolvente];
  datosInstalaciones = r[R::kDatosInstalaciones];
  listadoConjuntosMMUsuario = r[R::kConjuntosMedidas];
  datosAnalisis = r[R::kDatosAnalisis];
  libreriaVidriosMarcos = r[R::kLibreriaVidriosMarcos];
  listadoComposicionesCerramientos = r[R::kComposiciones];
  datosSombras = r[R::kDatosSombras];
  // The file keeps only the names of the shading patterns; this is the list rebuilt from them.
  // cogerDatosTeskEnFormatoPickle does the reverse when writing.
  nuevoListadoSombras = sombras;
  configuracionInforme = r[R::kConfiguracionInforme];
  diccInformacionExtra = r[R::kInformacionExtra];
  esEdificioExistente = r[R::kEsEdificioExistente];
  listadoNombresSistemasConstrutivos = nombres;
  // No separate copy of the general data is kept, as datosGen was taken from the file without
  // conversion.
  marcarLeido(Valor());
}

void Tesk::importarDeDatosEdificio(const std::shared_ptr<tesk::datosEdificio>& d, ArgumentosImportacion a) {
  version = a.versionTesk;
  if (!d) throw ErrorComplemento(comun::traducido("Falta el objeto de cálculo del edificio del host"));
  // Only what the calculation object and the arguments carry is replaced. Other members, such as
  // datosAdmin, the glass library and filename, keep their values.
  datosGen = d->datosGenerales;
  datosEnvolvente = d->datosEnvolvente;
  datosInstalaciones = d->datosInstalaciones;
  datosSombras = d->datosSombras;
  esEdificioExistente = d->esEdificioExistente;
  listadoConjuntosMMUsuario = a.listadoConjuntosMM;
  datosAnalisis = a.datosAnalisisEconomico;
  // The calculation object holds its zones apart from the envelope. They are kept for listadoZonas
  // and creaDatosEdificioTesk to use when the envelope has none.
  zonas = d->subgrupos;
  // A rating object is not what the host wrote: nothing to give back as it was.
  comoSeLeyo = false;
  datosGenDelHost = Valor();
  devolucion.reset();
}

// ------------------------------------------------------------------------------------------------
// The host project file

std::vector<Valor> Tesk::cogerDatosTeskEnFormatoPickle() const {
  comun::Lista nombresSombras;
  for (const Valor& entrada : nuevoListadoSombras.elementos()) nombresSombras.push_back(entrada[tesk::filas::Opcion::kOpcion]);
  // The order is the file format, since the import takes each record by its position; moving an
  // entry here would make files read wrongly. The names of the construction systems are not
  // written because the import works them out again from the compositions.
  return {version,
          datosAdmin,
          datosGen,
          datosEnvolvente,
          datosInstalaciones,
          listadoConjuntosMMUsuario,
          datosAnalisis,
          libreriaVidriosMarcos,
          listadoComposicionesCerramientos,
          datosSombras,
          Valor::lista(std::move(nombresSombras)),
          configuracionInforme,
          diccInformacionExtra,
          esEdificioExistente};
}

void Tesk::saveTesk(const std::filesystem::path& ruta) {
  tesk::escribirArchivoTesk(ruta, cogerDatosTeskEnFormatoPickle());
  // Reached only if the file was written; a failed save keeps the version noted before.
  versionArchivoGuardado = version;
}

// ------------------------------------------------------------------------------------------------
// Rating

void Tesk::creaDatosEdificioTesk() {
  // The program decides the kind of calculation and comes from the second part of the version
  // text, so a version that getVersion cannot split stops the rating here.
  programa = getVersion().second;
  // Runs before anything is built, so numbers that are refused leave the previous datosEdificio in
  // place.
  comprobarNumerosParaCalificar(*this);
  // The calculation object is given the program as byte text, whichever kind the version had.
  if (programa.esTexto()) programa = Valor::bytes(comun::aCodigo(programa.texto()));
  Valor subgrupos;
  // Same preference as in listadoZonas, except that having no zones at all gives an empty list
  // here and not an error.
  if (datosEnvolvente.esSecuencia() && datosEnvolvente.tamano() > Listado::kZonas)
    subgrupos = datosEnvolvente[Listado::kZonas];
  else
    subgrupos = zonas.esNada() ? Valor::lista() : zonas;
  const bool residencial = esResidencial(programa);
  std::shared_ptr<tesk::Escala::escalaCalificacion> escala;
  if (residencial)
    escala = std::make_shared<tesk::Escala::escalaResidencial>();
  else
    escala = std::make_shared<tesk::Escala::escalaTerciario>();
  tesk::ArgumentosDatosEdificio a{.datosGenerales = datosGen,
                                  .datosEnvolvente = datosEnvolvente,
                                  .datosInstalaciones = datosInstalaciones,
                                  .programa = programa,
                                  .subgrupos = subgrupos,
                                  .datosSombras = datosSombras,
                                  .escala = escala,
                                  .esEdificioExistente = esEdificioExistente};
  // The flag that chose the scale also chooses the calculation class, so the two cannot disagree.
  // Any program other than "residencial" is treated as tertiary.
  if (residencial)
    datosEdificio = std::make_shared<tesk::datosEdificio>(std::move(a));
  else
    datosEdificio = std::make_shared<tesk::datosEdificioTerciario>(std::move(a));
}

void Tesk::calculoCalificacion() {
  // The calculation object is rebuilt on each call, so a rating uses the structures as they are
  // now. Whether the case turned out valid is read afterwards through getCasoValido.
  creaDatosEdificioTesk();
  datosEdificio->calificacion();
}

// ------------------------------------------------------------------------------------------------
// The host's panels

void Tesk::abrirProyectoNuevoEnBlancoEnAplicacionTesk() { principal().OnMenuFileOpenNuevo(Valor()); }

void Tesk::actualizarPanelDatosAdministrativosTesk() { principal().panelDatosAdministrativos.cargarDatos(datosAdmin); }

void Tesk::actualizarPanelDatosGeneralesTesk() { principal().panelDatosGenerales.cargarDatos(datosGen); }

void Tesk::actualizarPatronesSombra() {
  // These lists belong to the main window and not to a panel, so they are assigned and nothing is
  // loaded.
  principal().datosSombras = datosSombras;
  principal().nuevoListadoSombras = nuevoListadoSombras;
}

void Tesk::actualizarPanelEnvolvente() {
  auto& v = principal();
  v.listadoCerramientos = listadoNombresSistemasConstrutivos;
  v.listadoComposicionesCerramientos = listadoComposicionesCerramientos;
  // Goes back to the normal view through the button's own handler, with an empty value in place of
  // the event, and only then loads the data. The two lists above are also in the window by that
  // time.
  v.panelEnvolvente.panelBotones.OnVistaNormalBoton(Valor());
  v.panelEnvolvente.cargarDatos(datosEnvolvente);
}

void Tesk::actualizarPanelInstalaciones() {
  auto& v = principal();
  v.panelInstalaciones.panelBotones.OnVistaNormalBoton(Valor());
  v.panelInstalaciones.cargarDatos(datosInstalaciones);
}

void Tesk::actualizarPanelCalificacionEnAplicacionTesk() {
  // The order of the two tests matters: with the page closed an unrated building is fine and
  // nothing happens, while with the page open it is an error.
  if (!abierto<tesk::PanelCalificacion>()) return;
  if (!datosEdificio) throw ErrorComplemento(comun::traducido("El edificio no se ha calificado"));
  principal().panelCalificacion.cargarDatos(datosEdificio);
}

void Tesk::actualizarInformacionExtra() { principal().diccInformacionExtra = diccInformacionExtra; }

void Tesk::actualizarPanelGeneracionInforme() { principal().configuracionInforme = configuracionInforme; }

void Tesk::actualizarPanelAnalisisEconomicoPreciosEnergiaEnAplicacionTesk() {
  // posicion throws when datosAnalisis is too short to hold the prices, before the panel is given
  // anything.
  principal().panelAnalisisEconomico.panelDatosEconomicos.cargarDatos(posicion(datosAnalisis, tesk::filas::DatosAnalisis::kPreciosEnergia, "datosAnalisis"));
}

void Tesk::actualizarPanelAnalisisEconomicoCosteMedidasEnAplicacionTesk() {
  principal().panelAnalisisEconomico.panelCosteMedidas.cargarDatos(posicion(datosAnalisis, tesk::filas::DatosAnalisis::kCostesMedidas, "datosAnalisis"));
}

void Tesk::actualizarPanelesCasoBaseAplicacionTesk() {
  actualizarPanelDatosAdministrativosTesk();
  actualizarPanelDatosGeneralesTesk();
  actualizarPatronesSombra();
  actualizarPanelEnvolvente();
  actualizarPanelInstalaciones();
  // Throws if the rating page is open and there is no rating; the panels before it have then been
  // updated and the extra information has not.
  actualizarPanelCalificacionEnAplicacionTesk();
  actualizarInformacionExtra();
}

void Tesk::actualizarPanelMMEnAplicacionTesk() {
  // The window gets the list even while the measures page is closed; only the redrawing depends on
  // the page being open.
  principal().listadoConjuntosMMUsuario = listadoConjuntosMMUsuario;
  if (abierto<tesk::PanelMedidasMejora>()) principal().panelMedidasMejora.abrirPanelMedidasMejora();
}

void Tesk::actualizarPanelAnalisisEconomicoEnAplicacionTesk() {
  actualizarPanelAnalisisEconomicoPreciosEnergiaEnAplicacionTesk();
  actualizarPanelAnalisisEconomicoCosteMedidasEnAplicacionTesk();
  // Comes after prices and costs are loaded, so the result panel adds the sets of measures with
  // the current figures in place.
  principal().panelAnalisisEconomico.panelResultado.incluirConjuntosMedidas();
  principal().panelAnalisisEconomico.onNotebookChanged(Valor());
}

void Tesk::actualizarTodosLosPanelesEnAplicacionTesk() {
  // The base case goes first, then the measures and then the economic analysis. An exception in
  // one step leaves the later ones undone.
  actualizarPanelesCasoBaseAplicacionTesk();
  actualizarPanelMMEnAplicacionTesk();
  actualizarPanelAnalisisEconomicoEnAplicacionTesk();
  actualizarPanelGeneracionInforme();
  actualizarInformacionExtra();
}

void Tesk::cerrarPanelCalificacionEnAplicacionTesk() {
  // The rating page has no button to give back, so the menu position passed is never used and the
  // panel is not hidden.
  cerrarPanel<tesk::PanelCalificacion>(0, nullptr, nullptr);
}

void Tesk::cerrarPanelMMEnAplicacionTesk() {
  auto& v = principal();
  // The menu position, the button and the panel must belong to the same page class, since
  // cerrarPanel uses them together.
  cerrarPanel<tesk::PanelMedidasMejora>(tesk::kMenuMedidasMejora, &v.botonMejoras11, &v.panelMedidasMejora);
}

void Tesk::cerrarPanelAnalisisEconomicoEnAplicacionTesk() {
  auto& v = principal();
  cerrarPanel<tesk::PanelAnalisisEconomico>(tesk::kMenuAnalisisEconomico, &v.botonEconomico11,
                                            &v.panelAnalisisEconomico);
}

void Tesk::recalcularAnalisisEconomicoYActualizarPanel() { principal().notebook1.recalcularAnalisisEconomico(); }

void Tesk::recalcularMMYActualizarPanel() {
  // Does nothing while the measures page is closed, unlike the economic recalculation above, which
  // does not ask whether its page is open.
  if (abierto<tesk::PanelMedidasMejora>()) principal().notebook1.recalcularMedidasDeMejora();
}

}  // namespace interfazTesk
