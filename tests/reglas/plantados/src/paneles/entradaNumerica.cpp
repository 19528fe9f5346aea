// The home of the typed-number rule reads numbers.
#include <string>

#include "paneles/rechazoCelda.h"
double lee(const std::string& t) { return std::stod(t); }
