#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"

#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& PreciosEnergia::clase() {
  static const Clase c(Clase::Tipo<PreciosEnergia>{}, "PreciosEnergia", {&Model::clase()}, [](Clase& c) {
    using P = PreciosEnergia;
    c.registroPropio()
        .campo("proyecto", &P::proyecto, OneToOneField<Proyecto>().related_name("preciosEnergia"))
        .campo("precioGasNatural", &P::precioGasNatural,
               FloatField().required(false).verbose_name("Precio Gas natural €/kWh"))
        .campo("precioGasoleo", &P::precioGasoleo, FloatField().required(false).verbose_name("Precio Gasóleo €/kWh"))
        .campo("precioElectricidad", &P::precioElectricidad,
               FloatField().required(false).verbose_name("Precio Electricidad €/kWh"))
        .campo("precioGLP", &P::precioGLP, FloatField().required(false).verbose_name("Precio GLP €/kWh"))
        .campo("precioCarbon", &P::precioCarbon, FloatField().required(false).verbose_name("Precio Carbón €/kWh"))
        .campo("precioBiocarburante", &P::precioBiocarburante,
               FloatField().required(false).verbose_name("Precio Biocarburante €/kWh"))
        .campo("precioBiomasaNoDensificada", &P::precioBiomasaNoDensificada,
               FloatField().required(false).verbose_name("Precio Biomasa no densificada €/kWh"))
        .campo("precioBiomasaDensificada", &P::precioBiomasaDensificada,
               FloatField().required(false).verbose_name("Precio Biomasa densificada (pelets) €/kWh"))
        .campo("incrementoPrecioEnergia", &P::incrementoPrecioEnergia,
               FloatField().required(false).verbose_name("Incremento precio energía (tanto por uno)"))
        .campo("tipoInteres", &P::tipoInteres,
               FloatField().required(false).verbose_name("Tipo de interés (tanto por uno)"))
        .atributo("datosOriginalTesk", &P::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<PreciosEnergia> PreciosEnergia::crear(std::optional<Valor> datosOriginalTesk) {
  auto p = nuevo<PreciosEnergia>();
  // The host's price texts are item 1 of its economic-analysis data.
  p->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAnalisisEnBlanco()[1];
  return p;
}

void PreciosEnergia::completarPreciosEnergia(const OpcionesCompletarPreciosEnergia& o) {
  const std::pair<Valor PreciosEnergia::*, double> valores[] = {
      {&PreciosEnergia::precioGasNatural, o.precioGasNaturalPorDefecto},
      {&PreciosEnergia::precioGasoleo, o.precioGasoleoPorDefecto},
      {&PreciosEnergia::precioElectricidad, o.precioElectricidadPorDefecto},
      {&PreciosEnergia::precioGLP, o.precioGLPPorDefecto},
      {&PreciosEnergia::precioCarbon, o.precioCarbonPorDefecto},
      {&PreciosEnergia::precioBiocarburante, o.precioBiocarburantePorDefecto},
      {&PreciosEnergia::precioBiomasaNoDensificada, o.precioBiomasaNoDensificadaPorDefecto},
      {&PreciosEnergia::precioBiomasaDensificada, o.precioBiomasaDensificadaPorDefecto},
      {&PreciosEnergia::incrementoPrecioEnergia, o.incrementoPrecioEnergiaPorDefecto},
      {&PreciosEnergia::tipoInteres, o.tipoInteresPorDefecto},
  };
  for (const auto& [campo, porDefecto] : valores)
    if ((this->*campo).esNada()) this->*campo = Valor(porDefecto);
}

}  // namespace interfazTesk
