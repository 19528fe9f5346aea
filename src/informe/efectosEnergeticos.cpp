// The report's energy-effect sections: the measures rated alone, the expected effects of a level,
// its renewable energy and its final energy by vector and service.
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/marcado.h"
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
using externos::formateaNumero;
using maquetacion::ContenidoCelda;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

using namespace piezas;

// Opens the section with its heading and places the numbered table of the separately rated sets
// under it. Both branches of the introductory text lead to the same table call; without sets, the
// table holds just the row of the building before the work, which is why the wording changes.
Story GeneraInforme::medidaReduccionDemandaEnergetica() {
  Story story{conSiguiente(P(_C("ii. Valoración y evaluación del potencial de mejora"), arialNegritaSubTitulos)),
              espacio(0.25 * cm)};
  const Story tabla = tablaReduccionDemandaEnergetica(
      datos.diccConjuntosPorSeparado.empty()
          ? _C("El proyecto no tiene medidas de mejora que valorar; el edificio antes de la actuación es el siguiente:")
          : _C("Las medidas consideradas como técnica y económicamente viables, así como la evaluación de su potencial "
               "para mejorar las prestaciones de eficiencia energética del edificio, son las siguientes:"),
      datos.diccConjuntosPorSeparado, &datos.datosEdificioOriginal);
  // The helper returns its own Story, so its pieces are copied behind the heading to keep one flat
  // sequence.
  story.insert(story.end(), tabla.begin(), tabla.end());
  story.push_back(espacio(0.25 * cm));
  return story;
}

// Builds a ten-column table: number, name, then a value and an improvement for emissions, primary
// energy, heating demand and cooling demand, in that order. The header, the original building's
// row and the measure rows state this order separately, so moving an indicator means changing the
// three of them together. A null `datosOriginal` simply leaves its row out.
Story GeneraInforme::tablaReduccionDemandaEnergetica(const std::string& texto, const std::vector<ConjuntoPorSeparado>& datos_,
                                                     const Calificaciones* datosOriginal) {
  Story story{conSiguiente(P(texto, calibriNormalGrande)), espacio(0.55 * cm)};
  const auto cabecera = [](const char* t, const ParagraphStyle& e) -> ContenidoCelda { return P(_C(t), e); };
  // The unit is wrapped in italic markup before unidadesEnteras sees it, so that call works on the
  // complete text handed to P.
  const auto unidad = [](const std::string& t) -> ContenidoCelda { return P(unidadesEnteras("<i>(" + t + ")</i>"), arialSubHeader2); };
  const char* despues = _N("<i>Después\n de la\n actuación</i>");
  const char* potencial = _N("<i>Potencial\n \nde mejora</i>");
  // Three header rows, matching the 3 passed to tablaDeDatos below. The empty strings hold the
  // place of the second column in a pair, so that a row still counts ten cells.
  Filas filas{
      {"", "", cabecera(_N("Emisiones\n CO<sub>2</sub>"), arialHeaderB), "",
       cabecera(_N("Consumo\n Energía Primaria\n No Renovable"), arialHeaderB), "",
       cabecera(_N("Demanda\n calefacción"), arialHeaderB), "", cabecera(_N("Demanda\n refrigeración"), arialHeaderB), ""},
      {"", ""},
      {"", "", unidad(unidadEmisiones()), "", unidad(unidadEnergia()), "", unidad(unidadEnergia()), "", unidad(unidadEnergia()), ""},
  };
  // The middle header row starts with two blanks and gains four pairs here: 2 + 4 × 2 = 10 cells,
  // the same as its neighbours.
  for (int i = 0; i < 4; ++i) {
    filas[1].push_back(cabecera(despues, arialSubHeader2));
    filas[1].push_back(cabecera(potencial, arialSubHeader2));
  }
  const auto valor = [](double v, const ParagraphStyle& e) -> ContenidoCelda { return P(formateaNumero(v, 3), e); };
  if (datosOriginal) {
    Fila f{"", P(_C("Edificio antes de la actuación"), tableNormalDatapnEspaciadoLEFT)};
    // The original building is the baseline, so it has no improvement to show; an empty paragraph
    // follows each value to keep the pairs aligned.
    for (double v : {datosOriginal->emisiones, datosOriginal->enPrimNoRen, datosOriginal->ddaCal, datosOriginal->ddaRef}) {
      f.push_back(valor(v, calibriDatosTablasB));
      f.push_back(P("", calibriDatosTablasB));
    }
    filas.push_back(std::move(f));
  }
  for (size_t i = 0; i < datos_.size(); ++i) {
    const RegistroMedida& m = datos_[i].medida;
    // Rows are numbered from 1 in the order of the vector. The name comes from nombreConNivel,
    // which takes the whole set rather than just its measure.
    Fila f{P(std::to_string(i + 1), tableNormalDatapnEspaciadoLEFT), P(nombreConNivel(datos_[i]), tableNormalDatapnEspaciadoLEFT)};
    // The reader has checked that the values of a measure rated alone are there.
    for (const auto& [v, porc] : {std::pair{m.emisiones, m.porcEmisiones}, std::pair{m.enPrimNoRen, m.porcEnPrimNoRen},
                                  std::pair{m.ddaCal, m.porcDdaCal}, std::pair{m.ddaRef, m.porcDdaRef}}) {
      f.push_back(valor(v.value_or(0.0), calibriDatosTablas));
      f.push_back(P(comun::formato::porcentaje(porc.value_or(0.0)), calibriDatosTablasB));
    }
    filas.push_back(std::move(f));
  }
  // The ten widths add up to 18 cm (0.6 + 3.4 + 1.85 + 1.65 + 6 × 1.75). The style needs its
  // namespace spelled out: inside the class, the bare name finds this method first.
  story.push_back(tablaDeDatos(3, std::move(filas), enCm({0.6, 3.4, 1.85, 1.65, 1.75, 1.75, 1.75, 1.75, 1.75, 1.75}),
                                   Anchos{}, aspectoDocumento::tablaReduccionDemandaEnergetica));
  story.push_back(espacio(0.25 * cm));
  return story;
}

// Adds the heading to the table of a level's measures. It passes the address of a member, never
// null, so the table's check for having nothing to show cannot fail from here, even with an empty
// list of measures.
Story GeneraInforme::efectosPrevistosDeLasMedidas(const ArgumentosEfectosPrevistos& a) {
  Story story{conSiguiente(P(a.texto, arialNegritaTitulos)), espacio(0.5 * cm)};
  const Story tabla = tablaEfectosPrevistosDeLasMedidas(a.datosMedidas, &datos.datosEdificioOriginal);
  story.insert(story.end(), tabla.begin(), tabla.end());
  story.push_back(espacio(0.35 * cm));
  return story;
}

// Lists the original building, then the measures, and closes with a result row that repeats the
// last row above it. The order of `datos_` therefore decides what is reported as the result.
// Primary energy comes before emissions here, the reverse of the table of separately rated sets.
Story GeneraInforme::tablaEfectosPrevistosDeLasMedidas(const std::vector<RegistroMedida>& datos_,
                                                       const Calificaciones* datosOriginal) {
  // Without a measure or an original building, the last row would be a header, and the result row
  // would copy titles instead of values.
  if (datos_.empty() && !datosOriginal)
    throw comun::ErrorComplemento(
        "Efectos previstos de las medidas: no hay medidas ni edificio antes de la actuación de los que sacar el resultado");
  Story story{conSiguiente(P(_C("El conjunto de medidas que se propone permite las siguientes reducciones estimadas de "
                                "los indicadores\n energéticos del edificio:"),
                             calibriNegro)),
              espacio(0.5 * cm)};
  const auto cabecera = [](const char* t, const ParagraphStyle& e) -> ContenidoCelda {
    return P(unidadesEnteras(_C(t)), e);
  };
  const auto unidad = [](const std::string& t) -> ContenidoCelda {
    return P(unidadesEnteras("<i>(" + t + ")</i>"), calibriNegroSubHeader);
  };
  const char* reduccion = _N("<i>Reducción \nEstimada</i>");
  Filas filas{
      {"", "", cabecera(_N("Consumo\n Energía Primaria\n No Renovable"), arialSubHeaderB), "",
       cabecera(_N("Emisiones\n CO<sub>2</sub>"), arialSubHeaderB), "", cabecera(_N("Demanda \nCalefacción"), arialSubHeaderB), "",
       cabecera(_N("Demanda \nRefrigeración"), arialSubHeaderB), ""},
      {"", "", unidad(unidadEnergia()), cabecera(reduccion, calibriNegroSubHeader), unidad(unidadEmisiones()),
       cabecera(reduccion, calibriNegroSubHeader), unidad(unidadEnergia()), cabecera(reduccion, calibriNegroSubHeader),
       unidad(unidadEnergia()), cabecera(reduccion, calibriNegroSubHeader)},
  };
  // A missing value leaves its cell blank, so it can be told apart from a real zero. The original
  // building's plain doubles convert to a filled optional and so are printed.
  const auto valor = [](std::optional<double> v) -> ContenidoCelda {
    return v ? ContenidoCelda(P(formateaNumero(*v, 3), calibriDatosTablas)) : ContenidoCelda("");
  };
  const auto porcentaje = [](std::optional<double> v) -> ContenidoCelda {
    return v ? ContenidoCelda(P(comun::formato::porcentaje(*v), calibriDatosTablas)) : ContenidoCelda("");
  };
  if (datosOriginal) {
    Fila f{P(_C("Edificio antes de la actuación"), arialHeaderB2LEFT), ""};
    for (double v : {datosOriginal->enPrimNoRen, datosOriginal->emisiones, datosOriginal->ddaCal, datosOriginal->ddaRef}) {
      f.push_back(valor(v));
      f.push_back(P("", calibriDatosTablas));
    }
    filas.push_back(std::move(f));
  }
  for (size_t i = 0; i < datos_.size(); ++i) {
    const RegistroMedida& m = datos_[i];
    // The name is escaped because P reads markup such as <i>; a raw "<" in a measure's name would
    // otherwise be taken as a tag.
    filas.push_back({P(std::to_string(i + 1), arialHeaderB2LEFT), P(comun::escaparMarcas(m.nombre), arialHeaderB2LEFT),
                     valor(m.enPrimNoRen), porcentaje(m.porcEnPrimNoRen), valor(m.emisiones), porcentaje(m.porcEmisiones),
                     valor(m.ddaCal), porcentaje(m.porcDdaCal), valor(m.ddaRef), porcentaje(m.porcDdaRef)});
  }
  // The label takes the number and name columns, so the copy starts at the third cell of the last
  // row. With three measures it repeats the eight cells of the third; with none, those of the
  // original building.
  Fila resultado{P(_C("Resultado Previsto\n después de la actuación"), arialHeaderB2LEFT), ""};
  // `ultima` refers into `filas`, and push_back may move the rows elsewhere. Its cells must be
  // copied out before the new row is added.
  const Fila& ultima = filas.back();
  resultado.insert(resultado.end(), ultima.begin() + 2, ultima.end());
  filas.push_back(std::move(resultado));
  Anchos anchos = enCm({0.6, 4.6});
  // resize fills just the eight added columns, leaving the first two as set: 0.6 + 4.6 + 8 × 1.6 =
  // 18 cm.
  anchos.resize(10, 1.6 * cm);
  story.push_back(tablaDeDatos(2, std::move(filas), std::move(anchos), Anchos{},
                                   tablaMedidasReduccionConsumoEnergiaPrimariaNoRenovable));
  story.push_back(espacio(0.25 * cm));
  return story;
}

// Tabulates the renewable measures that belong to the set, adding up the totals while the rows are
// built. When no name matches, the table still appears, with a TOTAL row of zeros.
Story GeneraInforme::reduccionEnergiasRenovablesDespuesActuacion(const ArgumentosRenovables& a) {
  Filas filas{{"", P(_C("Energía eléctrica\n generada y\n autoconsumida "), arialSubHeaderB),
               P(_C("Consumo de Energía Final cubierto"), arialSubHeaderB), "", ""},
              {"", P(unidadesEnteras(_C("<i>(kWh/año)</i>")), arialSubHeader), P(_C("Agua Caliente\n Sanitaria"), arialSubHeaderB),
               P(_C("Calefacción"), arialSubHeaderB), P(_C("Refrigeración"), arialSubHeaderB)}};
  double totales[4] = {0, 0, 0, 0};
  // Formats a cell and adds its value to the column's total in one step, so it must be called once
  // per cell. A missing value prints as zero and adds nothing. Percentages are summed like energy:
  // 30 and 20 in two rows give 50 in TOTAL.
  const auto celda = [](std::optional<double> v, double& total, bool esPorcentaje) -> ContenidoCelda {
    if (v) total += *v;
    const double x = v.value_or(0.0);
    return P(esPorcentaje ? comun::formato::porcentaje(x) : formateaNumero(x, 3), calibriDatosTablas);
  };
  for (const RegistroRenovable& r : a.datosMedidas) {
    // Membership goes by exact name. Rows follow the order of `datosMedidas`, not that of the name
    // list, and a name listed twice still yields one row per record. Records outside the set are
    // skipped before `celda` runs, so they don't reach the totals.
    bool enConjunto = false;
    for (const auto& n : a.listadoNombresRenovablesEnConjunto) enConjunto = enConjunto || n == r.nombre;
    if (!enConjunto) continue;
    Fila f{P(comun::escaparMarcas(r.nombre), arialSubHeaderB2LEFT)};
    f.push_back(celda(r.energiaElectricaGenerada, totales[0], false));
    f.push_back(celda(r.porcEnFinalACS, totales[1], true));
    f.push_back(celda(r.porcEnFinalCal, totales[2], true));
    f.push_back(celda(r.porcEnFinalRef, totales[3], true));
    filas.push_back(std::move(f));
  }
  filas.push_back({P(_C("TOTAL"), calibriPie), P(formateaNumero(totales[0], 3), calibriDatosTablasB),
                   P(comun::formato::porcentaje(totales[1]), calibriDatosTablasB),
                   P(comun::formato::porcentaje(totales[2]), calibriDatosTablasB),
                   P(comun::formato::porcentaje(totales[3]), calibriDatosTablasB)});
  return {conSiguiente(P(a.texto, arialNegritaTitulos)),
          espacio(0.5 * cm),
          conSiguiente(P(a.titulo, calibriNegro)),
          espacio(0.5 * cm),
          tablaDeDatos(2, std::move(filas), enCm({9, 2.5, 2, 2.25, 2.25}), Anchos{}, tablaUsoEnergiasRenovables),
          espacio(0.25 * cm)};
}

// Places the table under its two headings. The consumption and savings mappings are passed on
// unchecked; the table method does the checking and throws if they don't match.
Story GeneraInforme::reduccionConsumoEnergiaFinal(const ArgumentosConsumoFinal& a) {
  Story story{conSiguiente(P(a.texto1, arialNegritaTitulos)), espacio(0.5 * cm), conSiguiente(P(a.titulo, calibriNegro)),
              espacio(0.75 * cm)};
  const Story tabla = tablaReduccionConsumoEnergiaFinal(a.vectorEnergetico, a.vectorEnergeticoAhorros);
  story.insert(story.end(), tabla.begin(), tabla.end());
  return story;
}

// Crosses services (rows) with energy vectors (columns), pairing the consumption after the work
// with its reduction. A service in `datos_` must also be in `datosAhorro`, with at least the same
// vectors; otherwise ErrorComplemento is thrown before any table is returned. A service found only
// in the savings gets no row.
Story GeneraInforme::tablaReduccionConsumoEnergiaFinal(const VectorEnergetico& datos_, const VectorEnergetico& datosAhorro) {
  auto titulo = P(unidadesEnteras(_C("Consumo Energía Final por vector energético") + " (" + unidadEnergia() + ")"), arialSubHeaderB2);
  auto total = P(_C("Total"), arialSubHeaderB2), electricidad = P(_C("Electricidad"), arialSubHeaderB2),
       gas = P(_C("Gas Natural"), arialSubHeaderB2), otros = P(_C("Otros Vectores"), arialSubHeaderB2);
  auto despues = P(_C("<i>Después\n de la\n Actuación</i>"), arialSubHeader2);
  auto reduccion = P(_C("<i>Reducción\n Estimada</i>"), arialSubHeader2);
  Filas filas{{"", "", titulo, "", "", "", "", "", ""},
              {"", total, "", electricidad, "", gas, "", otros, ""},
              {"", despues, reduccion, despues, reduccion, despues, reduccion, despues, reduccion}};

  // Value cells: three decimals, zero as any other.
  const auto valor = [](double v, bool esReduccion) -> ContenidoCelda {
    return P(formateaNumero(v, 3), esReduccion ? calibriDatosTablasB : calibriDatosTablas);
  };
  // Throws unconditionally, so the pointer checks that call it can dereference the pointer on the
  // next line without an else.
  const auto fallo = [](const std::string& que) {
    throw comun::ErrorComplemento("Tabla de consumo de energía final: " + que);
  };
  // Looks up one vector of a service and reports a gap by its path, for instance
  // "vectorEnergetico.ACS.GasNatural falta".
  const auto leer = [&](const MapaOrdenado<double>& m, const std::string& servicio, const char* vector, const char* cual) {
    const double* v = m.buscar(vector);
    if (!v) fallo(std::string(cual) + "." + servicio + "." + vector + " falta");
    return *v;
  };

  // "ACS", "Ref", "Cal" first, then any other service in its order.
  std::vector<const std::pair<std::string, MapaOrdenado<double>>*> servicios;
  // The list holds pointers into `datos_`, which outlives it and isn't modified, so the nested
  // mappings aren't copied. A known service that is absent is passed over without an error.
  for (const char* clave : {"ACS", "Ref", "Cal"})
    for (const auto& e : datos_)
      if (e.first == clave) servicios.push_back(&e);
  for (const auto& e : datos_)
    if (e.first != "ACS" && e.first != "Ref" && e.first != "Cal") servicios.push_back(&e);

  // Even positions hold consumption and odd ones the reduction: 0 and 1 for the total, 2 and 3
  // electricity, 4 and 5 gas, 6 and 7 the other vectors. `fila` shares this layout, which is also
  // the column order of the header.
  double sumas[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  for (const auto* servicio : servicios) {
    const std::string& clave = servicio->first;
    const MapaOrdenado<double>& consumo = servicio->second;
    const MapaOrdenado<double>* ahorro = datosAhorro.buscar(clave);
    if (!ahorro) fallo("vectorEnergeticoAhorros." + clave + " falta");
    const std::string etiqueta = clave == "ACS"   ? _C("Agua Caliente Sanitaria")
                                 : clave == "Cal" ? _C("Calefacción")
                                 : clave == "Ref" ? _C("Refrigeración")
                                                  : comun::escaparMarcas(clave);
    double fila[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    fila[2] = leer(consumo, clave, "Electricidad", "vectorEnergetico");
    fila[4] = leer(consumo, clave, "GasNatural", "vectorEnergetico");
    fila[3] = leer(*ahorro, clave, "Electricidad", "vectorEnergeticoAhorros");
    fila[5] = leer(*ahorro, clave, "GasNatural", "vectorEnergeticoAhorros");
    // The call to `leer` discards its result and is made for its exception: a consumed vector must
    // have a saving. With electricity 10, gas 30 and another vector 5, the total becomes 45 and
    // the others 5, so the three groups add up to the total.
    for (const auto& [vector, v] : consumo) {
      leer(*ahorro, clave, vector.c_str(), "vectorEnergeticoAhorros");
      fila[0] += v;
      if (vector != "Electricidad" && vector != "GasNatural") fila[6] += v;
    }
    // The total reduction is that of every vector of the savings, as the three groups beside it.
    for (const auto& [vector, v] : *ahorro) {
      fila[1] += v;
      if (vector != "Electricidad" && vector != "GasNatural") fila[7] += v;
    }
    Fila f{P(etiqueta, arialSubHeaderB2LEFT)};
    // Odd positions get the reduction style. `sumas` adds the unformatted doubles, so the
    // three-decimal display doesn't affect the TOTAL row.
    for (int k = 0; k < 8; ++k) {
      f.push_back(valor(fila[k], k % 2 == 1));
      sumas[k] += fila[k];
    }
    filas.push_back(std::move(f));
  }
  Fila totales{P("TOTAL", calibriDatosTablasLEFT)};  // the same word in every language
  for (int k = 0; k < 8; ++k) totales.push_back(valor(sumas[k], k % 2 == 1));
  filas.push_back(std::move(totales));
  Anchos anchos{3.6 * cm};
  // One label column and eight value columns: 3.6 + 8 × 1.8 = 18 cm.
  anchos.resize(9, 1.8 * cm);
  return {tablaDeDatos(3, std::move(filas), std::move(anchos), Anchos{}, aspectoDocumento::tablaReduccionConsumoEnergiaFinal)};
}

}  // namespace generadorInforme
