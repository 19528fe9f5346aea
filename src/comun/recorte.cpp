#include "comun/recorte.h"

namespace comun {

namespace {

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string recortado(std::string_view texto, std::size_t maximo) {
  std::size_t caracteres = 0;
  std::size_t corte = texto.size();
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (esContinuacion(texto[i])) continue;
    if (caracteres == maximo) corte = i;
    ++caracteres;
  }
  if (caracteres <= maximo) return std::string(texto);
  return std::string(texto.substr(0, corte)) + "… (" + std::to_string(caracteres) + " caracteres)";
}

std::string reprRecortado(const Valor& v, std::size_t maximo) { return recortado(v.repr(), maximo); }

}  // namespace comun
