/*
 * Declares the fields and checks of the building's general data and carries them to and from the
 * host's positional list. Import verifies the whole list before it copies the record's own
 * positions. Export draws on three sources: the record, the fields of its project, and the
 * project's error dictionary, which decides which values go out blank. Along the way it can also
 * rewrite the project's climate zones, so exporting is not a read-only operation.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/datosGenerales.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;
namespace listadosWeb = tesk::Calculos::listadosWeb;

// The description is built once, on the first call, and shared by all records. The validators
// below look fields up by these same names, so a renamed field must be renamed there too.
const Clase& DatosGenerales::clase() {
  static const Clase c(Clase::Tipo<DatosGenerales>{}, "DatosGenerales", {&Model::clase()}, [](Clase& c) {
    using D = DatosGenerales;
    // The upper bound of q50 is the largest air-change rate times the largest volume, in m³/h,
    // divided by 3.6 to give l/s: 360 m³/h are 100 l/s.
    c.registroPropio()
        .campo("proyecto", &D::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("datosGenerales"))
        .campo("normativaVigente", &D::normativaVigente,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(listadosWeb::normativaVigente()))
                   .verbose_name("Normativa vigente en el momento de construcción del edificio"))
        .campo("masaParticiones", &D::masaParticiones,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(listadosWeb::listadoMasas()))
                   .verbose_name("Masa de las particiones internas"))
        .campo("blowerDoorTestCheck", &D::blowerDoorTestCheck,
               BooleanField().default_(false).verbose_name("Se ha ensayado la estanqueidad del edificio"))
        // l/s: as the caudal of AirePrimario
        .campo("blowerDoorTestQ50", &D::blowerDoorTestQ50,
               FloatField()
                   .max(comun::limites::kRenovaciones * comun::limites::kSuperficie * comun::limites::kAlturaLibre / 3.6)
                   .default_(0.0)
                   .min(0.0)
                   .verbose_name("Ensayo Blower door test - q50 (l/s)"))
        .campo("blowerDoorTestN", &D::blowerDoorTestN,
               FloatField().default_(0.0).min(0.0).max(comun::limites::kRenovaciones).verbose_name("n"))
        .campo("imagen", &D::imagen, CharField().verbose_name("Imagen del edificio"))
        .campo("plano", &D::plano, CharField().verbose_name("Plano de situación del edificio"))
        .campo("anyoConstruccion", &D::anyoConstruccion, CharField().required().verbose_name("Año de construcción"))
        .campo("extrapeninsular", &D::extrapeninsular,
               BooleanField().default_(false).verbose_name("¿Es un emplazamiento situado fuera de la península?"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk)
        .validador("imagen", &D::validador_imagen)
        .validador("plano", &D::validador_plano)
        .validador("blowerDoorTestQ50", &D::validador_blowerDoorTestQ50)
        .validador("blowerDoorTestN", &D::validador_blowerDoorTestN);
  });
  return c;
}

// Only an absent argument brings in the blank list; a Valor that holds none counts as given and is
// kept.
std::shared_ptr<DatosGenerales> DatosGenerales::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosGenerales>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

std::vector<std::string> DatosGenerales::erroresArchivo(std::string_view campo, const Valor& valor,
                                                       const OpcionesValidacion& opciones) {
  // An option under the field's name overrides the declaration in both directions: "required"
  // makes the field compulsory, and any other text makes it optional even if it was declared
  // required.
  const auto opcion = opciones.find(campo);
  const bool requerido =
      opcion != opciones.end() ? opcion->second == "required" : getInstanciaDescriptor(campo).required();
  if (requerido && (valor.esNada() || valor == Valor(""))) return {"El campo es obligatorio"};
  return {};
}

std::vector<std::string> DatosGenerales::erroresEnsayo(std::string_view campo, const Valor& valor) {
  // Import leaves q50 and n as none when no test was made, so they must not reach the type check
  // in that case.
  if (!blowerDoorTestCheck.verdad()) return {};
  // The type is settled first, so the declared limits are only ever applied to a number.
  if (!valor.esEnteroOFlotante()) return {"El campo debe ser flotante"};
  return getListaErroresDeDescriptor(campo);
}

std::vector<std::string> DatosGenerales::validador_imagen(const OpcionesValidacion& opciones) {
  return erroresArchivo("imagen", imagen, opciones);
}

std::vector<std::string> DatosGenerales::validador_plano(const OpcionesValidacion& opciones) {
  return erroresArchivo("plano", plano, opciones);
}

std::vector<std::string> DatosGenerales::validador_blowerDoorTestQ50(const OpcionesValidacion&) {
  return erroresEnsayo("blowerDoorTestQ50", blowerDoorTestQ50);
}

std::vector<std::string> DatosGenerales::validador_blowerDoorTestN(const OpcionesValidacion&) {
  return erroresEnsayo("blowerDoorTestN", blowerDoorTestN);
}

void DatosGenerales::comprobarListaHost(const Valor& datos) {
  using G = tesk::filas::DatosGenerales;
  // The length comes first because the positions below are indexed directly.
  comprobarLista(datos, G::kPosiciones, comun::_N("Datos generales del host"));
  // importarDeTesk copies none of these five positions, yet a bad number in one of them still
  // rejects the list.
  for (long i : {G::kSuperficie, G::kAlturaLibre, G::kPlantas, G::kConsumoACS, G::kVentilacion}) {
    const std::string que = comun::traducidoCon("Datos generales del host, posición {}", {std::to_string(i)});
    if (!valorFlotanteSiLoEs(datos[i], que))
      throw comun::ErrorComplemento(
          comun::traducidoCon("{}: no es un número con punto decimal: {}", {que, comun::valorMostrado(datos[i])}));
  }
  // The conditions run in order, each protecting the next index. [false] passes, since q50 and n
  // are not needed; [true, 5.0] is refused because it ends before n.
  const Valor& ensayo = datos[G::kEnsayoEstanqueidad];
  if (!ensayo.esSecuencia() || ensayo.tamano() <= G::kEnsayoHecho ||
      (ensayo[G::kEnsayoHecho].verdad() && ensayo.tamano() <= G::kEnsayoN))
    throw comun::ErrorComplemento("Datos generales del host, posición " + std::to_string(G::kEnsayoEstanqueidad) +
                                  ": no es un ensayo de estanqueidad: " + comun::valorMostrado(ensayo));
}

void DatosGenerales::importarDeTesk() {
  // Must stay ahead of the assignments: a list that is refused then leaves the record as it was.
  comprobarListaHost(datosOriginalTesk);
  using G = tesk::filas::DatosGenerales;
  const Valor& d = datosOriginalTesk;
  const Valor& ensayo = d[G::kEnsayoEstanqueidad];
  normativaVigente = d[G::kNormativa];
  masaParticiones = d[G::kMasaParticiones];
  blowerDoorTestCheck = ensayo[G::kEnsayoHecho];
  // In a list such as [false] the two results do not exist, so they are read only after the flag
  // says the test was made.
  const bool ensayado = blowerDoorTestCheck.verdad();
  blowerDoorTestQ50 = ensayado ? ensayo[G::kEnsayoQ50] : Valor();
  blowerDoorTestN = ensayado ? ensayo[G::kEnsayoN] : Valor();
  extrapeninsular = d[G::kExtrapeninsular];
  imagen = d[G::kFoto];
  plano = d[G::kPlano];
  anyoConstruccion = d[G::kAnoConstruccion];
}

namespace {

// "{0:.2f}" of a number; any other value as it is.
Valor dosDecimales(const Valor& v) {
  // 85.5 becomes "85.50", while an empty text stays empty.
  return v.esNumero() ? Valor(comun::formato::conDecimales(v.numero(), 2)) : v;
}

// "{0}" of a number; any other value as it is.
Valor textoPorDefecto(const Valor& v) {
  if (v.esFlotante()) return Valor(comun::formato::textoFlotante(v.numero()));
  if (v.esEntero()) return Valor(v.str());
  return v;
}

// A test result: any number or point-decimal text with two decimals, anything else empty.
Valor resultadoEnsayo(const Valor& v) {
  // None ends up as an empty text here, which is how the results of a test not made are written
  // after an import. A text "4.5" gives "4.50".
  if (v.esBooleano() || !(v.esNumero() || v.esCadena())) return Valor("");
  try {
    return Valor(comun::formato::conDecimales(valorFlotante(v), 2));
  } catch (const comun::ErrorComplemento&) {
    return Valor("");
  }
}

}  // namespace

// The location has three outcomes: a province in error, a locality of the host's table, or any
// other locality. Each fills a different set of positions, and those left untouched keep the empty
// text they start with.
Valor DatosGenerales::exportarAAplicacionTesk() {
  Proyecto& edificio = proyectoDe(proyecto);
  // Taken once, before any zone is rewritten below, so it describes the project as it was when the
  // export began.
  const auto errores = comoModelo(edificio).getDiccErrores();
  // The members of p refer to the project's own fields, so assigning through them further down
  // changes the project itself.
  const auto p = camposDe(edificio);
  Valor provincia(""), localidad(""), otraLocalidad(""), zonaHE1(""), zonaHE4(""), zonaNBE("");
  if (tieneErrorEn(errores, "provincia")) {
    // Without a valid province the locality can only travel as free text, and the three zones stay
    // blank.
    otraLocalidad = p.localidad;
  } else {
    provincia = p.provincia;
    if (estaLocalidadEnListaDeTesk(edificio)) {
      localidad = p.localidad;
      // Province and locality must both match, as the same locality name may occur in more than
      // one province.
      const auto registro = LocalidadTesk::objects().get<LocalidadTesk>([&](const Model& m) {
        const auto& l = static_cast<const LocalidadTesk&>(m);
        return igualEnHost(l.provincia, provincia) && igualEnHost(l.nombre, localidad);
      });
      // If no record is found, the project's present zones are exported unchanged.
      if (registro) {
        p.HE1 = registro->HE1;
        p.HE4 = registro->HE4;
        p.NBE = registro->NBE;
      }
      zonaHE1 = p.HE1;
      zonaHE4 = p.HE4;
      zonaNBE = p.NBE;
    } else {
      if (!(p.localidad == Valor(""))) {
        // "Otro" takes the locality's position and the real name goes to kOtraLocalidad; an empty
        // locality leaves both blank.
        localidad = Valor("Otro");
        otraLocalidad = p.localidad;
      }
      if (!tieneErrorEn(errores, "HE1")) zonaHE1 = p.HE1;
      if (!tieneErrorEn(errores, "HE4")) zonaHE4 = p.HE4;
      // Here the NBE zone is derived from HE1 instead of being read from the project, so an HE1 in
      // error blanks both.
      if (!(zonaHE1 == Valor(""))) zonaNBE = instanciaClaseLocalizacionTesk().getCiudadRepresentativa(zonaHE1);
    }
  }
  using G = tesk::filas::DatosGenerales;
  const bool residencial = p.programa == Valor("Residencial");
  // The test goes out with three items whether or not it was made: a made test with q50 120 and n
  // 3.5 gives [true, "120.00", "3.50"].
  comun::Lista ensayo(G::kEnsayoN + 1);
  ensayo[G::kEnsayoHecho] = blowerDoorTestCheck;
  ensayo[G::kEnsayoQ50] = resultadoEnsayo(blowerDoorTestQ50);
  ensayo[G::kEnsayoN] = resultadoEnsayo(blowerDoorTestN);
  comun::Lista d(G::kPosiciones);
  d[G::kNormativa] = tieneErrorEn(errores, "normativaVigente") ? Valor("") : normativaVigente;
  // Building type and use profile trade places with kTipoOPerfil: a residential project puts its
  // type here and its profile there, any other programme the reverse.
  d[G::kTipoEdificio] = residencial ? p.tipoEdificio : p.perfilDeUso;
  d[G::kProvincia] = provincia;
  d[G::kLocalidad] = localidad;
  d[G::kZonaHE1] = zonaHE1;
  d[G::kZonaHE4] = zonaHE4;
  d[G::kSuperficie] = dosDecimales(p.superficie);
  d[G::kAlturaLibre] = dosDecimales(p.alturaMediaLibre);
  d[G::kPlantas] = textoPorDefecto(p.numeroPlantas);
  d[G::kConsumoACS] = dosDecimales(p.consumoDiarioACS);
  d[G::kMasaParticiones] = masaParticiones;
  d[G::kExtrapeninsular] = extrapeninsular;
  d[G::kOtraLocalidad] = otraLocalidad;
  d[G::kEnsayoEstanqueidad] = Valor::lista(std::move(ensayo));
  // A constant: no field feeds this position and import does not read it.
  d[G::kFija14] = Valor(false);
  d[G::kZonaNBE] = zonaNBE;
  d[G::kVentilacion] = dosDecimales(p.ventilacion);
  d[G::kFoto] = imagen;
  d[G::kPlano] = plano;
  d[G::kAnoConstruccion] = textoPorDefecto(anyoConstruccion);
  d[G::kTipoOPerfil] = residencial ? p.perfilDeUso : p.tipoEdificio;
  // The result is not stored in datosOriginalTesk, so a later import still reads the earlier list.
  return Valor::lista(std::move(d));
}

}  // namespace interfazTesk
