#include "librerias/interfazTesk_v23441/caes/textoJson.h"

#include <cmath>
#include <cstdint>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace interfazTesk::caes {

using comun::Valor;

namespace {

void escape(std::string& s, unsigned codigo) {
  static constexpr char hex[] = "0123456789abcdef";
  s += "\\u";
  for (int desplazamiento = 12; desplazamiento >= 0; desplazamiento -= 4) s += hex[(codigo >> desplazamiento) & 0xF];
}

// Decodes UTF-8 strictly; a malformed sequence is an error (texts are kept valid by Valor).
void escribirTexto(std::string& s, const std::string& t, const std::string& donde) {
  s += '"';
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        case '\b': s += "\\b"; break;
        case '\f': s += "\\f"; break;
        default:
          if (c < 0x20 || c == 0x7F) escape(s, c);
          else s += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    const comun::CaracterUtf8 caracter = comun::caracterUtf8En(t, i);
    if (!caracter.valido) throw comun::ErrorComplemento("Texto UTF-8 mal formado en «" + donde + "»");
    std::uint32_t cp = caracter.codigo;
    i += caracter.bytes;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      escape(s, 0xD800 + (cp >> 10));
      escape(s, 0xDC00 + (cp & 0x3FF));
    } else {
      escape(s, cp);
    }
  }
  s += '"';
}

void escribir(std::string& s, const Valor& v, int nivel, const std::string& donde) {
  const std::string sangria(4 * (nivel + 1), ' '), cierre(4 * nivel, ' ');
  switch (v.tipo()) {
    case Valor::Tipo::Nada: s += "null"; return;
    case Valor::Tipo::Booleano: s += v.verdad() ? "true" : "false"; return;
    case Valor::Tipo::Entero: s += std::to_string(v.entero()); return;
    case Valor::Tipo::Flotante:
      if (!std::isfinite(v.numero()))
        throw comun::ErrorComplemento(comun::traducidoCon("El valor de «{}» no es un número finito", {donde}));
      s += comun::formato::textoFlotanteExacto(v.numero());
      return;
    case Valor::Tipo::Texto: escribirTexto(s, v.texto(), donde); return;
    case Valor::Tipo::Lista:
    case Valor::Tipo::Tupla: {
      if (v.tamano() == 0) {
        s += "[]";
        return;
      }
      s += "[\n";
      for (std::size_t i = 0; i < v.tamano(); ++i) {
        s += sangria;
        escribir(s, v[static_cast<long>(i)], nivel + 1, donde + "[" + std::to_string(i) + "]");
        s += i + 1 < v.tamano() ? ",\n" : "\n";
      }
      s += cierre + "]";
      return;
    }
    case Valor::Tipo::Diccionario: {
      const auto& d = v.dicc();
      if (d.vacio()) {
        s += "{}";
        return;
      }
      s += "{\n";
      std::size_t i = 0;
      for (const auto& [clave, valor] : d) {
        if (!clave.esTexto())
          throw comun::ErrorComplemento(
              comun::traducidoCon("Una clave de «{}» no es un texto, sino {}", {donde, comun::valorMostrado(clave)}));
        s += sangria;
        escribirTexto(s, clave.texto(), donde);
        s += ": ";
        escribir(s, valor, nivel + 1, clave.texto());
        s += ++i < d.tamano() ? ",\n" : "\n";
      }
      s += cierre + "}";
      return;
    }
    default:
      throw comun::ErrorComplemento(comun::traducidoCon("El valor de «{}» no se puede escribir en JSON: es {}",
                                                        {donde, comun::valorMostrado(v)}));
  }
}

}  // namespace

std::string textoJson(const Valor& valor) {
  std::string s;
  escribir(s, valor, 0, "");
  return s;
}

}  // namespace interfazTesk::caes
