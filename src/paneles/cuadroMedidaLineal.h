#pragma once
// The balcony-length dialog: how many metres of a floor-edge bridge lie on a balcony. An accepted
// length marks the bridge a balcony and is written to it, which passes it on; the page that opened
// the dialog then rebuilds its list. Any other way out (the close box, "Cancelar", Escape) leaves the
// bridge as it was and the page showing it so, asking first when the field shows another length than
// it opened with. Every way out gives the opener its modality back. The field marks while typing what
// accepting would refuse, with the same line as its tooltip and in words under the buttons.

#include <wx/bitmap.h>
#include <wx/sizer.h>

#include <memory>

#include "sustitutoMiWx/MiBitmapButton.h"
#include "sustitutoMiWx/MiFrame.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/MiTextCtrl.h"

namespace externos {
class PuenteTermico;
}

namespace paneles {

class HojaMiradores;

class CuadroMedidaLineal : public externos::MiFrame {
public:
  // The dialog of `puente`, a bridge of the page's list. Built hidden.
  CuadroMedidaLineal(HojaMiradores* parent, std::shared_ptr<externos::PuenteTermico> puente);

  void OnAceptar(wxCommandEvent& event);
  void OnCancelar(wxCommandEvent& event);
  // The one way out: modality released, the dialog destroyed, the opener made modal again.
  void OnCloseWindow(wxCloseEvent* event);
  // Whether the dialog may drop its field: unchanged, or the person said yes to the question (on No
  // the keyboard goes back where the person was; `boton`: the button clicked to leave).
  bool puedeDescartar(const wxWindow* boton = nullptr);

  HojaMiradores* parent;
  std::shared_ptr<externos::PuenteTermico> puenteTermico;
  externos::MiStaticText* nombreText = nullptr;
  externos::MiTextCtrl* nombreCuadro = nullptr;
  externos::MiBitmapButton* buttonAceptar = nullptr;
  externos::MiBitmapButton* buttonCancelar = nullptr;
  wxBitmap imagenButtonAceptar, imagenButtonAceptarOver, imagenButtonCancelar, imagenButtonCancelarOver;
  wxBoxSizer* vbox = nullptr;

private:
  void _init_ctrls(wxWindow* parent);
  wxString textoInicial_;
  bool cerrado_ = false;
  bool aceptado_ = false;
};

}  // namespace paneles
