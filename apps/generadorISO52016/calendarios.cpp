/*
 * Builds usage calendars and hourly internal-gain schedules from a residential JSON profile and a
 * few fixed tertiary service patterns. Both outputs start from a week of seven daily profiles,
 * Monday first. For calendars, the week is folded into dated periods, which are then flattened
 * into three lists of records linked by running keys; for gains, the week is unrolled hour by hour
 * over the year. Periods should enter through the adding methods, which split a span that crosses
 * the new year, because the final listing rejects such a span.
 */
#include "calendarios.h"

#include <cmath>
#include <fstream>
#include <tuple>
#include <nlohmann/json.hpp>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace generadorISO52016 {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

namespace {

constexpr std::array<bool, 7> todos{true, true, true, true, true, true, true};
// Occupancy and equipment W/m² of the tertiary intensity levels.
const std::pair<const char*, double> intensidades[] = {{"Baja", 2.0}, {"Media", 6.0}, {"Alta", 10.0}};
constexpr const char* horasTerciarias[] = {"8h", "12h", "16h", "24h"};

// Zero-based day number in a leap year: 1 March is 60 + 1 - 1 = 60 and 31 December is 365. It
// serves only to compare dates; mes must be 1 to 12, as it indexes the table unchecked.
int diaDe2016(int dia, int mes) {
  static constexpr int inicioMes[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  return inicioMes[mes - 1] + dia - 1;
}

PerfilDiario constante(double v) {
  PerfilDiario p;
  p.fill(v);
  return p;
}

// `resto` but in the hour ranges [desde, hasta), which take their value.
PerfilDiario tramos(double resto, std::initializer_list<std::tuple<int, int, double>> rangos) {
  // Ranges are written in order, so a later one wins where two overlap; hasta may be 24 at most,
  // since the index is not checked.
  PerfilDiario p = constante(resto);
  for (const auto& [desde, hasta, valor] : rangos)
    for (int h = desde; h < hasta; ++h) p[static_cast<std::size_t>(h)] = valor;
  return p;
}

// The tertiary week of an hours kind: Monday to Friday, Saturday with the morning service (the 8h
// working day itself) and Sunday without service.
std::array<PerfilDiario, 7> semanaTerciaria(const std::string& horas, double enServicio, double fuera) {
  // Hours 6 to 13 are in service, eight in all. This is also the weekday profile of any hours text
  // not matched below, 8h included.
  const PerfilDiario manana = tramos(fuera, {{6, 14, enServicio}});
  PerfilDiario laborable = manana;
  // 12h adds hours 16 to 19 to the morning, 8 + 4. Even for 24h only the weekdays change: Saturday
  // keeps the morning and Sunday stays out of service.
  if (horas == "12h") laborable = tramos(fuera, {{6, 14, enServicio}, {16, 20, enServicio}});
  else if (horas == "16h") laborable = tramos(fuera, {{6, 22, enServicio}});
  else if (horas == "24h") laborable = constante(enServicio);
  const PerfilDiario domingo = constante(fuera);
  return {laborable, laborable, laborable, laborable, laborable, manana, domingo};
}

PerfilDiario perfilJson(const nlohmann::json& lista) {
  PerfilDiario p;
  // The array test is needed because a JSON object with 24 members would pass the size test too.
  if (!lista.is_array() || lista.size() != p.size())
    throw ErrorComplemento("El perfil residencial no tiene 24 valores horarios");
  for (std::size_t h = 0; h < p.size(); ++h) p[h] = lista[h].get<double>();
  return p;
}

// Weekday, Saturday, holiday (Sunday) profiles of the residential file.
std::array<PerfilDiario, 7> semanaResidencial(const nlohmann::json& porTipoDeDia) {
  const PerfilDiario laborable = perfilJson(porTipoDeDia.at("weekday"));
  const PerfilDiario sabado = perfilJson(porTipoDeDia.at("saturday"));
  const PerfilDiario festivo = perfilJson(porTipoDeDia.at("holiday"));
  return {laborable, laborable, laborable, laborable, laborable, sabado, festivo};
}

DefinicionCalendario semanal(std::string nombre, std::string tipo, const std::array<PerfilDiario, 7>& semana) {
  DefinicionCalendario c{std::move(nombre), std::move(tipo), {}};
  c.anadirSemana(semana);
  return c;
}

// Winter (1 October to 31 May) and summer (1 June to 30 September) of the residential thermostats.
DefinicionCalendario estacional(std::string nombre, std::string tipo, const PerfilDiario& invierno,
                                const PerfilDiario& verano) {
  DefinicionCalendario c{std::move(nombre), std::move(tipo), {}};
  // anadir splits the winter in two, so the calendar holds three periods: October to December,
  // January to May, and June to September. Together they cover each day once.
  c.anadir(1, 10, 31, 5, todos, invierno);
  c.anadir(1, 6, 30, 9, todos, verano);
  return c;
}

nlohmann::json perfilResidencial(const std::filesystem::path& datos) {
  const auto ruta = datos / "perfiles" / "cte_residential_profile.json";
  std::ifstream entrada(ruta);
  if (!entrada) throw ErrorComplemento("No se puede abrir " + ruta.string());
  return nlohmann::json::parse(entrada);
}

// The rows of a week (Monday first) of gains and lighting shares, repeated over the 365-day year with
// December again before it.
std::string cargasHorarias(const std::array<PerfilDiario, 7>& ganancias, const std::array<PerfilDiario, 7>& iluminacion) {
  constexpr int dias = 365, diasCalentamiento = 31;
  // Rounding keeps the floating-point residue of the sums out of the text: 0.1 + 0.2 is written as
  // 0.3.
  const auto redondea = [](double x) { return std::round(x * 1e4) / 1e4; };
  nlohmann::json filas = nlohmann::json::array();
  for (int k = 0; k < dias + diasCalentamiento; ++k) {
    // The year is wrapped before the weekday is taken. k = 0 gives day 334, 1 December, and 334 %
    // 7 = 5, a Saturday; k = 30 gives day 364, a Monday, and k = 31 gives day 0, a Monday again.
    const auto d = static_cast<std::size_t>((k + dias - diasCalentamiento) % dias % 7);
    for (std::size_t h = 0; h < 24; ++h)
      filas.push_back(nlohmann::json::array({redondea(ganancias[d][h]), redondea(iluminacion[d][h])}));
  }
  return filas.dump() + "\n";
}

std::array<PerfilDiario, 7> suma(const std::array<PerfilDiario, 7>& a, const std::array<PerfilDiario, 7>& b) {
  std::array<PerfilDiario, 7> r = a;
  for (std::size_t d = 0; d < 7; ++d)
    for (std::size_t h = 0; h < 24; ++h) r[d][h] += b[d][h];
  return r;
}

}  // namespace

void DefinicionCalendario::anadir(int diaDesde, int mesDesde, int diaHasta, int mesHasta, std::array<bool, 7> dias,
                                  const PerfilDiario& perfil) {
  // 1 October to 31 May compares 151 with 274 and is split. The autumn part goes in first, so in
  // an empty calendar it becomes the period that listasCalendarios marks as default.
  if (diaDe2016(diaHasta, mesHasta) < diaDe2016(diaDesde, mesDesde)) {
    periodos.push_back({diaDesde, mesDesde, 31, 12, dias, perfil});
    periodos.push_back({1, 1, diaHasta, mesHasta, dias, perfil});
  } else {
    periodos.push_back({diaDesde, mesDesde, diaHasta, mesHasta, dias, perfil});
  }
}

void DefinicionCalendario::anadirSemana(const std::array<PerfilDiario, 7>& porDia) {
  // Marks the weekdays already covered, so each one lands in exactly one period.
  std::array<bool, 7> hecho{};
  for (std::size_t d = 0; d < 7; ++d) {
    if (hecho[d]) continue;
    std::array<bool, 7> dias{};
    // Starting at d is enough: an earlier day with this profile would already have marked d.
    // Profiles match only when all 24 values are exactly equal. The 8h week gives two periods,
    // Monday to Saturday and Sunday; the 12h week gives three.
    for (std::size_t o = d; o < 7; ++o)
      if (porDia[o] == porDia[d]) dias[o] = hecho[o] = true;
    anadir(1, 1, 31, 12, dias, porDia[d]);
  }
}

// Six residential calendars come first, then six per hours kind, plus the lighting and equipment
// pairs: none for 8h, three each for 12h and 16h, two for 24h. That makes 6 + 24 + 16 = 46.
// listasCalendarios numbers them by position, so the order decides their keys.
std::vector<DefinicionCalendario> definirCalendarios(const std::filesystem::path& datos) {
  const nlohmann::json perfil = perfilResidencial(datos);

  // Thermostats: 0 is a heating hour without heating, 100 a cooling hour without cooling.
  constexpr double sinCalefaccion = 0.0, sinRefrigeracion = 100.0;
  std::vector<DefinicionCalendario> r;
  r.push_back(estacional("Temp Consigna Calefacción", "calefaccion", tramos(17.0, {{7, 23, 20.0}}),
                         constante(sinCalefaccion)));
  // In summer no range covers 7 to 15, so those hours keep 100, without cooling.
  r.push_back(estacional("Temp Consigna Refrigeración", "refrigeracion", constante(sinRefrigeracion),
                         tramos(sinRefrigeracion, {{0, 7, 27.0}, {15, 23, 25.0}, {23, 24, 27.0}})));
  std::array<PerfilDiario, 7> siempre100;
  siempre100.fill(constante(100.0));
  r.push_back(semanal("Ventilación residencial", "ventilacion", siempre100));
  r.push_back(semanal("Ocupación sensible", "ocupacionSensible",
                      semanaResidencial(perfil.at("occupancy").at("sensible_W_per_m2_derived"))));
  r.push_back(semanal("Iluminación", "iluminacion", semanaResidencial(perfil.at("lighting").at("W_per_m2_derived"))));
  r.push_back(semanal("Equipos", "equipos", semanaResidencial(perfil.at("equipment").at("W_per_m2_derived"))));

  // The conversion to std::string matters: with a bare const char* the == tests below would
  // compare pointers, and adding it to a literal would not compile.
  for (const std::string horas : horasTerciarias) {
    r.push_back(semanal("Temp Consigna Calefacción " + horas, "calefaccion", semanaTerciaria(horas, 20.0, sinCalefaccion)));
    // The 8h cooling calendar is looked up by this very name.
    r.push_back(semanal((horas == "8h" ? "Temp Consigna Rerigeración " : "Temp Consigna Refrigeración ") + horas,
                        "refrigeracion", semanaTerciaria(horas, 25.0, sinRefrigeracion)));
    r.push_back(semanal("Ventilación " + horas, "ventilacion", semanaTerciaria(horas, 100.0, 0.0)));
    for (const auto& [nivel, potencia] : intensidades) {
      r.push_back(semanal("Ocupación sensible " + horas + " " + nivel, "ocupacionSensible",
                          semanaTerciaria(horas, potencia, 0.0)));
      // 8h buildings use the 12h lighting and equipment calendars, 24h high intensity its occupancy one.
      if (horas == "8h" || (horas == "24h" && std::string(nivel) == "Alta")) continue;
      // Lighting is a share of 1.0 at each level, so these calendars differ only in name within an
      // hours kind.
      r.push_back(semanal("Iluminación " + horas + " " + nivel, "iluminacion", semanaTerciaria(horas, 1.0, 0.0)));
      r.push_back(semanal("Equipos " + horas + " " + nivel, "equipos", semanaTerciaria(horas, potencia, 0.0)));
    }
  }
  return r;
}

std::vector<std::pair<std::string, std::string>> cargasInternasHorarias(const std::filesystem::path& datos) {
  const nlohmann::json perfil = perfilResidencial(datos);
  std::array<PerfilDiario, 7> sinIluminacion;
  sinIluminacion.fill(constante(0.0));
  // Residential buildings get no lighting power density: their lighting is among the gains.
  const auto residencial =
      suma(suma(semanaResidencial(perfil.at("occupancy").at("sensible_W_per_m2_derived")),
                semanaResidencial(perfil.at("lighting").at("W_per_m2_derived"))),
           semanaResidencial(perfil.at("equipment").at("W_per_m2_derived")));
  // With 4 hours kinds by 3 levels after this one, 13 schedules result. The factor 2.0 below
  // stands for occupancy plus equipment, which share the level's power: Media gives 12 W/m² in
  // service.
  std::vector<std::pair<std::string, std::string>> r{{"cargasInternasResidencial", cargasHorarias(residencial, sinIluminacion)}};
  // Tertiary: occupancy and equipment of the level, and all the lighting, in the service hours.
  for (const std::string horas : horasTerciarias)
    for (const auto& [nivel, potencia] : intensidades)
      r.emplace_back("cargasInternasIntensidad " + std::string(nivel) + " - " + horas,
                     cargasHorarias(semanaTerciaria(horas, 2.0 * potencia, 0.0), semanaTerciaria(horas, 1.0, 0.0)));
  return r;
}

std::array<Valor, 3> listasCalendarios(const std::vector<DefinicionCalendario>& calendarios) {
  Valor listaCalendarios = Valor::lista(), listaAnuales = Valor::lista(), listaDiarios = Valor::lista();
  const auto registro = [](long pk, Diccionario campos) {
    return Valor::diccionario(Diccionario{{Valor("pk"), Valor(pk)}, {Valor("fields"), Valor::diccionario(std::move(campos))}});
  };
  static const char* const nombresDias[] = {"lunes", "martes", "miercoles", "jueves", "viernes", "sabado", "domingo"};
  // Each list counts its keys from 1. A record takes its number before its children are built, so
  // pkCalendario and pkAnual hold the parent's key when the inner loops store it.
  long pkCalendario = 0, pkAnual = 0, pkDiario = 0;
  for (const auto& c : calendarios) {
    listaCalendarios.elementosLista().push_back(registro(++pkCalendario, {{Valor("nombre"), Valor(c.nombre)},
                                                                          {Valor("proyecto"), Valor()},
                                                                          {Valor("tipoCalendario"), Valor(c.tipoCalendario)},
                                                                          {Valor("soloLectura"), Valor(true)}}));
    bool primero = true;
    for (const auto& p : c.periodos) {
      // periodos can be filled directly, without anadir and its split, so the order of the dates
      // is checked again here.
      if (diaDe2016(p.diaHasta, p.mesHasta) < diaDe2016(p.diaDesde, p.mesDesde))
        throw ErrorComplemento("El calendario " + c.nombre + " tiene un periodo que cruza el cambio de año (" +
                               std::to_string(p.diaDesde) + "/" + std::to_string(p.mesDesde) + " a " +
                               std::to_string(p.diaHasta) + "/" + std::to_string(p.mesHasta) + ")");
      Diccionario campos{{Valor("calendario"), Valor(pkCalendario)},
                         {Valor("diaDesde"), Valor(p.diaDesde)},
                         {Valor("mesDesde"), Valor(p.mesDesde)},
                         {Valor("diaHasta"), Valor(p.diaHasta)},
                         {Valor("mesHasta"), Valor(p.mesHasta)},
                         {Valor("esElPeriodoPorDefecto"), Valor(primero)}};
      for (std::size_t d = 0; d < 7; ++d) campos.asignar(Valor(nombresDias[d]), Valor(p.dias[d]));
      campos.asignar(Valor("festivo"), Valor(false));
      listaAnuales.elementosLista().push_back(registro(++pkAnual, std::move(campos)));
      primero = false;
      // One daily period per run of equal hours.
      for (int h = 0; h < 24;) {
        // fin is the last hour, included, of the run that starts at h. A day at 17 until 7, 20
        // until 23 and 17 again gives the runs 0-6, 7-22 and 23-23, each ending at minute 59.
        int fin = h;
        while (fin + 1 < 24 && p.perfil[static_cast<std::size_t>(fin + 1)] == p.perfil[static_cast<std::size_t>(h)]) ++fin;
        listaDiarios.elementosLista().push_back(registro(++pkDiario, {{Valor("periodoAnual"), Valor(pkAnual)},
                                                                      {Valor("horaInicial"), Valor(h)},
                                                                      {Valor("minutoInicial"), Valor(0)},
                                                                      {Valor("horaFinal"), Valor(fin)},
                                                                      {Valor("minutoFinal"), Valor(59)},
                                                                      {Valor("valor"), Valor(p.perfil[static_cast<std::size_t>(h)])}}));
        h = fin + 1;
      }
    }
  }
  return {listaCalendarios, listaAnuales, listaDiarios};
}

}  // namespace generadorISO52016
