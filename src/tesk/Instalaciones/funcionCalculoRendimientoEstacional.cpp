/*
 * Estimates the seasonal efficiency of boilers, electric heaters and heat pumps from a dictionary
 * of keywords. calculoRendimientoMedioEstacional() checks the common keywords, chooses a family by
 * equipment kind and definition mode, has comprobarClaves() confirm that exactly that family's
 * keywords came, and runs its formula. Heat pumps also need outdoor temperatures, which
 * temperaturasExteriores() derives from degree days averaged over the locality table. The
 * estimated heat pump and the two public functions on heat pump factors share one Carnot ratio, so
 * a change there moves all three.
 */
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/rendimientoGenerador.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/carpetaDatos.h"
#include "tesk/filas/opciones.h"

namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

namespace {

// --- The simulator's own constants ---------------------------------------------------------------

// Standing losses of a boiler, in percentage points of its nominal output, by the host's insulation
// options (listadoOpcionesAislamientoCaldera, same order).
constexpr std::array<double, 4> kAlfaAislamientoCaldera{1.0, 2.0, 3.5, 5.0};
// Days of the degree-day periods of the locality table: winter October–May, summer June–September.
constexpr double kDiasInvierno = 243.0, kDiasVerano = 122.0, kBaseGradosDia = 20.0;
// Rating points of heat pumps (EN 14511 standard rating conditions): outdoor air 7 °C heating, 35 °C
// cooling.
constexpr double kExteriorEnsayoCalor = 7.0, kExteriorEnsayoFrio = 35.0;
// Temperatures on the building side: heating air / water, hot water, cooling air / chilled water.
constexpr double kInteriorAireCalor = 20.0, kInteriorAguaCalor = 35.0, kAguaACS = 50.0;
constexpr double kInteriorAireFrio = 27.0, kInteriorAguaFrio = 7.0;
// Smallest temperature lift taken in a Carnot ratio, so that mild seasons give no unbounded gain.
constexpr double kSaltoMinimo = 5.0;
// Degradation coefficient of a unit cycling at part load: the default of EN 14825 used by the EU
// ecodesign rules for heaters (Regulation (EU) 813/2013), Cd = 0.25.
constexpr double kCd = 0.25;

// Turns °C into kelvin, since the numerator of a Carnot efficiency is an absolute temperature.
constexpr double kCeroAbsoluto = 273.15;

// Matching is exact, accents included, so these texts must stay as the caller sends them.
const std::vector<std::string>& tiposCaldera() {
  static const std::vector<std::string> t{"Caldera Estándar", "Caldera Condensación", "Caldera Baja Temperatura"};
  return t;
}
// Cooling machines are listed with the heat pumps and take the same path. One entry is written
// "Maquina" and the other "Máquina"; changing either accent would stop that kind from being
// recognised.
const std::vector<std::string>& tiposBombaDeCalor() {
  static const std::vector<std::string> t{"Bomba de Calor", "Bomba de Calor - Caudal Ref. Variable",
                                          "Maquina frigorífica", "Máquina frigorífica - Caudal Ref. Variable"};
  return t;
}
bool contiene(const std::vector<std::string>& lista, const std::string& texto) {
  return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

// --- Degree days of the locality table ------------------------------------------------------------

double numeroCsv(const std::string& texto, std::size_t linea) {
  // std::from_chars ignores the locale and expects a decimal point. It may stop early without an
  // error, hence the test of the end position: "1200,5" throws instead of being read as 1200. An
  // empty field throws as well.
  double x = 0.0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), x);
  if (error != std::errc() || fin != texto.data() + texto.size())
    throw ErrorComplemento(comun::traducidoCon("Tabla de localidades, línea {}: «{}» no es un número de grados-día",
                                               {std::to_string(linea), texto}));
  return x;
}

// Mean degree days of the table's municipalities: winter by the zone's winter letter, summer by its
// summer number (the letter and the number are what an HE1 zone says of each season).
struct GradosDia {
  // `invierno` is keyed by the zone without its last character, `verano` by that last character
  // alone.
  std::map<std::string, double> invierno, verano;
};

// Adds up degree days and row counts per key and divides at the end, so each municipality weighs
// the same whatever its size. Rows of zones D3 and D2 with winter values 1000 and 1200 give 1100
// for "D", while their summer values go to separate keys "3" and "2". A row that cannot be read
// throws instead of being skipped, since a silent gap would shift the means.
GradosDia leerGradosDia() {
  const auto archivo = carpetaDatos() / "localidades" / "municipios_zonas_cte2019.csv";
  std::ifstream entrada(archivo);
  if (!entrada)
    throw ErrorComplemento(comun::traducidoCon("No se puede abrir la tabla de localidades «{}»", {comun::rutaParaMostrar(archivo)}));
  std::map<std::string, std::pair<double, int>> invierno, verano;
  std::vector<std::string> campos;
  std::string texto;
  std::size_t linea = 0, cZona = 0, cInvierno = 0, cVerano = 0;
  while (std::getline(entrada, texto)) {
    ++linea;
    // std::getline() may leave the carriage return of a CRLF file in place; it would become part
    // of the last column's name or number and make the match or the parse fail.
    if (!texto.empty() && texto.back() == '\r') texto.pop_back();
    if (texto.empty()) continue;
    if (!Calculos::listados::camposCsv(texto, campos))
      throw ErrorComplemento(comun::traducidoCon("Tabla de localidades, línea {}: comillas sin cerrar", {std::to_string(linea)}));
    if (linea == 1) {
      // Columns are found by name, so their order in the table may change and further columns may
      // be added without touching this code.
      const auto columna = [&](std::string_view nombre) {
        const auto it = std::find(campos.begin(), campos.end(), nombre);
        if (it == campos.end())
          throw ErrorComplemento(comun::traducidoCon("Tabla de localidades: falta la columna {}", {nombre}));
        return static_cast<std::size_t>(it - campos.begin());
      };
      cZona = columna("ZC_CTE_2019");
      cInvierno = columna("GD_I");
      cVerano = columna("GD_V");
      continue;
    }
    // Compares with the highest of the three indices, so the three reads below stay in bounds:
    // with columns 2, 5 and 6 a row needs at least 7 fields.
    if (campos.size() <= std::max({cZona, cInvierno, cVerano}))
      throw ErrorComplemento(comun::traducidoCon("Tabla de localidades, línea {}: faltan columnas", {std::to_string(linea)}));
    const std::string zona = Calculos::listados::zonaHE1(campos[cZona]);
    auto& i = invierno[zona.substr(0, zona.size() - 1)];
    i.first += numeroCsv(campos[cInvierno], linea);
    ++i.second;
    auto& v = verano[zona.substr(zona.size() - 1)];
    v.first += numeroCsv(campos[cVerano], linea);
    ++v.second;
  }
  GradosDia r;
  // A key exists only because a row created it and raised its count, so the divisor is at least 1
  // here and in the summer loop.
  for (const auto& [letra, suma] : invierno) r.invierno[letra] = suma.first / suma.second;
  for (const auto& [numero, suma] : verano) r.verano[numero] = suma.first / suma.second;
  return r;
}

// --- Keyword reading ------------------------------------------------------------------------------

// A keyword as a person reads it: the datum it carries, in words; a keyword of no datum here, as given.
std::string etiqueta(const std::string& clave) {
  // The static map keeps the untranslated labels and the translation is done on return, so the
  // first call does not fix the language. A keyword added to a family needs an entry here, or
  // messages show its raw name in quotes.
  static const std::map<std::string_view, const char*> kEtiquetas{
      {"zonaHE1", comun::_N("zona HE1")},
      {"programa", comun::_N("programa")},
      {"tipoEdificio", comun::_N("tipo de edificio")},
      {"tipoInstalacion", comun::_N("tipo de instalación")},
      {"modoDefinicion", comun::_N("modo de definición")},
      {"tipoEquipo", comun::_N("tipo de equipo")},
      {"combustible", comun::_N("combustible")},
      {"aislanteCaldera", comun::_N("aislamiento de la caldera")},
      {"rendCombCaldera", comun::_N("rendimiento de combustión")},
      {"potenciaCaldera", comun::_N("potencia de la caldera")},
      {"cargaMediaCaldera", comun::_N("carga media estacional")},
      {"rendNominal", comun::_N("rendimiento nominal")},
      {"rendNominalACS", comun::_N("rendimiento nominal de ACS")},
      {"rendNominalCal", comun::_N("rendimiento nominal de calefacción")},
      {"rendNominalRef", comun::_N("rendimiento nominal de refrigeración")},
      {"variosGeneradoresCheck", comun::_N("varios generadores")},
      {"fraccionPotencia", comun::_N("fracción de potencia")},
      {"fraccionPotenciaEntrada", comun::_N("fracción de potencia de entrada")},
      {"tipoBdC", comun::_N("tipo de bomba de calor")},
      {"curvaRendimiento", comun::_N("curva de rendimiento")},
      {"rendNominalPG", comun::_N("rendimiento a plena carga")},
      {"factorCargaMinimo", comun::_N("factor de carga mínimo")},
      {"factorCargaMaximo", comun::_N("factor de carga máximo")},
      {"potNominal", comun::_N("potencia nominal")},
      {"temperaturas", comun::_N("temperaturas")},
      {"temperaturaAmbienteInt", comun::_N("temperatura ambiente interior")},
  };
  const auto it = kEtiquetas.find(clave);
  return it == kEtiquetas.end() ? "«" + clave + "»" : comun::traducido(it->second);
}

// "Rendimiento estacional, <label>: <reason>".
ErrorComplemento error(const std::string& etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Rendimiento estacional, {}: {}", {etiqueta, motivo}));
}

// Typed reading of the caller's keywords: a value of the wrong type throws an error naming its
// keyword. It keeps only a reference, so the dictionary must outlive it.
class Argumentos {
public:
  explicit Argumentos(const Diccionario& d) : d_(d) {}

  // Makes no presence check with a message of its own; calculoRendimientoMedioEstacional() and
  // comprobarClaves() establish that a keyword is there before a formula reads it.
  const Valor& valor(const char* clave) const { return d_.en(Valor(clave)); }
  std::string texto(const char* clave) const {
    const Valor& v = valor(clave);
    if (!v.esCadena())
      throw error(etiqueta(clave), comun::traducidoCon("no es un texto sino {}", {comun::valorMostrado(v)}));
    return v.esTexto() ? v.texto() : v.str();
  }
  double numero(const char* clave) const { return numeroDe(valor(clave), clave); }
  // Takes a number or a string that is a number from end to end: "0.85" passes, while "0,85", "
  // 0.85" and an empty string throw. It is static and takes the value itself so that numeros() can
  // apply the same rule to each list element and still name the list's keyword.
  static double numeroDe(const Valor& v, const std::string& clave) {
    if (v.esEnteroOFlotante()) return v.numero();
    if (v.esCadena()) {
      const std::string t = v.str();
      double x = 0.0;
      const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), x);
      if (!t.empty() && error == std::errc() && fin == t.data() + t.size()) return x;
    }
    throw error(etiqueta(clave), comun::motivoNoNumero(v));
  }
  // The numbers of a list of the given length.
  std::vector<double> numeros(const char* clave, std::size_t longitud) const {
    const Valor& v = valor(clave);
    if (!v.esSecuencia())
      throw error(etiqueta(clave), comun::traducidoCon("no es una lista sino {}", {comun::valorMostrado(v)}));
    if (v.tamano() != longitud)
      throw error(etiqueta(clave), comun::traducidoCon("debe tener {} números y tiene {}",
                                                       {std::to_string(longitud), std::to_string(v.tamano())}));
    std::vector<double> r;
    for (const Valor& e : v.elementos()) r.push_back(numeroDe(e, clave));
    return r;
  }

private:
  const Diccionario& d_;
};

// Requires the common keywords plus the family's own and nothing else, so a misspelt keyword is
// reported instead of being ignored. An electric heater, for instance, needs the seven common ones
// and "rendNominal", and an eighth common-looking extra would throw.
void comprobarClaves(const Diccionario& d, const std::set<std::string>& propias, const char* familia) {
  static const std::set<std::string> comunes{"zonaHE1",        "programa",   "tipoEdificio", "tipoInstalacion",
                                             "modoDefinicion", "tipoEquipo", "combustible"};
  std::set<std::string> recibidas;
  for (const auto& [clave, valor] : d) {
    const std::string nombre = clave.str();
    if (!comunes.count(nombre) && !propias.count(nombre))
      throw error(comun::traducido(familia), comun::traducidoCon("no admite {}", {etiqueta(nombre)}));
    recibidas.insert(nombre);
  }
  // The common group comes first and std::set iterates in sorted order, so the same incomplete
  // input names the same missing keyword each time.
  for (const auto* grupo : {&comunes, &propias})
    for (const auto& nombre : *grupo)
      if (!recibidas.count(nombre))
        throw error(comun::traducido(familia), comun::traducidoCon("falta {}", {etiqueta(nombre)}));
}

// --- Families ---------------------------------------------------------------------------------------

double calderaEstimada(const Argumentos& a) {
  const std::string aislante = a.texto("aislanteCaldera");
  const Valor& opciones = Calculos::listadosWeb::listadoOpcionesAislamientoCaldera();
  // The starting value stands for "not found" and must fail the range test below, so the option
  // list needs at least as many entries as the loss table. The same test rejects an option that
  // has no loss figure.
  std::size_t posicion = opciones.tamano();
  for (std::size_t i = 0; i < opciones.tamano(); ++i)
    if (opciones[static_cast<long>(i)][filas::Opcion::kOpcion] == Valor(aislante)) posicion = i;
  if (posicion >= kAlfaAislamientoCaldera.size())
    throw error(etiqueta("aislanteCaldera"), comun::traducidoCon("«{}» no es un estado conocido", {aislante}));
  const double rendimiento = a.numero("rendCombCaldera");
  const double carga = a.numero("cargaMediaCaldera");
  // The power does not enter the formula; it is read so that a value that is not a number still
  // throws.
  a.numero("potenciaCaldera");
  // Written as a negated condition because comparisons with NaN are false, so NaN is rejected too.
  // A load above 0 also keeps the division below defined.
  if (!(carga > 0.0 && carga <= 1.0))
    throw error(etiqueta("cargaMediaCaldera"), comun::traducidoCon("{} debe ser mayor que 0 y menor o igual que 1",
                                                                   {comun::valorMostrado(a.valor("cargaMediaCaldera"))}));
  // Standing losses weigh more the lower the load and vanish at full load. An efficiency of 90
  // with a loss of 3.5 gives 90 − 3.5 × 0.5 / 0.5 = 86.5 at load 0.5, and 90 − 3.5 × 3 = 79.5 at
  // load 0.25.
  const double r = rendimiento - kAlfaAislamientoCaldera[posicion] * (1.0 - carga) / carga;
  // A very low load can push the result below zero: 90 with a loss of 5 at load 0.01 gives 90 −
  // 495 = −405.
  if (!(r > 0.0))
    throw error(etiqueta("rendCombCaldera"), comun::traducidoCon("la caldera no da un rendimiento positivo ({})",
                                                                 {comun::formato::textoFlotante(r)}));
  return r;
}

// Guards the nominal efficiencies, which multiply the other factors: zero, negative values and NaN
// throw here instead of yielding a meaningless result.
double positivo(const Argumentos& a, const char* clave) {
  const double x = a.numero(clave);
  if (!(x > 0.0))
    throw error(etiqueta(clave), comun::traducidoCon("{} debe ser mayor que 0", {comun::valorMostrado(a.valor(clave))}));
  return x;
}

// Mean of a polynomial with coefficients c (c[0] + c[1] x + …) over [a, b].
double mediaPolinomio(const std::vector<double>& c, double a, double b) {
  // A range of zero width would divide 0 by 0 below, so the value at the point itself is returned.
  // Horner's scheme starts at the highest coefficient, and `i-- > 0` lets the unsigned index reach
  // 0 without wrapping.
  if (a == b) {
    double y = 0.0;
    for (std::size_t i = c.size(); i-- > 0;) y = y * a + c[i];
    return y;
  }
  double integral = 0.0;
  // Integrates term by term, c[i]·x^i becoming c[i]·x^(i+1)/(i+1). For 1 + 2x over [0.5, 1] the
  // sum is 0.5 + 0.75 = 1.25, and divided by the width 0.5 the mean is 2.5.
  for (std::size_t i = 0; i < c.size(); ++i)
    integral += c[i] * (std::pow(b, double(i + 1)) - std::pow(a, double(i + 1))) / double(i + 1);
  return integral / (b - a);
}

// Ensures 0 ≤ minimum ≤ maximum for mediaPolinomio(). Equal bounds are allowed and mean a single
// load point.
std::pair<double, double> rangoCarga(const Argumentos& a) {
  const double minimo = a.numero("factorCargaMinimo"), maximo = a.numero("factorCargaMaximo");
  if (!(minimo >= 0.0 && minimo <= maximo))
    throw error(etiqueta("factorCargaMinimo"),
                comun::traducidoCon("{} debe estar entre 0 y el factor de carga máximo, {}",
                                    {comun::valorMostrado(a.valor("factorCargaMinimo")),
                                     comun::valorMostrado(a.valor("factorCargaMaximo"))}));
  return {minimo, maximo};
}

// Scales the full-load efficiency by the mean of the cubic load curve over the load range, so 92
// with a mean of 0.95 gives 87.4.
double calderaPorCurva(const Argumentos& a) {
  const auto curva = a.numeros("curvaRendimiento", 4);
  // The temperatures and the nominal power are checked for type and length but have no part in the
  // result.
  a.numeros("temperaturas", 3);
  a.numero("potNominal");
  const auto [minimo, maximo] = rangoCarga(a);
  return positivo(a, "rendNominalPG") * mediaPolinomio(curva, minimo, maximo);
}

// Ratio of the Carnot efficiencies at the season and at the rating point, for a building-side
// temperature and two outdoor temperatures (°C). Heating: T_interior / (T_interior − T_exterior);
// cooling: T_interior / (T_exterior − T_interior).
double razonCarnot(bool frio, double interior, double exterior, double exteriorEnsayo) {
  // The numerator is the same in both calls, so the ratio comes down to rating lift over seasonal
  // lift. Heating air at 20 °C with 10 °C outside against the 7 °C rating point gives 13 / 10 =
  // 1.3.
  const auto carnot = [&](double ext) {
    // The floor also covers a lift of zero or below, as when the summer mean is cooler than the
    // room: cooling at 27 °C with 25 °C outside takes 5 instead of −2, and the ratio is 8 / 5 =
    // 1.6.
    const double salto = std::max(frio ? ext - interior : interior - ext, kSaltoMinimo);
    return (interior + kCeroAbsoluto) / salto;
  };
  return carnot(exterior) / carnot(exteriorEnsayo);
}

struct Servicio {
  const char* nombre;
  const char* clave;  // nominal efficiency keyword
  bool cubierto;
};

// Services covered by an installation kind, in the order ACS, Cal, Ref.
std::array<Servicio, 3> servicios(const std::string& tipoInstalacion) {
  // The three flags stand for hot water, heating and cooling, in that order, and are read by index
  // below.
  static const std::map<std::string, std::array<bool, 3>> flags{
      {"ACS", {true, false, false}},   {"calefaccion", {false, true, false}},  {"refrigeracion", {false, false, true}},
      {"mixto2", {true, true, false}}, {"climatizacion", {false, true, true}}, {"mixto3", {true, true, true}}};
  const auto it = flags.find(tipoInstalacion);
  if (it == flags.end())
    throw error(etiqueta("tipoInstalacion"), comun::traducidoCon("«{}» no es un tipo conocido", {tipoInstalacion}));
  // This order is relied on elsewhere: bombaDeCalorEstimada() returns its values in it, and
  // calculoRendimientoMedioEstacional() tests index 2 for cooling.
  return {{{"ACS", "rendNominalACS", it->second[0]},
           {"Cal", "rendNominalCal", it->second[1]},
           {"Ref", "rendNominalRef", it->second[2]}}};
}

// Building-side temperature and seasonal and rating outdoor temperatures of a service.
struct Condiciones {
  bool frio;
  double interior, exterior, ensayo;
};
Condiciones condiciones(const std::string& servicio, bool fuenteAgua, bool interiorAgua,
                        const TemperaturasExteriores& t) {
  // A water source takes the rating temperature as its seasonal one, so the Carnot ratio is
  // exactly 1 and the nominal efficiency is not corrected. Hot water uses its own temperature
  // whatever the building side is.
  if (servicio == "ACS") return {false, kAguaACS, fuenteAgua ? kExteriorEnsayoCalor : t.anual, kExteriorEnsayoCalor};
  if (servicio == "Cal")
    return {false, interiorAgua ? kInteriorAguaCalor : kInteriorAireCalor,
            fuenteAgua ? kExteriorEnsayoCalor : t.invierno, kExteriorEnsayoCalor};
  return {true, interiorAgua ? kInteriorAguaFrio : kInteriorAireFrio, fuenteAgua ? kExteriorEnsayoFrio : t.verano,
          kExteriorEnsayoFrio};
}

// The Carnot ratio of a heat pump of kind `tipoBdC` ("" as "Aire-Aire") for a service at outdoor means `t`.
double factorCarnot(const std::string& servicio, std::string tipoBdC, const TemperaturasExteriores& t) {
  if (tipoBdC.empty()) tipoBdC = "Aire-Aire";
  static const std::vector<std::string> tipos{"Aire-Aire", "Aire-Agua", "Agua-Aire", "Agua-Agua"};
  if (!contiene(tipos, tipoBdC))
    throw error(etiqueta("tipoBdC"), comun::traducidoCon("«{}» no es un tipo conocido", {tipoBdC}));
  // The first word names the outdoor source and the second the building side, so "Agua-Aire" is a
  // water source feeding indoor air.
  const bool fuenteAgua = tipoBdC.starts_with("Agua-"), interiorAgua = tipoBdC.ends_with("-Agua");
  const Condiciones c = condiciones(servicio, fuenteAgua, interiorAgua, t);
  return razonCarnot(c.frio, c.interior, c.exterior, c.ensayo);
}

Valor bombaDeCalorEstimada(const Argumentos& a, const std::string& tipoInstalacion, const TemperaturasExteriores& t) {
  const std::string tipoBdC = a.texto("tipoBdC");
  const Valor& varios = a.valor("variosGeneradoresCheck");
  // The fraction counts only when several generators are declared; otherwise 1.0 makes the staging
  // factor below 1. The input fraction on the next line is checked to be a number and not used.
  const double fraccion = varios.verdad() ? a.numero("fraccionPotencia") : 1.0;
  a.numero("fraccionPotenciaEntrada");
  if (!(fraccion > 0.0 && fraccion <= 1.0))
    throw error(etiqueta("fraccionPotencia"), comun::traducidoCon("{} debe ser mayor que 0 y menor o igual que 1",
                                                                  {comun::valorMostrado(a.valor("fraccionPotencia"))}));
  // A fraction of 0.6 gives 1 − 0.25 × 0.4 = 0.9; the factor stays above 0.75 for any fraction
  // that passed the check.
  const double escalonamiento = 1.0 - kCd * (1.0 - fraccion);
  comun::Lista valores;
  for (const Servicio& s : servicios(tipoInstalacion)) {
    // Nominal efficiencies of services not covered are never read, so they may hold any value,
    // though their keywords must be present.
    if (!s.cubierto) continue;
    valores.emplace_back(positivo(a, s.clave) * factorCarnot(s.nombre, tipoBdC, t) * escalonamiento);
  }
  // Hot water alone returns a plain number, the other kinds a list, even "calefaccion" with its
  // single value. A caller has to tell the two shapes apart.
  if (tipoInstalacion == "ACS") return valores.front();
  return Valor::lista(std::move(valores));
}

double bombaDeCalorPorCurva(const Argumentos& a, const std::string& tipoInstalacion, const TemperaturasExteriores& t) {
  // The first four coefficients are a cubic in the load fraction, the other six a quadratic
  // surface in indoor and outdoor temperature, both in °C.
  const auto curva = a.numeros("curvaRendimiento", 10);
  a.numero("potNominal");
  const auto [minimo, maximo] = rangoCarga(a);
  const double interior = a.numero("temperaturaAmbienteInt");
  // Only pure cooling and pure hot water use their own mean; every other kind, mixed ones
  // included, is evaluated at the winter temperature.
  const double exterior = tipoInstalacion == "refrigeracion" ? t.verano
                          : tipoInstalacion == "ACS"         ? t.anual
                                                             : t.invierno;
  const double cargaParcial = mediaPolinomio({curva[0], curva[1], curva[2], curva[3]}, minimo, maximo);
  // With curva[4] = 1 and the five after it 0, this factor is 1 and only the load curve corrects
  // the efficiency.
  const double temperaturas = curva[4] + curva[5] * interior + curva[6] * interior * interior + curva[7] * exterior +
                              curva[8] * exterior * exterior + curva[9] * interior * exterior;
  return positivo(a, "rendNominalPG") * cargaParcial * temperaturas;
}

}  // namespace

TemperaturasExteriores temperaturasExteriores(std::string_view zonaHE1) {
  // The table is read on the first call and kept, so later changes to the file are not seen. If
  // reading throws, the static stays uninitialised and the next call tries again.
  static const GradosDia gradosDia = leerGradosDia();
  const std::string zona(zonaHE1);
  // An empty zone is turned into end iterators, since size() − 1 would wrap around; it then fails
  // with the same message as an unknown zone.
  const auto invierno =
      zona.empty() ? gradosDia.invierno.end() : gradosDia.invierno.find(zona.substr(0, zona.size() - 1));
  const auto verano = zona.empty() ? gradosDia.verano.end() : gradosDia.verano.find(zona.substr(zona.size() - 1));
  if (invierno == gradosDia.invierno.end() || verano == gradosDia.verano.end())
    throw error(etiqueta("zonaHE1"), comun::traducidoCon("«{}» no tiene datos climáticos", {zona}));
  // Degree days divided by the days of the season give the mean distance from the 20 °C base: 2430
  // in winter is 10 °C and 610 in summer is 25 °C. The annual mean weighs both by days, (10 × 243
  // + 25 × 122) / 365 ≈ 15.0 °C.
  const double tInvierno = kBaseGradosDia - invierno->second / kDiasInvierno;
  const double tVerano = kBaseGradosDia + verano->second / kDiasVerano;
  return {tInvierno, tVerano, (tInvierno * kDiasInvierno + tVerano * kDiasVerano) / (kDiasInvierno + kDiasVerano)};
}

// The enumerator's value is used as the index, so kNombres must follow the order of ServicioBomba.
double factorEstacionalBombaDeCalor(ServicioBomba servicio, std::string_view tipoBdC, std::string_view zonaHE1) {
  static constexpr const char* kNombres[] = {"ACS", "Cal", "Ref"};
  return factorCarnot(kNombres[static_cast<int>(servicio)], std::string(tipoBdC), temperaturasExteriores(zonaHE1));
}

double rendimientoNominalMaximoBombaDeCalor(ServicioBomba servicio, std::string_view tipoBdC, std::string_view zonaHE1) {
  const double maximo = comun::limites::cotaRendimiento("Bomba de Calor", "Electricidad").maximo;
  // Rounded down so that the nominal value times the seasonal factor stays within the bound. If
  // the bound were 500 and the factor 1.3, the result is 384, which gives 499.2; 385 would give
  // 500.5.
  return std::floor(maximo / factorEstacionalBombaDeCalor(servicio, tipoBdC, zonaHE1));
}

Valor calculoRendimientoMedioEstacional(const Diccionario& argumentos) {
  const Argumentos a(argumentos);
  // These seven are needed to choose the family, so their presence is checked before
  // comprobarClaves() can run with the family's own list.
  for (const char* clave :
       {"zonaHE1", "programa", "tipoEdificio", "tipoInstalacion", "modoDefinicion", "tipoEquipo", "combustible"})
    if (!argumentos.contiene(Valor(clave)))
      throw error(etiqueta(clave), comun::traducido("falta el dato"));
  const std::string modo = a.texto("modoDefinicion"), tipo = a.texto("tipoEquipo");
  const std::string tipoInstalacion = a.texto("tipoInstalacion");
  // Also rejects an unknown installation kind, before the mode or the equipment is looked at.
  const auto cubiertos = servicios(tipoInstalacion);
  const bool estimado = modo == "Estimado según Instalación", porCurva = modo == "Estimado según curva de rendimiento";
  if (!estimado && !porCurva)
    throw error(etiqueta("modoDefinicion"), comun::traducidoCon("«{}» no es un modo que se estime", {modo}));

  if (contiene(tiposCaldera(), tipo) || tipo == "Efecto Joule") {
    if (cubiertos[2].cubierto)
      throw error(etiqueta("tipoInstalacion"),
                  comun::traducidoCon("«{}»: un equipo «{}» no da refrigeración", {tipoInstalacion, tipo}));
    // In estimated mode an electric boiler is treated as an electric heater, whose seasonal
    // efficiency is the nominal one unchanged. With a curve, a boiler follows the curve whatever
    // its fuel.
    const bool joule = tipo == "Efecto Joule" || a.texto("combustible") == "Electricidad";
    if (porCurva && tipo != "Efecto Joule") {
      comprobarClaves(
          argumentos,
          {"curvaRendimiento", "rendNominalPG", "factorCargaMinimo", "factorCargaMaximo", "potNominal", "temperaturas"},
          comun::_N("caldera por curva"));
      return Valor(calderaPorCurva(a));
    }
    if (estimado && joule) {
      comprobarClaves(argumentos, {"rendNominal"}, comun::_N("efecto Joule"));
      return Valor(positivo(a, "rendNominal"));
    }
    if (estimado) {
      comprobarClaves(argumentos, {"aislanteCaldera", "rendCombCaldera", "potenciaCaldera", "cargaMediaCaldera"},
                      comun::_N("caldera estimada"));
      return Valor(calderaEstimada(a));
    }
  } else if (contiene(tiposBombaDeCalor(), tipo)) {
    // Done before the family's keywords are checked, so an unknown zone is reported ahead of a
    // missing or unexpected keyword.
    const TemperaturasExteriores t = temperaturasExteriores(a.texto("zonaHE1"));
    if (estimado) {
      comprobarClaves(argumentos,
                      {"rendNominalACS", "rendNominalCal", "rendNominalRef", "variosGeneradoresCheck",
                       "fraccionPotencia", "fraccionPotenciaEntrada", "tipoBdC"},
                      comun::_N("bomba de calor estimada"));
      return bombaDeCalorEstimada(a, tipoInstalacion, t);
    }
    std::set<std::string> claves{"curvaRendimiento",  "rendNominalPG", "factorCargaMinimo",
                                 "factorCargaMaximo", "potNominal",    "temperaturaAmbienteInt"};
    // For cooling the keyword becomes mandatory, and for the other kinds sending it is an error.
    // The curve formula does not read it.
    if (tipoInstalacion == "refrigeracion") claves.insert("tipoBdC");
    comprobarClaves(argumentos, claves, comun::_N("bomba de calor por curva"));
    return Valor(bombaDeCalorPorCurva(a, tipoInstalacion, t));
  }
  // Reached with an equipment kind in neither list, and with "Efecto Joule" in curve mode, which
  // has no curve to apply.
  throw error(etiqueta("tipoEquipo"), comun::traducidoCon("«{}» no se admite en el modo «{}»", {tipo, modo}));
}

}  // namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional
