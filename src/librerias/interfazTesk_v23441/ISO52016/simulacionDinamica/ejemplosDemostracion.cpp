// The two demonstration runs of the hourly model.

#include "comun/Valor.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/diagnosticos.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {

using comun::Valor;

namespace {

// The elements of the demonstration building with their U values (the ground floor has none).
void asignaElementos(CalculoISO52016h& m) {
  m.asignaElementosDemostracion();
  // The first entry is a text, which is why the list holds Valor and not double.
  m.U_eli = std::vector<Valor>{"n.a.", 0.22, 2.03, 0.11, 1.77, 1.0, 1.0, 1.1, 0.22, 0.22, 0.22};
}

std::string numero(double x) { return comun::formato::textoFlotante(x); }

}  // namespace

// Sets the inputs, prepares the building and climate, calculates and draws the graph. Returns the
// heating total first and the cooling total second; grafica may be null when the caller does not
// need the path.
std::pair<double, double> ejecutaEjemploISO_52016(std::filesystem::path* grafica) {
  CalculoISO52016h m;
  m.f_int_c = 0.4;
  m.f_sol_c = 0.1;
  m.f_HC_c = 0.4;
  m.f_H_c = 0.4;
  m.f_C_c = 0.4;
  m.Delta_Theta_er = 11.0;
  m.H_tb = 1.9;
  m.densidadAire = 1.204;
  m.cpAire = 1006.0;
  asignaElementos(m);
  m.R_gr_ve = 0.899;
  m.R_gr = 0.25;
  m.K_gr = 1000000.0;
  m.K_gr_vi = 0.0;
  m.Dtime = 3600.0;
  m.C_int = 1500000.0;
  m.A_use = 150.0;
  m.volumen = 375.0;
  m.tasaVentilacion = 0.484;
  m.Theta_gr_ve = {6.99, 6.49, 6.93, 8.19, 9.94, 11.7, 13.01, 13.51, 13.07, 11.81, 10.06, 8.3};
  m.Phi_H_nd_max = 12000.0;
  m.Phi_C_nd_max = -5000.0;
  m.humedadRelativaMinima = 40.0;
  m.humedadRelativaMaxima = 75.0;
  m.presionAtmosferica = 101325;
  m.potenciaEspecificaIluminacion = 0.0;
  m.inicializaParametrosCalculados();
  m.inicializaEdificioClimaEspacio();
  m.calcula();
  const std::filesystem::path ruta = m.generaGrafica();
  if (grafica) *grafica = ruta;
  // Both totals are optionals, so they can be read only after calcula has filled them.
  return {*m.ddaBrutaCal, *m.ddaBrutaRef};
}

// Runs the same building twice, changing only hVE between the runs, so the differences printed as
// savings come from ventilation alone. graficas may be null.
void ejecutaEjemploCosasRecuperadorCalor(std::ostream& salida, std::vector<std::filesystem::path>* graficas) {
  CalculoISO52016h m;
  // Called before the assignments below, so that the values of this example are the ones that
  // remain.
  m.inicializaEdificioClimaEspacio("D3_peninsular", "Residencial");
  m.H_tb = 50.0;
  m.densidadAire = 1.204;
  m.cpAire = 1006.0;
  asignaElementos(m);
  m.controlTermostato = "Temperatura ambiente";
  // Holds m by reference and reads the air properties and volume when called, so those must be set
  // before the first use.
  const auto ventilacion = [&m](double renovaciones) {
    return CalculoISO52016h::getCoeficienteAcoplamientoVentilacion(m.densidadAire, m.cpAire, renovaciones,
                                                                    "Residencial", true, m.volumen);
  };
  m.hVE = ventilacion(0.63);

  double envolvente = 0.0;
  // Elements of type "AD" are left out of the envelope area. A volume of 375 over 300 of envelope
  // would give a compactness of 1.25.
  for (std::size_t e = 0; e < m.A_eli.size(); ++e)
    if (m.TypeSub_eli[e] != "AD") envolvente += m.A_eli[e];
  salida << "compacidad: " << numero(m.volumen / envolvente) << '\n';

  // Draws the model's current results, so it has to be called after each calcula and before the
  // next.
  const auto grafica = [&](const char* nombre) {
    const auto ruta = m.generaGraficaRecuperacionCalor(rutaEnCarpetaDiagnostico(m, nombre));
    if (graficas) graficas->push_back(ruta);
  };
  m.calcula();
  // Copied out because the second calcula replaces both totals in the model.
  const double cal1 = *m.ddaBrutaCal, ref1 = *m.ddaBrutaRef;
  salida << "dda cal: " << numero(cal1) << '\n' << "dda ref: " << numero(ref1) << '\n';
  grafica("generaGraficaRecuperacionCalor-1.png");

  // Half the rate of the first run, 0.63. Each saving below is the first total minus the second.
  m.hVE = ventilacion(0.315);
  m.calcula();
  salida << "dda cal: " << numero(*m.ddaBrutaCal) << '\n' << "dda ref: " << numero(*m.ddaBrutaRef) << '\n';
  salida << "ahorro cal: " << numero(cal1 - *m.ddaBrutaCal) << '\n'
         << "ahorro ref: " << numero(ref1 - *m.ddaBrutaRef) << '\n';
  grafica("generaGraficaRecuperacionCalor-2.png");
}

}  // namespace interfazTesk::iso52016
