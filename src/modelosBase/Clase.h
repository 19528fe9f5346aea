#pragma once
// Descriptor of a model class: its name, bases in lookup order, declared fields, plain attributes,
// validation hooks, class values and registry.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "modelosBase/Campo.h"
#include "modelosBase/Relacion.h"

namespace modelosBase {

class Manager;
class Model;

// Per-check options: field name → rule ("required" makes the field obligatory for that check).
using OpcionesValidacion = std::map<std::string, std::string, std::less<>>;
using Validador = std::function<std::vector<std::string>(Model&, const OpcionesValidacion&)>;

class Clase {
public:
  template <class T>
  struct Tipo {};
  using Configuracion = std::function<void(Clase&)>;

  // A model class whose objects are C++ objects of type T (abstract T: no objects of its own).
  template <class T>
  Clase(Tipo<T>, std::string nombre, std::vector<const Clase*> bases, const Configuracion& configurar);
  // A mixin: declares fields for the classes that list it among their bases; has no objects.
  Clase(std::string nombre, std::vector<const Clase*> bases, const Configuracion& configurar);
  Clase(const Clase&) = delete;
  Clase& operator=(const Clase&) = delete;
  ~Clase();

  // --- Declaration, inside the configuration callback ---
  Clase& registroPropio();  // objects = Manager()
  // Plain field held by a comun::Valor member of C (C a model class or a mixin's data struct).
  template <class C>
  Clase& campo(std::string nombre, comun::Valor C::*miembro, DefinicionCampo definicion);
  // Relation held by a Relacion<T> member of C.
  template <class C, class T>
  Clase& campo(std::string nombre, Relacion<T> C::*miembro, DefinicionCampo definicion);
  // A plain attribute (not a field) that generic code may read and write by name.
  template <class C>
  Clase& atributo(std::string nombre, comun::Valor C::*miembro);
  // Hook validador_<campo>: its messages stand as the field's list of errors.
  template <class C>
  Clase& validador(std::string campo,
                   std::vector<std::string> (C::*hook)(const OpcionesValidacion&));
  Clase& fijarNombreTabla(std::string nombre);
  Clase& fijarColumnasTabla(std::vector<std::string> columnas);
  Clase& fijarListaAtributosObligatorios(std::vector<std::string> nombres);
  Clase& fijarDuplicarDescendientes(bool valor);

  // --- Queries ---
  const std::string& nombre() const { return nombre_; }
  const std::vector<const Clase*>& bases() const { return bases_; }
  // The class itself, then its ancestors in lookup order (C3).
  const std::vector<const Clase*>& linearizacion() const { return linearizacion_; }
  bool esSubclaseDe(const Clase& otra) const;
  bool esConcreta() const { return static_cast<bool>(fabrica_); }

  // Every field, inherited ones first (most basic class first), each name once with the
  // declaration found first in lookup order.
  const std::vector<const DescriptorCampo*>& campos() const { return campos_; }
  // The fields of `campos` that are relations, in that order.
  const std::vector<const DescriptorCampo*>& relaciones() const { return relaciones_; }
  const DescriptorCampo* buscarCampo(std::string_view nombre) const;
  const DescriptorAtributo* buscarAtributo(std::string_view nombre) const;
  const Validador* buscarValidador(std::string_view campo) const;

  // The class's registry: its own, or the one of the first ancestor in lookup order that has one.
  Manager& objects() const;
  bool tieneRegistroPropio() const { return static_cast<bool>(registro_); }
  // Distinct registries where an object of this class is listed (its own and every ancestor's).
  const std::vector<Manager*>& registrosDeObjetos() const { return registrosDeObjetos_; }

  const std::string& nombreTabla() const;  // throws when the class declares none
  const std::vector<std::string>& columnasTabla() const;
  const std::vector<std::string>& listaAtributosObligatorios() const;
  bool duplicarDescendientes() const;

  // A new, registered object of this class (concrete classes only).
  std::shared_ptr<Model> crearObjeto() const;
  // A new object of this class that enters no registry (Model::copiaAislada).
  std::shared_ptr<Model> crearObjetoAislado() const;

private:
  void completar();  // linearization, inherited fields and registries, after configuration
  // A class value: the class's own, else the first ancestor's in lookup order.
  template <class V>
  const V* valorDeClase(std::optional<V> Clase::*valor) const;

  template <class C>
  static comun::Valor& alcanzar(Model& m, comun::Valor C::*miembro);

  std::string nombre_;
  std::vector<const Clase*> bases_;
  std::vector<const Clase*> linearizacion_;
  std::vector<std::unique_ptr<DescriptorCampo>> camposPropios_;
  std::vector<const DescriptorCampo*> campos_;
  std::vector<const DescriptorCampo*> relaciones_;
  std::vector<DescriptorAtributo> atributos_;
  // By name: every field, and the attributes the lookup order reaches first.
  struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, const DescriptorCampo*, HashTexto, std::equal_to<>> camposPorNombre_;
  std::unordered_map<std::string, const DescriptorAtributo*, HashTexto, std::equal_to<>> atributosPorNombre_;
  std::map<std::string, Validador, std::less<>> validadores_;
  std::unique_ptr<Manager> registro_;
  std::vector<Manager*> registrosDeObjetos_;
  std::function<std::shared_ptr<Model>(bool aislado)> fabrica_;
  std::optional<std::string> nombreTabla_;
  std::optional<std::vector<std::string>> columnasTabla_;
  std::optional<std::vector<std::string>> listaAtributosObligatorios_;
  std::optional<bool> duplicarDescendientes_;
};

}  // namespace modelosBase
