/*
 * Declares the municipality model and fills it from the host's locality table. The fill walks the
 * provinces and, inside each, their rows, making one record for each name not yet seen in that
 * province. The version without arguments only supplies the host's own table to the one that does
 * the work.
 */
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"

#include <unordered_set>

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/zonasClimaticas.h"
#include "tesk/filas/localidades.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& LocalidadTesk::clase() {
  // The class is described once, on the first call, and the list of provinces offered as choices
  // is read from the host at that moment.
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

void LocalidadTesk::create() { create(instanciaClaseLocalizacionTesk().listadoGeneral()); }

void LocalidadTesk::create(const Valor& listadoGeneral) {
  using P = tesk::filas::ProvinciaLocalidades;
  using L = tesk::filas::Localidad;
  for (const Valor& arrayProvincia : listadoGeneral.elementos()) {
    // Made afresh for each province, so the same name in two provinces gives two records, while a
    // second row within one province is skipped.
    std::unordered_set<Valor, comun::HashValor> listado;
    for (const Valor& arrayLocalidad : arrayProvincia[P::kLocalidades].elementos()) {
      if (listado.contains(arrayLocalidad[L::kNombre])) continue;
      // The values are copied into the record straight from the row, with no check here against
      // the choices declared in clase().
      const auto nuevoMunicipio = nuevo<LocalidadTesk>();
      nuevoMunicipio->provincia = arrayProvincia[P::kProvincia];
      nuevoMunicipio->nombre = arrayLocalidad[L::kNombre];
      nuevoMunicipio->HE1 = arrayLocalidad[L::kZonaHE1];
      nuevoMunicipio->NBE = arrayLocalidad[L::kZonaNBE];
      nuevoMunicipio->HE4 = arrayLocalidad[L::kZonaHE4];
      // The name is noted only after the whole row has been read into the record.
      listado.insert(arrayLocalidad[L::kNombre]);
    }
  }
}

}  // namespace interfazTesk
