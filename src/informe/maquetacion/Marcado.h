#pragma once
// The paragraph mark-up: <b> (or <strong>) <i> <u> <sub> <super> (or <sup>; both take size= and
// rise=, checked and left to the engine), <font size= name= color=>, <greek> (Latin letters shown as
// the Greek ones of the symbol font's layout: S is Σ), the line break <br/>, the entities &amp; &lt;
// &gt; &quot; &apos; and &#N; (also &#N ended by a blank, which stays as white space). White space collapses to
// one blank and is dropped at both ends of the paragraph and around a line break.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "informe/maquetacion/Estilos.h"

namespace maquetacion {

struct Tramo {
  std::string texto;
  std::string fuente;  // face named by <font name=>; empty: the paragraph's
  std::optional<double> tamano;
  std::optional<Color> color;
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int posicion = 0;  // -1 subscript, +1 superscript
  bool griego = false;
};

// The runs of `marcado`; throws ErrorMaquetacion naming a bad tag, attribute or entity.
std::vector<Tramo> analizarMarcado(std::string_view marcado);

// A colour by name ("black", "white", "red", …) or "#RRGGBB".
Color colorDeTexto(std::string_view texto);

}  // namespace maquetacion
