#pragma once
// The host project file (".tesk"): fourteen records of the host's object-serialisation stream, back to
// back, with Windows line ends. This layer only reads and writes records; what a missing record means
// is up to the caller.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/formatoPickle.h"

namespace tesk {

// The no-pattern entry of the host's shadow-pattern choice list.
inline constexpr const char* kSinPatron = "Sin patrón";

inline constexpr std::size_t kRegistrosArchivo = 14;
// Records 13 and 14 came later: older files end after record 12.
inline constexpr std::size_t kRegistrosObligatorios = 12;

// Names of the records, in file order (record 1 first).
const std::array<std::string_view, kRegistrosArchivo>& nombresRegistros();
// The position of each record in the list of a file's records.
struct RegistrosArchivo {
  static constexpr std::size_t kVersion = 0, kDatosAdmin = 1, kDatosGen = 2, kDatosEnvolvente = 3,
                               kDatosInstalaciones = 4, kConjuntosMedidas = 5, kDatosAnalisis = 6,
                               kLibreriaVidriosMarcos = 7, kComposiciones = 8, kDatosSombras = 9, kNombresSombras = 10,
                               kConfiguracionInforme = 11, kInformacionExtra = 12, kEsEdificioExistente = 13;
};

// A file that cannot be read or written. For a record that fails, `registro` (from 1) says which and
// `desplazamiento` the byte offset in the file where reading stopped, or kSinDesplazamiento when the
// record was read but its content is not what the host expects; both are 0 for a failure of the file
// itself.
class ErrorArchivoTesk : public comun::ErrorComplemento {
public:
  static constexpr std::size_t kSinDesplazamiento = static_cast<std::size_t>(-1);
  ErrorArchivoTesk(const std::filesystem::path& ruta, std::size_t registro, std::size_t desplazamiento,
                   const std::string& detalle);
  const std::filesystem::path& ruta() const { return ruta_; }
  std::size_t registro() const { return registro_; }
  std::size_t desplazamiento() const { return desplazamiento_; }
  // Records read before the failing one (set for a damaged record 13 or 14).
  const std::vector<comun::Valor>& registrosLeidos() const { return registrosLeidos_; }
  std::vector<comun::Valor> registrosLeidos_;

private:
  std::filesystem::path ruta_;
  std::size_t registro_;
  std::size_t desplazamiento_;
};

// A record that was read but does not hold what the host expects.
ErrorArchivoTesk errorContenido(const std::filesystem::path& ruta, std::size_t registro, const std::string& detalle);

// Reads records 1 to 12, then 13 and 14 when the data goes on; anything after record 14 is not read,
// and when there is any, a notice naming the file, its size and where it starts is added to `avisos`.
// The result holds 12, 13 or 14 records. A record that fails, or data that ends before record 12,
// throws ErrorArchivoTesk; when record 13 or 14 is damaged the records read before it travel with the
// error (registrosLeidos), so that nothing read is lost unnoticed. A folder is refused as such,
// and so is anything else that is not a regular file (a device, a pipe), which might never end.
std::vector<comun::Valor> leerArchivoTesk(const std::filesystem::path& ruta, std::vector<std::string>* avisos = nullptr);
// The same from the file's content; `ruta` only names it in errors and notices.
std::vector<comun::Valor> leerRegistrosTesk(std::string_view datos, const std::filesystem::path& ruta,
                                            std::vector<std::string>* avisos = nullptr);

// A file's records one at a time, read as leerArchivoTesk reads them (its errors too, though the
// records read before a damaged one stay with the caller), for a caller that holds one at a time.
// Reading a file, it lets go of each record's bytes once past them.
class RegistrosArchivoTesk {
public:
  explicit RegistrosArchivoTesk(const std::filesystem::path& ruta);
  // `datos` must outlive this; `ruta` only names it in errors and notices.
  RegistrosArchivoTesk(std::string_view datos, const std::filesystem::path& ruta);
  RegistrosArchivoTesk(const RegistrosArchivoTesk&) = delete;
  RegistrosArchivoTesk& operator=(const RegistrosArchivoTesk&) = delete;

  // Whether there is another record to read: the first 12 always, 13 and 14 while data remains.
  bool quedan() const;
  comun::Valor siguiente();
  std::size_t leidos() const { return lector_.registrosLeidos(); }
  // The next record's bytes, to pass over it unread (comun::pickle::Lector::crudoSiguiente); they
  // may be let go of by pasar or siguiente.
  std::string_view crudoSiguiente() const { return lector_.crudoSiguiente(); }
  void pasar(std::string_view crudo);
  // The notice of data left after record 14, once every record is read; empty when there is none.
  std::string avisoDatosSobrantes() const;

private:
  // A reader of its own file keeps only the bytes not yet read.
  void soltarLeido();

  std::string propios_;  // the bytes not yet read, when the file is read here
  std::string_view datos_;
  std::size_t inicio_ = 0;  // offset in the file of datos_'s first byte
  std::size_t tamano_;      // the file's size
  std::filesystem::path ruta_;
  comun::pickle::Lector lector_;
};

// Checks that records 1 to 12 have the shape the host reads them in: the version a text, the others
// lists, the positional ones with at least the items the host reads and lists where it reads lists.
// Anything else is a damaged file: ErrorArchivoTesk naming the record, the position and what was
// expected, before any reader meets it. Records 13 and 14 are taken as stored. Every byte text of every
// record must decode in Windows-1252: the first that does not is refused naming the record, the place
// in it and the byte.
void comprobarFormaRegistros(const std::filesystem::path& ruta, const std::vector<comun::Valor>& registros);

// The records of a file written before the last two records existed, completed as the host reads
// it: no extra information (an empty dictionary) and an existing building (True).
std::vector<comun::Valor> completarRegistros(std::vector<comun::Valor> registros);

// The host's choice list of shadow patterns from the names of record 11: the no-pattern pair
// ("Sin patrón", "Sin patrón") first, then a (name, name) pair for every other name, in order (the
// no-pattern entry, in either text kind, is not repeated). Not a list: ErrorArchivoTesk on record 11.
comun::Valor listadoSombrasDeNombres(const std::filesystem::path& ruta, const comun::Valor& nombres);
// The `nombre` of every composition of record 9, in order. A composition without one: ErrorArchivoTesk.
comun::Valor nombresComposiciones(const std::filesystem::path& ruta, const comun::Valor& composiciones);

// Writes exactly fourteen records. The file is written beside the target under a temporary name and
// renamed over it, so a save that fails leaves the target as it was.
void escribirArchivoTesk(const std::filesystem::path& ruta, const std::vector<comun::Valor>& registros);

// The bytes escribirArchivoTesk writes for these records.
std::string serializarArchivoTesk(const std::vector<comun::Valor>& registros);

}  // namespace tesk
