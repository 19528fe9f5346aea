#pragma once
// The electric-boiler kind `CalderaElectrica` (electricity only, the three boiler types) and its
// generators CalderaElectricaEstimada (on the estimated Joule-effect generator) and
// CalderaElectricaConocida (on the known one).

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"

namespace interfazTesk {

// Descriptor of the kind: a registry of its own, the electricity-only fuel and the type check.
const modelosBase::Clase& claseCalderaElectrica();

template <class Siguiente>
class CalderaElectrica : public Siguiente {
public:
  using Siguiente::Siguiente;

  // The Joule-effect class below leaves "Efecto Joule"; a boiler type given as keyword is kept instead.
  void inicializar(const Argumentos& argumentos) override {
    Siguiente::inicializar(argumentos);
    if (const comun::Valor* v = argumento(argumentos, "tipo"); v && esTipoDeCaldera(*v)) this->tipo = *v;
  }
  std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion&) override {
    if (esTipoDeCaldera(this->tipo)) return {};
    return this->mensajeTipo();
  }
  // The boiler type from the row's kind of equipment, then the block of the Joule-effect class below.
  void importarDeTeskDatosConcretos() override {
    this->importarDeTeskTipo();
    Siguiente::importarDeTeskDatosConcretos();
  }
};

// The kind over its next class in the lookup order.
using CalderaElectricaSobreEfectoJouleEstimada = CalderaElectrica<EfectoJouleEstimada>;
using CalderaElectricaSobreEfectoJouleConocida = CalderaElectrica<EfectoJouleConocida>;

class CalderaElectricaEstimada : public CalderaElectricaSobreEfectoJouleEstimada {
  DECLARAR_MODELO(CalderaElectricaSobreEfectoJouleEstimada)

  static std::shared_ptr<CalderaElectricaEstimada> crear(const Argumentos& argumentos = {});
};

class CalderaElectricaConocida : public CalderaElectricaSobreEfectoJouleConocida {
  DECLARAR_MODELO(CalderaElectricaSobreEfectoJouleConocida)

  static std::shared_ptr<CalderaElectricaConocida> crear(const Argumentos& argumentos = {});
};

}  // namespace interfazTesk
