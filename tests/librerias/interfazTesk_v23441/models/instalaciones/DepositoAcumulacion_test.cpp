// Hot-water tanks: defaults and limits per mode, the heat-loss coefficient, the temperature check and
// the link to the generator.

#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../declaracionModelos.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::conErrores;

// Checks the three ways of describing a tank: known, estimated and default. They share one
// registry and the temperature check but differ in default temperatures, limits and the source of
// the heat-loss coefficient. The known mode rounds a given coefficient, while the other two derive
// it from volume and multiplier, the estimated one also from its insulation. Bad data shows up
// twice, as field errors when validated and as an exception when the coefficient is asked for.
class Depositos : public pruebas::EntornoInstalaciones {};

TEST_F(Depositos, TemperaturasPorModo) {
  const auto conocido = DepositoAcumulacionConocido::crear();
  const auto estimado = DepositoAcumulacionEstimado::crear();
  const auto defecto = DepositoAcumulacionDefecto::crear();
  EXPECT_EQ(std::make_pair(conocido->temperaturaAlta, conocido->temperaturaBaja),
            std::make_pair(Valor(62.0), Valor(58.0)));
  for (const DepositoAcumulacion* d :
       {static_cast<DepositoAcumulacion*>(estimado.get()), static_cast<DepositoAcumulacion*>(defecto.get())})
    EXPECT_EQ(std::make_pair(d->temperaturaAlta, d->temperaturaBaja), std::make_pair(Valor(80.0), Valor(60.0)));
  // The same 150 is beyond the limit of the known mode but accepted by the estimated one.
  conocido->temperaturaAlta = 150.0;
  estimado->temperaturaAlta = 150.0;
  EXPECT_TRUE(conErrores(*conocido, "temperaturaAlta"));
  EXPECT_FALSE(conErrores(*estimado, "temperaturaAlta"));
  // The derived classes keep their objects in the base's registry, so counting on the base finds
  // all three tanks.
  EXPECT_TRUE(DepositoAcumulacion::clase().tieneRegistroPropio());
  EXPECT_FALSE(DepositoAcumulacionEstimado::clase().tieneRegistroPropio());
  EXPECT_EQ(DepositoAcumulacion::objects().count(), 3u);
  EXPECT_EQ(DepositoAcumulacionEstimado::clase().buscarCampo("volumen")->definicion.etiqueta, "Volumen (l)");
}

TEST_F(Depositos, CoeficienteUA) {
  const auto defecto = DepositoAcumulacionDefecto::crear();
  defecto->volumen = 200.0;
  defecto->multiplicador = 1.0;
  // With a radius of 0.5 m, 200 l give 1.5708 m² of ends and 0.8 m² of side: 2.1875 × 2.3708 =
  // 5.186, rounded to one decimal.
  EXPECT_EQ(defecto->uA(), 5.2);
  defecto->volumen = 1000.0;
  // The radius stays at 0.5 m and the side grows to 4 m²: 2.1875 × 5.5708 = 12.19.
  EXPECT_EQ(defecto->uA(), 12.2);
  defecto->volumen = 200.0;
  defecto->multiplicador = 2.0;
  EXPECT_EQ(defecto->uA(), 10.4);  // 2 × 5.186…, rounded after doubling

  const auto estimado = DepositoAcumulacionEstimado::crear();
  estimado->volumen = 200.0;
  estimado->multiplicador = 1.0;
  estimado->espesorAislamiento = 0.05;
  const std::pair<const char*, double> tabla[] = {
      {"Poliuretano Rígido", 0.9}, {"Espuma de Polietileno", 1.7}, {"Silicato de Calcio", 2.6}};
  // Volume and thickness stay fixed, so the differences come from the insulation type alone.
  for (const auto& [tipo, uA] : tabla) {
    estimado->tipoAislamiento = Valor(tipo);
    EXPECT_EQ(estimado->uA(), uA) << tipo;
  }
  // Ends 2πr² = 1.5708 m² and side wall 2V/r = 4.8 m² for 1200 l (r = 0.5 m): 2.1875 × 6.3708 = 13.94.
  const auto grande = DepositoAcumulacionDefecto::crear();
  grande->volumen = 1200.0;
  grande->multiplicador = 1.0;
  EXPECT_EQ(grande->uA(), 13.9);

  const auto conocido = DepositoAcumulacionConocido::crear();
  conocido->uAConocida = 3.33;
  // No volume or insulation is set: the known coefficient is just rounded to one decimal.
  EXPECT_EQ(conocido->uA(), 3.3);
}

TEST_F(Depositos, DatosQueNoDanCoeficiente) {
  const auto g = CalderaConocida::crear({{"nombre", "Caldera ACS"}});
  const auto estimado = DepositoAcumulacionEstimado::crear();
  // The message must name the generator, so the tank is linked to one with a name.
  estimado->equipoGeneracion = g;
  estimado->volumen = 200.0;
  estimado->multiplicador = 1.0;
  estimado->espesorAislamiento = 0.05;
  estimado->tipoAislamiento = Valor("Corcho");
  EXPECT_TRUE(conErrores(*estimado, "tipoAislamiento"));
  // A try block instead of EXPECT_THROW, since the text must hold both the unknown insulation and
  // the generator's name.
  try {
    estimado->uA();
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Corcho"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("«Caldera ACS»"), std::string::npos) << e.what();
  }
  // A valid insulation is put back first, so that the thickness is the remaining cause of the
  // errors below.
  estimado->tipoAislamiento = Valor("Lana Mineral");
  estimado->espesorAislamiento = 0.0;
  EXPECT_THROW(estimado->uA(), comun::ErrorComplemento);
  EXPECT_TRUE(conErrores(*estimado, "espesorAislamiento"));
  estimado->espesorAislamiento = Valor();
  EXPECT_THROW(estimado->uA(), comun::ErrorComplemento);
}

TEST_F(Depositos, TemperaturaAltaSobreLaBaja) {
  const auto d = DepositoAcumulacionDefecto::crear();
  const struct {
    Valor alta, baja;
    std::vector<std::string> mensajes;
  } tabla[] = {
      {60.0, 60.0, {"La temperatura alta (ºC) debe ser superior a la temperatura baja (ºC)"}},
      {80.0, 60.0, {}},
  };
  // The comparison is strict: 60 over 60 is refused, 80 over 60 passes.
  for (const auto& c : tabla) {
    d->temperaturaAlta = c.alta;
    d->temperaturaBaja = c.baja;
    EXPECT_EQ(d->validador_temperaturaAlta({}), c.mensajes) << c.alta.repr();
  }
  // A missing high temperature gives only its own generic message.
  d->temperaturaAlta = Valor();
  EXPECT_EQ(d->validador_temperaturaAlta({}), d->getListaErroresDeDescriptor("temperaturaAlta"));
  EXPECT_EQ(d->validador_temperaturaAlta({}).size(), 1u);
  // With the low temperature missing there is nothing to compare, so the high one gets no error;
  // the gap is reported on temperaturaBaja.
  d->temperaturaAlta = 80.0;
  d->temperaturaBaja = Valor();
  EXPECT_TRUE(d->validador_temperaturaAlta({}).empty());
  EXPECT_TRUE(conErrores(*d, "temperaturaBaja"));
}

TEST_F(Depositos, UnoPorGenerador) {
  const auto g = CalderaConocida::crear();
  EXPECT_EQ(g->depositoAcumulacion(), nullptr);
  const auto d = DepositoAcumulacionConocido::crear();
  d->equipoGeneracion = g;
  // Setting the tank's link is enough: the generator finds its tank through the inverse relation.
  EXPECT_EQ(g->depositoAcumulacion(), d);
  EXPECT_TRUE(d->datosOriginalTesk.esLista());
}

}  // namespace
}  // namespace interfazTesk
