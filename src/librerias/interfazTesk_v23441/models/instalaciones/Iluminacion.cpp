/*
 * Describes a lighting installation and derives its power, its VEEI and the power left after
 * daylight control. Iluminacion holds the shared fields, the checks and the exchange of rows with
 * the host. Its two modes supply potencia() and the mode data: IluminacionConocida stores the
 * installed watts, while IluminacionEstimada works them out from the lamp kind. Importing first
 * collects assignments from the row, including those of the mode, and then applies them in one
 * call. The owner must be set before importing or validating, because zones and the program are
 * looked up through it.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/funcionesCalculo.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;
namespace listados = tesk::Calculos::listadosWeb;

namespace {

using FilaLuz = tesk::filas::FilaIluminacion;

// The mode's two items: `primero` (the installed power or the lamp kind), then the illuminance.
Valor datosModo(Valor primero, Valor iluminancia) {
  // Both modes share this layout. The first item is written at kPotenciaInstalada even when it is
  // a lamp kind, and IluminacionEstimada reads it back at kTipoLampara, so the two constants have
  // to name the same cell.
  comun::Lista l(FilaLuz::kPosicionesModo);
  l[FilaLuz::kPotenciaInstalada] = std::move(primero);
  l[FilaLuz::kIluminancia] = std::move(iluminancia);
  return Valor::lista(std::move(l));
}

}  // namespace

const Clase& Iluminacion::clase() {
  static const Clase c(Clase::Tipo<Iluminacion>{}, "Iluminacion", {&Instalacion::clase()}, [](Clase& c) {
    using I = Iluminacion;
    // The choices given here for `actividad` are only the starting set, since its validator picks
    // the table again from esZonaRepresentacion. The controlled area defaults to 0.0, which
    // matters because potenciaReal() and the export read it as a number even without control.
    c.registroPropio()
        // lux: direct sunlight gives about 10⁵
        .campo("iluminanciaMediaHorizontal", &I::iluminanciaMediaHorizontal,
               FloatField().max(1e6).required().min(0.0).verbose_name("Iluminancia media horizontal [Lux]"))
        .campo("controlDeLaIluminacion", &I::controlDeLaIluminacion,
               BooleanField().required().default_(false).verbose_name(
                   "¿Existe regulación de la iluminación por luz natural?"))
        .campo("superficie", &I::superficie,
               FloatField().required().min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie iluminada [m²]"))
        .campo("superficieConControlIluminacion", &I::superficieConControlIluminacion,
               FloatField()
                   .required(false)
                   .default_(0.0)
                   .min(0.0)
                   .max(comun::limites::kSuperficie)
                   .verbose_name("Superficie iluminada [m²]"))
        .campo("esZonaRepresentacion", &I::esZonaRepresentacion,
               BooleanField().default_(false).verbose_name("¿Es zona de representación?"))
        .campo("actividad", &I::actividad,
               ChoiceField().required().choices(opcionesDelHost(listados::tablaZona1())).verbose_name("Actividad"))
        .atributo("modoDefinicion", &I::modoDefinicion)
        .validador("controlDeLaIluminacion", &I::validador_controlDeLaIluminacion)
        .validador("superficieConControlIluminacion", &I::validador_superficieConControlIluminacion)
        .validador("actividad", &I::validador_actividad);
  });
  return c;
}

// The control flag has to be stored before the controlled area is considered: without control, a
// superficieConControlIluminacion argument is ignored and the field keeps its value.
void Iluminacion::inicializar(const Argumentos& argumentos) {
  Instalacion::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "iluminanciaMediaHorizontal"))
    iluminanciaMediaHorizontal = aFlotante(*v, *this, "iluminanciaMediaHorizontal");
  if (const Valor* v = argumento(argumentos, "controlDeLaIluminacion")) controlDeLaIluminacion = *v;
  if (const Valor* v = argumento(argumentos, "superficie")) superficie = aFlotante(*v, *this, "superficie");
  if (controlDeLaIluminacion.verdad())
    if (const Valor* v = argumento(argumentos, "superficieConControlIluminacion"))
      superficieConControlIluminacion = aFlotante(*v, *this, "superficieConControlIluminacion");
  if (const Valor* v = argumento(argumentos, "esZonaRepresentacion")) esZonaRepresentacion = *v;
  if (const Valor* v = argumento(argumentos, "actividad")) actividad = *v;
}

// VEEI is the power per square metre for each 100 lux. For example, 500 W over 50 m² at 500 lux
// gives 500 / 50 / 500 * 100 = 2. Area and illuminance are both divisors, so a zero in either
// throws an error showing the two values.
double Iluminacion::veei() const {
  const double p = potencia();
  const double s = numeroCampo(superficie, "superficie");
  const double e = numeroCampo(iluminanciaMediaHorizontal, "iluminanciaMediaHorizontal");
  if (s == 0.0 || e == 0.0)
    throw ErrorComplemento(descripcion() + ": sin VEEI con superficie " + comun::valorMostrado(superficie) + " e iluminancia " +
                           comun::valorMostrado(iluminanciaMediaHorizontal));
  return p / s / e * 100.0;
}

// Scales the power by the share of consumption that remains under daylight control. Only the
// regulated area is reduced, by the factor f; the rest counts in full. With 1000 W, 100 m², 40 m²
// regulated and f = 0.5, the result is 1000 * (60 + 40 * 0.5) / 100 = 800 W.
double Iluminacion::potenciaReal() const {
  const auto proyecto = proyectoPadre();
  // An installation without a zone is taken to light the whole project, so the project's area
  // stands in for the zone's.
  const Valor area = zona ? zona->superficie : proyecto->superficie;
  const Valor nombre = nombreZona();
  double f = 1.0;
  if (controlDeLaIluminacion.verdad()) {
    const auto& servicios = serviciosInstalacionesTesk();
    const Valor radiacion =
        servicios.calculoRadiacionSolarHuecosParaIluminacion(proyecto->getArrayAplicacionTeskHuecos(), area, nombre);
    if (!radiacion.esNumero())
      throw ErrorComplemento(descripcion() + ": la radiación por los huecos no es un número: " + comun::valorMostrado(radiacion));
    // With zero radiation through the openings there is no daylight to use: f stays at 1, the two
    // areas add up to the whole again and the full power is returned.
    if (radiacion.numero() != 0.0) {
      const Valor fraccion =
          servicios.fraccionamientoConsumo(proyecto->perfilDeUso, iluminanciaMediaHorizontal, radiacion);
      f = numeroCampo(fraccion, "fraccionamientoConsumo");
    }
  }
  const double p = potencia();
  const double s = numeroCampo(superficie, "superficie");
  const double regulada = numeroCampo(superficieConControlIluminacion, "superficieConControlIluminacion");
  // Returns before the division below, so a zero area yields the unreduced power, whereas veei()
  // throws for the same input.
  if (s == 0.0) return p;
  // This stays non-negative as long as the regulated area does not exceed the lit area, a limit
  // that the validator sets but this method does not check.
  const double sinRegular = s - regulada;
  return p * (sinRegular + regulada * f) / s;
}

// Outside the "Gran Terciario" program any value that counts as false passes, including an unset
// one, because the descriptor's own checks are not run. Within that program the field's registered
// rules apply.
std::vector<std::string> Iluminacion::validador_controlDeLaIluminacion(const OpcionesValidacion&) {
  if (!(padre()->programa == Valor("Gran Terciario"))) {
    if (controlDeLaIluminacion.verdad()) return {"No puede haber control de la iluminación por no ser un gran terciario"};
    return {};
  }
  return getListaErroresDeDescriptor("controlDeLaIluminacion");
}

// The controlled area is required only while control is on; otherwise a leftover value is not
// checked at all.
std::vector<std::string> Iluminacion::validador_superficieConControlIluminacion(const OpcionesValidacion&) {
  auto d = getInstanciaDescriptor("superficieConControlIluminacion");
  if (!controlDeLaIluminacion.verdad()) {
    d.setRequired(false);
    return {};
  }
  d.setRequired(true);
  // A part cannot exceed the whole: with 80 m² lit, a controlled area of 100 m² is an error. When
  // superficie is not a number, the maximum is left untouched.
  if (superficie.esNumero()) d.setMax(superficie.numero());
  return getListaErroresDeDescriptor("superficieConControlIluminacion");
}

// The table depends on the zone flag, so changing esZonaRepresentacion can invalidate an activity
// that was accepted before. The choices must be replaced before the errors are listed.
std::vector<std::string> Iluminacion::validador_actividad(const OpcionesValidacion&) {
  const Valor& tabla = esZonaRepresentacion.verdad() ? listados::tablaZona2() : listados::tablaZona1();
  getInstanciaDescriptor("actividad").setChoices(opcionesDelHost(tabla));
  return getListaErroresDeDescriptor("actividad");
}

// Builds the row by named positions. Power and VEEI are results that importarDeTesk does not read
// back; they follow again from the other fields. Since veei() throws on a zero area or
// illuminance, such an installation produces no row.
Valor Iluminacion::exportarAAplicacionTesk() const {
  comun::Lista control(FilaLuz::kPosicionesControl);
  control[FilaLuz::kHayControl] = controlDeLaIluminacion;
  // Written even when control is off, so the field must hold a number in that case too.
  control[FilaLuz::kSuperficieControlada] =
      textoNumero(numeroCampo(superficieConControlIluminacion, "superficieConControlIluminacion"));
  comun::Lista fila(FilaLuz::kPosiciones);
  fila[FilaLuz::kNombre] = nombre;
  fila[FilaLuz::kTipoInstalacion] = tipoInstalacion();
  fila[FilaLuz::kPotencia] = Valor(potencia());
  fila[FilaLuz::kVEEI] = Valor(veei());
  fila[FilaLuz::kVacia] = Valor::bytes("");
  fila[FilaLuz::kSuperficie] = textoNumero(numeroCampo(superficie, "superficie"));
  fila[FilaLuz::kZonaRepresentacion] = esZonaRepresentacion;
  fila[FilaLuz::kActividad] = actividad;
  fila[FilaLuz::kModo] = modoDefinicion;
  fila[FilaLuz::kDatosModo] = getDatosConcretosParaExportarAAplicacionTesk();
  fila[FilaLuz::kControl] = Valor::lista(std::move(control));
  // The import takes the zone name from the last cell of the row, so this position has to remain
  // the last one for a row to be read back correctly.
  fila[FilaLuz::kZona] = nombreZona();
  return Valor::lista(std::move(fila));
}

// Reads the cells into a list of assignments and leaves the fields alone until aplicarLectura. An
// error thrown while reading therefore comes before any field is assigned.
void Iluminacion::importarDeTesk(const Valor& dado) {
  const Valor array = arrayAImportar(dado, datosOriginalTesk);
  const LectorArrayHost lector(array, *this, FilaLuz::kPosiciones);
  Asignaciones a;
  a.emplace_back("nombre", lector.item(FilaLuz::kNombre));
  a.emplace_back("superficie", lector.numero(FilaLuz::kSuperficie, "superficie"));
  a.emplace_back("esZonaRepresentacion", lector.item(FilaLuz::kZonaRepresentacion));
  a.emplace_back("actividad", lector.item(FilaLuz::kActividad));
  // The row carries only the zone's name. If the owner finds no zone for it, an empty value is
  // assigned and the installation counts as having no zone.
  const auto zona = padre()->getZona(lector.ultimo());
  a.emplace_back("zona", zona ? Valor(zona) : Valor());
  const Valor control =
      lector.lista(FilaLuz::kControl, FilaLuz::kPosicionesControl, "controlDeLaIluminacion").elementos()[FilaLuz::kHayControl];
  a.emplace_back("controlDeLaIluminacion", control);
  // Without control the area cell is not read and no assignment is made for it, so the field keeps
  // its earlier value.
  if (control.verdad())
    a.emplace_back("superficieConControlIluminacion",
                   lector.numero(FilaLuz::kControl, FilaLuz::kSuperficieControlada, "superficieConControlIluminacion"));
  // The illuminance has no cell of its own in the main row. It comes from the mode data, so each
  // mode has to add it here along with its own field.
  leerDatosConcretos(lector, a);
  aplicarLectura(*this, a, array);
}

// Reads only the mode's part again, from the stored row, and leaves name, areas, activity, zone
// and control as they are.
void Iluminacion::importarDeTeskDatosConcretos() {
  const Valor array = datosOriginalTesk;
  const LectorArrayHost lector(array, *this, FilaLuz::kPosiciones);
  Asignaciones a;
  leerDatosConcretos(lector, a);
  aplicarLectura(*this, a, array);
}

// --- Known power ---------------------------------------------------------------------------------

const Clase& IluminacionConocida::clase() {
  // The field is in watts, so the shared power limit is multiplied by 1000 to match.
  static const Clase c(Clase::Tipo<IluminacionConocida>{}, "IluminacionConocida", {&Iluminacion::clase()},
                       [](Clase& c) {
                         // W
                         c.registroPropio().campo(
                             "potenciaInstalada", &IluminacionConocida::potenciaInstalada,
                             FloatField()
                                 .required()
                                 .min(0.0)
                                 .max(comun::limites::kPotencia * 1000.0)
                                 .verbose_name("Potencia instalada [W]"));
                       });
  return c;
}

std::shared_ptr<IluminacionConocida> IluminacionConocida::crear(const Argumentos& argumentos) {
  return crearConArgumentos<IluminacionConocida>(argumentos);
}

// The mode is set before the base initialisation, and the mode's own field is filled after the
// shared ones.
void IluminacionConocida::inicializar(const Argumentos& argumentos) {
  modoDefinicion = Valor(kModoIluminacionConocido);
  Iluminacion::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "potenciaInstalada"))
    potenciaInstalada = aFlotante(*v, *this, "potenciaInstalada");
}

double IluminacionConocida::potencia() const { return numeroCampo(potenciaInstalada, "potenciaInstalada"); }

// The power goes here as text, while the same figure is written as a number in the main row.
Valor IluminacionConocida::getDatosConcretosParaExportarAAplicacionTesk() const {
  return datosModo(textoNumero(potencia()),
                   textoNumero(numeroCampo(iluminanciaMediaHorizontal, "iluminanciaMediaHorizontal")));
}

void IluminacionConocida::leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const {
  // The returned list is not used: the two values are fetched by numero, which takes the outer and
  // the inner position itself.
  array.lista(FilaLuz::kDatosModo, FilaLuz::kPosicionesModo, "potenciaInstalada");
  asignaciones.emplace_back("potenciaInstalada",
                            array.numero(FilaLuz::kDatosModo, FilaLuz::kPotenciaInstalada, "potenciaInstalada"));
  asignaciones.emplace_back("iluminanciaMediaHorizontal",
                            array.numero(FilaLuz::kDatosModo, FilaLuz::kIluminancia, "iluminanciaMediaHorizontal"));
}

// --- Power from the lamp kind --------------------------------------------------------------------

const Clase& IluminacionEstimada::clase() {
  static const Clase c(Clase::Tipo<IluminacionEstimada>{}, "IluminacionEstimada", {&Iluminacion::clase()},
                       [](Clase& c) {
                         c.registroPropio().campo(
                             "tipoLampara", &IluminacionEstimada::tipoLampara,
                             ChoiceField()
                                 .required()
                                 .choices(opcionesDelHost(listados::listaTipoEquipo()))
                                 .verbose_name("Tipo de lámpara"));
                       });
  return c;
}

std::shared_ptr<IluminacionEstimada> IluminacionEstimada::crear(const Argumentos& argumentos) {
  return crearConArgumentos<IluminacionEstimada>(argumentos);
}

// The lamp kind is stored as given. Whether the luminaire table knows it only shows when
// potencia() looks it up.
void IluminacionEstimada::inicializar(const Argumentos& argumentos) {
  modoDefinicion = Valor(kModoIluminacionEstimado);
  Iluminacion::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "tipoLampara")) tipoLampara = *v;
}

// Divides the light needed by the light obtained per watt. 500 lux over 50 m² needs 25000 lumens;
// if the two numbers of the lamp's row multiply to 50 lumens per watt, the power is 500 W. Area
// and illuminance cancel out in veei(), which becomes 100 / 50 = 2 for this lamp whatever the
// room.
double IluminacionEstimada::potencia() const {
  const Valor& tabla = tesk::Calculos::funcionesCalculo::diccLuminarias();
  const Valor* entrada = tabla.dicc().buscar(tipoLampara);
  if (!entrada) throw ErrorComplemento(comun::traducidoCon("{}, tipo de lámpara: {} no está en la tabla de luminarias",
                                               {descripcion(), comun::valorMostrado(tipoLampara)}));
  // Checks the kind of entry, its length and the type of the cell, in that order, before using it,
  // so a malformed table row ends in an error naming the lamp.
  const auto numeroEntrada = [&](std::size_t i) {
    if (entrada->esSecuencia() && entrada->tamano() > i && (*entrada)[static_cast<long>(i)].esNumero())
      return (*entrada)[static_cast<long>(i)].numero();
    throw ErrorComplemento(comun::traducidoCon("{}, tipo de lámpara: la fila de {} en la tabla de luminarias no son dos números",
                                               {descripcion(), comun::valorMostrado(tipoLampara)}));
  };
  // The product is a divisor below, so a zero is rejected first. A zero area or illuminance is
  // accepted here and simply gives 0 W.
  const double rendimiento = numeroEntrada(0) * numeroEntrada(1);
  if (rendimiento == 0.0)
    throw ErrorComplemento(descripcion() + ": la lámpara " + comun::valorMostrado(tipoLampara) + " no da ningún lumen por vatio");
  return numeroCampo(iluminanciaMediaHorizontal, "iluminanciaMediaHorizontal") * numeroCampo(superficie, "superficie") /
         rendimiento;
}

// The host receives the lamp kind, not the power derived from it, so that reading the row back
// restores the choice and the power is calculated afresh.
Valor IluminacionEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  return datosModo(tipoLampara, textoNumero(numeroCampo(iluminanciaMediaHorizontal, "iluminanciaMediaHorizontal")));
}

// The lamp kind is taken over without conversion, unlike the illuminance, which is read as a
// number. The power in the main row is not consulted in this mode.
void IluminacionEstimada::leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const {
  const Valor& datos = array.lista(FilaLuz::kDatosModo, FilaLuz::kPosicionesModo, "tipoLampara");
  asignaciones.emplace_back("tipoLampara", datos.elementos()[FilaLuz::kTipoLampara]);
  asignaciones.emplace_back("iluminanciaMediaHorizontal",
                            array.numero(FilaLuz::kDatosModo, FilaLuz::kIluminancia, "iluminanciaMediaHorizontal"));
}

}  // namespace interfazTesk
