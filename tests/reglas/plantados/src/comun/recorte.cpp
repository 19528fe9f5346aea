// The home of the message cut, and of the repr cut.
#include <string>

#include "comun/Valor.h"
std::string recortado(const std::string& texto) { return texto.substr(0, 80); }
std::string comun::reprRecortado(const Valor& v, std::size_t maximo) { return recortado(v.repr()).substr(0, maximo); }
