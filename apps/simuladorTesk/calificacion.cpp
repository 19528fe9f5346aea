/*
 * Prints the rating of the building open in the main window and then that of each of its measure
 * sets. calificarProyectoAbierto checks and reads the building, writes its identification,
 * demands, energy and emissions, and hands over to imprimirConjuntos, whose result it returns.
 * That function reads the application again into a project of its own, so it can also be called
 * alone. A base case that is not valid stops it with false, while a fault in one set is noted and
 * the others are still rated. edificioAbierto offers the same checked reading to other commands,
 * without printing.
 */
#include "calificacion.h"

#include <exception>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosAdmin.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

using comun::Valor;

namespace {

// Bytes are decoded with deCodigo before the general str() is tried, so that host strings held as
// bytes print as readable text.
std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return v.str();
}

std::string numero(double x, int decimales = 1) { return comun::formato::paraMostrar(x, decimales, kNumerosEspanol); }

}  // namespace

// The order matters: the models are loaded and the building checked before a project exists, and
// the bridge is filled from the application before the minimum data are taken from it.
std::shared_ptr<interfazTesk::Proyecto> edificioAbierto() {
  interfazTesk::cargar();
  interfazTesk::comprobarEdificioAbierto();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->tesk->importarDeAplicacion();
  proyecto->importarDeTeskCasoBaseDatosMinimosParaCalculo();
  return proyecto;
}

bool calificarProyectoAbierto(std::ostream& os) {
  interfazTesk::cargar();
  // The building read as every command reads it: the checked reading, the rating and the add-on's
  // import of what a rating takes, so that a file the others refuse is refused here in their words.
  interfazTesk::comprobarEdificioAbierto();
  const auto proyecto = interfazTesk::Proyecto::crear();
  proyecto->importarDeAplicacionTeskCasoBaseSoloDatosNecesariosParaElCalculo();
  // Shares ownership of the bridge, because gen below is a reference into it and is read for
  // several lines.
  const std::shared_ptr<interfazTesk::Tesk> puente = proyecto->tesk.get();

  const auto edificio = tesk::DatosAdmin::deLista(puente->datosAdmin).edificio;
  const Valor& gen = puente->datosGen;
  os << "\n== Calificación del proyecto abierto ==\n";
  os << "Edificio: " << texto(edificio.nombre) << "\n";
  os << "Dirección: " << texto(edificio.direccion) << ", " << texto(edificio.municipio) << " ("
     << texto(edificio.provincia) << ")\n";
  os << "Referencia catastral:";
  for (const Valor& r : edificio.referenciasCatastrales.elementos()) os << " " << texto(r);
  os << "\n";
  const auto [numeroVersion, programa] = puente->getVersion();
  os << "Programa: " << texto(programa) << ", tipo " << texto(gen[1]) << ", año " << texto(gen[19])
     << ", superficie útil " << (gen[6].esNumero() ? numero(gen[6].numero(), 2) : texto(gen[6]))
     << " m², zona climática " << texto(gen[4]) << " (clima de referencia "
     << texto(puente->datosEdificio->datosIniciales.zonaHE1PeninsularOExtrapeninsular) << ")\n";
  const auto& r = *puente->resultados();
  // The letter of an indicator sits beside it under the same name plus "_nota": "emisiones" is
  // read from "emisiones_nota".
  const auto nota = [&](const char* indicador) { return texto(r.atributo(std::string(indicador) + "_nota")); };
  os << "Demanda (kWh/m²·año): calefacción " << numero(r.numero("ddaBrutaCal")) << " [" << nota("ddaBrutaCal")
     << "], refrigeración " << numero(r.numero("ddaBrutaRef")) << " [" << nota("ddaBrutaRef") << "], ACS "
     << numero(r.numero("ddaBrutaACS")) << "\n";
  os << "Energía final (kWh/m²·año): " << numero(r.numero("enFinal"));
  // Each fuel's figure is looked up by its suffix, and fuels with no consumption are left out of
  // the line.
  for (const auto& c : tesk::Calculos::motorCalificacion::combustibles()) {
    const double e = r.numero(std::string("enFinalReal_") + c.sufijo);
    if (e > 0.0) os << "; " << c.nombre << " " << numero(e);
  }
  os << "\n";
  os << "Energía primaria no renovable: " << numero(r.numero("enPrimNoRen")) << " kWh/m²·año, letra "
     << nota("enPrimNoRen") << "\n";
  os << "Emisiones: " << numero(r.numero("emisiones")) << " kg CO2/m²·año, letra " << nota("emisiones") << "\n";
  return imprimirConjuntos(os);
}

// Programme, general data and energy prices are imported before the calculation, and the sets only
// after the base case has proved valid, since their savings are measured against it.
bool imprimirConjuntos(std::ostream& os) {
  const auto p = interfazTesk::Proyecto::crear();
  p->tesk->importarDeAplicacion();
  p->importarDeTeskPrograma();
  p->importarDeTeskDatosGenerales();
  p->importarDeTeskPreciosEnergia();
  p->calculoCalificacion();
  if (!p->casoValido()) {
    os << "Caso base no válido: " << texto(p->mensajeAvisoDatosEdificio()) << "\n";
    return false;
  }
  p->importarDeTeskConjuntos();
  // Every set is rated whatever another's fault; those that are not are named again at the end.
  std::vector<std::string> sinCalificar;
  for (const auto& aviso : p->avisosConjuntos) os << aviso << "\n";
  // Sets put aside during the import never reach the loop below, so their names enter the final
  // list here; the true result therefore also requires that none was put aside.
  for (const Valor& h : p->conjuntosTeskApartados.elementos()) sinCalificar.push_back(texto(h.objetoHost().atributo("nombre")));
  // An indicator that is not a number prints as "-" without its unit, so a missing value cannot be
  // taken for zero.
  const auto opcional = [](const Valor& v, int decimales, const char* unidad) {
    return v.esNumero() ? numero(v.numero(), decimales) + unidad : std::string("-");
  };
  for (const auto& c : p->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos")) {
    os << "\n== Conjunto de medidas «" << texto(c->nombre) << "» ==\n";
    try {
      const Valor nuevo = c->conjuntoTesk.objetoHost().atributo("datosNuevoEdificio");
      if (!nuevo.objetoHost().atributo("casoValido").verdad())
        throw comun::ErrorComplemento("caso no válido: " + texto(nuevo.objetoHost().atributo("mensajeAviso")));
      // Held in a variable of its own so that the results outlive the reference r taken from them.
      const auto resultados = c->resultados();
      const auto& r = *resultados;
      os << "Energía primaria no renovable: " << numero(r.numero("enPrimNoRen")) << " kWh/m²·año, letra "
         << texto(r.atributo("enPrimNoRen_nota")) << " (reducción " << numero(c->porcReduccionEnPrimNoRen()) << " %)\n";
      os << "Ahorro de demanda de calefacción: " << numero(c->porcAhorroDdaBrutaCal(), 2) << " %; ahorro anual "
         << numero(c->ahorroEconomicoAnual(), 2) << " €\n";
      // The investment first: a measure without one stops the set before its line starts.
      const std::string inversion = numero(c->inversion(), 2);
      // The rate is kept as a fraction and shown as a percentage: 0.0525 becomes 5.25 before
      // formatting.
      os << "Inversión " << inversion << " €; VAN " << opcional(c->van(), 2, " €") << "; TIR "
         << (c->tir().esNumero() ? numero(c->tir().numero() * 100.0, 2) + " %" : std::string("-")) << "; retorno "
         << opcional(c->payBack(), 1, " años") << "\n";
    } catch (const std::exception& e) {
      // Catches every standard exception, not just the add-on's, so one set cannot stop the rest.
      // Lines already printed for the set stay, followed by the reason.
      os << "No calificado: " << e.what() << "\n";
      sinCalificar.push_back(texto(c->nombre));
    }
  }
  if (sinCalificar.empty()) return true;
  os << "\nConjuntos de medidas sin calificar:";
  // The separator goes before each name but the first, giving «A», «B».
  for (std::size_t i = 0; i < sinCalificar.size(); ++i) os << (i ? ", «" : " «") << sinCalificar[i] << "»";
  os << "\n";
  return false;
}

}  // namespace simulador
