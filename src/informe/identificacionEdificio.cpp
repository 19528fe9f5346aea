// The building's identification block and its summary in the report.
#include <iostream>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "comun/marcado.h"
#include "complemento/traduccionTextos.h"
#include "informe/GeneraInforme.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Imagen.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "informe/textoInforme.h"

using complemento::_C;
using complemento::_N;
using namespace aspectoDocumento;
using maquetacion::ContenidoCelda;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

namespace {

// The photograph, or a blank cell when there is none or it cannot be read (logged).
ContenidoCelda foto(const std::string& texto) {
  // The empty string becomes a text cell, so the caller's table keeps its photo row either way.
  if (texto.empty()) return "";
  try {
    // The size is in points: 4.11 * 72 / 2.54 is about 116.5 and 4.06 * 72 / 2.54 about 115.1,
    // which stays below the 150-point column and 130-point row that identificacionEdificio sets
    // for it.
    return maquetacion::Imagen::deBytes(comun::decodificarBase64(texto), 4.11 * cm, 4.06 * cm, "foto del edificio");
  } catch (const maquetacion::ErrorMaquetacion& e) {
    // ErrorMaquetacion derives from ErrorComplemento, so its handler has to stand first; after the
    // base's it would never be reached.
    std::clog << _C("Exception") << ": " << e.what() << '\n';
    return "";
  } catch (const comun::ErrorComplemento& e) {
    // Takes the remaining add-in errors; an exception of any other type leaves the function and
    // reaches the caller.
    std::clog << _C("Exception") << ": " << e.what() << '\n';
    return "";
  }
}

// The building code in force as a client names it: the host's words for its four codes, the one
// before the first code ("Anterior") saying that none was; any other text as it is.
std::string normativaMostrada(const std::string& normativa) {
  // Both comparisons are exact, dots and capitals included: "C.T.E." becomes "CTE 2006", while
  // "CTE" or an empty text falls through unchanged.
  if (normativa == "Anterior") return _C("normativa vigente", "Ninguna (anterior a la NBE-CT-79)");
  if (normativa == "C.T.E.") return "CTE 2006";
  return normativa;
}

}  // namespace

// Nests two tables, the data and the date with the photograph, as cells of an outer one, so that
// each side keeps its own row heights.
Story GeneraInforme::identificacionEdificio(const DatosAdministrativosInforme& tabledata) {
  const std::string fecha = opciones_.fecha();
  // _N leaves the labels as untranslated keys, which _C translates in the loop below; the bold
  // tags and the line break are part of the key. The order here is the order of the rows.
  const std::pair<const char*, std::string> filas[] = {
      {_N("<b>Nombre edificio</b>"), tabledata.nombre},
      {_N("<b>Dirección</b>"), tabledata.direccion},
      {_N("<b>Municipio</b>"), tabledata.municipio},
      {_N("<b>Código Postal</b>"), tabledata.codigoPostal},
      {_N("<b>Provincia</b>"), tabledata.provincia},
      {_N("<b>Comunidad Autónoma</b>"), tabledata.comunidadAutonoma},
      {_N("<b>Zona climática</b>"), tabledata.zonaClimatica},
      {_N("<b>Año construcción</b>"), tabledata.anyoConstruccion},
      {_N("<b>Norma vigente (construcción / rehabilitación)</b>"), normativaMostrada(tabledata.normativaVigente)},
      {_N("<b>Referencia/s catastral/es</b>"), tabledata.referenciaCatastral},
      {_N("<b>Procedimiento reconocido de calificación energética\n y versión</b>"), tabledata.procedimiento},
  };
  // The title fills row 0, with an empty second cell to match the two columns of the rest. The
  // eleven fields follow as rows 1 to 11, so the building code lands in row 9.
  std::vector<std::vector<ContenidoCelda>> data{
      {std::make_shared<Parrafo>(_C("D.Habitabilidad. Eficiencia energética"), arialNegritaTitulos), ""}};
  for (const auto& [etiqueta, valor] : filas)
    data.push_back({std::make_shared<Parrafo>(_C(etiqueta), calibriTableHeaderLEFTB),
                    std::make_shared<Parrafo>(valorMostrado(valor), calibriNormalGrande)});

  // The date is joined on after the closing tag, so only the label is bold.
  auto parrafoFecha = std::make_shared<Parrafo>(_C("<b>FECHA:</b>") + " " + fechaMostrada(fecha), calibriNormalRIGHT);
  auto tabla_img = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{parrafoFecha}, {foto(tabledata.foto)}},
                                           std::vector<std::optional<double>>{},
                                           std::vector<std::optional<double>>{12.0, 130.0}, tablaIdEdificioImg);
  auto tabla_datos_edi = std::make_shared<Tabla>(std::move(data), std::vector<std::optional<double>>{},
                                                 std::vector<std::optional<double>>{}, tablaIdEdificioData);
  // The columns add up to 390 + 15 + 150 = 555 points of A4's 595.28; the empty middle cell is the
  // gap between both tables.
  return {std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{tabla_datos_edi, "", tabla_img}},
                                  std::vector<std::optional<double>>{390.0, 15.0, 150.0})};
}

Story GeneraInforme::resumenDatosEdificio() {
  const DatosAdministrativosInforme& edificio = datos.datosAdministrativos;
  auto etiqueta = [](const std::string& t) { return std::make_shared<Parrafo>(t, arialTableHeader); };
  auto valor = [](const std::string& t) { return std::make_shared<Parrafo>(valorMostrado(t), calibriNormal); };
  // Each row holds three label and value pairs. The second opens with two empty cells, which puts
  // the province under the address and the autonomous community under the municipality.
  std::vector<std::vector<ContenidoCelda>> filas{
      {etiqueta(_C("Nombre edificio")), valor(edificio.nombre), etiqueta(_C("Dirección")), valor(edificio.direccion),
       etiqueta(_C("Municipio")), valor(edificio.municipio)},
      {"", "", etiqueta(_C("Provincia")), valor(edificio.provincia), etiqueta(_C("Comunidad Autónoma")),
       valor(edificio.comunidadAutonoma)}};
  // The six widths add up to 18 cm, about 510 points. The spacer after the table is dropped if the
  // page ends there.
  return {std::make_shared<Tabla>(std::move(filas),
                                  std::vector<std::optional<double>>{3 * cm, 4 * cm, 2 * cm, 4 * cm, 3 * cm, 2 * cm},
                                  std::vector<std::optional<double>>{}, tablaResumenDatosEdificio),
          std::make_shared<maquetacion::Espaciador>(0, 0.25 * cm)};
}

}  // namespace generadorInforme
