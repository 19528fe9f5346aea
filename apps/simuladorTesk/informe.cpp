#include "informe.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "complemento/estadoComun.h"
#include "externos/models/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace simulador {

bool escribirInforme(std::ostream& os) {
  const auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  complemento::vg().proyecto = proyecto;
  proyecto->importarDeInterfazDeTesk();
  interfazTesk::Proyecto& p = *proyecto->proyectoInterfazTesk;
  p.calculoCalificacion();
  if (!p.casoValido()) {
    os << "Caso base no válido: " << p.mensajeAvisoDatosEdificio().str() << "\n";
    return false;
  }
  p.importarDeTeskConjuntos();
  for (const auto& aviso : p.avisosConjuntos) os << aviso << "\n";

  const generadorInforme::Datos datos = generadorInforme::datosDeJson(proyecto->datosInforme());
  os << "\n== Informe del plan de mejora ==\n";
  os << "Medidas evaluadas por separado: " << datos.diccConjuntosPorSeparado.size() << "\n";
  os << "Niveles:";
  if (datos.diccEscenarios.empty()) os << " ninguno (ningún conjunto reduce la energía primaria no renovable un 30 %)";
  for (const auto& [clave, nivel] : datos.diccEscenarios)
    os << " " << clave << " % (" << nivel.listadoMedidas.size() << " medidas)";
  os << "\n";
  generadorInforme::OpcionesInforme opciones;
  opciones.abrir = [&os](const std::filesystem::path& pdf) {
    try {
      generadorInforme::abrirConAplicacionAsociada(pdf);
    } catch (const comun::ErrorComplemento& e) {
      os << e.what() << "\n";
    }
  };
  const generadorInforme::GeneraInforme informe(datos, std::move(opciones));
  os << "Informe escrito en " << informe.filename.string() << "\n";
  return true;
}

}  // namespace simulador
