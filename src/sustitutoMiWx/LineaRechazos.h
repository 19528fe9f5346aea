#pragma once
// The refusals of a window said in words: every refused entry of its fields (MiTextCtrl) and of its
// editable lists (the open edit's and the cells keeping a refused text), a line each, in the error
// colour, under the window's page. Hidden while there is none; the window is laid out again (and
// grown to fit) when it shows, changes or hides. It follows EVT_RECHAZOS_CAMBIADOS in its window.

#include <string>
#include <vector>

#include "sustitutoMiWx/MiStaticText.h"

namespace externos {

class LineaRechazos : public MiStaticText {
public:
  // The line of the top-level window of `parent`, `ancho` pixels wide (wrapped to it).
  LineaRechazos(wxWindow* parent, int ancho);

  // The refusal lines of the window now, in its order of windows, fields first within a window.
  std::vector<std::string> motivos() const;

  // Color of the text.
  static const wxColour colorTexto;

private:
  void actualizar();

  wxWindow* ventana_;
  bool pendiente_ = false;
};

}  // namespace externos
