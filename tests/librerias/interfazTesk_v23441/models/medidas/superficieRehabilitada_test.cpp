// Renovated area of insulation and window measures, read from the base project of the measure's set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../proyecto/ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Façades of 100 m² (south, 8 m² window) and 40 m² (north, 3 m² window), a roof of 60 m² with a 2 m²
// skylight, 50 m² of floors and partitions of 30 (vertical), 15 (upper) and 6 m² (lower).
class SuperficieRehabilitada : public pruebas::ProyectoCompleto {
protected:
  // Builds the envelope with its walls before its openings, since each opening is created on a
  // wall that must already exist. The measure set is tied to the project here, and each test
  // attaches its own measures to that set, which is how they reach these areas.
  void SetUp() override {
    ProyectoCompleto::SetUp();
    conjunto = ConjuntoMedidaMejora::crear({{"nombre", Valor("S")}, {"proyecto", comoValor(p)}});
    const auto sur = elemento("FS", "Fachada", "aire", 100.0, "Sur");
    const auto norte = elemento("FN", "Fachada", "aire", 40.0, "Norte");
    const auto cubierta = elemento("C", "Cubierta", "aire", 60.0);
    elemento("S", "Suelo", "terreno", 50.0);
    elemento("PV", "Partición Interior", "vertical", 30.0);
    elemento("PS", "Partición Interior", "horizontal superior", 15.0);
    elemento("PI", "Partición Interior", "horizontal inferior", 6.0);
    // Kept in a member because later tests change its area and use its wall to place a door.
    ventanaSur = hueco("VS", sur, 8.0);
    hueco("VN", norte, 3.0);
    hueco("L", cubierta, 2.0);
  }

  std::shared_ptr<Cerramiento> elemento(const char* nombre, const char* tipo, const char* contacto, double area,
                                        const char* orientacion = nullptr) {
    auto c = Cerramiento::crear({.proyecto = p, .superficie = Valor(area), .nombre = Valor(nombre)});
    c->tipo = Valor(tipo);
    c->enContactoCon = Valor(contacto);
    // Without an orientation nothing is stored, rather than an empty value; the roof, floor and
    // partitions are created that way.
    if (orientacion) c->fijarAtributoLibre("orientacion", Valor(orientacion));
    return c;
  }

  std::shared_ptr<Hueco> hueco(const char* nombre, const std::shared_ptr<Cerramiento>& en, double area) {
    return HuecoEstimado::crear(
        {.proyecto = comoValor(p), .cerramiento = Valor(en), .nombre = Valor(nombre), .superficie = Valor(area)});
  }

  std::shared_ptr<ConjuntoMedidaMejora> conjunto;
  std::shared_ptr<Hueco> ventanaSur;
};

// A marked type adds the area of its elements less their openings. Façades give (100 - 8) + (40 -
// 3) = 129 and the roof 60 - 2 = 58; floor and partitions have no openings and count whole. All
// six marks together give 129 + 58 + 50 + 30 + 15 + 6 = 288.
TEST_F(SuperficieRehabilitada, AislamientoSumaLasAreasDeLosTiposMarcados) {
  const struct {
    std::vector<const char*> marcas;
    double superficie;
  } casos[] = {
      {{}, 0.0},
      {{"aislaFachada"}, 129.0},  // net of both façades
      {{"aislaCubierta"}, 58.0},
      {{"aislaSuelo"}, 50.0},
      {{"aislaVertical"}, 30.0},
      {{"aislaHorizontalSuperior"}, 15.0},
      {{"aislaHorizontalInferior"}, 6.0},
      {{"aislaFachada", "aislaSuelo"}, 179.0},
      {{"aislaFachada", "aislaCubierta", "aislaSuelo", "aislaVertical", "aislaHorizontalSuperior",
        "aislaHorizontalInferior"},
       288.0},
  };
  for (const auto& c : casos) {
    // A new measure for each row, so marks do not pile up from one row to the next.
    const auto medida = MedidaMejoraAislamiento::crear();
    medida->conjunto = conjunto;
    // Marks are set by field name, which lets a row list any combination of them as text.
    for (const char* m : c.marcas) medida->asignar(m, Valor(true));
    EXPECT_DOUBLE_EQ(medida->superficie_rehabilitada(), c.superficie) << ::testing::PrintToString(c.marcas);
  }
}

// Openings are chosen by the orientation of their wall, and those in the roof by the skylight
// mark. North and south give 3 + 8 = 11, and all the marks 3 + 8 + 2 = 13; had the 2 m² door been
// counted, these would be 13 and 15. Orientations without openings add 0.
TEST_F(SuperficieRehabilitada, HuecoSumaLosDeLasOrientacionesMarcadas) {
  // An entrance door, all frame: no window measure renovates it.
  PuertaEstimada::crear({.proyecto = comoValor(p), .cerramiento = Valor(ventanaSur->cerramiento.get()),
                         .nombre = Valor("Puerta"), .superficie = Valor(2.0), .porcMarco = Valor(100.0)});
  const struct {
    std::vector<const char*> marcas;
    double superficie;
  } casos[] = {
      {{}, 0.0},
      {{"huecosNorteCheck"}, 3.0},
      {{"huecosNorteCheck", "huecosSurCheck"}, 11.0},  // no skylight, nor the south door
      {{"huecosLucernariosCheck"}, 2.0},               // openings in roofs
      {{"huecosEsteCheck", "huecosSOCheck"}, 0.0},
      {{"huecosNorteCheck", "huecosNOCheck", "huecosNECheck", "huecosSurCheck", "huecosSOCheck", "huecosSECheck",
        "huecosOesteCheck", "huecosEsteCheck", "huecosLucernariosCheck"},
       13.0},
  };
  for (const auto& c : casos) {
    const auto medida = MedidaMejoraHueco::crear();
    medida->conjunto = conjunto;
    for (const char* m : c.marcas) medida->asignar(m, Valor(true));
    EXPECT_DOUBLE_EQ(medida->superficie_rehabilitada(), c.superficie) << ::testing::PrintToString(c.marcas);
  }
}

// The area must not be remembered between reads: a window edited in the project after the first
// read has to show in the next one.
TEST_F(SuperficieRehabilitada, SeCalculaEnCadaLectura) {
  const auto medida = MedidaMejoraHueco::crear();
  medida->conjunto = conjunto;
  medida->huecosSurCheck = true;
  EXPECT_DOUBLE_EQ(medida->superficie_rehabilitada(), 8.0);
  // Only the project's window changes, from 8 to 8.25; the measure is left untouched, so a stored
  // result would still give 8.
  ventanaSur->superficie = Valor(8.25);
  EXPECT_DOUBLE_EQ(medida->superficie_rehabilitada(), 8.25);
}

// With no base project to read, the area must be an error and not 0, which is a valid result for a
// measure with no marks. The message has to start with the measure's own name, so that the user
// can tell which one failed.
TEST_F(SuperficieRehabilitada, SinConjuntoOSinProyectoEsUnErrorQueNombraLaMedida) {
  const auto aislamiento = MedidaMejoraAislamiento::crear();
  aislamiento->nombre = "Aislamiento exterior";
  const auto ventanas = MedidaMejoraHueco::crear();
  ventanas->nombre = "Ventanas";
  const auto sinProyecto = ConjuntoMedidaMejora::crear({{"nombre", Valor("Sin proyecto")}});
  // The first pass uses a null set and the second a set without a project; the same two measures
  // are moved from one to the other.
  for (const auto& conjuntoDeMedida : {std::shared_ptr<ConjuntoMedidaMejora>(), sinProyecto}) {
    aislamiento->conjunto = conjuntoDeMedida;
    ventanas->conjunto = conjuntoDeMedida;
    try {
      aislamiento->superficie_rehabilitada();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Medida de mejora «Aislamiento exterior»: ")) << e.what();
    }
    try {
      ventanas->superficie_rehabilitada();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Medida de mejora «Ventanas»: ")) << e.what();
    }
  }
}

}  // namespace
}  // namespace interfazTesk
