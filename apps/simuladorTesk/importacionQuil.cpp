/*
 * Reads a gbXML document and its Quil twin into a project created for this call, then prints to
 * the stream, in order, the elements, what the import skipped and the rating.
 */
#include "importacionQuil.h"

#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "recorrido.h"

namespace simulador {

bool importarDocumentosQuil(const std::filesystem::path& gbXML, const std::filesystem::path& quil,
                            const std::filesystem::path& carpetaImagenes, std::ostream& os) {
  interfazTesk::cargar();
  const auto proyecto = interfazTesk::Proyecto::crear();
  const auto avisos = interfazTesk::importacion::importarArchivosQuil(*proyecto, gbXML, quil, carpetaImagenes);
  os << "\n== Importación de " << gbXML.filename().string() << " y su gemelo Quil ==\n";
  escribirElementosPorFamilia(*proyecto, os);
  os << "Pasado por alto: " << avisos.size() << "\n";
  // Element and reason are printed for each notice; an empty id, an empty document and a line of 0
  // or less are left out.
  for (const auto& a : avisos)
    os << "  " << a.elemento << (a.id.empty() ? "" : " «" + a.id + "»") << (a.documento.empty() ? "" : ", " + a.documento)
       << (a.linea > 0 ? ", línea " + std::to_string(a.linea) : "") << ": " << a.motivo << "\n";
  // Must come before the rating is written and casoValido is asked, since both are read from the
  // project afterwards.
  proyecto->exportarYCalculoCalificacion();
  escribirCalificacion(*proyecto, os);
  return proyecto->casoValido();
}

}  // namespace simulador
