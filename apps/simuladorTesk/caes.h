#pragma once
// The CAE sheets of the measure sets of the project open in the simulator's main window: each set gets
// an action with an invented owner, its sheets are chosen and shown, and, when a CAE server is
// configured, sent.

#include <ostream>

namespace simulador {

// Never fails for the server: a missing configuration or a failed submission is written and the run
// goes on. Fails only when the project cannot be read or rated.
void escribirCaes(std::ostream& os);

}  // namespace simulador
