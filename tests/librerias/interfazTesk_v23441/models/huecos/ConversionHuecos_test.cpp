// Conversion of estimated windows and doors into known openings, and duplication of openings.

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "entornoHuecos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::ErrorComplemento;
using comun::Valor;
using comun::formato::redondear;

// Adds nothing to the base fixture; it exists so that the tests are grouped under their own name.
class ConversionHuecos : public pruebas::EntornoHuecos {};

// Window "Simple" (5.778 / 0.819) with a metal frame (5.7), 20 % frame, double window.
TEST_F(ConversionHuecos, VentanaEstimadaPasaAConocidaConSusValoresYSusDispositivos) {
  // The opening is linked to a project, a façade and a set of measures, so the end of the test can
  // check that the known opening takes its place in all three lists.
  const auto conjunto = ConjuntoMedidaMejora::crear();
  auto opciones =
      enFachada({.porcMarco = 20.0, .tieneDobleVentana = true, .tipoVidrio = "Simple", .tipoMarco = "Metálico sin RPT"});
  opciones.conjunto = Valor(conjunto);
  const auto e = HuecoEstimado::crear(opciones);
  // Read before the conversion, since the estimated opening does not survive it.
  const double U = e->Uvidrio(), G = e->Gvidrio(), Um = e->Umarco();
  // These fields are set apart from the constructor's options; the conversion has to carry them
  // over too.
  e->CTE2020_HE1_ULimite = 1.8;
  e->CTE2020_cumpleHE1_ULimite = false;
  e->colorPersiana = "oscuro";
  const auto v = Voladizo::crear({.hueco = Valor(e)});
  const auto t = Toldo::crear({.hueco = Valor(e)});

  const auto k = e->convertirAHuecoConocido();
  // The known values are the effective ones rounded to five decimals. For the frame, 1 / (1 / 5.7
  // + 0.18) = 2.81343, where 0.18 is the term added by the double window.
  EXPECT_EQ(k->UvidrioConocido, Valor(redondear(U, 5)));
  EXPECT_EQ(k->GvidrioConocido, Valor(redondear(G, 5)));
  EXPECT_EQ(k->UmarcoConocido, Valor(2.81343));
  // The correction is already inside the stored values, so the flag must be cleared; left on, the
  // known opening would apply it again.
  EXPECT_EQ(k->tieneDobleVentana, Valor(false));
  EXPECT_NEAR(k->Uvidrio(), U, 5e-6);  // not corrected twice
  EXPECT_NEAR(k->Umarco(), Um, 5e-6);
  EXPECT_EQ(k->nombre, Valor("Ventana 1"));
  EXPECT_EQ(k->porcMarco, Valor(20.0));
  EXPECT_EQ(k->CTE2020_HE1_ULimite, Valor(1.8));
  EXPECT_EQ(k->CTE2020_cumpleHE1_ULimite, Valor(false));
  EXPECT_EQ(k->colorPersiana, Valor("oscuro"));
  // The devices are moved and not copied: the same objects now point to the known opening. They
  // have to be relinked before the estimated one is deleted, because deleting an opening deletes
  // what is still attached to it.
  EXPECT_EQ(k->inversoUnico<Voladizo>("voladizo"), v);
  EXPECT_EQ(k->inversoUnico<Toldo>("toldo"), t);
  EXPECT_EQ(v->hueco.get(), k);
  // The registry and each owner's list hold just the new opening, so the old one has left them
  // all.
  EXPECT_EQ(Hueco::objects().all<Hueco>(), std::vector<std::shared_ptr<Hueco>>{k});
  EXPECT_EQ(comoModelo(*proyecto).inversos<Hueco>("huecos"), std::vector<std::shared_ptr<Hueco>>{k});
  EXPECT_EQ(fachada->inversos<Hueco>("huecos"), std::vector<std::shared_ptr<Hueco>>{k});
  EXPECT_EQ(conjunto->inversos<Hueco>("huecos"), std::vector<std::shared_ptr<Hueco>>{k});
}

TEST_F(ConversionHuecos, PuertaTodaMarco) {
  const auto p = PuertaEstimada::crear(enFachada({.porcMarco = 100.0, .tieneDobleVentana = true, .tipoMarco = "Madera"}));
  const auto k = p->convertirAHuecoConocido();
  // With a 100 % frame there is no glazing, so both glazing values are zero and the frame alone
  // counts: 1 / (1 / 2.2 + 0.18), about 1.57593.
  EXPECT_EQ(k->UvidrioConocido, Valor(0.0));
  EXPECT_EQ(k->GvidrioConocido, Valor(0.0));
  EXPECT_EQ(k->UmarcoConocido, Valor(redondear(1 / (1 / 2.2 + 0.18), 5)));
  EXPECT_EQ(k->Uvidrio(), 0.0);
}

// A door below 100 % frame has no glazing type: the table's error comes through, and nothing is
// left half made.
TEST_F(ConversionHuecos, FalloDeLaTablaNoDejaNadaAMedias) {
  const auto p = PuertaEstimada::crear(enFachada({.porcMarco = 60.0, .tipoMarco = "PVC"}));
  EXPECT_THROW(p->convertirAHuecoConocido(), ErrorComplemento);
  EXPECT_THROW(p->duplicar(OpcionesDuplicarHueco{}), ErrorComplemento);
  // The failure has to come before anything is registered: no known opening exists and the door is
  // still in place.
  EXPECT_EQ(HuecoConocido::objects().all<HuecoConocido>().size(), 0u);
  EXPECT_EQ(Hueco::objects().all<Hueco>(), std::vector<std::shared_ptr<Hueco>>{p});
  // The last table lookup received an empty glazing next to the frame, which is the pair the table
  // rejects.
  EXPECT_EQ(tesk::Envolvente::tablasValores::llamadas().llamadas().back().argumentos.at(2),
            Valor::lista({Valor(""), Valor("PVC")}));
}

// The project's walk: positions from the last to the first, each read afresh; the known opening is
// appended, so the lower positions stay.
TEST_F(ConversionHuecos, ListaMixtaDeUltimoAPrimero) {
  HuecoConocido::crear(enFachada({.nombre = "A", .UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  HuecoEstimado::crear(enFachada({.nombre = "B", .tipoVidrio = "Doble", .tipoMarco = "PVC"}));
  PuertaEstimada::crear(enFachada({.nombre = "C", .porcMarco = 100.0, .tipoMarco = "Madera"}));
  HuecoConocido::crear(enFachada({.nombre = "D", .UvidrioConocido = 1.0, .GvidrioConocido = 0.5}));
  const auto& delProyecto = comoModelo(*proyecto);
  // The index is unsigned, so it is tested and lowered in one step and the loop ends cleanly at
  // zero. From A, B, C, D, converting C gives A, B, D, C and then converting B gives A, D, C, B,
  // the order expected at the end.
  for (auto i = delProyecto.inversos<Hueco>("huecos").size(); i-- > 0;) {
    // The list is read again on each turn because a conversion removes one entry and appends
    // another.
    const auto h = delProyecto.inversos<Hueco>("huecos")[i];
    if (const auto e = std::dynamic_pointer_cast<HuecoEstimadoBase>(h)) e->convertirAHuecoConocido();
  }
  std::vector<std::string> nombres;
  for (const auto& h : delProyecto.inversos<Hueco>("huecos")) {
    EXPECT_EQ(h->nombreClase(), "HuecoConocido");
    nombres.push_back(h->nombre.texto());
  }
  EXPECT_EQ(nombres, (std::vector<std::string>{"A", "D", "C", "B"}));
}

TEST_F(ConversionHuecos, DuplicarUnConocido) {
  const auto patron = modelosBase::nuevo<PatronSombra>();
  const Valor host = Valor::lista({Valor("host")});
  const auto conjunto = ConjuntoMedidaMejora::crear();
  const auto k = HuecoConocido::crear(enFachada({.datosOriginalTesk = host, .conjunto = Valor(conjunto), .superficie = 2.5,
                                                 .patronSombra = Valor(patron), .tieneDobleVentana = true,
                                                 .UvidrioConocido = 2.0, .GvidrioConocido = 0.6}));
  // Empty options keep the original's project and façade; the second copy below names both.
  const auto copia = k->duplicar(OpcionesDuplicarHueco{});
  EXPECT_NE(copia, k);
  EXPECT_EQ(&proyectoDe(copia->proyecto), proyecto.get());
  EXPECT_EQ(copia->cerramiento.get(), fachada);
  EXPECT_EQ(copia->superficie, Valor(2.5));
  EXPECT_EQ(copia->UvidrioConocido, Valor(2.0));
  EXPECT_EQ(copia->UmarcoConocido, Valor(5.7));
  EXPECT_EQ(copia->tieneDobleVentana, Valor(true));  // known values hold no correction
  // The host's object is shared with the original by identity, not cloned. The project's export
  // relies on noticing this, so that two openings do not end up with one host object.
  EXPECT_TRUE(copia->datosOriginalTesk.mismoObjeto(host));
  EXPECT_EQ(patron->inversos<Hueco>("huecos").size(), 2u);
  EXPECT_EQ(copia->conjunto.get(), conjunto);

  const auto otra = elemento("Fachada norte", "Fachada", "Norte");
  // The copy goes to the other façade, while the first still has two openings: the original and
  // the earlier copy.
  const auto movida = k->duplicar({.proyecto = proyecto, .cerramiento = otra});
  EXPECT_EQ(otra->inversos<Hueco>("huecos"), std::vector<std::shared_ptr<Hueco>>{movida});
  EXPECT_EQ(fachada->inversos<Hueco>("huecos").size(), 2u);
  // The typed null pointer picks the overload that takes a target opening, which refuses null.
  EXPECT_THROW(k->duplicar(std::shared_ptr<Hueco>()), ErrorComplemento);
}

// Copies of estimated openings carry their effective values, double-window correction included, so
// they lose the flag; the estimated window has the door's form.
TEST_F(ConversionHuecos, DuplicarEstimadosDesdeSusValoresEfectivos) {
  const auto p = PuertaEstimada::crear(enFachada({.porcMarco = 100.0, .tieneDobleVentana = true, .tipoMarco = "Madera"}));
  const auto deP = p->duplicar(OpcionesDuplicarHueco{});
  // Unlike the conversion, duplication does not round: the copy's value equals the effective one
  // exactly. The flag is cleared for the same reason, to avoid correcting twice.
  EXPECT_EQ(deP->UmarcoConocido, Valor(p->Umarco()));
  EXPECT_EQ(deP->tieneDobleVentana, Valor(false));
  EXPECT_EQ(deP->Umarco(), p->Umarco());
  EXPECT_EQ(Hueco::objects().count(), 2u);  // the door stays

  const auto e = HuecoEstimado::crear(
      enFachada({.porcMarco = 30.0, .tieneDobleVentana = true, .tipoVidrio = "Doble", .tipoMarco = "PVC"}));
  const auto deE = e->duplicar(OpcionesDuplicarHueco{});
  EXPECT_EQ(deE->Uhueco(), e->Uhueco());
  EXPECT_EQ(deE->Gvidrio(), e->Gvidrio());
}

// The opaque element's conversion copies each device onto the new opening with the model base's
// duplication; the original stays on its opening.
TEST_F(ConversionHuecos, CopiaDeDispositivos) {
  const auto k = HuecoConocido::crear(enFachada({.altura = 1.5}));
  const auto v = Voladizo::crear({.hueco = Valor(k), .longitud = 0.6, .distancia = 0.1});
  const auto copia = k->duplicar(OpcionesDuplicarHueco{});
  // The new opening is passed as an override of the hueco field. A copy that kept the original
  // link would compete for the single place on the original's opening.
  const auto vc = v->duplicar<Voladizo>({{"hueco", Valor(copia)}});
  EXPECT_EQ(k->inversoUnico<Voladizo>("voladizo"), v);
  EXPECT_EQ(copia->inversoUnico<Voladizo>("voladizo"), vc);
  EXPECT_EQ(vc->longitud, Valor(0.6));
}

}  // namespace
}  // namespace interfazTesk
