// Developer dumps of a finished hourly run: monthly sums, the hourly CSV file and matrix files.

#include <array>
#include <cstdlib>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/diagnosticos.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
namespace fs = std::filesystem;
namespace formato = comun::formato;

namespace {

// Warm-up rows the CSV file skips: a fixed count, not derived from numeroDiasInicializacion.
constexpr std::size_t filasCalentamientoCSV = 744;

// Prints a whole-number cell without decimals: 7 with entero set gives "7".
std::string textoCelda(const CeldaClima& c) {
  return c.entero ? std::to_string(static_cast<long long>(c.valor)) : formato::textoFlotante(c.valor);
}

}  // namespace

fs::path CalculoISO52016h::carpetaDiagnosticoPorDefecto() {
  // A variable that is set but empty counts as unset and falls through to the temporary folder.
  if (const char* carpeta = std::getenv("TESK_DIAGNOSTICO_ISO52016"); carpeta != nullptr && *carpeta != '\0')
    return carpeta;
  std::error_code ec;
  const fs::path temporal = fs::temp_directory_path(ec);
  return ec ? fs::path() : temporal / "TESK-Iso52016h-diagnostico";
}

// Joins only a plain file name to the folder, because an absolute path on the right of the /
// operator would replace the folder, and ".." would leave it.
fs::path rutaEnCarpetaDiagnostico(const CalculoISO52016h& modelo, const std::string& nombre) {
  // Catches drive prefixes such as "C:datos", which contain no separator.
  const bool unidad = nombre.size() >= 2 && nombre[1] == ':';
  if (nombre.empty() || nombre == "." || nombre == ".." || unidad ||
      nombre.find_first_of("/\\") != std::string::npos || nombre.find('\0') != std::string::npos)
    throw ErrorComplemento("Nombre de archivo de diagnóstico no válido: \"" + nombre +
                           "\" (solo un nombre, sin carpetas ni unidad)");
  if (!comun::carpetaPropia(modelo.carpetaDiagnostico, true))
    throw ErrorComplemento("Carpeta de diagnóstico no utilizable: \"" + modelo.carpetaDiagnostico.string() + "\"");
  return modelo.carpetaDiagnostico / nombre;
}

// Index 5 needs at least six columns. Only the width is checked, so fila must be below filas().
double temperaturaExteriorDe(const TablaClima& tabla, std::size_t fila) {
  if (tabla.columnas() <= 5)
    throw ErrorComplemento("Tabla climática horaria, fila " + std::to_string(fila) + ": sin la columna 5 (tiene " +
                           std::to_string(tabla.columnas()) + " columnas)");
  return tabla(fila, 5);
}

// Adds up the hourly power per square metre for each month of a 365-day year, skipping the warm-up
// days. With 31 warm-up days, January covers rows 744 to 1487. The sign separates the two lists,
// so the cooling values are zero or negative.
std::pair<std::vector<double>, std::vector<double>> CalculoISO52016h::getValoresMensuales() const {
  // Index 0 is a filler so that the months run from 1 to 12.
  constexpr std::array<int, 13> dias = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<double> calefaccion, refrigeracion;
  int limite = 0;
  for (std::size_t mes = 1; mes < dias.size(); ++mes) {
    const int inicio = limite;
    limite += dias[mes];
    const auto primera = static_cast<std::size_t>((inicio + numeroDiasInicializacion) * 24);
    // Cut to the rows there are: a month beyond the end of a short run gives 0 in both lists.
    const auto fin = std::min(static_cast<std::size_t>((limite + numeroDiasInicializacion) * 24), salidaCalculo.size());
    double cal = 0.0, ref = 0.0;
    for (std::size_t i = primera; i < fin; ++i) {
      const double p = salidaCalculo[i].potencia.valor;
      if (p == 0.0) continue;
      // Checked only when there is power to divide, so a run without any demand passes with A_use
      // at 0.
      if (A_use == 0.0) throw ErrorComplemento("Valores mensuales: A_use es 0");
      // For example, a power of 1500 with A_use 150 adds 10, which ends up as 0.01 after the
      // division by 1000.
      if (p > 0.0) cal += p / A_use;
      if (p < 0.0) ref += p / A_use;
    }
    calefaccion.push_back(cal / 1000.0);
    refrigeracion.push_back(ref / 1000.0);
  }
  return {std::move(calefaccion), std::move(refrigeracion)};
}

// Joins row i of the results with row i of the climate table and stops at the shorter of the two.
void CalculoISO52016h::generaCSV(const fs::path& rutaArchivo) const {
  const std::size_t filas = std::min(salidaCalculo.size(), tablaClimData.filas());
  // Called only for its check: a table without column 5 throws before any text is built.
  for (std::size_t i = 0; i < tablaClimData.filas(); ++i) temperaturaExteriorDe(tablaClimData, i);
  std::string texto =
      "temperaturaOperativa,temperaturaAmbiente,temperaturaParedes,temperaturaExterior,calefaccion,refrigeracion\n";
  // With 744 rows or fewer the loop does not run and the file holds just the header.
  for (std::size_t i = filasCalentamientoCSV; i < filas; ++i) {
    const FilaResultado& f = salidaCalculo[i];
    const double p = f.potencia.valor;
    // Heating and cooling share one signed power, so at least one of the two columns is "0".
    // Cooling keeps its minus sign.
    texto += formato::textoFlotante(f.temperaturaOperativa) + ',' + formato::textoFlotante(f.temperaturaAire) + ',' +
             formato::textoFlotante(f.temperaturaRadiante) + ',' + textoCelda(tablaClimData.celda(i, 5)) + ',' +
             (p > 0.0 ? formato::textoFlotante(p) : "0") + ',' + (p < 0.0 ? formato::textoFlotante(p) : "0") + '\n';
  }
  // A path given by the caller is used as it stands; only the default name goes through the
  // diagnostic folder.
  comun::escribeArchivoAtomico(rutaArchivo.empty() ? rutaEnCarpetaDiagnostico(*this, "resultados.csv") : rutaArchivo,
                               texto);
}

void CalculoISO52016h::generaMatrizParaLlevarAExcel(const std::vector<std::vector<double>>& MatA,
                                                    const std::string& nombreFichero) const {
  // Resolved first, so that a bad name throws before the text is built.
  const fs::path ruta = rutaEnCarpetaDiagnostico(*this, nombreFichero);
  std::string texto;
  for (const auto& fila : MatA) {
    for (std::size_t k = 0; k < fila.size(); ++k) texto += (k ? "," : "") + formato::conCifras(fila[k], 4);
    texto += '\n';
  }
  comun::escribeArchivoAtomico(ruta, texto);
}

// Copies the matrix row by row into nested vectors and leaves the writing to the other overload,
// so both give the same format.
void CalculoISO52016h::generaMatrizParaLlevarAExcel(const Eigen::MatrixXd& MatA, const std::string& nombreFichero) const {
  std::vector<std::vector<double>> filas(static_cast<std::size_t>(MatA.rows()));
  for (Eigen::Index i = 0; i < MatA.rows(); ++i)
    for (Eigen::Index k = 0; k < MatA.cols(); ++k) filas[static_cast<std::size_t>(i)].push_back(MatA(i, k));
  generaMatrizParaLlevarAExcel(filas, nombreFichero);
}

}  // namespace interfazTesk::iso52016
