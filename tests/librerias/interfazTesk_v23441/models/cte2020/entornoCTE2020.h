#pragma once
// A residential project for the 2020 building-code checks: 100 m² of floor, 2.5 m high, zone C2 in
// Madrid, rated by a stand-in results record (gross demands 20 kWh/m² each), with helpers for known
// elements, openings and bridges, and a counting hourly calculation. Registries are emptied afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::pruebas {

class EntornoCTE2020 : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    p = Proyecto::crear();
    p->programa = "Residencial";
    p->provincia = "Madrid";
    p->HE1 = "C2";
    p->superficie = 100.0;
    p->alturaMediaLibre = 2.5;
    tesk::ArgumentosDatosEdificio argumentos;
    argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
    p->tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(std::move(argumentos));
    p->tesk->datosEdificio->datosResultados = std::make_shared<tesk::DatosResultados>();
    demandas(20.0, 20.0);
  }
  void TearDown() override {
    Proyecto::registrarCalculoISO52016Horario({});
    vaciarRegistrosModelo();
  }

  // Gross heating and cooling demands of the rated building, kWh/m²·year.
  void demandas(comun::Valor calefaccion, comun::Valor refrigeracion) {
    p->tesk->datosEdificio->datosResultados->poner("ddaBrutaCal", calefaccion);
    p->tesk->datosEdificio->datosResultados->poner("ddaBrutaRef", refrigeracion);
  }

  // A known element of stated U against `contacto`, facing `orientacion`.
  std::shared_ptr<CerramientoConocido> opaco(const std::string& nombre, const char* contacto, double area, comun::Valor U,
                                     const char* orientacion = "Sur") {
    auto c = FachadaExteriorConocida::crear({.proyecto = p, .superficie = comun::Valor(area), .nombre = comun::Valor(nombre)});
    c->uConocida = U;
    c->enContactoCon = contacto;
    c->orientacion = orientacion;
    return c;
  }
  // A known opening without frame: its U and g are the glazing's.
  std::shared_ptr<Hueco> hueco(const std::shared_ptr<Cerramiento>& en, const std::string& nombre, double area, double U,
                               double permeabilidad = 9.0, double g = 0.6) {
    return HuecoConocido::crear({.proyecto = comun::Valor(p), .cerramiento = comun::Valor(en),
                                 .nombre = comun::Valor(nombre), .superficie = comun::Valor(area), .porcMarco = 0.0,
                                 .permeabilidad = permeabilidad, .absortividad = 0.6, .UvidrioConocido = U,
                                 .GvidrioConocido = g, .UmarcoConocido = 2.0});
  }
  std::shared_ptr<PuenteTermico> puente(const std::shared_ptr<Cerramiento>& en, const std::string& nombre, double psi,
                                        double longitud) {
    auto pt = PuenteTermico::crear(en);
    pt->nombre = nombre;
    pt->transmitanciaTermicaLineal = psi;
    pt->longitud = longitud;
    return pt;
  }

  // The hourly calculation answers these primary energies and counts its runs.
  void horario(comun::Valor enPrimNoRen, comun::Valor enPrim) {
    Proyecto::registrarCalculoISO52016Horario([this, enPrimNoRen, enPrim](Proyecto&, const OpcionesCalculoHorario& o) {
      ++calculosHorarios;
      barraRecibida = o.barraProgreso;
      auto r = std::make_shared<tesk::DatosResultados>();
      if (!enPrimNoRen.esNada()) r->poner("enPrimNoRen", enPrimNoRen);
      if (!enPrim.esNada()) r->poner("enPrim", enPrim);
      return r;
    });
  }

  std::shared_ptr<Proyecto> p;
  int calculosHorarios = 0;
  comun::BarraProgreso* barraRecibida = nullptr;
};

}  // namespace interfazTesk::pruebas
