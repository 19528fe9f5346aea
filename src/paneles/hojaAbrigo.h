#pragma once
// The insulation-position page: for walls and for roofs, one radio button per position (exterior,
// interior, air cavity), each bound to the add-on project's flag of its window name. Load and take
// go through the page's BotonOpcion children.

#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include "sustitutoMiWx/MiStaticText.h"
#include "miWx/BotonOpcion.h"
#include "miWx/LienzoBase.h"
#include "paneles/paginaConDatos.h"

namespace externos {
class Proyecto;
}

namespace paneles {

class HojaAbrigo : public miWx::LienzoBase, public PaginaConDatos {
public:
  // The page of `proyecto`, which outlives it.
  HojaAbrigo(wxWindow* parent, externos::Proyecto& proyecto);

  // The identifier of the page's texts, reserved once per process.
  static wxWindowID wxID_PANEL2NUMVIVIENDASTITULO();

  // Each button from its project flag (a flag the project lacks: the button is skipped).
  void cargarDatos() override;
  // Each project flag from its button.
  void cogerDatos() override;

  wxWindow* parent;
  externos::Proyecto& proyecto;
  externos::MiStaticText* staticTextEligeOpcion = nullptr;
  externos::MiStaticText* staticTextAislamientoMuros = nullptr;
  externos::MiStaticText* staticTextAislamientoCubiertas = nullptr;
  externos::MiStaticText* staticTextTexto5 = nullptr;
  externos::MiStaticText* staticTextExterior = nullptr;
  externos::MiStaticText* staticTextInterior = nullptr;
  externos::MiStaticText* staticTextCamara = nullptr;
  miWx::BotonOpcion* tieneAislamientoFachadasExterior = nullptr;
  miWx::BotonOpcion* tieneAislamientoFachadasInterior = nullptr;
  miWx::BotonOpcion* tieneAislamientoFachadasCamara = nullptr;
  miWx::BotonOpcion* tieneAislamientoCubiertasExterior = nullptr;
  miWx::BotonOpcion* tieneAislamientoCubiertasInterior = nullptr;
  miWx::BotonOpcion* tieneAislamientoCubiertasCamara = nullptr;
  // Hidden: chosen when a group's flags are all false.
  wxRadioButton* ningunoFachadas = nullptr;
  wxRadioButton* ningunoCubiertas = nullptr;
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer1 = nullptr;

private:
  void _init_ctrls(wxWindow* prnt);
  void _init_sizers();
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer1_Items(wxGridBagSizer* parent);
  wxRadioButton& ningunoDe(const miWx::BotonOpcion& boton) const;
};

}  // namespace paneles
