#pragma once
// Client of the authorisation server (OAuth 2.0 password grant, token introspection, profile) and of
// the CAE management server (one CAE action per request). Stateless: nothing survives a call; the
// settings (ajustesEnlace.h) are read at every call.

#include <optional>
#include <string>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/caes/peticionHttp.h"

namespace interfazTesk::caes::enlaceRemoto {

struct OpcionesGetToken {
  std::string user;
  std::string password;
};

struct OpcionesToken {
  std::string token;
};

struct OpcionesConexion {
  comun::Diccionario dicc;
  std::string direccionUrl;
  Pares headers;
  std::optional<std::string> file;  // path of the file sent as "upload_file"
};

struct OpcionesPostCreacion {
  comun::Diccionario dicc;
  std::optional<std::string> token;  // none: the service account logs in first
  std::optional<std::string> file;
};

// {"error_description": "Problema con la conexión con el servidor"}
comun::Valor mapaProblemaConexion();
// {"error": "error"}
comun::Valor mapaErrorEnvio();

// The access token (text); or the decoded reply of a refused log-in (after an "Error: " line), or
// the connection-problem map. Any other failure throws ErrorEnlace.
comun::Valor getToken(const OpcionesGetToken& opciones = {});

// The decoded introspection reply, or the connection-problem map.
comun::Valor compruebaToken(const OpcionesToken& opciones = {});

// The decoded profile reply (also written to standard output), or the connection-problem map.
comun::Valor getUserInfo(const OpcionesToken& opciones = {});

// POSTs `dicc` (form-encoded, or multipart with the file) and gives the decoded reply whatever its
// status. Every failure is written to standard output, shown through the notifier and gives nothing.
std::optional<comun::Valor> conexion(const OpcionesConexion& opciones = {});

// Sends one CAE action; gives the server's decoded reply or {"error": "error"}. Without a token the
// service account logs in first; a refused or failed log-in sends nothing.
comun::Valor postCreacionActuacionCae(const OpcionesPostCreacion& opciones = {});

// Logs the service account in once, for a caller that sends several actions with one token. A
// refused or failed log-in throws ErrorEnlace.
std::string tokenCuentaServicio();

}  // namespace interfazTesk::caes::enlaceRemoto
