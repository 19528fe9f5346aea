#include "complemento/traduccionTextos.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>
#include <regex>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/constantesEntorno.h"
#include "tesk/registro.h"

namespace complemento {
namespace {

constexpr const char* kIdiomaRespaldo = "es";

std::filesystem::path rutaCatalogo(const Traduccion& t, const std::string& idioma) {
  return t.DirectorioTraduccionPlugins / idioma / "LC_MESSAGES" / (t.dominio + ".mo");
}

// The language folders that hold a catalogue of the domain, by name.
std::vector<std::string> idiomasPresentes(const Traduccion& t) {
  std::vector<std::string> r;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(t.DirectorioTraduccionPlugins, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    if (esCodigoIdioma(nombre) && std::filesystem::is_regular_file(rutaCatalogo(t, nombre), ec))
      r.push_back(nombre);
  }
  return r;
}

std::optional<std::string> elegirIdioma(const std::string& idioma, const std::vector<std::string>& presentes) {
  std::vector<std::string> candidatos{idioma};
  if (const auto corte = idioma.find_first_of("_.@"); corte != std::string::npos)
    candidatos.push_back(idioma.substr(0, corte));
  for (const auto& c : candidatos)
    for (const auto& p : presentes)
      if (c == p) return p;
  return std::nullopt;
}

}  // namespace

bool esCodigoIdioma(std::string_view codigo) {
  static const std::regex forma(R"([A-Za-z]{2,8}([_-][A-Za-z0-9]{1,8})*(\.[A-Za-z0-9-]{1,16})?(@[A-Za-z0-9]{1,16})?)");
  return std::regex_match(codigo.begin(), codigo.end(), forma);
}

Traduccion abrirTraduccion(const std::filesystem::path& directorio, const std::string& nombreCarpetaPlugins,
                           const std::string& idioma) {
  Traduccion t;
  t.idioma = idioma;
  if (!esCodigoIdioma(idioma)) {
    t.avisos.push_back("El idioma «" + idioma + "» del programa no es un código de idioma; se usa «es»");
    t.idioma = kIdiomaRespaldo;
  }
  t.DirectorioTraduccionPlugins = directorio / nombreCarpetaPlugins / "Orvel_Brivant" / "Locale";
  t.dominio = nombreCarpetaPlugins + ".Orvel_Brivant";

  const auto presentes = idiomasPresentes(t);
  if (const auto elegido = elegirIdioma(t.idioma, presentes); elegido && *elegido != kIdiomaRespaldo) {
    try {
      t.t = CatalogoMensajes::leer(rutaCatalogo(t, *elegido));
      t.idiomaCatalogo = *elegido;
      return t;
    } catch (const comun::ErrorComplemento& e) {
      t.avisos.push_back(std::string(e.what()) + "; se usa el catálogo en español");
    }
  }
  const auto rutaEspanol = rutaCatalogo(t, kIdiomaRespaldo);
  if (!elegirIdioma(kIdiomaRespaldo, presentes))
    throw comun::ErrorComplemento("No se encuentra el catálogo de traducciones en español del complemento: " +
                                  rutaEspanol.string());
  t.t = CatalogoMensajes::leer(rutaEspanol);
  t.idiomaCatalogo = kIdiomaRespaldo;
  return t;
}

namespace {

// The lower layers' messages (comun::traducido: the saves', the report fonts') in the same language.
[[maybe_unused]] const bool traductorComun = (comun::fijarTraductor([](std::string_view texto) { return _C(texto); }), true);

}  // namespace

const Traduccion& traduccionTextos() {
  static const Traduccion t = [] {
    const std::string idiomaHost = tesk::registro::leerIdioma();
    const ConstantesEntorno& c = constantesEntorno();
    Traduccion r = abrirTraduccion(c.Directorio, c.nombreCarpetaPlugins, idiomaHost);
    for (const auto& aviso : r.avisos) std::cout << aviso << '\n';
    return r;
  }();
  return t;
}

namespace {

struct Ausentes {
  std::mutex m;
  std::set<std::string> textos;
};

Ausentes& ausentes() {
  static Ausentes a;
  return a;
}

// The translation of the catalogue key `clave`, `texto` when there is none (noted when the
// catalogue is not the Spanish one, whose source texts need no entry).
std::string traducirClave(const std::string_view clave, const std::string_view texto, const std::string_view mostrado) {
  const Traduccion& t = traduccionTextos();
  if (texto.empty()) return std::string();
  if (const std::string* r = t.t.buscar(clave)) return *r;
  if (t.idiomaCatalogo != kIdiomaRespaldo) {
    Ausentes& a = ausentes();
    const std::lock_guard bloqueo(a.m);
    a.textos.emplace(mostrado);
  }
  return std::string(texto);
}

}  // namespace

std::string _C(std::string_view texto) { return traducirClave(texto, texto, texto); }

std::string _C(std::string_view contexto, std::string_view texto) {
  return traducirClave(CatalogoMensajes::claveConContexto(contexto, texto), texto,
                       std::string(contexto) + "|" + std::string(texto));
}

std::set<std::string> textosSinTraduccion() {
  Ausentes& a = ausentes();
  const std::lock_guard bloqueo(a.m);
  return a.textos;
}

std::vector<std::string> enTodosLosIdiomas(std::string_view texto) {
  static const std::vector<CatalogoMensajes> catalogos = [] {
    std::vector<CatalogoMensajes> r;
    const Traduccion& t = traduccionTextos();
    for (const auto& idioma : idiomasPresentes(t)) try {
        r.push_back(CatalogoMensajes::leer(rutaCatalogo(t, idioma)));
      } catch (const comun::ErrorComplemento&) {
        // Passed over: the host's own language, which alone the add-on shows, reports its catalogue.
      }
    return r;
  }();
  std::vector<std::string> r{std::string(texto)};
  for (const auto& c : catalogos)
    if (std::string t = c.traducir(texto); std::find(r.begin(), r.end(), t) == r.end()) r.push_back(std::move(t));
  return r;
}

const std::string& idioma() { return traduccionTextos().idioma; }

namespace {

// The numbers a person reads are written in the language of the texts; Spanish, the source language,
// while no catalogue can be opened (the texts' own _C then reports why).
const comun::formato::EstiloNumeros& estiloNumerosDeLaTraduccion() {
  try {
    return comun::formato::estiloDeIdioma(traduccionTextos().idiomaCatalogo);
  } catch (const std::exception&) {
    return comun::formato::kNumerosEspanol;
  }
}

// Set at load: every program that shows the add-on's texts links this file.
[[maybe_unused]] const bool estiloNumerosFijado =
    (comun::formato::fijarOrigenEstiloMostrado(&estiloNumerosDeLaTraduccion), true);

}  // namespace

}  // namespace complemento
