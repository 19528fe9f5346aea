/*
 * Produces the improvement-plan report and tells its outcome on the stream. One call returns a
 * result whose refusals are tried in turn: an invalid base case, occupied names, outdated levels.
 * The first that applies prints its reason and ends with false; past them come the notices, the
 * counts of measures and levels, the plan's sentences and the report's file name.
 */
#include "informe.h"

#include "arranque.h"

#include "comun/ErrorComplemento.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/Proyecto.h"
#include "informe/frasesPlan.h"

namespace simulador {

bool escribirInforme(std::ostream& os, std::shared_ptr<externos::Proyecto> proyecto) {
  if (!proyecto) proyecto = proyectoDelArchivo(os);
  generadorInforme::OpcionesInforme opciones;
  // Catching here keeps a viewer failure from ending the report call; exceptions other than
  // ErrorComplemento still pass through. The lambda holds `os` by reference, so it must not be
  // kept beyond the stream's life.
  opciones.abrir = [&os](const std::filesystem::path& pdf) {
    try {
      generadorInforme::abrirConAplicacionAsociada(pdf);
    } catch (const comun::ErrorComplemento& e) {
      os << e.what() << "\n";
    }
  };
  const externos::InformeProyecto informe = externos::escribirInformeProyecto(*proyecto, std::move(opciones));
  if (!informe.casoValido) {
    os << "Caso base no válido: " << informe.avisoCaso << "\n";
    return false;
  }
  if (informe.nombresOcupados) {
    os << "Informe no escrito: " << *informe.nombresOcupados << "\n";
    return false;
  }
  if (informe.nivelesDesfasados) {
    os << "Informe no escrito: " << *informe.nivelesDesfasados << " (simuladorTesk escenarios --informe)\n";
    return false;
  }
  for (const auto& aviso : informe.avisos) os << aviso << "\n";
  const generadorInforme::Datos& datos = informe.datos;
  os << "\n== Informe del plan de mejora ==\n";
  os << "Medidas evaluadas por separado: " << datos.diccConjuntosPorSeparado.size() << "\n";
  os << "Niveles:";
  if (datos.diccEscenarios.empty()) os << " ninguno (ningún conjunto reduce la energía primaria no renovable un 30 %)";
  // The key is printed as a percentage: key 30 with 4 measures gives "30 % (4 medidas)".
  for (const auto& [clave, nivel] : datos.diccEscenarios)
    os << " " << clave << " % (" << nivel.listadoMedidas.size() << " medidas)";
  if (!proyecto->nivelesGenerados().empty()) os << ", los niveles generados";
  os << "\n";
  for (const auto& frase : generadorInforme::frasesPlan(datos)) os << "Plan: " << frase << "\n";
  os << "Informe escrito en " << informe.filename.string() << "\n";
  return true;
}

}  // namespace simulador
