/*
 * Loads monthly climate records from fixture rows and answers which twelve radiation values belong
 * to an orientation. Tables of names and member pointers drive the work: the same table registers
 * the attributes of a class, fills them in crear and, for the series, finds them by name. A series
 * member yields numbers only once it refers to a ValoresMensuales; valores makes that test and
 * radiacionPorOrientacion builds on it, substituting other series for a missing east or north-east
 * one.
 */
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"

#include <utility>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/registrosFixture.h"
#include "tesk/traduccion.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

namespace {

using MesDe = Valor ValoresMensuales::*;
// The order is part of the contract: crear matches list positions to it and array returns the
// months in it, so January must stay first.
constexpr std::pair<const char*, MesDe> meses[] = {
    {"enero", &ValoresMensuales::enero},       {"febrero", &ValoresMensuales::febrero},
    {"marzo", &ValoresMensuales::marzo},       {"abril", &ValoresMensuales::abril},
    {"mayo", &ValoresMensuales::mayo},         {"junio", &ValoresMensuales::junio},
    {"julio", &ValoresMensuales::julio},       {"agosto", &ValoresMensuales::agosto},
    {"septiembre", &ValoresMensuales::septiembre}, {"octubre", &ValoresMensuales::octubre},
    {"noviembre", &ValoresMensuales::noviembre}, {"diciembre", &ValoresMensuales::diciembre},
};

using MiembroClima = Valor Clima::*;
constexpr std::pair<const char*, MiembroClima> identificacion[] = {
    {"municipio", &Clima::municipio}, {"codigoPais", &Clima::codigoPais}, {"zona", &Clima::zona}};
// Must hold at least as many entries as the array in nombresSeries, which copies the names by
// index; a series added here also needs that size raised, or its name is left out there.
constexpr std::pair<const char*, MiembroClima> series[] = {
    {"monthlyAverageTemperature", &Clima::monthlyAverageTemperature},
    {"heatingDegreeHours", &Clima::heatingDegreeHours},
    {"coolingDegreeHours", &Clima::coolingDegreeHours},
    {"groundTemperature", &Clima::groundTemperature},
    {"horizontalSolarRadiation", &Clima::horizontalSolarRadiation},
    {"noCoolingDegreeHours", &Clima::noCoolingDegreeHours},
    {"noHeatingDegreeHours", &Clima::noHeatingDegreeHours},
    {"southSolarRadiation", &Clima::southSolarRadiation},
    {"southWestSolarRadiation", &Clima::southWestSolarRadiation},
    {"westSolarRadiation", &Clima::westSolarRadiation},
    {"northSolarRadiation", &Clima::northSolarRadiation},
    {"northWestSolarRadiation", &Clima::northWestSolarRadiation},
    {"northEastSolarRadiation", &Clima::northEastSolarRadiation},
    {"eastSolarRadiation", &Clima::eastSolarRadiation},
    {"southEastSolarRadiation", &Clima::southEastSolarRadiation},
};
// Registered and filled like the series, but kept apart so that serie and nombresSeries do not
// offer them.
constexpr std::pair<const char*, MiembroClima> metadatos[] = {
    {"nombreArchivoEPW", &Clima::nombreArchivoEPW},
    {"regionMundo", &Clima::regionMundo},
    {"estado", &Clima::estado},
    {"estadoEPW", &Clima::estadoEPW},
    {"origenDatosEPW", &Clima::origenDatosEPW},
    {"codigoEstacionMeteorologicaEPW", &Clima::codigoEstacionMeteorologicaEPW},
    {"latitud", &Clima::latitud},
    {"longitud", &Clima::longitud},
    {"zonaHoraria", &Clima::zonaHoraria},
    {"altitud", &Clima::altitud},
};

// Orientation of the host → the series read.
constexpr std::pair<std::string_view, MiembroClima> orientaciones[] = {
    {"Sur", &Clima::southSolarRadiation},      {"SO", &Clima::southWestSolarRadiation},
    {"SE", &Clima::southEastSolarRadiation},   {"Este", &Clima::eastSolarRadiation},
    {"Oeste", &Clima::westSolarRadiation},     {"Norte", &Clima::northSolarRadiation},
    {"NE", &Clima::northEastSolarRadiation},   {"NO", &Clima::northWestSolarRadiation},
    {"Techo", &Clima::horizontalSolarRadiation}, {"Cubierta", &Clima::horizontalSolarRadiation},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// ValoresMensuales

const Clase& ValoresMensuales::clase() {
  static const Clase c(Clase::Tipo<ValoresMensuales>{}, "ValoresMensuales", {&Model::clase()}, [](Clase& c) {
    c.registroPropio().atributo("idQTL", &ValoresMensuales::idQTL);
    for (const auto& [nombre, miembro] : meses) c.atributo(nombre, miembro);
  });
  return c;
}

std::shared_ptr<ValoresMensuales> ValoresMensuales::crear(const Valor& idQTL, const Valor& fields) {
  return construirRegistro<ValoresMensuales>([&](ValoresMensuales& v) {
    v.idQTL = idQTL;
    if (fields.esDiccionario()) {
      for (const auto& [nombre, miembro] : meses) v.*miembro = leerCampo(fields, nombre);
    } else if (fields.esLista()) {
      // Entries after the twelfth are ignored. A shorter list throws at its first missing
      // position: with eleven values that is position 11, diciembre.
      for (std::size_t i = 0; i < std::size(meses); ++i) {
        if (i >= fields.tamano())
          throw ErrorComplemento("la lista de valores mensuales no tiene la posición " + std::to_string(i) + " (" +
                                 meses[i].first + ")");
        v.*meses[i].second = fields[static_cast<long>(i)];
      }
    }
  });
}

// Stops at the first month without a number, so a caller gets either twelve values or an
// exception, not a partial list.
std::vector<double> ValoresMensuales::array() const {
  std::vector<double> r;
  for (const auto& [nombre, miembro] : meses) {
    const Valor& v = this->*miembro;
    if (!v.esNumero())
      throw ErrorComplemento("La serie mensual " + idQTL.str() + " no tiene un número en " + nombre);
    r.push_back(v.numero());
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// Clima

const Clase& Clima::clase() {
  static const Clase c(Clase::Tipo<Clima>{}, "Clima", {&Model::clase()}, [](Clase& c) {
    c.registroPropio().atributo("id", &Clima::id);
    for (const auto& [nombre, miembro] : identificacion) c.atributo(nombre, miembro);
    for (const auto& [nombre, miembro] : series) c.atributo(nombre, miembro);
    for (const auto& [nombre, miembro] : metadatos) c.atributo(nombre, miembro);
  });
  return c;
}

const std::array<std::string_view, 15>& Clima::nombresSeries() {
  // Filled once, on the first call. The views point to the string literals of the table, so they
  // stay valid for the whole run.
  static const std::array<std::string_view, 15> nombres = [] {
    std::array<std::string_view, 15> n;
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = series[i].first;
    return n;
  }();
  return nombres;
}

// Returns the member itself, not a copy, so a caller can replace a key with a record through it.
// Only names in the series table are found; another attribute such as municipio throws.
Valor& Clima::serie(std::string_view nombre) {
  for (const auto& [n, miembro] : series)
    if (n == nombre) return this->*miembro;
  throw ErrorComplemento("El clima no tiene la serie " + std::string(nombre));
}

std::shared_ptr<Clima> Clima::crear(const Valor& id, const Valor& fields) {
  // The key comes from its own argument, while the other members are read from the row under their
  // table names.
  return construirRegistro<Clima>([&](Clima& c) {
    c.id = id;
    for (const auto& [nombre, miembro] : identificacion) c.*miembro = leerCampo(fields, nombre);
    for (const auto& [nombre, miembro] : series) c.*miembro = leerCampo(fields, nombre);
    for (const auto& [nombre, miembro] : metadatos) c.*miembro = leerCampo(fields, nombre);
  });
}

std::string Clima::repr() const {
  return tesk::traducir("Clima:") + id.str() + " - " + codigoPais.str() + " - " + municipio.str();
}

// Null both when the value holds no object, as with a key not yet linked, and when the object is
// of another class. Otherwise the caller shares ownership of the record.
std::shared_ptr<ValoresMensuales> Clima::valores(const Valor& serie) {
  return serie.esObjeto() ? std::dynamic_pointer_cast<ValoresMensuales>(serie.objeto()) : nullptr;
}

std::vector<double> Clima::radiacionPorOrientacion(std::string_view orientacionTESK) const {
  const MiembroClima* miembro = nullptr;
  // The loop variable must stay a reference: miembro keeps the address of the table entry and is
  // used after the loop, where the address of a copy would dangle.
  for (const auto& [nombre, m] : orientaciones)
    if (nombre == orientacionTESK) miembro = &m;
  if (!miembro) throw ErrorComplemento("Orientación desconocida: «" + std::string(orientacionTESK) + "»");

  // Reads a series that has to be there: a missing record throws with the municipality and series
  // name, and a month without a number throws from array.
  const auto requerida = [&](MiembroClima m, std::string_view nombreSerie) {
    auto v = valores(this->*m);
    if (!v)
      throw ErrorComplemento("El clima " + municipio.str() + " no tiene la serie " + std::string(nombreSerie));
    return v->array();
  };
  // Finds the series name for the error text by comparing member pointers.
  const auto nombreDe = [](MiembroClima m) -> std::string_view {
    for (const auto& [nombre, s] : series)
      if (s == m) return nombre;
    return {};
  };
  // Substitution depends only on the record being absent. A record that exists but lacks a number
  // in some month is not replaced; it throws below.
  if (!valores(this->**miembro)) {
    if (orientacionTESK == "Este") return requerida(&Clima::westSolarRadiation, "westSolarRadiation");
    if (orientacionTESK == "NE") {
      const auto norte = requerida(&Clima::northSolarRadiation, "northSolarRadiation");
      const auto oeste = requerida(&Clima::westSolarRadiation, "westSolarRadiation");
      std::vector<double> r;
      // Month by month mean: 40 from the north and 100 from the west give 70. Both series must
      // exist, and the east one is not consulted.
      for (std::size_t i = 0; i < norte.size(); ++i) r.push_back((norte[i] + oeste[i]) / 2.0);
      return r;
    }
  }
  // Reached with the orientation's own series present, or missing with no substitute, in which
  // case this call throws.
  return requerida(*miembro, nombreDe(*miembro));
}

}  // namespace interfazTesk::iso52016
