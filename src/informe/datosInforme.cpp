/*
 * Turns the report's data into JSON and back. Reading walks down the tree with a path that grows
 * at each step; a value's type is checked before it is taken, and the first fault throws an error
 * that names the path. Once the structure is filled, `validar` checks the rules that involve
 * several parts at once, so datosDeJson returns complete data or nothing. Writing uses the same
 * keys and leaves out the optional entries that the reader accepts as absent, so the two
 * directions must be changed together.
 */
#include "informe/datosInforme.h"

#include <charconv>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

using json = nlohmann::ordered_json;

namespace generadorInforme {

namespace {

// Does not return, which lets callers test, call it and then use the value without an else. A
// missing name gives "Datos del informe no válidos en datos.datosAdministrativos.nombre: falta".
[[noreturn]] void fallo(const std::string& ruta, const std::string& que) {
  throw comun::ErrorComplemento("Datos del informe no válidos en " + ruta + ": " + que);
}

// Returns a reference into `j`, valid while that document lives. A key that is present with null
// counts as found; whether null is acceptable is left to the reader that receives the value.
const json& entrada(const json& j, const std::string& clave, const std::string& ruta) {
  if (!j.is_object()) fallo(ruta, "se esperaba un diccionario");
  auto it = j.find(clave);
  if (it == j.end()) fallo(ruta + "." + clave, "falta");
  return *it;
}

// Null gets its own message, so that a result not yet computed can be told from a value of the
// wrong type. Whole numbers are accepted and converted to double.
double numero(const json& j, const std::string& ruta) {
  if (j.is_null()) fallo(ruta, "nulo donde se exige un número");
  if (!j.is_number()) fallo(ruta, "se esperaba un número");
  return j.get<double>();
}

// Null becomes an empty optional, while text or a boolean still fails through `numero`.
std::optional<double> numeroONulo(const json& j, const std::string& ruta) {
  if (j.is_null()) return std::nullopt;
  return numero(j, ruta);
}

std::string texto(const json& j, const std::string& ruta) {
  if (!j.is_string()) fallo(ruta, "se esperaba un texto");
  return j.get<std::string>();
}

// Strict: 0, 1 or "true" are refused.
bool logico(const json& j, const std::string& ruta) {
  if (!j.is_boolean()) fallo(ruta, "se esperaba verdadero o falso");
  return j.get<bool>();
}

// An empty list is accepted. A bad element is named by its position, as in
// "datos.datosEdificioOriginal.emisionesLimites[2]".
std::vector<double> lista(const json& j, const std::string& ruta) {
  if (!j.is_array()) fallo(ruta, "se esperaba una lista");
  std::vector<double> r;
  for (size_t i = 0; i < j.size(); ++i) r.push_back(numero(j[i], ruta + "[" + std::to_string(i) + "]"));
  return r;
}

// Reads a number out of an object key. from_chars ignores the locale and skips no leading blanks,
// and the entire text must be used up: "2" and "1.5" pass, while "1,5" stops at the comma and
// fails, as do "2a" and " 2".
double clave(const std::string& k, const std::string& ruta) {
  double x = 0.0;
  auto [p, ec] = std::from_chars(k.data(), k.data() + k.size(), x);
  if (k.empty() || ec != std::errc{} || p != k.data() + k.size()) fallo(ruta + "." + k, "la clave no es un número");
  return x;
}

// The member's name doubles as the JSON key: LEER_NUMERO(c, j, r, emisiones) reads "emisiones"
// into c.emisiones and reports faults at r + ".emisiones". Renaming a member therefore changes the
// format that is read, and the writers below spell their keys by hand and would not follow.
#define LEER_NUMERO(obj, j, ruta, campo) obj.campo = numero(entrada(j, #campo, ruta), ruta + "." #campo)
// The value may be null but the key must be there, which is why medidaAJson writes null for these
// instead of leaving them out.
#define LEER_NULO(obj, j, ruta, campo) obj.campo = numeroONulo(entrada(j, #campo, ruta), ruta + "." #campo)
#define LEER_TEXTO(obj, j, ruta, campo) obj.campo = texto(entrada(j, #campo, ruta), ruta + "." #campo)
#define LEER_LISTA(obj, j, ruta, campo) obj.campo = lista(entrada(j, #campo, ruta), ruta + "." #campo)

// The identification's rows by key; the name and the address required, the others "" when absent
// (data written before they were the report's).
constexpr std::pair<const char*, std::string DatosAdministrativosInforme::*> kIdentificacion[] = {
    {"nombre", &DatosAdministrativosInforme::nombre},
    {"direccion", &DatosAdministrativosInforme::direccion},
    {"municipio", &DatosAdministrativosInforme::municipio},
    {"codigoPostal", &DatosAdministrativosInforme::codigoPostal},
    {"provincia", &DatosAdministrativosInforme::provincia},
    {"comunidadAutonoma", &DatosAdministrativosInforme::comunidadAutonoma},
    {"zonaClimatica", &DatosAdministrativosInforme::zonaClimatica},
    {"anyoConstruccion", &DatosAdministrativosInforme::anyoConstruccion},
    {"normativaVigente", &DatosAdministrativosInforme::normativaVigente},
    {"referenciaCatastral", &DatosAdministrativosInforme::referenciaCatastral},
    {"procedimiento", &DatosAdministrativosInforme::procedimiento},
    {"foto", &DatosAdministrativosInforme::foto}};

// The two LEER_TEXTO lines enforce the required keys, and reject a `j` that is not an object
// before the loop searches it. The loop then reads the two again with the same result, since the
// table also serves aJson, which needs them all.
void leerIdentificacion(DatosAdministrativosInforme& d, const json& j, const std::string& r) {
  LEER_TEXTO(d, j, r, nombre);
  LEER_TEXTO(d, j, r, direccion);
  // An absent key leaves the member as it was; a key that is present must hold text, so null
  // fails.
  for (const auto& [clave, campo] : kIdentificacion)
    if (const auto it = j.find(clave); it != j.end()) d.*campo = texto(*it, r + "." + clave);
}

// All twelve keys are required and none may be null: the original building must have its ratings,
// whereas a measure may lack its results (see leerMedida).
void leerCalificaciones(Calificaciones& c, const json& j, const std::string& r) {
  LEER_NUMERO(c, j, r, enPrimNoRen);
  LEER_TEXTO(c, j, r, enPrimNoRenNota);
  LEER_LISTA(c, j, r, enPrimNoRenLimites);
  LEER_NUMERO(c, j, r, emisiones);
  LEER_TEXTO(c, j, r, emisionesNota);
  LEER_LISTA(c, j, r, emisionesLimites);
  LEER_NUMERO(c, j, r, ddaCal);
  LEER_TEXTO(c, j, r, ddaCalNota);
  LEER_LISTA(c, j, r, ddaCalLimites);
  LEER_NUMERO(c, j, r, ddaRef);
  LEER_TEXTO(c, j, r, ddaRefNota);
  LEER_LISTA(c, j, r, ddaRefLimites);
}

// Reads an object whose keys are names. Entries are stored in the order of the document, which
// ordered_json preserves, and so the report's rows can follow it. Each value is checked to be an
// object before `leerUno` gets it, so the callbacks need not repeat that test.
template <class T, class F>
MapaOrdenado<T> leerMapa(const json& j, const std::string& ruta, F leerUno) {
  if (!j.is_object()) fallo(ruta, "se esperaba un diccionario");
  MapaOrdenado<T> m;
  for (const auto& [k, v] : j.items()) {
    const std::string r = ruta + "." + k;
    if (!v.is_object()) fallo(r, "se esperaba un diccionario");
    m.poner(k, leerUno(v, r));
  }
  return m;
}

// Fills the three element lists of whatever has them, used for the original building and for each
// level. The three keys are required, but each list may be empty.
void leerListados(ListadosElementos& l, const json& j, const std::string& r) {
  l.listadoCerramientos = leerMapa<ElementoCerramiento>(entrada(j, "listadoCerramientos", r), r + ".listadoCerramientos",
                                                         [](const json& v, const std::string& rr) {
                                                           ElementoCerramiento e;
                                                           LEER_TEXTO(e, v, rr, tipo);
                                                           LEER_NUMERO(e, v, rr, U);
                                                           return e;
                                                         });
  l.listadoHuecos = leerMapa<ElementoHueco>(entrada(j, "listadoHuecos", r), r + ".listadoHuecos",
                                            [](const json& v, const std::string& rr) {
                                              ElementoHueco e;
                                              LEER_TEXTO(e, v, rr, cerramiento);
                                              LEER_NUMERO(e, v, rr, U);
                                              return e;
                                            });
  l.listadoPT = leerMapa<ElementoPuenteTermico>(entrada(j, "listadoPT", r), r + ".listadoPT",
                                                [](const json& v, const std::string& rr) {
                                                  ElementoPuenteTermico e;
                                                  LEER_TEXTO(e, v, rr, cerramiento);
                                                  LEER_NUMERO(e, v, rr, transmitanciaTermicaLineal);
                                                  LEER_NUMERO(e, v, rr, longitud);
                                                  return e;
                                                });
}

// Keeps the order of the list. Each entry needs its unit, price and quantity, and the finished
// item comes from precios::partida.
std::vector<complemento::precios::Partida> leerPartidas(const json& j, const std::string& ruta) {
  if (!j.is_array()) fallo(ruta, "se esperaba una lista");
  std::vector<complemento::precios::Partida> r;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string rr = ruta + "[" + std::to_string(i) + "]";
    if (!j[i].is_object()) fallo(rr, "se esperaba un diccionario");
    const std::string unidad = texto(entrada(j[i], "unidad", rr), rr + ".unidad");
    const auto u = complemento::precios::unidadDeClave(unidad);
    // Stops here on an unknown unit, because the optional is dereferenced in the next statement.
    if (!u) fallo(rr + ".unidad", "unidad desconocida «" + unidad + "»");
    r.push_back(complemento::precios::partida(*u, numero(entrada(j[i], "precio", rr), rr + ".precio"),
                                              numero(entrada(j[i], "cantidad", rr), rr + ".cantidad")));
  }
  return r;
}

// Tests for an object itself because leerPorNumero and datosDeJson pass it values they have not
// checked.
RegistroMedida leerMedida(const json& j, const std::string& r) {
  if (!j.is_object()) fallo(r, "se esperaba un diccionario");
  RegistroMedida m;
  LEER_TEXTO(m, j, r, nombre);
  LEER_TEXTO(m, j, r, tipo);
  // A text that names a known type is stored as the enumerated value; one that does not is kept as
  // written instead of failing. textoIntervencion turns either form back into text.
  const std::string intervencion = texto(entrada(j, "tipoIntervencion", r), r + ".tipoIntervencion");
  if (const auto conocida = complemento::tipoIntervencionDeTexto(intervencion))
    m.tipoIntervencion = *conocida;
  else
    m.tipoIntervencion = intervencion;
  LEER_NUMERO(m, j, r, presupuestoMedida);
  LEER_NUMERO(m, j, r, superficie);
  // Absent means no unit and is accepted; present but unknown is an error, so a misspelt unit is
  // not silently dropped.
  if (const auto it = j.find("unidadSuperficie"); it != j.end()) {
    const std::string unidad = texto(*it, r + ".unidadSuperficie");
    m.unidadSuperficie = complemento::precios::unidadDeClave(unidad);
    if (!m.unidadSuperficie) fallo(r + ".unidadSuperficie", "unidad desconocida «" + unidad + "»");
  }
  LEER_NUMERO(m, j, r, ratioCosteSuperficie);
  LEER_TEXTO(m, j, r, rangoCoste);
  // Without this key the measure simply has no cost items.
  if (const auto it = j.find("partidas"); it != j.end()) m.partidas = leerPartidas(*it, r + ".partidas");
  // These eight results may be null in a level's measures. For the sets in
  // diccConjuntosPorSeparado `validar` demands them later, so that rule is not applied here.
  LEER_NULO(m, j, r, enPrimNoRen);
  LEER_NULO(m, j, r, emisiones);
  LEER_NULO(m, j, r, ddaCal);
  LEER_NULO(m, j, r, ddaRef);
  LEER_NULO(m, j, r, porcEnPrimNoRen);
  LEER_NULO(m, j, r, porcEmisiones);
  LEER_NULO(m, j, r, porcDdaCal);
  LEER_NULO(m, j, r, porcDdaRef);
  LEER_TEXTO(m, j, r, enPrimNoRenNota);
  LEER_TEXTO(m, j, r, emisionesNota);
  LEER_TEXTO(m, j, r, ddaCalNota);
  LEER_TEXTO(m, j, r, ddaRefNota);
  LEER_LISTA(m, j, r, enPrimNoRenLimites);
  LEER_LISTA(m, j, r, emisionesLimites);
  LEER_LISTA(m, j, r, ddaCalLimites);
  LEER_LISTA(m, j, r, ddaRefLimites);
  m.esRenovable = logico(entrada(j, "esRenovable", r), r + ".esRenovable");
  LEER_NUMERO(m, j, r, enFinalACS);
  LEER_NUMERO(m, j, r, enFinalCal);
  LEER_NUMERO(m, j, r, enFinalRef);
  LEER_NULO(m, j, r, energiaElectricaGenerada);
  return m;
}

// Reads an object whose keys are numbers written as text. The std::map sorts by value, so "2"
// comes before "10" whatever the order in the document.
template <class T, class F>
std::map<double, T> leerPorNumero(const json& j, const std::string& ruta, F leerUno) {
  if (!j.is_object()) fallo(ruta, "se esperaba un diccionario");
  std::map<double, T> m;
  for (const auto& [k, v] : j.items()) {
    const double n = clave(k, ruta);
    // Different texts can be the same number: "1" and "1.0" both give 1.0. Without this test
    // emplace would quietly discard the second entry.
    if (m.count(n)) fallo(ruta + "." + k, "clave repetida");
    m.emplace(n, leerUno(v, ruta + "." + k));
  }
  return m;
}

// Two levels of names, service and then energy carrier, with a number at the end. leerMapa has
// already checked that each service is an object, so its items can be walked directly.
VectorEnergetico leerVector(const json& j, const std::string& ruta) {
  return leerMapa<MapaOrdenado<double>>(j, ruta, [](const json& servicio, const std::string& r) {
    MapaOrdenado<double> m;
    for (const auto& [vector, valor] : servicio.items()) m.poner(vector, numero(valor, r + "." + vector));
    return m;
  });
}

// The counterpart of leerCalificaciones. Its keys have to match the member names, because the
// reader derives its keys from them.
json calificacionesAJson(const Calificaciones& c) {
  return json{{"enPrimNoRen", c.enPrimNoRen},   {"enPrimNoRenNota", c.enPrimNoRenNota},
              {"enPrimNoRenLimites", c.enPrimNoRenLimites},
              {"emisiones", c.emisiones},       {"emisionesNota", c.emisionesNota},
              {"emisionesLimites", c.emisionesLimites},
              {"ddaCal", c.ddaCal},             {"ddaCalNota", c.ddaCalNota},
              {"ddaCalLimites", c.ddaCalLimites},
              {"ddaRef", c.ddaRef},             {"ddaRefNota", c.ddaRefNota},
              {"ddaRefLimites", c.ddaRefLimites}};
}

// Both branches are made json explicitly, since a conditional needs one common type. An empty
// optional is written as null and so keeps its key.
json nuloOAJson(const std::optional<double>& x) { return x ? json(*x) : json(nullptr); }

std::string textoIntervencion(const Intervencion& i) {
  if (const auto* conocida = std::get_if<complemento::TipoIntervencion>(&i)) return complemento::texto(*conocida);
  return std::get<std::string>(i);
}

// Writes what leerMedida reads. The key "partidas" is written even when the list is empty, as an
// empty array, which the reader takes back as no items.
json medidaAJson(const RegistroMedida& m) {
  json partidas = json::array();
  for (const auto& p : m.partidas)
    partidas.push_back(json{{"unidad", complemento::precios::clave(p.unidad)}, {"precio", p.precio}, {"cantidad", p.cantidad}});
  json j{{"nombre", m.nombre},
          {"tipo", m.tipo},
          {"tipoIntervencion", textoIntervencion(m.tipoIntervencion)},
          {"presupuestoMedida", m.presupuestoMedida},
          {"superficie", m.superficie},
          {"ratioCosteSuperficie", m.ratioCosteSuperficie},
          {"rangoCoste", m.rangoCoste},
          {"partidas", std::move(partidas)},
          {"enPrimNoRen", nuloOAJson(m.enPrimNoRen)},
          {"emisiones", nuloOAJson(m.emisiones)},
          {"ddaCal", nuloOAJson(m.ddaCal)},
          {"ddaRef", nuloOAJson(m.ddaRef)},
          {"porcEnPrimNoRen", nuloOAJson(m.porcEnPrimNoRen)},
          {"porcEmisiones", nuloOAJson(m.porcEmisiones)},
          {"porcDdaCal", nuloOAJson(m.porcDdaCal)},
          {"porcDdaRef", nuloOAJson(m.porcDdaRef)},
          {"enPrimNoRenNota", m.enPrimNoRenNota},
          {"emisionesNota", m.emisionesNota},
          {"ddaCalNota", m.ddaCalNota},
          {"ddaRefNota", m.ddaRefNota},
          {"enPrimNoRenLimites", m.enPrimNoRenLimites},
          {"emisionesLimites", m.emisionesLimites},
          {"ddaCalLimites", m.ddaCalLimites},
          {"ddaRefLimites", m.ddaRefLimites},
          {"esRenovable", m.esRenovable},
          {"enFinalACS", m.enFinalACS},
          {"enFinalCal", m.enFinalCal},
          {"enFinalRef", m.enFinalRef},
          {"energiaElectricaGenerada", nuloOAJson(m.energiaElectricaGenerada)}};
  // Left out when unset: the reader accepts an absent unit but would refuse null, because it
  // expects text.
  if (m.unidadSuperficie) j["unidadSuperficie"] = complemento::precios::clave(*m.unidadSuperficie);
  return j;
}

// Adds three keys to an object that already holds others.
void listadosAJson(json& j, const ListadosElementos& l) {
  // Started as empty objects on purpose of the format: a default json is null, and leerListados
  // would reject null for an empty list.
  json c = json::object(), h = json::object(), p = json::object();
  for (const auto& [k, e] : l.listadoCerramientos) c[k] = json{{"tipo", e.tipo}, {"U", e.U}};
  for (const auto& [k, e] : l.listadoHuecos) h[k] = json{{"cerramiento", e.cerramiento}, {"U", e.U}};
  for (const auto& [k, e] : l.listadoPT)
    p[k] = json{{"cerramiento", e.cerramiento},
                {"transmitanciaTermicaLineal", e.transmitanciaTermicaLineal},
                {"longitud", e.longitud}};
  j["listadoCerramientos"] = std::move(c);
  j["listadoHuecos"] = std::move(h);
  j["listadoPT"] = std::move(p);
}

// A vector without services becomes {} and not null, and a service without carriers likewise, as
// leerVector needs objects at both levels.
json vectorAJson(const VectorEnergetico& v) {
  json j = json::object();
  for (const auto& [servicio, vectores] : v) {
    json s = json::object();
    for (const auto& [vector, valor] : vectores) s[vector] = valor;
    j[servicio] = std::move(s);
  }
  return j;
}

// One form of text for the numeric keys, shared by the level keys, the measure keys and the paths
// that `validar` reports.
std::string textoClave(double k) { return comun::formato::textoFlotanteExacto(k); }

// A part of the data in the plan's own form (modeloComplemento/planNiveles), its fault named by its path.
template <class Leer>
auto delPlan(const Leer& leer) {
  // Catches just ErrorComplemento, to put the usual opening before its message; other exceptions
  // pass through unchanged.
  try {
    return leer();
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento(std::string("Datos del informe no válidos en ") + e.what());
  }
}

}  // namespace

// Checks what the readers cannot see while they take one value at a time, and stops at the first
// fault. It takes a finished Datos, so data that never was JSON can be checked too. No levels and
// no separate sets at all are accepted.
void validar(const Datos& datos) {
  for (const auto& [k, nivel] : datos.diccEscenarios) {
    const std::string r = "datos.diccEscenarios." + textoClave(k);
    if (nivel.listadoMedidas.empty()) fallo(r + ".listadoMedidas", "un nivel sin medidas");
    for (const auto& [servicio, vectores] : nivel.vectorEnergetico) {
      // Each service present must state both of these carriers, even if the amount is zero.
      // `buscar` gives a pointer that is null when the key is missing, so a stored 0.0 counts as
      // present.
      for (const char* exigido : {"Electricidad", "GasNatural"})
        if (!vectores.buscar(exigido)) fallo(r + ".vectorEnergetico." + servicio + "." + exigido, "falta");
      const auto* ahorros = nivel.vectorEnergeticoAhorros.buscar(servicio);
      if (!ahorros) fallo(r + ".vectorEnergeticoAhorros." + servicio, "falta");
      // The savings must cover each service and carrier of the consumption, so the two can be
      // looked up side by side. The check runs one way: extra entries among the savings are not
      // reported.
      for (const auto& [vector, _] : vectores)
        if (!ahorros->buscar(vector)) fallo(r + ".vectorEnergeticoAhorros." + servicio + "." + vector, "falta");
    }
  }
  for (size_t i = 0; i < datos.diccConjuntosPorSeparado.size(); ++i) {
    const auto& m = datos.diccConjuntosPorSeparado[i].medida;
    const std::string r = "datos.diccConjuntosPorSeparado[" + std::to_string(i) + "]";
    // Pairs each name with a pointer to the optional, so one loop can test all eight and name the
    // one at fault. `!*valor` asks whether the optional is empty, hence a result of 0.0 passes.
    const std::pair<const char*, const std::optional<double>*> exigidos[] = {
        {"enPrimNoRen", &m.enPrimNoRen},         {"emisiones", &m.emisiones},
        {"ddaCal", &m.ddaCal},                   {"ddaRef", &m.ddaRef},
        {"porcEnPrimNoRen", &m.porcEnPrimNoRen}, {"porcEmisiones", &m.porcEmisiones},
        {"porcDdaCal", &m.porcDdaCal},           {"porcDdaRef", &m.porcDdaRef}};
    for (const auto& [nombre, valor] : exigidos)
      if (!*valor) fallo(r + "." + nombre, "nulo donde se exige un número");
  }
}

// Builds everything in a local object and validates it before returning, so a fault anywhere
// leaves the caller with the exception and no half-filled data.
Datos datosDeJson(const json& j) {
  const std::string r = "datos";
  Datos d;
  leerIdentificacion(d.datosAdministrativos, entrada(j, "datosAdministrativos", r), r + ".datosAdministrativos");
  const json& original = entrada(j, "datosEdificioOriginal", r);
  leerCalificaciones(d.datosEdificioOriginal, original, r + ".datosEdificioOriginal");
  leerListados(d.datosEdificioOriginal, original, r + ".datosEdificioOriginal");
  // Absent and null both leave these three unset. The calls above have already rejected an
  // `original` that is not an object, and `contains` guards the lookup, since indexing a const
  // json needs an existing key.
  for (auto [nombre, campo] : {std::pair{"enFinalACS", &EdificioOriginal::enFinalACS},
                               std::pair{"enFinalCal", &EdificioOriginal::enFinalCal},
                               std::pair{"enFinalRef", &EdificioOriginal::enFinalRef}})
    if (original.contains(nombre))
      d.datosEdificioOriginal.*campo = numeroONulo(original[nombre], r + ".datosEdificioOriginal." + nombre);
  d.diccEscenarios = leerPorNumero<Nivel>(entrada(j, "diccEscenarios", r), r + ".diccEscenarios",
                                          [](const json& v, const std::string& rr) {
                                            // leerPorNumero hands over its values unchecked,
                                            // unlike leerMapa, so the test is made here.
                                            if (!v.is_object()) fallo(rr, "se esperaba un diccionario");
                                            Nivel n;
                                            n.listadoMedidas = leerPorNumero<RegistroMedida>(
                                                entrada(v, "listadoMedidas", rr), rr + ".listadoMedidas", leerMedida);
                                            n.tieneEnergiaRenovable = logico(entrada(v, "tieneEnergiaRenovable", rr),
                                                                             rr + ".tieneEnergiaRenovable");
                                            n.vectorEnergetico =
                                                leerVector(entrada(v, "vectorEnergetico", rr), rr + ".vectorEnergetico");
                                            n.vectorEnergeticoAhorros = leerVector(
                                                entrada(v, "vectorEnergeticoAhorros", rr), rr + ".vectorEnergeticoAhorros");
                                            leerListados(n, v, rr);
                                            // A level without this key, or with null in it, has no
                                            // payback figure; aJson then omits the key.
                                            if (v.contains("retornoInversion"))
                                              n.retornoInversion =
                                                  numeroONulo(v["retornoInversion"], rr + ".retornoInversion");
                                            return n;
                                          });
  const json& separados = entrada(j, "diccConjuntosPorSeparado", r);
  if (!separados.is_array()) fallo(r + ".diccConjuntosPorSeparado", "se esperaba una lista");
  // Each element is a pair: the name of the set, then an object with "listadoMedidas" and perhaps
  // "nivel". The array and its size are checked before par[0] and par[1] are touched.
  for (size_t i = 0; i < separados.size(); ++i) {
    const std::string rr = r + ".diccConjuntosPorSeparado[" + std::to_string(i) + "]";
    const json& par = separados[i];
    if (!par.is_array() || par.size() != 2) fallo(rr, "se esperaba un par");
    const json& medidas = entrada(par[1], "listadoMedidas", rr + "[1]");
    if (!medidas.is_object() || medidas.empty()) fallo(rr + "[1].listadoMedidas", "se esperaba un diccionario con una medida");
    ConjuntoPorSeparado c;
    // A name that is not text is kept as its JSON text, so 3 becomes "3" and [1,2] becomes
    // "[1,2]". On writing it comes out as a string.
    c.nombre = par[0].is_string() ? par[0].get<std::string>() : par[0].dump();
    // Just the first measure is taken, and its key serves only for the error path. Further
    // measures in the object are ignored, and the test above guarantees there is a first one.
    c.medida = leerMedida(medidas.begin().value(), rr + "[1].listadoMedidas." + medidas.begin().key());
    // Optional, but null is refused: a set without a level must leave the key out.
    if (par[1].contains("nivel")) c.nivel = numero(par[1]["nivel"], rr + "[1].nivel");
    d.diccConjuntosPorSeparado.push_back(std::move(c));
  }
  // The plan and the chart points may both be absent, and their members then stay unset. Their own
  // readers get the full path so that faults inside them are located as elsewhere.
  if (const auto p = j.find("planNiveles"); p != j.end())
    d.planNiveles = delPlan([&] { return externos::plan::nivelesDeJson(*p, r + ".planNiveles"); });
  if (const auto g = j.find("graficaConjuntos"); g != j.end())
    d.graficaConjuntos = delPlan([&] { return externos::plan::puntosDeJson(*g, r + ".graficaConjuntos"); });
  // Comes last because it compares parts that have to be complete, such as the consumption and the
  // savings of a level.
  validar(d);
  return d;
}

// The inverse of datosDeJson. It does not validate, so incomplete data is written as it stands and
// would be refused on reading back.
json aJson(const Datos& d) {
  json j;
  json identificacion = json::object();
  // Writes the identification keys from the shared table, empty texts included, so a value that
  // was absent on reading comes back as "".
  for (const auto& [clave, campo] : kIdentificacion) identificacion[clave] = d.datosAdministrativos.*campo;
  j["datosAdministrativos"] = std::move(identificacion);
  json original = calificacionesAJson(d.datosEdificioOriginal);
  listadosAJson(original, d.datosEdificioOriginal);
  // Unset values are omitted here, although the reader would take null as well.
  for (auto [nombre, campo] : {std::pair{"enFinalACS", &EdificioOriginal::enFinalACS},
                               std::pair{"enFinalCal", &EdificioOriginal::enFinalCal},
                               std::pair{"enFinalRef", &EdificioOriginal::enFinalRef}})
    if (d.datosEdificioOriginal.*campo) original[nombre] = *(d.datosEdificioOriginal.*campo);
  j["datosEdificioOriginal"] = std::move(original);
  json escenarios = json::object();
  for (const auto& [k, n] : d.diccEscenarios) {
    json medidas = json::object();
    // The numeric keys become text again, and leerPorNumero parses them back with `clave`.
    for (const auto& [km, m] : n.listadoMedidas) medidas[textoClave(km)] = medidaAJson(m);
    json nivel{{"listadoMedidas", std::move(medidas)},
               {"tieneEnergiaRenovable", n.tieneEnergiaRenovable},
               {"vectorEnergetico", vectorAJson(n.vectorEnergetico)},
               {"vectorEnergeticoAhorros", vectorAJson(n.vectorEnergeticoAhorros)}};
    listadosAJson(nivel, n);
    if (n.retornoInversion) nivel["retornoInversion"] = *n.retornoInversion;
    escenarios[textoClave(k)] = std::move(nivel);
  }
  j["diccEscenarios"] = std::move(escenarios);
  json separados = json::array();
  for (const auto& c : d.diccConjuntosPorSeparado) {
    // The key "1" is arbitrary: the measure's original key was not kept, and the reader takes the
    // first entry whatever it is called.
    json conjunto{{"listadoMedidas", json{{"1", medidaAJson(c.medida)}}}};
    if (c.nivel) conjunto["nivel"] = *c.nivel;
    separados.push_back(json::array({c.nombre, std::move(conjunto)}));
  }
  j["diccConjuntosPorSeparado"] = std::move(separados);
  if (d.planNiveles) j["planNiveles"] = externos::plan::nivelesAJson(*d.planNiveles);
  if (d.graficaConjuntos) j["graficaConjuntos"] = externos::plan::aJson(*d.graficaConjuntos);
  return j;
}

}  // namespace generadorInforme
