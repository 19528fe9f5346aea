/*
 * Reads the building code and climate zones from a project's data and puts them in the form the
 * host's tables take. Both the code's position and the "Anterior" test go through the project's
 * general data, so a project without them raises an error and never yields a default.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/opciones.h"

namespace interfazTesk::envolvente {

using comun::ErrorComplemento;
using comun::Valor;

double dividir(double a, double b, const std::string& que) {
  // Only an exact zero is refused; a tiny divisor such as 1e-12 passes and gives a huge quotient.
  if (b == 0.0) throw ErrorComplemento(comun::traducidoCon("{}: división por cero", {que}));
  return a / b;
}

namespace {

std::shared_ptr<DatosGenerales> datosGeneralesDe(const Proyecto& proyecto) {
  auto datos = comoModelo(proyecto).inversoUnico<DatosGenerales>("datosGenerales");
  if (!datos)
    throw ErrorComplemento(comun::traducidoCon("{}: no tiene datos generales", {nombreMostrado(comoModelo(proyecto))}));
  return datos;
}

}  // namespace

comun::Lista datosPorDefecto(const Proyecto& proyecto, std::size_t posiciones) {
  using F = tesk::filas::DatosPorDefecto;
  const auto campos = camposDe(proyecto);
  // The length must reach past the three positions written below, because indexing does not grow
  // the list.
  comun::Lista l(posiciones);
  l[F::kNormativa] = indiceNormativa(proyecto);
  l[F::kZonaHE1] = campos.HE1;
  l[F::kZonaNBE] = campos.NBE;
  return l;
}

int indiceNormativa(const Proyecto& proyecto) {
  const auto datos = datosGeneralesDe(proyecto);
  const Valor& normativa = datos->normativaVigente;
  const auto& ediciones = tesk::Calculos::listadosWeb::normativaVigente().elementos();
  // The host expects a position, so the order of its list decides the result: a match on the third
  // entry returns 2.
  for (std::size_t i = 0; i < ediciones.size(); ++i)
    if (ediciones[i][tesk::filas::Opcion::kOpcion] == normativa) return static_cast<int>(i);
  throw ErrorComplemento(lineaRechazoCampo(
      *datos, "normativaVigente",
      comun::traducidoCon("{} no está en la lista de normativas del programa", {comun::valorMostrado(normativa)})));
}

const Proyecto& proyectoDe(const Cerramiento& elemento) {
  if (!elemento.proyecto)
    throw ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(elemento)}));
  return interfazTesk::proyectoDe(elemento.proyecto);
}

bool esNormativaAnterior(const Proyecto& proyecto) {
  // Without general data this throws, so false always means that another code was found.
  return datosGeneralesDe(proyecto)->normativaVigente == Valor("Anterior");
}

}  // namespace interfazTesk::envolvente
