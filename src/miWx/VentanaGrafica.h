#pragma once
// A window showing a chart: the figure drawn to an image once, shown at its size in a scrolled area.

#include <wx/frame.h>
#include <wx/statbmp.h>

#include "graficos/Figura.h"

namespace miWx {

class VentanaGrafica : public wxFrame {
public:
  // Draws the figure first: a figure that cannot be drawn throws ErrorComplemento and opens no window.
  VentanaGrafica(wxWindow* parent, const graficos::Figura& figura, const wxString& titulo = "Gráfica");

  // The image shown.
  const wxStaticBitmap* imagen() const { return imagen_; }

private:
  wxStaticBitmap* imagen_ = nullptr;
};

// The figure drawn, as a bitmap; a figure that cannot be drawn throws ErrorComplemento.
wxBitmap mapaDe(const graficos::Figura& figura);

// The chart viewer of the add-on: a new, shown VentanaGrafica without a parent; it lives until the user
// closes it.
VentanaGrafica* mostrarGraficaEnVentana(const graficos::Figura& figura);

}  // namespace miWx
