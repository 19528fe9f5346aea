#pragma once
// InicializarAtributos: the copy of a wrapped interface-model object's values onto an adapter.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

class InicializarAtributos {
public:
  explicit InicializarAtributos(std::shared_ptr<modelosBase::Model> instancia = nullptr)
      : instancia(std::move(instancia)) {}
  virtual ~InicializarAtributos() = default;

  // The wrapped object; the adapter only refers to it.
  std::shared_ptr<modelosBase::Model> instancia;
  // Or the wrapped host object (none when an interface-model object is wrapped).
  comun::Valor instanciaHost;

  // For every field of the wrapped object's class that the adapter declares: a read-only property or
  // one of the adapter's own relations is left alone; a float field takes the value as a float (a
  // number, a text spelling one, or "" as 0.0; anything else throws naming field and value); any other
  // field takes it unchanged. A wrapped host object gives its attributes, in their order, by the same
  // rules. Names the adapter does not declare are not copied: atributo reads them. Nothing when there
  // is no wrapped object.
  void inicializarAtributos();

  // The float of a value given to a float field (a number, a text spelling one, "" as 0.0); anything
  // else throws "<quien>, <etiqueta>: <reason>", both in words.
  static double flotante(const comun::Valor& valor, const std::string& etiqueta, const std::string& quien);

  // A value of the wrapped object, read when asked: a field of its class, or an attribute of the
  // wrapped host object; nothing when it has none.
  std::optional<comun::Valor> atributo(std::string_view nombre) const;

protected:
  enum class Clase { Flotante, Campo, Propiedad, Relacion };
  struct Miembro {
    std::string_view nombre;
    Clase clase;
    comun::Valor* destino = nullptr;  // fields only
  };
  // The adapter's declared members (a short list, searched in order).
  virtual std::vector<Miembro> miembros() = 0;
};

}  // namespace interfazTesk::iso52016
