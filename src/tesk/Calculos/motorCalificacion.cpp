#include "tesk/Calculos/motorCalificacion.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/jsonValor.h"
#include "comun/recorte.h"
#include "comun/rendimientoGenerador.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "comun/transmitanciaHueco.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Envolvente/tablasValoresHueco.h"
#include "tesk/carpetaDatos.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/localidades.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/referenciasHost.h"

namespace tesk::Calculos::motorCalificacion {

using comun::Valor;

namespace {

// The bound of a data table's value and why it holds.
struct Cota {
  double minimo, maximo;
  const char* razon;
};

// The solar constant (1361 W/m²) on a surface facing the sun every hour of a 31-day month, kWh/m²: no
// month's irradiation on the ground can exceed it.
constexpr Cota kCotaIrradiacion{
    0.0, 1361.0 * 24 * 31 / 1000,
    comun::_N("la constante solar, 1361 W/m², sobre una superficie de cara al sol las 24 horas de un mes de 31 días")};
constexpr Cota kCotaFraccion{0.0, 1.0, comun::_N("una fracción de la irradiación")};

bool dentroDe(std::optional<double> x, const Cota& cota) {
  return x && std::isfinite(*x) && *x >= cota.minimo && *x <= cota.maximo;
}

// The value in row `fila` (counted from 1), column `columna` of the data table `archivo`, held to `cota`.
double valorDeTabla(const std::string& archivo, std::size_t fila, const std::string& columna,
                    std::optional<double> x, const std::string& leido, const Cota& cota) {
  if (dentroDe(x, cota)) return *x;
  const std::string donde = comun::traducidoCon("{}, fila {}, columna {}", {archivo, std::to_string(fila), columna}) + ": ";
  if (!x || !std::isfinite(*x)) throw comun::ErrorComplemento(donde + comun::traducidoCon("{} no es un número", {leido}));
  if (*x < cota.minimo || *x > cota.maximo)
    throw comun::ErrorComplemento(
        donde + comun::traducidoCon("{} está fuera de [{}, {}] ({})",
                                    {comun::formato::textoFlotante(*x), comun::formato::textoFlotante(cota.minimo),
                                     comun::formato::textoFlotante(cota.maximo), comun::traducido(cota.razon)}));
  return *x;
}

// The same of a JSON table's value; the column's name is made by `columna()`, for a refusal only.
template <class Columna>
double valorDeTabla(const std::string& archivo, std::size_t fila, const Columna& columna, const nlohmann::json& v,
                    const Cota& cota) {
  const auto x = v.is_number() ? std::optional<double>(v.get<double>()) : std::nullopt;
  if (dentroDe(x, cota)) return *x;
  return valorDeTabla(archivo, fila, columna(), x, v.dump(), cota);
}

// The data table at `ruta`, open; one that cannot be opened throws naming it as `nombre` ("Tabla de … «ruta»").
std::ifstream abrirTabla(const std::filesystem::path& ruta, const std::string& nombre) {
  std::ifstream f(ruta);
  if (!f) throw comun::ErrorComplemento(comun::traducidoCon("No se puede abrir «{}»", {nombre}));
  return f;
}

}  // namespace

std::vector<FilaRadiacion> leerFilasRadiacion(const std::filesystem::path& ruta) {
  const std::string archivo = comun::traducidoCon("Tabla de radiación «{}»", {comun::rutaParaMostrar(ruta)});
  std::vector<FilaRadiacion> t;
  std::size_t n = 0;
  for (const auto& fila : comun::leerArchivoJson(ruta, comun::traducido("Tabla de radiación"))) {
    ++n;
    const auto valor = [&](const char* clave, const Cota& cota) {
      return valorDeTabla(archivo, n, [&] { return std::string(clave); }, fila.at(clave), cota);
    };
    FilaRadiacion r{fila.at("zone").get<std::string>(), fila.at("orientation").get<std::string>(),
                    valor("beta", {0.0, 180.0, comun::_N("la inclinación de una superficie, en grados")}),
                    valor("gamma", {-180.0, 180.0, comun::_N("el acimut de una superficie, en grados")})};
    const std::tuple<const char*, std::array<double, 12>*, const Cota&> series[] = {
        {"dir", &r.directa, kCotaIrradiacion},
        {"dif", &r.difusa, kCotaIrradiacion},
        {"f_shwith200", &r.fraccionSombra200, kCotaFraccion},
        {"f_shwith300", &r.fraccionSombra300, kCotaFraccion},
        {"f_shwith500", &r.fraccionSombra500, kCotaFraccion}};
    for (const auto& [clave, serie, cota] : series) {
      const auto& meses = fila.at(clave);
      if (!meses.is_array() || meses.size() != 12)
        throw comun::ErrorComplemento(
            comun::traducidoCon("{}, fila {}, columna {}: no son 12 meses", {archivo, std::to_string(n), clave}));
      const char* const columna = clave;  // (a structured binding no lambda may capture)
      for (std::size_t m = 0; m < 12; ++m)
        (*serie)[m] = valorDeTabla(
            archivo, n, [&] { return comun::traducidoCon("{}, mes {}", {columna, std::to_string(m + 1)}); }, meses[m],
            cota);
    }
    t.push_back(std::move(r));
  }
  return t;
}

const std::vector<FilaRadiacion>& filasRadiacion() {
  static const std::vector<FilaRadiacion> filas = leerFilasRadiacion(carpetaDatos() / "clima" / "monthly_radiation_by_zone.json");
  return filas;
}

const TablaRadiacion& tablaRadiacion() {
  static const TablaRadiacion tabla = [] {
    TablaRadiacion t;
    for (const FilaRadiacion& fila : filasRadiacion()) {
      std::array<double, 12> total{};
      for (std::size_t m = 0; m < 12; ++m) total[m] = fila.directa[m] + fila.difusa[m];
      t[fila.zona][fila.orientacion] = total;
    }
    return t;
  }();
  return tabla;
}

namespace {

// ------------------------------------------------------------------------------------------------
// Constants of the method (sources in src/tesk/README.md)

constexpr double kDiasInvierno = 243.0;  // October to May, the span of the winter degree-days
constexpr double kDiasVerano = 122.0;    // June to September, the span of the summer degree-days
constexpr double kConsignaInvierno = 20.0;
constexpr double kConsignaVerano = 25.0;
constexpr double kRhoCAire = 0.34;           // Wh/(m³K)
constexpr double kCalorAgua = 4.186 / 3600;  // kWh/(kg K)
constexpr double kTemperaturaACS = 60.0;
constexpr double kTemperaturaRed = 12.0;
constexpr double kFactorNoPerpendicular = 0.9;
constexpr double kAbsortividadOpacos = 0.6;
constexpr double kResistenciaSuperficialExterior = 0.04;
// Mean internal gains over the week, W/m².
constexpr double kGananciasResidencial = 1.51 + 1.65 + 1.65;
constexpr double kGananciasTerciario = (2.0 + 1.5 + 1.5) * 8.0 / 24.0 * 5.0 / 7.0;

// Reference generators, efficiencies in percent.
constexpr const char* kCombustibleReferenciaCalor = "Gas Natural";
constexpr double kRendimientoReferenciaCalor = 92.0;
constexpr const char* kCombustibleReferenciaFrio = "Electricidad";
constexpr double kRendimientoReferenciaFrio = 250.0;

// The reference building's openings: the opening table's double clear glazing, a frame of a quarter of
// the opening, neither shading nor obstruction in either season. A door (all frame) stays opaque.
constexpr const char* kVidrioReferencia = "Doble";
constexpr double kMarcoReferencia = 0.25;

const std::map<std::string, LimitesU>& tablaLimitesU2019() {
  static const std::map<std::string, LimitesU> t{
      {"alpha", {0.8, 0.55, 0.9, 3.2}}, {"A", {0.7, 0.5, 0.8, 2.7}},   {"B", {0.56, 0.44, 0.75, 2.3}},
      {"C", {0.49, 0.4, 0.7, 2.1}},     {"D", {0.41, 0.35, 0.65, 1.8}}, {"E", {0.37, 0.33, 0.59, 1.8}},
  };
  return t;
}

// The junctions of the reference building's thermal bridges.
constexpr const char* kEncuentrosReferencia[] = {"rimjoist", "parapet", "grade", "corner", "fenestration"};

// ψ of each junction, W/mK, in the column of the code-compliant set.
const std::map<std::string, double>& tablaPsiReferencia() {
  static const std::map<std::string, double> tabla = [] {
    const auto ruta = carpetaDatos() / "puentes" / "psi_sets.csv";
    const std::string archivo = comun::traducidoCon("Tabla de puentes térmicos «{}»", {comun::rutaParaMostrar(ruta)});
    std::ifstream f = abrirTabla(ruta, archivo);
    const auto campos = [](const std::string& linea) {
      std::vector<std::string> c;
      std::istringstream in(linea);
      for (std::string campo; std::getline(in, campo, ',');) c.push_back(campo);
      return c;
    };
    std::string linea;
    std::getline(f, linea);
    const std::vector<std::string> cabecera = campos(linea);
    constexpr const char* kColumna = "code_quebec_W_mK";
    const auto columna = std::find(cabecera.begin(), cabecera.end(), kColumna);
    if (cabecera.empty() || columna == cabecera.end())
      throw comun::ErrorComplemento(archivo + ": " + comun::traducidoCon("falta la columna {}", {kColumna}));
    const auto i = static_cast<std::size_t>(columna - cabecera.begin());
    constexpr Cota kCotaPsi{-comun::limites::kTransmitanciaLineal, comun::limites::kTransmitanciaLineal,
                            comun::_N("la transmitancia lineal de un encuentro; las tablas de EN ISO 14683 van de -0.2 a "
                                      "1.3 W/mK")};
    std::map<std::string, double> t;
    for (std::size_t n = 1; std::getline(f, linea); ++n) {
      const std::vector<std::string> fila = campos(linea);
      if (fila.size() != cabecera.size())
        throw comun::ErrorComplemento(comun::traducidoCon("{}, fila {}: se esperaban {} columnas",
                                                          {archivo, std::to_string(n), std::to_string(cabecera.size())}));
      t[fila[0]] =
          valorDeTabla(archivo, n, kColumna, comun::formato::leerNumeroPunto(fila[i]), "«" + fila[i] + "»", kCotaPsi);
    }
    for (const char* encuentro : kEncuentrosReferencia)
      if (!t.count(encuentro))
        throw comun::ErrorComplemento(archivo + ": " + comun::traducidoCon("falta el encuentro «{}»", {encuentro}));
    return t;
  }();
  return tabla;
}

// ------------------------------------------------------------------------------------------------
// Reading the raw structures

std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return v.str();
}

// What an error message names: a text, or a callable that makes it only when the error is thrown, so
// that reading an element builds no text.
std::string mensaje(std::string que) { return que; }
template <std::invocable F>
std::string mensaje(const F& que) {
  return que();
}

// An item of a host record found at the place of one of the balance's readings (lugar, AtributoLeido):
// the only thing the balance reads a number from.
struct EnLugar {
  const Valor& valor;
};

// The number the item spells, finite or not: the balance's one reading of a host number.
std::optional<double> numeroLeido(EnLugar v) { return comun::formato::numeroHost(v.valor); }

// The number of the item, when it is one that is finite.
std::optional<double> numeroSiLoEs(EnLugar v) {
  const auto n = numeroLeido(v);
  return n && std::isfinite(*n) ? n : std::nullopt;
}

template <class Que>
double numero(EnLugar v, const Que& que) {
  const auto n = numeroSiLoEs(v);
  if (!n) throw DatosNoValidos(mensaje(que) + ": " + comun::motivoNoNumero(v.valor));
  return *n;
}

template <class Que>
const Valor& posicion(const Valor& lista, long i, const Que& que) {
  if (!lista.esSecuencia() || i >= static_cast<long>(lista.tamano()))
    throw DatosNoValidos(mensaje(que) + ": " + comun::traducidoCon("falta la posición {}", {std::to_string(i)}));
  return lista[i];
}

// A place of the project named in words, looked up when an error names it.
struct EnPalabras {
  const char* texto;
  std::string operator()() const { return comun::traducido(texto); }
};
constexpr EnPalabras enPalabras(const char* texto) { return {texto}; }
constexpr EnPalabras kDatosGenerales{comun::_N("Datos generales")}, kEnvolvente{comun::_N("Envolvente")};

// The list at `v`, named `que` in the error when it is none.
template <class Que>
const Valor& lista(const Valor& v, const Que& que) {
  if (!v.esSecuencia())
    throw DatosNoValidos(mensaje(que) + ": " +
                         comun::traducidoCon("{} en lugar de una lista", {comun::valorMostrado(v)}));
  return v;
}

// The kinds of opaque element the host's envelope panel offers, each with the contacts it may have
// (the last item of the element's array). Any other text is a damaged file, not a guess.
template <class Que>
void comprobarTipoYContacto(const std::string& tipo, const std::string& contacto, const Que& que) {
  static const std::map<std::string, std::vector<std::string>> contactos{
      {"Fachada", {"aire", "terreno", "edificio"}},
      {"Cubierta", {"aire", "terreno"}},
      {"Suelo", {"aire", "terreno"}},
      {"Partición Interior", {"vertical", "horizontal superior", "horizontal inferior"}},
  };
  const auto t = contactos.find(tipo);
  if (t == contactos.end())
    throw DatosNoValidos(
        mensaje(que) + ": " +
        comun::traducidoCon("tipo «{}» desconocido (Fachada, Cubierta, Suelo o Partición Interior)", {tipo}));
  if (std::find(t->second.begin(), t->second.end(), contacto) == t->second.end())
    throw DatosNoValidos(mensaje(que) + ": " +
                         comun::traducidoCon("contacto «{}» desconocido para el tipo «{}»", {contacto, tipo}));
}

// ------------------------------------------------------------------------------------------------
// Climate

struct Clima {
  double gdInvierno = 0.0, gdVerano = 0.0;
  std::map<std::string, std::array<double, 12>> radiacion;  // orientation → kWh/m² per month
};

bool provinciaCanaria(const std::string& p) { return p == "Las Palmas" || p == "Santa Cruz de Tenerife"; }

// Zone of the reference climate: the HE1 zone, with the island form ("c") on the Canary Islands and
// for the zones that only exist there.
std::string zonaDeReferencia(const std::string& he1, bool canarias) {
  std::string zona = he1.rfind("alpha", 0) == 0 ? "Alfa" + he1.substr(5) : he1;
  const auto& t = tablaRadiacion();
  if (!canarias && t.count(zona)) return zona;
  if (t.count(zona + "c")) return zona + "c";
  throw DatosNoValidos(kDatosGenerales() + ", " + comun::traducido("zona climática") + ": " +
                       comun::traducidoCon("{} no tiene clima de referencia", {"«" + he1 + "»"}));
}

Clima clima(const std::string& provincia, const std::string& localidad, const std::string& zona) {
  Clima c;
  bool encontrada = false;
  using P = filas::ProvinciaLocalidades;
  using L = filas::Localidad;
  for (const Valor& p : listados::tablaLocalidades().elementos()) {
    if (texto(p[P::kProvincia]) != provincia) continue;
    for (const Valor& fila : p[P::kLocalidades].elementos())
      if (texto(fila[L::kNombre]) == localidad) {
        c.gdInvierno = fila[L::kGradosDiaInvierno].numero();
        c.gdVerano = fila[L::kGradosDiaVerano].numero();
        encontrada = true;
        break;
      }
  }
  if (!encontrada)
    throw DatosNoValidos(kDatosGenerales() + ", " + comun::traducido("localidad") + ": " +
                         comun::traducidoCon("«{}» ({}) no está en la tabla de localidades", {localidad, provincia}));
  c.radiacion = tablaRadiacion().at(zona);
  return c;
}

const std::array<double, 12>* radiacionDe(const Clima& c, const std::string& orientacion) {
  // The host's orientations: the eight of a façade (and of its openings), a roof's.
  static const std::map<std::string, std::string> nombres{
      {"Norte", "N"}, {"NE", "NE"}, {"Este", "E"},  {"SE", "SE"}, {"Sur", "S"},
      {"SO", "SW"},   {"Oeste", "W"}, {"NO", "NW"}, {"Techo", "HZ"},
  };
  const auto n = nombres.find(orientacion);
  if (n == nombres.end()) return nullptr;  // floors and unknown orientations get no sun
  const auto r = c.radiacion.find(n->second);
  return r == c.radiacion.end() ? nullptr : &r->second;
}

// Irradiation of the winter (October–May) and summer (June–September) months.
std::pair<double, double> radiacionEstaciones(const std::array<double, 12>& mensual) {
  double invierno = 0.0, verano = 0.0;
  for (std::size_t m = 0; m < 12; ++m) (m >= 5 && m <= 8 ? verano : invierno) += mensual[m];
  return {invierno, verano};
}

// ------------------------------------------------------------------------------------------------
// Utilisation of gains (heating) and of losses (cooling), monthly method of EN ISO 13790:2008 12.2

double utilizacion(double gamma, double a) {
  if (gamma <= 0.0) return 1.0;
  if (std::abs(gamma - 1.0) < 1e-9) return a / (a + 1.0);
  return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

double capacidadPorM2(const std::string& masa) {
  // Effective internal heat capacity per m² of floor, EN ISO 13790:2008 Table 12 (J/m²K).
  if (masa == "Ligera") return 110000.0;
  if (masa == "Pesada") return 260000.0;
  return 165000.0;
}

double parametroA(const Periodo& p) { return 1.0 + p.capacidad / 3600.0 / p.H / 15.0; }

std::string letraInvierno(const std::string& he1) { return he1.rfind("alpha", 0) == 0 ? "alpha" : he1.substr(0, 1); }

// Services of the twelve installation lists: the first six are thermal generators.
constexpr std::array<std::array<bool, 3>, 6> kServiciosLista{{
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {false, true, true},
    {true, true, false},
    {true, true, true},
}};

constexpr LugarHost enArray(RegistroHost registro, int a, int b = -1, int c = -1) { return {registro, nullptr, {a, b, c}}; }
constexpr LugarHost atributoDe(RegistroHost registro, const char* nombre) { return {registro, nombre}; }

using R = RegistroHost;
using C = filas::Contribucion;
using G = filas::Generador;
using S = filas::Servicios;
constexpr LugarHost kLugares[] = {
    enArray(R::datosGenerales, filas::DatosGenerales::kSuperficie), enArray(R::datosGenerales, filas::DatosGenerales::kAlturaLibre),
    enArray(R::datosGenerales, filas::DatosGenerales::kConsumoACS), enArray(R::datosGenerales, filas::DatosGenerales::kVentilacion),
    enArray(R::cerramiento, filas::Cerramiento::kSuperficie), enArray(R::cerramiento, filas::Cerramiento::kU),
    atributoDe(R::hueco, "superficie"), atributoDe(R::hueco, "porcMarco"), atributoDe(R::hueco, "Uvidrio"),
    atributoDe(R::hueco, "Umarco"), atributoDe(R::hueco, "Gvidrio"), atributoDe(R::hueco, "correctorFSInvierno"),
    atributoDe(R::hueco, "correctorFSVerano"),
    enArray(R::puenteTermico, filas::PuenteTermico::kPsi), enArray(R::puenteTermico, filas::PuenteTermico::kLongitud),
    atributoDe(R::zona, "superficie"),
    enArray(R::contribucion, C::kPorcentajes, S::kACS), enArray(R::contribucion, C::kPorcentajes, S::kCalefaccion),
    enArray(R::contribucion, C::kPorcentajes, S::kRefrigeracion),
    enArray(R::contribucion, C::kEnergias, C::kElectricidadGenerada),
    enArray(R::contribucion, C::kEnergias, C::kRecuperadoACS),
    enArray(R::contribucion, C::kEnergias, C::kRecuperadoCalefaccion),
    enArray(R::contribucion, C::kEnergias, C::kRecuperadoRefrigeracion),
    enArray(R::generador, G::kRendimientos, S::kACS), enArray(R::generador, G::kRendimientos, S::kCalefaccion),
    enArray(R::generador, G::kRendimientos, S::kRefrigeracion),
    enArray(R::generador, G::kCoberturas, S::kACS, G::kCoberturaPorcentaje),
    enArray(R::generador, G::kCoberturas, S::kCalefaccion, G::kCoberturaPorcentaje),
    enArray(R::generador, G::kCoberturas, S::kRefrigeracion, G::kCoberturaPorcentaje),
    enArray(R::iluminacion, filas::EquipoTerciario::kPotenciaOConsumo),
    enArray(R::equipoGranTerciario, filas::EquipoTerciario::kPotenciaOConsumo),
};
static_assert(std::size(kLugares) == kNumLecturas, "one place for every reading");

// The item at the place of `lectura` in `registro`, a missing position reported as `que` (DatosNoValidos).
template <class Que>
EnLugar lugar(const Valor& registro, Lectura lectura, const Que& que) {
  if (kLugares[lectura].atributo) return {atributo(registro, kLugares[lectura].atributo)};
  const Valor* v = &registro;
  for (const int i : kLugares[lectura].ruta)
    if (i >= 0) v = &posicion(*v, i, que);
  return {*v};
}

// The number at the place of `lectura` in `registro`.
template <class Que, class Donde>
double leido(const Valor& registro, Lectura lectura, const Que& que, const Donde& donde) {
  return numero(lugar(registro, lectura, donde), que);
}

// The attribute of a reading from many host objects of one class, each lookup starting where the
// previous object had it.
class AtributoLeido {
public:
  explicit AtributoLeido(Lectura lectura) : atributo_(kLugares[lectura].atributo) {}
  EnLugar de(const Valor& objeto) { return {atributo_.de(objeto)}; }

private:
  AtributoHost atributo_;
};

}  // namespace

const LugarHost& lugarLeido(Lectura lectura) { return kLugares[lectura]; }

const Valor* valorLeido(const Valor& registro, Lectura lectura) {
  const LugarHost& l = kLugares[lectura];
  if (l.atributo)
    return registro.esObjetoHost() ? registro.objetoHost().atributos.buscar(Valor::bytes(l.atributo)) : nullptr;
  const Valor* v = &registro;
  for (const int i : l.ruta)
    if (i >= 0) {
      if (!v->esSecuencia() || i >= static_cast<int>(v->tamano())) return nullptr;
      v = &(*v)[i];
    }
  return v;
}

std::string servicioMostrado(std::string_view codigo) {
  static constexpr std::pair<const char*, const char*> kServicios[] = {
      {"ACS", comun::_N("ACS")},          {"Cal", comun::_N("calefacción")},         {"Ref", comun::_N("refrigeración")},
      {"Ilum", comun::_N("Iluminación")}, {"Ventiladores", comun::_N("Ventiladores")}, {"Bombas", comun::_N("Bombas")},
      {"TorresRef", comun::_N("Torres de refrigeración")}};
  for (const auto& [c, palabras] : kServicios)
    if (codigo == c) return comun::traducido(palabras);
  return std::string(codigo);
}

double psiReferencia(const std::string& encuentro) {
  const auto psi = tablaPsiReferencia().find(encuentro);
  if (psi == tablaPsiReferencia().end()) throw comun::ErrorComplemento("Encuentro desconocido: «" + encuentro + "»");
  return psi->second;
}

bool listaSirve(std::size_t lista, int s) { return lista < kServiciosLista.size() && kServiciosLista[lista][s]; }

Balance balanceCalefaccion(const Periodo& p) {
  Balance b{.transferencia = p.H * (p.interior - p.exterior) * p.horas / 1000.0, .a = parametroA(p)};
  b.gamma = b.transferencia > 0.0 ? p.ganancias / b.transferencia : 0.0;
  b.utilizacion = utilizacion(b.gamma, b.a);
  b.demanda = std::max(0.0, b.transferencia - b.utilizacion * p.ganancias);
  return b;
}

Balance balanceRefrigeracion(const Periodo& p) {
  Balance b{.transferencia = p.H * (p.interior - p.exterior) * p.horas / 1000.0, .a = parametroA(p)};
  // η_C,ls is the heating form in 1/γ (12.2.1.2); losses that are none or negative are all used.
  const bool usoPleno = !(b.transferencia > 0.0 && p.ganancias > 0.0);
  b.gamma = b.transferencia > 0.0 ? p.ganancias / b.transferencia : 0.0;
  b.utilizacion = usoPleno ? 1.0 : utilizacion(b.transferencia / p.ganancias, b.a);
  b.demanda = std::max(0.0, p.ganancias - b.utilizacion * b.transferencia);
  return b;
}

const LimitesU* limitesU2019(const std::string& zonaHE1) {
  if (zonaHE1.empty()) return nullptr;
  const auto& t = tablaLimitesU2019();
  const auto l = t.find(letraInvierno(zonaHE1));
  return l == t.end() ? nullptr : &l->second;
}

std::string zonaReferencia(const Valor& gen) {
  using G = filas::DatosGenerales;
  return zonaDeReferencia(texto(posicion(gen, G::kZonaHE1, kDatosGenerales)),
                          provinciaCanaria(texto(posicion(gen, G::kProvincia, kDatosGenerales))));
}

std::string regionElectrica(const std::string& provincia) {
  if (provincia == "Illes Balears") return "electricity_grid_balearic";
  if (provinciaCanaria(provincia)) return "electricity_grid_canary";
  if (provincia == "Ceuta" || provincia == "Melilla") return "electricity_grid_ceuta_melilla";
  return "electricity_grid_mainland";
}

double demandaBrutaACS(double litrosDia) { return litrosDia * 365.0 * kCalorAgua * (kTemperaturaACS - kTemperaturaRed); }

std::vector<Aportacion> aportaciones(const Valor& contribuciones) {
  std::vector<Aportacion> r;
  for (const Valor& c :
       lista(contribuciones, enPalabras(comun::_N("Instalaciones, contribuciones energéticas"))).elementos()) {
    const std::string que =
        comun::traducido("Contribución energética") + " «" +
        texto(posicion(c, filas::Contribucion::kNombre, [] { return comun::traducido("Contribución energética"); })) +
        "»";
    // An empty cell is none.
    const auto cantidad = [&](Lectura l, const std::string& servicio) {
      const EnLugar v = lugar(c, l, servicio);
      return v.valor == Valor("") ? 0.0 : numero(v, servicio);
    };
    Aportacion a;
    for (int s = kACS; s <= kRef; ++s) {
      const std::string servicio = que + ", " + servicioMostrado(kNombresServicio[s]);
      a.porcentaje[s] = cantidad(deServicio(kPorcentajeRenovableACS, s), servicio);
      a.recuperado[s] = cantidad(deServicio(kRecuperadoACS, s), servicio);
    }
    a.electricidad = cantidad(kElectricidadGenerada, que + ", " + comun::traducido("electricidad generada"));
    r.push_back(a);
  }
  return r;
}

std::array<double, 3> demandaNeta(const std::array<double, 3>& bruta, const std::vector<Aportacion>& aportaciones) {
  std::array<double, 3> neta = bruta;
  for (const Aportacion& a : aportaciones)
    for (int s = kACS; s <= kRef; ++s) neta[s] -= a.porcentaje[s] / 100.0 * bruta[s] + a.recuperado[s];
  for (double& d : neta) d = std::max(0.0, d);
  return neta;
}

std::array<double, 3> autoconsumo(double generada, const std::array<double, 12>& radiacion,
                                  const std::array<double, 3>& electricidad) {
  static constexpr std::array<double, 12> kDias{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double radiacionAnual = 0.0;
  for (const double r : radiacion) radiacionAnual += r;
  std::array<double, 3> usada{};
  if (!(generada > 0.0) || !(radiacionAnual > 0.0)) return usada;
  for (std::size_t m = 0; m < 12; ++m) {
    const bool verano = m >= 5 && m <= 8;
    const std::array<double, 3> uso{electricidad[kACS] * kDias[m] / 365.0,
                                    verano ? 0.0 : electricidad[kCal] * kDias[m] / kDiasInvierno,
                                    verano ? electricidad[kRef] * kDias[m] / kDiasVerano : 0.0};
    const double total = uso[0] + uso[1] + uso[2];
    if (total <= 0.0) continue;
    const double cubierta = std::min(total, generada * radiacion[m] / radiacionAnual);
    for (int s = kACS; s <= kRef; ++s) usada[s] += cubierta * uso[s] / total;
  }
  return usada;
}

namespace {

// A generator's row gives, for each service, the area it covers beside its percentage of the area it
// serves (its zone's, or the building's): the add-on reads the percentage and writes the area back from
// it, so an area that is not that percentage of that area, beyond the host's two decimals of each, is
// a row that contradicts itself. An area that is no number is none; a building without zones holds no
// area to serve but its own guess, and is not held to it.
void comprobarSuperficieCubierta(const Valor& g, int s, double porcentaje, double areaReferencia,
                                 const std::string& servicio) {
  using Fila = filas::Generador;
  const Valor* fila = valorLeido(g, deServicio(kCoberturaACS, s));
  if (!fila) return;
  const Valor& coberturas = g[Fila::kCoberturas][static_cast<long>(s)];
  const Valor& celda = coberturas[Fila::kCoberturaArea];
  const std::optional<double> area = celda.esNumero() ? std::optional<double>(celda.numero())
                                     : celda.esTexto()  ? comun::formato::leerNumeroPunto(celda.texto())
                                     : celda.esBytes()  ? comun::formato::leerNumeroPunto(celda.bytesCrudos())
                                                        : std::nullopt;
  if (!area || !std::isfinite(*area)) return;
  const double cubierta = porcentaje / 100.0 * areaReferencia;
  if (std::abs(*area - cubierta) <= 0.01 + 0.00005 * std::abs(areaReferencia)) return;
  throw DatosNoValidos(servicio + ", " + comun::traducido("superficie cubierta") + ": " +
                       comun::traducidoCon("{} m², y los {} m² que sirve, al {} %, son {} m²",
                                           {comun::formato::exactoParaMostrar(*area),
                                            comun::formato::exactoParaMostrar(areaReferencia),
                                            comun::formato::exactoParaMostrar(porcentaje),
                                            comun::formato::exactoParaMostrar(cubierta)}));
}

}  // namespace

std::vector<Generador> generadores(const Valor& datosInstalaciones, const Valor& zonas, double superficie,
                                   const std::string& region) {
  std::map<std::string, double> areasZonas;
  for (const Valor& z : lista(zonas, enPalabras(comun::_N("Envolvente, zonas"))).elementos())
    if (const auto s = numeroSiLoEs(lugar(z, kSuperficieZona, [] { return comun::traducido("Zona"); })))
      areasZonas[texto(atributo(z, "nombre"))] = *s;
  std::vector<Generador> r;
  for (std::size_t l = 0;
       l < kServiciosLista.size() && l < lista(datosInstalaciones, enPalabras(comun::_N("Instalaciones"))).tamano();
       ++l)
    for (const Valor& g : lista(datosInstalaciones[static_cast<long>(l)],
                                comun::traducidoCon("Instalaciones, lista {}", {std::to_string(l + 1)}))
                              .elementos()) {
      Generador gen;
      using Fila = filas::Generador;
      gen.nombre = texto(posicion(g, Fila::kNombre, [] { return comun::traducido("Generador"); }));
      const std::string que = comun::traducido("Generador") + " «" + gen.nombre + "»";
      gen.tipoEquipo = texto(posicion(g, Fila::kTipoEquipo, que));
      gen.combustible = texto(posicion(g, Fila::kCombustible, que));
      const auto zona = areasZonas.find(texto(g[Fila::kZona]));
      const double areaReferencia = zona == areasZonas.end() ? superficie : zona->second;
      factores(gen.combustible, region);
      for (int s = kACS; s <= kRef; ++s) {
        if (!kServiciosLista[l][s]) continue;
        const std::string servicio = que + ", " + servicioMostrado(kNombresServicio[s]);
        gen.sirve[s] = true;
        const double porcentaje =
            leido(g, deServicio(kCoberturaACS, s), servicio + ", " + comun::traducido("porcentaje cubierto"), servicio);
        if (!areasZonas.empty()) comprobarSuperficieCubierta(g, s, porcentaje, areaReferencia, servicio);
        gen.fraccion[s] = porcentaje / 100.0 * areaReferencia / superficie;
        gen.rendimiento[s] =
            leido(g, deServicio(kRendimientoACS, s), servicio + ", " + comun::traducido("rendimiento"), servicio);
        if (const std::string motivo =
                comun::limites::motivoRendimiento(gen.rendimiento[s], gen.tipoEquipo, gen.combustible);
            !motivo.empty())
          throw DatosNoValidos(servicio + ", " + comun::traducido("rendimiento") + ": " + motivo);
      }
      r.push_back(std::move(gen));
    }
  return r;
}

const std::array<Combustible, 8>& combustibles() {
  static constexpr std::array<Combustible, 8> c{{
      {"Gas Natural", "GasNatural"},
      {"Gasóleo-C", "Gasoil"},
      {"Electricidad", "Electricidad"},
      {"GLP", "GLP"},
      {"Carbón", "Carbon"},
      {"Biocarburante", "Biocarburante"},
      {"Biomasa/Renovable", "BiomasaNoDens"},
      {"BiomasaDens", "BiomasaDens"},
  }};
  return c;
}

namespace {

// A plant that turns a tenth of its fuel into electricity is the least a grid has: no carrier takes
// more than ten units of primary energy, and so of the fuel's emission (lignite, 0.4 kg CO2 per kWh of
// heat, the most of any fuel), per unit of final energy.
constexpr Cota kCotaPaso{0.0, 10.0, comun::_N("una central que convierte una décima parte de su combustible")};
constexpr Cota kCotaCO2{0.0, 4.0,
                        comun::_N("el lignito, 0.4 kg/kWh de calor, en una central que convierte una décima parte")};

const std::map<std::string, Factores>& tablaFactores() {
  static const std::map<std::string, Factores> tabla = [] {
    const auto ruta = carpetaDatos() / "factores" / "factores_paso.csv";
    const std::string archivo = comun::traducidoCon("Tabla de factores de paso «{}»", {comun::rutaParaMostrar(ruta)});
    std::ifstream f = abrirTabla(ruta, archivo);
    std::map<std::string, Factores> t;
    std::string linea;
    std::getline(f, linea);  // carrier,fp_nren,fp_ren,fp_tot,co2_kg_per_kWh,source
    for (std::size_t n = 1; std::getline(f, linea); ++n) {
      std::istringstream campos(linea);
      std::string portador, nren, ren, tot, co2;
      if (!std::getline(campos, portador, ',') || !std::getline(campos, nren, ',') ||
          !std::getline(campos, ren, ',') || !std::getline(campos, tot, ',') || !std::getline(campos, co2, ','))
        throw comun::ErrorComplemento(comun::traducidoCon("{}, fila {}: línea incompleta", {archivo, std::to_string(n)}));
      const auto valor = [&](const char* columna, const std::string& texto, const Cota& cota) {
        return valorDeTabla(archivo, n, columna, comun::formato::leerNumeroPunto(texto), "«" + texto + "»", cota);
      };
      const Factores fila{valor("fp_nren", nren, kCotaPaso), valor("fp_ren", ren, kCotaPaso),
                          valor("co2_kg_per_kWh", co2, kCotaCO2)};
      // The total is the sum of its parts, as published to three decimals.
      const double total = valor("fp_tot", tot, kCotaPaso);
      if (std::abs(total - fila.fpNoRenovable - fila.fpRenovable) > 0.0015)
        throw comun::ErrorComplemento(
            comun::traducidoCon("{}, fila {}, columna fp_tot: {} no es fp_nren + fp_ren", {archivo, std::to_string(n), tot}));
      t[portador] = fila;
    }
    return t;
  }();
  return tabla;
}

Factores factoresPortador(const std::string& portador, const std::string& combustible) {
  const auto it = tablaFactores().find(portador);
  if (it == tablaFactores().end())
    throw DatosNoValidos(comun::traducido("Combustible") + ": " +
                         comun::traducidoCon("«{}» no es un combustible conocido", {combustible}));
  return it->second;
}

}  // namespace

Factores factoresElectricidadInSitu() { return factoresPortador("electricity_onsite_renewable", "Electricidad in situ"); }

Factores factores(const std::string& combustible, const std::string& region) {
  static const std::map<std::string, std::string> portadores{
      {"Gas Natural", "natural_gas"},
      {"Gasóleo-C", "heating_gasoil"},
      {"GLP", "lpg"},
      {"Carbón", "coal"},
      {"Biocarburante", "biofuel"},
      {"Biomasa/Renovable", "biomass_non_densified"},
      {"BiomasaDens", "biomass_densified_pellets"},
  };
  const std::string portador =
      combustible == "Electricidad" ? region : (portadores.count(combustible) ? portadores.at(combustible) : "");
  return factoresPortador(portador, combustible);
}

namespace {

// The general data the balance reads, the same for the building and its reference building.
struct General {
  double superficie = 0.0, altura = 0.0, litrosDia = 0.0, renovaciones = 0.0;
  std::string masa, zonaClimatica, regionElectrica;
  bool extrapeninsular = false;
  Clima clima;
  LimitesU uReferencia{};
};

General leerGeneral(const Valor& gen) {
  using G = filas::DatosGenerales;
  General d;
  const std::string provincia = texto(posicion(gen, G::kProvincia, kDatosGenerales));
  const std::string localidad = texto(posicion(gen, G::kLocalidad, kDatosGenerales));
  const std::string he1 = texto(posicion(gen, G::kZonaHE1, kDatosGenerales));
  const bool canarias = provinciaCanaria(provincia);
  d.superficie = leido(gen, kSuperficieUtil, enPalabras(comun::_N("Datos generales, superficie útil")), kDatosGenerales);
  if (d.superficie <= 0.0)
    throw DatosNoValidos(comun::traducido("Datos generales, superficie útil: debe ser mayor que 0"));
  d.altura = leido(gen, kAlturaLibre, enPalabras(comun::_N("Datos generales, altura libre")), kDatosGenerales);
  d.litrosDia = leido(gen, kConsumoACS, enPalabras(comun::_N("Datos generales, consumo diario de ACS")), kDatosGenerales);
  d.masa = texto(posicion(gen, G::kMasaParticiones, kDatosGenerales));
  d.renovaciones = leido(gen, kVentilacion, enPalabras(comun::_N("Datos generales, ventilación")), kDatosGenerales);
  d.zonaClimatica = zonaDeReferencia(he1, canarias);
  d.extrapeninsular = canarias || posicion(gen, G::kExtrapeninsular, kDatosGenerales).verdad();
  d.regionElectrica = regionElectrica(provincia);
  d.clima = clima(provincia, localidad, d.zonaClimatica);
  const LimitesU* limite = limitesU2019(he1);
  if (!limite)
    throw DatosNoValidos(kDatosGenerales() + ", " + comun::traducido("zona climática") + ": " +
                         comun::traducidoCon("«{}» no es una zona conocida", {he1}));
  d.uReferencia = *limite;
  return d;
}

// What the balance takes of the envelope: transfer coefficients (W/K) and the seasons' solar gains (kWh).
struct SumasEnvolvente {
  double UA_cerr = 0.0, UA_huecos = 0.0, UA_PT = 0.0;
  double solarInvierno = 0.0, solarVerano = 0.0;
};
struct SumasEdificioYReferencia {
  SumasEnvolvente edificio, referencia;
};

// What the reference building's thermal bridges are drawn from: gross areas (m²) of the façades, roofs
// and floors to outdoor air and of the floors on the ground, and the openings' contours (m).
struct GeometriaPuentes {
  double fachadas = 0.0, cubiertas = 0.0, suelosAire = 0.0, suelosTerreno = 0.0;
  double contornoHuecos = 0.0;
};

// ψL of the reference building, W/K: its junctions drawn from its envelope as a box, each at the
// reference ψ of its kind. The storey is the free height; the footprint the largest of the roofs, the
// floors to air and those on the ground (the floor area when there is none); the storeys the floor
// area over the footprint (at least one); the perimeter the façades over the storeys' height. Floor
// edges: the perimeter at every storey but the first, and under a floor over the air; the roof and the
// ground slab: the perimeter, where there are such elements; corners: four a storey; openings: the
// contour of each (four sides of its area as a square).
double psiLReferencia(const GeometriaPuentes& g, const General& d) {
  const double planta = std::max({g.cubiertas, g.suelosAire, g.suelosTerreno});
  const double plantas = planta > 0.0 ? std::max(1.0, d.superficie / planta) : 1.0;
  const double altura = plantas * d.altura;
  const double perimetro = altura > 0.0 ? g.fachadas / altura : 0.0;
  return psiReferencia("rimjoist") * perimetro * (plantas - 1.0 + (g.suelosAire > 0.0 ? 1.0 : 0.0)) +
         psiReferencia("parapet") * (g.cubiertas > 0.0 ? perimetro : 0.0) +
         psiReferencia("grade") * (g.suelosTerreno > 0.0 ? perimetro : 0.0) +
         psiReferencia("corner") * (g.fachadas > 0.0 ? 4.0 * altura : 0.0) +
         psiReferencia("fenestration") * g.contornoHuecos;
}

// How far an element's area may lie from its length × height × multiplier: the host writes the area
// with two decimals.
constexpr double kToleranciaDimensiones = 0.01;

// A dimension of an element or an opening as the add-on reads it: a number, or a text with "." as its
// decimal mark; none for anything else.
std::optional<double> dimension(const Valor& v) {
  if (v.esNumero()) return v.numero();
  if (v.esTexto()) return comun::formato::leerNumeroPunto(v.texto());
  if (v.esBytes()) return comun::formato::leerNumeroPunto(v.bytesCrudos());
  return std::nullopt;
}

// An element or an opening given by its length, height and multiplier has the area they make, which is
// what the add-on reads of it (its area is the rating's): one whose area lies farther from that product
// than the host's two decimals contradicts itself. Dimensions that are not all numbers leave the area
// alone.
template <class Que>
void comprobarDimensiones(double bruta, const Valor& longitudHost, const Valor& alturaHost, const Valor& multiplicadorHost,
                          const Que& que) {
  const auto longitud = dimension(longitudHost), altura = dimension(alturaHost), multiplicador = dimension(multiplicadorHost);
  if (!longitud || !altura || !multiplicador) return;
  const double producto = *longitud * *altura * *multiplicador;
  if (std::isfinite(producto) && std::abs(bruta - producto) <= kToleranciaDimensiones) return;
  throw DatosNoValidos(que() + ", " + comun::traducido("superficie") + ": " +
                       comun::traducidoCon("{} m², y su longitud × altura × multiplicador es {} × {} × {} = {} m²",
                                           {comun::formato::exactoParaMostrar(bruta),
                                            comun::formato::exactoParaMostrar(*longitud),
                                            comun::formato::exactoParaMostrar(*altura),
                                            comun::formato::exactoParaMostrar(*multiplicador),
                                            comun::formato::exactoParaMostrar(producto)}));
}

// Both buildings' sums in one pass over the envelope's elements. The reference building takes of each
// element its area, orientation, kind and contact alone: its U-values are the limits of its zone, its
// thermal bridges drawn from its envelope (psiLReferencia), its openings' solar properties the
// reference ones. The building's own bridges are none of its.
SumasEdificioYReferencia sumasEnvolvente(const Valor& envolvente, const General& d) {
  using Listado = filas::ListadoEnvolvente;
  using Cerramiento = filas::Cerramiento;
  using Puente = filas::PuenteTermico;
  const Valor& opacos =
      lista(posicion(envolvente, Listado::kCerramientos, kEnvolvente), enPalabras(comun::_N("Envolvente, cerramientos")));
  const Valor& huecos =
      lista(posicion(envolvente, Listado::kHuecos, kEnvolvente), enPalabras(comun::_N("Envolvente, huecos")));
  const Valor& puentes = lista(posicion(envolvente, Listado::kPuentesTermicos, kEnvolvente),
                               enPalabras(comun::_N("Envolvente, puentes térmicos")));
  // A reference to an element or a zone that is not there names it and who points at it, as every
  // reader of the file says it.
  if (const auto ausente = referenciaAusente(envolvente, Valor(), Valor())) throw DatosNoValidos(*ausente);
  SumasEnvolvente e, ref;
  GeometriaPuentes geometria;

  // Names are seen in the host's values where they are Unicode texts; byte texts are decoded once.
  std::deque<std::string> decodificados;
  const auto textoNombre = [&](const Valor& v) -> std::string_view {
    if (v.esTexto()) return v.texto();
    return decodificados.emplace_back(texto(v));
  };
  std::unordered_map<std::string_view, double> areaHuecosPorCerramiento;
  areaHuecosPorCerramiento.reserve(huecos.tamano());
  AtributoHost descripcion("descripcion"), cerramientoAsociado("cerramientoAsociado"), orientacion("orientacion"),
      longitud("longitud"), altura("altura"), multiplicador("multiplicador");
  AtributoLeido superficie(kSuperficieHueco), porcMarco(kPorcentajeMarco), Uvidrio(kUVidrio), Umarco(kUMarco),
      Gvidrio(kGVidrio), correctorFSInvierno(kCorrectorInvierno), correctorFSVerano(kCorrectorVerano);
  const double gReferencia = (1.0 - kMarcoReferencia) * Envolvente::tablasValores::factorSolarVidrio(kVidrioReferencia) *
                             kFactorNoPerpendicular;
  const comun::Lista& listaHuecos = huecos.elementos();
  for (std::size_t i = 0; i < listaHuecos.size(); ++i) {
    anticiparObjetosHost(listaHuecos, i);
    const Valor& h = listaHuecos[i];
    const Valor& nombre = descripcion.de(h);
    const auto dato = [&](AtributoLeido& a, const char* etiqueta) {
      return numero(a.de(h), [&] {
        return comun::traducido("Hueco") + " «" + texto(nombre) + "», " + comun::traducido(etiqueta);
      });
    };
    const double area = dato(superficie, comun::_N("superficie"));
    if (const Valor *l = longitud.siLoTiene(h), *a = altura.siLoTiene(h), *m = multiplicador.siLoTiene(h); l && a && m)
      comprobarDimensiones(area, *l, *a, *m, [&] { return comun::traducido("Hueco") + " «" + texto(nombre) + "»"; });
    const double porcentajeMarco = dato(porcMarco, comun::_N("porcentaje de marco")), fm = porcentajeMarco / 100.0;
    const double u = comun::transmitanciaHueco(dato(Uvidrio, comun::_N("U del vidrio")),
                                               dato(Umarco, comun::_N("U del marco")), porcentajeMarco);
    const double g = (1.0 - fm) * dato(Gvidrio, comun::_N("factor solar del vidrio")) * kFactorNoPerpendicular;
    e.UA_huecos += u * area;
    ref.UA_huecos += d.uReferencia.hueco * area;
    const std::string_view suyo = textoNombre(cerramientoAsociado.de(h));
    areaHuecosPorCerramiento[suyo] += area;
    geometria.contornoHuecos += 4.0 * std::sqrt(std::max(0.0, area));
    if (const auto* rad = radiacionDe(d.clima, texto(orientacion.de(h)))) {
      const auto [inv, ver] = radiacionEstaciones(*rad);
      e.solarInvierno += area * g * dato(correctorFSInvierno, comun::_N("corrector del factor solar de invierno")) * inv;
      e.solarVerano += area * g * dato(correctorFSVerano, comun::_N("corrector del factor solar de verano")) * ver;
      if (fm < 1.0) {
        ref.solarInvierno += area * gReferencia * inv;
        ref.solarVerano += area * gReferencia * ver;
      }
    }
  }

  bool envuelve = false;  // a wall, a roof or a floor
  for (const Valor& o : opacos.elementos()) {
    const std::string_view nombre =
        textoNombre(posicion(o, Cerramiento::kNombre, [] { return comun::traducido("Cerramiento"); }));
    const auto que = [&] { return comun::traducido("Cerramiento") + " «" + std::string(nombre) + "»"; };
    const std::string tipo = texto(posicion(o, Cerramiento::kTipo, que));
    const std::string contacto = texto(o[static_cast<long>(Cerramiento::indice(Cerramiento::kContacto, o.tamano()))]);
    comprobarTipoYContacto(tipo, contacto, que);
    const auto huecosCerramiento = areaHuecosPorCerramiento.find(nombre);
    const double bruta = leido(
        o, kSuperficieCerramiento, [&] { return que() + ", " + comun::traducido("superficie"); }, que);
    const double areaHuecos = huecosCerramiento == areaHuecosPorCerramiento.end() ? 0.0 : huecosCerramiento->second;
    // An element holds its openings: a gross area below theirs is a building that contradicts itself.
    if (areaHuecos > bruta * (1.0 + 1e-9))
      throw DatosNoValidos(que() + ", " + comun::traducido("superficie bruta") + ": " +
                           comun::traducidoCon("{} m², menor que los {} m² de sus huecos",
                                               {comun::formato::exactoParaMostrar(bruta),
                                                comun::formato::exactoParaMostrar(areaHuecos)}));
    // A row shorter than a party wall's (the common form without mode and concrete data) has no tail
    // of dimensions.
    if (o.tamano() >= Cerramiento::kPosiciones - 2) {
      const auto item = [&](long posicion) -> const Valor& { return o[static_cast<long>(Cerramiento::indice(posicion, o.tamano()))]; };
      comprobarDimensiones(bruta, item(Cerramiento::kLongitud), item(Cerramiento::kAltura), item(Cerramiento::kMultiplicador), que);
    }
    const double area = std::max(0.0, bruta - areaHuecos);
    envuelve = envuelve || tipo == "Fachada" || tipo == "Cubierta" || tipo == "Suelo";
    if (contacto == "aire" || contacto == "terreno") {
      double* enGeometria = tipo == "Fachada" && contacto == "aire" ? &geometria.fachadas
                            : tipo == "Cubierta" && contacto == "aire" ? &geometria.cubiertas
                            : tipo == "Suelo" ? (contacto == "aire" ? &geometria.suelosAire : &geometria.suelosTerreno)
                                              : nullptr;
      if (enGeometria) *enGeometria += std::max(0.0, bruta);
    }
    const double u = leido(o, kUCerramiento, [&] { return que() + ", U"; }, que);
    const double uRef = (tipo == "Suelo" || contacto == "terreno") ? d.uReferencia.terreno
                        : tipo == "Cubierta"                       ? d.uReferencia.cubierta
                                                                   : d.uReferencia.muro;
    // Outdoor air and the ground count whole; any other contact is a space between the building and
    // the outside, which halves the transfer.
    const double b = (contacto == "aire" || contacto == "terreno") ? 1.0 : 0.5;
    e.UA_cerr += b * u * area;
    ref.UA_cerr += b * uRef * area;
    if (contacto != "aire") continue;
    if (const auto* rad = radiacionDe(d.clima, texto(posicion(o, Cerramiento::kOrientacion, que)))) {
      const auto [inv, ver] = radiacionEstaciones(*rad);
      for (const auto& [sumas, uElemento] : {std::pair{&e, u}, std::pair{&ref, uRef}}) {
        const double f = kAbsortividadOpacos * kResistenciaSuperficialExterior * uElemento * area;
        sumas->solarInvierno += f * inv;
        sumas->solarVerano += f * ver;
      }
    }
  }
  // Partitions alone enclose nothing: no heat leaves such a building, and no letter could be earned.
  if (!envuelve)
    throw DatosNoValidos(comun::traducido("Envolvente, cerramientos") + ": " +
                         comun::traducido("no hay ninguna fachada, cubierta ni suelo"));
  for (const Valor& p : puentes.elementos()) {
    const Valor& nombre = posicion(p, Puente::kNombre, [] { return comun::traducido("Puente térmico"); });
    const auto que = [&] { return comun::traducido("Puente térmico") + " «" + texto(nombre) + "»"; };
    e.UA_PT += leido(p, kPsiPuente, [&] { return que() + ", " + comun::traducido("transmitancia lineal"); }, que) *
               leido(p, kLongitudPuente, [&] { return que() + ", " + comun::traducido("longitud"); }, que);
  }
  ref.UA_PT = psiLReferencia(geometria, d);
  return {e, ref};
}

// The building as the rating reads it: its general data, both buildings' envelope sums and, of the
// building itself, its energy contributions and generators.
struct Leido {
  General general;
  SumasEdificioYReferencia sumas;
  std::vector<Aportacion> contribuciones;
  std::vector<Generador> generadores;
};

Resultado balance(const Leido& leido, const SumasEnvolvente& sumas, bool edificioReferencia, bool terciario) {
  const General& d = leido.general;
  Resultado r;
  r.superficie = d.superficie;
  r.zonaClimatica = d.zonaClimatica;
  r.extrapeninsular = d.extrapeninsular;
  r.regionElectrica = d.regionElectrica;
  r.UA_cerr = sumas.UA_cerr;
  r.UA_huecos = sumas.UA_huecos;
  r.UA_PT = sumas.UA_PT;
  const Clima& c = d.clima;

  const double volumen = r.superficie * d.altura;
  r.Hve = kRhoCAire * d.renovaciones * volumen;
  r.renh = d.renovaciones * d.altura;
  const double H = r.UA_cerr + r.UA_huecos + r.UA_PT + r.Hve;
  const double ganancias = terciario ? kGananciasTerciario : kGananciasResidencial;
  const double capacidad = capacidadPorM2(d.masa) * r.superficie;

  // Heating: the winter as one period at 20 °C whose mean outdoor temperature gives its degree-days.
  r.demanda[kCal] = balanceCalefaccion({.H = H,
                                        .capacidad = capacidad,
                                        .interior = kConsignaInvierno,
                                        .exterior = kConsignaInvierno - c.gdInvierno / kDiasInvierno,
                                        .horas = kDiasInvierno * 24.0,
                                        .ganancias = ganancias * r.superficie * kDiasInvierno * 24.0 / 1000.0 +
                                                     sumas.solarInvierno})
                        .demanda;
  // Cooling: the summer mean outdoor temperature is 20 °C plus the summer degree-days per day.
  r.demanda[kRef] = balanceRefrigeracion({.H = H,
                                          .capacidad = capacidad,
                                          .interior = kConsignaVerano,
                                          .exterior = 20.0 + c.gdVerano / kDiasVerano,
                                          .horas = kDiasVerano * 24.0,
                                          .ganancias = ganancias * r.superficie * kDiasVerano * 24.0 / 1000.0 +
                                                       sumas.solarVerano})
                        .demanda;
  static_assert(kConsignaInvierno == 20.0, "the winter degree-days are to base 20 °C");

  r.demanda[kACS] = demandaBrutaACS(d.litrosDia);

  // Net demand: each energy contribution (list 6) takes its renewable percentage of the gross demand
  // of a service and the heat or cold it recovers for it (kWh); an empty cell is none.
  static const std::vector<Aportacion> kNinguna;
  const std::vector<Aportacion>& contribuciones = edificioReferencia ? kNinguna : leido.contribuciones;
  r.demandaNeta = demandaNeta(r.demanda, contribuciones);

  // Final energy: each generator takes its covered share of the net demand of each of its services;
  // what no generator covers goes to the reference generators.
  std::array<double, 3> cubierto{};
  if (!edificioReferencia) {
    for (const Generador& g : leido.generadores)
      for (int s = kACS; s <= kRef; ++s) {
        if (!g.sirve[s]) continue;
        r.consumos.push_back(
            {static_cast<Servicio>(s), g.combustible, g.fraccion[s] * r.demandaNeta[s] * 100.0 / g.rendimiento[s]});
        cubierto[s] += g.fraccion[s];
      }
  }
  for (int s = kACS; s <= kRef; ++s) {
    const double resto = std::max(0.0, 1.0 - cubierto[s]);
    if (resto <= 0.0 || r.demandaNeta[s] <= 0.0) continue;
    const bool frio = s == kRef;
    r.consumos.push_back({static_cast<Servicio>(s), frio ? kCombustibleReferenciaFrio : kCombustibleReferenciaCalor,
                          resto * r.demandaNeta[s] * 100.0 /
                              (frio ? kRendimientoReferenciaFrio : kRendimientoReferenciaCalor)});
  }

  // On-site electricity: what the month's use takes of it comes off the grid electricity of each
  // service, shared among that service's electric generators as their consumption.
  double generada = 0.0;
  for (const Aportacion& a : contribuciones) generada += a.electricidad;
  std::array<double, 3> red{};
  for (const Consumo& consumo : r.consumos)
    if (consumo.combustible == "Electricidad") red[consumo.servicio] += consumo.energiaFinal;
  const auto horizontal = c.radiacion.find("HZ");
  if (generada > 0.0 && horizontal != c.radiacion.end()) {
    r.electricidadInSitu = autoconsumo(generada, horizontal->second, red);
    for (Consumo& consumo : r.consumos)
      if (consumo.combustible == "Electricidad" && red[consumo.servicio] > 0.0)
        consumo.energiaFinal *= 1.0 - r.electricidadInSitu[consumo.servicio] / red[consumo.servicio];
  }
  return r;
}

// The zones of the building itself (those whose root is the building, not another zone) divide its
// floor: a useful area more than 1 % (and 0,01 m²) away from what they add up to is a building that
// contradicts itself. A building with no zones is one zone of its own; a zone whose area is no number
// counts for nothing.
void comprobarZonas(const Valor& envolvente, const General& d) {
  using Listado = filas::ListadoEnvolvente;
  if (envolvente.tamano() <= Listado::kZonas) return;
  double suma = 0.0;
  bool hayZonas = false;
  for (const Valor& z : lista(envolvente[Listado::kZonas], enPalabras(comun::_N("Envolvente, zonas"))).elementos())
    if (texto(atributo(z, "raiz")) == "Edificio Objeto")
      if (const auto s = numeroSiLoEs(lugar(z, kSuperficieZona, [] { return comun::traducido("Zona"); }))) {
        suma += *s;
        hayZonas = true;
      }
  if (hayZonas && std::abs(d.superficie - suma) > 0.01 * suma + 0.01) {
    const std::string util = comun::formato::exactoParaMostrar(d.superficie),
                      zonas = comun::formato::exactoParaMostrar(suma);
    throw DatosNoValidos(kDatosGenerales() + ", " + comun::traducido("superficie útil") + ": " +
                         (d.superficie > suma
                              ? comun::traducidoCon("{} m², más que los {} m² de sus zonas", {util, zonas})
                              : comun::traducidoCon("{} m², menos que los {} m² de sus zonas", {util, zonas})));
  }
}

// Every datum the balance takes, read once, and every check of the building's agreement with itself.
Leido leer(const Entrada& e) {
  Leido l;
  l.general = leerGeneral(e.datosGenerales);
  comprobarZonas(e.datosEnvolvente, l.general);
  l.sumas = sumasEnvolvente(e.datosEnvolvente, l.general);
  constexpr long kContribuciones = filas::ListadoInstalaciones::kContribuciones;
  if (lista(e.datosInstalaciones, enPalabras(comun::_N("Instalaciones"))).tamano() > kContribuciones)
    l.contribuciones = aportaciones(e.datosInstalaciones[kContribuciones]);
  constexpr long kZonas = filas::ListadoEnvolvente::kZonas;
  const Valor& zonas = e.datosEnvolvente.tamano() > kZonas ? e.datosEnvolvente[kZonas] : Valor::lista();
  l.generadores = generadores(e.datosInstalaciones, zonas, l.general.superficie, l.general.regionElectrica);
  return l;
}

}  // namespace

void comprobarEdificio(const Entrada& entrada) { leer(entrada); }

Resultados calcular(const Entrada& e) {
  const Leido l = leer(e);
  return {balance(l, l.sumas.edificio, false, e.terciario), balance(l, l.sumas.referencia, true, e.terciario)};
}

}  // namespace tesk::Calculos::motorCalificacion
