#pragma once
// The add-on's fixed settings: product and folder names, its record name in the host project's
// extra-information dictionary, its folders (derived from the host's own), font face and colours.
// The fixed texts are constants; the rest is worked out once, at the first call of
// constantesEntorno(), from the host, and never changes afterwards.

#include <wx/colour.h>

#include <filesystem>
#include <optional>
#include <string>

namespace complemento {

// Name of the add-on's record in the host's extra-information dictionary, and its folder under the
// host's documents folder.
inline const std::string fabricante = "Orvel_Brivant";
inline const std::string nombreComplemento = "Orvel_Brivant";
inline const std::string url_Web = "https://www.orvel-brivant.example";
// The add-on's folder under the plug-in folder.
inline const std::string nombreCarpeta = "Orvel_Brivant";
inline const std::string tipoLetra = "Verdana";
inline const std::string textoFabricante;

struct ConstantesEntorno {
  // The host's developer-mode flag when it publishes one, true otherwise.
  bool modoDesarrollador = true;
  // "Plugins" when the flag is false, "Plugins_Orvel_Brivant" in every other case.
  std::string nombreCarpetaPlugins;
  std::filesystem::path Directorio;                    // the host's installation folder
  std::filesystem::path DirectorioImagenes;            // Directorio/<plugins>/<carpeta>/imagenes
  std::filesystem::path directorioPaqueteComplemento;  // Directorio/<plugins>/<carpeta>
  std::filesystem::path DirectorioDoc;                 // the host's documents folder
  std::filesystem::path DirectorioImagenesDoc;         // DirectorioDoc/<fabricante>/imagenes
  wxColour colorGrisClaro{230, 230, 230};
  wxColour colorGrisOscuro{115, 115, 115};  // labels and radio buttons
  wxColour colorGrisMedioOscuro{200, 200, 200};
  wxColour white{255, 255, 255};  // panel background
};

// The settings for the given host folders and developer-mode flag (nothing: the host publishes none).
ConstantesEntorno calcularConstantesEntorno(const std::filesystem::path& directorio,
                                            const std::filesystem::path& directorioDoc,
                                            std::optional<bool> modoDesarrolladorHost);

// The settings of this process, from the host's folders and flag at the first call. A failure of the
// host's folder finder reaches the caller, and the next call tries again.
const ConstantesEntorno& constantesEntorno();

}  // namespace complemento
