/*
 * Turns a marked-up string into runs of text that carry their own style. analizarMarcado returns
 * plain text directly as one run and hands the rest to an Analizador, which reads the characters
 * once, from left to right. Opening tags push a style on a stack and closing tags pop it;
 * characters and entities go through caracter, which settles white space, and then anadir, which
 * extends the last run or opens one with the style on top. Bad input ends in ErrorMaquetacion, so
 * no partial result gets out.
 */
#include "informe/maquetacion/Marcado.h"

#include <charconv>
#include <map>

#include "comun/codificacion.h"
#include "informe/maquetacion/ErrorMaquetacion.h"

namespace maquetacion {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The whole value must be one positive number: "12pt" leaves characters unread and "-2" is not
// above zero. The test is written as !(x > 0.0) so that a NaN, which from_chars can read, is
// refused too.
double numeroAtributo(const std::string& etiqueta, const std::string& valor) {
  double x = 0.0;
  auto [p, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), x);
  if (ec != std::errc{} || p != valor.data() + valor.size() || !(x > 0.0))
    throw ErrorMaquetacion("valor no válido en <" + etiqueta + ">: " + valor);
  return x;
}

// Single use, since ejecutar moves the runs out. pila_ has one entry more than abiertas_, the
// default style at its bottom, and the two are pushed and popped together.
class Analizador {
public:
  explicit Analizador(std::string_view m) : m_(m) { pila_.push_back(Tramo{}); }

  std::vector<Tramo> ejecutar() {
    while (i_ < m_.size()) {
      const char c = m_[i_];
      if (c == '<') {
        etiqueta();
      } else if (c == '&') {
        entidad();
      } else if (esBlanco(c)) {
        // A blank is just noted here; caracter writes it if text follows, so several blanks yield
        // one and those at the end yield none.
        ++i_;
        blancoPendiente_ = true;
      } else {
        // Characters written literally are turned into Greek, while an entity reaches caracter as
        // it is. The bytes of a multi-byte UTF-8 character pass one by one and join again in the
        // run, as none of them equals '<' or '&'.
        caracter(pila_.back().griego ? griego(c) : std::string(1, c));
        ++i_;
      }
    }
    if (pila_.size() > 1) throw ErrorMaquetacion("etiqueta sin cerrar: <" + abiertas_.back() + ">");
    return std::move(tramos_);
  }

private:
  void caracter(const std::string& s) {
    // The blank is written with the text after it, so it takes that text's style: "a <b>b</b>"
    // gives the runs "a" and " b", the second bold.
    if (blancoPendiente_ && hayTexto_) anadir(" ");
    blancoPendiente_ = false;
    hayTexto_ = true;
    anadir(s);
  }

  // A line break: kept whatever blanks surround it.
  void salto() {
    // Dropping the pending blank removes those before the break; clearing hayTexto_ makes caracter
    // ignore those after it, as at the start of the paragraph.
    blancoPendiente_ = false;
    hayTexto_ = false;
    anadir("\n");
  }

  // Latin letters of a <greek> run as the Greek letters of the symbol font's layout (S is Σ).
  static std::string griego(char c) {
    // Indexed by distance from the first letter: 'Q' - 'A' is 16, which gives Θ. Characters
    // outside the two ranges are returned unchanged.
    static constexpr char32_t mayusculas[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                                U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                                U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    static constexpr char32_t minusculas[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                                U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                                U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    std::string s;
    if (c >= 'A' && c <= 'Z') comun::anadirUtf8(s, mayusculas[c - 'A']);
    else if (c >= 'a' && c <= 'z') comun::anadirUtf8(s, minusculas[c - 'a']);
    else s = std::string(1, c);
    return s;
  }

  void anadir(const std::string& s) {
    const Tramo& actual = pila_.back();
    // A tag just passed forces a new run even if the style ends up the same: "a<b></b>c" gives two
    // plain runs, and the empty element none.
    if (!tramos_.empty() && !nuevoTramo_) {
      tramos_.back().texto += s;
      return;
    }
    Tramo t = actual;
    t.texto = s;
    tramos_.push_back(std::move(t));
    nuevoTramo_ = false;
  }

  void entidad() {
    const size_t inicio = i_;
    ++i_;
    if (i_ < m_.size() && m_[i_] == '#') {
      ++i_;
      int base = 10;
      if (i_ < m_.size() && (m_[i_] == 'x' || m_[i_] == 'X')) {
        base = 16;
        ++i_;
      }
      const size_t d = i_;
      while (i_ < m_.size() && std::isxdigit(static_cast<unsigned char>(m_[i_]))) ++i_;
      unsigned long codigo = 0;
      auto [p, ec] = std::from_chars(m_.data() + d, m_.data() + i_, codigo, base);
      // The scan above takes hexadecimal digits in either base, so "&#12a;" is caught here:
      // decimal reading stops at the a and p falls short of i_. Zero, surrogates, values past the
      // last Unicode code point and numbers too large for the type are refused as well.
      if (d == i_ || ec != std::errc{} || p != m_.data() + i_ || codigo == 0 || codigo > 0x10FFFF ||
          (codigo >= 0xD800 && codigo <= 0xDFFF))
        throw ErrorMaquetacion("entidad no válida: " + std::string(m_.substr(inicio, i_ - inicio + 1)));
      // A blank that ends the reference is also text: it stays as white space.
      if (i_ < m_.size() && m_[i_] == ';') {
        ++i_;
      } else if (i_ < m_.size() && !esBlanco(m_[i_])) {
        throw ErrorMaquetacion("entidad no válida: " + std::string(m_.substr(inicio, i_ - inicio + 1)));
      }
      std::string s;
      comun::anadirUtf8(s, static_cast<char32_t>(codigo));
      caracter(s);
      return;
    }
    static const std::map<std::string, std::string, std::less<>> nombres{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    const size_t fin = m_.find(';', i_);
    if (fin != std::string_view::npos) {
      auto it = nombres.find(m_.substr(i_, fin - i_));
      if (it != nombres.end()) {
        i_ = fin + 1;
        caracter(it->second);
        return;
      }
    }
    throw ErrorMaquetacion("entidad no válida: " + std::string(m_.substr(inicio, std::min<size_t>(12, m_.size() - inicio))));
  }

  void etiqueta() {
    const size_t fin = m_.find('>', i_);
    if (fin == std::string_view::npos) throw ErrorMaquetacion("etiqueta sin terminar: " + std::string(m_.substr(i_)));
    std::string_view dentro = m_.substr(i_ + 1, fin - i_ - 1);
    const std::string textoEtiqueta(m_.substr(i_, fin - i_ + 1));
    i_ = fin + 1;
    if (!dentro.empty() && dentro.front() == '/') {
      std::string nombre(dentro.substr(1));
      while (!nombre.empty() && esBlanco(nombre.back())) nombre.pop_back();
      // Elements must nest: with <b><i> open, </i> has to come first. Blanks after the name are
      // ignored, so </i > closes too.
      if (abiertas_.empty() || abiertas_.back() != nombre)
        throw ErrorMaquetacion("etiqueta de cierre inesperada: " + textoEtiqueta);
      abiertas_.pop_back();
      pila_.pop_back();
      nuevoTramo_ = true;
      return;
    }
    const bool vacia = !dentro.empty() && dentro.back() == '/';
    if (vacia) dentro.remove_suffix(1);
    size_t k = 0;
    while (k < dentro.size() && !esBlanco(dentro[k])) ++k;
    const std::string nombre(dentro.substr(0, k));
    if (nombre == "br") {
      // Just <br/> passes: <br> lacks the slash, and <br /> leaves a blank after the name, so k
      // falls short of the length.
      if (!vacia || k != dentro.size()) throw ErrorMaquetacion("etiqueta no válida: " + textoEtiqueta);
      salto();
      return;
    }
    if (vacia) throw ErrorMaquetacion("etiqueta no válida: " + textoEtiqueta);
    // Starts from the enclosing style, so nested tags add up: <b> inside <i> is both.
    Tramo t = pila_.back();
    t.texto.clear();
    std::map<std::string, std::string> atributos = leerAtributos(dentro.substr(k), textoEtiqueta);
    if (nombre == "b" || nombre == "strong") {
      t.negrita = true;
    } else if (nombre == "i" || nombre == "em") {
      t.cursiva = true;
    } else if (nombre == "u") {
      t.subrayado = true;
    } else if (nombre == "sub" || nombre == "super" || nombre == "sup") {
      t.posicion = nombre == "sub" ? -1 : 1;
      // Size and rise of an index are the engine's own; given ones are checked and left.
      for (const auto& [clave, valor] : atributos) {
        if (clave != "size" && clave != "rise") throw ErrorMaquetacion("atributo no válido: " + textoEtiqueta);
        numeroAtributo(nombre, valor);
      }
      atributos.clear();
    } else if (nombre == "greek") {
      t.griego = true;
    } else if (nombre == "font") {
      // The map is read in key order, so if both face and name are given, name is read last and
      // wins.
      for (const auto& [clave, valor] : atributos) {
        if (clave == "size") t.tamano = numeroAtributo(nombre, valor);
        else if (clave == "name" || clave == "face") t.fuente = valor;
        else if (clave == "color") t.color = colorDeTexto(valor);
        else throw ErrorMaquetacion("atributo no válido: " + textoEtiqueta);
      }
      atributos.clear();
    } else {
      throw ErrorMaquetacion("etiqueta no válida: " + textoEtiqueta);
    }
    // Branches that read attributes empty the map; whatever is left belongs to a tag that takes
    // none.
    if (!atributos.empty()) throw ErrorMaquetacion("atributo no válido: " + textoEtiqueta);
    abiertas_.push_back(nombre);
    pila_.push_back(std::move(t));
    nuevoTramo_ = true;
  }

  static std::map<std::string, std::string> leerAtributos(std::string_view s, const std::string& etiqueta) {
    std::map<std::string, std::string> r;
    size_t i = 0;
    while (true) {
      while (i < s.size() && esBlanco(s[i])) ++i;
      if (i >= s.size()) break;
      const size_t n = i;
      while (i < s.size() && s[i] != '=' && !esBlanco(s[i])) ++i;
      std::string clave(s.substr(n, i - n));
      while (i < s.size() && esBlanco(s[i])) ++i;
      if (i >= s.size() || s[i] != '=') throw ErrorMaquetacion("atributo no válido: " + etiqueta);
      ++i;
      while (i < s.size() && esBlanco(s[i])) ++i;
      std::string valor;
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        const char q = s[i++];
        const size_t f = s.find(q, i);
        if (f == std::string_view::npos) throw ErrorMaquetacion("atributo no válido: " + etiqueta);
        valor = std::string(s.substr(i, f - i));
        i = f + 1;
      } else {
        const size_t v = i;
        while (i < s.size() && !esBlanco(s[i])) ++i;
        valor = std::string(s.substr(v, i - v));
      }
      if (clave.empty() || valor.empty()) throw ErrorMaquetacion("atributo no válido: " + etiqueta);
      // A repeated attribute keeps its last value.
      r[clave] = valor;
    }
    return r;
  }

  std::string_view m_;
  size_t i_ = 0;
  std::vector<Tramo> pila_;
  std::vector<std::string> abiertas_;
  std::vector<Tramo> tramos_;
  bool blancoPendiente_ = false;
  bool hayTexto_ = false;
  bool nuevoTramo_ = true;
};

}  // namespace

std::vector<Tramo> analizarMarcado(std::string_view marcado) {
  // Plain text whose blanks are single spaces between words is its own one run.
  bool plano = marcado.empty() || (marcado.front() != ' ' && marcado.back() != ' ');
  for (size_t i = 0; plano && i < marcado.size(); ++i) {
    const char c = marcado[i];
    // marcado[i + 1] stays in range because the text does not end in a space, as tested above. "a
    // b" passes; "a  b" goes to the analyser.
    plano = c != '<' && c != '&' && (c == ' ' ? marcado[i + 1] != ' ' : !esBlanco(c));
  }
  if (!plano) return Analizador(marcado).ejecutar();
  std::vector<Tramo> tramos;
  if (!marcado.empty()) {
    Tramo t;
    t.texto = std::string(marcado);
    tramos.push_back(std::move(t));
  }
  return tramos;
}

Color colorDeTexto(std::string_view texto) {
  static const std::map<std::string, Color, std::less<>> nombres{
      {"black", {0, 0, 0}}, {"white", {1, 1, 1}},   {"red", {1, 0, 0}},
      {"green", {0, 0.5, 0}}, {"blue", {0, 0, 1}},  {"grey", {0.5, 0.5, 0.5}}, {"gray", {0.5, 0.5, 0.5}}};
  if (auto it = nombres.find(texto); it != nombres.end()) return it->second;
  if (texto.size() == 7 && texto[0] == '#') {
    unsigned v = 0;
    // Both checks that follow are needed: "#12G456" reads without error but stops at the G.
    // "#FF8000" gives red 1, green 128/255 (about 0.5) and blue 0.
    auto [p, ec] = std::from_chars(texto.data() + 1, texto.data() + 7, v, 16);
    if (ec == std::errc{} && p == texto.data() + 7)
      return Color{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
  }
  throw ErrorMaquetacion("color no válido: " + std::string(texto));
}

}  // namespace maquetacion
