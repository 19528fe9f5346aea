#pragma once
// The two-button bar of a wizard step whose next action is the report: "Anterior" at the left edge,
// "Generar informe" at the right edge. Clicks go to the owner window (`parent`) as in BarraMandos;
// the images come from the same language subfolder, read once for every bar of this kind.

#include <wx/bitmap.h>

#include "sustitutoMiWx/MiBitmapButton.h"
#include "miWx/LienzoBase.h"
#include "miWx/PropietarioBarra.h"

namespace miWx {

class BarraMandosDocumento : public LienzoBase {
public:
  // A parent that is no PropietarioBarra, and a missing or unreadable image, throw ErrorComplemento.
  explicit BarraMandosDocumento(wxWindow* parent);

  static const std::string& idioma();

  wxWindow* parent;
  wxBitmap imagenButtonAnterior, imagenButtonAnteriorOver;
  wxBitmap imagenButtonInforme, imagenButtonInformeOver;
  externos::MiBitmapButton* buttonAnterior = nullptr;
  externos::MiBitmapButton* buttonInforme = nullptr;

private:
  void _init_ctrls(wxWindow* parent);
  void OnButtonAnterior(wxCommandEvent& event);
  void OnButtonInforme(wxCommandEvent& event);

  PropietarioBarra& propietario_;
};

}  // namespace miWx
