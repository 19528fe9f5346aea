/*
 * Converts between Valor trees and JSON, and loads JSON files with errors that point at the faulty
 * line. One recursive converter produces both output forms: its flag decides whether a kind that
 * plain JSON lacks is shown in a readable way or refused by throwing. While a container's contents
 * are visited its address stays on a path shared by the whole conversion, which is how a cycle is
 * caught before the recursion runs away. The way back is a separate recursion that gives the
 * display tags no special meaning, so a tagged value returns as an ordinary dictionary.
 */
#include "comun/jsonValor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"

namespace comun {

nlohmann::json leerArchivoJson(const std::filesystem::path& ruta, const std::string& que) {
  const std::string nombre = que + " «" + rutaParaMostrar(ruta) + "»";
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw ErrorComplemento(traducidoCon("No se puede abrir {}", {nombre}));
  // The whole text is kept in memory because the parse error gives only a byte position, and the
  // line number is counted from the text.
  const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  try {
    return nlohmann::json::parse(texto);
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts the byte after the fault; its line is the one that byte is on.
    const std::size_t hasta = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, texto.size());
    // Counts the line breaks before the fault. In the eight bytes "[1,\n2,\n]" the closing bracket
    // is byte 8, so the first 7 bytes are searched, two breaks are found and the line is 3. The
    // cap at the text's size matters when the input ends too early, as the library counts the end
    // as one more byte.
    const auto linea = 1 + std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(hasta), '\n');
    std::string motivo = e.what();
    // Drops the library's bracketed exception identifier; a message without one is kept whole.
    if (const auto fin = motivo.find("] "); fin != std::string::npos) motivo.erase(0, fin + 2);
    throw ErrorComplemento(traducidoCon("{}, línea {}: no es un JSON válido ({})",
                                        {nombre, std::to_string(linea), motivo}));
  } catch (const nlohmann::json::out_of_range&) {
    // The parser throws this for a number such as 1e999, which is valid JSON but overflows a
    // double.
    throw ErrorComplemento(nombre + ": " + traducido("tiene un número que no cabe en un número de coma flotante"));
  }
}

namespace {

using Json = nlohmann::ordered_json;

// Containers on the path from the root, to refuse a structure that contains itself.
class Camino {
public:
  // Holds one container on the path for as long as its scope lasts. Because it is removed on
  // leaving, a container that appears twice side by side is accepted; only one met again inside
  // itself throws.
  class Paso {
  public:
    Paso(Camino& c, const void* nodo) : c_(c) {
      for (const void* n : c_.nodos_)
        if (n == nodo) throw ErrorComplemento("No se puede pasar a JSON una estructura cíclica");
      // Added only after the search: if the constructor throws, the destructor does not run, so
      // nothing may have been pushed yet.
      c_.nodos_.push_back(nodo);
    }
    // Removes the last entry whatever it is, so steps must end in the reverse order of their
    // creation, as nested scopes do. A copy would remove an entry twice, hence the deleted copies.
    ~Paso() { c_.nodos_.pop_back(); }
    Paso(const Paso&) = delete;
    Paso& operator=(const Paso&) = delete;

  private:
    Camino& c_;
  };

private:
  std::vector<const void*> nodos_;
};

// date.isoformat() / datetime.isoformat() of the host's runtime.
std::string textoIso(const FechaHora& f) {
  char buf[48];
  // Microseconds are written only when they are not zero: 1500 of them give ".001500", none leaves
  // the text ending at the seconds.
  if (f.soloFecha)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", f.anno, f.mes, f.dia);
  else if (f.microsegundo)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%06d", f.anno, f.mes, f.dia, f.hora, f.minuto,
                  f.segundo, f.microsegundo);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", f.anno, f.mes, f.dia, f.hora, f.minuto, f.segundo);
  return buf;
}

class AJson {
public:
  explicit AJson(bool legible) : legible_(legible) {}

  Json convertir(const Valor& v) {
    using T = Valor::Tipo;
    switch (v.tipo()) {
      case T::Nada:
        return nullptr;
      case T::Booleano:
        return v.booleano();
      case T::Entero:
        return v.entero();
      case T::Flotante: {
        const double d = v.numero();
        if (std::isfinite(d)) return d;
        if (legible_) return Json{{"__flotante__", formato::textoFlotante(d)}};
        throw ErrorComplemento("El número " + formato::textoFlotante(d) + " no tiene forma en JSON");
      }
      case T::Texto:
        return v.texto();
      case T::Bytes:
        if (legible_) return Json{{"__bytes__", deCodigoParaMostrar(v.bytesCrudos())}};
        return deCodigo(v.bytesCrudos());
      case T::Lista:
      case T::Tupla: {
        // Must come before the recursive calls and live until the return, or a list holding itself
        // would recurse without end.
        const Camino::Paso paso(camino_, &v.elementos());
        Json a = Json::array();
        for (const Valor& e : v.elementos()) a.push_back(convertir(e));
        return a;
      }
      case T::Diccionario: {
        const Camino::Paso paso(camino_, &v.dicc());
        Json o = Json::object();
        anadirEntradas(o, v.dicc());
        return o;
      }
      case T::Fecha:
        // Dates carry no tag, so in the display form they look the same as a text with those
        // characters.
        if (legible_) return textoIso(v.fecha());
        throw ErrorComplemento(traducido("Una fecha no tiene forma en JSON de intercambio"));
      case T::Objeto:
        if (legible_) return Json{{"__objeto__", v.repr()}};
        throw ErrorComplemento(traducido("Un objeto del modelo no se puede pasar a JSON"));
      case T::EnteroLargo:
        // Beyond what JSON readers take as an integer: its digits, tagged, in the readable form only.
        if (legible_) return Json{{"__long__", v.digitos()}};
        throw ErrorComplemento(traducidoCon("El entero {} no cabe en un entero de JSON", {recortado(v.digitos())}));
      case T::ObjetoHost: {
        const ObjetoHost& o = v.objetoHost();
        if (!legible_)
          throw ErrorComplemento(traducido("Un objeto del host no se puede pasar a JSON"));
        const Camino::Paso paso(camino_, &o);
        Json j = Json::object();
        // Written before the attributes so that it comes first in the insertion-ordered object.
        j["__clase__"] = o.modulo + "." + o.clase;
        anadirEntradas(j, o.atributos);
        return j;
      }
    }
    throw ErrorComplemento("Valor de tipo desconocido");
  }

private:
  // Byte text is accepted as a key in both forms; other kinds fall back to their repr in the
  // display form and throw in the interchange form.
  std::string clave(const Valor& k) const {
    if (k.esTexto()) return k.texto();
    if (legible_) return k.esBytes() ? deCodigoParaMostrar(k.bytesCrudos()) : k.repr();
    if (k.esBytes()) return deCodigo(k.bytesCrudos());
    throw ErrorComplemento(traducidoCon("Un diccionario con la clave {} no se puede pasar a JSON: las claves han de ser textos",
                                        {valorMostrado(k)}));
  }

  void anadirEntradas(Json& o, const Diccionario& d) {
    // Assigns by key text, so two keys that come out as the same text end as one entry, with the
    // first one's position and the last one's value.
    for (const auto& [k, valor] : d) o[clave(k)] = convertir(valor);
  }

  bool legible_;
  Camino camino_;
};

}  // namespace

// Each call builds its own converter, so the path starts empty.
nlohmann::ordered_json aJson(const Valor& v) { return AJson(false).convertir(v); }

nlohmann::ordered_json aJsonLegible(const Valor& v) { return AJson(true).convertir(v); }

Valor deJson(const nlohmann::ordered_json& j) {
  using V = nlohmann::ordered_json::value_t;
  switch (j.type()) {
    case V::null:
      return Valor();
    case V::boolean:
      return Valor(j.get<bool>());
    case V::number_integer:
      return Valor(j.get<std::int64_t>());
    // The parser stores integers without a minus sign as unsigned, so an ordinary 5 comes through
    // here and −5 through the case above. 9223372036854775807 is the largest accepted; one more
    // throws. Integers too large even for 64 unsigned bits were already parsed as floats.
    case V::number_unsigned: {
      const auto n = j.get<std::uint64_t>();
      if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw ErrorComplemento("El número " + std::to_string(n) + " de JSON no cabe en un entero");
      return Valor(static_cast<std::int64_t>(n));
    }
    case V::number_float:
      return Valor(j.get<double>());
    case V::string:
      return Valor(j.get<std::string>());
    case V::array: {
      Lista l;
      l.reserve(j.size());
      for (const auto& e : j) l.push_back(deJson(e));
      return Valor::lista(std::move(l));
    }
    case V::object: {
      Diccionario d;
      for (const auto& [k, e] : j.items()) d.asignar(Valor(k), deJson(e));
      return Valor::diccionario(std::move(d));
    }
    // Reached by the library's binary and discarded values, which JSON text has no notation for.
    default:
      throw ErrorComplemento("Valor JSON sin equivalente: " + std::string(j.type_name()));
  }
}

}  // namespace comun
