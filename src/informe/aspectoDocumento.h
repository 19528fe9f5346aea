/*
 * Gives the report its look through constants: paragraph styles put together by three small
 * helpers, and table styles written as lists of commands over ranges of cells. A range runs
 * between two corners, written column first and row second, with negative indices counted from the
 * end, so {0, 0} to {-1, -1} is the entire table. Styles name their faces by text alone, so
 * `fuentes` has to register those faces before text is laid out with them. The code that builds a
 * table picks one of these styles and must supply rows and columns that fit its indices.
 */
#pragma once
// The look of the improvement-plan report: its faces, two colours, named paragraph styles and named
// table styles. Apart from `fuentes` it is data, made once and only read.

#include <filesystem>
#include <vector>

#include "informe/maquetacion/Estilos.h"
#include "informe/maquetacion/Tabla.h"

namespace aspectoDocumento {

using maquetacion::ParagraphStyle;
using maquetacion::TA_CENTER;
using maquetacion::TA_JUSTIFY;
using maquetacion::TA_LEFT;
using maquetacion::TA_RIGHT;

// Where the faces are: the add-on's "Fonts" folder (sub-folders "calibriFont" and "arialFont")
// and the folders in which a bare file name is looked for.
struct CarpetasFuentes {
  std::filesystem::path paquete;
  std::vector<std::filesystem::path> sistema;
};
// The add-on package's "Fonts" folder and the host installation's "Fonts" folder.
CarpetasFuentes carpetasFuentes();

// Registers the report's faces with their fall-backs and declares the families "Arial", "Verdana"
// and "Calibri". Throws externos::FuenteAusente when a fall-back fails, or when a face that a style
// or the page footer names is still missing at the end (naming it).
void fuentes(const CarpetasFuentes& carpetas = carpetasFuentes());

// The faces the styles, the footer and the rating label use.
const std::vector<std::string>& fuentesNecesarias();

// Components go from 0.0 to 1.0. The two colours have to stand above the styles: inline variables
// of a header are initialised in the order of their definitions, and the styles further down are
// built from these.
inline const maquetacion::Color colorTextoNegro{0.0, 0.0, 0.0};
inline const maquetacion::Color colorTextoBlanco{1.0, 1.0, 1.0};

namespace detalle {
// Sets four members and leaves the rest of ParagraphStyle at its defaults. Designated initialisers
// must follow the order in which the members are declared, so an added one has to go in its proper
// place. Black is fixed here for the styles built with it.
inline ParagraphStyle estilo(const char* fuente, double tamano, maquetacion::Alineacion alineacion) {
  return ParagraphStyle{.fontName = fuente, .fontSize = tamano, .textColor = colorTextoNegro, .alignment = alineacion};
}
// Works on its own copy, so the style handed in stays as it was. It gives the copy a black border
// colour and a corner radius of 3; no border width is set here.
inline ParagraphStyle conBorde(ParagraphStyle e) {
  e.borderColor = colorTextoNegro;
  e.borderRadius = 3;
  return e;
}
// Changes a copy, as conBorde does, which lets the helpers nest: sangrado(estilo("ArialBD", 10,
// TA_LEFT), 70) is the ArialBD face at size 10, starting 70 points in from the left.
inline ParagraphStyle sangrado(ParagraphStyle e, double sangria) {
  e.leftIndent = sangria;
  return e;
}
}  // namespace detalle

// The footer drawn on the pages does not take this style: GeneraInforme::pie builds a
// right-aligned one of its own, so a change here leaves that line alone.
inline const ParagraphStyle calibriPie = detalle::estilo("Calibri", 9, TA_JUSTIFY);
inline const ParagraphStyle calibriDatosTablas = detalle::estilo("Calibri", 9, TA_CENTER);
inline const ParagraphStyle calibriDatosTablasLEFT = detalle::estilo("Calibri", 9, TA_LEFT);
// Another weight is reached by naming another face, not by a flag. A face name new to these styles
// therefore has to be registered by `fuentes` and listed in fuentesNecesarias.
inline const ParagraphStyle calibriDatosTablasB = detalle::estilo("CalibriB", 9, TA_CENTER);
// Size 6 is just the base value: cabeceraConTexto wraps its title in a font tag with the size it
// was given, and the title is drawn at that size.
inline const ParagraphStyle arialTituloCabecera = detalle::estilo("ArialBD", 6, TA_LEFT);
inline const ParagraphStyle calibriNegro = detalle::estilo("Calibri", 10, TA_LEFT);
inline const ParagraphStyle calibriNegroSubHeader = detalle::estilo("CalibriK", 8, TA_CENTER);
inline const ParagraphStyle arialNegritaTitulos = detalle::estilo("ArialBD", 14, TA_LEFT);
inline const ParagraphStyle arialNegritaSubTitulos = detalle::estilo("ArialBD", 12, TA_LEFT);
inline const ParagraphStyle arialSubHeader = detalle::estilo("Arial", 8, TA_CENTER);
inline const ParagraphStyle arialSubHeader2 = detalle::estilo("ArialI", 8, TA_CENTER);
inline const ParagraphStyle arialSubHeaderB = detalle::estilo("ArialBD", 8, TA_CENTER);
inline const ParagraphStyle arialSubHeaderB2 = detalle::estilo("ArialBD", 9, TA_CENTER);
inline const ParagraphStyle arialSubHeaderB2LEFT = detalle::estilo("ArialBD", 9, TA_LEFT);
inline const ParagraphStyle subtitulosNivelB = detalle::sangrado(detalle::estilo("ArialBD", 10, TA_LEFT), 70);
// Same face, size and alignment as arialHeaderB2 below, with the border settings added.
inline const ParagraphStyle arialTableHeader = detalle::conBorde(detalle::estilo("ArialBD", 8, TA_CENTER));
inline const ParagraphStyle calibriTableHeaderLEFTB = detalle::conBorde(detalle::estilo("CalibriB", 12, TA_LEFT));
// Equal in value to arialSubHeaderB2 but a separate object, so editing one does not reach the
// tables that use the other. The same holds for arialHeaderB2 and arialSubHeaderB.
inline const ParagraphStyle arialHeaderB = detalle::estilo("ArialBD", 9, TA_CENTER);
inline const ParagraphStyle arialHeaderB2 = detalle::estilo("ArialBD", 8, TA_CENTER);
inline const ParagraphStyle arialHeaderB2LEFT = detalle::estilo("ArialBD", 8, TA_LEFT);
inline const ParagraphStyle calibriNormal = detalle::estilo("Calibri", 8, TA_CENTER);
inline const ParagraphStyle calibriNormalRIGHT = detalle::estilo("Calibri", 8, TA_RIGHT);
inline const ParagraphStyle calibriNormalGrande = detalle::estilo("Calibri", 12, TA_LEFT);
inline const ParagraphStyle tableAnalisis = detalle::estilo("CalibriB", 10, TA_LEFT);
inline const ParagraphStyle tableNormalDatapnEspaciadoLEFT = detalle::estilo("ArialBD", 9, TA_LEFT);

using maquetacion::EstiloTabla;

// Made for three rows, as cabeceraConTexto supplies them: a thick rule above the first and a
// thinner one under row 2, which is then the last.
inline const EstiloTabla tablaCabecera{
    {"BACKGROUND", {0, 0}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, 2}, {-1, 2}, {1.0, colorTextoNegro}},
};

inline const EstiloTabla tablaCabecera2{
    {"BACKGROUND", {0, 0}, {-1, -1}, {colorTextoBlanco}},
    {"VALIGN", {0, 0}, {-1, -1}, {std::string("MIDDLE")}},
};

// Counts on at least seven columns and three rows. The first row is white up to column 6, and row
// 2 becomes three cells: column 0, columns 1 and 2 merged, and column 3 to the end merged.
inline const EstiloTabla tablaPie{
    {"BACKGROUND", {0, 0}, {6, 0}, {colorTextoBlanco}},
    {"SPAN", {1, 2}, {2, 2}, {}},
    {"SPAN", {3, 2}, {-1, 2}, {}},
};

inline const EstiloTabla tablaNiveles{
    {"BACKGROUND", {0, 0}, {-1, -1}, {colorTextoBlanco}},
};

// The first row is one cell across two columns. Extra space goes under the first and the last row;
// in a table of one row both commands name the same cells with the same 20, so nothing adds up.
inline const EstiloTabla tablaIdEdificioData{
    {"SPAN", {0, 0}, {1, 0}, {}},
    {"BOTTOMPADDING", {0, 0}, {1, 0}, {20.0}},
    {"BOTTOMPADDING", {0, -1}, {1, -1}, {20.0}},
    {"LEFTPADDING", {0, 0}, {-1, -1}, {25.0}},
};

inline const EstiloTabla tablaIdEdificioImg{
    {"ALIGN", {0, 1}, {0, 1}, {std::string("RIGHT")}},
    {"BOTTOMPADDING", {0, -1}, {0, -1}, {100.0}},
    {"BOTTOMPADDING", {0, 0}, {0, 0}, {100.0}},
};

// Laid out for ten columns and three header rows, with data from row 3. In row 0 the columns join
// in pairs from column 2 (2-3, 4-5, 6-7, 8-9), and the second column of each pair (3, 5, 7, 9) is
// one cell over rows 1 and 2. A column added at the front would shift all of these indices. The
// larger bottom paddings touch just the first two columns of row 3.
inline const EstiloTabla tablaReduccionDemandaEnergetica{
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {1.0, colorTextoNegro}},
    {"LINEBELOW", {0, 0}, {-1, 0}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 3}, {-1, 3}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 3}, {-1, -1}, {0.5, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {2.0, colorTextoNegro}},
    {"VALIGN", {2, 0}, {-1, -1}, {std::string("MIDDLE")}},
    {"SPAN", {2, 0}, {3, 0}, {}},
    {"SPAN", {4, 0}, {5, 0}, {}},
    {"SPAN", {6, 0}, {7, 0}, {}},
    {"SPAN", {8, 0}, {-1, 0}, {}},
    {"SPAN", {3, 1}, {3, 2}, {}},
    {"SPAN", {5, 1}, {5, 2}, {}},
    {"SPAN", {7, 1}, {7, 2}, {}},
    {"SPAN", {9, 1}, {9, 2}, {}},
    {"BOTTOMPADDING", {0, 0}, {-1, 0}, {10.0}},
    {"BOTTOMPADDING", {0, 3}, {0, 3}, {10.0}},
    {"BOTTOMPADDING", {1, 3}, {1, 3}, {15.0}},
    {"BACKGROUND", {2, 0}, {-1, 1}, {colorTextoBlanco}},
};

// Here the pairs sit in row 1 and start at column 1 (1-2, 3-4, 5-6, 7-8), which makes nine
// columns, while row 0 merges from column 2 to the end. Row -2 is the last but one, so its thick
// lower rule sets the final row apart however many rows come before it.
inline const EstiloTabla tablaReduccionConsumoEnergiaFinal{
    {"BACKGROUND", {2, 0}, {-1, 1}, {colorTextoBlanco}},
    {"LINEBELOW", {0, 2}, {-1, 2}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, 0}, {-1, -2}, {0.5, colorTextoNegro}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -2}, {-1, -2}, {2.0, colorTextoNegro}},
    {"SPAN", {2, 0}, {-1, 0}, {}},
    {"SPAN", {1, 1}, {2, 1}, {}},
    {"SPAN", {3, 1}, {4, 1}, {}},
    {"SPAN", {5, 1}, {6, 1}, {}},
    {"SPAN", {7, 1}, {8, 1}, {}},
};

// Three header rows: the 1.0 rule above row 3 parts them from the data, and the 0.25 rules from
// there on separate the data rows.
inline const EstiloTabla tablaCerramientosAnalisisTecnico{
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {0.25, colorTextoNegro}},
    {"LINEABOVE", {0, 3}, {-1, 3}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 3}, {-1, -1}, {0.25, colorTextoNegro}},
    {"BACKGROUND", {2, 0}, {-1, 1}, {colorTextoBlanco}},
};

// The commands are those of tablaCerramientosAnalisisTecnico with the data starting at row 2, one
// header row fewer. Giving a table the wrong one of the two puts the heavier rule a row off.
inline const EstiloTabla tablaPuentesTermicosAnalisisTecnico{
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {0.25, colorTextoNegro}},
    {"LINEABOVE", {0, 2}, {-1, 2}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 2}, {-1, -1}, {0.25, colorTextoNegro}},
    {"BACKGROUND", {2, 0}, {-1, 1}, {colorTextoBlanco}},
};

// The last row is set apart by a thick rule above it and its first two cells joined. Row 2 has the
// same join; in a table of exactly three rows it is also row -1, and both spans then name the same
// cells. Row 0 pairs columns 2 to 9, so ten columns are needed.
inline const EstiloTabla tablaMedidasReduccionConsumoEnergiaPrimariaNoRenovable{
    {"BACKGROUND", {0, -1}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEABOVE", {0, -1}, {-1, -1}, {2.0, colorTextoNegro}},
    {"LINEABOVE", {0, 1}, {-1, -1}, {0.25, colorTextoNegro}},
    {"SPAN", {2, 0}, {3, 0}, {}},
    {"SPAN", {4, 0}, {5, 0}, {}},
    {"SPAN", {6, 0}, {7, 0}, {}},
    {"SPAN", {8, 0}, {9, 0}, {}},
    {"SPAN", {0, -1}, {1, -1}, {}},
    {"SPAN", {0, 2}, {1, 2}, {}},
    {"VALIGN", {2, 0}, {-1, -1}, {std::string("MIDDLE")}},
    {"ALIGN", {0, 2}, {-1, -1}, {std::string("LEFT")}},
};

// The last two rows are each merged over columns 0 to 3, so they suit long text; being counted
// from the end, they stay last whatever number of rows precedes them.
inline const EstiloTabla estiloTablaDescripcionDeLasMedidasTipoIntervencion{
    {"BACKGROUND", {0, -1}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 1}, {-1, -1}, {0.25, colorTextoNegro}},
    {"SPAN", {2, 0}, {3, 0}, {}},
    {"SPAN", {0, -2}, {3, -2}, {}},
    {"SPAN", {0, -1}, {3, -1}, {}},
    {"VALIGN", {0, 0}, {-1, -1}, {std::string("MIDDLE")}},
    {"ALIGN", {0, 2}, {-1, -1}, {std::string("LEFT")}},
};

inline const EstiloTabla tablaDescripcionDeLasMedias{
    {"BACKGROUND", {0, -1}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {1.0, colorTextoNegro}},
};

// The rule above row 1 starts at column 2, under the merged heading of row 0. Columns 0 and 1 get
// no rule there, so their two header rows read as one tall cell.
inline const EstiloTabla tablaUsoEnergiasRenovables{
    {"BACKGROUND", {0, -1}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {2, 1}, {-1, 1}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 2}, {-1, -1}, {1.0, colorTextoNegro}},
    {"SPAN", {2, 0}, {-1, 0}, {}},
};

// The commands match tablaDescripcionDeLasMedias. Only the last row is painted white, which in the
// certification section is the introductory sentence.
inline const EstiloTabla tablaCertificacionEficienciaEnergeticaEdificio{
    {"BACKGROUND", {0, -1}, {-1, -1}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {1.0, colorTextoNegro}},
};

// "HALIGN" acts as "ALIGN".
inline const EstiloTabla tablaPresupuestoEstimadoDeLasMediasYEficienciaEnergetica{
    {"BACKGROUND", {2, 0}, {-1, 0}, {colorTextoBlanco}},
    {"LINEABOVE", {0, 0}, {-1, 0}, {2.0, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {1.0, colorTextoNegro}},
    {"LINEABOVE", {0, 1}, {-1, -1}, {0.25, colorTextoNegro}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {2.0, colorTextoNegro}},
    // The row number level with its name (no bottom padding lifting it).
    {"VALIGN", {0, 0}, {-1, -1}, {std::string("MIDDLE")}},
    {"HALIGN", {0, 0}, {-1, -1}, {std::string("RIGHT")}},
};

// Its user supplies two rows, a blank one merged into a single cell and the ratings under it, so
// rows 0 to 1 of the background are the full table.
inline const EstiloTabla tablaCalificacionEnergeticaEdificioObjeto{
    {"BACKGROUND", {0, 0}, {-1, 1}, {colorTextoBlanco}},
    {"LINEBELOW", {0, -1}, {-1, -1}, {1.0, colorTextoNegro}},
    {"SPAN", {0, 0}, {-1, 0}, {}},
};

// A GeneraInforme method has this same name, so inside that class the style must be written with
// its namespace; the bare name would find the method. The VALIGN range ends at column 3, the last
// of the four rating columns.
inline const EstiloTabla calificacionesEnergeticasEdificioCabecera{
    {"BACKGROUND", {0, 0}, {-1, 1}, {colorTextoBlanco}},
    {"VALIGN", {0, 0}, {3, 1}, {std::string("MIDDLE")}},
    {"LINEABOVE", {0, 1}, {-1, 1}, {1.0, colorTextoNegro}},
    {"SPAN", {0, 0}, {-1, 0}, {}},
    {"LINEBELOW", {0, 1}, {-1, 1}, {1.0, colorTextoNegro}},
};

// A vertical "LEFT" over the spanned first row would mean nothing: it is left out.
inline const EstiloTabla pieCalificacionesEnergeticasObjeto{
    {"BACKGROUND", {0, 0}, {-1, 1}, {colorTextoBlanco}},
    {"SPAN", {0, 0}, {-1, 0}, {}},
};

// No commands: a table given this style keeps whatever Tabla does by default.
inline const EstiloTabla tablaResumenDatosEdificio{};

}  // namespace aspectoDocumento
