/*
 * Turns a base host project and a JSON description into a new project and its saved file. Each
 * list of the description goes through recorrer, which hands its entries one by one to a callback
 * as an Entrada, so that an error can name the list, the position and the member. The order
 * matters: zones come first because envelope elements and lighting look them up by name, and
 * exterior façades come before the windows that refer to them. The work runs under one try block,
 * whose handler deletes what was made.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/creaUnTeskDesdeUnJson.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/jsonValor.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using Json = nlohmann::ordered_json;

namespace {

// One entry of a list of the description, read member by member.
class Entrada {
public:
  Entrada(const Json& j, const char* lista, std::size_t i) : j_(j), donde_(std::string(lista) + "[" + std::to_string(i) + "]") {
    if (!j_.is_object()) throw ErrorComplemento(donde_ + " no es un objeto");
  }
  const Json& miembro(const char* nombre) const {
    const auto it = j_.find(nombre);
    if (it == j_.end()) throw ErrorComplemento(donde_ + ": falta «" + nombre + "»");
    return *it;
  }
  // As the document holds it.
  Valor crudo(const char* nombre) const { return comun::deJson(miembro(nombre)); }
  // A number, or a text holding one.
  double decimal(const char* nombre) const {
    try {
      return valorFlotante(crudo(nombre));
    } catch (const ErrorComplemento& e) {
      // valorFlotante does not know which entry it reads, so its error is thrown again with the
      // place in front, counted from 0, as in "huecos[2], «altura»: …".
      throw ErrorComplemento(donde_ + ", «" + nombre + "»: " + e.what());
    }
  }
  const std::string& donde() const { return donde_; }

private:
  // A reference into the parsed document, which must outlive the entry. recorrer makes each entry
  // as a temporary for a single call, so a callback must not keep it.
  const Json& j_;
  std::string donde_;
};

// A missing list is an error, while an empty one is accepted and gives no calls in recorrer: a
// description without windows still needs an empty "huecos".
const Json& lista(const Json& raiz, const char* clave) {
  const auto it = raiz.find(clave);
  if (it == raiz.end()) throw ErrorComplemento("La descripción no tiene la lista «" + std::string(clave) + "»");
  if (!it->is_array()) throw ErrorComplemento("«" + std::string(clave) + "» no es una lista");
  return *it;
}

void recorrer(const Json& raiz, const char* clave, const std::function<void(const Entrada&)>& f) {
  const Json& l = lista(raiz, clave);
  for (std::size_t i = 0; i < l.size(); ++i) f(Entrada(l[i], clave, i));
}

// A field or declared attribute is set; anything else is kept as a free attribute.
void poner(modelosBase::Model& m, const char* nombre, const Valor& v) {
  // Asks the object's own class first, so a caller can pass one name to several classes without
  // knowing which of them declare it, as elemento does with "uConocida".
  if (m.claseModelo().buscarCampo(nombre) || m.claseModelo().buscarAtributo(nombre))
    m.asignar(nombre, v);
  else
    m.fijarAtributoLibre(nombre, v);
}

std::shared_ptr<Zona> zonaDe(const Proyecto& p, const Entrada& e) {
  const Valor nombre = e.crudo("espacio");
  // getZona gives the first match, so when two spaces share a name, the elements and lighting of
  // both go to one zone.
  const auto z = p.getZona(nombre);
  if (!z)
    throw ErrorComplemento(
        comun::traducidoCon("{}: ningún espacio se llama {}", {e.donde(), comun::valorMostrado(nombre)}));
  return z;
}

}  // namespace

std::shared_ptr<Proyecto> creaUnTeskDesdeUnJson(const std::filesystem::path& ficheroJson,
                                                const std::filesystem::path& proyectoBase,
                                                const std::filesystem::path& salida) {
  const auto p = Proyecto::crear();
  // Taken right after the project is made, so that the clean-up in the handler starts at the
  // project itself and takes in what is made later.
  const std::int64_t marca = p->id();
  try {
    p->importarDeArchivoTesk(proyectoBase);
    Json raiz;
    {
      std::ifstream f(ficheroJson, std::ios::binary);
      if (!f) throw ErrorComplemento("No se puede abrir la descripción " + ficheroJson.string());
      try {
        raiz = Json::parse(f);
      } catch (const Json::exception& e) {
        throw ErrorComplemento("La descripción " + ficheroJson.string() + " no es JSON: " + e.what());
      }
    }
    if (!raiz.is_object()) throw ErrorComplemento("La descripción " + ficheroJson.string() + " no es un objeto JSON");

    // A first pass sums the areas of the spaces for the whole project: 120.5 and 79.5 give 200.0,
    // and an empty list gives 0.
    double superficie = 0.0;
    recorrer(raiz, "espacios", [&](const Entrada& e) { superficie += e.decimal("superficie"); });
    p->superficie = Valor(superficie);
    recorrer(raiz, "espacios", [&](const Entrada& e) {
      const auto z = modelosBase::nuevo<Zona>();
      z->proyecto = p;
      z->nombre = e.crudo("nombre");
      z->superficie = Valor(e.decimal("superficie"));
    });

    // The part shared by the opaque elements; it returns the element so that the ground-contact
    // callers can add a depth. Only exterior façades ask for "orientacion", so entries of the
    // other lists may omit it. The transmittance must read as a number here, whereas area and mass
    // are passed on as the document holds them.
    const auto elemento = [&](const Entrada& e, const std::shared_ptr<Cerramiento>& c, bool conOrientacion) {
      c->proyecto = p;
      c->nombre = e.crudo("nombre");
      c->superficie = e.crudo("superficie");
      c->zona = zonaDe(*p, e);
      if (conOrientacion) c->orientacion = e.crudo("orientacion");
      poner(*c, "uConocida", Valor(e.decimal("transmitanciaTermica")));
      poner(*c, "masaM2Conocida", e.crudo("masa"));
      return c;
    };
    recorrer(raiz, "fachadasExteriores", [&](const Entrada& e) { elemento(e, FachadaExteriorConocida::crear(), true); });
    recorrer(raiz, "cubiertasExteriores", [&](const Entrada& e) { elemento(e, CubiertaExteriorConocida::crear(), false); });
    recorrer(raiz, "suelosExteriores", [&](const Entrada& e) { elemento(e, SueloExteriorConocida::crear(), false); });
    recorrer(raiz, "suelosTerreno", [&](const Entrada& e) {
      poner(*elemento(e, SueloTerrenoDefecto::crear(), false), "profundidad", Valor(0.0));
    });
    recorrer(raiz, "fachadasTerreno", [&](const Entrada& e) {
      poner(*elemento(e, FachadaTerrenoDefecto::crear(), false), "profundidad", Valor(0.0));
    });
    recorrer(raiz, "particionesInterioresSuelos",
             [&](const Entrada& e) { elemento(e, ParticionHorizontalInferiorConocida::crear(), false); });

    recorrer(raiz, "huecos", [&](const Entrada& e) {
      const auto h = HuecoConocido::crear();
      h->proyecto = p;
      h->nombre = e.crudo("nombre");
      h->superficie = e.crudo("superficie");
      const Valor nombreFachada = e.crudo("cerramiento");
      std::shared_ptr<Cerramiento> fachada;
      // The loop does not stop at a match, so of several façades with the same name the last one
      // visited takes the window. Only known exterior façades are candidates: a window that names
      // a roof or a ground façade is refused.
      for (const auto& c : p->inversos<FachadaExteriorConocida>("cerramientos"))
        if (c->nombre == nombreFachada) fachada = c;
      if (!fachada)
        throw ErrorComplemento(comun::traducidoCon("{}: ninguna fachada exterior conocida se llama {}",
                                                   {e.donde(), comun::valorMostrado(nombreFachada)}));
      h->cerramiento = fachada;
      poner(*h, "UvidrioConocido", Valor(e.decimal("transmitanciaTermica")));
      poner(*h, "GvidrioConocido", Valor(e.decimal("factorSolar")));
      poner(*h, "UmarcoConocido", Valor(e.decimal("transmitanciaTermicaMarco")));
      h->altura = Valor(e.decimal("altura"));
      h->longitud = Valor(e.decimal("anchura"));
      h->porcMarco = Valor(e.decimal("porcentajeMarco"));
      const auto r = Retranqueo::crear();
      r->hueco = h;
      r->altura = h->altura;
      r->anchura = h->longitud;
      r->profundidad = Valor(e.decimal("retranqueo"));
    });

    // The base project's installations give way to the lighting of the description.
    for (const auto& i : p->inversos("instalaciones")) i->delete_();
    recorrer(raiz, "iluminacion", [&](const Entrada& e) {
      const auto z = zonaDe(*p, e);
      const double potencia = e.decimal("potencia");
      const double veei = e.decimal("veeiObjeto");
      if (veei == 0.0) throw ErrorComplemento(e.donde() + ": el VEEI objeto es 0");
      const auto i = IluminacionConocida::crear();
      i->nombre = Valor("Iluminacion: " + e.crudo("espacio").str());
      i->asignar("zona", Valor(std::static_pointer_cast<modelosBase::Model>(z)));
      i->asignar("proyecto", Valor(std::static_pointer_cast<modelosBase::Model>(p)));
      // "potencia" is per unit of area. With a power of 8, a target of 2.5 and a zone of 50, the
      // installed power is 8 × 50 = 400 and the illuminance 8 / 2.5 × 100 = 320; the zero check
      // above guards this division.
      i->potenciaInstalada = Valor(potencia * z->superficie.numero());
      i->iluminanciaMediaHorizontal = Valor(potencia / veei * 100.0);
      i->superficie = z->superficie;
      i->superficieConControlIluminacion = z->superficie;
      i->esZonaRepresentacion = Valor(false);
      i->actividad = Valor("Administrativo en general");
      i->controlDeLaIluminacion = Valor(true);
    });
    p->programa = Valor("Gran Terciario");
    // Saving comes last, so an error in the description is thrown before the output is touched.
    p->saveArchivoTesk(salida);
  } catch (...) {
    borrarCreadosDesde(marca);
    throw;
  }
  return p;
}

}  // namespace interfazTesk
