#pragma once
// What the Quil export's tests share: a project with its records filled, objects made by class name,
// and an export read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comparacionXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "modelosBase/Clase.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::pruebas {

using Campos = std::vector<std::pair<std::string, comun::Valor>>;

// A new object of the module's class `clase`, with the given fields set.
inline std::shared_ptr<modelosBase::Model> objeto(const std::string& clase, const Campos& campos = {}) {
  for (const modelosBase::Clase* c : clasesDelModulo())
    if (c->nombre() == clase) {
      auto o = c->crearObjeto();
      for (const auto& [nombre, valor] : campos) o->asignar(nombre, valor);
      return o;
    }
  ADD_FAILURE() << "clase desconocida " << clase;
  return nullptr;
}

// The project of the hand-written fixture "proyectoSinElementos.xml".
std::shared_ptr<Proyecto> proyectoDeEjemplo();

// The project's document written and read back.
xml::Documento exportado(const Proyecto& p);

// A new project read from the host's file at `ruta`.
std::shared_ptr<Proyecto> proyectoDeArchivoTesk(const std::filesystem::path& ruta);
// The interface project of a sample's host records: rated, its base case imported.
std::shared_ptr<Proyecto> proyectoDeRegistros(const std::vector<comun::Valor>& registros);
// The project rated by a stand-in: a residential host building whose results record holds `resultados`.
void calificar(Proyecto& p, const Campos& resultados);

// What one object writes under a "TESK" element, read back; its children are the object's elements.
inline xml::Documento escritoPor(const modelosBase::Model& o) {
  xml::Documento d("TESK", {{"", xml::kEspacioNombresQuil}}, {});
  quil::EtQuil et;
  quil::exportarAXML(o, d.raiz(), et);
  return xml::Documento::leer(d.serializar());
}

// A fragment of hand-written elements inside "TESK" in the Quil namespace.
inline std::string enTesk(const std::string& fragmento) {
  return std::string("<TESK xmlns=\"") + xml::kEspacioNombresQuil + "\">" + fragmento + "</TESK>";
}

class EntornoQuil : public ::testing::Test {
protected:
  void SetUp() override { cargar(); }
  void TearDown() override;
};

}  // namespace interfazTesk::pruebas
