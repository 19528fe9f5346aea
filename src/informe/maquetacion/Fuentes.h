#pragma once
// The engine's registry of TrueType faces and families, process-wide. Text is laid out by pango on
// a private fontconfig that holds the registered files only, so nothing but those faces is used.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace maquetacion {

// Folders in which a bare file name is looked for, in order (exact name, then any letter case).
void setRutasBusquedaFuentes(std::vector<std::filesystem::path> rutas);

// Registers `nombre` from a full path or a bare file name. Throws ErrorMaquetacion when the file is
// not found or is no readable TrueType font; registering a name again replaces its file. A file is
// read once until the faces are forgotten.
void registrarFuente(const std::string& nombre, const std::filesystem::path& archivo);

// Declares a family: its regular, bold, italic and bold-italic member faces.
void registrarFamilia(const std::string& nombre, const std::string& normal, const std::string& negrita,
                      const std::string& cursiva, const std::string& negritaCursiva);

bool estaRegistrada(const std::string& nombre);
// The file that serves a registered face (throws when the name is unknown).
std::filesystem::path archivoFuente(const std::string& nombre);

// The face that shows `nombre` in bold and/or italic: through the family it names or belongs to (a
// face of a family keeps its own weight and slant); the face itself when no family covers it.
std::string resolverFuente(const std::string& nombre, bool negrita, bool cursiva);

// Faces and families forgotten (tests).
void olvidarFuentes();

namespace detalle {
// The pango context of the registered faces, made again only when their files are not those it
// was made of.
PangoContext* contexto();
// How many contexts the process has made (tests).
std::size_t contextosHechos();
// A new description of a registered face at `tamano` points; throws ErrorMaquetacion naming an
// unknown face.
PangoFontDescription* descripcion(const std::string& nombre, double tamano);
}  // namespace detalle

}  // namespace maquetacion
