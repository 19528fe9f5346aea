/*
 * Fixture for tests of an action: SetUp swaps a global efficiency function for a stub and links
 * action, measure set and both projects; TearDown undoes the global changes. SetUp sets no results
 * itself, so a test calls resultadosBase or resultadosMejorados first if it needs them. Both
 * convert Energias through registro, but store the fields differently.
 */
#include "entornoCaes.h"

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../models/registrosModelo.h"
#include "tesk/Escala/escalaCalificacion.h"

namespace interfazTesk::caes::pruebas {

void EntornoCaes::SetUp() {
  cargar();
  original_ = calculoRendimientoMedioEstacionalTesk();
  // Captures `this`, not the number, so a test can change `rendimiento` after SetUp and later
  // calls return the new value.
  calculoRendimientoMedioEstacionalTesk() = [this](const comun::Diccionario&) {
    return comun::Valor::lista({comun::Valor(rendimiento)});
  };
  p = Proyecto::crear();
  p->superficie = comun::Valor(100.0);
  p->HE1 = comun::Valor("D3");
  p->provincia = comun::Valor("Madrid");
  const auto admin = p->inversoUnico<DatosAdministrativos>("datosAdministrativos");
  admin->nombre = comun::Valor("Casa Álamo");
  admin->direccion = comun::Valor("Calle Mayor 1");
  admin->listadoReferenciasCatastrales = comun::Valor::lista({comun::Valor("9872023VH5797S0001WX")});
  mejorado = Proyecto::crear();
  mejorado->superficie = comun::Valor(100.0);
  conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear({{"nombre", comun::Valor("Rehabilitación")},
                                                          {"proyecto", comun::Valor(p)}});
  conjunto->proyectoMejorado = mejorado;
  actuacion = Actuacion::crear();
  actuacion->conjunto = conjunto;
}

void EntornoCaes::TearDown() {
  // The stub points at this fixture and would dangle once the test object is destroyed.
  calculoRendimientoMedioEstacionalTesk() = original_;
  interfazTesk::pruebas::vaciarRegistrosModelo();
}

void EntornoCaes::resultadosBase(const Energias& e) {
  tesk::ArgumentosDatosEdificio argumentos;
  argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
  p->tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(argumentos);
  // For example, electricidad {"Cal", 12.0} becomes enFinalCal_Electricidad = 12.0, while
  // enFinalCal_Gas Natural stays 0.0.
  p->tesk->datosEdificio->datosResultados = registro(e);
}

void EntornoCaes::resultadosMejorados(const Energias& e) {
  const comun::Valor host = tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "DatosResultados");
  const auto r = registro(e);
  // Copies field by field because the improved results hang from a host object, not from a typed
  // DatosResultados as in the base project.
  for (const auto& [nombre, valor] : r->campos().dicc()) tesk::ponerAtributo(host, nombre.str(), valor);
  conjunto->conjuntoTesk = tesk::grupoMedidasMejora({.nombre = comun::Valor("Rehabilitación")});
  tesk::ponerAtributo(conjunto->conjuntoTesk, "datosNuevoEdificio",
                      tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "datosEdificio",
                                            {{"datosResultados", host}}));
}

}  // namespace interfazTesk::caes::pruebas
