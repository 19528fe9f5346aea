#pragma once
// Host module Calculos.listados: the host's locality service `Localizacion`, built from the table of
// municipalities with their climate zones in data/localidades.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"

namespace tesk::Calculos::listados {

// The municipality's 2019 zone as one of the host's twenty HE1 zones ("alpha1" … "E1"): an island alpha
// zone written "a3" or "α3" becomes "alpha3", and the "c" ending of an island variant is dropped ("A2c"
// gives "A2"). Any other text throws ErrorComplemento.
std::string zonaHE1(std::string_view zona2019);
// The simulator's own rules for the older classifications, from the HE1 zone (src/tesk/README.md):
// NBE zone "V" … "Z" by the winter letter; HE4 zone "I" … "V" by the summer number, with the Canary
// Islands in "V".
std::string zonaNBE(std::string_view zonaHE1);
std::string zonaHE4(std::string_view zonaHE1, bool canarias);

// One record of a CSV text into `campos` (whose strings are reused): fields split by commas, a quoted
// field may hold commas and doubled quotes. False when a quote is left open.
bool camposCsv(std::string_view linea, std::vector<std::string>& campos);

// The host's locality table read from a municipality file (CSV with the columns COD_PROV, NOMBRE_ACTUAL
// and ZC_CTE_2019, GD_I, GD_V, among others): a tuple with one entry per province in the host's order,
// each the tuple (province, rows), each row the tuple (name, HE1, NBE, HE4, winter degree-days, summer
// degree-days), in the file's order.
// A malformed file, an unknown province code or zone throws ErrorComplemento naming file and line.
comun::Valor leerTablaLocalidades(const std::filesystem::path& archivo);

// The table of carpetaDatos()/localidades/municipios_zonas_cte2019.csv, read once per process.
const comun::Valor& tablaLocalidades();

// Mean latitude (degrees) of the municipalities of a province of the host's table, read once per
// process from the same file; a province the host does not know throws ErrorComplemento.
double latitudMediaProvincia(const comun::Valor& provincia);

class Localizacion {
public:
  // Reads nothing: the table is read on the first call of listadoGeneral() in the process.
  Localizacion();

  // tablaLocalidades(): shared by every instance and read-only (tuples all the way down); a missing or
  // broken file throws ErrorComplemento.
  const comun::Valor& listadoGeneral() const;
  // A new dict: each of the host's provinces → the name of its capital as the condensation climate
  // table spells it ("Madrid " and "Ourense " with their blank, "Vitoria" for Álava).
  const comun::Valor diccionarioCapitalesDeProvincia;

  // A new list of (province, province) rows, in the host's order (the table's, which holds every
  // province, read or not).
  comun::Valor getListadoProvincias() const;
  // A new list with the rows of the province's municipalities; empty for a province the host does not
  // know.
  comun::Valor getLocalidadesDeProvincia(const comun::Valor& provincia) const;
  // The province's autonomous community ("Canarias" for Las Palmas and Santa Cruz de Tenerife); a
  // province the host does not know throws ErrorComplemento.
  comun::Valor getCCAA(const comun::Valor& provincia) const;
  // The NBE zone for a locality outside the table, from its HE1 zone by the table's own rule (zonaNBE);
  // a byte text is read as cp1252. Anything but one of the twenty HE1 zones throws ErrorComplemento
  // naming it.
  comun::Valor getCiudadRepresentativa(const comun::Valor& zonaHE1) const;
};

}  // namespace tesk::Calculos::listados
