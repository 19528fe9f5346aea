/*
 * Checks interstitial condensation in the open project's envelope, either as a list of verdicts or
 * as a chart of one element. Both entry points read the elements afresh from the open building and
 * consider only those in contact with "aire". The chart is obtained indirectly: the element's
 * method hands its figure to whichever viewer is registered, so a viewer that saves a PNG is put
 * in place for the call and the earlier one is restored afterwards.
 */
#include "condensaciones.h"

#include <memory>
#include <vector>

#include "calificacion.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "graficos/renderizadorPLplot.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/visorGraficas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace simulador {

using comun::Valor;

namespace {

// Bytes are decoded with deCodigo so that names held as bytes can be compared with the requested
// name and printed like the others.
std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return v.str();
}

// The opaque envelope of the open project's building, read as every command reads it.
std::vector<std::shared_ptr<interfazTesk::Cerramiento>> cerramientosDelProyectoAbierto() {
  return edificioAbierto()->inversos<interfazTesk::Cerramiento>("cerramientos");
}

// The check answers with a boolean or with the string "faltanDatos", so the string is compared
// before the boolean is read; any other value is shown through repr().
std::string textoVeredicto(const Valor& v) {
  if (v == Valor("faltanDatos")) return "faltan datos";
  if (v.esBooleano()) return v.booleano() ? "sí" : "no";
  return v.repr();
}

}  // namespace

void escribirCondensaciones(std::ostream& os) {
  // The building read first: a refused one prints no heading.
  const auto cerramientos = cerramientosDelProyectoAbierto();
  os << "\n== Condensaciones intersticiales (cerramientos en contacto con el aire) ==\n";
  for (const auto& c : cerramientos) {
    if (!(c->enContactoCon == Valor("aire"))) continue;
    os << texto(c->nombre) << " (" << texto(c->tipo) << "): cumple " << textoVeredicto(c->getCTE2020_HS1_condensacionesIntersticiales())
       << "\n";
  }
}

void escribirGraficaCondensacion(const std::string& elemento, const std::filesystem::path& salida, std::ostream& os) {
  std::shared_ptr<interfazTesk::Cerramiento> cerramiento;
  // The loop runs to the end, so among elements of the same name the last one is kept. The shared
  // pointer is a copy and holds the element after the temporary list is gone.
  for (const auto& c : cerramientosDelProyectoAbierto())
    if (texto(c->nombre) == elemento) cerramiento = c;
  if (!cerramiento) throw comun::ErrorComplemento("El proyecto no tiene ningún cerramiento llamado «" + elemento + "»");
  if (!(cerramiento->enContactoCon == Valor("aire")))
    throw comun::ErrorComplemento("El cerramiento «" + elemento + "» no está en contacto con el aire exterior");

  bool escrita = false;
  // The lambda captures salida and escrita by reference, so it must not stay registered once this
  // function ends.
  const interfazTesk::VisorGraficas anterior = interfazTesk::registrarVisorGraficas([&](const graficos::Figura& f) {
    graficos::guardaPNG(f, salida);
    escrita = true;
  });
  try {
    cerramiento->getCTE2020_HS1_condensacionesIntersticiales_graficaPresionesVapor();
  } catch (...) {
    // Restoring the earlier viewer here too keeps a failed calculation or PNG write from leaving a
    // viewer with dangling references; the exception then continues unchanged.
    interfazTesk::registrarVisorGraficas(anterior);
    throw;
  }
  interfazTesk::registrarVisorGraficas(anterior);
  // If the calculation returns without handing over a figure, escrita stays false and no message
  // claims a file.
  if (escrita) os << "Gráfica de presiones de vapor de «" << elemento << "» escrita en " << salida.string() << "\n";
}

}  // namespace simulador
