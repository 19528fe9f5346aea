#pragma once
// A static text that rewrites the plain number it holds ("1234.5") as the reader's language writes it
// ("1.234,5", "1,234.5"), optionally followed by a unit, in one of nine text formats.

#include <wx/stattext.h>

#include <string>

namespace miWx {

class RotuloDecimal : public wxStaticText {
public:
  RotuloDecimal(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxStaticTextNameStr);

  virtual void SetFormatoTextoNormal();
  virtual void SetFormatoTextoNormalNegrita();
  virtual void SetFormatoTextoPequennaNegrita();
  virtual void SetFormatoTextoGrande();
  virtual void SetFormatoTextoMuyGrande();
  virtual void SetFormatoTextoMediano();
  virtual void SetFormatoTextoPequeno();
  virtual void SetFormatoTextoMuyPequeno();
  virtual void SetFormatoTextoTitulo();

  // Reads the label as a plain number (sign, digits, "." decimals, exponent, blanks around) and
  // writes it with `numeroDecimales` decimals through comun::formato::paraMostrar. A label that is no such
  // number, or no finite one, and a negative `numeroDecimales` throw ErrorComplemento naming the
  // label; the label is then left as it was.
  void formateaNumero(int numeroDecimales = 1);

  // Appends one blank and the unit, whatever the label holds.
  void setUnidades(const std::string& unidad = "");
};

}  // namespace miWx
