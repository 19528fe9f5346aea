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
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace tesk {
class DatosResultados;
}

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::pruebas {

using ResultadosHost = std::initializer_list<std::pair<std::string_view, comun::Valor>>;

// A results record with the given fields.
std::shared_ptr<tesk::DatosResultados> registroResultados(ResultadosHost valores);

// Gives the project's bridge a rated calculation object holding that results record.
void calificar(Proyecto& proyecto, std::shared_ptr<tesk::DatosResultados> resultados);

// A project read from a host project file as far as its installations need: general data (in the
// layout of `programa`) and zones.
std::shared_ptr<Proyecto> proyectoDeArchivo(const std::filesystem::path& ruta, const char* programa);

class EntornoInstalaciones : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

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
