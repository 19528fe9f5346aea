#pragma once
// The add-on's message box: one replaceable function, so that tests can note the messages.

#include <functional>
#include <string>

namespace externos {

// Shows a message with its caption. Tests replace it; by default a message box.
using MostrarMensajeError = std::function<void(const std::string& mensaje, const std::string& titulo)>;
MostrarMensajeError& mostrarMensajeError();

}  // namespace externos
