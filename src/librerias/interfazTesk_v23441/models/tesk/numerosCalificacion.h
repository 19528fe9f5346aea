#pragma once
// The numbers the host hands over for a rating, held to the ranges of the model fields they stand for.

namespace interfazTesk {

class Tesk;

// Every number of the bridge's structures that the host's rating reads, read as the host's numbers are
// read everywhere (a text that spells no number is left to the rating, which reports it; one that is
// not finite is refused) and held to the range of the field of the interface model it stands for, as
// every other reader of outside data holds it (modelosBase/comprobacionCampos): the general data, the
// opaque elements' area, U and mass, the openings' area, frame share, U-values, solar factor and
// solar correctors, the thermal bridges' ψ and length, the zones' areas and the energy contributions'
// shares and energies. Throws comun::ErrorComplemento naming the item (its kind and name) and the field.
void comprobarNumerosParaCalificar(const Tesk& puente);

}  // namespace interfazTesk
