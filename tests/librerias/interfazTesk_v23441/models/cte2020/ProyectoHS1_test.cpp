// Interstitial condensation over the project and its place in the HE1 verdict.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../condensaciones/capasPrueba.h"
#include "entornoCTE2020.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::capa;

// A house 300 m above Burgos (E1). Wall "seco" dries within the year; wall "chapa", behind a steel
// skin, keeps water; a wall without layers lacks data. Both layered walls meet the limit U.
class HS1 : public pruebas::EntornoCTE2020 {
protected:
  void SetUp() override {
    EntornoCTE2020::SetUp();
    p->HE1 = "E1";
    p->localidad = "Villa";
    p->provincia = "Burgos";
    p->desnivelSobreCapitalProvincia = 300.0;
  }
  void TearDown() override {
    EntornoCTE2020::TearDown();
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
  // A wall against `contacto` of the given kind: "seco", "chapa" or "sin capas".
  std::shared_ptr<CerramientoConocido> muro(const std::string& clase, const char* contacto = "aire") {
    auto e = opaco(clase, contacto, 10.0, 0.3);
    if (clase == "sin capas") return e;
    const std::vector<Valor> capas =
        clase == "seco" ? std::vector<Valor>{capa("Mortero", 0.02, 1.0, 100), capa("EPS", 0.06, 0.035, 20),
                                             capa("Ladrillo", 0.115, 0.5, 10), capa("Yeso", 0.015, 0.3, 6)}
                        : std::vector<Valor>{capa("Chapa", 0.001, 50.0, 1000000), capa("Lana mineral", 0.12, 0.04, 1),
                                             capa("Yeso", 0.015, 0.3, 6)};
    auto s = SistemaConstructivo::crear();
    s->nombre = clase;
    for (const Valor& datos : capas) {
      auto material = modelosBase::nuevo<Material>();
      material->espesor = datos[1];
      material->conductividad = datos[2];
      material->densidad = datos[3];
      material->datosOriginalTesk = datos;
      s->incorporaMaterial(material);
    }
    e->definidoPorCapas = true;
    e->sistemaConstructivo = s;
    return e;
  }
};

TEST_F(HS1, FallaSiAlgunoFallaSinoFaltanDatosSiAlgunoLosNecesita) {
  const struct {
    std::vector<std::string> muros;
    Valor resultado;
  } casos[] = {
      {{}, Valor(true)},
      {{"seco"}, Valor(true)},
      {{"seco", "sin capas"}, Valor("faltanDatos")},
      {{"sin capas", "chapa"}, Valor(false)},
      {{"chapa", "sin capas"}, Valor(false)},  // data missing after a failure does not hide it
      {{"chapa", "seco"}, Valor(false)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.muros));
    for (const auto& e : p->inversos<Cerramiento>("cerramientos")) e->delete_();
    for (const auto& m : c.muros) muro(m);
    p->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
    EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, c.resultado);
  }
  // The project's field takes the three verdicts.
  EXPECT_TRUE(p->getListaErroresDeDescriptor("CTE2020_cumpleHS1_condensacionesIntersticiales").empty());
  p->CTE2020_cumpleHS1_condensacionesIntersticiales = "otro";
  EXPECT_FALSE(p->getListaErroresDeDescriptor("CTE2020_cumpleHS1_condensacionesIntersticiales").empty());
}

TEST_F(HS1, SoloCuentanLosElementosEnContactoConElAire) {
  muro("seco");
  for (const char* contacto : {"terreno", "edificio"}) {
    const auto e = muro("chapa", contacto);
    e->CTE2020_cumpleHS1_condensacionesIntersticiales = false;
  }
  p->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
  EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor(true));
}

// A new building checks condensation unless it is a measure set's improved project, which takes part
// with the verdict it holds.
TEST_F(HS1, EnObraNuevaDecideSalvoEnElProyectoMejoradoConSuValor) {
  muro("chapa");
  horario(10.0, 20.0);
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE1, Valor(false));

  const auto conjunto = ConjuntoMedidaMejora::crear();
  conjunto->proyectoMejorado = p;
  const std::pair<Valor, Valor> casos[] = {
      {Valor(true), Valor(true)}, {Valor("faltanDatos"), Valor(true)}, {Valor(false), Valor(false)}};
  for (const auto& [guardado, HE1] : casos) {
    SCOPED_TRACE(guardado.repr());
    p->inicializacionVariables_CTE2020();
    p->CTE2020_cumpleHS1_condensacionesIntersticiales = guardado;
    p->calculoCumple_CTE2020();
    EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, guardado);  // not run
    EXPECT_EQ(p->CTE2020_cumpleHE1_ULimite, Valor(true));
    EXPECT_EQ(p->CTE2020_cumpleHE1, HE1);
  }
}

}  // namespace
}  // namespace interfazTesk
