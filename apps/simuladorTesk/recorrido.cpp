#include "recorrido.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arranque.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"
#include "modeloComplemento/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/comparacionRegistros.h"
#include "tesk/ventanaPrincipal.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

using comun::Valor;

namespace {

std::string texto(const Valor& v) { return v.esNumero() ? comun::formato::paraMostrar(v.numero(), 1, kNumerosEspanol) : v.str(); }

}  // namespace

void escribirElementosPorFamilia(const interfazTesk::Proyecto& p, std::ostream& os) {
  os << "Elementos importados:";
  for (const char* familia : {"zonas", "patronesSombra", "sistemasConstructivos", "cerramientos", "huecos",
                              "puentesTermicos", "instalaciones", "conjuntos", "informacionExtra"})
    os << " " << familia << " " << p.inversos(familia).size() << ";";
  os << "\n";
}

void escribirCalificacion(const interfazTesk::Proyecto& p, std::ostream& os) {
  if (!p.casoValido()) {
    os << "Caso no válido: " << p.mensajeAvisoDatosEdificio().str() << "\n";
    return;
  }
  const auto r = p.resultados();
  os << "Calificación: energía primaria no renovable " << texto(r->atributo("enPrimNoRen")) << " kWh/m²·año ("
     << r->atributo("enPrimNoRen_nota").str() << "), emisiones " << texto(r->atributo("emisiones"))
     << " kg CO2/m²·año (" << r->atributo("emisiones_nota").str() << ")\n";
}

namespace {

// Reads the open project as the add-on does (its saved state restored), then the levels an earlier
// session generated among its measure sets, each as it was made; the certifier's own sets stay as
// the host gave them, as the add-on's save writes them back. Writes what it holds and saves it.
void importarYGuardar(const std::filesystem::path& salida, std::ostream& os) {
  const auto proyecto = proyectoDelArchivo(os);
  interfazTesk::Proyecto& p = *proyecto->proyectoInterfazTesk;
  p.calculoCalificacion();
  const auto niveles = proyecto->nivelesDelHost();
  const auto esNivel = [&](const Valor& h) {
    return std::any_of(niveles.begin(), niveles.end(), [&](const Valor& n) { return n.mismoObjeto(h); });
  };
  p.importarDeTeskConjuntosElegidos(esNivel, esNivel);
  proyecto->reconocerNombresGenerados();
  p.fijarConjuntosLeidos();

  os << "\n== Recorrido completo: host → modelo → host ==\n";
  escribirElementosPorFamilia(p, os);
  if (const auto n = p.conjuntosTeskApartados.tamano())
    os << "Conjuntos de medidas del certificador: " << n << ", se guardan como se leyeron\n";
  escribirCalificacion(p, os);

  const auto errores = p.saveArchivoTesk(salida);
  os << "Guardado en " << salida.string() << "\n";
  if (std::none_of(errores.begin(), errores.end(), [](const auto& e) { return e.fueraDelArchivo; }))
    os << "No se ha dejado nada fuera del archivo\n";
  // A record the save writes whatever its check says is in the file, with what its check says.
  for (const auto& e : errores) {
    os << (e.fueraDelArchivo ? "Fuera del archivo: " : "Guardado con errores: ") << interfazTesk::nombreMostrado(*e.objeto)
       << " (" << e.clase->nombre() << "):";
    for (const auto& [campo, mensajes] : e.errores)
      for (const auto& m : mensajes) os << " " << campo << ": " << m << ";";
    os << "\n";
  }
}

}  // namespace

bool recorrerProyectoAbierto(const std::filesystem::path& original, const std::filesystem::path& salida,
                             std::ostream& os) {
  importarYGuardar(salida, os);
  // The comparison holds records of both files and needs neither the models nor the host's project:
  // the models are emptied and the host given a new project first, and the memory they held goes back
  // to the system (the allocator keeps freed memory otherwise, and the comparison's pattern of
  // allocations would not reuse all of it).
  externos::Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();
  interfazTesk::Proyecto::objects().reset();
  tesk::application().main->OnMenuFileOpenNuevo(Valor());
  malloc_trim(0);

  // An older file is compared as the host reads it, its two missing records at their defaults.
  const auto comparacion = tesk::compararArchivosTesk(original, salida);
  std::map<std::string, std::size_t> buscadas;
  std::vector<std::string> otras;
  for (const auto& d : comparacion.diferencias) {
    if (const char* m = interfazTesk::motivoDiferenciaExportacion(d))
      ++buscadas[m];
    else
      otras.push_back(d);
  }
  os << "Comparación con " << original.string() << ", registro a registro: "
     << (otras.empty() ? "igual" : "distinto") << (buscadas.empty() ? "" : ", salvo lo que la exportación cambia adrede")
     << "\n";
  if (comparacion.registrosOriginal < tesk::kRegistrosArchivo)
    os << "  " << tesk::kRegistrosArchivo - comparacion.registrosOriginal
       << " registro(s) que el archivo, anterior a ellos, no tenía: se guardan con su valor por omisión\n";
  for (const auto& [m, n] : buscadas) os << "  " << n << " diferencia(s): " << m << "\n";
  for (const auto& d : otras) os << "  no buscada: " << d << "\n";
  return otras.empty();
}

}  // namespace simulador
