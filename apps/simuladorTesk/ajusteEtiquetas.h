#pragma once
// The fit check of the pictured windows: every label a person reads must show whole.

#include <wx/window.h>

#include <ostream>
#include <string>

namespace simulador {

// Counts, and writes on `os` under `nombre`, the labels shown below `ventana` that do not fit their
// place: static texts (their rectangle, and inside their parent), column headers of the add-on's
// lists and of report lists (their column, and inside the list), button labels and notebook tabs
// (all the tabs side by side within the notebook), and scrolling pages wider than their window (what
// lies right of it is cut; pages scroll down only). Other top-level windows are not entered.
int etiquetasQueNoCaben(wxWindow* ventana, const std::string& nombre, std::ostream& os);

}  // namespace simulador
