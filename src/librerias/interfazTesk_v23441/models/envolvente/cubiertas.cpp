/*
 * Defines the roof kinds: those to the outside air and those against the ground, each with values
 * by default, estimated or known. A kind declares its fields in clase(), and its calculation turns
 * them into a U and a mass, from the host's tables or from its own layers. Import and export are
 * mirror images: both use the same position constants of the host rows, so a field moved on one
 * side must move on the other. For the ground kinds an earth layer is added to the result, and its
 * thickness travels in the main host row instead of the nested list of concrete data.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/entradaTablas.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::declararOrientacion;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

namespace {

// Density of the earth layer on a roof against the ground, kg/m³.
constexpr double densidadTierra = 1800.0;

}  // namespace

// --- Roofs to the outside air ----------------------------------------------------------------------

const Clase& CubiertaExteriorDefecto::clase() {
  // The definition is built once, on the first call. The base's clase() is called inside the
  // initialiser, so the base definition exists before this one refers to it.
  static const Clase c(Clase::Tipo<CubiertaExteriorDefecto>{}, "CubiertaExteriorDefecto",
                       {&CerramientoDefecto::clase()}, [](Clase& c) {
    c.campo("tipoCubierta", &CubiertaExteriorDefecto::tipoCubierta,
            ChoiceField()
                .required()
                .choices({"Cubierta plana", "Cubierta inclinada"})
                .verbose_name("Tipo de cubierta"));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<CubiertaExteriorDefecto> CubiertaExteriorDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaExteriorDefecto>(o));
}

Valor CubiertaExteriorDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using F = tesk::filas::DatosPorDefecto;
  Valor datos = CerramientoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  // The base row is made longer before the roof type is written, since it need not reach that
  // position; the items the base filled keep their values.
  datos.elementosLista().resize(F::kPosicionesAmpliadas);
  datos.elementosLista()[F::kTipoCubierta] = tipoCubierta;
  return datos;
}

std::shared_ptr<Cerramiento> CubiertaExteriorDefecto::convertirACerramientoConocido() {
  // The known kind declares no roof type field, so tipoCubierta has no counterpart in the result.
  // A "Cubierta inclinada" converted here is later exported by the known kind as "Cubierta plana".
  return convertirConHuecos(CubiertaExteriorConocida::crear());
}

const Clase& CubiertaExteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<CubiertaExteriorEstimada>{}, "CubiertaExteriorEstimada",
                       {&CerramientoEstimado::clase()}, [](Clase& c) {
    using C = CubiertaExteriorEstimada;
    // Each text in these choices is also what the host row carries, and validador_tipoForjado
    // compares against the same literals. A changed spelling must therefore be changed there too,
    // or the combination check stops matching.
    c.campo("tipoCamaraAire", &C::tipoCamaraAire,
            ChoiceField()
                .required()
                .choices({"Ligeramente ventilada", "Ventilada"})
                .verbose_name("Tipos de cámara de aire"))
        .campo("tipoAislamiento", &C::tipoAislamiento, envolvente::campoTipoAislamiento(true))
        .campo("tipoCubierta", &C::tipoCubierta,
               ChoiceField()
                   .required()
                   .choices({"Cubierta plana", "Cubierta plana ventilada", "Cubierta ajardinada", "Cubierta inclinada",
                             "Cubierta inclinada ventilada"})
                   .verbose_name("Tipo de cubierta"))
        .campo("tipoForjado", &C::tipoForjado,
               ChoiceField()
                   .required()
                   .choices({"Unidireccional", "Reticular", "Casetones recuperables", "Losa", "Tablero soporte"})
                   .verbose_name("Tipo de forjado"))
        .validador("tipoForjado", &C::validador_tipoForjado);
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<CubiertaExteriorEstimada> CubiertaExteriorEstimada::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaExteriorEstimada>(o));
}

Valor CubiertaExteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using F = tesk::filas::EntradaCubiertaEstimada;
  comun::Lista l(F::kPosiciones);
  l[F::kTipoCubierta] = tipoCubierta;
  l[F::kTipoForjado] = tipoForjado;
  l[F::kTipoCamaraAire] = tipoCamaraAire;
  l[F::kTieneAislamiento] = tieneAislamiento;
  // The insulation is a list nested in one position of the row, not spread over several as in the
  // concrete data of the export.
  l[F::kAislamiento] = listaAislamiento();
  return Valor::lista(std::move(l));
}

ParTermico CubiertaExteriorEstimada::calculoPropiedadesTermicas() {
  // The text tells the base calculation that the element is horizontal with heat flowing upwards,
  // as it does when a roof loses heat to the outside.
  return exteriorEstimado(getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), "HorizontalFlujoAscendente");
}

std::shared_ptr<Cerramiento> CubiertaExteriorEstimada::convertirACerramientoConocido() {
  return convertirConHuecos(CubiertaExteriorConocida::crear());
}

std::vector<std::string> CubiertaExteriorEstimada::validador_tipoForjado(const OpcionesValidacion&) {
  // A missing slab type is answered first, so the combination message below is never built without
  // a value to show.
  if (tipoForjado.esNada()) return {"El campo es obligatorio"};
  std::vector<const char*> permitidos;
  // Checks the slab type against the roof type. For example, "Tablero soporte" passes with
  // "Cubierta inclinada" but is rejected with "Cubierta plana". A roof type not named here, such
  // as "Cubierta ajardinada" or no value at all, puts no limit on the slab and returns no error.
  if (tipoCubierta == Valor("Cubierta plana") || tipoCubierta == Valor("Cubierta plana ventilada"))
    permitidos = {"Unidireccional", "Reticular", "Casetones recuperables", "Losa"};
  else if (tipoCubierta == Valor("Cubierta inclinada"))
    permitidos = {"Unidireccional", "Losa", "Tablero soporte"};
  else if (tipoCubierta == Valor("Cubierta inclinada ventilada"))
    permitidos = {"Unidireccional", "Losa"};
  else
    return {};
  for (const char* p : permitidos)
    if (tipoForjado == Valor(p)) return {};
  return {"El tipo de forjado: " + tipoForjado.str() + " no es una opcion válida para la cubierta: " +
          tipoCubierta.str()};
}

const Clase& CubiertaExteriorConocida::clase() {
  // The fixed orientation is the only thing this kind adds to its base, so the helper itself
  // serves as the body of the definition.
  static const Clase c(Clase::Tipo<CubiertaExteriorConocida>{}, "CubiertaExteriorConocida",
                       {&CerramientoConocido::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<CubiertaExteriorConocida> CubiertaExteriorConocida::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaExteriorConocida>(o));
}

// --- Roofs against the ground ----------------------------------------------------------------------

const Clase& claseCubiertaTerreno() {
  // A definition with no C++ type, no bases and no fields. It only gives the three ground kinds a
  // common ancestor in the model hierarchy, next to the base that brings their fields.
  static const Clase c("CubiertaTerreno", {}, nullptr);
  return c;
}

const Clase& CubiertaTerrenoDefecto::clase() {
  static const Clase c(Clase::Tipo<CubiertaTerrenoDefecto>{}, "CubiertaTerrenoDefecto",
                       {&claseCubiertaTerreno(), &CerramientoDefecto::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<CubiertaTerrenoDefecto> CubiertaTerrenoDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaTerrenoDefecto>(o));
}

const Clase& CubiertaTerrenoConocida::clase() {
  static const Clase c(Clase::Tipo<CubiertaTerrenoConocida>{}, "CubiertaTerrenoConocida",
                       {&claseCubiertaTerreno(), &CerramientoConocido::clase()}, [](Clase& c) {
    using C = CubiertaTerrenoConocida;
    // Optional at field level, because a roof given directly by its U and mass does not use the
    // earth thickness. The validator registered below deals with the case of a roof defined by
    // layers.
    c.campo("espesorCapaProteccionTierra", &C::espesorCapaProteccionTierra,
            FloatField()
                .min(0.0)
                .max(comun::limites::kEspesorMaximo)
                .required(false)
                .verbose_name("Espesor de la capa de protección de tierra [m]"))
        .validador("espesorCapaProteccionTierra", &C::validador_espesorCapaProteccionTierra);
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<CubiertaTerrenoConocida> CubiertaTerrenoConocida::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaTerrenoConocida>(o));
}

ParTermico CubiertaTerrenoConocida::calculoPropiedadesTermicas() {
  // Known values are returned as they were entered, with no rounding and no earth added, so they
  // must already describe the whole roof.
  if (!si(definidoPorCapas)) return {uConocida, masaM2Conocida};
  SistemaConstructivo& s = capas();
  // Earth mass is thickness times density, added to the mass of the layers. With 0.5 m of earth
  // and layers of 250.456 kg/m² this is 900 + 250.456, rounded to 1150.46.
  const double masa = comun::formato::redondear(espesorCapaProteccionTierra.numero() * densidadTierra + s.masaM2(), 2);
  // The layers' U has no surface resistances; the host function gets it together with the earth
  // thickness and returns the final U, which is not rounded here. An empty stack counts as 0.0 in
  // the mass but makes s.U() fail, so it gives no result.
  const Valor U = modulosEnvolvente().cubiertaTerreno(s.U(), espesorCapaProteccionTierra);
  return {U, masa};
}

std::vector<std::string> CubiertaTerrenoConocida::validador_espesorCapaProteccionTierra(const OpcionesValidacion&) {
  // The thickness enters the calculation only when the roof is defined by layers, so otherwise
  // whatever it holds is not reported by this validator.
  if (!si(definidoPorCapas)) return {};
  return getListaErroresDeDescriptor("espesorCapaProteccionTierra", true);
}

const Clase& CubiertaTerrenoEstimada::clase() {
  static const Clase c(Clase::Tipo<CubiertaTerrenoEstimada>{}, "CubiertaTerrenoEstimada",
                       {&claseCubiertaTerreno(), &CerramientoEstimado::clase()}, [](Clase& c) {
    // Required here, unlike in the known kind, because the estimated calculation uses the earth
    // thickness in every case.
    c.campo("espesorCapaProteccionTierra", &CubiertaTerrenoEstimada::espesorCapaProteccionTierra,
            FloatField()
                .min(0.0)
                .max(comun::limites::kEspesorMaximo)
                .required()
                .verbose_name("Espesor de la capa de protección de tierra [m]"));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<CubiertaTerrenoEstimada> CubiertaTerrenoEstimada::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<CubiertaTerrenoEstimada>(o));
}

ParTermico CubiertaTerrenoEstimada::calculoPropiedadesTermicas() {
  using D = tesk::filas::DescripcionAislamiento;
  using E = tesk::filas::EntradaCubiertaTerrenoEstimada;
  using intercambio::oVacio;
  comun::Lista descripcion;
  // The insulation description takes one of three shapes, each with its own length. The absence of
  // insulation is tested first, so a type or resistance left over in the fields does not reach the
  // host's tables.
  if (!si(tieneAislamiento)) {
    descripcion.resize(D::kPosicionesSinAislamiento);
    descripcion[D::kTipo] = D::kSinAislamiento;
  } else if (si(definidoPorTipoAislamiento)) {
    descripcion.resize(D::kPosicionesPorTipo);
    descripcion[D::kTipo] = oVacio(tipoAislamiento);
    descripcion[D::kEspesor] = oVacio(espesorAislamiento);
    descripcion[D::kConductividad] = oVacio(conductividadAislamiento);
  } else {
    descripcion.resize(D::kPosicionesPorResistencia);
    // The resistance is sent as text, and it is the only position written in this shape; the kind
    // of insulation stays unset.
    descripcion[D::kResistencia] = resistenciaAislamiento.str();
  }
  comun::Lista entrada(E::kPosiciones);
  entrada[E::kAislamiento] = Valor::lista(std::move(descripcion));
  auto& host = modulosEnvolvente();
  // The tables give the roof without its earth, and the next call corrects that U for the earth
  // thickness. The order matters because the second call takes the first one's result.
  const auto r = host.tablasValores("Cubierta", "terreno", Valor::lista(std::move(entrada)), "Estimado");
  const Valor U = host.cubiertaTerreno(r.UCerramiento, espesorCapaProteccionTierra);
  // densidadCerramiento is added to a mass per square metre, so it is used as kg/m² and not as a
  // volume density. With a table value of 300 and 0.2 m of earth the sum is 300 + 360 = 660.
  const double masa = r.densidadCerramiento.numero() + espesorCapaProteccionTierra.numero() * densidadTierra;
  // Here the U is rounded to two decimals and the mass is not, the reverse of the known kind.
  return {comun::formato::redondear(U.numero(), 2), masa};
}

// --- Host exchange ---------------------------------------------------------------------------------

namespace {

using intercambio::datosConcretos;
using intercambio::oVacio;
using intercambio::posicion;
using intercambio::posicionNumero;
using intercambio::textoOVacio;
using tesk::filas::DatosCubiertaConocida;
using tesk::filas::DatosCubiertaEstimada;
using tesk::filas::DatosCubiertaPorDefecto;
using tesk::filas::DatosCubiertaTerrenoEstimada;
using Fila = tesk::filas::Cerramiento;

}  // namespace

void CubiertaExteriorDefecto::importarDeTeskDatosConcretos(const Valor& D) {
  // Only the roof type is read here; the value is taken as the host holds it, without checking it
  // against the field's choices.
  tipoCubierta = posicion(datosConcretos(D), DatosCubiertaPorDefecto::kTipoCubierta);
}

Valor CubiertaExteriorDefecto::getDatosConcretosParaExportarAAplicacionTesk() {
  comun::Lista l(DatosCubiertaPorDefecto::kPosiciones);
  l[DatosCubiertaPorDefecto::kTipoCubierta] = tipoCubierta;
  return Valor::lista(std::move(l));
}

Valor CubiertaExteriorDefecto::exportarAAplicacionTesk() {
  // The base builds the complete row first, and the orientation helper then works on that finished
  // row.
  return envolvente::conOrientacionDelTipo(CerramientoDefecto::exportarAAplicacionTesk(), *this);
}

void CubiertaExteriorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  const Valor& L = datosConcretos(D);
  tipoCubierta = posicion(L, DatosCubiertaEstimada::kTipoCubierta);
  tipoForjado = posicion(L, DatosCubiertaEstimada::kTipoForjado);
  tipoCamaraAire = posicion(L, DatosCubiertaEstimada::kTipoCamaraAire);
  leerAislamiento(L, DatosCubiertaEstimada::kAislamiento, true);
}

Valor CubiertaExteriorEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  using F = DatosCubiertaEstimada;
  // The insulation positions form one group, handed whole to the shared writer, so this kind and
  // the estimated ground roof can keep them in different places of their rows.
  constexpr auto a = F::kAislamiento;
  comun::Lista l(F::kPosiciones);
  l[F::kTipoCubierta] = tipoCubierta;
  l[F::kTipoForjado] = tipoForjado;
  l[F::kTipoCamaraAire] = oVacio(tipoCamaraAire);
  l[a.tiene] = oVacio(tieneAislamiento);
  escribirAislamiento(l, a);
  return Valor::lista(std::move(l));
}

Valor CubiertaExteriorEstimada::exportarAAplicacionTesk() {
  return envolvente::conOrientacionDelTipo(CerramientoEstimado::exportarAAplicacionTesk(), *this);
}

void CubiertaExteriorConocida::importarDeTeskDatosConcretos(const Valor& D) {
  leerValoresConocidos(D, DatosCubiertaConocida::kForma);
}

Valor CubiertaExteriorConocida::getDatosConcretosParaExportarAAplicacionTesk() {
  constexpr auto forma = DatosCubiertaConocida::kForma;
  comun::Lista l(forma.kPosiciones);
  // This kind has no roof type field and its import does not read one, so a fixed value fills the
  // position.
  l[DatosCubiertaConocida::kTipoCubierta] = Valor("Cubierta plana");
  // The host's flag is the opposite of the field: it says "by values" where the model says "by
  // layers". A field with no value counts as not by layers and is exported as true.
  l[forma.porValores] = Valor(!si(definidoPorCapas));
  l[forma.kU] = textoOVacio(U());
  l[forma.kMasa] = textoOVacio(masaM2());
  return Valor::lista(std::move(l));
}

Valor CubiertaExteriorConocida::exportarAAplicacionTesk() {
  return envolvente::conOrientacionDelTipo(CerramientoConocido::exportarAAplicacionTesk(), *this);
}

Valor arrayCubiertaTerreno(Cerramiento& c) {
  const Valor u = comun::formato::redondear(c.numeroU(), 2);
  const Valor masa = c.masaM2();
  // The element arrives as its base type, which is why the thickness is looked up by name. A kind
  // that does not declare it gets an empty text in that place of the row.
  const auto espesor = c.buscarValor("espesorCapaProteccionTierra");
  // Designated initialisers must follow the order in which the row type declares its members, so a
  // new entry cannot be put just anywhere. The composition starts as an empty text; the known kind
  // fills it in afterwards.
  return Fila{.nombre = c.nombre,
              .tipo = intercambio::cp1252(c.tipo, comun::_N("El tipo")),
              .superficie = intercambio::dosDecimales(c.superficie, comun::_N("La superficie")),
              .U = u,
              .masa = masa,
              .orientacion = Valor("Techo"),
              .composicion = Valor(""),
              .patronSombras = c.nombrePatron(),
              .modo = c.modoDefinicionU,
              .datosConcretos = c.getDatosConcretosParaExportarAAplicacionTesk(),
              .propios = {espesor ? textoOVacio(*espesor) : Valor("")},
              .longitud = textoOVacio(c.longitud),
              .altura = textoOVacio(c.altura),
              .multiplicador = textoOVacio(c.multiplicador),
              .zona = Valor(c.nombreZona()),
              .enContactoCon = intercambio::cp1252(c.enContactoCon, comun::_N("El contacto"))}
      .lista();
}

void CubiertaTerrenoConocida::importarDeTeskDatosConcretos(const Valor& D) {
  // The base import runs first because the test below depends on definidoPorCapas. When the roof
  // is not defined by layers, the earth thickness keeps the value it had before.
  CerramientoConocido::importarDeTeskDatosConcretos(D);
  if (si(definidoPorCapas))
    espesorCapaProteccionTierra =
        intercambio::numero(intercambio::delArray(D, Fila::kEspesorTierra), comun::_N("El espesor de tierra (elemento 10)"));
}

Valor CubiertaTerrenoConocida::getDatosConcretosParaExportarAAplicacionTesk() {
  using tesk::filas::DatosConocidos;
  comun::Lista l(DatosConocidos::kPosiciones);
  l[DatosConocidos::kPorValores] = Valor(!si(definidoPorCapas));
  // The U goes out with two decimals, and the element's name is passed along to identify the
  // value.
  l[DatosConocidos::kU] = intercambio::dosDecimales(U(), nombreMostrado(*this) + ", U");
  l[DatosConocidos::kMasa] = textoOVacio(masaM2());
  return Valor::lista(std::move(l));
}

Valor CubiertaTerrenoConocida::exportarAAplicacionTesk() {
  Valor r = arrayCubiertaTerreno(*this);
  // This has to follow the building of the row, since it works on that row and the composition in
  // it is still empty.
  exportarComposicion(r);
  return r;
}

void CubiertaTerrenoEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  const Valor& L = datosConcretos(D);
  constexpr auto a = DatosCubiertaTerrenoEstimada::kAislamiento;
  definidoPorTipoAislamiento = posicion(L, a.porTipo);
  tipoAislamiento = posicion(L, a.tipo);
  tieneAislamiento = posicion(L, a.tiene);
  leerAislamiento(L, a.espesor, a.conductividad, a.resistencia);
  // The earth thickness is read from the host row kept in datosOriginalTesk and not from the
  // argument, so that attribute must already hold the row when this method is called.
  espesorCapaProteccionTierra =
      intercambio::numero(intercambio::delArray(datosOriginalTesk, Fila::kEspesorTierra), comun::_N("El espesor de tierra (elemento 10)"));
}

Valor CubiertaTerrenoEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  constexpr auto a = DatosCubiertaTerrenoEstimada::kAislamiento;
  // The earth thickness is absent from this list on purpose of the format: the import above looks
  // for it in the main row.
  comun::Lista l(DatosCubiertaTerrenoEstimada::kPosiciones);
  l[a.tiene] = tieneAislamiento;
  escribirAislamiento(l, a);
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
