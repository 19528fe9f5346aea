#pragma once
// Fixture of the installation tests: a rated project (area, zones, HE1, results record), a measure of a
// measure set, and a recording stand-in of the host's seasonal-efficiency function.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/datosEdificio.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/clasesHost.h"

namespace interfazTesk::pruebas {

using ResultadosHost = std::initializer_list<std::pair<std::string_view, comun::Valor>>;

// A results record with the given fields.
inline std::shared_ptr<tesk::DatosResultados> registroResultados(ResultadosHost valores) {
  auto r = std::make_shared<tesk::DatosResultados>();
  for (const auto& [nombre, valor] : valores) r->poner(nombre, valor);
  return r;
}

// Gives the project's bridge a rated calculation object holding that results record.
inline void calificar(Proyecto& proyecto, std::shared_ptr<tesk::DatosResultados> resultados) {
  tesk::ArgumentosDatosEdificio argumentos;
  argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
  proyecto.tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(std::move(argumentos));
  proyecto.tesk->datosEdificio->datosResultados = std::move(resultados);
}

// A project read from a host project file as far as its installations need: general data (in the
// layout of `programa`) and zones.
inline std::shared_ptr<Proyecto> proyectoDeArchivo(const std::filesystem::path& ruta, const char* programa) {
  const auto p = Proyecto::crear();
  p->tesk->importarDeArchivo(ruta);
  p->programa = comun::Valor(programa);
  p->importarDeTeskDatosGenerales();
  for (const comun::Valor& host : p->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = p;
    zona->importarDeTesk(host);
  }
  return p;
}

class EntornoInstalaciones : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    original_ = calculoRendimientoMedioEstacionalTesk();
    calculoRendimientoMedioEstacionalTesk() = [this](const comun::Diccionario& argumentos) {
      llamadas.push_back(argumentos);
      return respuesta;
    };
    proyecto = Proyecto::crear();
    proyecto->superficie = 400.0;
    proyecto->HE1 = comun::Valor("D3");
    proyecto->programa = comun::Valor("Residencial");
    proyecto->perfilDeUso = comun::Valor("Intensidad Media - 8h");
    proyecto->tipoEdificio = comun::Valor("Unifamiliar");
    zona = modelosBase::nuevo<Zona>();
    zona->nombre = comun::Valor("Planta baja");
    zona->superficie = 100.0;
    zona->proyecto = proyecto;
  }
  void TearDown() override {
    calculoRendimientoMedioEstacionalTesk() = original_;
    vaciarRegistrosModelo();
  }

  // The one recorded call's keywords by name, in order.
  std::vector<std::string> clavesLlamada(std::size_t i = 0) const {
    std::vector<std::string> r;
    for (const auto& [clave, valor] : llamadas.at(i)) r.push_back(clave.str());
    return r;
  }

  std::shared_ptr<Proyecto> proyecto;
  std::shared_ptr<Zona> zona;
  std::vector<comun::Diccionario> llamadas;
  comun::Valor respuesta = comun::Valor(87.5);

private:
  FuncionRendimientoEstacional original_;
};

}  // namespace interfazTesk::pruebas
