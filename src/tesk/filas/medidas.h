#pragma once
// The host's improvement measures as a measure set holds them (its `mejoras`): the envelope entries and
// the installations entry, lists the host reads by position. This header is the one place that knows
// the positions; the host's rating of a set and the add-on's measures name them.

#include <cstddef>
#include <optional>
#include <vector>

#include "comun/Valor.h"

namespace tesk::filas {

// A set's `mejoras`: the envelope entries, then the installations entry.
struct Mejoras {
  static constexpr long kEnvolvente = 0, kInstalaciones = 1;
  static constexpr std::size_t kPosiciones = 2;
};

// The installations entry: a name, the improved building's installation lists and whether they
// replace the building's.
struct EntradaInstalaciones {
  static constexpr long kNombre = 0, kListas = 1, kCambia = 2;
  static constexpr std::size_t kPosiciones = 3;
};

// An envelope entry: the measure's name, its kind label and the data of its kind (below).
struct EntradaMedida {
  static constexpr long kNombre = 0, kEtiqueta = 1, kDatos = 2;
  static constexpr std::size_t kPosiciones = 3;
};

// The kinds of measure an envelope entry names at kEtiqueta, as the host writes them.
enum class TipoMedida { Aislamiento, Huecos, PuentesTermicos };
struct EtiquetasMedida {
  static constexpr const char* kAislamiento = "Adición de Aislamiento Térmico";
  static constexpr const char* kHuecos = "Sustitución/mejora de Huecos";
  static constexpr const char* kPuentesTermicos = "Mejora de Puentes Térmicos";
};

// The data of an insulation entry. Which kinds it insulates (façades, roofs, floors; the interior
// partitions in a list of their own); whether it is given by the new U or by a thickness and a
// conductivity; whether it goes on the outside; the seven new bridge values; the elements chosen, if any.
// Positions 5 (false) and 9 (the empty text) are written fixed and read by no one.
struct DatosAislamiento {
  static constexpr long kFachadas = 0, kCubiertas = 1, kSuelos = 2, kPorU = 3, kPorEspesor = 4, kFija5 = 5,
                        kNuevaU = 6, kConductividad = 7, kEspesor = 8, kFija9 = 9, kPorExterior = 10,
                        kPuentes = 11, kParticiones = 12, kSeleccion = 13;
  // The partitions' list: any of them, the vertical ones, the upper and the lower horizontal ones.
  static constexpr long kAlgunaParticion = 0, kVerticales = 1, kHorizontalesSuperiores = 2,
                        kHorizontalesInferiores = 3;
  static constexpr std::size_t kPosiciones = 13, kPuentesNuevos = 7, kPosicionesParticiones = 4;
};

// The data of an openings entry: the orientations' ticks (the host's order: the skylights between
// south-east and west), then the glazing, air tightness, frame, double window and protection values,
// the host's fixed list and the openings chosen, if any.
struct DatosHuecos {
  static constexpr long kOrientaciones = 0, kCambiaVidrio = 1, kVidrioPorValores = 2, kUVidrio = 3,
                        kFactorSolar = 4, kLibreriaVidrios = 5, kCambiaPermeabilidad = 6, kClaseVentanasPorTipo = 7,
                        kClaseVentanas = 8, kPermeabilidadElegida = 9, kPermeabilidad = 10, kCambiaPorcentajeMarco = 11,
                        kPorcentajeMarco = 12, kCambiaMarco = 13, kMarcoPorValores = 14, kUMarco = 15,
                        kLibreriaMarcos = 16, kDobleVentana = 17, kTipoDobleVentana = 18, kProteccionSolar = 19,
                        kListaFija = 20, kSeleccion = 21;
  // The values read, before the fixed list.
  static constexpr std::size_t kPosiciones = 20, kOrientacionesTicks = 9;
};

// The data of a thermal-bridge entry: for each of the nine kinds of junction, whether it changes and
// its new ψ; a fixed false and empty text; the bridges chosen, if any, which the host's rating takes as
// [name, ψ] pairs.
struct DatosPuentesMedida {
  static constexpr std::size_t kTipos = 9;
  static constexpr long marca(std::size_t tipo) { return static_cast<long>(2 * tipo); }
  static constexpr long psi(std::size_t tipo) { return static_cast<long>(2 * tipo + 1); }
  static constexpr long kFija18 = 18, kFija19 = 19, kSeleccion = 20;
  static constexpr long kNombreElegido = 0, kPsiElegido = 1;
  static constexpr std::size_t kPosicionesElegido = 2;
  // A reader needs every tick, and the ψ of a ticked kind only: a list that ends after the last tick,
  // that kind unticked, is whole.
  static constexpr std::size_t kPosicionesMarcas = 17;
};

// The nine kinds of junction, in the order of a thermal-bridge entry's ticks. A bridge entry the add-on
// made may name its measure's kind of junction at kEtiqueta instead of kPuentesTermicos.
inline constexpr const char* kTiposPuenteMedida[DatosPuentesMedida::kTipos] = {
    "Pilar integrado en fachada", "Pilar en Esquina", "Contorno de hueco", "Caja de Persiana",
    "Encuentro de fachada con forjado", "Encuentro de fachada con voladizo", "Encuentro de fachada con cubierta",
    "Encuentro de fachada con suelo en contacto con el aire", "Encuentro de fachada con solera"};

// The kind of measure an entry's label names, exactly as written (a byte text by its cp1252 reading):
// one of EtiquetasMedida's, or a kind of junction for a thermal-bridge entry. None for anything else,
// which names no measure: the one reader of a label (the host's rating of a set, the add-on's import
// and the check of a host file).
std::optional<TipoMedida> tipoDeMedida(const comun::Valor& etiqueta);
// Every label tipoDeMedida takes, in the order above: what a refusal lists.
std::vector<comun::Valor> etiquetasMedida();

}  // namespace tesk::filas
