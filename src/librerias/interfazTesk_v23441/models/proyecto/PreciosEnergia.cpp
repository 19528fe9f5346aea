/*
 * Keeps a project's energy prices, yearly increase and interest rate as ten optional values and
 * moves them between the model and the host's list of texts. One table pairs each value with its
 * field name and, for the eight prices, the host's fuel text. The completeness checks, the
 * defaults, the fuel dictionary and both directions of the host exchange walk that table, so its
 * order is also the order of the host's positions. The import reads datosOriginalTesk, which has
 * to be set beforehand, and the export builds a new list without touching it.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"

#include <iterator>

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {

using comun::_N;
using comun::Valor;
using namespace modelosBase;

// A function-local static is built on first use, so the base description exists before this one
// whatever order the program's files are initialised in.
const Clase& PreciosEnergia::clase() {
  static const Clase c(Clase::Tipo<PreciosEnergia>{}, "PreciosEnergia", {&Model::clase()}, [](Clase& c) {
    using P = PreciosEnergia;
    // A price of energy, €/kWh, optional.
    const auto precio = [](const char* etiqueta) {
      // A missing price is a legal state, the one completarPreciosEnergia later fills; 0.0 lies
      // inside the range and counts as a price.
      return FloatField().min(0.0).max(comun::limites::kPrecioEnergia).required(false).verbose_name(etiqueta);
    };
    // Each field name has to equal the campo text of its row in valoresPrecios:
    // listadoCombustiblesFaltaPrecio looks the field up by that text and uses the result without a
    // check.
    c.registroPropio()
        .campo("proyecto", &P::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("preciosEnergia"))
        .campo("precioGasNatural", &P::precioGasNatural, precio(_N("Precio Gas natural €/kWh")))
        .campo("precioGasoleo", &P::precioGasoleo, precio(_N("Precio Gasóleo €/kWh")))
        .campo("precioElectricidad", &P::precioElectricidad, precio(_N("Precio Electricidad €/kWh")))
        .campo("precioGLP", &P::precioGLP, precio(_N("Precio GLP €/kWh")))
        .campo("precioCarbon", &P::precioCarbon, precio(_N("Precio Carbón €/kWh")))
        .campo("precioBiocarburante", &P::precioBiocarburante, precio(_N("Precio Biocarburante €/kWh")))
        .campo("precioBiomasaNoDensificada", &P::precioBiomasaNoDensificada,
               precio(_N("Precio Biomasa no densificada €/kWh")))
        .campo("precioBiomasaDensificada", &P::precioBiomasaDensificada,
               precio(_N("Precio Biomasa densificada (pelets) €/kWh")))
        .campo("incrementoPrecioEnergia", &P::incrementoPrecioEnergia,
               FloatField()
                   .min(comun::limites::kTasaMinima)
                   .max(comun::limites::kTasaMaxima)
                   .required(false)
                   .verbose_name("Incremento precio energía (tanto por uno)"))
        .campo("tipoInteres", &P::tipoInteres,
               FloatField()
                   .min(comun::limites::kTasaMinima)
                   .max(comun::limites::kTasaMaxima)
                   .required(false)
                   .verbose_name("Tipo de interés (tanto por uno)"))
        .atributo("datosOriginalTesk", &P::datosOriginalTesk);
  });
  return c;
}

// Only the texts are stored here. The ten values stay missing until importarDeTesk reads the texts
// or completarPreciosEnergia supplies defaults.
std::shared_ptr<PreciosEnergia> PreciosEnergia::crear(std::optional<Valor> datosOriginalTesk) {
  auto p = nuevo<PreciosEnergia>();
  // The host's price texts are item 1 of its economic-analysis data.
  p->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAnalisisEnBlanco()[tesk::filas::DatosAnalisis::kPreciosEnergia];
  return p;
}

namespace {

// The ten values in declaration order, with the host's fuel text of the eight prices.
struct ValorPrecio {
  const char* campo;
  // A pointer to member lets one loop read or write the same value on whichever record it runs on.
  Valor PreciosEnergia::*miembro;
  // Null for the increase and the interest rate, which keeps them out of diccPreciosCombustibles.
  const char* combustible;
};
// The position of a row is part of the host's format: row 2 is electricity, so the import reads it
// from text 2 and the export writes it there. Moving a row shifts the exchanged texts and the
// defaults unless both follow.
constexpr ValorPrecio valoresPrecios[] = {
    {"precioGasNatural", &PreciosEnergia::precioGasNatural, "Gas Natural"},
    {"precioGasoleo", &PreciosEnergia::precioGasoleo, "Gasóleo-C"},
    {"precioElectricidad", &PreciosEnergia::precioElectricidad, "Electricidad"},
    {"precioGLP", &PreciosEnergia::precioGLP, "GLP"},
    {"precioCarbon", &PreciosEnergia::precioCarbon, "Carbón"},
    {"precioBiocarburante", &PreciosEnergia::precioBiocarburante, "Biocarburante"},
    {"precioBiomasaNoDensificada", &PreciosEnergia::precioBiomasaNoDensificada, "Biomasa/Renovable"},
    {"precioBiomasaDensificada", &PreciosEnergia::precioBiomasaDensificada, "BiomasaDens"},
    {"incrementoPrecioEnergia", &PreciosEnergia::incrementoPrecioEnergia, nullptr},
    {"tipoInteres", &PreciosEnergia::tipoInteres, nullptr},
};

}  // namespace

// The increase and the interest rate count as well, so eight known prices alone still give false.
bool PreciosEnergia::estanTodosPreciosEnergia() const {
  for (const auto& v : valoresPrecios)
    if ((this->*v.miembro).esNada()) return false;
  return true;
}

std::vector<std::string> PreciosEnergia::listadoCombustiblesFaltaPrecio() const {
  std::vector<std::string> r;
  // The increase and the interest rate are listed too when missing, although they are no fuels.
  for (const auto& v : valoresPrecios)
    if ((this->*v.miembro).esNada()) r.push_back(clase().buscarCampo(v.campo)->etiqueta());
  return r;
}

void PreciosEnergia::completarPreciosEnergia(const OpcionesCompletarPreciosEnergia& o) {
  // Must follow the row order of valoresPrecios, because the loop below pairs both arrays by
  // index.
  const double porDefecto[] = {
      o.precioGasNaturalPorDefecto,           o.precioGasoleoPorDefecto,
      o.precioElectricidadPorDefecto,         o.precioGLPPorDefecto,
      o.precioCarbonPorDefecto,               o.precioBiocarburantePorDefecto,
      o.precioBiomasaNoDensificadaPorDefecto, o.precioBiomasaDensificadaPorDefecto,
      o.incrementoPrecioEnergiaPorDefecto,    o.tipoInteresPorDefecto,
  };
  // Stops the build when a value is added to only one of the two arrays; it compares lengths, so
  // the order has to be kept by hand.
  static_assert(std::size(porDefecto) == std::size(valoresPrecios));
  // With GLP missing and coal at 0.0, the standard options set GLP to 0.08 and leave coal at 0.0.
  for (std::size_t i = 0; i < std::size(valoresPrecios); ++i)
    if ((this->*valoresPrecios[i].miembro).esNada()) this->*valoresPrecios[i].miembro = Valor(porDefecto[i]);
}

// A missing price keeps its key, so a reader has to test the value for none before calculating
// with it.
comun::Diccionario PreciosEnergia::diccPreciosCombustibles() const {
  comun::Diccionario r;
  for (const auto& v : valoresPrecios)
    if (v.combustible) r.asignar(Valor(v.combustible), this->*v.miembro);
  return r;
}

void PreciosEnergia::importarDeTesk() {
  for (std::size_t i = 0; i < std::size(valoresPrecios); ++i) {
    Valor& campo = this->*valoresPrecios[i].miembro;
    // A cell that spells no number (or is missing) is no price; one that is no finite number is refused.
    const Valor celda = datosOriginalTesk.esSecuencia() && i < datosOriginalTesk.tamano()
                            ? datosOriginalTesk[static_cast<long>(i)]
                            : Valor();
    const auto x = valorFlotanteSiLoEs(celda, "Precios de la energía, " + std::string(valoresPrecios[i].campo));
    // None overwrites an earlier value too: after a list of seven texts, positions 7 to 9 (dense
    // biomass, increase, interest rate) are missing even if they were filled before.
    campo = x ? Valor(*x) : Valor();
  }
}

Valor PreciosEnergia::exportarAAplicacionTesk() const {
  comun::Lista textos;
  for (const auto& v : valoresPrecios) {
    const Valor& precio = this->*v.miembro;
    // A missing value still takes its place as an empty text; skipping it would move every later
    // value one position forward. Values that are not floating-point are written with their own
    // text.
    textos.push_back(precio.esNada()       ? Valor("")
                     : precio.esFlotante() ? Valor(comun::formato::textoFlotante(precio.numero()))
                                           : Valor(precio.str()));
  }
  return Valor::lista(std::move(textos));
}

}  // namespace interfazTesk
