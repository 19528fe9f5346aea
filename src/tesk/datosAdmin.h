#pragma once
// The host's administrative data: the building, the client and the certifying technician. The host
// keeps them in one list of 26 items by position (its administrative panel's data, record 2 of a
// project file); here they have names. `deLista`, `lista` and `escribirEn` are the one place that
// knows the positions.

#include <cstddef>

#include "comun/Valor.h"

namespace tesk {

// Every item as the host holds it: a text of either kind (a postcode may be a number), the cadastral
// references a list of texts. A new one is a blank project's: empty texts, no references.
struct DatosAdmin {
  struct Edificio {
    comun::Valor nombre{""}, direccion{""};
    comun::Valor municipio{""};      // a locality of the host's list of the province, "Otro", or empty
    comun::Valor provincia{""};
    comun::Valor otroMunicipio{""};  // a locality the host's list lacks, typed by hand
    comun::Valor codigoPostal{""};
    comun::Valor referenciasCatastrales = comun::Valor::lista();
  };
  struct Cliente {
    comun::Valor nombre{""}, contacto{""}, direccion{""}, telefono{""}, email{""}, localidad{""}, provincia{""},
        codigoPostal{""};
  };
  struct Certificador {
    comun::Valor empresa{""}, nombre{""}, telefono{""}, email{""}, nif{""}, cif{""}, direccion{""}, provincia{""},
        localidad{""}, codigoPostal{""}, titulacion{""};
  };

  Edificio edificio;
  Cliente cliente;
  Certificador certificador;

  // The parts the add-on's records read and write apart.
  enum class Parte { Edificio, Cliente, Certificador };
  static constexpr std::size_t kPosiciones = 26;
  // The one item that is a list: the cadastral references.
  static constexpr std::size_t kPosicionReferencias = 15;
  // How many items a list needs to hold every position of `parte` (16, 19 and 26).
  static std::size_t posicionesDe(Parte parte);

  // The items of a list or tuple at their fields, the values themselves (a list item stays the same
  // list); the fields of the positions it lacks stay blank. Anything else throws ErrorComplemento.
  static DatosAdmin deLista(const comun::Valor& lista);
  // A new list of the 26 items.
  comun::Valor lista() const;
  // Writes the fields of `parte` at their positions of `lista`, a list of at least
  // posicionesDe(parte) items; its other items are left as they are.
  void escribirEn(const comun::Valor& lista, Parte parte) const;
};

}  // namespace tesk
