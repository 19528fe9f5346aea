/*
 * Draws the figure to a PNG in memory, decodes it to a bitmap and puts that in a scrolled area.
 * The picture is made once, so later changes to the figure do not show.
 */
#include "miWx/VentanaGrafica.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <string>

#include "comun/ErrorComplemento.h"
#include "graficos/renderizadorPLplot.h"

namespace miWx {

wxBitmap mapaDe(const graficos::Figura& figura) {
  const std::string png = graficos::imagenPNG(figura);
  // The stream reads straight from the string's memory, so png must outlive it.
  wxMemoryInputStream flujo(png.data(), png.size());
  // The picture's reader, whether or not a window of the wizard has loaded its images before.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  wxImage imagen;
  if (!imagen.LoadFile(flujo, wxBITMAP_TYPE_PNG)) throw comun::ErrorComplemento("No se puede mostrar la gráfica");
  return wxBitmap(imagen);
}

VentanaGrafica::VentanaGrafica(wxWindow* parent, const graficos::Figura& figura, const wxString& titulo) {
  const wxBitmap mapa = mapaDe(figura);
  Create(parent, wxID_ANY, titulo);
  auto* area = new wxScrolledWindow(this);
  imagen_ = new wxStaticBitmap(area, wxID_ANY, mapa);
  auto* caja = new wxBoxSizer(wxVERTICAL);
  caja->Add(imagen_);
  area->SetSizer(caja);
  area->SetScrollRate(10, 10);
  area->SetVirtualSize(mapa.GetWidth(), mapa.GetHeight());
  // Each side is capped at 900 pixels: a 1200 by 600 picture opens at 900 by 600 and scrolls
  // sideways.
  SetClientSize(std::min(mapa.GetWidth(), 900), std::min(mapa.GetHeight(), 900));
}

VentanaGrafica* mostrarGraficaEnVentana(const graficos::Figura& figura) {
  auto* ventana = new VentanaGrafica(nullptr, figura);
  ventana->Show();
  // The pointer does not own the window: wxWidgets destroys the frame when it closes, so do not
  // use it after that.
  return ventana;
}

}  // namespace miWx
