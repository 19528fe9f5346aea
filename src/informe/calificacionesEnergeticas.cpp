// The certification section, the ratings header and the ratings table of the report.
#include "complemento/traduccionTextos.h"
#include "informe/funcionesPDF.h"
#include "informe/GeneraInforme.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "informe/piezasInforme.h"
#include "informe/textoInforme.h"

using complemento::_C;
using complemento::_N;
using namespace aspectoDocumento;
using maquetacion::ContenidoCelda;
using maquetacion::Espaciador;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

using namespace piezas;

namespace {
// Four columns of 4.5 cm, 18 cm in all. The ratings header and the ratings table are separate
// tables, and sharing these widths is what keeps each rating under its title.
const std::vector<std::optional<double>> cuatroColumnas(4, 4.5 * cm);
}

// Four rows of one column: blank, title, blank, introduction. The style counts its background from
// the end, so the introduction has to remain the last row.
Story GeneraInforme::certificacionEficienciaEnergeticaEdificio() {
  auto titulo = std::make_shared<Parrafo>(_C("i.  Certificación de eficiencia energética del edificio"),
                                          arialNegritaSubTitulos);
  auto introduccion = std::make_shared<Parrafo>(
      _C("El desempeño energético del edificio, previo a cualquier intervención de mejora de sus prestaciones, es "
         "el\n siguiente:"),
      calibriNegro);
  return {conSiguiente(
      tablaConCabecera(4, {{""}, {titulo}, {""}, {introduccion}}, {}, {}, tablaCertificacionEficienciaEnergeticaEdificio))};
}

// The first row holds the caller's text in its first cell and three empty ones, because the style
// merges the row but the table still needs four cells. The caller's text is read as paragraph
// markup.
Story GeneraInforme::calificacionesEnergeticasEdificioCabecera(const std::string& textoInicial) {
  auto inicial = std::make_shared<Parrafo>(textoInicial, calibriNegro);
  std::vector<ContenidoCelda> titulos;
  // The order of these titles is the order of the cells in
  // calificacionesEnergeticasEdificioObjeto: primary energy, emissions, heating, cooling. Nothing
  // ties the two lists together, so a change to one must be made in the other.
  for (const auto& [t, unidad] : {std::pair{_N("Consumo Energía Primaria No Renovable"), unidadEnergia()},
                                  std::pair{_N("Emisiones CO<sub>2</sub>"), unidadEmisiones()},
                                  std::pair{_N("Demanda calefacción"), unidadEnergia()},
                                  std::pair{_N("Demanda refrigeración"), unidadEnergia()}})
    titulos.emplace_back(std::make_shared<Parrafo>(unidadesEnteras(_C(t) + "\n (" + unidad + ")"), arialHeaderB));
  return {std::make_shared<Espaciador>(0, 0.5 * cm),
          conSiguiente(tablaConCabecera(2, {{inicial, "", "", ""}, titulos}, cuatroColumnas, {1.5 * cm, 1.5 * cm},
                                        aspectoDocumento::calificacionesEnergeticasEdificioCabecera))};
}

// Each of the four cells is either a rating label or, for a building that cannot be rated on that
// point, a plain text. The blank first row is merged by the style and acts as a gap above the
// labels.
Story GeneraInforme::calificacionesEnergeticasEdificioObjeto(const Calificaciones& c) {
  auto celda = [](double valor, const std::string& nota, const std::vector<double>& limites) -> ContenidoCelda {
    // The note is compared with the fixed Spanish text of the data and translated just for
    // display, so the data must keep that exact wording in any language; otherwise the note would
    // go to the label as a rating.
    if (nota == "No calificable") return std::make_shared<Parrafo>(_C("No calificable"), calibriNormal);
    // Drawn at its own size, so that its texts keep the size of the table text; not moved sideways,
    // since the widest fills its column.
    auto etiqueta = std::make_shared<externos::Etiqueta>(nota, externos::formateaNumero(valor, 2), limites);
    etiqueta->translateY = 0.25 * cm;
    etiqueta->punto = 0.65 * cm;
    return etiqueta;
  };
  // Same order as the titles in calificacionesEnergeticasEdificioCabecera.
  std::vector<ContenidoCelda> fila{celda(c.enPrimNoRen, c.enPrimNoRenNota, c.enPrimNoRenLimites),
                                   celda(c.emisiones, c.emisionesNota, c.emisionesLimites),
                                   celda(c.ddaCal, c.ddaCalNota, c.ddaCalLimites),
                                   celda(c.ddaRef, c.ddaRefNota, c.ddaRefLimites)};
  // Close under its header: the ratings before the works stay on the page of the identification.
  return {std::make_shared<Espaciador>(0, 0.25 * cm),
          tablaConCabecera(1, {{"", "", "", ""}, fila}, cuatroColumnas, {}, tablaCalificacionEnergeticaEdificioObjeto)};
}

// One cell 1 cm high, with no column width given. The style is written with its namespace because
// its bare name here would mean this method.
Story GeneraInforme::pieCalificacionesEnergeticasObjeto() {
  auto nota = std::make_shared<Parrafo>(_C("Se acreditan dichas calificaciones mediante el certificado adjunto"),
                                        calibriNegro);
  return {std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{nota}}, std::vector<std::optional<double>>{},
                                  std::vector<std::optional<double>>{1.0 * cm}, aspectoDocumento::pieCalificacionesEnergeticasObjeto)};
}

}  // namespace generadorInforme
