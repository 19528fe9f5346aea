/*
 * Describes an opaque envelope element as a model and carries it through host import, thermal
 * checks, export and replacement by a known element. An import fills the stored fields from a host
 * array. U, mass, the limit check and the export then draw on one overridable thermal calculation,
 * which is not cached, so they follow the current fields. Conversions build the new element
 * completely before the old one is deleted, so a failed copy can be undone. Import and the limit
 * check need the element linked to a project first.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/filas/cerramiento.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;
using Fila = tesk::filas::Cerramiento;

// The descriptor is a function-local static, so it is built on the first call and shared by later
// ones. Each entry ties a field name to its member, and those names are also the keys used for
// access by name, as in valor("superficie") or asignar("uConocida", ...).
const Clase& Cerramiento::clase() {
  static const Clase c(Clase::Tipo<Cerramiento>{}, "Cerramiento", {&Model::clase()}, [](Clase& c) {
    using C = Cerramiento;
    // The choice texts are compared literally elsewhere: "Conocidas" and "Cubierta" in masaM2, the
    // types and contacts in getCTE2020_HE1_ULimite, "aire" in the condensation check. Changing one
    // here without changing it there sends elements down another branch with no compile error.
    c.registroPropio()
        .campo("proyecto", &C::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).related_name("cerramientos"))
        .campo("nombre", &C::nombre, CharField().required().verbose_name("Nombre"))
        .campo("superficie", &C::superficie,
               FloatField().required().min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie bruta [m²]"))
        .campo("datosOriginalTesk", &C::datosOriginalTesk, ListField().required(false))
        .campo("tipo", &C::tipo,
               ChoiceField()
                   .required()
                   .choices({"Fachada", "Cubierta", "Suelo", "Partición Interior"})
                   .verbose_name("Fachada, cubierta, ..."))
        .campo("patronSombra", &C::patronSombra, ForeignKey<PatronSombra>().related_name("cerramientos"))
        .campo("modoDefinicionU", &C::modoDefinicionU,
               ChoiceField()
                   .required()
                   .choices({"Conocidas", "Estimadas", "Por defecto"})
                   .verbose_name("Modo definición de la U"))
        .campo("longitud", &C::longitud,
               FloatField().required(false).min(0.0).max(comun::limites::kLongitud).verbose_name("Longitud [m]"))
        .campo("altura", &C::altura,
               FloatField().required(false).min(0.0).max(comun::limites::kLongitud).verbose_name("Altura [m]"))
        .campo("multiplicador", &C::multiplicador,
               FloatField().required().min(0.0).max(comun::limites::kMultiplicador).default_(1.0).verbose_name("Multiplicador"))
        .campo("zona", &C::zona, ForeignKey<Zona>().related_name("cerramientos"))
        .campo("enContactoCon", &C::enContactoCon,
               ChoiceField()
                   .required()
                   .choices({"aire", "terreno", "vertical", "horizontal superior", "horizontal inferior", "edificio"})
                   .verbose_name("En contacto con"))
        .campo("CTE2020_cumpleHE1_ULimite", &C::CTE2020_cumpleHE1_ULimite,
               BooleanField().verbose_name("Cumple HE1 - Ulímite"))
        .campo("CTE2020_HE1_ULimite", &C::CTE2020_HE1_ULimite,
               FloatField().min(0.0).max(comun::limites::kTransmitancia).verbose_name("U límite"))
        .campo("CTE2020_HE1_modificado", &C::CTE2020_HE1_modificado,
               BooleanField().default_(true).verbose_name(
                   "¿El cerramiento ha sido modificado en la comprobación de la transmitancia?"))
        .campo("CTE2020_cumpleHS1_condensacionesIntersticiales", &C::CTE2020_cumpleHS1_condensacionesIntersticiales,
               BooleanField()
                   .choices({true, false, "faltanDatos"})
                   .verbose_name("Cumple HS1 - Condensaciones Intersticiales"))
        .atributo("definidoPorCapas", &C::definidoPorCapas)
        .validador("superficie", &C::validador_superficie);
  });
  return c;
}

std::shared_ptr<Cerramiento> Cerramiento::crear(const OpcionesCerramiento& opciones) {
  return construir<Cerramiento>(opciones);
}

// Base step that construir runs on a freshly made object. An absent optional is skipped rather
// than assigned, because assigning an empty value would wipe the default already in the field.
void Cerramiento::iniciar(const OpcionesCerramiento& opciones) {
  datosOriginalTesk = opciones.datosOriginalTesk;
  enlazar(proyecto, opciones.proyecto);
  if (opciones.superficie) superficie = *opciones.superficie;
  if (opciones.nombre) nombre = *opciones.nombre;
  definidoPorCapas = false;
}

std::string Cerramiento::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

// Works on decoded characters, not bytes, so an accented letter takes one column and is never cut
// in half. "Muro" gets 26 blanks after it; a 35-letter name loses its last 5 letters. A name held
// as bytes is decoded to text first.
std::string Cerramiento::nombreParaTabla() const {
  const std::string texto = nombre.esBytes() ? comun::deCodigo(nombre.bytesCrudos()) : nombre.texto();
  const std::u32string letras = comun::decodificarUtf8(texto);
  std::string r;
  for (std::size_t i = 0; i < 30; ++i) {
    if (i < letras.size()) comun::anadirUtf8(r, letras[i]);
    else r += ' ';
  }
  return r;
}

// Without an opening the stored value itself comes back, with whatever kind it has; with openings
// the result is a computed number. A gross area of 20 with openings of 3 and 1.5 gives 15.5.
Valor Cerramiento::superficieNeta() const {
  if (!tieneInverso("huecos")) return superficie;
  double huecos = 0.0;
  for (const auto& h : inversos("huecos")) huecos += h->valor("superficie").numero();
  return superficie.numero() - huecos;
}

// Clamps at zero: 4 gross with 5 of openings is -1 net and counts 0, so it cannot reduce the total
// of the other elements.
double Cerramiento::superficieNetaContada() const { return std::max(0.0, superficieNeta().numero()); }

std::string Cerramiento::nombreZona() const { return zona ? std::string(zona->nombre.texto()) : "Edificio Objeto"; }

namespace {

// float() of a text or a number of the element: nothing for a text that is not a number; any other
// kind, and a number that is not finite, fail naming the element and the field.
std::optional<double> aFlotante(const Cerramiento& elemento, const Valor& v, const char* nombre) {
  const std::string que = modelosBase::nombreObjeto(elemento) + ", " + nombre;
  if (v.esNumero() || v.esCadena()) return valorFlotanteSiLoEs(v, que);
  throw ErrorComplemento(comun::traducidoCon("{}: {} no es un texto ni un número", {que, comun::valorMostrado(v)}));
}

}  // namespace

// The test for floats looks at the stored fields, not at the arguments, so a dimension kept from
// before takes part in the product. With 5, 2.5 and 2 the area becomes 25 and superficie_ is not
// even parsed; it serves only when a stored dimension is not a float.
void Cerramiento::importarDimensiones(const Valor& longitud_, const Valor& altura_, const Valor& multiplicador_,
                                      const Valor& superficie_) {
  if (const auto x = aFlotante(*this, longitud_, "longitud")) longitud = *x;
  if (const auto x = aFlotante(*this, altura_, "altura")) altura = *x;
  if (const auto x = aFlotante(*this, multiplicador_, "multiplicador")) multiplicador = *x;
  if (longitud.esFlotante() && altura.esFlotante() && multiplicador.esFlotante()) {
    superficie = longitud.numero() * altura.numero() * multiplicador.numero();
  } else if (const auto x = aFlotante(*this, superficie_, "superficie")) {
    superficie = *x;
  }
}

// The base has no calculation of its own, so a kind that does not override this one fails as soon
// as its U or mass is asked for.
ParTermico Cerramiento::calculoPropiedadesTermicas() {
  throw ErrorComplemento(comun::traducidoCon("{}: no tiene cálculo de propiedades térmicas", {nombreMostrado(*this)}));
}

ParTermico Cerramiento::propiedadesTermicas() {
  return modelosBase::enNombreDe(*this, [&] { return calculoPropiedadesTermicas(); });
}

// Runs the whole calculation and keeps one half of it. Code that needs both U and mass does better
// to take the pair once from propiedadesTermicas.
Valor Cerramiento::U() { return propiedadesTermicas().first; }

double Cerramiento::numeroU() {
  const Valor u = U();
  // Booleans, infinities and NaN are refused along with non-numbers. A NaN let through would make
  // the comparison with the limit false and look like an ordinary failed check.
  if (!u.esNumero() || u.esBooleano() || !std::isfinite(u.numero()))
    throw ErrorComplemento(modelosBase::lineaRechazo(nombreMostrado(*this), "U", comun::motivoNoNumero(u)));
  return u.numero();
}

// For example 123.456 becomes 123.46 on a known façade but stays 123.456 on a known roof. In the
// unrounded case the value is passed on as it is, even if it is not a number.
Valor Cerramiento::masaM2() {
  const Valor masa = propiedadesTermicas().second;
  if (modoDefinicionU == Valor("Conocidas") && tipo != Valor("Cubierta"))
    return comun::formato::redondear(masa.numero(), 2);
  return masa;
}

// Copies onto nuevo without touching this element, which is what lets sustituirPor back out. The
// project link is left to sustituirPor, and type, contact and definition mode are not copied,
// since nuevo has its own.
void Cerramiento::convertirACerramientoConocidoDatosConcretos(const std::shared_ptr<Cerramiento>& nuevo) {
  nuevo->nombre = nombre;
  nuevo->superficie = superficie;
  nuevo->patronSombra = patronSombra.get();
  nuevo->longitud = longitud;
  nuevo->altura = altura;
  nuevo->multiplicador = multiplicador;
  nuevo->zona = zona.get();
  // The pair is taken once from this element's own calculation, so both stored figures come from
  // the same run. A U of 0.5678 is stored as 0.57.
  const auto [u, masa] = propiedadesTermicas();
  nuevo->asignar("uConocida", comun::formato::redondear(u.numero(), 2));
  nuevo->asignar("masaM2Conocida", comun::formato::redondear(masa.numero(), 2));
  if (const auto o = buscarValor("orientacion")) nuevo->orientacion = *o;
  // The count is fixed before the loop and the list is fetched again at each step, so the loop
  // makes exactly n copies even if duplicar alters the list.
  const std::size_t n = inversos("puentesTermicos").size();
  for (std::size_t i = 0; i < n; ++i)
    inversos("puentesTermicos").at(i)->duplicar(
        {{"cerramiento", Valor(nuevo)}, {"proyecto", Valor(proyecto.destino())}});
}

// Order matters: fill first, delete last. The rollback covers rellenar alone, so anything that may
// fail while copying belongs inside it, not after the try block.
std::shared_ptr<Cerramiento> Cerramiento::sustituirPor(const std::shared_ptr<Cerramiento>& nuevo,
                                                       const std::function<void()>& rellenar,
                                                       const std::function<void()>& deshacer) {
  // Holds a reference to this object until the function returns, since delete_ could otherwise
  // drop the last one while a member function is still running.
  const auto yo = shared_from_this();
  try {
    rellenar();
  } catch (...) {
    // Runs before nuevo is deleted because it finds its copies through nuevo's reverse lists. The
    // test is needed: calling an empty std::function throws, which would replace the original
    // error.
    if (deshacer) deshacer();
    for (const auto& puente : nuevo->inversos("puentesTermicos")) puente->delete_();
    nuevo->delete_();
    throw;
  }
  // Reached only once the copy is complete, while this element still holds the project link that
  // is handed over.
  enlazar(nuevo->proyecto, punteroProyecto(proyecto));
  // The copies on the new element take the place of this element's bridges.
  for (const auto& puente : inversos("puentesTermicos")) puente->delete_();
  delete_();
  return nuevo;
}

std::shared_ptr<Cerramiento> Cerramiento::sustituirPor(const std::shared_ptr<Cerramiento>& nuevo) {
  return sustituirPor(nuevo, [&] { convertirACerramientoConocidoDatosConcretos(nuevo); });
}

namespace {

// The reverse names of an opening's solar-control devices, in the order they are copied.
constexpr const char* dispositivosControlSolar[] = {"voladizo",          "toldo",          "retranqueo",
                                                    "otroElementoControlSolar", "lamasHorizontales",
                                                    "lamasVerticales",   "lucernario"};

// Deletes an opening and its devices.
void borrarHueco(const std::shared_ptr<Hueco>& hueco) {
  // Devices go before the opening, because they are found through the opening's reverse names.
  for (const char* d : dispositivosControlSolar)
    if (const auto dispositivo = hueco->inversoUnico<Model>(d)) dispositivo->delete_();
  hueco->delete_();
}

}  // namespace

// Old openings are gathered in viejos during the copy but deleted only after sustituirPor has
// succeeded. If it throws, the last loop is not reached and they remain on this element.
std::shared_ptr<Cerramiento> Cerramiento::convertirConHuecos(const std::shared_ptr<Cerramiento>& nuevo) {
  std::vector<std::shared_ptr<Hueco>> viejos;
  const auto resultado = sustituirPor(nuevo, [&] {
    convertirACerramientoConocidoDatosConcretos(nuevo);
    OpcionesDuplicarHueco destino;
    destino.proyecto = punteroProyecto(proyecto);
    destino.cerramiento = nuevo;
    const std::size_t n = inversos("huecos").size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto hueco = inversos<Hueco>("huecos").at(i);
      // Keeps a direct reference, because the old element is already deleted by the time these
      // openings are removed and its reverse list is no longer relied on.
      viejos.push_back(hueco);
      // The copy must exist before its devices, which are duplicated with their "hueco" link
      // pointing at it. An opening with an awning and an overhang gives one copied opening and two
      // copied devices.
      const auto copia = hueco->duplicar(destino);
      for (const char* d : dispositivosControlSolar)
        if (const auto dispositivo = hueco->inversoUnico<Model>(d)) dispositivo->duplicar({{"hueco", Valor(copia)}});
    }
  }, [&] {
    for (const auto& copia : nuevo->inversos<Hueco>("huecos")) borrarHueco(copia);
  });
  // The copies take the place of the old openings, which would otherwise stay in the project.
  for (const auto& hueco : viejos) borrarHueco(hueco);
  return resultado;
}

// --- Host exchange ---------------------------------------------------------------------------------

Proyecto& Cerramiento::proyectoDeImportacion() const {
  if (!proyecto)
    throw ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(*this)}));
  return proyectoDe(proyecto);
}

// importarDeTesk skips its pattern lookup on this same text, so the two literals must stay equal
// for an exported array to be read back.
Valor Cerramiento::nombrePatron() const {
  const auto p = patronSombra.get();
  return p ? p->nombre : Valor("Sin patrón");
}

void Cerramiento::leerZona(const Valor& D) {
  zona = zonaDe(proyectoDeImportacion(), intercambio::unicode(intercambio::item(D, Fila::kZona, comun::_N("El array")), comun::_N("La zona")));
}

// Called without data, it reads again the array kept from before. The kind's hook runs after name
// and pattern and before dimensions and zone, so an override can count on the first two only.
void Cerramiento::importarDeTesk(const Valor& datos) {
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor D = datosOriginalTesk;
  Proyecto& p = proyectoDeImportacion();
  nombre = intercambio::unicode(intercambio::item(D, Fila::kNombre, comun::_N("El array")), comun::_N("El nombre"));
  // Read here but applied last: importarDimensiones uses it only when length, height and
  // multiplier do not give the area.
  const Valor area = intercambio::item(D, Fila::kSuperficie, comun::_N("El array"));
  // The lookup filters by project as well as by name, so a pattern of the same name in another
  // project is not picked up.
  const Valor patron = intercambio::unicode(intercambio::item(D, Fila::kPatronSombras, comun::_N("El array")), comun::_N("El patrón de sombras"));
  if (patron != Valor("Sin patrón"))
    patronSombra = PatronSombra::objects().get<PatronSombra>(
        {{"nombre", patron}, {"proyecto", Valor(comoModelo(p).shared_from_this())}});
  importarDeTeskDatosConcretos(D);
  importarDimensiones(intercambio::item(D, Fila::kLongitud, comun::_N("El array")), intercambio::item(D, Fila::kAltura, comun::_N("El array")),
                      intercambio::item(D, Fila::kMultiplicador, comun::_N("El array")), area);
  leerZona(D);
}

void Cerramiento::importarDeTeskDatosConcretos(const Valor&) {}

// Going through numeroU stops the export with an error when there is no numeric U, before a row is
// built. Mass goes in just as masaM2 gives it.
Valor Cerramiento::exportarAAplicacionTesk() {
  const Valor u = comun::formato::redondear(numeroU(), 2);
  return filaHost(u, masaM2(), true);
}

// The initializers must follow the declaration order of Fila, as C++ requires. With
// conDatosConcretos false the concrete-data call is not made at all, so a kind whose version
// throws can still be exported. Type and contact are encoded as cp1252 for the host.
Valor Cerramiento::filaHost(const Valor& u, const Valor& masa, bool conDatosConcretos) {
  return Fila{.nombre = nombre,
              .tipo = intercambio::cp1252(tipo, comun::_N("El tipo")),
              .superficie = intercambio::dosDecimales(superficie, comun::_N("La superficie")),
              .U = u,
              .masa = masa,
              .orientacion = Valor(""),
              .composicion = Valor(""),
              .patronSombras = nombrePatron(),
              .modo = conDatosConcretos ? modoDefinicionU : Valor(),
              .datosConcretos = conDatosConcretos ? getDatosConcretosParaExportarAAplicacionTesk() : Valor(),
              .longitud = intercambio::textoOVacio(longitud),
              .altura = intercambio::textoOVacio(altura),
              .multiplicador = intercambio::textoOVacio(multiplicador),
              .zona = Valor(nombreZona()),
              .enContactoCon = intercambio::cp1252(enContactoCon, comun::_N("El contacto"))}
      .lista();
}

Valor Cerramiento::getDatosConcretosParaExportarAAplicacionTesk() {
  throw ErrorComplemento(comun::traducidoCon("{}: no tiene datos concretos para el host", {nombreMostrado(*this)}));
}

// The row comes from type and contact, the column from the winter letter. In zone D a façade to
// the outside air gets 0.41, a roof 0.35 and an element against the ground 0.65.
double Cerramiento::getCTE2020_HE1_ULimite() const {
  // Walls and floors to the outside air; roofs to the outside air; against the ground, another
  // building or an unheated space. Winter letters alpha, A … E.
  static constexpr double filas[3][6] = {{0.80, 0.70, 0.56, 0.49, 0.41, 0.37},
                                         {0.55, 0.50, 0.44, 0.40, 0.35, 0.33},
                                         {0.90, 0.80, 0.75, 0.70, 0.65, 0.59}};
  int fila = -1;
  // The outside-air cases are tested first. A roof or floor against the ground falls through to
  // row 2, and an interior partition lands there whatever its contact. Every branch sets fila or
  // throws, so -1 never indexes the table.
  if ((tipo == Valor("Fachada") || tipo == Valor("Suelo")) && enContactoCon == Valor("aire")) fila = 0;
  else if (tipo == Valor("Cubierta") && enContactoCon == Valor("aire")) fila = 1;
  else if (enContactoCon == Valor("terreno") || enContactoCon == Valor("edificio") ||
           tipo == Valor("Partición Interior"))
    fila = 2;
  else
    throw ErrorComplemento(comun::traducidoCon("{}: no hay U límite para su tipo", {nombreMostrado(*this)}));
  if (!proyecto)
    throw ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(*this)}));
  const Proyecto& p = proyectoDe(proyecto);
  const auto letra = HE1invierno(p);
  // Same order as the table's columns; the index found here is used directly on the row.
  static const char* const letras[] = {"alpha", "A", "B", "C", "D", "E"};
  for (int i = 0; i < 6; ++i)
    if (letra == letras[i]) return filas[fila][i];
  throw ErrorComplemento(
      modelosBase::lineaRechazo(nombreMostrado(comoModelo(p)), comun::traducido("Zona climática"),
                                comun::traducidoCon("{} no tiene U límite", {comun::valorMostrado(camposDe(p).HE1)})));
}

// The limit is worked out even when it is then cleared, so a missing project or a zone without a
// limit throws in every case. That first call also guarantees the project that the next line
// reads.
void Cerramiento::calculoCumple_CTE2020_HE1_Ulimite() {
  CTE2020_HE1_ULimite = getCTE2020_HE1_ULimite();
  const Valor tipoComprobacion = camposDe(proyectoDe(proyecto)).CTE2020_tipoComprobacion;
  const bool reforma = tipoComprobacion == Valor("reformaMas25Envolvente") ||
                       tipoComprobacion == Valor("reformaMenos25Envolvente");
  // Outside the two renovation types the modified flag is ignored. The comparison uses the
  // unrounded U and accepts equality: 0.41 meets a limit of 0.41, while 0.412 does not, though it
  // exports as 0.41.
  if (!reforma || CTE2020_HE1_modificado.verdad()) {
    CTE2020_cumpleHE1_ULimite = numeroU() <= CTE2020_HE1_ULimite.numero();
  } else {
    CTE2020_HE1_ULimite = Valor();
    CTE2020_cumpleHE1_ULimite = Valor();
  }
}

// The area's own field check runs only while a dimension is missing; with all three present no
// error is returned here.
std::vector<std::string> Cerramiento::validador_superficie(const OpcionesValidacion&) {
  if (longitud.esNada() || altura.esNada() || multiplicador.esNada())
    return getListaErroresDeDescriptor("superficie", true);
  return {};
}

}  // namespace interfazTesk
