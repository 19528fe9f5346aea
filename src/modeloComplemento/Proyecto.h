#pragma once
// The add-on's own project: built from the project the host has open, it holds the interface-model
// project, the add-on's elements (through their registries), its criteria, thermal bridges and the
// folder of its scenario files.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/nombresGenerados.h"
#include "modeloComplemento/planNiveles.h"
#include "modeloComplemento/restaurables.h"
#include "modeloComplemento/valoresTecleados.h"
#include "modelosBase/Model.h"

namespace comun {
class BarraProgreso;
}

namespace interfazTesk {
class ConjuntoMedidaMejora;
class MedidaMejora;
class Proyecto;
}  // namespace interfazTesk

namespace generadorInforme {
struct Datos;
}

namespace externos {

class ConjuntoMedidaMejora;
class CriterioMejora;
class ElementoOpaco;
class Hueco;
class PuenteTermico;

// The most dwellings a building may declare: a bound of plausibility, well above the largest
// residential blocks, past which the number is a typing slip.
inline constexpr double kNumViviendasMaximo = 10000.0;

class Proyecto : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor numViviendas;               // number of dwellings (a whole number from 1), default 1
  comun::Valor seHanActualizadoCriterios;  // bool, default false
  // Where the insulation of walls and of roofs goes (one of each three chosen; default exterior).
  comun::Valor tieneAislamientoFachadasExterior, tieneAislamientoFachadasInterior, tieneAislamientoFachadasCamara;
  comun::Valor tieneAislamientoCubiertasExterior, tieneAislamientoCubiertasInterior, tieneAislamientoCubiertasCamara;

  // Filled by importarDeInterfazDeTesk.
  std::shared_ptr<interfazTesk::Proyecto> proyectoInterfazTesk;
  std::filesystem::path rutaArchivosEscenarios;
  // Folder and stem of the host's project file (empty when it has none): the report goes there.
  std::filesystem::path rutaArchivo;
  std::string nombreArchivo;

  // The improvement sets of the last scenario generation; none before the first one.
  std::optional<std::vector<std::shared_ptr<ConjuntoMedidaMejora>>> conjuntosDeMejora;

  std::vector<std::shared_ptr<CriterioMejora>> criteriosMejora() const;
  std::vector<std::shared_ptr<PuenteTermico>> puentesTermicos() const;
  // The project's windows, in the order of the interface project's openings.
  std::vector<std::shared_ptr<Hueco>> huecos() const;
  // The project's façades, roofs and floors, in that order.
  std::vector<std::shared_ptr<ElementoOpaco>> cerramientos() const;

  // Gives each criterion the elements it covers: façade renovation the façades that are no
  // courtyard, courtyard insulation the courtyard ones, roof insulation the roofs, lower-floor
  // insulation the floors, the two window criteria the windows. Other criteria cover none.
  void asignarListadosCriterios() const;
  // The criteria brought up to date with the elements (their lists).
  void actualizacionCriterios() const;
  // The number of dwellings the prices and the report count: numViviendas when it is a number (a truth
  // value is none), else the field's default, 1. A number out of the field's range is taken as it is:
  // the project's check (getDiccErrores) is what refuses it.
  double viviendas() const;
  // Field errors of the project and of its criteria (a criterion's fields under "<parametro>: <field>"),
  // with "numViviendas" when the number of dwellings is not above 0.
  modelosBase::ErroresPorCampo getDiccErrores();

  // Members the saved-state restore may write on a project.
  static const Restaurables& restaurables();
  // The six insulation-position flags, walls then roofs, each exterior, interior, cavity.
  static const std::vector<std::string>& flagsAislamiento();

  // Empties the registry of every class of the add-on model.
  static void resetearTodasLasClases();

  // Builds this project from the project the host has open (the host simulator's main window).
  void importarDeInterfazDeTesk();

  // The saved state: what the certifier decided per element, criterion and bridge (every member the
  // restore may write), keyed by element name, criterion key (`clave`) or bridge name, the names
  // of the measure sets the scenario generation made ("conjuntosGenerados"), what those names and
  // their measures' are made of ("nombresGenerados", nombres::NivelNombrado) and the plan of the
  // levels ("plan", plan::Plan) while the project holds one.
  nlohmann::ordered_json estadoGuardado() const;
  // The plan of the last generation, or the one a saved state kept: none before either.
  const std::optional<plan::Plan>& plan() const { return plan_; }
  // A plan of the fingerprint rule of today becomes the project's; one of an earlier rule, which
  // cannot be compared with the project, is kept aside: comprobarNiveles checks the levels kept by
  // its names and content, and a save keeps it while no generation replaces it.
  void recordarPlan(plan::Plan p);
  // The fingerprint of what a generation reads: the criteria, the certifier's decisions on the
  // elements, bridges and dwellings, every datum of the building the ratings read (and through them
  // the interface project the candidates and their prices read), the unit prices and the base rating
  // (none while the building is not rated). Its cost follows the size of the building.
  std::optional<std::string> huellaDatos() const;
  // Why the plan's levels are out of date (desfase, in the add-on's language), none while they are
  // current: an offered level's set is no longer the one set of its name holding the measures it was
  // made with (removed, renamed, swapped with another level's, changed or repeated in the host since:
  // each found by the fingerprint of its measures, and said so, naming the set); they were made from
  // other criteria or building data than the project's now; or the price the host holds for a level's
  // set (preciosNiveles) changes an offer or a cover of the plan (plan::aPrecios), said with the level
  // and both prices.
  std::optional<std::string> nivelesDesfasados() const;
  // The price of each offered level of the plan as the report's tables give it (the sum of its
  // measures' budgets: the host's cost rows, else the unit prices), by band; none where the plan's own
  // stands (a level not offered, no set of its name, or the same price to the cent).
  std::array<std::optional<double>, 3> preciosNiveles() const;
  // The plan a generation would make of the project as it stands, without making its sets (no offered
  // level named): the search run again.
  plan::Plan planSinGenerar() const;
  // Why the levels the report would show are out of date; none while they are current. With a plan,
  // nivelesDesfasados. Levels kept without one (a state saved before the plan was kept, without it, or
  // with a plan of an earlier fingerprint rule) are checked against planSinGenerar: when the kept levels
  // are the sets of the offered levels it gives (plan::adoptar), its plan becomes the project's, named
  // after them, so the report gives its statuses and chart; otherwise they are out of date, as they
  // are when that search fails. A plan of an earlier rule names each level's set: each must still be
  // there by its name, holding that level's measures (its rating and price those of the search's level
  // of its band), or the reason says which set was removed, renamed, swapped or changed. Then the
  // prices, as nivelesDesfasados checks them. Reads the host's sets into the interface project, their
  // generated levels as they were made (reconocerNombresGenerados).
  std::optional<std::string> comprobarNiveles();
  // The generated names a saved state holds: kept to be saved again while their levels stay, and to
  // mark those levels' sets and measures when the host's sets are read (reconocerNombresGenerados).
  void recordarNombresGenerados(std::vector<nombres::NivelNombrado> niveles) { nombresGuardados_ = std::move(niveles); }
  // Marks the interface project's sets that are levels of an earlier session, and their measures,
  // with the names the generation gave them, so they are shown in the language of whoever shows them,
  // puts those measures in the order the generation gave them (nombres::reconocer), and gives the
  // levels' heat pumps back the kind the host's record does not keep (escenarios::restaurarTiposBomba).
  // After every reading of the host's sets, which makes their measures again.
  void reconocerNombresGenerados() const;
  // The host's measure sets that bear a name the saved state records as a level an earlier session
  // generated (`nombres`, as it gave them, in the language it gave them); without a record (a state
  // saved before it was kept) none. The next generation replaces the levels among them (nivelesDelHost).
  void reconocerNivelesGuardados(const std::optional<std::vector<std::string>>& nombres);
  // The one answer to which host sets are levels of an earlier session, used by every road that reads
  // or replaces them: of the host sets bearing a recorded name, the one set of that name, whatever the
  // certifier changed inside it; of two or more, the one holding the measures it was generated with
  // (the plan's fingerprint of them), else the first holding the measures its record names, else the
  // first. Any other is the certifier's own set. Never from the session's language.
  std::vector<comun::Valor> nivelesDelHost() const;
  // The names that the certifier's own sets bear and that a generation gives its levels, in any
  // language, or that the saved state records as a level's: while any is there, no level is generated
  // nor reported (a rename is asked). Sets read or kept unread, none of the levels (nivelesDelHost, this
  // session's).
  std::vector<std::string> nombresDeNivelOcupados() const;
  // Those levels taken out of the interface project and the host's list, with their cost rows; the
  // certifier's own sets stay.
  void descartarNivelesGuardados();
  // The saved state as the text of the interface project's extra-information record named after the
  // add-on's maker (created when missing).
  void guardarEstadoEnInterfaz() const;
  // The write-back: each measure of the levels this session generated given its unit-price total as
  // investment (unless it kept one the certifier typed), the saved state into that record, then the interface project exported whole to the
  // host (the host's own measure sets as the import kept them, the levels of the last generation after
  // them) and the host's panels reloaded from it. The bar, when given, moves from 0 to 100,
  // from 10 to 70 with each step of the export.
  void exportarAInterfazTesk(comun::BarraProgreso* barraProgreso = nullptr) const;

  // Asked before a generation replaces costs the certifier typed for the earlier levels' sets: true
  // goes on.
  using ConfirmarReemplazo = std::function<bool(const std::vector<tecleados::Tecleado>&)>;
  // The scenario generation: one candidate measure per criterion that may be applied and covers an
  // element that may be improved, priced, with the groups of what it changes; the search
  // (escenarios::buscarConjuntos, ratings through the host) gives, for 30, 45 and 60 % less
  // non-renewable primary energy, the cheapest combination whose saving lies in that band. Each level
  // is an add-on set in conjuntosDeMejora (made when missing); a reached one also an interface set of
  // its measures, unless a higher level's set costs as little or less (not offered: `cubiertoPor`, no
  // measures); an unreached one none and no measures. `Modo::Todas` rates every valid combination
  // (same levels). A set of the certifier's under a level's name (nombresDeNivelOcupados) stops it
  // first, naming it. The costs typed in the host for the earlier levels' sets (an investment, a service
  // life or an upkeep other than what the add-on writes: tecleados) and their texts stay on the measure
  // or the set that comes back with the same measures (the fingerprint of its measures), its
  // investments while the plan's offers and covers stand at the prices they give; the others, and a
  // level changed in the host, when any, go to `confirmar` (none: replaced): on false the generation is undone, the earlier levels and their costs kept, and
  // it returns false. Else the earlier runs' sets are dropped (the host's levels of an earlier
  // session too) and it returns true. The bar is moved after each rating and ends at 100. A failure
  // removes what the run made, keeps the earlier levels and passes on.
  bool creacionConjuntosSegunEscenarios(comun::BarraProgreso* barraProgreso = nullptr,
                                        escenarios::Modo modo = escenarios::Modo::PorCoste,
                                        const ConfirmarReemplazo& confirmar = {});
  // How the last generation searched: its levels and every combination it rated; none before the first.
  const std::optional<escenarios::Busqueda>& busqueda() const { return busqueda_; }

  // The improvement-plan report's data, from the rated interface project and its measure sets (each
  // measure rated alone; as the plan's levels, keyed by the band of non-renewable primary energy cut,
  // 30/45/60 %: with a plan each offered level's set in the plan's band, else the generated levels in
  // the band their rating gives, else the best set of each band), the building before the works and
  // its identification from the project's own elements and records. Throws comun::ErrorComplemento
  // when the project is not imported or rated, a temporary set cannot be rated, or a value the report
  // shows is no number ("<object>, <label>: <reason>").
  generadorInforme::Datos datosInforme() const;
  // The interface sets of the offered levels still in the interface project: the last generation's,
  // or those read from the host's sets that are levels of an earlier session.
  std::set<const interfazTesk::ConjuntoMedidaMejora*> nivelesGenerados() const;

private:
  // The interface sets the scenario generation made, dropped by its next run.
  std::vector<std::shared_ptr<interfazTesk::ConjuntoMedidaMejora>> conjuntosInterfazGenerados_;
  // The host sets bearing a name the saved state records as a level's (nivelesDelHost).
  std::vector<comun::Valor> nivelesGuardados_;
  std::vector<nombres::NivelNombrado> nombresGuardados_;
  std::optional<escenarios::Busqueda> busqueda_;
  std::optional<plan::Plan> plan_;
  std::optional<plan::Plan> planAnterior_;  // of an earlier fingerprint rule, as a saved state kept it
  // The first offer or cover of the plan that the host's prices change, said (nivelesDesfasados).
  std::optional<std::string> desfasePrecios() const;
  // A typed cost a generation kept on a measure of its levels (the write-back keeps it).
  struct Conservado {
    std::shared_ptr<interfazTesk::MedidaMejora> medida;
    tecleados::Dato dato;
    double valor;
  };
  std::vector<Conservado> conservados_;
  // What the add-on writes in a generated measure's cost row: its unit-price total as investment, the
  // fields' defaults as service life and upkeep (tecleados::Dato's order).
  std::array<double, 3> escritoPorElComplemento(const interfazTesk::MedidaMejora& medida) const;
  // The levels a generation replaces (ProyectoEscenarios.cpp): the host's of an earlier session, with
  // the values of their cost rows other than what the add-on wrote there, and this session's, with the
  // typed costs kept on them.
  struct NivelAnterior;
  std::vector<NivelAnterior> nivelesAnteriores() const;
  // Those values against a new generation: typed ones kept on the measure of a set that comes back
  // with the same measures, whatever the language, the set's texts on that set; the others, and a
  // level whose set's measures the certifier changed, to be replaced.
  struct Reparto {
    std::vector<Conservado> conservados;
    std::vector<tecleados::Tecleado> sustituidos;
    // A text of an earlier level's set, kept on the new set holding its measures.
    struct Texto {
      std::shared_ptr<interfazTesk::ConjuntoMedidaMejora> conjunto;
      tecleados::Dato dato;
      comun::Valor texto;
    };
    std::vector<Texto> textos;
  };
  Reparto repartirTecleados(const std::vector<NivelAnterior>& anteriores, const plan::Plan& nuevo,
                            const std::vector<std::shared_ptr<interfazTesk::ConjuntoMedidaMejora>>& interfaz) const;
};

}  // namespace externos
