/*
 * Checks how a calendar's annual and daily periods expand into hourly series, and how weekly
 * reduction hours turn into fractions of time. The tests build records through calendario, periodo
 * and diario, which register them globally, and then read texts, arrays, groups and statistics
 * back from the calendar. Since the registries outlive a test, the fixture empties them before and
 * after, and some tests empty them midway to reuse keys. Period limits are numbered as in 2016, a
 * leap year, so an array can hold 366 blocks of 24 hours in any year, while the requested year
 * decides the weekday of each block.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "registrosPrueba.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
using namespace pruebas;
using namespace std::chrono;

// Flags run from Monday to Sunday, so the two trailing false values are Saturday and Sunday.
constexpr Dias laborables{true, true, true, true, true, false, false};
constexpr Dias soloLunes{true, false, false, false, false, false, false};
constexpr Dias soloJueves{false, false, false, true, false, false, false};

// Takes day, month, year in the order used throughout the tests. The casts are needed because the
// chrono month and day types are built from unsigned values. Nothing is validated here.
Fecha fecha(int d, int m, int a) { return Fecha{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}; }

// Keeps tests independent: several assertions depend on the number of registered records or look
// them up by key, so leftovers from another test would change the results.
class CalendarioTest : public ::testing::Test {
protected:
  void SetUp() override { vaciarRegistros(); }
  void TearDown() override { vaciarRegistros(); }

  // The whole year on the given days with one value all day.
  std::shared_ptr<Calendario> constante(double v, Dias dias = todosLosDias) {
    // One annual period over the whole year with one daily period from hour 0 to hour 23, both
    // ends included. The weekday flags alone decide which days keep the value 0.
    auto c = calendario("constante");
    diario(*periodo(*c, 1, 1, 1, 31, 12, dias), 1, 0, 23, v);
    return c;
  }
  // One period per day of 2016, valued with its day number: element i holds i / 24.
  std::shared_ptr<Calendario> porDia() {
    // Makes positions readable in the results: a value of 60 can only come from block 60, so a
    // shifted slice shows up at once. It has 366 periods because the month lengths are those of
    // 2016.
    auto c = calendario("porDia");
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= static_cast<int>(unsigned((year{2016} / month{static_cast<unsigned>(m)} / last).day())); ++d) {
        // Day numbers start at 0 and keys at 1. For 1 March the day number is 60, so the key is 61
        // and the stored value is 60 again.
        const long pk = Calendario::getDiaDelAnno(d, m) + 1;
        diario(*periodo(*c, pk, d, m, d, m), pk, 0, 23, static_cast<double>(pk - 1));
      }
    return c;
  }
};

TEST_F(CalendarioTest, TextosDeLosRegistrosYSusAlternativas) {
  auto c = calendario("Residencial");
  auto p = periodo(*c, 1, 1, 1, 31, 12);
  auto d = diario(*p, 1, 0, 8, 1.0, 0);
  // The text of an annual period ends in its own id, and the text of a daily period starts with
  // the whole text of its annual period, hence the shared prefix.
  const std::string anual = "Residencial_hasta_el_31_del_12 - " + std::to_string(p->id());
  EXPECT_EQ(c->repr(), "Residencial");
  EXPECT_EQ(p->repr(), anual);
  EXPECT_EQ(d->repr(), anual + "_hasta_las_8:0 -" + std::to_string(d->id()));

  d->horaFinal = 8.9;  // cut toward zero
  EXPECT_EQ(d->repr(), anual + "_hasta_las_8:0 -" + std::to_string(d->id()));
  // With a field that cannot be formatted as a number, the text falls back to a fixed one instead
  // of failing. An annual period falls back to "Calendario", both for an empty day and for a day
  // held as text.
  d->minutoFinal = Valor();
  EXPECT_EQ(d->repr(), "Periodo diario");
  p->diaHasta = Valor();
  EXPECT_EQ(p->repr(), "Calendario");
  p->diaHasta = "31";
  EXPECT_EQ(p->repr(), "Calendario");
}

TEST_F(CalendarioTest, NombreDeUnaCopiaCuentaLosCalendarios) {
  // The number is the count of registered calendars plus one: none gives 1, three give 4. Existing
  // names are not consulted, so "copia - 4" comes out although a calendar already has it, and
  // asking twice registers nothing.
  EXPECT_EQ(Calendario::getNombreCalendario(), "copia - 1");
  calendario("a", 1);
  calendario("b", 2);
  calendario("copia - 4", 3);
  EXPECT_EQ(Calendario::getNombreCalendario(), "copia - 4");
  EXPECT_EQ(Calendario::getNombreCalendario(), "copia - 4");
}

TEST_F(CalendarioTest, PeriodosDeUnCalendarioQueNoExisteNoTienenDueno) {
  auto c = calendario("c", 1);
  // Key 99 matches no calendar. The period is still created, with an empty owner that prints as
  // "None", and it does not end up among the periods of calendar 1.
  auto huerfano = PeriodoAnual::crear(7, dicc({{"calendario", 99}, {"diaDesde", 1}, {"mesDesde", 1}, {"diaHasta", 2},
                                               {"mesHasta", 1}, {"esElPeriodoPorDefecto", true}, {"lunes", true},
                                               {"martes", true}, {"miercoles", true}, {"jueves", true},
                                               {"viernes", true}, {"sabado", true}, {"domingo", true},
                                               {"festivo", false}}));
  EXPECT_FALSE(huerfano->calendario);
  EXPECT_EQ(huerfano->repr(), "None_hasta_el_2_del_1 - " + std::to_string(huerfano->id()));
  EXPECT_TRUE(c->periodos().empty());
  EXPECT_THROW(Calendario::crear(2, dicc({{"nombre", "sin campos"}})), comun::ErrorComplemento);
  EXPECT_EQ(Calendario::objects().count(), 1u);  // the failed one is not registered
}

TEST(DiaDelAnno, NumeraLasFechas) {
  // Numbering is zero-based and follows the leap rule of the given year: 1 March is 31 + 29 = 60
  // in 2016 but 31 + 28 = 59 in 2017.
  struct Caso {
    int dia, mes, anno, esperado;
  } casos[] = {{1, 3, 2016, 60}, {1, 3, 2017, 59}, {31, 12, 2016, 365}, {1, 1, 1, 0}, {29, 2, 2016, 59}, {31, 12, 2017, 364}};
  for (const auto& c : casos) EXPECT_EQ(Calendario::getDiaDelAnno(c.dia, c.mes, c.anno), c.esperado) << c.dia << "/" << c.mes << "/" << c.anno;
  // Without a year the leap numbering applies, which is what places period limits in the annual
  // array.
  EXPECT_EQ(Calendario::getDiaDelAnno(1, 3), 60);
  // Dates that do not exist are rejected rather than rolled over, and so are years outside 1 to
  // 9999.
  for (const auto& [d, m, a] : {std::tuple{29, 2, 2017}, {31, 4, 2016}, {1, 13, 2016}, {0, 1, 2016}, {1, 1, 0}, {1, 1, 10000}})
    EXPECT_THROW(Calendario::getDiaDelAnno(d, m, a), comun::ErrorComplemento) << d << "/" << m << "/" << a;
}

TEST_F(CalendarioTest, ArrayAnualCreceAlEscribirEl31DeDiciembre) {
  // The array starts with 365 days of zeros, 8760 hours. Writing block 365 extends it to 366 × 24
  // = 8784, and this happens for 2017 as well because the limit 31 December is always block 365.
  EXPECT_EQ(calendario("vacio", 9)->getArrayAnual(), std::vector<double>(8760, 0.0));
  auto todos = constante(20);
  EXPECT_EQ(todos->getArrayAnual(), std::vector<double>(8784, 20.0));
  EXPECT_EQ(todos->getArrayAnual(2017), std::vector<double>(8784, 20.0));
}

TEST_F(CalendarioTest, ArrayAnualSigueLosDiasDeLaSemanaDelAnno) {
  // The last block of 2016 is not a working day, so it is never written and the array keeps its
  // initial length. Callers cannot assume 8784 hours for a leap year.
  auto c = constante(20, laborables);
  const auto a = c->getArrayAnual();
  ASSERT_EQ(a.size(), 8760u);  // 31 December 2016 is a Saturday
  for (int h = 0; h < 72; ++h) EXPECT_EQ(a[h], h < 24 ? 20.0 : 0.0) << h;  // Friday 1, Saturday 2, Sunday 3

  // The next calendar uses key 1 again for its periods, so the earlier records have to go first.
  vaciarRegistros();
  auto lunes = calendario("lunes");
  // Seven consecutive days hold exactly one Monday, so the sum must be 24 × 5 = 120, all of it in
  // the first block.
  diario(*periodo(*lunes, 1, 1, 1, 7, 1, soloLunes), 1, 0, 23, 5.0);
  const auto a1 = lunes->getArrayAnual(1);  // 1 January of year 1 is a Monday
  EXPECT_EQ(std::accumulate(a1.begin(), a1.end(), 0.0), 24 * 5.0);
  EXPECT_EQ(a1[0], 5.0);
  EXPECT_EQ(a1[23], 5.0);

  // Block 60 of 2017 falls on a Thursday.
  vaciarRegistros();
  auto marzo = calendario("marzo");
  // The limit 1 March is block 60 whatever the year. In 2017 block 60 counted from 1 January is 2
  // March, a Thursday, so the value is written there although 1 March 2017 is a Wednesday.
  diario(*periodo(*marzo, 1, 1, 3, 1, 3, soloJueves), 1, 0, 23, 1.0);
  const auto a2017 = marzo->getArrayAnual(2017);
  EXPECT_EQ(std::accumulate(a2017.begin(), a2017.end(), 0.0), 24.0);
  EXPECT_EQ(a2017[24 * 60], 1.0);
  const auto a2016 = marzo->getArrayAnual(2016);  // block 60 of 2016 is a Tuesday
  EXPECT_EQ(std::accumulate(a2016.begin(), a2016.end(), 0.0), 0.0);
}

TEST_F(CalendarioTest, PrecedenciaYPeriodosQueNoCubrenNada) {
  // Later periods overwrite earlier ones on the days they cover. Day 152 is 31 + 29 + 31 + 30 +
  // 31, the first of June, so it shows the second period over the first.
  auto c = calendario("c");
  diario(*periodo(*c, 1, 1, 1, 31, 12), 1, 0, 23, 1.0);
  diario(*periodo(*c, 2, 1, 6, 30, 9), 2, 0, 23, 2.0);
  // A period without daily periods still overwrites its days, here with zeros, instead of letting
  // the summer value 2 show through.
  periodo(*c, 3, 1, 7, 31, 7);                       // no daily periods: July at 0
  // Its start, block 274, lies after its end, block 151, so the range is empty and does not wrap
  // around. Blocks 0, 274 and 365 therefore keep the value 1.
  diario(*periodo(*c, 4, 1, 10, 31, 5), 4, 0, 23, 9.0);  // across the new year: nothing
  const auto a = c->getArrayAnual();
  EXPECT_EQ(a[24 * 0], 1.0);
  EXPECT_EQ(a[24 * 152], 2.0);   // 1 June
  EXPECT_EQ(a[24 * 182], 0.0);   // 1 July
  EXPECT_EQ(a[24 * 244], 2.0);   // 1 September
  EXPECT_EQ(a[24 * 274], 1.0);   // 1 October
  EXPECT_EQ(a[24 * 365], 1.0);
}

TEST_F(CalendarioTest, PeriodosDiariosSolapadosYHorasFueraDelDia) {
  auto c = calendario("Oficina");
  auto p = periodo(*c, 1, 1, 1, 31, 12);
  // The final hour is included and the later daily period wins: hours 0 to 5 hold 1, hours 6 to 9
  // hold 2, and the rest of the day stays at 0.
  diario(*p, 1, 0, 7, 1.0);
  diario(*p, 2, 6, 9, 2.0);
  std::vector<double> esperado(24, 0.0);
  for (int h = 0; h < 10; ++h) esperado[h] = h < 6 ? 1.0 : 2.0;
  EXPECT_EQ(p->getArrayDiario(), esperado);

  // Valid hours end at 23, so a final hour of 24 is an error and not a way to write midnight.
  diario(*p, 3, 20, 24, 3.0);
  EXPECT_THROW(p->getArrayDiario(), comun::ErrorComplemento);
  // Removes the period ending at hour 24 so that the negative hour added next is the one being
  // reported. Deleting the record from the registry also takes it out of the annual period.
  PeriodoDiario::objects().get<PeriodoDiario>({{"idQTL", 3}})->delete_();
  diario(*p, 4, -1, 3, 3.0);
  try {
    c->getArrayAnual();
    FAIL() << "una hora negativa debe fallar";
  } catch (const comun::ErrorComplemento& e) {
    // The failure surfaces through the annual array, with the calendar's name in the text so that
    // the faulty record can be found.
    EXPECT_EQ(std::string(e.what()), "Calendario «Oficina», periodo diario: la hora -1 es negativa");
  }
  EXPECT_THROW(c->getArrayAnual(0), comun::ErrorComplemento);
  EXPECT_THROW(c->getArrayAnual(10000), comun::ErrorComplemento);
}

TEST_F(CalendarioTest, LimiteImposibleDeUnPeriodoFalla) {
  auto c = calendario("c");
  // 31 April is accepted when the record is created; the limit is only resolved to a day number,
  // and refused, when the array is built.
  periodo(*c, 1, 1, 4, 31, 4);
  EXPECT_THROW(c->getArrayAnual(), comun::ErrorComplemento);
}

TEST_F(CalendarioTest, ArrayEntreFechas) {
  auto c = porDia();
  const auto a2016 = c->getArrayAnual(2016);
  const auto a2017 = c->getArrayAnual(2017);
  ASSERT_EQ(a2016.size(), 8784u);
  // Both ends are included, hence the + 1 on the second iterator. The casts give the signed
  // offsets that iterators work with.
  const auto tramo = [](const std::vector<double>& a, std::size_t desde, std::size_t hasta) {
    return std::vector<double>(a.begin() + static_cast<long>(desde), a.begin() + static_cast<long>(hasta) + 1);
  };
  // Without dates the result is 8760 hours taken from year 1, so the 366th block is left out.
  EXPECT_EQ(c->getArrayEntreFechas(), tramo(c->getArrayAnual(1), 0, 8759));
  // The end date is excluded: equal dates give nothing and consecutive January dates give 24
  // hours. A reversed range is empty too, not an error.
  EXPECT_TRUE(c->getArrayEntreFechas(fecha(1, 1, 2016), fecha(1, 1, 2016)).empty());
  EXPECT_EQ(c->getArrayEntreFechas(fecha(1, 1, 2016), fecha(2, 1, 2016)), tramo(a2016, 0, 23));
  // Dates are placed with the 2016 numbering even for 2017: 1 March starts at 60 × 24 = 1440. From
  // 28 February, block 58, to 1 March there are thus two blocks, 1392 to 1439.
  EXPECT_EQ(c->getArrayEntreFechas(fecha(1, 3, 2017), fecha(2, 3, 2017)), tramo(a2017, 1440, 1463));
  EXPECT_EQ(c->getArrayEntreFechas(fecha(28, 2, 2017), fecha(1, 3, 2017)), tramo(a2017, 1392, 1439));
  EXPECT_TRUE(c->getArrayEntreFechas(fecha(1, 1, 2017), fecha(1, 1, 2016)).empty());

  // Over years: the rest of the first year, whole copies of it, then the start of the last year.
  std::vector<double> esperado = tramo(a2016, 8040, 8759);
  esperado.insert(esperado.end(), a2016.begin(), a2016.end());
  const auto enero = tramo(a2016, 0, 743);
  esperado.insert(esperado.end(), enero.begin(), enero.end());
  const auto varios = c->getArrayEntreFechas(fecha(1, 12, 2016), fecha(1, 2, 2018));
  EXPECT_EQ(varios.size(), 720u + 8784u + 744u);
  EXPECT_EQ(varios, esperado);
}

TEST_F(CalendarioTest, ValoresCuartoHorarios) {
  auto c = calendario("c");
  auto p = periodo(*c, 1, 1, 1, 31, 12);
  diario(*p, 1, 0, 0, 8.0);
  diario(*p, 2, 1, 1, 4.0);
  const auto dosHoras = [&](const Valor& modo) {
    return c->getArrayEntreFechasValoresCuartoHorarios(fecha(1, 1, 2016), fecha(2, 1, 2016), modo);
  };
  // Exactly "repeticion" copies the hourly value into its four quarters. Other modes, including a
  // capitalised spelling, a number or none at all, split it: 8 becomes four times 2, so the hourly
  // total is kept.
  const auto repetidos = dosHoras("repeticion");
  EXPECT_EQ(std::vector<double>(repetidos.begin(), repetidos.begin() + 8), (std::vector<double>{8, 8, 8, 8, 4, 4, 4, 4}));
  for (const Valor& modo : {Valor("Repeticion"), Valor(1), Valor()}) {
    const auto r = dosHoras(modo);
    ASSERT_EQ(r.size(), 96u);
    EXPECT_EQ(std::vector<double>(r.begin(), r.begin() + 8), (std::vector<double>{2, 2, 2, 2, 1, 1, 1, 1})) << modo.repr();
  }
  EXPECT_TRUE(c->getArrayEntreFechasValoresCuartoHorarios(fecha(2, 1, 2016), fecha(1, 1, 2016)).empty());
}

TEST_F(CalendarioTest, GruposDiariosYMensuales) {
  auto todos = constante(20);
  EXPECT_EQ(todos->getValoresDiarios().size(), 366u);
  EXPECT_EQ(todos->getValoresMediosDiarios(), std::vector<double>(366, 20.0));
  EXPECT_EQ(todos->getValoresMediosMensuales(), std::vector<double>(12, 20.0));

  // Month lengths follow a leap February of 29 × 24 = 696 hours, but December has 720, so the
  // twelve groups add up to 8760 even though the array here has 8784.
  const std::size_t horas[] = {744, 696, 744, 720, 744, 720, 744, 744, 720, 744, 720, 720};
  const std::size_t primero[] = {0, 744, 1440, 2184, 2904, 3648, 4368, 5112, 5856, 6576, 7320, 8040};
  vaciarRegistros();
  auto c = porDia();
  const auto meses = c->getValoresMensuales();
  ASSERT_EQ(meses.size(), 12u);
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_EQ(meses[m].size(), horas[m]) << m + 1;
    // Dividing the first hour of a month by 24 gives its day number, which is the value porDia
    // stored there: February starts at 744 / 24 = 31.
    EXPECT_EQ(meses[m].front(), static_cast<double>(primero[m] / 24)) << m + 1;
  }

  vaciarRegistros();
  // 31 December 2016 is a Saturday, so leaving Saturdays out also leaves the array at 365 days,
  // one average fewer than above.
  auto sinSabados = constante(20, {true, true, true, true, true, false, true});
  const auto medias = sinSabados->getValoresMediosDiarios();
  ASSERT_EQ(medias.size(), 365u);
  EXPECT_EQ(medias[1], 0.0);   // Saturday 2 January 2016
  EXPECT_EQ(medias[2], 20.0);

  vaciarRegistros();
  auto vacio = calendario("vacio");
  EXPECT_EQ(vacio->getValoresMediosMensuales(), std::vector<double>(12, 0.0));
  EXPECT_EQ(vacio->getValoresMediosDiarios(), std::vector<double>(365, 0.0));
}

TEST_F(CalendarioTest, Estadisticas) {
  auto vacio = calendario("vacio", 9);
  EXPECT_TRUE(vacio->getValoresDistintosEnElCalendario().empty());
  EXPECT_TRUE(vacio->getNumeroDeHorasDeCadaValor().empty());
  // With no values to compare, the starting bounds of the search come back unchanged, so callers
  // can receive ±1.0e15 from an empty calendar.
  EXPECT_EQ(vacio->valorMinimo(), Valor(1.0e15));
  EXPECT_EQ(vacio->valorMaximo(), Valor(-1.0e15));

  auto c = calendario("tarifas");
  auto p = periodo(*c, 1, 1, 1, 31, 12);
  diario(*p, 1, 0, 7, 1);
  diario(*p, 2, 8, 23, 2);
  // Its values still belong to the calendar, but no day uses them. If it replaced 1 January, the
  // count for value 1 would fall below 8 × 366. The 2.0 merges with the integer 2 because values
  // compare by number.
  diario(*periodo(*c, 2, 1, 1, 1, 1, {}), 3, 0, 0, 2.0);  // applies on no day
  EXPECT_EQ(c->getValoresDistintosEnElCalendario(), (std::vector<Valor>{1, 2}));
  const auto horas = c->getNumeroDeHorasDeCadaValor();
  ASSERT_EQ(horas.size(), 2u);
  EXPECT_EQ(horas[0], std::make_pair(Valor(1), 8L * 366));
  EXPECT_EQ(horas[1], std::make_pair(Valor(2), 16L * 366));
  EXPECT_EQ(c->valorMinimo(), Valor(1));
  EXPECT_EQ(c->valorMaximo(), Valor(2));

  vaciarRegistros();
  auto orden = calendario("orden");
  auto q = periodo(*orden, 1, 1, 1, 31, 12);
  long pk = 0;
  // All four share hour 0, where only the last would remain in the array. That 3 and 1 are still
  // listed shows that distinct values are read from the daily periods, in order of first
  // appearance and without repeats.
  for (const Valor& v : {Valor(3), Valor(1), Valor(3), Valor(2)}) diario(*q, ++pk, 0, 0, v);
  EXPECT_EQ(orden->getValoresDistintosEnElCalendario(), (std::vector<Valor>{3, 1, 2}));
  diario(*q, ++pk, 1, 1, 2e15);
  EXPECT_EQ(orden->valorMaximo(), Valor(2e15));

  EXPECT_EQ(Calendario::valorMedio(std::vector<double>{1, 2}), 1.5);
  EXPECT_EQ(Calendario::valorMedio(), 0.0);
}

// Checks the defaults, then the field limits, then the split of a 168-hour week. Every reduction
// is hours per day times days per week over 168, except the weekend one, which is already given in
// weekly hours.
TEST(CalendarioConsigna, ValoresPorDefectoLimitesYFracciones) {
  auto c = modelosBase::nuevo<CalendarioConsigna>();
  EXPECT_EQ((std::vector<Valor>{c->temperaturaConsigna, c->temperaturaReducida,
                                c->numeroHorasDiariosReduccionDuranteLaNoche,
                                c->numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana,
                                c->numeroHorasDiariosReduccionDuranteElDia,
                                c->numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana,
                                c->numeroHorasSemanalesReduccionDuranteElFinDeSemana}),
            (std::vector<Valor>{20.0, 27.0, 8.0, 7.0, 0.0, 0.0, 0.0}));
  EXPECT_DOUBLE_EQ(c->fraccionTiempoReduccionNocturna(), 56.0 / 168);
  EXPECT_DOUBLE_EQ(c->fraccionTiempoConsigna(), 112.0 / 168);

  struct Caso {
    const char* campo;
    double valor;
    bool valido;
  } limites[] = {{"temperaturaReducida", 100, true},
                 {"temperaturaReducida", 100.5, false},
                 {"numeroHorasSemanalesReduccionDuranteElFinDeSemana", 48, true},
                 {"numeroHorasSemanalesReduccionDuranteElFinDeSemana", 49, false}};
  for (const auto& l : limites) {
    // Assigning does not reject a value out of range; the check is separate. Both limits are
    // inclusive, so 100 and 48 pass while 100.5 and 49 are reported.
    c->asignar(l.campo, l.valor);
    EXPECT_EQ(c->getListaErroresDeDescriptor(l.campo).empty(), l.valido) << l.campo << " " << l.valor;
  }

  struct Fracciones {
    double noche, nNoches, dia, nDias, finDeSemana;
    double consigna, nocturna, diurna, fin;
  } casos[] = {{8, 7, 2, 5, 10, 92.0 / 168, 56.0 / 168, 10.0 / 168, 10.0 / 168},
               {24, 7, 0, 0, 0, 0.0, 1.0, 0.0, 0.0},
               {24, 7, 1, 1, 0, -1.0 / 168, 1.0, 1.0 / 168, 0.0},
               {8, 7, 3, 5, 0, 97.0 / 168, 56.0 / 168, 15.0 / 168, 0.0}};
  for (const auto& f : casos) {
    c->numeroHorasDiariosReduccionDuranteLaNoche = f.noche;
    c->numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana = f.nNoches;
    c->numeroHorasDiariosReduccionDuranteElDia = f.dia;
    c->numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana = f.nDias;
    c->numeroHorasSemanalesReduccionDuranteElFinDeSemana = f.finDeSemana;
    EXPECT_DOUBLE_EQ(c->fraccionTiempoConsigna(), f.consigna);
    EXPECT_DOUBLE_EQ(c->fraccionTiempoReduccionNocturna(), f.nocturna);
    EXPECT_DOUBLE_EQ(c->fraccionTiempoReduccionDiurna(), f.diurna);
    EXPECT_DOUBLE_EQ(c->fraccionTiempoReduccionFinDeSemana(), f.fin);
    EXPECT_NEAR(c->fraccionTiempoConsigna() + c->fraccionTiempoReduccionNocturna() + c->fraccionTiempoReduccionDiurna() +
                    c->fraccionTiempoReduccionFinDeSemana(),
                1.0, 1e-12);
  }
}

}  // namespace
}  // namespace interfazTesk::iso52016
