#pragma once
// Ficha: one CAE sheet of an action (reverse list `fichas` of Actuacion), the base of the eighteen sheet
// kinds; Documento: one document a sheet requires (reverse list `documentos`). A sheet is made by
// crear<T>(), which writes T's catalogue row and builds T's documents once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class ConjuntoMedidaMejora;
class Proyecto;
}  // namespace interfazTesk

namespace interfazTesk::caes {

class Actuacion;

// One row of the sheet catalogue.
struct FilaCatalogo {
  std::string_view clase;
  std::string_view codigo;
  std::string_view nombre;
  double duracion;
};
const std::vector<FilaCatalogo>& catalogoFichas();
// The row of a sheet class; ErrorComplemento for a class the catalogue lacks.
const FilaCatalogo& filaCatalogo(std::string_view clase);

class Ficha : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre, codigo;
  modelosBase::Relacion<Actuacion> actuacion;
  comun::Valor preciokWh, ahorroEnergetico, duracion, version, Fp, avisoProcesado;

  // A new sheet of kind T with T's code, title and duration, and T's documents.
  template <class T>
  static std::shared_ptr<T> crear() {
    auto ficha = modelosBase::nuevo<T>();
    const FilaCatalogo& fila = filaCatalogo(T::clase().nombre());
    ficha->codigo = comun::Valor(std::string(fila.codigo));
    ficha->nombre = comun::Valor(std::string(fila.nombre));
    ficha->duracion = comun::Valor(fila.duracion);
    ficha->getDocumentacion();
    return ficha;
  }

  // Appends the sheet's list of required documents (a second call adds a second list).
  virtual void getDocumentacion();
  // Computes the sheet's parameters; the base sheet has none.
  virtual void get_parametros_calculo() {}
  // The sheet's record for the certificate server.
  virtual comun::Valor get_dict_datos() const = 0;

  // ahorroEnergetico × preciokWh; "" for a sheet the server refused (ahorroEnergetico "-").
  comun::Valor ahorroEconomico() const;
  // The degree-hour coefficient (K·h a year) of the base project's HE1 zone.
  double G() const;

  // The sheet's set, base project and improved project; ErrorComplemento naming the sheet when a link
  // is missing.
  ConjuntoMedidaMejora& conjunto() const;
  Proyecto& proyecto() const;
  // The sheet as a refusal names it, by its code: "Ficha RES060", in the window's language.
  std::string nombreMostrado() const;

 protected:
  void anadirDocumento(const char* nombre, bool seGenera, bool seModifica);
  // The stored number of a field, checked: ErrorComplemento naming the sheet and the field otherwise.
  double numeroDe(const comun::Valor& v, const char* campo) const;
};

class Documento : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre, tipo, seGenera, seModifica;
  modelosBase::Relacion<Ficha> ficha;
};

// The two headings of every justification text.
extern const char* const kSituacionDePartida;
extern const char* const kTrasLaActuacion;

}  // namespace interfazTesk::caes
