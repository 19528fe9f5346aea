// Proyecto: the roads by which a whole host project enters the model. Each fills a fresh project's
// bridge, rates it when the road says so and runs the importers on that fresh project; the project
// asked takes the result only when every step has passed.

#include <exception>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/clasesHost.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using modelosBase::Model;

namespace {

// How much an import brings. Each reach includes the one before it, and familias() turns it into
// the relations to be replaced.
enum class Alcance { minimos, casoBase, completo };

// The names are those by which inversos() and inversoUnico() look up what belongs to a project.
struct Familias {
  std::vector<const char*> listas;    // reverse lists of the project
  std::vector<const char*> registros;  // one-to-one records of the project
};

// What an import of each reach brings, and so replaces.
Familias familias(Alcance a) {
  // The minimum reach replaces seven lists and one record; the base case makes it eight and six,
  // and the whole project nine and six.
  Familias f{{"zonas", "patronesSombra", "sistemasConstructivos", "cerramientos", "huecos", "puentesTermicos",
              "instalaciones"},
             {"datosGenerales"}};
  if (a == Alcance::minimos) return f;
  f.listas.push_back("informacionExtra");
  for (const char* r : {"datosAdministrativos", "datosCertificador", "datosCliente", "preciosEnergia", "datosInforme"})
    f.registros.push_back(r);
  // Only a whole import replaces the measure sets; the narrower reaches do not list them.
  if (a == Alcance::completo) f.listas.push_back("conjuntos");
  return f;
}

void borrar(const std::vector<std::shared_ptr<Model>>& objetos) {
  for (const auto& o : objetos) o->delete_();
}

// The project's declared fields, not its relations.
void copiarCampos(const Proyecto& de, Proyecto& a) {
  // Relations are left out because adoptar hands the related objects over one by one. The
  // const_cast is there only to read through valor().
  for (const modelosBase::DescriptorCampo* d : Proyecto::clase().campos())
    if (!d->esRelacion()) d->valor(a) = d->valor(const_cast<Proyecto&>(de));
}

// Copies the flags and the devolucion along with the structures, since they describe the state of
// those structures and would be wrong beside others.
void copiarPuente(const Tesk& de, Tesk& a) {
  a.version = de.version;
  a.datosAdmin = de.datosAdmin;
  a.datosGen = de.datosGen;
  a.datosEnvolvente = de.datosEnvolvente;
  a.datosInstalaciones = de.datosInstalaciones;
  a.listadoConjuntosMMUsuario = de.listadoConjuntosMMUsuario;
  a.datosAnalisis = de.datosAnalisis;
  a.libreriaVidriosMarcos = de.libreriaVidriosMarcos;
  a.datosSombras = de.datosSombras;
  a.nuevoListadoSombras = de.nuevoListadoSombras;
  a.configuracionInforme = de.configuracionInforme;
  a.diccInformacionExtra = de.diccInformacionExtra;
  a.esEdificioExistente = de.esEdificioExistente;
  a.listadoNombresSistemasConstrutivos = de.listadoNombresSistemasConstrutivos;
  a.listadoComposicionesCerramientos = de.listadoComposicionesCerramientos;
  a.filename = de.filename;
  a.zonas = de.zonas;
  a.programa = de.programa;
  a.datosEdificio = de.datosEdificio;
  a.comoSeLeyo = de.comoSeLeyo;
  a.datosGenDelHost = de.datosGenDelHost;
  a.devolucion = de.devolucion;
}

// Runs `f`; a failure is rethrown as ErrorComplemento led by `que` (a Spanish source text, shown in
// the session's language).
template <class F>
void paso(const char* que, F&& f) {
  // Headings pile up from the outside in, as in "Huecos del host: Hueco 2 del host (...): ...".
  // Whatever is not a std::exception passes through without a heading.
  try {
    f();
  } catch (const std::exception& e) {
    throw ErrorComplemento(comun::traducido(que) + ": " + e.what());
  }
}

}  // namespace

// One import run: a fresh project filled by `llenar`, then taken over by `destino`.
struct Proyecto::Importacion {
  // Nothing of the destination's own data is deleted while llenar runs. The fresh project's id
  // serves as a mark: an object with a lower id existed before the run, one with that id or a
  // higher one was made by it.
  static void ejecutar(Proyecto& destino, Alcance alcance, const std::function<void(Proyecto&)>& llenar) {
    const auto nuevo = Proyecto::crear();
    const std::int64_t marca = nuevo->id();
    // The importers start from the destination's field values, so a field they do not set comes
    // back unchanged when adoptar copies the fields the other way.
    copiarCampos(destino, *nuevo);
    const Familias f = familias(alcance);
    try {
      llenar(*nuevo);
      // Numbers computed from the host's (sums, products) may overflow, and the host's own may lie
      // outside their fields' ranges: neither is kept.
      for (const auto& objeto : objetosRegistrados(marca)) modelosBase::compruebaNumeros(*objeto);
    } catch (...) {
      deshacer(destino, *nuevo, f, marca);
      throw;
    }
    // Must wait until llenar and the number check have passed, because adoptar deletes what the
    // destination held.
    adoptar(destino, nuevo, f);
    // These members go with the measure sets, which only a whole import replaces. After a narrower
    // one the destination keeps its own.
    if (alcance == Alcance::completo) {
      destino.conjuntosTeskApartados = nuevo->conjuntosTeskApartados;
      destino.costesTeskLeidos = nuevo->costesTeskLeidos;
      destino.filasConjuntosTesk = nuevo->filasConjuntosTesk;
      destino.avisosConjuntos = nuevo->avisosConjuntos;
      destino.ordenConjuntosTesk = nuevo->ordenConjuntosTesk;
      destino.conjuntosTeskLeidos = nuevo->conjuntosTeskLeidos;
    }
  }

  // Objects the run found and moved to the fresh project go back; everything the run made goes.
  static void deshacer(Proyecto& destino, Proyecto& nuevo, const Familias& f, std::int64_t marca) {
    const auto yo = std::static_pointer_cast<Model>(destino.shared_from_this());
    // Has to come before the deletion below: an older object still attached to the fresh project
    // would be left hanging from a project that is gone.
    for (const char* lista : f.listas)
      for (const auto& hijo : nuevo.inversos(lista))
        if (hijo->id() < marca) hijo->asignar("proyecto", Valor(yo));
    borrarCreadosDesde(marca);
  }

  // The importers of a base case (additional data, then the minimum data) and of a whole project (then
  // the measure sets), on the fresh project.
  static void casoBase(Proyecto& n) {
    paso(comun::_N("Datos administrativos, información adicional, precios y configuración del informe del host"),
         [&] { n.importarDeTeskCasoBaseDatosAdicionales(); });
    // Called without paso because it puts headings on its own steps; a second one would only
    // lengthen the message.
    n.importarDatosMinimosDelPuente();
  }
  static void completo(Proyecto& n) {
    casoBase(n);
    paso(comun::_N("Conjuntos de medidas de mejora del host"), [&] { n.importarDeTeskConjuntos(); });
  }

  static void adoptar(Proyecto& destino, const std::shared_ptr<Proyecto>& nuevo, const Familias& f) {
    const auto yo = std::static_pointer_cast<Model>(destino.shared_from_this());
    // What this project held of the same data, with what hangs from it.
    std::vector<std::shared_ptr<Model>> viejos;
    // The old objects are collected before any new one is moved in. After the move both would
    // answer to the same relation and could not be told apart.
    for (const char* lista : f.listas)
      for (auto& hijo : destino.inversos(lista)) viejos.push_back(std::move(hijo));
    for (const char* registro : f.registros)
      if (auto r = destino.inversoUnico(registro)) viejos.push_back(std::move(r));
    borrarConDescendientes(std::move(viejos));

    // Reassigning "proyecto" is what moves an object, together with whatever refers to it, without
    // copying it.
    for (const char* lista : f.listas)
      for (const auto& hijo : nuevo->inversos(lista)) hijo->asignar("proyecto", Valor(yo));
    for (const char* registro : f.registros)
      if (const auto r = nuevo->inversoUnico(registro)) r->asignar("proyecto", Valor(yo));

    // The destination keeps its own Tesk object and only the contents change, so the fresh bridge
    // can be deleted below.
    copiarPuente(*nuevo->tesk.get(), *destino.tesk.get());
    copiarCampos(*nuevo, destino);
    // A result obtained before the import does not describe the data just taken over.
    destino.resultadoIso52016Horario.reset();

    // The fresh project, its bridge and the records it did not hand over.
    std::vector<std::shared_ptr<Model>> resto{nuevo->tesk.get()};
    // After a minimum import only datosGenerales has moved, so the other records the fresh project
    // has are deleted here. After the wider reaches all six names were handed over.
    for (const char* registro :
         {"datosAdministrativos", "datosCertificador", "datosCliente", "preciosEnergia", "datosInforme", "datosGenerales"})
      if (auto r = nuevo->inversoUnico(registro)) resto.push_back(std::move(r));
    // The project goes last, after the bridge and the records that belong to it.
    resto.push_back(nuevo);
    borrar(resto);
  }
};

// Sets the version number and the program from the bridge. A program name that matches no case
// leaves programa as it was, which in an import is the value copied from the destination.
void Proyecto::importarDeTeskPrograma() {
  const auto [numero, programaHost] = tesk->getVersion();
  numeroVersion = Valor(valorFlotante(numero));
  // The host may give the name as bytes or as text; both are brought to text before comparing.
  const Valor programaTexto = programaHost.esBytes() ? Valor(comun::deCodigo(programaHost.bytesCrudos())) : programaHost;
  const std::string t = programaTexto.esTexto() ? std::string(programaTexto.texto()) : "";
  if (t == "Residencial")
    programa = Valor("Residencial");
  else if (t == "PequeñoTerciario" || t.rfind("Peque", 0) == 0)
    programa = Valor("Pequeño Terciario");
  else if (t == "GranTerciario")
    programa = Valor("Gran Terciario");
}

// Reads this project's own bridge, which the caller must have filled. The first step that throws
// stops the rest, and in an import run ejecutar then discards the fresh project.
void Proyecto::importarDatosMinimosDelPuente() {
  paso(comun::_N("Versión del host"), [&] { importarDeTeskPrograma(); });
  // Its refusals name the general data and the position themselves, in the words the rating uses.
  importarDeTeskDatosGenerales();
  paso(comun::_N("Zonas del host"), [&] { importarDeTeskZonas(); });
  paso(comun::_N("Patrones de sombras del host"), [&] { importarDeTeskPatronesSombra(); });
  paso(comun::_N("Cerramientos del host"), [&] { importarDeTeskCerramientos(); });
  paso(comun::_N("Huecos del host"), [&] { importarDeTeskHuecos(); });
  paso(comun::_N("Puentes térmicos del host"), [&] { importarDeTeskPuentesTermicos(); });
  paso(comun::_N("Instalaciones del host"), [&] { importarDeTeskInstalaciones(); });
}

// Imports from the bridge this project already holds, without rating it again. The bridge is
// copied to the fresh project first, so a failed import leaves this one untouched.
void Proyecto::importarDeTesk() {
  const Tesk& puente = *tesk.get();
  Importacion::ejecutar(*this, Alcance::completo, [&](Proyecto& n) {
    copiarPuente(puente, *n.tesk.get());
    Importacion::completo(n);
    // Needs the whole model in place, as it exports it once and compares the outcome with what was
    // read. An item the model would lose makes it throw, and the import is then undone.
    n.tomarDevolucion();
  });
}

// The project's measure sets are not replaced. tomarDevolucion is not called either: its trial
// export writes the whole model, measure sets included, and this road reads only the base case.
void Proyecto::importarDeTeskCasoBase() {
  const Tesk& puente = *tesk.get();
  Importacion::ejecutar(*this, Alcance::casoBase, [&](Proyecto& n) {
    copiarPuente(puente, *n.tesk.get());
    Importacion::casoBase(n);
  });
}

// The road duplicar() takes after filling the copy's bridge. The administrative, certifier,
// client, price and report records are outside this reach, so the destination keeps those it has.
void Proyecto::importarDeTeskCasoBaseDatosMinimosParaCalculo() {
  const Tesk& puente = *tesk.get();
  Importacion::ejecutar(*this, Alcance::minimos, [&](Proyecto& n) {
    copiarPuente(puente, *n.tesk.get());
    n.importarDatosMinimosDelPuente();
  });
}

void Proyecto::importarDeDatosEdificioTesk(const std::shared_ptr<tesk::datosEdificio>& datosEdificio,
                                           Tesk::ArgumentosImportacion argumentos) {
  // An empty list counts as no analysis given and is replaced by the blank one. The arguments were
  // taken by value, so the caller's stay as they were.
  if (argumentos.datosAnalisisEconomico == Valor::lista())
    argumentos.datosAnalisisEconomico = ::tesk::datosAnalisisEnBlanco();
  Importacion::ejecutar(*this, Alcance::completo, [&](Proyecto& n) {
    n.tesk->importarDeDatosEdificio(datosEdificio, argumentos);
    // The rating works on what the previous line put in the bridge. If it throws, no importer runs
    // and the destination is left as it was.
    n.tesk->calculoCalificacion();
    Importacion::completo(n);
  });
}

void Proyecto::importarDeAplicacionTesk() {
  Importacion::ejecutar(*this, Alcance::completo, [&](Proyecto& n) {
    n.tesk->importarDeAplicacion();
    n.tesk->calculoCalificacion();
    Importacion::completo(n);
    n.tomarDevolucion();
  });
}

// Returns the reason when the host's project could not be rated, and nothing when it could.
// Failures in reading the application or in the importers are still thrown.
std::optional<std::string> Proyecto::importarDeAplicacionTeskCasoBase() {
  std::optional<std::string> fallo;
  Importacion::ejecutar(*this, Alcance::casoBase, [&](Proyecto& n) {
    n.tesk->importarDeAplicacion();
    // Only the rating is forgiven here: its failure is noted and logged, and the base case is
    // imported all the same. The other roads that rate let the exception end the import.
    try {
      n.tesk->calculoCalificacion();
    } catch (const std::exception& e) {
      fallo = std::string("El proyecto del host no se ha podido calificar: ") + e.what();
      std::clog << "INFO: " << *fallo << '\n';
    }
    Importacion::casoBase(n);
  });
  return fallo;
}

// Unlike importarDeAplicacionTeskCasoBase, a failed rating ends this import, because the data are
// wanted for a calculation.
void Proyecto::importarDeAplicacionTeskCasoBaseSoloDatosNecesariosParaElCalculo() {
  Importacion::ejecutar(*this, Alcance::minimos, [&](Proyecto& n) {
    n.tesk->importarDeAplicacion();
    n.tesk->calculoCalificacion();
    n.importarDatosMinimosDelPuente();
  });
}

void Proyecto::importarDeArchivoTesk(const std::filesystem::path& rutaArchivo) {
  Importacion::ejecutar(*this, Alcance::completo, [&](Proyecto& n) {
    n.tesk->importarDeArchivo(rutaArchivo);
    n.tesk->calculoCalificacion();
    Importacion::completo(n);
    // Comes after the importers because it compares the finished model with the structures read
    // from the file.
    n.tomarDevolucion();
  });
}

void Proyecto::importarDeArchivoTeskCasoBase(const std::filesystem::path& rutaArchivo) {
  Importacion::ejecutar(*this, Alcance::casoBase, [&](Proyecto& n) {
    n.tesk->importarDeArchivo(rutaArchivo);
    n.tesk->calculoCalificacion();
    Importacion::casoBase(n);
  });
}

// Builds a base case from two sources: the building comes from the measure set's original, while
// the administrative data, the energy prices and the compositions come from the bridge of
// `origen`.
void Proyecto::importarDeConjuntoMedidaEdificioCompleto(const Valor& conjuntoTesk, const Proyecto& origen) {
  const Tesk& fuente = *origen.tesk.get();
  // Taken from this project before the run starts; inside the lambda the project at hand is the
  // fresh one.
  const auto etiqueta = version();
  Importacion::ejecutar(*this, Alcance::casoBase, [&](Proyecto& n) {
    Tesk& t = *n.tesk.get();
    paso(comun::_N("Edificio original del conjunto"), [&] {
      // The set's original building is the source's rating object: everything taken is copied.
      const Valor original = ::tesk::atributo(conjuntoTesk, "datosEdificioOriginal").copiaProfunda();
      // Position 1 needs at least two items: a list of one has only position 0 and is refused
      // here, before anything is written to the bridge.
      if (!fuente.datosAnalisis.esSecuencia() || fuente.datosAnalisis.tamano() < 2)
        throw ErrorComplemento("el análisis económico del proyecto de origen no tiene precios (posición 1)");
      t.version = etiqueta ? Valor(*etiqueta) : Valor("");
      t.datosGen = ::tesk::atributo(original, "datosGenerales");
      // These three may be absent from the original building; the fresh bridge then keeps the
      // value it already had.
      for (const auto& [nombre, destino] : {std::pair{"datosEnvolvente", &t.datosEnvolvente},
                                            std::pair{"datosInstalaciones", &t.datosInstalaciones},
                                            std::pair{"datosSombras", &t.datosSombras}})
        if (original.objetoHost().atributos.contiene(Valor(nombre))) *destino = ::tesk::atributo(original, nombre);
      t.esEdificioExistente = ::tesk::atributo(original, "esEdificioExistente");
      t.zonas = ::tesk::atributo(original, "subgrupos");
      // The source's measure sets do not come along, since the result is a base case of its own.
      t.listadoConjuntosMMUsuario = Valor::lista();
      using D = tesk::filas::DatosAnalisis;
      comun::Lista analisis;
      for (std::size_t i = 0; i < D::kPosiciones; ++i) analisis.push_back(Valor::lista());  // a list of its own each
      // Every other position stays an empty list. The deep copy keeps later changes to these
      // prices from reaching `origen`.
      analisis[D::kPreciosEnergia] = fuente.datosAnalisis[D::kPreciosEnergia].copiaProfunda();
      t.datosAnalisis = Valor::lista(std::move(analisis));
      t.datosAdmin = fuente.datosAdmin.copiaProfunda();
      t.listadoComposicionesCerramientos = fuente.listadoComposicionesCerramientos.copiaProfunda();
    });
    // Runs once the bridge is complete and outside paso, so a rating failure keeps its own words.
    // It still ends the import.
    t.calculoCalificacion();
    Importacion::casoBase(n);
  });
}

}  // namespace interfazTesk
