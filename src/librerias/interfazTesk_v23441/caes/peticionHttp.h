#pragma once
// One HTTPS exchange over libcurl: a fresh handle per request, certificates always verified, https
// only, no redirects, no retries, both time limits. Every failure is an ErrorEnlace whose message
// names the exchange and the path and never holds a header value or the body.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk::caes {

class AjustesEnlace;

using Pares = std::vector<std::pair<std::string, std::string>>;

struct ArchivoAdjunto {
  std::string nombre;  // file name of the part
  std::string datos;
};

struct Peticion {
  std::string intercambio;  // its name in messages, as "inicio de sesión"
  std::string url;
  bool post = true;
  Pares cabeceras;
  Pares campos;  // form fields of a POST: form-encoded, or multipart parts when a file goes too
  std::optional<ArchivoAdjunto> archivo;  // the part "upload_file"
};

struct Transporte {
  std::optional<std::string> ficheroCA;  // added to the system store
  std::string almacenSistema;            // folder of the system's CA certificates
  long tiempoConexion = 10;              // seconds
  long tiempoTotal = 60;                 // seconds

  static Transporte deAjustes(const AjustesEnlace& ajustes);
};

struct Respuesta {
  long estado = 0;
  std::string cuerpo;
};

// A 3xx reply is an error: it is not followed.
Respuesta enviar(const Peticion& peticion, const Transporte& transporte);

// The reply body read as JSON, whatever the status.
comun::Valor leerJson(const Respuesta& respuesta, const Peticion& peticion);

// The text of a form value: "True"/"False" for a truth value, else its text form.
std::string textoCampo(const comun::Valor& valor);

// "Error en el intercambio «<exchange>» (<path>): <cause>", the path read from the address (never the host).
std::string mensajeFallo(const Peticion& peticion, const std::string& causa);

// The path of an address, without host, query or fragment.
std::string rutaDe(const std::string& url);

// A relative reference resolved against a base address.
std::string resolverDireccion(const std::string& base, const std::string& relativa);

}  // namespace interfazTesk::caes
