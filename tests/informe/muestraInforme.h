#pragma once
// The report fixture: the shipped sample (or another file) as the add-on reads it, without criteria
// unless asked (externos::pruebas::Muestra), and options that write the report into a folder of the
// case's own under a given name, dated 2024-03-05, the viewer only noting the files it is handed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modeloComplemento/muestraComplemento.h"
#include "informe/GeneraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"

namespace pruebasInforme {

class MuestraInforme {
public:
  void abrir(std::string nombre, const std::filesystem::path& ruta = tesk::pruebas::rutaMuestra(),
             bool conCriterios = false) {
    proyecto.reset();
    muestra_.emplace(ruta, conCriterios);
    proyecto = muestra_->proyecto;
    carpeta = pruebasMaquetacion::carpetaTemporal();
    abiertos.clear();
    opciones = {};
    opciones.carpeta = carpeta;
    opciones.nombre = std::move(nombre);
    opciones.abrir = [this](const std::filesystem::path& p) { abiertos.push_back(p); };
    opciones.fecha = [] { return std::string("2024-03-05"); };
  }
  void cerrar() {
    proyecto.reset();
    muestra_.reset();
  }
  MuestraInforme() = default;
  MuestraInforme(const MuestraInforme&) = delete;
  MuestraInforme& operator=(const MuestraInforme&) = delete;
  ~MuestraInforme() { cerrar(); }

  interfazTesk::Proyecto& interfaz() const { return *proyecto->proyectoInterfazTesk; }

  std::shared_ptr<externos::Proyecto> proyecto;
  generadorInforme::OpcionesInforme opciones;
  std::vector<std::filesystem::path> abiertos;
  std::filesystem::path carpeta;

private:
  std::optional<externos::pruebas::Muestra> muestra_;
};

}  // namespace pruebasInforme
