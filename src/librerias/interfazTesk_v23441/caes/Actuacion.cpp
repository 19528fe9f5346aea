/*
 * Creates the energy-saving sheets of an action and submits them to the server. The calculation
 * collects the changes of the measure set, selects the sheet classes and links a new sheet to the
 * action for each one. The submission gathers project, profile and owner data, posts one request
 * per sheet and writes the returned price and saving into that sheet. The totals are then summed
 * from the sheets. The clock and the server link sit in replaceable holders shared by the whole
 * process.
 */
#include "librerias/interfazTesk_v23441/caes/Actuacion.h"

#include <cmath>
#include <ctime>
#include <cstdio>
#include <utility>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/caes/PropietarioAhorro.h"
#include "librerias/interfazTesk_v23441/caes/ajustesEnlace.h"
#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"
#include "librerias/interfazTesk_v23441/caes/models.h"
#include "librerias/interfazTesk_v23441/caes/seleccionFichas.h"
#include "librerias/interfazTesk_v23441/caes/textoJson.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::caes {

using comun::Valor;
using namespace modelosBase;

namespace {

// The C library counts years from 1900 and months from 0, hence the additions: 124 and 0 become
// 2024 and 1.
comun::FechaHora horaLocal() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {.anno = tm.tm_year + 1900, .mes = tm.tm_mon + 1, .dia = tm.tm_mday,
          .hora = tm.tm_hour, .minuto = tm.tm_min, .segundo = tm.tm_sec};
}

// The one clock in use, starting as the local time; crear reads it and ponerReloj swaps it.
Reloj& reloj() {
  static Reloj r = horaLocal;
  return r;
}

EnlaceCaes enlacePorDefecto() {
  return {.tokenCuentaServicio = enlaceRemoto::tokenCuentaServicio,
          .postCreacionActuacionCae = [](const enlaceRemoto::OpcionesPostCreacion& o) {
            return enlaceRemoto::postCreacionActuacionCae(o);
          }};
}

EnlaceCaes& enlace() {
  static EnlaceCaes e = enlacePorDefecto();
  return e;
}

// Gives text such as "2024-03-05 09:07:00". A value that is not a date throws an error with the
// label of the field.
std::string textoFecha(const modelosBase::Model& actuacion, const Valor& v, const char* campo) {
  if (!v.esFecha())
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(comun::traducido("Actuación"),
                                                            modelosBase::etiquetaDeCampo(actuacion.claseModelo(), campo),
                                                            comun::traducido("falta la fecha")));
  const auto& f = v.fecha();
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", f.anno, f.mes, f.dia, f.hora, f.minuto, f.segundo);
  return b;
}

// A dash is the mark that conexionServidorCaes leaves as the saving of a sheet the server answered
// with an error.
bool esRechazo(const Valor& v) { return v.esTexto() && v.texto() == "-"; }

}  // namespace

// Returns the former clock so that the caller can put it back; an empty function restores the
// local time.
Reloj ponerReloj(Reloj nuevo) {
  Reloj anterior = std::move(reloj());
  reloj() = nuevo ? std::move(nuevo) : Reloj(horaLocal);
  return anterior;
}

EnlaceCaes ponerEnlaceCaes(EnlaceCaes nuevo) {
  EnlaceCaes anterior = std::move(enlace());
  // Both functions are needed: if either is empty, the whole default link is installed, not a
  // mixture.
  enlace() = nuevo.postCreacionActuacionCae && nuevo.tokenCuentaServicio ? std::move(nuevo) : enlacePorDefecto();
  return anterior;
}

// The class description is built once, at the first call. The one-to-one field lets a measure set
// reach its action under the name "actuacion".
const Clase& Actuacion::clase() {
  static const Clase c(Clase::Tipo<Actuacion>{}, "Actuacion", {&Model::clase()}, [](Clase& c) {
    using A = Actuacion;
    c.registroPropio()
        .campo("conjunto", &A::conjunto, OneToOneField<ConjuntoMedidaMejora>().related_name("actuacion"))
        .campo("fechaInicio", &A::fechaInicio, DateField().verbose_name("Fecha inicio de la actuación"))
        .campo("fechaFin", &A::fechaFin, DateField().verbose_name("Fecha realización"))
        .campo("idEnServidor", &A::idEnServidor,
               FloatField().verbose_name("Id con el que se ha creado en el servidor. Si no se ha creado da False"));
  });
  return c;
}

std::shared_ptr<Actuacion> Actuacion::crear() {
  auto a = nuevo<Actuacion>();
  // The clock is read once, so both dates start exactly equal.
  const comun::FechaHora ahora = reloj()();
  a->fechaInicio = Valor(ahora);
  a->fechaFin = Valor(ahora);
  return a;
}

// The sheets are found through the link that each one holds to this action, which crearFichas
// sets.
std::vector<std::shared_ptr<Ficha>> Actuacion::fichas() const { return inversos<Ficha>("fichas"); }

void Actuacion::calculo() {
  const auto c = conjunto.get();
  if (!c || !c->proyecto) throw comun::ErrorComplemento("La actuación no tiene conjunto de medidas con proyecto");
  const Valor& programa = camposDe(proyectoDe(c->proyecto)).programa;
  // Only the exact text "Residencial" takes the residential path; any other value, even one that
  // is not text, goes to the tertiary one.
  if (programa.esTexto() && programa.texto() == "Residencial") calculoResidencial();
  else calculoTerciario();
}

void Actuacion::calculoResidencial() { crearFichas(true); }
void Actuacion::calculoTerciario() { crearFichas(false); }

void Actuacion::crearFichas(bool residencial) {
  const auto c = conjunto.get();
  if (!c) throw comun::ErrorComplemento("La actuación no tiene conjunto de medidas");
  const CambiosConjunto cambios = recogerCambios(*c);
  // Needs the action to be owned by a shared_ptr already, as one made by crear is.
  const auto esta = std::static_pointer_cast<Actuacion>(shared_from_this());
  // The renovated envelope percentage is passed as a function, so it is worked out only if the
  // selection calls it.
  for (const std::string_view clase :
       fichasSeleccionadas(residencial, cambios, [&] { return c->porcentaje_envolvente_rehabilitada(); })) {
    const auto caeFicha = crearFicha(clase);
    // The link is set before the parameters are gathered, so the sheet can already reach its
    // action and project.
    caeFicha->actuacion = esta;
    caeFicha->get_parametros_calculo();
  }
}

// Walks from the action to its measure set, project and administrative data, and throws a specific
// message at the first missing link.
Valor Actuacion::get_dict_datos() const {
  const auto c = conjunto.get();
  if (!c) throw comun::ErrorComplemento("La actuación no tiene conjunto de medidas");
  if (!c->proyecto)
    throw comun::ErrorComplemento("El conjunto «" + c->nombre.str() + "» de la actuación no tiene proyecto");
  const Proyecto& p = proyectoDe(c->proyecto);
  const auto admin = comoModelo(p).inversoUnico<DatosAdministrativos>("datosAdministrativos");
  if (!admin) throw comun::ErrorComplemento("El proyecto de la actuación no tiene datos administrativos");
  const Valor& referencias = admin->listadoReferenciasCatastrales;
  // The first reference is the one sent, so an empty list has to be refused before front() is
  // called.
  if (!referencias.esSecuencia() || referencias.tamano() == 0)
    throw comun::ErrorComplemento("El proyecto de la actuación no tiene referencia catastral");
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("nombre"), admin->nombre);
  d.dicc().asignar(Valor("referenciaCatastral"), referencias.elementos().front());
  d.dicc().asignar(Valor("direccion"), admin->direccion);
  d.dicc().asignar(Valor("provincia"), camposDe(p).provincia);
  d.dicc().asignar(Valor("utmX"), Valor(1));
  d.dicc().asignar(Valor("utmY"), Valor(1));
  d.dicc().asignar(Valor("utmUso"), Valor(30));
  d.dicc().asignar(Valor("zonaClimatica"), camposDe(p).HE1);
  d.dicc().asignar(Valor("fechaInicio"), Valor(textoFecha(*this, fechaInicio, "fechaInicio")));
  // The key "fecha" carries the end date, not the current one.
  d.dicc().asignar(Valor("fecha"), Valor(textoFecha(*this, fechaFin, "fechaFin")));
  return d;
}

// Profile built from the link settings, used when the caller gives none, an empty one or one that
// is not a dictionary.
Valor perfilPorDefecto() {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("username"), Valor(ajustes.usuarioServicio()));
  d.dicc().asignar(Valor("first_name"), Valor(ajustes.perfilNombre()));
  d.dicc().asignar(Valor("last_name"), Valor(ajustes.perfilApellidos()));
  d.dicc().asignar(Valor("id"), Valor(static_cast<std::int64_t>(ajustes.perfilId())));
  d.dicc().asignar(Valor("email"), Valor(ajustes.perfilEmail()));
  return d;
}

namespace {

// Turns a value into JSON text and, if that fails, throws again with the sheet and field, which
// the converter's own message is not given.
std::string jsonDeFicha(const Ficha& ficha, const Valor& v, const char* campo) {
  try {
    return textoJson(v);
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: el campo «{}» no se puede enviar: {}", {ficha.nombreMostrado(), campo, e.what()}));
  }
}

// A finite number of a reply; ErrorComplemento naming the sheet and the key otherwise.
Valor numeroDeRespuesta(const Ficha& ficha, const Valor& respuesta, const char* clave) {
  const Valor* v = respuesta.dicc().buscar(Valor(clave));
  // The pointer is tested first because the other checks read through it. A boolean is refused, so
  // true is not taken as 1.
  if (!v || !v->esNumero() || v->esBooleano() || !std::isfinite(v->numero()))
    throw comun::ErrorComplemento("La respuesta del servidor a la ficha " + ficha.codigo.str() + " no tiene un número en «" +
                                  clave + "»");
  return *v;
}

}  // namespace

// Returns the reply to the last sheet, or a dictionary with "errors" if there are no sheets. The
// sheets go one at a time: an exception at the third leaves the first two already sent and
// updated.
Valor Actuacion::conexionServidorCaes(const OpcionesConexionServidorCaes& opciones) {
  // Gathered before anything else, so an incomplete project or a missing date stops the submission
  // before any log-in.
  const Valor datosActuacion = get_dict_datos();
  const Valor perfil = opciones.profile && opciones.profile->esDiccionario() && !opciones.profile->dicc().vacio()
                           ? *opciones.profile
                           : perfilPorDefecto();
  const auto lista = fichas();
  if (lista.empty()) {
    Valor r = Valor::diccionario();
    r.dicc().asignar(Valor("errors"), Valor("No hay ficha estandard para esta actuación"));
    return r;
  }
  // The owner is the base project's, the same for every sheet: missing, nothing is sent.
  std::shared_ptr<PropietarioAhorro> duenno;
  if (opciones.aceptado) {
    // The measure set and its project need no test here, because get_dict_datos has already thrown
    // if either is missing.
    duenno = comoModelo(proyectoDe(conjunto->proyecto)).inversoUnico<PropietarioAhorro>("propietarioAhorro");
    if (!duenno)
      throw comun::ErrorComplemento(comun::traducidoCon(
          "{}: el proyecto no tiene propietario del ahorro y la actuación está aceptada", {lista.front()->nombreMostrado()}));
  }
  // One log-in for the whole submission: a refused one throws before any sheet is sent.
  const std::string token = opciones.token ? *opciones.token : enlace().tokenCuentaServicio();

  Valor ultima;
  for (const auto& ficha : lista) {
    Valor campos = Valor::diccionario();
    auto& dicc = campos.dicc();
    dicc.asignar(Valor("profile"), Valor(jsonDeFicha(*ficha, perfil, "profile")));
    dicc.asignar(Valor("proyecto"), Valor(jsonDeFicha(*ficha, datosActuacion, "proyecto")));
    dicc.asignar(Valor("ficha"), Valor(jsonDeFicha(*ficha, ficha->get_dict_datos(), "ficha")));
    // An empty JSON object is sent for the owner when the action is not accepted, and for the
    // representative also when the owner has none.
    std::string propietario = "{}", representante = "{}";
    if (duenno) {
      propietario = jsonDeFicha(*ficha, duenno->get_dict_datos(), "propietarioAhorro");
      if (const auto r = duenno->inversoUnico<RepresentanteAhorro>("representante"))
        representante = jsonDeFicha(*ficha, r->get_dict_datos(), "representante");
    }
    dicc.asignar(Valor("propietarioAhorro"), Valor(propietario));
    dicc.asignar(Valor("representante"), Valor(representante));
    dicc.asignar(Valor("aceptado"), Valor(opciones.aceptado));

    const Valor respuesta = enlace().postCreacionActuacionCae(
        {.dicc = dicc, .token = token, .file = opciones.rutaInforme});
    if (!respuesta.esDiccionario())
      throw comun::ErrorComplemento("La respuesta del servidor a la ficha " + ficha->codigo.str() +
                                    " no es un objeto JSON");
    // An error reply does not stop the submission: the sheet gets price 0 and a dash as its
    // saving, and the next one is sent.
    if (const Valor* error = respuesta.dicc().buscar(Valor("error"))) {
      escribirDiagnostico("Error en la respuesta del servidor: " + (error->esTexto() ? error->texto() : error->str()));
      ficha->preciokWh = Valor(0);
      ficha->ahorroEnergetico = Valor("-");
      ultima = respuesta;
      continue;
    }
    // Both numbers are checked before either is stored, so a malformed reply leaves the sheet as
    // it was.
    const Valor precio = numeroDeRespuesta(*ficha, respuesta, "precioCAEkWh");
    const Valor ahorro = numeroDeRespuesta(*ficha, respuesta, "ahorroEnergetico");
    ficha->preciokWh = precio;
    ficha->ahorroEnergetico = ahorro;
    ultima = respuesta;
  }
  return ultima;
}

// Sheets marked with a dash are skipped, since it is not a number: 1200, "-" and 300 add up to
// 1500.
double Actuacion::ahorroEnergetico() const {
  double suma = 0.0;
  for (const auto& f : fichas())
    if (!esRechazo(f->ahorroEnergetico)) suma += f->ahorroEnergetico.numero();
  return suma;
}

double Actuacion::ahorroEconomico() const {
  double suma = 0.0;
  for (const auto& f : fichas()) {
    const Valor e = f->ahorroEconomico();
    // A sheet whose economic saving is an empty text adds nothing to the total.
    if (!(e.esTexto() && e.texto().empty())) suma += e.numero();
  }
  return suma;
}

}  // namespace interfazTesk::caes
