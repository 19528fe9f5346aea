/*
 * Gives the tests of measure sets a project p with a set hanging from it, at two depths. The
 * lighter fixture only creates the set, and its helpers put invented results in the base building
 * and in the host's set without running a rating. The fuller one derives from it, loads and rates
 * the sample house and fills the set with measures. Each SetUp runs its parent's first, since p
 * and then conjunto must exist before anything is attached to them. The fuller SetUp does not send
 * the set to the host, so a test that needs the host's copy beforehand calls exportar().
 */
#pragma once
// A complete project with a measure set, and results records of the base and improved buildings made
// to order; the sample house rated with a set of every kind of measure.

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "../proyecto/ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::pruebas {

using Campos = std::initializer_list<std::pair<std::string_view, double>>;

// Every real final energy at 0.0 unless given, then the other fields given.
inline std::shared_ptr<tesk::DatosResultados> registroResultados(Campos campos) {
  auto r = std::make_shared<tesk::DatosResultados>();
  // The keys carry the prefix, as in enFinalReal_GasNatural, so a test that wants one of these
  // energies other than zero must pass the full key in campos.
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

  // The whole building data of p is replaced on each call, so nothing from an earlier rating or an
  // earlier call remains.
  void resultadosBase(Campos campos) {
    tesk::ArgumentosDatosEdificio argumentos;
    argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
    p->tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(argumentos);
    p->tesk->datosEdificio->datosResultados = registroResultados(campos);
  }

  // The host set as its rating leaves it: datosNuevoEdificio.datosResultados.
  void resultadosMejorados(Campos campos) {
    // Going through the same helper gives the improved record the same zeros as the base one. The
    // fields are then copied one by one, because the set holds a host object and not the C++
    // record.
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

// The sample house rated, with a set of every kind of measure made in the model.
class ConjuntosConElHost : public ConjuntoConProyecto {
protected:
  void SetUp() override {
    ConjuntoConProyecto::SetUp();
    p->tesk->importarDeArchivo(tesk::pruebas::rutaMuestra());
    // The installations must be in the model before the measures are made: the last measure below
    // copies the base generators from there.
    p->importarDeTeskInstalaciones();
    p->calculoCalificacion();
    conjunto->caracteristicas = comun::Valor("Envolvente e instalaciones");

    const auto a = medida(MedidaMejoraAislamiento::crear(), "SATE", 15.0, 3000.0, 0.0);
    a->aislaFachada = comun::Valor(true);
    a->nuevaU = comun::Valor(0.35);
    const auto b = medida(MedidaMejoraAislamiento::crear(), "Cubierta", comun::Valor(), 1200.0, comun::Valor());
    b->aislaCubierta = comun::Valor(true);
    b->aislaHorizontalSuperior = comun::Valor(true);
    // The U stays empty because this measure works by thickness and conductivity. 8 cm at 0.035
    // add 0.08 / 0.035 = 2.29 of resistance, which takes a roof of U 1.05 to about 0.31.
    b->nuevaU = comun::Valor();
    b->nuevoEspesor = comun::Valor(8.0);
    b->conductividadAislamiento = comun::Valor(0.035);
    const auto h = medida(MedidaMejoraHueco::crear(), "Ventanas", 30.0, 5000.0, 20.0);
    h->huecosSurCheck = comun::Valor(true);
    h->huecosNorteCheck = comun::Valor(true);
    h->propiedadesVidrioCheck = comun::Valor(true);
    h->UvidrioRadio = comun::Valor(true);
    h->nuevaUvidrio = comun::Valor(1.1);
    h->nuevoFS = comun::Valor(0.5);
    h->porcentajeMarcoCheck = comun::Valor(true);
    h->porcentajeMarco = comun::Valor(25.0);
    const auto pt = medida(MedidaMejoraPT::crear(), "Puentes", 20.0, 800.0, 0.0);
    pt->tipo = comun::Valor("Encuentro de fachada con forjado");
    pt->transmitanciaFachadaConForjado = comun::Valor(0.45);
    const auto i = medida(MedidaMejoraInstalaciones::crear(), "", 20.0, 4000.0, 50.0);
    i->cargarInstalacionesOriginales();
  }

  // Attaches a measure the caller has just created to the set, which must already exist, and
  // returns it with its own type so that the fields of its kind can be filled in. An empty name
  // leaves the one the measure was created with; the name cannot be null. An empty Valor leaves
  // that cost or lifetime blank, which is not the same as 0.0.
  template <class M>
  std::shared_ptr<M> medida(std::shared_ptr<M> m, const char* nombre, comun::Valor vida, comun::Valor inversion, comun::Valor mantenimiento) {
    m->conjunto = conjunto;
    if (*nombre) m->nombre = comun::Valor(nombre);
    m->vidaUtil = vida;
    m->inversion = inversion;
    m->costeMantenimiento = mantenimiento;
    return m;
  }

  // Both exports are needed: the first sends the sets, the second the economic analysis whose cost
  // rows are read when a set is duplicated or imported.
  void exportar() {
    p->exportarAAplicacionTeskConjuntosMM();
    p->exportarAAplicacionTeskAnalisisEconomico();
  }
};

}  // namespace interfazTesk::pruebas
