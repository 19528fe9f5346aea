#pragma once
// What a person reaches on the screen that the toolkit does not show the test.
//
// The close box of a top-level window, as the window manager works it: a click on the box makes the
// manager send the window the WM_DELETE_WINDOW message of the WM_PROTOCOLS it declared. The virtual
// display runs no window manager (no frames, no boxes to point at), so the test sends that message
// itself, through the X server, as the manager would.

#include <optional>
#include <string>

#include <wx/gdicmn.h>

namespace paneles::pruebas {

// Sends the close message to the shown top-level window whose title is `titulo` (UTF-8); false when
// the display has no such window or the window does not take the message.
bool pulsarCajaDeCierre(const std::string& titulo);

// Notches of the mouse wheel where the pointer is, as a mouse sends them (XTest's buttons 4, up, and
// 5, down): down for a positive count. False without the display or its XTest extension.
bool girarRueda(int muescas);

// The toolkit's message dialogs are GTK's own: their buttons are no windows of the toolkit. The screen
// point at the middle of the button of the GTK dialog `dialogo` (its native handle) that gives the GTK
// response `respuesta`, once the button shows; none before, or without GTK at hand.
std::optional<wxPoint> centroBotonNativo(void* dialogo, int respuesta);
// The screen rectangle of the GTK window `ventana` (its native handle) once it shows; none before.
std::optional<wxRect> rectanguloNativo(void* ventana);

}  // namespace paneles::pruebas
