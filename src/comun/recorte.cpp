#include "comun/recorte.h"

#include "comun/codificacion.h"

namespace comun {

namespace {

bool esContinuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `maximo` characters of `texto`, "…" and the full length `caracteres`.
std::string cortado(std::string_view texto, std::size_t maximo, std::size_t caracteres) {
  std::size_t vistos = 0;
  std::size_t corte = texto.size();
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (esContinuacion(texto[i])) continue;
    if (vistos++ == maximo) {
      corte = i;
      break;
    }
  }
  return std::string(texto.substr(0, corte)) + "… (" + std::to_string(caracteres) + " caracteres)";
}

}  // namespace

std::string recortado(std::string_view texto, std::size_t maximo) {
  const std::size_t caracteres = caracteresUtf8(texto);
  return caracteres <= maximo ? std::string(texto) : cortado(texto, maximo, caracteres);
}

std::string reprRecortado(const Valor& v, std::size_t maximo) {
  const InicioRepr r = inicioRepr(v, maximo);
  return r.caracteres <= maximo ? r.texto : cortado(r.texto, maximo, r.caracteres);
}

}  // namespace comun
