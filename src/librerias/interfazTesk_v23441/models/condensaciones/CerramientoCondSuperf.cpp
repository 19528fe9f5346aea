/*
 * Checks whether the inner face of an opaque element stays warm enough to avoid surface
 * condensation. The constructor keeps a weak link to the element and copies its name, and
 * calculoCumpleCondSuperf later picks the minimum factor by class and zone, reads the element's U
 * at that moment and compares the two. The results stay in the object's own fields, so the
 * calculation must run before they are read, and again after the U, the zone or the class changes.
 */
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondSuperf.h"

#include <array>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk {

using comun::ErrorComplemento;

namespace {

// A zone's position here is its column in porZona, so both must keep the same order and length.
constexpr std::array<std::string_view, 6> kZonas{"alpha", "A", "B", "C", "D", "E"};

struct FilaFactor {
  std::string_view higrometria;
  std::array<double, 6> porZona;
};

// Minimum temperature factor of the inner surface by hygrometry class and winter zone.
constexpr std::array<FilaFactor, 3> kFactorMinimo{{
    {"higrometria5", {0.70, 0.80, 0.80, 0.80, 0.90, 0.90}},
    {"higrometria4", {0.56, 0.66, 0.66, 0.69, 0.75, 0.78}},
    {"higrometria3", {0.42, 0.50, 0.52, 0.56, 0.61, 0.64}},
}};

}  // namespace

CerramientoCondSuperf::CerramientoCondSuperf(const std::shared_ptr<Cerramiento>& cerramiento,
                                             std::string zona, std::string higrometria_)
    : cerramientoTESK(cerramiento), zonaClimaticaInvierno(std::move(zona)), higrometria(std::move(higrometria_)) {
  if (!cerramiento) throw ErrorComplemento("Condensaciones superficiales: no hay cerramiento");
  nombre = cerramiento->nombre;
}

void CerramientoCondSuperf::calculoCumpleCondSuperf() {
  const FilaFactor* fila = nullptr;
  for (const FilaFactor& f : kFactorMinimo)
    if (f.higrometria == higrometria) fila = &f;
  if (!fila) throw ErrorComplemento("Clase de higrometría desconocida: '" + higrometria + "'");
  std::size_t zona = kZonas.size();
  for (std::size_t i = 0; i < kZonas.size(); ++i)
    if (kZonas[i] == zonaClimaticaInvierno) zona = i;
  if (zona == kZonas.size()) throw ErrorComplemento("Zona climática de invierno desconocida: '" + zonaClimaticaInvierno + "'");
  // Class higrometria4 in zone D takes column 4 of its row, which gives 0.75.
  f_RSI_min = fila->porZona[zona];

  const auto cerramiento = cerramientoTESK.lock();
  if (!cerramiento) throw ErrorComplemento("Condensaciones superficiales de " + nombre.str() + ": el cerramiento ya no existe");
  const comun::Valor U = cerramiento->U();
  if (!U.esNumero() || U.esBooleano())
    throw ErrorComplemento(modelosBase::lineaRechazo(
        comun::traducidoCon("Condensaciones superficiales de {}", {comun::valorMostrado(nombre)}), "U",
        comun::motivoNoNumero(U)));
  // With a minimum of 0.75, a U of 0.8 gives 0.80 and passes, while a U of 1.0 gives exactly 0.75
  // and does not.
  f_RSI = 1 - U.numero() * 0.25;
  cumpleCondSuperf = f_RSI > f_RSI_min;
}

}  // namespace interfazTesk
