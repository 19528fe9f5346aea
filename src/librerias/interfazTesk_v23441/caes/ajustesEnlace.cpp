#include "librerias/interfazTesk_v23441/caes/ajustesEnlace.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"

namespace interfazTesk::caes {

namespace {

struct Ajuste {
  const char* nombre;
  const char* variable;
};

constexpr Ajuste ajustes[] = {
    {"server", "ORVEL_CAES_SERVER"},
    {"serverCaes", "ORVEL_CAES_SERVER_CAES"},
    {"client_id", "ORVEL_CAES_CLIENT_ID"},
    {"client_secret", "ORVEL_CAES_CLIENT_SECRET"},
    {"tokenIntrospeccion", "ORVEL_CAES_TOKEN_INTROSPECCION"},
    {"usuarioServicio", "ORVEL_CAES_USUARIO_SERVICIO"},
    {"passwordServicio", "ORVEL_CAES_PASSWORD_SERVICIO"},
    {"ficheroCA", "ORVEL_CAES_FICHERO_CA"},
    {"tiempoConexion", "ORVEL_CAES_TIEMPO_CONEXION"},
    {"tiempoTotal", "ORVEL_CAES_TIEMPO_TOTAL"},
    {"perfilNombre", "ORVEL_CAES_PERFIL_NOMBRE"},
    {"perfilApellidos", "ORVEL_CAES_PERFIL_APELLIDOS"},
    {"perfilId", "ORVEL_CAES_PERFIL_ID"},
    {"perfilEmail", "ORVEL_CAES_PERFIL_EMAIL"},
};
constexpr const char* variableArchivo = "ORVEL_CAES_AJUSTES";

const Ajuste* buscarAjuste(const std::string& nombre) {
  for (const auto& a : ajustes)
    if (nombre == a.nombre) return &a;
  return nullptr;
}

std::string recortar(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return {};
  const auto fin = texto.find_last_not_of(" \t\r");
  return texto.substr(inicio, fin - inicio + 1);
}

[[noreturn]] void fallo(const std::string& mensaje) { throw ErrorEnlace(CausaFallo::Ajuste, mensaje); }

void leerArchivo(const std::string& ruta, std::map<std::string, std::string>& valores) {
  std::ifstream entrada(ruta);
  if (!entrada) fallo("No se puede leer el archivo de ajustes del servidor de CAEs " + ruta);
  std::string linea;
  int numero = 0;
  while (std::getline(entrada, linea)) {
    ++numero;
    const std::string limpia = recortar(linea);
    if (limpia.empty() || limpia[0] == '#') continue;
    const auto igual = limpia.find('=');
    // The line itself is not quoted: it may hold a credential.
    if (igual == std::string::npos)
      fallo("El archivo de ajustes " + ruta + " tiene una línea sin \"=\" (línea " + std::to_string(numero) + ")");
    const std::string nombre = recortar(limpia.substr(0, igual));
    if (!buscarAjuste(nombre))
      fallo("El archivo de ajustes " + ruta + " nombra un ajuste desconocido «" + nombre + "» (línea " +
            std::to_string(numero) + ")");
    const std::string valor = recortar(limpia.substr(igual + 1));
    if (!valor.empty()) valores[nombre] = valor;
  }
  if (entrada.bad()) fallo("No se puede leer el archivo de ajustes del servidor de CAEs " + ruta);
}

struct LiberarUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct LiberarTexto {
  void operator()(char* t) const { curl_free(t); }
};

std::optional<std::string> parte(CURLU* url, CURLUPart cual) {
  char* texto = nullptr;
  if (curl_url_get(url, cual, &texto, 0) != CURLUE_OK || texto == nullptr) return std::nullopt;
  std::unique_ptr<char, LiberarTexto> guardia(texto);
  return std::string(texto);
}

}  // namespace

AjustesEnlace AjustesEnlace::leer() {
  AjustesEnlace a;
  if (const char* archivo = std::getenv(variableArchivo); archivo && *archivo) leerArchivo(archivo, a.valores_);
  for (const auto& ajuste : ajustes)
    if (const char* v = std::getenv(ajuste.variable); v && *v) a.valores_[ajuste.nombre] = v;
  return a;
}

std::optional<std::string> AjustesEnlace::valor(const std::string& nombre) const {
  const auto it = valores_.find(nombre);
  if (it == valores_.end()) return std::nullopt;
  return it->second;
}

std::string AjustesEnlace::obligatorio(const std::string& nombre) const {
  if (auto v = valor(nombre)) return *v;
  fallo("Falta el ajuste «" + nombre + "» del servidor de CAEs (variable de entorno " +
        buscarAjuste(nombre)->variable + " o archivo de ajustes nombrado por " + variableArchivo + ")");
}

// The address itself is never quoted in a message: it is a setting and may hold credentials.
std::string AjustesEnlace::direccion(const std::string& nombre, bool raiz) const {
  const std::string texto = obligatorio(nombre);
  std::unique_ptr<CURLU, LiberarUrl> url(curl_url());
  if (!url) throw std::bad_alloc();
  if (curl_url_set(url.get(), CURLUPART_URL, texto.c_str(), 0) != CURLUE_OK)
    fallo("El ajuste «" + nombre + "» no es una dirección absoluta válida");
  if (parte(url.get(), CURLUPART_SCHEME) != "https") fallo("El ajuste «" + nombre + "» no es una dirección https");
  if (parte(url.get(), CURLUPART_USER) || parte(url.get(), CURLUPART_PASSWORD) ||
      parte(url.get(), CURLUPART_OPTIONS) || texto.find('@') != std::string::npos)
    fallo("El ajuste «" + nombre + "» no puede llevar usuario ni contraseña");
  if (parte(url.get(), CURLUPART_QUERY) || parte(url.get(), CURLUPART_FRAGMENT) ||
      texto.find_first_of("?#") != std::string::npos)
    fallo("El ajuste «" + nombre + "» no puede llevar consulta ni fragmento");
  const std::string ruta = parte(url.get(), CURLUPART_PATH).value_or("");
  if (raiz ? ruta != "/" || texto.back() != '/' : ruta.empty() || ruta.back() != '/' || texto.back() != '/')
    fallo(raiz ? "El ajuste «" + nombre + "» debe tener la ruta \"/\""
               : "El ajuste «" + nombre + "» debe terminar en \"/\"");
  return texto;
}

long AjustesEnlace::segundos(const std::string& nombre, long porDefecto) const {
  const auto texto = valor(nombre);
  if (!texto) return porDefecto;
  long n = 0;
  const auto [fin, error] = std::from_chars(texto->data(), texto->data() + texto->size(), n);
  if (error != std::errc() || fin != texto->data() + texto->size() || n < 1 || n > 3600)
    fallo("El ajuste «" + nombre + "» debe ser un número entero de segundos entre 1 y 3600");
  return n;
}

std::string AjustesEnlace::server() const { return direccion("server", true); }
std::string AjustesEnlace::serverCaes() const { return direccion("serverCaes", false); }
std::string AjustesEnlace::clientId() const { return obligatorio("client_id"); }
std::string AjustesEnlace::clientSecret() const { return obligatorio("client_secret"); }
std::string AjustesEnlace::tokenIntrospeccion() const { return obligatorio("tokenIntrospeccion"); }
std::string AjustesEnlace::usuarioServicio() const { return valor("usuarioServicio").value_or("usuarioConsulta"); }
std::string AjustesEnlace::passwordServicio() const { return obligatorio("passwordServicio"); }
// Checked here: libcurl would report an unreadable file as a TLS failure of every exchange.
std::optional<std::string> AjustesEnlace::ficheroCA() const {
  auto ruta = valor("ficheroCA");
  if (ruta && !std::ifstream(*ruta)) fallo("El ajuste «ficheroCA» nombra un archivo que no se puede leer: " + *ruta);
  return ruta;
}
bool AjustesEnlace::hayServidorCaes() const { return valor("server") || valor("serverCaes"); }
std::string AjustesEnlace::perfilNombre() const { return valor("perfilNombre").value_or("Usuario"); }
std::string AjustesEnlace::perfilApellidos() const { return valor("perfilApellidos").value_or("Consulta"); }
long AjustesEnlace::perfilId() const {
  const auto texto = valor("perfilId");
  if (!texto) return 47309;
  long n = 0;
  const auto [fin, error] = std::from_chars(texto->data(), texto->data() + texto->size(), n);
  if (error != std::errc() || fin != texto->data() + texto->size() || n < 0)
    fallo("El ajuste «perfilId» debe ser un número entero no negativo");
  return n;
}
std::string AjustesEnlace::perfilEmail() const { return valor("perfilEmail").value_or(""); }
long AjustesEnlace::tiempoConexionSegundos() const { return segundos("tiempoConexion", 10); }
long AjustesEnlace::tiempoTotalSegundos() const { return segundos("tiempoTotal", 60); }

}  // namespace interfazTesk::caes
