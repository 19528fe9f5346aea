#pragma once
// Roofs: to the outside air and against the ground (with the mixin CubiertaTerreno), in the three
// definition modes.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoEstimado.h"

namespace interfazTesk {

class CubiertaExteriorDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  comun::Valor tipoCubierta;

  static std::shared_ptr<CubiertaExteriorDefecto> crear(const OpcionesCerramiento& opciones = {});
  // [norm index, HE1, NBE, tipoCubierta].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // "Techo" at item 5; item 9: [tipoCubierta].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class CubiertaExteriorEstimada : public CerramientoEstimado {
  DECLARAR_MODELO(CerramientoEstimado)
  comun::Valor tipoCamaraAire, tipoCubierta, tipoForjado;  // tipoAislamiento adds "Desconocido" here

  static std::shared_ptr<CubiertaExteriorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [tipoCubierta, tipoForjado, tipoCamaraAire, tieneAislamiento, insulation list].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The slab type must be given and suit the roof type.
  std::vector<std::string> validador_tipoForjado(const modelosBase::OpcionesValidacion& = {});
  // "Techo" at item 5; item 9: [tipoCubierta, tipoForjado, tipoCamaraAire, tieneAislamiento,
  // definidoPorTipoAislamiento, tipoAislamiento, thickness (empty reads 0.01), resistance, conductivity].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class CubiertaExteriorConocida : public CerramientoConocido {
  DECLARAR_MODELO(CerramientoConocido)
  static std::shared_ptr<CubiertaExteriorConocida> crear(const OpcionesCerramiento& opciones = {});
  comun::Valor tipoSurface() const { return comun::Valor("Roof"); }
  // "Techo" at item 5; item 9: ["Cubierta plana", not by layers, U, mass]; the composition by name.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

// Mixin of the roofs against the ground: their conversion to a CubiertaTerrenoConocida.
template <class B>
class CubiertaTerreno : public B {
public:
  using B::B;
  // The mixin's descriptor.
  static const modelosBase::Clase& clase();
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The 16-item array: "Techo" at item 5 and the earth layer's thickness at item 10 ("%s"; the empty
  // text when unset or for a kind without the field).
  comun::Valor exportarAAplicacionTesk() override;
};
const modelosBase::Clase& claseCubiertaTerreno();
// The 16-item array of a roof against the ground.
comun::Valor arrayCubiertaTerreno(Cerramiento& cubierta);

// Bases of the kinds, for their declarations.
using CubiertaTerrenoDeCerramientoDefecto = CubiertaTerreno<CerramientoDefecto>;
using CubiertaTerrenoDeCerramientoConocido = CubiertaTerreno<CerramientoConocido>;
using CubiertaTerrenoDeCerramientoEstimado = CubiertaTerreno<CerramientoEstimado>;

class CubiertaTerrenoDefecto : public CubiertaTerreno<CerramientoDefecto> {
  DECLARAR_MODELO(CubiertaTerrenoDeCerramientoDefecto)
  static std::shared_ptr<CubiertaTerrenoDefecto> crear(const OpcionesCerramiento& opciones = {});
};

class CubiertaTerrenoConocida : public CubiertaTerreno<CerramientoConocido> {
  DECLARAR_MODELO(CubiertaTerrenoDeCerramientoConocido)
  comun::Valor espesorCapaProteccionTierra;

  static std::shared_ptr<CubiertaTerrenoConocida> crear(const OpcionesCerramiento& opciones = {});
  // By layers: the buried-roof U of the layers, and their mass plus the earth layer's.
  ParTermico calculoPropiedadesTermicas() override;
  std::vector<std::string> validador_espesorCapaProteccionTierra(const modelosBase::OpcionesValidacion& = {});
  // The known-mode import, then by layers the earth thickness at item 10; item 9: [not by layers,
  // U "%0.2f", mass]. The export adds the composition's name at item 6.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

class CubiertaTerrenoEstimada : public CubiertaTerreno<CerramientoEstimado> {
  DECLARAR_MODELO(CubiertaTerrenoDeCerramientoEstimado)
  comun::Valor espesorCapaProteccionTierra;

  static std::shared_ptr<CubiertaTerrenoEstimada> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  // Item 9: [definidoPorTipoAislamiento, tipoAislamiento, thickness, resistance, conductivity,
  // tieneAislamiento]; the earth thickness at item 10.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

template <class B>
const modelosBase::Clase& CubiertaTerreno<B>::clase() {
  return claseCubiertaTerreno();
}

template <class B>
std::shared_ptr<Cerramiento> CubiertaTerreno<B>::convertirACerramientoConocido() {
  return this->sustituirPor(CubiertaTerrenoConocida::crear());
}

template <class B>
comun::Valor CubiertaTerreno<B>::exportarAAplicacionTesk() {
  return arrayCubiertaTerreno(*this);
}

}  // namespace interfazTesk
