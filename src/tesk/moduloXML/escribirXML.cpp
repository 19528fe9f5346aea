/*
 * Logs the call with its six keywords, then composes a short XML text from the building's results
 * and writes it to the file. The log entry comes first, so a call that is refused afterwards still
 * appears in llamadas().
 */
#include "tesk/moduloXML/escribirXML.h"

#include <string>

#include "comun/Diccionario.h"
#include "comun/archivos.h"
#include "comun/marcado.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace tesk::moduloXML {

using comun::Valor;

RegistroLlamadas& llamadas() {
  // Created on the first call and shared by the whole process; callers get a reference to this one
  // object, not a copy.
  static RegistroLlamadas r;
  return r;
}

void escribirXML(const ArgumentosEscribirXML& a) {
  Valor palabras = Valor::diccionario();
  // The first pair spells out its type so that the list's element type can be deduced; the pairs
  // refer to the values in a without copying them.
  for (const auto& [nombre, valor] : {std::pair<const char*, const Valor&>{"filename", a.filename},
                                      {"objEdificio", a.objEdificio},
                                      {"datosAdmin", a.datosAdmin},
                                      {"listadoConjuntosMMUsuario", a.listadoConjuntosMMUsuario},
                                      {"datosConfiguracionInforme", a.datosConfiguracionInforme},
                                      {"tipoProcedimiento", a.tipoProcedimiento}})
    palabras.dicc().asignar(Valor(nombre), valor);
  llamadas().anotar("escribirXML", {palabras});

  // This refuses an empty file name or a building without results, so it has to come before any
  // output.
  const auto resultados =
      MedidasDeMejora::resultadosParaEscribir(comun::_N("Documento XML de certificación"), a.filename, a.objEdificio);
  const auto& r = *resultados;
  // Reads two attributes for each indicator: "emisiones" gives the element's content and
  // "emisiones_nota" its nota attribute.
  const auto indicador = [&](const char* etiqueta, const char* campo) {
    return std::string("    <") + etiqueta + " nota=\"" + comun::escaparMarcas(r.atributo(std::string(campo) + "_nota").str()) +
           "\">" + r.atributo(campo).str() + "</" + etiqueta + ">\n";
  };
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CertificacionEnergetica>\n";
  xml += "  <Procedimiento>" + comun::escaparMarcas(a.tipoProcedimiento.str()) + "</Procedimiento>\n";
  xml += "  <Calificacion>\n" + indicador("EnergiaPrimariaNoRenovable", "enPrimNoRen") +
         indicador("Emisiones", "emisiones") + "  </Calificacion>\n";
  xml += "  <ConjuntosDeMedidas>" + std::to_string(a.listadoConjuntosMMUsuario.tamano()) + "</ConjuntosDeMedidas>\n";
  xml += "</CertificacionEnergetica>\n";
  // The text is complete before the file is touched, so a failure while composing it leaves an
  // existing document as it was.
  comun::escribeArchivoAtomico(comun::rutaDeValor(a.filename), xml);
}

}  // namespace tesk::moduloXML
