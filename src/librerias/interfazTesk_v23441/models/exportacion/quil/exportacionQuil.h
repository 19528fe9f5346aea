#pragma once
// The Quil XML document of a project: its root, the element writers of the model's objects and the
// document with its pictures written into a folder.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace modelosBase {
class Model;
}

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::quil {

// The toolkit the writers receive: the element tree and the sink of the pictures that go beside the
// document (a later picture of the same name replaces the earlier one).
class EtQuil : public xml::ET {
public:
  struct Archivo {
    std::string nombre;  // a bare file name
    std::string datos;
  };
  void guardaImagen(std::string nombre, std::string datos);
  const std::vector<Archivo>& imagenes() const { return imagenes_; }

private:
  std::vector<Archivo> imagenes_;
};

// "Quilxml" with the Quil namespace as default namespace, xhtml/xsi/xsd declared, the schema
// location and the unit and version attributes. Every project gets the same root.
xml::Documento getRootXML();

// Writes `objeto` under `elementoPadre` with the writer of its class: its own, else that of the first
// ancestor in lookup order that has one; a class with none writes nothing.
void exportarAXML(const modelosBase::Model& objeto, const xml::Elemento& elementoPadre, EtQuil& et);

// The writers by class name; each file of writers adds its own.
using Escritor = std::function<void(const modelosBase::Model&, const xml::Elemento&, EtQuil&)>;
struct TablaEscritores;
void anadirEscritoresRegistros(TablaEscritores& tabla);
void anadirEscritoresConstrucciones(TablaEscritores& tabla);
void anadirEscritoresSombrasPuentesMateriales(TablaEscritores& tabla);
void anadirEscritoresHuecos(TablaEscritores& tabla);
void anadirEscritoresInstalaciones(TablaEscritores& tabla);

// What an export wrote.
struct ArchivosQuil {
  std::filesystem::path documento;
  std::vector<std::filesystem::path> imagenes;  // under carpeta/source
};

// The project's document as `carpeta/nombreArchivo` (UTF-8, indented) and its pictures in
// `carpeta/source`. Everything is built in memory first; the pictures then the document replace their
// files in one step, so a failure leaves the files of an earlier export untouched. `nombreArchivo`
// must be a plain file name and `carpeta` an existing folder; a file named "source" there is refused.
ArchivosQuil exportarDocumentoQuil(const Proyecto& proyecto, const std::filesystem::path& carpeta,
                                   const std::string& nombreArchivo);

// "{name}.xml" from the project's administrative name (xml::nombreDocumento).
std::string nombreArchivoQuil(const Proyecto& proyecto, const std::filesystem::path& carpeta);

}  // namespace interfazTesk::quil
