#pragma once
// A page's drawing surface, with its origin at the bottom left of the page and y upwards, and the
// layout record of the document being built.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "informe/maquetacion/Estilos.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayoutLine PangoLayoutLine;
typedef struct _PangoGlyphItem PangoGlyphItem;
typedef struct _PangoColor PangoColor;

namespace maquetacion {

// Where things went: every item of the story, every table row and every paragraph line drawn.
struct RegistroMaquetacion {
  struct Elemento {
    int pagina;
    std::string descripcion;
    double x, y, ancho, alto;  // lower-left corner and size
    bool keepWithNext = false;
  };
  struct Fila {
    int pagina;
    int indice;  // the row's index in the table it was first given to
    double y, alto;
  };
  struct Linea {
    int pagina;
    std::string texto;
    double x, y, ancho;  // start and baseline
    double tamano;       // the size of the paragraph's style
  };
  std::vector<Elemento> elementos;
  std::vector<Fila> filas;
  std::vector<Linea> lineas;
  std::vector<int> paginasConSalto;  // pages a page break ended
  int paginas = 0;
  int textosFormados = 0;  // texts pango laid out: a text used again in the build is laid out once
};

struct Segmento {
  double x1, y1, x2, y2;
};

class Lienzo {
public:
  Lienzo(cairo_t* cr, Tamano pagina, RegistroMaquetacion* registro);
  ~Lienzo();
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;

  // The cairo context, the text that waits shown first (see lineaPango).
  cairo_t* cairo();
  int numeroPagina() const { return numero_; }
  void setNumeroPagina(int n) { numero_ = n; }
  RegistroMaquetacion* registro() const { return registro_; }

  // Cairo's device y for a page y (the page's bottom is 0).
  double yCairo(double y) const { return pagina_.alto - y; }

  void rectangulo(double x, double y, double ancho, double alto, const Color& relleno);
  // Straight segments of one width and colour, with butt ends, stroked together (their union: those
  // on one horizontal or vertical line that overlap or meet go as one).
  void lineas(const std::vector<Segmento>& segmentos, double grosor, const Color& color);
  // One line of plain text in a registered face, its baseline at y; `alineacion` places it from x
  // (left), about x (centre) or ending at x (right).
  void texto(double x, double y, const std::string& texto, const std::string& fuente, double tamano,
             const Color& color, Alineacion alineacion = TA_LEFT);
  // A line that pango laid out, from x on its baseline at y, in the colours of its runs. Its glyphs
  // may wait to be shown in one go with those of the lines that follow in the same face and colour
  // (a page of table cells is a few drawing operations, not one a cell): whatever else is drawn on
  // the canvas, or asks for cairo(), shows them first, and so does mostrarPendiente(), which the
  // document calls after every item.
  void lineaPango(PangoLayoutLine* linea, double x, double y);
  // The same for a line shaped without a layout: its runs, left to right, each in plain glyphs of
  // one colour, indexing `texto`.
  void corridas(const std::vector<PangoGlyphItem*>& corridas, const char* texto, double x, double y);
  void mostrarPendiente();

private:
  struct Pendiente;
  void esperar(const std::vector<std::pair<const PangoGlyphItem*, PangoColor>>& runs, const char* texto, double x,
               double y);
  cairo_t* cr_;
  std::unique_ptr<Pendiente> pendiente_;
  Tamano pagina_;
  RegistroMaquetacion* registro_;
  int numero_ = 0;
};

}  // namespace maquetacion

namespace maquetacion {
// The advance width of one line of plain text in a registered face.
double anchoTexto(const std::string& texto, const std::string& fuente, double tamano);
}  // namespace maquetacion
