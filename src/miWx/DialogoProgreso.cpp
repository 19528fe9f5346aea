#include "miWx/DialogoProgreso.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <algorithm>

#include "comun/ErrorComplemento.h"

namespace complemento {

namespace {

// The display's own work handed out: the windows' paints and sizes, never a person's input. A few
// rounds with a pause between them let the display server send what it owes (a window mapped, the
// area a closed window uncovers).
void atenderPantalla() {
  for (int ronda = 0; ronda < 5; ++ronda) {
    if (auto* bucle = wxEventLoopBase::GetActive()) bucle->YieldFor(wxEVT_CATEGORY_UI);
    wxMilliSleep(10);
  }
}

}  // namespace

DialogoProgreso::DialogoProgreso(const std::string& titulo, const std::string& mensaje, Reloj reloj)
    : reloj_(std::move(reloj)) {
  if (!wxTheApp || !wxTheApp->IsGUI())
    throw comun::ErrorComplemento("No se puede mostrar el diálogo de progreso: no hay aplicación gráfica iniciada");
  // The work after this holds the loop: whatever a question just answered left on the display is
  // painted over first, and the box is painted whole before the work starts.
  atenderPantalla();
  dialogo_ = std::make_unique<wxProgressDialog>(wxString::FromUTF8(titulo), wxString::FromUTF8(mensaje));
  pintarEntero();
  ultima_ = reloj_();
}

void DialogoProgreso::pintarEntero() {
  atenderPantalla();
  dialogo_->Update();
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

bool DialogoProgreso::preguntar(const std::function<bool()>& pregunta) {
  dialogo_->Hide();
  atenderPantalla();
  const bool respuesta = pregunta();
  dialogo_->Show();
  pintarEntero();
  return respuesta;
}

}  // namespace complemento
