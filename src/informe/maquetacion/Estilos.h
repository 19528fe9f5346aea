#pragma once
// Colours, text alignments and paragraph styles of the layout engine. Lengths are points.

#include <string>

namespace maquetacion {

inline constexpr double cm = 72.0 / 2.54;

struct Color {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
  bool operator==(const Color&) const = default;
};

enum Alineacion { TA_LEFT, TA_CENTER, TA_RIGHT, TA_JUSTIFY };

// A paragraph style; what a style does not set keeps these defaults. `leading` 0 means 1.2 times
// the font size; a border shows only with a positive `borderWidth`.
struct ParagraphStyle {
  std::string name = "normal";
  std::string fontName;  // a registered face; empty: the first face registered
  double fontSize = 10.0;
  double leading = 0.0;
  Color textColor{};
  Alineacion alignment = TA_LEFT;
  double leftIndent = 0.0;
  double rightIndent = 0.0;
  double firstLineIndent = 0.0;
  Color borderColor{};
  double borderWidth = 0.0;
  double borderRadius = 0.0;
};

struct Tamano {
  double ancho = 0.0;
  double alto = 0.0;
};

// A4 portrait.
inline constexpr Tamano A4{595.2755905511812, 841.8897637795276};

}  // namespace maquetacion
