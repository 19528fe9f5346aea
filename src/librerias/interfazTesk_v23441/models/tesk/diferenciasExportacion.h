#pragma once
// Where a host project file written by the project's export differs on purpose from the file it was
// read from: the differences the comparison of the two files (tesk::compararArchivosTesk) may show.

#include <string>

namespace interfazTesk {

// Why the export writes that difference ("<record>[i]…: a ≠ b", or a line of sharing, as the
// comparison gives it), or null when it is none of the intended ones. What the certifier did not
// change goes back as the host wrote it (Proyecto::tomarDevolucion), so what is left is what the host
// hands otherwise than its file holds (the general data's panel texts, one only while both sides
// spell the same number to the host's twelve significant digits: a changed datum is never on purpose),
// a cost cell of a measure the project read (its service life, investment or upkeep, written in the
// add-on's spelling of the number, on the same terms) and, inside a measure set, each field its rating stores ("datosNuevoEdificio", "huecosMejorados"…,
// each named with its reason), which every whole import rates again; any other difference inside a
// set, in a value or in what it shares, is none.
const char* motivoDiferenciaExportacion(const std::string& diferencia);

}  // namespace interfazTesk
