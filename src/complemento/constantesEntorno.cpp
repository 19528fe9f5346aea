/*
 * Derives the add-on's folders from the host's two folders and its developer flag. The calculation
 * is a plain function of its arguments, while constantesEntorno feeds it the host's values once
 * and keeps the result.
 */
#include "complemento/constantesEntorno.h"

#include "tesk/directorios.h"
#include "tesk/modoDesarrollador.h"

namespace complemento {

ConstantesEntorno calcularConstantesEntorno(const std::filesystem::path& directorio,
                                            const std::filesystem::path& directorioDoc,
                                            std::optional<bool> modoDesarrolladorHost) {
  ConstantesEntorno c;
  c.modoDesarrollador = modoDesarrolladorHost.value_or(true);
  c.nombreCarpetaPlugins = c.modoDesarrollador ? "Plugins_Orvel_Brivant" : "Plugins";
  c.Directorio = directorio;
  // With "/opt/host" and a flag of false this gives "/opt/host/Plugins/Orvel_Brivant"; the images
  // folder hangs from it, so it must be set first.
  c.directorioPaqueteComplemento = directorio / c.nombreCarpetaPlugins / nombreCarpeta;
  c.DirectorioImagenes = c.directorioPaqueteComplemento / "imagenes";
  c.DirectorioDoc = directorioDoc;
  c.DirectorioImagenesDoc = directorioDoc / fabricante / "imagenes";
  return c;
}

const ConstantesEntorno& constantesEntorno() {
  // A static's initialiser runs once, and one that throws leaves it uninitialised for the next
  // call.
  static const ConstantesEntorno c = [] {
    // One finder per folder, as the host's module is used.
    return calcularConstantesEntorno(tesk::directorios::BuscaDirectorios().Directorio,
                                     tesk::directorios::BuscaDirectorios().DirectorioDoc,
                                     tesk::modoDesarrollador());
  }();
  return c;
}

}  // namespace complemento
