/*
 * Turns host records into indented text by walking each value recursively. A value is first tried
 * on one line; if that is refused, a summary line is written and its children follow two spaces
 * deeper, each given the same trial. Scalars end the recursion, because they are accepted on one
 * line whatever their length.
 */
#include "presentacion.h"

#include <string>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "tesk/archivoTesk.h"

namespace simulador {

using comun::Valor;

namespace {

// Counted in bytes of the finished text, brackets included but label and margin not; exactly 72
// still fits.
constexpr std::size_t kAnchoEnLinea = 72;

bool esContenedor(const Valor& v) { return v.esSecuencia() || v.esDiccionario() || v.esObjetoHost(); }

// Escapes quotes, backslashes, line breaks, carriage returns and tabs so that a text cannot break
// its line; other bytes, multibyte UTF-8 included, pass unchanged.
std::string entreComillas(const std::string& utf8) {
  std::string r = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c == '\t') {
      r += "\\t";
    } else {
      r += c;
    }
  }
  return r + '"';
}

// A long text (a picture in Base64) shows its start and its size, cut on a character boundary.
std::string textoAbreviado(const std::string& utf8) {
  // Both limits are bytes before escaping: a text of 200 is shown whole, one of 201 keeps a start
  // of up to 48, and its stated size is the original 201.
  constexpr std::size_t kLargoMaximo = 200, kInicio = 48;
  if (utf8.size() <= kLargoMaximo) return entreComillas(utf8);
  return entreComillas(std::string(comun::inicioQueCabe(utf8, kInicio)) + "…") + " (texto de " +
         std::to_string(utf8.size()) + " bytes)";
}

std::string escalar(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Texto:
      return textoAbreviado(v.texto());
    case Valor::Tipo::Bytes:
      // Bytes skip the abbreviation that texts go through, so long ones are written in full.
      return "b" + entreComillas(v.str());
    case Valor::Tipo::Flotante:
      return comun::formato::textoFlotante(v.numero());
    case Valor::Tipo::Fecha:
      return v.str();
    default:
      return v.repr();
  }
}

// The value on one line when it holds no container and is short enough.
bool enLinea(const Valor& v, std::string& texto) {
  if (!esContenedor(v)) {
    texto = escalar(v);
    return true;
  }
  // A host object is always spread over several lines, even one without attributes.
  if (v.esObjetoHost()) return false;
  std::string r;
  if (v.esSecuencia()) {
    for (const Valor& e : v.elementos()) {
      // One nested container is enough to refuse the line, and `texto` is then left as it was.
      if (esContenedor(e)) return false;
      r += (r.empty() ? "" : ", ") + escalar(e);
    }
    r = v.esLista() ? "[" + r + "]" : "(" + r + ")";
  } else {
    for (const auto& [k, e] : v.dicc()) {
      if (esContenedor(e)) return false;
      r += (r.empty() ? "" : ", ") + escalar(k) + ": " + escalar(e);
    }
    r = "{" + r + "}";
  }
  texto = r;
  // `texto` is filled even when the length refuses it, so it counts only on true. An empty list
  // gives "[]" and is accepted.
  return r.size() <= kAnchoEnLinea;
}

// Called once enLinea has refused the value, so it is a container; the last return relies on that,
// as a scalar would be labelled a dictionary.
std::string resumen(const Valor& v) {
  if (v.esObjetoHost()) return "<" + v.objetoHost().modulo + "." + v.objetoHost().clase + ">";
  const std::string n = std::to_string(v.tamano());
  if (v.esLista()) return "lista de " + n;
  if (v.esTupla()) return "tupla de " + n;
  return "diccionario de " + n;
}

void escribir(std::ostream& os, const std::string& etiqueta, const Valor& v, std::size_t sangria) {
  const std::string margen(sangria, ' ');
  std::string texto;
  if (enLinea(v, texto)) {
    os << margen << etiqueta << ' ' << texto << '\n';
    return;
  }
  os << margen << etiqueta << ' ' << resumen(v) << '\n';
  if (v.esSecuencia()) {
    for (std::size_t i = 0; i < v.tamano(); ++i)
      escribir(os, "[" + std::to_string(i) + "]", v.elementos()[i], sangria + 2);
  } else if (v.esDiccionario()) {
    for (const auto& [k, e] : v.dicc()) escribir(os, escalar(k) + ":", e, sangria + 2);
  } else {
    for (const auto& [k, e] : v.objetoHost().atributos) {
      // Text names are written bare, as in `.x =`, whereas a text key of a dictionary goes through
      // escalar and appears quoted, as in `"x":`.
      const std::string nombre = k.esCadena() ? k.str() : k.repr();
      escribir(os, "." + nombre + " =", e, sangria + 2);
    }
  }
}

}  // namespace

void escribirRegistros(std::ostream& os, const std::vector<Valor>& registros) {
  for (std::size_t i = 0; i < registros.size(); ++i) {
    if (i > 0) os << '\n';
    // Record numbers start at 1, unlike the element indexes beneath, which start at 0. A record
    // beyond the known names is headed "?" rather than reading past the name table.
    const std::string etiqueta = "[" + std::to_string(i + 1) + "] " +
                                 std::string(i < tesk::kRegistrosArchivo ? tesk::nombresRegistros()[i] : "?") + ":";
    escribir(os, etiqueta, registros[i], 0);
  }
}

}  // namespace simulador
