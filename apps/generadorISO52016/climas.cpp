/*
 * Builds the climate records of the zones in the radiation table, and the monthly series they
 * refer to, from two hourly reference years and a list of municipalities. The reference years are
 * reduced to daily and monthly mean temperatures, the municipalities to median degree-days per
 * zone. Each half year of a zone then borrows the months of the closer reference year, shifted
 * until its degree-days change in the ratio of the medians. The reference years share one index
 * across file names, zones and derived arrays, so these must keep the same order.
 */
#include "climas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace generadorISO52016 {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

namespace {

constexpr int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* nombresMes[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                      "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr double baseGradosDia = 20.0;

bool esVerano(int mes) { return mes >= 6 && mes <= 9; }

// Takes a copy because it sorts. v must not be empty: with n = 0 the index n / 2 - 1 would wrap.
// An even count averages the two middle values, so 10, 14, 20, 30 gives 17.
double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::ifstream abrir(const std::filesystem::path& ruta) {
  std::ifstream f(ruta);
  if (!f) throw ErrorComplemento("No se puede abrir " + ruta.string());
  return f;
}

// The index needs months from 1 to 12, which leerMet enforces. A month without hours would divide
// 0 by 0 and give NaN.
std::array<double, 12> mediasMensuales(const AnnoMet& anno) {
  std::array<double, 12> suma{}, n{};
  for (std::size_t i = 0; i < anno.temperatura.size(); ++i) {
    suma[static_cast<std::size_t>(anno.mes[i] - 1)] += anno.temperatura[i];
    n[static_cast<std::size_t>(anno.mes[i] - 1)] += 1;
  }
  for (std::size_t m = 0; m < 12; ++m) suma[m] /= n[m];
  return suma;
}

// The shift of a half year that scales its degree-days by `razon` (bisection: degree-days fall with the
// shift in winter and grow with it in summer).
double desplazamientoPara(const DiasMet& dias, bool invierno, double razon) {
  // Equal medians get exactly 0, free of the tiny residue bisection could leave.
  if (razon == 1.0) return 0.0;
  const double objetivo = gradosDia(dias, invierno) * razon;
  double bajo = -40.0, alto = 40.0;
  // 200 halvings of an 80-degree range go far beyond double precision, so no tolerance is needed.
  // A shift beyond 40 degrees either way is out of reach and would end at the limit.
  for (int i = 0; i < 200; ++i) {
    const double medio = (bajo + alto) / 2.0;
    const bool demasiado = gradosDia(dias, invierno, medio) > objetivo;
    // Too many degree-days in winter call for a larger shift, and so do too few in summer, so one
    // equality serves both. With razon 0.5 in winter, the first middle, 0, leaves too many, bajo
    // becomes 0 and the next try is 20.
    if (demasiado == invierno) bajo = medio;
    else alto = medio;
  }
  return (bajo + alto) / 2.0;
}

std::string textoDesplazamiento(double d) { return (d >= 0 ? "+" : "") + comun::formato::conDecimales(d, 3) + " °C"; }

std::string nombreLetra(char letra) { return letra == 'a' ? "alpha" : std::string(1, letra); }

// The zones of the reference years of `archivosMet`.
constexpr std::pair<char, int> zonasMet[] = {{'B', 4}, {'D', 3}};

}  // namespace

AnnoMet leerMet(const std::filesystem::path& archivo) {
  std::ifstream f = abrir(archivo);
  AnnoMet r;
  std::string linea;
  std::getline(f, linea);  // file name
  if (!(f >> r.latitud >> r.longitud >> r.altitud >> r.longitudReferencia))
    throw ErrorComplemento(archivo.string() + ", línea 2: cabecera no válida");
  std::getline(f, linea);
  int numeroLinea = 2;
  while (std::getline(f, linea)) {
    ++numeroLinea;
    // Blank lines are skipped but still counted, so the error messages name the true line.
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream campos(linea);
    int mes, dia, hora;
    double t, tCielo, directa, difusa, humedad, humedadRelativa, viento, direccionViento, acimut, cenit;
    // All 13 fields must parse, including those not kept. The month alone is range-checked; it
    // later serves as an array index.
    if (!(campos >> mes >> dia >> hora >> t >> tCielo >> directa >> difusa >> humedad >> humedadRelativa >> viento >>
          direccionViento >> acimut >> cenit) ||
        mes < 1 || mes > 12)
      throw ErrorComplemento(archivo.string() + ", línea " + std::to_string(numeroLinea) + ": fila no válida");
    r.mes.push_back(mes);
    r.temperatura.push_back(t);
    r.directaHorizontal.push_back(directa);
    r.difusaHorizontal.push_back(difusa);
    r.acimutSol.push_back(acimut);
    r.cenitSol.push_back(cenit);
  }
  if (r.temperatura.size() != 8760)
    throw ErrorComplemento(archivo.string() + ": " + std::to_string(r.temperatura.size()) + " horas en vez de 8760");
  return r;
}

DiasMet diasDe(const AnnoMet& anno) {
  DiasMet d;
  // Days are cut by position, not by the date read, so the series must begin with the first hour
  // of a day. An incomplete last day is dropped; 8760 hours give 365 days.
  for (std::size_t i = 0; i + 24 <= anno.temperatura.size(); i += 24) {
    double suma = 0;
    for (std::size_t h = i; h < i + 24; ++h) suma += anno.temperatura[h];
    d.medias.push_back(suma / 24.0);
    d.mes.push_back(anno.mes[i]);
  }
  return d;
}

double gradosDia(const DiasMet& dias, bool invierno, double desplazamiento) {
  double suma = 0;
  for (std::size_t i = 0; i < dias.medias.size(); ++i) {
    // True when the day belongs to the other season: a June day in a winter sum, or a January day
    // in a summer one.
    if (esVerano(dias.mes[i]) == invierno) continue;
    const double t = dias.medias[i] + desplazamiento;
    // Clamping each day keeps a warm winter day from cancelling a cold one. A winter mean of 12
    // with a shift of 2 adds 20 - 14 = 6.
    suma += invierno ? std::max(0.0, baseGradosDia - t) : std::max(0.0, t - baseGradosDia);
  }
  return suma;
}

MedianasGradosDia medianasGradosDia(const std::filesystem::path& municipios) {
  std::ifstream f = abrir(municipios);
  // The last seven columns; only the name before them may hold quoted commas.
  static const std::vector<std::string> cola{"ZCI_CTE_2019", "ZCV_CTE_2019", "GD_I", "GD_V", "n_N", "SCI", "SCV"};
  const auto ultimas = [](const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t fin = linea.size();
    while (fin > 0 && (linea[fin - 1] == '\r')) --fin;
    // Seven commas are needed, so a line with fewer, an empty one included, comes back as an empty
    // list, which the header and row tests below turn into an error.
    for (int i = 0; i < 7; ++i) {
      const std::size_t coma = linea.rfind(',', fin - 1);
      if (coma == std::string::npos) return std::vector<std::string>{};
      campos.insert(campos.begin(), linea.substr(coma + 1, fin - coma - 1));
      fin = coma;
    }
    return campos;
  };
  std::string linea;
  std::getline(f, linea);
  // The fields are used by position below, so a renamed or reordered column must stop the reading.
  if (ultimas(linea) != cola) throw ErrorComplemento(municipios.string() + ": columnas inesperadas");
  std::map<char, std::vector<double>> invierno;
  std::map<int, std::vector<double>> verano;
  int numeroLinea = 1;
  while (std::getline(f, linea)) {
    ++numeroLinea;
    const auto c = ultimas(linea);
    // Infinities and NaN count as unreadable; a NaN would break the ordering that std::sort needs
    // in mediana.
    const auto gradosDia = [&](const std::string& texto) {
      const auto x = comun::formato::leerNumeroPunto(texto);
      return x && std::isfinite(*x) ? x : std::nullopt;
    };
    const auto gdInvierno = c.size() == 7 ? gradosDia(c[2]) : std::nullopt;
    const auto gdVerano = c.size() == 7 ? gradosDia(c[3]) : std::nullopt;
    // The size test comes first so that the indexing after it stays in range.
    if (c.size() != 7 || c[0].size() != 1 || c[1].size() != 1 || c[1][0] < '0' || c[1][0] > '9' || !gdInvierno || !gdVerano)
      throw ErrorComplemento(municipios.string() + ", línea " + std::to_string(numeroLinea) + ": fila no válida");
    invierno[c[0][0]].push_back(*gdInvierno);
    verano[c[1][0] - '0'].push_back(*gdVerano);
  }
  MedianasGradosDia r;
  // A list exists here only because a row was added to it, so mediana never receives an empty one.
  for (auto& [letra, v] : invierno) r.invierno[letra] = mediana(std::move(v));
  for (auto& [numero, v] : verano) r.verano[numero] = mediana(std::move(v));
  return r;
}

// Alfa3c gives alpha3_canarias and D3 gives D3_peninsula.
std::string ZonaClimatica::municipio() const {
  return nombreLetra(letra) + std::to_string(numero) + (canarias ? "_canarias" : "_peninsula");
}

std::string ZonaClimatica::climaHorario() const {
  return nombreLetra(letra) + std::to_string(numero) + (canarias ? "_extrapeninsular" : "_peninsular");
}

ZonaClimatica leerZona(std::string_view codigo) {
  ZonaClimatica z{std::string(codigo), 0, 0, false};
  std::string_view resto = codigo;
  // Must be tested before the single letters, since Alfa3 also begins with A and would leave lfa3.
  if (resto.starts_with("Alfa")) {
    z.letra = 'a';
    resto.remove_prefix(4);
  } else if (!resto.empty() && resto[0] >= 'A' && resto[0] <= 'E') {
    z.letra = resto[0];
    resto.remove_prefix(1);
  }
  // The suffix goes before the digit test, so A3c is left as 3. What remains must be exactly one
  // digit from 1 to 4: Alfa alone, B5 and D33 are rejected.
  if (resto.ends_with("c")) {
    z.canarias = true;
    resto.remove_suffix(1);
  }
  if (z.letra == 0 || resto.size() != 1 || resto[0] < '1' || resto[0] > '4')
    throw ErrorComplemento("Zona climática desconocida: " + std::string(codigo));
  z.numero = resto[0] - '0';
  return z;
}

std::vector<ZonaClimatica> zonasClimaticas(const nlohmann::json& radiacion) {
  std::vector<ZonaClimatica> zonas;
  for (const auto& fila : radiacion) {
    const auto z = leerZona(fila.at("zone").get<std::string>());
    // A zone recurs in the table once per orientation, so its code is kept only the first time.
    if (std::none_of(zonas.begin(), zonas.end(), [&](const auto& o) { return o.codigo == z.codigo; })) zonas.push_back(z);
  }
  // Peninsular zones come first. The letter a is ranked as a space because its character code is
  // above that of E and would put it last. This order decides the keys given in listasClimas.
  std::sort(zonas.begin(), zonas.end(), [](const ZonaClimatica& a, const ZonaClimatica& b) {
    const auto orden = [](char l) { return l == 'a' ? ' ' : l; };
    return std::tuple(a.canarias, orden(a.letra), a.numero) < std::tuple(b.canarias, orden(b.letra), b.numero);
  });
  return zonas;
}

OrigenTemperaturas origenTemperaturas(const ZonaClimatica& zona, const std::array<DiasMet, 2>& dias,
                                      const MedianasGradosDia& medianas) {
  const auto invierno = [&](char letra) { return medianas.invierno.at(letra); };
  const auto verano = [&](int numero) { return medianas.verano.at(numero); };
  // Winter compares medians by letter and summer by number, independently, so a zone may take its
  // halves from different files. On a tie the first file wins.
  const int fi = std::abs(invierno(zonasMet[0].first) - invierno(zona.letra)) <=
                         std::abs(invierno(zonasMet[1].first) - invierno(zona.letra))
                     ? 0
                     : 1;
  const int fv = std::abs(verano(zonasMet[0].second) - verano(zona.numero)) <=
                         std::abs(verano(zonasMet[1].second) - verano(zona.numero))
                     ? 0
                     : 1;
  const auto i = static_cast<std::size_t>(fi), v = static_cast<std::size_t>(fv);
  // A half whose letter or number is that of its source gets 0 outright. Otherwise the ratio is
  // zone over source: medians of 900 and 600 ask for 1.5 times the source's degree-days.
  return {fi, fv,
          zonasMet[i].first == zona.letra
              ? 0.0
              : desplazamientoPara(dias[i], true, invierno(zona.letra) / invierno(zonasMet[i].first)),
          zonasMet[v].second == zona.numero
              ? 0.0
              : desplazamientoPara(dias[v], false, verano(zona.numero) / verano(zonasMet[v].second))};
}

// Returns a reference into metadatos, which must outlive it.
const nlohmann::json& metadatosZona(const nlohmann::json& metadatos, const std::string& zona) {
  for (const auto& fila : metadatos)
    if (fila.at("zone") == zona) return fila;
  throw ErrorComplemento("zones_metadata.json no tiene la zona " + zona);
}

std::string zonaRadiacionHorizontal(const std::string& zona) { return zona == "A1c" ? "A2c" : zona; }

std::array<Valor, 2> listasClimas(const std::filesystem::path& datos) {
  const auto carpeta = datos / "clima";
  const AnnoMet met[] = {leerMet(carpeta / archivosMet[0]), leerMet(carpeta / archivosMet[1])};
  const std::array<DiasMet, 2> dias = {diasDe(met[0]), diasDe(met[1])};
  const std::array<double, 12> medias[] = {mediasMensuales(met[0]), mediasMensuales(met[1])};
  const MedianasGradosDia medianas = medianasGradosDia(datos / "localidades" / "municipios_zonas_cte2019.csv");

  const nlohmann::json radiacion = nlohmann::json::parse(abrir(carpeta / "monthly_radiation_by_zone.json"));
  const nlohmann::json metadatos = nlohmann::json::parse(abrir(carpeta / "zones_metadata.json"));
  const std::vector<ZonaClimatica> zonas = zonasClimaticas(radiacion);


  // The pointer refers into radiacion, which stays unchanged until the function returns; nullptr
  // means no such row.
  const auto serieRadiacion = [&](const std::string& zona, const std::string& orientacion) -> const nlohmann::json* {
    for (const auto& fila : radiacion)
      if (fila.at("zone") == zona && fila.at("orientation") == orientacion) return &fila;
    return nullptr;
  };

  Valor climas = Valor::lista(), valores = Valor::lista();
  long pkValores = 0, pkClima = 0;
  // Appends the series and returns its key, which the climate record stores in place of the
  // values. Each zone adds ten, one of temperature and nine of radiation, so the first zone gets
  // keys 1 to 10.
  const auto nuevaSerie = [&](const std::array<double, 12>& v) {
    Diccionario meses;
    for (std::size_t m = 0; m < 12; ++m) meses.asignar(Valor(nombresMes[m]), Valor(v[m]));
    valores.elementosLista().push_back(Valor::diccionario(
        Diccionario{{Valor("pk"), Valor(++pkValores)}, {Valor("fields"), Valor::diccionario(std::move(meses))}}));
    return Valor(pkValores);
  };

  static const std::pair<const char*, const char*> orientaciones[] = {
      {"horizontalSolarRadiation", "HZ"}, {"southSolarRadiation", "S"},      {"southWestSolarRadiation", "SW"},
      {"westSolarRadiation", "W"},        {"northSolarRadiation", "N"},      {"northWestSolarRadiation", "NW"},
      {"northEastSolarRadiation", "NE"},  {"eastSolarRadiation", "E"},       {"southEastSolarRadiation", "SE"}};

  for (const auto& zona : zonas) {
    // Temperatures: each half year from the reference file of the nearest zone, shifted so that its
    // degree-days scale by the ratio of the municipal medians.
    const OrigenTemperaturas o = origenTemperaturas(zona, dias, medianas);
    const int fi = o.fuenteInvierno, fv = o.fuenteVerano;
    const double dInvierno = o.desplazamientoInvierno, dVerano = o.desplazamientoVerano;
    const auto medianaInvierno = [&](char letra) { return medianas.invierno.at(letra); };
    const auto medianaVerano = [&](int numero) { return medianas.verano.at(numero); };
    std::array<double, 12> temperaturas;
    // Shifting each day by a constant moves the monthly mean by the same amount, so the shift
    // found on daily means applies here directly.
    for (int m = 1; m <= 12; ++m)
      temperaturas[static_cast<std::size_t>(m - 1)] =
          esVerano(m) ? medias[fv][static_cast<std::size_t>(m - 1)] + dVerano : medias[fi][static_cast<std::size_t>(m - 1)] + dInvierno;

    std::string origen;
    // Both halves must come from one file without shift. Zone B3, with winter from B4 and summer
    // from D3, has two zero shifts and is still labelled sintético.
    if (fi == fv && dInvierno == 0.0 && dVerano == 0.0) {
      origen = std::string("real: ") + archivosMet[fi];
    } else {
      const auto f = [](double x) { return comun::formato::conDecimales(x, 1); };
      const char letraFuente = zonasMet[fi].first;
      const int numeroFuente = zonasMet[fv].second;
      origen = std::string("sintético: octubre-mayo de ") + archivosMet[fi] + " " + textoDesplazamiento(dInvierno) +
               " (GD_I " + nombreLetra(zona.letra) + " " + f(medianaInvierno(zona.letra)) + " / " +
               nombreLetra(letraFuente) + " " + f(medianaInvierno(letraFuente)) + "), junio-septiembre de " +
               archivosMet[fv] + " " + textoDesplazamiento(dVerano) + " (GD_V " + std::to_string(zona.numero) + " " +
               f(medianaVerano(zona.numero)) + " / " + std::to_string(numeroFuente) + " " +
               f(medianaVerano(numeroFuente)) + ")";
    }

    Diccionario campos{{Valor("municipio"), Valor(zona.municipio())},
                       {Valor("codigoPais"), Valor("ES")},
                       {Valor("zona"), Valor(zona.codigo)},
                       {Valor("monthlyAverageTemperature"), nuevaSerie(temperaturas)}};
    for (const char* vacia : {"heatingDegreeHours", "coolingDegreeHours", "groundTemperature"}) campos.asignar(Valor(vacia), Valor());
    // Radiation: direct + diffuse of the month (kWh/m²) as its mean power (W/m²), 365-day year.
    for (const auto& [serie, orientacion] : orientaciones) {
      const nlohmann::json* fila = serieRadiacion(zona.codigo, orientacion);
      // Only the horizontal series has a substitute. Its use is added to origen, so origenDatosEPW
      // must be assigned after this loop.
      if (!fila && std::string(orientacion) == "HZ" && zonaRadiacionHorizontal(zona.codigo) != zona.codigo) {
        const std::string sustituta = zonaRadiacionHorizontal(zona.codigo);
        fila = serieRadiacion(sustituta, orientacion);
        origen += "; radiación horizontal de " + sustituta + " (" + zona.codigo + " no la tiene)";
      }
      if (!fila) throw ErrorComplemento("monthly_radiation_by_zone.json no tiene " + zona.codigo + " " + orientacion);
      std::array<double, 12> w;
      // The month's energy is spread over its hours: 74.4 kWh/m² in January is 74400 / 744 = 100
      // W/m².
      for (std::size_t m = 0; m < 12; ++m)
        w[m] = (fila->at("dir")[m].get<double>() + fila->at("dif")[m].get<double>()) * 1000.0 / (24.0 * diasMes[m]);
      campos.asignar(Valor(serie), nuevaSerie(w));
      if (std::string(serie) == "horizontalSolarRadiation")
        for (const char* vacia : {"noCoolingDegreeHours", "noHeatingDegreeHours"}) campos.asignar(Valor(vacia), Valor());
    }

    const nlohmann::json& md = metadatosZona(metadatos, zona.codigo);
    double lat = md.at("latitude"), lon = md.at("longitude"), alt = md.at("altitude"), lonRef = md.at("reflong");
    // When the zone's file is one of the reference years, the coordinates in that file's header
    // replace those of the metadata.
    for (std::size_t i = 0; i < 2; ++i)
      if (md.at("metname") == archivosMet[i]) {
        lat = met[i].latitud;
        lon = met[i].longitud;
        alt = met[i].altitud;
        lonRef = met[i].longitudReferencia;
      }
    campos.asignar(Valor("nombreArchivoEPW"), Valor(md.at("metname").get<std::string>()));
    campos.asignar(Valor("regionMundo"), Valor("Europa"));
    campos.asignar(Valor("estado"), Valor("España"));
    campos.asignar(Valor("estadoEPW"), Valor());
    campos.asignar(Valor("origenDatosEPW"), Valor(origen));
    campos.asignar(Valor("codigoEstacionMeteorologicaEPW"), Valor());
    campos.asignar(Valor("latitud"), Valor(lat));
    campos.asignar(Valor("longitud"), Valor(lon));
    // 15 degrees of longitude make one hour, so a reference meridian of 15 gives 1.
    campos.asignar(Valor("zonaHoraria"), Valor(lonRef / 15.0));
    campos.asignar(Valor("altitud"), Valor(alt));
    climas.elementosLista().push_back(Valor::diccionario(
        Diccionario{{Valor("pk"), Valor(++pkClima)}, {Valor("fields"), Valor::diccionario(std::move(campos))}}));
  }
  return {climas, valores};
}

}  // namespace generadorISO52016
