// The restore of the add-on's saved state from its JSON text.

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/jsonValor.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "modelosBase/rechazoCampos.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "modelosBase/comprobacionCampos.h"

namespace complemento {
namespace {

using comun::ErrorComplemento;
using comun::Valor;
// A map-backed document: parsing and looking up a key cost log n, so a state of n keys restores in
// n log n (the insertion-ordered form searches its keys one by one). Sections go in key order.
using Json = nlohmann::json;
using externos::Restaurables;

constexpr std::size_t kProfundidadMaxima = 64;
constexpr int kProgresoFinal = 99;

const char* const kClavesConocidas[] = {"fachadas", "cubiertas", "forjados", "huecos", "proyecto",
                                         "puentesTermicos", "numViviendas", "seHanActualizadoCriterios",
                                         "criterios", "conjuntosGenerados", "nombresGenerados", "plan"};

// Deepest nesting of arrays and objects in a JSON text (brackets inside strings passed over), found in
// one pass before parsing: the parser's callback would also see it, but its handling of each closed
// object walks the whole enclosing one, which is quadratic in the keys.
std::size_t profundidadJson(std::string_view texto) {
  std::size_t nivel = 0, maximo = 0;
  bool enTexto = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (enTexto) {
      if (c == '\\') ++i;
      else if (c == '"') enTexto = false;
    } else if (c == '"') {
      enTexto = true;
    } else if (c == '[' || c == '{') {
      maximo = std::max(maximo, ++nivel);
    } else if ((c == ']' || c == '}') && nivel > 0) {
      --nivel;
    }
  }
  return maximo;
}

// Why a saved state cannot be read at all, in the window's language: the restore then sets it aside whole.
class EstadoIlegible {
public:
  explicit EstadoIlegible(std::string motivo) : motivo(std::move(motivo)) {}
  std::string motivo;
};

// Line and column of the byte at `posicion` (counted from 1), as an editor shows them.
std::string lugarEnTexto(std::string_view texto, std::size_t posicion) {
  const std::string_view antes = texto.substr(0, std::min(texto.size(), posicion > 0 ? posicion - 1 : 0));
  const std::size_t linea = 1 + static_cast<std::size_t>(std::count(antes.begin(), antes.end(), '\n'));
  const std::size_t inicioLinea = antes.rfind('\n') == std::string_view::npos ? 0 : antes.rfind('\n') + 1;
  return comun::traducidoCon(_N("línea {}, columna {}"),
                             {std::to_string(linea), std::to_string(antes.size() - inicioLinea + 1)});
}

// A JSON kind as a person reads it.
std::string claseJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::array: return _C("una lista");
    case Json::value_t::string: return _C("un texto");
    case Json::value_t::boolean: return _C("un valor verdadero o falso");
    case Json::value_t::null: return _C("un valor nulo");
    default: return _C("un número");
  }
}

// The document, or why it is none: the parser's own words never reach a person.
Json leerDocumento(std::string_view texto) {
  if (profundidadJson(texto) > kProfundidadMaxima)
    throw EstadoIlegible(comun::traducidoCon(_N("anida más de {} niveles"), {std::to_string(kProfundidadMaxima)}));
  Json doc;
  try {
    doc = Json::parse(texto);
  } catch (const Json::parse_error& e) {
    throw EstadoIlegible(_C("no es un JSON válido") + " (" + lugarEnTexto(texto, e.byte) + ")");
  } catch (const Json::out_of_range&) {
    throw EstadoIlegible(_C("tiene un número que no cabe en un número de coma flotante"));
  } catch (const Json::exception&) {
    throw EstadoIlegible(_C("no es un JSON válido"));
  }
  if (!doc.is_object())
    throw EstadoIlegible(comun::traducidoCon(_N("debe ser un objeto JSON, no {}"), {claseJson(doc)}));
  return doc;
}

// A short text of a stored value, for messages.
std::string muestra(const Json& j) { return comun::recortado(j.dump()); }

// A name as a key of the indexes below: texts as they are, byte texts only in plain ASCII (which alone
// equal a Unicode text).
std::optional<std::string> claveDe(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes() && comun::esAscii(v.bytesCrudos())) return v.bytesCrudos();
  return std::nullopt;
}

// Objects by their name (or parameter) key, in registry order within a key.
template <class T, class C>
std::unordered_map<std::string, std::vector<std::shared_ptr<T>>> indice(const std::vector<std::shared_ptr<T>>& objetos,
                                                                         Valor C::*campo) {
  std::unordered_map<std::string, std::vector<std::shared_ptr<T>>> r;
  for (const auto& o : objetos)
    if (const auto clave = claveDe((*o).*campo)) r[*clave].push_back(o);
  return r;
}

std::optional<std::string> nombreDe(const Valor& v) {
  if (v.esCadena()) return v.str();
  return std::nullopt;
}

// Whether a stored value has the kind of the field; none only where the field may lack a value.
bool admite(const modelosBase::DescriptorCampo& campo, const Valor& v) {
  const auto& def = campo.definicion;
  if (v.esNada()) return !def.requerido && !def.porDefecto;
  switch (def.tipo) {
    case modelosBase::TipoCampo::Boolean: return v.esBooleano();
    case modelosBase::TipoCampo::Float: return v.esEnteroOFlotante() && std::isfinite(v.numero());
    case modelosBase::TipoCampo::Char: return v.esTexto();
    default: return false;
  }
}

// Why a stored value of the wrong kind is refused: what the field takes, and the value.
std::string motivoTipo(const modelosBase::DescriptorCampo& campo, const Json& j) {
  const char* plantilla = _N("debe ser otro tipo de dato, no {}");
  switch (campo.definicion.tipo) {
    case modelosBase::TipoCampo::Boolean: plantilla = _N("debe ser verdadero o falso, no {}"); break;
    case modelosBase::TipoCampo::Float: plantilla = _N("debe ser un número, no {}"); break;
    case modelosBase::TipoCampo::Char: plantilla = _N("debe ser un texto, no {}"); break;
    default: break;
  }
  return comun::traducidoCon(plantilla, {muestra(j)});
}

// An element or criterion of a kind (a Spanish source text marked with _N), as a line names it.
std::string nombrado(const char* clase, const std::string& nombre) {
  return _C(clase) + " «" + comun::recortado(nombre) + "»";
}

class Restauracion {
public:
  Restauracion(std::shared_ptr<externos::Proyecto> proyecto, BarraProgreso* barra)
      : proyecto_(std::move(proyecto)), barra_(barra) {}

  std::vector<std::string> ejecutar(const Json& doc) {
    for (const auto& [clave, valor] : doc.items())
      if (std::find(std::begin(kClavesConocidas), std::end(kClavesConocidas), clave) == std::end(kClavesConocidas))
        aviso(comun::traducidoCon(_N("«{}» no es un dato de este complemento"), {comun::recortado(clave)}));

    if (const Json* s = seccion(doc, "fachadas")) {
      n_ = 2 * s->size();
      elementos<externos::Fachada>(*s, _N("Fachada"), true);
      proyecto_->asignarListadosCriterios();
    }
    if (const Json* s = seccion(doc, "cubiertas")) elementos<externos::Cubierta>(*s, _N("Cubierta"), true);
    if (const Json* s = seccion(doc, "forjados")) elementos<externos::Forjado>(*s, _N("Forjado"), false);
    if (const Json* s = seccion(doc, "huecos")) {
      n_ = 2 * s->size();
      elementos<externos::Hueco>(*s, _N("Hueco"), false);
    }
    // The project's values are named by their labels alone, as the set-up page shows them.
    if (const Json* s = seccion(doc, "proyecto")) {
      for (const auto& [miembro, valor] : s->items()) {
        asignar(*proyecto_, externos::Proyecto::restaurables(), miembro, valor, "");
        avanzar();
      }
    }
    if (const Json* s = seccion(doc, "puentesTermicos")) puentesTermicos(*s);
    for (const char* miembro : {"numViviendas", "seHanActualizadoCriterios"})
      if (const auto it = doc.find(miembro); it != doc.end())
        asignar(*proyecto_, externos::Proyecto::restaurables(), miembro, *it, "");
    avanzar();
    if (const Json* s = seccion(doc, "criterios")) criterios(*s);
    conjuntosGenerados(doc);
    if (const auto it = doc.find("nombresGenerados"); it != doc.end()) {
      std::vector<std::string> avisos;
      proyecto_->recordarNombresGenerados(externos::nombres::nivelesDeJson(*it, avisos));
      for (const auto& a : avisos) aviso(a);
    }
    if (const auto it = doc.find("plan"); it != doc.end()) {
      try {
        // A plan whose fingerprints an earlier rule made cannot be compared with the project's: kept
        // aside, its levels are checked by their sets' names and content, never called out of date
        // for a fingerprint.
        proyecto_->recordarPlan(externos::plan::deJson(nlohmann::ordered_json(*it), "plan"));
      } catch (const ErrorComplemento& e) {
        aviso(comun::traducidoCon(_N("El plan de los niveles no se puede restaurar: {}"), {e.what()}));
      }
    }
    if (barra_) barra_->Update(kProgresoFinal);
    return std::move(avisos_);
  }

private:
  // One line of what the restore passes over, in the window's language.
  void aviso(std::string linea) { avisos_.push_back(std::move(linea)); }

  // c grows by 10 // n; with no count (or an empty section) it stays where it is.
  void avanzar() {
    if (n_ && *n_ > 0) c_ += static_cast<int>(10 / *n_);
    if (barra_) barra_->Update(std::min(c_, kProgresoFinal));
  }

  const Json* seccion(const Json& doc, const char* clave) {
    const auto it = doc.find(clave);
    if (it == doc.end()) return nullptr;
    if (!it->is_object()) {
      aviso(comun::traducidoCon(_N("La sección «{}» no es un objeto JSON"), {clave}));
      return nullptr;
    }
    return &*it;
  }

  // Elements are named as their lists show them: by their names (the kind only where the element
  // itself is at fault).
  template <class T>
  void elementos(const Json& estados, const char* clase, bool admiteBooleano) {
    std::unordered_set<std::string> usados;
    for (const auto& e : T::objects().template filter<T>({{"proyecto", Valor(proyecto_)}})) {
      const auto nombre = nombreDe(e->nombre);
      if (const auto it = nombre ? estados.find(*nombre) : estados.end(); it != estados.end()) {
        usados.insert(*nombre);
        if (it->is_object()) {
          for (const auto& [miembro, valor] : it->items())
            asignar(*e, T::restaurables(), miembro, valor, comun::recortado(*nombre));
        } else if (!(admiteBooleano && it->is_boolean())) {
          aviso(noEsObjeto(nombrado(clase, *nombre), *it));
        }
      }
      avanzar();
    }
    for (const auto& [nombre, estado] : estados.items())
      if (!usados.count(nombre)) aviso(noEstaEnElProyecto(nombrado(clase, nombre)));
  }

  static std::string noEsObjeto(const std::string& quien, const Json& j) {
    return comun::traducidoCon(_N("{}: su estado guardado no es un objeto JSON: {}"), {quien, muestra(j)});
  }
  static std::string noEstaEnElProyecto(const std::string& quien) {
    return comun::traducidoCon(_N("{}: no está en el proyecto"), {quien});
  }
  static std::string noEsNumeroOVacio(const Json& j) {
    return comun::traducidoCon(_N("debe ser un número o el texto vacío, no {}"), {muestra(j)});
  }
  void rechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo) {
    aviso(modelosBase::lineaRechazo(quien, modelosBase::etiquetaMostrada(etiqueta), motivo));
  }

  // A member of an object: only one its class lists as restorable, only with a value of its field's
  // kind and range (a thickness may also be the empty text), and only one its own checks take.
  template <class T>
  void asignar(T& objeto, const Restaurables& restaurables, const std::string& miembro, const Json& j,
               const std::string& quien) {
    if constexpr (std::is_same_v<T, externos::Hueco>)
      if (esValorDeCriterio(miembro)) return valorDeHueco(objeto, miembro, j, quien);
    const modelosBase::DescriptorCampo* campo = objeto.claseModelo().buscarCampo(miembro);
    if (!campo || !restaurables.count(miembro)) {
      aviso(comun::traducidoCon(_N("{}: «{}» no es un dato que se guarde"),
                                   {quien.empty() ? _C("Proyecto") : quien, comun::recortado(miembro)}));
      return;
    }
    const bool numero = campo->definicion.tipo == modelosBase::TipoCampo::Float;
    const bool vacioAdmitido = miembro == "espesor";
    if (numero && vacioAdmitido && j == "") return objeto.asignar(miembro, Valor(""));
    // Every stored number is judged by the field's range, an integer past 64 bits too.
    if (numero && j.is_number())
      if (std::string motivo = modelosBase::motivoNumeroCampo(objeto, nullptr, miembro, j.get<double>()); !motivo.empty())
        return rechazo(quien, campo->etiqueta(), motivo);
    const Valor v = campo->definicion.tipo == modelosBase::TipoCampo::Boolean ? booleano(j) : valorDe(j);
    if (!deSuTipo(j, v) || !admite(*campo, v))
      return rechazo(quien, campo->etiqueta(),
                     vacioAdmitido ? noEsNumeroOVacio(j) : motivoTipo(*campo, j));
    // A value the object's own checks refuse is not kept.
    const Valor antes = objeto.valor(miembro);
    objeto.asignar(miembro, v);
    for (const auto& [nombre, mensajes] : objeto.getDiccErrores())
      if (nombre == miembro && !mensajes.empty()) {
        objeto.asignar(miembro, antes);
        return rechazo(quien, campo->etiqueta(), mensajes.front());
      }
  }

  // A window's value for a criterion: the empty text, 0 (the criterion's own) or a number the
  // improvement measure's field it becomes holds.
  void valorDeHueco(externos::Hueco& h, const std::string& miembro, const Json& j, const std::string& quien) {
    const auto posicion = externos::Hueco::posicionValorCriterio(miembro);
    const char* etiqueta = externos::Hueco::etiquetasValoresCriterio()[*posicion];
    // A stored number is judged by the range, an integer past 64 bits too.
    if (j.is_number())
      if (std::string motivo = modelosBase::motivoNumeroCampo(h, &interfazTesk::MedidaMejoraHueco::clase(),
                                                           externos::Hueco::camposMedidaValoresCriterio()[*posicion],
                                                           j.get<double>(), true);
          !motivo.empty())
        return rechazo(quien, etiqueta, motivo);
    const Valor v = valorDe(j);
    if (!deSuTipo(j, v) || !externos::esNumeroOVacio(v)) return rechazo(quien, etiqueta, noEsNumeroOVacio(j));
    h.fijarAtributoLibre(miembro, v);
  }

  // One of the four values of a window criterion of the project ("uVidrio_<suffix>"…).
  bool esValorDeCriterio(const std::string& miembro) {
    if (!valoresDeCriterio_) {
      valoresDeCriterio_.emplace();
      for (const auto& c : proyecto_->criteriosMejora())
        if (c->nombreAtributo.esTexto())
          for (const auto& n : externos::Hueco::nombresValoresCriterio(c->nombreAtributo.texto()))
            valoresDeCriterio_->insert(n);
    }
    return valoresDeCriterio_->count(miembro) != 0;
  }

  // A stored flag: true or false, or the texts "1" and "0".
  static Valor booleano(const Json& j) {
    if (j.is_boolean()) return Valor(j.get<bool>());
    if (j.is_string() && (j == "1" || j == "0")) return Valor(j == "1");
    return Valor();
  }

  // Whether the stored `j` read as a value `v` at all: only a JSON null stands for none, never a list,
  // an object or what reads as no value of the field's kind.
  static bool deSuTipo(const Json& j, const Valor& v) { return !v.esNada() || j.is_null(); }

  static Valor valorDe(const Json& j) {
    if (j.is_structured()) return Valor();
    try {
      return comun::deJson(nlohmann::ordered_json(j));
    } catch (const ErrorComplemento&) {
      return Valor();  // an integer beyond range: refused as a value of the wrong kind
    }
  }

  // Bridges are named by their names, as the balcony page lists them.
  void puentesTermicos(const Json& estados) {
    const auto puentes = indice(proyecto_->puentesTermicos(), &externos::PuenteTermico::nombre);
    for (const auto& [nombre, estado] : estados.items()) {
      const std::string quien = comun::recortado(nombre);
      const auto mismos = puentes.find(nombre);
      if (mismos == puentes.end()) {
        aviso(noEstaEnElProyecto(nombrado(_N("Puente térmico"), nombre)));
        continue;
      }
      const auto balcon = leerBalcon(estado, quien);
      if (!balcon) continue;
      std::string dicho;  // bridges of one name refused for one reason: said once
      for (const auto& p : mismos->second) {
        std::string motivo = p->asignarBalcon(balcon->first, balcon->second);
        if (!motivo.empty() && motivo != dicho)
          rechazo(quien, etiquetaDe<externos::PuenteTermico>("longitudBalcon"), motivo);
        dicho = std::move(motivo);
      }
    }
  }

  template <class T>
  static const std::string& etiquetaDe(std::string_view campo) {
    return T::clase().buscarCampo(campo)->etiqueta();
  }

  // The balcony flag and length: {"esBalcon": flag, "longitudBalcon": a number}, or the flag alone
  // (older form; an object without length too), which leaves the length as it is.
  std::optional<std::pair<bool, std::optional<double>>> leerBalcon(const Json& estado, const std::string& quien) {
    if (estado.is_boolean()) return std::pair{estado.get<bool>(), std::optional<double>()};
    const auto esBalcon = estado.is_object() ? estado.find("esBalcon") : estado.end();
    if (!estado.is_object() || esBalcon == estado.end() || !esBalcon->is_boolean()) {
      aviso(comun::traducidoCon(_N("{}: el estado de balcón no es ni sí o no ni un objeto que diga si es un balcón: {}"),
                                   {quien, muestra(estado)}));
      return std::nullopt;
    }
    std::optional<double> longitud;
    if (const auto l = estado.find("longitudBalcon"); l != estado.end() && !l->is_null()) {
      const std::string& etiqueta = etiquetaDe<externos::PuenteTermico>("longitudBalcon");
      if (!l->is_number()) {
        rechazo(quien, etiqueta, comun::traducidoCon(_N("debe ser un número, no {}"), {muestra(*l)}));
        return std::nullopt;
      }
      longitud = l->get<double>();
    }
    for (const auto& [miembro, valor] : estado.items())
      if (miembro != "esBalcon" && miembro != "longitudBalcon")
        aviso(comun::traducidoCon(_N("{}: «{}» no es un dato que se guarde"), {quien, comun::recortado(miembro)}));
    return std::pair{esBalcon->get<bool>(), longitud};
  }

  // Each criterion under its key, that key in every language of a catalogue, the names earlier English
  // catalogues gave it and its name as shown: a state saved before the key was used names it in the
  // language, and the wording, it was saved in.
  std::unordered_map<std::string, std::vector<std::shared_ptr<externos::CriterioMejora>>> indiceCriterios() {
    static constexpr std::pair<std::string_view, std::string_view> kNombresInglesesAnteriores[] = {
        {"Aislamiento forjado inferior", "Lower floor insulation"},
        {"Doblado de ventanas", "Window doubling"},
        {"Climatización bombas de calor", "Heat-pump air conditioning"},
        {"Aerotermia", "Aerothermal"},
        {"Fotovoltaica", "Photovoltaic"}};
    std::unordered_map<std::string, std::vector<std::shared_ptr<externos::CriterioMejora>>> r;
    for (const auto& c : proyecto_->criteriosMejora()) {
      std::vector<std::string> nombres;
      if (c->clave.esTexto()) {
        nombres = enTodosLosIdiomas(c->clave.texto());
        for (const auto& [clave, anterior] : kNombresInglesesAnteriores)
          if (c->clave.texto() == clave) nombres.emplace_back(anterior);
      }
      if (const auto p = claveDe(c->parametro)) nombres.push_back(*p);
      std::sort(nombres.begin(), nombres.end());
      nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());
      for (auto& n : nombres) r[std::move(n)].push_back(c);
    }
    return r;
  }

  // Criteria are named as the criteria table shows them: by their names in the window's language.
  void criterios(const Json& estados) {
    const auto criterios = indiceCriterios();
    for (const auto& [parametro, estado] : estados.items()) {
      const auto mismos = criterios.find(parametro);
      if (!estado.is_object()) {
        aviso(noEsObjeto(nombrado(_N("Criterio"), parametro), estado));
      } else if (mismos == criterios.end()) {
        aviso(noEstaEnElProyecto(nombrado(_N("Criterio"), parametro)));
      } else {
        for (const auto& c : mismos->second) {
          const std::string quien = comun::recortado(c->parametro.esTexto() ? c->parametro.texto() : parametro);
          for (const auto& [miembro, valor] : estado.items())
            asignar(*c, externos::CriterioMejora::restaurables(), miembro, valor, quien);
        }
      }
      avanzar();
    }
  }

  // The names of the sets the generation made; a state without them is older than the list.
  void conjuntosGenerados(const Json& doc) {
    const auto it = doc.find("conjuntosGenerados");
    if (it == doc.end()) return proyecto_->reconocerNivelesGuardados(std::nullopt);
    std::vector<std::string> nombres;
    if (it->is_array())
      for (const auto& n : *it)
        if (n.is_string()) nombres.push_back(n.get<std::string>());
        else aviso(comun::traducidoCon(_N("Un nombre de los conjuntos generados no es un texto: {}"), {muestra(n)}));
    else
      aviso(comun::traducidoCon(_N("La lista de conjuntos generados no es una lista JSON: {}"), {muestra(*it)}));
    proyecto_->reconocerNivelesGuardados(nombres);
  }

  std::shared_ptr<externos::Proyecto> proyecto_;
  BarraProgreso* barra_;
  int c_ = 1;
  std::optional<std::size_t> n_;
  std::vector<std::string> avisos_;
  std::optional<std::unordered_set<std::string>> valoresDeCriterio_;
};

}  // namespace

ResultadoRestauracion restaurarEstadoGuardado(externos::Proyecto& proyecto, std::string_view texto,
                                              BarraProgreso* barraProgreso) {
  Json doc;
  try {
    doc = leerDocumento(texto);
  } catch (const EstadoIlegible& e) {
    return {.encontrado = true, .apartado = e.motivo};
  }
  return {.encontrado = true,
          .avisos = Restauracion(std::static_pointer_cast<externos::Proyecto>(proyecto.shared_from_this()), barraProgreso)
                        .ejecutar(doc)};
}

}  // namespace complemento
