#pragma once
// The wizard's five-button bar: "Anterior" at the left edge; report, criteria, measure sets and
// save criterion at the right edge. Every click goes, with its event, to the operation of the same
// name of the owner window (`parent`). The images come from the image folder's subfolder of the
// host's interface language, read once for every bar of this kind.

#include <wx/bitmap.h>

#include "sustitutoMiWx/MiBitmapButton.h"
#include "miWx/LienzoBase.h"
#include "miWx/PropietarioBarra.h"

namespace miWx {

class BarraMandos : public LienzoBase {
public:
  // A parent that is no PropietarioBarra, and a missing or unreadable image, throw ErrorComplemento.
  explicit BarraMandos(wxWindow* parent);

  // The language subfolder of the images of this kind of bar.
  static const std::string& idioma();

  wxWindow* parent;
  wxBitmap imagenButtonAnterior, imagenButtonAnteriorOver;
  wxBitmap imagenButtonVerConjuntos, imagenButtonVerConjuntosOver;
  wxBitmap imagenButtonCambiarCriterios, imagenButtonCambiarCriteriosOver;
  wxBitmap imagenButtonGuardarCriterios, imagenButtonGuardarCriteriosOver;
  wxBitmap imagenButtonInforme, imagenButtonInformeOver;
  externos::MiBitmapButton* buttonAnterior = nullptr;
  externos::MiBitmapButton* buttonInforme = nullptr;
  externos::MiBitmapButton* buttonCambiarCriterios = nullptr;
  externos::MiBitmapButton* buttonVerConjuntos = nullptr;
  externos::MiBitmapButton* buttonGuardarCriterios = nullptr;

private:
  void _init_ctrls(wxWindow* parent);
  void OnButtonAnterior(wxCommandEvent& event);
  void OnButtonInforme(wxCommandEvent& event);
  void OnButtonCambiarCriterios(wxCommandEvent& event);
  void OnButtonVerConjuntos(wxCommandEvent& event);
  void OnButtonGuardarCriterios(wxCommandEvent& event);

  PropietarioBarra& propietario_;
};

}  // namespace miWx
