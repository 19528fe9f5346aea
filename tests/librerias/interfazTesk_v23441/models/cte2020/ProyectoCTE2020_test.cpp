// The project's 2020 building-code check: the driver by type of works, the reset, and the
// primary-energy checks against the hourly result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "entornoCTE2020.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// A small dwelling that meets every requirement: a south façade of U 0.3 with a 10 m² window of
// U 1.5, both marked as renovated. K 0.42 against 0.625; q_sol 0.26; n50 exempt below 120 m².
class CTE2020 : public pruebas::EntornoCTE2020 {
protected:
  // The base SetUp runs first because the helpers called here and the project `p` come from the
  // base fixture. The areas give the K quoted above: the window is deducted from its façade, so
  // (0.3 × 90 + 1.5 × 10) / 100 = 0.42.
  void SetUp() override {
    EntornoCTE2020::SetUp();
    fachada = opaco("Fachada", "aire", 100.0, 0.3);
    ventana = hueco(fachada, "Ventana", 10.0, 1.5);
    // In a renovation, U limits and window permeability look only at elements marked as changed.
    // Without these marks the renovation rows below would leave no "U" or "permeabilidad" verdict.
    fachada->CTE2020_HE1_modificado = true;
    ventana->CTE2020_HE1_modificado = true;
    ventana->CTE2020_HE1_modificadoPermeabilidad = true;
    // Non-renewable and total primary energy of the hourly result, in that order. Both sit just
    // below the limits of 32 and 64 that a new dwelling gets here, so HE0 passes unless a test
    // changes them.
    horario(30.0, 60.0);
  }
  // A known 1400 W of lighting on the 100 m² of a low-intensity 8-hour use: an internal load of 5.0 W/m²
  // in a non-residential building.
  void cargaInternaDe5() {
    p->perfilDeUso = "Intensidad Baja - 8h";
    // The created object is not kept in a variable; it is tied to the project by its "proyecto"
    // field.
    IluminacionConocida::crear({{"proyecto", Valor(p)},
                                {"potenciaInstalada", 1400.0},
                                {"iluminanciaMediaHorizontal", 500.0},
                                {"superficie", 100.0}});
  }
  std::shared_ptr<CerramientoConocido> fachada;
  std::shared_ptr<Hueco> ventana;
};

// Which checks left a verdict: HE0, U limits, K, solar control, window permeability, air change rate.
std::string comprobados(const Proyecto& p) {
  std::string r;
  // Pointers avoid copying the fields. The order of this table fixes the order of the names in the
  // result, whatever order the checks ran in, and each name carries its trailing space so that the
  // expected strings can be compared whole.
  const std::pair<const char*, const Valor*> veredictos[] = {
      {"HE0 ", &p.CTE2020_cumpleHE0},
      {"U ", &p.CTE2020_cumpleHE1_ULimite},
      {"K ", &p.CTE2020_cumpleHE1_KLimite},
      {"qsol ", &p.CTE2020_cumpleHE1_controlSolar},
      {"permeabilidad ", &p.CTE2020_cumpleHE1_permeabilidadAire},
      {"n50 ", &p.CTE2020_cumpleHE1_relacionCambioAire},
  };
  // A false verdict is listed as well: only a field with no value at all counts as not checked.
  for (const auto& [nombre, v] : veredictos)
    if (!v->esNada()) r += nombre;
  return r;
}

TEST_F(CTE2020, ComprobacionesPorTipoDeObra) {
  // The pairs of rows isolate one condition each. HE0 enters for an extension or a change of use
  // above 50 m², so 50.0 leaves it out and 50.01 brings it in; for a large renovation it depends
  // on the renewed installations instead. Only the new building gets the n50 check, and an unknown
  // type gets none.
  const struct {
    const char* tipo;
    double superficie;
    bool instalaciones;
    const char* programa;
    const char* comprobados;
  } casos[] = {
      {"edificioNuevo", 100.0, false, "Residencial", "HE0 U K qsol permeabilidad n50 "},
      {"ampliacionMas10", 50.0, false, "Residencial", "U K qsol permeabilidad "},
      {"ampliacionMas10", 50.01, false, "Residencial", "HE0 U K qsol permeabilidad "},
      {"cambioUso", 50.0, true, "Residencial", "U K qsol permeabilidad "},
      {"cambioUso", 50.01, false, "Residencial", "HE0 U K qsol permeabilidad "},
      {"reformaMas25Envolvente", 100.0, false, "Residencial", "U K qsol permeabilidad "},
      {"reformaMas25Envolvente", 100.0, true, "Residencial", "HE0 U K qsol permeabilidad "},
      {"ampliacionMenos10", 100.0, true, "Residencial", "U qsol permeabilidad "},
      {"reformaMenos25Envolvente", 100.0, true, "Residencial", "U permeabilidad "},
      {"reformaMenos25Envolvente", 100.0, true, "Gran Terciario", "U permeabilidad "},
      {"ampliacionMas10", 50.0, false, "Pequeño Terciario", "U K qsol permeabilidad "},
      {"otra", 100.0, true, "Residencial", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.superficie) + " " + c.programa);
    // Needed between rows: once `CTE2020_cumple` holds a verdict the driver does nothing, so
    // without the reset every row after the first would still show the verdicts of the first.
    p->inicializacionVariables_CTE2020();
    p->CTE2020_tipoComprobacion = c.tipo;
    p->superficie = c.superficie;
    p->CTE2020_seHanReformadoLasInstalacionesTermicas = c.instalaciones;
    p->programa = c.programa;
    p->calculoCumple_CTE2020();
    EXPECT_EQ(comprobados(*p), c.comprobados);
    // With nothing checked the overall verdicts must stay empty, which is different from false.
    const bool algo = *c.comprobados != '\0';
    EXPECT_EQ(p->CTE2020_cumpleHE1, algo ? Valor(true) : Valor());
    EXPECT_EQ(p->CTE2020_cumple, algo ? Valor(true) : Valor());
  }
  EXPECT_EQ(calculosHorarios, 1);  // the kept hourly result serves every later run
}

TEST_F(CTE2020, SinResetNoSeRecalculaYTrasElResetSi) {
  p->calculoCumple_CTE2020();
  ASSERT_EQ(p->CTE2020_cumple, Valor(true));
  // K would now be (5.0 × 90 + 1.5 × 10) / 100 = 4.65 against a limit of 0.625, yet the next call
  // keeps the old 0.42 because a verdict is already there.
  fachada->uConocida = 5.0;  // above the limit U and K
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_cumple, Valor(true));
  EXPECT_EQ(p->CTE2020_HE1_K, Valor(0.42));

  p->inicializacionVariables_CTE2020();
  p->calculoCumple_CTE2020();
  // HE0 still passes after the change of U: the reset keeps the hourly result, so primary energy
  // is compared again with the same 30 and 60.
  EXPECT_EQ(p->CTE2020_cumpleHE0, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHE1_ULimite, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE1_KLimite, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE1, Valor(false));
  EXPECT_EQ(p->CTE2020_cumple, Valor(false));
}

// The driver decides whether to run by looking at `CTE2020_cumple`. A run that checked nothing
// leaves it empty, so the next call works without a reset.
TEST_F(CTE2020, SinNadaQueComprobarLaSiguienteLlamadaVuelveAComprobar) {
  p->CTE2020_tipoComprobacion = "otra";
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_cumple, Valor());
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_cumple, Valor(true));
}

TEST_F(CTE2020, ElResetVaciaVeredictosYValoresYDejaLoDemas) {
  p->CTE2020_tipoComprobacion = "cambioUso";
  p->CTE2020_seHanReformadoLasInstalacionesTermicas = true;
  // A text that no check of this run writes, so that finding it again after the reset shows the
  // field was left alone.
  p->CTE2020_cumpleHS1_condensacionesIntersticiales = "faltanDatos";
  p->calculoCumple_CTE2020();
  // Kept to compare the pointer itself: the reset must leave the same hourly record in place, not
  // an equal one.
  const auto resultado = p->resultadoIso52016Horario;
  p->inicializacionVariables_CTE2020();
  // Two kinds of empty state: verdicts go back to no value, while the computed numbers and limits
  // below go back to 0.0. A 0.0 in those fields therefore does not mean that a check ran.
  for (const char* campo : {"CTE2020_cumple", "CTE2020_cumpleHE0", "CTE2020_cumpleHE1", "CTE2020_cumpleHE0_enPrimNoRen",
                            "CTE2020_cumpleHE0_enPrimTotal", "CTE2020_cumpleHE1_ULimite", "CTE2020_cumpleHE1_KLimite",
                            "CTE2020_cumpleHE1_controlSolar", "CTE2020_cumpleHE1_permeabilidadAire",
                            "CTE2020_cumpleHE1_relacionCambioAire"})
    EXPECT_EQ(p->valor(campo).repr(), "None") << campo;
  for (const char* campo : {"CTE2020_HE0_enPrimNoRen", "CTE2020_HE0_enPrimNoRenLimite", "CTE2020_HE0_enPrimTotal",
                            "CTE2020_HE0_enPrimTotalLimite", "CTE2020_HE1_K", "CTE2020_HE1_KLimite",
                            "CTE2020_HE1_controlSolar", "CTE2020_HE1_controlSolarLimite", "CTE2020_HE1_relacionCambioAire",
                            "CTE2020_HE1_relacionCambioAireLimite"})
    EXPECT_EQ(p->valor(campo).repr(), "0.0") << campo;
  EXPECT_EQ(p->CTE2020_tipoComprobacion, Valor("cambioUso"));
  EXPECT_EQ(p->CTE2020_seHanReformadoLasInstalacionesTermicas, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor("faltanDatos"));
  EXPECT_EQ(p->resultadoIso52016Horario, resultado);
  // The reset works on the project alone. Verdicts held by walls and windows survive it, so they
  // can be older than the project's own.
  EXPECT_NE(fachada->CTE2020_cumpleHE1_ULimite, Valor());  // the elements' own results stay
}

// A condensation verdict kept from an earlier run has no say in a renovation.
TEST_F(CTE2020, UnVeredictoDeCondensacionesAntiguoNoDecideUnaReforma) {
  p->CTE2020_tipoComprobacion = "reformaMas25Envolvente";
  // The old verdict is set to false on purpose: if the renovation combined it into HE1, the result
  // below would be false. The run also leaves the field as it was.
  p->CTE2020_cumpleHS1_condensacionesIntersticiales = false;
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_cumpleHE1, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor(false));
}

TEST_F(CTE2020, UnFalloDejaLoEscritoYElProyectoSinComprobar) {
  // In winter zone B a new dwelling is limited to 28 and 56, so the default 30 and 60 would fail
  // HE0. The lower figures let HE0 pass and leave solar control as the point of failure.
  horario(20.0, 40.0);
  p->HE1 = "B1";  // no July irradiation: solar control fails after U limits and K
  EXPECT_THROW(p->calculoCumple_CTE2020(), comun::ErrorComplemento);
  // The state after the exception shows the order of the checks: HE0 and K have their verdicts,
  // solar control has only its limit, and the combined verdicts, written last, are empty.
  EXPECT_EQ(p->CTE2020_cumpleHE0, Valor(true));
  EXPECT_EQ(p->CTE2020_cumpleHE1_KLimite, Valor(true));
  EXPECT_EQ(p->CTE2020_HE1_controlSolarLimite, Valor(2.0));
  EXPECT_EQ(p->CTE2020_cumpleHE1_controlSolar, Valor());
  EXPECT_EQ(p->CTE2020_cumpleHE1, Valor());
  EXPECT_EQ(p->CTE2020_cumple, Valor());
  // No reset is needed, since the exception left `CTE2020_cumple` empty.
  p->HE1 = "C2";
  p->calculoCumple_CTE2020();  // runs again from the start
  EXPECT_EQ(p->CTE2020_cumple, Valor(true));
}

// --- Primary energy ---

// Residential buildings by type of works; other uses by a fixed part per winter letter plus a share
// of the internal load (5.0 W/m² here), whatever the type of works. Extra-peninsular factors 1.25 / 1.15
// and 1.4; nothing rounded.
TEST_F(CTE2020, LimitesDeEnergiaPrimaria) {
  // The non-residential limits read the internal load, so it has to exist before the first row is
  // evaluated.
  cargaInternaDe5();
  // Two of the factors traced: a dwelling in C2 goes from 32 and 64 to 32 × 1.25 = 40 and 64 ×
  // 1.15 = 73.6 in Illes Balears, and a non-residential building in D1 goes from 60 to 60 × 1.4 =
  // 84. Long decimals such as 244.99999999999997 are the double results, because the comparison is
  // exact.
  const struct {
    const char *programa, *tipo, *zona, *provincia;
    double noRenovable, total;
  } casos[] = {
      {"Pequeño Terciario", "edificioNuevo", "D1", "Madrid", 60.0, 175.0},
      {"Pequeño Terciario", "reformaMenos25Envolvente", "D1", "Madrid", 60.0, 175.0},
      {"Gran Terciario", "ampliacionMenos10", "D1", "Illes Balears", 84.0, 244.99999999999997},
      {"Gran Terciario", "cambioUso", "alpha3", "Las Palmas", 154.0, 294.0},
      {"Pequeño Terciario", "edificioNuevo", "A3", "Madrid", 95.0, 200.0},
      {"Gran Terciario", "reformaMas25Envolvente", "B4", "Santa Cruz de Tenerife", 125.99999999999999, 273.0},
      {"Pequeño Terciario", "edificioNuevo", "C2", "Madrid", 75.0, 185.0},
      {"Gran Terciario", "ampliacionMas10", "E1", "Melilla", 70.0, 230.99999999999997},
      {"Residencial", "edificioNuevo", "C2", "Madrid", 32, 64},
      {"Residencial", "edificioNuevo", "C2", "Illes Balears", 40.0, 73.6},
      {"Residencial", "ampliacionMas10", "E1", "Madrid", 43, 86},
      {"Residencial", "cambioUso", "alpha1", "Madrid", 40, 55},
      {"Residencial", "reformaMas25Envolvente", "D2", "Ceuta", 87.5, 120.74999999999999},
      {"Residencial", "edificioNuevo", "A3", "Las Palmas", 31.25, 57.49999999999999},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.programa) + " " + c.tipo + " " + c.zona + " " + c.provincia);
    p->programa = c.programa;
    p->CTE2020_tipoComprobacion = c.tipo;
    p->HE1 = c.zona;
    p->provincia = c.provincia;
    EXPECT_EQ(p->getCTE2020_HE0_enPrimNoRenLimite(), c.noRenovable);
    EXPECT_EQ(p->getCTE2020_HE0_enPrimTotalLimite(), c.total);
  }
  // 50 × 1.15 in double precision: a total of exactly 57.5 does not meet it.
  EXPECT_EQ(p->getCTE2020_HE0_enPrimTotalLimite(), 57.49999999999999);
  // Only getters have run so far, so no hourly result is kept yet and these figures are the ones
  // read. The limits are those of the last row of the table, which left its data in the project.
  horario(31.25, 57.5);
  p->calculoCumple_CTE2020_HE0();
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimNoRen, Valor(true));  // equal to its limit
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimTotal, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE0, Valor(false));
}

TEST_F(CTE2020, LimitesSinDefinirFallan) {
  // In a dwelling these two types of works have no primary-energy limit, so the getter throws. The
  // same types do get one in the non-residential rows of the previous test.
  for (const char* tipo : {"ampliacionMenos10", "reformaMenos25Envolvente"}) {
    p->CTE2020_tipoComprobacion = tipo;
    EXPECT_THROW(p->getCTE2020_HE0_enPrimNoRenLimite(), comun::ErrorComplemento) << tipo;
  }
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  p->HE1 = "Z9";
  try {
    p->getCTE2020_HE0_enPrimTotalLimite();
    // Reached only if nothing was thrown. The try block replaces EXPECT_THROW where the text of
    // the message is checked too.
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Zona HE1: «Z9» no tiene letra de invierno"), std::string::npos) << e.what();
  }
}

// A non-residential new building through the whole check: its limits from its internal load (5.0 W/m²).
TEST_F(CTE2020, OtroUsoComprobadoConLosLimitesDeSuCargaInterna) {
  p->programa = "Pequeño Terciario";
  cargaInternaDe5();
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  p->HE1 = "D1";
  p->provincia = "Madrid";
  // The first figure equals its limit of 60.0 and passes; the second exceeds 175.0 by 0.5 and
  // fails, and one failure is enough to make HE0 false.
  horario(60.0, 175.5);
  p->calculoCumple_CTE2020();
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRenLimite, Valor(60.0));
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimNoRen, Valor(true));
  EXPECT_EQ(p->CTE2020_HE0_enPrimTotalLimite, Valor(175.0));
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimTotal, Valor(false));
  EXPECT_EQ(p->CTE2020_cumpleHE0, Valor(false));
}

TEST_F(CTE2020, OtroUsoSinPerfilDeUsoNoTieneLimite) {
  // A non-residential limit needs the internal load, which is found through the use profile, left
  // empty here.
  p->programa = "Gran Terciario";
  p->CTE2020_tipoComprobacion = "edificioNuevo";
  try {
    p->calculoCumple_CTE2020_HE0();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("perfil de uso: «» no es un perfil de uso conocido"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRen, Valor(30.0));  // the value is written before the limit fails
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimNoRen, Valor());
}

TEST_F(CTE2020, UnSoloCalculoHorarioParaLasDosComprobacionesConLaBarraDelLlamante) {
  // The bar does nothing, because the test only checks that the address given to the driver
  // reaches the hourly calculation unchanged.
  struct Barra : comun::BarraProgreso {
    void Update(int) override {}
    int GetValue() const override { return 0; }
  } barra;
  p->calculoCumple_CTE2020(&barra);
  EXPECT_EQ(calculosHorarios, 1);
  EXPECT_EQ(barraRecibida, &barra);
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRen, Valor(30.0));
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRenLimite, Valor(32.0));
  EXPECT_EQ(p->CTE2020_HE0_enPrimTotal, Valor(60.0));
  EXPECT_EQ(p->CTE2020_HE0_enPrimTotalLimite, Valor(64.0));
  // A later call with other options returns the kept record without calculating.
  EXPECT_EQ(p->calculoISO52016Horario({.barraProgreso = nullptr, .tasaVentilacion = Valor(3.0)}), p->resultadoIso52016Horario);
  // The options are ignored once a result is kept. A caller that wants another ventilation rate
  // has to clear `resultadoIso52016Horario` first.
  EXPECT_EQ(calculosHorarios, 1);
}

TEST_F(CTE2020, ElValorSeGuardaAntesQueUnLimiteQueFalla) {
  p->CTE2020_tipoComprobacion = "ampliacionMenos10";
  // An old limit and an old verdict are planted to see what a failure overwrites: the new value is
  // stored, while the limit and the verdict remain from before and no longer belong to it.
  p->CTE2020_HE0_enPrimNoRenLimite = 99.0;
  p->CTE2020_cumpleHE0_enPrimNoRen = true;
  EXPECT_THROW(p->calculoCumple_CTE2020_HE0_enPrimNoRen(), comun::ErrorComplemento);
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRen, Valor(30.0));
  EXPECT_EQ(p->CTE2020_HE0_enPrimNoRenLimite, Valor(99.0));
  EXPECT_EQ(p->CTE2020_cumpleHE0_enPrimNoRen, Valor(true));
}

TEST_F(CTE2020, ResultadoHorarioIncompletoOSinCalculoRegistrado) {
  // One row lacks the total and the other gives the non-renewable figure as text, which is
  // rejected, not converted.
  const struct {
    Valor noRenovable, total;
    const char* nombrado;
  } casos[] = {{Valor(30.0), Valor(), "energía primaria total: falta el número"},
               {Valor("30"), Valor(60.0), "energía primaria no renovable: «30» no es un número"}};
  for (const auto& c : casos) {
    // The kept result must be dropped, or the second row would read the figures of the first.
    p->resultadoIso52016Horario = nullptr;
    horario(c.noRenovable, c.total);
    try {
      p->calculoCumple_CTE2020_HE0();
      ADD_FAILURE() << c.nombrado;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
    // Empty for a different reason in each row: in the first the total itself is missing, in the
    // second the non-renewable check fails before the total is reached.
    EXPECT_EQ(p->CTE2020_HE0_enPrimTotal, Valor()) << c.nombrado;
    EXPECT_EQ(p->CTE2020_cumpleHE0, Valor()) << c.nombrado;
  }
  p->resultadoIso52016Horario = nullptr;
  // An empty function removes the calculation. The registration belongs to the class, not to this
  // project, so it affects other projects too.
  Proyecto::registrarCalculoISO52016Horario({});
  try {
    p->calculoCumple_CTE2020();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("cálculo horario ISO 52016"), std::string::npos) << e.what();
  }
  EXPECT_EQ(p->resultadoIso52016Horario, nullptr);
  EXPECT_EQ(p->CTE2020_cumple, Valor());
}

}  // namespace
}  // namespace interfazTesk
