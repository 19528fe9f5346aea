#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"

#include <unordered_set>

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& LocalidadTesk::clase() {
  static const Clase c(Clase::Tipo<LocalidadTesk>{}, "LocalidadTesk", {&Model::clase()}, [](Clase& c) {
    const Valor listado = instanciaClaseLocalizacionTesk().getListadoProvincias();
    std::vector<Valor> provincias;
    for (const Valor& fila : listado.elementos()) provincias.push_back(fila[0]);
    c.registroPropio()
        .campo("nombre", &LocalidadTesk::nombre, CharField().required())
        .campo("HE1", &LocalidadTesk::HE1,
               ChoiceField().required().verbose_name("Zona HE1").choices(
                   {"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2",
                    "B3",     "B4",     "C1",     "C2",     "C3", "C4", "D1", "D2", "D3", "E1"}))
        .campo("HE4", &LocalidadTesk::HE4,
               ChoiceField().required().verbose_name("Zona HE4").choices({"I", "II", "III", "IV", "V"}))
        .campo("NBE", &LocalidadTesk::NBE,
               ChoiceField().required().verbose_name("Zona NBE").choices({"V", "W", "X", "Y", "Z"}))
        .campo("provincia", &LocalidadTesk::provincia,
               ChoiceField().required().verbose_name("Provincia").choices(std::move(provincias)));
  });
  return c;
}

std::string LocalidadTesk::repr() const { return comun::soloAscii("Municipio: " + nombre.str()); }

void LocalidadTesk::create() { create(instanciaClaseLocalizacionTesk().listadoGeneral); }

void LocalidadTesk::create(const Valor& listadoGeneral) {
  for (const Valor& arrayProvincia : listadoGeneral.elementos()) {
    std::unordered_set<Valor, comun::HashValor> listado;
    for (const Valor& arrayLocalidad : arrayProvincia[1].elementos()) {
      if (listado.contains(arrayLocalidad[0])) continue;
      const auto nuevoMunicipio = nuevo<LocalidadTesk>();
      nuevoMunicipio->provincia = arrayProvincia[0];
      nuevoMunicipio->nombre = arrayLocalidad[0];
      nuevoMunicipio->HE1 = arrayLocalidad[1];
      nuevoMunicipio->NBE = arrayLocalidad[2];
      nuevoMunicipio->HE4 = arrayLocalidad[3];
      listado.insert(arrayLocalidad[0]);
    }
  }
}

}  // namespace interfazTesk
