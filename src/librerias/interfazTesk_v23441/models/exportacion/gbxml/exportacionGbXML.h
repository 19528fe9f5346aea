#pragma once
// The gbXML 6.01 document of a project: its root, the element writers of the model's objects and the
// document written into a folder.

#include <array>
#include <cstdint>
#include <random>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace modelosBase {
class Model;
}

namespace interfazTesk {
class Proyecto;
class Hueco;
}  // namespace interfazTesk

namespace interfazTesk::gbxml {

// The seed of the surfaces' random origins when the caller gives none: the same project and options
// give the same document.
inline constexpr std::uint64_t kSemillaGbXML = 52016;

// CreatedBy's date when the caller gives none: a fixed instant (the epoch, as `textoIsoMadrid` writes it),
// so that two runs export the same bytes.
inline constexpr std::string_view kFechaGbXML = "1970-01-01T01:00:00+01:00";

struct OpcionesGbXML {
  std::optional<std::string> fecha{};    // CreatedBy's date; kFechaGbXML when none
  std::optional<bool> coordenadas{};     // geometry points; the module's flag when none
  std::optional<std::uint64_t> semilla{};  // of the surfaces' random origins; kSemillaGbXML when none
};

// What the writers of one export share: the tree toolkit and the export's settings.
class EtGbXML : public xml::ET {
public:
  explicit EtGbXML(const OpcionesGbXML& opciones = {});
  const std::string& fecha() const { return fecha_; }
  bool coordenadas() const { return coordenadas_; }
  // A number from 0 up to 100.
  virtual double aleatorio() { return std::uniform_real_distribution<double>(0.0, 100.0)(azar_); }
  // What was left out of the document and why.
  void avisa(std::string aviso) { avisos_.push_back(std::move(aviso)); }
  const std::vector<std::string>& avisos() const { return avisos_; }

private:
  std::string fecha_;
  bool coordenadas_;
  std::mt19937_64 azar_;
  std::vector<std::string> avisos_;
};

// "gbXML" with the gbXML namespace as default namespace, xhtml/xsi/xsd/other declared, the schema
// location and the unit, version and reference-location attributes.
xml::Documento getRootGbXML();

// Writes `objeto` with the writer of its class (its own, else the first ancestor's in lookup order);
// the project writes its body under `elementoPadre` (the Campus) and `root`; opaque elements and
// installations under the parent they are given; a class without a writer writes nothing.
void exportarAGbXML(const modelosBase::Model& objeto, const xml::Elemento& elementoPadre, EtGbXML& et,
                    const xml::Elemento& root = {});

// An opening's WindowType, for the document level.
void exportarWindowType(const Hueco& hueco, const xml::Elemento& elementoPadre, EtGbXML& et);

// Where the wall writer puts an opening: its corners (x, y, z in metres) and the offset (u, v) of its
// lower-left corner from the wall's, along and up the wall.
struct ColocacionHueco {
  std::array<std::array<double, 3>, 4> vertices;
  double u = 0, v = 0;
};
// An opening's Opening inside its wall's Surface. Width and Height are the opening's dimensions, or
// √superficie both when it has neither; nothing is stored on the opening.
void exportarOpening(const Hueco& hueco, const xml::Elemento& surface, EtGbXML& et, const ColocacionHueco& colocacion);

// A document written and what was left out of it, for the user.
struct DocumentoEscrito {
  std::filesystem::path archivo;
  std::vector<std::string> avisos;
};

// The project's document as `carpeta/nombreArchivo` (UTF-8, indented), built whole in memory and then
// put over the target in one step: any failure leaves an earlier file untouched. `nombreArchivo` must
// be a plain file name and `carpeta` an existing folder.
DocumentoEscrito exportarDocumentoGbXML(const Proyecto& proyecto, const std::filesystem::path& carpeta,
                                        const std::string& nombreArchivo, const OpcionesGbXML& opciones = {});

// "{name}.gbxml" from the project's administrative name (xml::nombreDocumento): never the name of the
// project's Quil document, so that both go into one folder.
std::string nombreArchivoGbXML(const Proyecto& proyecto, const std::filesystem::path& carpeta);

}  // namespace interfazTesk::gbxml
