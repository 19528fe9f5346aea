#pragma once
// What the document lays out: items measured for a width (wrap), cut to a height (split) and drawn
// on a page (draw). Outside code may add its own kinds.

#include <memory>
#include <string>
#include <vector>

#include "informe/maquetacion/Estilos.h"

namespace maquetacion {

class Lienzo;

class Flowable {
public:
  virtual ~Flowable() = default;
  // The size the item takes when given this much room; the width may exceed the room. An item taller
  // than the room may give a height short of its own, as long as it is more than a point above the
  // room (a long table measures no further rows than that).
  virtual Tamano wrap(double anchoDisponible, double altoDisponible) = 0;
  // Two or more pieces whose first fits in `altoDisponible`, or nothing when it cannot be cut there.
  virtual std::vector<std::shared_ptr<Flowable>> split(double anchoDisponible, double altoDisponible);
  // Draws the item wrapped last with its lower-left corner at (x, y).
  virtual void draw(Lienzo& lienzo, double x, double y) = 0;
  // A page break ends the page; an item that is only space is dropped where a page ends.
  virtual bool esSaltoPagina() const { return false; }
  virtual bool esSoloEspacio() const { return false; }
  // What the layout record and the errors call the item.
  virtual std::string descripcion() const = 0;

  // Kept on one page with what follows it (the spaces between them, every further item so marked and
  // the first item not marked, whole or its first piece): the page ends before this item when they
  // would not fit after it. A heading, or the header of a table given as a table of its own.
  bool keepWithNext = false;
  // Whether, kept with what follows and fitting alone but not with it, the item is cut where the page
  // ends so that only its last piece goes on with what follows (a table's last rows), rather than
  // going on whole.
  virtual bool partirConSiguiente() const { return false; }
};

using Story = std::vector<std::shared_ptr<Flowable>>;

class Espaciador : public Flowable {
public:
  Espaciador(double ancho, double alto) : ancho_(ancho), alto_(alto) {}
  Tamano wrap(double, double) override { return {ancho_, alto_}; }
  void draw(Lienzo&, double, double) override {}
  bool esSoloEspacio() const override { return true; }
  std::string descripcion() const override { return "Espaciador"; }

private:
  double ancho_, alto_;
};

class SaltoPagina : public Flowable {
public:
  Tamano wrap(double, double) override { return {0.0, 0.0}; }
  void draw(Lienzo&, double, double) override {}
  bool esSaltoPagina() const override { return true; }
  std::string descripcion() const override { return "SaltoPagina"; }
};

}  // namespace maquetacion
