#pragma once
// ConjuntoMedidaMejora: a named package of improvement measures for the building of one project. The
// host rates the building with the package applied; `conjuntoTesk` is the host's measure-set object the
// set mirrors. Reverse lists on a set: medidas (MedidaMejora::conjunto).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

class Proyecto;

class MedidaMejora;
class MedidaMejoraAislamiento;
class MedidaMejoraHueco;
class MedidaMejoraPT;
class MedidaMejoraInstalaciones;
class Cerramiento;
class Hueco;
class Zona;
class EquipoGeneracion;

// Where a copy of a set goes and its name.
struct OpcionesDuplicarConjunto {
  std::shared_ptr<Proyecto> instanciaAscendente{};  // null: the source set's project
  comun::Valor nombreNuevoConjunto{};
};

class ConjuntoMedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<Proyecto> proyectoMejorado;
  comun::Valor nombre, caracteristicas, otrosDatos;

  // Plain attribute: the host's measure-set object (none until the set is imported or exported).
  comun::Valor conjuntoTesk;

  // Field values by name; `conjuntoTesk` is none afterwards, whatever was given.
  static std::shared_ptr<ConjuntoMedidaMejora> crear(const modelosBase::Criterios& campos = {});

  // "<class name>: <nombre>", characters outside ASCII dropped.
  std::string repr() const override;

  // A new set read again from this set's host object (so its measures find their cost rows under this
  // set's name), then given a deep copy of that object and the new name. A failure removes the copy
  // and what it made.
  using Model::duplicar;
  std::shared_ptr<ConjuntoMedidaMejora> duplicar(const OpcionesDuplicarConjunto& opciones) const;
  // The first zone of the base project with that name, or null.
  std::shared_ptr<Zona> getZona(const comun::Valor& nombre = comun::Valor("")) const;
  // The set's part of the project's JSON document: no envelope, no installations, and four results
  // of the improved building (emissions and primary energy with their letters). Without results,
  // ErrorComplemento naming the set.
  comun::Valor getDiccParaJson_datosEnvolvente() const { return comun::Valor::lista(); }
  comun::Valor getDiccParaJson_datosInstalaciones() const { return comun::Valor::lista(); }
  comun::Valor getDiccParaJson_datosResultados() const;

  // --- Measures by kind: the exact class name decides, in `medidas` order ---
  std::vector<std::shared_ptr<MedidaMejoraAislamiento>> listado_medidasMejora_aislamiento() const;
  std::vector<std::shared_ptr<MedidaMejoraHueco>> listado_medidasMejora_Hueco() const;
  std::vector<std::shared_ptr<MedidaMejoraPT>> listado_medidasMejora_PT() const;
  bool tiene_medida_aislamiento() const;
  bool tiene_medidaMejora_aislamiento() const { return tiene_medida_aislamiento(); }
  bool tiene_medidaMejora_huecos() const;
  bool tiene_medidaMejora_PT() const;
  bool tiene_medidaMejora_instalaciones() const;
  // The first insulation measure that insulates the kind, or null.
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_fachada() const;
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_cubierta() const;
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_suelo() const;
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_particionInterior_vertical() const;
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_particionInterior_horizontalSuperior() const;
  std::shared_ptr<MedidaMejoraAislamiento> get_medidaMejora_aislamiento_particionInterior_horizontalInferior() const;
  bool tiene_medidaMejora_aislamiento_fachada() const { return bool(get_medidaMejora_aislamiento_fachada()); }
  bool tiene_medidaMejora_aislamiento_cubierta() const { return bool(get_medidaMejora_aislamiento_cubierta()); }
  bool tiene_medidaMejora_aislamiento_suelo() const { return bool(get_medidaMejora_aislamiento_suelo()); }
  bool tiene_medidaMejora_aislamiento_particionInterior_vertical() const {
    return bool(get_medidaMejora_aislamiento_particionInterior_vertical());
  }
  bool tiene_medidaMejora_aislamiento_particionInterior_horizontalSuperior() const {
    return bool(get_medidaMejora_aislamiento_particionInterior_horizontalSuperior());
  }
  bool tiene_medidaMejora_aislamiento_particionInterior_horizontalInferior() const {
    return bool(get_medidaMejora_aislamiento_particionInterior_horizontalInferior());
  }
  // The first measure whose class is exactly MedidaMejoraInstalaciones, or null.
  std::shared_ptr<MedidaMejoraInstalaciones> get_medidaMejora_instalaciones() const;
  // --- Installations of the improved building: the installations measure's lists, or the base
  // project's without one (recomputed at each call) ---
  std::vector<std::shared_ptr<modelosBase::Model>> instalaciones() const;
  std::vector<std::shared_ptr<modelosBase::Model>> instalacionesTermicas() const;
  std::vector<std::shared_ptr<modelosBase::Model>> instalacionesIluminacion() const;
  std::vector<std::shared_ptr<modelosBase::Model>> contribucionesEnergeticas() const;
  // W: Σ potencia of instalacionesIluminacion (no daylight correction).
  double potenciaInstaladaIluminacion() const;

  // --- Generators taken out and put in, base against improved project: (removed, added) ---
  // Entries are tuples (nombre, combustible, tipo) for hot water and for heating, (class name, nombre,
  // combustible, tipo) for the generators serving either. Membership decides, not counting. The
  // improved project is converted first when missing or made from another export of the set.
  using ParClaves = std::pair<std::vector<comun::Valor>, std::vector<comun::Valor>>;
  virtual ParClaves get_cambios_equipos_ACS();
  virtual ParClaves get_cambios_equipos_Cal();
  virtual ParClaves get_cambios_equipos_ACS_Cal();

  // The host's results record of the improved building (conjuntoTesk.datosNuevoEdificio.datosResultados),
  // or null while the host object is missing or has not been rated.
  std::shared_ptr<tesk::DatosResultados> resultados() const;
  // The same of any host set object (a temporary one rated outside the project too).
  static std::shared_ptr<tesk::DatosResultados> resultadosDe(const comun::Valor& conjuntoTesk);

  // --- Savings and energy costs against the base project (recomputed at each call) ---
  // The improved building's results and the base project's must be there: a missing one throws
  // ErrorComplemento naming the set.
  double costeEnergeticoAnual() const;
  double costeEnergeticoRealAnual() const;
  double ahorroEconomicoAnual() const;      // base cost − improved cost
  double ahorroEconomicoRealAnual() const;
  double ahorroEnPrimNoRen() const;         // kWh/m², base − improved
  // (base − improved) × 100 / base, to 2 decimals (1 for porcReduccionEnPrimNoRen); 0.0 unless base > 0.
  double porcAhorroDdaBrutaCal() const;
  double porcAhorroDdaBrutaRef() const;
  double porcAhorroDdaNetaCal() const;
  double porcAhorroDdaNetaRef() const;
  double porcReduccionEnPrimNoRen() const;
  double porcReduccionEnPrimNoRenCal() const;
  double porcReduccionEnPrimNoRenRef() const;
  // The fuels the improved building consumes (final energy above 0), in the results' order.
  std::vector<std::string> getListadoCombustiblesUtilizados() const;

  // --- Economic indicators ---
  // Σ inversion of the measures; a measure without one throws ErrorComplemento naming it.
  double inversion() const;
  // Every measure has its investment, maintenance cost and service life.
  bool sePuedeCalcularAnalisisEconomico() const;
  // The host's indicators, none when they cannot be computed (the reason is logged).
  comun::Valor van() const;
  comun::Valor tir() const;
  comun::Valor payBack() const;  // none too when the saving never pays the investment back
  // The host's simple payback of measures at the investments given (one a measure, as the host would
  // hold it), each with its own maintenance cost and service life, for that yearly energy-cost
  // saving: payBack() at the set's own investments and saving. None where payBack() gives none: a
  // datum missing or no number, or no net saving.
  using InversionesMedidas = std::vector<std::pair<const MedidaMejora*, comun::Valor>>;
  static comun::Valor payBackDe(const InversionesMedidas& medidas, double ahorroEconomicoAnual);
  // A copy of the base project's report data with the comments and the documentation note as "-".
  comun::Valor datosInforme() const;

  // --- Certification of the improved building: rates the set, then has the host write its XML
  // document or its report to `nombreArchivo` (handed over unchanged) ---
  void generarXMLCertificacion(const comun::Valor& nombreArchivo = comun::Valor(""));
  void generarInformeCertificacion(const comun::Valor& nombreArchivo = comun::Valor(""));

  // --- The improved building as a project of its own ---
  // Rates the set and builds, from the base project's host sections and the improved building the
  // host set object holds, a new project whose results are the set's; stored in proyectoMejorado
  // (the one it replaces is deleted). A failure deletes what the run made and keeps the former one.
  std::shared_ptr<Proyecto> convierteEnCasoBase();

  // --- Renovated envelope (each kind, orientation and element counts once, however many measures
  // tick it) ---
  double superficie_envolvente_opaca_rehabilitada() const;
  virtual double superficie_envolvente_rehabilitada() const;
  // % of the base project's envelope area; 0.0 when that area is 0.
  double porcentaje_envolvente_opaca_rehabilitada() const;
  double porcentaje_envolvente_rehabilitada() const;
  // The base project's openings, then opaque elements, whose first namesake in the improved project has
  // a lower U, or that have none. Without a base or an improved project, ErrorComplemento.
  virtual std::vector<std::shared_ptr<modelosBase::Model>> get_listado_elementos_envolvente_rehabilitados() const;
  // Area-weighted mean U (W/m²K) of the opaque elements of the kinds the insulation measures tick, in the
  // base or the improved project (with its area); 0.0 without area.
  virtual double get_UcasoBase() const;
  virtual std::pair<double, double> get_UcasoMejorado() const;
  // The same figures written out in the report's paragraph mark-up, names escaped.
  std::string get_listado_elementos_envolvente_rehabilitados_justificacion() const;
  virtual std::string get_UcasoBase_justificacion() const;
  virtual std::string get_UcasoMejorado_justificacion() const;

  // --- Exchange with the host ---
  // Reads one host measure set: rates it through the host, then makes a measure per envelope entry of
  // a known kind and the installations measure when flagged, with their costs from the host's rows.
  // Measures the set held before are dropped first. A malformed `mejoras` throws ErrorComplemento
  // naming the set and entry, and so does a number of what it made outside its field's range (as an
  // import's walk holds it), naming the object and field; the caller removes the set then.
  virtual void importarDeTesk(const comun::Valor& conjuntoTesk,
                              const comun::Valor& datosEconomicosMMTesk = comun::Valor::lista());
  // One opening per host object of the host set's huecosMejorados (estimated or known by its kind
  // text), belonging to the set and to no project. All or nothing: a failure deletes what it made.
  std::vector<std::shared_ptr<Hueco>> importarDeTeskHuecos();
  // The host object, made when missing, with the set's name, measures and texts written into it.
  virtual comun::Valor exportarAAplicacionTesk();
  // Its measures as that object's `mejoras` holds them: the envelope entries (insulation, windows,
  // thermal bridges) and the installations entry. Nothing of the set changes.
  comun::Valor mejorasTesk() const;
  // Its measures as the host holds them: its host object's `mejoras`, else those it would write.
  comun::Valor mejorasEnElHost() const;
  // Exports the set and has the host rate it.
  void calculoCalificacion();
  // The cost rows of the set's measures: insulation, windows, thermal bridges, installations.
  virtual comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const;
  comun::Valor datosAnalisisEconomico() const { return exportarAAplicacionTeskDatosAnalisisEconomico(); }
  // The set's measures (with the installations they own) and its openings leave the registries.
  void borrarMedidas();

protected:
  // The keys of the generators that pass `filtro`, base project against improved project: (those of
  // the base missing from the improved, those of the improved missing from the base), membership
  // deciding. Without either project, ErrorComplemento.
  ParClaves compararGeneradores(bool (*filtro)(const EquipoGeneracion&),
                                comun::Valor (*clave)(const EquipoGeneracion&)) const;
  std::shared_ptr<Proyecto> proyectoBase() const;
  std::shared_ptr<Proyecto> proyectoMejoradoDelConjunto() const;

private:
  // The host text of the export the improved project was converted from.
  std::string huellaProyectoMejorado_;
  std::string huellaExportacion() const;
  ParClaves cambiosDeGeneradores(bool (*filtro)(const EquipoGeneracion&),
                                 comun::Valor (*clave)(const EquipoGeneracion&));
  std::shared_ptr<tesk::DatosResultados> resultadosMejorados() const;
  double porcentajeAhorro(const char* campo, int decimales) const;
  comun::Valor indicador(const char* nombre, const std::function<comun::Valor()>& calculo) const;
  // The opaque elements of a project that the insulation measures select, each once.
  std::vector<std::shared_ptr<Cerramiento>> cerramientosAislados(const Proyecto& de) const;
  std::string justificacionU(const Proyecto& de) const;
};

// The first element of `lista` named like `elemento`, or null: base and improved projects pair their
// elements by name.
template <class T>
std::shared_ptr<T> primerHomonimo(const T& elemento, const std::vector<std::shared_ptr<T>>& lista) {
  for (const auto& otro : lista)
    if (otro->nombre == elemento.nombre) return otro;
  return nullptr;
}

// Sets the given field values on a new set, then clears `conjuntoTesk`.
void rellenar(ConjuntoMedidaMejora& conjunto, const modelosBase::Criterios& campos);

}  // namespace interfazTesk
