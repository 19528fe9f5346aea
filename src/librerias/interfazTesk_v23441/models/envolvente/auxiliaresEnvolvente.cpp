#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/opciones.h"

namespace interfazTesk::envolvente {

using comun::ErrorComplemento;
using comun::Valor;

double dividir(double a, double b, const std::string& que) {
  if (b == 0.0) throw ErrorComplemento("División por cero al calcular " + que);
  return a / b;
}

namespace {

Valor normativaDe(const Proyecto& proyecto) {
  const auto datos = comoModelo(proyecto).inversoUnico<DatosGenerales>("datosGenerales");
  if (!datos) throw ErrorComplemento("El proyecto no tiene datos generales");
  return datos->normativaVigente;
}

}  // namespace

int indiceNormativa(const Proyecto& proyecto) {
  const Valor normativa = normativaDe(proyecto);
  const auto& ediciones = tesk::Calculos::listadosWeb::normativaVigente().elementos();
  for (std::size_t i = 0; i < ediciones.size(); ++i)
    if (ediciones[i][tesk::filas::Opcion::kOpcion] == normativa) return static_cast<int>(i);
  throw ErrorComplemento("La normativa " + normativa.repr() + " no está en la lista de normativas del programa");
}

const Proyecto& proyectoDe(const Cerramiento& elemento) {
  if (!elemento.proyecto) throw ErrorComplemento("El cerramiento " + elemento.repr() + " no tiene proyecto");
  return interfazTesk::proyectoDe(elemento.proyecto);
}

bool esNormativaAnterior(const Proyecto& proyecto) { return normativaDe(proyecto) == Valor("Anterior"); }

}  // namespace interfazTesk::envolvente
