#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"

#include <unordered_set>

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/zonasClimaticas.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& LocalidadTesk::clase() {
  static const Clase c(Clase::Tipo<LocalidadTesk>{}, "LocalidadTesk", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &LocalidadTesk::nombre, CharField().required())
        .campo("HE1", &LocalidadTesk::HE1, campoZonaHE1())
        .campo("HE4", &LocalidadTesk::HE4, campoZonaHE4())
        .campo("NBE", &LocalidadTesk::NBE, campoZonaNBE())
        .campo("provincia", &LocalidadTesk::provincia,
               ChoiceField().required().verbose_name("Provincia").choices(
                   opcionesDelHost(instanciaClaseLocalizacionTesk().getListadoProvincias())));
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
