/*
 * Checks the two steps that bring the dumped tables into memory: reading the files, and turning
 * their rows into linked records. Rows carry a "pk" and their "fields", and keys link daily
 * periods to annual ones, these to calendars, and climates to monthly series. Loading either fills
 * the global registries or, on a bad row, throws a message locating it and leaves them empty.
 * Reading consumes a fixed number of values from each file and reports where a file falls short.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "comun/formatoPickle.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"
#include "librerias/interfazTesk_v23441/ISO52016/volcado.h"
#include "registrosPrueba.h"
#include "../../../../tesk/ayudaPruebas.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
using namespace pruebas;

Valor lista(std::initializer_list<Valor> v) { return Valor::lista(comun::Lista(v)); }

Valor filaCalendario(long pk) {
  return dicc({{"pk", pk},
               {"fields", dicc({{"nombre", "C" + std::to_string(pk)}, {"proyecto", Valor()},
                                {"tipoCalendario", Valor()}, {"soloLectura", true}})}});
}

// The two series arguments are keys of monthly rows, not values, and may be empty. Every other
// series and field is present but empty, since a missing key makes the row invalid.
Valor filaClima(long pk, Valor temperatura, Valor horizontal) {
  comun::Diccionario f;
  f.asignar(Valor("municipio"), Valor("Z" + std::to_string(pk)));
  f.asignar(Valor("codigoPais"), Valor("ES"));
  f.asignar(Valor("zona"), Valor());
  for (const auto n : Clima::nombresSeries()) f.asignar(Valor(n), Valor());
  f.asignar(Valor("monthlyAverageTemperature"), temperatura);
  f.asignar(Valor("horizontalSolarRadiation"), horizontal);
  for (const char* n : {"nombreArchivoEPW", "regionMundo", "estado", "estadoEPW", "origenDatosEPW",
                        "codigoEstacionMeteorologicaEPW", "latitud", "longitud", "zonaHoraria", "altitud"})
    f.asignar(Valor(n), Valor());
  return dicc({{"pk", pk}, {"fields", Valor::diccionario(f)}});
}

// Here the fields are a plain list of twelve months rather than a dictionary.
Valor filaMensual(long pk, double v) { return dicc({{"pk", pk}, {"fields", Valor::lista(comun::Lista(12, Valor(v)))}}); }

// Holds one small, valid set of tables for the loading tests, with a few links left dangling on
// purpose so that both outcomes of a link can be checked.
class CargaTest : public ::testing::Test {
protected:
  void SetUp() override { vaciarRegistros(); }
  void TearDown() override { vaciarRegistros(); }

  // Calendar 2 owns annual period 10, which owns daily period 20. Annual period 11 points to
  // calendar 99, which is not in the list, and owns daily period 21. Calendar 1 has no periods.
  AgendasUso agendas{lista({filaCalendario(1), filaCalendario(2)}),
                     lista({dicc({{"pk", 10}, {"fields", dicc({{"calendario", 2}, {"diaDesde", 1}, {"mesDesde", 1},
                                                                {"diaHasta", 31}, {"mesHasta", 12},
                                                                {"esElPeriodoPorDefecto", true}, {"lunes", true},
                                                                {"martes", true}, {"miercoles", true}, {"jueves", true},
                                                                {"viernes", true}, {"sabado", true}, {"domingo", true},
                                                                {"festivo", false}})}}),
                            dicc({{"pk", 11}, {"fields", dicc({{"calendario", 99}, {"diaDesde", 1}, {"mesDesde", 1},
                                                                {"diaHasta", 31}, {"mesHasta", 12},
                                                                {"esElPeriodoPorDefecto", true}, {"lunes", true},
                                                                {"martes", true}, {"miercoles", true}, {"jueves", true},
                                                                {"viernes", true}, {"sabado", true}, {"domingo", true},
                                                                {"festivo", false}})}})}),
                     lista({dicc({{"pk", 20}, {"fields", dicc({{"periodoAnual", 10}, {"horaInicial", 0},
                                                                {"minutoInicial", 0}, {"horaFinal", 23},
                                                                {"minutoFinal", 59}, {"valor", 100.0}})}}),
                            dicc({{"pk", 21}, {"fields", dicc({{"periodoAnual", 11}, {"horaInicial", 0},
                                                                {"minutoInicial", 0}, {"horaFinal", 23},
                                                                {"minutoFinal", 59}, {"valor", 5.0}})}})})};
  // Climates 1 and 2 share the temperature row 30, climate 2 asks for row 99, which is not there,
  // and climate 3 has no temperature. Row 32 is used by nobody.
  TablasMeteo tablas{lista({filaClima(1, 30, 31), filaClima(2, 30, 99), filaClima(3, Valor(), 31)}),
                     lista({filaMensual(30, 10.0), filaMensual(31, 200.0), filaMensual(32, 1.0)})};
};

TEST_F(CargaTest, ConstruyeYEnlazaLosRegistros) {
  cargarRegistros(agendas, tablas);
  auto c2 = Calendario::objects().get<Calendario>({{"nombre", "C2"}});
  ASSERT_TRUE(c2);
  ASSERT_EQ(c2->periodos().size(), 1u);
  // Follows the whole chain from calendar to daily period: the value 100 from row 20 reaches each
  // monthly average.
  EXPECT_EQ(c2->getValoresMediosMensuales(), std::vector<double>(12, 100.0));
  // A period of an unknown calendar has no owner, but keeps its daily periods.
  auto huerfano = PeriodoAnual::objects().get<PeriodoAnual>({{"idQTL", 11}});
  EXPECT_FALSE(huerfano->calendario);
  EXPECT_EQ(huerfano->periodos().size(), 1u);

  auto z1 = Clima::objects().get<Clima>({{"municipio", "Z1"}});
  auto z2 = Clima::objects().get<Clima>({{"municipio", "Z2"}});
  auto z3 = Clima::objects().get<Clima>({{"municipio", "Z3"}});
  EXPECT_EQ(Clima::valores(z1->monthlyAverageTemperature)->array(), std::vector<double>(12, 10.0));
  // Compares the records themselves, not their numbers: two climates with the same key share one
  // record, so editing its months through one climate affects the other.
  EXPECT_EQ(Clima::valores(z1->monthlyAverageTemperature), Clima::valores(z2->monthlyAverageTemperature));
  EXPECT_TRUE(z2->horizontalSolarRadiation.esNada());  // key without record
  EXPECT_TRUE(z3->monthlyAverageTemperature.esNada());
  EXPECT_TRUE(z1->heatingDegreeHours.esNada());
  // All monthly rows become records, whether or not a climate uses them.
  EXPECT_EQ(ValoresMensuales::objects().count(), 3u);  // 32 is referred to by no climate
  EXPECT_EQ(Clima::objects().get<Clima>({{"id", 3}}), z3);
}

TEST_F(CargaTest, ListasVacias) {
  const Valor vacia = Valor::lista();
  cargarRegistros({vacia, vacia, vacia}, {vacia, vacia});
  // Empty tables are valid input and load without error, leaving no records in any of the module's
  // classes.
  for (const auto* c : clasesDelModulo()) EXPECT_EQ(c->objects().count(), 0u) << c->nombre();
}

TEST_F(CargaTest, UnRegistroMalFormadoDejaLosRegistrosVacios) {
  struct Caso {
    const char* nombre;
    // Damages one spot of otherwise valid tables, so that the error can only come from there.
    std::function<void(AgendasUso&, TablasMeteo&)> romper;
    // Only a fragment of the expected message. Row positions in it count from 0, so calendarios[1]
    // is calendar C2.
    const char* mensaje;
  } casos[] = {
      {"sin pk", [](AgendasUso& a, TablasMeteo&) { a.calendarios.elementosLista()[1].dicc().borrar(Valor("pk")); },
       "calendarios[1]: falta \"pk\""},
      {"sin fields", [](AgendasUso&, TablasMeteo& t) { t.valoresMensuales.elementosLista()[2].dicc().borrar(Valor("fields")); },
       "valoresMensuales[2]: falta \"fields\""},
      {"sin campo",
       [](AgendasUso& a, TablasMeteo&) { a.periodosDiarios.elementosLista()[1].dicc().en(Valor("fields")).dicc().borrar(Valor("horaFinal")); },
       "periodosDiarios[1]: falta el campo \"horaFinal\""},
      {"clima sin campo",
       [](AgendasUso&, TablasMeteo& t) { t.climas.elementosLista()[0].dicc().en(Valor("fields")).dicc().borrar(Valor("altitud")); },
       "climas[0]: falta el campo \"altitud\""},
      {"no es lista", [](AgendasUso& a, TablasMeteo&) { a.periodosAnuales = Valor(3); }, "periodosAnuales no es una lista"},
      // Values past their physical range, named by file, row, field and the series or calendar.
      {"un millón de grados",
       [](AgendasUso&, TablasMeteo& t) { t.valoresMensuales.elementosLista()[0].dicc().en(Valor("fields")).elementosLista()[2] = Valor(1e6); },
       "clima.dump, valoresMensuales[0]: marzo (serie monthlyAverageTemperature del clima «Z1»): 1000000.0 fuera de "
       "[-90.0, 60.0] °C"},
      {"radiación negativa",
       [](AgendasUso&, TablasMeteo& t) { t.valoresMensuales.elementosLista()[1].dicc().en(Valor("fields")).elementosLista()[0] = Valor(-5.0); },
       "clima.dump, valoresMensuales[1]: enero (serie horizontalSolarRadiation del clima «Z1»): -5.0 fuera de"},
      {"consigna de mil millones",
       [](AgendasUso& a, TablasMeteo&) {
         // The type has to be set as well, because the fixture leaves it empty and the expected
         // message names it. Daily row 0 leads through annual period 10 to this calendar.
         a.calendarios.elementosLista()[1].dicc().en(Valor("fields")).dicc().asignar(Valor("tipoCalendario"), Valor("calefaccion"));
         a.periodosDiarios.elementosLista()[0].dicc().en(Valor("fields")).dicc().asignar(Valor("valor"), Valor(1e9));
       },
       "calendarios.dump, periodosDiarios[0]: valor (calendario «C2», calefaccion): 1000000000.0 fuera de"},
  };
  for (const auto& caso : casos) {
    // The damage is done in place, so every case works on deep copies; otherwise one broken row
    // would carry over into the following cases.
    AgendasUso a{agendas.calendarios.copiaProfunda(), agendas.periodosAnuales.copiaProfunda(),
                 agendas.periodosDiarios.copiaProfunda()};
    TablasMeteo t{tablas.climas.copiaProfunda(), tablas.valoresMensuales.copiaProfunda()};
    caso.romper(a, t);
    try {
      cargarRegistros(a, t);
      ADD_FAILURE() << caso.nombre;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << caso.nombre << ": " << e.what();
    }
    // Some cases fail on late tables, such as a daily period, yet no class may keep records: a
    // failed load must not leave half a data set behind.
    for (const auto* c : clasesDelModulo()) EXPECT_EQ(c->objects().count(), 0u) << caso.nombre << " " << c->nombre();
  }
}

TEST(Volcado, ErroresDeArchivo) {
  tesk::pruebas::CarpetaTemporal carpeta;
  comun::pickle::Escritor escritor;
  // The writer accumulates, so datos returns everything written so far. The two-value bytes are
  // saved before the third value is added, giving one content for each file.
  escritor.escribirRegistro(Valor::lista());
  escritor.escribirRegistro(Valor::lista());
  const std::string dos = escritor.datos();
  escritor.escribirRegistro(Valor::lista());
  {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the file is read.
    std::ofstream(carpeta / "clima.dump", std::ios::binary) << escritor.datos();  // a third value is never read
    std::ofstream(carpeta / "calendarios.dump", std::ios::binary) << dos;
  }
  EXPECT_NO_THROW(leerTablasMeteo(carpeta.ruta()));
  // Returns the error text, or "sin error" when nothing is thrown, so a missing error shows up as
  // a readable mismatch in the checks below.
  const auto mensaje = [](auto&& leer) {
    try {
      leer();
    } catch (const comun::ErrorComplemento& e) {
      return std::string(e.what());
    }
    return std::string("sin error");
  };
  // Calendars need three values and the file holds two. The message counts records from 1 and
  // gives the offset where the data ran out, which is the length of the file.
  const std::string corto = mensaje([&] { leerAgendasUso(carpeta.ruta()); });
  EXPECT_NE(corto.find("calendarios.dump: Registro 3, byte " + std::to_string(dos.size())), std::string::npos) << corto;

  // Dropping the last byte cuts the second value short, so the error moves from record 3 to record
  // 2. Opening the stream again replaces the earlier content.
  std::ofstream(carpeta / "calendarios.dump", std::ios::binary) << dos.substr(0, dos.size() - 1);
  const std::string roto = mensaje([&] { leerAgendasUso(carpeta.ruta()); });
  EXPECT_NE(roto.find("calendarios.dump: Registro 2, byte "), std::string::npos) << roto;

  // A folder that does not exist gives the same kind of error, with the name of the file that
  // could not be read.
  const std::string falta = mensaje([&] { leerTablasMeteo(carpeta / "no"); });
  EXPECT_NE(falta.find("clima.dump"), std::string::npos) << falta;
}

}  // namespace
}  // namespace interfazTesk::iso52016
