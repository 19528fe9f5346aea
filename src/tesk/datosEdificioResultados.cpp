/*
 * Works out a building's yearly energy figures per m² of floor: net demands, final and primary
 * energy, and emissions. The generator, lighting and equipment steps each fill a set of
 * dictionaries keyed by fuel and hand it to calculoResultadosParcialesEdificio, which puts the
 * service's sums as fields and adds the set to totales_. calculoResultadosGlobalesEdificio reads
 * totales_, so it has to run after the last service. The gross demands must be in place before the
 * steps that read them.
 */
#include "tesk/datosEdificioResultados.h"


#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/funcionesCalculo.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/filas/instalaciones.h"

namespace tesk {

using comun::Valor;
namespace motor = Calculos::motorCalificacion;
namespace fc = Calculos::funcionesCalculo;

namespace {

// A host quantity: a finite number, a text that spells one, or none ("" or no value) as 0.
double cantidad(const Valor& v, const std::string& que) {
  // Blank entries are tested first because they mean zero here; anything else that spells no
  // finite number throws, with que naming the culprit in the message.
  if (v.esNada() || v == Valor("")) return 0.0;
  if (const auto n = comun::formato::numeroHostFinito(v)) return *n;
  throw comun::ErrorComplemento(que + ": " + comun::motivoNoNumero(v));
}

// The quantity at the place of `lectura` in the host array `registro`, none when it has no such place.
double cantidadLeida(const Valor& registro, motor::Lectura lectura, const std::string& que) {
  const Valor* v = motor::valorLeido(registro, lectura);
  return v ? cantidad(*v, que) : 0.0;
}

// An equipment of the host's lists and its figure, in words: "Iluminación «Oficinas», potencia o consumo".
std::string equipo(const std::string& servicio, const Valor& fila) {
  return servicio + " " + comun::valorMostrado(fila.tamano() > 0 ? fila[filas::EquipoTerciario::kNombre] : Valor("")) +
         ", " + comun::traducido("potencia o consumo");
}

std::string contribucion(const ContribucionEnergetica& c) {
  return comun::traducido("Contribución energética") + " " + comun::valorMostrado(c.nombre);
}

double suma(const DiccCombustibles& d) {
  double s = 0.0;
  for (const auto& [combustible, valor] : d) s += valor;
  return s;
}

// Weekly hours of use of a tertiary building type ("… - 12h").
double horasSemanales(const std::string& tipoEdificio) {
  // The first label found inside the text wins; none of the four is part of another, so their
  // order does not matter. A type ending in 12h gives 68, and one with no label throws rather than
  // falling back to a default.
  const std::pair<const char*, double> horas[] = {{"8h", 48.0}, {"12h", 68.0}, {"16h", 88.0}, {"24h", 128.0}};
  for (const auto& [texto, h] : horas)
    if (tipoEdificio.find(texto) != std::string::npos) return h;
  throw comun::ErrorComplemento(comun::traducido("Datos generales") + ", " + comun::traducido("tipo de uso") + ": " +
                                comun::traducidoCon("«{}» no tiene horas de uso", {tipoEdificio}));
}

}  // namespace

datosEdificioResultados::datosEdificioResultados(const VentanaPrincipal*, std::shared_ptr<const DatosIniciales> datosIniciales,
                                                 std::shared_ptr<const DatosGlobales> datosGlobales)
    : dI(std::move(datosIniciales)), dG(std::move(datosGlobales)) {
  // Tests the member, as the parameter has already been moved from.
  if (!dI) throw comun::ErrorComplemento(comun::traducido("Faltan los datos iniciales del edificio"));
}

// Stricter than cantidad: a blank throws instead of counting as zero, and booleans are refused by
// a test of their own.
double datosEdificioResultados::numeroHost(const Valor& v, const std::string& donde) {
  if (!v.esNumero() || v.esBooleano()) throw comun::ErrorComplemento(donde + ": " + comun::motivoNoNumero(v));
  return v.numero();
}

double datosEdificioResultados::area() const {
  if (!dI->area.esNumero())
    throw comun::ErrorComplemento(comun::traducido("Datos generales") + ", " + comun::traducido("superficie útil") +
                                  ": " + comun::motivoNoNumero(dI->area));
  return dI->area.numero();
}

// Gross demands are per m² while recovered heat comes in kWh a year, so the heat is divided by the
// area before demandaNeta combines them: 5000 kWh over 200 m² enters as 25. Shares stay in
// percent. The three ddaBruta fields must have been put beforehand.
std::array<double, 3> datosEdificioResultados::calculoDdasNetas() const {
  const double a = area();
  std::vector<motor::Aportacion> aportaciones;
  for (const ContribucionEnergetica& c : dI->contribuciones->listado) {
    const std::string que = contribucion(c);
    motor::Aportacion ap;
    // Both pointer arrays follow the order ACS, Cal, Ref, which must match the values from
    // motor::kACS to motor::kRef that index them.
    const Valor* porcentajes[] = {&c.porcACS, &c.porcCal, &c.porcRef};
    const Valor* recuperado[] = {&c.calorRecupACS, &c.calorRecupCal, &c.calorRecupRef};
    for (int s = motor::kACS; s <= motor::kRef; ++s) {
      ap.porcentaje[s] = cantidad(*porcentajes[s], que);
      ap.recuperado[s] = cantidad(*recuperado[s], que) / a;
    }
    aportaciones.push_back(ap);
  }
  return motor::demandaNeta({numero("ddaBrutaACS"), numero("ddaBrutaCal"), numero("ddaBrutaRef")}, aportaciones);
}

// A fuel not yet in the dictionary starts at zero, so generators sharing a fuel add up instead of
// replacing one another.
void datosEdificioResultados::anadirDatosADicc(DiccCombustibles& dicc, const std::string& combustible, double valor) {
  dicc[combustible] += valor;
}

// Each generator takes the share of the demand given by its covered area, divided by its
// efficiency. With dda 40, 80 percent and 50 of 100 m², e is 40 / 0.8 * 0.5 = 25 kWh/m². An empty
// list still reaches the partial results, which puts zeros for the service.
void datosEdificioResultados::calculoEquiposGeneracion(double dda, const ListadoEquiposGeneracion& instalacion,
                                                       const std::string& servicio) {
  DiccionariosServicio d;
  const double a = area();
  const std::string provincia = dI->provincia.str();
  const bool extrapeninsular = dI->extrapeninsular.verdad();
  for (const auto& g : instalacion.listado) {
    const std::string combustible = g->combustible.str();
    const std::string que = comun::traducidoCon("Generador de {}", {motor::servicioMostrado(servicio)});
    const double e = dda / (numeroHost(g->rendimiento, que + ", " + comun::traducido("rendimiento")) / 100.0) *
                     (numeroHost(g->coberturaM2, que + ", " + comun::traducido("superficie cubierta")) / a);
    const auto [fp, fpRen, fpNoRen] = fc::coeficienteDePasoEnergiaPrimaria(combustible, provincia, extrapeninsular);
    anadirDatosADicc(d.diccEnFinalReal, combustible, e);
    anadirDatosADicc(d.diccEnFinal, combustible, e);
    // Final energy counts wholly as non-renewable; the renewable split appears only in primary
    // energy, through fpRen and fpNoRen.
    anadirDatosADicc(d.diccEnFinalRen, combustible, 0.0);
    anadirDatosADicc(d.diccEnFinalNoRen, combustible, e);
    anadirDatosADicc(d.diccEmisiones, combustible, e * fc::coeficienteDePasoEmisiones(combustible, provincia, extrapeninsular));
    anadirDatosADicc(d.diccEnPrim, combustible, e * fp);
    anadirDatosADicc(d.diccEnPrimRen, combustible, e * fpRen);
    anadirDatosADicc(d.diccEnPrimNoRen, combustible, e * fpNoRen);
  }
  calculoResultadosParcialesEdificio(d, servicio);
}

void datosEdificioResultados::energiaElectrica(double e, const std::string& servicio) {
  const std::string electricidad = "Electricidad";
  const std::string provincia = dI->provincia.str();
  const bool extrapeninsular = dI->extrapeninsular.verdad();
  const auto [fp, fpRen, fpNoRen] = fc::coeficienteDePasoEnergiaPrimaria(electricidad, provincia, extrapeninsular);
  DiccionariosServicio d;
  d.diccEnFinalReal[electricidad] = e;
  d.diccEnFinal[electricidad] = e;
  d.diccEnFinalRen[electricidad] = 0.0;
  d.diccEnFinalNoRen[electricidad] = e;
  d.diccEmisiones[electricidad] = e * fc::coeficienteDePasoEmisiones(electricidad, provincia, extrapeninsular);
  d.diccEnPrim[electricidad] = e * fp;
  d.diccEnPrimRen[electricidad] = e * fpRen;
  d.diccEnPrimNoRen[electricidad] = e * fpNoRen;
  calculoResultadosParcialesEdificio(d, servicio);
}

// Weekly hours become yearly ones by 365 / 7, and dividing by 1000 turns watts into kilowatts. For
// a 12h type that is about 3546 hours, so 1000 W over 100 m² give 35.5 kWh/m².
void datosEdificioResultados::calculoIluminacion(const std::string& servicio) {
  const double horas = horasSemanales(dI->tipoEdificio.str()) * 365.0 / 7.0;
  double energia = 0.0;
  for (const Valor& s : dI->sistemasIluminacion.elementos())
    energia += cantidadLeida(s, motor::kPotenciaIluminacion,
                             equipo(comun::traducido("Iluminación"), s)) *
               horas / 1000.0;
  energiaElectrica(energia / area(), servicio);
}

// Unlike lighting, the figure read is already a year's energy, so it is only summed and divided by
// the area.
void datosEdificioResultados::calculoEquiposGT(const Valor& instalacion, const std::string& servicio) {
  double energia = 0.0;
  for (const Valor& e : instalacion.elementos())
    energia += cantidadLeida(e, motor::kConsumoEquipo, equipo(motor::servicioMostrado(servicio), e));
  energiaElectrica(energia / area(), servicio);
}

// Generated electricity gets a field of its own and is not subtracted from totales_ here.
void datosEdificioResultados::calculoContribuciones() {
  double generada = 0.0;
  for (const ContribucionEnergetica& c : dI->contribuciones->listado)
    generada += cantidad(c.electricidadGen, contribucion(c));
  poner("enFinalContrib_Electricidad", generada / area());
}

// Must run once per service, since each call adds the dictionaries to totales_ again. The text in
// tipo becomes the ending of the field names.
void datosEdificioResultados::calculoResultadosParcialesEdificio(const DiccionariosServicio& d, const std::string& tipo) {
  poner("enFinal" + tipo, suma(d.diccEnFinal));
  poner("enPrim" + tipo, suma(d.diccEnPrim));
  poner("enPrimRen" + tipo, suma(d.diccEnPrimRen));
  poner("enPrimNoRen" + tipo, suma(d.diccEnPrimNoRen));
  poner("emisiones" + tipo, suma(d.diccEmisiones));
  const std::pair<const DiccCombustibles*, DiccCombustibles*> pares[] = {
      {&d.diccEnFinalReal, &totales_.diccEnFinalReal}, {&d.diccEnFinal, &totales_.diccEnFinal},
      {&d.diccEnFinalRen, &totales_.diccEnFinalRen},   {&d.diccEnFinalNoRen, &totales_.diccEnFinalNoRen},
      {&d.diccEmisiones, &totales_.diccEmisiones},     {&d.diccEnPrim, &totales_.diccEnPrim},
      {&d.diccEnPrimRen, &totales_.diccEnPrimRen},     {&d.diccEnPrimNoRen, &totales_.diccEnPrimNoRen}};
  for (const auto& [servicio, total] : pares)
    for (const auto& [combustible, valor] : *servicio) anadirDatosADicc(*total, combustible, valor);
}

void datosEdificioResultados::calculoResultadosGlobalesEdificio() {
  poner("enFinal", suma(totales_.diccEnFinal));
  poner("enPrim", suma(totales_.diccEnPrim));
  poner("enPrimRen", suma(totales_.diccEnPrimRen));
  poner("enPrimNoRen", suma(totales_.diccEnPrimNoRen));
  poner("emisiones", suma(totales_.diccEmisiones));
  // Goes through the engine's fuel list rather than the totals, so a fuel that no service used
  // still gets its field, as 0.
  for (const auto& c : motor::combustibles()) {
    const auto it = totales_.diccEnFinalReal.find(c.nombre);
    poner(std::string("enFinalReal_") + c.sufijo, it == totales_.diccEnFinalReal.end() ? 0.0 : it->second);
  }
  // Heating plus cooling, both gross; hot water is left out.
  poner("demanda", numero("ddaBrutaCal") + numero("ddaBrutaRef"));
}

// Needs calculoContribuciones and the global results to have run. Equality passes: generating 10
// against a use of 10 is accepted, 12 is not.
bool datosEdificioResultados::comprobacionConsumoEnergiaElectricaGenerada() const {
  return numero("enFinalContrib_Electricidad") <= numero("enFinalReal_Electricidad");
}

}  // namespace tesk
