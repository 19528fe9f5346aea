#pragma once
// Hourly model of one conditioned zone: a zone air node coupled to the nodes of every envelope element,
// stepped hour by hour (31 warm-up days, then the 8760 hours of the year).
//
// Every input is a public member; a new object holds the demonstration building with the climate and
// schedules its names choose (a missing or bad file throws). A caller that
// replaces the element table or the ground data calls inicializaParametrosCalculados() again before
// calcula(). Element lists share one element order; nothing checks their lengths before calcula().

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "comun/BarraProgreso.h"
#include "comun/Valor.h"
#include "graficos/Figura.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/TablaClima.h"

namespace interfazTesk::iso52016 {

class MatA;

// Power delivered in one hour, W. `entero` marks the whole-number zero of an hour that needed no power
// (or had none available), kept apart from a computed power that happens to be 0.0.
struct Potencia {
  double valor = 0.0;
  bool entero = true;
};

// One row of salidaCalculo.
struct FilaResultado {
  int paso = 0;  // 1 .. ultimoPaso
  bool calculado = true;
  Potencia potencia;
  double temperaturaOperativa = 0.0, temperaturaAire = 0.0, temperaturaRadiante = 0.0;  // °C
  double presionSaturacion = 0.0;                                                      // Pa
  double humedadMinima = 0.0, humedadMaxima = 0.0;                                     // kg/kg dry air
};

class CalculoISO52016h {
public:
  struct Opciones {
    double A_use = 150.0;
    double volumen = 375.0;
    double tasaVentilacion = 0.484;
    std::string clima = "climaEjemploDemoISO_52016";
    std::string tipoCalendarioHoras = "termostatoEjemploDemoISO_52016";
    std::string tipoCalendarioIntensidad;
    double potenciaEspecificaIluminacion = 0.0;
  };

  CalculoISO52016h();
  explicit CalculoISO52016h(const Opciones& opciones);
  // Models made in this process so far (each one loads its climate and schedule tables).
  static std::size_t modelosCreados();

  // --- Simulation span ---
  int numeroDiasInicializacion = 31;
  int ultimoPaso = 31 * 24 + 8760;

  // --- Element table ---
  std::vector<std::string> Name_eli, TypeSub_eli, TypeClass_eli, Or_eli;
  // W/(m²·K), a number or the text "n.a."; set only by the demonstration runs, read by nothing.
  std::optional<std::vector<comun::Valor>> U_eli;
  std::vector<double> A_eli;        // m²
  std::vector<double> R_c_eli;      // m²·K/W
  std::vector<double> kappa_m_eli;  // J/(m²·K)
  std::vector<double> a_sol_eli, g_w_eli;
  std::vector<double> h_ci_eli, h_ri_eli, h_ce_eli, h_re_eli;  // W/(m²·K)
  std::vector<double> F_sk_eli;

  // --- Zone, ground and system ---
  double A_use = 150.0, volumen = 375.0, tasaVentilacion = 0.484;
  double densidadAire = 1.204, cpAire = 1006.0;
  double C_int = 1500000.0;  // J/K
  double Dtime = 3600.0;     // s
  double H_tb = 1.9;         // W/K
  double f_int_c = 0.4, f_sol_c = 0.1, f_H_c = 0.4, f_C_c = 0.4, f_HC_c = 0.4;
  double Delta_Theta_er = 11.0;  // K
  double R_gr = 0.25, K_gr = 1000000.0, K_gr_vi = 0.0, R_gr_ve = 0.899;
  std::vector<double> Theta_gr_ve;  // 12 monthly values, °C
  double Phi_H_nd_max = 12000.0, Phi_C_nd_max = -5000.0;  // W
  double humedadRelativaMinima = 40.0, humedadRelativaMaxima = 75.0;  // %
  double presionAtmosferica = 101325.0;                               // Pa
  std::string controlTermostato = "Temperatura operativa";
  std::vector<double> umbralesActivacionProteccionSolar;

  std::string clima, tipoCalendarioHoras, tipoCalendarioIntensidad;
  double potenciaEspecificaIluminacion = 0.0;  // W/m²

  // --- Derived element arrays (inicializaParametrosCalculados) ---
  std::array<std::vector<double>, 4> h_pli_eli;      // [link][element], W/(m²·K)
  std::array<std::vector<double>, 5> kappa_pli_eli;  // [node][element], J/(m²·K)
  std::vector<std::string> Type_eli;
  double A_eli_tot = 0.0;
  std::vector<int> Pln;
  int Eln = 0;
  std::array<std::vector<double>, 5> a_sol_pli_eli;
  std::vector<double> tau_sol_eli;
  double h_ri_eli_mn = 0.0;

  // --- Hourly tables, one entry per simulated step ---
  TablaClima tablaClimData;
  std::vector<std::array<double, 2>> termostatos;  // (heating, cooling) set points, °C
  std::vector<double> cargasInternas;              // W
  std::vector<double> hVE;                         // W/K
  std::vector<std::vector<double>> tablaRadiacionIncidente;  // [element][step], W/m²
  std::vector<std::vector<double>> modificacionTauSol;       // [element][step]

  // --- Results ---
  std::vector<FilaResultado> salidaCalculo;
  std::optional<double> ddaBrutaCal, ddaBrutaRef;  // kWh/m²
  int Rn = 0;
  std::vector<int> PlnSum;

  // The eleven elements of the demonstration building, every column but U_eli.
  void asignaElementosDemostracion();

  // --- Element nodes and derived parameters ---
  static std::vector<int> numeroNodos(const std::vector<std::string>& TypeSub_eli);
  static std::vector<std::string> tipoDeElemento(const std::vector<std::string>& TypeSub_eli);
  static std::array<std::vector<double>, 4> calculoCoeficientesAcoplamientoNodos(
      const std::vector<std::string>& TypeSub_eli, const std::vector<double>& R_c_eli, double R_gr);
  static std::array<std::vector<double>, 5> calculoCapacidadesTermicasNodos(
      const std::vector<std::string>& TypeSub_eli, const std::vector<std::string>& TypeClass_eli,
      const std::vector<double>& kappa_m_eli, double K_gr, double K_gr_vi);
  static double capacidadTermicaNodo(const std::string& claseElemento, double capacidadTermicaElemento,
                                     int posicion);
  static double capacidadTermicaNodoTerreno(const std::string& claseElemento, double capacidadTermicaElemento,
                                            int posicion, double K_gr, double K_gr_vi);
  void inicializaParametrosCalculados();

  // --- Hourly climate and schedules ---
  // Files "<name>.json" in the climate or schedule folder. Each file is read once per process while it
  // stays the same (size and modification time), and every table made from a climate shares its
  // cells. A name holding a path separator or "..", a missing file, text that is not JSON, a
  // non-number or a short row throws ErrorComplemento naming the file (and row and position).
  static TablaClima generaTablaClimData(const std::string& clima = "climaEjemploDemoISO_52016");
  // A digest of the bytes of every file the set-up of these names reads (the climate and the schedules
  // that are not built in), as they are now: a rewritten file gives another digest.
  static std::uint64_t resumenArchivos(const std::string& clima, const std::string& tipoCalendarioHoras,
                                       const std::string& tipoCalendarioIntensidad);
  // Per orientation key, its irradiance column of every row; a key without column gives zeros.
  static std::vector<std::vector<double>> getTablaRadiacionIndidente(const TablaClima& tablaClimaData,
                                                                     const std::vector<std::string>& Or_eli);
  // The twelve monthly means of the outdoor temperature over the rows of the year; a month without
  // rows throws.
  std::vector<double> getTemperaturasMedias() const;
  // "Residencial", a name containing "8h", "12h", "16h" or "24h" (tested in that order): built-in
  // 9504 pairs; any other name: its schedule file, pairs of numbers.
  static std::vector<std::array<double, 2>> getTemostato(
      const std::string& tipoEdificio = "termostatoEjemploDemoISO_52016");
  // W per step: (gains per m² + lighting share × lighting power) × area, from the rows of the file.
  static std::vector<double> getCargasInternas(const std::string& nombreArchivo = "cargasInternasEjemploDemoISO_52016",
                                               double superficieUtil = 0.0, double potenciaEspecificaIluminacion = 0.0);
  // W/K per step: the nominal coefficient times the hour's factor of the pattern or file.
  static std::vector<double> getCoeficienteAcoplamientoVentilacion(
      double densidadAire = 1.204, double cpAire = 1006.0, double tasaVentilacion = 0.484,
      const std::string& tipoEdificio = "VentilacionEjemploDemoISO_52016",
      bool ventilacionNocturaVeranoResidencial = false, double volumen = 375.0);
  // Loads the climate table and the schedules the names choose, and derives the incident radiation,
  // the solar-transmission factors (1.0) and the ventilation coefficient of every step.
  void inicializaEdificioClimaEspacio(const std::string& clima = "climaEjemploDemoISO_52016",
                                      const std::string& tipoCalendarioHoras = "termostatoEjemploDemoISO_52016",
                                      const std::string& tipoCalendarioIntensidad = "",
                                      double potenciaEspecificaIluminacion = 0.0);

  // --- Solver ---
  static std::pair<int, std::vector<int>> getRango(const std::vector<int>& Pln);
  // The registered matrix of this ventilation coefficient (exact match), built and registered when absent.
  std::shared_ptr<MatA> getMatA(double H_ve = 0.0);
  static double presionSaturacionInterior(double temperaturaInterior);
  static double humedadAbsoluta(double humedadRelativa, double pSat, double presionAtmosferica);

  // Runs the year, or takes it from the result cache (true then). Any missing hourly entry, month
  // outside 1..12 or division the model cannot make throws ErrorComplemento naming the table or field,
  // before the first hour.
  bool calcula(comun::BarraProgreso* barraProgreso = nullptr);

  // --- Result cache ---
  // Folder of the cached results; empty turns the cache off. Used only when it is a real directory of
  // this user that nobody else may write; made (0700) when absent.
  std::filesystem::path carpetaCache = carpetaCachePorDefecto();
  static std::filesystem::path carpetaCachePorDefecto();  // "TESK-Iso52016h" in the temporary folder
  // Every input the solver reads, as text: the element table and zone values (12 significant digits
  // for single reals, exact for list items), the three names delimited, the other inputs of the
  // solver, a digest of the hourly tables and the solver version.
  std::string textoClave() const;
  std::int32_t getHash() const;
  // Files the results under the key, after removing all but the five newest of the folder's own
  // entries; writes a temporary file and renames it. Throws on failure.
  void generaCache() const;
  // Restores the results of the key's file when it holds this very key; false (fields untouched) for a
  // missing, damaged or foreign file.
  bool recuperaCache();

  // --- Diagnostics: developer tools on a finished run; they change nothing on the object ---
  // Folder of the diagnostic files and charts, made (0700) when first needed and used only when it is
  // a real directory of this user that nobody else may write.
  std::filesystem::path carpetaDiagnostico = carpetaDiagnosticoPorDefecto();
  // $TESK_DIAGNOSTICO_ISO52016 when set and not empty, else "TESK-Iso52016h-diagnostico" in the
  // temporary folder.
  static std::filesystem::path carpetaDiagnosticoPorDefecto();

  // Monthly heating and cooling needs, kWh/m², twelve each, from the rows of the year (the warm-up
  // days skipped, a 365-day year); each hour's power divided by A_use, summed, then divided by 1000.
  // A_use 0 with a non-zero power to divide throws ErrorComplemento naming it.
  std::pair<std::vector<double>, std::vector<double>> getValoresMensuales() const;

  // The year's rows as CSV (temperatures, outdoor temperature, heating, cooling), after the first 744
  // rows, as many as the shorter of salidaCalculo and tablaClimData. Default path: "resultados.csv"
  // in carpetaDiagnostico; a given path is written as given. Written through a temporary file and a
  // rename; a climate table without column 5 throws naming the table and row, before anything is written.
  void generaCSV(const std::filesystem::path& rutaArchivo = {}) const;

  // One line per row, the cells "%.4g" joined by ",". `nombreFichero` is a plain file name in
  // carpetaDiagnostico: one with a separator, "..", a drive, a root or nothing throws.
  void generaMatrizParaLlevarAExcel(const std::vector<std::vector<double>>& MatA,
                                    const std::string& nombreFichero) const;
  void generaMatrizParaLlevarAExcel(const Eigen::MatrixXd& MatA, const std::string& nombreFichero) const;

  // Hourly time axis of the charts: 1 December 2016 00:00 UTC, then one point per hour up to, not
  // including, 1 January 2018 (9504 points), in seconds since 1970.
  static std::vector<double> ejeHorasGraficas();

  // The series of the result chart, each from its own source (lengths may differ from the axis).
  struct SeriesResultados {
    std::vector<double> dates, temperaturaExterior, temperaturaOperativa, temperaturaAmbiente,
        temperaturaParedes, calefaccion, refrigeracion;
    // Hours whose air temperature is more than 1 K below the heating or above the cooling set point.
    std::vector<double> horasFueraConsigna, temperaturasFueraConsigna;
  };
  SeriesResultados seriesGrafica() const;
  // Temperatures above, powers below, titled with the year's demands; a missing demand throws.
  graficos::Figura figuraGrafica() const;
  // Draws figuraGrafica() to `ruta` (default "generaGrafica.png" in carpetaDiagnostico); returns the path.
  std::filesystem::path generaGrafica(const std::filesystem::path& ruta = {}) const;

  struct SeriesRecuperacionCalor {
    std::vector<double> dates, temperaturaExterior, temperaturaAmbiente;
    std::vector<double> termostatoCalefaccion, termostatoRefrigeracion;  // NaN where the service is off
    std::vector<double> calefaccion, refrigeracion;
    std::vector<double> gradosCalefaccion;         // K·h per hour
    std::vector<double> potenciaCalorVentilacion;  // W
    double calorVentilacion = 0.0;                 // kWh/m², every hour counted
    double gradosHora = 0.0;
  };
  // A_use 0 throws ErrorComplemento naming it.
  SeriesRecuperacionCalor seriesRecuperacionCalor() const;
  graficos::Figura figuraRecuperacionCalor() const;
  // Default "generaGraficaRecuperacionCalor.png" in carpetaDiagnostico.
  std::filesystem::path generaGraficaRecuperacionCalor(const std::filesystem::path& ruta = {}) const;

  // Outdoor and air temperatures and both set points as stored, against the hour index.
  graficos::Figura figuraRecuperadorDeCalor() const;
  // Default "recuperadorDeCalor.png" in carpetaDiagnostico.
  std::filesystem::path recuperadorDeCalor(const std::filesystem::path& ruta = {}) const;

  // The inputs of one hour.
  struct Hora {
    int paso = 0;
    int mes = 1;
    double temperaturaExterior = 0.0;  // °C
    double cargasInternas = 0.0;       // W
    double H_ve = 0.0;                 // W/K
    double consignaCalefaccion = 0.0, consignaRefrigeracion = 999.0;  // °C
  };
  // Right-hand side of the node balance with no power (W on the air row, W/m² on element rows).
  // Needs Rn and PlnSum (getRango).
  void generaVecB(const Hora& hora, const Eigen::VectorXd& temperaturasPrevias, Eigen::VectorXd& vecB) const;
  // Right-hand side of one watt of heating (convective fraction f) spread as the node balance spreads it.
  Eigen::VectorXd vectorPotencia(double fraccionConvectiva) const;

  // The settled hour: delivered power, retained column (0 free or exact power, 1 or 2 the maximum of
  // heating / cooling), the trial powers of the first solve (1 to 3) and the three zone temperatures of
  // each trial column (column 0 follows an exact power). `temperaturas` receives the node temperatures
  // of the retained solution.
  struct ResultadoHora {
    Potencia potencia;
    int columna = 0;
    int ensayos = 1;
    std::array<double, 3> aire{}, radiante{}, operativa{};
  };
  ResultadoHora resuelveHora(const Hora& hora, const Eigen::VectorXd& temperaturasPrevias,
                             Eigen::VectorXd& temperaturas);

private:
  // Per distinct ventilation coefficient: the matrix, and the node response to one watt of heating and
  // of cooling with its zone air and mean radiant temperatures.
  struct Sistema {
    std::shared_ptr<MatA> matriz;
    Eigen::VectorXd respuestaCalefaccion, respuestaRefrigeracion;
    double aireCalefaccion = 0.0, radianteCalefaccion = 0.0;
    double aireRefrigeracion = 0.0, radianteRefrigeracion = 0.0;
  };
  // Found by exact value; built (and its matrix registered) when absent.
  const Sistema& sistema(double H_ve);
  void compruebaEntradas() const;
  void preparaSistemas();
  double radianteMedia(const Eigen::VectorXd& temperaturas) const;
  double solarVentanas(int paso) const;
  double temperaturaControlada(double aire, double radiante) const;

  std::vector<Sistema> sistemas_;
  Eigen::VectorXd vecB_, libre_;
};

}  // namespace interfazTesk::iso52016
