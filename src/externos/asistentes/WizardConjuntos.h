#pragma once
// The sets wizard: the improvement sets of the last scenario generation, one row each with its
// level, whether the generation reached it, the saving it gives and its measures. "Anterior" and the
// close box close it; its other buttons are hidden.

#include <wx/listctrl.h>

#include <string>
#include <vector>

#include "externos/miWx/MiStaticText.h"
#include "miWx/AsistenteBase.h"
#include "miWx/LienzoBase.h"

namespace externos {

class ConjuntoMedidaMejora;

// The body: a title and the list of the add-on project's sets (vg().proyecto; none listed before a
// generation).
class PanelConjuntos : public miWx::LienzoBase {
public:
  explicit PanelConjuntos(wxWindow* parent);

  // The row's texts of a set: name, level ("30 %"), reached ("Sí"/"No"), saving ("31,4 %"),
  // measures (names joined by ", ").
  static std::vector<std::string> textosFila(const ConjuntoMedidaMejora& conjunto);

  MiStaticText* staticTextTitulo = nullptr;
  wxListCtrl* lista = nullptr;
};

class WizardConjuntos : public miWx::AsistenteBase {
public:
  explicit WizardConjuntos(wxWindow* parent);

  PanelConjuntos& panel() const;
};

}  // namespace externos
