// Value tables of the opaque elements. Build-ups are layer stacks of generic materials (design values
// of DIN EN 12524 as listed in the project's reference materials); U-values by EN ISO 6946 and 13370;
// the 2006 code's maximum U-values from its Tabla 2.1. See src/tesk/README.md.

#include <initializer_list>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/Envolvente/tablasValores.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/entradaTablas.h"

namespace tesk::Envolvente::tablasValores {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// One layer: thickness (m), conductivity (W/mK), density (kg/m³); or a bare resistance (m²K/W).
struct Capa {
  // A negative resistance marks a layer described by thickness and conductivity. The default
  // conductivity of 1 keeps the division in R() defined for a layer that sets nothing.
  double espesor = 0.0, lambda = 1.0, densidad = 0.0, resistencia = -1.0;
  // Zero counts as a given resistance, so resistencia(0.0) is a layer that adds nothing. Otherwise
  // 0.115 m of perforated brick gives 0.115 / 0.57 = 0.202 m²K/W.
  double R() const { return resistencia >= 0.0 ? resistencia : espesor / lambda; }
  double masa() const { return espesor * densidad; }
};

Capa yeso(double e) { return {e, 0.4, 1000.0}; }                 // plaster_gypsum_1000
Capa enfoscado(double e) { return {e, 0.8, 1600.0}; }            // render_cement_sand
Capa ladrilloPerforado(double e) { return {e, 0.57, 1440.0}; }   // brick_clay_1440
Capa ladrilloHueco(double e) { return {e, 0.3, 800.0}; }         // brick_hollow_block_generic
Capa hormigon(double e) { return {e, 2.0, 2400.0}; }             // concrete_2400
Capa hormigonMedio(double e) { return {e, 1.15, 1800.0}; }       // concrete_1800
Capa bloqueHormigon(double e) { return {e, 0.785, 1600.0}; }     // concrete_lightweight_aggregate_1600
Capa bloquePicon(double e) { return {e, 0.535, 1280.0}; }        // concrete_lightweight_aggregate_1280 (pumice)
Capa piedra(double e) { return {e, 1.4, 2000.0}; }               // stone_limestone_semi_hard
Capa tierra(double e) { return {e, 1.5, 1500.0}; }               // soil_clay_silt (adobe, rammed earth, garden soil)
Capa baldosa(double e) { return {e, 1.3, 2300.0}; }              // tiles_ceramic_porcelain
Capa teja(double e) { return {e, 1.0, 2000.0}; }                 // tiles_clay
Capa betun(double e) { return {e, 0.23, 1100.0}; }               // bitumen_felt_sheet
Capa madera(double e) { return {e, 0.13, 500.0}; }               // timber_500
Capa lanaMineral(double e) { return {e, 0.04, 32.0}; }           // mineral_wool_felted_32
// Thickness and density are zero, so a bare resistance adds no mass to the build-up.
Capa resistencia(double R) { return {0.0, 1.0, 0.0, R}; }
// Unventilated air layer of 50 mm, horizontal flow (EN ISO 6946); a slightly ventilated one counts half.
Capa camaraNoVentilada() { return resistencia(0.18); }
Capa camaraLigeramenteVentilada() { return resistencia(0.09); }

// Running sums of a layer stack in series: resistances add up, and so do masses per square metre.
// The order of the layers therefore does not affect the result.
struct Composicion {
  double R = 0.0, masa = 0.0;
  Composicion& operator+=(const Capa& c) {
    R += c.R();
    masa += c.masa();
    return *this;
  }
  Composicion& operator+=(const Composicion& c) {
    R += c.R;
    masa += c.masa;
    return *this;
  }
};

Composicion capas(std::initializer_list<Capa> lista) {
  Composicion c;
  for (const Capa& capa : lista) c += capa;
  return c;
}

// The failure for a combination the tables do not hold.
[[noreturn]] void sinValores(const std::string& tipo, const std::string& caso, const std::string& modo,
                             const std::string& motivo) {
  // The message carries type, case and mode so that the user can tell which query failed.
  throw ErrorComplemento(comun::traducidoCon("Tablas de valores, {} ({}, {}): {}", {tipo, caso, modo, motivo}));
}

// Bundles one query so that the helpers can read its data and fail with its context. It holds
// references, so it must not outlive the arguments of tablasOpacos.
struct Consulta {
  const std::string& tipo;
  const std::string& caso;
  const Valor& datos;
  const std::string& modo;

  // Being noreturn, this can close a non-void function or a chain of conditions without a dummy
  // return value.
  [[noreturn]] void falla(const std::string& motivo) const { sinValores(tipo, caso, modo, motivo); }
  // Checks that the data is a list and long enough before indexing. The index counts from zero and
  // must not be negative, since no lower bound is tested.
  const Valor& dato(long i) const {
    if (!datos.esSecuencia() || static_cast<long>(datos.tamano()) <= i)
      falla(comun::traducido("faltan datos de entrada"));
    return datos[i];
  }
  std::string texto(long i) const {
    // The message counts positions from one: a wrong value at index 0 is reported as item 1.
    const Valor& v = dato(i);
    if (!v.esTexto())
      falla(comun::traducidoCon("el dato {} no es un texto sino {}", {std::to_string(i + 1), comun::valorMostrado(v)}));
    return v.texto();
  }
  // Takes the value itself and not a position, because the insulation figures sit in a list nested
  // inside the data.
  double numero(const Valor& v, const char* etiqueta) const {
    if (const auto x = comun::formato::numeroHostFinito(v)) return *x;
    falla(comun::traducido(etiqueta) + ": " + comun::motivoNoNumero(v));
  }
};

// --- Build-ups -------------------------------------------------------------------------------------

Composicion forjado(const Consulta& q, const std::string& tipoForjado, const std::string& piezas = "Cerámicas") {
  // The infill is chosen before the slab type is looked at, so an unknown piece name fails even
  // for a solid slab, which has no infill. In the last branch the comma operator supplies a Capa
  // to give the expression its type; falla throws before it is built.
  const Capa entrevigado =
      piezas == "Cerámicas"     ? ladrilloHueco(0.20)
      : piezas == "De Hormigón" ? bloqueHormigon(0.20)
      : piezas == "Recuperables"
          ? resistencia(0.0)
          : (q.falla(comun::traducidoCon("piezas de entrevigado desconocidas: «{}»", {piezas})), Capa{});
  // With ceramic pieces: 0.05 / 1.15 + 0.20 / 0.3 = 0.710 m²K/W and 90 + 160 = 250 kg/m².
  if (tipoForjado == "Unidireccional") return capas({hormigonMedio(0.05), entrevigado});
  if (tipoForjado == "Reticular") return capas({hormigonMedio(0.10), entrevigado});
  if (tipoForjado == "Casetones recuperables") return capas({hormigonMedio(0.15)});
  if (tipoForjado == "Losa") return capas({hormigon(0.20)});
  if (tipoForjado == "Tablero soporte") return capas({madera(0.03)});
  if (tipoForjado == "De Madera") return capas({madera(0.05)});
  q.falla(comun::traducidoCon("tipo de forjado desconocido: «{}»", {tipoForjado}));
}

// A typical cavity wall without insulation: render, 1/2 brick, air, hollow brick, plaster.
Composicion muroDobleHoja(const Capa& camara) {
  // The cavity is a parameter so that its variants share the same leaves. With 0.18 for the air, R
  // = 0.019 + 0.202 + 0.18 + 0.133 + 0.0375 = 0.571 m²K/W and the mass is 236.6 kg/m².
  return capas({enfoscado(0.015), ladrilloPerforado(0.115), camara, ladrilloHueco(0.04), yeso(0.015)});
}

Composicion muroUnaHoja(const Consulta& q, const std::string& composicion) {
  Capa hoja;
  if (composicion == "1/2 pie de fábrica de ladrillo") hoja = ladrilloPerforado(0.115);
  else if (composicion == "1 pie de fábrica de ladrillo") hoja = ladrilloPerforado(0.24);
  else if (composicion == "Fábrica de bloques de hormigón") hoja = bloqueHormigon(0.20);
  else if (composicion == "Fábrica de bloques de picón") hoja = bloquePicon(0.20);
  else if (composicion == "Muro de piedra") hoja = piedra(0.50);
  else if (composicion == "Muro de adobe/tapial") hoja = tierra(0.40);
  else q.falla(comun::traducidoCon("composición de muro desconocida: «{}»", {composicion}));
  // Render and plaster are common to the single-leaf walls; only the leaf varies. Stone gives
  // 0.019 + 0.357 + 0.0375 = 0.413 m²K/W and 24 + 1000 + 15 = 1039 kg/m².
  return capas({enfoscado(0.015), hoja, yeso(0.015)});
}

// The insulation layer of an insulation list: [type, thickness, conductivity] or [resistance].
Composicion aislamiento(const Consulta& q, const Valor& lista) {
  if (!lista.esSecuencia())
    q.falla(comun::traducidoCon("el aislamiento no es una lista sino {}", {comun::valorMostrado(lista)}));
  using D = filas::DescripcionAislamiento;
  // The length of the list decides how it is read: one item is a resistance, three are type,
  // thickness and conductivity. Other lengths fail below.
  if (lista.tamano() == D::kPosicionesPorResistencia)
    return capas({resistencia(q.numero(lista[D::kResistencia], comun::_N("resistencia del aislamiento")))});
  if (lista.tamano() != D::kPosicionesPorTipo)
    q.falla(comun::traducidoCon("el aislamiento tiene {} datos y no 1 ni 3", {std::to_string(lista.tamano())}));
  const Valor& tipo = lista[D::kTipo];
  // Read for every material, so a thickness that is not a number fails whatever the type. The
  // conductivity in the list is read for "Otro" alone; the named materials ignore it.
  const double espesor = q.numero(lista[D::kEspesor], comun::_N("espesor del aislamiento"));
  double lambda = 0.0;
  if (tipo == Valor("EPS")) lambda = 0.0355;        // eps_molded_20
  else if (tipo == Valor("XPS")) lambda = 0.026;    // xps_extruded
  else if (tipo == Valor("MW")) lambda = 0.04;      // mineral_wool_felted_32
  else if (tipo == Valor("PUR")) lambda = 0.026;    // pur_spray_40
  else if (tipo == Valor("Desconocido")) lambda = 0.04;  // the least insulating of the four
  else if (tipo == Valor("Otro")) lambda = q.numero(lista[D::kConductividad], comun::_N("conductividad del aislamiento"));
  else q.falla(comun::traducidoCon("tipo de aislamiento desconocido: {}", {comun::valorMostrado(tipo)}));
  // Written as a negated comparison so that NaN is rejected along with zero and negative values,
  // before the division by the conductivity.
  if (!(lambda > 0.0)) q.falla(comun::traducido("conductividad del aislamiento no válida"));
  // The density is zero, so insulation described by type adds resistance but no mass, just like a
  // bare resistance. EPS of 0.04 m adds 0.04 / 0.0355 = 1.127 m²K/W.
  return capas({{espesor, lambda, 0.0}});
}

// The list is examined only when the flag is true. Callers fetch both with q.dato beforehand,
// however, so the position of the list must exist even for an uninsulated element.
Composicion conAislamiento(const Consulta& q, Composicion base, const Valor& tiene, const Valor& lista) {
  if (tiene.verdad()) base += aislamiento(q, lista);
  return base;
}

// The solar factor keeps its default value, as it belongs to openings.
RegistroValores registro(double U, double masa) { return {U, masa}; }
// Rs is the sum of the surface resistances on both faces, which the caller chooses by heat-flow
// direction. They enter U but have no mass.
RegistroValores conResistencias(const Composicion& c, double Rs) { return {1.0 / (c.R + Rs), c.masa}; }

// --- Estimated mode: U of the layers without surface resistances -----------------------------------

RegistroValores estimadaFachadaAire(const Consulta& q) {
  using E = filas::EntradaFachadaEstimada;
  const std::string tipoFachada = q.texto(E::kTipoFachada);
  Composicion muro;
  if (tipoFachada == "Doble hoja con cámara") {
    // The same position means different things by façade type: here it is the state of the cavity,
    // for a single leaf it is the wall's composition. A filled cavity counts as zero resistance,
    // so its filling has to come through the insulation flag and list.
    const std::string camara = q.texto(E::kHoja);
    if (camara == "No ventilada") muro = muroDobleHoja(camaraNoVentilada());
    else if (camara == "Ligeramente ventilada") muro = muroDobleHoja(camaraLigeramenteVentilada());
    else if (camara == "Rellena de Aislamiento") muro = muroDobleHoja(resistencia(0.0));
    else if (camara == "Ventilada") muro = capas({ladrilloHueco(0.04), yeso(0.015)});  // outer leaf left out
    else q.falla(comun::traducidoCon("cámara de aire desconocida: «{}»", {camara}));
  } else if (tipoFachada == "Una hoja") {
    muro = muroUnaHoja(q, q.texto(E::kHoja));
  } else if (tipoFachada == "Fachada ventilada") {
    muro = capas({ladrilloPerforado(0.115), yeso(0.015)});  // the inner leaf behind the ventilated cladding
  } else {
    q.falla(comun::traducidoCon("tipo de fachada desconocido: «{}»", {tipoFachada}));
  }
  // Insulation is added after the build-up is chosen, so it also applies to walls reduced to their
  // inner leaf.
  const Composicion c = conAislamiento(q, muro, q.dato(E::kTieneAislamiento), q.dato(E::kAislamiento));
  // The surface resistances stay out because apendiceE adds them to a U of bare layers; including
  // them here would count them twice. The uninsulated cavity wall gives 1 / 0.571 = 1.75, and 0.04
  // m of EPS lowers it to 1 / 1.698 = 0.59.
  return registro(1.0 / c.R, c.masa);
}

Composicion cubrimiento(const Consulta& q, const std::string& tipoCubierta, const std::string& camara) {
  // Puts the air layer beneath the given covering. The deduced return type is a plain Composicion,
  // so the reference returned by += is copied before the temporary disappears.
  const auto ventilada = [&](Composicion exterior) {
    if (camara == "Ligeramente ventilada") return capas({camaraLigeramenteVentilada()}) += exterior;
    if (camara == "Ventilada") return Composicion{};  // layers beyond a ventilated air layer are left out
    q.falla(comun::traducidoCon("cámara de aire desconocida: «{}»", {camara}));
  };
  // Gives 0.0375 + 0.022 + 0.015 = 0.075 m²K/W and 48 + 5.5 + 46 = 99.5 kg/m².
  const Composicion plana = capas({enfoscado(0.03), betun(0.005), baldosa(0.02)});
  const Composicion inclinada = capas({enfoscado(0.02), teja(0.02)});
  if (tipoCubierta == "Cubierta plana") return plana;
  if (tipoCubierta == "Cubierta plana ventilada") return ventilada(plana);
  // Copies the constant flat covering before adding the soil, which contributes 0.30 / 1.5 = 0.2
  // m²K/W and 450 kg/m².
  if (tipoCubierta == "Cubierta ajardinada") return Composicion(plana) += capas({tierra(0.30)});
  if (tipoCubierta == "Cubierta inclinada") return inclinada;
  if (tipoCubierta == "Cubierta inclinada ventilada") return ventilada(inclinada);
  q.falla(comun::traducidoCon("tipo de cubierta desconocido: «{}»", {tipoCubierta}));
}

RegistroValores estimadaCubiertaAire(const Consulta& q) {
  using E = filas::EntradaCubiertaEstimada;
  // Stacked from the inside out: plaster, slab, covering, then insulation. An uninsulated flat
  // roof on a one-way slab has R = 0.0375 + 0.710 + 0.075 = 0.822, so U = 1.22 and the mass is
  // 364.5 kg/m².
  Composicion c = capas({yeso(0.015)});
  c += forjado(q, q.texto(E::kTipoForjado));
  // The air-chamber text is read for every roof, so it must be present even where the covering has
  // no chamber. Its content matters for the ventilated types alone.
  c += cubrimiento(q, q.texto(E::kTipoCubierta), q.texto(E::kTipoCamaraAire));
  c = conAislamiento(q, c, q.dato(E::kTieneAislamiento), q.dato(E::kAislamiento));
  return registro(1.0 / c.R, c.masa);
}

RegistroValores estimadaSueloAire(const Consulta& q) {
  using E = filas::EntradaSueloEstimado;
  Composicion c = capas({baldosa(0.02), enfoscado(0.03)});
  // Unlike the roof, the floor takes the infill pieces from the data. With a one-way slab and
  // ceramic pieces the bare floor has R = 0.053 + 0.710 = 0.763, hence U = 1.31.
  c += forjado(q, q.texto(E::kTipoForjado), q.texto(E::kPiezasEntrevigado));
  c = conAislamiento(q, c, q.dato(E::kTieneAislamiento), q.dato(E::kAislamiento));
  return registro(1.0 / c.R, c.masa);
}

RegistroValores estimadaFachadaTerreno(const Consulta& q) {
  using E = filas::EntradaFachadaTerrenoEstimada;
  // Concrete and plaster alone give 0.15 + 0.0375 = 0.1875 m²K/W, that is U = 5.33, so insulation
  // dominates the result here.
  const Composicion c =
      conAislamiento(q, capas({hormigon(0.30), yeso(0.015)}), q.dato(E::kTieneAislamiento), q.dato(E::kAislamiento));
  return registro(1.0 / c.R, c.masa);
}

// The insulation's description alone: "no insulation", [type, thickness, conductivity] ("" for a
// missing value) or ["R"].
RegistroValores estimadaCubiertaTerreno(const Consulta& q) {
  using D = filas::DescripcionAislamiento;
  const Valor& descripcion = q.dato(filas::EntradaCubiertaTerrenoEstimada::kAislamiento);
  Composicion c = capas({yeso(0.015), hormigon(0.20), betun(0.005)});
  // No separate flag exists in this layout, so the marker text has to be told apart from a
  // resistance list. Both tests before the comparison guard the indexing; anything else, a
  // non-list included, goes to aislamiento, which rejects what it cannot read.
  if (!(descripcion.esSecuencia() && descripcion.tamano() == D::kPosicionesSinAislamiento &&
        descripcion[D::kTipo] == Valor(D::kSinAislamiento)))
    c += aislamiento(q, descripcion);
  return registro(1.0 / c.R, c.masa);
}

// Partitions: U with an inner surface resistance on both sides (the caller applies b).
Composicion tabique() { return capas({yeso(0.015), ladrilloHueco(0.07), yeso(0.015)}); }
// Used for partitions and, in default mode, for floors to the outside air. The one-way slab with
// ceramic pieces brings it to 0.801 m²K/W and 359 kg/m².
Composicion forjadoInterior(const Consulta& q) {
  Composicion c = capas({yeso(0.015), baldosa(0.02), enfoscado(0.03)});
  c += forjado(q, "Unidireccional");
  return c;
}

// Reads the insulation flag at the position laid out for default data, not from an estimated-mode
// layout. The result already includes the surfaces, unlike the other estimates, so adding them
// again would lower U wrongly.
RegistroValores estimadaParticion(const Consulta& q) {
  using apendiceE::Rsi;
  using F = filas::DatosPorDefecto;
  if (q.caso == "Vertical") {
    Composicion c = tabique();
    // A fixed 0.04 m of mineral wool stands for any insulated partition: it adds 0.04 / 0.04 = 1
    // m²K/W and 1.28 kg/m².
    if (q.dato(F::kParticionAislada).verdad()) c += lanaMineral(0.04);
    return conResistencias(c, 2.0 * Rsi("Vertical"));
  }
  if (q.caso == "HorizontalSuperiorBajoCubierta") {
    Composicion c = forjadoInterior(q);
    if (q.dato(F::kParticionAislada).verdad()) c += lanaMineral(0.04);
    return conResistencias(c, 2.0 * Rsi("HorizontalSuperior"));
  }
  // These two positions do not consult the insulation flag.
  if (q.caso == "HorizontalInferior" || q.caso == "CamaraSanitaria")
    return conResistencias(forjadoInterior(q), 2.0 * Rsi("HorizontalInferior"));
  q.falla(comun::traducido("caso de partición desconocido"));
}

// --- Default mode ----------------------------------------------------------------------------------

// The winter letter of an HE1 zone: "alpha" or the first of A–E it holds.
std::string letraInvierno(const Consulta& q, const Valor& zona) {
  if (!zona.esTexto()) q.falla(comun::traducidoCon("zona HE1 no válida: {}", {comun::valorMostrado(zona)}));
  const std::string_view z = zona.texto();
  // Tested before the single letters. The search is case-sensitive, so the lower-case letters of
  // "alpha" would not match "A" anyway.
  if (z.find("alpha") != std::string::npos) return "alpha";
  // The letters are tried in this order, whatever their place in the text: "D3" gives "D".
  for (const char* letra : {"A", "B", "C", "D", "E"})
    if (z.find(letra) != std::string::npos) return letra;
  q.falla(comun::traducidoCon("zona HE1 no válida: {}", {comun::valorMostrado(zona)}));
}

// Typical uninsulated build-ups of buildings before the first thermal code: (U, mass).
RegistroValores tipicaSinAislar(const Consulta& q) {
  using apendiceE::Rse;
  using apendiceE::Rsi;
  using F = filas::DatosPorDefecto;
  // With equal areas, no insulation and a slightly ventilated space. The partitions below multiply
  // it into U, whereas estimated mode leaves that to the caller.
  const double bParticion = apendiceE::particionesInterioresCaso1(1.0, 1.0, "Ninguno", 0);  // equal areas
  if (q.tipo == "Fachada" && q.caso == "aire")
    return conResistencias(muroDobleHoja(camaraNoVentilada()), Rsi("Vertical") + Rse);
  if (q.tipo == "Fachada" && q.caso == "terreno")
    return conResistencias(capas({hormigon(0.30), yeso(0.015)}), Rsi("Vertical") + Rse);
  if (q.tipo == "Cubierta") {
    Composicion c = capas({yeso(0.015)});
    if (q.caso == "aire") {
      // The slab takes the default ceramic pieces, since the default data has no choice of infill
      // here.
      c += forjado(q, "Unidireccional");
      const std::string tipoCubierta =
          q.datos.tamano() > F::kPosiciones ? q.texto(F::kTipoCubierta) : "Cubierta plana";
      c += cubrimiento(q, tipoCubierta, "");
    } else {
      // Any roof case other than "aire" lands here and is treated as a buried roof.
      c += capas({hormigon(0.20), betun(0.005)});
    }
    return conResistencias(c, Rsi("HorizontalFlujoAscendente") + Rse);
  }
  if (q.tipo == "Suelo" && q.caso == "aire")
    return conResistencias(forjadoInterior(q), Rsi("HorizontalFlujoDescendente") + Rse);
  if (q.tipo == "Suelo" && q.caso == "terreno") {
    // Characteristic dimension B' of 10 m; a deep floor 1.5 m down.
    const double masa = capas({hormigon(0.15), enfoscado(0.03), baldosa(0.02)}).masa;
    // The depth band is compared as text, sign included, so a numeric value fails in q.texto.
    const std::string banda = q.texto(F::kBandaProfundidad);
    // Zero width and zero resistance mean a slab without edge insulation. U comes from the ground
    // routine, while the mass is that of the concrete, screed and tiles: 360 + 48 + 46 = 454
    // kg/m².
    if (banda == "-0.5") return registro(apendiceE::sueloTerrenoCaso1(0.0, 0.0, 10.0), masa);
    if (banda == "+0.5") return registro(apendiceE::sueloTerrenoCaso2(1.5, 0.12, 10.0), masa);
    q.falla(comun::traducidoCon("profundidad no válida: «{}»", {banda}));
  }
  if (q.tipo == "Particion") {
    if (q.caso == "Vertical") {
      // The record holds generic values, so U is unwrapped as a number to apply the reduction
      // factor; the mass passes through unchanged.
      const auto r = conResistencias(tabique(), 2.0 * Rsi("Vertical"));
      return registro(bParticion * r.UCerramiento.numero(), r.densidadCerramiento.numero());
    }
    if (q.caso == "HorizontalSuperiorBajoCubierta" || q.caso == "HorizontalSuperiorOtro") {
      const auto r = conResistencias(forjadoInterior(q), 2.0 * Rsi("HorizontalSuperior"));
      return registro(bParticion * r.UCerramiento.numero(), r.densidadCerramiento.numero());
    }
    if (q.caso == "HorizontalInferior") {
      const auto r = conResistencias(forjadoInterior(q), 2.0 * Rsi("HorizontalInferior"));
      return registro(bParticion * r.UCerramiento.numero(), r.densidadCerramiento.numero());
    }
    if (q.caso == "CamaraSanitaria") {
      const Composicion c = forjadoInterior(q);
      // No reduction factor here: the chamber routine works out the path through chamber and
      // ground itself. It receives the floor's resistance with both surfaces included, 0.801 plus
      // twice the inner one.
      return registro(apendiceE::camaraSanitaria(10.0, c.R + 2.0 * Rsi("HorizontalInferior")), c.masa);
    }
  }
  q.falla(comun::traducido("caso desconocido"));
}

// The 2006 code's maximum U (Tabla 2.1), with the masses of the typical build-ups.
RegistroValores cte2006(const Consulta& q) {
  // Read first, so an unusable zone is reported before any build-up is examined.
  const std::string letra = letraInvierno(q, q.dato(filas::DatosPorDefecto::kZonaHE1));
  // Runs the whole uninsulated calculation just for its mass, so that routine's requirements on
  // the data hold here too: a ground slab still needs its depth band.
  const double masa = tipicaSinAislar(q).densidadCerramiento.numero();
  // Façade walls; the same row covers walls against the ground, the first metre of slabs on the
  // ground and partitions to unheated spaces.
  const auto fachada = [&]() -> double {
    // An outside wall in zone "D3" gets U = 0.86 with the cavity wall's 236.6 kg/m². "alpha"
    // matches no row and fails.
    if (letra == "A") return 1.22;
    if (letra == "B") return 1.07;
    if (letra == "C") return 0.95;
    if (letra == "D") return 0.86;
    if (letra == "E") return 0.74;
    q.falla(comun::traducidoCon("la zona {} no existe en esta normativa", {letra}));
  };
  // Checks the zone when called, not when defined, so walls in other zones are unaffected. For
  // roofs and floors to the air, any letter but C is an error and not an approximation.
  const auto soloZonaC = [&](double valor) -> double {
    if (letra != "C") q.falla(comun::traducido("solo se tiene el valor de la zona C de esta normativa"));
    return valor;
  };
  // Partitions take the table's limit as it stands, without the reduction factor, because the
  // value is already a maximum for the element.
  if (q.tipo == "Fachada" || q.tipo == "Particion" || (q.tipo == "Suelo" && q.caso == "terreno"))
    return registro(fachada(), masa);
  if (q.tipo == "Cubierta") return registro(soloZonaC(0.53), masa);
  if (q.tipo == "Suelo" && q.caso == "aire") return registro(soloZonaC(0.65), masa);
  q.falla(comun::traducido("caso desconocido"));
}

}  // namespace

RegistroValores tablasOpacos(const std::string& tipo, const std::string& caso, const Valor& datos,
                             const std::string& modo) {
  // The helpers receive this one object; its references bind to the arguments, which stay alive
  // for the whole call.
  const Consulta q{tipo, caso, datos, modo};
  // The mode also fixes how the positions in datos are read: estimated elements use their own
  // layouts, partitions excepted, and default mode uses DatosPorDefecto.
  if (modo == "Estimado") {
    if (tipo == "Fachada" && caso == "aire") return estimadaFachadaAire(q);
    if (tipo == "Fachada" && caso == "terreno") return estimadaFachadaTerreno(q);
    if (tipo == "Cubierta" && caso == "aire") return estimadaCubiertaAire(q);
    if (tipo == "Cubierta" && caso == "terreno") return estimadaCubiertaTerreno(q);
    if (tipo == "Suelo" && caso == "aire") return estimadaSueloAire(q);
    if (tipo == "Particion") return estimadaParticion(q);
    q.falla(comun::traducido("caso sin valores estimados"));
  }
  if (modo == "Por defecto") {
    // Going through dato also proves that datos is a list, which tipicaSinAislar relies on when it
    // asks for its length directly.
    const Valor& indice = q.dato(filas::DatosPorDefecto::kNormativa);
    if (!indice.esEntero())
      q.falla(comun::traducidoCon("índice de normativa no válido: {}", {comun::valorMostrado(indice)}));
    switch (indice.entero()) {
      case 0: return tipicaSinAislar(q);
      case 2: return cte2006(q);
      // The call throws, so this case cannot run on into the next one although it has no break.
      case 1: q.falla(comun::traducido("las tablas de la NBE-CT-79 no están en el simulador"));
      case 3: q.falla(comun::traducido("las tablas del CTE de 2013 no están en el simulador"));
      default: q.falla(comun::traducidoCon("índice de normativa no válido: {}", {comun::valorMostrado(indice)}));
    }
  }
  q.falla(comun::traducido("modo desconocido"));
}

}  // namespace tesk::Envolvente::tablasValores
