/*
 * Makes a bar of two image buttons and hands their clicks to the owner window. It follows the
 * steps of BarraMandos (owner found from the parent, pictures loaded, buttons made, bound and
 * placed), written out one by one instead of driven by a table.
 */
#include "miWx/BarraMandosDocumento.h"

#include <wx/gbsizer.h>

#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "miWx/imagenesAsistente.h"

namespace miWx {

using complemento::_C;

// This static is separate from the one in BarraMandos: each class asks for the language at its own
// first use and then keeps the answer.
const std::string& BarraMandosDocumento::idioma() {
  static const std::string idioma = idiomaImagenesHost();
  return idioma;
}

BarraMandosDocumento::BarraMandosDocumento(wxWindow* parent)
    : LienzoBase(parent), parent(parent), propietario_(propietarioDe(parent, "BarraMandosDocumento")) {
  Centre();
  SetBackgroundColour(*wxWHITE);
  _init_ctrls(parent);
}

void BarraMandosDocumento::_init_ctrls(wxWindow*) {
  const auto carpeta = complemento::constantesEntorno().DirectorioImagenes / idioma();
  // The four pictures are loaded before the first button is made, so one that fails to load throws
  // while the bar is still empty.
  imagenButtonAnterior = cargarBitmap(carpeta / "botonAnterior.png");
  imagenButtonAnteriorOver = cargarBitmap(carpeta / "botonAnterior_Over.png");
  imagenButtonInforme = cargarBitmap(carpeta / "botonInforme.png");
  imagenButtonInformeOver = cargarBitmap(carpeta / "botonInforme_Over.png");

  auto* sizer = new wxGridBagSizer(1, 1);
  // Sized by its hover picture, whereas the report button below takes the size of its normal one.
  buttonAnterior = new externos::MiBitmapButton(this, wxID_ANY, imagenButtonAnterior, imagenButtonAnteriorOver,
                                                wxPoint(10, 20), imagenButtonAnteriorOver.GetSize());
  buttonAnterior->Bind(wxEVT_BUTTON, &BarraMandosDocumento::OnButtonAnterior, this);
  buttonAnterior->SetToolTip(wxString::FromUTF8(_C("Anterior")));
  sizer->Add(buttonAnterior, wxGBPosition(0, 0), wxDefaultSpan, wxLEFT | wxBOTTOM, 10);

  buttonInforme = new externos::MiBitmapButton(this, wxID_ANY, imagenButtonInforme, imagenButtonInformeOver,
                                               wxPoint(10, 20), imagenButtonInforme.GetSize());
  buttonInforme->Bind(wxEVT_BUTTON, &BarraMandosDocumento::OnButtonInforme, this);
  buttonInforme->SetToolTip(wxString::FromUTF8(_C("Generar informe")));
  // Columns 1 and 2 hold nothing; column 1, made growable below, takes the spare width and keeps
  // this button at the right.
  sizer->Add(buttonInforme, wxGBPosition(0, 3), wxDefaultSpan, wxRIGHT | wxBOTTOM, 10);

  sizer->AddGrowableCol(1);
  SetSizer(sizer);
}

void BarraMandosDocumento::OnButtonAnterior(wxCommandEvent& event) { propietario_.OnButtonAnterior(event); }
void BarraMandosDocumento::OnButtonInforme(wxCommandEvent& event) { propietario_.OnButtonInforme(event); }

}  // namespace miWx
