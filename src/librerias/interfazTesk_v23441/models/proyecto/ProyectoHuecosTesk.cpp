// Proyecto: the openings to and from the host's opening list.

#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/clasesDeImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Sustitucion.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Checking for a host object first lets the message show the item itself when the host's list
// holds something else, such as a plain text.
Valor atributoTexto(const Valor& objeto, const char* nombre) {
  if (!objeto.esObjetoHost())
    throw ErrorComplemento(comun::traducidoCon("{} no es un hueco del host", {comun::valorMostrado(objeto)}));
  return intercambio::unicode(tesk::atributo(objeto, nombre), std::string("El atributo ") + nombre);
}

// A kind the host never writes is refused, not read as a known opening: the save would re-class the
// object as one.
std::shared_ptr<Hueco> huecoPara(const Valor& objeto) {
  // Classes are compared by address. The nullptr claseDeHuecoHost gives for an unknown type
  // matches none of them and reaches the throw.
  const modelosBase::Clase* clase = claseDeHuecoHost(objeto);
  if (clase == &HuecoConocido::clase()) return HuecoConocido::crear();
  if (clase == &PuertaEstimada::clase()) return PuertaEstimada::crear();
  if (clase == &HuecoEstimado::clase()) return HuecoEstimado::crear();
  throw ErrorComplemento(comun::traducidoCon("tipo de hueco: {} no es ni un hueco de valores conocidos ni uno de valores estimados",
                                             {comun::valorMostrado(atributoTexto(objeto, "__tipo__"))}));
}

}  // namespace

// Two host types become three classes. An estimated opening whose porcMarco is exactly the text
// "100" is a door, while "20" gives HuecoEstimado. porcMarco is read only for the estimated type,
// and any other type gives nullptr.
const modelosBase::Clase* claseDeHuecoHost(const Valor& objeto) {
  const Valor tipo = atributoTexto(objeto, "__tipo__");
  if (tipo == Valor("HuecoConocidas")) return &HuecoConocido::clase();
  if (tipo != Valor("HuecoEstimadas")) return nullptr;
  return atributoTexto(objeto, "porcMarco") == Valor("100") ? &PuertaEstimada::clase() : &HuecoEstimado::clase();
}

namespace {

// Gives "" for an item without a description, so the import's error message can still be put
// together.
std::string nombreDe(const Valor& objeto) {
  if (!objeto.esObjetoHost() || !objeto.objetoHost().atributos.contiene(Valor::bytes("descripcion"))) return "";
  return intercambio::unicode(tesk::atributo(objeto, "descripcion"), comun::_N("El nombre del hueco")).str();
}

}  // namespace

// The new openings are built beside the old ones. confirmar() is reached only after every host
// object has been read; on a failure the openings made so far are deleted and the error goes on.
Proyecto::Huecos Proyecto::importarDeTeskHuecos() {
  // The project's own openings, not the improved ones of its measure sets.
  Sustitucion anteriores(*this, {"huecos"}, [](const modelosBase::Model& h) { return !static_cast<const Hueco&>(h).conjunto; });
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  const Valor lista = tesk->listadoHuecos();
  Huecos hechos;
  try {
    for (std::size_t i = 0; i < lista.elementos().size(); ++i) {
      const Valor objeto = lista.elementos()[i];
      try {
        const auto h = huecoPara(objeto);
        // Listed before it is filled, so that the outer catch also deletes an opening whose
        // reading stops half-way.
        hechos.push_back(h);
        h->proyecto = yo;
        h->importarDeTesk(objeto);
        // The export compares against this object to notice two openings that share it.
        h->datosOriginalTesk = objeto;
      } catch (const ErrorComplemento& e) {
        // The number is the position in the host's list, counted from 0: a failure in the third
        // opening reads "Hueco 2 del host".
        throw ErrorComplemento("Hueco " + std::to_string(i) + " del host (\"" + nombreDe(objeto) + "\"): " + e.what());
      }
    }
  } catch (...) {
    for (const auto& h : hechos) h->delete_();
    throw;
  }
  anteriores.confirmar();
  return hechos;
}

// Works in two passes. The first gathers each opening's target object and changed attributes, the
// second writes them, so an ErrorComplemento while gathering leaves no opening half exported.
Valor Proyecto::getArrayAplicacionTeskHuecos() {
  struct Paso {
    std::shared_ptr<Hueco> hueco;
    Valor objeto;
    Hueco::AtributosHost atributos;
    bool copia = false;
  };
  std::vector<Paso> pasos;
  std::vector<Valor> errores;
  std::set<const comun::ObjetoHost*> usados;
  for (const auto& h : inversos<Hueco>("huecos")) {
    // An incorrect opening is reported and left out, so the list returned can be shorter than the
    // project's.
    if (!h->esCorrecto()) {
      errores.emplace_back(h);
      continue;
    }
    try {
      Valor objeto = h->objetoAAplicacionTesk();
      // insert() fails when an earlier opening already claimed the same host object. With two
      // openings read from one object, the first keeps it and the second writes into a deep copy;
      // otherwise the second would overwrite the first.
      const bool copia = objeto.mismoObjeto(h->datosOriginalTesk) && !usados.insert(&objeto.objetoHost()).second;
      if (copia) objeto = objeto.copiaProfunda();
      Hueco::AtributosHost atributos = h->atributosCambiadosAAplicacionTesk(objeto);
      for (const auto& d : h->elementosProteccionSolarIncorrectos()) errores.emplace_back(d);
      pasos.push_back({h, std::move(objeto), std::move(atributos), copia});
    } catch (const ErrorComplemento& e) {
      throw ErrorComplemento("No se puede exportar el hueco " + h->nombre.str() + ": " + e.what());
    }
  }
  comun::Lista objetos;
  for (Paso& p : pasos) {
    // The copy becomes this opening's original, so the next export finds a separate object for
    // each.
    if (p.copia) p.hueco->datosOriginalTesk = p.objeto;
    objetos.push_back(p.hueco->escritoEnAplicacionTesk(p.objeto, std::move(p.atributos)));
  }
  // Added only after every opening is written, so an exception above leaves the project's error
  // list as it was.
  for (Valor& e : errores) erroresExportacion.elementosLista().push_back(std::move(e));
  return Valor::lista(std::move(objetos));
}

void Proyecto::exportarAAplicacionTeskHuecos() {
  Valor huecos = getArrayAplicacionTeskHuecos();
  // The openings are position 1 of the envelope. The array is finished before this line, so a
  // failed export does not replace the list there.
  tesk->datosEnvolvente.elementosLista().at(1) = std::move(huecos);
}

}  // namespace interfazTesk
