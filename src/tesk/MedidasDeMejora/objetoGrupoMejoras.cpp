/*
 * Rates the building that results from a set of improvement measures and stores the outcome on the
 * host's set object. The original's inputs are pulled out of its host object, made independent of
 * it, changed by the measures or replaced by the records of a building file, and rated as a new
 * building. Envelope measures write into the lists of opaque elements, openings and thermal
 * bridges, while an installations measure swaps those lists whole. Two conversions carry a rated
 * building to a host object and back, and the writers of results use the second to reach the
 * results. Input that does not fit raises an error, within a measure one that names the set and
 * the measure.
 */
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "comun/transmitanciaVidrio.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/medidas.h"
#include "tesk/filas/puenteTermico.h"

namespace tesk::MedidasDeMejora {

using comun::Valor;

namespace {

Valor objetoHijo(const char* clase) { return nuevoObjetoHost(modulos::kDatosEdificio, clase); }

// A finite number of the host, never a flag; nothing otherwise.
std::optional<double> comoNumero(const Valor& v) {
  if (v.esBooleano()) return std::nullopt;
  return comun::formato::numeroHostFinito(v);
}

// The physical range of a number a measure holds, as the add-on's field of the same quantity holds it
// (comun/limitesFisicos.h); `cero`: 0 taken as well, a thickness that adds nothing.
struct Rango {
  double minimo, maximo;
  bool cero = false;
  const char* razonMinimo = nullptr;  // why no value is below the minimum
};
namespace limites = comun::limites;
constexpr Rango kUOpaco{limites::kTransmitanciaOpacoMinima, limites::kTransmitancia};
constexpr Rango kEspesor{limites::kEspesorMinimo, limites::kEspesorMaximo, true};  // m
constexpr Rango kConductividad{limites::kConductividadAislanteMinima, limites::kConductividad};
constexpr Rango kUMarco{limites::kTransmitanciaVidrioMinima, limites::kTransmitancia};
// The glass a window measure puts in: an opening with glass's (the measure leaves an opaque door).
constexpr Rango kUVidrio{limites::kVidrioHuecoAcristalado.minimo, limites::kVidrioHuecoAcristalado.maximo, false,
                         limites::kVidrioHuecoAcristalado.razonMinimo};
constexpr Rango kFactorSolar{0.0, 1.0};
constexpr Rango kPorcentajeMarco{0.0, 100.0};
constexpr Rango kPermeabilidad{0.0, limites::kPermeabilidad};
constexpr Rango kPsi{0.0, limites::kTransmitanciaLineal};

// Where an entry is being applied, for errors, and whether the building's elements are still the
// original's (each copied before it changes).
struct Lugar {
  std::string conjunto, medida;
  bool compartido = false;
  // The element, made the improved building's own before it changes.
  Valor& propio(Valor& elemento) const {
    // With shared elements the list is the improved building's own but its items are still the
    // original's. Assigning the copy to the list's slot detaches this one item, so a write that
    // skips this call would change the original building. Pointers taken into the element before
    // the call must not be used to write afterwards.
    if (compartido) elemento = elemento.copiaProfunda();
    return elemento;
  }
  [[noreturn]] void error(const std::string& que) const {
    throw comun::ErrorComplemento(
        comun::traducidoCon("Conjunto de medidas «{}», medida «{}»: {}", {conjunto, medida, que}));
  }
  // A number of the measure refused: "Conjunto de medidas «…», medida «…», <label>: <reason>".
  [[noreturn]] void errorCampo(const char* etiqueta, const std::string& motivo) const {
    throw comun::ErrorComplemento(comun::traducidoCon("Conjunto de medidas «{}», medida «{}», {}: {}",
                                                      {conjunto, medida, comun::traducido(etiqueta), motivo}));
  }
  double numero(const Valor& v, const char* etiqueta) const {
    const auto x = comoNumero(v);
    if (!x) errorCampo(etiqueta, comun::motivoNoNumero(v));
    return *x;
  }
  // The number held to the range of the quantity it stands for.
  double numero(const Valor& v, const char* etiqueta, const Rango& r) const {
    const double x = numero(v, etiqueta);
    // A thickness of 0 passes here although it lies under the minimum: its resistance is 0, and 1
    // / (1/U + 0) leaves U as it was.
    if (x == 0.0 && r.cero) return x;
    // In the session's language and its number style.
    const auto mostrado = [](double y) { return comun::formato::exactoParaMostrar(y); };
    const auto motivo = [&]() -> std::string {
      // Tested before the bounds because a range starting at 0, such as the solar factor's, would
      // let a subnormal number through. The bounds themselves are included: a frame share of 100
      // is accepted and 120 is refused. The value cannot be NaN or infinite, as the overload above
      // takes finite numbers only.
      if (std::fpclassify(x) == FP_SUBNORMAL) return comun::traducido("es demasiado pequeño para ser una medida");
      if (x < r.minimo)
        return comun::traducidoCon("debe ser mayor o igual que {}", {mostrado(r.minimo)}) +
               (r.razonMinimo ? " (" + comun::traducido(r.razonMinimo) + ")" : std::string());
      if (x > r.maximo) return comun::traducidoCon("debe ser menor o igual que {}", {mostrado(r.maximo)});
      return {};
    }();
    if (!motivo.empty()) errorCampo(etiqueta, mostrado(x) + " " + motivo);
    return x;
  }
  // Called before a row is indexed, with the number of positions about to be read. A minimum of 0
  // asks only that the value be a sequence.
  const Valor& lista(const Valor& v, std::size_t minimo, const char* que) const {
    if (!v.esSecuencia() || v.tamano() < minimo)
      error(comun::traducidoCon("{} ha de ser una lista de al menos {} elementos",
                                {comun::traducido(que), std::to_string(minimo)}));
    return v;
  }
};

// A new value in the form the host array held the old one: a text stays a text.
Valor comoAntes(const Valor& antes, double x) {
  return antes.esCadena() ? Valor(comun::formato::textoFlotante(x)) : Valor(x);
}

bool marcado(const Valor& v) { return v.verdad(); }

// The names an entry's data hold after its `fijos` fixed items (none: the entry acts on every element
// of its kinds). An item there that is no list of texts is an error.
// A name as text: the host's byte texts decoded.
std::string nombreDe(const Valor& v) {
  // Selected names and element names both pass through here, so a byte text and a decoded text of
  // the same name match. A value that is no text is compared by its printed form.
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return v.esTexto() ? v.texto() : v.str();
}

std::optional<std::unordered_set<std::string>> seleccion(const Lugar& l, const Valor& datos, std::size_t fijos) {
  // A missing selection and an empty one differ: without the item the result is empty and
  // everything matches, while an empty list gives an empty set that matches nothing.
  if (datos.tamano() <= fijos) return std::nullopt;
  const Valor& lista = l.lista(datos[static_cast<long>(fijos)], 0, comun::_N("La selección de elementos"));
  std::unordered_set<std::string> nombres;
  for (const Valor& n : lista.elementos()) nombres.insert(nombreDe(n));
  return nombres;
}

bool seleccionado(const std::optional<std::unordered_set<std::string>>& s, const Valor& nombre) {
  return !s || s->count(nombreDe(nombre)) > 0;
}

// Works out one target first, a new U or an added thermal resistance, then walks the opaque
// elements and changes those that are both selected by name and of a marked kind. The measure's
// own numbers are checked before the walk, so a bad one throws before any element changes.
void aplicarAislamiento(const Lugar& l, const Valor& datos, Valor& opacos) {
  using D = filas::DatosAislamiento;
  using C = filas::Cerramiento;
  l.lista(datos, D::kPosiciones, comun::_N("Los datos de aislamiento"));
  const Valor& particiones =
      l.lista(datos[D::kParticiones], D::kPosicionesParticiones, comun::_N("La posición 12 de los datos de aislamiento"));
  // Interior partitions share one kind and are told apart by their contact; the other kinds match
  // whatever theirs is.
  const struct {
    bool marca;
    const char* tipo;
    const char* contacto;  // null: any
  } tipos[] = {
      {marcado(datos[D::kFachadas]), "Fachada", nullptr},
      {marcado(datos[D::kCubiertas]), "Cubierta", nullptr},
      {marcado(datos[D::kSuelos]), "Suelo", nullptr},
      {marcado(particiones[D::kVerticales]), "Partición Interior", "vertical"},
      {marcado(particiones[D::kHorizontalesSuperiores]), "Partición Interior", "horizontal superior"},
      {marcado(particiones[D::kHorizontalesInferiores]), "Partición Interior", "horizontal inferior"},
  };
  const bool porU = datos[D::kPorU] == Valor(true);
  std::optional<double> nuevaU, resistencia;
  if (porU) {
    nuevaU = l.numero(datos[D::kNuevaU], comun::_N("nueva U"), kUOpaco);
  } else {
    const double espesor = l.numero(datos[D::kEspesor], comun::_N("espesor"), kEspesor);
    const double lambda = l.numero(datos[D::kConductividad], comun::_N("conductividad"), kConductividad);
    // In m²K/W, thickness in metres over conductivity: 0.05 m at 0.04 W/mK gives 1.25.
    resistencia = espesor / lambda;
  }
  const auto elegidos = seleccion(l, datos, D::kSeleccion);
  for (Valor& o : opacos.elementosLista()) {
    if (!o.esLista() || o.tamano() <= C::kU) l.error(comun::traducido("un cerramiento del edificio no tiene su U"));
    if (!seleccionado(elegidos, o[C::kNombre])) continue;
    // The position of the contact depends on the row's length, so it is looked up for each row
    // instead of being a fixed index.
    const Valor& contacto = o[static_cast<long>(C::indice(C::kContacto, o.tamano()))];
    bool aisla = false;
    for (const auto& t : tipos)
      aisla = aisla || (t.marca && o[C::kTipo] == Valor(t.tipo) && (!t.contacto || contacto == Valor(t.contacto)));
    if (!aisla) continue;
    // The insulation is added in series to what the element already has: U = 2.0 with a resistance
    // of 1.25 gives 1 / (0.5 + 1.25) = 0.571. With a U given directly, the old value does not
    // enter the result.
    const double u =
        porU ? *nuevaU : 1.0 / (1.0 / l.numero(o[C::kU], comun::_N("U de un cerramiento")) + *resistencia);
    l.propio(o).elementosLista()[C::kU] = comoAntes(o[C::kU], u);
  }
}

// An opening that is all frame: an opaque door, which window measures leave as it is.
bool esPuertaOpaca(const Valor& hueco) {
  // An opening whose frame share is absent or not a number counts as glazed, so the measure still
  // applies to it.
  const Valor* marco = hueco.objetoHost().atributos.buscar(Valor::bytes("porcMarco"));
  const auto porcentaje = marco ? comoNumero(*marco) : std::nullopt;
  return porcentaje && *porcentaje >= 100.0;
}

// Each property has its own change flag, and the flagged ones are read and checked before any
// opening is touched. An opening must then be selected, not be an opaque door and face a marked
// orientation. Only the flagged properties are written to it, so a measure on the glass leaves
// frame and permeability alone.
void aplicarHuecos(const Lugar& l, const Valor& datos, Valor& huecos) {
  using D = filas::DatosHuecos;
  l.lista(datos, D::kPosiciones, comun::_N("Los datos de huecos"));
  const Valor& ticks = l.lista(datos[D::kOrientaciones], D::kOrientacionesTicks, comun::_N("Las orientaciones"));
  // The host's order of the ticks: the skylights between south-east and west.
  const char* const orientaciones[] = {"Norte", "NO", "NE", "Sur", "SO", "SE", "Techo", "Oeste", "Este"};
  // Empty means the measure does not change that property; the setter below skips it.
  std::optional<double> uVidrio, gVidrio, uMarco, porcMarco, permeabilidad;
  if (marcado(datos[D::kCambiaVidrio])) {
    if (!marcado(datos[D::kVidrioPorValores]))
      l.error(comun::traducido("el simulador no tiene biblioteca de vidrios: dé la U y el factor solar"));
    uVidrio = l.numero(datos[D::kUVidrio], comun::_N("U del vidrio"), kUVidrio);
    gVidrio = l.numero(datos[D::kFactorSolar], comun::_N("factor solar"), kFactorSolar);
  }
  if (marcado(datos[D::kCambiaMarco])) {
    if (!marcado(datos[D::kMarcoPorValores]))
      l.error(comun::traducido("el simulador no tiene biblioteca de marcos: dé la U del marco"));
    uMarco = l.numero(datos[D::kUMarco], comun::_N("U del marco"), kUMarco);
  }
  if (marcado(datos[D::kCambiaPorcentajeMarco]))
    porcMarco = l.numero(datos[D::kPorcentajeMarco], comun::_N("porcentaje de marco"), kPorcentajeMarco);
  if (marcado(datos[D::kCambiaPermeabilidad]))
    permeabilidad = l.numero(datos[D::kPermeabilidad], comun::_N("permeabilidad"), kPermeabilidad);
  const auto elegidos = seleccion(l, datos, D::kSeleccion);
  for (Valor& h : huecos.elementosLista()) {
    if (!h.esObjetoHost()) l.error(comun::traducido("un hueco del edificio no es un objeto del host"));
    const Valor* descripcion = h.objetoHost().atributos.buscar(Valor::bytes("descripcion"));
    // An opaque door stays unchanged even when the selection names it.
    if (!seleccionado(elegidos, descripcion ? *descripcion : Valor()) || esPuertaOpaca(h)) continue;
    const Valor* orientacion = h.objetoHost().atributos.buscar(Valor::bytes("orientacion"));
    bool afectado = false;
    // An opening without an orientation matches no mark and is left out, even if all are marked.
    for (long i = 0; i < static_cast<long>(D::kOrientacionesTicks); ++i)
      afectado = afectado || (marcado(ticks[i]) && orientacion && *orientacion == Valor(orientaciones[i]));
    if (!afectado) continue;
    // Has to come before the setter, which writes into the opening in place. The old value is then
    // looked up in the copy.
    l.propio(h);
    const auto poner = [&](const char* nombre, const std::optional<double>& x) {
      if (!x) return;
      const Valor* antes = h.objetoHost().atributos.buscar(Valor::bytes(nombre));
      // An attribute the opening lacks is created as a number, since the 0.0 standing in for the
      // old value is no text.
      ponerAtributo(h, nombre, comoAntes(antes ? *antes : Valor(0.0), *x));
    };
    poner("Uvidrio", uVidrio);
    poner("Gvidrio", gVidrio);
    poner("Umarco", uMarco);
    poner("porcMarco", porcMarco);
    poner("permeabilidad", permeabilidad);
  }
}

// Works in one of two ways: a selection item gives named bridges their own value and ends the
// measure, so the marks by kind are not consulted; without that item, each marked kind gives its
// value to the bridges of that kind. The position of the selection item decides, not its contents.
void aplicarPuentes(const Lugar& l, const Valor& datos, Valor& puentes) {
  using D = filas::DatosPuentesMedida;
  using P = filas::PuenteTermico;
  l.lista(datos, D::kPosicionesMarcas, comun::_N("Los datos de puentes térmicos"));
  // A selection of [name, ψ] pairs sets each bridge named there to its own value, whatever its kind (a
  // name given twice: the later value).
  if (datos.tamano() > D::kSeleccion) {
    // Read completely before any bridge changes, so a bad pair throws with the bridges still as
    // they were. Names that match no bridge are ignored.
    std::unordered_map<std::string, double> elegidos;
    for (const Valor& par : l.lista(datos[D::kSeleccion], 0, comun::_N("La selección de puentes térmicos")).elementos()) {
      l.lista(par, D::kPosicionesElegido, comun::_N("Un puente térmico elegido"));
      elegidos.insert_or_assign(nombreDe(par[D::kNombreElegido]),
                                l.numero(par[D::kPsiElegido], comun::_N("transmitancia lineal"), kPsi));
    }
    // An empty selection changes nothing and does not fall back to the marks by kind.
    if (elegidos.empty()) return;
    for (Valor& p : puentes.elementosLista()) {
      if (!p.esLista() || p.tamano() <= P::kPsi)
        l.error(comun::traducido("un puente térmico del edificio no tiene su transmitancia"));
      if (const auto it = elegidos.find(nombreDe(p[P::kNombre])); it != elegidos.end())
        l.propio(p).elementosLista()[P::kPsi] = comoAntes(p[P::kPsi], it->second);
    }
    return;
  }
  for (std::size_t k = 0; k < D::kTipos; ++k) {
    if (!marcado(datos[D::marca(k)])) continue;
    // The first check covers the marks alone. The value's position is checked here, once its kind
    // is marked, so a row may leave out trailing values of unmarked kinds.
    l.lista(datos, static_cast<std::size_t>(D::psi(k)) + 1, comun::_N("Los datos de puentes térmicos"));
    const double psi = l.numero(datos[D::psi(k)], comun::_N("transmitancia lineal"), kPsi);
    for (Valor& p : puentes.elementosLista()) {
      if (!p.esLista() || p.tamano() <= P::kPsi)
        l.error(comun::traducido("un puente térmico del edificio no tiene su transmitancia"));
      if (p[P::kTipo] == Valor(filas::kTiposPuenteMedida[k])) l.propio(p).elementosLista()[P::kPsi] = comoAntes(p[P::kPsi], psi);
    }
  }
}

// The inputs of a rating object: its own values.
ArgumentosDatosEdificio argumentosDe(const Valor& original) {
  // An attribute the object lacks becomes an empty value instead of an error; later steps that
  // need it do their own checking.
  const auto dato = [&](const char* nombre) {
    const Valor* v = original.objetoHost().atributos.buscar(Valor::bytes(nombre));
    return v ? *v : Valor();
  };
  ArgumentosDatosEdificio a;
  a.datosGenerales = dato("datosGenerales");
  a.datosEnvolvente = dato("datosEnvolvente");
  a.datosInstalaciones = dato("datosInstalaciones");
  a.programa = dato("programa");
  a.subgrupos = dato("subgrupos");
  a.datosSombras = dato("datosSombras");
  a.esEdificioExistente = dato("esEdificioExistente");
  // Any class other than the tertiary one gets the residential scale, matching the choice of
  // building class made when the object is rebuilt.
  if (original.objetoHost().clase == "datosEdificioTerciario")
    a.escala = std::make_shared<Escala::escalaTerciario>();
  else
    a.escala = std::make_shared<Escala::escalaResidencial>();
  return a;
}

// The inputs made the improved building's own: deep copies, or (shared) new lists of the envelope's
// opaque elements, openings and bridges holding the original's elements.
void hacerPropios(ArgumentosDatosEdificio& a, Copia copia) {
  if (copia == Copia::Profunda) {
    for (Valor* v : {&a.datosGenerales, &a.datosEnvolvente, &a.datosInstalaciones, &a.programa, &a.subgrupos,
                     &a.datosSombras, &a.esEdificioExistente})
      *v = v->copiaProfunda();
    return;
  }
  // An envelope that is no sequence is left as it is; applying the measures then refuses it with
  // an error naming the set.
  if (!a.datosEnvolvente.esSecuencia()) return;
  // Copies the list and not its items, which is why the measures must detach an element before
  // writing to it.
  const auto nueva = [](const Valor& v) { return comun::Lista(v.elementos().begin(), v.elementos().end()); };
  comun::Lista listas = nueva(a.datosEnvolvente);
  // Rewraps the lists up to the thermal bridges, the ones the measures write into. Later positions
  // and the other inputs remain the original's in this mode and must not be written to.
  for (std::size_t i = 0; i < listas.size() && i <= filas::ListadoEnvolvente::kPuentesTermicos; ++i)
    if (listas[i].esSecuencia()) listas[i] = Valor::lista(nueva(listas[i]));
  a.datosEnvolvente = Valor::lista(std::move(listas));
}

void aplicarMejoras(const std::string& nombreConjunto, const Valor& mejoras, ArgumentosDatosEdificio& a, Copia copia) {
  using M = filas::Mejoras;
  using E = filas::EntradaMedida;
  using I = filas::EntradaInstalaciones;
  using Listado = filas::ListadoEnvolvente;
  // The dash stands for the measure in errors about the set as a whole; copies with a real name
  // report the envelope, an entry or the installations.
  const Lugar conjunto{nombreConjunto, "-", copia == Copia::Compartida};
  conjunto.lista(mejoras, M::kPosiciones, comun::_N("Las mejoras"));
  conjunto.lista(mejoras[M::kEnvolvente], 0, comun::_N("Las mejoras de la envolvente"));
  const Valor& instalaciones =
      conjunto.lista(mejoras[M::kInstalaciones], I::kPosiciones, comun::_N("La entrada de instalaciones"));
  Lugar envolvente = conjunto;
  envolvente.medida = "envolvente";
  envolvente.lista(a.datosEnvolvente, Listado::kPuentesTermicos + 1, comun::_N("La envolvente del edificio original"));
  // These three references point into the envelope list, so that list must not be replaced or
  // resized while the entries are being applied.
  Valor& opacos = a.datosEnvolvente.elementosLista()[Listado::kCerramientos];
  Valor& huecos = a.datosEnvolvente.elementosLista()[Listado::kHuecos];
  Valor& puentes = a.datosEnvolvente.elementosLista()[Listado::kPuentesTermicos];
  // Entries act in order on the same lists, so their effects accumulate. Two insulation entries of
  // resistance 1.25 on a wall of U = 2.0 give 0.571 and then 1 / (1.75 + 1.25) = 0.333. An entry
  // that sets a U overrides what earlier ones did.
  for (const Valor& entrada : mejoras[M::kEnvolvente].elementos()) {
    conjunto.lista(entrada, E::kPosiciones, comun::_N("Una entrada de mejora"));
    const Lugar l{nombreConjunto, entrada[E::kNombre].str(), conjunto.compartido};
    const auto tipo = filas::tipoDeMedida(entrada[E::kEtiqueta]);
    if (!tipo)
      l.error(comun::traducidoCon("{} no es ningún tipo de medida del host", {comun::valorMostrado(entrada[E::kEtiqueta])}));
    switch (*tipo) {
      case filas::TipoMedida::Aislamiento: aplicarAislamiento(l, entrada[E::kDatos], opacos); break;
      case filas::TipoMedida::Huecos: aplicarHuecos(l, entrada[E::kDatos], huecos); break;
      case filas::TipoMedida::PuentesTermicos: aplicarPuentes(l, entrada[E::kDatos], puentes); break;
    }
  }
  if (instalaciones[I::kCambia] == Valor(true)) {
    const Lugar l{nombreConjunto, "instalaciones", conjunto.compartido};
    // Replaces the original's installations as a whole, without merging. The deep copy is made in
    // both copy modes and keeps the new building's lists apart from those stored in the measure.
    a.datosInstalaciones =
        l.lista(instalaciones[I::kListas], 12, comun::_N("Las listas de instalaciones")).copiaProfunda();
  }
}

}  // namespace

// Builds the host's view of a building. Results and global data become child objects only if the
// building has them, so an unrated building's object lacks those attributes and the reverse
// conversion leaves both pointers null.
Valor objetoDatosEdificio(const datosEdificio& d) {
  const Valor o = nuevoObjetoHost(modulos::kDatosEdificio, d.nombreClase(),
                                  {{"datosGenerales", d.datosGenerales},
                                   {"datosEnvolvente", d.datosEnvolvente},
                                   {"datosInstalaciones", d.datosInstalaciones},
                                   {"programa", d.programa},
                                   {"subgrupos", d.subgrupos},
                                   {"datosSombras", d.datosSombras},
                                   {"esEdificioExistente", d.esEdificioExistente},
                                   {"casoValido", d.casoValido},
                                   {"mensajeAviso", d.mensajeAviso}});
  if (d.datosResultados) {
    const Valor r = objetoHijo("DatosResultados");
    for (const auto& [nombre, valor] : d.datosResultados->campos().dicc()) ponerAtributo(r, nombre.str(), valor);
    ponerAtributo(o, "datosResultados", r);
  }
  if (d.datosGlobales) {
    const auto& g = *d.datosGlobales;
    ponerAtributo(o, "datosGlobales",
                  nuevoObjetoHost(modulos::kDatosEdificio, "DatosGlobales",
                                  {{"UA_cerr", Valor(g.UA_cerr)},
                                   {"UA_huecos", Valor(g.UA_huecos)},
                                   {"UA_PT", Valor(g.UA_PT)},
                                   {"Hve", Valor(g.Hve)},
                                   {"renh", Valor(g.renh)}}));
  }
  return o;
}

// The reverse of the conversion above: the inputs are read through the same helper the rating
// uses, then the stored outcome is put back without calculating anything. Any host object is
// accepted; a class other than the tertiary one yields a plain building.
std::shared_ptr<datosEdificio> datosEdificioDeObjeto(const Valor& objeto) {
  if (!objeto.esObjetoHost())
    throw comun::ErrorComplemento(
        comun::traducidoCon("Se esperaba un objeto de cálculo del host y hay {}", {comun::valorMostrado(objeto)}));
  const auto& host = objeto.objetoHost();
  std::shared_ptr<datosEdificio> d;
  if (host.clase == "datosEdificioTerciario")
    d = std::make_shared<datosEdificioTerciario>(argumentosDe(objeto));
  else
    d = std::make_shared<datosEdificio>(argumentosDe(objeto));
  const auto atributo = [&](const char* nombre) {
    const Valor* v = host.atributos.buscar(Valor::bytes(nombre));
    return v ? *v : Valor();
  };
  d->casoValido = atributo("casoValido");
  d->mensajeAviso = atributo("mensajeAviso");
  if (const Valor r = atributo("datosResultados"); r.esObjetoHost()) {
    d->datosResultados = std::make_shared<DatosResultados>();
    for (const auto& [nombre, valor] : r.objetoHost().atributos) d->datosResultados->poner(nombre.str(), valor);
    // For a case that is not valid, the results are also told why they are empty, using the stored
    // warning as the reason. The warning must therefore be set before this step.
    if (!d->casoValido.verdad()) d->datosResultados->vacioPorque(d->mensajeAviso.str());
  }
  if (const Valor g = atributo("datosGlobales"); g.esObjetoHost()) {
    const auto numero = [&](const char* nombre) {
      const Valor* v = g.objetoHost().atributos.buscar(Valor::bytes(nombre));
      // A total that is absent or not a number is read as 0 and raises no error.
      return v && v->esNumero() ? v->numero() : 0.0;
    };
    d->datosGlobales = std::make_shared<DatosGlobales>(
        DatosGlobales{numero("UA_cerr"), numero("UA_huecos"), numero("UA_PT"), numero("Hve"), numero("renh")});
  }
  return d;
}

std::shared_ptr<DatosResultados> resultadosParaEscribir(const char* escritor, const Valor& filename,
                                                        const Valor& objEdificio) {
  // The file name is checked before the building is rebuilt, so an empty name is reported even if
  // the building is unrated as well.
  if (!filename.esCadena() || filename.tamano() == 0)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no se ha dado el nombre del archivo", {comun::traducido(escritor)}));
  const auto edificio = datosEdificioDeObjeto(objEdificio);
  if (!edificio->datosResultados)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: el edificio no está calificado", {comun::traducido(escritor)}));
  // The results are shared, so they outlive the rebuilt building, which is released on return.
  return edificio->datosResultados;
}

// Prepares the inputs, rates the new building and only then writes to the set. If reading,
// applying or rating throws, the set keeps the attributes it had. The original must be a host
// object, and its class decides whether the new building is rated as tertiary.
void calificacion(const Valor& conjunto, Copia copia) {
  const auto& host = conjunto.objetoHost();
  const std::string nombre = host.atributo("nombre").str();
  const Valor original = host.atributo("datosEdificioOriginal");
  if (!original.esObjetoHost())
    throw comun::ErrorComplemento(
        comun::traducidoCon("Conjunto de medidas «{}»: no tiene el edificio original", {nombre}));
  ArgumentosDatosEdificio a = argumentosDe(original);
  hacerPropios(a, copia);
  const Valor mejoras = host.atributo("mejoras");  // a copy: new attributes move the stored ones
  const bool edificioCompleto = host.clase == "mejoraEdificioCompleto";
  if (edificioCompleto) {
    using R = RegistrosArchivo;
    constexpr long kZonas = filas::ListadoEnvolvente::kZonas;
    // For a whole-building set the improvements hold the name of a building file instead of a list
    // of measures. Its records replace the general data, envelope, installations and shadows; the
    // programme stays the original's.
    const auto registros = leerArchivoTesk(mejoras.str());
    a.datosGenerales = registros[R::kDatosGen];
    a.datosEnvolvente = registros[R::kDatosEnvolvente];
    a.datosInstalaciones = registros[R::kDatosInstalaciones];
    a.datosSombras = registros[R::kDatosSombras];
    // A file without this record keeps the original's value.
    if (registros.size() > R::kEsEdificioExistente) a.esEdificioExistente = registros[R::kEsEdificioExistente];
    // The subgroups follow the file's envelope, so they describe the same zones. If the envelope
    // has no such position, the original's subgroups remain.
    if (a.datosEnvolvente.esSecuencia() && a.datosEnvolvente.tamano() > kZonas) a.subgrupos = a.datosEnvolvente[kZonas];
  } else {
    aplicarMejoras(nombre, mejoras, a, copia);
  }
  const bool terciario = original.objetoHost().clase == "datosEdificioTerciario";
  std::unique_ptr<datosEdificio> nuevo = terciario ? std::make_unique<datosEdificioTerciario>(a)
                                                   : std::make_unique<datosEdificio>(a);
  nuevo->calificacion(false);  // the set keeps the results and the lists above, not the element objects
  ponerAtributo(conjunto, "datosNuevoEdificio", objetoDatosEdificio(*nuevo));
  // A whole-building set stops here: it has no measures whose improved lists could be shown.
  if (edificioCompleto) return;
  using Listado = filas::ListadoEnvolvente;
  // These are the lists the measures wrote into, so the set shows the improved elements next to
  // the results obtained from them.
  ponerAtributo(conjunto, "huecosMejorados", a.datosEnvolvente[Listado::kHuecos]);
  ponerAtributo(conjunto, "cerramientosMejorados", a.datosEnvolvente[Listado::kCerramientos]);
  ponerAtributo(conjunto, "puentesTermicosMejorados", a.datosEnvolvente[Listado::kPuentesTermicos]);
  ponerAtributo(conjunto, "medidasMejoraEnvolvente", mejoras[filas::Mejoras::kEnvolvente]);
  ponerAtributo(conjunto, "datosInstalaciones", a.datosInstalaciones);
}

}  // namespace tesk::MedidasDeMejora
