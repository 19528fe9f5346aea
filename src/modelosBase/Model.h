#pragma once
// Base of every persistent model class.
//
// Ownership: the registries own the objects. An object is listed in the registry of its class and in
// every ancestor's, and lives while any of them lists it or code holds a shared_ptr to it. Relations,
// reverse lists and comun::Valor references are weak: once an object is gone they read as none or
// leave it out, and its destruction removes it from the reverse lists of its targets. So a registry
// reset destroys its objects and leaves nothing dangling in the registries that survive.
//
// Objects are made with nuevo<T>() (or a class's own crear(...)), which sets the field defaults,
// binds the relations and registers the object before anything else touches it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "modelosBase/Campo.h"
#include "modelosBase/Clase.h"
#include "modelosBase/Manager.h"
#include "modelosBase/Relacion.h"

namespace modelosBase {

class Model;

template <class T>
std::shared_ptr<T> nuevo();

namespace detalle {
// Makes and prepares an object; a detached one enters no registry.
template <class T>
std::shared_ptr<T> construir(bool aislado);
}  // namespace detalle

// The options of one field as this object sees them; `required`, `min`, `max` and `choices` may be set
// per object.
class DescriptorInstancia {
public:
  DescriptorInstancia(Model& objeto, const DescriptorCampo& campo) : objeto_(objeto), campo_(campo) {}
  const std::string& verbose_name() const { return campo_.etiqueta(); }
  bool required() const;
  void setRequired(bool valor);
  std::optional<double> min() const;
  void setMin(double valor);
  std::optional<double> max() const;
  // `razon`: what the maximum is, a Spanish source text that refusals name translated ("la superficie
  // de las cubiertas"); empty when the number says enough.
  void setMax(double valor, std::string razon = {});
  const std::string& razonMax() const;
  const std::optional<std::vector<comun::Valor>>& choices() const;
  void setChoices(std::vector<comun::Valor> opciones);

private:
  Model& objeto_;
  const DescriptorCampo& campo_;
};

// The named arguments of the table services: the column map and the key map, either may be absent.
struct ArgumentosTablaSqlite {
  std::optional<comun::Diccionario> diccionario, diccAtributoABuscar;
};

using ErroresPorCampo = std::vector<std::pair<std::string, std::vector<std::string>>>;

class Model : public comun::ObjetoModelo, public std::enable_shared_from_this<Model> {
protected:
  // Only nuevo<T>() can make one: every object is prepared and registered.
  class Llave {
    Llave() = default;
    template <class T>
    friend std::shared_ptr<T> detalle::construir(bool aislado);
  };

public:
  explicit Model(Llave) {}
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  ~Model() override = default;

  static const Clase& clase();
  virtual const Clase& claseModelo() const { return clase(); }
  std::string nombreClase() const override;
  std::string repr() const override;
  bool esInstanciaDe(const Clase& c) const { return claseModelo().esSubclaseDe(c); }

  // Process-wide identifier, in creation order.
  std::int64_t id() const { return id_; }

  // --- Fields and attributes by name ---
  // A field, declared attribute or free attribute; a relation gives its target as a reference.
  // An unknown name throws.
  comun::Valor valor(std::string_view nombre) const;
  // Sets a field or declared attribute; a relation takes a model object of its class, or none.
  void asignar(std::string_view nombre, const comun::Valor& valor);
  // Presence test of the host's runtime: declared field or attribute, a present reverse name, or a
  // free attribute.
  bool tieneAtributo(std::string_view nombre) const;
  // The value of a field, declared attribute or free attribute; nothing when there is none.
  std::optional<comun::Valor> buscarValor(std::string_view nombre) const;
  // Whether that value equals `v`, read in place; an unknown name throws as valor() does.
  bool valorIgual(std::string_view nombre, const comun::Valor& v) const;

  // Free attributes: values a record holds beside its declared fields.
  void fijarAtributoLibre(const std::string& nombre, comun::Valor valor);
  bool tieneAtributoLibre(std::string_view nombre) const;

  // --- Reverse relations ---
  // Present once a first child is attached (ForeignKey) or while one refers (OneToOneField). A
  // one-to-one target holds one child: attaching another clears the former child's relation.
  bool tieneInverso(std::string_view nombre) const;
  // The live children in attach order; empty when absent.
  template <class T = Model>
  std::vector<std::shared_ptr<T>> inversos(std::string_view nombre) const;
  // The one child of a one-to-one relation, or null.
  template <class T = Model>
  std::shared_ptr<T> inversoUnico(std::string_view nombre) const;

  // --- Validation ---
  bool esCorrecto(const OpcionesValidacion& opciones = {});
  std::vector<std::string> getListaErrores(const OpcionesValidacion& opciones = {});
  ErroresPorCampo getDiccErrores(const OpcionesValidacion& opciones = {});
  // The messages the declared options of one field give for its current value; `required`
  // overrides the descriptor for this one check.
  std::vector<std::string> getListaErroresDeDescriptor(std::string_view nombreDescriptor,
                                                       std::optional<bool> required = {});
  DescriptorInstancia getInstanciaDescriptor(std::string_view nombre);
  // "{label}: {reason}" for each number of this object outside a bound of its own kind, one its other
  // fields decide (an opening's glass U by its frame share), past its field's range; none by default.
  // The walk of numbers from outside (comprobacionCampos.h) adds them.
  virtual std::vector<std::string> numerosFueraDeSuTipo() const { return {}; }

  // --- Registry ---
  // Takes the object out of every registry and out of the reverse lists of its targets, clearing its
  // relations. With `claseExclusionAscendente`, it stays in the reverse lists of targets of that class
  // and those relations stay readable.
  // A class may take more with it (its own override first, then this one).
  virtual void delete_(const Clase* claseExclusionAscendente = nullptr);
  // A new registered object of the same class with every field value of this one (containers
  // copied), except the fields given. A relation given is set only to the given target.
  std::shared_ptr<Model> duplicar(const Criterios& campos = {}) const;
  template <class T>
  std::shared_ptr<T> duplicar(const Criterios& campos = {}) const {
    return std::static_pointer_cast<T>(duplicar(campos));
  }
  // The same copy kept out of sight: it enters no registry, and targets that are ordinary objects do
  // not list it in their reverse lists (its relations still read them). A detached target lists its
  // detached children and keeps them alive, so a detached tree lives while its root is held.
  std::shared_ptr<Model> copiaAislada(const Criterios& campos = {}) const;
  template <class T>
  std::shared_ptr<T> copiaAislada(const Criterios& campos = {}) const {
    return std::static_pointer_cast<T>(copiaAislada(campos));
  }
  bool esAislado() const { return aislado_; }

  // --- SQLite table of the class (catalogue records) ---
  const std::string& nombreTablaSqlite() const { return claseModelo().nombreTabla(); }
  // A new column map (column → value) on every call: by default each declared column takes the field
  // of the same name.
  virtual comun::Diccionario diccionarioTablaSqlite() const;
  // The key map of the row that stands for this record; none for a class that writes no rows.
  virtual std::optional<comun::Diccionario> claveTablaSqlite() const;
  bool existeTablaSqlite() const;
  bool existeInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& diccionario,
                                    const std::optional<comun::Diccionario>& diccAtributoABuscar) const;
  void crearInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& diccionario,
                                   const std::optional<comun::Diccionario>& diccAtributoABuscar) const;
  // Without a column map the record's own is written.
  virtual void actualizarInstanciaEnTablaSqlite(
      const std::optional<comun::Diccionario>& diccionario,
      const std::optional<comun::Diccionario>& diccAtributoABuscar) const;
  // Updates the row the key map names, or creates it, in one transaction. Without arguments the
  // record's column map and key map are used; arguments given pass unchanged. Given only a column
  // map, a row equal to it is left as it is.
  void crearOActualizarInstanciaEnTablaSqlite(const ArgumentosTablaSqlite& argumentos = {}) const;

private:
  template <class T>
  friend std::shared_ptr<T> detalle::construir(bool aislado);
  friend class RelacionBase;
  friend class DescriptorInstancia;

  struct AjustesCampo {
    std::optional<bool> requerido;
    std::optional<double> minimo;
    std::optional<double> maximo;
    std::string razonMaximo;
    std::optional<std::vector<comun::Valor>> opciones;
  };

  void preparar(bool aislado);
  // Field values of this object into `copia`, then the given ones.
  void volcarCamposEn(Model& copia, const Criterios& campos) const;
  const DescriptorCampo& campoDeclarado(std::string_view nombre) const;
  std::vector<std::string> erroresDeCampo(const DescriptorCampo& campo, const OpcionesValidacion& opciones);
  std::vector<std::string> erroresDeOpciones(const DescriptorCampo& campo, bool requerido) const;
  std::vector<std::shared_ptr<Model>> hijosVivos(std::string_view nombre) const;

  // Reverse-list upkeep, called by the relations of other objects.
  void anadirInverso(const DescriptorCampo& campo, const std::shared_ptr<Model>& hijo);
  // `hijo` may be in its destructor: only its address is used.
  void quitarInverso(const DescriptorCampo& campo, const Model* hijo);
  void soltarRetenido(const Model* hijo);
  // The registries that list this object learn that a field of it changed.
  void avisarCambio(std::string_view nombre) const;

  // Children in attach order, found by identity; a child that leaves empties its place, and the list
  // is compacted when half of it is empty. A short list is walked; a longer one keeps the places by
  // address.
  struct ListaInversa {
    struct Hijo {
      std::weak_ptr<Model> objeto;
      const Model* direccion = nullptr;  // null once the place is emptied
    };
    static constexpr std::size_t kCorta = 16;
    std::vector<Hijo> hijos;
    std::unordered_multimap<const Model*, std::size_t> posiciones;  // kept while longer than kCorta
    std::size_t huecos = 0;

    void anadir(const std::shared_ptr<Model>& hijo);
    void quitar(const Model* hijo);
    void indexar();
  };

  // What few objects hold.
  struct Infrecuentes {
    // Detached children of a detached object, kept alive with it.
    std::vector<std::shared_ptr<Model>> retenidos;
    std::map<std::string, comun::Valor, std::less<>> atributosLibres;
    std::map<std::string, AjustesCampo, std::less<>> ajustes;
  };
  // What only some objects hold, made when the object first needs it (a first child, free attribute
  // or per-object field option), so that most objects pay one pointer: the reverse lists of a target,
  // and apart, made in turn when first needed, the rarer tables.
  struct Tablas {
    std::map<std::string, ListaInversa, std::less<>> inversos;
    std::map<std::string, std::weak_ptr<Model>, std::less<>> inversosUnicos;
    std::unique_ptr<Infrecuentes> infrecuentes;
  };
  Tablas& tablas();
  Infrecuentes& infrecuentes();
  // Null until made.
  Infrecuentes* infrecuentesHechas() const { return tablas_ ? tablas_->infrecuentes.get() : nullptr; }
  // The per-object options of a field, or null.
  const AjustesCampo* ajustesDe(std::string_view campo) const;

  std::int64_t id_ = 0;
  bool aislado_ = false;
  std::unique_ptr<Tablas> tablas_;
};

// ---------------------------------------------------------------------------------------------
// Templates

template <class T>
std::shared_ptr<T> detalle::construir(bool aislado) {
  static_assert(std::is_base_of_v<Model, T>);
  auto objeto = std::make_shared<T>(typename Model::Llave{});
  objeto->preparar(aislado);
  return objeto;
}

template <class T>
std::shared_ptr<T> nuevo() {
  return detalle::construir<T>(false);
}

template <class T>
std::vector<std::shared_ptr<T>> Model::inversos(std::string_view nombre) const {
  std::vector<std::shared_ptr<T>> r;
  for (auto& h : hijosVivos(nombre))
    if (auto t = std::dynamic_pointer_cast<T>(h)) r.push_back(std::move(t));
  return r;
}

template <class T>
std::shared_ptr<T> Model::inversoUnico(std::string_view nombre) const {
  if (!tablas_) return nullptr;
  const auto it = tablas_->inversosUnicos.find(nombre);
  return it == tablas_->inversosUnicos.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second.lock());
}

template <class T>
Clase::Clase(Tipo<T>, std::string nombre, std::vector<const Clase*> bases, const Configuracion& configurar)
    : nombre_(std::move(nombre)), bases_(std::move(bases)) {
  if constexpr (!std::is_abstract_v<T>)
    fabrica_ = [](bool aislado) { return std::shared_ptr<Model>(detalle::construir<T>(aislado)); };
  if (configurar) configurar(*this);
  completar();
}

template <class C>
comun::Valor& Clase::alcanzar(Model& m, comun::Valor C::*miembro) {
  if constexpr (std::is_base_of_v<Model, C>) {
    return static_cast<C&>(m).*miembro;
  } else {
    return dynamic_cast<C&>(m).*miembro;  // a mixin's data struct
  }
}

template <class C>
Clase& Clase::campo(std::string nombre, comun::Valor C::*miembro, DefinicionCampo definicion) {
  auto d = std::make_unique<DescriptorCampo>();
  d->nombre = std::move(nombre);
  d->definicion = std::move(definicion);
  d->clase = this;
  d->valor = [miembro](Model& m) -> comun::Valor& { return alcanzar(m, miembro); };
  camposPropios_.push_back(std::move(d));
  return *this;
}

template <class C, class T>
Clase& Clase::campo(std::string nombre, Relacion<T> C::*miembro, DefinicionCampo definicion) {
  auto d = std::make_unique<DescriptorCampo>();
  d->nombre = std::move(nombre);
  d->definicion = std::move(definicion);
  d->clase = this;
  d->relacion = [miembro](Model& m) -> RelacionBase& {
    if constexpr (std::is_base_of_v<Model, C>) {
      return static_cast<C&>(m).*miembro;
    } else {
      return dynamic_cast<C&>(m).*miembro;
    }
  };
  camposPropios_.push_back(std::move(d));
  return *this;
}

template <class C>
Clase& Clase::atributo(std::string nombre, comun::Valor C::*miembro) {
  atributos_.push_back({std::move(nombre), [miembro](Model& m) -> comun::Valor& { return alcanzar(m, miembro); }});
  return *this;
}

template <class C>
Clase& Clase::validador(std::string campo, std::vector<std::string> (C::*hook)(const OpcionesValidacion&)) {
  validadores_[std::move(campo)] = [hook](Model& m, const OpcionesValidacion& o) {
    if constexpr (std::is_base_of_v<Model, C>) {
      return (static_cast<C&>(m).*hook)(o);
    } else {
      return (dynamic_cast<C&>(m).*hook)(o);
    }
  };
  return *this;
}

template <class T>
std::shared_ptr<T> Manager::get(const Criterios& criterios) const {
  const std::vector<std::size_t>* posiciones = candidatos(criterios);
  if (posiciones)
    for (const std::size_t p : *posiciones)
      if (const auto& o = objetos_[p]; o && cumple(*o, criterios))
        if (auto t = std::dynamic_pointer_cast<T>(o)) {
          ++respuestas_.porIndice;
          return t;
        }
  ++respuestas_.porRecorrido;
  for (const auto& o : objetos_)
    if (o && cumple(*o, criterios))
      if (auto t = std::dynamic_pointer_cast<T>(o)) {
        // Found only by the walk: a value was written past the index, which is made again.
        if (posiciones) olvidarIndice(criterios);
        return t;
      }
  return nullptr;
}

template <class T>
std::shared_ptr<T> Manager::get(const Predicado& predicado) const {
  for (const auto& o : objetos_)
    if (o && predicado(*o))
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
  return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> Manager::filter(const Criterios& criterios) const {
  std::vector<std::shared_ptr<T>> r;
  for (const auto& o : objetos_)
    if (o && cumple(*o, criterios))
      if (auto t = std::dynamic_pointer_cast<T>(o)) r.push_back(std::move(t));
  return r;
}

template <class T>
std::vector<std::shared_ptr<T>> Manager::filter(const Predicado& predicado) const {
  std::vector<std::shared_ptr<T>> r;
  for (const auto& o : objetos_)
    if (o && predicado(*o))
      if (auto t = std::dynamic_pointer_cast<T>(o)) r.push_back(std::move(t));
  return r;
}

template <class T>
std::vector<std::shared_ptr<T>> Manager::all() const {
  return desde<T>(std::numeric_limits<std::int64_t>::min());
}

template <class T>
std::vector<std::shared_ptr<T>> Manager::desde(std::int64_t id) const {
  const auto primero = objetos_.begin() + (std::lower_bound(ids_.begin(), ids_.end(), id) - ids_.begin());
  std::vector<std::shared_ptr<T>> r;
  r.reserve(static_cast<std::size_t>(objetos_.end() - primero));
  for (auto o = primero; o != objetos_.end(); ++o) {
    if (!*o) continue;
    if constexpr (std::is_same_v<T, Model>)
      r.push_back(*o);
    else if (auto t = std::dynamic_pointer_cast<T>(*o))
      r.push_back(std::move(t));
  }
  return r;
}

}  // namespace modelosBase

// Declares the class descriptor of a model class; its definition builds the Clase.
#define DECLARAR_MODELO(Base)                                                        \
public:                                                                             \
  using Base::Base;                                                                 \
  static const ::modelosBase::Clase& clase();                                       \
  static ::modelosBase::Manager& objects() { return clase().objects(); }            \
  const ::modelosBase::Clase& claseModelo() const override { return clase(); }
