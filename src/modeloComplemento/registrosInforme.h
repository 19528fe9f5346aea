#pragma once
// The report's data: the building before the works, the plan by level and the measures rated one
// at a time, as the add-on's project fills them (Proyecto::datosInforme) and the report reads them.
// Their JSON form and the check of what every reader relies on are the report's
// (informe/datosInforme.h).

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "complemento/precios.h"
#include "complemento/tiposIntervencion.h"
#include "modeloComplemento/planNiveles.h"
#include "modeloComplemento/puntosConjuntos.h"

namespace generadorInforme {


// A mapping that keeps the order in which its entries were added. A key is found through an index of
// the entries' positions (open addressing on the key's hash, at least twice as many slots as entries),
// so adding and finding cost the same however many entries there are. `Igual` compares two keys.
template <class T, class Igual = std::equal_to<std::string_view>>
class MapaOrdenado {
public:
  using Entrada = std::pair<std::string, T>;

  const T* buscar(std::string_view clave) const {
    const size_t p = posicion(clave);
    return p == npos ? nullptr : &entradas_[p].second;
  }
  // The entry of `clave` takes `valor`; a new key goes last.
  void poner(std::string clave, T valor) {
    if (const size_t p = posicion(clave); p != npos) {
      entradas_[p].second = std::move(valor);
      return;
    }
    entradas_.emplace_back(std::move(clave), std::move(valor));
    if (2 * entradas_.size() > indice_.size())
      reindexar();
    else
      indexar(entradas_.size() - 1);
  }
  bool empty() const { return entradas_.empty(); }
  size_t size() const { return entradas_.size(); }
  auto begin() const { return entradas_.begin(); }
  auto end() const { return entradas_.end(); }

private:
  static constexpr size_t npos = static_cast<size_t>(-1);
  static size_t hash(std::string_view clave) { return std::hash<std::string_view>{}(clave); }
  size_t posicion(std::string_view clave) const {
    if (indice_.empty()) return npos;
    const size_t mascara = indice_.size() - 1;
    for (size_t i = hash(clave) & mascara; indice_[i]; i = (i + 1) & mascara)
      if (Igual{}(entradas_[indice_[i] - 1].first, clave)) return indice_[i] - 1;
    return npos;
  }
  void indexar(size_t p) {
    const size_t mascara = indice_.size() - 1;
    size_t i = hash(entradas_[p].first) & mascara;
    while (indice_[i]) i = (i + 1) & mascara;
    indice_[i] = static_cast<std::uint32_t>(p + 1);
  }
  void reindexar() {
    indice_.assign(std::bit_ceil(std::max<size_t>(8, 4 * entradas_.size())), 0);
    for (size_t p = 0; p < entradas_.size(); ++p) indexar(p);
  }

  std::vector<Entrada> entradas_;
  std::vector<std::uint32_t> indice_;  // an entry's position + 1; 0: free
};

// The building as the report's identification block, its summary and its footer name it, every row
// from the interface project, as the report shows it (a none as "", a postal code held as a number
// without decimals).
struct DatosAdministrativosInforme {
  std::string nombre;
  std::string direccion;
  std::string municipio;
  std::string codigoPostal;
  std::string provincia;
  std::string comunidadAutonoma;
  std::string zonaClimatica;
  std::string anyoConstruccion;
  std::string normativaVigente;      // the host's text ("C.T.E.", "Anterior" …)
  std::string referenciaCatastral;   // the first of the list
  std::string procedimiento;         // the host's version
  std::string foto;                  // the photograph as Base64 text; empty: none
  bool operator==(const DatosAdministrativosInforme&) const = default;
};

// The four indicators with their letters ("No calificable" when one cannot be rated) and limits;
// left unset, a value is 0.0 and its letter "F".
struct Calificaciones {
  double enPrimNoRen = 0.0;
  std::string enPrimNoRenNota = "F";
  std::vector<double> enPrimNoRenLimites;
  double emisiones = 0.0;
  std::string emisionesNota = "F";
  std::vector<double> emisionesLimites;
  double ddaCal = 0.0;
  std::string ddaCalNota = "F";
  std::vector<double> ddaCalLimites;
  double ddaRef = 0.0;
  std::string ddaRefNota = "F";
  std::vector<double> ddaRefLimites;
};

struct ElementoCerramiento {
  std::string tipo;  // "Fachada", "Cubierta", "Suelo", "Partición Interior"
  double U = 0.0;
};

struct ElementoHueco {
  std::string cerramiento;
  double U = 0.0;
};

struct ElementoPuenteTermico {
  std::string cerramiento;
  double transmitanciaTermicaLineal = 0.0;
  double longitud = 0.0;
};

struct ListadosElementos {
  MapaOrdenado<ElementoCerramiento> listadoCerramientos;
  MapaOrdenado<ElementoHueco> listadoHuecos;
  MapaOrdenado<ElementoPuenteTermico> listadoPT;
};

struct EdificioOriginal : Calificaciones, ListadosElementos {
  // Final energy of the building before the works (the first renewable measure of a level is
  // measured against it); absent: its coverage is 0.0.
  std::optional<double> enFinalACS, enFinalCal, enFinalRef;
};

// A measure's kind of intervention: one the add-on gives, or the text of data made otherwise (older
// data, fixtures), kept as it came.
using Intervencion = std::variant<std::string, complemento::TipoIntervencion>;

struct RegistroMedida {
  std::string nombre;
  std::string tipo;
  Intervencion tipoIntervencion;  // in the JSON form its source text
  double presupuestoMedida = 0.0;
  double superficie = 0.0;
  std::optional<complemento::precios::Unidad> unidadSuperficie;  // of `superficie` (none in older data)
  double ratioCosteSuperficie = 0.0;
  std::string rangoCoste;
  std::vector<complemento::precios::Partida> partidas;  // the unit-price lines (none in older data)
  // In a level's measures these may be null (an empty cell); in the separate sets they may not.
  std::optional<double> enPrimNoRen, emisiones, ddaCal, ddaRef;
  std::optional<double> porcEnPrimNoRen, porcEmisiones, porcDdaCal, porcDdaRef;
  std::string enPrimNoRenNota, emisionesNota, ddaCalNota, ddaRefNota;
  std::vector<double> enPrimNoRenLimites, emisionesLimites, ddaCalLimites, ddaRefLimites;
  bool esRenovable = false;
  double enFinalACS = 0.0;
  double enFinalCal = 0.0;
  double enFinalRef = 0.0;
  std::optional<double> energiaElectricaGenerada;

  // The twelve rating entries (a null value as 0).
  Calificaciones calificaciones() const {
    return Calificaciones{enPrimNoRen.value_or(0.0), enPrimNoRenNota, enPrimNoRenLimites,
                          emisiones.value_or(0.0),   emisionesNota,   emisionesLimites,
                          ddaCal.value_or(0.0),      ddaCalNota,      ddaCalLimites,
                          ddaRef.value_or(0.0),      ddaRefNota,      ddaRefLimites};
  }
};

// Final energy by service ("ACS", "Cal", "Ref") and vector ("Electricidad", "GasNatural", others).
using VectorEnergetico = MapaOrdenado<MapaOrdenado<double>>;

struct Nivel : ListadosElementos {
  std::map<double, RegistroMedida> listadoMedidas;  // ascending keys; the last one rates the level
  bool tieneEnergiaRenovable = false;
  VectorEnergetico vectorEnergetico;
  VectorEnergetico vectorEnergeticoAhorros;
  // years: its cost over its yearly energy-cost saving less its yearly maintenance (the host's simple
  // payback of a set); none without a net saving
  std::optional<double> retornoInversion;
};

struct ConjuntoPorSeparado {
  std::string nombre;  // shown nowhere
  RegistroMedida medida;
  std::optional<double> nivel;  // the key of the level whose set holds the measure; none: no level's
};

struct Datos {
  DatosAdministrativosInforme datosAdministrativos;
  EdificioOriginal datosEdificioOriginal;
  std::map<double, Nivel> diccEscenarios;  // by level key, numerically (30 == 30.0)
  std::vector<ConjuntoPorSeparado> diccConjuntosPorSeparado;
  // The status of each of the three levels of the generation that made the plan, and the cost–saving
  // chart of its search; none when the levels are not a generation's (the host's own sets).
  std::optional<externos::plan::Niveles> planNiveles;
  std::optional<externos::escenarios::PuntosConjuntos> graficaConjuntos;
};

}  // namespace generadorInforme
