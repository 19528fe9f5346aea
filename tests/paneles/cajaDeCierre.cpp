/*
 * Opens its own connection to the X server, goes through the root window's direct children and
 * posts the close request to the first that is viewable, bears the exact title and lists the
 * protocol. Nothing waits for the window to react, so the caller must let events run before
 * checking the outcome.
 */
#include "cajaDeCierre.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace paneles::pruebas {

namespace {

std::string nombreVentana(Display* d, Window w) {
  Atom tipo = 0;
  int formato = 0;
  unsigned long cuantos = 0, resto = 0;
  unsigned char* datos = nullptr;
  const Atom nombre = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  std::string r;
  // The length counts 32-bit units: 1024 reads at most 4096 bytes, and a longer title comes back
  // cut.
  if (XGetWindowProperty(d, w, nombre, 0, 1024, False, utf8, &tipo, &formato, &cuantos, &resto, &datos) == Success &&
      datos) {
    if (tipo == utf8 && formato == 8) r.assign(reinterpret_cast<const char*>(datos), cuantos);
    XFree(datos);
  }
  return r;
}

bool aceptaCierre(Display* d, Window w, Atom cierre) {
  Atom* protocolos = nullptr;
  int cuantos = 0;
  bool acepta = false;
  if (XGetWMProtocols(d, w, &protocolos, &cuantos)) {
    for (int i = 0; i < cuantos; ++i) acepta = acepta || protocolos[i] == cierre;
    XFree(protocolos);
  }
  return acepta;
}

}  // namespace

bool pulsarCajaDeCierre(const std::string& titulo) {
  std::unique_ptr<Display, int (*)(Display*)> pantalla(XOpenDisplay(nullptr), XCloseDisplay);
  if (!pantalla) return false;
  Display* d = pantalla.get();
  const Atom protocolos = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom cierre = XInternAtom(d, "WM_DELETE_WINDOW", False);
  Window raiz = 0, padre = 0, *hijos = nullptr;
  unsigned int cuantos = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &padre, &hijos, &cuantos)) return false;
  // Copied so that Xlib's array is freed once, before the loop and its early return; without
  // children the vector is empty.
  std::vector<Window> ventanas(hijos, hijos + cuantos);
  if (hijos) XFree(hijos);
  for (Window w : ventanas) {
    XWindowAttributes atributos;
    if (!XGetWindowAttributes(d, w, &atributos) || atributos.map_state != IsViewable) continue;
    if (nombreVentana(d, w) != titulo || !aceptaCierre(d, w, cierre)) continue;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocolos;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(cierre);
    e.xclient.data.l[1] = CurrentTime;
    // With an empty mask the server delivers the event to the client that created the window,
    // whatever events it selected.
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return true;
  }
  return false;
}

}  // namespace paneles::pruebas
