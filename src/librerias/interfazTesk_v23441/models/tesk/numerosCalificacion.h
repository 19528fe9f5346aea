#pragma once
// The numbers the host hands over for a rating, held to the ranges of the model fields they stand for.

#include "comun/Valor.h"

namespace interfazTesk {

class Tesk;

// The numbers of the host's general data that the rating reads (positions 6 to 9 and 16: area, clear
// height, storeys, hot water, ventilation), held to the ranges of the project's fields: the one check
// of the building's general data, run first on every road (the rating's check below, the add-on's
// import of the host), so that a refused value is blamed on the general data's field whatever the
// command. Throws comun::ErrorComplemento "Datos generales del host, posición {i}, …".
void comprobarNumerosDatosGenerales(const comun::Valor& datosGen);

// Every number of the bridge's structures that the host's rating reads (the rating's own list of
// readings, tesk::Calculos::motorCalificacion::Lectura, walked whole), read as the rating reads it
// (comun::formato::numeroHost: a text that spells no number is left to the rating, which reports it;
// one that is not finite is refused) and held to the range of the field of the interface model it stands for, as
// every other reader of outside data holds it (modelosBase/comprobacionCampos): the general data, the
// opaque elements' area, U and mass, the openings' area, frame share, U-values, solar factor and
// solar correctors, the thermal bridges' ψ and length, the zones' areas, the energy contributions'
// shares and energies, the generators' seasonal efficiencies and covered shares (as the area they
// cover) of the services their list serves, and the large tertiary's lighting power and fans', pumps'
// and towers' consumption. Throws comun::ErrorComplemento naming the item (its kind and name) and the
// field; an item's name is made only when one of its values is refused.
void comprobarNumerosParaCalificar(const Tesk& puente);

// The one checked reading of a host building, which every command runs on the bridge before its own
// work (the add-on's import of the building, the rating's print, the exports), so that a file gets one
// verdict and one wording from all of them: the numbers as above (each read as the add-on's import reads
// it: a number or a text with "." as its decimal mark; "1,5", which the rating alone would take, and a
// text that spells no number are refused naming the item and the field), with an element's and an
// opening's length, height and multiplier where the host gives them and an opaque element's U above
// the least of any built but a party wall's; then the texts and pictures (textosHost.h); then the
// rating's own reading of the building without its balance
// (tesk::Calculos::motorCalificacion::comprobarEdificio: the building's agreement with itself, an
// envelope with a wall, a roof or a floor), whose refusal is the one the rating would give as an invalid
// case, led as Tesk::comprobarCalificado leads it; what a save gives back (devolucionTesk.h); last the
// host's measure sets: each cost row's service life, investment and yearly upkeep read as the numbers
// above (an empty text is none) and held to the measure's fields ("Coste de la medida «…» del conjunto
// «…» del host, <label>: <reason>"), then every set read as the add-on reads it
// (lecturaConjuntosHost.h). Throws comun::ErrorComplemento.
void comprobarEdificioHost(const Tesk& puente);
// The same of the host's open project, read into a bridge of its own as Tesk::importarDeAplicacion
// reads it: what the commands that rate before they import (calificar, recorrido, the exports) run
// first.
void comprobarEdificioAbierto();

}  // namespace interfazTesk
