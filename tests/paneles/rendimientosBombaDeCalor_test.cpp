// A heat pump's nominal efficiency is a percentage, held to one bound on every road it enters by: typed
// into the criteria table's cell, read back from the saved state, read from the host's project. Below a
// heat pump's least (a coefficient typed where its percentage goes) it is refused saying so; above what
// the rating's seasonal correction keeps within a heat pump's bound, in the building's climate, it is
// refused saying that. The program runs once in each language, so every road is walked in both.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "complemento/traduccionTextos.h"
#include "comun/limitesFisicos.h"
#include "comun/rendimientoGenerador.h"
#include "modeloComplemento/CriterioMejora.h"
#include "paneles/entradaNumerica.h"
#include "paneles/vistaReglasActuaciones.h"
#include "proyectoHojas.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/filas/generadores.h"
#include "tesk/filas/instalaciones.h"

namespace paneles {
namespace {

using namespace pruebas;
using Json = nlohmann::json;
namespace re = tesk::Instalaciones::funcionCalculoRendimientoEstacional;

constexpr const char* kCampos[] = {"rendNominalACS", "rendNominalCal", "rendNominalRef"};
constexpr re::ServicioBomba kServicios[] = {re::ServicioBomba::ACS, re::ServicioBomba::Cal, re::ServicioBomba::Ref};

class RendimientosBomba : public ::testing::Test {
protected:
  void SetUp() override { arrancarCon(tesk::pruebas::rutaMuestra()); }
  static std::shared_ptr<CriterioMejora> criterio(const std::string& clave) {
    for (const auto& c : complemento::vg().proyecto->criteriosMejora())
      if (c->clave == Valor(clave)) return c;
    return nullptr;
  }
};

// Every nominal efficiency of the three heat-pump criteria on the dwelling sample (zone D3): a COP, a
// hundredth and just under 100 % refused naming the unit; 100 % and the most the rating takes taken; a
// whole percent past it refused naming the climate's correction. The cell and the restore give the same
// verdict and the same line, and the rating's own check of the corrected value agrees at both edges.
TEST_F(RendimientosBomba, CadaRendimientoNominalTieneUnaCotaQueAtrapaElCoeficiente) {
  const std::string razonMinimo = complemento::_C(comun::limites::kRazonRendimientoNominalBombaDeCalor);
  const std::string razonCorregido = complemento::_C(
      "corregido al clima del edificio, da el rendimiento estacional más alto que admite una bomba de calor");
  ASSERT_NE(razonMinimo.find(complemento::idioma().starts_with("en") ? "percentage" : "porcentaje"), std::string::npos);
  int servidos = 0;
  for (const char* clave : {"Climatización bombas de calor", "Bomba de calor sólo para ACS", "Aerotermia"}) {
    const auto c = criterio(clave);
    ASSERT_TRUE(c) << clave;
    const externos::BombaDeCriterio* bomba = externos::bombaDeCriterio(c->clave);
    ASSERT_TRUE(bomba) << clave;
    for (std::size_t s = 0; s < 3; ++s) {
      const char* campo = kCampos[s];
      const CampoEntrada& entrada = *campoEntradaCriterio(campo);
      const bool sirve = bomba->sirve[s];
      const double factor = sirve ? re::factorEstacionalBombaDeCalor(kServicios[s], bomba->tipo, "D3") : 1.0;
      const double maximo = sirve ? std::floor(comun::limites::kRendimiento / factor) : comun::limites::kRendimiento;
      ASSERT_EQ(c->getInstanciaDescriptor(campo).max(), maximo) << clave << " " << campo;
      if (sirve) {
        ++servidos;
        EXPECT_LT(maximo, comun::limites::kRendimiento) << "the correction raises every service in D3";
      }
      const struct {
        const char* que;
        double x;
        const std::string* razon;  // none: taken
      } casos[] = {
          {"un COP", 1.5, &razonMinimo},           {"una centésima", 0.01, &razonMinimo},
          {"cero", 0.0, &razonMinimo},             {"bajo el mínimo", 99.9, &razonMinimo},
          {"el mínimo", 100.0, nullptr},           {"el máximo", maximo, nullptr},
          {"pasado el máximo", maximo + 1.0, sirve ? &razonCorregido : nullptr},
      };
      for (const auto& k : casos) {
        SCOPED_TRACE(std::string(clave) + " " + campo + ": " + k.que + " " + escrito(k.x));
        const bool admitido = !k.razon && !(std::string(k.que) == "pasado el máximo");
        // Typed into the cell.
        const LecturaEntrada leida = leerEntrada(*c, entrada, escrito(k.x));
        ASSERT_EQ(leida.admitida(), admitido) << leida.motivo;
        if (k.razon) {
          EXPECT_TRUE(leida.motivo.ends_with("(" + *k.razon + ")")) << leida.motivo;
        }
        // Read back from the saved state, under the criterion's key.
        const Valor antes = c->valor(campo);
        const auto r = complemento::restaurarEstadoGuardado(*complemento::vg().proyecto,
                                                            Json{{"criterios", {{clave, {{campo, k.x}}}}}}.dump());
        if (admitido) {
          EXPECT_EQ(r.avisos, std::vector<std::string>{});
          EXPECT_EQ(c->valor(campo), Valor(k.x));
        } else {
          EXPECT_EQ(r.avisos, std::vector<std::string>{lineaRechazo(c->parametro.texto(), entrada, leida.motivo)});
          EXPECT_EQ(c->valor(campo), antes);
        }
        // The rating's check of the seasonal value the heat pump would get.
        if (sirve && k.x >= 100.0) {
          EXPECT_EQ(comun::limites::motivoRendimiento(k.x * factor, "Bomba de Calor", "Electricidad").empty(), admitido);
        }
        c->asignar(campo, antes);
      }
    }
  }
  EXPECT_EQ(servidos, 5);
  EXPECT_EQ(complemento::textosSinTraduccion(), std::set<std::string>{});
}

// The host's own heat pump (the sample's cooling split, 280 %) with its cooling efficiency written as a
// coefficient is refused when the add-on reads the project, naming the generator, the field and the
// unit; at a heat pump's least it is read.
TEST_F(RendimientosBomba, ElRendimientoNominalDelHostSeLeeEnSuUnidad) {
  const std::string razonMinimo = complemento::_C(comun::limites::kRazonRendimientoNominalBombaDeCalor);
  for (const auto& [texto, admitido] : {std::pair{"1.5", false}, std::pair{"0.01", false}, std::pair{"100", true}}) {
    SCOPED_TRACE(texto);
    tesk::application().reiniciar();
    tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
    bool cambiado = false;
    using Fila = tesk::filas::Generador;
    // A copy of the host's lists shares them: what changes in it changes in the host's project.
    Valor listas = tesk::application().main->panelInstalaciones.datosCargados();
    for (Valor& lista : listas.elementosLista())
      for (Valor& g : lista.elementosLista())
        if (g.esSecuencia() && g.tamano() > Fila::kDatosModo && g[Fila::kNombre] == Valor("Split de la planta primera")) {
          g[Fila::kDatosModo][tesk::filas::DatosBombaDeCalorEstimada::kRendimientos].elementosLista()[2] = Valor(texto);
          cambiado = true;
        }
    ASSERT_TRUE(cambiado);
    if (admitido) {
      EXPECT_NO_THROW(complemento::inicializarProyecto({.abrirDialogo = sinDialogo}));
      continue;
    }
    try {
      complemento::inicializarProyecto({.abrirDialogo = sinDialogo});
      ADD_FAILURE() << "read";
    } catch (const comun::ErrorComplemento& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("Split de la planta primera"), std::string::npos) << m;
      EXPECT_NE(m.find("(" + razonMinimo + ")"), std::string::npos) << m;
    }
  }
}

}  // namespace
}  // namespace paneles
