#pragma once
// The close box of a top-level window, as the window manager works it: a click on the box makes the
// manager send the window the WM_DELETE_WINDOW message of the WM_PROTOCOLS it declared. The virtual
// display runs no window manager (no frames, no boxes to point at), so the test sends that message
// itself, through the X server, as the manager would.

#include <string>

namespace paneles::pruebas {

// Sends the close message to the shown top-level window whose title is `titulo` (UTF-8); false when
// the display has no such window or the window does not take the message.
bool pulsarCajaDeCierre(const std::string& titulo);

}  // namespace paneles::pruebas
