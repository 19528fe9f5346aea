#include "librerias/interfazTesk_v23441/caes/enlaceRemoto.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/caes/ajustesEnlace.h"
#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"

namespace interfazTesk::caes::enlaceRemoto {

using comun::Valor;

namespace {

Pares autorizacion(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

void escribirDireccion(const Peticion& p) {
  escribirDiagnostico("Conexión con el servidor: " + p.intercambio + ", " + (p.post ? "POST " : "GET ") +
                      rutaDe(p.url));
}

// Sends; a failure to connect gives nothing, any other failure throws.
std::optional<Respuesta> enviarSalvoProblemaConexion(const Peticion& p, const Transporte& t) {
  try {
    return enviar(p, t);
  } catch (const ErrorEnlace& e) {
    if (e.esProblemaConexion()) return std::nullopt;
    throw;
  }
}

const comun::Diccionario& objeto(const Valor& v, const Peticion& p) {
  if (!v.esDiccionario()) throw ErrorEnlace(CausaFallo::Respuesta, mensajeFallo(p, "la respuesta no es un objeto JSON"));
  return v.dicc();
}

struct ResultadoInicio {
  std::optional<std::string> token;
  Valor respuesta;  // the refusal reply or the connection-problem map when there is no token
  std::string motivo;  // of a refusal
};

ResultadoInicio iniciarSesion(const std::string& user, const std::string& password) {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  Peticion p{.intercambio = "inicio de sesión",
             .url = resolverDireccion(ajustes.server(), "o/token/"),
             .post = true,
             .cabeceras = {{"content-type", "application/x-www-form-urlencoded"}, {"cache-control", "no-cache"}},
             .campos = {{"client_id", ajustes.clientId()},
                        {"client_secret", ajustes.clientSecret()},
                        {"grant_type", "password"},
                        {"username", user},
                        {"password", password}},
             .archivo = std::nullopt};
  const Transporte transporte = Transporte::deAjustes(ajustes);
  escribirDireccion(p);
  const auto r = enviarSalvoProblemaConexion(p, transporte);
  if (!r) return {std::nullopt, mapaProblemaConexion(), {}};
  Valor respuesta = leerJson(*r, p);
  const comun::Diccionario& d = objeto(respuesta, p);
  if (const Valor* token = d.buscar("access_token")) {
    if (!token->esTexto())
      throw ErrorEnlace(CausaFallo::Respuesta, mensajeFallo(p, "el miembro \"access_token\" no es un texto"));
    return {token->texto(), respuesta, {}};
  }
  std::string motivo;
  if (const Valor* descripcion = d.buscar("error_description"))
    motivo = descripcion->str();
  else if (const Valor* error = d.buscar("error"))
    motivo = error->str();
  else
    motivo = "estado HTTP " + std::to_string(r->estado);
  escribirDiagnostico("Error: " + motivo);
  escribirDiagnostico(respuesta.str());
  return {std::nullopt, respuesta, motivo};
}

std::optional<std::string> leerArchivo(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::ostringstream datos;
  datos << entrada.rdbuf();
  if (entrada.bad()) return std::nullopt;
  return std::move(datos).str();
}

std::optional<Valor> conexionDe(const std::string& intercambio, const OpcionesConexion& o) {
  Peticion p{.intercambio = intercambio, .url = o.direccionUrl, .post = true, .cabeceras = o.headers,
             .campos = {}, .archivo = std::nullopt};
  try {
    for (const auto& [clave, valor] : o.dicc) p.campos.emplace_back(textoCampo(clave), textoCampo(valor));
    if (o.file && !o.file->empty()) {
      std::error_code error;
      auto datos = std::filesystem::is_regular_file(*o.file, error) ? leerArchivo(*o.file) : std::nullopt;
      if (!datos)
        throw ErrorEnlace(CausaFallo::Archivo, mensajeFallo(p, "no se puede leer el archivo " + *o.file));
      p.archivo = ArchivoAdjunto{std::filesystem::path(*o.file).filename().string(), std::move(*datos)};
    }
    const Transporte transporte = Transporte::deAjustes(AjustesEnlace::leer());
    return leerJson(enviar(p, transporte), p);
  } catch (const std::exception& e) {
    escribirDiagnostico(e.what());
    notificar(e.what());
  } catch (...) {
    const std::string mensaje = mensajeFallo(p, "error desconocido");
    escribirDiagnostico(mensaje);
    notificar(mensaje);
  }
  return std::nullopt;
}

}  // namespace

Valor mapaProblemaConexion() {
  return Valor::diccionario({{"error_description", "Problema con la conexión con el servidor"}});
}

Valor mapaErrorEnvio() { return Valor::diccionario({{"error", "error"}}); }

Valor getToken(const OpcionesGetToken& o) {
  ResultadoInicio r = iniciarSesion(o.user, o.password);
  if (r.token) return *r.token;
  return r.respuesta;
}

Valor compruebaToken(const OpcionesToken& o) {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  Peticion p{.intercambio = "comprobación del token",
             .url = resolverDireccion(ajustes.server(), "o/introspect/"),
             .post = true,
             .cabeceras = autorizacion(ajustes.tokenIntrospeccion()),
             .campos = {{"token", o.token}},
             .archivo = std::nullopt};
  const Transporte transporte = Transporte::deAjustes(ajustes);
  escribirDireccion(p);
  const auto r = enviarSalvoProblemaConexion(p, transporte);
  if (!r) return mapaProblemaConexion();
  return leerJson(*r, p);
}

Valor getUserInfo(const OpcionesToken& o) {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  Peticion p{.intercambio = "perfil",
             .url = resolverDireccion(ajustes.server(), "profile"),
             .post = false,
             .cabeceras = autorizacion(o.token),
             .campos = {},
             .archivo = std::nullopt};
  const Transporte transporte = Transporte::deAjustes(ajustes);
  escribirDireccion(p);
  const auto r = enviarSalvoProblemaConexion(p, transporte);
  if (!r) return mapaProblemaConexion();
  escribirDiagnostico(r->cuerpo);
  Valor respuesta = leerJson(*r, p);
  escribirDiagnostico(respuesta.str());
  return respuesta;
}

std::optional<Valor> conexion(const OpcionesConexion& o) { return conexionDe("conexión", o); }

Valor postCreacionActuacionCae(const OpcionesPostCreacion& o) {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  const std::string direccion = ajustes.serverCaes() + "creacionActuacionCaeDesdeTesk/";
  std::string token;
  if (o.token) {
    token = *o.token;
  } else {
    ResultadoInicio inicio = iniciarSesion(ajustes.usuarioServicio(), ajustes.passwordServicio());
    if (!inicio.token) return mapaErrorEnvio();
    token = *inicio.token;
  }
  // The exchange has already written and shown its failure.
  auto respuesta = conexionDe("envío de la actuación",
                              {.dicc = o.dicc, .direccionUrl = direccion, .headers = autorizacion(token), .file = o.file});
  return respuesta ? *respuesta : mapaErrorEnvio();
}

std::string tokenCuentaServicio() {
  const AjustesEnlace ajustes = AjustesEnlace::leer();
  ResultadoInicio inicio = iniciarSesion(ajustes.usuarioServicio(), ajustes.passwordServicio());
  if (inicio.token) return *inicio.token;
  if (inicio.motivo.empty())
    throw ErrorEnlace(CausaFallo::Conexion,
                      "No se puede iniciar la sesión de la cuenta de servicio: Problema con la conexión con el servidor");
  throw ErrorEnlace(CausaFallo::Respuesta,
                    "El servidor rechazó el inicio de sesión de la cuenta de servicio: " + inicio.motivo);
}

}  // namespace interfazTesk::caes::enlaceRemoto
