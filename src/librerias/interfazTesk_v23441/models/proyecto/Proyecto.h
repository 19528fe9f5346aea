#pragma once
// Proyecto: root of the interface model, one building as the host rates it. Its elements and records
// point to it and are reached as reverse relations: zonas, patronesSombra, sistemasConstructivos,
// cerramientos, puentesTermicos, conjuntos, huecos, instalaciones, informacionExtra (lists) and
// datosAdministrativos, conjuntoMejora, preciosEnergia, datosCertificador, datosGenerales, datosCliente,
// datosInforme (one each).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/importacion/AvisoImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ServiciosCubiertos.h"
#include "librerias/interfazTesk_v23441/models/tesk/argumentosImportacion.h"
#include "modelosBase/Model.h"

namespace comun {
class BarraProgreso;
}

namespace interfazTesk::xml {
class Elemento;
}

namespace tesk {
class datosEdificio;
class DatosResultados;
}  // namespace tesk

namespace interfazTesk {

class Cerramiento;
class ConjuntoMedidaMejora;
class Hueco;
class PuenteTermico;
class Tesk;
class Zona;

// What the project's JSON dictionary holds: the base case or the measure sets, and which parts.
struct OpcionesJson {
  comun::Valor versionComplemento = comun::Valor("");
  bool guardarInfoCasoBase = false, guardarInfoEnvolvente = false, guardarInfoInstalaciones = false,
       guardarResultados = true;
};

// Options of the project's hourly ISO 52016 calculation.
struct OpcionesCalculoHorario {
  comun::BarraProgreso* barraProgreso = nullptr;  // handed down unchanged
  comun::Valor tasaVentilacion;                   // none: the calculation's own rate
};

class Proyecto : public InstalacionesAuxiliar {
  DECLARAR_MODELO(InstalacionesAuxiliar)

  modelosBase::Relacion<Tesk> tesk;
  // Building data.
  comun::Valor localidad, programa, numeroVersion, tipoEdificio, perfilDeUso, provincia, superficie;
  comun::Valor HE1, HE4, NBE;  // climate zones
  comun::Valor alturaMediaLibre, numeroPlantas, consumoDiarioACS, ventilacion;
  // 2020 building-code verification: the two inputs, then the results.
  comun::Valor CTE2020_tipoComprobacion, CTE2020_seHanReformadoLasInstalacionesTermicas;
  comun::Valor CTE2020_cumple, CTE2020_cumpleHE0, CTE2020_cumpleHE1;
  comun::Valor CTE2020_cumpleHE0_enPrimNoRen, CTE2020_HE0_enPrimNoRen, CTE2020_HE0_enPrimNoRenLimite;
  comun::Valor CTE2020_cumpleHE0_enPrimTotal, CTE2020_HE0_enPrimTotal, CTE2020_HE0_enPrimTotalLimite;
  comun::Valor CTE2020_cumpleHE1_ULimite;
  comun::Valor CTE2020_cumpleHE1_KLimite, CTE2020_HE1_K, CTE2020_HE1_KLimite;
  comun::Valor CTE2020_cumpleHE1_controlSolar, CTE2020_HE1_controlSolar, CTE2020_HE1_controlSolarLimite;
  comun::Valor CTE2020_cumpleHE1_permeabilidadAire;
  comun::Valor CTE2020_cumpleHE1_relacionCambioAire, CTE2020_HE1_relacionCambioAire,
      CTE2020_HE1_relacionCambioAireLimite;
  comun::Valor CTE2020_cumpleHS1_condensacionesIntersticiales;
  // Solar protection and bookkeeping.
  comun::Valor umbralActivacionProteccionSolar, colorPersiana, desnivelSobreCapitalProvincia;
  comun::Valor tasaRenovacionEstimadaMedida, idReporte;

  // Plain attribute: the objects that failed their own check while exporting to the host, each alone or
  // as the pair (object, message) at the positions below.
  comun::Valor erroresExportacion;
  static constexpr long kErrorObjeto = 0, kErrorMensaje = 1;
  // Plain attribute: the folder of the picture files a Quil document names, or "" (the import's caller
  // sets it).
  comun::Valor rutaSource;
  // The results record of the first hourly ISO 52016 calculation; kept for good (none on a new project).
  std::shared_ptr<tesk::DatosResultados> resultadoIso52016Horario;
  // The content key of the kept hourly record, when the calculation registered one.
  std::optional<std::string> claveResultadoIso52016Horario;

  // A new project with its own bridge and its six records (prices, report, client, certifier,
  // administrative and general data), each linked to it.
  static std::shared_ptr<Proyecto> crear();

  // Fills the project from a parsed gbXML document and its Quil twin: project fields, records, zones,
  // opaque elements, ... `ns` must bind exactly "d" (Quil) and "g" (gbXML), and the roots must be
  // "gbXML" and "Quilxml" in those namespaces. All or nothing: on any failure the objects made are
  // deleted, last first, the fields of the project and its records are put back and the error
  // (ErrorImportacion for a fault of the documents) is thrown on. Returns the elements passed over.
  std::vector<importacion::AvisoImportacion> importarDesdeQuilATesk(const xml::Elemento& raizGbXML,
                                                                    const xml::Elemento& raizXML,
                                                                    const importacion::EspaciosNombres& ns);

  // The host's results record of the rated building (tesk.datosEdificio.datosResultados); throws
  // when the project has not been rated.
  std::shared_ptr<tesk::DatosResultados> resultados() const;

  // "Proyecto: {nombre administrativo}" with the non-ASCII characters dropped; without an
  // administrative record, "Proyecto sin datosAdministrativos: {id}".
  std::string repr() const override;

  // The first zone or subzone of `zonas` named `nombre`, or null (defined with the zones, Zona.cpp).
  std::shared_ptr<Zona> getZona(const comun::Valor& nombre = comun::Valor("")) const;

  // Empties the registry of every model class of the module but those of Proyecto and LocalidadTesk.
  // A class without a registry, or a reset that fails, does not stop the others.
  static void resetTodosObjetos();

  // "TESKv{numeroVersion} {programa}" with the programme written without blanks ("PequeñoTerciario");
  // nothing for a programme the host does not know.
  std::optional<std::string> version() const;

  // --- Measure sets ---
  // True when the project has at least one measure set.
  bool tieneConjuntos() const;
  // Appends a host measure-set object to the bridge's list; nothing else changes.
  void annadirConjunto(const comun::Valor& objetoTesk);
  // Deletes the project's measure set named `nombreConjunto` (from `conjuntos` and the registries);
  // the bridge's host copy stays. A name no set of the project bears throws ErrorComplemento and
  // changes nothing; a failure of the deletion reaches the caller.
  void borrarConjunto(const comun::Valor& nombreConjunto);
  // One entry per object that failed its own check while exporting to the host, in that order, with
  // its errors as they are now; an entry whose export raised adds its message under
  // "exportarAAplicacionTesk". The project's own records (the project, its administrative, certifier's
  // and client's data) are written whatever their check says; any other such object is left out.
  struct ErrorExportacion {
    const modelosBase::Clase* clase;
    std::shared_ptr<modelosBase::Model> objeto;
    modelosBase::ErroresPorCampo errores;
    bool fueraDelArchivo = true;
  };
  std::vector<ErrorExportacion> getErroresExportacion() const;

  // --- Data checks: (true, "") or (false, heading and one line "     - {error}\n" per error) ---
  using ResultadoComprobacion = std::pair<bool, std::string>;
  ResultadoComprobacion comprobarDatosParaCertificar();
  // Photo and site plan are obligatory here.
  ResultadoComprobacion comprobarDatosGenerales();
  ResultadoComprobacion comprobarDatosAdministrativos();
  ResultadoComprobacion comprobarDatosTecnicoCertificador();
  ResultadoComprobacion comprobarDatosCliente();
  // The project, general data, administrative data and technician, all run, messages joined.
  ResultadoComprobacion comprobarDatosParaInformeCertificacion();
  // Climate zones against the project's locality in the host's table: a zone that differs gives
  // "La zona {HE1|HE4|NBE} está mal, debería ser {de la localidad} en vez de {del proyecto}"; otherwise
  // the field's declared checks.
  std::vector<std::string> validador_HE1(const modelosBase::OpcionesValidacion& opciones = {});
  std::vector<std::string> validador_HE4(const modelosBase::OpcionesValidacion& opciones = {});
  std::vector<std::string> validador_NBE(const modelosBase::OpcionesValidacion& opciones = {});
  // The locality is one the host lists for the province ("Otro" never is).
  bool estaLocalidadEnListaDeTesk() const;
  // The province as a choice of the host's list, host bytes read as cp1252.
  std::vector<std::string> validador_provincia(const modelosBase::OpcionesValidacion& opciones = {});

  // --- Location and climate ---
  // The province's autonomous community as the host names it.
  comun::Valor ccaa() const;
  bool estaEnCanarias() const;
  // Illes Balears, Santa Cruz de Tenerife, Las Palmas, Ceuta or Melilla (the province's exact name).
  bool esExtrapeninsular() const;
  // Winter letter of the HE1 zone: "alpha", "A" … "E"; nothing for a zone without one.
  std::optional<std::string> HE1invierno() const;
  // Monthly mains-water temperatures (°C, January first) of a province capital, corrected by the
  // height of the locality above it; 12.8 every month for a capital not in the table.
  std::vector<double> temperaturasAguaDeRed(const std::string& capital = "Madrid", double diferenciaAltura = 0.0) const;
  // The year's hot-water demand spread over its 8760 hours (daily profile, corrected by the monthly
  // mains-water temperature) and over its 12 months; each sums to 1.
  struct RepartoDemandaACS {
    std::vector<double> repartoAnualFraccionesCorregidasPorTACS;
    std::vector<double> repartoMensualFracciones;
  };
  RepartoDemandaACS valoresMensualesDemandaACS() const;

  // --- Envelope listings and areas (m², m³, m), worked out anew at every call ---
  using Cerramientos = std::vector<std::shared_ptr<Cerramiento>>;
  Cerramientos listadoFachadas() const;  // party walls and walls against the ground included
  Cerramientos listadoCubiertas() const;
  Cerramientos listadoSuelos() const;
  Cerramientos listadoSuelosTerreno() const;
  Cerramientos listadoSuelosAire() const;
  Cerramientos listadoParticionesInterioresVerticales() const;
  Cerramientos listadoParticionesInterioresHorizontalesSuperiores() const;
  Cerramientos listadoParticionesInterioresHorizontalesInferiores() const;
  // The upper horizontal partitions, then the lower ones.
  Cerramientos listadoParticionesInterioresHorizontales() const;
  // Gross sums add `superficie`; net sums add each element's `superficieNeta`, an element whose
  // openings exceed it counting 0 (see comprobarSuperficiesEnvolvente).
  double superficieBrutaFachadas() const;
  double superficieNetaFachadas() const;
  double superficieBrutaCubiertas() const;
  double superficieNetaCubiertas() const;
  // Of the roofs against outdoor air alone: the roofs that can hold solar modules.
  double superficieNetaCubiertasAire() const;
  double superficieSuelos() const;
  double superficieSuelosTerreno() const;
  double superficieSuelosAire() const;
  double superficieParticionesInterioresVerticales() const;
  double superficieParticionesInterioresHorizontalesSuperiores() const;
  double superficieParticionesInterioresHorizontalesInferiores() const;
  // Gross areas of the elements not against another building; against air or ground; against air.
  double superficie_envolvente() const;
  double superficieEnvolvente() const;
  double superficieEnvolventeEnContactoConAire() const;
  // Floor area × mean free height.
  double volumen() const;
  // volumen / superficieEnvolvente; nothing when the project has no element against air or ground.
  std::optional<double> compacidad() const;
  // Openings: their total area, the envelope areas less it (never below 0), their permeability
  // weighted by area (0.0 without openings), and those facing the given orientations ("Norte" …
  // "NO", "Techo").
  using Huecos = std::vector<std::shared_ptr<Hueco>>;
  double superficieHuecos() const;
  double superficieNetaEnvolvente() const;
  double superficieNetaEnvolventeAire() const;
  double permeabilidadMediaHuecos() const;
  Huecos listadoHuecosSegunOrientacion(const std::vector<std::string>& orientaciones = {}) const;
  // What the sums above leave out: elements whose openings exceed them, a compactness that cannot be
  // worked out. (true, "") when there is nothing to report.
  ResultadoComprobacion comprobarSuperficiesEnvolvente() const;

  // --- The host's rating ---
  // The bridge's calculation object of the last rating; throws before the first.
  const std::shared_ptr<tesk::datosEdificio>& datosEdificio() const;
  std::shared_ptr<tesk::DatosResultados> resultadosEdifRef() const;
  bool casoValido() const;
  comun::Valor mensajeAvisoDatosEdificio() const;
  // Valid, or invalid with a warning from the host (the data but the installations are there).
  bool casoValidoAFaltaInstalaciones() const;
  // The regulations in force when the building was built, as the host's general data hold them.
  const comun::Valor& normativaVigente() const;
  // Rates the bridge's host data as they stand (the model is not exported first).
  void calculoCalificacion();
  // Yearly energy cost (€) from the host's consumption by fuel, and from its real final energies, at
  // the project's prices; a fuel consumed without a price is an error naming it.
  double costeEnergeticoAnual() const;
  double costeEnergeticoRealAnual() const;
  // The yearly cost of the energy of a results record (the base building's or an improved one's) at this
  // project's prices and area; `real` takes the real final energies.
  double costeEnergetico(const tesk::DatosResultados& resultados, bool real) const;
  // The fuels with a consumption above 0, in the host's order.
  std::vector<std::string> getListadoCombustiblesUtilizados() const;
  // The hourly climate of the rated zone: ISO52016/climas/<zona>.json of the interface library. Only
  // a zone name of letters, digits and underscores is read; anything else, a missing file or a broken JSON throws.
  nlohmann::ordered_json getValoresClimaHorarios() const;

  // --- Lighting and internal load (ProyectoCargaInterna.cpp) ---
  // W over the lighting installations: their daylight-corrected `potenciaReal`, and their installed
  // `potencia`; 0 without any.
  double potenciaIluminacion() const;
  double potenciaInstaladaIluminacion() const;
  // The host's mean internal load (W/m²) for the use profile, `potenciaIluminacion` and the floor area;
  // 0.0 in a residential building.
  double cargaInterna() const;
  // --- The monthly ISO 52016 calculation (ProyectoCalculos.cpp) ---
  using CalculoMensual = std::function<std::shared_ptr<tesk::DatosResultados>(Proyecto&)>;
  // The ISO 52016 library registers its monthly calculation when it loads; an empty one removes it.
  static void registrarCalculoISO52016(CalculoMensual calculo);
  // A new run of the registered calculation every call (nothing is kept). Without a registered
  // calculation ErrorComplemento; a failure of the calculation reaches the caller.
  std::shared_ptr<tesk::DatosResultados> calculoISO52016();

  // --- The hourly ISO 52016 calculation (ProyectoCalculos.cpp) ---
  using CalculoHorario =
      std::function<std::shared_ptr<tesk::DatosResultados>(Proyecto&, const OpcionesCalculoHorario&)>;
  // The calculation the options would run on the project as it stands: the key of its inputs (all the
  // hourly model is built from) and, when finding the key gathered them, its run, so that a miss runs
  // what the key was computed from instead of gathering it again.
  struct CalculoHorarioPreparado {
    std::string clave;
    std::function<std::shared_ptr<tesk::DatosResultados>()> calcula;  // none: the registered calculation
  };
  using ClaveCalculoHorario = std::function<CalculoHorarioPreparado(Proyecto&, const OpcionesCalculoHorario&)>;
  // The ISO 52016 library registers its hourly calculation, and the key of its inputs, when it loads;
  // an empty calculation removes it.
  static void registrarCalculoISO52016Horario(CalculoHorario calculo, ClaveCalculoHorario clave = {});
  // The kept record when its key is that of the options on the project as it stands (with no key
  // registered: whatever the options); otherwise the prepared run's record (or the registered
  // calculation's), then kept with its key. Without a registered calculation, or when it gives no
  // record, ErrorComplemento.
  std::shared_ptr<tesk::DatosResultados> calculoISO52016Horario(const OpcionesCalculoHorario& opciones = {});

  // --- 2020 building-code checks (models/cte2020) ---
  // Values and limits are never rounded; nothing is caught, and fields written before a failure keep
  // their new values. Verdicts are none, true or false.
  // Runs HE0 and HE1 by the type of works and combines them, unless the project is already checked. The
  // condensation check belongs to new buildings other than a measure set's improved project.
  void calculoCumple_CTE2020(comun::BarraProgreso* barraProgreso = nullptr);
  // Empties the verdicts and zeroes the values of HE0 and HE1; the inputs, the condensation verdict and
  // the kept hourly result stay.
  void inicializacionVariables_CTE2020();
  void calculoCumple_CTE2020_HE0(comun::BarraProgreso* barraProgreso = nullptr);
  void calculoCumple_CTE2020_HE1();
  // Primary energy, kWh/m²·year: value of the hourly result, limit, verdict, in that order.
  void calculoCumple_CTE2020_HE0_enPrimNoRen(comun::BarraProgreso* barraProgreso = nullptr);
  void calculoCumple_CTE2020_HE0_enPrimTotal(comun::BarraProgreso* barraProgreso = nullptr);
  // Both, in that order, on one fetch of the hourly result.
  void calculoCumple_CTE2020_HE0_energiaPrimaria(comun::BarraProgreso* barraProgreso = nullptr);
  double getCTE2020_HE0_enPrimNoRenLimite() const;
  double getCTE2020_HE0_enPrimTotalLimite() const;
  // Every element's and opening's limit-U verdict combined.
  void calculoCumple_CTE2020_HE1_ULimite();
  // K = ΣUA / ΣA (W/m²K) over the elements against air or ground, their bridges and their openings.
  // Without area, or with a value that is no number, ErrorComplemento.
  double getCTE2020_HE1_K() const;
  double getCTE2020_HE1_KLimite() const;
  // Exempt by low demands or (non-residential) compactness; otherwise limit, K, verdict.
  void calculoCumple_CTE2020_HE1_KLimite();
  // The term-by-term text of K in the report's paragraph mark-up.
  std::string getCTE2020_HE1_K_justificacion() const;
  // q_sol;jul (kWh/m² of floor per month) and its limit; the check writes limit, value, verdict.
  double getCTE2020_HE1_controlSolar() const;
  double getCTE2020_HE1_controlSolarLimite() const;
  void calculoCumple_CTE2020_HE1_controlSolarLimite();
  // n50 (h⁻¹): the estimated or measured rate only once the formula has failed; its limit by compactness.
  double getCTE2020_HE1_relacionCambioAire(bool noCumplePorFormula = false) const;
  double getCTE2020_HE1_relacionCambioAireLimite() const;
  void calculoCumple_CTE2020_HE1_relacionCambioAire();
  // Every opening's air-permeability verdict combined.
  void calculoCumple_CTE2020_HE1_permeabilidadAire();
  // Runs the interstitial-condensation check of every element against the outside air: false when one
  // fails, else "faltanDatos" when one lacks data, else true. Stores nothing on the project.
  comun::Valor getCTE2020_HS1_condensacionesIntersticiales();
  void calculoCumple_CTE2020_HS1_condensacionesIntersticiales();

  // --- Whole-project conversions ---
  // Estimated openings and doors, then default and estimated opaque elements, into their known kinds.
  void convertirACerramientosConocidos();
  // Takes out of the project (and of the registries) the generators that serve exactly the requested
  // services, or only one requested service; the others that serve a requested service keep serving
  // it with 0.0 m² for it.
  void eliminaTodasLasInstalacionesQueCubrenLosServicios(const ServiciosCubiertos& servicios = {});
  // --- The host, through the bridge (ProyectoTesk.cpp) ---
  // Each calls the bridge's operation of the same name.
  void abrirProyectoNuevoEnBlancoEnAplicacionTesk();
  void cerrarPanelCalificacionEnAplicacionTesk();
  void cerrarPanelMMEnAplicacionTesk();
  void cerrarPanelAnalisisEconomicoEnAplicacionTesk();
  void actualizarPanelesCasoBaseEnAplicacionTesk();
  void actualizarPanelMMEnAplicacionTesk();
  void actualizarPanelAnalisisEconomicoEnAplicacionTesk();
  void actualizarTodosLosPanelesEnAplicacionTesk();
  void crearDatosEdificio();
  // The rating, measures and economic-analysis panels, in that order.
  void cerrarTodosLosPanelesEnAplicacionTesk();
  // The bridge's file name.
  comun::Valor rutaArchivo() const;
  // "{base}_{fabricante}.pdf" beside the project file. A project without a file has no folder or
  // name to build it from: ErrorComplemento.
  std::filesystem::path rutaInforme(const std::string& fabricante = "") const;
  // "{base}.pdf" beside the project file; without a file, "informeCalificacion.pdf" in the host's
  // documents folder.
  std::filesystem::path rutaInformeCertificacion() const;
  // Looks for the whole-building measure file of `conjuntoTesk` (its `mejoras`) in the project's
  // folder and in the folders below it that repeat the last folders of the stored path, shorter tails
  // first; the first existing regular file found replaces `mejoras`. Only file names are taken from
  // the stored path: nothing is opened or run, and a folder never counts as the file. A project
  // without a file path changes nothing.
  void corrigeRutaDelArchivoDeLaMedidaDeMejora(const comun::Valor& conjuntoTesk) const;

  // --- Opaque envelope with the bridge (ProyectoCerramientosTesk.cpp) ---
  // The host's compositions, then each host opaque-element array into a new element of the class its
  // kind (item 1), contact (last item) and mode (item 8) choose, in place of the project's elements and
  // construction systems (which leave with what hangs from them: their openings and bridges). All or
  // nothing: a failure deletes every object the run made (elements, construction systems, materials,
  // groups), leaves the project's as they were and throws ErrorComplemento naming the array's position
  // and name; an unknown kind, contact and mode is one.
  void importarDeTeskCerramientos();
  // datosEnvolvente[0] rebuilt from the elements that pass their data check; the others join
  // erroresExportacion. A failing export throws and leaves datosEnvolvente[0] and the bridge's
  // composition lists as they were.
  void exportarAAplicacionTeskCerramientos();

  // --- Openings with the bridge (ProyectoHuecosTesk.cpp) ---
  // One opening per host opening object, of the class its `__tipo__` and frame-share text choose (an
  // estimated object with "100" is a door; another `__tipo__` is refused), in place of the project's own
  // openings (not its measure sets'). All or nothing: a failure deletes the openings the run made, leaves the project's and throws
  // naming the object's position and name.
  Huecos importarDeTeskHuecos();
  // The host objects of the openings that pass their check, the others joining erroresExportacion,
  // as do the solar-control devices an exported opening leaves out for failing theirs. Every opening is computed before any object is written, so a failure throws and leaves the host
  // objects and erroresExportacion as they were. An object met twice (a copy sharing its source's)
  // is copied for the second opening, which keeps the copy.
  comun::Valor getArrayAplicacionTeskHuecos();
  // datosEnvolvente[1] replaced by getArrayAplicacionTeskHuecos().
  void exportarAAplicacionTeskHuecos();

  // --- Shadow patterns and thermal bridges with the bridge (ProyectoSombrasYPuentesTesk.cpp) ---
  // One pattern per entry of datosSombras, with its polygons, in place of the project's patterns (an
  // element or opening shaded by one takes the new pattern of its name, or none). All or nothing: a
  // failure deletes what the run made, leaves the project's and throws naming the entry's position and
  // name.
  void importarDeTeskPatronesSombra();
  // New datosSombras and nuevoListadoSombras (pairs as tuples, ("Sin patrón", "Sin patrón") first)
  // from the patterns that pass their check; the others join erroresExportacion. Every entry is
  // computed before either list is replaced.
  void exportarAAplicacionTeskPatronesSombra();
  // One bridge per host array, on the element it names, in place of the project's bridges. All or
  // nothing, as the patterns.
  std::vector<std::shared_ptr<PuenteTermico>> importarDeTeskPuentesTermicos();
  // datosEnvolvente[2] rebuilt from the bridges that pass their check; the others join
  // erroresExportacion.
  void exportarAAplicacionTeskPuentesTermicos();

  // --- Administrative data with the bridge (ProyectoDatosAdministrativos.cpp) ---
  // Each record reads the bridge's list itself (kept as its datosOriginalTesk, no copy): datosAdmin
  // for the building, certifier and client, configuracionInforme for the report, item 1 of
  // datosAnalisis for the prices.
  void importarDeTeskDatosAdmin();
  void importarDeTeskDatosCertificador();
  void importarDeTeskDatosCliente();
  void importarDeTeskDatosInforme();
  void importarDeTeskPreciosEnergia();
  // One record per entry of the bridge's diccInformacionExtra; a name the project already has updates
  // that record. A bridge value that is no dictionary throws before anything changes.
  void importarDeTeskInformacionExtra();
  // The bridge's datosGen into the project (location, programme-dependent type and use profile,
  // zones, sizes) and its general-data record; an empty list reads nothing. The whole list is checked
  // first: a malformed one throws before anything changes.
  void importarDeTeskDatosGenerales();
  // The version number and programme (residential, small or large tertiary) of the bridge's version
  // label; an unknown programme word leaves `programa` as it was. The general data are read by the
  // programme, so a caller that picks its import steps runs this one first.
  void importarDeTeskPrograma();
  // The bridge's version label and a new general-data list from the project and its record.
  void exportarAAplicacionTeskDatosGenerales();
  // Building, certifier and client, in that order.
  void importarDeTeskCasoBaseDatosMinimosGenerarArchivo();
  // Building, certifier, client, extra information, prices and report, in that order.
  void importarDeTeskCasoBaseDatosAdicionales();
  // A new administrative list for the bridge: building, then client, then certifier; each record that
  // fails its own check joins erroresExportacion, the list is written regardless.
  void exportarAAplicacionDatosAdmin();
  void exportarAAplicacionTeskDatosInforme();
  // The bridge's dictionary rebuilt from the records (a later record of a name wins); a project that
  // never had a record leaves it as it is.
  void exportarAAplicacionTeskInformacionExtra();

  // --- Installations with the bridge (instalaciones/importacionInstalaciones.cpp) ---
  // The bridge's twelve installation lists into the project's installations, in place of those it
  // held; checked first, and a failure leaves the project as it was.
  void importarDeTeskInstalaciones();
  // One list of generator arrays with the services it stands for, added to the project's.
  void importarDeTeskInstalacionesSegunServicioCubierto(
      const comun::Valor& listadoInstalacionesTesk = comun::Valor::lista(), const ServiciosCubiertos& servicios = {});
  // The bridge's lists replaced by the project's (getArrayAplicacionTeskInstalaciones).
  void exportarAAplicacionTeskInstalaciones();

  // --- Measure sets with the bridge (ProyectoConjuntosTesk.cpp) ---
  // One set per host measure set of the bridge's list (found again by its host object). A set whose
  // import fails, and a whole-building set whose file cannot be found, leave nothing in the model:
  // their host objects go to conjuntosTeskApartados, written back unchanged by the next export, and a
  // message to avisosConjuntos (and the log). The list's order is kept in ordenConjuntosTesk. A host
  // set an earlier export wrote for a set of the project's own (one no import found in the host) is
  // that set's: neither read again nor kept aside. Each set reads its own cost rows (filasConjuntoTesk).
  void importarDeTeskConjuntos();
  // Only the host sets `leer` picks (all of them when it is empty) read so; the others kept aside
  // unread, with their cost rows, as conservarConjuntosTesk keeps them (a set of the project that
  // mirrored one goes), so that the next export writes them back as the host gave them. Of those
  // read, each that `devolver` picks is kept as read too (conjuntosTeskLeidos): while the set that
  // mirrors it writes what it wrote just after reading, every export writes it and its cost rows
  // back as the host gave them.
  using LeerConjunto = std::function<bool(const comun::Valor& conjuntoTesk)>;
  void importarDeTeskConjuntosElegidos(const LeerConjunto& leer, const LeerConjunto& devolver = {});
  void importarDeTeskConjuntosMM(const LeerConjunto& leer = {}, const LeerConjunto& devolver = {});
  // Every host measure set of the bridge's list kept aside unread, with its cost rows and in its
  // order, so that the next export writes it back as the host gave it (a road that reads the base
  // case only). Sets the project already holds stay. A list that is no list throws ErrorComplemento.
  void conservarConjuntosTesk();
  // A host measure set taken out of everything the project holds of it: the set that mirrors it
  // (with its measures), the kept-aside list and its cost rows, the order and the bridge's list.
  void quitarConjuntoTesk(const comun::Valor& conjuntoTesk);
  // The bridge's list rebuilt: the host sets of the last import in their order, each written by the
  // set that mirrors it (one kept as read, as the host gave it, while that set is unchanged) or, kept
  // aside, as it was; then the project's other sets in their order. A host set the project no longer
  // holds is left out.
  void exportarAAplicacionTeskConjuntosMM();
  // The project's sets in that order, the order the host's file will hold them in.
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> conjuntosEnOrdenDelHost() const;
  // The bridge's datosAnalisis replaced by exportarAAplicacionTeskDatosEconomicos().
  void exportarAAplicacionTeskAnalisisEconomico();
  // [the bridge's general section, the price texts, the cost rows, none].
  comun::Valor exportarAAplicacionTeskDatosEconomicos() const;
  // The cost rows of the sets of the export, each set's once: a set kept aside or kept as read and
  // unchanged its own rows, in their places in the host's table; a set the project writes every
  // measure's row, in the place of its host set's first row, else after the others.
  comun::Valor exportarAAplicacionTeskCosteConjuntos() const;
  // The cost rows of a host set of the last import, as the host holds them (none for another set).
  // The host keys a row by its set's and measure's names alone; of two or more sets of one name, a row
  // belongs to the first of them holding a measure of the row's name and no row of it yet, else to the
  // first with no row of it yet, else to the first: every row of the host's table to one set.
  comun::Valor filasConjuntoTesk(const comun::Valor& conjuntoTesk) const;
  // The sets kept as read take what their mirrors write now as what they wrote when read: after the
  // adjustments a road makes to what it read (names in the session's language, the generation's
  // order), they still go back as the host gave them.
  void fijarConjuntosLeidos();
  // Plain attributes: host sets the import did not read, and why; the host sets in the order the last
  // import found them.
  comun::Valor conjuntosTeskApartados = comun::Valor::lista();
  std::vector<std::string> avisosConjuntos;
  comun::Valor ordenConjuntosTesk = comun::Valor::lista();
  // The host's cost table as the last import found it, and the rows of each of its sets in it.
  struct FilasConjuntoTesk {
    comun::Valor conjuntoTesk;
    std::vector<std::size_t> filas;
  };
  comun::Valor costesTeskLeidos = comun::Valor::lista();
  std::vector<FilasConjuntoTesk> filasConjuntosTesk;
  // A host set read to be given back: its attributes as the host gave them, and what the set that
  // mirrors it wrote of itself just after reading (name, measures, texts, cost rows).
  struct ConjuntoTeskLeido {
    comun::Valor conjuntoTesk;
    comun::Diccionario atributos;
    comun::Valor escrito;
  };
  std::vector<ConjuntoTeskLeido> conjuntosTeskLeidos;

  // --- JSON dictionary (ProyectoJson.cpp) ---
  // The eighteen general keys, through encoded_dict.
  comun::Diccionario getDiccParaJson_datosGenerales(const comun::Valor& versionComplemento = comun::Valor(""),
                                                    bool guardarInfoCasoBase = false) const;
  // The whole dictionary: general and certifier keys, then either the base case's entries or, under
  // "conjuntos", the measure sets' (a later key replaces an earlier one).
  comun::Diccionario getDiccParaJson(const OpcionesJson& opciones = {}) const;
  // Envelope and installation parts: empty lists.
  comun::Valor getDiccParaJson_datosEnvolvente() const { return comun::Valor::lista(); }
  comun::Valor getDiccParaJson_datosInstalaciones() const { return comun::Valor::lista(); }
  // emisiones, letraEmisiones, enPrimNoRen, letraEnPrimNoRen, demanda, enFinal of the rated project.
  comun::Diccionario getDiccParaJson_datosResultados() const;
  comun::Diccionario getDiccParaJson_datosCasoBase(bool guardarInfoEnvolvente = false, bool guardarInfoInstalaciones = false,
                                                   bool guardarResultados = true) const;
  // One dictionary per measure set, in `conjuntos` order: nombre, esCasoBase false, the parts asked
  // for and the improved building's emisiones, emisiones_nota, enPrimNoRen, enPrimNoRen_nota.
  comun::Valor getDiccParaJson_conjuntos(bool guardarInfoEnvolvente = false, bool guardarInfoInstalaciones = false,
                                         bool guardarResultados = true) const;

  // --- A whole host project into the model (ProyectoImportacionTesk.cpp) ---
  // Every import runs on a fresh project: its bridge filled from the source (and rated), then the
  // importers in their order. Only when every step has passed does this project take the result,
  // replacing what it held of the same data (an earlier import's elements, records, sets) and the
  // bridge's structures. A failure leaves this project and its bridge as they were and throws
  // ErrorComplemento naming the bridge record and what the step said of the element and position.
  // The bridge's structures as they stand: base case (additional data, then the minimum data), then
  // the measure sets.
  void importarDeTesk();
  // Additional data, then the minimum data; the project's measure sets stay as they are.
  void importarDeTeskCasoBase();
  // Version and programme, general data, zones, shadow patterns, compositions and opaque elements,
  // openings, thermal bridges, installations. The administrative, certifier, client, extra-information,
  // price and report records and the measure sets stay as they are.
  void importarDeTeskCasoBaseDatosMinimosParaCalculo();
  // Zones and sub-zones of the bridge's host zone list, one per name not in the project yet.
  void importarDeTeskZonas();
  // The bridge filled from a host calculation object, rated, imported whole. An empty economic list
  // stands for a blank analysis of the host's shape.
  void importarDeDatosEdificioTesk(const std::shared_ptr<tesk::datosEdificio>& datosEdificio,
                                   ArgumentosImportacionTesk argumentos = {});
  // From the host's open project: read, rated, imported whole.
  void importarDeAplicacionTesk();
  // Read and imported without measure sets; a rating that fails does not stop it and its message is
  // returned (and logged); nothing when the rating passed.
  std::optional<std::string> importarDeAplicacionTeskCasoBase();
  // Read, rated once, the minimum data imported.
  void importarDeAplicacionTeskCasoBaseSoloDatosNecesariosParaElCalculo();
  // From a host project file: read, rated, imported whole (with its measure sets) or as base case.
  void importarDeArchivoTesk(const std::filesystem::path& rutaArchivo);
  void importarDeArchivoTeskCasoBase(const std::filesystem::path& rutaArchivo);
  // The base case of this (new) project from a whole-building measure set of `origen`: the set's
  // original building with the source's administrative data, compositions and prices, each copied.
  void importarDeConjuntoMedidaEdificioCompleto(const comun::Valor& conjuntoTesk, const Proyecto& origen);

  // --- The model into the bridge and the file (ProyectoExportacionTesk.cpp) ---
  // The bridge rebuilt from the model: base case, measure sets, economic analysis, report set-up and
  // extra information, with erroresExportacion renewed. The glass and frame library, the
  // existing-building flag, the file name and the economic general section are kept; what the
  // certifier did not change goes back as the host wrote it (tomarDevolucion). A step that
  // throws leaves the bridge and erroresExportacion as they were. `avance`, when given, hears the
  // share done (0 to 100) after each step.
  void exportarAAplicacionTesk(const std::function<void(int porcentaje)>& avance = {});
  // The project's own check, administrative and general data, shadow patterns, opaque elements,
  // openings, thermal bridges, zones and installations, each written over the bridge's; `avance`
  // hears each step's end.
  void exportarAAplicacionTeskCasoBase(const std::function<void()>& avance = {});
  // datosEnvolvente[3]: the zones that pass their check; a sub-zone whose root is left out is left out
  // too and reported.
  void exportarAAplicacionTeskZonas();
  // What the export writes in forms of its own, found on a project just imported while its bridge
  // still holds what it read and kept in the bridge (Tesk::devolucion): the model exported once, what
  // it wrote compared with what was read, the bridge's structures then put back as read. Every later
  // export writes back as read what it still writes alike (models/proyecto/devolucionTesk.h). Nothing
  // when the bridge holds something else or has it already. A building whose export would leave out an
  // item the host wrote is refused (comun::ErrorComplemento naming the item).
  void tomarDevolucion();
  // Full export, then the file written whole (through a temporary file; a failed write leaves the old
  // file). Gives what the export left out; the bridge's file name becomes the path written.
  std::vector<ErrorExportacion> saveArchivoTesk(const std::filesystem::path& rutaArchivo);
  // Full export, then the host's rating of the bridge.
  void exportarYCalculoCalificacion();
  // A new project with a deep copy of the bridge and the minimum data imported from it; its other
  // records keep their defaults and it has no measure sets.
  std::shared_ptr<Proyecto> duplicar() const;

private:
  struct Importacion;
  friend struct Importacion;
  // The minimum-data importers, in their order, on this project as it is.
  void importarDatosMinimosDelPuente();
  Cerramientos cerramientosDe(const char* tipo, const char* enContactoCon = nullptr) const;
  double sumaEnvolvente(bool (*cuenta)(const comun::Valor& enContactoCon)) const;
  std::vector<std::string> erroresZona(const char* zona, const comun::Valor& valor);
  // The sets as the export writes them, in its order: a set of the project, or a host set kept aside.
  struct ConjuntoExportado {
    std::shared_ptr<ConjuntoMedidaMejora> conjunto;
    comun::Valor apartado;
  };
  std::vector<ConjuntoExportado> conjuntosExportados() const;
  // filasConjuntosTesk made anew from the host's table for those host sets.
  void repartirFilasConjuntosTesk(const comun::Lista& conjuntosTesk);
  // The set's entry of conjuntosTeskLeidos while it writes what it wrote when read, else null.
  const ConjuntoTeskLeido* leidoSinCambios(const ConjuntoMedidaMejora& conjunto) const;
};

}  // namespace interfazTesk
