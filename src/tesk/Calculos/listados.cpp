/*
 * Places Spanish provinces and municipalities in their climate zones and serves them to the host
 * as nested tuples. A fixed table of 52 provinces sets the order, and a CSV of municipalities is
 * split line by line, each row filed under its province's position. A row's zone is first
 * normalised by zonaHE1, and the NBE and HE4 zones are then derived from that result. The parsed
 * table and the mean latitudes are read on first use and kept for the process; Localizacion
 * answers from them and from the fixed table. A malformed row stops the locality table with its
 * line number, while the latitude pass skips rows it cannot use.
 */
#include "tesk/Calculos/listados.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/carpetaDatos.h"
#include "tesk/filas/localidades.h"

namespace tesk::Calculos::listados {

using comun::ErrorComplemento;
using comun::Lista;
using comun::Valor;

namespace {

// A province's position in kProvincias is its index in every per-province vector below, so
// reordering the table reorders what the host receives.
struct Provincia {
  // The key that joins a CSV row to its province.
  int codigo;  // INE province code
  // Compared exactly with the host's text, accents included.
  const char* nombre;
  // esCanarias compares this text, so respelling "Canarias" would change the hot-water zones of
  // the islands.
  const char* ccaa;
};

// The host's provinces, in the host's order ("Lugo" before "Lleida").
constexpr std::array<Provincia, 52> kProvincias{{
    {15, "A Coruña", "Galicia"},
    {1, "Álava", "País Vasco"},
    {2, "Albacete", "Castilla-La Mancha"},
    {3, "Alicante", "Comunidad Valenciana"},
    {4, "Almería", "Andalucía"},
    {33, "Asturias", "Principado de Asturias"},
    {5, "Ávila", "Castilla y León"},
    {6, "Badajoz", "Extremadura"},
    {8, "Barcelona", "Cataluña"},
    {9, "Burgos", "Castilla y León"},
    {10, "Cáceres", "Extremadura"},
    {11, "Cádiz", "Andalucía"},
    {39, "Cantabria", "Cantabria"},
    {12, "Castellón", "Comunidad Valenciana"},
    {51, "Ceuta", "Ceuta"},
    {13, "Ciudad Real", "Castilla-La Mancha"},
    {14, "Córdoba", "Andalucía"},
    {16, "Cuenca", "Castilla-La Mancha"},
    {17, "Girona", "Cataluña"},
    {18, "Granada", "Andalucía"},
    {19, "Guadalajara", "Castilla-La Mancha"},
    {20, "Guipúzcoa", "País Vasco"},
    {21, "Huelva", "Andalucía"},
    {22, "Huesca", "Aragón"},
    {7, "Illes Balears", "Illes Balears"},
    {23, "Jaén", "Andalucía"},
    {26, "La Rioja", "La Rioja"},
    {35, "Las Palmas", "Canarias"},
    {24, "León", "Castilla y León"},
    {27, "Lugo", "Galicia"},
    {25, "Lleida", "Cataluña"},
    {28, "Madrid", "Comunidad de Madrid"},
    {29, "Málaga", "Andalucía"},
    {52, "Melilla", "Melilla"},
    {30, "Murcia", "Región de Murcia"},
    {31, "Navarra", "Comunidad Foral de Navarra"},
    {32, "Ourense", "Galicia"},
    {34, "Palencia", "Castilla y León"},
    {36, "Pontevedra", "Galicia"},
    {37, "Salamanca", "Castilla y León"},
    {38, "Santa Cruz de Tenerife", "Canarias"},
    {40, "Segovia", "Castilla y León"},
    {41, "Sevilla", "Andalucía"},
    {42, "Soria", "Castilla y León"},
    {43, "Tarragona", "Cataluña"},
    {44, "Teruel", "Aragón"},
    {45, "Toledo", "Castilla-La Mancha"},
    {46, "Valencia", "Comunidad Valenciana"},
    {47, "Valladolid", "Castilla y León"},
    {48, "Vizcaya", "País Vasco"},
    {49, "Zamora", "Castilla y León"},
    {50, "Zaragoza", "Aragón"},
}};

// The capitals not named like their province, spelt as the condensation climate table keys them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kCapitalesConOtroNombre{{
    {"Álava", "Vitoria"},
    {"Asturias", "Oviedo"},
    {"Ávila", "Avila"},
    {"Cantabria", "Santander"},
    {"Castellón", "Castellón de la Plana"},
    {"Guipúzcoa", "San Sebastián"},
    {"Illes Balears", "Palma de Mallorca"},
    {"La Rioja", "Logroño"},
    {"Las Palmas", "Las Palmas de Gran Canaria"},
    {"Lleida", "Lérida"},
    {"Madrid", "Madrid "},
    {"Navarra", "Pamplona"},
    {"Ourense", "Ourense "},
    {"Vizcaya", "Bilbao"},
}};

// Starts from the province's own name and replaces it where the table above has another: "Burgos"
// stays "Burgos", "Álava" gives "Vitoria". The trailing blank of "Madrid " and "Ourense " belongs
// to the key and must not be trimmed.
Valor capitalesDeProvincia() {
  comun::Diccionario capitales;
  for (const Provincia& provincia : kProvincias) {
    std::string_view capital = provincia.nombre;
    for (const auto& [nombre, otroNombre] : kCapitalesConOtroNombre)
      if (nombre == provincia.nombre) capital = otroNombre;
    capitales.asignar(Valor(provincia.nombre), Valor(capital));
  }
  return Valor::diccionario(std::move(capitales));
}

// The only zones accepted once normalised. zonaNBE reads their first character and zonaHE4 their
// last digit, so a zone added here needs a matching case in both.
constexpr std::array<std::string_view, 20> kZonasHE1{
    "alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2",
    "B3",     "B4",     "C1",     "C2",     "C3", "C4", "D1", "D2", "D3", "E1"};

// Compares whole values, so an argument that is not text simply finds no province; callers decide
// whether that is an error.
std::optional<std::size_t> posicionProvincia(const Valor& provincia) {
  for (std::size_t i = 0; i < kProvincias.size(); ++i)
    if (provincia == Valor(kProvincias[i].nombre)) return i;
  return std::nullopt;
}

// "Localidad, Provincia: «X» no es una provincia conocida".
ErrorComplemento errorProvincia(const Valor& provincia) {
  return ErrorComplemento(comun::traducido("Localidad") + ", " + comun::traducido("Provincia") + ": " +
                          comun::traducidoCon("{} no es una provincia conocida", {comun::valorMostrado(provincia)}));
}

// Empty for a code outside the table, which leerTablaLocalidades refuses and the latitude pass
// skips.
std::optional<std::size_t> posicionProvinciaPorCodigo(int codigo) {
  for (std::size_t i = 0; i < kProvincias.size(); ++i)
    if (kProvincias[i].codigo == codigo) return i;
  return std::nullopt;
}

// The zone itself when it is one of the twenty; otherwise throws.
std::string_view validarHE1(std::string_view zona) {
  // The view returned is the caller's own, valid only as long as the text behind it.
  if (std::find(kZonasHE1.begin(), kZonasHE1.end(), zona) == kZonasHE1.end())
    throw ErrorComplemento(comun::traducido("Zona HE1") + ": " +
                           comun::traducidoCon("«{}» no es una zona conocida", {std::string(zona)}));
  return zona;
}

// Takes a position already found in kProvincias; it does no range check.
bool esCanarias(std::size_t posicion) { return std::string_view(kProvincias[posicion].ccaa) == "Canarias"; }

}  // namespace

// One record of a CSV text into `campos` (whose strings are reused): fields split by commas, a quoted
// field may hold commas and doubled quotes. False when a quote is left open.
bool camposCsv(std::string_view linea, std::vector<std::string>& campos) {
  // Fields used by this record so far; campos may still hold more strings from a longer earlier
  // one.
  std::size_t n = 0;
  // Opens the next field, reusing a string and its memory when there is one. emplace_back may move
  // the strings and leave earlier pointers stale, so the one pointer kept, campo, is reassigned
  // each time a field is opened.
  const auto siguiente = [&]() -> std::string& {
    if (n == campos.size()) campos.emplace_back();
    std::string& campo = campos[n++];
    campo.clear();
    return campo;
  };
  // The first field exists before any character is read, so an empty record has one empty field,
  // not none.
  std::string* campo = &siguiente();
  bool entreComillas = false;
  // Each run of plain characters goes in at once, up to the next mark.
  const char* const p = linea.data();
  const std::size_t fin = linea.size();
  // The step is set inside the loop: i jumps past each mark, and past two characters for a doubled
  // quote.
  for (std::size_t i = 0; i < fin;) {
    std::size_t marca = i;
    if (entreComillas) {
      // Inside quotes only another quote matters, so commas are copied as plain text.
      const void* comillas = std::memchr(p + i, '"', fin - i);
      marca = comillas ? static_cast<std::size_t>(static_cast<const char*>(comillas) - p) : fin;
    } else {
      while (marca < fin && p[marca] != ',' && p[marca] != '"') ++marca;
    }
    campo->append(p + i, marca - i);
    // No mark is left and the final run is already copied; entreComillas keeps the state in which
    // the record ended.
    if (marca == fin) break;
    i = marca + 1;
    if (!entreComillas && p[marca] == ',') {
      // A comma at the very end still opens a field, so "a," gives two, the second empty.
      campo = &siguiente();
    } else if (!entreComillas) {
      // The quote itself is not copied. It opens quoting even in the middle of a field.
      entreComillas = true;
    } else if (i < fin && p[i] == '"') {
      *campo += '"';
      // Skips the second quote of a pair, which stands for one: the field "a ""b""" reads as a
      // "b".
      ++i;
    } else {
      // A single quote closes the quoting but not the field, which runs on to the next comma.
      entreComillas = false;
    }
  }
  // Drops strings left over from a longer record, so campos.size() is this record's own count,
  // which the table reader compares with the header's.
  campos.resize(n);
  return !entreComillas;
}

namespace {

// The whole text must be the number: "08" gives 8, while "8a", a leading blank, an empty text or a
// value too large for int give nothing.
std::optional<int> entero(std::string_view texto) {
  int valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::string zonaHE1(std::string_view zona2019) {
  std::string_view resto = zona2019;
  // "C1c" becomes "C1". The length test keeps a text of two characters or fewer whole.
  if (resto.size() > 2 && resto.back() == 'c') resto.remove_suffix(1);  // island variant
  std::string zona;
  // "alpha" has to come before "a": tried first, "a" would turn "alpha3" into "alphalpha3". All
  // three spellings of zone 3 end as "alpha3", while a capital "A3" matches none and is kept as it
  // is.
  for (const std::string_view alfa : {"alpha", "\u03b1", "a"}) {
    if (resto.starts_with(alfa)) {
      zona = "alpha" + std::string(resto.substr(alfa.size()));
      break;
    }
  }
  if (zona.empty()) zona = resto;
  // Checked after normalising, but the message shows the zone as it was received.
  if (std::find(kZonasHE1.begin(), kZonasHE1.end(), zona) == kZonasHE1.end())
    throw ErrorComplemento(comun::traducido("Zona climática") + ": " +
                           comun::traducidoCon("«{}» no es una zona conocida", {std::string(zona2019)}));
  return zona;
}

std::string zonaNBE(std::string_view zonaHE1) {
  // Validation comes first, so there is always a first character to read. Only the letter counts:
  // "D1" and "D3" both give "Y".
  switch (validarHE1(zonaHE1).front()) {
    case 'B': return "W";
    case 'C': return "X";
    case 'D': return "Y";
    case 'E': return "Z";
    default: return "V";  // alpha and A
  }
}

std::string zonaHE4(std::string_view zonaHE1, bool canarias) {
  validarHE1(zonaHE1);
  // Goes before the digit is read: the islands and the alpha zones are "V" whatever their summer,
  // so "alpha1" is not taken for a summer 1.
  if (canarias || zonaHE1.starts_with("alpha")) return "V";
  // The last character is the summer digit: "B4" gives "V", "C3" gives "IV" and "D2" gives "III".
  switch (zonaHE1.back()) {
    case '4': return "V";
    case '3': return "IV";
    case '2': return "III";
    // Letters compare in alphabetical order: "C1" gives "I", "D1" and "E1" give "II".
    default: return zonaHE1.front() <= 'C' ? "I" : "II";  // summer 1: mild coast or inland cold
  }
}

Valor leerTablaLocalidades(const std::filesystem::path& archivo) {
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada)
    throw ErrorComplemento(comun::traducidoCon("No se puede abrir la tabla de localidades «{}»", {comun::rutaParaMostrar(archivo)}));
  // One list per province, at its position in kProvincias, so the result follows that order
  // however the file is sorted.
  std::vector<Lista> filas(kProvincias.size());
  std::string texto;
  std::vector<std::string> campos;
  std::size_t numeroLinea = 0;
  // columnas at 0 also means that the header has not been read yet.
  std::size_t columnas = 0, cProvincia = 0, cNombre = 0, cZona = 0, cGDI = 0, cGDV = 0;
  // Captures by reference, so each message carries the line being read at that moment.
  const auto error = [&](const std::string& motivo) {
    return ErrorComplemento(comun::traducidoCon("Tabla de localidades «{}», línea {}: {}",
                                                {comun::rutaParaMostrar(archivo), std::to_string(numeroLinea), motivo}));
  };
  while (std::getline(entrada, texto)) {
    std::string_view linea = texto;
    // Counted before blank lines are skipped, so the number matches what a text editor shows.
    ++numeroLinea;
    // The file is opened in binary mode, so the carriage return of a Windows line ending is still
    // there and would stick to the last field.
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    if (linea.empty()) continue;
    if (!camposCsv(linea, campos)) throw error(comun::traducido("comillas sin cerrar"));
    if (columnas == 0) {  // the header
      // Columns are found by name, so their order is free and extra ones do no harm; a missing one
      // stops the read.
      const auto columna = [&](std::string_view nombre) {
        const auto it = std::find(campos.begin(), campos.end(), nombre);
        if (it == campos.end()) throw error(comun::traducidoCon("falta la columna {}", {nombre}));
        return static_cast<std::size_t>(it - campos.begin());
      };
      columnas = campos.size();
      cProvincia = columna("COD_PROV");
      cNombre = columna("NOMBRE_ACTUAL");
      cZona = columna("ZC_CTE_2019");
      cGDI = columna("GD_I");
      cGDV = columna("GD_V");
      continue;
    }
    // Equal counts make the column positions taken from the header valid for this row.
    if (campos.size() != columnas)
      throw error(comun::traducidoCon("{} campos en vez de {}", {std::to_string(campos.size()), std::to_string(columnas)}));
    const std::string& codigo = campos[cProvincia];
    const auto codigoNumerico = entero(codigo);
    const auto posicion = codigoNumerico ? posicionProvinciaPorCodigo(*codigoNumerico) : std::nullopt;
    if (!posicion) throw error(comun::traducidoCon("provincia desconocida «{}»", {codigo}));
    std::string he1;
    // The zone's own error knows neither file nor line; it is thrown again with both added.
    try {
      he1 = zonaHE1(campos[cZona]);
    } catch (const ErrorComplemento& e) {
      throw error(e.what());
    }
    // A year of days 60 K from the base temperature: more than any climate on the ground gives.
    constexpr double kGradosDiaMaximos = 365.0 * 60;
    const auto gradosDia = [&](std::size_t columna, const char* nombre) {
      const auto valor = comun::formato::leerNumeroUsuario(campos[columna]);
      // A comma is refused even where the number reader would take it, so "1234,5" in quotes is an
      // error and the file must use a decimal point.
      if (!valor || !std::isfinite(*valor) || campos[columna].find(',') != std::string::npos)
        throw error(comun::traducidoCon("columna {}: grados-día no numéricos «{}»", {nombre, campos[columna]}));
      // The upper limit is 365 × 60 = 21900, and both ends are accepted.
      if (*valor < 0.0 || *valor > kGradosDiaMaximos)
        throw error(comun::traducidoCon(
            "columna {}: {} grados-día está fuera de [0, {}] (un año de días a 60 K de la temperatura base)",
            {nombre, campos[columna], comun::formato::textoFlotante(kGradosDiaMaximos)}));
      return *valor;
    };
    // The order is the row's format: name, HE1, NBE and HE4 zones, then GD_I and GD_V. A mainland
    // "C2" gives "C2", "X", "III".
    filas[*posicion].push_back(Valor::tupla({Valor(campos[cNombre]), Valor(he1), Valor(zonaNBE(he1)),
                                             Valor(zonaHE4(he1, esCanarias(*posicion))), Valor(gradosDia(cGDI, "GD_I")),
                                             Valor(gradosDia(cGDV, "GD_V"))}));
  }
  // Reached with 0 only when the file is empty or all blank lines. A header without rows is
  // accepted.
  if (columnas == 0) throw error(comun::traducido("falta la cabecera"));

  Lista provincias;
  provincias.reserve(kProvincias.size());
  // Every province gets an entry, with an empty tuple when the file has no rows for it. The lists
  // are moved out, so filas is spent afterwards.
  for (std::size_t i = 0; i < kProvincias.size(); ++i)
    provincias.push_back(Valor::tupla({Valor(kProvincias[i].nombre), Valor::tupla(std::move(filas[i]))}));
  return Valor::tupla(std::move(provincias));
}

const Valor& tablaLocalidades() {
  // Read once, on the first call. If reading throws, the static stays uninitialised and the next
  // call tries again.
  static const Valor tabla = leerTablaLocalidades(carpetaDatos() / "localidades" / "municipios_zonas_cte2019.csv");
  return tabla;
}

double latitudMediaProvincia(const Valor& provincia) {
  // One mean per province, by position, computed once from its own pass over the file, because the
  // locality table does not keep latitudes.
  static const std::vector<double> medias = [] {
    const auto archivo = carpetaDatos() / "localidades" / "municipios_zonas_cte2019.csv";
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada)
      throw ErrorComplemento(
          comun::traducidoCon("No se puede abrir la tabla de localidades «{}»", {comun::rutaParaMostrar(archivo)}));
    std::vector<double> suma(kProvincias.size(), 0.0);
    std::vector<int> cuantas(kProvincias.size(), 0);
    std::string texto;
    std::vector<std::string> campos;
    std::size_t cProvincia = 0, cLatitud = 0;
    bool cabecera = true;
    while (std::getline(entrada, texto)) {
      if (!texto.empty() && texto.back() == '\r') texto.pop_back();
      // Unlike the locality table, this pass skips blank or badly quoted lines without an error.
      if (texto.empty() || !camposCsv(texto, campos)) continue;
      if (cabecera) {
        // A column that is not found gets the header's length as its index, which the range test
        // below rejects for rows as long as the header.
        cProvincia = static_cast<std::size_t>(std::find(campos.begin(), campos.end(), "COD_PROV") - campos.begin());
        cLatitud = static_cast<std::size_t>(std::find(campos.begin(), campos.end(), "LATITUD_ETRS89") - campos.begin());
        cabecera = false;
        continue;
      }
      if (std::max(cProvincia, cLatitud) >= campos.size()) continue;
      const auto codigo = entero(campos[cProvincia]);
      const auto posicion = codigo ? posicionProvinciaPorCodigo(*codigo) : std::nullopt;
      const auto latitud = comun::formato::leerNumeroUsuario(campos[cLatitud]);
      if (!posicion || !latitud) continue;
      // Each municipality weighs the same whatever its size: 40.0 and 41.0 average 40.5.
      suma[*posicion] += *latitud;
      ++cuantas[*posicion];
    }
    // NaN marks a province without any usable row, so that it is not mistaken for latitude 0.
    for (std::size_t i = 0; i < suma.size(); ++i) suma[i] = cuantas[i] ? suma[i] / cuantas[i] : std::nan("");
    return suma;
  }();
  const auto posicion = posicionProvincia(provincia);
  // An unknown province and one without a mean get the same error, so NaN does not reach the
  // caller.
  if (!posicion || std::isnan(medias[*posicion]))
    throw errorProvincia(provincia);
  return medias[*posicion];
}

// Each object builds its own dictionary of capitals, which needs no file.
Localizacion::Localizacion() : diccionarioCapitalesDeProvincia(capitalesDeProvincia()) {}

// The table belongs to the process, not to the object. The first call may read the file and throw.
const Valor& Localizacion::listadoGeneral() const { return tablaLocalidades(); }

// Built from the fixed table alone, so it works without the data file. Each row holds the name
// twice.
Valor Localizacion::getListadoProvincias() const {
  Lista filas;
  filas.reserve(kProvincias.size());
  for (const Provincia& provincia : kProvincias)
    filas.push_back(Valor::tupla({Valor(provincia.nombre), Valor(provincia.nombre)}));
  return Valor::lista(std::move(filas));
}

// An unknown province gives an empty list, not an error as in getCCAA. The rows found go into a
// new list, in the file's order.
Valor Localizacion::getLocalidadesDeProvincia(const Valor& provincia) const {
  for (const Valor& entrada : listadoGeneral().elementos())
    if (entrada[filas::ProvinciaLocalidades::kProvincia] == provincia)
      return Valor::lista(entrada[filas::ProvinciaLocalidades::kLocalidades].elementos());
  return Valor::lista();
}

Valor Localizacion::getCCAA(const Valor& provincia) const {
  const auto posicion = posicionProvincia(provincia);
  // Must come before the table is indexed, since posicion is empty for an unknown province.
  if (!posicion) throw errorProvincia(provincia);
  return Valor(kProvincias[*posicion].ccaa);
}

// The parameter hides the function zonaHE1 in this body. The answer is the letter zonaNBE gives,
// "Y" for "D3"; a text outside the twenty zones throws there, and the test below refuses what is
// not text.
Valor Localizacion::getCiudadRepresentativa(const Valor& zonaHE1) const {
  if (!zonaHE1.esCadena())
    throw ErrorComplemento(comun::traducido("Localidad") + ", " + comun::traducido("Zona HE1") + ": " +
                           comun::traducidoCon("{} no es una zona conocida", {comun::valorMostrado(zonaHE1)}));
  return Valor(zonaNBE(comun::textoDelHost(zonaHE1, [] { return comun::traducido("Localidad") + ", " + comun::traducido("Zona HE1"); }).texto()));
}

}  // namespace tesk::Calculos::listados
