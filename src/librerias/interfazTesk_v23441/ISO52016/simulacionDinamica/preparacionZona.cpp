// The hourly climate table and the schedules of CalculoISO52016h: their files and built-in patterns,
// and the zone set-up that loads them.

#include <cctype>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/Resumen.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
namespace fs = std::filesystem;

namespace {

// Physical ranges of the hourly files' values; a value past them is damaged data, never a climate or
// a schedule.
struct Rango {
  double minimo, maximo;
  const char* que;
};
// Air temperature, °C: the extremes ever measured on the Earth's surface are −89.2 °C (Vostok, 1983)
// and 56.7 °C (Death Valley, 1913).
constexpr Rango kTemperaturaAire{-90.0, 60.0, "temperatura del aire (°C)"};
// Irradiance on a plane at the ground, W/m²: below twice the solar constant (1361 W/m²); cloud edges
// lift it at most about half above the clear-sky value.
constexpr Rango kIrradiancia{0.0, 2722.0, "irradiancia (W/m²)"};
// Set points, °C: an indoor temperature, or the schedules' marks for no heating (0) and no cooling
// (100, 999).
constexpr Rango kConsigna{-90.0, 1000.0, "temperatura de consigna (°C)"};
// Internal gains, W/m²: the densest equipment rooms dissipate a few kW per m².
constexpr Rango kGanancias{0.0, 10000.0, "ganancias internas (W/m²)"};
// Share of the lighting power in use.
constexpr Rango kFraccion{0.0, 1.0, "fracción de la iluminación en uso"};
// Ventilation, as a multiple of the nominal rate (night ventilation runs it several times over).
constexpr Rango kFactorVentilacion{0.0, 1000.0, "factor de la ventilación nominal"};

constexpr int horasAno = 8760;
constexpr int horasCalentamiento = 744;  // the built-in schedules repeat December before the year
constexpr int columnasClima = 31;
// Of the climate table: the outdoor air temperature, then the irradiance on the seventeen planes.
constexpr std::size_t columnaTemperatura = 5, primeraColumnaIrradiancia = 14;
constexpr int primerDiaVerano = 151, diasVerano = 122;  // 1 June to 30 September

fs::path rutaArchivo(const fs::path& carpeta, const std::string& nombre) {
  if (nombre.find('/') != std::string::npos || nombre.find('\\') != std::string::npos ||
      nombre.find("..") != std::string::npos)
    throw ErrorComplemento("Nombre de archivo horario no válido: \"" + nombre + "\"");
  return carpeta / (nombre + ".json");
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool esNumeroJson(std::string_view t) {
  std::size_t i = 0;
  const auto digitos = [&] {
    const std::size_t desde = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - desde;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0')
    ++i;
  else if (digitos() == 0)
    return false;
  if (i < t.size() && t[i] == '.' && (++i, digitos() == 0)) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digitos() == 0) return false;
  }
  return i == t.size();
}

// A file of the hourly folders: a JSON list whose items are numbers or lists of numbers, read with
// from_chars straight into cells (no document tree). Any other value is kept as a cell that is no
// number, for the caller to refuse where it needs one.
class ArchivoHorario {
public:
  struct Celda {
    double valor = 0.0;
    bool entero = false, numero = false;
  };

  ArchivoHorario(const fs::path& ruta, std::string texto) : ruta_(ruta), texto_(std::move(texto)) { lee(); }

  std::size_t filas() const { return esLista_.size(); }
  bool esLista(std::size_t fila) const { return esLista_[fila]; }
  std::size_t tamano(std::size_t fila) const { return inicio_[fila + 1] - inicio_[fila]; }
  // The item itself when it is no list.
  const Celda& item(std::size_t fila) const { return celdas_[inicio_[fila]]; }

  [[noreturn]] void falla(std::size_t fila, std::size_t posicion, const std::string& que) const {
    throw ErrorComplemento(ruta_.string() + ", fila " + std::to_string(fila) + ", posición " +
                           std::to_string(posicion) + ": " + que);
  }

  // Position `posicion` of row `fila`, which must be a list holding a number there.
  const Celda& celda(std::size_t fila, std::size_t posicion) const {
    if (!esLista(fila)) falla(fila, posicion, "la fila no es una lista");
    if (tamano(fila) <= posicion) falla(fila, posicion, "fila corta");
    const Celda& c = celdas_[inicio_[fila] + posicion];
    if (!c.numero) falla(fila, posicion, "no es un número");
    return c;
  }
  // Its value, which must lie in `rango`.
  double valor(std::size_t fila, std::size_t posicion, const Rango& rango) const {
    return enRango(celda(fila, posicion).valor, fila, posicion, rango);
  }
  // The value of a row that is a number, which must lie in `rango`.
  double valor(std::size_t fila, const Rango& rango) const {
    if (esLista(fila) || !item(fila).numero) falla(fila, 0, "no es un número");
    return enRango(item(fila).valor, fila, 0, rango);
  }

private:
  double enRango(double x, std::size_t fila, std::size_t posicion, const Rango& rango) const {
    if (!(x >= rango.minimo && x <= rango.maximo))
      falla(fila, posicion,
            std::string(rango.que) + " " + comun::formato::textoFlotante(x) + " fuera de [" +
                comun::formato::textoFlotante(rango.minimo) + ", " + comun::formato::textoFlotante(rango.maximo) + "]");
    return x;
  }
  [[noreturn]] void noValido(const std::string& que) const {
    throw ErrorComplemento(ruta_.string() + ": no es JSON válido (" + que + ", byte " + std::to_string(p_) + ")");
  }
  void blancos() {
    while (p_ < texto_.size() && (texto_[p_] == ' ' || texto_[p_] == '\n' || texto_[p_] == '\r' || texto_[p_] == '\t'))
      ++p_;
  }
  char actual() {
    blancos();
    if (p_ >= texto_.size()) noValido("fin inesperado");
    return texto_[p_];
  }
  void espera(char c) {
    if (actual() != c) noValido(std::string("se esperaba '") + c + "'");
    ++p_;
  }
  // One value: a number gives its cell; any other value is passed over and gives a cell that is no number.
  Celda valor() {
    const char c = actual();
    if (c == '-' || (c >= '0' && c <= '9')) return numero();
    if (c == '"') {
      for (++p_; p_ < texto_.size() && texto_[p_] != '"'; ++p_)
        if (texto_[p_] == '\\') ++p_;
      if (p_ >= texto_.size()) noValido("texto sin cerrar");
      ++p_;
    } else if (c == '[' || c == '{') {
      salta();
    } else {
      bool literal = false;
      for (const std::string_view l : {"null", "true", "false"})
        if (std::string_view(texto_).substr(p_, l.size()) == l) {
          p_ += l.size();
          literal = true;
          break;
        }
      if (!literal) noValido("valor desconocido");
    }
    return {};
  }
  Celda numero() {
    const std::size_t desde = p_;
    while (p_ < texto_.size() && std::string_view("+-.0123456789eE").find(texto_[p_]) != std::string_view::npos) ++p_;
    const std::string_view t(texto_.data() + desde, p_ - desde);
    Celda r{.entero = t.find_first_of(".eE") == std::string_view::npos, .numero = true};
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), r.valor);
    if (!esNumeroJson(t) || error != std::errc() || fin != t.data() + t.size())
      noValido("número «" + std::string(t) + "»");
    if (r.entero && r.valor == 0.0) r.valor = 0.0;  // "-0" is the whole number 0
    return r;
  }
  // Skips a nested list or object, strings included.
  void salta() {
    int nivel = 0;
    do {
      if (p_ >= texto_.size()) noValido("lista sin cerrar");
      const char c = texto_[p_++];
      if (c == '[' || c == '{') ++nivel;
      else if (c == ']' || c == '}') --nivel;
      else if (c == '"') {
        while (p_ < texto_.size() && texto_[p_] != '"') p_ += texto_[p_] == '\\' ? 2 : 1;
        ++p_;
      }
    } while (nivel > 0);
  }
  // Items separated by commas up to `cierre`, each read by `uno`.
  template <class F>
  void elementos(char cierre, F uno) {
    if (actual() == cierre) {
      ++p_;
      return;
    }
    for (;;) {
      uno();
      const char c = actual();
      ++p_;
      if (c == cierre) return;
      if (c != ',') noValido(std::string("se esperaba ',' o '") + cierre + "'");
    }
  }
  void lee() {
    if (actual() != '[') throw ErrorComplemento(ruta_.string() + ": se esperaba una lista de filas");
    ++p_;
    celdas_.reserve(texto_.size() / 4);
    inicio_.push_back(0);
    elementos(']', [this] {
      const bool lista = actual() == '[';
      if (lista) {
        ++p_;
        elementos(']', [this] { celdas_.push_back(valor()); });
      } else {
        celdas_.push_back(valor());
      }
      esLista_.push_back(lista);
      inicio_.push_back(celdas_.size());
    });
    blancos();
    if (p_ != texto_.size()) noValido("texto tras la lista");
  }

  fs::path ruta_;
  std::string texto_;
  std::size_t p_ = 0;
  std::vector<Celda> celdas_;
  std::vector<std::size_t> inicio_;
  std::vector<bool> esLista_;
};

TablaClima leeTablaClima(const fs::path& ruta, std::string texto) {
  const ArchivoHorario archivo(ruta, std::move(texto));
  const std::size_t columnas = archivo.filas() == 0 || !archivo.esLista(0) ? columnasClima : archivo.tamano(0);
  if (columnas < columnasClima) archivo.falla(0, columnas, "fila corta");
  TablaClima tabla(columnas);
  tabla.reservar(archivo.filas());
  std::vector<CeldaClima> fila(columnas);
  for (std::size_t i = 0; i < archivo.filas(); ++i) {
    for (std::size_t c = 0; c < columnas; ++c) {
      const auto& v = archivo.celda(i, c);
      fila[c] = {v.valor, v.entero};
    }
    archivo.valor(i, columnaTemperatura, kTemperaturaAire);
    for (std::size_t c = primeraColumnaIrradiancia; c < static_cast<std::size_t>(columnasClima); ++c) archivo.valor(i, c, kIrradiancia);
    if (archivo.tamano(i) != columnas) archivo.falla(i, columnas, "la fila no tiene las columnas de la primera");
    tabla.anadirFila(fila);
  }
  return tabla;
}

// Hours of service of a tertiary cycle day (positions 0 to 6) for 8, 12, 16 or 24 hours of use.
bool enServicio(int horasUso, int posicionCiclo, int hora) {
  const bool manana = hora >= 6 && hora < 14;
  if (posicionCiclo == 6) return false;
  if (horasUso == 8) return manana;
  if (posicionCiclo == 5) return manana;
  switch (horasUso) {
    case 12: return manana || (hora >= 16 && hora < 20);
    case 16: return hora >= 6 && hora < 22;
    default: return true;
  }
}

// 8, 12, 16 or 24 when the name contains that hour word (tested in that order), else 0.
int horasDeUso(const std::string& nombre) {
  for (const int h : {8, 12, 16, 24})
    if (nombre.find(std::to_string(h) + "h") != std::string::npos) return h;
  return 0;
}

// What a file of the hourly folders gave, with the digest of its bytes.
template <class T>
struct Leido {
  T leido;
  std::uint64_t resumen;
};

// Each hourly file is read once per process while its size and modification time stay as they were;
// the last few read of each kind are kept, and every model shares what they hold.
template <class T, class Lectura>
Leido<T> leidoUnaVez(const fs::path& ruta, Lectura leer) {
  struct Leida {
    fs::path ruta;
    std::uintmax_t tamano;
    fs::file_time_type momento;
    Leido<T> leido;
  };
  constexpr std::size_t guardadas = 4;
  static std::mutex cerrojo;
  static std::deque<Leida> leidas;
  std::error_code ec;
  const std::uintmax_t tamano = fs::file_size(ruta, ec);
  const fs::file_time_type momento = ec ? fs::file_time_type() : fs::last_write_time(ruta, ec);
  if (!ec) {
    const std::lock_guard bloqueo(cerrojo);
    for (const auto& l : leidas)
      if (l.ruta == ruta && l.tamano == tamano && l.momento == momento) return l.leido;
  }
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw ErrorComplemento("No se puede abrir el archivo " + ruta.string());
  std::string texto(std::istreambuf_iterator<char>(f), {});
  Resumen resumen;
  resumen.anade(std::string_view(texto));
  Leido<T> leido{leer(ruta, std::move(texto)), resumen.valor()};
  if (!ec) {
    const std::lock_guard bloqueo(cerrojo);
    leidas.push_back({ruta, tamano, momento, leido});
    if (leidas.size() > guardadas) leidas.pop_front();
  }
  return leido;
}

Leido<TablaClima> climaLeido(const std::string& nombre) {
  return leidoUnaVez<TablaClima>(rutaArchivo(externos::noPyd::rutaClimas(), nombre), leeTablaClima);
}

Leido<std::shared_ptr<const ArchivoHorario>> calendarioLeido(const std::string& nombre) {
  return leidoUnaVez<std::shared_ptr<const ArchivoHorario>>(
      rutaArchivo(externos::noPyd::rutaCalendarios(), nombre), [](const fs::path& ruta, std::string texto) {
        return std::make_shared<const ArchivoHorario>(ruta, std::move(texto));
      });
}

std::shared_ptr<const ArchivoHorario> calendario(const std::string& nombre) { return calendarioLeido(nombre).leido; }

// "Residencial" or a name holding an hour word: the schedule is built in, no file is read.
bool esPatronIncorporado(const std::string& nombre) { return nombre == "Residencial" || horasDeUso(nombre) != 0; }

// The files of the internal loads and of the ventilation pattern the zone's names choose, and whether
// the summer nights are ventilated.
struct ArchivosZona {
  std::string cargas = "cargasInternasEjemploDemoISO_52016", ventilacion = "VentilacionEjemploDemoISO_52016";
  bool nocturna = false;
};

ArchivosZona archivosZona(const std::string& horas, const std::string& intensidad) {
  ArchivosZona r;
  if (horas == "Residencial") {
    r.cargas = "cargasInternasResidencial";
    r.ventilacion = "Residencial";
    r.nocturna = true;
  } else if (!horas.empty() && horas != "termostatoEjemploDemoISO_52016") {
    std::string capitalizada = intensidad;
    for (std::size_t i = 0; i < capitalizada.size(); ++i)
      capitalizada[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(capitalizada[i]))
                                                 : std::tolower(static_cast<unsigned char>(capitalizada[i])));
    r.cargas = "cargasInternasIntensidad " + capitalizada + " - " + horas;
    r.ventilacion = horas;
  }
  return r;
}

// A year of 8760 values with December copied in front.
template <class T>
std::vector<T> conCalentamiento(std::vector<T> ano) {
  std::vector<T> r(ano.end() - horasCalentamiento, ano.end());
  r.insert(r.end(), ano.begin(), ano.end());
  return r;
}

}  // namespace

TablaClima CalculoISO52016h::generaTablaClimData(const std::string& clima) { return climaLeido(clima).leido; }

std::uint64_t CalculoISO52016h::resumenArchivos(const std::string& clima, const std::string& horas,
                                                const std::string& intensidad) {
  const ArchivosZona archivos = archivosZona(horas, intensidad);
  Resumen r;
  r.anade(climaLeido(clima).resumen);
  for (const std::string* calendario : {&horas, &archivos.ventilacion})
    r.anade(esPatronIncorporado(*calendario) ? std::uint64_t{0} : calendarioLeido(*calendario).resumen);
  r.anade(calendarioLeido(archivos.cargas).resumen);
  return r.valor();
}

std::vector<std::vector<double>> CalculoISO52016h::getTablaRadiacionIndidente(const TablaClima& tabla,
                                                                              const std::vector<std::string>& Or_eli) {
  std::vector<std::vector<double>> r;
  r.reserve(Or_eli.size());
  for (const auto& clave : Or_eli) {
    const int c = columnaOrientacion(clave);
    std::vector<double> serie(tabla.filas(), 0.0);
    if (c >= 0)
      for (std::size_t i = 0; i < tabla.filas(); ++i) serie[i] = tabla(i, c);
    r.push_back(std::move(serie));
  }
  return r;
}

std::vector<double> CalculoISO52016h::getTemperaturasMedias() const {
  constexpr int dias[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  std::vector<double> medias;
  for (int m = 0; m < 12; ++m) {
    const std::size_t desde = static_cast<std::size_t>(numeroDiasInicializacion + dias[m]) * 24;
    const std::size_t hasta = std::min(tablaClimData.filas(), static_cast<std::size_t>(numeroDiasInicializacion + dias[m + 1]) * 24);
    if (hasta <= desde)
      throw ErrorComplemento("La tabla climática horaria no tiene filas del mes " + std::to_string(m + 1) + " (tiene " +
                             std::to_string(tablaClimData.filas()) + ")");
    double suma = 0.0;
    for (std::size_t i = desde; i < hasta; ++i) suma += tablaClimData(i, 5);
    medias.push_back(suma / static_cast<double>(hasta - desde));
  }
  return medias;
}

std::vector<std::array<double, 2>> CalculoISO52016h::getTemostato(const std::string& tipoEdificio) {
  const int horasUso = horasDeUso(tipoEdificio);
  if (esPatronIncorporado(tipoEdificio)) {
    std::vector<std::array<double, 2>> ano(horasAno);
    for (int i = 0; i < horasAno; ++i) {
      const int d = i / 24, h = i % 24;
      if (tipoEdificio == "Residencial") {
        const bool verano = d >= primerDiaVerano && d < primerDiaVerano + diasVerano;
        const bool noche = h < 7 || h == 23;
        ano[i] = verano ? std::array<double, 2>{0.0, noche ? 27.0 : h < 15 ? 999.0 : 25.0}
                        : std::array<double, 2>{noche ? 17.0 : 20.0, 999.0};
      } else {
        ano[i] = enServicio(horasUso, d % 7, h) ? std::array<double, 2>{20.0, 25.0} : std::array<double, 2>{0.0, 999.0};
      }
    }
    return conCalentamiento(std::move(ano));
  }
  const ArchivoHorario& archivo = *calendario(tipoEdificio);
  std::vector<std::array<double, 2>> r;
  r.reserve(archivo.filas());
  for (std::size_t i = 0; i < archivo.filas(); ++i)
    r.push_back({archivo.valor(i, 0, kConsigna), archivo.valor(i, 1, kConsigna)});
  return r;
}

std::vector<double> CalculoISO52016h::getCargasInternas(const std::string& nombreArchivo, double superficieUtil,
                                                        double potenciaEspecificaIluminacion) {
  const ArchivoHorario& archivo = *calendario(nombreArchivo);
  std::vector<double> r;
  r.reserve(archivo.filas());
  for (std::size_t i = 0; i < archivo.filas(); ++i)
    r.push_back((archivo.valor(i, 0, kGanancias) + archivo.valor(i, 1, kFraccion) * potenciaEspecificaIluminacion) *
                superficieUtil);
  return r;
}

std::vector<double> CalculoISO52016h::getCoeficienteAcoplamientoVentilacion(double densidadAire, double cpAire,
                                                                            double tasaVentilacion,
                                                                            const std::string& tipoEdificio,
                                                                            bool nocturna, double volumen) {
  std::vector<double> factores;
  const int horasUso = horasDeUso(tipoEdificio);
  if (esPatronIncorporado(tipoEdificio)) {
    std::vector<double> ano(horasAno, 1.0);
    if (tipoEdificio == "Residencial" && nocturna) {
      if (tasaVentilacion == 0.0)
        throw ErrorComplemento("La tasa de ventilación es 0 con ventilación nocturna de verano");
      for (int d = primerDiaVerano; d < primerDiaVerano + diasVerano; ++d)
        for (int h = 0; h < 9; ++h) ano[d * 24 + h] = 4.0 / tasaVentilacion;
    } else if (horasUso != 0 && tipoEdificio != "Residencial") {
      for (int i = 0; i < horasAno; ++i) ano[i] = enServicio(horasUso, (i / 24) % 7, i % 24) ? 1.0 : 0.0;
    }
    factores = conCalentamiento(std::move(ano));
  } else {
    const ArchivoHorario& archivo = *calendario(tipoEdificio);
    factores.reserve(archivo.filas());
    for (std::size_t i = 0; i < archivo.filas(); ++i) factores.push_back(archivo.valor(i, kFactorVentilacion));
  }
  const double nominal = densidadAire * cpAire / 3600.0 * tasaVentilacion * volumen;
  for (double& f : factores) f *= nominal;
  return factores;
}

void CalculoISO52016h::inicializaEdificioClimaEspacio(const std::string& clima, const std::string& horas,
                                                      const std::string& intensidad,
                                                      double potenciaEspecificaIluminacion) {
  tablaClimData = generaTablaClimData(clima);
  termostatos = getTemostato(horas);
  const ArchivosZona archivos = archivosZona(horas, intensidad);
  cargasInternas = getCargasInternas(archivos.cargas, A_use, potenciaEspecificaIluminacion);
  tablaRadiacionIncidente = getTablaRadiacionIndidente(tablaClimData, Or_eli);
  modificacionTauSol.assign(TypeSub_eli.size(), std::vector<double>(cargasInternas.size(), 1.0));
  hVE = getCoeficienteAcoplamientoVentilacion(densidadAire, cpAire, tasaVentilacion, archivos.ventilacion,
                                              archivos.nocturna, volumen);
}

}  // namespace interfazTesk::iso52016
