#pragma once
// The sets wizard: the improvement sets of the last scenario generation with their level, whether the
// generation reached it, the saving it gives, their measures with their prices, one row per measure,
// and their totals. "Anterior" and the close box close it; its other buttons are hidden.

#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include <optional>
#include <string>
#include <vector>

#include "modeloComplemento/puntosConjuntos.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "miWx/AsistenteBase.h"
#include "miWx/LienzoBase.h"

namespace externos {

class ConjuntoMedidaMejora;
class Proyecto;

// The body: a title, the list of the project's sets (none listed before a generation) and the chart of
// the combinations its search rated (escenarios::figuraConjuntos of `puntos`).
class PanelConjuntos : public miWx::LienzoBase {
public:
  PanelConjuntos(wxWindow* parent, const Proyecto& proyecto);

  // The rows of a set, each of seven texts: one per measure (ConjuntoMedidaMejora::medidasValoradas, for
  // the dwellings of `proyecto`), on the first the set's name, level ("30 %"), reached ("Sí"/"No") and
  // saving ("31,4 %"), empty on the others, then the measure's name, its price ("12.345,67 €", "-"
  // without one) and how the price is made ("147,17 €/m² × 95,40 m²", empty for the host's
  // investment); after them a row "Total" with the sum of the prices shown. A set without measures:
  // its first row alone; a reached level not offered: its first row naming the level that covers it
  // ("No se ofrece: el Nivel 2") and a row saying why.
  static std::vector<std::vector<std::string>> filas(const ConjuntoMedidaMejora& conjunto, const Proyecto& proyecto);
  // What its chart draws: the plan's search with each offered level at the price its rows total (a
  // price typed in the host moves its star and its combination), as the report's chart; none without
  // a plan or a rated combination.
  static std::optional<escenarios::PuntosConjuntos> puntos(const Proyecto& proyecto);

  MiStaticText* staticTextTitulo = nullptr;
  wxListCtrl* lista = nullptr;
  wxStaticBitmap* grafica = nullptr;  // the cost–saving chart of the last generation; none before one
};

class WizardConjuntos : public miWx::AsistenteBase {
public:
  WizardConjuntos(wxWindow* parent, const Proyecto& proyecto);

  PanelConjuntos& panel() const;
};

}  // namespace externos
