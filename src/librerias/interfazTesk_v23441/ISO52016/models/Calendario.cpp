/*
 * Turns use calendars into hourly values for a year and derives slices, means and counts from
 * them. A calendar owns annual periods, which choose dates and weekdays, and each of those owns
 * daily periods, which give a value to a range of hours. getArrayAnual joins the two levels and
 * the other array methods cut or summarise its result. Where periods overlap, the one visited
 * later wins, and hours that no period covers are zero. The records link upwards by foreign key,
 * so a calendar is created before its annual periods and these before their daily ones.
 */
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "sustitutoCalculo/funcionesCalculoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/registrosFixture.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;
using namespace std::chrono;

namespace {

// 365 days of 24 hours; getArrayAnual can lengthen its array by one more day.
constexpr std::size_t horasAnno = 8760;

// "%i" of the host runtime: a whole number, a float cut toward zero; nothing for any other kind.
std::optional<long long> enteroDeFormato(const Valor& v) {
  // Booleans count as 0 or 1.
  if (v.esBooleano() || v.esEntero()) return v.entero();
  // The bound lies just under the largest long long, about 9.22e18, so the cast cannot overflow;
  // infinities and NaN are left out first. 7.9 gives 7 and -7.9 gives -7.
  if (v.esFlotante() && std::isfinite(v.numero()) && std::fabs(v.numero()) < 9.0e18)
    return static_cast<long long>(std::trunc(v.numero()));
  return std::nullopt;
}

// A whole number of a period; anything else throws "<quien()>, <etiqueta>: <reason>" (`etiqueta` marked _N).
template <class Quien>
int enteroDeCampo(const Quien& quien, const Valor& v, const char* etiqueta) {
  // Stricter than enteroDeFormato: a float is refused even when it is whole, such as 5.0. The
  // owner's description comes as a callable, so its text is only put together when there is an
  // error.
  if (!(v.esEntero() || v.esBooleano()))
    throw ErrorComplemento(
        modelosBase::lineaRechazo(quien(), comun::traducido(etiqueta),
                                  comun::traducidoCon("{} no es un número entero", {comun::valorMostrado(v)})));
  return static_cast<int>(v.entero());
}

std::string textoFecha(int dia, int mes, int anno) {
  return std::to_string(dia) + "/" + std::to_string(mes) + "/" + std::to_string(anno);
}

// Elements [desde, hasta] of `a`, both included, clipped to its end.
void anadirTramo(std::vector<double>& r, const std::vector<double>& a, long desde, long hasta) {
  // An empty array makes hasta -1, and the next check then returns without adding anything.
  hasta = std::min<long>(hasta, static_cast<long>(a.size()) - 1);
  if (desde < 0 || desde > hasta) return;
  r.insert(r.end(), a.begin() + desde, a.begin() + hasta + 1);
}

void comprobarFecha(const Fecha& f) {
  // The day and month are checked by the calendar itself, which also refuses 29 February outside
  // leap years; the year range matches the one getArrayAnual accepts.
  if (!f.ok() || f.year() < year{1} || f.year() > year{9999})
    throw ErrorComplemento("Fecha no válida: " + textoFecha(static_cast<int>(unsigned(f.day())),
                                                            static_cast<int>(unsigned(f.month())),
                                                            static_cast<int>(f.year())));
}

// The hours between two dates cut from `anual`, the annual array of the start date's year.
std::vector<double> tramoEntreFechas(const std::vector<double>& anual, const Fecha& inicio, const Fecha& final_) {
  // The final date is left out: from 1 January to 1 February the indices run from 0 to 24 × 31 - 1
  // = 743, the last hour of 31 January. Two equal dates therefore give an empty slice.
  const long indiceInicio =
      24L * Calendario::getDiaDelAnno(static_cast<int>(unsigned(inicio.day())), static_cast<int>(unsigned(inicio.month())));
  const long indiceFinal =
      24L * Calendario::getDiaDelAnno(static_cast<int>(unsigned(final_.day())), static_cast<int>(unsigned(final_.month()))) - 1;
  std::vector<double> r;
  if (inicio.year() == final_.year()) {
    anadirTramo(r, anual, indiceInicio, indiceFinal);
  } else if (inicio.year() < final_.year()) {
    // The slice is the rest of the first year, then the whole years in between, then the start of
    // the last. From 2021 to 2024 nAnnos is 3 and the loop adds two whole years, all from the same
    // annual array.
    const int nAnnos = static_cast<int>(final_.year()) - static_cast<int>(inicio.year());
    anadirTramo(r, anual, indiceInicio, static_cast<long>(horasAnno) - 1);
    for (int i = 1; i < nAnnos; ++i) r.insert(r.end(), anual.begin(), anual.end());
    // When the final date is 1 January, indiceFinal is -1 and nothing is added from the last year.
    anadirTramo(r, anual, 0, indiceFinal);
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Calendario

const Clase& Calendario::clase() {
  // Built once, on the first call. The names registered here are the ones lookups use, such as the
  // search by idQTL in PeriodoAnual::crear.
  static const Clase c(Clase::Tipo<Calendario>{}, "Calendario", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .atributo("idQTL", &Calendario::idQTL)
        .atributo("nombre", &Calendario::nombre)
        .atributo("proyecto", &Calendario::proyecto)
        .atributo("tipoCalendario", &Calendario::tipoCalendario)
        .atributo("soloLectura", &Calendario::soloLectura);
  });
  return c;
}

// Fields are stored as they come, without checking their kind; wrong kinds surface later, when the
// values are used.
std::shared_ptr<Calendario> Calendario::crear(const Valor& idQTL, const Valor& fields) {
  return construirRegistro<Calendario>([&](Calendario& c) {
    c.idQTL = idQTL;
    c.nombre = leerCampo(fields, "nombre");
    c.proyecto = leerCampo(fields, "proyecto");
    c.tipoCalendario = leerCampo(fields, "tipoCalendario");
    c.soloLectura = leerCampo(fields, "soloLectura");
  });
}

std::string Calendario::repr() const { return nombre.str(); }

// With three calendars registered the name is "copia - 4".
std::string Calendario::getNombreCalendario() { return "copia - " + std::to_string(objects().count() + 1); }

// Follows backwards the foreign key that PeriodoAnual::clase declares with related_name
// "periodos"; the two names must stay equal.
std::vector<std::shared_ptr<PeriodoAnual>> Calendario::periodos() const { return inversos<PeriodoAnual>("periodos"); }

// The index counts from zero: 1 January is 0 and 1 February is 31. From March on it depends on
// whether anno is a leap year.
int Calendario::getDiaDelAnno(int dia, int mes, int anno) {
  // Ranges are checked before the conversions to unsigned, which would turn a negative day or
  // month into a large number.
  if (anno < 1 || anno > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > 31)
    throw ErrorComplemento("Fecha no válida: " + textoFecha(dia, mes, anno));
  const Fecha fecha{year{anno}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}};
  // Catches days that pass the range check but do not exist in their month, such as 30 February.
  if (!fecha.ok()) throw ErrorComplemento("Fecha no válida: " + textoFecha(dia, mes, anno));
  return static_cast<int>((sys_days{fecha} - sys_days{year{anno} / January / 1}).count());
}

// The year sets the weekday on which 1 January falls, and with it the days each annual period
// applies to.
std::vector<double> Calendario::getArrayAnual(int anno) const {
  if (anno < 1 || anno > 9999) throw ErrorComplemento("Año no válido: " + std::to_string(anno));
  std::vector<double> arrayAnual(horasAnno, 0.0);
  // Weekday code of 1 January: 0 Sunday, 1 Monday … 6 Saturday.
  const unsigned codigoUnoEnero = weekday{sys_days{year{anno} / January / 1}}.c_encoding();
  // Called only when a field is refused, to say which calendar the period belongs to.
  const auto enAnual = [&] {
    return comun::traducidoCon("Calendario {}, periodo anual", {comun::valorMostrado(nombre)});
  };
  for (const auto& periodo : periodos()) {
    // Both ends are included, so equal dates cover one day. If the end comes before the start the
    // loop below does not run and the period writes nothing.
    const int desde = getDiaDelAnno(enteroDeCampo(enAnual, periodo->diaDesde, comun::_N("día de inicio")),
                                    enteroDeCampo(enAnual, periodo->mesDesde, comun::_N("mes de inicio")));
    const int hasta = getDiaDelAnno(enteroDeCampo(enAnual, periodo->diaHasta, comun::_N("día final")),
                                    enteroDeCampo(enAnual, periodo->mesHasta, comun::_N("mes final")));
    // Worked out once per annual period and copied to each of its days.
    const std::vector<double> diario = periodo->getArrayDiario();
    for (int k = desde; k <= hasta; ++k) {
      // Adding the code of 1 January turns a day index into a weekday code. If the year starts on
      // a Monday (1), day 6 gives 7 % 7 = 0, a Sunday.
      if (!periodo->aplicaEnDia(static_cast<int>((k + codigoUnoEnero) % 7))) continue;
      const std::size_t inicio = 24 * static_cast<std::size_t>(k);
      // Day index 365 starts at hour 8760, just past the initial array, so its hours are appended
      // and the array grows to 8784. A later period that reaches the same day finds it there and
      // overwrites it like any other.
      if (inicio == arrayAnual.size())
        arrayAnual.insert(arrayAnual.end(), diario.begin(), diario.end());  // 31 December
      else
        std::copy(diario.begin(), diario.end(), arrayAnual.begin() + static_cast<long>(inicio));
    }
  }
  return arrayAnual;
}

// Dates in the wrong order give an empty array: across years through the return below, within one
// year because the slice has no elements.
std::vector<double> Calendario::getArrayEntreFechas(Fecha fechaInicio, Fecha fechaFinal) const {
  comprobarFecha(fechaInicio);
  comprobarFecha(fechaFinal);
  if (fechaInicio.year() > fechaFinal.year()) return {};
  return tramoEntreFechas(getArrayAnual(static_cast<int>(fechaInicio.year())), fechaInicio, fechaFinal);
}

std::vector<double> Calendario::getArrayEntreFechasValoresCuartoHorarios(Fecha fechaInicio, Fecha fechaFinal,
                                                                         const Valor& modo) const {
  // Only "repeticion" repeats the hourly value; any other mode shares it out so that the four
  // quarters add up to the hour. A value of 8 gives 8, 8, 8, 8 or 2, 2, 2, 2.
  const bool repeticion = modo == Valor("repeticion");
  std::vector<double> r;
  for (const double x : getArrayEntreFechas(fechaInicio, fechaFinal)) r.insert(r.end(), 4, repeticion ? x : x / 4.0);
  return r;
}

std::vector<std::vector<double>> Calendario::getValoresDiarios() const {
  const std::vector<double> anual = getArrayAnual();
  std::vector<std::vector<double>> dias;
  // Only whole days of 24 values are taken. A longer year simply gives one day more.
  for (std::size_t i = 0; i + 24 <= anual.size(); i += 24) dias.emplace_back(anual.begin() + i, anual.begin() + i + 24);
  return dias;
}

std::vector<double> Calendario::getValoresMediosDiarios() const {
  std::vector<double> medias;
  for (const auto& dia : getValoresDiarios()) medias.push_back(externos::funcionesCalculoISO52016::media(dia));
  return medias;
}

std::vector<std::vector<double>> Calendario::getValoresMensuales() const {
  // Every month is cut from the same year-1 array: it is built once.
  const std::vector<double> anual = getArrayAnual(1);
  std::vector<std::vector<double>> meses;
  for (unsigned m = 1; m <= 12; ++m) {
    const Fecha inicio{year{1}, month{m}, day{1}};
    // Each month ends at the first day of the next, which the slice leaves out. December ends on 1
    // January of year 2 and so takes the branch for different years, where the second year adds
    // nothing.
    const Fecha final_ = m < 12 ? Fecha{year{1}, month{m + 1}, day{1}} : Fecha{year{2}, January, day{1}};
    meses.push_back(tramoEntreFechas(anual, inicio, final_));
  }
  return meses;
}

std::vector<double> Calendario::getValoresMediosMensuales() const {
  std::vector<double> medias;
  // Each month is averaged over its own number of hours, so these means cannot be averaged again
  // into a yearly one without weights.
  for (const auto& mes : getValoresMensuales()) medias.push_back(valorMedio(mes));
  return medias;
}

// Values keep the order in which they are first met. They are read from the daily periods and not
// from the annual array, so a value that ends up in no hour is listed too.
std::vector<Valor> Calendario::getValoresDistintosEnElCalendario() const {
  std::vector<Valor> distintos;
  for (const auto& anual : periodos())
    for (const auto& diario : anual->periodos())
      if (std::find(distintos.begin(), distintos.end(), diario->valor) == distintos.end())
        distintos.push_back(diario->valor);
  return distintos;
}

std::vector<std::pair<Valor, long>> Calendario::getNumeroDeHorasDeCadaValor() const {
  const std::vector<Valor> distintos = getValoresDistintosEnElCalendario();
  const std::vector<double> anual = getArrayAnual();
  std::vector<std::pair<Valor, long>> horas;
  for (const Valor& v : distintos) {
    // Hours are matched by exact equality, which works because getArrayAnual copies the values
    // without arithmetic. A value whose hours were all overwritten by later periods gets 0, and
    // hours without a period count towards a listed value of zero.
    const double x = v.numero();
    horas.emplace_back(v, static_cast<long>(std::count(anual.begin(), anual.end(), x)));
  }
  return horas;
}

Valor Calendario::valorMinimo() const {
  // This starting value is also the answer when the calendar has no daily periods, or none below
  // 1.0e15.
  Valor r(1.0e15);
  for (const auto& anual : periodos())
    for (const auto& diario : anual->periodos())
      if (diario->valor.numero() < r.numero()) r = diario->valor;
  return r;
}

Valor Calendario::valorMaximo() const {
  // Mirrors valorMinimo: without daily periods the result is -1.0e15.
  Valor r(-1.0e15);
  for (const auto& anual : periodos())
    for (const auto& diario : anual->periodos())
      if (diario->valor.numero() > r.numero()) r = diario->valor;
  return r;
}

double Calendario::valorMedio(std::span<const double> lista) {
  // An empty list gives 0, which avoids dividing by zero.
  if (lista.empty()) return 0.0;
  double suma = 0.0;
  for (const double x : lista) suma += x;
  return suma / static_cast<double>(lista.size());
}

// ---------------------------------------------------------------------------------------------
// PeriodoAnual

const Clase& PeriodoAnual::clase() {
  // The related_name declared here is what Calendario::periodos looks up.
  static const Clase c(Clase::Tipo<PeriodoAnual>{}, "PeriodoAnual", {&Model::clase()}, [](Clase& c) {
    using P = PeriodoAnual;
    c.registroPropio()
        .campo("calendario", &P::calendario, ForeignKey<Calendario>().related_name("periodos"))
        .atributo("idQTL", &P::idQTL)
        .atributo("diaDesde", &P::diaDesde)
        .atributo("mesDesde", &P::mesDesde)
        .atributo("diaHasta", &P::diaHasta)
        .atributo("mesHasta", &P::mesHasta)
        .atributo("esElPeriodoPorDefecto", &P::esElPeriodoPorDefecto)
        .atributo("lunes", &P::lunes)
        .atributo("martes", &P::martes)
        .atributo("miercoles", &P::miercoles)
        .atributo("jueves", &P::jueves)
        .atributo("viernes", &P::viernes)
        .atributo("sabado", &P::sabado)
        .atributo("domingo", &P::domingo)
        .atributo("festivo", &P::festivo);
  });
  return c;
}

std::shared_ptr<PeriodoAnual> PeriodoAnual::crear(const Valor& idQTL, const Valor& fields) {
  return construirRegistro<PeriodoAnual>([&](PeriodoAnual& p) {
    p.idQTL = idQTL;
    // The calendar is found by its idQTL among those already registered, so calendars have to be
    // loaded before their annual periods.
    p.calendario = Calendario::objects().get<Calendario>({{"idQTL", leerCampo(fields, "calendario")}});
    p.diaDesde = leerCampo(fields, "diaDesde");
    p.mesDesde = leerCampo(fields, "mesDesde");
    p.diaHasta = leerCampo(fields, "diaHasta");
    p.mesHasta = leerCampo(fields, "mesHasta");
    p.esElPeriodoPorDefecto = leerCampo(fields, "esElPeriodoPorDefecto");
    p.lunes = leerCampo(fields, "lunes");
    p.martes = leerCampo(fields, "martes");
    p.miercoles = leerCampo(fields, "miercoles");
    p.jueves = leerCampo(fields, "jueves");
    p.viernes = leerCampo(fields, "viernes");
    p.sabado = leerCampo(fields, "sabado");
    p.domingo = leerCampo(fields, "domingo");
    p.festivo = leerCampo(fields, "festivo");
  });
}

std::string PeriodoAnual::repr() const {
  const auto dia = enteroDeFormato(diaHasta);
  const auto mes = enteroDeFormato(mesHasta);
  // Without a usable end day and month a fixed text is returned, so showing a half-filled period
  // does not fail.
  if (!dia || !mes) return "Calendario";
  const auto c = calendario.get();
  // For a calendar "Uso", an end on day 31 of month 12 and id 7 the text is
  // "Uso_hasta_el_31_del_12 - 7".
  return (c ? c->repr() : Valor().str()) + "_hasta_el_" + std::to_string(*dia) + "_del_" + std::to_string(*mes) +
         " - " + std::to_string(id());
}

std::vector<std::shared_ptr<PeriodoDiario>> PeriodoAnual::periodos() const { return inversos<PeriodoDiario>("periodos"); }

// Returns 24 values, with 0 for the hours no daily period covers; a later period overwrites an
// earlier one. Only whole hours count, since the minutes are not read.
std::vector<double> PeriodoAnual::getArrayDiario() const {
  std::vector<double> dia(24, 0.0);
  const auto nombreCalendario = [&] {
    const auto c = calendario.get();
    return comun::valorMostrado(c ? c->nombre : Valor());
  };
  const auto enDiario = [&] { return comun::traducidoCon("Calendario {}, periodo diario", {nombreCalendario()}); };
  for (const auto& p : periodos()) {
    const int inicial = enteroDeCampo(enDiario, p->horaInicial, comun::_N("hora de inicio"));
    const int final_ = enteroDeCampo(enDiario, p->horaFinal, comun::_N("hora final"));
    // Checked before the loop because the hour is used as an unsigned index, where a negative one
    // would become huge. The message shows the lower of the two.
    if (inicial < 0 || final_ < 0)
      throw ErrorComplemento(comun::traducidoCon("Calendario {}, periodo diario: la hora {} es negativa",
                                                 {nombreCalendario(), std::to_string(std::min(inicial, final_))}));
    // An hour past 23 matters only if the loop would reach it. From 22 to 24 is refused, while a
    // start later than the end writes nothing and passes.
    if (inicial <= final_ && final_ > 23)
      throw ErrorComplemento(comun::traducidoCon("Calendario {}, periodo diario: la hora {} está fuera del día",
                                                 {nombreCalendario(), std::to_string(final_)}));
    // Both ends are included: from 8 to 17 fills ten hours.
    for (int h = inicial; h <= final_; ++h) dia[static_cast<std::size_t>(h)] = p->valor.numero();
  }
  return dia;
}

bool PeriodoAnual::aplicaEnDia(int codigoDiaSemana) const {
  // Sunday comes first to match the weekday codes getArrayAnual passes, 0 for Sunday to 6 for
  // Saturday. The code is used as an index without a check, so callers must stay in that range.
  const Valor* const dias[] = {&domingo, &lunes, &martes, &miercoles, &jueves, &viernes, &sabado};
  return dias[codigoDiaSemana]->verdad();
}

// ---------------------------------------------------------------------------------------------
// PeriodoDiario

const Clase& PeriodoDiario::clase() {
  // The same related_name as in PeriodoAnual is used one level down: here it gives an annual
  // period its daily ones.
  static const Clase c(Clase::Tipo<PeriodoDiario>{}, "PeriodoDiario", {&Model::clase()}, [](Clase& c) {
    using P = PeriodoDiario;
    c.registroPropio()
        .campo("periodoAnual", &P::periodoAnual, ForeignKey<PeriodoAnual>().related_name("periodos"))
        .atributo("idQTL", &P::idQTL)
        .atributo("horaInicial", &P::horaInicial)
        .atributo("minutoInicial", &P::minutoInicial)
        .atributo("horaFinal", &P::horaFinal)
        .atributo("minutoFinal", &P::minutoFinal)
        .atributo("valor", &P::valor);
  });
  return c;
}

std::shared_ptr<PeriodoDiario> PeriodoDiario::crear(const Valor& idQTL, const Valor& fields) {
  return construirRegistro<PeriodoDiario>([&](PeriodoDiario& p) {
    p.idQTL = idQTL;
    // The annual period is found by its own idQTL, so it must be registered before its daily
    // periods.
    p.periodoAnual = PeriodoAnual::objects().get<PeriodoAnual>({{"idQTL", leerCampo(fields, "periodoAnual")}});
    p.horaInicial = leerCampo(fields, "horaInicial");
    p.minutoInicial = leerCampo(fields, "minutoInicial");
    p.horaFinal = leerCampo(fields, "horaFinal");
    p.minutoFinal = leerCampo(fields, "minutoFinal");
    p.valor = leerCampo(fields, "valor");
  });
}

std::string PeriodoDiario::repr() const {
  const auto hora = enteroDeFormato(horaFinal);
  const auto minuto = enteroDeFormato(minutoFinal);
  if (!hora || !minuto) return "Periodo diario";
  const auto anual = periodoAnual.get();
  // The annual period's text comes first, then the end time without padding: hour 17, minute 0 and
  // id 5 end in "_hasta_las_17:0 -5".
  return (anual ? anual->repr() : Valor().str()) + "_hasta_las_" + std::to_string(*hora) + ":" +
         std::to_string(*minuto) + " -" + std::to_string(id());
}

}  // namespace interfazTesk::iso52016
