#include "comun/recorte.h"

#include <algorithm>
#include <cmath>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/traduccion.h"

namespace comun {

namespace {

// The first `maximo` characters of `texto`, "…" and the full length `caracteres`.
std::string cortado(std::string_view texto, std::size_t maximo, std::size_t caracteres) {
  return std::string(primerosCaracteres(texto, maximo)) + "… (" + std::to_string(caracteres) + " caracteres)";
}

// Characters of a long stretch of a message kept at its end.
constexpr std::size_t kCaracteresCola = 50;

// The length in bytes of the mark that starts at `i`, or 0.
std::size_t marca(std::string_view texto, std::size_t i) {
  static constexpr std::string_view kMarcasAscii = "\"':,;=()[]{}<>\n\r";
  const auto b = static_cast<unsigned char>(texto[i]);
  if (b < 0x80) return kMarcasAscii.find(texto[i]) != std::string_view::npos ? 1 : 0;
  if (b != 0xC2 && b != 0xE2) return 0;  // the first byte of « » (C2) and of “ ” (E2)
  for (const std::string_view m : {"«", "»", "“", "”"})
    if (texto.substr(i, m.size()) == m) return m.size();
  return 0;
}

// The first `n` characters of `texto`, in bytes.
std::size_t bytesDe(std::string_view texto, std::size_t n) { return primerosCaracteres(texto, n).size(); }

}  // namespace

std::string mensajeAcotado(std::string_view mensaje) {
  if (mensaje.size() <= kCaracteresMostrados) return std::string(mensaje);
  std::string r;
  // A stretch keeps its leading blanks; a long one, its first kCaracteresMostrados characters and its
  // last kCaracteresCola (what follows a value in the same stretch: " no es un número").
  const auto tramo = [&](std::string_view t) {
    const std::size_t blancos = std::min(t.find_first_not_of(' '), t.size());
    r += t.substr(0, blancos);
    t.remove_prefix(blancos);
    const std::size_t caracteres = caracteresUtf8(t);
    if (caracteres <= kCaracteresMostrados + kCaracteresCola) {
      r += t;
      return;
    }
    r += t.substr(0, bytesDe(t, kCaracteresMostrados));
    r += "… (" + std::to_string(caracteres) + " caracteres) …";
    r += t.substr(bytesDe(t, caracteres - kCaracteresCola));
  };
  std::size_t inicio = 0;  // of the stretch being read
  for (std::size_t i = 0; i < mensaje.size();) {
    if (const std::size_t n = marca(mensaje, i)) {
      tramo(mensaje.substr(inicio, i - inicio));
      r += mensaje.substr(i, n);
      i += n;
      inicio = i;
    } else {
      ++i;
    }
  }
  tramo(mensaje.substr(inicio));
  const std::size_t caracteres = caracteresUtf8(r);
  if (caracteres <= kCaracteresMensaje) return r;
  const std::size_t mitad = kCaracteresMensaje / 2;
  return r.substr(0, bytesDe(r, mitad)) + "… (" + std::to_string(caracteresUtf8(mensaje)) + " caracteres) …" +
         r.substr(bytesDe(r, caracteres - mitad));
}

std::string recortado(std::string_view texto, std::size_t maximo) {
  const std::size_t caracteres = caracteresUtf8(texto);
  return caracteres <= maximo ? std::string(texto) : cortado(texto, maximo, caracteres);
}

std::string reprRecortado(const Valor& v, std::size_t maximo) {
  const InicioRepr r = inicioRepr(v, maximo);
  return r.caracteres <= maximo ? r.texto : cortado(r.texto, maximo, r.caracteres);
}

std::string valorMostrado(const Valor& v) {
  if (v.esTexto()) return "«" + recortado(v.texto()) + "»";
  if (v.esBytes()) {
    std::string texto(v.bytesCrudos());
    try {
      texto = deCodigo(texto);
    } catch (const std::exception&) {
      // shown as it stands
    }
    return "«" + recortado(texto) + "»";
  }
  if (v.esBooleano()) return v.booleano() ? traducido("verdadero") : traducido("falso");
  if (v.esNumero() || v.esEnteroLargo()) return v.str();
  return claseMostrada(v);
}

std::string claseMostrada(const Valor& v) {
  if (v.esCadena()) return traducido("un texto");
  if (v.esBooleano()) return traducido("un valor lógico");
  if (v.esNumero() || v.esEnteroLargo()) return traducido("un número");
  if (v.esNada()) return traducido("ningún valor");
  if (v.esSecuencia()) return traducido("una lista");
  if (v.esDiccionario()) return traducido("un diccionario");
  if (v.esFecha()) return traducido("una fecha");
  return traducido("un objeto");
}

std::string motivoNoNumero(const Valor& v) {
  const bool esTexto = v.esTexto() || v.esBytes();
  if (v.esNada() || (esTexto && v.str().empty())) return traducido("falta el número");
  if (v.esEnteroOFlotante()) return traducido("no es un número finito");
  if (!esTexto) return traducido("no es un número");
  const auto leido = formato::numeroHost(v);
  if (leido && !std::isfinite(*leido)) return traducido("no es un número finito");
  return traducidoCon("{} no es un número", {valorMostrado(v)});
}

}  // namespace comun
