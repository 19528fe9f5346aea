// The home of the message cut.
#include <string>
std::string recortado(const std::string& texto) { return texto.substr(0, 80); }
