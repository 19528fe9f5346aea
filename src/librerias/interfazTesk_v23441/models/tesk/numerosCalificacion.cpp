#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <string>

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/rendimientoGenerador.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/transmitanciaVidrioHueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/devolucionTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/lecturaConjuntosHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/lecturaHost.h"
#include "librerias/interfazTesk_v23441/models/tesk/textosHost.h"
#include "modelosBase/Clase.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/puenteTermico.h"

namespace interfazTesk {

using comun::Valor;

namespace {

using lecturaHost::delHost;
using lecturaHost::elementos;
using lecturaHost::item;

// A name of the host whole, as the rating matches it.
std::string claveDe(const Valor& v) { return v.esTexto() ? v.texto() : v.str(); }

// The label of the field `campo` of `clase` as the window shows it.
std::string etiqueta(const modelosBase::Clase& clase, const char* campo) {
  return modelosBase::etiquetaDeCampo(clase, campo);
}

// The number `x` the host gave held as the field `campo` of `clase` holds it, `quien()` naming
// the item: the name is made only for a value refused, never for the many that pass.
template <class Quien>
void comprobarNumero(const Quien& quien, const modelosBase::Clase& clase, const char* campo, std::optional<double> x) {
  if (!x || (std::isfinite(*x) && !modelosBase::rechazoParaCampoDeClase(clase, campo, *x))) return;
  const std::string nombre = quien();
  if (!std::isfinite(*x))
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(nombre, etiqueta(clase, campo),
                                                            modelosBase::motivoRechazo({modelosBase::Rechazo::Motivo::NoFinito})));
  modelosBase::numeroParaCampoDeClase(nombre, clase, campo, *x);
}

// The host's value `v` held as the field `campo` of `clase` holds it.
template <class Quien>
void comprobar(const Quien& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v) {
  comprobarNumero(quien, clase, campo, comun::formato::numeroHost(v));
}

// What a cell of a host record may hold where a number is read: an empty cell of an energy
// contribution is none to the rating and to the import.
enum class Vacio { numero, ninguno };

// A host value read as a number is one as the add-on's import reads it (procesadoValoresFlotantes: a
// number, or a text with "." as its decimal mark): a text the rating alone would take (a decimal comma,
// "1,5") and one that spells no number are refused here, naming the item and the field, so that every
// command refuses it in these words whichever reader would meet it first; then it is held as its field
// holds it.
template <class Quien>
std::optional<double> numeroLeido(const Quien& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v,
                                  Vacio vacio = Vacio::numero) {
  if (vacio == Vacio::ninguno && v.esCadena() && v.tamano() == 0) return std::nullopt;
  std::optional<double> x;
  try {
    x = valorFlotanteSiLoEs(v);
  } catch (const comun::ErrorComplemento&) {
    x = comun::formato::numeroHost(v);  // not finite: its caller refuses it as such
  }
  if (!x)
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien(), etiqueta(clase, campo), comun::motivoNoNumero(v)));
  return x;
}

template <class Quien>
void comprobarLeido(const Quien& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v,
                    Vacio vacio = Vacio::numero) {
  comprobarNumero(quien, clase, campo, numeroLeido(quien, clase, campo, v, vacio));
}

namespace motor = tesk::Calculos::motorCalificacion;
using Registro = motor::RegistroHost;

// The field of the interface model each number the rating reads stands for: one row for every reading
// of the balance's list, in its order.
struct CampoLeido {
  motor::Lectura lectura;
  const modelosBase::Clase& (*clase)();
  const char* campo;
};
constexpr CampoLeido kCamposLeidos[] = {
    {motor::kSuperficieUtil, &claseProyecto, "superficie"},
    {motor::kAlturaLibre, &claseProyecto, "alturaMediaLibre"},
    {motor::kConsumoACS, &claseProyecto, "consumoDiarioACS"},
    {motor::kVentilacion, &claseProyecto, "ventilacion"},
    {motor::kSuperficieCerramiento, &Cerramiento::clase, "superficie"},
    {motor::kUCerramiento, &CerramientoConocido::clase, "uConocida"},
    {motor::kSuperficieHueco, &HuecoConocido::clase, "superficie"},
    {motor::kPorcentajeMarco, &HuecoConocido::clase, "porcMarco"},
    {motor::kUVidrio, &HuecoConocido::clase, "UvidrioConocido"},
    {motor::kUMarco, &HuecoConocido::clase, "UmarcoConocido"},
    {motor::kGVidrio, &HuecoConocido::clase, "GvidrioConocido"},
    {motor::kCorrectorInvierno, &OtroElementoCorrectorSolar::clase, "correctorFactorSolarInvierno"},
    {motor::kCorrectorVerano, &OtroElementoCorrectorSolar::clase, "correctorFactorSolarVerano"},
    {motor::kPsiPuente, &PuenteTermico::clase, "transmitanciaTermicaLineal"},
    {motor::kLongitudPuente, &PuenteTermico::clase, "longitud"},
    {motor::kSuperficieZona, &Zona::clase, "superficie"},
    {motor::kPorcentajeRenovableACS, &ContribucionEnergetica::clase, "porcACS"},
    {motor::kPorcentajeRenovableCal, &ContribucionEnergetica::clase, "porcCal"},
    {motor::kPorcentajeRenovableRef, &ContribucionEnergetica::clase, "porcRef"},
    {motor::kElectricidadGenerada, &ContribucionEnergetica::clase, "energiaGenerada"},
    {motor::kRecuperadoACS, &ContribucionEnergetica::clase, "calorRecuperadoACS"},
    {motor::kRecuperadoCal, &ContribucionEnergetica::clase, "calorRecuperadoCal"},
    {motor::kRecuperadoRef, &ContribucionEnergetica::clase, "frioRecuperado"},
    // A generator's seasonal efficiency is a known one's; the share it covers, a percentage of its
    // zone's area (the building's without a zone), is the area it covers.
    {motor::kRendimientoACS, &EquipoRendimientoConstante::clase, "rendACSConocido"},
    {motor::kRendimientoCal, &EquipoRendimientoConstante::clase, "rendCalConocido"},
    {motor::kRendimientoRef, &EquipoRendimientoConstante::clase, "rendRefConocido"},
    {motor::kCoberturaACS, &EquipoGeneracion::clase, "supACS"},
    {motor::kCoberturaCal, &EquipoGeneracion::clase, "supCal"},
    {motor::kCoberturaRef, &EquipoGeneracion::clase, "supRef"},
    {motor::kPotenciaIluminacion, &IluminacionConocida::clase, "potenciaInstalada"},
    {motor::kConsumoEquipo, &EquipoElectricoGranTerciarioConocido::clase, "consumo"},
};
static_assert(std::size(kCamposLeidos) == motor::kNumLecturas, "a field for every number the rating reads");
constexpr bool enOrden() {
  for (std::size_t i = 0; i < std::size(kCamposLeidos); ++i)
    if (kCamposLeidos[i].lectura != static_cast<motor::Lectura>(i)) return false;
  return true;
}
static_assert(enOrden(), "the fields in the order of the readings");

const CampoLeido& campoLeido(motor::Lectura l) { return kCamposLeidos[l]; }

// Every reading of the record kind `registro` from the host record `r`, `quien()` naming it.
template <class Quien>
void comprobarLeidos(Registro registro, const Valor& r, const Quien& quien, Vacio vacio = Vacio::numero) {
  for (const CampoLeido& c : kCamposLeidos)
    if (motor::lugarLeido(c.lectura).registro == registro)
      if (const Valor* v = motor::valorLeido(r, c.lectura)) comprobarLeido(quien, c.clase(), c.campo, *v, vacio);
}

// A host opening's glass U, once its field takes it, held to the bounds of the opening's kind by its
// frame share.
template <class Quien>
void comprobarVidrioPorTipo(const Quien& quien, const Valor& u, const Valor& porcentajeMarco) {
  const auto x = comun::formato::numeroHostFinito(u);
  if (!x) return;
  if (const std::string motivo = motivoUVidrio(*x, comun::formato::numeroHostFinito(porcentajeMarco)); !motivo.empty())
    throw comun::ErrorComplemento(
        modelosBase::lineaRechazo(quien(), etiqueta(HuecoConocido::clase(), "UvidrioConocido"), motivo));
}

// The length, height and multiplier of an element or an opening of `clase`, where the host gives them
// (none or an empty text gives none, and the area stands): a text that spells no number would be passed
// over by the add-on's reading and lost at its save.
template <class Quien>
void comprobarDimensiones(const Quien& quien, const modelosBase::Clase& clase, const Valor& longitud, const Valor& altura,
                          const Valor& multiplicador) {
  for (const auto& [campo, v] : {std::pair<const char*, const Valor&>{"longitud", longitud}, {"altura", altura},
                                 {"multiplicador", multiplicador}})
    if (!v.esNada()) comprobarLeido(quien, clase, campo, v, Vacio::ninguno);
}

using Listado = tesk::filas::ListadoEnvolvente;

// The U of an opaque element, `u` W/m²K, is at least the least of any built one, but for a party wall:
// the other building on its other side takes no heat, and the host writes its U as none, 0.
template <class Quien>
void comprobarUOpaca(const Quien& quien, const Valor& u, const Valor& contacto) {
  const auto x = comun::formato::numeroHostFinito(u);
  if (!x || *x >= comun::limites::kTransmitanciaOpacoMinima || textoUnicode(contacto) == std::string("edificio")) return;
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(
      quien(), etiqueta(CerramientoConocido::clase(), "uConocida"),
      modelosBase::motivoRechazo({modelosBase::Rechazo::Motivo::Menor, comun::limites::kTransmitanciaOpacoMinima,
                                  comun::limites::kRazonTransmitanciaOpacoMinima})));
}

void numerosEnvolvente(const Valor& env) {
  using Fila = tesk::filas::Cerramiento;
  for (const Valor& a : elementos(item(env, Listado::kCerramientos))) {
    const auto quien = [&] { return delHost(comun::_N("Cerramiento"), item(a, Fila::kNombre)); };
    comprobarLeidos(Registro::cerramiento, a, quien);
    // A row too short to hold it is the import's to refuse.
    if (!a.esSecuencia() || a.tamano() < Fila::kPosiciones - 2) continue;
    comprobarLeido(quien, CerramientoConocido::clase(), "masaM2Conocida", a[Fila::kMasa]);
    const auto fin = [&](long posicion) -> const Valor& { return a[static_cast<long>(Fila::indice(posicion, a.tamano()))]; };
    comprobarUOpaca(quien, a[Fila::kU], fin(Fila::kContacto));
    comprobarDimensiones(quien, Cerramiento::clase(), fin(Fila::kLongitud), fin(Fila::kAltura), fin(Fila::kMultiplicador));
  }
  // Each attribute looked up where the previous opening had it, the next openings asked of memory ahead.
  std::vector<std::pair<tesk::AtributoHost, const CampoLeido*>> huecos;
  for (const CampoLeido& c : kCamposLeidos)
    if (const motor::LugarHost& l = motor::lugarLeido(c.lectura); l.registro == Registro::hueco)
      huecos.emplace_back(tesk::AtributoHost(l.atributo), &c);
  tesk::AtributoHost descripcion("descripcion"), uVidrio(motor::lugarLeido(motor::kUVidrio).atributo),
      porcentajeMarco(motor::lugarLeido(motor::kPorcentajeMarco).atributo), longitud("longitud"), altura("altura"),
      multiplicador("multiplicador");
  const comun::Lista& listaHuecos = elementos(item(env, Listado::kHuecos));
  for (std::size_t i = 0; i < listaHuecos.size(); ++i) {
    tesk::anticiparObjetosHost(listaHuecos, i);
    const Valor& h = listaHuecos[i];
    if (!h.esObjetoHost()) continue;  // the rating reports it
    const auto valor = [&](tesk::AtributoHost& a) -> const Valor& {
      static const Valor ninguno;
      const Valor* v = a.siLoTiene(h);
      return v ? *v : ninguno;
    };
    const auto quien = [&] { return delHost(comun::_N("Hueco"), valor(descripcion)); };
    for (auto& [atributoHost, c] : huecos)
      if (const Valor* v = atributoHost.siLoTiene(h)) comprobarLeido(quien, c->clase(), c->campo, *v);
    comprobarVidrioPorTipo(quien, valor(uVidrio), valor(porcentajeMarco));
    comprobarDimensiones(quien, Hueco::clase(), valor(longitud), valor(altura), valor(multiplicador));
  }
  for (const Valor& p : elementos(item(env, Listado::kPuentesTermicos)))
    comprobarLeidos(Registro::puenteTermico, p, [&] {
      return delHost(comun::_N("Puente térmico"), item(p, tesk::filas::PuenteTermico::kNombre));
    });
  for (const Valor& z : elementos(item(env, Listado::kZonas)))
    if (z.esObjetoHost())
      comprobarLeidos(Registro::zona, z, [&] {
        const Valor* nombre = z.objetoHost().atributos.buscar(Valor::bytes("nombre"));
        return delHost(comun::_N("Zona"), nombre ? *nombre : Valor());
      });
}

void numerosContribuciones(const Valor& instalaciones) {
  using C = tesk::filas::Contribucion;
  for (const Valor& c : elementos(item(instalaciones, tesk::filas::ListadoInstalaciones::kContribuciones))) {
    const auto quien = [&] { return delHost(comun::_N("Contribución energética"), item(c, C::kNombre)); };
    comprobarLeidos(Registro::contribucion, c, quien, Vacio::ninguno);
    comprobar(quien, ContribucionEnergetica::clase(), "energiaConsumida",
              item(item(c, C::kEnergias), C::kEnergiaConsumida));
  }
}

// The lighting (list 7) and the fans, pumps and cooling towers (lists 9 to 11) of a large tertiary
// building.
void numerosGranTerciario(const Valor& instalaciones) {
  using L = tesk::filas::ListadoInstalaciones;
  const std::tuple<long, Registro, const char*> listas[] = {
      {L::kIluminacion, Registro::iluminacion, comun::_N("Iluminación")},
      {L::kVentiladores, Registro::equipoGranTerciario, comun::_N("Ventilador")},
      {L::kBombas, Registro::equipoGranTerciario, comun::_N("Bomba")},
      {L::kTorresRefrigeracion, Registro::equipoGranTerciario, comun::_N("Torre de refrigeración")}};
  for (const auto& [lista, registro, clase] : listas)
    for (const Valor& e : elementos(item(instalaciones, lista)))
      comprobarLeidos(registro, e, [&e, nombreClase = clase] {
        return delHost(nombreClase, item(e, tesk::filas::EquipoTerciario::kNombre));
      });
}

// The finite number of a host value, if it is one.
std::optional<double> finito(const Valor& v) {
  return comun::formato::numeroHostFinito(v);
}

// The generators of lists 0 to 5: the seasonal efficiency and the covered share of each service their
// list serves, the share held as the area it covers of the generator's zone (by its name, the last item),
// or of the building's floor without one, as the rating reads it.
void numerosGeneradores(const Valor& datosGen, const Valor& envolvente, const Valor& instalaciones) {
  std::map<std::string, double> areasZonas;
  for (const Valor& z : elementos(item(envolvente, Listado::kZonas)))
    if (z.esObjetoHost())
      if (const Valor* s = motor::valorLeido(z, motor::kSuperficieZona))
        if (const auto x = finito(*s)) {
          const Valor* nombre = z.objetoHost().atributos.buscar(Valor::bytes("nombre"));
          areasZonas[claveDe(nombre ? *nombre : Valor())] = *x;
        }
  const std::optional<double> superficie = finito(item(datosGen, tesk::filas::DatosGenerales::kSuperficie));
  using Fila = tesk::filas::Generador;
  for (std::size_t lista = 0; lista < tesk::filas::ListadoInstalaciones::kListasGeneradores; ++lista)
    for (const Valor& g : elementos(item(instalaciones, static_cast<long>(lista)))) {
      const auto quien = [&] { return delHost(comun::_N("Generador"), item(g, Fila::kNombre)); };
      const std::optional<double> referencia = [&]() -> std::optional<double> {
        if (g.esSecuencia() && g.tamano() > 0)
          if (const auto z = areasZonas.find(claveDe(g[Fila::kZona])); z != areasZonas.end())
            return z->second;
        return superficie;
      }();
      for (int s = motor::kACS; s <= motor::kRef; ++s) {
        if (!motor::listaSirve(lista, s)) continue;
        const CampoLeido& rendimiento = campoLeido(motor::deServicio(motor::kRendimientoACS, s));
        if (const Valor* v = motor::valorLeido(g, rendimiento.lectura)) {
          comprobarLeido(quien, rendimiento.clase(), rendimiento.campo, *v);
          // Held then to the bounds of the generator's kind.
          if (const auto x = finito(*v))
            if (const std::string motivo = comun::limites::motivoRendimiento(*x, claveDe(item(g, Fila::kTipoEquipo)),
                                                                           claveDe(item(g, Fila::kCombustible)));
                !motivo.empty())
              throw comun::ErrorComplemento(
                  modelosBase::lineaRechazo(quien(), etiqueta(rendimiento.clase(), rendimiento.campo), motivo));
        }
        const CampoLeido& cobertura = campoLeido(motor::deServicio(motor::kCoberturaACS, s));
        const Valor* v = motor::valorLeido(g, cobertura.lectura);
        if (!v) continue;
        const auto x = numeroLeido(quien, cobertura.clase(), cobertura.campo, *v);
        if (!referencia) continue;
        // A subnormal share stays as it is: its area would round it away.
        const bool subnormal = x && *x != 0.0 && std::abs(*x) < DBL_MIN;
        const std::optional<double> area = x && !subnormal ? std::optional<double>(*x / 100.0 * *referencia) : x;
        const auto quienCubre = [&] {
          return quien() + " (" + comun::formato::textoFlotante(*x) + " % de " +
                 comun::formato::textoFlotante(*referencia) + " m²)";
        };
        comprobarNumero(quienCubre, cobertura.clase(), cobertura.campo, area);
        // A generator covers at most the whole area it serves.
        if (area && *area > *referencia * (1.0 + 1e-12))
          throw comun::ErrorComplemento(modelosBase::lineaRechazo(
              quienCubre(), etiqueta(cobertura.clase(), cobertura.campo),
              modelosBase::motivoRechazo({modelosBase::Rechazo::Motivo::Mayor, *referencia})));
      }
    }
}

// The host's cost table (item 2 of its economic-analysis data): each row's service life, investment and
// yearly upkeep, read as every other host number (an empty text is none: no price typed) and held to the
// range of the measure's field that takes it.
void numerosCostes(const Valor& datosAnalisis) {
  using F = tesk::filas::FilaCoste;
  for (const Valor& fila : elementos(item(datosAnalisis, tesk::filas::DatosAnalisis::kCostesMedidas))) {
    const auto quien = [&] {
      return comun::traducidoCon("Coste de la medida {} del conjunto {} del host",
                                 {comun::valorMostrado(item(fila, F::kMedida)), comun::valorMostrado(item(fila, F::kConjunto))});
    };
    for (const auto& [posicion, campo] : {std::pair{F::kVidaUtil, "vidaUtil"}, std::pair{F::kInversion, "inversion"},
                                          std::pair{F::kMantenimiento, "costeMantenimiento"}})
      comprobarLeido(quien, MedidaMejora::clase(), campo, item(fila, posicion), Vacio::ninguno);
  }
}

}  // namespace

void comprobarNumerosDatosGenerales(const Valor& datosGen) {
  const auto quien = [](long i) {
    return [i] { return comun::traducidoCon("Datos generales del host, posición {}", {std::to_string(i)}); };
  };
  for (const CampoLeido& c : kCamposLeidos)
    if (const motor::LugarHost& l = motor::lugarLeido(c.lectura); l.registro == Registro::datosGenerales)
      comprobar(quien(l.ruta[0]), c.clase(), c.campo, item(datosGen, l.ruta[0]));
  // The storeys, which the rating does not read, as the project holds them.
  constexpr long kPlantas = tesk::filas::DatosGenerales::kPlantas;
  comprobar(quien(kPlantas), claseProyecto(), "numeroPlantas", item(datosGen, kPlantas));
}

void comprobarNumerosParaCalificar(const Tesk& puente) {
  comprobarNumerosDatosGenerales(puente.datosGen);
  numerosEnvolvente(puente.datosEnvolvente);
  numerosContribuciones(puente.datosInstalaciones);
  numerosGranTerciario(puente.datosInstalaciones);
  numerosGeneradores(puente.datosGen, puente.datosEnvolvente, puente.datosInstalaciones);
}

void comprobarEdificioHost(const Tesk& puente) {
  comprobarNumerosParaCalificar(puente);
  comprobarTextosHost(puente);
  try {
    // What the reading takes does not depend on the building's use.
    motor::comprobarEdificio({puente.datosGen, puente.datosEnvolvente, puente.datosInstalaciones, false});
  } catch (const motor::DatosNoValidos& e) {
    throw comun::ErrorComplemento(Tesk::noCalificable(e.what()));
  }
  comprobarDevolucion(puente);
  // Then the host's measure sets: their cost rows, and each set as the add-on reads it.
  numerosCostes(puente.datosAnalisis);
  comprobarConjuntosHost(puente);
}

void comprobarEdificioAbierto() {
  const auto puente = Tesk::crear();
  puente->importarDeAplicacion();
  try {
    comprobarEdificioHost(*puente);
  } catch (...) {
    puente->delete_();
    throw;
  }
  puente->delete_();
}

}  // namespace interfazTesk
