/*
 * Builds an ordinary wxPanel and then sets its background to the white held in the shared
 * environment constants.
 */
#include "miWx/LienzoBase.h"

#include "complemento/constantesEntorno.h"

namespace miWx {

LienzoBase::LienzoBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  SetBackgroundColour(complemento::constantesEntorno().white);
}

}  // namespace miWx
