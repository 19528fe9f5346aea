/*
 * Gives access to an object's fields by name, keeps the reverse lists of its relations, validates
 * it and takes it in and out of the registries. Access goes through the descriptors of its class,
 * which return a reference to the member itself. A new object passes through preparar before use,
 * and plain values set by name are announced to the registries so that their indexes stay current.
 * Reverse lists and per-object options live in tables made at first need, so reads must cope with
 * their absence. Validation works down from the whole object to one field, where per-object
 * options win over declared ones.
 */
#include "modelosBase/Model.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace modelosBase {

using comun::ErrorComplemento;
using comun::Valor;

const Clase& Model::clase() {
  static const Clase c("Model", {}, nullptr);
  return c;
}

std::string Model::nombreClase() const { return claseModelo().nombre(); }

std::string Model::repr() const { return "<" + nombreClase() + " " + std::to_string(id_) + ">"; }

// Runs after construction, not in the constructor: shared_from_this and the virtual claseModelo
// need a finished object that a shared_ptr owns.
void Model::preparar(bool aislado) {
  static std::atomic<std::int64_t> siguienteId{1};
  // One counter serves all classes. The id must be set before registration, because
  // Manager::anadir stores it and later searches by it.
  id_ = siguienteId++;
  aislado_ = aislado;
  const Clase& c = claseModelo();
  for (const DescriptorCampo* campo : c.campos()) {
    if (campo->esRelacion()) {
      campo->relacion(*this).enlazar(this, campo);
    } else if (campo->definicion.porDefecto) {
      // A deep copy, so that objects do not share one default list and change it for each other.
      campo->valor(*this) = campo->definicion.porDefecto->copiaProfunda();
    }
  }
  if (aislado_) return;
  const auto& registros = c.registrosDeObjetos();
  if (registros.empty()) throw ErrorComplemento("La clase " + c.nombre() + " no tiene registro de objetos");
  // Registration comes last, so a registry receives the object with its defaults set and its
  // relations bound.
  for (Manager* m : registros) m->anadir(shared_from_this());
}

const DescriptorCampo& Model::campoDeclarado(std::string_view nombre) const {
  if (const DescriptorCampo* d = claseModelo().buscarCampo(nombre)) return *d;
  throw ErrorComplemento("La clase " + nombreClase() + " no tiene el campo '" + std::string(nombre) + "'");
}

// Looks in declared fields, then declared attributes, then free ones, so a declared name hides a
// free attribute of the same name. Reverse names are not searched: tieneAtributo may say yes where
// this gives nothing. The const_cast is there because the accessors take a mutable object; here
// they are only read.
std::optional<Valor> Model::buscarValor(std::string_view nombre) const {
  auto& yo = const_cast<Model&>(*this);
  const Clase& c = claseModelo();
  if (const DescriptorCampo* d = c.buscarCampo(nombre)) {
    if (d->esRelacion()) return Valor(d->relacion(yo).destino());
    return d->valor(yo);
  }
  if (const DescriptorAtributo* a = c.buscarAtributo(nombre)) return a->valor(yo);
  if (const Infrecuentes* i = infrecuentesHechas())
    if (const auto it = i->atributosLibres.find(nombre); it != i->atributosLibres.end()) return it->second;
  return std::nullopt;
}

Valor Model::valor(std::string_view nombre) const {
  if (auto v = buscarValor(nombre)) return *std::move(v);
  throw ErrorComplemento("El objeto " + nombreClase() + " no tiene el atributo '" + std::string(nombre) + "'");
}

// Follows the same order as buscarValor but compares plain values without copying them, which
// matters when a registry walk calls it for object after object.
bool Model::valorIgual(std::string_view nombre, const Valor& v) const {
  auto& yo = const_cast<Model&>(*this);
  const Clase& c = claseModelo();
  if (const DescriptorCampo* d = c.buscarCampo(nombre)) {
    if (d->esRelacion()) return Valor(d->relacion(yo).destino()) == v;
    return d->valor(yo) == v;
  }
  if (const DescriptorAtributo* a = c.buscarAtributo(nombre)) return a->valor(yo) == v;
  if (const Infrecuentes* i = infrecuentesHechas())
    if (const auto it = i->atributosLibres.find(nombre); it != i->atributosLibres.end())
      return it->second == v;
  return valor(nombre) == v;  // throws: no such name
}

void Model::avisarCambio(std::string_view nombre) const {
  if (aislado_) return;
  for (Manager* m : claseModelo().registrosDeObjetos()) m->cambiado(*this, nombre);
}

// Accepts declared names only; a free attribute has to go through fijarAtributoLibre. Type and
// range are not checked here: a wrong plain value is stored and shows up at validation.
void Model::asignar(std::string_view nombre, const Valor& valor) {
  const Clase& c = claseModelo();
  if (const DescriptorCampo* d = c.buscarCampo(nombre)) {
    if (!d->esRelacion()) {
      d->valor(*this) = valor;
      avisarCambio(nombre);
      return;
    }
    std::shared_ptr<Model> destino;
    // None leaves destino null and so clears the relation. Any other value must yield a Model, and
    // is refused before the relation is touched.
    if (!valor.esNada()) {
      destino = std::dynamic_pointer_cast<Model>(valor.objeto());
      if (!destino)
        throw ErrorComplemento(lineaRechazo(nombreObjeto(*this), etiquetaMostrada(*d),
                                            comun::traducidoCon("se esperaba un objeto y es {}", {comun::valorMostrado(valor)})));
    }
    d->relacion(*this).asignar(destino);
    return;
  }
  if (const DescriptorAtributo* a = c.buscarAtributo(nombre)) {
    a->valor(*this) = valor;
    avisarCambio(nombre);
    return;
  }
  throw ErrorComplemento("La clase " + nombreClase() + " no declara el atributo '" + std::string(nombre) + "'");
}

bool Model::tieneAtributo(std::string_view nombre) const {
  const Clase& c = claseModelo();
  return c.buscarCampo(nombre) || c.buscarAtributo(nombre) || tieneInverso(nombre) ||
         tieneAtributoLibre(nombre);
}

Model::Tablas& Model::tablas() {
  if (!tablas_) tablas_ = std::make_unique<Tablas>();
  return *tablas_;
}

// Making this table also makes the outer one. Readers use infrecuentesHechas instead, so that
// merely asking allocates nothing.
Model::Infrecuentes& Model::infrecuentes() {
  auto& i = tablas().infrecuentes;
  if (!i) i = std::make_unique<Infrecuentes>();
  return *i;
}

void Model::fijarAtributoLibre(const std::string& nombre, Valor valor) {
  infrecuentes().atributosLibres[nombre] = std::move(valor);
  // Criteria may name a free attribute too, so the indexes have to hear of it.
  avisarCambio(nombre);
}

bool Model::tieneAtributoLibre(std::string_view nombre) const {
  const Infrecuentes* i = infrecuentesHechas();
  return i && i->atributosLibres.find(nombre) != i->atributosLibres.end();
}

// --- Reverse relations -------------------------------------------------------------------------

bool Model::tieneInverso(std::string_view nombre) const {
  if (!tablas_) return false;
  if (tablas_->inversos.find(nombre) != tablas_->inversos.end()) return true;
  const auto it = tablas_->inversosUnicos.find(nombre);
  return it != tablas_->inversosUnicos.end() && !it->second.expired();
}

std::vector<std::shared_ptr<Model>> Model::hijosVivos(std::string_view nombre) const {
  std::vector<std::shared_ptr<Model>> r;
  if (!tablas_) return r;
  if (const auto it = tablas_->inversos.find(nombre); it != tablas_->inversos.end()) {
    for (const auto& h : it->second.hijos)
      if (auto vivo = h.objeto.lock()) r.push_back(std::move(vivo));
  }
  return r;
}

void Model::anadirInverso(const DescriptorCampo& campo, const std::shared_ptr<Model>& hijo) {
  const std::string& nombre = campo.definicion.nombreInverso;
  // A relation declared without a reverse name leaves no trace in its target.
  if (nombre.empty()) return;
  Tablas& t = tablas();
  if (campo.definicion.tipo == TipoCampo::OneToOne) {
    // One child at a time: a new one detaches the former.
    auto& actual = t.inversosUnicos[nombre];
    // Attaching the same child again must not clear its own relation, hence the comparison. The
    // locked pointer keeps the former child alive while soltarRetenido drops what may be its last
    // other owner.
    if (const auto anterior = actual.lock(); anterior && anterior != hijo) {
      campo.relacion(*anterior).soltarSinQuitar();
      soltarRetenido(anterior.get());
    }
    actual = hijo;
  } else {
    t.inversos[nombre].anadir(hijo);
  }
  // Strong ownership is taken only when both sides are detached, since no registry holds such a
  // child. With an ordinary object on either side the link stays weak.
  if (aislado_ && hijo->aislado_) infrecuentes().retenidos.push_back(hijo);
}

void Model::quitarInverso(const DescriptorCampo& campo, const Model* hijo) {
  const std::string& nombre = campo.definicion.nombreInverso;
  if (nombre.empty() || !tablas_) return;
  if (campo.definicion.tipo == TipoCampo::OneToOne) {
    if (const auto it = tablas_->inversosUnicos.find(nombre); it != tablas_->inversosUnicos.end()) {
      const auto vivo = it->second.lock();
      // A child being destroyed no longer locks, so an expired entry is taken as its own. A
      // different live child stays: if B has replaced A, a late removal of A must not unlink B.
      if (!vivo || vivo.get() == hijo) tablas_->inversosUnicos.erase(it);
    }
  } else if (const auto it = tablas_->inversos.find(nombre); it != tablas_->inversos.end()) {
    it->second.quitar(hijo);
  }
  // Comes last because it may release the last owner of the child; from here on the address is
  // only compared.
  soltarRetenido(hijo);
}

void Model::ListaInversa::anadir(const std::shared_ptr<Model>& hijo) {
  hijos.push_back({hijo, hijo.get()});
  // The 17th child triggers indexing of all 17 places; from the 18th on each arrival adds just its
  // own.
  if (hijos.size() == kCorta + 1) indexar();
  else if (hijos.size() > kCorta) posiciones.emplace(hijo.get(), hijos.size() - 1);
}

void Model::ListaInversa::quitar(const Model* hijo) {
  const auto vaciar = [this](std::size_t p) {
    hijos[p] = {};
    ++huecos;
  };
  if (hijos.size() > kCorta) {
    // One address may hold several places if the child was attached more than once; all of them
    // are emptied.
    const auto [desde, hasta] = posiciones.equal_range(hijo);
    for (auto p = desde; p != hasta; ++p) vaciar(p->second);
    posiciones.erase(desde, hasta);
  } else {
    for (std::size_t p = 0; p < hijos.size(); ++p)
      if (hijos[p].direccion == hijo) vaciar(p);
  }
  // With 100 places this happens at the 50th gap, with 40 at the 32nd. In the second case 8 or
  // fewer remain, and indexar then leaves the address table empty, as a short list is walked.
  if (2 * huecos >= hijos.size() && huecos >= 32) {
    // Emptied places count as expired, so one test removes both them and children already dead.
    // The survivors shift, which makes every stored position invalid until indexar rebuilds them.
    std::erase_if(hijos, [](const Hijo& h) { return h.objeto.expired(); });
    huecos = 0;
    indexar();
  }
}

void Model::ListaInversa::indexar() {
  posiciones.clear();
  if (hijos.size() <= kCorta) return;
  for (std::size_t p = 0; p < hijos.size(); ++p)
    if (hijos[p].direccion) posiciones.emplace(hijos[p].direccion, p);
}

void Model::soltarRetenido(const Model* hijo) {
  if (Infrecuentes* i = infrecuentesHechas())
    std::erase_if(i->retenidos, [hijo](const auto& r) { return r.get() == hijo; });
}

// --- Validation --------------------------------------------------------------------------------

namespace {

// Only none, empty text and empty bytes count as missing. Zero, false and an empty list are
// values, so they satisfy a required field.
bool falta(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Nada: return true;
    case Valor::Tipo::Texto: return v.texto().empty();
    case Valor::Tipo::Bytes: return v.bytesCrudos().empty();
    default: return false;
  }
}

// Text is measured in characters, not bytes: "año" takes 4 bytes in UTF-8 but counts 3. The value
// must be text or bytes; the caller checks that first.
std::size_t longitudTexto(const Valor& v) {
  return v.esTexto() ? comun::decodificarUtf8(v.texto()).size() : v.bytesCrudos().size();
}

}  // namespace

std::vector<std::string> Model::erroresDeOpciones(const DescriptorCampo& campo, bool requerido) const {
  auto& yo = const_cast<Model&>(*this);
  const DefinicionCampo& def = campo.definicion;
  // A refusal in the words the window shows, with the field's label as every refusal of a value says
  // it (looked up only for a refusal).
  const auto linea = [&](const std::string& motivo) { return lineaRechazo("", etiquetaMostrada(campo), motivo); };
  std::vector<std::string> errores;

  // A relation is tested only for having a target when one is required; types and choices do not
  // apply to it.
  if (campo.esRelacion()) {
    if (requerido && !campo.relacion(yo).destino()) errores.push_back(linea(comun::traducido("es un dato obligatorio")));
    return errores;
  }
  const Valor& v = campo.valor(yo);
  const AjustesCampo* ajuste = ajustesDe(campo.nombre);
  // Choices set on the object replace the declared list entirely; the two are not merged.
  const auto& opciones = ajuste && ajuste->opciones ? ajuste->opciones : def.opciones;
  const bool esOpcion =
      opciones && std::any_of(opciones->begin(), opciones->end(), [&](const Valor& o) { return o == v; });
  if (falta(v) && !esOpcion) {  // a field that offers "" or none among its choices takes it as a value
    if (requerido) errores.push_back(linea(comun::traducido("es un dato obligatorio")));
    return errores;
  }
  switch (def.tipo) {
    case TipoCampo::Float:
      // A boolean is refused explicitly, so true does not pass as a number. The range is checked
      // only once the value is known to be one.
      if (!v.esNumero() || v.esBooleano())
        errores.push_back(linea(comun::traducido("no es un número")));
      else if (const auto rechazo = rechazoParaCampo(yo, campo.nombre, v.numero()))
        errores.push_back(linea(motivoRechazo(*rechazo)));
      break;
    case TipoCampo::Char:
      if (!v.esCadena()) {
        errores.push_back(linea(comun::traducido("debe ser un texto")));
      } else if (def.longitudMaxima && longitudTexto(v) > *def.longitudMaxima) {
        errores.push_back(linea(comun::traducidoCon("no puede tener más de {} caracteres", {std::to_string(*def.longitudMaxima)})));
      }
      break;
    case TipoCampo::Boolean:
      // A true/false field may offer other values among its choices.
      if (!v.esBooleano() && !esOpcion) errores.push_back(linea(comun::traducido("debe ser verdadero o falso")));
      break;
    case TipoCampo::List:
      if (!v.esSecuencia()) errores.push_back(linea(comun::traducido("debe ser una lista")));
      break;
    case TipoCampo::Date:
      if (!v.esFecha()) errores.push_back(linea(comun::traducido("debe ser una fecha")));
      break;
    default: break;
  }
  // Independent of the type check, so one value can earn two messages: a text in a number field
  // with choices is both no number and no valid choice.
  if (opciones && !esOpcion)
    errores.push_back(linea(comun::traducidoCon("el valor {} no es una de las opciones válidas",
                                                {v.esEnteroOFlotante() && !v.esBooleano()
                                                     ? comun::formato::exactoParaMostrar(v.numero())
                                                     : v.str()})));
  return errores;
}

std::vector<std::string> Model::getListaErroresDeDescriptor(std::string_view nombreDescriptor,
                                                            std::optional<bool> required) {
  const DescriptorCampo& campo = campoDeclarado(nombreDescriptor);
  bool requerido = campo.definicion.requerido;
  if (const AjustesCampo* ajuste = ajustesDe(campo.nombre); ajuste && ajuste->requerido)
    requerido = *ajuste->requerido;
  // The last word wins: declaration, then the object's own option, then the argument. Declared
  // true, set to false on the object and passed as true gives true.
  if (required) requerido = *required;
  return erroresDeOpciones(campo, requerido);
}

std::vector<std::string> Model::erroresDeCampo(const DescriptorCampo& campo, const OpcionesValidacion& opciones) {
  // A class's own validator replaces the standard checks for the field; if it wants them as well,
  // it has to call getListaErroresDeDescriptor itself.
  if (const Validador* hook = claseModelo().buscarValidador(campo.nombre)) return (*hook)(*this, opciones);
  std::optional<bool> required;
  if (const auto it = opciones.find(campo.nombre); it != opciones.end() && it->second == "required") required = true;
  return getListaErroresDeDescriptor(campo.nombre, required);
}

ErroresPorCampo Model::getDiccErrores(const OpcionesValidacion& opciones) {
  ErroresPorCampo r;
  for (const DescriptorCampo* campo : claseModelo().campos()) {
    auto errores = erroresDeCampo(*campo, opciones);
    if (!errores.empty()) r.emplace_back(campo->nombre, std::move(errores));
  }
  // These names may be any kind buscarValor knows, and one that is not found counts as missing. A
  // declared field listed here too can appear twice in the result, since entries are appended, not
  // merged.
  for (const std::string& nombre : claseModelo().listaAtributosObligatorios()) {
    const auto v = buscarValor(nombre);
    if (!v || falta(*v))
      r.emplace_back(nombre, std::vector<std::string>{nombre + ": es un dato obligatorio"});
  }
  return r;
}

std::vector<std::string> Model::getListaErrores(const OpcionesValidacion& opciones) {
  std::vector<std::string> r;
  for (auto& [campo, errores] : getDiccErrores(opciones))
    for (auto& e : errores) r.push_back(std::move(e));
  return r;
}

// Builds the complete error list even though only its emptiness matters, so it costs as much as
// asking for the messages.
bool Model::esCorrecto(const OpcionesValidacion& opciones) { return getDiccErrores(opciones).empty(); }

// The result refers to this object without owning it, so it must not outlive it.
DescriptorInstancia Model::getInstanciaDescriptor(std::string_view nombre) {
  return DescriptorInstancia(*this, campoDeclarado(nombre));
}

const Model::AjustesCampo* Model::ajustesDe(std::string_view campo) const {
  const Infrecuentes* i = infrecuentesHechas();
  if (!i) return nullptr;
  const auto it = i->ajustes.find(campo);
  return it == i->ajustes.end() ? nullptr : &it->second;
}

bool DescriptorInstancia::required() const {
  const auto* ajuste = objeto_.ajustesDe(campo_.nombre);
  // An entry may exist for the sake of another option alone, so its presence is not enough: each
  // option is tested before it overrides the declaration.
  return ajuste && ajuste->requerido ? *ajuste->requerido : campo_.definicion.requerido;
}

void DescriptorInstancia::setRequired(bool valor) { objeto_.infrecuentes().ajustes[campo_.nombre].requerido = valor; }

std::optional<double> DescriptorInstancia::min() const {
  const auto* ajuste = objeto_.ajustesDe(campo_.nombre);
  return ajuste && ajuste->minimo ? ajuste->minimo : campo_.definicion.minimo;
}

void DescriptorInstancia::setMin(double valor) { objeto_.infrecuentes().ajustes[campo_.nombre].minimo = valor; }

std::optional<double> DescriptorInstancia::max() const {
  const auto* ajuste = objeto_.ajustesDe(campo_.nombre);
  return ajuste && ajuste->maximo ? ajuste->maximo : campo_.definicion.maximo;
}

void DescriptorInstancia::setMax(double valor, std::string razon) {
  // Maximum and reason are written together, so a new maximum without a reason erases the former
  // one.
  auto& ajuste = objeto_.infrecuentes().ajustes[campo_.nombre];
  ajuste.maximo = valor;
  ajuste.razonMaximo = std::move(razon);
}

const std::string& DescriptorInstancia::razonMax() const {
  const auto* ajuste = objeto_.ajustesDe(campo_.nombre);
  // The reason follows whichever maximum is in force. An object's own maximum with an empty reason
  // gives an empty text, not the declared reason, which would describe another number.
  return ajuste && ajuste->maximo ? ajuste->razonMaximo : campo_.definicion.razonMaximo;
}

const std::optional<std::vector<comun::Valor>>& DescriptorInstancia::choices() const {
  const auto* ajuste = objeto_.ajustesDe(campo_.nombre);
  return ajuste && ajuste->opciones ? ajuste->opciones : campo_.definicion.opciones;
}

void DescriptorInstancia::setChoices(std::vector<comun::Valor> opciones) {
  objeto_.infrecuentes().ajustes[campo_.nombre].opciones = std::move(opciones);
}

// --- Registry ----------------------------------------------------------------------------------

void Model::delete_(const Clase* claseExclusionAscendente) {
  const auto yo = shared_from_this();  // keeps the object alive until the end of this call
  for (const DescriptorCampo* campo : claseModelo().campos()) {
    if (!campo->esRelacion()) continue;
    RelacionBase& r = campo->relacion(*this);
    const auto destino = r.destino();
    // The test is on the actual target, not on the relation's declared type, so the same field may
    // be cleared for one object and kept for another.
    if (destino && claseExclusionAscendente && destino->esInstanciaDe(*claseExclusionAscendente)) continue;
    r.asignar(nullptr);
  }
  // Done after the relations, while yo still holds the object. A detached object is in no
  // registry, and quitar then does nothing.
  for (Manager* m : claseModelo().registrosDeObjetos()) m->quitar(this);
}

// The copy is already registered when its values are filled in, so it gets a new id and takes its
// place at the end of the registries.
std::shared_ptr<Model> Model::duplicar(const Criterios& campos) const {
  auto copia = claseModelo().crearObjeto();
  volcarCamposEn(*copia, campos);
  return copia;
}

std::shared_ptr<Model> Model::copiaAislada(const Criterios& campos) const {
  auto copia = claseModelo().crearObjetoAislado();
  volcarCamposEn(*copia, campos);
  return copia;
}

// Carries over declared fields only: declared and free attributes, per-object options and reverse
// lists stay behind.
void Model::volcarCamposEn(Model& copia, const Criterios& campos) const {
  auto& yo = const_cast<Model&>(*this);
  const auto dado = [&](const std::string& nombre) {
    return std::any_of(campos.begin(), campos.end(), [&](const auto& c) { return c.first == nombre; });
  };
  for (const DescriptorCampo* campo : claseModelo().campos()) {
    if (campo->esRelacion()) {
      // A relation given below is set only once: a one-to-one copy never takes the original's partner.
      if (!dado(campo->nombre)) campo->relacion(copia).asignar(campo->relacion(yo).destino());
    } else {
      // Copied deeply, so that changing a list in the copy leaves the original's alone.
      campo->valor(copia) = campo->valor(yo).copiaProfunda();
    }
  }
  // Given values go through asignar, after the copy, so they override what was copied and an
  // undeclared name throws.
  for (const auto& [nombre, valor] : campos) copia.asignar(nombre, valor);
}

}  // namespace modelosBase
