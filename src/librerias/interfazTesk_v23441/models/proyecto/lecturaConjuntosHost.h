#pragma once
// The host's measure sets by the one checked reading: each read as the add-on reads it.

namespace interfazTesk {

class Tesk;

// The checked reading's last share: every measure set of the bridge (with its cost rows) read as
// Proyecto::importarDeTeskConjuntos reads it, on a project of its own that imports and rates the base
// case from the bridge, so that a set the add-on cannot read (a measure's value out of its range, an
// entry it cannot make out, a whole-building set whose file is gone) refuses the file in the notice that
// import would give: comun::ErrorComplemento "El conjunto de medidas «…» no se ha leído: …", in the
// session's language. The bridge's structures are only read.
void comprobarConjuntosHost(const Tesk& puente);

}  // namespace interfazTesk
