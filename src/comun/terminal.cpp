#include "comun/terminal.h"

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "comun/codificacion.h"

namespace comun {

namespace {

void anadirEscape(std::string& r, const char* forma, unsigned valor) {
  char escape[8];
  std::snprintf(escape, sizeof escape, forma, valor);
  r += escape;
}

// Bytes at the end of `texto` that start a UTF-8 character not yet whole: the lead byte and the
// continuation bytes after it, fewer than the lead byte announces.
std::size_t finIncompleto(std::string_view texto) {
  for (std::size_t k = 1; k <= 3 && k <= texto.size(); ++k) {
    const char b = texto[texto.size() - k];
    if (esContinuacionUtf8(b)) continue;
    return bytesAnunciadosUtf8(b) > k ? k : 0;
  }
  return 0;
}

}  // namespace

std::string textoParaTerminal(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const CaracterUtf8 c = caracterUtf8En(texto, i);
    if (!c.valido || (c.codigo < 0x20 && c.codigo != '\n' && c.codigo != '\t') || c.codigo == 0x7F)
      anadirEscape(r, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(texto[i])));
    else if (c.codigo >= 0x80 && c.codigo < 0xA0)
      anadirEscape(r, "\\u%04x", static_cast<unsigned>(c.codigo));
    else
      r.append(texto, i, c.bytes);
    i += c.bytes;
  }
  return r;
}

// A stream buffer that escapes what it is given and hands it on to the stream's own buffer.
class SalidaEscapada::Filtro : public std::streambuf {
public:
  explicit Filtro(std::ostream& flujo) : flujo_(flujo), destino_(flujo.rdbuf(this)) {}
  ~Filtro() override {
    pasar(pendiente_);
    destino_->pubsync();
    flujo_.rdbuf(destino_);
  }
  Filtro(const Filtro&) = delete;
  Filtro& operator=(const Filtro&) = delete;

protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char caracter = traits_type::to_char_type(c);
    return xsputn(&caracter, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* datos, std::streamsize n) override {
    pendiente_.append(datos, static_cast<std::size_t>(n));
    const std::size_t listos = pendiente_.size() - finIncompleto(pendiente_);
    if (!pasar(std::string_view(pendiente_).substr(0, listos))) return 0;
    pendiente_.erase(0, listos);
    return n;
  }
  int sync() override { return destino_->pubsync(); }

private:
  bool pasar(std::string_view texto) {
    if (texto.empty()) return true;
    const std::string escapado = textoParaTerminal(texto);
    return destino_->sputn(escapado.data(), static_cast<std::streamsize>(escapado.size())) ==
           static_cast<std::streamsize>(escapado.size());
  }

  std::ostream& flujo_;
  std::streambuf* destino_;
  std::string pendiente_;  // the start of a character whose end has not come yet
};

SalidaEscapada::SalidaEscapada() {
  for (std::ostream* flujo : {&std::cout, &std::cerr, &std::clog}) filtros_.push_back(std::make_unique<Filtro>(*flujo));
}

SalidaEscapada::~SalidaEscapada() {
  while (!filtros_.empty()) filtros_.pop_back();  // the last put in goes first
}

}  // namespace comun
