#pragma once
// A paragraph's text shaped for a width: by a pango layout, or, when it is one line that nothing
// breaks, item by item without one. Both give the same runs, glyphs and line extents; the second
// skips the layout's breaking, its line bookkeeping and its iterator.

#include <memory>
#include <string>
#include <vector>

#include "informe/maquetacion/Estilos.h"
#include "informe/maquetacion/Marcado.h"
#include "informe/maquetacion/Reutilizables.h"

namespace maquetacion::detalle {

// `texto` is the runs' texts joined.
std::shared_ptr<const TextoFormado> formarConPango(const std::vector<Tramo>& tramos, const std::string& texto,
                                                  const ParagraphStyle& estilo, double ancho);

// Null unless the text is one line as pango would lay it out: it fits the width, left to right, no
// indent, nothing that breaks a line or is drawn other than as plain glyphs in a colour (tabs,
// controls, underline, rise, glyphs the faces lack).
std::shared_ptr<const TextoFormado> formarEnUnaLinea(const std::vector<Tramo>& tramos, const std::string& texto,
                                                    const ParagraphStyle& estilo, double ancho);

}  // namespace maquetacion::detalle
