#pragma once
// Pictures of the add-on's windows, for people to look at: every window is built, shown, captured
// from the screen into a PNG of its own, and its static texts are checked to fit their rectangles
// and, in a language other than Spanish, to have been found in that language's catalogue.

#include <filesystem>
#include <ostream>

namespace simulador {

// Writes one PNG per window into `carpeta` (created when missing) and "capturas.txt", one line per
// PNG: file name, width, height. Every static text that does not fit its rectangle, and every text
// looked up that the interface language's catalogue lacks, is reported on `os`; the result is the
// number of such texts. Needs the graphical application.
int escribirCapturas(const std::filesystem::path& carpeta, std::ostream& os);

}  // namespace simulador
