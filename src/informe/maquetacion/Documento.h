#pragma once
// A document: a page size, four margins, one frame per page inside them, and a build that lays a
// story out page after page and writes the PDF. The PDF goes to a temporary file as it is made, which
// replaces the target only when the whole build has succeeded (comun::escribeArchivoAtomico: a failed
// write names the system's reason; any failure leaves the target as it was).

#include <filesystem>
#include <functional>
#include <string_view>

#include "informe/maquetacion/Flowable.h"
#include "informe/maquetacion/Lienzo.h"

namespace maquetacion {

class Documento {
public:
  explicit Documento(std::filesystem::path destino, Tamano pagina = A4);

  double leftMargin = 72.0;
  double rightMargin = 72.0;
  double topMargin = 72.0;
  double bottomMargin = 72.0;
  // Whether the layout record keeps every item, table row and line drawn (for checks; a long
  // document's record grows with it); without, it keeps the page counts only.
  bool registrar = true;

  // Called at the start of each page, before its items are drawn.
  using CallbackPagina = std::function<void(Lienzo&, const Documento&)>;

  // Lays the story out and writes the file. Items go from the top of the frame down, centred
  // across it; an item that does not fit is split or moved to the next page, and so is one kept with
  // what follows when they do not fit together (Flowable::keepWithNext); a page break starts a
  // new page when the next item comes, unless the page holds nothing but space (no blank pages).
  // Throws ErrorMaquetacion when an item cannot fit in an empty frame, and whatever an item or a
  // callback throws; the target is then left as it was.
  void build(const Story& story, const CallbackPagina& firstPage = {}, const CallbackPagina& laterPages = {});

  const RegistroMaquetacion& registro() const { return registro_; }

private:
  // The layout, its PDF handed to `escribe` in pieces.
  void componer(const Story& story, const CallbackPagina& firstPage, const CallbackPagina& laterPages,
                const std::function<void(std::string_view)>& escribe);

  std::filesystem::path destino_;
  Tamano pagina_;
  RegistroMaquetacion registro_;
};

}  // namespace maquetacion
