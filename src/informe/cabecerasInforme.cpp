// Page footer and section headers of the report.
#include <functional>

#include "comun/formato.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "informe/GeneraInforme.h"
#include "informe/maquetacion/Imagen.h"
#include "informe/maquetacion/Marcado.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "informe/piezasInforme.h"
#include "informe/textoInforme.h"

using complemento::_C;
using namespace aspectoDocumento;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

using namespace piezas;

// Builds the band afresh at each call, and myFirstPage calls it for each page it draws, so the
// logo is fetched from its file every time. The two columns take 0.15 and 0.85 of the width
// between the margins, which together fill it exactly.
std::shared_ptr<maquetacion::Flowable> GeneraInforme::pie(const DatosAdministrativosInforme& tableData) {
  auto logo = maquetacion::Imagen::deArchivo(complemento::constantesEntorno().DirectorioImagenes / "logoOrvel.jpg",
                                             80.0, 33.0);
  const ParagraphStyle estilo{.fontName = "Calibri", .fontSize = 9, .textColor = colorTextoNegro, .alignment = TA_RIGHT};
  // The band is one line high: the name is cut as the identification cuts it, so that a long one
  // neither spills over the page nor costs every page its length.
  auto nombre = std::make_shared<Parrafo>(
      _C("<b>Nombre edificio: </b>") + valorMostrado(tableData.nombre), estilo);
  const double W = PAGE_WIDTH - left_margin - right_margin;
  return std::make_shared<Tabla>(std::vector<std::vector<maquetacion::ContenidoCelda>>{{logo, nombre}},
                                 std::vector<std::optional<double>>{0.15 * W, 0.85 * W},
                                 std::vector<std::optional<double>>{55.0},
                                 EstiloTabla{{"BACKGROUND", {0, 0}, {1, 0}, {colorTextoBlanco}}});
}

// Also serves the later pages, which call it first. The band is measured against the frame width
// and pieArriba and then drawn with its corner at the left margin and pieAbajo; the measured size
// is not needed because the row height is fixed at 55.
void GeneraInforme::myFirstPage(maquetacion::Lienzo& canvas, const maquetacion::Documento&) {
  const double W = PAGE_WIDTH - left_margin - right_margin;
  auto pieDePagina = pie(datos.datosAdministrativos);
  pieDePagina->wrap(W, pieArriba);
  pieDePagina->draw(canvas, left_margin, pieAbajo);
}

void GeneraInforme::myLaterPages(maquetacion::Lienzo& canvas, const maquetacion::Documento& doc) {
  myFirstPage(canvas, doc);
  // Until a section mark has been drawn with a non-empty part, pages carry the footer and no
  // running head.
  if (seccionEnCurso_.parte.empty()) return;
  const double W = PAGE_WIDTH - left_margin - right_margin;
  auto cabeza = cabeceraDePagina();
  // The head has no fixed height, so it is measured before it is placed. Vertical positions grow
  // upwards from the foot of the page, and half the spare margin goes below the band: with a
  // margin of 60 and a band 20 high it starts 40 under the top edge, leaving 20 above and 20
  // below.
  const double alto = cabeza->wrap(W, top_margin).alto;
  cabeza->draw(canvas, left_margin, maquetacion::A4.alto - top_margin + (top_margin - alto) / 2);
}

namespace {

// Draws nothing: it sets the section under way when the layout passes it.
class MarcaSeccion : public maquetacion::Flowable {
public:
  MarcaSeccion(std::function<void()> poner) : poner_(std::move(poner)) {}
  // Zero size, so a mark takes no room on the page.
  maquetacion::Tamano wrap(double, double) override { return {0.0, 0.0}; }
  // The section changes on drawing and not on measuring, so a layout that measures the story ahead
  // does not disturb the page being drawn.
  void draw(maquetacion::Lienzo&, double, double) override { poner_(); }
  std::string descripcion() const override { return "MarcaSeccion"; }

private:
  std::function<void()> poner_;
};

}  // namespace

// The two texts are moved into the closure and live as long as the mark. The generator itself is
// captured as a bare pointer, so it must outlive the story that holds the mark.
std::shared_ptr<maquetacion::Flowable> GeneraInforme::marcaSeccion(std::string parte, std::string nivel) {
  return std::make_shared<MarcaSeccion>(
      [this, s = Seccion{std::move(parte), std::move(nivel)}] { seccionEnCurso_ = s; });
}

// Reads the section under way at the moment of the call, so it has to be built anew for each page.
// No row height is given, which leaves the text to decide it; zero side padding brings the texts
// flush with the ends of the rule.
std::shared_ptr<maquetacion::Flowable> GeneraInforme::cabeceraDePagina() const {
  const ParagraphStyle izquierda = detalle::estilo("ArialBD", 9, TA_LEFT), derecha = detalle::estilo("ArialBD", 9, TA_RIGHT);
  const double W = PAGE_WIDTH - left_margin - right_margin;
  return std::make_shared<Tabla>(
      std::vector<std::vector<maquetacion::ContenidoCelda>>{
          {P(seccionEnCurso_.parte, izquierda), P(seccionEnCurso_.nivel, derecha)}},
      std::vector<std::optional<double>>{0.75 * W, 0.25 * W}, std::vector<std::optional<double>>{},
      EstiloTabla{{"LINEBELOW", {0, 0}, {-1, 0}, {0.5, colorTextoNegro}},
                  {"LEFTPADDING", {0, 0}, {-1, 0}, {0.0}},
                  {"RIGHTPADDING", {0, 0}, {-1, 0}, {0.0}}});
}

// The title goes into the markup as it is, so tags inside it take effect and the caller answers
// for special characters. The title row stands between two blank ones, and the three heights add
// up to 1.6 cm.
std::shared_ptr<maquetacion::Flowable> GeneraInforme::cabeceraConTexto(const std::string& titulo, double tam1) {
  auto parrafo = std::make_shared<Parrafo>(
      "<font size=" + comun::formato::textoFlotanteExacto(tam1) + ">" + titulo + "</font>", arialTituloCabecera);
  return conSiguiente(tablaConCabecera(3, {{""}, {parrafo}, {""}}, {}, {0.1 * cm, 1.0 * cm, 0.5 * cm}, tablaCabecera));
}

std::shared_ptr<maquetacion::Flowable> GeneraInforme::cabecera() {
  // A blank band 6 points high; its columns share the frame's width.
  return conSiguiente(std::make_shared<Tabla>(std::vector<std::vector<maquetacion::ContenidoCelda>>{{"", "", "", ""}},
                                              std::vector<std::optional<double>>(4, (PAGE_WIDTH - left_margin - right_margin) / 4),
                                              std::vector<std::optional<double>>{6.0}, tablaCabecera2));
}

}  // namespace generadorInforme
