#pragma once
// The window-contour page: the add-on project's windows, one row each, with three check boxes that
// mark the window's jambs, lintel and sill as exceptions to the main criterion. Each click reaches
// the window at once.

#include "paneles/vistaExcepciones.h"

namespace externos {
class Proyecto;
}

namespace paneles {

// The list is there only when the project has windows.
class HojaVentanas : public VistaExcepciones {
public:
  // The page of `proyecto`, which outlives it.
  HojaVentanas(wxWindow* parent, externos::Proyecto& proyecto);

  // Rebuilds every row from the project's windows; the list is thawed whatever happens.
  void onCargarListado();
  void OnCheckBoxJamba(wxCommandEvent& event);
  void OnCheckBoxDintel(wxCommandEvent& event);
  void OnCheckBoxAlfeizar(wxCommandEvent& event);

  externos::Proyecto& proyecto;

private:
  // The sentence stays at row 3, with or without the list.
  void _init_coll_gridBagSizer4_Items(wxGridBagSizer* parent) override;
  void _init_ctrls(wxWindow* prnt);
  // The toggled box's window (found by its id) takes the box's state in `campo`.
  void marcar(wxCommandEvent& event, const char* campo);
};

}  // namespace paneles
