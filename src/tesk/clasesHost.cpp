/*
 * Makes and changes the host's objects, each a module name, a class name and a dictionary of
 * attributes. The constructors for zones, compositions, measure sets and openings all end in
 * nuevoObjetoHost, and the same class names appear in the list the project-file reader accepts.
 * Openings are built from a positional list, of which little is kept; their other attributes are
 * set later on the object itself. The thermal calculation needs those attributes in place, reads
 * them by name and stores its result in the same object.
 */
#include "tesk/clasesHost.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/aplicacion.h"
#include "tesk/directorios.h"
#include "tesk/filas/hueco.h"
#include "tesk/filas/proteccionSolar.h"

namespace tesk {

using comun::Valor;

// Built on the first call and kept for the life of the program. A class made by the constructors
// below must be listed here too, or a project that holds it could not be read back.
const comun::pickle::ClasesPermitidas& clasesHost() {
  static const comun::pickle::ClasesPermitidas clases{
      {modulos::kMedidasDeMejora, "grupoMedidasMejora"},
      {modulos::kMedidasDeMejora, "mejoraEdificioCompleto"},
      {modulos::kMenuCerramientos, "composicionCerramiento"},
      {modulos::kVentanaSubgrupo, "claseZona"},
      {modulos::kObjetosEnvolvente, "HuecoConocidas"},
      {modulos::kObjetosEnvolvente, "HuecoEstimadas"},
      // The rating objects a measure set keeps (datosEdificioOriginal, datosNuevoEdificio).
      {modulos::kDatosEdificio, "datosEdificio"},
      {modulos::kDatosEdificio, "datosEdificioTerciario"},
      {modulos::kDatosEdificio, "DatosResultados"},
      {modulos::kDatosEdificio, "DatosGlobales"},
  };
  return clases;
}

// Names are turned into byte texts here, so callers pass plain literals. The values are copied
// from the list, since the elements of an initializer_list are const.
Valor nuevoObjetoHost(std::string modulo, std::string clase,
                      std::initializer_list<std::pair<std::string_view, Valor>> atributos) {
  auto o = std::make_shared<comun::ObjetoHost>();
  o->modulo = std::move(modulo);
  o->clase = std::move(clase);
  o->atributos.reservar(atributos.size());
  for (const auto& [nombre, valor] : atributos) *o->atributos.entrada(Valor::bytes(std::string(nombre))).first = valor;
  o->atributos.compartirClaves();
  return Valor(std::move(o));
}

Valor copiaObjetoHost(const Valor& objeto) { return Valor(std::make_shared<comun::ObjetoHost>(objeto.objetoHost())); }

// The const covers only the handle: the object behind it is changed in place.
void ponerAtributo(const Valor& objeto, std::string_view nombre, Valor valor) {
  objeto.objetoHost().atributos.asignar(Valor::bytes(std::string(nombre)), std::move(valor));
}

const Valor& atributo(const Valor& objeto, std::string_view nombre) { return objeto.objetoHost().atributo(nombre); }

// Not const, because the lookup works with the stored position `pista_`; use one AtributoHost for
// each attribute in a walk.
const Valor& AtributoHost::de(const Valor& objeto) { return objeto.objetoHost().atributo(nombre_, pista_); }

const Valor* AtributoHost::siLoTiene(const Valor& objeto) {
  return objeto.objetoHost().atributos.buscarTexto(nombre_, pista_);
}

// At i = 10 this asks for object 18 and for the attributes of object 14, which was itself asked
// for at i = 6. Without that earlier request, reading where the attributes of 14 are would be a
// wait of its own. It is only a hint and changes no result.
void anticiparObjetosHost(const comun::Lista& objetos, std::size_t i) {
  constexpr std::size_t kObjeto = 8, kAtributos = 4, kLinea = 64;
  // Adding to i, rather than subtracting from the size, keeps short lists from wrapping round the
  // unsigned type.
  if (i + kObjeto < objetos.size() && objetos[i + kObjeto].esObjetoHost())
    __builtin_prefetch(&objetos[i + kObjeto].objetoHost());
  if (i + kAtributos < objetos.size() && objetos[i + kAtributos].esObjetoHost()) {
    const comun::Diccionario& atributos = objetos[i + kAtributos].objetoHost().atributos;
    // With no attributes there is no first value to take the address of.
    if (atributos.vacio()) return;
    const char* inicio = reinterpret_cast<const char*>(&atributos.valor(0));
    // One request for each 64-byte cache line: ten values of 16 bytes would make 160 bytes and
    // three requests, at 0, 64 and 128.
    for (std::size_t b = 0; b < atributos.tamano() * sizeof(Valor); b += kLinea) __builtin_prefetch(inicio + b);
  }
}

Valor claseZona(const DatosZona& d) {
  return nuevoObjetoHost(modulos::kVentanaSubgrupo, "claseZona",
                         {{"nombre", d.nombre}, {"superficie", d.superficie}, {"raiz", d.raiz}});
}

Valor composicionCerramiento(const DatosComposicion& d) {
  return nuevoObjetoHost(
      modulos::kMenuCerramientos, "composicionCerramiento",
      {{"nombre", d.nombre}, {"transmitancia", d.transmitancia}, {"peso", d.peso}, {"materiales", d.materiales}});
}

// Two items: the list of envelope measures, then the installations entry of three parts. Each call
// builds new lists, so sets do not share them.
Valor DatosGrupoMedidas::mejorasVacias() {
  return Valor::lista({Valor::lista(), Valor::lista({Valor(""), Valor::lista(), Valor(false)})});
}

Valor grupoMedidasMejora(const DatosGrupoMedidas& d) {
  return nuevoObjetoHost(modulos::kMedidasDeMejora, "grupoMedidasMejora",
                         {{"nombre", d.nombre},
                          {"datosEdificioOriginal", d.datosEdificioOriginal},
                          {"mejoras", d.mejoras},
                          {"caracteristicas", d.caracteristicas},
                          {"otrosDatos", d.otrosDatos}});
}

Valor rutaArchivoMejora(const Valor& fileName) {
  // A value that is not a text is treated as an empty name and refused.
  const std::string texto = fileName.esCadena() ? fileName.str() : "";
  if (texto.empty())
    throw comun::ErrorComplemento(comun::traducido("Edificio mejorado completo: no se ha dado su archivo"));
  // Tested by hand because a system other than Windows does not see a drive path as absolute.
  // "C:\casa.tesk" passes, while "C:casa.tesk", with no separator after the colon, does not.
  const bool unidad = texto.size() > 2 && std::isalpha(static_cast<unsigned char>(texto[0])) && texto[1] == ':' &&
                      (texto[2] == '\\' || texto[2] == '/');
  if (std::filesystem::path(texto).is_absolute() || unidad) return Valor(texto);
  std::string relativa = texto;
  // Where the backslash is an ordinary character, the path would otherwise be a single name and
  // its ".." parts would not be seen.
  std::replace(relativa.begin(), relativa.end(), '\\', '/');
  const std::filesystem::path abierto = comun::rutaDeValor(application().main->filename);
  const std::filesystem::path carpeta =
      abierto.empty() ? directorios::BuscaDirectorios().DirectorioDoc : comun::carpetaDe(abierto);
  // Normalising first brings any surplus ".." to the front, so testing the first part is enough:
  // "obras/../x.tesk" becomes "x.tesk" and is accepted, "obras/../../x.tesk" becomes "../x.tesk"
  // and is refused. Only the text is worked on, so the file need not exist.
  const std::filesystem::path dentro = std::filesystem::path(relativa).lexically_normal();
  if (dentro.empty() || *dentro.begin() == "..")
    throw comun::ErrorComplemento(comun::traducidoCon(
        "Edificio mejorado completo: el archivo «{}» queda fuera de la carpeta del proyecto", {texto}));
  return comun::valorDeRuta(carpeta / dentro);
}

Valor mejoraEdificioCompleto(const DatosEdificioCompleto& d) {
  // A file name wins over `mejoras`. The resolved path goes into `mejoras`, while the `fileName`
  // attribute keeps the text as it was given.
  const Valor mejoras = d.fileName.esCadena() && d.fileName.tamano() ? rutaArchivoMejora(d.fileName) : d.mejoras;
  return nuevoObjetoHost(modulos::kMedidasDeMejora, "mejoraEdificioCompleto",
                         {{"nombre", d.nombre},
                          {"datosEdificioOriginal", d.datosEdificioOriginal},
                          {"mejoras", mejoras},
                          {"caracteristicas", d.caracteristicas},
                          {"otrosDatos", d.otrosDatos},
                          {"fileName", d.fileName}});
}

Valor proteccionSolarVacia() {
  using P = filas::ProteccionSolar;
  // Every value of a device an empty text, its flags false, none present.
  comun::Lista l(P::kPosiciones, Valor(""));
  // A function rather than one shared value, so that the horizontal and vertical slats each get a
  // list of their own.
  const auto lamas = [] {
    comun::Lista x(3);
    x[P::kLamasAngulo] = Valor("");
    x[P::kLamasTransmisividad] = Valor(0);
    x[P::kLamasReflectividad] = Valor(0);
    return Valor::lista(std::move(x));
  };
  l[P::kLamasHorizontales] = lamas();
  l[P::kLamasVerticales] = lamas();
  // kToldoA and kToldoB are starting positions in the list, and the two flags are offsets from
  // them.
  for (const long toldo : {P::kToldoA, P::kToldoB}) {
    l[toldo + P::kToldoOpaco] = Valor(false);
    l[toldo + P::kToldoTranslucido] = Valor(false);
  }
  // The presence flags are consecutive, from kHayVoladizo on.
  for (std::size_t i = 0; i < P::kMarcas; ++i) l[P::kHayVoladizo + i] = Valor(false);
  comun::Lista otro(2);
  otro[P::kOtroInvierno] = Valor("");
  otro[P::kOtroVerano] = Valor("");
  l[P::kOtro] = Valor::lista(std::move(otro));
  return Valor::lista(std::move(l));
}

Valor datosHuecoVacio() {
  using D = filas::DatosHueco;
  // Every position starts as an empty text and the lines below replace those of another type, so
  // the length is right whatever they set.
  comun::Lista l(D::kPosiciones, Valor(""));
  l[D::kUno] = Valor(1.0);
  l[D::kUnoTexto] = Valor("1.");
  l[D::kTernaUnos] = Valor::lista({1.0, 1.0, 1.0});
  l[D::kParCeros] = Valor::lista({0, 0});
  l[D::kTieneProteccionSolar] = Valor(false);
  l[D::kElementosProteccionSolar] = proteccionSolarVacia();
  // The end of the range is not included.
  for (long i = D::kUnos; i < D::kFinUnos; ++i) l[static_cast<std::size_t>(i)] = Valor(1.0);
  return Valor::lista(std::move(l));
}

namespace {

// The length is checked first because the positions are then read directly. `clase` goes both into
// the object's class and into `__tipo__`, which must agree.
Valor hueco(const char* clase, Valor datosHueco) {
  using D = filas::DatosHueco;
  if (!datosHueco.esLista() || datosHueco.tamano() != D::kPosiciones)
    throw comun::ErrorComplemento(
        comun::traducidoCon("Un hueco se hace con una lista de {} datos y hay {}",
                            {std::to_string(D::kPosiciones), comun::valorMostrado(datosHueco)}));
  // Of the list the stand-in keeps only the solar-control flag and list.
  return nuevoObjetoHost(modulos::kObjetosEnvolvente, clase,
                         {{"__tipo__", Valor(clase)},
                          {"tieneProteccionSolar", datosHueco[D::kTieneProteccionSolar]},
                          {"elementosProteccionSolar", datosHueco[D::kElementosProteccionSolar]}});
}

}  // namespace

Valor huecoConocidas(Valor datosHueco) { return hueco("HuecoConocidas", std::move(datosHueco)); }

Valor huecoEstimadas(Valor datosHueco) { return hueco("HuecoEstimadas", std::move(datosHueco)); }

// An ObjetoHost carries only names and knows nothing of inheritance, so the derived class is
// compared by name as well.
bool esHuecoEstimadas(const Valor& objeto) {
  if (!objeto.esObjetoHost()) return false;
  const comun::ObjetoHost& o = objeto.objetoHost();
  return o.modulo == modulos::kObjetosEnvolvente && (o.clase == "HuecoEstimadas" || o.clase == "HuecoConocidas");
}

void convertirEnHuecoConocidas(const Valor& objeto) {
  objeto.objetoHost().clase = "HuecoConocidas";
  ponerAtributo(objeto, "__tipo__", Valor("HuecoConocidas"));
}

// A value that is not a host object gives the bare word too, so this can be used while reporting
// an error.
std::string huecoNombrado(const Valor& hueco) {
  const Valor* nombre = hueco.esObjetoHost() ? hueco.objetoHost().atributos.buscarTexto("descripcion") : nullptr;
  return comun::traducido("Hueco") + (nombre ? " " + comun::valorMostrado(*nombre) : std::string());
}

namespace {

// An empty text is taken as 0 before the number test; a missing attribute already throws in
// atributo. `etiqueta` arrives untranslated and is translated only if the message is needed.
double numeroHueco(const Valor& objeto, const char* nombre, const char* etiqueta) {
  const Valor& v = atributo(objeto, nombre);
  if (v.esCadena() && v.tamano() == 0) return 0.0;
  if (const auto x = comun::formato::numeroHostFinito(v)) return *x;
  throw comun::ErrorComplemento(huecoNombrado(objeto) + ", " +
                                comun::traducido(etiqueta) + ": " + comun::motivoNoNumero(v));
}

}  // namespace

// The host's own order of operations, as the UHueco its files hold (the add-on's, in
// comun/transmitanciaHueco, gives 3.475 where the host stored 3.4749999999999996): a file saved again
// keeps its numbers.
void calculoPropiedadesTermicas(const Valor& objeto) {
  // All three values are read before anything is stored, so a refusal leaves the earlier UHueco as
  // it was. Glazing 3.3, frame 5.7 and a share of 20 give 0.8 × 3.3 + 0.2 × 5.7 = 3.78.
  const double Ug = numeroHueco(objeto, "UvidrioConocido", comun::_N("U del vidrio"));
  const double Uf = numeroHueco(objeto, "UmarcoConocido", comun::_N("U del marco"));
  const double FM = numeroHueco(objeto, "porcMarco", comun::_N("porcentaje de marco")) / 100.0;
  ponerAtributo(objeto, "UHueco", (1.0 - FM) * Ug + FM * Uf);
}

}  // namespace tesk
