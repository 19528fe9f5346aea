#include "miWx/FranjaTitulo.h"

#include <wx/gbsizer.h>

#include "complemento/constantesEntorno.h"
#include "miWx/imagenesAsistente.h"

namespace miWx {

FranjaTitulo::FranjaTitulo(wxWindow* parent) : LienzoBase(parent), parent(parent) {
  // It holds a picture only: the keyboard never stops on it (Tab goes from the page to the bar).
  m_container.DisableSelfFocus();
  SetBackgroundColour(*wxWHITE);
  _init_ctrls(parent);
}

void FranjaTitulo::_init_ctrls(wxWindow*) {
  // The logo's line under the name is in the interface language: it comes from that language's folder.
  const auto carpeta = complemento::constantesEntorno().DirectorioImagenes / idiomaImagenesHost();
  imagenCabeceraArch = cargarImagen(carpeta / "logo.png");
  imagenCabeceraSize = imagenCabeceraArch.GetSize();
  auto* sizer = new wxGridBagSizer(0, 0);
  imagenCabecera = new wxStaticBitmap(this, wxID_ANY, wxBitmap(imagenCabeceraArch));
  sizer->Add(imagenCabecera, wxGBPosition(0, 2), wxGBSpan(1, 20), wxTOP | wxLEFT, 0);
  SetSizer(sizer);
  Bind(wxEVT_SIZE, &FranjaTitulo::OnSizeWindow, this);
}

void FranjaTitulo::OnSizeWindow(wxSizeEvent& event) {
  event.Skip();
  Layout();
  Refresh();
}

}  // namespace miWx
