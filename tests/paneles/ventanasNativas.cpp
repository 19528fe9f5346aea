/*
 * Reaches windows and buttons through Xlib and GTK where wxWidgets gives a test no handle. Closing
 * a window and turning the wheel each open their own connection to the X server and release it on
 * return. The two GTK queries work instead on widgets of the running toolkit, and they look the
 * GTK functions up by name, as the wheel does with XTest. Failure comes back as false or as an
 * empty optional. A sent event is handled only when the toolkit's event loop next runs, so callers
 * must process events before checking its effect.
 */
#include "ventanasNativas.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dlfcn.h>

#include <memory>
#include <vector>

namespace paneles::pruebas {

namespace {

// Reads at most 1024 units of 32 bits, that is 4096 bytes, of the title. A window without the
// property, or with one that is not 8-bit UTF-8, gives an empty string.
std::string nombreVentana(Display* d, Window w) {
  Atom tipo = 0;
  int formato = 0;
  unsigned long cuantos = 0, resto = 0;
  unsigned char* datos = nullptr;
  const Atom nombre = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  std::string r;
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
  // The children of the root are the top-level windows themselves only because no window manager
  // wraps them in frames. They come from the bottom of the stack up, so with equal titles the
  // lowest one takes the message.
  if (!XQueryTree(d, DefaultRootWindow(d), &raiz, &padre, &hijos, &cuantos)) return false;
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
    // With format 32 Xlib takes the data as longs, hence the cast of the atom.
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(cierre);
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return true;
  }
  return false;
}

bool girarRueda(int muescas) {
  // XTest's client, loaded into the process with the toolkit's input simulator.
  using Boton = int (*)(Display*, unsigned int, Bool, unsigned long);
  const auto pulsar = reinterpret_cast<Boton>(::dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
  std::unique_ptr<Display, int (*)(Display*)> pantalla(XOpenDisplay(nullptr), XCloseDisplay);
  if (!pantalla || !pulsar) return false;
  // girarRueda(-6) presses and releases button 4 six times; 0 sends nothing and still returns
  // true.
  const unsigned int boton = muescas > 0 ? 5 : 4;
  for (int i = 0; i < (muescas > 0 ? muescas : -muescas); ++i) {
    pulsar(pantalla.get(), boton, True, CurrentTime);
    pulsar(pantalla.get(), boton, False, CurrentTime);
  }
  // Waits until the server has handled the presses before the connection closes.
  XSync(pantalla.get(), False);
  return true;
}

std::optional<wxPoint> centroBotonNativo(void* dialogo, int respuesta) {
  // GTK's functions, loaded into the process with the toolkit.
  const auto f = [](const char* nombre) { return ::dlsym(RTLD_DEFAULT, nombre); };
  const auto boton = reinterpret_cast<void* (*)(void*, int)>(f("gtk_dialog_get_widget_for_response"));
  const auto visible = reinterpret_cast<int (*)(void*)>(f("gtk_widget_get_mapped"));
  const auto sitio = reinterpret_cast<void (*)(void*, int*)>(f("gtk_widget_get_allocation"));
  const auto ventana = reinterpret_cast<void* (*)(void*)>(f("gtk_widget_get_window"));
  const auto origen = reinterpret_cast<int (*)(void*, int*, int*)>(f("gdk_window_get_origin"));
  if (!dialogo || !boton || !visible || !sitio || !ventana || !origen) return std::nullopt;
  void* b = boton(dialogo, respuesta);
  if (!b || !visible(b) || !ventana(b)) return std::nullopt;
  int rect[4] = {};  // GtkAllocation: x, y, width, height in its window
  // The allocation is relative to the button's window, so the window's origin is added. Origin
  // (100, 50) and allocation 20, 10, 80, 30 give the point (160, 75).
  sitio(b, rect);
  int x = 0, y = 0;
  origen(ventana(b), &x, &y);
  return wxPoint(x + rect[0] + rect[2] / 2, y + rect[1] + rect[3] / 2);
}

std::optional<wxRect> rectanguloNativo(void* ventana) {
  const auto f = [](const char* nombre) { return ::dlsym(RTLD_DEFAULT, nombre); };
  const auto visible = reinterpret_cast<int (*)(void*)>(f("gtk_widget_get_mapped"));
  const auto suya = reinterpret_cast<void* (*)(void*)>(f("gtk_widget_get_window"));
  const auto origen = reinterpret_cast<int (*)(void*, int*, int*)>(f("gdk_window_get_origin"));
  const auto ancho = reinterpret_cast<int (*)(void*)>(f("gdk_window_get_width"));
  const auto alto = reinterpret_cast<int (*)(void*)>(f("gdk_window_get_height"));
  if (!ventana || !visible || !suya || !origen || !ancho || !alto || !visible(ventana) || !suya(ventana)) return std::nullopt;
  void* gdk = suya(ventana);
  int x = 0, y = 0;
  origen(gdk, &x, &y);
  return wxRect(x, y, ancho(gdk), alto(gdk));
}

}  // namespace paneles::pruebas
