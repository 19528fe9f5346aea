/*
 * Joins the two bases: calls made through comun::BarraProgreso reach the toolkit's dialog, by
 * qualified names because unqualified ones would call themselves.
 */
#include "miWx/VentanaAvance.h"

namespace miWx {

VentanaAvance::VentanaAvance(const wxString& title, const wxString& message, int maximum, wxWindow* parent,
                             int style)
    : wxProgressDialog(title, message, maximum, parent, style) {}

void VentanaAvance::Update(int valor) { wxProgressDialog::Update(valor); }

int VentanaAvance::GetValue() const { return wxProgressDialog::GetValue(); }

}  // namespace miWx
