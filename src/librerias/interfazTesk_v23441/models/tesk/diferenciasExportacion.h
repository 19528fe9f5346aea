#pragma once
// Where a host project file written by the project's export differs on purpose from the file it was
// read from: the differences the comparison of the two files (tesk::compararArchivosTesk) may show.

#include <string>

namespace interfazTesk {

// Why the export writes that difference ("<record>[i]…: a ≠ b", as the comparison gives it), or
// null when it is none of the intended ones. A number the export writes in a form of its own (the
// general data's panel texts, a generator's covered area) is one only while both sides spell the same
// number to the hundredth: a changed datum is never on purpose.
const char* motivoDiferenciaExportacion(const std::string& diferencia);

}  // namespace interfazTesk
