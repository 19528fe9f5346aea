#pragma once
// Where the server link speaks: its diagnostic lines (standard output) and the failures it shows to
// the user (the notifier).

#include <functional>
#include <string>

namespace interfazTesk::caes {

// The one writer of the link's diagnostic lines.
void escribirDiagnostico(const std::string& linea);

using Notificador = std::function<void(const std::string& mensaje)>;

// Shows a failure to the user. By default a modal "Error" message dialog when a wx application runs,
// else a line on standard error.
void notificar(const std::string& mensaje);

// Replaces the notifier (an empty one puts the default back); gives the previous one.
Notificador ponerNotificador(Notificador nuevo);

}  // namespace interfazTesk::caes
