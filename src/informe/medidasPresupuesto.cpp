// The report's measure sections: the estimated budget, the plan's levels, each level's measures and
// the technical analysis of its envelope.
#include "comun/formato.h"
#include "comun/marcado.h"
#include "comun/traduccion.h"
#include "complemento/precios.h"
#include "complemento/traduccionTextos.h"
#include "informe/funcionesPDF.h"
#include "informe/GeneraInforme.h"
#include "informe/frasesPlan.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "informe/piezasInforme.h"
#include "informe/textoInforme.h"

using complemento::_C;
using complemento::_N;
using namespace aspectoDocumento;
using externos::formateaNumero;
using maquetacion::ContenidoCelda;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

using namespace piezas;

namespace {

// Two decimals everywhere, which is also the precision the budgets are rounded to below, so a
// printed amount and a compared or added one agree.
std::string euros(double v) { return comun::formato::euros(v, 2); }
// Paragraph text is read as markup (the levels table puts <b> in it), so text that comes from the
// project passes through here before it reaches P; a name containing "<" would otherwise be taken
// for a tag.
std::string dato(const std::string& texto) { return comun::escaparMarcas(texto); }

// The kinds of measure that the add-on and the host give a measure, shown translated; any other text
// as it is.
const char* const kTiposMedida[] = {
    _N("Adición de Aislamiento Térmico"), _N("Sustitución/mejora de Huecos"), _N("Instalaciones"),
    _N("Mejora de Puentes Térmicos"), _N("Pilar integrado en fachada"), _N("Pilar en Esquina"), _N("Contorno de hueco"),
    _N("Caja de Persiana"), _N("Encuentro de fachada con forjado"), _N("Encuentro de fachada con voladizo"),
    _N("Encuentro de fachada con cubierta"), _N("Encuentro de fachada con suelo en contacto con el aire"),
    _N("Encuentro de fachada con solera")};

// Compares the raw text with the whole untranslated names, one by one, so a kind that differs in a
// single accent or capital falls through to the last return. Both ways out escape the text.
std::string tipoMostrado(const std::string& tipo) {
  for (const char* conocido : kTiposMedida)
    if (tipo == conocido) return dato(_C(conocido));
  return dato(tipo);
}

// A known kind by its label; the text of other data is looked up as it stands, so that one the
// catalogue lacks is noted among the texts shown untranslated (complemento::textosSinTraduccion).
std::string intervencionMostrada(const Intervencion& intervencion) {
  // get_if gives null when the variant holds the other alternative, which lets the known kinds go
  // first without an exception; the std::get below then relies on the value being a string.
  if (const auto* conocida = std::get_if<complemento::TipoIntervencion>(&intervencion))
    return dato(complemento::etiqueta(*conocida));
  return dato(_C(std::get<std::string>(intervencion)));
}

}  // namespace

// With no measures the introductory sentence is left out, but the section still has a body: the
// table function then returns a sentence of its own in place of the table.
Story GeneraInforme::presupuestoEstimado() {
  Story story{conSiguiente(P(_C("iii. Presupuesto estimado de las medidas"), arialNegritaSubTitulos)), espacio(0.25 * cm)};
  if (!datos.diccConjuntosPorSeparado.empty())
    story.insert(story.end(), {conSiguiente(P(_C("Se estima el siguiente rango de costes de las diversas medidas consideradas:"),
                                              calibriNegro)),
                               espacio(0.25 * cm)});
  const Story tabla = tablaPresupuestoEstimadoDeLasMedidas(datos.diccConjuntosPorSeparado);
  story.insert(story.end(), tabla.begin(), tabla.end());
  story.push_back(espacio(0.25 * cm));
  return story;
}

// The result is ready for P: the name is already escaped and the level's label goes in front of it
// as it is. Passing it through `dato` again would escape the name twice. A measure without a level
// shows its name alone.
std::string nombreConNivel(const ConjuntoPorSeparado& c) {
  const std::string nombre = comun::escaparMarcas(c.medida.nombre);
  return c.nivel ? etiquetaNivel(*c.nivel) + ": " + nombre : nombre;
}

namespace {

// Terms that break only after their signs ("×", "+", "="): a figure stays with its unit.
std::string terminosEnteros(const std::string& t) {
  // A string and not a char, because the no-break space takes two bytes in UTF-8.
  static const std::string espacioDuro = "\u00A0";
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    // Tells whether the byte at i comes right after a sign. "×" is two bytes in UTF-8, so it is
    // sought two places back, while "+" and "=" are one. The i >= 2 test comes first because i - 2
    // would wrap round and make compare throw. In "50 € × 30 m²" only the space after "×" stays
    // breakable: those after "50", "€" and "30" become hard, so a line can end in "×" but never
    // begin with it.
    const bool trasSigno = (i >= 2 && t.compare(i - 2, 2, "\u00D7") == 0) || (i > 0 && (t[i - 1] == '+' || t[i - 1] == '='));
    // Going byte by byte does not damage accented letters or signs, since the byte of a plain
    // space never occurs inside a longer UTF-8 sequence.
    r += t[i] == ' ' && !trasSigno ? espacioDuro : std::string(1, t[i]);
  }
  return r;
}

// The terms of a measure's budget, which multiply out to it: the unit prices' lines when they make
// it, else the amount (the host's investment) over the area the measure treats, or the amount alone
// where its quantity would be the number of dwellings (installations, thermal bridges: one figure, an
// office having no dwellings); the unit prices' estimate, when it is another figure, apart below and
// named.
ContenidoCelda terminosPresupuesto(const RegistroMedida& m) {
  namespace precios = complemento::precios;
  // Escapes first and then fixes the spaces, so each line of terms in the cell gets the same
  // treatment whichever case below produces it.
  const auto enLinea = [](const std::string& t, const ParagraphStyle& e) { return P(unidadesEnteras(terminosEnteros(dato(t))), e); };
  const double estimacion = precios::importe(m.partidas);
  // Rounded to cents because the test that follows is an exact comparison of doubles: a stored
  // budget of 1234.504 becomes 1234.50 and can equal an estimate of 1234.50, which the raw value
  // never would.
  const double importe = comun::formato::redondear(m.presupuestoMedida, 2);
  if (!m.partidas.empty() && estimacion == importe) return enLinea(precios::texto(m.partidas), calibriDatosTablas);
  // Empty when the measure has no unit, when the unit is the dwelling or when the amount is not
  // positive. The unit is tested before it is dereferenced, and the order of the conditions
  // matters for that.
  const auto propia = m.unidadSuperficie && m.unidadSuperficie != precios::Unidad::Vivienda && importe > 0.0
                          ? precios::partidaDeImporte(*m.unidadSuperficie, importe, m.superficie)
                          : std::nullopt;
  // Comparing an empty optional with a value gives false, so a measure without a unit is not taken
  // for one counted by dwellings. This and `propia` exclude each other, as they ask opposite
  // things of the unit.
  const bool sola = m.unidadSuperficie == precios::Unidad::Vivienda && importe > 0.0;
  // The first line of the cell: price times quantity if it could be worked out, else the bare
  // amount, else a dash. A budget of zero ends in the dash whatever its unit.
  maquetacion::Story celda{propia ? enLinea(precios::texto({*propia}), calibriDatosTablas)
                           : sola ? enLinea(euros(importe), calibriDatosTablas)
                                  : P("-", calibriDatosTablas)};
  // Reaching this point with unit price lines means that their estimate differs from the budget,
  // because equal figures returned above. The second paragraph therefore never repeats the first;
  // under a dash it is the only figure in the cell.
  if (!m.partidas.empty())
    celda.push_back(P(dato(_C("Estimación por precios unitarios:")) + " " +
                          unidadesEnteras(terminosEnteros(dato(precios::texto(m.partidas) + " = " + euros(estimacion)))),
                      calibriNegroSubHeader));
  return celda;
}

}  // namespace

Story GeneraInforme::tablaPresupuestoEstimadoDeLasMedidas(const std::vector<ConjuntoPorSeparado>& datos_) {
  // Returns before any heading is made, so an empty project shows this sentence and not a table
  // with headings alone.
  if (datos_.empty()) return {P(_C("El proyecto no tiene medidas de mejora que presupuestar."), calibriNegro)};
  // Each row needs five cells, blank ones included, because Tabla rejects a short row. The number
  // and name columns carry no heading.
  Filas filas{{"", "", P(_C("Precio unitario × cantidad"), arialHeaderB), P(_C("Presupuesto de\n la medida"), arialHeaderB),
               P(_C("Rango\n de coste"), arialHeaderB)}};
  for (size_t i = 0; i < datos_.size(); ++i) {
    const RegistroMedida& m = datos_[i].medida;
    // The name comes already escaped from nombreConNivel, while the cost range is raw text and is
    // escaped here. Rows are numbered from 1 in the order of the list.
    filas.push_back({P(std::to_string(i + 1), tableNormalDatapnEspaciadoLEFT), P(nombreConNivel(datos_[i]), tableNormalDatapnEspaciadoLEFT),
                     terminosPresupuesto(m), P(euros(m.presupuestoMedida), calibriDatosTablas),
                     P(dato(m.rangoCoste), calibriDatosTablas)});
  }
  return {espacio(0.25 * cm),
          conSiguiente(tablaDeDatos(1, std::move(filas), enCm({0.6, 6.2, 5.0, 2.5, 3.3}), Anchos{},
                                    tablaPresupuestoEstimadoDeLasMediasYEficienciaEnergetica)),
          espacio(0.15 * cm),
          P(_C("Presupuesto de la medida: la inversión que el proyecto le da o, sin ella, su estimación por precios "
               "unitarios. Rango de coste: de la menor a la mayor de esas dos cifras (una sola cuando solo hay una o "
               "coinciden)."),
            calibriPie),
          espacio(0.25 * cm)};
}

// Builds a fixed table of the three levels, whatever the project contains, and then adds the
// sentences that do depend on it.
Story GeneraInforme::medidasReduccionConsumoEnergiaPrimariaNoRenovable() {
  auto introduccion = conSiguiente(P(_C("En el Plan de Actuaciones se realiza la propuesta de medidas, técnica y "
                                        "económicamente viables, según la información recogida en el informe de "
                                        "Potencial de Mejora, para los siguientes niveles de mejora:"),
                                     calibriNegro));
  Filas filas;
  // The keys are literals that a double holds exactly, so the == with 60.0 is reliable. The top
  // level is open ended and reads "superior al"; 30 and 45 read "del" with their band.
  for (const double clave : {30.0, 45.0, 60.0})
    filas.push_back({P("<b>" + etiquetaNivel(clave) + ":</b>", subtitulosNivelB),
                     P(cifrasEnteras(clave == 60.0 ? comun::traducidoCon("Reducción del consumo de energía primaria no renovable superior al {}",
                                                                         {bandaNivel(clave)})
                                                   : comun::traducidoCon("Reducción del consumo de energía primaria no renovable del {}",
                                                                         {bandaNivel(clave)})),
                       calibriNegro)});
  // The empty Anchos leaves the row heights to be worked out from the text. repeatRows keeps its
  // default of 0, as these rows have no heading to repeat.
  Story story{introduccion, espacio(0.5 * cm), std::make_shared<Tabla>(std::move(filas), enCm({4.3, 13}), Anchos{}, tablaNiveles)};
  // What the plan holds: the sets offered, the levels not offered or not reached.
  for (const auto& frase : frasesPlan(datos)) {
    // The gap goes before each sentence, which separates the first from the table and leaves no
    // loose space after the last.
    story.push_back(espacio(0.25 * cm));
    story.push_back(P(cifrasEnteras(dato(frase)), calibriNegro));
  }
  return story;
}

// A single column of four rows, blank ones alternating with the titles; the 4 passed as the header
// count covers them all. Both titles reach P without being escaped, so the caller must hand them
// over as valid markup.
Story GeneraInforme::tablaDescripcionDeLasMedidas(const std::string& titulo1, const std::string& titulo2) {
  Filas filas{{""}, {P(titulo1, arialNegritaTitulos)}, {""}, {P(cifrasEnteras(titulo2), calibriNegro)}};
  return {espacio(0.5 * cm), conSiguiente(tablaConCabecera(4, std::move(filas), Anchos{}, Anchos{}, tablaDescripcionDeLasMedias)),
          espacio(0.25 * cm)};
}

// One row per measure between a heading and two closing rows, so the table has datos_.size() + 3
// rows. `clave` only labels the total; the measures are taken as given, with no filtering by
// level.
Story GeneraInforme::tablaDescripcionDeLasMedidasTipoIntervencion(const std::vector<RegistroMedida>& datos_, double clave,
                                                                  std::optional<double> retornoInversion) {
  Filas filas{{"", "", P(_C("Tipo de intervención"), arialHeaderB2), "", P(_C("Coste aproximado"), arialHeaderB2)}};
  double total = 0.0;
  for (size_t i = 0; i < datos_.size(); ++i) {
    const RegistroMedida& m = datos_[i];
    filas.push_back({P(std::to_string(i + 1), arialHeaderB2LEFT), P(dato(m.nombre), arialHeaderB2LEFT),
                     P(tipoMostrado(m.tipo), calibriDatosTablas),
                     P(intervencionMostrada(m.tipoIntervencion), calibriDatosTablas),
                     P(euros(m.presupuestoMedida), calibriDatosTablas)});
    // Two measures of 10.004 each show 10.00, and adding them rounded gives 20.00; adding the raw
    // values would give 20.008 and print 20.01 under two rows of 10.00.
    total += comun::formato::redondear(m.presupuestoMedida, 2);  // the sum of the rows as shown
  }
  // The blanks keep the amount in the fifth column and the row at full width.
  filas.push_back({P(_C("Total") + " " + etiquetaNivel(clave), arialHeaderB2LEFT), "", "", "", P(euros(total), calibriDatosTablas)});
  // A missing payback is shown as a dash, which keeps it apart from a real 0.0.
  filas.push_back({P(_C("Retorno simple de la inversión (años)"), arialHeaderB2LEFT), "", "", "",
                   P(retornoInversion ? formateaNumero(*retornoInversion, 1) : "-", calibriDatosTablas)});
  return {espacio(0.25 * cm),
          tablaDeDatos(1, std::move(filas), enCm({1, 8, 2.8, 3.3, 2.9}), Anchos{},
                           estiloTablaDescripcionDeLasMedidasTipoIntervencion),
          espacio(0.15 * cm),
          P(_C("Retorno simple: el coste del nivel entre su ahorro anual, el de su energía a los precios del proyecto "
               "menos el mantenimiento de sus medidas, sin actualizar, como lo calcula el análisis económico del "
               "proyecto."),
            calibriPie),
          espacio(0.25 * cm)};
}

namespace {

// The frame of the opaque-element and window tables: an empty band, the headers and the units.
Filas cabeceraTransmitancias(const std::string& columna1) {
  // One paragraph object is shared by both unit cells. The tables that use this frame give all
  // their columns the same width, so it is laid out alike in each.
  auto unidades = P(_C("[W/(m²·K)]"), arialSubHeaderB);
  // Three rows, and the callers pass 3 as their header count; adding or removing a row here means
  // changing that number in both.
  return {{"", "", "", ""},
          {P(_C("Nombre"), arialSubHeaderB), P(columna1, arialSubHeaderB),
           P(_C("Transmitancia antes de la\n actuación"), arialSubHeaderB),
           P(_C("Transmitancia prevista\n después de la actuación"), arialSubHeaderB)},
          {"", "", unidades, unidades}};
}

// An element's figure as its table shows it.
std::string cifra(double v) { return formateaNumero(v, 3); }
ContenidoCelda valorElemento(double v) { return P(cifra(v), calibriNormal); }

// One row per element of `datos`, made when the table lays it out.
template <class T, class F>
maquetacion::FilasPorPedido porElemento(const MapaOrdenado<T>& datos, F fila) {
  // The table keeps `fila` and calls it during layout, possibly more than once for the same row,
  // long after this function has returned. Whatever it captures by reference must still exist
  // then.
  return {static_cast<int>(datos.size()), std::move(fila)};
}

// A "before" figure of an element the building before the works may lack.
template <class T, class F>
ContenidoCelda antes(const MapaOrdenado<T>& original, const std::string& clave, F campo) {
  // An element that is new in this level has no entry under its key, and its cell stays blank so
  // that it is not read as a figure of zero.
  const T* e = original.buscar(clave);
  return e ? valorElemento(campo(*e)) : ContenidoCelda("");
}

// Whether the level leaves its elements as the building has them: the same elements, each showing
// the same figures before and after (`cifras`). Such a table is not repeated: a sentence says so.
template <class T, class F>
bool sinCambios(const MapaOrdenado<T>& datos, const MapaOrdenado<T>& original, F cifras) {
  // Equal sizes plus every key of `datos` found in `original` prove that both hold the same keys,
  // so the reverse search is not needed. An empty map counts as changed, and its table is shown
  // with headings only.
  if (datos.empty() || datos.size() != original.size()) return false;
  for (const auto& [clave, e] : datos) {
    const T* o = original.buscar(clave);
    // The comparison is between formatted figures, not the stored doubles: 0.2501 and 0.2504 both
    // show as 0.250 and count as equal, since the reader would see no difference in the table.
    if (!o || cifras(*o) != cifras(e)) return false;
  }
  return true;
}

// The table, or the sentence that stands for it when the level changes nothing in it.
Story tablaOSinCambios(bool iguales, Story tabla) {
  // The caller has already built the table by the time this chooses. That costs little, as its
  // data rows are made on demand and a discarded table never makes them.
  if (!iguales) return tabla;
  return {P(_C("Sin cambios respecto al edificio actual."), calibriNegro)};
}

}  // namespace

Story GeneraInforme::cerramientosAnalisisTecnico(const ArgumentosCerramientos& a) {
  // `texto` and `titulo` go in as markup, without escaping, unlike the elements' names and kinds
  // in the table that follows.
  Story story{conSiguiente(P(a.texto + _C("análisis técnico"), arialNegritaTitulos)), espacio(0.5 * cm),
              conSiguiente(P(a.titulo, calibriNegro)), espacio(0.75 * cm), conSiguiente(P(_C("Cerramientos"), tableAnalisis))};
  const Story tabla = tablaOSinCambios(
      sinCambios(a.datos, a.datosEdificioOriginal, [](const ElementoCerramiento& e) { return cifra(e.U); }),
      tablaCerramientosAnalisisTecnico(a.datos, a.datosEdificioOriginal));
  story.insert(story.end(), tabla.begin(), tabla.end());
  return story;
}

Story GeneraInforme::tablaCerramientosAnalisisTecnico(const MapaOrdenado<ElementoCerramiento>& datos_,
                                                      const MapaOrdenado<ElementoCerramiento>& original) {
  // Captures both maps by reference and is stored inside the returned table, so the maps must
  // outlive the drawing of the report and not just this call. `i` is the element's position in the
  // map's order.
  const auto fila = [&datos_, &original](int i) -> Fila {
    const auto& [clave, e] = datos_.begin()[i];
    // The four kinds are shown translated; any other text as it is.
    std::string tipo = dato(e.tipo);
    // The test uses e.tipo because `tipo` has already been escaped and might no longer match the
    // plain name.
    for (const char* conocido : {_N("Fachada"), _N("Cubierta"), _N("Suelo"), _N("Partición Interior")})
      if (e.tipo == conocido) tipo = _C(conocido);
    return {P(dato(clave), calibriNormal), P(tipo, calibriNormal),
            antes(original, clave, [](const ElementoCerramiento& x) { return x.U; }), valorElemento(e.U)};
  };
  // Parentheses make four columns of 4.5 cm, 18 cm in all; with braces the 4 would be read as a
  // width.
  return {tablaDeDatos(3, cabeceraTransmitancias(_C("Tipo")), porElemento(datos_, fila), Anchos(4, 4.5 * cm),
                           Anchos{}, aspectoDocumento::tablaCerramientosAnalisisTecnico)};
}

// Carries no section title of its own, only the gap and the subheading, so it reads as a
// continuation of the opaque elements.
Story GeneraInforme::huecosAnalisisTecnico(const MapaOrdenado<ElementoHueco>& datos_,
                                           const MapaOrdenado<ElementoHueco>& original) {
  Story story{espacio(0.75 * cm), conSiguiente(P(_C("Huecos"), tableAnalisis))};
  const Story tabla = tablaOSinCambios(sinCambios(datos_, original, [](const ElementoHueco& e) { return cifra(e.U); }),
                                       tablaHuecosAnalisisTecnico(datos_, original));
  story.insert(story.end(), tabla.begin(), tabla.end());
  return story;
}

Story GeneraInforme::tablaHuecosAnalisisTecnico(const MapaOrdenado<ElementoHueco>& datos_,
                                                const MapaOrdenado<ElementoHueco>& original) {
  // Rows come from `datos_` alone: an opening that exists only in the original building gets no
  // row, though the difference in size or keys does keep the table from being replaced by the
  // sentence.
  const auto fila = [&datos_, &original](int i) -> Fila {
    const auto& [clave, e] = datos_.begin()[i];
    return {P(dato(clave), calibriNormal), P(dato(e.cerramiento), calibriNormal),
            antes(original, clave, [](const ElementoHueco& x) { return x.U; }), valorElemento(e.U)};
  };
  // Shares the frame and style of the opaque elements' table, which has the same four columns; a
  // change to that style alters both.
  return {tablaDeDatos(3, cabeceraTransmitancias(_C("Cerramiento asociado")), porElemento(datos_, fila),
                           Anchos(4, 4.5 * cm), Anchos{}, aspectoDocumento::tablaCerramientosAnalisisTecnico)};
}

Story GeneraInforme::puentesTermicosAnalisisTecnico(const MapaOrdenado<ElementoPuenteTermico>& datos_,
                                                    const MapaOrdenado<ElementoPuenteTermico>& original) {
  Story story{espacio(0.75 * cm), conSiguiente(P(_C("Puentes térmicos"), tableAnalisis))};
  const Story tabla = tablaOSinCambios(sinCambios(datos_, original,
                                                  [](const ElementoPuenteTermico& e) {
                                                    // Both figures are compared as a pair, so a bridge
                                                    // whose length changes while its transmittance stays
                                                    // the same still brings out the table.
                                                    return std::pair{cifra(e.transmitanciaTermicaLineal), cifra(e.longitud)};
                                                  }),
                                       tablaPuentesTermicosAnalisisTecnico(datos_, original));
  story.insert(story.end(), tabla.begin(), tabla.end());
  return story;
}

Story GeneraInforme::tablaPuentesTermicosAnalisisTecnico(const MapaOrdenado<ElementoPuenteTermico>& datos_,
                                                         const MapaOrdenado<ElementoPuenteTermico>& original) {
  // The second row starts empty and the loop fills it with the six headings. It must end with as
  // many cells as the blank band above it.
  Filas filas{{"", "", "", "", "", ""}, {}};
  // The texts are listed untranslated and looked up by _C inside the loop, when the report is
  // made. Their order fixes the meaning of the columns and must match the cells of `fila`.
  for (const char* t : {_N("Tipo de Puente Térmico"), _N("Cerramiento asociado"), _N("ψ antes de la\n actuación\n [W/(m·K)]"),
                        _N("Longitud antes de\n la actuación\n (m)"), _N("ψ prevista\n después de la\n actuación\n [W/(m·K)]"),
                        _N("Longitud prevista\n después de la\n actuación\n (m)")})
    filas[1].push_back(P(unidadesEnteras(_C(t)), arialSubHeaderB));
  const auto fila = [&datos_, &original](int i) -> Fila {
    const auto& [clave, e] = datos_.begin()[i];
    // The two "before" figures come first and the two planned ones after them, so transmittance
    // and length alternate. Each "before" cell searches the original by the same key, and both are
    // blank for a new bridge.
    return {P(dato(clave), calibriNormal), P(dato(e.cerramiento), calibriNormal),
            antes(original, clave, [](const ElementoPuenteTermico& x) { return x.transmitanciaTermicaLineal; }),
            antes(original, clave, [](const ElementoPuenteTermico& x) { return x.longitud; }),
            valorElemento(e.transmitanciaTermicaLineal), valorElemento(e.longitud)};
  };
  // Braces give one column of 5.3 cm, and resize adds five more of 2.5 cm without touching it: 5.3
  // + 5 × 2.5 = 17.8 cm.
  Anchos anchos{5.3 * cm};
  anchos.resize(6, 2.5 * cm);
  // Only the two heading rows are handed over ready made, hence the 2; the data rows follow them
  // on demand.
  return {tablaDeDatos(2, std::move(filas), porElemento(datos_, fila), std::move(anchos), Anchos{},
                           aspectoDocumento::tablaPuentesTermicosAnalisisTecnico)};
}

}  // namespace generadorInforme
