#include "librerias/interfazTesk_v23441/models/tesk/textosHost.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/importacionInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/clasesDeImportacion.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/lecturaHost.h"
#include "modelosBase/Clase.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/medidas.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/filas/sombras.h"

namespace interfazTesk {

using comun::Valor;
using lecturaHost::atributo;
using lecturaHost::delHost;
using lecturaHost::elementos;
using lecturaHost::item;

namespace {

// The text `v` of the host is one of `opciones`, exactly as the host writes it (a byte text by its
// cp1252 reading); an empty text passes where the datum is optional, and none where the host writes
// nothing (left to the reader that takes it). Else the line naming the item (`quien()`), the label and
// the choices.
template <class Quien>
void opcionDelHost(const Quien& quien, const std::string& etiqueta, const Valor& v, const std::vector<Valor>& opciones,
                     bool requerido = true) {
  if (v.esNada() || (!requerido && v.esCadena() && v.tamano() == 0)) return;
  for (const Valor& o : opciones)
    if (igualEnHost(o, v)) return;
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien(), etiqueta, modelosBase::motivoFueraDeOpciones(v, opciones)));
}

// The text `v` of the host is one of the choices of the field `campo` of `clase`, which it is read into.
template <class Quien>
void opcionDeSuCampo(const Quien& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v) {
  const modelosBase::DescriptorCampo* d = clase.buscarCampo(campo);
  if (!d || !d->definicion.opciones) return;  // not a choice of this kind of item
  opcionDelHost(quien, modelosBase::etiquetaMostrada(*d), v, *d->definicion.opciones, d->definicion.requerido);
}

// The general data's texts, each the field it is read into: of a residential building, the kind at
// item 1; of a tertiary one, its use profile there and its kind at item 20.
void textosDeDatosGenerales(const Tesk& puente) {
  using G = tesk::filas::DatosGenerales;
  const Valor& d = puente.datosGen;
  std::optional<bool> residencial;
  try {
    residencial = textoUnicode(puente.getVersion().second) == std::string("Residencial");
  } catch (const comun::ErrorComplemento&) {
    // The version, which tells the building's use, is the rating's to refuse.
  }
  struct Texto {
    long posicion;
    const modelosBase::Clase& clase;
    const char* campo;
  };
  std::vector<Texto> textos{{G::kNormativa, DatosGenerales::clase(), "normativaVigente"},
                            {G::kProvincia, claseProyecto(), "provincia"},
                            {G::kZonaHE1, claseProyecto(), "HE1"},
                            {G::kZonaHE4, claseProyecto(), "HE4"},
                            {G::kMasaParticiones, DatosGenerales::clase(), "masaParticiones"},
                            {G::kZonaNBE, claseProyecto(), "NBE"}};
  if (residencial) {
    textos.push_back({G::kTipoEdificio, claseProyecto(), *residencial ? "tipoEdificio" : "perfilDeUso"});
    if (!*residencial) textos.push_back({G::kTipoOPerfil, claseProyecto(), "tipoEdificio"});
  }
  for (const Texto& t : textos)
    opcionDeSuCampo([&] { return comun::traducidoCon("Datos generales del host, posición {}", {std::to_string(t.posicion)}); },
                   t.clase, t.campo, item(d, t.posicion));
}

// The building's photo and situation plan, Base64 of a picture: each one the host holds decodes.
void fotosDeDatosGenerales(const Valor& d) {
  using G = tesk::filas::DatosGenerales;
  for (const auto& [posicion, campo] : {std::pair{G::kFoto, "imagen"}, std::pair{G::kPlano, "plano"}}) {
    const Valor& v = item(d, posicion);
    if (!v.esCadena() || v.tamano() == 0) continue;
    try {
      comun::leerImagen(comun::decodificarBase64(v.esTexto() ? v.texto() : v.bytesCrudos()));
    } catch (const comun::ErrorComplemento& e) {
      throw comun::ErrorComplemento(modelosBase::lineaRechazo(
          comun::traducidoCon("Datos generales del host, posición {}", {std::to_string(posicion)}),
          modelosBase::etiquetaDeCampo(DatosGenerales::clase(), campo), e.what()));
    }
  }
}

// What an element or an opening may name as its shadow pattern: none, or one of the host's patterns.
std::vector<Valor> patronesDelHost(const Valor& sombras) {
  std::vector<Valor> opciones{Valor("Sin patrón")};
  for (const Valor& p : elementos(sombras)) opciones.push_back(item(p, tesk::filas::PatronSombras::kNombre));
  return opciones;
}

// The choice texts of the concrete data of an element of a kind (the class, or one it derives from),
// at their positions in the list at `lista`.
struct TextoDatosConcretos {
  const char* clase;
  long lista;
  long posicion;
  const char* campo;
};
constexpr TextoDatosConcretos kTextosDatosConcretos[] = {
    {"FachadaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaEstimada::kTipoFachada, "tipoFachada"},
    {"FachadaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaEstimada::kTipoCamaraAire, "tipoCamaraAire"},
    {"FachadaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaEstimada::kAislamiento.tipo, "tipoAislamiento"},
    {"FachadaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaEstimada::kComposicionMuro, "composicionMuro"},
    {"FachadaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaEstimada::kPosicionAislamiento, "posicionAislamiento"},
    {"FachadaTerrenoEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosFachadaTerrenoEstimada::kAislamiento.tipo, "tipoAislamiento"},
    {"CubiertaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaEstimada::kTipoCubierta, "tipoCubierta"},
    {"CubiertaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaEstimada::kTipoForjado, "tipoForjado"},
    {"CubiertaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaEstimada::kTipoCamaraAire, "tipoCamaraAire"},
    {"CubiertaExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaEstimada::kAislamiento.tipo, "tipoAislamiento"},
    {"CubiertaExteriorDefecto", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaPorDefecto::kTipoCubierta, "tipoCubierta"},
    {"CubiertaTerrenoEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosCubiertaTerrenoEstimada::kAislamiento.tipo, "tipoAislamiento"},
    {"SueloExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosSueloEstimado::kTipoForjado, "tipoForjado"},
    {"SueloExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosSueloEstimado::kPiezasEntrevigado, "piezasDeEntrevigado"},
    {"SueloExteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosSueloEstimado::kAislamiento.tipo, "tipoAislamiento"},
    {"SueloTerrenoEstimado", tesk::filas::Cerramiento::kDatosTerreno, tesk::filas::DatosTerreno::kTipoInstalacion, "tipoInstalacionAislamiento"},
    {"SueloTerrenoEstimado", tesk::filas::Cerramiento::kDatosTerreno, tesk::filas::DatosTerreno::kModoResistencia, "modoDefinirResistencia"},
    {"ParticionInteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosParticion::kGradoVentilacion, "gradoVentilacion"},
    {"ParticionInteriorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosParticion::kModoU, "modoDefinicionUparticion"},
    {"ParticionHorizontalInferiorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosParticionHorizontal::kGradoVentilacion, "gradoVentilacion"},
    {"ParticionHorizontalInferiorEstimada", tesk::filas::Cerramiento::kDatosConcretos, tesk::filas::DatosParticionHorizontal::kModoU, "modoDefinicionUparticion"},
};

bool derivaDe(const modelosBase::Clase& clase, const char* nombre) {
  for (const modelosBase::Clase* c : clase.linearizacion())
    if (c->nombre() == nombre) return true;
  return false;
}

// The orientation an element gives its openings as the add-on reads them: a façade's own (item 5),
// a roof's "Techo"; none for the others.
using OrientacionesDeHuecos = std::map<std::string, Valor>;

// The opaque elements' texts, by the class each is read into; the orientation each gives its openings.
OrientacionesDeHuecos textosDeCerramientos(const Valor& env, const std::vector<Valor>& patrones) {
  using Fila = tesk::filas::Cerramiento;
  OrientacionesDeHuecos orientaciones;
  for (const Valor& a : elementos(item(env, tesk::filas::ListadoEnvolvente::kCerramientos))) {
    // A row too short for its own items is the import's to refuse; a party wall's has no mode.
    if (!a.esSecuencia() || a.tamano() < Fila::kPosiciones) continue;
    const auto quien = [&] { return delHost(comun::_N("Cerramiento"), a[Fila::kNombre]); };
    opcionDeSuCampo(quien, Cerramiento::clase(), "modoDefinicionU", a[Fila::kModo]);
    // An unknown kind or contact is the rating's to refuse.
    const modelosBase::Clase* clase = claseDeCerramientoHost(a);
    if (!clase) continue;
    opcionDelHost(quien, comun::traducido("Patrón de sombras"), a[Fila::kPatronSombras], patrones);
    const char* suya = envolvente::tipoElemento(clase->nombre()).orientacion;
    const Valor& orientacion = a[Fila::kOrientacion];
    if (!suya) {
      opcionDeSuCampo(quien, *clase, "orientacion", orientacion);
    } else if (*suya) {
      opcionDelHost(quien, modelosBase::etiquetaDeCampo(FachadaExterior::clase(), "orientacion"), orientacion,
                      {Valor(suya)});
    } else {
      opcionDeSuCampo(quien, *clase, "tipoEspacioNoHabitable", a[Fila::kEspacioNoHabitable]);
    }
    for (const TextoDatosConcretos& t : kTextosDatosConcretos)
      if (derivaDe(*clase, t.clase)) opcionDeSuCampo(quien, *clase, t.campo, item(item(a, t.lista), t.posicion));
    if (const auto nombre = textoUnicode(a[Fila::kNombre]))
      orientaciones.emplace(*nombre, suya ? (*suya ? Valor(suya) : Valor()) : orientacion);
  }
  return orientaciones;
}

void textosDeHuecos(const Valor& env, const std::vector<Valor>& patrones, const OrientacionesDeHuecos& orientaciones) {
  for (const Valor& h : elementos(item(env, tesk::filas::ListadoEnvolvente::kHuecos))) {
    if (!h.esObjetoHost()) continue;  // the rating reports it
    const auto quien = [&] { return delHost(comun::_N("Hueco"), atributo(h, "descripcion")); };
    opcionDelHost(quien, comun::traducido("Patrón de sombras"), atributo(h, "patronSombras"), patrones);
    if (const auto elemento = textoUnicode(atributo(h, "cerramientoAsociado")))
      if (const auto o = orientaciones.find(*elemento); o != orientaciones.end() && !o->second.esNada())
        opcionDelHost(quien, modelosBase::etiquetaDeCampo(FachadaExterior::clase(), "orientacion"), atributo(h, "orientacion"),
                        {o->second});
    if (const modelosBase::Clase* clase = claseDeHuecoHost(h))
      for (const char* campo : {"tipoVidrio", "tipoMarco"}) opcionDeSuCampo(quien, *clase, campo, atributo(h, campo));
  }
}

void textosDePuentes(const Valor& env) {
  using P = tesk::filas::PuenteTermico;
  for (const Valor& p : elementos(item(env, tesk::filas::ListadoEnvolvente::kPuentesTermicos)))
    opcionDeSuCampo([&] { return delHost(comun::_N("Puente térmico"), item(p, P::kNombre)); }, PuenteTermico::clase(),
                   "tipo", item(p, P::kTipo));
}

// A generator's kind of installation is its list's: the services the add-on reads it to give are those
// the rating gives it.
void textosDeGeneradores(const Valor& instalaciones) {
  using G = tesk::filas::Generador;
  for (std::size_t lista = 0; lista < tesk::filas::ListadoInstalaciones::kListasGeneradores; ++lista)
    for (const Valor& g : elementos(item(instalaciones, static_cast<long>(lista))))
      opcionDelHost([&] { return delHost(comun::_N("Generador"), item(g, G::kNombre)); },
                      comun::traducido("Tipo de instalación"), item(g, G::kTipoInstalacion),
                      {Valor(tipoInstalacionDeLista(lista))});
}

// The kind of each envelope measure of the host's measure sets is one the host makes a measure of: an
// entry of any other kind would be dropped from its set. A malformed set or entry is its reading's to
// refuse; an entry without a kind has none.
void tiposDeMedidas(const Valor& conjuntos) {
  using E = tesk::filas::EntradaMedida;
  for (const Valor& h : elementos(conjuntos)) {
    if (!h.esObjetoHost() || h.objetoHost().clase != "grupoMedidasMejora") continue;
    for (const Valor& e : elementos(item(atributo(h, "mejoras"), tesk::filas::Mejoras::kEnvolvente))) {
      if (!e.esSecuencia() || tesk::filas::tipoDeMedida(item(e, E::kEtiqueta))) continue;
      throw comun::ErrorComplemento(modelosBase::lineaRechazo(
          comun::traducidoCon("Medida {} del conjunto {} del host",
                              {comun::valorMostrado(item(e, E::kNombre)), comun::valorMostrado(atributo(h, "nombre"))}),
          comun::traducido("Tipo de medida"),
          modelosBase::motivoFueraDeOpciones(item(e, E::kEtiqueta), tesk::filas::etiquetasMedida())));
    }
  }
}

}  // namespace

void comprobarTextosHost(const Tesk& puente) {
  textosDeDatosGenerales(puente);
  fotosDeDatosGenerales(puente.datosGen);
  const std::vector<Valor> patrones = patronesDelHost(puente.datosSombras);
  const OrientacionesDeHuecos orientaciones = textosDeCerramientos(puente.datosEnvolvente, patrones);
  textosDeHuecos(puente.datosEnvolvente, patrones, orientaciones);
  textosDePuentes(puente.datosEnvolvente);
  textosDeGeneradores(puente.datosInstalaciones);
  tiposDeMedidas(puente.listadoConjuntosMMUsuario);
}

}  // namespace interfazTesk
