#pragma once
// The add-on's radio button: its text in the add-on's 10-point face and dark grey from the start,
// with six presets of size and weight, each growing the button to its text. Pages find it among
// their children by its class name.

#include <wx/radiobut.h>

#include "sustitutoMiWx/formatoTexto.h"

namespace miWx {

class BotonOpcion : public wxRadioButton {
public:
  BotonOpcion(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxRadioButtonNameStr);

  virtual void SetFormatoTextoNormal();
  virtual void SetFormatoPequeno();
  virtual void SetFormatoTextoNormalNegrita();
  virtual void SetFormatoTextoGrande();
  virtual void SetFormatoTextoMuyGrande();
  virtual void SetFormatoTextoTitulo();

private:
  // The preset's face and colour, the button grown to what its text then needs.
  void formato(externos::FormatoTexto f);

  wxSize margen_;

  wxDECLARE_ABSTRACT_CLASS(BotonOpcion);
};

// GTK keeps one button of a radio group chosen and ignores SetValue(false). A group that must be able
// to show no choice gets a hidden button of its own (`ninguno`, created right after the group's last
// button): setting a chosen button to false chooses that one instead. Setting true chooses `boton`.
void fijarValorOpcion(wxRadioButton& boton, bool valor, wxRadioButton& ninguno);

// The hidden button of a group, made by its creator right after the group's last button.
wxRadioButton* botonNinguno(wxWindow* parent);

}  // namespace miWx
