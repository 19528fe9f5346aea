#pragma once
// Field kinds and options of the model base, and the descriptor of one declared field.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comun/Valor.h"

namespace modelosBase {

class Clase;
class Model;
class RelacionBase;

enum class TipoCampo { Float, Char, Boolean, Choice, List, Date, ForeignKey, OneToOne };

// Kind and options of a field, set by chaining: FloatField().required().min(0.0).verbose_name("U").
struct DefinicionCampo {
  TipoCampo tipo = TipoCampo::Char;
  bool requerido = false;
  std::optional<comun::Valor> porDefecto;  // none when the field declares no default
  std::string etiqueta;                    // verbose_name
  std::optional<double> minimo, maximo, minimoExclusivo;
  // Why no value is below `minimo` (or at or below `minimoExclusivo`), and why none is above `maximo`:
  // Spanish source texts refusals name translated.
  std::string razonMinimo, razonMaximo;
  bool entero = false;  // a number field that takes whole numbers only
  // A number field where 0 stands for "none of its own" (a thickness not given, the default's) and is
  // taken whatever the range; every other number keeps the range.
  bool ceroAdmitido = false;
  std::optional<std::vector<comun::Valor>> opciones;  // choices
  std::optional<std::size_t> longitudMaxima;
  bool esUnico = false;
  const Clase* destino = nullptr;  // target class of a relation
  std::string nombreInverso;       // related_name

  DefinicionCampo& required(bool r = true) { requerido = r; return *this; }
  DefinicionCampo& default_(comun::Valor v) { porDefecto = std::move(v); return *this; }
  DefinicionCampo& verbose_name(std::string s) { etiqueta = std::move(s); return *this; }
  DefinicionCampo& min(double v) { minimo = v; return *this; }
  DefinicionCampo& min(double v, std::string razon) { minimo = v; razonMinimo = std::move(razon); return *this; }
  DefinicionCampo& max(double v) { maximo = v; return *this; }
  DefinicionCampo& max(double v, std::string razon) { maximo = v; razonMaximo = std::move(razon); return *this; }
  DefinicionCampo& minNoPuedeSerIgual(double v) { minimoExclusivo = v; return *this; }
  DefinicionCampo& minNoPuedeSerIgual(double v, std::string razon) {
    minimoExclusivo = v;
    razonMinimo = std::move(razon);
    return *this;
  }
  DefinicionCampo& oCero() { ceroAdmitido = true; return *this; }
  DefinicionCampo& choices(std::vector<comun::Valor> c) { opciones = std::move(c); return *this; }
  DefinicionCampo& max_length(std::size_t n) { longitudMaxima = n; return *this; }
  DefinicionCampo& unico(bool u) { esUnico = u; return *this; }
  DefinicionCampo& related_name(std::string s) { nombreInverso = std::move(s); return *this; }
};

inline DefinicionCampo definicionDe(TipoCampo tipo, const Clase* destino = nullptr) {
  DefinicionCampo d;
  d.tipo = tipo;
  d.destino = destino;
  return d;
}
inline DefinicionCampo FloatField() { return definicionDe(TipoCampo::Float); }
// A number field of whole numbers: a Float field that refuses a fraction.
inline DefinicionCampo IntegerField() {
  DefinicionCampo d = definicionDe(TipoCampo::Float);
  d.entero = true;
  return d;
}
inline DefinicionCampo CharField() { return definicionDe(TipoCampo::Char); }
inline DefinicionCampo BooleanField() { return definicionDe(TipoCampo::Boolean); }
inline DefinicionCampo ChoiceField() { return definicionDe(TipoCampo::Choice); }
inline DefinicionCampo ListField() { return definicionDe(TipoCampo::List); }
inline DefinicionCampo DateField() { return definicionDe(TipoCampo::Date); }
// Relations name their target class; T is the target's C++ class.
template <class T>
DefinicionCampo ForeignKey() {
  return definicionDe(TipoCampo::ForeignKey, &T::clase());
}
template <class T>
DefinicionCampo OneToOneField() {
  return definicionDe(TipoCampo::OneToOne, &T::clase());
}

// One declared field of a class: its name, options and how to reach it on an object.
struct DescriptorCampo {
  std::string nombre;
  DefinicionCampo definicion;
  const Clase* clase = nullptr;                    // class that declares it
  std::function<comun::Valor&(Model&)> valor;      // plain fields
  std::function<RelacionBase&(Model&)> relacion;   // ForeignKey / OneToOne

  bool esRelacion() const {
    return definicion.tipo == TipoCampo::ForeignKey || definicion.tipo == TipoCampo::OneToOne;
  }
  // The label of messages: verbose_name, or the field's name when it has none.
  const std::string& etiqueta() const {
    return definicion.etiqueta.empty() ? nombre : definicion.etiqueta;
  }
};

// A declared plain attribute (not a field): reachable by name, never validated by kind.
struct DescriptorAtributo {
  std::string nombre;
  std::function<comun::Valor&(Model&)> valor;
};

}  // namespace modelosBase
