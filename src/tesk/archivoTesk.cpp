/*
 * Reads project files as a fixed sequence of pickle records and writes them back. Both reading
 * functions drain a RegistrosArchivoTesk, which decodes one record at a time and frees the bytes
 * already used. They return whatever the stream holds: checking the shape and adding the optional
 * last records are separate steps for the caller, and the shape check belongs before any code that
 * relies on positions inside a record. The writers accept only the full count of records, so a
 * shorter list has to be completed first. Failures of the stream while reading or saving a file
 * come out as ErrorArchivoTesk, with file, record and byte.
 */
#include "tesk/archivoTesk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/formatoPickle.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/tablaDirecciones.h"
#include "comun/traduccion.h"
#include "tesk/clasesHost.h"
#include "tesk/datosAdmin.h"

namespace tesk {

namespace fs = std::filesystem;
using comun::Valor;

// The position in this list is the record's position in the file, and refusals count from one:
// index 2, datosGen, is record 3. kRegistrosMostrados and formas() follow the same order, so a
// change here has to be made in those as well.
const std::array<std::string_view, kRegistrosArchivo>& nombresRegistros() {
  static constexpr std::array<std::string_view, kRegistrosArchivo> nombres{
      "version",
      "datosAdmin",
      "datosGen",
      "datosEnvolvente",
      "datosInstalaciones",
      "listadoConjuntosMMUsuario",
      "datosAnalisis",
      "libreriaVidriosMarcos",
      "listadoComposicionesCerramientos",
      "datosSombras",
      "nuevoListadoSombras",
      "configuracionInforme",
      "diccInformacionExtra",
      "esEdificioExistente",
  };
  return nombres;
}

namespace {

// The records as a refusal names them, in words.
constexpr std::array<const char*, kRegistrosArchivo> kRegistrosMostrados{
    comun::_N("versión"),
    comun::_N("datos administrativos"),
    comun::_N("datos generales"),
    comun::_N("envolvente"),
    comun::_N("instalaciones"),
    comun::_N("conjuntos de medidas de mejora"),
    comun::_N("análisis económico"),
    comun::_N("biblioteca de vidrios y marcos"),
    comun::_N("composiciones de cerramientos"),
    comun::_N("sombras"),
    comun::_N("patrones de sombras"),
    comun::_N("configuración del informe"),
    comun::_N("información adicional"),
    comun::_N("edificio existente"),
};

// Record 0 means the file as a whole, and then the byte is left out too. With record 3 and byte
// 120 the text reads "Archivo «…», registro 3 (datos generales), byte 120: " and the detail.
std::string textoError(const fs::path& ruta, std::size_t registro, std::size_t desplazamiento,
                       const std::string& detalle) {
  std::string r = comun::traducidoCon("Archivo «{}»", {comun::rutaParaMostrar(ruta)});
  if (registro > 0) {
    r += comun::traducidoCon(", registro {}", {std::to_string(registro)});
    // The bound keeps the index inside the table; a higher record number is shown without a name.
    if (registro <= kRegistrosArchivo) r += " (" + comun::traducido(kRegistrosMostrados[registro - 1]) + ")";
    if (desplazamiento != ErrorArchivoTesk::kSinDesplazamiento)
      r += comun::traducidoCon(", byte {}", {std::to_string(desplazamiento)});
  }
  return r + ": " + detalle;
}

// The stream's own message without its "Registro n, byte m: " prefix, which the file error restates.
std::string detalleFlujo(const comun::pickle::ErrorFlujo& e) {
  const std::string prefijo =
      "Registro " + std::to_string(e.registro()) + ", byte " + std::to_string(e.desplazamiento()) + ": ";
  std::string texto = e.what();
  // The prefix goes only when it matches to the letter. Otherwise the whole message stays, so a
  // change of wording in the stream error repeats the place but loses nothing.
  if (texto.compare(0, prefijo.size(), prefijo) == 0) texto.erase(0, prefijo.size());
  return texto;
}

// Only a regular file is read: a device or a pipe may never end, and opening a pipe would wait for a
// writer (hence O_NONBLOCK, and the kind checked on the open descriptor itself). What is read is
// remembered (comun::recuerdaLectura).
std::string leerBytes(const fs::path& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    throw ErrorArchivoTesk(ruta, 0, 0, comun::traducidoCon("no se puede abrir ({})", {comun::causaDelSistema(errno)}));
  // Declared right after the open so that every throw below, and the normal return, closes the
  // descriptor.
  struct Cierre {
    int fd;
    ~Cierre() { ::close(fd); }
  } cierre{fd};
  struct stat estado {};
  if (::fstat(fd, &estado) != 0)
    throw ErrorArchivoTesk(ruta, 0, 0, comun::traducidoCon("no se puede leer ({})", {comun::causaDelSistema(errno)}));
  // A folder opens without error for reading, so it gets this far and needs its own message.
  if (S_ISDIR(estado.st_mode))
    throw ErrorArchivoTesk(ruta, 0, 0, comun::traducido("es una carpeta, no un archivo de proyecto"));
  if (!S_ISREG(estado.st_mode)) throw ErrorArchivoTesk(ruta, 0, 0, comun::traducido("no es un archivo regular"));
  std::string datos;
  // The size is only a hint for the reservation. The loop goes on until read() returns 0, so a
  // file that grows or shrinks meanwhile is still taken to its real end.
  datos.reserve(static_cast<std::size_t>(estado.st_size));
  char bloque[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the call before it delivered anything; the read is simply repeated.
      if (errno == EINTR) continue;
      throw ErrorArchivoTesk(ruta, 0, 0, comun::traducidoCon("no se puede leer ({})", {comun::causaDelSistema(errno)}));
    }
    datos.append(bloque, static_cast<std::size_t>(n));
  }
  // A save of the project back to this file keeps a newer one another program wrote meanwhile.
  comun::recuerdaLectura(ruta, estado, datos);
  return datos;
}

}  // namespace

ErrorArchivoTesk::ErrorArchivoTesk(const fs::path& ruta, std::size_t registro, std::size_t desplazamiento,
                                   const std::string& detalle)
    : comun::ErrorComplemento(textoError(ruta, registro, desplazamiento, detalle)),
      ruta_(ruta),
      registro_(registro),
      desplazamiento_(desplazamiento) {}

// For faults found in values already decoded: the record is known but its byte position no longer
// is, so the message leaves the byte out.
ErrorArchivoTesk errorContenido(const fs::path& ruta, std::size_t registro, const std::string& detalle) {
  return ErrorArchivoTesk(ruta, registro, ErrorArchivoTesk::kSinDesplazamiento, detalle);
}

namespace {

std::vector<Valor> leerTodos(RegistrosArchivoTesk& lector, std::vector<std::string>* avisos) {
  std::vector<Valor> registros;
  while (lector.quedan()) {
    try {
      registros.push_back(lector.siguiente());
    } catch (ErrorArchivoTesk& error) {
      // Once the mandatory records are in, a failure in an optional one carries them along, so the
      // catcher can still use them: a fault in record 13 brings the first 12. The exception is
      // caught by reference and rethrown with a bare throw, so the handler further up receives
      // this same object with the records in it.
      if (registros.size() >= kRegistrosObligatorios) error.registrosLeidos_ = std::move(registros);
      throw;
    }
  }
  // A null pointer means the caller wants no warnings. The question makes sense only after the
  // loop, when the records that belong to the file have been taken.
  if (avisos) {
    if (std::string aviso = lector.avisoDatosSobrantes(); !aviso.empty()) avisos->push_back(std::move(aviso));
  }
  return registros;
}

}  // namespace

std::vector<Valor> leerArchivoTesk(const fs::path& ruta, std::vector<std::string>* avisos) {
  RegistrosArchivoTesk lector(ruta);
  return leerTodos(lector, avisos);
}

// The path serves only for messages; nothing is opened. The bytes are viewed, not copied, and must
// stay alive during the call.
std::vector<Valor> leerRegistrosTesk(std::string_view datos, const fs::path& ruta, std::vector<std::string>* avisos) {
  RegistrosArchivoTesk lector(datos, ruta);
  return leerTodos(lector, avisos);
}

// Each initialiser uses the one before it: the view looks into the owned bytes, and size and
// reader come from the view. Members are initialised in the order the class declares them, so that
// order has to agree with this one.
RegistrosArchivoTesk::RegistrosArchivoTesk(const fs::path& ruta)
    : propios_(leerBytes(ruta)), datos_(propios_), tamano_(datos_.size()), ruta_(ruta), lector_(datos_, clasesHost()) {}

// The owned buffer stays empty, which is how soltarLeido() knows that the bytes belong to the
// caller. They must outlive this object.
RegistrosArchivoTesk::RegistrosArchivoTesk(std::string_view datos, const fs::path& ruta)
    : datos_(datos), tamano_(datos_.size()), ruta_(ruta), lector_(datos_, clasesHost()) {}

// Below the mandatory count the answer is true even at the end of the data, so a truncated file
// leads to another read there and not to a quietly short list. Past that count the end of the data
// is a normal end, and after the last known record reading stops whatever follows.
bool RegistrosArchivoTesk::quedan() const {
  return leidos() < kRegistrosArchivo && (leidos() < kRegistrosObligatorios || !lector_.alFinal());
}

Valor RegistrosArchivoTesk::siguiente() {
  try {
    Valor r = lector_.leerRegistro();
    // Done only after the record is complete, because it may replace the buffer the reader works
    // on.
    soltarLeido();
    return r;
  } catch (const comun::pickle::ErrorFlujo& e) {
    throw ErrorArchivoTesk(ruta_, e.registro(), e.desplazamiento(), detalleFlujo(e));
  }
}

// Bytes passed over count towards the release just as decoded ones do. If the argument is a view
// into this object's own buffer, it may dangle after the call.
void RegistrosArchivoTesk::pasar(std::string_view crudo) {
  lector_.pasar(crudo);
  soltarLeido();
}

// What is left is copied once a mebibyte or more has been read: at most one copy per record.
void RegistrosArchivoTesk::soltarLeido() {
  constexpr std::size_t kMinimo = std::size_t{1} << 20;
  // The reader's position counts from the start of the file, while the buffer starts at inicio_.
  // Say 1,500,000 bytes are read with inicio_ at 0: they are dropped and inicio_ becomes
  // 1,500,000. At position 2,000,000 only 500,000 are new, below the minimum of 1,048,576, so
  // nothing is copied.
  const std::size_t leido = lector_.posicion() - inicio_;
  if (propios_.empty() || leido < kMinimo) return;
  // The assignment frees the old bytes, so the view and then the reader must be pointed at the new
  // buffer before anything else is read.
  propios_ = propios_.substr(leido);
  datos_ = propios_;
  inicio_ += leido;
  lector_.seguirEn(datos_);
}

// An empty result means there is nothing to warn about. The count uses the size taken at
// construction, since the buffer itself shrinks: of 1000 bytes with the reader at 940, it reports
// 60 from byte 940.
std::string RegistrosArchivoTesk::avisoDatosSobrantes() const {
  if (lector_.alFinal()) return {};
  return textoError(ruta_, 0, 0,
                    comun::traducidoCon("no se leen los {} bytes que siguen al registro {} (desde el byte {})",
                                        {std::to_string(tamano_ - lector_.posicion()), std::to_string(kRegistrosArchivo),
                                         std::to_string(lector_.posicion())}));
}

namespace {

// The shape of one record: a text, or a list with at least `minimo` items, where the items at
// `listas` (every item, with `todasListas`) are lists too.
struct Forma {
  bool texto = false;
  std::size_t minimo = 0;
  // Positions from zero. Only items that exist are checked, so each position should lie below
  // `minimo`; otherwise a shorter record passes without it.
  std::vector<std::size_t> listas{};
  bool todasListas = false;
};

// One entry per mandatory record, in file order. An empty entry still demands a list, of any
// length, even none.
const std::array<Forma, kRegistrosObligatorios>& formas() {
  static const std::array<Forma, kRegistrosObligatorios> f{{
      {.texto = true},                       // version
      {.minimo = DatosAdmin::posicionesDe(DatosAdmin::Parte::Edificio),  // datosAdmin
       .listas = {DatosAdmin::kPosicionReferencias}},
      {.minimo = 21, .listas = {13}},        // datosGen
      {.minimo = 4, .todasListas = true},    // datosEnvolvente: elements, openings, bridges, zones
      {.todasListas = true},                 // datosInstalaciones: one list per kind of equipment
      {},                                    // listadoConjuntosMMUsuario
      {.minimo = 3},                         // datosAnalisis
      {},                                    // libreriaVidriosMarcos
      {},                                    // listadoComposicionesCerramientos
      {},                                    // datosSombras
      {},                                    // nuevoListadoSombras
      {.minimo = 7, .listas = {5, 6}},       // configuracionInforme: the two dates
  }};
  return f;
}

// Where in a record the first byte text lies that does not decode, and why: "posición 0[2],
// «descripcion»: El byte 0x81 …"; nothing when every text does. The place is made only for the text
// refused; a container met again (the stream shares them) is walked once.
class TextosDelRegistro {
public:
  // buscar() leaves the steps innermost first, so they are joined in reverse: key, "[2]", "[0]"
  // becomes "posición 0[2], " and the key. Only a leading index gets the word "posición"; later
  // ones are appended as they are.
  std::optional<std::string> fallo(const Valor& registro) {
    std::vector<std::string> lugar;  // innermost first
    const auto motivo = buscar(registro, lugar);
    if (!motivo) return std::nullopt;
    std::string donde;
    for (auto it = lugar.rbegin(); it != lugar.rend(); ++it) {
      const bool indice = it->front() == '[';
      if (donde.empty())
        donde = indice ? comun::traducidoCon("posición {}", {it->substr(1, it->size() - 2)}) : *it;
      else
        donde += indice ? *it : ", " + *it;
    }
    return (donde.empty() ? std::string() : donde + ": ") + *motivo;
  }

private:
  // Returns the reason of the first failure in walking order and adds one step to `lugar` per
  // level as the recursion unwinds, so a record without failures builds no text for places.
  std::optional<std::string> buscar(const Valor& v, std::vector<std::string>& lugar) {
    if (v.esBytes()) {
      // Plain ASCII needs no trial decoding. Other bytes are decoded only to see whether that
      // throws; the result is discarded.
      if (comun::esAscii(v.bytesCrudos())) return std::nullopt;
      try {
        (void)comun::deCodigo(v.bytesCrudos());
        return std::nullopt;
      } catch (const comun::ErrorComplemento& e) {
        return std::string(e.what());
      }
    }
    if (v.esSecuencia()) {
      const comun::Lista& l = v.elementos();
      // The container is marked before its items are walked, so one that contains itself does not
      // recurse for ever. Skipping a marked one hides no failure, because the first failure ends
      // the whole search.
      if (!primeraVez(&l)) return std::nullopt;
      for (std::size_t i = 0; i < l.size(); ++i)
        if (auto f = buscar(l[i], lugar)) {
          lugar.push_back("[" + std::to_string(i) + "]");
          return f;
        }
    } else if (v.esDiccionario() || v.esObjetoHost()) {
      const comun::Diccionario& d = v.esDiccionario() ? v.dicc() : v.objetoHost().atributos;
      if (!primeraVez(&d)) return std::nullopt;
      for (std::size_t i = 0; i < d.tamano(); ++i) {
        // The key is tried before its value. Whichever of the two fails, the place is named by the
        // key.
        auto f = buscar(d.clave(i), lugar);
        if (!f) f = buscar(d.valor(i), lugar);
        if (!f) continue;
        const Valor& k = d.clave(i);
        lugar.push_back(comun::valorMostrado(k));
        return f;
      }
    }
    return std::nullopt;
  }
  // The address stands for the container's identity, which holds because the records stay alive
  // and unchanged during the check.
  bool primeraVez(const void* contenedor) {
    if (vistos_.buscar(contenedor)) return false;
    vistos_.insertar(contenedor, 0);
    return true;
  }
  comun::TablaDirecciones vistos_;
};

}  // namespace

// Shapes cover the mandatory records as far as the list reaches; a shorter list is not refused
// here, and the optional records have no shape. The search for undecodable texts runs over all the
// records given. The first fault throws.
void comprobarFormaRegistros(const fs::path& ruta, const std::vector<Valor>& registros) {
  for (std::size_t i = 0; i < formas().size() && i < registros.size(); ++i) {
    const Forma& f = formas()[i];
    const Valor& r = registros[i];
    // Always throws, so the lines after each call can rely on the condition just tested: tamano()
    // is asked only of a sequence. Records are numbered from one.
    const auto falla = [&](const std::string& detalle) { throw errorContenido(ruta, i + 1, detalle); };
    if (f.texto) {
      if (!r.esCadena()) falla(comun::traducidoCon("{} en lugar de un texto", {comun::valorMostrado(r)}));
      continue;
    }
    if (!r.esSecuencia()) falla(comun::traducidoCon("{} en lugar de una lista", {comun::valorMostrado(r)}));
    // A datosGen of 20 items is refused here, its minimum being 21, so later code can read
    // positions 0 to 20.
    if (r.tamano() < f.minimo)
      falla(comun::traducidoCon("debe tener al menos {} elementos y tiene {}",
                                {std::to_string(f.minimo), std::to_string(r.tamano())}));
    for (std::size_t j = 0; j < r.tamano(); ++j) {
      const bool lista = f.todasListas || std::find(f.listas.begin(), f.listas.end(), j) != f.listas.end();
      if (lista && !r[static_cast<long>(j)].esSecuencia())
        falla(comun::traducidoCon("posición {}: {} en lugar de una lista",
                                  {std::to_string(j), comun::valorMostrado(r[static_cast<long>(j)])}));
    }
  }
  // Every byte text of the host decodes, or the file is refused here naming the record and the place
  // in it, whatever command reads it.
  TextosDelRegistro textos;
  for (std::size_t i = 0; i < registros.size(); ++i)
    if (const auto f = textos.fallo(registros[i])) throw errorContenido(ruta, i + 1, *f);
}

// The two steps chain: 12 records gain an empty diccInformacionExtra, which makes 13, and then
// esEdificioExistente as true, which makes 14. With 13 only the second applies. Any other count
// comes back unchanged, so too short a list is still refused on writing.
std::vector<Valor> completarRegistros(std::vector<Valor> registros) {
  if (registros.size() == kRegistrosObligatorios) registros.push_back(Valor::diccionario());
  if (registros.size() == kRegistrosObligatorios + 1) registros.push_back(Valor(true));
  return registros;
}

namespace {

// The name may come as text or as the host's encoded bytes, so each form is compared with its own
// version of the constant.
bool esSinPatron(const Valor& nombre) {
  if (nombre.esTexto()) return nombre.texto() == kSinPatron;
  return nombre.esBytes() && nombre.bytesCrudos() == comun::aCodigo(kSinPatron);
}

}  // namespace

// Turns each name into a pair of itself twice, with the kSinPatron pair always first. An
// occurrence of it in the list is skipped so that it appears once: A, kSinPatron, B gives
// kSinPatron, A, B. Other repeated names are kept. An empty list yields the one pair.
Valor listadoSombrasDeNombres(const fs::path& ruta, const Valor& nombres) {
  if (!nombres.esSecuencia())
    throw errorContenido(ruta, 11,
                         comun::traducidoCon("{} en lugar de una lista de nombres", {comun::valorMostrado(nombres)}));
  const auto par = [](const Valor& n) { return Valor::tupla({n, n}); };
  comun::Lista pares{par(Valor(kSinPatron))};
  for (const Valor& n : nombres.elementos())
    if (!esSinPatron(n)) pares.push_back(par(n));
  return Valor::lista(std::move(pares));
}

// Keeps the order of the compositions, so a name's index is also its composition's. An item that
// is no host object counts as one without a name and throws.
Valor nombresComposiciones(const fs::path& ruta, const Valor& composiciones) {
  if (!composiciones.esSecuencia())
    throw errorContenido(
        ruta, 9,
        comun::traducidoCon("{} en lugar de una lista de composiciones", {comun::valorMostrado(composiciones)}));
  comun::Lista nombres;
  for (const Valor& c : composiciones.elementos()) {
    const Valor* nombre = c.esObjetoHost() ? c.objetoHost().atributos.buscar(Valor("nombre")) : nullptr;
    if (!nombre)
      throw errorContenido(
          ruta, 9, comun::traducidoCon("la composición {} no tiene nombre", {std::to_string(nombres.size() + 1)}));
    // The size before this push is the number of names already taken, which is why the refusal
    // above adds one: a failure after two names speaks of composition 3.
    nombres.push_back(*nombre);
  }
  return Valor::lista(std::move(nombres));
}

namespace {

// Raised without a path or record, since the fault lies in the caller's list and not in a file.
void compruebaCuenta(const std::vector<Valor>& registros) {
  if (registros.size() != kRegistrosArchivo)
    throw comun::ErrorComplemento("Un archivo de proyecto lleva " + std::to_string(kRegistrosArchivo) +
                                  " registros, no " + std::to_string(registros.size()));
}

void escribirRegistros(comun::pickle::Escritor& escritor, const std::vector<Valor>& registros) {
  for (const Valor& r : registros) escritor.escribirRegistro(r);
}

}  // namespace

// Gives the whole stream in memory, with the same line ends and record order as
// escribirArchivoTesk().
std::string serializarArchivoTesk(const std::vector<Valor>& registros) {
  compruebaCuenta(registros);
  comun::pickle::Escritor escritor(comun::pickle::FinDeLinea::CRLF);
  escribirRegistros(escritor, registros);
  return escritor.tomarDatos();
}

namespace {

// A project file is a stream of records: its start scans as one.
comun::ClaseArchivo claseArchivoTesk() {
  return {comun::_N("un archivo de proyecto"), [](const fs::path& ruta) {
            std::ifstream f(ruta, std::ios::binary);
            std::string inicio(64 * 1024, '\0');
            f.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
            // A file shorter than 64 KiB is cut to what was read, so the scan does not meet the
            // zero padding.
            inicio.resize(static_cast<std::size_t>(f.gcount()));
            const comun::pickle::ClasesPermitidas ninguna;
            return !comun::pickle::Lector(inicio, ninguna).crudoSiguiente().empty();
          }};
}

}  // namespace

// The records go to the file as they are written, never whole in memory.
void escribirArchivoTesk(const fs::path& ruta, const std::vector<Valor>& registros) {
  std::error_code ec;
  // The overload with an error code does not throw: a path that does not exist yet gives false and
  // the save goes on.
  if (fs::is_directory(ruta, ec))
    throw ErrorArchivoTesk(ruta, 0, 0, comun::traducido("es una carpeta, no un archivo de proyecto"));
  // Checked before the target is touched, so a list of the wrong length leaves an existing file as
  // it was.
  compruebaCuenta(registros);
  try {
    comun::compruebaDeSuClase(ruta, claseArchivoTesk());
    comun::escribeArchivoAtomico(ruta, [&](const comun::pickle::Sumidero& escribe) {
      comun::pickle::Escritor escritor(comun::pickle::FinDeLinea::CRLF, escribe);
      escribirRegistros(escritor, registros);
      // Hands over what the writer still holds. It has to happen inside the callback, while the
      // sink is in use.
      escritor.vaciar();
    });
  } catch (const comun::pickle::ErrorFlujo& e) {
    throw ErrorArchivoTesk(ruta, e.registro(), e.desplazamiento(), detalleFlujo(e));
  } catch (const comun::ErrorEscrituraArchivo& e) {
    // A failed write concerns the file and not one record, hence record 0.
    throw ErrorArchivoTesk(ruta, 0, 0, e.detalle());
  }
}

}  // namespace tesk
