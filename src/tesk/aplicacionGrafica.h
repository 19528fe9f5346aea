#pragma once
// The host's graphical application (wxWidgets) for the life of this object, as a host that runs the
// add-on has it: windows and dialogs can be made while it exists. Needs a display.

#include <functional>
#include <string>

namespace tesk {

// What the application does with an exception that leaves an event handler: by default a message
// box "Error" with its text; the application then goes on, as the host does. Tests replace it.
using MostrarExcepcion = std::function<void(const std::string& mensaje)>;
MostrarExcepcion& mostrarExcepcion();

// The toolkit is given the program's name alone: the other arguments are the program's (file names
// the toolkit could not turn into Unicode would make it stop on a message box). The toolkit's own log
// messages go to std::cerr, never to a box nobody asked for.
class AplicacionGrafica {
public:
  // Without a display (or when the toolkit cannot start) throws ErrorComplemento.
  AplicacionGrafica(int& argc, char** argv);
  ~AplicacionGrafica();
  AplicacionGrafica(const AplicacionGrafica&) = delete;
  AplicacionGrafica& operator=(const AplicacionGrafica&) = delete;

private:
  std::string nombre_;  // the program's name, as the toolkit keeps it
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
};

}  // namespace tesk
