#pragma once
// An action on a whole-building measure set: the base project (administrative data, rated), the
// improved project and the set's results, each made to order; the host's seasonal efficiency answers
// `rendimiento`.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/caes/Actuacion.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/caes/models.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/calculoRendimientoMedioEstacionalTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::caes::pruebas {

// Final energies per m²: enFinal, the electricity of the contributions and, per service pattern
// ("Cal", "Contrib"…), the value of electricity; every other fuel and service at 0.0. Demands as given.
struct Energias {
  double enFinal = 0.0;
  double contribElectricidad = 0.0;
  std::map<std::string, double> electricidad{};
  std::map<std::string, double> otros{};  // ddaNetaCal, ddaBrutaACS…
};

inline std::shared_ptr<tesk::DatosResultados> registro(const Energias& e) {
  auto r = std::make_shared<tesk::DatosResultados>();
  comun::Valor nombres = comun::Valor::diccionario();
  nombres.dicc().asignar(comun::Valor("GasNatural"), comun::Valor("Gas Natural"));
  nombres.dicc().asignar(comun::Valor("Electricidad"), comun::Valor("Electricidad"));
  r->poner("diccNombresCombustibles", nombres);
  for (const char* combustible : {"Gas Natural", "Electricidad"})
    for (const char* s : {"ACS", "Cal", "Ref", "Contrib", "Ilum", "Ventiladores", "Bombas", "TorresRef"}) {
      double v = 0.0;
      if (std::string(combustible) == "Electricidad" && e.electricidad.count(s)) v = e.electricidad.at(s);
      r->poner(std::string("enFinal") + s + "_" + combustible, comun::Valor(v));
    }
  r->poner("enFinalContrib_Electricidad", comun::Valor(e.contribElectricidad));
  r->poner("enFinal", comun::Valor(e.enFinal));
  for (const auto& [nombre, valor] : e.otros) r->poner(nombre, comun::Valor(valor));
  return r;
}

inline bool contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The message of the ErrorComplemento that `f` throws; "" when it throws none.
inline std::string error(const std::function<void()>& f) {
  try {
    f();
  } catch (const comun::ErrorComplemento& e) {
    return e.what();
  }
  return "";
}

class EntornoCaes : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  void resultadosBase(const Energias& e);
  // The host set as its rating leaves it: datosNuevoEdificio.datosResultados.
  void resultadosMejorados(const Energias& e);

  // A new sheet of kind T attached to the action.
  template <class T>
  std::shared_ptr<T> ficha() {
    auto f = Ficha::crear<T>();
    f->actuacion = actuacion;
    return f;
  }

  std::shared_ptr<Proyecto> p, mejorado;
  std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> conjunto;
  std::shared_ptr<Actuacion> actuacion;
  double rendimiento = 300.0;

private:
  FuncionRendimientoEstacional original_;
};

}  // namespace interfazTesk::caes::pruebas
