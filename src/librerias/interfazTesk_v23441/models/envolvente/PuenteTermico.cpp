/*
 * Declares a linear thermal bridge and carries it between the model and the host's row. Import
 * converts the row into fields and then finds the bridge's element by name inside the bridge's
 * project, so the project must be linked beforehand; crear does that when it is given an element.
 * Export goes the other way and takes the element's name and zone from the linked element, not
 * from the row once read.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/filas/puenteTermico.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& PuenteTermico::clase() {
  static const Clase c(Clase::Tipo<PuenteTermico>{}, "PuenteTermico", {&Model::clase()}, [](Clase& c) {
    using P = PuenteTermico;
    // ψ is limited on both sides of zero, so a bridge may lower the heat loss, while a length
    // can't be negative.
    c.registroPropio()
        .campo("proyecto", &P::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).required().related_name("puentesTermicos"))
        .campo("cerramiento", &P::cerramiento, ForeignKey<Cerramiento>().required().related_name("puentesTermicos"))
        .campo("nombre", &P::nombre, CharField().required().verbose_name("Nombre"))
        .campo("tipo", &P::tipo,
               ChoiceField().required().choices(
                   {"Pilar integrado en fachada", "Pilar en Esquina", "Contorno de hueco", "Caja de Persiana",
                    "Encuentro de fachada con forjado", "Encuentro de fachada con voladizo",
                    "Encuentro de fachada con cubierta", "Encuentro de fachada con suelo en contacto con el aire",
                    "Encuentro de fachada con solera", "Jamba", "Dintel", "Alfeizar", "Esquina hacia el exterior",
                    "Esquina hacia el interior"}).verbose_name("Tipo de puente térmico"))
        .campo("transmitanciaTermicaLineal", &P::transmitanciaTermicaLineal,
               FloatField()
                   .required()
                   .min(-comun::limites::kTransmitanciaLineal)
                   .max(comun::limites::kTransmitanciaLineal)
                   .verbose_name("Transmitancia térmica lineal"))
        .campo("longitud", &P::longitud,
               FloatField().required().min(0.0).max(comun::limites::kLongitudPuente).verbose_name("Longitud"))
        .atributo("datosOriginalTesk", &P::datosOriginalTesk);
  });
  return c;
}

// The project is taken from the element, which keeps the two relations consistent. Without an
// element the project stays unset, and importarDeTesk then finds no element until one is linked.
std::shared_ptr<PuenteTermico> PuenteTermico::crear(const std::shared_ptr<Cerramiento>& cerramiento,
                                                    Valor datosOriginalTesk) {
  auto puente = nuevo<PuenteTermico>();
  puente->datosOriginalTesk = std::move(datosOriginalTesk);
  puente->cerramiento = cerramiento;
  if (cerramiento) enlazar(puente->proyecto, punteroProyecto(cerramiento->proyecto));
  return puente;
}

std::string PuenteTermico::repr() const { return comun::soloAscii("PT: " + nombre.str()); }

void PuenteTermico::importarDeTesk(const Valor& datos) {
  // Called without data, the import uses the row stored earlier, for instance the one given to
  // crear.
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor A = datosOriginalTesk;
  using Fila = tesk::filas::PuenteTermico;
  // kCerramiento is the highest position read below, so this one test covers all the indexing:
  // eight items pass, seven throw.
  if (!A.esSecuencia() || A.tamano() <= Fila::kCerramiento)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no tienen sus ocho elementos", {nombreMostrado(*this)}));
  const auto texto = [&](long i) { return intercambio::unicode(A[i], "El elemento " + std::to_string(i)); };
  nombre = texto(Fila::kNombre);
  tipo = texto(Fila::kTipo);
  transmitanciaTermicaLineal = intercambio::numero(A[Fila::kPsi], comun::_N("La transmitancia (elemento 3)"));
  longitud = intercambio::numero(A[Fila::kLongitud], comun::_N("La longitud (elemento 4)"));
  // Searching by name and project together keeps an element of the same name in another project
  // from being taken. A bridge without a project skips the search and ends in the same error as an
  // unknown name.
  const auto p = proyecto.destino();
  const auto e = p ? Cerramiento::objects().get<Cerramiento>({{"nombre", texto(Fila::kCerramiento)}, {"proyecto", Valor(p)}}) : nullptr;
  // Said as the host's rating says it: the bridge, and the element that is not there.
  if (!e)
    throw comun::ErrorComplemento("Puente térmico «" + nombre.str() + "», cerramiento: no hay ningún cerramiento «" +
                                  texto(Fila::kCerramiento).str() + "» en el proyecto");
  // Set last, so a failed search leaves the previous element linked. The name, kind, ψ and length
  // have been replaced by then.
  cerramiento = e;
}

Valor PuenteTermico::exportarAAplicacionTesk() const {
  // The element is required because the row names both it and its zone.
  const auto e = cerramiento.get();
  if (!e)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no está en ningún cerramiento", {nombreMostrado(*this)}));
  // Name and zone are read at this moment, so renaming the element after the import changes what
  // is exported. A ψ or length without a value is written as an empty text.
  return tesk::filas::PuenteTermico{.nombre = nombre,
                                    .tipo = tipo,
                                    .psi = intercambio::textoOVacio(transmitanciaTermicaLineal),
                                    .longitud = intercambio::textoOVacio(longitud),
                                    .cerramiento = e->nombre,
                                    .zona = Valor(e->nombreZona())}
      .lista();
}

}  // namespace interfazTesk
