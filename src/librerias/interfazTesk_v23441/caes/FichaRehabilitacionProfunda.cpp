/*
 * Computes a building's final energy before and after a deep renovation and writes the text that
 * supports the figures. Results are read as amounts per unit of area and multiplied by the base
 * project's area, for both states. The calculation stores the two totals, while the justification
 * reads the ratings again and adds the changed generators and a breakdown by fuel and service. The
 * data dictionary joins the stored totals with that freshly built text.
 */
#include "librerias/interfazTesk_v23441/caes/FichaRehabilitacionProfunda.h"

#include <array>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/claseFicha.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "librerias/interfazTesk_v23441/caes/cambiosGeneradores.h"
#include "librerias/interfazTesk_v23441/caes/resultadosCaes.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::conDecimales;
using comun::formato::redondear;
using namespace modelosBase;

// Both energies start at 0.0, so a sheet whose parameters have not been computed delivers zeros
// rather than empty values.
const Clase& Ficha_Res080_envolvente_rehabilitacionProfunda::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res080_envolvente_rehabilitacionProfunda>{},
                       "Ficha_Res080_envolvente_rehabilitacionProfunda", {&Ficha::clase()}, [](Clase& c) {
                         using F = Ficha_Res080_envolvente_rehabilitacionProfunda;
                         c.registroPropio()
                             .campo("enFinalAntesActuacion", &F::enFinalAntesActuacion,
                                    FloatField().verbose_name("enFinalAntesActuacion (kWh)").default_(0.0))
                             .campo("enFinalDespuesActuacion", &F::enFinalDespuesActuacion,
                                    FloatField().verbose_name("enFinalDespuesActuacion (kWh)").default_(0.0));
                       });
  return c;
}

// The tertiary variant shares the fields, the calculation and the text of its base.
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter080_envolvente_rehabilitacionProfunda, Ficha_Res080_envolvente_rehabilitacionProfunda)

void Ficha_Res080_envolvente_rehabilitacionProfunda::get_parametros_calculo() {
  // The same base area scales both states, so the two energies differ through the ratings and not
  // through a change of floor area.
  const double a = superficieBase(*this);
  const auto antes = resultadosBase(*this);
  enFinalAntesActuacion = redondear(numeroResultado(*this, *antes, "del caso base", "enFinal") * a, 1);
  const auto despues = resultadosMejorados(*this);
  double final = numeroResultado(*this, *despues, "del conjunto", "enFinal") * a;
  // Stored unrounded at this point so that the value survives if reading the electricity
  // contributions below throws. The last line replaces it with the corrected and rounded figure.
  enFinalDespuesActuacion = final;
  const double diferenciaContribucionesElectricidad =
      (numeroResultado(*this, *antes, "del caso base", "enFinalContrib_Electricidad") -
       numeroResultado(*this, *despues, "del conjunto", "enFinalContrib_Electricidad")) *
      a;
  // Lost contribution is added to the energy after the action, but a gain is not subtracted. With
  // 100 m², enFinal 40 and contributions falling from 12 to 5, the result is 4000 + 700 = 4700; if
  // they rise, it stays at 4000.
  if (diferenciaContribucionesElectricidad > 0.0) final += diferenciaContribucionesElectricidad;
  enFinalDespuesActuacion = redondear(final, 1);
}

namespace {

struct Servicio {
  const char* patron;  // attribute: "enFinal" + patron + "_" + fuel name
  const char* linea;
};
// The order here is the order of the lines under each fuel. Every linea needs two "{}" marks, the
// first for the energy and the second for the fuel, because rellenar fills them without checking.
constexpr std::array<Servicio, 8> kServicios{{
    {"ACS", "<br/>ACS: Consumo de energía final de {} kWh de {}"},
    {"Cal", "<br/>CALEFACCIÓN: Consumo de energía final de {} kWh de {}"},
    {"Ref", "<br/>REFRIGERACIÓN: Consumo de energía final de {} kWh de {}"},
    {"Contrib", "<br/>CONTRIBUCIONES ENERGÉTICAS: Consumo de energía final de {} kWh de {}"},
    {"Ilum", "<br/>ILUMINACIÓN: Consumo de energía final de {} kWh de {}"},
    {"Ventiladores", "<br/>VENTILADORES: Consumo de energía final de {} kWh de {}"},
    {"Bombas", "<br/>BOMBEO: Consumo de energía final de {} kWh de {}"},
    {"TorresRef", "<br/>TORRES DE REFRIGERACIÓN: Consumo de energía final de {} kWh de {}"},
}};

// Each find takes the first mark left, so the second call reaches the second one only because the
// first has been replaced. A template with fewer marks makes replace throw std::out_of_range.
std::string rellenar(std::string plantilla, const std::string& primero, const std::string& segundo) {
  plantilla.replace(plantilla.find("{}"), 2, primero);
  plantilla.replace(plantilla.find("{}"), 2, segundo);
  return plantilla;
}

// Equipment data may be text or another type; either way it is escaped before it enters the
// markup.
std::string textoDe(const Valor& v) { return comun::escaparMarcas(v.esTexto() ? v.texto() : v.str()); }

}  // namespace

std::string Ficha_Res080_envolvente_rehabilitacionProfunda::justificacion() const {
  const double a = superficieBase(*this);
  const auto antes = resultadosBase(*this);
  const auto despues = resultadosMejorados(*this);
  // Two lists come back, the changed equipment of the base project and that of the improved one.
  // Each must later be resolved against its own project.
  const auto [listadoEquipos_CB, listadoEquipos_CM] = cambiosEquiposACS_Cal(*this);

  std::string texto =
      "<br/><font size='12'><strong>EQUIPOS QUE HAN CAMBIADO PRESENTES EN LA SITUACION DE PARTIDA<br/></strong></font>";
  // Appends straight to texto, so the order of the calls fixes the order of the sections.
  const auto equipos = [&](const std::vector<Valor>& lista, const Proyecto& de) {
    for (const Valor& entrada : lista) {
      const EquipoCambiado e = equipoCambiado(*this, entrada, de);
      texto += "<br/>" + textoDe(e.tipo) + ":  Nombre: " + textoDe(e.nombre) + " -  Superficie cubierta: " +
               textoDe(e.superficie) + " - Combustible: " + textoDe(e.combustible);
    }
  };
  equipos(listadoEquipos_CB, proyecto());
  texto += "<br/><br/><font size='12'><strong>EQUIPOS QUE HAN CAMBIADO PRESENTES EN LA REHABILITACION<br/></strong></font>";
  const auto& mejorado = conjunto().proyectoMejorado;
  if (!mejorado) throw comun::ErrorComplemento(comun::traducidoCon("{}: el conjunto no tiene proyecto mejorado", {nombreMostrado()}));
  equipos(listadoEquipos_CM, proyectoDe(mejorado));
  texto +=
      "<br/><br/><br/><font size='14'><strong>CONSUMOS DE ENERGÍA FINAL DESGLOSADOS POR SERVICIO Y "
      "COMBUSTIBLE<br/></strong></font><br/>";

  const auto desglose = [&](const tesk::DatosResultados& r, const char* cuales) {
    // A missing attribute is replaced by a default Valor, so absent and malformed names meet the
    // same check. The const reference keeps that temporary alive for the whole lambda.
    const Valor& nombres = r.tiene("diccNombresCombustibles") ? r.atributo("diccNombresCombustibles") : Valor();
    if (!nombres.esDiccionario())
      throw comun::ErrorComplemento(comun::traducidoCon(
          "{}: los resultados {} no tienen los nombres de sus combustibles", {nombreMostrado(), cuales}));
    for (const auto& [clave, nombre] : nombres.dicc()) {
      if (!nombre.esTexto())
        throw comun::ErrorComplemento(
            comun::traducidoCon("{}: un combustible de los resultados {} no tiene nombre, sino {}",
                                {nombreMostrado(), cuales, comun::valorMostrado(nombre)}));
      for (const Servicio& s : kServicios) {
        // The attribute name is assembled from service and fuel: "Contrib" with "Electricidad"
        // gives "enFinalContrib_Electricidad". The dictionary's values, not its keys, must
        // therefore match the suffixes used in the results.
        const double v = numeroResultado(*this, r, cuales, std::string("enFinal") + s.patron + "_" + nombre.texto());
        // Zero is tested before scaling and rounding, so 0.001 over 100 m² still prints a line,
        // with 0 kWh.
        if (v != 0.0) texto += rellenar(s.linea, conDecimales(v * a, 0), comun::escaparMarcas(nombre.texto()));
      }
    }
    // The total is read from enFinal and not added up from the lines, so rounding can make the two
    // differ slightly.
    texto += "<br/>TOTAL CONSUMOS: " + conDecimales(numeroResultado(*this, r, cuales, "enFinal") * a, 0) + " kWh";
  };
  texto += kSituacionDePartida;
  desglose(*antes, "del caso base");
  texto += kTrasLaActuacion;
  desglose(*despues, "del conjunto");
  return texto;
}

Valor Ficha_Res080_envolvente_rehabilitacionProfunda::get_dict_datos() const {
  // Built before the dictionary because it can throw on missing results, fuel names or improved
  // project.
  const std::string texto = justificacion();
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("enFinalAntesActuacion"), enFinalAntesActuacion);
  d.dicc().asignar(Valor("enFinalDespuesActuacion"), enFinalDespuesActuacion);
  d.dicc().asignar(Valor("duracion"), duracion);
  d.dicc().asignar(Valor("justificacion"), Valor(texto));
  return d;
}

}  // namespace interfazTesk::caes
