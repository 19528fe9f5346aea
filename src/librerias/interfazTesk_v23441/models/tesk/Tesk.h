#pragma once
// Tesk: the bridge to one host project. Holds the host's raw structures exactly as the host hands them
// over (positional lists, host objects, one dictionary); no declared field. Its project is the reverse
// object "proyecto" of Proyecto::tesk.
//
// It is filled from the live host (importarDeAplicacion), from a host project file (importarDeArchivo)
// or from a host calculation object (importarDeDatosEdificio); it builds and runs the host's rating
// (calculoCalificacion), refreshes and closes the host's panels and writes the host project file
// (saveTesk). Everything reaches the host through tesk::application().main and is handed over by
// reference.

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "comun/devolucion.h"
#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/argumentosImportacion.h"
#include "modelosBase/Model.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

class Tesk : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor version;                    // "TESKv{número} {programa}"
  comun::Valor datosAdmin;                 // administrative data, 26 positions
  comun::Valor datosGen;                   // general data, 21 positions
  comun::Valor datosEnvolvente;            // opaque elements, openings, thermal bridges, zones
  comun::Valor datosInstalaciones;         // the twelve installation lists
  comun::Valor listadoConjuntosMMUsuario;  // host measure sets
  comun::Valor datosAnalisis;              // economic analysis: general, ten price texts, costs
  comun::Valor libreriaVidriosMarcos;
  comun::Valor datosSombras;
  comun::Valor nuevoListadoSombras;
  comun::Valor configuracionInforme;  // report set-up, 7 positions
  comun::Valor diccInformacionExtra;  // extra-information entries by name
  comun::Valor esEdificioExistente;
  comun::Valor listadoNombresSistemasConstrutivos;
  comun::Valor listadoComposicionesCerramientos;
  comun::Valor filename;  // host project file last read
  // Not set by the constructor (none until then): the zones of the calculation object the bridge was
  // filled from, the programme of the last build (cp1252 bytes) and the version of the last save.
  comun::Valor zonas, programa, versionArchivoGuardado;
  // The host calculation object of the last build; null before the first.
  std::shared_ptr<tesk::datosEdificio> datosEdificio;

  // Whether the structures are still those the bridge was filled with: from each fill to the first
  // export after it.
  bool comoSeLeyo = false;
  // The general data as the live host handed them, before their texts were read as numbers (none when
  // the bridge was filled otherwise): what an export gives back for them.
  comun::Valor datosGenDelHost;
  // What the project's export writes in another form than the structures read: found while the bridge
  // holds what it read, by the project that imports it (Proyecto::tomarDevolucion) or by the checked
  // reading (comprobarDevolucion, models/proyecto/devolucionTesk.h), and used by every export after;
  // null until then, and for a bridge not filled from the host.
  mutable std::shared_ptr<const comun::Devolucion> devolucion;

  // The structures the export writes, in the order of the project file's records (with the names of
  // the construction systems, which the file does not hold, last).
  static const std::array<comun::Valor Tesk::*, 15>& estructurasEscritas();

  // A new, empty bridge.
  static std::shared_ptr<Tesk> crear();
  // Every host structure back to its empty form, each a new object.
  void ponerEnBlanco();

  // ---- reading the raw structures
  // (number text, programme) of `version`: exactly one blank, and a "v" before the number; each part
  // keeps the text kind of `version`. Anything else throws ErrorComplemento.
  std::pair<comun::Valor, comun::Valor> getVersion() const;
  const comun::Valor& getNormativaVigente() const;  // datosGen[0]
  const comun::Valor& getTipoEdificio() const;      // datosGen[1]
  // Truth of the calculation object's casoValido; throws before the first rating.
  bool getCasoValido() const;
  // Refuses a building the bridge's rating found it could not rate, as every command does:
  // comun::ErrorComplemento "El edificio no se puede calificar: <the host's warning>", in the session's
  // language.
  void comprobarCalificado() const;
  // That refusal's line, "El edificio no se puede calificar: <porque>", in the session's language.
  static std::string noCalificable(const std::string& porque);
  // The calculation object's results; throws before the first rating.
  std::shared_ptr<tesk::DatosResultados> resultados() const;
  // Positions 0, 1 and 2 of datosEnvolvente, the same objects.
  const comun::Valor& listadoCerramientos() const;
  const comun::Valor& listadoHuecos() const;
  const comun::Valor& listadoPuentesTermicos() const;
  // Position 3 of datosEnvolvente, else the zones of the calculation object the bridge came from.
  const comun::Valor& listadoZonas() const;
  std::vector<EnvolventeOpacaTesk> listadoInstanciasEnvolvente() const;
  // A new list of the host measure sets whose attribute `atributo` equals `valor`.
  comun::Valor filterMedidaMejora(std::string_view atributo, const comun::Valor& valor) const;
  // Every host measure set's `conjuntomedidamejora` set to the host's none; the list is unchanged.
  void eliminarInstanciasConjuntos();
  // Takes the first host measure set named `nombreConjunto` out of the list; a name no set bears
  // throws ErrorComplemento and changes nothing.
  void borrarConjunto(const comun::Valor& nombreConjunto);

  // ---- filling the bridge
  // From the host's open project (the main window and its panels), by reference.
  // Both reads refuse a project whose data point at an object that is not in it, with the one line
  // every reader says (tesk::referenciaAusente).
  void importarDeAplicacion();
  // Number texts of the general data (positions 6 to 9, 13 parts 1 and 2, 16) into numbers, in place;
  // gives `datos` back.
  static const comun::Valor& procesarDatosGeneralesTesk(const comun::Valor& datos);
  // The general data as a reading of the host gives them: the bridge's as read, or, once a write-back
  // left them as the host holds them (their numbers as texts), those processed as a reading does.
  comun::Valor datosGeneralesLeidos() const;
  // From a host project file. Everything is read and checked before the bridge changes: a file that
  // cannot be read (a folder, a truncated or damaged record, an unknown class) throws
  // tesk::ErrorArchivoTesk naming the record and leaves the bridge as it was.
  void importarDeArchivo(const std::filesystem::path& filename);
  // From the records of a host project file (12 to 14) already read; `origen` names it in errors.
  void importarDeFormatoPickle(const std::vector<comun::Valor>& registros, const std::filesystem::path& origen);
  // From a host calculation object (the given lists are kept, not copied).
  using ArgumentosImportacion = ArgumentosImportacionTesk;
  void importarDeDatosEdificio(const std::shared_ptr<tesk::datosEdificio>& datosEdificio,
                               ArgumentosImportacion argumentos);
  void importarDeDatosEdificio(const std::shared_ptr<tesk::datosEdificio>& datosEdificio) {
    importarDeDatosEdificio(datosEdificio, {});
  }

  // ---- the host project file
  // The fourteen records, in file order (record 11: the names of nuevoListadoSombras).
  std::vector<comun::Valor> cogerDatosTeskEnFormatoPickle() const;
  // Writes the file (through a temporary file renamed over it); versionArchivoGuardado follows a
  // successful save only.
  void saveTesk(const std::filesystem::path& filename);

  // ---- rating
  // The host's calculation object of the bridge's structures, once their numbers have passed
  // comprobarNumerosParaCalificar (a number out of its field's range, or one the add-on would not read,
  // throws naming the item); a building that contradicts itself is an invalid case.
  void creaDatosEdificioTesk();
  void calculoCalificacion();

  // ---- the host's panels
  void abrirProyectoNuevoEnBlancoEnAplicacionTesk();
  void actualizarPanelDatosAdministrativosTesk();
  void actualizarPanelDatosGeneralesTesk();
  void actualizarPatronesSombra();
  void actualizarPanelEnvolvente();
  void actualizarPanelInstalaciones();
  void actualizarPanelCalificacionEnAplicacionTesk();
  void actualizarInformacionExtra();
  void actualizarPanelGeneracionInforme();
  void actualizarPanelAnalisisEconomicoPreciosEnergiaEnAplicacionTesk();
  void actualizarPanelAnalisisEconomicoCosteMedidasEnAplicacionTesk();
  void actualizarPanelesCasoBaseAplicacionTesk();
  void actualizarPanelMMEnAplicacionTesk();
  void actualizarPanelAnalisisEconomicoEnAplicacionTesk();
  void actualizarTodosLosPanelesEnAplicacionTesk();
  void cerrarPanelCalificacionEnAplicacionTesk();
  void cerrarPanelMMEnAplicacionTesk();
  void cerrarPanelAnalisisEconomicoEnAplicacionTesk();
  void recalcularAnalisisEconomicoYActualizarPanel();
  void recalcularMMYActualizarPanel();

private:
  // After a fill: the structures are those read, and `datosGenerales` the general data as the host
  // handed them when they differ from `datosGen` (else none).
  void marcarLeido(const comun::Valor& datosGenerales);
};

}  // namespace interfazTesk
