// The characters a file name cannot hold, listed again, in each form.
#include <string_view>
constexpr std::string_view kMalos = "/\\:*?\"<>|";  // plantado: nombreArchivo
constexpr std::string_view kOtros = "<>|";  // plantado: nombreArchivo
