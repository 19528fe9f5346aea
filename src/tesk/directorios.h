#pragma once
// The host's folder finder: its installation folder (the plug-in folders lie under it) and its
// documents folder. Taken from the simulator's settings each time an object is made:
//   TESK_DIRECTORIO       installation folder; default $HOME/.local/share/Tesk
//   TESK_DIRECTORIO_DOC   documents folder;    default $HOME/Documentos/Tesk
// An empty variable counts as unset; a relative path is taken from the current folder.

#include <filesystem>

namespace tesk::directorios {

class BuscaDirectorios {
public:
  // Without a setting and without HOME there is no folder to give: throws ErrorComplemento.
  BuscaDirectorios();

  std::filesystem::path Directorio;
  std::filesystem::path DirectorioDoc;
};

}  // namespace tesk::directorios
