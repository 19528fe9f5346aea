#pragma once
// The refusals of a window said in words: every refused entry of its fields (MiTextCtrl) and of its
// editable lists (the open edit's and the cells keeping a refused text), a line each, in the error
// colour. It is the last row of its window's sizer, under everything the person clicks: hidden while
// there is none; when it shows, changes or hides, the window grows or shrinks by the room it needs
// past what the other rows leave free, so no other control moves or changes size; down to the bottom
// of its display's work area at most, the reasons that do not fit counted in a last line. The first
// reason is always said: where the display's edge leaves too little room for it, the line goes over
// the window's rows and the window grows up by the line's row, so that nothing else shows elsewhere
// on the screen. It follows EVT_RECHAZOS_CAMBIADOS of its window's own fields; a window opened from
// it (a child top-level window) says its refusals in a line of its own.

#include <string>
#include <vector>

#include "sustitutoMiWx/MiStaticText.h"

namespace externos {

class LineaRechazos : public MiStaticText {
public:
  // The line of the top-level window of `parent`, `ancho` pixels wide (wrapped to it). It first says
  // the refusals once the window is built (the next turn of the event loop).
  LineaRechazos(wxWindow* parent, int ancho);

  // The refusal lines of the window now, in its order of windows, fields first within a window.
  std::vector<std::string> motivos() const;

  // Color of the text.
  static const wxColour colorTexto;

private:
  void pedirActualizacion();
  void actualizar();

  wxWindow* ventana_;
  bool pendiente_ = false;
  int crecido_ = 0;  // the height the window grew by for the line
  bool arriba_ = false;  // the line over the window's rows, which grew up by crecido_
  int flagsFila_ = 0, bordeFila_ = 0;  // the line's row under the window's rows, as the window made it
};

}  // namespace externos
