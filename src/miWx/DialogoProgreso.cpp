#include "miWx/DialogoProgreso.h"

#include <wx/app.h>
#include <wx/progdlg.h>

#include <algorithm>

#include "comun/ErrorComplemento.h"

namespace complemento {

DialogoProgreso::DialogoProgreso(const std::string& titulo, const std::string& mensaje, Reloj reloj)
    : reloj_(std::move(reloj)) {
  if (!wxTheApp || !wxTheApp->IsGUI())
    throw comun::ErrorComplemento("No se puede mostrar el diálogo de progreso: no hay aplicación gráfica iniciada");
  dialogo_ = std::make_unique<wxProgressDialog>(wxString::FromUTF8(titulo), wxString::FromUTF8(mensaje));
  ultima_ = reloj_();
}

DialogoProgreso::~DialogoProgreso() = default;

// wxWidgets refuses a value outside the dialog's range.
void DialogoProgreso::Update(int valor) {
  valor = std::clamp(valor, 0, dialogo_->GetRange());
  const auto ahora = reloj_();
  if (valor == dialogo_->GetValue() && ahora - ultima_ < kIntervaloRepeticion) return;
  ultima_ = ahora;
  ++actualizaciones_;
  dialogo_->Update(valor);
}

int DialogoProgreso::GetValue() const { return dialogo_->GetValue(); }

}  // namespace complemento
