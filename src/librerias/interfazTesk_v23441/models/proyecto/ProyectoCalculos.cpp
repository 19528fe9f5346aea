// What the project reads of its host rating: the calculation object and its results, validity,
// running costs, fuels used, and the hourly climate of its zone; its hourly ISO 52016 calculation.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/AnalisisEconomico/funcionesCalculoAnalisisEconomico.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// Real final energy by the host's fuel text, from the results' fields.
constexpr std::pair<const char*, const char*> energiasFinalesReales[] = {
    {"Gasóleo-C", "enFinalReal_Gasoil"},
    {"GLP", "enFinalReal_GLP"},
    {"Electricidad", "enFinalReal_Electricidad"},
    {"Biocarburante", "enFinalReal_Biocarburante"},
    {"BiomasaDens", "enFinalReal_BiomasaDens"},
    {"Biomasa/Renovable", "enFinalReal_BiomasaNoDens"},
    {"Carbón", "enFinalReal_Carbon"},
    {"Gas Natural", "enFinalReal_GasNatural"},
};

}  // namespace

// Gives a reference to the bridge's own pointer, not a copy, so a caller that must keep the
// calculation object after the bridge replaces it has to copy the shared_ptr. The other methods
// that need this object go through here and dereference the result untested.
const std::shared_ptr<tesk::datosEdificio>& Proyecto::datosEdificio() const {
  const auto bridge = tesk.get();
  // A missing bridge and a bridge with no calculation object end in the same error; the bridge has
  // to be tested first, as the second test dereferences it.
  if (!bridge || !bridge->datosEdificio)
    throw comun::ErrorComplemento("El proyecto no se ha calificado: no hay objeto de cálculo del edificio");
  return bridge->datosEdificio;
}

std::shared_ptr<tesk::DatosResultados> Proyecto::resultadosEdifRef() const {
  return datosEdificio()->datosResultadosEdifRef;
}

bool Proyecto::casoValido() const { return tesk->getCasoValido(); }

Valor Proyecto::mensajeAvisoDatosEdificio() const { return datosEdificio()->mensajeAviso; }

// The order of the two sides matters: for a valid case the warning is not read at all, while for
// an invalid one it is, and that read throws when the project has no calculation object.
bool Proyecto::casoValidoAFaltaInstalaciones() const {
  return casoValido() || mensajeAvisoDatosEdificio() != Valor("");
}

const Valor& Proyecto::normativaVigente() const { return tesk->getNormativaVigente(); }

void Proyecto::calculoCalificacion() { tesk->calculoCalificacion(); }

namespace {

// One slot for the whole program, shared by all projects. Being a local static it is built on
// first use, so a registration made during static initialisation finds it ready.
Proyecto::CalculoHorario& calculoHorarioRegistrado() {
  static Proyecto::CalculoHorario calculo;
  return calculo;
}

// Kept apart from the calculation because the key is optional: calculoISO52016Horario() also runs
// with this slot empty.
Proyecto::ClaveCalculoHorario& claveHorariaRegistrada() {
  static Proyecto::ClaveCalculoHorario clave;
  return clave;
}

Proyecto::CalculoMensual& calculoMensualRegistrado() {
  static Proyecto::CalculoMensual calculo;
  return calculo;
}

}  // namespace

void Proyecto::registrarCalculoISO52016(CalculoMensual calculo) { calculoMensualRegistrado() = std::move(calculo); }

// Nothing is stored here: each call runs the registered calculation again, unlike the hourly one.
// A null result becomes an error, so callers get a non-null pointer.
std::shared_ptr<tesk::DatosResultados> Proyecto::calculoISO52016() {
  const auto& calculo = calculoMensualRegistrado();
  if (!calculo) throw comun::ErrorComplemento(comun::traducido("No se ha podido cargar el cálculo mensual ISO 52016"));
  auto resultado = calculo(*this);
  if (!resultado)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: el cálculo mensual ISO 52016 no ha dado resultados", {nombreMostrado(*this)}));
  return resultado;
}

// Both slots are written together, so a key function never stays behind to serve a calculation it
// was not registered with.
void Proyecto::registrarCalculoISO52016Horario(CalculoHorario calculo, ClaveCalculoHorario clave) {
  calculoHorarioRegistrado() = std::move(calculo);
  claveHorariaRegistrada() = std::move(clave);
}

// Reuses the project's stored hourly result while its key still matches, and otherwise runs the
// calculation and stores the new result with its key.
std::shared_ptr<tesk::DatosResultados> Proyecto::calculoISO52016Horario(const OpcionesCalculoHorario& opciones) {
  const auto& calculo = calculoHorarioRegistrado();
  const auto& clave = claveHorariaRegistrada();
  // Without both functions a stored result can't be checked against the present project, so it is
  // returned as it stands, whatever the options. This comes before the missing-calculation error
  // so that a project that already has a result can still give it.
  if (resultadoIso52016Horario && !(calculo && clave)) return resultadoIso52016Horario;
  if (!calculo) throw comun::ErrorComplemento(comun::traducido("No se ha podido cargar el cálculo horario ISO 52016"));
  std::optional<std::string> claveActual;
  std::function<std::shared_ptr<tesk::DatosResultados>()> preparado;
  if (clave) {
    auto p = clave(*this, opciones);
    // The key is worked out from the project and the options on every call; only an equal key lets
    // the stored result be used again.
    if (resultadoIso52016Horario && claveResultadoIso52016Horario == p.clave) return resultadoIso52016Horario;
    claveActual = std::move(p.clave);
    // The key step may also hand over a calculation ready to run. It is preferred below, and the
    // registered function is called only when this one is empty.
    preparado = std::move(p.calcula);
  }
  auto resultado = preparado ? preparado() : calculo(*this, opciones);
  if (!resultado)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: el cálculo horario ISO 52016 no ha dado resultados", {nombreMostrado(*this)}));
  // Reached only with a non-null result, and the key is stored beside it: a run that throws or
  // gives nothing leaves the earlier result and key as they were.
  resultadoIso52016Horario = std::move(resultado);
  claveResultadoIso52016Horario = std::move(claveActual);
  return resultadoIso52016Horario;
}

double Proyecto::costeEnergeticoAnual() const { return costeEnergetico(*resultados(), false); }

double Proyecto::costeEnergeticoRealAnual() const { return costeEnergetico(*resultados(), true); }

// Both cases build the same shape, energy by fuel text, so one price function serves them: the
// real case reads one result field per fuel, the other takes the dictionary the results compute.
double Proyecto::costeEnergetico(const tesk::DatosResultados& r, bool real) const {
  comun::Diccionario consumo;
  if (real)
    for (const auto& [combustible, campo] : energiasFinalesReales) consumo.asignar(Valor(combustible), r.atributo(campo));
  else
    consumo = r.calculoConsumoEnFinalSegunCombustible().dicc();
  // The prices come from the project's own PreciosEnergia, so equal consumptions in two projects
  // may cost differently.
  return tesk::AnalisisEconomico::calculoPrecioCombustibleConsumido(
      {.diccConsumoCombustible = consumo,
       .diccPreciosCombustibles = inversoUnico<PreciosEnergia>("preciosEnergia")->diccPreciosCombustibles(),
       .area = superficie.numero()});
}

std::vector<std::string> Proyecto::getListadoCombustiblesUtilizados() const {
  const auto r = resultados();
  std::vector<std::string> usados;
  // Held in a named variable because the loop walks a dictionary inside it; called in the loop
  // header, the temporary could be gone before the first turn.
  const Valor consumos = r->calculoConsumoEnFinalSegunCombustible();
  for (const auto& [combustible, consumo] : consumos.dicc())
    if (consumo.numero() > 0.0) usados.push_back(combustible.str());
  return usados;
}

nlohmann::ordered_json Proyecto::getValoresClimaHorarios() const {
  const std::string clima = datosEdificio()->datosIniciales.zonaHE1PeninsularOExtrapeninsular.str();
  // The zone names a file inside the climate folder: letters, digits and underscores only.
  const bool nombreValido = !clima.empty() && std::all_of(clima.begin(), clima.end(), [](unsigned char c) {
    // The ASCII test comes first because isalnum depends on the locale and could accept other
    // bytes. The unsigned char parameter matters too, since isalnum is undefined for negative
    // values. "D3" passes; a name with a slash or a dot does not, so it can't lead to another
    // folder.
    return c < 0x80 && (std::isalnum(c) || c == '_');
  });
  if (!nombreValido) throw comun::ErrorComplemento("Zona climática no válida para el clima horario: '" + clima + "'");
  const auto ruta = directorioActual() / "ISO52016" / "climas" / (clima + ".json");
  std::ifstream archivo(ruta);
  if (!archivo) throw comun::ErrorComplemento("No se puede leer el clima horario " + ruta.string());
  try {
    // The ordered type keeps the keys as the file lists them. The file is read again on each call.
    return nlohmann::ordered_json::parse(archivo);
  } catch (const nlohmann::json::exception& e) {
    // The library's exception is turned into the add-on's own type, with the path, so a bad file
    // fails the same way as an unreadable one.
    throw comun::ErrorComplemento("El clima horario " + ruta.string() + " no es un JSON válido: " + e.what());
  }
}

}  // namespace interfazTesk
