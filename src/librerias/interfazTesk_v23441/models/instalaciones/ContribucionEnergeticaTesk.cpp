// The host array of an energy contribution.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"

namespace interfazTesk {

using comun::Lista;
using comun::Valor;

namespace {

const char* const kEnergias[] = {"energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal", "frioRecuperado",
                                 "energiaConsumida"};
const char* const kPorcentajes[] = {"porcACS", "porcCal", "porcRef"};

bool esCero(const Valor& v) { return v == Valor(0.0); }
bool sinCombustible(const Valor& v) { return v.esNada() || v == Valor(""); }

}  // namespace

Valor ContribucionEnergetica::exportarAAplicacionTesk() const {
  const bool renovable = checkRenovable();
  const bool generacion = checkGeneracionElectricidad();
  Lista porcentajes;
  for (const char* campo : kPorcentajes) {
    const Valor v = valor(campo);
    porcentajes.push_back(!renovable || esCero(v) ? Valor("") : textoTesk(v));
  }
  porcentajes.emplace_back(false);
  Lista energias;
  const bool conBloque = generacion || !sinCombustible(combustible);
  for (const char* campo : kEnergias) {
    const Valor v = valor(campo);
    energias.push_back(!conBloque || esCero(v) ? Valor("") : Valor(comun::formato::conDecimales(v.numero(), 1)));
  }
  energias.push_back(sinCombustible(combustible) ? Valor("") : combustible);
  return Valor::lista({nombre, tipoInstalacion(), Valor::lista(std::move(porcentajes)), Valor::lista(std::move(energias)),
                       Valor::lista({Valor(renovable), Valor(generacion)}), nombreZona()});
}

void ContribucionEnergetica::importarDeTesk(const Valor& datos) {
  const Valor& array = guardarDatosOriginalTesk(datos);
  const std::string quien = descripcion();
  nombre = celdaTesk(array, 0, quien);
  const Valor& renovable = celdaTesk(array, 2, quien);
  const Valor& banderas = celdaTesk(array, 4, quien);
  const auto cantidad = [&](const Valor& lista, std::size_t i, const char* ruta) {
    return celdaTesk(lista, i, quien, ruta) == Valor("") ? 0.0 : numeroTesk(lista, i, quien, ruta);
  };
  if (celdaTesk(banderas, 0, quien, "[4]").verdad())
    for (std::size_t i = 0; i < 3; ++i) asignar(kPorcentajes[i], Valor(cantidad(renovable, i, "[2]")));
  if (celdaTesk(banderas, 1, quien, "[4]").verdad()) {
    const Valor& generacion = celdaTesk(array, 3, quien);
    for (std::size_t i = 0; i < 5; ++i) asignar(kEnergias[i], Valor(cantidad(generacion, i, "[3]")));
    const Valor& c = celdaTesk(generacion, 5, quien, "[3]");
    combustible = c == Valor("") ? Valor() : c;
  }
}

}  // namespace interfazTesk
