#pragma once
// The texts of a host building that the add-on reads as one of a list, held to that list exactly as the
// host writes it, and the pictures of its general data: the part of the one checked reading of a host
// building (comprobarEdificioHost) that is not a number.

namespace interfazTesk {

class Tesk;

// Every enumerated text of the bridge's structures against the choices of the model field it is read
// into (the general data's building code, building kind or use profile, province, climate zones and
// partitions' mass; an opaque element's mode, its orientation or unheated space and the choice texts of
// its concrete data, by the class its kind, contact and mode read into; an estimated opening's glazing
// and frame kinds; a thermal bridge's kind), exactly as the host writes it: "Norte " with a blank, or
// "norte", is none of them, a byte text is its cp1252 reading. Also what names one of a list: an
// element's or an opening's shadow pattern, "Sin patrón" or one of the host's patterns; an opening's
// orientation, its element's as the add-on gives it (a façade's own, a roof's "Techo"); the kind of
// installation of a generator, its list's; each envelope measure's kind in the host's measure sets, one
// the host makes a measure of (tesk::filas::tipoDeMedida, as the host compares it). And the building's
// photo and situation plan, each a picture that decodes when there is one. Throws comun::ErrorComplemento "<item> del host, <label>: <reason>".
void comprobarTextosHost(const Tesk& puente);

}  // namespace interfazTesk
