#pragma once
// Instalacion: base of every installation (generators, energy contributions, auxiliary equipment). It
// belongs to a project or to an installations measure, serves a zone (none: the whole building) and
// keeps the host array it was last read from.
//
// Construction takes keyword arguments (`Argumentos`, name → value). Each class's `inicializar` first
// runs the next class of its lookup order, then applies its own fixed values and known keywords, so
// what a class fixes wins over a keyword stored by a class after it. `crear` builds the object that
// way; a failing keyword leaves no object in the registries.

#include <memory>
#include <string>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

using Argumentos = comun::Diccionario;

class Instalacion : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<MedidaMejoraInstalaciones> medida;
  comun::Valor nombre;
  modelosBase::Relacion<Zona> zona;
  comun::Valor datosOriginalTesk;

  static std::shared_ptr<Instalacion> crear(const Argumentos& argumentos = {});
  virtual void inicializar(const Argumentos& argumentos);

  // The owning project: `proyecto`, else the project of the measure's set. Throws, naming the
  // installation, when it has neither.
  std::shared_ptr<Proyecto> padre() const;
  // The same, or none when the installation belongs to no project.
  std::shared_ptr<Proyecto> padreSiLoTiene() const;
  std::shared_ptr<Proyecto> proyectoPadre() const { return padre(); }
  // The host's results record of the building the installation counts in: the project's, or the
  // improved building's of the measure's set. Throws when that building has not been rated.
  std::shared_ptr<tesk::DatosResultados> resultados() const;
  // "Edificio Objeto" without zone, else the zone's name.
  comun::Valor nombreZona() const;

  // Consumption per service of a thermal generator: covered percentage × net demand ÷ seasonal
  // efficiency (percent both), 0.0 for a service not covered.
  virtual double consumoACS() const;
  virtual double consumoCal() const;
  virtual double consumoRef() const;

  // How messages name the installation: as the window shows it, "Bomba de calor «Sala»" (nombreMostrado).
  std::string descripcion() const;

  // Host exchange of the classes that travel in the host's installation lists: read the host array
  // (kept as datosOriginalTesk; none or an empty list re-reads the kept one) and write a new one from
  // the current fields. A class without a host array throws naming itself.
  virtual void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  virtual comun::Valor exportarAAplicacionTesk() const;

protected:
  // Stores a non-empty host array as datosOriginalTesk; throws when there is none to read.
  const comun::Valor& guardarDatosOriginalTesk(const comun::Valor& datos);
  // The keywords of this class alone (owner, name, zone by name through `proyecto`, host array).
  void aplicarArgumentosInstalacion(const Argumentos& argumentos);
};

// The value of a keyword, or null when absent.
const comun::Valor* argumento(const Argumentos& argumentos, std::string_view nombre);

// The host runtime's float(): a number, or a text that spells one (blanks around allowed). Anything
// else throws, naming the installation, the field and the value.
double aFlotante(const comun::Valor& valor, const Instalacion& instalacion, std::string_view campo);

// Makes an object of T and runs its keyword construction; on failure the object leaves the registries.
template <class T>
std::shared_ptr<T> crearConArgumentos(const Argumentos& argumentos) {
  auto objeto = modelosBase::nuevo<T>();
  try {
    objeto->inicializar(argumentos);
  } catch (...) {
    objeto->delete_();
    throw;
  }
  return objeto;
}

}  // namespace interfazTesk
