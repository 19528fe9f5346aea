#include "modeloComplemento/Proyecto.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "complemento/constantesEntorno.h"
#include "complemento/precios.h"
#include "complemento/traduccionTextos.h"
#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/huellaValor.h"
#include "comun/jsonValor.h"
#include "comun/rutas.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/candidatosEscenarios.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/motivosDesfase.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/aplicacion.h"
#include "tesk/clasesHost.h"
#include "tesk/proyectoEnBlanco.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

const Clase& Proyecto::clase() {
  static const Clase c(Clase::Tipo<Proyecto>{}, "Proyecto", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("numViviendas", &Proyecto::numViviendas,
               IntegerField().default_(1).min(1.0).max(kNumViviendasMaximo).verbose_name(complemento::_N("Número de viviendas")))
        .campo("seHanActualizadoCriterios", &Proyecto::seHanActualizadoCriterios,
               BooleanField().default_(false).verbose_name(complemento::_N("Criterios actualizados")))
        .campo("tieneAislamientoFachadasExterior", &Proyecto::tieneAislamientoFachadasExterior,
               BooleanField().default_(true).verbose_name(complemento::_N("Aislamiento muros por el exterior")))
        .campo("tieneAislamientoFachadasInterior", &Proyecto::tieneAislamientoFachadasInterior,
               BooleanField().default_(false).verbose_name(complemento::_N("Aislamiento muros por el interior")))
        .campo("tieneAislamientoFachadasCamara", &Proyecto::tieneAislamientoFachadasCamara,
               BooleanField().default_(false).verbose_name(complemento::_N("Aislamiento muros en la cámara")))
        .campo("tieneAislamientoCubiertasExterior", &Proyecto::tieneAislamientoCubiertasExterior,
               BooleanField().default_(true).verbose_name(complemento::_N("Aislamiento cubiertas por el exterior")))
        .campo("tieneAislamientoCubiertasInterior", &Proyecto::tieneAislamientoCubiertasInterior,
               BooleanField().default_(false).verbose_name(complemento::_N("Aislamiento cubiertas por el interior")))
        .campo("tieneAislamientoCubiertasCamara", &Proyecto::tieneAislamientoCubiertasCamara,
               BooleanField().default_(false).verbose_name(complemento::_N("Aislamiento cubiertas en la cámara")));
  });
  return c;
}

const Restaurables& Proyecto::restaurables() {
  static const Restaurables r{"numViviendas",
                              "seHanActualizadoCriterios",
                              "tieneAislamientoFachadasExterior",
                              "tieneAislamientoFachadasInterior",
                              "tieneAislamientoFachadasCamara",
                              "tieneAislamientoCubiertasExterior",
                              "tieneAislamientoCubiertasInterior",
                              "tieneAislamientoCubiertasCamara"};
  return r;
}

const std::vector<std::string>& Proyecto::flagsAislamiento() {
  static const std::vector<std::string> f{"tieneAislamientoFachadasExterior",  "tieneAislamientoFachadasInterior",
                                          "tieneAislamientoFachadasCamara",    "tieneAislamientoCubiertasExterior",
                                          "tieneAislamientoCubiertasInterior", "tieneAislamientoCubiertasCamara"};
  return f;
}

std::vector<std::shared_ptr<CriterioMejora>> Proyecto::criteriosMejora() const {
  return inversos<CriterioMejora>("criteriosMejora");
}

std::vector<std::shared_ptr<PuenteTermico>> Proyecto::puentesTermicos() const {
  return inversos<PuenteTermico>("puentesTermicos");
}

std::vector<std::shared_ptr<Hueco>> Proyecto::huecos() const {
  return Hueco::objects().filter<Hueco>({{"proyecto", Valor(std::static_pointer_cast<Model>(
                                                           std::const_pointer_cast<Model>(shared_from_this())))}});
}

std::vector<std::shared_ptr<ElementoOpaco>> Proyecto::cerramientos() const {
  const Valor yo(std::const_pointer_cast<Model>(shared_from_this()));
  std::vector<std::shared_ptr<ElementoOpaco>> r;
  for (auto& f : Fachada::objects().filter<Fachada>({{"proyecto", yo}})) r.push_back(f);
  for (auto& c : Cubierta::objects().filter<Cubierta>({{"proyecto", yo}})) r.push_back(c);
  for (auto& s : Forjado::objects().filter<Forjado>({{"proyecto", yo}})) r.push_back(s);
  return r;
}

namespace {

template <class T>
Valor listaDe(const std::vector<std::shared_ptr<T>>& objetos) {
  comun::Lista l;
  for (const auto& o : objetos) l.emplace_back(std::static_pointer_cast<Model>(o));
  return Valor::lista(std::move(l));
}

}  // namespace

void Proyecto::asignarListadosCriterios() const {
  const Valor yo(std::const_pointer_cast<Model>(shared_from_this()));
  const auto fachadas = [&](bool esPatio) {
    return listaDe(Fachada::objects().filter<Fachada>({{"proyecto", yo}, {"esPatio", Valor(esPatio)}}));
  };
  const auto ventanas = listaDe(huecos());
  for (const auto& c : criteriosMejora()) {
    const Valor& p = c->parametro;
    if (p == Valor(complemento::_C("Rehabilitación fachadas")))
      c->listado = fachadas(false);
    else if (p == Valor(complemento::_C("Aislamiento patios")))
      c->listado = fachadas(true);
    else if (p == Valor(complemento::_C("Aislamiento cubiertas")))
      c->listado = listaDe(Cubierta::objects().filter<Cubierta>({{"proyecto", yo}}));
    else if (p == Valor(complemento::_C("Aislamiento forjado inferior")))
      c->listado = listaDe(Forjado::objects().filter<Forjado>({{"proyecto", yo}}));
    else if (!c->nombreAtributo.esNada())
      c->listado = ventanas.copiaProfunda();
  }
}

void Proyecto::actualizacionCriterios() const { asignarListadosCriterios(); }

namespace {

// The number of dwellings as given: an integer or a real, never a boolean.
std::optional<double> numeroDado(const Valor& numViviendas) {
  if (numViviendas.esEnteroOFlotante()) return numViviendas.numero();
  return std::nullopt;
}

}  // namespace

double Proyecto::viviendas() const { return numeroDado(numViviendas).value_or(1.0); }

modelosBase::ErroresPorCampo Proyecto::getDiccErrores() {
  auto errores = Model::getDiccErrores();
  if (const auto n = numeroDado(numViviendas); !n || !(*n > 0.0)) {
    const std::string mensaje = "El número de viviendas debe ser mayor que 0";
    auto it = std::find_if(errores.begin(), errores.end(), [](const auto& e) { return e.first == "numViviendas"; });
    if (it == errores.end())
      errores.emplace_back("numViviendas", std::vector<std::string>{mensaje});
    else
      it->second = {mensaje};
  }
  for (const auto& c : criteriosMejora()) {
    const std::string parametro = c->parametro.esTexto() ? c->parametro.texto() : c->parametro.str();
    for (auto& [campo, mensajes] : c->getDiccErrores()) {
      std::vector<std::string> conCriterio;
      for (const auto& m : mensajes) conCriterio.push_back(parametro + " - " + m);
      errores.emplace_back(parametro + ": " + campo, std::move(conCriterio));
    }
  }
  return errores;
}

void Proyecto::resetearTodasLasClases() {
  for (const Clase* c : {&MedidaMejora::clase(), &ConjuntoMedidaMejora::clase(), &CriterioMejora::clase(),
                         &PuenteTermico::clase(), &Hueco::clase(), &Forjado::clase(), &Cubierta::clase(),
                         &Fachada::clase(), &Proyecto::clase()})
    c->objects().reset();
}

namespace {

// The project file's name without its extension, as the host shows it: a name in the host's code page
// is decoded, so the files we create carry readable names.
std::string nombreSinExtension(const Valor& archivo) {
  const std::string nombre = comun::rutaDeValor(archivo).stem().string();
  return comun::esUtf8Valido(nombre) ? nombre
                                     : comun::textoDelHost(std::string_view(nombre), complemento::_C("Proyecto"), complemento::_C("Archivo del proyecto"));
}

// The scenario folder's name; a project not yet saved (or a name that would leave the folder) gets
// "sin_nombre".
std::string nombreCarpetaEscenarios(const Valor& archivo) {
  const std::string nombre = nombreSinExtension(archivo);
  return nombre.empty() || nombre == "." || nombre == ".." ? "sin_nombre" : nombre;
}

// The text a field of an object holds; a host byte text decoded, naming the object and the field.
Valor textoDe(const modelosBase::Model& objeto, std::string_view campo) {
  return comun::textoDelHost(objeto.valor(campo), [&] {
    return modelosBase::nombreObjeto(objeto) + ", " + modelosBase::etiquetaDeCampo(objeto.claseModelo(), campo);
  });
}

// The bridges whose balcony share the certifier marks: where a façade meets a floor or a cantilever.
bool esDeFrenteDeForjado(const interfazTesk::PuenteTermico& p) {
  const Valor t = textoDe(p, "tipo");
  return t == Valor("Encuentro de fachada con forjado") || t == Valor("Encuentro de fachada con voladizo");
}

enum class TipoOpaco { Ninguno, Fachada, Cubierta, Forjado };

// Exterior façades, roofs to the air, floors to the air or over an unheated space.
TipoOpaco clasificar(const interfazTesk::Cerramiento& e) {
  const Valor tipo = textoDe(e, "tipo"), contacto = textoDe(e, "enContactoCon");
  if (tipo == Valor("Fachada") && contacto == Valor("aire")) return TipoOpaco::Fachada;
  if (tipo == Valor("Cubierta") && contacto == Valor("aire")) return TipoOpaco::Cubierta;
  if ((tipo == Valor("Suelo") && contacto == Valor("aire")) ||
      (tipo == Valor("Partición Interior") && contacto == Valor("horizontal inferior")))
    return TipoOpaco::Forjado;
  return TipoOpaco::Ninguno;
}

// A name as a key of the saved state (a host set's name is a byte text the host file's check decoded).
std::string claveDe(const Valor& nombre) { return nombre.esCadena() ? nombre.str() : std::string(); }

// A JSON object of many entries filled in one pass: a key given again takes its first place and
// its new value, as operator[] does, found through a hash table instead of a walk over the keys.
class ObjetoJson {
public:
  nlohmann::ordered_json& operator[](const std::string& clave) {
    const auto [it, nueva] = posiciones_.try_emplace(clave, entradas_.size());
    if (nueva) entradas_.emplace_back(clave, nlohmann::ordered_json::object());
    return entradas_[it->second].second;
  }
  nlohmann::ordered_json json() && {
    nlohmann::ordered_json r = nlohmann::ordered_json::object();
    auto& objeto = static_cast<nlohmann::ordered_json::object_t::Container&>(r.get_ref<nlohmann::ordered_json::object_t&>());
    objeto.reserve(entradas_.size());
    for (auto& [clave, valor] : entradas_) objeto.emplace_back(std::move(clave), std::move(valor));
    return r;
  }

private:
  std::vector<std::pair<std::string, nlohmann::ordered_json>> entradas_;
  std::unordered_map<std::string, std::size_t> posiciones_;
};

template <class T>
ObjetoJson estadosDe(const std::vector<std::shared_ptr<T>>& objetos, const Restaurables& miembros) {
  ObjetoJson estados;
  for (const auto& o : objetos) {
    auto estado = nlohmann::ordered_json::object();
    for (const auto& m : miembros) estado[m] = comun::aJson(o->valor(m));
    estados[claveDe(o->nombre)] = std::move(estado);
  }
  return estados;
}

}  // namespace

void Proyecto::importarDeInterfazDeTesk() {
  interfazTesk::cargar();
  const tesk::VentanaPrincipal& host = *tesk::application().main;
  proyectoInterfazTesk = interfazTesk::Proyecto::crear();
  proyectoInterfazTesk->tesk->importarDeAplicacion();
  // Location, climate zone and envelope, once they have passed the checked reading every command
  // runs first; a blank host project has none to read yet.
  if (proyectoInterfazTesk->tesk->datosGen != tesk::datosGenEnBlanco()) {
    interfazTesk::comprobarEdificioHost(*proyectoInterfazTesk->tesk.get());
    proyectoInterfazTesk->importarDeTeskCasoBaseDatosMinimosParaCalculo();
  }
  proyectoInterfazTesk->importarDeTeskCasoBaseDatosAdicionales();
  // The host's measure sets are not read, but kept as they are, for every write-back to return.
  proyectoInterfazTesk->conservarConjuntosTesk();
  // And every datum the certifier does not change through the add-on goes back as the host wrote it.
  proyectoInterfazTesk->tomarDevolucion();
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  std::int64_t fachadas = 0, cubiertas = 0, forjados = 0;
  for (const auto& e : proyectoInterfazTesk->inversos<interfazTesk::Cerramiento>("cerramientos")) {
    std::shared_ptr<ElementoOpaco> opaco;
    switch (clasificar(*e)) {
      case TipoOpaco::Fachada: (opaco = nuevo<Fachada>())->id = ++fachadas; break;
      case TipoOpaco::Cubierta: (opaco = nuevo<Cubierta>())->id = ++cubiertas; break;
      case TipoOpaco::Forjado: (opaco = nuevo<Forjado>())->id = ++forjados; break;
      case TipoOpaco::Ninguno: continue;
    }
    opaco->proyecto = yo;
    opaco->nombre = textoDe(*e, "nombre");
    opaco->cerramientoInterfazTesk = e;
  }
  std::int64_t numero = 0;
  for (const auto& h : proyectoInterfazTesk->inversos<interfazTesk::Hueco>("huecos")) {
    auto hueco = nuevo<Hueco>();
    hueco->proyecto = yo;
    hueco->nombre = textoDe(*h, "nombre");
    hueco->id = ++numero;
    hueco->huecoInterfazTesk = h;
  }
  for (const auto& p : proyectoInterfazTesk->inversos<interfazTesk::PuenteTermico>("puentesTermicos")) {
    if (!esDeFrenteDeForjado(*p)) continue;
    auto puente = nuevo<PuenteTermico>();
    puente->proyecto = yo;
    puente->nombre = textoDe(*p, "nombre");
    puente->puenteTermicoInterfazTesk = p;
    puente->longitudInicial = p->longitud;
    puente->longitud = p->longitud;
  }
  const std::filesystem::path escenarios = complemento::constantesEntorno().DirectorioDoc / complemento::fabricante / "Escenarios";
  rutaArchivosEscenarios = escenarios / comun::nombreQueCabe(escenarios, nombreCarpetaEscenarios(host.filename), "");
  rutaArchivo = comun::carpetaDe(comun::rutaDeValor(host.filename));
  nombreArchivo = nombreSinExtension(host.filename);
}

namespace {

// What the certifier decided: per element, window, bridge and criterion, the dwellings and the
// insulation positions (the saved state's sections other than the generation's), in the state's order.
nlohmann::ordered_json decisiones(const Proyecto& proyecto) {
  nlohmann::ordered_json doc;
  const Valor yo(std::const_pointer_cast<Model>(proyecto.shared_from_this()));
  const auto huecos = proyecto.huecos();
  const auto criteriosMejora = proyecto.criteriosMejora();
  doc["fachadas"] = estadosDe(Fachada::objects().filter<Fachada>({{"proyecto", yo}}), Fachada::restaurables()).json();
  doc["cubiertas"] = estadosDe(Cubierta::objects().filter<Cubierta>({{"proyecto", yo}}), Cubierta::restaurables()).json();
  doc["forjados"] = estadosDe(Forjado::objects().filter<Forjado>({{"proyecto", yo}}), Forjado::restaurables()).json();
  auto estadoHuecos = estadosDe(huecos, Hueco::restaurables());
  std::vector<std::string> valoresCriterios;  // the four values of each window criterion
  for (const auto& c : criteriosMejora)
    if (c->nombreAtributo.esTexto())
      for (auto& n : Hueco::nombresValoresCriterio(c->nombreAtributo.texto())) valoresCriterios.push_back(std::move(n));
  for (const auto& h : huecos) {
    auto& estado = estadoHuecos[claveDe(h->nombre)];
    for (const auto& n : valoresCriterios)
      if (const auto v = h->buscarValor(n)) estado[n] = comun::aJson(*v);
  }
  doc["huecos"] = std::move(estadoHuecos).json();
  doc["numViviendas"] = comun::aJson(proyecto.numViviendas);
  doc["seHanActualizadoCriterios"] = comun::aJson(proyecto.seHanActualizadoCriterios);
  auto flags = nlohmann::ordered_json::object();
  for (const auto& m : Proyecto::flagsAislamiento()) flags[m] = comun::aJson(proyecto.valor(m));
  doc["proyecto"] = std::move(flags);
  ObjetoJson puentes;
  for (const auto& p : proyecto.puentesTermicos()) {
    nlohmann::ordered_json estado{{"esBalcon", comun::aJson(p->esBalcon)}};
    if (!p->longitudBalcon.esNada()) estado["longitudBalcon"] = comun::aJson(p->longitudBalcon);
    puentes[claveDe(p->nombre)] = std::move(estado);
  }
  doc["puentesTermicos"] = std::move(puentes).json();
  ObjetoJson criterios;
  for (const auto& c : criteriosMejora) {
    auto estado = nlohmann::ordered_json::object();
    // Flags as "1" and "0", the form the restore reads back.
    for (const auto& m : CriterioMejora::restaurables()) {
      const Valor v = c->valor(m);
      estado[m] = v.esBooleano() ? nlohmann::ordered_json(v.verdad() ? "1" : "0") : comun::aJson(v);
    }
    criterios[claveDe(c->clave.esTexto() ? c->clave : c->parametro)] = std::move(estado);
  }
  doc["criterios"] = std::move(criterios).json();
  return doc;
}

// The unit prices the candidates are priced at.
std::array<const complemento::precios::TablaPrecios*, 10> preciosUnitarios() {
  namespace p = complemento::precios;
  return {&p::dictPreciosFachadas(),   &p::dictPreciosPatios(),        &p::dictPreciosCubiertas(), &p::dictPreciosVentanasDoblado(),
          &p::dictPreciosVentanasRPT(), &p::dictPreciosBajoForjado(),   &p::dictPreciosClimatizacion(),
          &p::dictPreciosAerotermia(),  &p::dictPreciosSolarTermica(), &p::dictPreciosFotovoltaica()};
}

}  // namespace

nlohmann::ordered_json Proyecto::estadoGuardado() const {
  nlohmann::ordered_json doc = decisiones(*this);
  // The levels alone, each name once: this session's, else those of an earlier one still in the host.
  const auto delHost = nivelesDelHost();
  std::vector<std::string> nombresNiveles;
  for (const auto& c : conjuntosInterfazGenerados_) nombresNiveles.push_back(claveDe(c->nombre));
  for (const Valor& h : delHost) nombresNiveles.push_back(claveDe(tesk::atributo(h, "nombre")));
  auto generados = nlohmann::ordered_json::array();
  std::set<std::string> vistos;
  for (const auto& n : nombresNiveles)
    if (vistos.insert(n).second) generados.push_back(n);
  doc["conjuntosGenerados"] = std::move(generados);
  // What the names are made of: the last generation's levels, else those of the earlier levels kept.
  std::vector<nombres::NivelNombrado> nombrados;
  for (const auto& c : conjuntosInterfazGenerados_) {
    // And what the add-on writes in each measure's cost row, so that a value other than it is known
    // as typed.
    auto nivel = nombres::deConjunto(*c);
    for (const auto& m : c->inversos<interfazTesk::MedidaMejora>("medidas"))
      for (auto& registro : nivel.medidas)
        if (!registro.escrito && nombres::de(*m) == registro.piezas && registro.clase == m->nombreClase()) {
          registro.escrito = escritoPorElComplemento(*m);
          break;
        }
    nombrados.push_back(std::move(nivel));
  }
  for (const Valor& h : delHost)
    for (const auto& n : nombresGuardados_)
      if (n.nombre == claveDe(tesk::atributo(h, "nombre"))) {
        nombrados.push_back(n);
        break;
      }
  doc["nombresGenerados"] = nombres::aJson(nombrados);
  if (plan_) doc["plan"] = plan::aJson(*plan_);
  else if (planAnterior_) doc["plan"] = plan::aJson(*planAnterior_);
  return doc;
}

std::optional<std::string> Proyecto::huellaDatos() const {
  const auto puente = proyectoInterfazTesk ? proyectoInterfazTesk->tesk.get() : nullptr;
  if (!puente || !puente->datosEdificio || !puente->datosEdificio->datosResultados || !puente->getCasoValido())
    return std::nullopt;
  comun::Huella h;
  // What the certifier decided; whether the lists were brought up to date is not what they hold.
  auto leidos = decisiones(*this);
  leidos.erase("seHanActualizadoCriterios");
  h.texto(leidos.dump());
  // Every datum of the building the ratings read (the candidates and their prices read the interface
  // project, imported from the same data), and the unit prices; the general data as a reading gives
  // them, also once a write-back left them as the host holds them.
  const tesk::datosEdificio& d = *puente->datosEdificio;
  h.valor(puente->datosGeneralesLeidos());
  for (const Valor* v : {&d.datosEnvolvente, &d.datosInstalaciones, &d.programa, &d.subgrupos, &d.datosSombras, &d.esEdificioExistente})
    h.valor(*v);
  for (const auto* tabla : preciosUnitarios())
    for (const auto& [espesor, precio] : *tabla) {
      h.numero(espesor);
      h.numero(precio);
    }
  // The base rating: what the engine made of them.
  h.numero(d.datosResultados->numero("enPrimNoRen"));
  return h.hex();
}

void Proyecto::recordarPlan(plan::Plan p) {
  if (p.regla == plan::kReglaHuella) {
    plan_ = std::move(p);
    planAnterior_.reset();
  } else {
    planAnterior_ = std::move(p);
  }
}

std::optional<std::string> Proyecto::nivelesDesfasados() const {
  if (!plan_) return std::nullopt;
  // Each offered level is the one set of its name, holding the measures the generation gave it. The
  // sets the project holds, by name and by the fingerprint of their measures: its own (this session's
  // levels, the host's sets read) and those kept from the host unread, so one renamed is found under
  // its new name; only the levels' sets (this generation's, or the host's the saved state names as
  // levels) stand for a level.
  std::vector<desfase::Presente> presentes;
  if (proyectoInterfazTesk) {
    const auto leidos = proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos");
    const auto niveles = nivelesGenerados();
    const auto delHost = nivelesDelHost();
    for (const auto& c : leidos) presentes.push_back({claveDe(c->nombre), plan::huellaConjunto(*c), niveles.count(c.get()) > 0});
    for (const Valor& h : proyectoInterfazTesk->conjuntosTeskApartados.elementos())
      if (std::none_of(leidos.begin(), leidos.end(), [&](const auto& c) { return c->conjuntoTesk.mismoObjeto(h); }))
        presentes.push_back({claveDe(tesk::atributo(h, "nombre")), plan::huellaConjunto(tesk::atributo(h, "mejoras")),
                             std::any_of(delHost.begin(), delHost.end(), [&](const Valor& g) { return g.mismoObjeto(h); })});
  }
  if (auto motivo = desfase::conjuntos(plan_->niveles, presentes)) return motivo;
  if (const auto actual = huellaDatos(); actual && *actual != plan_->huella) return desfase::datos();
  return desfasePrecios();
}

void Proyecto::reconocerNivelesGuardados(const std::optional<std::vector<std::string>>& nombres) {
  nivelesGuardados_.clear();
  if (!proyectoInterfazTesk || !nombres) return;
  for (const Valor& h : proyectoInterfazTesk->conjuntosTeskApartados.elementos())
    if (std::find(nombres->begin(), nombres->end(), claveDe(tesk::atributo(h, "nombre"))) != nombres->end())
      nivelesGuardados_.push_back(h);
}

std::vector<Valor> Proyecto::nivelesDelHost() const {
  const auto nombreDe = [](const Valor& h) { return claveDe(tesk::atributo(h, "nombre")); };
  std::vector<Valor> r;
  for (auto i = nivelesGuardados_.begin(); i != nivelesGuardados_.end(); ++i) {
    const std::string nombre = nombreDe(*i);
    if (std::any_of(nivelesGuardados_.begin(), i, [&](const Valor& o) { return nombreDe(o) == nombre; })) continue;
    std::vector<Valor> llamados;
    std::copy_if(i, nivelesGuardados_.end(), std::back_inserter(llamados), [&](const Valor& o) { return nombreDe(o) == nombre; });
    const auto primero = [&](const std::function<bool(const Valor&)>& es) -> std::optional<Valor> {
      for (const Valor& h : llamados)
        if (es(tesk::atributo(h, "mejoras"))) return h;
      return std::nullopt;
    };
    // The one set of the name is the level; of more, the one its fingerprint or its record names.
    std::optional<Valor> elegido;
    if (llamados.size() > 1) {
      if (plan_)
        for (const auto& n : plan_->niveles)
          if (!elegido && n.estado == plan::Estado::Ofrecido && n.nombre == nombre && !n.huellaConjunto.empty())
            elegido = primero([&](const Valor& m) { return plan::huellaConjunto(m) == n.huellaConjunto; });
      for (const auto& n : nombresGuardados_)
        if (!elegido && n.nombre == nombre) elegido = primero([&](const Valor& m) { return nombres::nombraSusMedidas(m, n); });
    }
    r.push_back(elegido.value_or(llamados.front()));
  }
  return r;
}

std::vector<std::string> Proyecto::nombresDeNivelOcupados() const {
  std::vector<std::string> r;
  if (!proyectoInterfazTesk) return r;
  // The names a generation gives its levels in every language, and the recorded ones the host's sets bear.
  std::vector<std::string> deNivel;
  for (const auto& n : complemento::enTodosLosIdiomas(complemento::_N("Nivel")))
    for (std::size_t k = 1; k <= escenarios::kNiveles.size(); ++k) deNivel.push_back(n + " " + std::to_string(k));
  for (const Valor& h : nivelesGuardados_) deNivel.push_back(claveDe(tesk::atributo(h, "nombre")));
  const auto delHost = nivelesDelHost();
  const auto esNivel = [&](const Valor& h) {
    return std::any_of(delHost.begin(), delHost.end(), [&](const Valor& n) { return n.mismoObjeto(h); });
  };
  const auto ocupado = [&](const std::string& nombre) {
    if (std::find(deNivel.begin(), deNivel.end(), nombre) != deNivel.end() && std::find(r.begin(), r.end(), nombre) == r.end())
      r.push_back(nombre);
  };
  // The host's sets kept unread, and those read into the interface project (the report reads them
  // all), but for the levels: this session's and those of an earlier one.
  for (const Valor& h : proyectoInterfazTesk->conjuntosTeskApartados.elementos())
    if (!esNivel(h)) ocupado(claveDe(tesk::atributo(h, "nombre")));
  for (const auto& c : proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos"))
    if (std::find(conjuntosInterfazGenerados_.begin(), conjuntosInterfazGenerados_.end(), c) == conjuntosInterfazGenerados_.end() &&
        !(c->conjuntoTesk.esObjetoHost() && esNivel(c->conjuntoTesk)))
      ocupado(claveDe(c->nombre));
  return r;
}

void Proyecto::reconocerNombresGenerados() const {
  if (!proyectoInterfazTesk) return;
  const auto niveles = nivelesGenerados();
  for (const auto& c : proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos")) {
    // Every reading of the host's sets makes their measures again, in the host's order and names: the
    // levels of an earlier session, no set of the certifier's that bears a level's name.
    if (niveles.count(c.get()) &&
        std::find(conjuntosInterfazGenerados_.begin(), conjuntosInterfazGenerados_.end(), c) == conjuntosInterfazGenerados_.end())
      for (const auto& n : nombresGuardados_)
        if (nombres::reconocer(*c, n)) break;
    if (const auto instalaciones = c->get_medidaMejora_instalaciones(); instalaciones && niveles.count(c.get()))
      escenarios::restaurarTiposBomba(*instalaciones);
  }
}

void Proyecto::descartarNivelesGuardados() {
  for (const Valor& h : nivelesDelHost()) proyectoInterfazTesk->quitarConjuntoTesk(h);
  nivelesGuardados_.clear();
}

void Proyecto::guardarEstadoEnInterfaz() const {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  const std::string texto = estadoGuardado().dump();
  const Valor interfaz(std::static_pointer_cast<Model>(proyectoInterfazTesk));
  auto registro = interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
      {{"proyecto", interfaz}, {"nombre", Valor(complemento::fabricante)}});
  if (!registro) {
    registro = interfazTesk::InformacionExtra::crear(Valor(complemento::fabricante), Valor(texto));
    registro->proyecto = proyectoInterfazTesk;
  }
  registro->informacion = Valor(texto);
}

void Proyecto::exportarAInterfazTesk(comun::BarraProgreso* barraProgreso) const {
  const auto avance = [&](int valor) {
    if (barraProgreso) barraProgreso->Update(valor);
  };
  avance(0);
  // The levels this session generated go to the host's economic table at the price their unit-price
  // lines give now (or the one the certifier typed that the generation kept), from which the host
  // rates each level's investment, VAN, TIR and payback.
  for (const auto& conjunto : conjuntosInterfazGenerados_)
    for (const auto& m : conjunto->inversos<interfazTesk::MedidaMejora>("medidas"))
      if (std::none_of(conservados_.begin(), conservados_.end(),
                       [&](const Conservado& c) { return c.medida == m && c.dato == tecleados::Dato::Inversion; }))
        m->inversion = Valor(escritoPorElComplemento(*m)[0]);
  guardarEstadoEnInterfaz();
  avance(10);
  proyectoInterfazTesk->exportarAAplicacionTesk([&](int porcentaje) { avance(10 + porcentaje * 60 / 100); });
  avance(70);
  proyectoInterfazTesk->tesk->actualizarTodosLosPanelesEnAplicacionTesk();
  avance(100);
}

}  // namespace externos
