#pragma once
// Hueco: an opening (window, door or skylight) set in an opaque element of a project, and its three
// kinds, which share its registry: PuertaEstimada (frame type only), HuecoEstimado (glazing and frame
// types, values from the host's table) and HuecoConocido (known glazing and frame values).
//
// Reverse one-to-one sides on an opening, one device of each kind at most (ControlSolar.h): toldo,
// voladizo, retranqueo, otroElementoControlSolar, lamasHorizontales, lamasVerticales, lucernario.
// Deleting an opening deletes the devices still attached to it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

// The constructor's values, applied in this order; a value left out keeps the field's default.
// The numbers (superficie … absortividad, and the known values) may come as texts that spell a number
// with a decimal point; anything else that is no number fails naming the field.
struct OpcionesHueco {
  std::optional<comun::Valor> datosOriginalTesk{}, proyecto{}, cerramiento{}, conjunto{}, nombre{}, superficie{},
      longitud{}, altura{}, multiplicador{}, porcMarco{}, permeabilidad{}, absortividad{}, patronSombra{},
      tieneDobleVentana{};
  // Read only by the kinds: the estimated ones' types, stored as given, and the known one's values.
  std::optional<comun::Valor> tipoVidrio{}, tipoMarco{}, UvidrioConocido{}, GvidrioConocido{}, UmarcoConocido{};
};

// The float of a value given to a constructor: a number, or a text that spells one with a decimal
// point; anything else throws ErrorComplemento "<object>, <label>: <reason>" (the field `campo` of `objeto`).
double numeroDeConstructor(const modelosBase::Model& objeto, const comun::Valor& valor, std::string_view campo);

// Where a copy of an opening goes; nothing keeps the source's project or element.
struct OpcionesDuplicarHueco {
  std::shared_ptr<Proyecto> proyecto{};
  std::shared_ptr<Cerramiento> cerramiento{};
};

class HuecoConocido;

class Hueco : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<Cerramiento> cerramiento;
  comun::Valor datosOriginalTesk;  // plain attribute: the host opening object it was read from
  modelosBase::Relacion<ConjuntoMedidaMejora> conjunto;
  comun::Valor nombre, superficie, longitud, altura, multiplicador, porcMarco, permeabilidad, absortividad;
  modelosBase::Relacion<PatronSombra> patronSombra;
  comun::Valor tieneDobleVentana;
  comun::Valor CTE2020_cumpleHE1_ULimite, CTE2020_HE1_ULimite, CTE2020_HE1_modificado,
      CTE2020_HE1_modificadoPermeabilidad, CTE2020_cumpleHE1_permeabilidadAire,
      CTE2020_HE1_permeabilidadAireLimite, CTE2020_cumpleHE1_relacionCambioAire;
  comun::Valor umbralActivacionProteccionSolar, colorPersiana;
  comun::Valor tipoFijado;  // plain attribute "tipo": the kind's text

  static std::shared_ptr<Hueco> crear(const OpcionesHueco& opciones = {});

  // The kind's text ("Estimado", "Conocido"), or the class name on an opening of no kind.
  std::string tipo() const;
  // "{clase}: {nombre} ({id})" with every character outside ASCII dropped.
  std::string repr() const override;

  // Copies this opening's values and measure set (not its project, element, kind values or devices) onto nuevoHueco
  // and gives it back; without a target it throws.
  std::shared_ptr<Hueco> duplicar(const std::shared_ptr<Hueco>& nuevoHueco) const;
  // A new known opening with this one's values, on the given project and element (by default this
  // one's). Every kind has it; an opening of no kind throws.
  virtual std::shared_ptr<HuecoConocido> duplicar(const OpcionesDuplicarHueco& opciones) const;

  // Glazing U, glazing solar factor and frame U: the kind's. An opening of no kind has none (throws).
  virtual double Uvidrio() const;
  virtual double Gvidrio() const;
  virtual double Umarco() const;

  double Uhueco() const;
  double factorSolarHuecoVerano() const;
  // All frame (a frame share of 100 %): an opaque door, which window measures leave as it is.
  bool esPuertaOpaca() const;

  std::vector<std::string> validador_superficie(const modelosBase::OpcionesValidacion& opciones = {});
  // Each dimension that reads as a number is stored; the area follows from the three dimensions when
  // they are all floats, otherwise from `superficie` when it reads as a number.
  void importarDimensiones(const comun::Valor& longitud = "", const comun::Valor& altura = "",
                           const comun::Valor& multiplicador = "", const comun::Valor& superficie = "");

  // "Techo" in a roof, otherwise the element's orientation; throws without an element.
  comun::Valor orientacion() const;
  double anguloOrientacion() const;  // radians, 0 south, east negative
  double anguloInclinacion() const;  // π/2 for every opening, roof ones too

  bool tieneElementosProteccionSolar() const;
  bool tieneElementosProteccionSolarParaExportacionAAplicacionTESK() const;
  std::vector<std::shared_ptr<modelosBase::Model>> elementosProteccionSolar() const;
  double correctorFactorSolar() const;
  double correctorFactorSolarInvierno() const;
  double correctorFactorSolarVerano() const;

  // The 2020 building-code checks: each stores its limit and verdict, or nothing when the opening
  // goes unchecked.
  void calculoCumple_CTE2020_HE1_Ulimite();
  double getCTE2020_HE1_ULimite() const;  // throws for a winter letter outside the table
  void calculoCumple_CTE2020_HE1_permeabilidadAire();
  std::optional<double> getCTE2020_HE1_permeabilidadAireLimite() const;

  double irradiacionSolarMesJulio() const;  // kWh/m²

  void delete_(const modelosBase::Clase* claseExclusionAscendente = nullptr) override;

  // --- Host exchange (HuecoTesk.cpp) ---
  // Fills the opening from a host opening object (stored first when given): name, element and
  // pattern by name in its project, dimensions, frame share, devices (when flagged), permeability,
  // absorptivity, double window and the kind's data. Byte texts are decoded from cp1252. A missing
  // attribute or a number text that does not convert throws naming it; the devices are read whole
  // before any is touched.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = {});
  // The host's 25-item solar-control list into the opening's devices: a flagged kind whose values are
  // all numbers is created or updated; one with an empty text is skipped. A list under 24 items, a
  // nested list of the wrong length or a flagged value neither empty nor a number throws before any
  // device changes.
  void importarDeTeskElementosProteccionSolar(const comun::Valor& datosOriginalTesk);
  // A new 25-item solar-control list of the devices that pass their checks (façade devices not on a
  // roof).
  comun::Valor exportarAAplicacionTeskElementosProteccionSolar() const;
  // The devices that list leaves out because they fail their checks (façade devices on a roof are
  // left out by rule, not listed here).
  std::vector<std::shared_ptr<modelosBase::Model>> elementosProteccionSolarIncorrectos() const;

  // The host object's attributes, by name in writing order; computing them may recompute the area.
  // The names are literals: an export holds every opening's changed ones at once.
  using AtributosHost = std::vector<std::pair<std::string_view, comun::Valor>>;
  virtual AtributosHost atributosAAplicacionTesk();
  // Those of them whose value is not exactly the one `objeto` holds (comun::igualesEstrictos): the
  // others the object keeps, so the export holds only what changes.
  AtributosHost atributosCambiadosAAplicacionTesk(const comun::Valor& objeto);
  // The host object the opening's export writes: the stored one when it is of the estimated host
  // class (known objects derive from it), otherwise a new one of the kind's class.
  comun::Valor objetoAAplicacionTesk() const;
  // The object with the attributes written (a known opening on an estimated object re-classes it first,
  // and has the object compute its thermal properties): a copy of it that takes them, or the object
  // itself when they change nothing in it. An object read from the host is never written into.
  comun::Valor escritoEnAplicacionTesk(const comun::Valor& objeto, AtributosHost atributos) const;
  // The opening's host object, written.
  comun::Valor exportarAAplicacionTesk();

protected:
  virtual void iniciar(const OpcionesHueco& opciones);
  virtual void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk);

  template <class T>
  static std::shared_ptr<T> construir(const OpcionesHueco& opciones) {
    auto objeto = modelosBase::nuevo<T>();
    try {
      static_cast<Hueco&>(*objeto).iniciar(opciones);
    } catch (...) {
      objeto->delete_();  // no half-built opening stays registered
      throw;
    }
    return objeto;
  }

  // The effective glazing and frame values, with the frame-share and double-window rules.
  struct ValoresConocidos {
    comun::Valor Uvidrio, Gvidrio, Umarco;
  };
  // A known opening made from this one with the given values, as duplicar(opciones) makes it.
  std::shared_ptr<HuecoConocido> copiaConocida(const ValoresConocidos& valores, const OpcionesDuplicarHueco& opciones,
                                               bool conservaDobleVentana) const;
  // A transmittance under the double-window rule (a zero one throws).
  double conDobleVentana(double U) const;

private:
  std::optional<double> limiteU() const;
};

// Estimated windows and doors: values from the host's glazing table and their conversion into a
// known opening.
class HuecoEstimadoBase : public Hueco {
public:
  using Hueco::Hueco;
  using Hueco::duplicar;

  double Uvidrio() const override;
  double Gvidrio() const override;
  double Umarco() const override;

  // A copy as a known opening from the effective values, without a double window (they hold it).
  std::shared_ptr<HuecoConocido> duplicar(const OpcionesDuplicarHueco& opciones) const override;

  // Fills a known opening with this one's name and its values rounded to 5 decimals.
  void convertirAHuecoConocidoDatosConcretos(const std::shared_ptr<HuecoConocido>& nuevoHueco) const;
  // Replaces this opening by a known one: values read first, then the new opening made on the same
  // project and element, the devices handed over and this one deleted.
  std::shared_ptr<HuecoConocido> convertirAHuecoConocido();

protected:
  // The glazing type passed to the table: a door has none (the empty text).
  virtual comun::Valor tipoVidrioTabla() const = 0;
  virtual const comun::Valor& tipoMarcoTabla() const = 0;

private:
  ValoresConocidos valoresRedondeados() const;
};

class PuertaEstimada : public HuecoEstimadoBase {
  DECLARAR_MODELO(HuecoEstimadoBase)

  comun::Valor tipoMarco;

  static std::shared_ptr<PuertaEstimada> crear(const OpcionesHueco& opciones = {});
  // The frame share 100 is written "100", the text by which the host's list marks a door.
  AtributosHost atributosAAplicacionTesk() override;

protected:
  void iniciar(const OpcionesHueco& opciones) override;
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor tipoVidrioTabla() const override { return comun::Valor(""); }
  const comun::Valor& tipoMarcoTabla() const override { return tipoMarco; }
};

class HuecoEstimado : public HuecoEstimadoBase {
  DECLARAR_MODELO(HuecoEstimadoBase)

  comun::Valor tipoVidrio, tipoMarco;

  static std::shared_ptr<HuecoEstimado> crear(const OpcionesHueco& opciones = {});
  AtributosHost atributosAAplicacionTesk() override;

protected:
  void iniciar(const OpcionesHueco& opciones) override;
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
  comun::Valor tipoVidrioTabla() const override { return tipoVidrio; }
  const comun::Valor& tipoMarcoTabla() const override { return tipoMarco; }
};

class HuecoConocido : public Hueco {
  DECLARAR_MODELO(Hueco)

  comun::Valor UvidrioConocido, GvidrioConocido, UmarcoConocido;
  comun::Valor tipoMarco;  // plain attribute: a frame type a document may give; none until set

  static std::shared_ptr<HuecoConocido> crear(const OpcionesHueco& opciones = {});

  using Hueco::duplicar;
  // A copy with the stored known values; the double window travels with them.
  std::shared_ptr<HuecoConocido> duplicar(const OpcionesDuplicarHueco& opciones) const override;

  double Uvidrio() const override;
  double Gvidrio() const override;
  double Umarco() const override;
  // The glass U outside the bounds of its kind, by the frame share (transmitanciaVidrioHueco.h).
  std::vector<std::string> numerosFueraDeSuTipo() const override;

  AtributosHost atributosAAplicacionTesk() override;

protected:
  void iniciar(const OpcionesHueco& opciones) override;
  void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk) override;
};

}  // namespace interfazTesk
