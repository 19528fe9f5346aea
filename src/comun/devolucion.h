#pragma once
// What a writer changes of the values it read when it writes them back: found once, between the values
// as read and as the writer writes them when nothing has changed; afterwards, in whatever the writer
// writes, the value read goes back wherever the writer still writes what it wrote then. A datum the
// writer holds in a form of its own (other digits, another kind, a text it spells its way, an item it
// adds) is written as it was read; a datum that changed is written as it is now.
//
// Sequences are matched item by item: by position while the items written with departures below them
// stand unchanged in their places (always in the top level, a record of fixed places), otherwise by the
// items' equal fingerprints and, between two such pairs holding as many items on both sides, by
// position (by position throughout where the sequence holds as many items as written and as many stand
// equal in their places as those pairs find; where the numbers differ, those items are the writer's; between the values read and the
// writer's first values, each read item goes with the next written one of its form: the writer adds
// or drops items there); dictionaries and host objects of the same module and class key by key;
// whatever cannot be matched is the writer's. A key of the values read that the writer drops goes
// back; an item of a sequence that it drops cannot, and is told when the departures are found.
//
// A container the values read hold in several places (one the stream reader read once and then as a
// reference) is one container again in what the writer writes: every such place it writes as read (the
// fingerprint read, strictly equal to the first) holds the first one's container; a place it writes
// otherwise keeps a container of its own, so a change never shows in another place.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "comun/Valor.h"
#include "comun/comparacionEstricta.h"

namespace comun {

class Devolucion {
public:
  // Told of each item of the values read that the writer leaves out (with its path and the item);
  // whatever it throws leaves `entre`.
  using Perdido = std::function<void(const RutaValor& ruta, const Valor& item)>;

  // The departures of `escrito` (the writer's values for nothing changed) from `leido` (the values
  // read). Neither is changed or kept: what the departures need of them is copied.
  static Devolucion entre(const Valor& leido, const Valor& escrito, const Perdido& perdido);

  Devolucion();
  ~Devolucion();
  Devolucion(Devolucion&&) noexcept;
  Devolucion& operator=(Devolucion&&) noexcept;

  // No departure at all: what the writer writes is what it read.
  bool vacia() const;

  // `nuevo` (what the writer writes now) with the values read put back where it still writes what it
  // wrote when the departures were found. `nuevo` is not changed: the containers that take a value back
  // are new ones, the rest shared with it.
  Valor aplicada(const Valor& nuevo) const;

  struct Nodo;

private:
  std::unique_ptr<Nodo> raiz_;
  std::size_t grupos_ = 0;  // containers the values read hold in several places
};

}  // namespace comun
