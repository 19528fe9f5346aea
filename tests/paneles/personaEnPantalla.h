#pragma once
// A person at the virtual display: the pointer moved to a control's place and clicked, keys typed,
// as the panel tests drive the windows with real input.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <optional>
#include <string>

#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "miWx/ayudaGrafica.h"
#include "paneles/textosWx.h"

namespace paneles::pruebas {

using miWx::pruebas::esperarHasta;
// Until the display is quiet.
inline void esperar() { miWx::pruebas::procesarEventos(); }

// A click in a window gives it the keyboard: the window manager's work, and the virtual display runs
// none. GTK asks the X server itself when there is no manager (gtk_window_present, loaded into the
// process with the toolkit).
inline void darTeclado(wxTopLevelWindow* ventana) {
  using Presentar = void (*)(void*, unsigned int);
  static const auto presentar = reinterpret_cast<Presentar>(::dlsym(RTLD_DEFAULT, "gtk_window_present_with_time"));
  if (!ventana || ventana->IsActive() || !presentar) return;
  presentar(ventana->GetHandle(), 0);
  esperarHasta([&] { return ventana->IsActive(); }, "the keyboard in " + ventana->GetTitle().utf8_string());
}

class Persona {
public:
  // The pointer moved to where the control shows, after checking a person could reach it there:
  // shown, enabled, in an enabled window, and the window under the pointer is the control (or one of
  // its parts).
  void apuntar(wxWindow* control, std::optional<wxPoint> dentro = std::nullopt) {
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->IsShownOnScreen()) << control->GetName();
    ASSERT_TRUE(control->IsEnabled() && wxGetTopLevelParent(control)->IsEnabled()) << control->GetName();
    const wxPoint punto = control->ClientToScreen(dentro.value_or(wxPoint(control->GetClientSize().x / 2,
                                                                           control->GetClientSize().y / 2)));
    wxWindow* debajo = wxFindWindowAtPoint(punto);
    ASSERT_TRUE(debajo == control || (debajo && control->IsDescendant(debajo)))
        << control->GetName() << " is covered by " << (debajo ? debajo->GetName() : wxString("nothing"));
    raton_.MouseMove(punto);
    ASSERT_TRUE(esperarHasta([&] { return wxGetMousePosition() == punto; }, "the pointer over " + control->GetName().utf8_string()));
    esperar();
  }
  // A click where the pointer rests, in the window there (which then gets the keyboard).
  void clicAqui() {
    darTeclado(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(wxFindWindowAtPoint(wxGetMousePosition()))));
    raton_.MouseClick();
    esperar();
  }
  // A click where the control shows (apuntar, then clicAqui).
  void clic(wxWindow* control, std::optional<wxPoint> dentro = std::nullopt) {
    ASSERT_NO_FATAL_FAILURE(apuntar(control, dentro));
    clicAqui();
  }
  // A check box or radio button: a click on its box, at its left.
  void marcar(wxWindow* casilla) { clic(casilla, wxPoint(std::min(9, casilla->GetClientSize().x / 2), casilla->GetClientSize().y / 2)); }
  void teclas(const std::string& texto) {
    raton_.Text(texto.c_str());
    esperar();
  }
  void tecla(int codigo, int modificadores = wxMOD_NONE) {
    raton_.Char(codigo, modificadores);
    esperar();
  }
  // A text field: a click into it, everything selected, the text typed over it.
  void escribir(wxTextCtrl* campo, const std::string& texto) {
    ASSERT_NO_FATAL_FAILURE(clic(campo));
    ASSERT_EQ(wxWindow::FindFocus(), campo) << campo->GetName();
    tecla('A', wxMOD_CONTROL);
    if (texto.empty())
      tecla(WXK_DELETE);
    else
      teclas(texto);
    esperarHasta([&] { return campo->GetValue() == U(texto); }, "\"" + texto + "\" in " + campo->GetName().utf8_string());
    ASSERT_EQ(campo->GetValue(), U(texto)) << campo->GetName();
  }
  // The tab key until the control has the focus (a page scrolls to the focused control).
  void tabularHasta(wxWindow* control) {
    for (int i = 0; i < 80 && wxWindow::FindFocus() != control; ++i) tecla(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), control) << control->GetName();
    esperar();
  }
  // The tab of the notebook's page, found where the notebook says it is.
  void pestana(wxNotebook* nb, int pagina) {
    for (int y = 2; y < 60; y += 3)
      for (int x = 2; x < nb->GetClientSize().x; x += 4)
        if (nb->HitTest(wxPoint(x, y)) == pagina) {
          ASSERT_NO_FATAL_FAILURE(clic(nb, wxPoint(x, y)));
          ASSERT_EQ(nb->GetSelection(), pagina);
          return;
        }
    FAIL() << "no tab " << pagina;
  }
private:
  wxUIActionSimulator raton_;
};

// A list cell of an editable list: a click on it, the text typed, Enter.
inline void escribirEnCelda(Persona& persona, externos::MiEditableListCtrl* lista, long fila, int columna,
                     const std::string& texto) {
  const wxRect celda = lista->rectanguloCelda(fila, columna);
  ASSERT_NO_FATAL_FAILURE(persona.clic(lista, celda.GetPosition() + wxPoint(celda.width / 2, celda.height / 2)));
  ASSERT_TRUE(lista->editor()) << "the cell opens its field";
  ASSERT_EQ(wxWindow::FindFocus(), lista->editor());
  persona.teclas(texto);
  persona.tecla(WXK_RETURN);
  ASSERT_FALSE(lista->editor());
}

}  // namespace paneles::pruebas
