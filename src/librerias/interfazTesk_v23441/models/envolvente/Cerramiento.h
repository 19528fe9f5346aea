#pragma once
// Cerramiento: base of every opaque element of the envelope (façades, roofs, floors, party walls and
// interior partitions). Its concrete kinds fix `tipo`, `enContactoCon` and `modoDefinicionU` when they
// are made.
//
// Reverse lists on an element: huecos (its openings) and puentesTermicos (its thermal bridges).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class CerramientoCondInterst;

// (U, mass per square metre) as the calculation gives them: numbers keep their kind.
using ParTermico = std::pair<comun::Valor, comun::Valor>;

// The constructor's values: the host array, the project, the gross area and the name. An area or a
// name left out keeps the field's default.
struct OpcionesCerramiento {
  comun::Valor datosOriginalTesk = comun::Valor::lista();
  std::shared_ptr<Proyecto> proyecto{};
  std::optional<comun::Valor> superficie{};
  std::optional<comun::Valor> nombre{};
};

class Cerramiento : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre, superficie, datosOriginalTesk, tipo;
  modelosBase::Relacion<PatronSombra> patronSombra;
  comun::Valor modoDefinicionU, longitud, altura, multiplicador;
  modelosBase::Relacion<Zona> zona;
  comun::Valor enContactoCon;
  comun::Valor CTE2020_cumpleHE1_ULimite, CTE2020_HE1_ULimite, CTE2020_HE1_modificado,
      CTE2020_cumpleHS1_condensacionesIntersticiales;

  // Set to false by the constructor: a plain attribute here, a field of the known elements.
  comun::Valor definidoPorCapas;
  // A field of the exterior façades; a plain attribute that the other kinds set when made.
  comun::Valor orientacion;
  // Fields of the known elements; plain attributes, none until set, of the kinds to which a Quil
  // import gives them (each kind's descriptor says which). The known elements hold their construction
  // system as a relation; the others hold it here, under the attribute name "sistemaConstructivo".
  comun::Valor uConocida, masaM2Conocida, sistemaConstructivoAtributo;

  static std::shared_ptr<Cerramiento> crear(const OpcionesCerramiento& opciones = {});

  // "{clase}: {nombre}" with every character outside ASCII dropped.
  std::string repr() const override;

  // The name cut or padded with blanks to exactly 30 characters.
  std::string nombreParaTabla() const;
  // Gross area minus the areas of the openings; may be negative.
  comun::Valor superficieNeta() const;
  // The net area the project's sums and K count: an element whose openings exceed it counts 0.
  double superficieNetaContada() const;
  // "Edificio Objeto" without a zone.
  std::string nombreZona() const;

  // Dimensions and gross area from texts or numbers: a text that is not a number keeps the field;
  // any value that is neither text nor number fails. The area follows from the dimensions when the
  // three stored dimensions are floats.
  void importarDimensiones(const comun::Valor& longitud = "", const comun::Valor& altura = "",
                           const comun::Valor& multiplicador = "", const comun::Valor& superficie = "");

  std::vector<std::string> validador_superficie(const modelosBase::OpcionesValidacion& opciones = {});

  // The pair (U in W/m²K, mass in kg/m²) of the element's kind, computed afresh at every call.
  virtual ParTermico calculoPropiedadesTermicas();
  // The same on behalf of the element: an error of the kind's calculation (a host table without the
  // element's values, a field without a number) names the element and the fields its validation refuses.
  // What U, the mass and the conversions read.
  ParTermico propiedadesTermicas();
  // The first of the pair, unrounded.
  virtual comun::Valor U();
  // U as a number; without one (unset, a text) throws naming the element and its U field.
  double numeroU();
  // The second of the pair; rounded to 2 decimals on known elements other than roofs.
  virtual comun::Valor masaM2();

  // --- Host exchange (the host's opaque-element array) ---
  // Reads a host array into the element (a given array replaces the kept one): name, area, shadow
  // pattern, the kind's own items, dimensions and zone (the last five items counted from the end).
  // Texts come in as Unicode. The element must belong to a project; errors name the item at fault.
  virtual void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // The kind's own items of the array; the base reads nothing.
  virtual void importarDeTeskDatosConcretos(const comun::Valor& datosOriginalTesk);
  // A new 15-item host array from the element's current values.
  virtual comun::Valor exportarAAplicacionTesk();
  // The host array with the U and mass given as the kind writes them; with `conDatosConcretos` false,
  // a party wall's, without mode and concrete data.
  comun::Valor filaHost(const comun::Valor& u, const comun::Valor& masa, bool conDatosConcretos);
  // The kind's list at item 9; a kind without one throws.
  virtual comun::Valor getDatosConcretosParaExportarAAplicacionTesk();
  // The shadow pattern's name, "Sin patrón" without one.
  comun::Valor nombrePatron() const;

  // The 2020 code's limit U of the element's kind in the project's winter zone, W/m²K.
  double getCTE2020_HE1_ULimite() const;
  // Stores the limit and whether U meets it; both no value when the renovation leaves the element alone.
  void calculoCumple_CTE2020_HE1_Ulimite();

  // For an element against the outside air ("aire"): runs the interstitial-condensation check of its
  // layers (its construction system's host material arrays, when defined by layers) in the project's
  // site, stores the verdict (true, false or "faltanDatos") in
  // CTE2020_cumpleHS1_condensacionesIntersticiales and gives it back. Any other element gives the
  // stored value unchanged. An element without a project fails.
  comun::Valor getCTE2020_HS1_condensacionesIntersticiales();
  // Stores the result of the former.
  void calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
  // For an element against the outside air: runs the same check and shows its chart of monthly
  // pressure profiles (imFile: a PNG drawn in the top-right corner; textoDisclaimer: a foot note).
  // Stores nothing on the element.
  void getCTE2020_HS1_condensacionesIntersticiales_graficaPresionesVapor(const std::string& imFile = "",
                                                                          const std::string& textoDisclaimer = "");

  // Replaces a default or estimated element by a known one and gives it back; the base and the
  // known kinds do nothing and give nothing.
  virtual std::shared_ptr<Cerramiento> convertirACerramientoConocido() { return nullptr; }
  // Fills the new known element from this one: name, area, dimensions, links, U and mass rounded to
  // 2 decimals, orientation, and copies of the thermal bridges.
  virtual void convertirACerramientoConocidoDatosConcretos(const std::shared_ptr<Cerramiento>& nuevoCerramiento);

protected:
  // The check object of the element's interstitial condensation, not yet run; none unless the element
  // is against the outside air.
  std::unique_ptr<CerramientoCondInterst> comprobacionCondensacionIntersticial();

  // The base step of every kind's constructor.
  void iniciar(const OpcionesCerramiento& opciones);
  // Runs a conversion: fills the known element, links it to the project and deletes this element and
  // its bridges. On a failure `deshacer` runs, the new element and its bridge copies are deleted and
  // this element is left as it was.
  std::shared_ptr<Cerramiento> sustituirPor(const std::shared_ptr<Cerramiento>& nuevo,
                                            const std::function<void()>& rellenar,
                                            const std::function<void()>& deshacer = {});
  // The conversion of the shared copy step alone.
  std::shared_ptr<Cerramiento> sustituirPor(const std::shared_ptr<Cerramiento>& nuevo);
  // The conversion of a façade or roof to the outside air: its openings are copied onto the new
  // element, each with copies of its solar-control devices, then the old openings (with their devices)
  // and this element are deleted. A failure deletes what was made and leaves this element as it was.
  std::shared_ptr<Cerramiento> convertirConHuecos(const std::shared_ptr<Cerramiento>& nuevo);

  // The element's project; throws naming the element when it has none.
  Proyecto& proyectoDeImportacion() const;
  // Zone by the name at the second-from-last item of the array.
  void leerZona(const comun::Valor& datos);

  // A new object of a kind, with the base step done.
  template <class T>
  static std::shared_ptr<T> construir(const OpcionesCerramiento& opciones) {
    auto objeto = modelosBase::nuevo<T>();
    objeto->iniciar(opciones);
    return objeto;
  }
};

}  // namespace interfazTesk
