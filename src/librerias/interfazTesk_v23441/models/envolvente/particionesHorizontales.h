#pragma once
// Horizontal partitions: ceilings under an unheated space ("horizontal superior") and floors over
// one ("horizontal inferior"), in the three definition modes, with the mixin
// ParticionInteriorHorizontal.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"

namespace interfazTesk {

// The kind of unheated space: one member, declared by each horizontal kind with its own choices.
struct CamposParticionInteriorHorizontal {
  virtual ~CamposParticionInteriorHorizontal() = default;
  comun::Valor tipoEspacioNoHabitable;
};

// The horizontal partitions' array (their common export).
comun::Valor arrayParticionHorizontal(Cerramiento& particion, const comun::Valor& tipoEspacioNoHabitable);
// An upper partition's array: item 6 empty.
comun::Valor sinModoEnItem6(comun::Valor array);

// Mixin of the horizontal partitions: their conversion also carries the kind of unheated space.
template <class B>
class ParticionInteriorHorizontal : public B, public CamposParticionInteriorHorizontal {
public:
  using B::B;
  // The mixin's descriptor.
  static const modelosBase::Clase& clase();
  void convertirACerramientoConocidoDatosConcretos(const std::shared_ptr<Cerramiento>& nuevoCerramiento) override {
    B::convertirACerramientoConocidoDatosConcretos(nuevoCerramiento);
    nuevoCerramiento->asignar("tipoEspacioNoHabitable", tipoEspacioNoHabitable);
  }
  // The 15-item array of a horizontal partition: area "%s", kind of unheated space at item 5, mode at
  // items 6 and 8, no dimensions.
  comun::Valor exportarAAplicacionTesk() override { return arrayParticionHorizontal(*this, tipoEspacioNoHabitable); }
};
const modelosBase::Clase& claseParticionInteriorHorizontal();

template <class B>
const modelosBase::Clase& ParticionInteriorHorizontal<B>::clase() {
  return claseParticionInteriorHorizontal();
}

// Bases of the kinds, for their declarations.
using ParticionInteriorHorizontalDeParticionInteriorConocida = ParticionInteriorHorizontal<ParticionInteriorConocida>;
using ParticionInteriorHorizontalDeCerramientoDefecto = ParticionInteriorHorizontal<CerramientoDefecto>;
using ParticionInteriorHorizontalDeParticionInteriorEstimada = ParticionInteriorHorizontal<ParticionInteriorEstimada>;
using ParticionInteriorHorizontalDeCerramiento = ParticionInteriorHorizontal<Cerramiento>;

class ParticionHorizontalSuperiorConocida : public ParticionInteriorHorizontal<ParticionInteriorConocida> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeParticionInteriorConocida)
  static std::shared_ptr<ParticionHorizontalSuperiorConocida> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  // Item 6 empty.
  comun::Valor exportarAAplicacionTesk() override;
};

class ParticionHorizontalSuperiorDefecto : public ParticionInteriorHorizontal<CerramientoDefecto> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeCerramientoDefecto)
  static std::shared_ptr<ParticionHorizontalSuperiorDefecto> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // Item 6 empty.
  comun::Valor exportarAAplicacionTesk() override;
  // The kind of unheated space from item 5.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
};

class ParticionHorizontalSuperiorEstimada : public ParticionInteriorHorizontal<ParticionInteriorEstimada> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeParticionInteriorEstimada)
  static std::shared_ptr<ParticionHorizontalSuperiorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // Always as under an inclined roof.
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The estimated partition's list, then the kind of unheated space from item 5; item 6 empty.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor exportarAAplicacionTesk() override;
};

class ParticionHorizontalInferiorConocida : public ParticionInteriorHorizontal<ParticionInteriorConocida> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeParticionInteriorConocida)
  static std::shared_ptr<ParticionHorizontalInferiorConocida> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
};

class ParticionHorizontalInferiorDefecto : public ParticionInteriorHorizontal<CerramientoDefecto> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeCerramientoDefecto)
  static std::shared_ptr<ParticionHorizontalInferiorDefecto> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  // The kind of unheated space from item 5.
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
};

class ParticionHorizontalInferiorEstimada : public ParticionInteriorHorizontal<Cerramiento> {
  DECLARAR_MODELO(ParticionInteriorHorizontalDeCerramiento)
  comun::Valor perimetro, gradoVentilacion, superficieCerramiento, volumenEspacioNoHabitable, modoDefinicionUparticion,
      UparticionConocidaDefinidaPorTransmitanciaTermica, UParticionConocida;
  modelosBase::Relacion<SistemaConstructivo> sistemaConstructivoParticion;

  static std::shared_ptr<ParticionHorizontalInferiorEstimada> crear(const OpcionesCerramiento& opciones = {});
  // [norm index, HE1, NBE].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;
  // Over a sanitary chamber or over a garage or buried space.
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  std::vector<std::string> validador_superficieCerramiento(const modelosBase::OpcionesValidacion& = {});
  // Item 5 the kind of unheated space; item 9: [perimeter over a sanitary chamber, else "";
  // gradoVentilacion; "" "" over a sanitary chamber, else area and volume; modoDefinicionUparticion]
  // and, in "Conocida" mode, [U by value, U, composition name].
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
};

}  // namespace interfazTesk
