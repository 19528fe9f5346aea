// Interior partitions: imposed masses of the known kinds, table keys and modes of the default kinds,
// the reduction by the unheated space of the estimated kinds, and their data checks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "proyectoEnvolvente.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

// These tests build interior partitions of 20 m² in one project and check the pair of U and mass
// that each calculation returns. The host's envelope modules are replaced by a recorder that gives
// canned replies, so a test can check both the result and the exact calls behind it. Edition,
// replies and recorded calls live in the fixture and carry over within a test, so the calls are
// cleared before each new expectation. Known kinds are followed by default kinds, then by
// estimated kinds and their data checks.
Valor L(Lista l) { return Valor::lista(std::move(l)); }

// The climate zones "C2" and "X" reappear in the expected table keys, and the name "P" in the
// expected error text, so changing them here means changing those expectations too.
class Particiones : public pruebas::ProyectoEnvolvente {
public:
  Particiones() : ProyectoEnvolvente("C2", "X", "P") {}
  // Calls are compared by their repr, which keeps 2 and 2.0 apart and makes a mismatch readable in
  // the test output.
  std::vector<std::string> llamadas(const std::vector<Valor>& l) {
    std::vector<std::string> r;
    for (const auto& v : l) r.push_back(v.repr());
    return r;
  }
};

// The mass the known kinds impose by kind of space and code edition; it is stored.
TEST_F(Particiones, MasasImpuestasDeLasConocidas) {
  struct Caso {
    const char* espacio;  // none for the vertical partition
    bool superior;
    double anterior, posterior;
  };
  // The vertical partition and the "Cámara Sanitaria" impose the same mass under both editions;
  // the other rows change with the edition.
  const Caso casos[] = {
      {nullptr, false, 60.0, 60.0},
      {"Espacio bajo cubierta inclinada", true, 120.0, 400.0},
      {"Otro", true, 220.0, 500.0},
      {"Local en superficie", false, 50.0, 333.0},
      {"Garaje/espacio enterrado", false, 50.0, 333.0},
      {"Cámara Sanitaria", false, 333.0, 333.0},
  };
  for (const Caso& c : casos) {
    for (const char* edicion : {"Anterior", "C.T.E."}) {
      SCOPED_TRACE(std::string(c.espacio ? c.espacio : "vertical") + " " + edicion);
      normativa(edicion);
      std::shared_ptr<ParticionInteriorConocida> p;
      if (!c.espacio) p = nuevo<ParticionInteriorVerticalConocida>();
      else if (c.superior) p = nuevo<ParticionHorizontalSuperiorConocida>();
      else p = nuevo<ParticionHorizontalInferiorConocida>();
      // p is held by the base shared with the vertical kind, which has no kind of space, so the
      // value is set by name.
      if (c.espacio) p->asignar("tipoEspacioNoHabitable", c.espacio);
      p->uConocida = 1.2;
      // 250 matches none of the expected masses, so finding the expected one stored afterwards
      // proves that the calculation overwrote it.
      p->masaM2Conocida = 250.0;
      const double esperada = std::string(edicion) == "Anterior" ? c.anterior : c.posterior;
      EXPECT_EQ(p->calculoPropiedadesTermicas(), (ParTermico{1.2, esperada}));
      EXPECT_EQ(p->masaM2Conocida, Valor(esperada));
    }
  }
  // A kind of space outside the rules keeps the stored mass.
  const auto otro = nuevo<ParticionHorizontalInferiorConocida>();
  otro->tipoEspacioNoHabitable = "Sótano";
  otro->masaM2Conocida = 250.0;
  EXPECT_EQ(otro->masaM2(), Valor(250.0));
}

TEST_F(Particiones, ClavesYModosDeLasPorDefecto) {
  // The part of the key common to every row, carrying the project's two zones. The estimated kinds
  // add a fourth item to it.
  const Valor A = L({0, "C2", "X"});
  struct Caso {
    std::shared_ptr<Cerramiento> elemento;
    const char* espacio;
    Valor llamada;
  };
  // The vertical partition and the "Otro" ceiling pass on the element's own mode; the other three
  // rows send "Por defecto" whatever the element holds.
  const Caso casos[] = {
      {nuevo<ParticionInteriorVerticalDefecto>(), nullptr, L({"tablasValores", "Particion", "Vertical", A, "Modo cambiado"})},
      {nuevo<ParticionHorizontalSuperiorDefecto>(), "Espacio bajo cubierta inclinada",
       L({"tablasValores", "Particion", "HorizontalSuperiorBajoCubierta", A, "Por defecto"})},
      {nuevo<ParticionHorizontalSuperiorDefecto>(), "Otro",
       L({"tablasValores", "Particion", "HorizontalSuperiorOtro", A, "Modo cambiado"})},
      {nuevo<ParticionHorizontalInferiorDefecto>(), "Local en superficie",
       L({"tablasValores", "Particion", "HorizontalInferior", A, "Por defecto"})},
      {nuevo<ParticionHorizontalInferiorDefecto>(), "Cámara Sanitaria",
       L({"tablasValores", "Particion", "CamaraSanitaria", A, "Por defecto"})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.llamada.repr());
    host.llamadas.clear();
    if (c.espacio) c.elemento->asignar("tipoEspacioNoHabitable", c.espacio);
    c.elemento->modoDefinicionU = "Modo cambiado";  // only the rows that pass the element's mode show it
    // Both numbers are the recorder's table reply, so a default kind returns the table's U and
    // mass unchanged.
    EXPECT_EQ(c.elemento->calculoPropiedadesTermicas(), (ParTermico{0.8, 250.0}));
    EXPECT_EQ(llamadas(host.llamadas), llamadas({c.llamada}));
  }
  const auto fuera = nuevo<ParticionHorizontalInferiorDefecto>();
  // "Otro" is a choice for ceilings, not for floors, so no table key exists and the calculation
  // must throw before it reaches the host.
  fuera->tipoEspacioNoHabitable = "Otro";
  host.llamadas.clear();
  EXPECT_THROW(fuera->calculoPropiedadesTermicas(), comun::ErrorComplemento);
  EXPECT_TRUE(host.llamadas.empty());
}

TEST_F(Particiones, EstimadasVerticalYTecho) {
  const auto v = nuevo<ParticionInteriorVerticalEstimada>();
  v->gradoVentilacion = "Ventilado";
  v->superficieCerramiento = 30.0;
  v->modoDefinicionUparticion = "Conocida";
  v->UparticionConocidaDefinidaPorTransmitanciaTermica = true;
  v->UParticionConocida = 2.0;
  v->tieneAislamientoLaParticion = true;  // not insulated: the sub-flags do not count
  v->tieneAislamientoElCerramiento = true;
  // The reply acts as the reduction factor: a partition U of 2.0 times 0.5 gives the 1.0 expected
  // below, while the mass is the vertical partition's 60.
  host.respuesta = 0.5;
  EXPECT_EQ(v->calculoPropiedadesTermicas(), (ParTermico{1.0, 60.0}));
  // The arguments are the partition's area, the enclosure's area, the insulation case and the
  // ventilation, where "Ventilado" becomes 1 and "Ligeramente Ventilado" 0.
  EXPECT_EQ(llamadas(host.llamadas), llamadas({L({"particionesInterioresCaso1", 20.0, 30.0, "Ninguno", 1})}));

  // Insulation cases.
  const std::pair<std::pair<bool, bool>, const char*> casos[] = {
      {{true, false}, "AisladoParticion"}, {{false, true}, "AisladoCerramiento"}, {{true, true}, "Ambos"}};
  v->tieneAislamiento = true;
  for (const auto& [flags, caso] : casos) {
    host.llamadas.clear();
    v->tieneAislamientoLaParticion = flags.first;
    v->tieneAislamientoElCerramiento = flags.second;
    v->calculoPropiedadesTermicas();
    // Item 0 is the name of the called function, so item 3 is the insulation case.
    EXPECT_EQ(host.llamadas.at(0)[3], Valor(caso));
  }
  // Insulated with neither sub-flag: a data-check message, and U fails naming the element.
  v->tieneAislamientoLaParticion = false;
  v->tieneAislamientoElCerramiento = false;
  EXPECT_EQ(v->validador_tieneAislamiento(),
            std::vector<std::string>{
                "Si tiene aislamiento térmico, indique si está aislada la partición, el cerramiento o ambos."});
  try {
    v->U();
    ADD_FAILURE() << "sin excepción";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Partición interior vertical «P»: tiene aislamiento pero no indica"),
              std::string::npos)
        << e.what();
  }

  // Unset mode and no stated U: the construction system's path; by table: four items, mode "Estimado".
  const auto t = nuevo<ParticionHorizontalSuperiorEstimada>();
  t->gradoVentilacion = "Ligeramente Ventilado";
  t->superficieCerramiento = 25.0;
  // One layer of 0.2 m at 0.5 W/mK has a resistance of 0.4, hence the 2.5 sent to the host. Its
  // mass is 0.2 × 1000 = 200.
  auto m = modelosBase::nuevo<Material>();
  m->espesor = 0.2;
  m->conductividad = 0.5;
  m->densidad = 1000.0;
  auto s = SistemaConstructivo::crear();
  s->incorporaMaterial(m);
  t->sistemaConstructivoParticion = s;
  host.llamadas.clear();
  // The 0.5 reply is used twice, once as the reduction factor and once as the partition's U, so
  // the result is 0.5 × 0.5 = 0.25.
  EXPECT_EQ(t->calculoPropiedadesTermicas(), (ParTermico{0.25, 200.0}));
  EXPECT_EQ(llamadas(host.llamadas),
            llamadas({L({"particionesInterioresCaso1", 20.0, 25.0, "Ninguno", 0}),
                      L({"particionesInterioresResistencias", 2.5, "HorizontalSuperior"})}));
  t->modoDefinicionUparticion = "Por defecto";
  host.llamadas.clear();
  t->calculoPropiedadesTermicas();
  // The reduction is requested first, so the table lookup is the second recorded call.
  EXPECT_EQ(host.llamadas.at(1).repr(),
            L({"tablasValores", "Particion", "HorizontalSuperiorBajoCubierta", L({0, "C2", "X", false}), "Estimado"})
                .repr());
  // A stated U on a ceiling takes the mass of the code edition.
  t->modoDefinicionUparticion = Valor();
  t->UparticionConocidaDefinidaPorTransmitanciaTermica = true;
  // The construction system is still assigned, so this also shows that a stated U takes precedence
  // over it: 1 × 0.5 = 0.5.
  t->UParticionConocida = 1;
  normativa("C.T.E.");
  EXPECT_EQ(t->calculoPropiedadesTermicas(), (ParTermico{0.5, 400.0}));
  // Any other ventilation degree fails before the appendix.
  t->gradoVentilacion = Valor();
  host.llamadas.clear();
  EXPECT_THROW(t->calculoPropiedadesTermicas(), comun::ErrorComplemento);
  EXPECT_TRUE(host.llamadas.empty());
}

TEST_F(Particiones, EstimadaSobreCamaraSanitariaYGaraje) {
  const auto p = nuevo<ParticionHorizontalInferiorEstimada>();
  p->tipoEspacioNoHabitable = "Cámara Sanitaria";
  // With no perimeter the ratio of area to half the perimeter cannot be computed, and 100.0 is
  // sent in its place.
  p->perimetro = 0.0;
  p->gradoVentilacion = Valor();  // not read over a chamber
  host.UTabla = 0.4;
  // A mass that must not come back: over a chamber the imposed 333 replaces the table's.
  host.masaTabla = 999.0;
  // The U is the chamber function's reply itself, not a product with the partition's U, which
  // would give 0.4 × 0.5 = 0.2. The table's 0.4 enters as the resistance 1 / 0.4 = 2.5.
  EXPECT_EQ(p->calculoPropiedadesTermicas(), (ParTermico{0.5, 333.0}));
  EXPECT_EQ(llamadas(host.llamadas),
            llamadas({L({"tablasValores", "Particion", "CamaraSanitaria", L({0, "C2", "X", 100.0}), "Estimado"}),
                      L({"camaraSanitaria", 100.0, 2.5})}));
  // A known partition U of zero: R = 1 000 000.
  p->modoDefinicionUparticion = "Conocida";
  p->UparticionConocidaDefinidaPorTransmitanciaTermica = true;
  p->UParticionConocida = 0.0;
  // The ratio becomes 20 / (8 / 2) = 5.0.
  p->perimetro = 8.0;
  host.llamadas.clear();
  EXPECT_EQ(p->calculoPropiedadesTermicas(), (ParTermico{0.5, 333.0}));
  EXPECT_EQ(llamadas(host.llamadas), llamadas({L({"camaraSanitaria", 5.0, 1000000.0})}));

  // Over a garage, an unset mode with a stated U takes that U.
  p->tipoEspacioNoHabitable = "Garaje/espacio enterrado";
  p->modoDefinicionUparticion = Valor();
  // A whole number on purpose: it reaches the host as 2, while the resulting U, 2 × 0.5, must
  // still be a float.
  p->UParticionConocida = 2;
  p->gradoVentilacion = "Ventilado";
  p->superficieCerramiento = 40.0;
  p->volumenEspacioNoHabitable = 60.0;
  host.llamadas.clear();
  const auto [U, masa] = p->calculoPropiedadesTermicas();
  EXPECT_EQ(U.repr(), "1.0");  // a float even from whole numbers
  EXPECT_EQ(masa, Valor(50.0));
  EXPECT_EQ(llamadas(host.llamadas), llamadas({L({"particionesInterioresCaso2", 20.0, 2, 40.0, 1, 60.0})}));
}

TEST_F(Particiones, SuperficieDelCerramientoDelEspacioNoHabitable) {
  const auto v = nuevo<ParticionInteriorVerticalEstimada>();
  EXPECT_FALSE(v->validador_superficieCerramiento().empty());  // required
  v->superficieCerramiento = 19.9;
  EXPECT_FALSE(v->validador_superficieCerramiento().empty());  // below the partition's area
  v->superficieCerramiento = 20.0;
  EXPECT_TRUE(v->validador_superficieCerramiento().empty());   // equal passes
  // Checking one element leaves another's limits alone.
  const auto otra = nuevo<ParticionInteriorVerticalEstimada>();
  otra->superficie = 5.0;
  // 10 is below the 20 m² that limited the previous element but above this one's 5, so it passes
  // only if each element uses its own area.
  otra->superficieCerramiento = 10.0;
  EXPECT_TRUE(otra->validador_superficieCerramiento().empty());
  EXPECT_FALSE(otra->getInstanciaDescriptor("superficieCerramiento").min() > 5.0);

  const auto suelo = nuevo<ParticionHorizontalInferiorEstimada>();
  suelo->tipoEspacioNoHabitable = "Cámara Sanitaria";
  // The enclosure's area is never set on this floor: over a chamber it is not needed, over a
  // garage it is required.
  EXPECT_TRUE(suelo->validador_superficieCerramiento().empty());
  suelo->tipoEspacioNoHabitable = "Garaje/espacio enterrado";
  EXPECT_FALSE(suelo->validador_superficieCerramiento().empty());
}

}  // namespace
}  // namespace interfazTesk
