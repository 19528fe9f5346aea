#pragma once
// What a button bar needs of the window that owns it: one operation per button, called with the
// click's event. An operation the owner does not handle reports a programming error naming it.

#include <wx/event.h>

#include <string_view>

namespace miWx {

class PropietarioBarra {
public:
  virtual ~PropietarioBarra() = default;

  virtual void OnButtonAnterior(wxCommandEvent& event);
  virtual void OnButtonInforme(wxCommandEvent& event);
  virtual void OnButtonCambiarCriterios(wxCommandEvent& event);
  virtual void OnButtonVerConjuntos(wxCommandEvent& event);
  virtual void OnButtonGuardarCriterios(wxCommandEvent& event);

protected:
  static void sinAtender(std::string_view operacion);
};

// The owner of a bar built on `parent`; a parent that is no owner throws ErrorComplemento.
PropietarioBarra& propietarioDe(wxWindow* parent, std::string_view barra);

}  // namespace miWx
