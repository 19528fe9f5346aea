/*
 * Brings the interface module into a usable state and holds its process-wide values. The load
 * installs the display-name function, forces the module values into being, fills the locality
 * registry and then builds the model classes. Each value lives in a function-local static, so it
 * is made on first use, with or without the load, and then stays the same. The time conversion is
 * kept apart from the stored load time, so it also serves other instants.
 */
#include "librerias/interfazTesk_v23441/models/models.h"

#include <date/tz.h>

#include <cstdlib>
#include <mutex>

#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMarco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoVidrio.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Marco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/catalogo/ProductoLanor.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Vidrio.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/carpetaDatos.h"

namespace interfazTesk {

namespace {

// Runs under the once flag of cargar(), and again only if an earlier run threw. Its steps must
// therefore bear repeating: statics already built are simply returned, while the locality registry
// has to be emptied by hand.
void cargarUnaVez() {
  // The host's modules and names are bound at link time. The host's measure-set, rating and
  // economic-analysis panel classes are bound only on "win32"; this program never runs there, so
  // they are not bound.
  modelosBase::fijarNombreMostrado(&nombreMostrado);
  // The results of these four calls are dropped on purpose; calling them is what creates the
  // values, in this order. After a failed load the values already made survive, so a second try
  // keeps the time of the first.
  ahora();
  directorioActual();
  tablasConversion();
  instanciaClaseLocalizacionTesk();
  try {
    LocalidadTesk::clase();  // its province choices are read from the host now
    // Fills the registry that the catch block empties. The class must exist by then, which is why
    // clase() is called just before.
    LocalidadTesk::create();
    // Builds the remaining classes. It stays inside the try so that a class that fails to build
    // also undoes the locality registry.
    clasesDelModulo();
  } catch (...) {
    // Without the reset, a repeated load would start from a partly or fully filled registry and
    // add the localities a second time.
    LocalidadTesk::objects().reset();
    // The exception has to leave this function: std::call_once marks the flag as done only on a
    // normal return, and that is what lets the next cargar() try again.
    throw;
  }
}

}  // namespace

void cargar() {
  static std::once_flag cargado;
  // Threads that arrive during the load wait here until it ends, so none goes on with a
  // half-loaded module. If the running load throws, one of the waiting threads takes over and runs
  // it.
  std::call_once(cargado, cargarUnaVez);
}

const std::vector<const modelosBase::Clase*>& clasesDelModulo() {
  // In declaration order; a class names as base or relation target only classes listed before it.
  static const std::vector<const modelosBase::Clase*> clases{
      &LocalidadTesk::clase(),
      &InstalacionesAuxiliar::clase(),
      &Tesk::clase(),
      &claseProyecto(),
      &Zona::clase(),
      &Subzona::clase(),
      &PatronSombra::clase(),
      &PoligonoSombra::clase(),
      &GrupoMaterial::clase(),
      &GrupoVidrio::clase(),
      &GrupoMarco::clase(),
      &Compone::clase(),
      &CerramientoBD::clase(),
      &Vidrio::clase(),
      &Marco::clase(),
      &ProductoLanor::clase(),
      &Material::clase(),
      &SistemaConstructivo::clase(),
      &Cerramiento::clase(),
      &CerramientoDefecto::clase(),
      &CerramientoEstimado::clase(),
      &CerramientoConocido::clase(),
      &FachadaExteriorDefecto::clase(),
      &FachadaExteriorEstimada::clase(),
      &FachadaExteriorConocida::clase(),
      &FachadaTerrenoDefecto::clase(),
      &FachadaTerrenoConocida::clase(),
      &FachadaTerrenoEstimada::clase(),
      &CubiertaExteriorDefecto::clase(),
      &CubiertaExteriorEstimada::clase(),
      &CubiertaExteriorConocida::clase(),
      &CubiertaTerrenoDefecto::clase(),
      &CubiertaTerrenoConocida::clase(),
      &CubiertaTerrenoEstimada::clase(),
      &SueloExteriorDefecto::clase(),
      &SueloExteriorConocida::clase(),
      &SueloExteriorEstimada::clase(),
      &SueloTerrenoConocido::clase(),
      &SueloTerrenoDefecto::clase(),
      &SueloTerrenoEstimado::clase(),
      &Medianera::clase(),
      &ParticionInteriorConocida::clase(),
      &ParticionInteriorEstimada::clase(),
      &ParticionInteriorVerticalConocida::clase(),
      &ParticionInteriorVerticalDefecto::clase(),
      &ParticionInteriorVerticalEstimada::clase(),
      &ParticionHorizontalSuperiorConocida::clase(),
      &ParticionHorizontalSuperiorDefecto::clase(),
      &ParticionHorizontalSuperiorEstimada::clase(),
      &ParticionHorizontalInferiorConocida::clase(),
      &ParticionHorizontalInferiorDefecto::clase(),
      &ParticionHorizontalInferiorEstimada::clase(),
      &PuenteTermico::clase(),
      &DatosAdministrativos::clase(),
      &ConjuntoMedidaMejora::clase(),
      &ConjuntoMedidaMejoraEdificioCompleto::clase(),
      &MedidaMejora::clase(),
      &MedidaMejoraAislamiento::clase(),
      &MedidaMejoraHueco::clase(),
      &MedidaMejoraPT::clase(),
      &MedidaMejoraEdificioCompleto::clase(),
      &MedidaMejoraInstalaciones::clase(),
      &Hueco::clase(),
      &PuertaEstimada::clase(),
      &HuecoEstimado::clase(),
      &HuecoConocido::clase(),
      &Toldo::clase(),
      &Voladizo::clase(),
      &Retranqueo::clase(),
      &OtroElementoCorrectorSolar::clase(),
      &LamasHorizontales::clase(),
      &LamasVerticales::clase(),
      &Lucernario::clase(),
      &Instalacion::clase(),
      &EquipoGeneracion::clase(),
      &DepositoAcumulacion::clase(),
      &DepositoAcumulacionConocido::clase(),
      &DepositoAcumulacionEstimado::clase(),
      &DepositoAcumulacionDefecto::clase(),
      &EquipoRendimientoConstante::clase(),
      &claseCaldera(),
      &CalderaEstimada::clase(),
      &CalderaConocida::clase(),
      &CalderaEstimadaPorCurva::clase(),
      &claseBombaDeCalor(),
      &BombaDeCalorEstimada::clase(),
      &BombaDeCalorConocida::clase(),
      &BombaDeCalorEstimadaPorCurva::clase(),
      &claseEfectoJoule(),
      &EfectoJouleEstimada::clase(),
      &EfectoJouleConocida::clase(),
      &claseCalderaElectrica(),
      &CalderaElectricaEstimada::clase(),
      &CalderaElectricaConocida::clase(),
      &Iluminacion::clase(),
      &IluminacionConocida::clase(),
      &IluminacionEstimada::clase(),
      &AirePrimario::clase(),
      &EquipoElectricoGranTerciario::clase(),
      &EquipoElectricoGranTerciarioConocido::clase(),
      &EquipoElectricoGranTerciarioEstimado::clase(),
      &EquipoElectricoGranTerciarioEstimadoPorEscalones::clase(),
      &EquipoElectricoGranTerciarioEstimadoPorCurva::clase(),
      &claseVentilador(),
      &VentiladorConocido::clase(),
      &VentiladorEstimado::clase(),
      &VentiladorEstimadoPorEscalones::clase(),
      &VentiladorEstimadoPorCurva::clase(),
      &claseBomba(),
      &BombaConocida::clase(),
      &BombaEstimada::clase(),
      &BombaEstimadaPorEscalones::clase(),
      &BombaEstimadaPorCurva::clase(),
      &claseTorreRefrigeracion(),
      &TorreRefrigeracionConocida::clase(),
      &TorreRefrigeracionEstimada::clase(),
      &TorreRefrigeracionEstimadaPorEscalones::clase(),
      &TorreRefrigeracionEstimadaPorCurva::clase(),
      &ContribucionEnergetica::clase(),
      &PreciosEnergia::clase(),
      &DatosCertificador::clase(),
      &DatosGenerales::clase(),
      &DatosCliente::clase(),
      &DatosInforme::clase(),
      &InformacionExtra::clase(),
  };
  return clases;
}

// Converts to local time, writes date and time to the second, then adds the fraction and the
// offset by hand. For 2024-07-15 12:00:00.000045 UTC the local time is 14:00:00, the fraction
// becomes ".000045" and the offset is 120 minutes, which gives "2024-07-15T14:00:00.000045+02:00".
std::string textoIsoMadrid(std::chrono::system_clock::time_point instante) {
  using namespace std::chrono;
  // The zone is looked up once. locate_zone throws if the time zone database lacks it; the static
  // then stays unset and the next call looks again.
  static const date::time_zone* const madrid = date::locate_zone("Europe/Madrid");
  // The system clock may tick finer than a microsecond. Rounding down drops the excess and cannot
  // push the time into the next second.
  const auto hora = date::make_zoned(madrid, floor<microseconds>(instante));
  const auto local = hora.get_local_time();
  // floor, unlike a cast, also rounds down for instants before 1970, so the remainder below stays
  // between 0 and 999999. Formatting whole seconds also keeps %T from writing decimals of its own.
  const auto segundos = floor<seconds>(local);
  std::string texto = date::format("%FT%T", segundos);
  if (const auto micro = (local - segundos).count(); micro != 0) {
    const std::string cifras = std::to_string(micro);
    // Pads on the left to six digits: 45 microseconds has two digits, gets four zeros and becomes
    // ".000045". The remainder never has more than six digits, so the subtraction cannot wrap
    // around.
    texto += "." + std::string(6 - cifras.size(), '0') + cifras;
  }
  // The offset belongs to this instant, not to the zone as a whole, so it follows summer time: 60
  // minutes in January 2024, 120 in July.
  const auto desfase = duration_cast<minutes>(hora.get_info().offset).count();
  // Valid for 0 to 99 only; a negative or larger number would give characters that are not digits.
  const auto dosCifras = [](long long n) {
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  // The sign is written apart from the digits, which use the absolute value. An offset of -30
  // minutes has 0 whole hours, so a sign taken from the hours would be lost.
  texto += desfase < 0 ? '-' : '+';
  texto += dosCifras(std::abs(desfase) / 60) + ":" + dosCifras(std::abs(desfase) % 60);
  return texto;
}

const std::string& ahora() {
  // The time is taken at the first call and never refreshed. A call made before cargar() would fix
  // that earlier moment as the load time.
  static const std::string valor = textoIsoMadrid(std::chrono::system_clock::now());
  return valor;
}

const tesk::Calculos::listados::Localizacion& instanciaClaseLocalizacionTesk() {
  // Callers share this one object by reference for the life of the process, and being const it
  // offers them only its const methods.
  static const tesk::Calculos::listados::Localizacion instancia;
  return instancia;
}

const std::filesystem::path& directorioActual() {
  // The path is only joined here; whether the folder exists is not checked.
  static const std::filesystem::path carpeta = tesk::carpetaDatos() / "librerias" / "interfazTesk_v23441";
  return carpeta;
}

}  // namespace interfazTesk
