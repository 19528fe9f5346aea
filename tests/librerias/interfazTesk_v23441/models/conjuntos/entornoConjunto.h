#pragma once
// A complete project with a measure set, and results records of the base and improved buildings made
// to order.

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "../proyecto/ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::pruebas {

using Campos = std::initializer_list<std::pair<std::string_view, double>>;

// Every real final energy at 0.0 unless given, then the other fields given.
inline std::shared_ptr<tesk::DatosResultados> registroResultados(Campos campos) {
  auto r = std::make_shared<tesk::DatosResultados>();
  for (const char* f : {"GasNatural", "Gasoil", "Electricidad", "GLP", "Carbon", "Biocarburante", "BiomasaNoDens",
                        "BiomasaDens"})
    r->poner(std::string("enFinalReal_") + f, comun::Valor(0.0));
  for (const auto& [nombre, valor] : campos) r->poner(nombre, comun::Valor(valor));
  return r;
}

class ConjuntoConProyecto : public ProyectoCompleto {
protected:
  void SetUp() override {
    ProyectoCompleto::SetUp();
    conjunto = ConjuntoMedidaMejora::crear({{"nombre", comun::Valor("Conjunto 1")}, {"proyecto", comun::Valor(p)}});
  }

  void resultadosBase(Campos campos) {
    tesk::ArgumentosDatosEdificio argumentos;
    argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
    p->tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(argumentos);
    p->tesk->datosEdificio->datosResultados = registroResultados(campos);
  }

  // The host set as its rating leaves it: datosNuevoEdificio.datosResultados.
  void resultadosMejorados(Campos campos) {
    const auto r = registroResultados(campos);
    const comun::Valor registro = tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "DatosResultados");
    for (const auto& [nombre, valor] : r->campos().dicc()) tesk::ponerAtributo(registro, nombre.str(), valor);
    conjunto->conjuntoTesk = tesk::grupoMedidasMejora({.nombre = comun::Valor("Conjunto 1")});
    tesk::ponerAtributo(conjunto->conjuntoTesk, "datosNuevoEdificio",
                        tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "datosEdificio",
                                              {{"datosResultados", registro}}));
  }

  std::shared_ptr<ConjuntoMedidaMejora> conjunto;
};

}  // namespace interfazTesk::pruebas
