/*
 * Runs the add-on's start-up and its generation of improvement sets, and writes an account of each
 * on a stream. A project comes either from arrancarComplemento, which goes through the add-on's
 * full start-up, or from proyectoDelArchivo, which imports the interface project and rebuilds the
 * criteria. The sets are then generated with a progress dialog or without windows, and both ways
 * report through escribirEscenarios. guardarEnElHost carries the result back to the interface
 * project and saves it.
 */
#include "arranque.h"

#include <filesystem>
#include <string>

#include "comun/formato.h"
#include "miWx/DialogoProgreso.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

using comun::Valor;

namespace {

// Runs the query for the project's elements of type T and counts the result. The template keyword
// is needed because the type of T::objects() depends on T.
template <class T>
std::size_t cuantos(const std::shared_ptr<externos::Proyecto>& p) {
  return T::objects().template filter<T>({{"proyecto", Valor(p)}}).size();
}

std::string siNo(const Valor& v) { return v.verdad() ? "sí" : "no"; }

std::string euros(double x) { return comun::formato::euros(x, 2, kNumerosEspanol); }

std::string porcentaje(double x) { return comun::formato::porcentaje(x, 1, kNumerosEspanol); }

// A rated combination: its options' names, its saving and its price.
void escribirCombinacion(const externos::escenarios::Busqueda& b, const externos::escenarios::Eleccion& e, std::ostream& os) {
  // The options are indices into the search's list of names, so a choice can only be read with the
  // search it came from; two options come out as «A» + «B».
  for (std::size_t k = 0; k < e.opciones.size(); ++k) os << (k ? " + «" : "«") << b.nombres[e.opciones[k]] << "»";
  os << "; ahorro calificado " << porcentaje(e.ahorro) << "; coste total " << euros(e.coste);
}

// Each set: level, whether it is reached and offered, the rated saving, its total and its measures
// with their prices; then how the search went and, when asked, every combination it rated.
void escribirEscenarios(const externos::Proyecto& proyecto, bool combinaciones, std::ostream& os) {
  os << "\n== Escenarios de rehabilitación generados ==\n";
  const double viviendas = proyecto.viviendas();
  // May be empty when no search was made, so each use below tests it.
  const auto& b = proyecto.busqueda();
  // Position n stands for the same level in the project's sets and in the search's niveles, so the
  // two must keep the same order.
  for (std::size_t n = 0; n < proyecto.conjuntosDeMejora->size(); ++n) {
    const auto& c = (*proyecto.conjuntosDeMejora)[n];
    os << c->nombre.str() << ": nivel " << comun::formato::porcentaje(c->nivel.numero(), 0, kNumerosEspanol)
       << " menos de energía primaria no renovable; ";
    // Each set ends in one of three ways: not reached, reached but covered by another level, or
    // offered with its measures. The first two leave the loop early because they have no measures
    // to list.
    if (!c->estaCalculado.verdad()) {
      os << "no alcanzado: ninguna combinación de las medidas cae en su banda\n";
      continue;
    }
    // cubiertoPor holds a number only when another level covers this one, and that number is the
    // level named in the line.
    if (c->cubiertoPor.esNumero()) {
      os << complemento::_C("no ofrecido") << ": " << complemento::_C("Nivel") << " " << c->cubiertoPor.str()
         << " ahorra más y no cuesta más; el más barato de su banda: ";
      // The covered set's combination is read from the search, and is left out when there is no
      // search or no choice for this level.
      if (b && b->niveles[n]) escribirCombinacion(*b, b->niveles[n]->eleccion, os);
      os << "\n";
      continue;
    }
    // Valued once for the project's dwellings, so the total and the lines below come from the same
    // prices.
    const auto medidas = c->medidasValoradas(viviendas);
    os << "alcanzado; ahorro calificado " << porcentaje(c->porcReduccionEnPrimNoRen.numero()) << "; coste total "
       << euros(externos::ConjuntoMedidaMejora::total(medidas)) << "; " << medidas.size() << " medida(s):\n";
    // A measure's price is optional; one without it is still listed, as «sin precio».
    for (const auto& m : medidas) os << "  - «" << m.nombre << "»: " << (m.coste ? euros(*m.coste) : "sin precio") << "\n";
  }
  if (!b) return;
  os << "Búsqueda por orden de coste: " << b->calificadas.size() << " de " << b->validas
     << " combinaciones válidas calificadas\n";
  // Listed in the order in which the search holds them.
  if (combinaciones)
    for (const auto& e : b->calificadas) {
      os << "Combinación: ";
      escribirCombinacion(*b, e, os);
      os << "\n";
    }
}

}  // namespace

std::shared_ptr<externos::Proyecto> arrancarComplemento(std::ostream& os) {
  // An account on the standard output: what the add-on's message box would show goes there, and no
  // window waits for a person.
  externos::mostrarMensajeError() = [&os](const std::string& mensaje, const std::string& titulo) {
    os << titulo << ": " << mensaje << "\n";
  };
  const complemento::InformeArranque informe = complemento::inicializarProyecto();
  const auto& proyecto = informe.proyecto;
  const auto& k = complemento::constantesEntorno();
  const auto& t = complemento::traduccionTextos();

  os << "\n== Arranque del complemento " << complemento::nombreComplemento << " ==\n";
  os << "Carpeta del complemento: " << k.directorioPaqueteComplemento.string() << "\n";
  os << "Idioma del programa: " << t.idioma << " (catálogo «" << t.idiomaCatalogo << "», dominio " << t.dominio
     << ")\n";
  // Counted after the start-up, so the interface project it has just created is included.
  os << "Registros vaciados: los del complemento y los del modelo de interfaz, salvo los que se conservan: "
     << interfazTesk::Proyecto::objects().count() << " proyecto(s) de interfaz (con el de este arranque) y "
     << interfazTesk::LocalidadTesk::objects().count() << " localidades\n";

  // Filtered by the interface project, not the add-on's, since that is what these records point
  // to.
  const auto extra = interfazTesk::InformacionExtra::objects().filter<interfazTesk::InformacionExtra>(
      {{"proyecto", Valor(proyecto->proyectoInterfazTesk)}});
  os << "Proyecto de interfaz creado: " << proyecto->proyectoInterfazTesk->repr() << ", con " << extra.size()
     << " registro(s) de información extra:";
  for (const auto& r : extra) os << " «" << r->nombre.str() << "»";
  os << "\n";

  os << "Criterios de mejora creados: " << informe.numCriterios << "\n";
  for (const auto& c : proyecto->criteriosMejora())
    os << "  - " << c->parametro.str() << ": se puede mejorar " << siNo(c->sePuedeMejorar) << ", prioridad "
       << c->prioridad.str() << "\n";

  // The set-aside state is tested first, so it is reported as such whatever encontrado says; the
  // ignored data are mentioned only for a restored state.
  if (informe.restauracion.apartado) {
    os << "Estado guardado: apartado (ver arriba)\n";
  } else if (informe.restauracion.encontrado) {
    os << "Estado guardado: restaurado";
    if (!informe.restauracion.avisos.empty())
      os << ", con " << informe.restauracion.avisos.size() << " dato(s) ignorado(s) (ver arriba)";
    os << "\n";
  } else {
    os << "Estado guardado: ausente (la información extra no tiene el registro «" << complemento::fabricante
       << "»)\n";
  }
  os << "Carpeta de escenarios: " << informe.rutaArchivosEscenarios.string()
     << (informe.carpetaEscenariosCreada ? " (creada)" : " (ya existía)") << "\n";

  // The element counts are queries made now on the new project, so they show what the start-up
  // itself has left there.
  os << "Proyecto del complemento: " << proyecto->numViviendas.str() << " vivienda(s); "
     << cuantos<externos::Fachada>(proyecto) << " fachadas, " << cuantos<externos::Cubierta>(proyecto)
     << " cubiertas, " << cuantos<externos::Forjado>(proyecto) << " forjados, "
     << cuantos<externos::Hueco>(proyecto) << " huecos, " << proyecto->puentesTermicos().size()
     << " puentes térmicos (los elementos llegarán con los intercambios de la envolvente)\n";
  return proyecto;
}

// Generates the sets for a project with the progress dialog shown, then writes the account without
// the list of rated combinations.
void generarEscenarios(std::ostream& os, externos::Proyecto& proyecto) {
  {
    complemento::DialogoProgreso dialogo(complemento::_C("Cargando conjuntos de medidas de mejora..."),
                                         complemento::_C("Espere mientras se añaden..."));
    proyecto.creacionConjuntosSegunEscenarios(&dialogo);
  }
  escribirEscenarios(proyecto, false, os);
}

// Builds a project from the interface project without the rest of the start-up. The order matters:
// the import comes first, then the default criteria, and last the saved state, which replaces
// those defaults.
std::shared_ptr<externos::Proyecto> proyectoDelArchivo(std::ostream& os) {
  const auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  proyecto->importarDeInterfazDeTesk();
  externos::CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  // The criteria as the start-up leaves them: the saved state's over the defaults.
  const auto restauracion = complemento::getDiccInformacionExtra(*proyecto);
  // Written before the summary, whose text refers to the ignored data as being above.
  for (const auto& aviso : restauracion.avisos) os << aviso << "\n";
  if (restauracion.apartado)
    os << complemento::mensajeEstadoApartado(*restauracion.apartado) << "\n"
       << "Criterios: los de omisión (el estado guardado del archivo no se puede leer)\n";
  else if (restauracion.encontrado)
    os << "Criterios: los del estado guardado del archivo, como al arrancar el complemento"
       << (restauracion.avisos.empty() ? "" : " (salvo los datos ignorados de arriba)") << "\n";
  else
    os << "Criterios: los de omisión (el archivo no tiene estado guardado del complemento)\n";
  return proyecto;
}

// Generates the sets with nobody present and returns the project, or null when existing sets stand
// in the way; the reason is on the stream in the cases handled here. Callers must test the result.
std::shared_ptr<externos::Proyecto> generarEscenariosSinVentanas(std::ostream& os, bool combinaciones) {
  const auto proyecto = proyectoDelArchivo(os);
  // A set of the certifier's under a level's name: said where what it would replace is said.
  if (const auto ocupados = proyecto->nombresDeNivelOcupados(); !ocupados.empty()) {
    os << externos::tecleados::nombresOcupados(ocupados) << "\n";
    return nullptr;
  }
  // Nobody to ask: what it would replace is said, and kept.
  const auto conservar = [&](const std::vector<externos::tecleados::Tecleado>& tecleados) {
    os << externos::tecleados::sinGuardar(tecleados) << "\n";
    return false;
  };
  // A null dialog means no progress window, and the mode is given explicitly as the search by
  // cost. A false result gives no project, and no account is written.
  if (!proyecto->creacionConjuntosSegunEscenarios(nullptr, externos::escenarios::Modo::PorCoste, conservar)) return nullptr;
  escribirEscenarios(*proyecto, combinaciones, os);
  return proyecto;
}

// The file is written from the interface project's tesk, not from the add-on's project, so the
// export has to come before the save for the results to reach the file.
void guardarEnElHost(std::ostream& os, const externos::Proyecto& proyecto, const std::filesystem::path& ruta) {
  proyecto.exportarAInterfazTesk();
  proyecto.proyectoInterfazTesk->tesk->saveTesk(ruta);
  os << "Proyecto guardado en " << ruta.string() << "\n";
}

}  // namespace simulador
