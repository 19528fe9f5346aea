// The numbers the add-on reads for its own ratings and prices: a result of a temporary rating and a
// measure's cost input that is no finite number is refused, naming what holds it and the datum in
// words, in Spanish and in English, never read as 0; where holding nothing means none of it, nothing
// is still none.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "comun/ErrorComplemento.h"
#include "complemento/sesionInglesa.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/muestraComplemento.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"

namespace externos {
namespace {

using comun::Valor;
namespace it = interfazTesk;

// Runs each numeric read or pricing call twice, in Spanish and then in English, and compares the
// refusal texts whole. The rating tests build a small host record holding one bad value and read
// it back by field name. The cost tests price measures against the sample project, which is
// reloaded and recalculated before each case, because some cases spoil its elements. The cost test
// ends with inputs where a missing datum gives a default or no lines instead of a refusal.
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// The refusal `f` throws, in Spanish and then in English; "" for none.
std::pair<std::string, std::string> rechazos(const std::function<void()>& f) {
  // Called once per language, so `f` must be repeatable: it has to fail the same way on its second
  // run.
  const auto rechazo = [&]() -> std::string {
    try {
      f();
    } catch (const comun::ErrorComplemento& e) {
      // Only this exception type counts as a refusal; another type escapes the helper and fails
      // the test.
      return e.what();
    }
    return "";
  };
  // The Spanish run must finish before the English session below exists.
  std::string es = rechazo();
  const complemento::pruebas::SesionInglesa ingles;
  // The second call runs while `ingles` is still alive, since locals are destroyed only after the
  // returned pair is built.
  return {std::move(es), rechazo()};
}

// Each line as expected, with the shape of words.
void esperar(const std::pair<std::string, std::string>& lineas, const std::string& es, const std::string& en) {
  EXPECT_EQ(lineas.first, es);
  EXPECT_EQ(lineas.second, en);
  EXPECT_EQ(::pruebas::codigoEnMensaje(lineas.first), "") << lineas.first;
  EXPECT_EQ(::pruebas::codigoEnMensaje(lineas.second), "") << lineas.second;
}

// A rated host set as the engine leaves it, its improved building's results those given.
calificacionTemporal::Grupo grupo(std::initializer_list<std::pair<std::string_view, Valor>> resultados) {
  // Three nested records, results inside building inside group. An empty list gives a results
  // record with no fields. The name "Nivel 1" is what the refusals quote.
  const Valor r = tesk::nuevoObjetoHost("datosEdificio", "datosResultados", resultados);
  const Valor nuevo = tesk::nuevoObjetoHost("datosEdificio", "datosEdificio", {{"datosResultados", r}});
  return {tesk::nuevoObjetoHost("objetoGrupoMejoras", "grupoMejoras", {{"datosNuevoEdificio", nuevo}}), "Nivel 1"};
}

TEST(ResultadosCalificacionTemporal, UnResultadoQueNoEsNumeroSeRechazaConSuNombreEnPalabras) {
  ASSERT_TRUE(complemento::pruebas::prepararEntorno("es"));
  // The control case: valid numbers are read unchanged, the integer 12 as 12.0.
  const auto bueno = grupo({{"enPrimNoRen", Valor(81.5)}, {"emisiones", Valor(12)}});
  EXPECT_EQ(bueno.dato("enPrimNoRen"), 81.5);
  EXPECT_EQ(bueno.dato("emisiones"), 12.0);
  const struct {
    const char* campo;
    Valor valor;  // none: the record lacks it
    // Text is quoted in the message, as in «abc»; a list or a non-finite number is described
    // without its value. Empty text and an absent field share one wording, that the number is
    // missing.
    const char *es, *en;
  } casos[] = {
      {"enPrimNoRen", Valor("abc"), "consumo de energía primaria no renovable: «abc» no es un número",
       "non-renewable primary energy use: «abc» is not a number"},
      {"emisiones", Valor::lista({Valor(1.0)}), "emisiones de CO₂: no es un número", "CO₂ emissions: is not a number"},
      {"ddaBrutaCal", Valor(kInfinito), "demanda de calefacción: no es un número finito",
       "demand for heating: is not a finite number"},
      {"enFinalCal_GasNatural", Valor(std::nan("")), "energía final de calefacción con gas natural: no es un número finito",
       "final energy for heating with natural gas: is not a finite number"},
      {"emisiones_limiteAB", Valor(""), "emisiones de CO₂, límite entre las letras A y B: falta el número",
       "CO₂ emissions, limit between the letters A and B: the number is missing"},
      {"enFinalContrib_Electricidad", Valor(), "electricidad generada: falta el número",
       "electricity generated: the number is missing"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    // An empty value stands for a field left out of the record altogether, not for a field holding
    // nothing.
    const auto g = c.valor.esNada() ? grupo({}) : grupo({{c.campo, c.valor}});
    esperar(rechazos([&] { g.dato(c.campo); }), std::string("Calificación de «Nivel 1», ") + c.es,
            std::string("Rating of «Nivel 1», ") + c.en);
  }
  // The base building's results alike.
  tesk::DatosResultados base;
  base.poner("enPrimNoRen", Valor(120.0));
  base.poner("emisiones", Valor("abc"));
  // Refusal goes by the field read, not by the record: this one is still read although "emisiones"
  // beside it is bad.
  EXPECT_EQ(calificacionTemporal::resultadoBase(base, "enPrimNoRen"), 120.0);
  esperar(rechazos([&] { calificacionTemporal::resultadoBase(base, "emisiones"); }),
          "Calificación del edificio, emisiones de CO₂: «abc» no es un número",
          "Rating of the building, CO₂ emissions: «abc» is not a number");
}

using CostesMedidas = pruebas::MuestraComplemento;

// The sample's bridge of that name, in its interface project.
std::shared_ptr<it::PuenteTermico> puente(it::Proyecto& p, const char* nombre) {
  for (const auto& b : p.inversos<it::PuenteTermico>("puentesTermicos"))
    if (b->nombre == Valor(nombre)) return b;
  // Fails the test without stopping it. Callers dereference the result directly, so the name must
  // be a bridge of the sample.
  ADD_FAILURE() << nombre;
  return nullptr;
}

// Names no elements, so the measure covers façades in general. The thickness is in cm and may be
// any value, valid or not.
std::shared_ptr<it::MedidaMejoraAislamiento> aislamiento(const Valor& espesor) {
  auto a = it::MedidaMejoraAislamiento::crear();
  a->nombre = Valor("Aislar fachadas");
  a->aislaFachada = Valor(true);
  a->nuevoEspesor = espesor;
  return a;
}

std::shared_ptr<it::MedidaMejoraPT> puentes(const Valor& psi) {
  auto m = it::MedidaMejoraPT::crear();
  m->nombre = Valor("Tratar esquinas");
  // A list of pairs, bridge name and chosen ψ, here with a single pair.
  m->seleccion = Valor::lista({Valor::lista({Valor("Esquinas"), psi})});
  return m;
}

TEST_F(CostesMedidas, UnDatoDeCosteQueNoEsNumeroSeRechazaYUnoQueFaltaNoCuenta) {
  // The interface project as the rating leaves it, its elements read.
  const auto base = [&]() -> it::Proyecto& {
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    return *proyecto->proyectoInterfazTesk;
  };
  // Looks the project up at each call, so it prices the one loaded by the latest `deNuevo()`. The
  // 1.0 is the number of dwellings.
  const auto lineas = [&](const it::MedidaMejora& m) { return costes::partidas(m, *proyecto->proyectoInterfazTesk, 1.0); };
  const std::string medida = "Medida de mejora «", measure = "Improvement measure «";
  const struct {
    const char* que;
    // Deferred, so that it runs on the project reloaded in the loop and not while this table is
    // being built.
    std::function<void()> precio;
    std::string es, en;
  } casos[] = {
      {"espesor", [&] { lineas(*aislamiento(Valor("abc"))); },
       medida + "Aislar fachadas», Nuevo espesor [cm]: «abc» no es un número",
       measure + "Aislar fachadas», New thickness [cm]: «abc» is not a number"},
      {"espesor infinito", [&] { lineas(*aislamiento(Valor(kInfinito))); },
       medida + "Aislar fachadas», Nuevo espesor [cm]: no es un número finito",
       measure + "Aislar fachadas», New thickness [cm]: is not a finite number"},
      {"ψ elegido", [&] { lineas(*puentes(Valor::lista())); },
       medida + "Tratar esquinas», ψ elegido para «Esquinas»: no es un número",
       measure + "Tratar esquinas», ψ chosen for «Esquinas»: is not a number"},
      {"ψ del puente", [&] {
         // The chosen ψ of 0.05 is valid, so the refusal can only come from the bridge's own
         // value. Setting it again on the English run changes nothing.
         puente(*proyecto->proyectoInterfazTesk, "Esquinas")->transmitanciaTermicaLineal = Valor("0,2 W");
         lineas(*puentes(Valor(0.05)));
       },
       "Puente térmico «Esquinas», Transmitancia térmica lineal: «0,2 W» no es un número",
       "Thermal bridge «Esquinas», Linear thermal transmittance: «0,2 W» is not a number"},
      {"electricidad generada", [&] {
         const auto c = it::ContribucionEnergetica::crear({{"nombre", Valor("Paneles")}, {"energiaGenerada", Valor("mucha")}});
         costes::partidasInstalacion(*c, *proyecto->proyectoInterfazTesk, 1.0);
       },
       "Contribución energética «Paneles», Energía eléctrica generada [kWh]: «mucha» no es un número",
       "Energy contribution «Paneles», Electricity generated [kWh]: «mucha» is not a number"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Drops what the previous case wrote into the project, such as the bridge's "0,2 W". The
    // recalculation must follow, as it works on the project just loaded.
    deNuevo();
    base();
    esperar(rechazos(c.precio), c.es, c.en);
  }

  // Nothing given is none of it: the default thickness, no metres, no electricity.
  deNuevo();
  base();
  const auto ocho = lineas(*aislamiento(Valor(8.0)));
  // Without lines here, the comparison below would hold even if both were empty.
  ASSERT_FALSE(ocho.empty());
  EXPECT_EQ(lineas(*aislamiento(Valor())), ocho) << "no thickness of its own: 8 cm";
  // The control for the two empty results below: the same bridge and ψ do give lines while its
  // length is present.
  EXPECT_FALSE(lineas(*puentes(Valor(0.05))).empty());
  // Empty text counts as nothing chosen here, whereas a rating result holding it is refused.
  EXPECT_TRUE(lineas(*puentes(Valor(""))).empty()) << "no ψ chosen: nothing treated";
  // Changes the shared project, so it must come after the checks that need the bridge's length.
  puente(*proyecto->proyectoInterfazTesk, "Esquinas")->longitud = Valor();
  EXPECT_TRUE(lineas(*puentes(Valor(0.05))).empty()) << "no length: no metres";
  const auto sinEnergia = it::ContribucionEnergetica::crear({{"nombre", Valor("Paneles")}});
  EXPECT_TRUE(costes::partidasInstalacion(*sinEnergia, *proyecto->proyectoInterfazTesk, 1.0).empty());
}

}  // namespace
}  // namespace externos
