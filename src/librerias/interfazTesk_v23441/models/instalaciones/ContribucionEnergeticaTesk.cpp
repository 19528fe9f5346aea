// The host array of an energy contribution.

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "tesk/filas/instalaciones.h"

namespace interfazTesk {

using comun::Lista;
using comun::Valor;
using FilaContribucion = tesk::filas::Contribucion;

namespace {

// The order here is the cell order of the generation block: export appends the cells in this
// sequence and import stores cell i in the field with name i. Moving a name swaps energies in both
// directions, and kEnergiasLeidas must stay within the five names because it indexes this array.
const char* const kEnergias[] = {"energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal", "frioRecuperado",
                                 "energiaConsumida"};
const char* const kPorcentajes[] = {"porcACS", "porcCal", "porcRef"};

bool esCero(const Valor& v) { return v == Valor(0.0); }
// A missing fuel may be held as none or as "", and export treats both alike.
bool sinCombustible(const Valor& v) { return v.esNada() || v == Valor(""); }

}  // namespace

Valor ContribucionEnergetica::exportarAAplicacionTesk() const {
  const bool renovable = checkRenovable();
  const bool generacion = checkGeneracionElectricidad();
  Lista porcentajes;
  for (const char* campo : kPorcentajes) {
    const Valor v = valor(campo);
    // With the renewable flag off the three cells are blank. With it on, shares of 60, 0 and 0
    // give the text of 60 followed by two "".
    porcentajes.push_back(!renovable || esCero(v) ? Valor("") : textoTesk(v));
  }
  // A constant fourth cell, which import does not read.
  porcentajes.emplace_back(false);
  Lista energias;
  // A fuel alone is enough to open the block. With a fuel set and 1234.56 generated as the sole
  // energy, the cells are "1234.6", four "" and the fuel.
  const bool conBloque = generacion || !sinCombustible(combustible);
  for (const char* campo : kEnergias) {
    const Valor v = valor(campo);
    energias.push_back(!conBloque || esCero(v) ? Valor("") : Valor(comun::formato::conDecimales(v.numero(), 1)));
  }
  energias.push_back(sinCombustible(combustible) ? Valor("") : combustible);
  Lista marcas(2);
  marcas[FilaContribucion::kRenovable] = Valor(renovable);
  marcas[FilaContribucion::kGeneracion] = Valor(generacion);
  Lista fila(FilaContribucion::kPosiciones);
  fila[FilaContribucion::kNombre] = nombre;
  fila[FilaContribucion::kTipo] = tipoInstalacion();
  fila[FilaContribucion::kPorcentajes] = Valor::lista(std::move(porcentajes));
  fila[FilaContribucion::kEnergias] = Valor::lista(std::move(energias));
  fila[FilaContribucion::kMarcas] = Valor::lista(std::move(marcas));
  // Written through back(), so this depends on the zone being the last of the kPosiciones cells.
  fila.back() = nombreZona();  // FilaContribucion::kZona
  return Valor::lista(std::move(fila));
}

// Fields of a block whose flag is off keep the values they had before the call.
void ContribucionEnergetica::importarDeTesk(const Valor& datos) {
  const Valor& array = guardarDatosOriginalTesk(datos);
  // Taken once, before nombre is overwritten, and passed to the cell readers as the subject of
  // their messages.
  const std::string quien = descripcion();
  nombre = celdaTesk(array, FilaContribucion::kNombre, quien);
  const Valor& renovable = celdaTesk(array, FilaContribucion::kPorcentajes, quien);
  const Valor& banderas = celdaTesk(array, FilaContribucion::kMarcas, quien);
  // The blank test comes first so that "" becomes 0.0 instead of reaching the number parser. The
  // path locates a nested cell within the whole row.
  const auto cantidad = [&](const Valor& lista, std::size_t i, const std::string& ruta) {
    return celdaTesk(lista, i, quien, ruta) == Valor("") ? 0.0 : numeroTesk(lista, i, quien, ruta);
  };
  const std::string rutaMarcas = rutaCelda("", FilaContribucion::kMarcas), rutaEnergias = rutaCelda("", FilaContribucion::kEnergias);
  if (celdaTesk(banderas, FilaContribucion::kRenovable, quien, rutaMarcas).verdad())
    for (std::size_t i = 0; i < std::size(kPorcentajes); ++i)
      asignar(kPorcentajes[i], Valor(cantidad(renovable, i, rutaCelda("", FilaContribucion::kPorcentajes))));
  if (celdaTesk(banderas, FilaContribucion::kGeneracion, quien, rutaMarcas).verdad()) {
    const Valor& generacion = celdaTesk(array, FilaContribucion::kEnergias, quien);
    for (std::size_t i = 0; i < FilaContribucion::kEnergiasLeidas; ++i) asignar(kEnergias[i], Valor(cantidad(generacion, i, rutaEnergias)));
    const Valor& c = celdaTesk(generacion, FilaContribucion::kCombustible, quien, rutaEnergias);
    // Blank turns back into none, which export writes as "" again, so a missing fuel survives a
    // round trip.
    combustible = c == Valor("") ? Valor() : c;
  }
}

}  // namespace interfazTesk
