#pragma once
// Party walls and interior partitions: Medianera, the intermediate classes of the known and estimated
// partitions, and the vertical partitions in the three definition modes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"

namespace interfazTesk {

// The party wall's constructor values: those of every element and the wall's mass.
struct OpcionesMedianera {
  comun::Valor datosOriginalTesk = comun::Valor::lista();
  std::shared_ptr<Proyecto> proyecto{};
  std::optional<comun::Valor> superficie{};
  std::optional<comun::Valor> nombre{};
  comun::Valor masaDelMuro{};
};

class Medianera : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)
  comun::Valor masaDelMuro;

  static std::shared_ptr<Medianera> crear(const OpcionesMedianera& opciones = {});
  // (0.0, 200) for a wall of at least 200.0 kg/m², else (0.0, 50).
  ParTermico calculoPropiedadesTermicas() override;
  comun::Valor U() override;
  comun::Valor masaM2() override;
  // Its own 13-item array: no mode and no list; U as the whole 0, the mass class as text.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  comun::Valor exportarAAplicacionTesk() override;
};

// Base of the known partitions: stated U and mass (no layers).
class ParticionInteriorConocida : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)
  // An estimated partition's values, which an import may give a known one: plain attributes, none until
  // set, that no calculation reads.
  comun::Valor superficieCerramiento, gradoVentilacion, tieneAislamiento, tieneAislamientoLaParticion,
      tieneAislamientoElCerramiento, modoDefinicionUparticion, UparticionConocidaDefinidaPorTransmitanciaTermica,
      UParticionConocida;

  static std::shared_ptr<ParticionInteriorConocida> crear(const OpcionesCerramiento& opciones = {});
  // Item 9: [U "%0.2f"]; the kind of unheated space from item 5 (a free attribute on a kind that
  // declares none).
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;
  // The vertical partitions' array.
  comun::Valor exportarAAplicacionTesk() override;

protected:
  // Stores the imposed mass (none leaves it) and gives (uConocida, masaM2Conocida).
  ParTermico conMasaImpuesta(const comun::Valor& masa);
};

// Base of the estimated partitions: the partition's own U (tables, stated or layers) reduced by the
// unheated space behind it.
class ParticionInteriorEstimada : public Cerramiento {
  DECLARAR_MODELO(Cerramiento)
  comun::Valor gradoVentilacion, tieneAislamiento, tieneAislamientoElCerramiento, tieneAislamientoLaParticion,
      superficieCerramiento, UparticionConocidaDefinidaPorTransmitanciaTermica, modoDefinicionUparticion,
      UParticionConocida;
  modelosBase::Relacion<SistemaConstructivo> sistemaConstructivoParticion;

  // [norm index, HE1, NBE, tieneAislamientoLaParticion].
  comun::Valor getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const;

  // Item 9: [gradoVentilacion, superficieCerramiento, tieneAislamiento, the insulated element,
  // modoDefinicionUparticion] and, in "Conocida" mode, [U by value, U, composition name]. An insulated
  // partition that names no insulated element has no list (it throws).
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() override;

  // An insulated partition must say what is insulated.
  std::vector<std::string> validador_tieneAislamiento(const modelosBase::OpcionesValidacion& = {});
  // The unheated space's envelope area is required and not below the partition's area.
  std::vector<std::string> validador_superficieCerramiento(const modelosBase::OpcionesValidacion& = {});

protected:
  // The estimated calculation with the table key, the mass of a stated U and the position word.
  ParTermico calculoEstimado(const char* clave, const comun::Valor& masaConocida, const char* posicion);
};

class ParticionInteriorVerticalConocida : public ParticionInteriorConocida {
  DECLARAR_MODELO(ParticionInteriorConocida)
  comun::Valor tipoEspacioNoHabitable;  // plain attribute: a field of the horizontal partitions

  static std::shared_ptr<ParticionInteriorVerticalConocida> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
};

class ParticionInteriorVerticalDefecto : public CerramientoDefecto {
  DECLARAR_MODELO(CerramientoDefecto)
  static std::shared_ptr<ParticionInteriorVerticalDefecto> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  comun::Valor exportarAAplicacionTesk() override;
};

class ParticionInteriorVerticalEstimada : public ParticionInteriorEstimada {
  DECLARAR_MODELO(ParticionInteriorEstimada)
  comun::Valor tipoEspacioNoHabitable;  // plain attribute: a field of the horizontal partitions
  static std::shared_ptr<ParticionInteriorVerticalEstimada> crear(const OpcionesCerramiento& opciones = {});
  ParTermico calculoPropiedadesTermicas() override;
  std::shared_ptr<Cerramiento> convertirACerramientoConocido() override;
  comun::Valor exportarAAplicacionTesk() override;
};

// Helpers shared with the horizontal partitions.
namespace envolvente {
// 0 for "Ligeramente Ventilado", 1 for "Ventilado"; anything else fails.
int indiceVentilacion(const comun::Valor& gradoVentilacion, const Cerramiento& elemento);
// The table step: the host's table for ("Particion", clave, datos, modo).
ParTermico pasoTabla(const comun::Valor& clave, const comun::Valor& datos, const comun::Valor& modo);
// The construction-system step: the layers' U with the surface resistances of the position, and their mass.
ParTermico pasoSistema(const SistemaConstructivo* sistema, const char* posicion, const Cerramiento& elemento);
// The fields the estimated partitions share with the floor over an unheated space, which declares them
// in its own order.
modelosBase::DefinicionCampo campoGradoVentilacion();
modelosBase::DefinicionCampo campoSuperficieCerramiento();
modelosBase::DefinicionCampo campoModoDefinicionUparticion();
modelosBase::DefinicionCampo campoUparticionPorTransmitancia();
modelosBase::DefinicionCampo campoUParticionConocida();
modelosBase::DefinicionCampo campoSistemaConstructivoParticion();
// The partition's own U and mass as P (ParticionInteriorEstimada or ParticionHorizontalInferiorEstimada)
// holds it: in "Por defecto" mode the host's table `clave` with the element's data, stated (its U with
// `masaConocida`) or by its construction system's layers at `posicion`.
template <class P>
ParTermico pasoParticion(P& particion, const char* clave, const std::function<comun::Valor()>& masaConocida,
                         const char* posicion);
// The rest of the host list of a partition whose U is "Conocida" and not stated: its composition by the
// name at position 7, or, found nowhere, the stated U of position 6.
template <class P>
void leerComposicionParticion(P& particion, const comun::Valor& lista);
// The tail of the host list of a partition whose U is "Conocida": whether stated, U, the composition's
// name (that composition exported too) or the empty text.
template <class P>
void anadirUParticionConocida(P& particion, comun::Lista& lista);
// A vertical partition's array: item 1 the kind as held, items 5, 6 and 12 empty.
comun::Valor comoParticionVertical(comun::Valor array, const Cerramiento& elemento);
// The partition's composition named at position 7 of its list (names read leniently from cp1252): the
// project's, else one read from the first host composition of that name; null when there is neither.
std::shared_ptr<SistemaConstructivo> composicionDeParticion(Cerramiento& elemento, const comun::Valor& nombre);
// What a partition whose composition is found nowhere keeps: position 6's U when it is a number;
// otherwise it throws naming element and composition.
double uParticionSinComposicion(const Cerramiento& elemento, const comun::Valor& lista);
}  // namespace envolvente

}  // namespace interfazTesk
