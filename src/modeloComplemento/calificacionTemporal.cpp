#include "modeloComplemento/calificacionTemporal.h"

#include <cmath>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"

namespace externos::calificacionTemporal {

using comun::_N;
using comun::Valor;

namespace {

struct Palabras {
  std::string_view clave;
  const char* texto;  // a Spanish source text, looked up when shown
};

// The words of the key `clave` in `tabla`, translated; empty when it has none.
template <std::size_t N>
std::string palabrasDe(const Palabras (&tabla)[N], std::string_view clave) {
  for (const Palabras& p : tabla)
    if (p.clave == clave) return comun::traducido(p.texto);
  return {};
}

constexpr Palabras kIndicadores[] = {{"enPrimNoRen", _N("consumo de energía primaria no renovable")},
                                     {"emisiones", _N("emisiones de CO₂")},
                                     {"ddaBrutaCal", _N("demanda de calefacción")},
                                     {"ddaBrutaRef", _N("demanda de refrigeración")}};
constexpr Palabras kServicios[] = {
    {"ACS", _N("agua caliente sanitaria")}, {"Cal", _N("calefacción")}, {"Ref", _N("refrigeración")}};
constexpr Palabras kCombustibles[] = {{"GasNatural", _N("gas natural")},   {"Gasoil", _N("gasóleo")},
                                      {"Electricidad", _N("electricidad")}, {"GLP", _N("GLP")},
                                      {"Carbon", _N("carbón")},             {"Biocarburante", _N("biocarburante")},
                                      {"BiomasaNoDens", _N("biomasa")},     {"BiomasaDens", _N("biomasa densificada")}};

// A result of the host's rating in words: "consumo de energía primaria no renovable", its limit
// between two letters, the final energy of a service (of a carrier), the electricity generated.
std::string etiquetaResultado(std::string_view campo) {
  if (const auto l = campo.find("_limite"); l != std::string_view::npos && campo.size() == l + 9) {
    const std::string indicador = etiquetaResultado(campo.substr(0, l));
    return comun::traducidoCon("{}, límite entre las letras {} y {}",
                               {indicador, campo.substr(l + 7, 1), campo.substr(l + 8, 1)});
  }
  if (std::string r = palabrasDe(kIndicadores, campo); !r.empty()) return r;
  if (campo == "enFinalContrib_Electricidad") return comun::traducido("electricidad generada");
  if (campo.starts_with("enFinal")) {
    campo.remove_prefix(7);
    const auto raya = campo.find('_');
    const std::string servicio = palabrasDe(kServicios, campo.substr(0, raya));
    if (!servicio.empty() && raya == std::string_view::npos)
      return comun::traducidoCon("energía final de {}", {servicio});
    if (const std::string combustible = palabrasDe(kCombustibles, campo.substr(raya + 1)); !servicio.empty() && !combustible.empty())
      return comun::traducidoCon("energía final de {} con {}", {servicio, combustible});
  }
  return comun::traducido("resultado de la calificación");
}

}  // namespace

std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  if (v.esNada()) return "";
  return v.str();
}

namespace {

// The number `valor` holds as the host reads it, finite; nothing for anything else.
std::optional<double> finito(const Valor& valor) {
  const auto x = valor.esBooleano() ? std::nullopt : comun::formato::numeroHost(valor);
  return x && std::isfinite(*x) ? x : std::nullopt;
}

[[noreturn]] void rechazar(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  throw comun::ErrorComplemento(interfazTesk::lineaRechazoCampo(objeto, campo, comun::motivoNoNumero(valor)));
}

}  // namespace

std::optional<double> numeroSiLoHay(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  if (valor.esNada() || (valor.esCadena() && valor.str().empty())) return std::nullopt;
  if (const auto x = finito(valor)) return x;
  rechazar(objeto, campo, valor);
}

double numeroDe(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  if (const auto x = finito(valor)) return *x;
  rechazar(objeto, campo, valor);
}

double numeroOCeroSiFalta(const modelosBase::Model& objeto, std::string_view campo, const Valor& valor) {
  return numeroSiLoHay(objeto, campo, valor).value_or(0.0);
}

const Valor& atributo(const Valor& objeto, const char* nombre) {
  const Valor* v = objeto.esObjetoHost() ? objeto.objetoHost().atributos.buscar(Valor::bytes(nombre)) : nullptr;
  if (!v) throw comun::ErrorComplemento(std::string("Falta el dato «") + nombre + "» del host");
  return *v;
}

double Grupo::dato(const std::string& campo) const {
  const Valor& resultados = atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados");
  const Valor* v = resultados.esObjetoHost() ? resultados.objetoHost().atributos.buscar(Valor::bytes(campo)) : nullptr;
  const Valor ninguno;
  if (v && v->esEnteroOFlotante() && std::isfinite(v->numero())) return v->numero();
  const std::string quien = comun::traducidoCon("Calificación de «{}»", {nombre});
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien, etiquetaResultado(campo), comun::motivoNoNumero(v ? *v : ninguno)));
}

std::string Grupo::nota(const std::string& campo) const {
  return texto(
      atributo(atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados"), (campo + "_nota").c_str()));
}

Grupo calificar(const Valor& original, const std::string& nombre, comun::Lista envolvente, Valor instalaciones) {
  if (instalaciones.esNada()) instalaciones = Valor::lista({Valor(""), Valor::lista(), Valor(false)});
  Grupo g{tesk::grupoMedidasMejora(
      {.nombre = Valor(nombre),
       .datosEdificioOriginal = original,
       .mejoras = Valor::lista({Valor::lista(std::move(envolvente)), std::move(instalaciones)})}),
          nombre};
  // Only rated and read: the improved building shares what the entries leave as it was.
  tesk::MedidasDeMejora::calificacion(g.objeto, tesk::MedidasDeMejora::Copia::Compartida);
  const Valor& nuevo = atributo(g.objeto, "datosNuevoEdificio");
  if (!atributo(nuevo, "casoValido").verdad())
    throw comun::ErrorComplemento("«" + nombre + "» no se puede calificar: " + texto(atributo(nuevo, "mensajeAviso")));
  return g;
}

double reduccion(double base, double despues) { return base > 0.0 ? 100.0 * (base - despues) / base : 0.0; }

}  // namespace externos::calificacionTemporal
