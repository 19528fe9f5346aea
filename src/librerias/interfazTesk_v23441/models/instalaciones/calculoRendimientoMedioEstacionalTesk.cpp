/*
 * Computes the seasonal efficiency of a generator by handing its data to a replaceable calculation
 * function. `calculoPropiedadesTermicas` joins the project's data, the generator's own fields and
 * the values specific to its mode into one dictionary and returns the raw answer.
 * `rendimientoNumerico` then turns such an answer into a number or an error naming the generator.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"

namespace interfazTesk {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

// Returns the shared holder by reference, so assigning to it replaces the calculation for every
// later call. It starts out with the host's function.
FuncionRendimientoEstacional& calculoRendimientoMedioEstacionalTesk() {
  static FuncionRendimientoEstacional funcion =
      tesk::Instalaciones::funcionCalculoRendimientoEstacional::calculoRendimientoMedioEstacional;
  return funcion;
}

Valor calculoPropiedadesTermicas(const EquipoGeneracion& equipo, const Diccionario& datosConcretos) {
  const auto proyecto = equipo.padre();
  const auto campos = camposDe(*proyecto);
  Diccionario argumentos{{"zonaHE1", campos.HE1},
                         {"programa", campos.programa},
                         {"tipoEdificio", campos.perfilDeUso},
                         {"tipoInstalacion", equipo.tipoInstalacion()},
                         {"modoDefinicion", equipo.modoDefinicion},
                         {"tipoEquipo", equipo.tipo},
                         {"combustible", equipo.combustible}};
  for (const auto& [clave, valor] : datosConcretos) {
    // Mode-specific data may add arguments but not override the common ones: a `datosConcretos`
    // with the key "combustible" throws instead of silently replacing the generator's fuel.
    if (argumentos.contiene(clave))
      throw ErrorComplemento(equipo.descripcion() + ": el argumento " + clave.str() +
                             " del cálculo del rendimiento estacional está repetido");
    argumentos.asignar(clave, valor);
  }
  // Works on a copy, so replacing the shared function during the call does not affect the one
  // running. The holder can be empty, hence the check.
  const FuncionRendimientoEstacional funcion = calculoRendimientoMedioEstacionalTesk();
  if (!funcion) throw ErrorComplemento("No hay función de cálculo del rendimiento medio estacional");
  return funcion(argumentos);
}

double rendimientoNumerico(const EquipoGeneracion& equipo, const Valor& respuesta) {
  // A boolean is refused separately so that it cannot pass as an efficiency of 0 or 1.
  if (!respuesta.esNumero() || respuesta.esBooleano())
    throw ErrorComplemento(equipo.descripcion() + ": el cálculo del rendimiento estacional ha devuelto " +
                           comun::valorMostrado(respuesta) + ", que no es un número");
  return respuesta.numero();
}

}  // namespace interfazTesk
