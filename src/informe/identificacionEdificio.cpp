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
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

using complemento::_C;
using complemento::_N;
using namespace aspectoDocumento;
using maquetacion::ContenidoCelda;
using maquetacion::Parrafo;
using maquetacion::Tabla;

namespace generadorInforme {

namespace {

// The photograph, or a blank cell when there is none or it cannot be read (logged).
ContenidoCelda foto(const comun::Valor& imagen) {
  const std::string texto = textoDeValor(imagen);
  if (texto.empty()) return "";
  try {
    return maquetacion::Imagen::deBytes(comun::decodificarBase64(texto), 4.11 * cm, 4.06 * cm, "foto del edificio");
  } catch (const maquetacion::ErrorMaquetacion& e) {
    std::clog << _C("Exception") << ": " << e.what() << '\n';
    return "";
  } catch (const comun::ErrorComplemento& e) {
    std::clog << _C("Exception") << ": " << e.what() << '\n';
    return "";
  }
}

// The building code in force as a client names it: the host's words for its four codes, the one
// before the first code ("Anterior") saying that none was; any other text as it is.
std::string normativaMostrada(const std::string& normativa) {
  if (normativa == "Anterior") return _C("normativa vigente", "Ninguna (anterior a la NBE-CT-79)");
  if (normativa == "C.T.E.") return "CTE 2006";
  return normativa;
}

}  // namespace

Story GeneraInforme::identificacionEdificio(const DatosAdministrativosInforme& tabledata) {
  const std::string fecha = opciones_.fecha();
  const auto administrativos = proyecto.inversoUnico<interfazTesk::DatosAdministrativos>("datosAdministrativos");
  const auto generales = proyecto.inversoUnico<interfazTesk::DatosGenerales>("datosGenerales");
  if (!administrativos || !generales) throw comun::ErrorComplemento("El proyecto no tiene datos administrativos o generales");
  const auto& referencias = administrativos->listadoReferenciasCatastrales;
  const std::string referencia =
      referencias.esSecuencia() && referencias.tamano() > 0 ? textoDeValor(referencias[0]) : std::string();
  const auto tesk = proyecto.tesk.get();

  const std::pair<const char*, std::string> filas[] = {
      {_N("<b>Nombre edificio</b>"), tabledata.nombre},
      {_N("<b>Dirección</b>"), tabledata.direccion},
      {_N("<b>Municipio</b>"), textoDeValor(proyecto.localidad)},
      {_N("<b>Código Postal</b>"), textoDeValor(administrativos->codigoPostal, true)},
      {_N("<b>Provincia</b>"), textoDeValor(proyecto.provincia)},
      {_N("<b>Comunidad Autónoma</b>"), textoDeValor(proyecto.ccaa())},
      {_N("<b>Zona climática</b>"), textoDeValor(proyecto.HE1)},
      {_N("<b>Año construcción</b>"), textoDeValor(generales->anyoConstruccion)},
      {_N("<b>Norma vigente (construcción / rehabilitación)</b>"), normativaMostrada(textoDeValor(generales->normativaVigente))},
      {_N("<b>Referencia/s catastral/es</b>"), referencia},
      {_N("<b>Procedimiento reconocido de calificación energética\n y versión</b>"), tesk ? textoDeValor(tesk->version) : ""},
  };
  std::vector<std::vector<ContenidoCelda>> data{
      {std::make_shared<Parrafo>(_C("D.Habitabilidad. Eficiencia energética"), arialNegritaTitulos), ""}};
  for (const auto& [etiqueta, valor] : filas)
    data.push_back({std::make_shared<Parrafo>(_C(etiqueta), calibriTableHeaderLEFTB),
                    std::make_shared<Parrafo>(valorMostrado(valor), calibriNormalGrande)});

  auto parrafoFecha = std::make_shared<Parrafo>(_C("<b>FECHA:</b>") + " " + fechaMostrada(fecha), calibriNormalRIGHT);
  auto tabla_img = std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{parrafoFecha}, {foto(generales->imagen)}},
                                           std::vector<std::optional<double>>{},
                                           std::vector<std::optional<double>>{12.0, 130.0}, tablaIdEdificioImg);
  auto tabla_datos_edi = std::make_shared<Tabla>(std::move(data), std::vector<std::optional<double>>{},
                                                 std::vector<std::optional<double>>{}, tablaIdEdificioData);
  return {std::make_shared<Tabla>(std::vector<std::vector<ContenidoCelda>>{{tabla_datos_edi, "", tabla_img}},
                                  std::vector<std::optional<double>>{390.0, 15.0, 150.0})};
}

Story GeneraInforme::resumenDatosEdificio() {
  const auto administrativos = proyecto.inversoUnico<interfazTesk::DatosAdministrativos>("datosAdministrativos");
  if (!administrativos) throw comun::ErrorComplemento("El proyecto no tiene datos administrativos");
  auto etiqueta = [](const std::string& t) { return std::make_shared<Parrafo>(t, arialTableHeader); };
  auto valor = [](const std::string& t) { return std::make_shared<Parrafo>(valorMostrado(t), calibriNormal); };
  std::vector<std::vector<ContenidoCelda>> filas{
      {etiqueta(_C("Nombre edificio")), valor(textoDeValor(administrativos->nombre)), etiqueta(_C("Dirección")),
       valor(textoDeValor(administrativos->direccion)), etiqueta(_C("Municipio")), valor(textoDeValor(proyecto.localidad))},
      {"", "", etiqueta(_C("Provincia")), valor(textoDeValor(proyecto.provincia)), etiqueta(_C("Comunidad Autónoma")),
       valor(textoDeValor(proyecto.ccaa()))}};
  return {std::make_shared<Tabla>(std::move(filas),
                                  std::vector<std::optional<double>>{3 * cm, 4 * cm, 2 * cm, 4 * cm, 3 * cm, 2 * cm},
                                  std::vector<std::optional<double>>{}, tablaResumenDatosEdificio),
          std::make_shared<maquetacion::Espaciador>(0, 0.25 * cm)};
}

}  // namespace generadorInforme
