/*
 * Chooses the class name for a row of the host's auxiliary installation lists. Lighting is decided
 * by a mode text and primary air has a single class, while fans, pumps and towers go through a
 * Familia table that pairs each type text with a mode list and its class names. The rows of those
 * three hold positions, so the table's texts are searched in the host's option lists and the
 * positions found are compared with the row. The tables are built once and keep texts and list
 * functions, not positions.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/claseInstalacionAuxiliar.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/instalacionesAuxiliares.h"
#include "tesk/filas/opciones.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
namespace listados = tesk::Calculos::listadosWeb;
namespace filas = tesk::filas;
using FilasListado = filas::ListadoInstalaciones;

namespace {

using Listado = const Valor& (*)();

struct Modo {
  const char* texto;
  const char* clase;
};
// `modos` is the option list that the mode position of this type refers to; the two types of a
// family use different lists, so the same position can mean another mode.
struct TipoEquipo {
  const char* texto;
  Listado modos;
  std::vector<Modo> clases;
};
struct Familia {
  Listado tipos;
  std::vector<TipoEquipo> tiposEquipo;
};

// `conocida` appears under both types because a known unit has one class whatever its flow; the
// estimated classes differ by type.
Familia familia(Listado tipos, const char* caudalConstante, const char* variasVelocidades, const char* conocida,
                const char* estimada, const char* porEscalones, const char* porCurva) {
  const Listado constantes = &listados::listadoOpcionesConsumoBombasOVentiladores;
  const Listado variables = &listados::listadoOpcionesConsumoBombasOVentiladoresCaudalVariable;
  return {tipos,
          {{caudalConstante, constantes, {{"Conocido (Ensayado/justificado)", conocida}, {"Estimado", estimada}}},
           {variasVelocidades, variables,
            {{"Conocido (Ensayado/justificado)", conocida},
             {"Estimado por escalones", porEscalones},
             {"Estimado por curva", porCurva}}}}};
}

// Every number other than fans and pumps gives the towers, so the caller must first check the
// range and deal with lighting and primary air.
const Familia& familiaDeLista(int lista) {
  static const Familia ventiladores =
      familia(&listados::listadoOpcionesVentiladores, "Ventilador de caudal constante",
              "Ventilador de varias velocidades", "VentiladorConocido", "VentiladorEstimado",
              "VentiladorEstimadoPorEscalones", "VentiladorEstimadoPorCurva");
  static const Familia bombas =
      familia(&listados::listadoOpcionesBombas, "Bomba de caudal constante", "Bomba de varias velocidades",
              "BombaConocida", "BombaEstimada", "BombaEstimadaPorEscalones", "BombaEstimadaPorCurva");
  static const Familia torres =
      familia(&listados::listadoOpcionesTorreDeRefrigeracion, "Torre de refrigeración: 1 velocidad",
              "Torre de refrigeración: velocidad variable", "TorreRefrigeracionConocida",
              "TorreRefrigeracionEstimada", "TorreRefrigeracionEstimadaPorEscalones",
              "TorreRefrigeracionEstimadaPorCurva");
  return lista == FilasListado::kVentiladores ? ventiladores : lista == FilasListado::kBombas ? bombas : torres;
}

// Position of the first entry of the host list whose first item is `texto`; the host lists every
// text looked up here, so a missing one is an error.
Valor posicionEn(Listado listado, const char* texto) {
  const Valor& entradas = listado();
  for (std::size_t i = 0; i < entradas.tamano(); ++i) {
    const Valor& entrada = entradas[static_cast<long>(i)];
    constexpr long kOpcion = tesk::filas::Opcion::kOpcion;
    // The size is tested before the item is read, so an entry that is too short or no list is
    // passed over.
    if (entrada.esSecuencia() && entrada.tamano() > kOpcion && entrada[kOpcion] == Valor(texto))
      return Valor(static_cast<int>(i));
  }
  throw ErrorComplemento(std::string("La opción \"") + texto + "\" no está en la lista de opciones del host");
}

const Valor& celda(const Valor& fila, std::size_t posicion) {
  if (!fila.esSecuencia()) throw ErrorComplemento("la fila no es una lista: " + comun::valorMostrado(fila));
  if (posicion >= fila.tamano())
    throw ErrorComplemento("falta la celda [" + std::to_string(posicion) + "] en " + comun::valorMostrado(fila));
  return fila[static_cast<long>(posicion)];
}

}  // namespace

std::optional<std::string> claseInstalacionAuxiliar(int lista, const Valor& fila) {
  if (lista < FilasListado::kIluminacion || lista > FilasListado::kTorresRefrigeracion)
    throw ErrorComplemento("La lista " + std::to_string(lista) + " no es de instalaciones auxiliares (7 a 11)");
  if (lista == FilasListado::kIluminacion) {
    const Valor& modo = celda(fila, filas::FilaIluminacion::kModo);
    if (modo == Valor("Conocido(ensayado/justificado)")) return "IluminacionConocida";
    if (modo == Valor("Estimado")) return "IluminacionEstimada";
    return std::nullopt;
  }
  if (lista == FilasListado::kAirePrimario) {
    // Called for its check alone: a row without the name cell throws, though the class does not
    // depend on the value.
    celda(fila, filas::FilaAirePrimario::kNombre);
    return "AirePrimario";
  }
  // Both cells are read before the search, so a row without a mode throws even when its type
  // matches nothing.
  const Valor& tipo = celda(fila, filas::FilaEquipoElectrico::kTipo);
  const Valor& modo = celda(fila, filas::FilaEquipoElectrico::kModo);
  const Familia& f = familiaDeLista(lista);
  for (const TipoEquipo& t : f.tiposEquipo) {
    // If "Bomba de varias velocidades" is the second entry of the host list, its position is 1,
    // and a row holding 1 goes on to the variable-flow modes.
    if (!(tipo == posicionEn(f.tipos, t.texto))) continue;
    for (const Modo& m : t.clases)
      if (modo == posicionEn(t.modos, m.texto)) return m.clase;
    // The type matched but its modes did not; the search ends here because the other type has a
    // different position.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace interfazTesk
