#pragma once
// The host's graphical application (wxWidgets) for the life of this object, as a host that runs the
// add-on has it: windows and dialogs can be made while it exists. Needs a display.

namespace tesk {

class AplicacionGrafica {
public:
  // Without a display (or when the toolkit cannot start) throws ErrorComplemento.
  AplicacionGrafica(int& argc, char** argv);
  ~AplicacionGrafica();
  AplicacionGrafica(const AplicacionGrafica&) = delete;
  AplicacionGrafica& operator=(const AplicacionGrafica&) = delete;
};

}  // namespace tesk
