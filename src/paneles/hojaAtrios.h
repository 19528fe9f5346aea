#pragma once
// The courtyard page: the add-on project's façades, one row each, with a check box that marks the
// façade as facing a courtyard. Each click reaches the façade at once and the rows are built again;
// a courtyard façade's name is bold and makes courtyard insulation applicable.

#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/UltimateListCtrl.h"
#include "miWx/LienzoBase.h"

namespace externos {
class Fachada;
class Proyecto;
}

namespace interfazTesk {
class Cerramiento;
}

namespace paneles {

// The U-value column's text: rounded to two decimals (halves away from zero) and shown with two in
// the session's number style, as the windows' other figures (0.125 → "0,13", 1 → "1,00" in Spanish);
// a value that is no number in its plain text. Reading U twice when the first fails, as the list does.
std::string textoU(interfazTesk::Cerramiento& cerramiento);

class HojaAtrios : public miWx::LienzoBase {
public:
  // The page of `proyecto`, which outlives it.
  HojaAtrios(wxWindow* parent, externos::Proyecto& proyecto);

  // The title's identifier, reserved once per process.
  static wxWindowID wxID_PANEL2STATICTEXTTITULO();

  // Rebuilds every row from the project's façades (only a façade of exactly that class gets one; its
  // box is named after its place among the project's façades).
  void onCargarListadoCerramientos();
  // Writes the box's state into its façade's esPatio, gives the criteria their lists again and
  // rebuilds the rows.
  void OnCheckBox(wxCommandEvent& event);

  wxWindow* parent;
  externos::Proyecto& proyecto;
  externos::MiStaticText* staticTextTitulo = nullptr;
  externos::UltimateListCtrl* list_ctrl = nullptr;  // only when the project had façades
  wxBoxSizer* dategraphSizer = nullptr;
  wxGridBagSizer* gridBagSizer3 = nullptr;

private:
  std::vector<std::shared_ptr<externos::Fachada>> fachadas() const;
  bool hayCerramientos() const;
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer3_Items(wxGridBagSizer* parent);
  void _init_sizers();
  void _init_ctrls(wxWindow* prnt);
};

}  // namespace paneles
