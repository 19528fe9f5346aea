/*
 * Wraps a wxWidgets progress dialog that is created with the object and destroyed with it,
 * clamping updates to its range.
 */
#include "complemento/DialogoProgreso.h"

#include <wx/app.h>
#include <wx/progdlg.h>

#include <algorithm>

#include "comun/ErrorComplemento.h"

namespace complemento {

DialogoProgreso::DialogoProgreso(const std::string& titulo, const std::string& mensaje) {
  // Checked before the dialog is made, since a console-only application has no GUI to show it in.
  if (!wxTheApp || !wxTheApp->IsGUI())
    throw comun::ErrorComplemento("No se puede mostrar el diálogo de progreso: no hay aplicación gráfica iniciada");
  dialogo_ = std::make_unique<wxProgressDialog>(wxString::FromUTF8(titulo), wxString::FromUTF8(mensaje));
}

// Defined here, where wxProgressDialog is a complete type, as unique_ptr needs to delete it.
DialogoProgreso::~DialogoProgreso() = default;

// wxWidgets refuses a value outside the dialog's range.
void DialogoProgreso::Update(int valor) { dialogo_->Update(std::clamp(valor, 0, dialogo_->GetRange())); }

int DialogoProgreso::GetValue() const { return dialogo_->GetValue(); }

}  // namespace complemento
