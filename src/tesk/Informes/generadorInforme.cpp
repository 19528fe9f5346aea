/*
 * Writes a short text report of a rated building and keeps a record of the requests.
 * GeneraInforme() first notes its arguments under the host's keyword names, then fetches the
 * building's results, and composes and writes the text last. A failure while fetching the results
 * therefore leaves the call recorded but no report written.
 */
#include "tesk/Informes/generadorInforme.h"

#include <string>

#include "comun/Diccionario.h"
#include "comun/archivos.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace tesk::Informes {

using comun::Valor;

RegistroLlamadas& llamadas() {
  static RegistroLlamadas r;
  return r;
}

void GeneraInforme(const ArgumentosGeneraInforme& a) {
  Valor palabras = Valor::diccionario();
  // The pairs hold references to the fields of `a`, so listing them copies no argument; the names
  // are the dictionary keys a reader of the record looks up.
  for (const auto& [nombre, valor] : {std::pair<const char*, const Valor&>{"filename", a.filename},
                                      {"objEdificio", a.objEdificio},
                                      {"datosAdmin", a.datosAdmin},
                                      {"listadoConjuntosMMUsuario", a.listadoConjuntosMMUsuario},
                                      {"datosEconomicos", a.datosEconomicos},
                                      {"datosConfiguracionInforme", a.datosConfiguracionInforme}})
    palabras.dicc().asignar(Valor(nombre), valor);
  llamadas().anotar("GeneraInforme", {palabras});

  const auto resultados =
      MedidasDeMejora::resultadosParaEscribir(comun::_N("Informe de certificación"), a.filename, a.objEdificio);
  const auto& r = *resultados;
  std::string texto = "Informe de certificación energética\n\n";
  texto += "Energía primaria no renovable: " + r.atributo("enPrimNoRen").str() + " kWh/m² año (" +
           r.atributo("enPrimNoRen_nota").str() + ")\n";
  texto += "Emisiones: " + r.atributo("emisiones").str() + " kg CO2/m² año (" + r.atributo("emisiones_nota").str() + ")\n";
  // Of the two lists only the number of entries reaches the report; datosAdmin and
  // datosConfiguracionInforme go no further than the call record.
  texto += "Conjuntos de medidas de mejora: " + std::to_string(a.listadoConjuntosMMUsuario.tamano()) + "\n";
  texto += "Filas de datos económicos: " + std::to_string(a.datosEconomicos.tamano()) + "\n";
  comun::escribeArchivoAtomico(comun::rutaDeValor(a.filename), texto);
}

}  // namespace tesk::Informes
