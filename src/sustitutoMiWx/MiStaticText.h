#pragma once
// The add-on's static text: four text formats, and a text that wraps to the width it was given
// (GTK does not wrap by itself) and never asks for less room than its text needs.

#include <wx/stattext.h>

namespace externos {

class MiStaticText : public wxStaticText {
public:
  MiStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxStaticTextNameStr);

  void SetFormatoTextoNormal();
  void SetFormatoTextoNormalNegrita();
  void SetFormatoTextoTitulo();
  void SetFormatoTextoMediano2();
  void SetFormatoTextoGrande();

  // A new text, wrapped as the first one.
  void SetLabel(const wxString& label) override;

  // The text as given, before wrapping.
  const wxString& textoOriginal() const { return texto_; }

  // The room the wrapped text takes in the current font.
  wxSize medidaTexto() const;

private:
  void ajustar();

  wxString texto_;
  wxSize tamanoPedido_;
  bool ajustando_ = false;
};

}  // namespace externos
