// A measure set and the host's measure-set object: reading it, writing it back, rating it, and the
// cost rows of its measures.

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// Replaces none alone; any other value passes through unchanged.
Valor textoOVacio(const Valor& v) { return v.esNada() ? Valor("") : v; }

// The rating object of the base building, as the host set keeps it.
Valor edificioOriginal(const Proyecto& proyecto) {
  return tesk::MedidasDeMejora::objetoDatosEdificio(*proyecto.datosEdificio());
}

// The numbers of what a set's reading made, each within its field's range as an import's walk holds
// them: the set, its measures with their installations and its openings (what borrarMedidas deletes).
void comprobarNumerosLeidos(const ConjuntoMedidaMejora& conjunto) {
  modelosBase::compruebaNumeros(conjunto);
  for (const auto& medida : conjunto.inversos<MedidaMejora>("medidas")) {
    modelosBase::compruebaNumeros(*medida);
    for (const auto& instalacion : medida->inversos<modelosBase::Model>("instalaciones"))
      modelosBase::compruebaNumeros(*instalacion);
  }
  for (const auto& hueco : conjunto.inversos<Hueco>("huecos")) modelosBase::compruebaNumeros(*hueco);
}

}  // namespace

// Empties the set but keeps the set itself. Installations go before their measure, as they are
// reached through it; the openings hang from the set directly and need a loop of their own.
void ConjuntoMedidaMejora::borrarMedidas() {
  for (const auto& medida : inversos<MedidaMejora>("medidas")) {
    for (const auto& instalacion : medida->inversos<Model>("instalaciones")) instalacion->delete_();
    medida->delete_();
  }
  for (const auto& hueco : inversos<Hueco>("huecos")) hueco->delete_();
}

// Makes one opening for each entry of the host's improved list, read from conjuntoTesk, which must
// therefore be set beforehand. It is all or nothing: either every entry is read or the ones made
// here are deleted.
std::vector<std::shared_ptr<Hueco>> ConjuntoMedidaMejora::importarDeTeskHuecos() {
  const Valor* lista = conjuntoTesk.esObjetoHost() ? conjuntoTesk.objetoHost().atributos.buscar(Valor::bytes("huecosMejorados"))
                                                   : nullptr;
  if (!lista || !lista->esSecuencia())
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": el conjunto del host no tiene la lista de huecos mejorados");
  const auto yo = std::static_pointer_cast<ConjuntoMedidaMejora>(shared_from_this());
  std::vector<std::shared_ptr<Hueco>> hechos;
  // A value of its own, so the loop does not lean on a pointer into the host's attributes while
  // the openings are being read.
  const Valor huecos = *lista;
  for (std::size_t i = 0; i < huecos.tamano(); ++i) {
    const Valor& o = huecos[static_cast<long>(i)];
    try {
      std::shared_ptr<Hueco> h;
      // Just the type "HuecoEstimadas" gives a HuecoEstimado; every other type is read as a
      // HuecoConocido.
      if (intercambio::unicode(tesk::atributo(o, "__tipo__"), comun::_N("El tipo del hueco")) == Valor("HuecoEstimadas"))
        h = HuecoEstimado::crear();
      else
        h = HuecoConocido::crear();
      // Recorded before it is read, so that an opening whose reading fails is deleted along with
      // the earlier ones.
      hechos.push_back(h);
      h->conjunto = yo;
      h->importarDeTesk(o);
      h->datosOriginalTesk = o;
    } catch (const std::exception& e) {
      // If entry 2 fails while being read, openings 0, 1 and 2 are deleted and the error goes on
      // with the set's name and the index.
      for (const auto& h : hechos) h->delete_();
      throw comun::ErrorComplemento(nombreMostrado(*this) + ", hueco mejorado " + std::to_string(i) + ": " + e.what());
    }
  }
  return hechos;
}

// Builds the new set by reading this set's host object again, then gives it a separate host object
// and the new name. The steps depend on their order: the old name must hold during the reading and
// the new one comes last.
std::shared_ptr<ConjuntoMedidaMejora> ConjuntoMedidaMejora::duplicar(const OpcionesDuplicarConjunto& opciones) const {
  const auto base = proyectoBase();
  // A deep copy, taken before the reading, so that renaming it leaves this set's own host object
  // alone.
  const Valor copia = conjuntoTesk.copiaProfunda();
  if (copia.esObjetoHost()) tesk::ponerAtributo(copia, "nombre", opciones.nombreNuevoConjunto);
  auto nuevo = ConjuntoMedidaMejora::crear();
  try {
    // Read under this set's name, so that each measure finds its cost row.
    nuevo->nombre = nombre;
    // The new set goes to the project given in the options, or to this set's base project when
    // there is none. It is linked before the reading, which asks for the base project.
    nuevo->proyecto = opciones.instanciaAscendente ? opciones.instanciaAscendente : base;
    constexpr long kCostes = tesk::filas::DatosAnalisis::kCostesMedidas;
    const Valor& analisis = base->tesk->datosAnalisis;
    // The size is checked before the table of costs is taken by its index.
    if (!analisis.esSecuencia() || analisis.tamano() <= kCostes)
      throw comun::ErrorComplemento("los datos económicos del host no tienen la tabla de costes");
    nuevo->importarDeTesk(conjuntoTesk, analisis[kCostes]);
    // The reading left the new set pointing at the host object it read. Without this swap both
    // sets would write to the same one.
    nuevo->conjuntoTesk = copia;
    nuevo->nombre = opciones.nombreNuevoConjunto;
  } catch (const std::exception& e) {
    // A failed copy leaves nothing behind: what was read is deleted first, then the set, and the
    // error names the set being copied.
    nuevo->borrarMedidas();
    nuevo->delete_();
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": no se puede duplicar: " + e.what());
  }
  return nuevo;
}

// Replaces the content of the set with that of a host object. It runs in stages: check the layout,
// delete the old measures, rate the host object, read the openings, read one measure for each
// envelope entry, then the installations, and last check the numbers.
void ConjuntoMedidaMejora::importarDeTesk(const Valor& h, const Valor& datosEconomicosMMTesk) {
  if (!h.esObjetoHost()) throw comun::ErrorComplemento(nombreMostrado(*this) + ": no hay conjunto del host que leer");
  const auto base = proyectoBase();
  // The layout is checked whole before anything changes.
  using M = tesk::filas::Mejoras;
  using E = tesk::filas::EntradaMedida;
  using I = tesk::filas::EntradaInstalaciones;
  const Valor mejoras = h.objetoHost().atributo("mejoras");  // a copy: the rating adds attributes
  // The outer list must have exactly its two positions, whereas the entries inside may be longer
  // than required.
  if (!mejoras.esLista() || mejoras.tamano() != M::kPosiciones)
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": las mejoras del host han de ser una lista de dos elementos");
  const Valor& envolvente = mejoras[M::kEnvolvente];
  if (!envolvente.esSecuencia()) throw comun::ErrorComplemento(nombreMostrado(*this) + ": las medidas de la envolvente no son una lista");
  for (std::size_t i = 0; i < envolvente.tamano(); ++i) {
    const Valor& e = envolvente[static_cast<long>(i)];
    if (!e.esSecuencia() || e.tamano() < E::kPosiciones)
      throw comun::ErrorComplemento(nombreMostrado(*this) + ", entrada " + std::to_string(i) + ": no es una lista de tres elementos");
  }
  const Valor& instalaciones = mejoras[M::kInstalaciones];
  if (!instalaciones.esSecuencia() || instalaciones.tamano() < I::kPosiciones)
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": la entrada de instalaciones no es una lista de tres elementos");

  // Up to here a malformed object leaves the set as it was. From here on the old measures are
  // gone, and a later error does not bring them back.
  borrarMedidas();
  // The base building must be in the object before it is rated, and conjuntoTesk must be set
  // before importarDeTeskHuecos, which reads from it.
  tesk::ponerAtributo(h, "datosEdificioOriginal", edificioOriginal(*base));
  conjuntoTesk = h;
  tesk::MedidasDeMejora::calificacion(h);
  importarDeTeskHuecos();

  for (std::size_t i = 0; i < envolvente.tamano(); ++i) {
    const Valor& entrada = envolvente[static_cast<long>(i)];
    const Valor& etiqueta = entrada[E::kEtiqueta];
    try {
      // An entry of no kind is no measure the set can drop in silence.
      const auto tipo = tesk::filas::tipoDeMedida(etiqueta);
      if (!tipo)
        throw comun::ErrorComplemento(
            comun::traducidoCon("{} no es ningún tipo de medida del host", {comun::valorMostrado(etiqueta)}));
      std::shared_ptr<MedidaMejora> medida;
      if (*tipo == tesk::filas::TipoMedida::Aislamiento) {
        medida = MedidaMejoraAislamiento::crear();
      } else if (*tipo == tesk::filas::TipoMedida::Huecos) {
        auto hueco = MedidaMejoraHueco::crear();
        // importarDeTeskHueco takes no arguments, so the name and the entry are set before the
        // call; the lines shared by all kinds assign the same values again. The measure is not yet
        // linked to the set at this point.
        hueco->nombre = entrada[E::kNombre];
        hueco->datosOriginalTesk = entrada;
        hueco->importarDeTeskHueco();
        medida = hueco;
      } else {
        // Takes every valid kind other than insulation and openings, so a new kind added to
        // TipoMedida would land here.
        medida = MedidaMejoraPT::crear();
      }
      medida->nombre = entrada[E::kNombre];
      medida->datosOriginalTesk = entrada;
      // The link to the set comes before the reading of costs, because a measure finds its cost
      // row under the set's name.
      medida->conjunto = std::static_pointer_cast<ConjuntoMedidaMejora>(shared_from_this());
      medida->importarDeTesk(datosEconomicosMMTesk);
    } catch (const std::exception& e) {
      throw comun::ErrorComplemento(nombreMostrado(*this) + ", entrada " + std::to_string(i) + " («" + entrada[E::kNombre].str() +
                                    "»): " + e.what());
    }
  }
  caracteristicas = h.objetoHost().atributo("caracteristicas");
  otrosDatos = h.objetoHost().atributo("otrosDatos");
  // The installations slot is always present in the host's list, but it becomes a measure just
  // when its change flag equals true.
  if (instalaciones[I::kCambia] == Valor(true)) {
    auto medida = MedidaMejoraInstalaciones::crear();
    medida->datosOriginalTesk = instalaciones;
    medida->conjunto = std::static_pointer_cast<ConjuntoMedidaMejora>(shared_from_this());
    medida->importarDeTeskInstalaciones();
    medida->importarDeTesk(datosEconomicosMMTesk);
  }
  // Done last, when the openings, measures and installations that it walks through all exist.
  comprobarNumerosLeidos(*this);
}

// Brings the host object up to date with the set, making it first if there is none. A new one
// starts with an empty list of improvements, which the shared lines below then fill. It does not
// rate; calculoCalificacion does that.
Valor ConjuntoMedidaMejora::exportarAAplicacionTesk() {
  if (conjuntoTesk.esNada())
    conjuntoTesk = tesk::grupoMedidasMejora(
        {.nombre = nombre, .datosEdificioOriginal = edificioOriginal(*proyectoBase()), .mejoras = Valor::lista()});
  else
    tesk::ponerAtributo(conjuntoTesk, "nombre", nombre);  // its cost rows travel under the set's name
  tesk::ponerAtributo(conjuntoTesk, "mejoras", mejorasTesk());
  // Any value that counts as false, none included, is written as an empty text.
  tesk::ponerAtributo(conjuntoTesk, "caracteristicas", caracteristicas.verdad() ? caracteristicas : Valor(""));
  tesk::ponerAtributo(conjuntoTesk, "otrosDatos", otrosDatos.verdad() ? otrosDatos : Valor(""));
  return conjuntoTesk;
}

// Gives the improvements as the host object holds them now, which may be behind the measures until
// the next export. Without a host object they are built from the measures.
Valor ConjuntoMedidaMejora::mejorasEnElHost() const {
  return conjuntoTesk.esObjetoHost() ? tesk::atributo(conjuntoTesk, "mejoras") : mejorasTesk();
}

// Builds the two-position list that importarDeTesk demands: the envelope entries, then the
// installations. The envelope goes by kind, but reading it back relies on each entry's label and
// not on its place.
Valor ConjuntoMedidaMejora::mejorasTesk() const {
  comun::Lista envolvente;
  for (const auto& m : listado_medidasMejora_aislamiento()) envolvente.push_back(m->exportarAAplicacionTesk());
  for (const auto& m : listado_medidasMejora_Hueco()) envolvente.push_back(m->exportarAAplicacionTesk());
  for (const auto& m : listado_medidasMejora_PT()) envolvente.push_back(m->exportarAAplicacionTesk());
  const auto medidaInstalaciones = get_medidaMejora_instalaciones();
  // Without an installations measure a three-element entry marked false fills the slot, since the
  // reading rejects a shorter one.
  const Valor instalaciones = medidaInstalaciones ? medidaInstalaciones->exportarAAplicacionTesk()
                                                  : Valor::lista({Valor(""), Valor::lista(), Valor(false)});
  return Valor::lista({Valor::lista(std::move(envolvente)), instalaciones});
}

void ConjuntoMedidaMejora::calculoCalificacion() {
  // Exported first, so that the rating works on the current measures and not on those of the last
  // export.
  exportarAAplicacionTesk();
  tesk::MedidasDeMejora::calificacion(conjuntoTesk);
}

// One row for each measure, in the order of mejorasTesk: insulation, openings, PT, installations.
Valor ConjuntoMedidaMejora::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  comun::Lista filas;
  for (const auto& m : listado_medidasMejora_aislamiento()) filas.push_back(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  for (const auto& m : listado_medidasMejora_Hueco()) filas.push_back(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  for (const auto& m : listado_medidasMejora_PT()) filas.push_back(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  // Goes through all the measures and compares the exact class name, so each installations measure
  // gives its row and a class derived from it would not.
  for (const auto& m : inversos<MedidaMejora>("medidas"))
    if (m->nombreClase() == "MedidaMejoraInstalaciones") filas.push_back(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  return Valor::lista(std::move(filas));
}

// The improvements are not checked or split into entries here: they go whole to a single measure
// as its original data. As in the base class, the old measures are deleted first and the base
// building is set before the rating.
void ConjuntoMedidaMejoraEdificioCompleto::importarDeTesk(const Valor& h, const Valor& datosEconomicosMMTesk) {
  if (!h.esObjetoHost()) throw comun::ErrorComplemento(nombreMostrado(*this) + ": no hay conjunto del host que leer");
  const auto base = proyectoBase();
  borrarMedidas();
  tesk::ponerAtributo(h, "datosEdificioOriginal", edificioOriginal(*base));
  conjuntoTesk = h;
  tesk::MedidasDeMejora::calificacion(h);
  caracteristicas = h.objetoHost().atributo("caracteristicas");
  otrosDatos = h.objetoHost().atributo("otrosDatos");
  auto medida = MedidaMejoraEdificioCompleto::crear();
  // Set, name and original data are in place before importarDeTesk, which receives nothing but the
  // cost rows.
  medida->conjunto = std::static_pointer_cast<ConjuntoMedidaMejora>(shared_from_this());
  medida->nombre = h.objetoHost().atributo("nombre");
  medida->datosOriginalTesk = h.objetoHost().atributo("mejoras");
  medida->importarDeTesk(datosEconomicosMMTesk);
  comprobarNumerosLeidos(*this);
  // Comes last, once the measure has been read and its numbers checked; an exception in an earlier
  // step means it is not called.
  convierteEnCasoBase();
}

Valor ConjuntoMedidaMejoraEdificioCompleto::exportarAAplicacionTesk() {
  if (conjuntoTesk.esNada()) {
    conjuntoTesk = tesk::mejoraEdificioCompleto({.nombre = nombre,
                                                 .datosEdificioOriginal = edificioOriginal(*proyectoBase()),
                                                 .caracteristicas = textoOVacio(caracteristicas),
                                                 .otrosDatos = textoOVacio(otrosDatos),
                                                 .fileName = ruta});
    // A newly made object is rated at once. One that already exists is not rated again here, as
    // just its two texts change.
    tesk::MedidasDeMejora::calificacion(conjuntoTesk);
  } else {
    tesk::ponerAtributo(conjuntoTesk, "caracteristicas", textoOVacio(caracteristicas));
    tesk::ponerAtributo(conjuntoTesk, "otrosDatos", textoOVacio(otrosDatos));
  }
  return conjuntoTesk;
}

Valor ConjuntoMedidaMejoraEdificioCompleto::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  comun::Lista filas;
  // Measures of another class that hang from the set give no row, so the result is empty when
  // there is no whole-building measure.
  for (const auto& m : inversos<MedidaMejora>("medidas"))
    if (m->nombreClase() == "MedidaMejoraEdificioCompleto") filas.push_back(m->exportarAAplicacionTeskDatosAnalisisEconomico());
  return Valor::lista(std::move(filas));
}

}  // namespace interfazTesk
