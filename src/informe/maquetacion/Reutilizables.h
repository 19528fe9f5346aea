#pragma once
// What a document build shapes and decodes, kept to be used again while the build lasts: a
// paragraph's text broken for a width, a line of plain text, a picture. Each is found by all that
// makes it (the text with its faces, sizes, colours, alignment and width; the picture's bytes), so a
// value used again is the one that would be made anew. Only the latest few hundred are kept: a long
// table shapes each distinct text of a stretch of rows once, and holds no more however long it is.
// Outside a build nothing is kept.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "informe/maquetacion/Fuentes.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoGlyphItem PangoGlyphItem;

namespace maquetacion::detalle {

// A text laid out by pango, or shaped as one line without a layout, and where its lines lie.
struct TextoFormado {
  struct Linea {
    double x = 0.0;       // from the left of the text width
    double ancho = 0.0;
    double avance = 0.0;  // the line's height in the paragraph
    double base = 0.0;    // from the line's top to its baseline
  };
  TextoFormado() = default;
  TextoFormado(const TextoFormado&) = delete;
  TextoFormado& operator=(const TextoFormado&) = delete;
  ~TextoFormado();

  PangoLayout* layout = nullptr;
  // Without a layout: the one line's runs, left to right, indexing the text they were shaped from.
  std::vector<PangoGlyphItem*> corridas;
  double ancho = -1.0;  // the width it was laid out for
  std::vector<Linea> lineas;
};

// Values by key, the latest used kept: those of the current round and of the round before (a value
// found there moves to the current one); a round ends after `capacidad` values, so at most twice
// that many are held.
class Recientes {
public:
  explicit Recientes(std::size_t capacidad) : capacidad_(capacidad) {}
  std::shared_ptr<const void> buscar(std::string_view clave);
  void guardar(std::string clave, std::shared_ptr<const void> valor);

private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Mapa = std::unordered_map<std::string, std::shared_ptr<const void>, Hash, std::equal_to<>>;
  std::size_t capacidad_;
  Mapa actual_, anterior_;
};

// The values kept by the build under way.
struct Reutilizables {
  static constexpr std::size_t kTextos = 256, kImagenes = 8;
  Recientes textos{kTextos};
  Recientes imagenes{kImagenes};
  // The context of the faces the kept texts were shaped with: their layouts hold it, so no other
  // context takes its address while one of them is kept.
  PangoContext* contexto = nullptr;
  int formados = 0;                  // texts that pango laid out
};

// Those of the build under way; null outside one.
Reutilizables* reutilizables();

// Keeps values for its own lifetime (a build's), those of an enclosing one put back after.
class ReutilizablesDeConstruccion {
public:
  ReutilizablesDeConstruccion();
  ~ReutilizablesDeConstruccion();
  ReutilizablesDeConstruccion(const ReutilizablesDeConstruccion&) = delete;
  ReutilizablesDeConstruccion& operator=(const ReutilizablesDeConstruccion&) = delete;
  const Reutilizables& valores() const { return propios_; }

private:
  Reutilizables propios_;
  Reutilizables* anteriores_;
};

// Appended to a key: a text (with its length, so that no two sequences of texts join alike) and the
// bytes of a number.
void anadirClave(std::string& clave, std::string_view texto);
void anadirClave(std::string& clave, double numero);

// The text kept under `clave` (the layout it holds comes from the current faces), or the one that
// `formar` makes, kept; outside a build, the one `formar` makes.
template <class F>
std::shared_ptr<const TextoFormado> textoFormado(std::string clave, F&& formar) {
  Reutilizables* r = reutilizables();
  if (!r) return formar();
  if (r->contexto != contexto()) {
    // Faces registered since: what was shaped with the others is not used again.
    r->textos = Recientes{Reutilizables::kTextos};
    r->contexto = contexto();
  }
  if (auto guardado = r->textos.buscar(clave)) return std::static_pointer_cast<const TextoFormado>(guardado);
  std::shared_ptr<const TextoFormado> nuevo = formar();
  ++r->formados;
  r->textos.guardar(std::move(clave), nuevo);
  return nuevo;
}

}  // namespace maquetacion::detalle
