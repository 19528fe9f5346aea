#pragma once
// The host classes whose objects travel in the host's raw structures and project files, and small
// constructors that make them as ObjetoHost values.
//
// Attribute names are byte texts, as the host's runtime keeps them in an instance's dict.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "comun/Valor.h"
#include "comun/formatoPickle.h"

namespace tesk {

namespace modulos {
inline constexpr const char* kMedidasDeMejora = "MedidasDeMejora.objetoGrupoMejoras";
inline constexpr const char* kMenuCerramientos = "LibreriasTesk.menuCerramientos";
inline constexpr const char* kVentanaSubgrupo = "ventanaSubgrupo";
inline constexpr const char* kObjetosEnvolvente = "Envolvente.objetosEnvolvente";
inline constexpr const char* kDatosEdificio = "datosEdificio";
}  // namespace modulos

// Every host class the project-file reader may rebuild.
const comun::pickle::ClasesPermitidas& clasesHost();

// A new host object of that class with the given attributes, in order.
comun::Valor nuevoObjetoHost(std::string modulo, std::string clase,
                             std::initializer_list<std::pair<std::string_view, comun::Valor>> atributos = {});

// A new host object of the same module, class and stream form, with the same attributes (their values
// shared with the original's).
comun::Valor copiaObjetoHost(const comun::Valor& objeto);

// Attribute of a host object: set (a new name goes last) and read (a missing one throws).
void ponerAtributo(const comun::Valor& objeto, std::string_view nombre, comun::Valor valor);
const comun::Valor& atributo(const comun::Valor& objeto, std::string_view nombre);

// An opening (a host object) as a refusal names it: "Hueco «Ventanas salón»", "Hueco" when it has no
// description; in the window's language.
std::string huecoNombrado(const comun::Valor& hueco);

// One attribute read from many host objects of one class, each lookup starting where the previous
// object had it (comun::Diccionario::buscarTexto with a `pista`).
class AtributoHost {
public:
  explicit AtributoHost(std::string_view nombre) : nombre_(nombre) {}
  const comun::Valor& de(const comun::Valor& objeto);
  // The same, null when the object has no such attribute.
  const comun::Valor* siLoTiene(const comun::Valor& objeto);

private:
  std::string_view nombre_;
  std::size_t pista_ = 0;
};

// Asks the processor to start loading what reading the attributes of objects[i] will need a few steps
// on: the object some positions ahead, the attribute table of a nearer one (whose object was asked for
// earlier). Called at each step of a walk over more host objects than the caches hold, it lets the
// waits on memory overlap instead of coming one after another.
void anticiparObjetosHost(const comun::Lista& objetos, std::size_t i);

// Zone (ventanaSubgrupo.claseZona). Made with no arguments: an unnamed zone without area that hangs
// from the building.
struct DatosZona {
  comun::Valor nombre = comun::Valor("");
  comun::Valor superficie = comun::Valor("");
  comun::Valor raiz = comun::Valor("Edificio Objeto");
};
comun::Valor claseZona(const DatosZona& datos = {});

// Composition of an opaque element (LibreriasTesk.menuCerramientos.composicionCerramiento): name in
// cp1252 bytes, U of the layers alone (W/m²K), mass (kg/m²) and the host material records of its layers.
struct DatosComposicion {
  comun::Valor nombre = comun::Valor::bytes("");
  comun::Valor transmitancia = comun::Valor(0.0);
  comun::Valor peso = comun::Valor(0.0);
  comun::Valor materiales = comun::Valor::lista();
};
comun::Valor composicionCerramiento(const DatosComposicion& datos);

// Measure set (grupoMedidasMejora). `mejoras` by default: no envelope measure and the installations
// entry of a set without installations measure.
struct DatosGrupoMedidas {
  comun::Valor nombre = comun::Valor("");
  comun::Valor datosEdificioOriginal = comun::Valor();
  comun::Valor mejoras = mejorasVacias();
  comun::Valor caracteristicas = comun::Valor("");
  comun::Valor otrosDatos = comun::Valor("");
  static comun::Valor mejorasVacias();
};
comun::Valor grupoMedidasMejora(const DatosGrupoMedidas& datos);

// Whole-building set (mejoraEdificioCompleto): `mejoras` is the path of the project file of the
// improved building; made with a `fileName`, it is that file (rutaArchivoMejora), else `mejoras` as
// given (an object the host already holds).
struct DatosEdificioCompleto {
  comun::Valor nombre = comun::Valor("");
  comun::Valor datosEdificioOriginal = comun::Valor();
  comun::Valor mejoras = comun::Valor("");
  comun::Valor caracteristicas = comun::Valor("");
  comun::Valor otrosDatos = comun::Valor("");
  comun::Valor fileName = comun::Valor("");
};
comun::Valor mejoraEdificioCompleto(const DatosEdificioCompleto& datos);
// Where the host keeps a whole-building file: an absolute path (a file the user chose, a drive path
// too) as given; a relative one (backslash or "/" between folders) inside the folder of the project
// open in the main window, or the documents folder when none is open. An empty name, or a relative
// one that leaves that folder, throws ErrorComplemento.
comun::Valor rutaArchivoMejora(const comun::Valor& fileName);

// Openings (Envolvente.objetosEnvolvente): made from a 26-item `datosHueco` list, of which the object
// takes its solar-control flag and list (positions 11 and 12); `__tipo__` names the class. The other
// named attributes are set afterwards by whoever fills it.
comun::Valor datosHuecoVacio();
comun::Valor huecoConocidas(comun::Valor datosHueco = datosHuecoVacio());
comun::Valor huecoEstimadas(comun::Valor datosHueco = datosHuecoVacio());
// Class test against HuecoEstimadas: HuecoConocidas derives from it, so a known object passes too
// and is updated in place like an estimated one.
bool esHuecoEstimadas(const comun::Valor& objeto);
// Re-classes an opening object in place into HuecoConocidas (class and `__tipo__`); every other
// attribute stays.
void convertirEnHuecoConocidas(const comun::Valor& objeto);
// Of a known object: the overall U of the opening by EN ISO 10077-1 from its known glazing and frame
// U and its frame share, area-weighted without the glazing-edge term, stored as `UHueco` (W/m²K). An
// empty glazing U (frame share 100) counts as 0. A value that is no number throws.
void calculoPropiedadesTermicas(const comun::Valor& huecoConocidas);

// The 25-item solar-control list of an opening without devices.
comun::Valor proteccionSolarVacia();

}  // namespace tesk
