#pragma once
// The solar-control devices of an opening, each tied one-to-one to its Hueco and reached from it by
// the reverse name in brackets: Toldo (toldo), Voladizo (voladizo), Retranqueo (retranqueo),
// OtroElementoCorrectorSolar (otroElementoControlSolar), LamasHorizontales (lamasHorizontales),
// LamasVerticales (lamasVerticales), Lucernario (lucernario).
//
// Their correctors of the opening's solar factor come from the host's shading functions
// (tesk/Calculos/funcionFactorSombra) and are worked out anew on every read.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

// The constructors' values; each class reads its own, in its order, and ignores the others. Numbers
// may come as texts with a decimal point; anything else that is no number fails naming the field.
// Voladizo, Retranqueo and Lucernario take `altura` (and the last two `anchura`, from the opening's
// `longitud`) from the opening when not given.
struct OpcionesControlSolar {
  std::optional<comun::Valor> hueco{}, tipo{}, tipoTejido{}, angulo{}, longitud{}, distancia{}, altura{}, anchura{},
      profundidad{}, correctorFactorSolarInvierno{}, correctorFactorSolarVerano{}, transmisividad{}, reflectividad{};
};

// The pair (winter, summer) of the seasonal correctors.
using CorrectoresEstacionales = std::pair<double, double>;

// Mixin of the devices whose correctors come from the host's seasonal shading routines: on a roof
// opening they correct nothing; elsewhere the device D gives, for its opening's orientation, the
// year's factor (`factorSombra`) and the seasonal pair (`factoresSombra`).
template <class D>
class CorreccionEstacional : public modelosBase::Model {
public:
  using Model::Model;
  double correctorFactorSolar() const;
  CorrectoresEstacionales calculoCorrectorFactorSolarInviernoYVerano() const;
  double correctorFactorSolarInvierno() const { return calculoCorrectorFactorSolarInviernoYVerano().first; }
  double correctorFactorSolarVerano() const { return calculoCorrectorFactorSolarInviernoYVerano().second; }
};

class Voladizo;
class Retranqueo;
class LamasHorizontales;
class LamasVerticales;
// Bases of the four, for their declarations.
using CorreccionEstacionalDeVoladizo = CorreccionEstacional<Voladizo>;
using CorreccionEstacionalDeRetranqueo = CorreccionEstacional<Retranqueo>;
using CorreccionEstacionalDeLamasHorizontales = CorreccionEstacional<LamasHorizontales>;
using CorreccionEstacionalDeLamasVerticales = CorreccionEstacional<LamasVerticales>;

class Toldo : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor tipo, tipoTejido, angulo;

  static std::shared_ptr<Toldo> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double correctorFactorSolar() const;  // called for roof openings too
  double correctorFactorSolarInvierno() const { return 1.0; }
  double correctorFactorSolarVerano() const { return correctorFactorSolar(); }
};

class Voladizo : public CorreccionEstacional<Voladizo> {
  DECLARAR_MODELO(CorreccionEstacionalDeVoladizo)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor longitud, distancia, altura;

  static std::shared_ptr<Voladizo> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double factorSombra(const comun::Valor& orientacion) const;
  CorrectoresEstacionales factoresSombra(const comun::Valor& orientacion) const;
};

class Retranqueo : public CorreccionEstacional<Retranqueo> {
  DECLARAR_MODELO(CorreccionEstacionalDeRetranqueo)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor altura, anchura, profundidad;

  static std::shared_ptr<Retranqueo> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double factorSombra(const comun::Valor& orientacion) const;
  CorrectoresEstacionales factoresSombra(const comun::Valor& orientacion) const;
};

// A device given only by its two stored correctors.
class OtroElementoCorrectorSolar : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor correctorFactorSolarInvierno, correctorFactorSolarVerano;

  static std::shared_ptr<OtroElementoCorrectorSolar> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;
};

// Slats: the host's seasonal factors raised by the share they transmit and reflect.
class LamasHorizontales : public CorreccionEstacional<LamasHorizontales> {
  DECLARAR_MODELO(CorreccionEstacionalDeLamasHorizontales)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor angulo, transmisividad, reflectividad;

  static std::shared_ptr<LamasHorizontales> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double factorSombra(const comun::Valor& orientacion) const;
  CorrectoresEstacionales factoresSombra(const comun::Valor& orientacion) const;
};

class LamasVerticales : public CorreccionEstacional<LamasVerticales> {
  DECLARAR_MODELO(CorreccionEstacionalDeLamasVerticales)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor angulo, transmisividad, reflectividad;

  static std::shared_ptr<LamasVerticales> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double factorSombra(const comun::Valor& orientacion) const;
  CorrectoresEstacionales factoresSombra(const comun::Valor& orientacion) const;
};

// The well of a skylight: dimensions X (altura), Y (anchura) and Z (profundidad).
class Lucernario : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Hueco> hueco;
  comun::Valor altura, anchura, profundidad;

  static std::shared_ptr<Lucernario> crear(const OpcionesControlSolar& opciones = {});
  std::string repr() const override;

  double correctorFactorSolar() const;  // the opening's orientation plays no part
  double correctorFactorSolarInvierno() const { return correctorFactorSolar(); }
  double correctorFactorSolarVerano() const { return correctorFactorSolar(); }
  double anguloOrientacion() const { return 0.0; }
  double anguloInclinacion() const { return 0.0; }
};

}  // namespace interfazTesk
