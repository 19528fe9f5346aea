/*
 * Builds the complete project of a one-storey office building as the list of records a project
 * file holds. registrosOficinaB4 calls a builder for each large record and sets them in file
 * order. The records are joined by text, since openings and bridges name their wall and nearly
 * everything names its zone, so those names must match exactly. The U values of estimated and
 * default elements are looked up at each build, while the equipment consumptions are fixed numbers
 * that must be changed by hand along with the power and hours behind them.
 */
#include "tesk/muestra/oficinaB4.h"

#include <string>

#include "comun/Diccionario.h"
#include "comun/formato.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/clasesHost.h"
#include "tesk/datosAdmin.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/instalacionesAuxiliares.h"
#include "tesk/muestra/piezasMuestra.h"
#include "tesk/ventanaPrincipal.h"

namespace tesk::muestra {

using comun::Lista;
using comun::Valor;

namespace {

// The root of the zones. It doubles as the zone of whatever serves or encloses the whole building,
// such as the roof and the heat pump.
constexpr const char* kEdificio = "Edificio Objeto";
constexpr const char* kOficinas = "Oficinas";
constexpr const char* kVestibulo = "Vestíbulo";

// One storey of 20 m (east-west) by 10 m (north-south), 3.5 m high: offices 16 m wide, hall 4 m.
constexpr double kFrente = 20.0;
constexpr double kFondo = 10.0;
constexpr double kAltura = 3.5;
constexpr double kFrenteOficinas = 16.0;
// Derived, 20 − 16 = 4 m, so the two south façades always add up to the whole front.
constexpr double kFrenteVestibulo = kFrente - kFrenteOficinas;
// 20 × 10 = 200 m², which is also the sum of the two zones, 160 + 40.
constexpr double kSuperficie = kFrente * kFondo;

// The building code in force when built (general data, item 0), and its climate zones (items 4, 15).
constexpr const char* kNormativa = "C.T.E.";
// Goes into the general data and into the table look-ups of the default elements, so both always
// speak of the same climate.
constexpr const char* kZonaHE1 = "B4";
constexpr const char* kZonaNBE = "W";

// ---------------------------------------------------------------------------------------------
// Administrative and general data

Valor datosAdmin() {
  // Filled by field name, which must follow the order of declaration; lista() then produces the
  // record from the fields.
  const DatosAdmin datos{
      .edificio = {
          .nombre = Valor("Oficinas Guadalquivir"),
          .direccion = Valor("Avenida de la Innovación, 7"),
          .municipio = Valor("Sevilla"),
          .provincia = Valor("Sevilla"),
          .otroMunicipio = Valor(""),
          .codigoPostal = Valor("41020"),
          .referenciasCatastrales = Valor::lista({Valor("0000002TG3400S0001BB")}),
      },
      .cliente = {
          .nombre = Valor("Gestión Patrimonial del Sur S.A."),
          .contacto = Valor("Lucía Fernández Ortega"),
          .direccion = Valor("Avenida de la Innovación, 7, Sevilla"),
          .telefono = Valor("950 000 000"),
          .email = Valor("lucia.fernandez@example.com"),
          .localidad = Valor("Sevilla"),
          .provincia = Valor("Sevilla"),
          .codigoPostal = Valor("41020"),
      },
      .certificador = {
          .empresa = Valor("Ingeniería Energética Bética S.L."),
          .nombre = Valor("Antonio Morales Vega"),
          .telefono = Valor("950 000 001"),
          .email = Valor("amorales@example.com"),
          .nif = Valor("00000001R"),
          .cif = Valor("B00000001"),
          .direccion = Valor("Calle Sierpes, 1"),
          .provincia = Valor("Sevilla"),
          .localidad = Valor("Sevilla"),
          .codigoPostal = Valor("41004"),
          .titulacion = Valor("Ingeniero industrial"),
      },
  };
  return datos.lista();
}

// The host reads these items by position, so one left without data still needs its place: an empty
// text or a false, never an omission.
Valor datosGen() {
  return Valor::lista({
      Valor(kNormativa),                                   // 0 building code in force when built
      Valor("Intensidad Media - 12h"),                     // 1 use profile (tertiary)
      Valor("Sevilla"),                                    // 2 province
      Valor("Sevilla"),                                    // 3 locality
      Valor(kZonaHE1),                                     // 4 HE1 climate zone
      Valor("V"),                                          // 5 HE4 climate zone
      Valor(kSuperficie),                                  // 6 useful floor area, m²
      Valor(3.0),                                          // 7 mean free height, m
      Valor(1.0),                                          // 8 storeys
      Valor(100.0),                                        // 9 daily hot water, l/day
      Valor("Media"),                                      // 10 mass of the partitions
      Valor(false),                                        // 11 off the peninsula
      Valor(""),                                           // 12 locality not in the host's list
      Valor::lista({Valor(false), Valor(""), Valor("")}),  // 13 air-tightness test: not made
      Valor(false),                                        // 14
      Valor(kZonaNBE),                                     // 15 NBE climate zone
      Valor(0.8),                                          // 16 ventilation, air changes per hour
      Valor(""),                                           // 17 photo
      Valor(""),                                           // 18 situation plan
      Valor("2008"),                                       // 19 construction year
      Valor("Edificio completo"),                          // 20 building type (tertiary)
  });
}

// ---------------------------------------------------------------------------------------------
// Envelope

// Items 3 and 4 of the estimated and default elements are what the host computes for them, from the
// simulator's tables and appendix routines, as in the dwelling.

Valor fachadaSur(const char* nombre, double longitud, const char* zona) {
  // Cavity brick wall with 4 cm of mineral wool in the cavity.
  const Valor estimada =
      Valor::lista({Valor("Doble hoja con cámara"), Valor("No ventilada"), Valor(true), Valor(true), Valor("MW"),
                    Valor("0.04"), Valor(""), Valor(""), Valor("1/2 pie de fábrica de ladrillo"),
                    Valor("Por el interior")});
  // The same wall as estimada in the shorter form the tables take, with the insulation thickness
  // as a number instead of a text. A change of material or thickness has to be made in both.
  const auto r = tablas("Fachada", "aire",
                        Valor::lista({Valor("Doble hoja con cámara"), Valor("No ventilada"), Valor(true),
                                      Valor::lista({Valor("MW"), Valor(0.04), Valor("")})}),
                        "Estimado");
  // The table's U is not used as it is: it goes through the appendix routine for a vertical
  // exterior enclosure, while the density is taken over directly.
  const double u = Envolvente::apendiceE::cerramientosExteriores(r.UCerramiento.numero(), "Vertical");
  return arrayOpaco({nombre, "Fachada", longitud, kAltura, u, r.densidadCerramiento.numero(), Valor("Sur"), Valor(""),
                     "Estimadas", estimada, zona, "aire"});
}

// With default values nothing is known of the wall's layers: U and density follow from the
// building code and climate zones alone, the list of details stays empty, and orientation and
// length have no part in the look-up.
Valor fachadaPorDefecto(const char* nombre, const char* orientacion, double longitud) {
  const auto r = tablas("Fachada", "aire",
                        Valor::lista({Valor(indiceNormativa(kNormativa)), Valor(kZonaHE1), Valor(kZonaNBE)}),
                        "Por defecto");
  return arrayOpaco({nombre, "Fachada", longitud, kAltura, r.UCerramiento.numero(), r.densidadCerramiento.numero(),
                     Valor(orientacion), Valor(""), "Por defecto", Valor::lista(), kEdificio, "aire"});
}

// Ground floor at ground level, default values.
Valor solera() {
  // Ground contact is looked up with other data than the façades: the third item is the text
  // "-0.5" where they pass the NBE zone.
  const auto r = tablas("Suelo", "terreno",
                        Valor::lista({Valor(indiceNormativa(kNormativa)), Valor(kZonaHE1), Valor("-0.5")}),
                        "Por defecto");
  return soleraPorDefecto("Solera", kFrente, kFondo, r.UCerramiento.numero(), r.densidadCerramiento.numero(),
                          kEdificio);
}

Valor cubierta() {
  // The roof is the one element with known values, so no table is asked. Both numbers are used
  // twice, as the element's own U and mass and again in its list of details, and the constants
  // keep the two equal.
  constexpr double u = 0.45, masa = 350.0;
  return arrayOpaco({"Cubierta", "Cubierta", kFrente, kFondo, u, masa, Valor("Techo"), Valor(""), "Conocidas",
                     Valor::lista({Valor("Cubierta plana"), Valor(true), s(u), s(masa)}), kEdificio, "aire"});
}

Valor datosEnvolvente() {
  // The openings and bridges below refer to these walls by name, so renaming one here means
  // renaming it there too.
  const Valor opacos = Valor::lista({
      fachadaSur("Fachada Sur Oficinas", kFrenteOficinas, kOficinas),
      fachadaSur("Fachada Sur Vestíbulo", kFrenteVestibulo, kVestibulo),
      fachadaPorDefecto("Fachada Norte", "Norte", kFrente),
      fachadaPorDefecto("Fachada Este", "Este", kFondo),
      fachadaPorDefecto("Fachada Oeste", "Oeste", kFondo),
      cubierta(),
      solera(),
  });
  // Each opening repeats the orientation and zone of the wall it names; moving it to another wall
  // means changing all three.
  const Valor huecos = Valor::lista({
      huecoEstimado({"Ventanas oficinas", "Fachada Sur Oficinas", "Sur", kOficinas, 2.0, 1.5, 4, 20, {}, 9,
                     0.3},
                    "Doble bajo emisivo", "Metálico con RPT"),
      huecoConocido({"Puerta vidriera del vestíbulo", "Fachada Sur Vestíbulo", "Sur", kVestibulo, 2.0, 2.4, 1, 20,
                     {2.7, 0.65, 4.0}, 9, 0}),
  });
  // The lengths follow from the geometry: four windows of 2.0 × 1.5 m have a contour of 4 × 2 ×
  // 3.5 = 28 m, and the roof's edge measures 2 × (20 + 10) = 60 m. The latter is one bridge for
  // the whole perimeter, assigned to the north façade.
  const Valor puentes = Valor::lista({
      puenteTermico("Contorno de huecos", "Contorno de hueco", 0.2, 4 * 2 * (2.0 + 1.5), "Fachada Sur Oficinas",
                    kOficinas),
      puenteTermico("Encuentro con la cubierta", "Encuentro de fachada con cubierta", 0.6, 2 * (kFrente + kFondo),
                    "Fachada Norte", kEdificio),
  });
  // Both zones hang directly from the building. Their areas are 16 × 10 = 160 m² and 4 × 10 = 40
  // m².
  const Valor zonas = Valor::lista({
      claseZona({.nombre = Valor(kOficinas), .superficie = s(kFrenteOficinas * kFondo), .raiz = Valor(kEdificio)}),
      claseZona({.nombre = Valor(kVestibulo), .superficie = s(kFrenteVestibulo * kFondo), .raiz = Valor(kEdificio)}),
  });
  return Valor::lista({opacos, huecos, puentes, zonas});
}

// ---------------------------------------------------------------------------------------------
// Installations
//
// The consumptions of the estimated fans, pumps and towers are those the add-on computes from these
// data (the part-load ones under the host's B4 profiles for "Intensidad Media - 12h"); lighting power
// and VEEI are those of the host's luminaire table.

Valor bombaDeCalor() {
  using G = filas::Generador;
  // The area served, 200 m², and 100 %, the same for heating and cooling. Inside this function the
  // name hides the function cubierta that builds the roof.
  const Valor cubierta = Valor::lista({f2(kSuperficie), f2(100)});
  // Heating and cooling: no hot water, so no tank; the zone right after the mode data.
  Lista fila(G::kPosicionesMarco);
  fila[G::kNombre] = Valor("Bomba de calor aire-agua");
  fila[G::kTipoInstalacion] = Valor("climatizacion");
  // The order is hot water, heating, cooling, so the empty first item stands for the service this
  // machine does not give.
  fila[G::kRendimientos] = Valor::lista({Valor(""), s(250.0), s(300.0)});
  fila[G::kTipoEquipo] = Valor("Bomba de Calor");
  fila[G::kCombustible] = Valor("Electricidad");
  fila[G::kCoberturas] = Valor::lista({Valor::lista({Valor(""), Valor("")}), cubierta, cubierta});
  fila[G::kModo] = Valor("Conocido (Ensayado/justificado)");
  // In the known mode the data are the performances themselves, so these three items must equal
  // those of kRendimientos.
  fila[G::kDatosModo] = Valor::lista({Valor(""), s(250.0), s(300.0)});
  // The frame above has exactly kPosicionesMarco items, so this append is what gives the zone its
  // position; anything pushed before it would shift it.
  fila.push_back(Valor(kEdificio));  // G::kZona
  return Valor::lista(std::move(fila));
}

// A lighting row: its power, VEEI, lit area, whether a representation zone, activity, mode and the
// mode's two items, its daylight control.
struct Luz {
  const char* nombre;
  double potencia, veei, superficie;
  bool representacion;
  const char* actividad;
  const char* modo;
  // What primero holds depends on modo: the lamp kind when estimated, the installed power when
  // known. iluminancia is in lux in both.
  Valor primero, iluminancia;
  bool control;
  double superficieControlada;
  const char* zona;
};

Valor filaIluminacion(const Luz& l) {
  using I = filas::FilaIluminacion;
  // The three lists get their full length first, so a position not assigned below is none and the
  // others do not shift.
  Lista datos(I::kPosicionesModo), control(I::kPosicionesControl), fila(I::kPosiciones);
  datos[I::kPotenciaInstalada] = l.primero;  // or the lamp kind
  datos[I::kIluminancia] = l.iluminancia;
  control[I::kHayControl] = Valor(l.control);
  control[I::kSuperficieControlada] = s(l.superficieControlada);
  fila[I::kNombre] = Valor(l.nombre);
  fila[I::kTipoInstalacion] = Valor("iluminacion");
  // Power and VEEI go in as plain numbers, whereas the areas go through s.
  fila[I::kPotencia] = Valor(l.potencia);
  fila[I::kVEEI] = Valor(l.veei);
  // An empty byte string, not the empty text used elsewhere.
  fila[I::kVacia] = Valor::bytes("");
  fila[I::kSuperficie] = s(l.superficie);
  fila[I::kZonaRepresentacion] = Valor(l.representacion);
  fila[I::kActividad] = Valor(l.actividad);
  fila[I::kModo] = Valor(l.modo);
  fila[I::kDatosModo] = Valor::lista(std::move(datos));
  fila[I::kControl] = Valor::lista(std::move(control));
  fila[I::kZona] = Valor(l.zona);
  return Valor::lista(std::move(fila));
}

Valor iluminacion() {
  // Named because the VEEI is computed from them: 520 W / 40 m² / 300 lux × 100 = 4.33. The
  // offices' 2.0 comes out the same way, 1600 / 160 / 500 × 100, but is written by hand.
  const double potenciaVestibulo = 520.0, superficieVestibulo = 40.0, iluminanciaVestibulo = 300.0;
  return Valor::lista({
      // LED: 100 lm/W × 0.5; 500 lux on 160 m² take 1600 W.
      filaIluminacion({"Alumbrado oficinas", 1600.0, 2.0, 160.0, false, "Administrativo en general", "Estimado",
                       Valor("LED"), s(500.0), true, 60.0, kOficinas}),
      filaIluminacion({"Alumbrado vestíbulo", potenciaVestibulo,
                       potenciaVestibulo / superficieVestibulo / iluminanciaVestibulo * 100.0, superficieVestibulo, true,
                       "Zonas comunes", "Conocido(ensayado/justificado)", s(potenciaVestibulo), s(iluminanciaVestibulo),
                       false, 0.0, kVestibulo}),
  });
}

// Returns the list of rows, here with a single one, not the row itself; positions not assigned
// remain none.
Valor airePrimario() {
  using A = filas::FilaAirePrimario;
  Lista fila(A::kPosiciones);
  fila[A::kNombre] = Valor("Aire primario");
  fila[A::kTipoInstalacion] = Valor("ventilacion");
  fila[A::kCaudal] = s(1200.0);
  fila[A::kRecuperador] = Valor(true);
  fila[A::kRendimientoRecuperador] = s(70.0);
  fila[A::kZona] = Valor(kEdificio);
  return Valor::lista({Valor::lista(std::move(fila))});
}

Valor vacio() { return Valor(""); }
// Ten, the same length as the lists of fractions given to escalones, so an equipment without steps
// keeps the shape of one with them.
Valor diezVacios() { return Valor::lista(Lista(10, vacio())); }

// The number of fractions is not checked; callers pass ten.
Valor escalones(std::initializer_list<double> fracciones) {
  Lista l;
  for (const double f : fracciones) l.push_back(s(f));
  return Valor::lista(std::move(l));
}

// A fan or pump array: kind and mode indexes of the host's lists, the service index, then the mode's data.
struct Equipo {
  // The rows below name these fields in designated initializers, which must follow this order, so
  // a field cannot be moved without touching them. The fields with defaults are the data a mode
  // may not need.
  const char* nombre;
  const char* clase;
  Valor consumo;
  int tipo, modo, servicio;
  Valor potencia = vacio(), horas = vacio();
  // One item for each of the host's coefficients; arrayEquipo reads them with at, which throws if
  // there are fewer.
  Lista curva = {vacio(), vacio(), vacio(), vacio()};
  // In the order hot water, heating, cooling.
  Lista temporadas = {vacio(), vacio(), vacio()};
  Valor fraccion = vacio();
  Valor pasos = diezVacios();
  // 1 means it stops when there is no demand. With 0 it goes on running, and fraccion says at what
  // share of its power.
  int noDemanda = 1;
  const char* zona = kEdificio;
};

// Starts from a row of empty texts and overwrites the known positions, so any position not named
// here reaches the host as an empty text and not as none.
Valor arrayEquipo(const Equipo& e) {
  using E = filas::FilaEquipoElectrico;
  Lista a(E::kPosiciones, vacio());
  a[E::kNombre] = Valor(e.nombre);
  a[E::kTipoInstalacion] = Valor(e.clase);
  a[E::kConsumo] = e.consumo;
  a[E::kTipo] = Valor(e.tipo);
  a[E::kPotencia] = e.potencia;
  a[E::kModo] = Valor(e.modo);
  a[E::kHorasDemanda] = e.horas;
  for (std::size_t i = 0; i < E::kCoeficientes; ++i) a[E::coeficiente(i)] = e.curva.at(i);
  a[E::kServicio] = Valor(e.servicio);
  a[E::kTemporadaACS] = e.temporadas.at(0);
  a[E::kTemporadaCalefaccion] = e.temporadas.at(1);
  a[E::kTemporadaRefrigeracion] = e.temporadas.at(2);
  a[E::kFraccionSinDemanda] = e.fraccion;
  a[E::kEscalones] = e.pasos;
  a[E::kNoFuncionaSinDemanda] = Valor(e.noDemanda);
  a[E::kZona] = Valor(e.zona);
  return Valor::lista(std::move(a));
}

// Host option indexes (Calculos.listadosWeb).
constexpr int kConstante = 0, kVariable = 1;                      // kinds
// A mode index means something only together with the kind: 1 is estimated for constant flow but
// by steps for variable flow. Index 0, known, also serves a variable one, as in the last cooling
// tower.
constexpr int kConocido = 0, kEstimado = 1;                       // constant-flow modes
constexpr int kPorEscalones = 1, kPorCurva = 2;                   // variable-flow modes
constexpr int kCalefaccion = 0, kRefrigeracion = 1, kACS = 2;     // services

// The supply fan's consumption is its power by its hours, 1.5 × 2500 = 3750. The return fan works
// at part load, so its 617.4 is only about 47 % of 1.1 × 1200 = 1320, and depends on the ten steps
// and the use profile as well.
Valor ventiladores() {
  return Valor::lista({
      arrayEquipo({.nombre = "Ventilador de impulsión", .clase = "ventiladores", .consumo = s(3750.0),
                   .tipo = kConstante, .modo = kEstimado, .servicio = kCalefaccion, .potencia = s(1.5),
                   .horas = s(2500.0), .zona = kOficinas}),
      arrayEquipo({.nombre = "Ventilador de retorno", .clase = "ventiladores", .consumo = s(617.4),
                   .tipo = kVariable, .modo = kPorEscalones, .servicio = kRefrigeracion, .potencia = s(1.1),
                   .horas = s(1200.0),
                   .pasos = escalones({0.15, 0.2, 0.27, 0.35, 0.44, 0.54, 0.65, 0.76, 0.88, 1.0}),
                   .zona = kOficinas}),
  });
}

Valor bombas() {
  // A pump of known consumption needs neither power nor hours, so the first leaves them empty. The
  // hot water pump adds both parts of the year: 0.25 × 3650 = 912.5, plus 0.25 × 0.3 × (8760 −
  // 3650) = 383.25, which makes 1295.75, written as 1295.8.
  return Valor::lista({
      arrayEquipo({.nombre = "Bomba del circuito secundario", .clase = "bombas", .consumo = s(850.0),
                   .tipo = kConstante, .modo = kConocido, .servicio = kCalefaccion}),
      arrayEquipo({.nombre = "Bomba del circuito primario", .clase = "bombas", .consumo = s(114.8),
                   .tipo = kVariable, .modo = kPorCurva, .servicio = kCalefaccion, .potencia = s(0.75),
                   .horas = s(1800.0), .curva = {s(0.0), s(0.0205), s(0.4101), s(0.5753)}}),
      // Hot water all year: 3650 h with demand, the rest of the year at 30 % of its power.
      arrayEquipo({.nombre = "Bomba de ACS", .clase = "bombas", .consumo = s(1295.8), .tipo = kConstante,
                   .modo = kEstimado, .servicio = kACS, .potencia = s(0.25), .horas = s(3650.0),
                   .temporadas = {s(8760.0), vacio(), vacio()}, .fraccion = s(0.3), .noDemanda = 0}),
  });
}

Valor torres() {
  // A tower's row shares its first positions with the fans and pumps, hence the indexes of E, but
  // has its own places for the steps and the zone, hence those of T. Taking either from E would
  // put it in the wrong item.
  const auto torre = [](const char* nombre, Valor consumo, int tipo, int modo, Valor potencia, Valor horas,
                        Valor pasos) {
    using E = filas::FilaEquipoElectrico;
    using T = filas::FilaTorreRefrigeracion;
    Lista fila(T::kPosiciones, vacio());
    fila[E::kNombre] = Valor(nombre);
    fila[E::kTipoInstalacion] = Valor("torresRefrigeracion");
    fila[E::kConsumo] = consumo;
    fila[E::kTipo] = Valor(tipo);
    fila[E::kPotencia] = potencia;
    fila[E::kVacia] = Valor::bytes("");
    fila[E::kModo] = Valor(modo);
    fila[E::kHorasDemanda] = horas;
    fila[T::kEscalones] = pasos;
    fila[T::kZona] = Valor(kEdificio);
    return Valor::lista(std::move(fila));
  };
  // The towers' empty steps are byte strings, unlike the empty texts of diezVacios, so the two
  // lists are not interchangeable.
  const Valor sinPasos = Valor::lista(Lista(10, Valor::bytes("")));
  // At one speed, 4.0 × 900 = 3600. By steps, 1979.6 is about 40 % of 5.5 × 900 = 4950. The third
  // has a known consumption, so its power, hours and steps stay empty.
  return Valor::lista({
      torre("Torre de una velocidad", s(3600.0), kConstante, kEstimado, s(4.0), s(900.0), sinPasos),
      torre("Torre por escalones", s(1979.6), kVariable, kPorEscalones, s(5.5), s(900.0),
            escalones({0.1, 0.14, 0.2, 0.27, 0.36, 0.46, 0.58, 0.71, 0.85, 1.0})),
      torre("Torre de velocidad variable", s(2100.0), kVariable, kConocido, vacio(), vacio(), sinPasos),
  });
}

Valor datosInstalaciones() {
  using L = filas::ListadoInstalaciones;
  Lista listas(L::kPosiciones, Valor());
  // Kinds of installation the building lacks must be empty lists, not none, so every position gets
  // one before the six in use are filled.
  for (auto& l : listas) l = Valor::lista();
  // One machine gives both heating and cooling, so it has a single row in the combined list and
  // none in those of the separate services.
  listas[L::kCalefaccionRefrigeracion] = Valor::lista({bombaDeCalor()});
  listas[L::kIluminacion] = iluminacion();
  listas[L::kAirePrimario] = airePrimario();
  listas[L::kVentiladores] = ventiladores();
  listas[L::kBombas] = bombas();
  listas[L::kTorresRefrigeracion] = torres();
  return Valor::lista(std::move(listas));
}

// ---------------------------------------------------------------------------------------------
// Economic data, report set-up, extra information

Valor datosAnalisis() {
  Lista precios;
  for (const double p : {0.07, 0.1, 0.18, 0.12, 0.05, 0.09, 0.045, 0.06, 2.5, 3.0}) precios.push_back(s(p));
  // The prices are item 1. Item 2, the cost rows of the measures, is empty because the project has
  // no measure sets.
  return Valor::lista({Valor::lista(), Valor::lista(std::move(precios)), Valor::lista()});
}

Valor configuracionInforme() {
  // Each date is a list of three texts, not a single text or numbers.
  return Valor::lista({Valor(""), Valor(""), Valor(""), Valor("Edificio en uso; se visitaron la planta y la cubierta."),
                       Valor("Proyecto de instalaciones de 2008 y fichas técnicas de los equipos."),
                       Valor::lista({Valor("12"), Valor("5"), Valor("2024")}),
                       Valor::lista({Valor("6"), Valor("5"), Valor("2024")})});
}

}  // namespace

std::vector<Valor> registrosOficinaB4() {
  // The order is that of the project file and is read by position: the envelope must stay at index
  // 3, where registrosEscalados looks for it. Records without content are therefore kept as empty
  // lists.
  return {
      Valor("TESKv" + comun::formato::textoFlotante(kVersionHost) + " GranTerciario"),
      datosAdmin(),
      datosGen(),
      datosEnvolvente(),
      datosInstalaciones(),
      Valor::lista(),  // no measure sets
      datosAnalisis(),
      Valor::lista(),  // glass and frame library
      Valor::lista(),  // no compositions
      Valor::lista(),  // no shadow patterns
      Valor::lista({Valor(kSinPatron)}),
      configuracionInforme(),
      Valor::diccionario({{Valor("observaciones"), Valor("Oficinas de 2008 con climatización por bomba de calor.")}}),
      Valor(true),
  };
}

}  // namespace tesk::muestra
