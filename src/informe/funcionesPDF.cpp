/*
 * Formats optional numbers and draws an energy label: seven stepped bars from A to G and a black
 * pointer carrying the letter and value. The sizes are computed by the same functions for wrap,
 * which reports the space taken, and for draw, which fills it, so a change to the geometry must
 * reach both.
 */
#include "informe/funcionesPDF.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "comun/formato.h"
#include "informe/maquetacion/Lienzo.h"

namespace externos {

namespace {

constexpr double altoBarra = 12.0;
constexpr double separacion = 1.5;
constexpr double anchoBarraA = 34.0;
constexpr double pasoBarra = 5.0;
constexpr double hueco = 4.0;
constexpr double margenTexto = 2.5;
constexpr int barras = 7;
// Every text of the label, the scale's limits included, at the size of the report's table text.
constexpr double tamanoLetra = 9.0;

// From dark green (A) to red (G).
const maquetacion::Color coloresBarra[barras] = {
    {0.0, 0.58, 0.27}, {0.31, 0.70, 0.25}, {0.75, 0.84, 0.18}, {1.0, 0.92, 0.0},
    {0.98, 0.69, 0.09}, {0.93, 0.43, 0.13}, {0.89, 0.11, 0.14}};

// Black or white, whichever stands out more on `fondo` (contrast of relative luminances).
maquetacion::Color textoSobre(const maquetacion::Color& fondo) {
  // Undoes the sRGB curve, since luminance is a weighted sum of linear components.
  const auto lineal = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double l = 0.2126 * lineal(fondo.red) + 0.7152 * lineal(fondo.green) + 0.0722 * lineal(fondo.blue);
  // Compares the contrast ratios with black and with white. They are equal near a luminance of
  // 0.18; the red of G, about 0.17, gets white.
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? maquetacion::Color{0, 0, 0} : maquetacion::Color{1, 1, 1};
}

}  // namespace

std::string formateaNumero(std::optional<double> numero, int precision) {
  if (!numero) return "";
  return comun::formato::paraMostrar(*numero, precision);
}

Etiqueta::Etiqueta(std::string letra, std::string valor, std::vector<double> limites)
    : letra_(std::move(letra)), valor_(std::move(valor)), limites_(std::move(limites)) {}

// Anything but a single capital from A to G returns `barras`, one past the last bar, which the
// callers take as "no bar to point at".
int Etiqueta::fila() const {
  if (letra_.size() == 1 && letra_[0] >= 'A' && letra_[0] <= 'G') return letra_[0] - 'A';
  return barras;
}

double Etiqueta::anchoBarra(int i) const {
  // Bar A is wide enough for every bar to hold its limit and its letter.
  double a = anchoBarraA;
  // Bar k is 5k wider than A, so that much is taken off what its texts need: a need of 50 on bar 2
  // asks 40 of A. Limits beyond the seventh are ignored.
  for (size_t k = 0; k < limites_.size() && k < barras; ++k)
    a = std::max(a, maquetacion::anchoTexto(formateaNumero(limites_[k], 1), fuente, tamanoLetra) +
                        maquetacion::anchoTexto("W", fuenteNegrita, tamanoLetra) + 3 * margenTexto -
                        pasoBarra * static_cast<double>(k));
  return a + pasoBarra * i;
}

// The 6 is a margin of 3 on either side of the text, after the tip of `punto / 2`; draw starts the
// text at that same offset.
double Etiqueta::anchoPuntero() const {
  const std::string texto = letra_ + " " + valor_;
  return maquetacion::anchoTexto(texto, fuenteNegrita, tamanoLetra) + 6.0 + punto / 2;
}

maquetacion::Tamano Etiqueta::tamanoPropio() const {
  const double altoBarras = barras * (altoBarra + separacion);
  // Without a matching bar the pointer goes below the scale, so the height grows by its own and a
  // gap.
  const double ancho = std::max(anchoBarra(barras - 1) + hueco + anchoPuntero(),
                                fila() == barras ? anchoPuntero() : 0.0);
  const double alto = fila() == barras ? altoBarras + punto + separacion : std::max(altoBarras, punto);
  return {ancho, alto};
}

// The available space is ignored: the label keeps its natural size, scaled and then shifted.
maquetacion::Tamano Etiqueta::wrap(double, double) {
  const auto t = tamanoPropio();
  return {t.ancho * scaleX + translateX, t.alto * scaleY + translateY};
}

void Etiqueta::draw(maquetacion::Lienzo& lienzo, double x, double y) {
  const auto t = tamanoPropio();
  cairo_t* cr = lienzo.cairo();
  cairo_save(cr);
  // Page coordinates of the label's own frame: origin at its bottom left, scaled.
  cairo_translate(cr, x + translateX, lienzo.yCairo(y + translateY));
  cairo_scale(cr, scaleX, scaleY);
  // A page height of 0 puts the inner canvas's origin at the label's bottom left, so upward
  // heights become negative cairo coordinates.
  maquetacion::Lienzo propio(cr, maquetacion::Tamano{t.ancho, 0.0}, nullptr);
  propio.setNumeroPagina(lienzo.numeroPagina());
  auto techoFila = [&](int i) { return t.alto - i * (altoBarra + separacion); };
  const maquetacion::Color blanco{1, 1, 1}, negro{};
  for (int i = 0; i < barras; ++i) {
    const double y0 = techoFila(i) - altoBarra;
    const maquetacion::Color tinta = textoSobre(coloresBarra[i]);
    // Centres the letter by taking 0.7 of the font size as its height: (12 − 6.3) / 2 = 2.85 above
    // the bar's bottom.
    const double base = y0 + (altoBarra - tamanoLetra * 0.7) / 2;
    propio.rectangulo(0, y0, anchoBarra(i), altoBarra, coloresBarra[i]);
    propio.texto(anchoBarra(i) - margenTexto, base, std::string(1, static_cast<char>('A' + i)), fuenteNegrita, tamanoLetra,
                 tinta, maquetacion::TA_RIGHT);
    if (static_cast<size_t>(i) < limites_.size())
      propio.texto(margenTexto, base, formateaNumero(limites_[static_cast<size_t>(i)], 1), fuente, tamanoLetra, tinta);
  }
  // The pointer: a black box with a tip pointing at its bar.
  const int f = fila();
  const double ancho = anchoPuntero();
  // Centres the pointer on its bar, or on the strip reserved at the bottom when there is none.
  const double centro = f < barras ? techoFila(f) - altoBarra / 2 : punto / 2;
  const double x0 = f < barras ? anchoBarra(barras - 1) + hueco : 0.0;
  const double yc = -centro;  // cairo y grows downwards
  cairo_move_to(cr, x0, yc);
  cairo_line_to(cr, x0 + punto / 2, yc - punto / 2);
  cairo_line_to(cr, x0 + ancho, yc - punto / 2);
  cairo_line_to(cr, x0 + ancho, yc + punto / 2);
  cairo_line_to(cr, x0 + punto / 2, yc + punto / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, negro.red, negro.green, negro.blue);
  cairo_fill(cr);
  propio.texto(x0 + punto / 2 + 3, centro - tamanoLetra * 0.35, letra_ + " " + valor_, fuenteNegrita, tamanoLetra, blanco);
  cairo_restore(cr);
}

}  // namespace externos
