// The key of an hourly calculation and the cache of finished results on disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/formato.h"
#include "comun/formatoPickle.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/Resumen.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
using comun::Valor;
namespace fs = std::filesystem;
namespace formato = comun::formato;

namespace {

// Raised when the solver's arithmetic changes, so that older results are not served.
constexpr int versionSolver = 1;
constexpr std::size_t entradasConservadas = 5;
// 64 MiB (67108864 bytes); recuperaCache treats a larger file as a miss instead of loading it.
constexpr std::uintmax_t tamanoMaximoArchivo = 64u << 20;

// Escapes quotes and backslashes so that a text cannot end early and run into the next part of the
// key: it's becomes 'it\'s'.
std::string entreComillas(const std::string& t) {
  std::string r = "'";
  for (const char c : t) {
    if (c == '\'' || c == '\\') r += '\\';
    r += c;
  }
  return r + "'";
}

std::string lista(const std::vector<double>& v) {
  std::string r = "[";
  for (std::size_t i = 0; i < v.size(); ++i) r += (i ? ", " : "") + formato::textoFlotanteExacto(v[i]);
  return r + "]";
}

std::string lista(const std::vector<std::string>& v) {
  std::string r = "[";
  for (std::size_t i = 0; i < v.size(); ++i) r += (i ? ", " : "") + entreComillas(v[i]);
  return r + "]";
}

// Tells which files the clean-up may delete: one to ten digits, alone or followed by ".tmp.". So
// 123 and 123.tmp.x match, while 123.txt and notas do not. Ten digits are enough for the largest
// name, 2147483648.
bool esNombrePropio(const std::string& nombre) {
  const std::size_t digitos = std::find_if(nombre.begin(), nombre.end(), [](char c) { return c < '0' || c > '9'; }) -
                              nombre.begin();
  if (digitos == 0 || digitos > 10) return false;
  return digitos == nombre.size() || nombre.compare(digitos, 5, ".tmp.") == 0;
}

// 32-bit FNV-1a. The bytes are read as unsigned so that accented letters are not sign-extended,
// and the product wraps modulo 2^32.
std::int32_t resumenTexto(const std::string& texto) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : texto) h = (h ^ c) * 16777619u;
  return static_cast<std::int32_t>(h);
}

// Digits of |clave|; k and -k share a name, told apart by the key text the file holds.
std::string nombreArchivo(std::int32_t clave) {
  // Widened before the sign changes, since -2147483648 has no positive counterpart in 32 bits.
  return std::to_string(clave < 0 ? -static_cast<std::int64_t>(clave) : static_cast<std::int64_t>(clave));
}

}  // namespace

fs::path CalculoISO52016h::carpetaCachePorDefecto() {
  std::error_code ec;
  // The error_code form does not throw for a missing temporary folder; the result is then an empty
  // path.
  const fs::path temporal = fs::temp_directory_path(ec);
  return ec ? fs::path() : temporal / "TESK-Iso52016h";
}

// Writes the inputs as one text, which names the cache file through its hash and is also stored
// inside it. An input that affects the results must appear here, or a result calculated with
// another value of it would be served. The hourly tables enter only as a 64-bit digest, which
// keeps the key short.
std::string CalculoISO52016h::textoClave() const {
  using formato::textoFlotante;
  using formato::textoFlotanteExacto;
  std::string t = textoFlotante(H_tb);
  for (const auto* v : {&TypeSub_eli, &TypeClass_eli}) t += lista(*v);
  for (const auto* v : {&R_c_eli, &kappa_m_eli, &A_eli, &a_sol_eli, &g_w_eli}) t += lista(*v);
  t += lista(Or_eli);
  for (const auto* v : {&h_ci_eli, &h_ri_eli, &h_ce_eli, &h_re_eli, &F_sk_eli}) t += lista(*v);
  for (const double d : {R_gr_ve, R_gr, K_gr, K_gr_vi, C_int, A_use, volumen, tasaVentilacion, Phi_H_nd_max,
                         Phi_C_nd_max, potenciaEspecificaIluminacion})
    t += textoFlotante(d);
  t += entreComillas(clima) + entreComillas(tipoCalendarioHoras) + entreComillas(tipoCalendarioIntensidad);
  t += lista(umbralesActivacionProteccionSolar);

  const std::pair<const char*, double> escalares[] = {
      {"f_int_c", f_int_c}, {"f_sol_c", f_sol_c}, {"f_H_c", f_H_c}, {"f_C_c", f_C_c},
      {"Delta_Theta_er", Delta_Theta_er}, {"Dtime", Dtime},
      {"humedadRelativaMinima", humedadRelativaMinima}, {"humedadRelativaMaxima", humedadRelativaMaxima},
      {"presionAtmosferica", presionAtmosferica}};
  // Each scalar carries its name, which keeps the parts of the key apart.
  for (const auto& [nombre, valor] : escalares) t += std::string(";") + nombre + "=" + textoFlotanteExacto(valor);
  t += ";Theta_gr_ve=" + lista(Theta_gr_ve);
  t += ";controlTermostato=" + entreComillas(controlTermostato);
  t += ";numeroDiasInicializacion=" + std::to_string(numeroDiasInicializacion);
  t += ";ultimoPaso=" + std::to_string(ultimoPaso);
  t += ";Eln=" + std::to_string(Eln);

  // Sizes go in before contents, so that the same numbers in another shape give another digest,
  // such as 2 rows of 3 cells against 3 rows of 2.
  Resumen r;
  r.anade(static_cast<std::uint64_t>(tablaClimData.filas()));
  r.anade(static_cast<std::uint64_t>(tablaClimData.columnas()));
  for (std::size_t i = 0; i < tablaClimData.filas(); ++i)
    for (std::size_t c = 0; c < tablaClimData.columnas(); ++c) {
      r.anade(tablaClimData(i, c));
      // The flag counts too: a cell written as 7 and one written as 7.0 hold the same number but
      // lead to different keys.
      r.anade(static_cast<std::uint64_t>(tablaClimData.celda(i, c).entero));
    }
  r.anade(static_cast<std::uint64_t>(termostatos.size()));
  for (const auto& [calefaccion, refrigeracion] : termostatos) {
    r.anade(calefaccion);
    r.anade(refrigeracion);
  }
  r.anade(cargasInternas);
  r.anade(hVE);
  for (const auto* tabla : {&tablaRadiacionIncidente, &modificacionTauSol}) {
    r.anade(static_cast<std::uint64_t>(tabla->size()));
    for (const auto& serie : *tabla) r.anade(serie);
  }
  std::ostringstream hex;
  hex << std::hex << r.valor();
  t += ";tablas=" + hex.str();
  // The version is part of the key, so raising it changes the text and, with it, usually the file
  // name.
  t += ";version=" + std::to_string(versionSolver);
  return t;
}

// Different keys can share this number, so it serves to find a file, not to prove that the inputs
// are equal.
std::int32_t CalculoISO52016h::getHash() const { return resumenTexto(textoClave()); }

// Cleans the folder, then writes four records: version with key, result rows, heating total and
// cooling total. recuperaCache reads them in this order, so both must change together.
void CalculoISO52016h::generaCache() const {
  if (!comun::carpetaPropia(carpetaCache, true))
    throw ErrorComplemento("Carpeta de la caché horaria no utilizable: " + carpetaCache.string());

  // Clean-up: all but the newest of the folder's own files.
  std::vector<std::pair<fs::file_time_type, fs::path>> propias;
  for (const auto& entrada : fs::directory_iterator(carpetaCache)) {
    std::error_code ec;
    // is_regular_file follows links, so links need their own test. An entry that cannot be
    // examined is left alone.
    if (!entrada.is_regular_file(ec) || entrada.is_symlink(ec) || !esNombrePropio(entrada.path().filename().string()))
      continue;
    const auto momento = entrada.last_write_time(ec);
    if (!ec) propias.emplace_back(momento, entrada.path());
  }
  std::stable_sort(propias.begin(), propias.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Sorted newest first, so the entries from index 5 on are the oldest. This runs before the new
  // file is written, so the folder can end up with six. A failed removal is ignored and does not
  // stop the save.
  for (std::size_t i = entradasConservadas; i < propias.size(); ++i) {
    std::error_code ec;
    fs::remove(propias[i].second, ec);
  }

  const std::string texto = textoClave();
  const std::string nombre = nombreArchivo(resumenTexto(texto));

  comun::pickle::Escritor escritor;
  escritor.escribirRegistro(Valor::lista({Valor(versionSolver), Valor(texto)}));
  comun::Lista filas;
  filas.reserve(salidaCalculo.size());
  // Nine values per row, in the order recuperaCache expects. potencia is stored as an integer when
  // its entero flag is set, so the stored type carries the flag.
  for (const auto& f : salidaCalculo)
    filas.push_back(Valor::lista({Valor(f.paso), Valor(f.calculado),
                                  f.potencia.entero ? Valor(static_cast<int>(f.potencia.valor)) : Valor(f.potencia.valor),
                                  Valor(f.temperaturaOperativa), Valor(f.temperaturaAire), Valor(f.temperaturaRadiante),
                                  Valor(f.presionSaturacion), Valor(f.humedadMinima), Valor(f.humedadMaxima)}));
  escritor.escribirRegistro(Valor::lista(std::move(filas)));
  // A missing total is written as an empty Valor to keep the number of records fixed;
  // recuperaCache accepts only floats here.
  escritor.escribirRegistro(ddaBrutaCal ? Valor(*ddaBrutaCal) : Valor());
  escritor.escribirRegistro(ddaBrutaRef ? Valor(*ddaBrutaRef) : Valor());

  try {
    comun::escribeArchivoAtomico(carpetaCache / nombre, escritor.datos());
  } catch (const comun::ErrorEscrituraArchivo& e) {
    throw ErrorComplemento("No se pudo guardar la caché horaria " + nombre + ": " + e.detalle());
  }
}

// Returns true only when a file matches the key and has the expected shape throughout. The results
// are collected in locals and assigned at the end, so a miss leaves the earlier results in the
// model untouched.
bool CalculoISO52016h::recuperaCache() {
  if (!comun::carpetaPropia(carpetaCache, false)) return false;
  const std::string texto = textoClave();
  const fs::path ruta = carpetaCache / nombreArchivo(resumenTexto(texto));

  struct stat st {};
  // lstat does not follow links, so a link fails the regular-file test. The size is checked before
  // the content is loaded into memory.
  if (::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > tamanoMaximoArchivo)
    return false;
  std::string datos;
  {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    datos.assign(std::istreambuf_iterator<char>(f), {});
  }
  try {
    // The set of classes stays empty because the records hold only lists, numbers, texts and
    // booleans.
    const comun::pickle::ClasesPermitidas ninguna;
    comun::pickle::Lector lector(datos, ninguna);
    const Valor cabecera = lector.leerRegistro();
    // The whole key text is compared, because k and -k share a file name and different keys can
    // share a hash.
    if (!cabecera.esLista() || cabecera.tamano() != 2 || !cabecera[0].esEntero() || cabecera[0].entero() != versionSolver ||
        !cabecera[1].esTexto() || cabecera[1].texto() != texto)
      return false;
    const Valor filas = lector.leerRegistro();
    if (!filas.esLista()) return false;
    std::vector<FilaResultado> salida;
    salida.reserve(filas.tamano());
    for (const Valor& f : filas.elementos()) {
      // One malformed row discards the whole file. The power may be integer or float; the six
      // values after it must be floats.
      if (!f.esLista() || f.tamano() != 9 || !f[0].esEntero() || !f[1].esBooleano() ||
          !(f[2].esEntero() || f[2].esFlotante()))
        return false;
      for (long k = 3; k < 9; ++k)
        if (!f[k].esFlotante()) return false;
      FilaResultado fila;
      fila.paso = static_cast<int>(f[0].entero());
      fila.calculado = f[1].booleano();
      // The entero flag comes back from the stored type, the reverse of what generaCache does.
      fila.potencia = {f[2].numero(), f[2].esEntero()};
      fila.temperaturaOperativa = f[3].numero();
      fila.temperaturaAire = f[4].numero();
      fila.temperaturaRadiante = f[5].numero();
      fila.presionSaturacion = f[6].numero();
      fila.humedadMinima = f[7].numero();
      fila.humedadMaxima = f[8].numero();
      salida.push_back(fila);
    }
    // Declarators are initialised from left to right, so the heating total is read first, as it
    // was written.
    const Valor cal = lector.leerRegistro(), ref = lector.leerRegistro();
    if (!cal.esFlotante() || !ref.esFlotante()) return false;
    salidaCalculo = std::move(salida);
    ddaBrutaCal = cal.numero();
    ddaBrutaRef = ref.numero();
    return true;
  } catch (const ErrorComplemento&) {
    // An ErrorComplemento raised while reading counts as a miss rather than reaching the caller.
    return false;
  }
}

}  // namespace interfazTesk::iso52016
