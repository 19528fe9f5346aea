#pragma once
// A fixture of the shipped sample dwelling (D3) or office (B4) read into an interface project with its
// general data, opaque elements, openings and thermal bridges, and rated by the host.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "../../models/registrosModelo.h"

namespace interfazTesk::iso52016::pruebas {

inline std::filesystem::path rutaMuestra(const char* nombre) { return std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / nombre; }

// Programme, general data, opaque elements, openings and thermal bridges read from the project's
// bridge, rated.
inline void leerEnvolventeYCalificar(Proyecto& p) {
  p.importarDeTeskPrograma();
  p.importarDeTeskDatosGenerales();
  p.importarDeTeskCerramientos();
  p.importarDeTeskHuecos();
  p.importarDeTeskPuentesTermicos();
  p.calculoCalificacion();
}

inline std::shared_ptr<Proyecto> proyectoDeMuestra(const char* archivo = "vivienda_D3.tesk") {
  interfazTesk::cargar();
  cargarEnlaceModeloNorma();
  auto p = Proyecto::crear();
  p->tesk->importarDeArchivo(rutaMuestra(archivo));
  leerEnvolventeYCalificar(*p);
  return p;
}

// The sample dwelling and its ISO 52016 adapter, made for each case; the registries emptied after it.
class AdaptadorDeMuestra : public ::testing::Test {
protected:
  void SetUp() override {
    p = proyectoDeMuestra();
    a = std::make_unique<ProyectoISO52016>(p, ProyectoISO52016::Opciones{.datosGlobales = nullptr, .tasaVentilacion = comun::Valor()});
  }
  void TearDown() override {
    a.reset();
    p.reset();
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
  std::shared_ptr<Proyecto> p;
  std::unique_ptr<ProyectoISO52016> a;
};

}  // namespace interfazTesk::iso52016::pruebas
