#pragma once
// Checks shared by the tests of the model declarations: the fields of a class in order with their
// kind and options, an object made valid by filling its required fields, the fields with errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::pruebas {

struct CampoEsperado {
  std::string nombre{};
  modelosBase::TipoCampo tipo{};
  bool requerido = false;
  std::optional<comun::Valor> porDefecto{};
  std::string etiqueta{};
  std::optional<double> min{}, max{}, minNoPuedeSerIgual{};
  const modelosBase::Clase* destino = nullptr;
  std::string inverso{};
};

// What comprobarCampos compares: every option, or only name, kind, required, default and label (for
// classes whose choices and limits have tests of their behaviour).
enum class Alcance { Completo, Declaracion };

// Every field of `clase`, inherited ones included, in order, against `esperados`. With the whole scope
// the fields may declare no choices, length limit or uniqueness.
inline void comprobarCampos(const modelosBase::Clase& clase, const std::vector<CampoEsperado>& esperados,
                            Alcance alcance = Alcance::Completo) {
  SCOPED_TRACE(clase.nombre());
  std::vector<std::string> nombres, nombresEsperados;
  for (const auto* d : clase.campos()) nombres.push_back(d->nombre);
  for (const auto& e : esperados) nombresEsperados.push_back(e.nombre);
  ASSERT_EQ(nombres, nombresEsperados);
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    const auto& e = esperados[i];
    const auto& d = clase.campos()[i]->definicion;
    SCOPED_TRACE(e.nombre);
    EXPECT_EQ(d.tipo, e.tipo);
    EXPECT_EQ(d.requerido, e.requerido);
    ASSERT_EQ(d.porDefecto.has_value(), e.porDefecto.has_value());
    if (e.porDefecto) {
      EXPECT_EQ(d.porDefecto->tipo(), e.porDefecto->tipo());  // 300 is not 300.0
      EXPECT_EQ(*d.porDefecto, *e.porDefecto);
    }
    EXPECT_EQ(d.etiqueta, e.etiqueta);
    if (alcance == Alcance::Declaracion) continue;
    EXPECT_EQ(d.minimo, e.min);
    EXPECT_EQ(d.maximo, e.max);
    EXPECT_EQ(d.minimoExclusivo, e.minNoPuedeSerIgual);
    EXPECT_EQ(d.destino, e.destino);
    EXPECT_EQ(d.nombreInverso, e.inverso);
    EXPECT_FALSE(d.opciones);
    EXPECT_FALSE(d.longitudMaxima);
    EXPECT_FALSE(d.esUnico);
  }
}

// Gives every required field that holds no value (none, an empty text, no target) a valid one: a
// text, 1.0, or a new object of the relation's class.
inline void rellenarObligatorios(modelosBase::Model& objeto) {
  using modelosBase::TipoCampo;
  for (const auto* d : objeto.claseModelo().campos()) {
    if (!d->definicion.requerido || objeto.valor(d->nombre).verdad()) continue;
    switch (d->definicion.tipo) {
      case TipoCampo::Char: objeto.asignar(d->nombre, "x"); break;
      case TipoCampo::Float: objeto.asignar(d->nombre, 1.0); break;
      case TipoCampo::ForeignKey: objeto.asignar(d->nombre, d->definicion.destino->crearObjeto()); break;
      default: FAIL() << "sin valor de prueba para " << d->nombre;
    }
  }
}

// The names of the fields with errors.
inline std::vector<std::string> camposConErrores(modelosBase::Model& objeto) {
  std::vector<std::string> r;
  for (const auto& [campo, errores] : objeto.getDiccErrores()) r.push_back(campo);
  return r;
}

// Whether the object's check reports errors for that field.
inline bool conErrores(modelosBase::Model& objeto, const std::string& campo) {
  const auto campos = camposConErrores(objeto);
  return std::find(campos.begin(), campos.end(), campo) != campos.end();
}

// The texts of a list of values.
inline std::vector<std::string> textosDe(const std::vector<comun::Valor>& valores) {
  std::vector<std::string> r;
  for (const comun::Valor& v : valores) r.push_back(v.str());
  return r;
}

}  // namespace interfazTesk::pruebas
