#pragma once
// The add-on's progress dialog: the toolkit's, handed to long calculations as their progress
// display, with the step the opener chooses for them (`incremento`, none until set).

#include <wx/progdlg.h>

#include "comun/BarraProgreso.h"

namespace miWx {

class VentanaAvance : public wxProgressDialog, public comun::BarraProgreso {
public:
  VentanaAvance(const wxString& title, const wxString& message, int maximum = 100, wxWindow* parent = nullptr,
                int style = wxPD_APP_MODAL | wxPD_AUTO_HIDE);

  using wxProgressDialog::Update;
  void Update(int valor) override;
  int GetValue() const override;
};

}  // namespace miWx
