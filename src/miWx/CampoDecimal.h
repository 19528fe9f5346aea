#pragma once
// The add-on's entry field for a decimal number: "," or "." as decimal mark and, when it was given
// an error message, bounds on the value.

#include <optional>
#include <string>

#include "comun/Valor.h"
#include "externos/miWx/MiTextCtrl.h"

namespace miWx {

struct LimitesCampoDecimal {
  std::optional<double> mayorQ = std::nullopt;        // the number must be greater
  std::optional<double> menorQ = std::nullopt;        // the number must be less
  std::optional<double> mayorOIgualQ = std::nullopt;  // the number must be greater or equal
  std::optional<double> menorOIgualQ = std::nullopt;  // the number must be less or equal
};

class CampoDecimal : public externos::MiTextCtrl {
public:
  // The bounds stay here; the error message and `puedeSerVacio` go on to MiTextCtrl.
  CampoDecimal(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = wxTextCtrlNameStr, externos::OpcionesMiTextCtrl opciones = {},
               LimitesCampoDecimal limites = {});

  // The entry as a value. Without an error message: the number when the text reads as a finite
  // number, else the text with its commas turned into points. With one: the number when it meets
  // every bound set, else none. (GetValue() keeps giving the text.)
  comun::Valor valor() const;

  // None stays none; a text becomes its finite number ("," or "." as decimal mark), or else the
  // text with every "," turned into ".".
  static comun::Valor convertirEnFloat(const comun::Valor& valor);

  std::optional<double> mayorQ;
  std::optional<double> menorQ;
  std::optional<double> mayorOIgualQ;
  std::optional<double> menorOIgualQ;

private:
  wxDECLARE_ABSTRACT_CLASS(CampoDecimal);
};

}  // namespace miWx
