#pragma once
// Failure of an exchange with the authorisation or CAE servers.

#include <string>

#include "comun/ErrorComplemento.h"

namespace interfazTesk::caes {

enum class CausaFallo {
  Ajuste,           // a setting missing or malformed
  Conexion,         // refused or broken connection
  Resolucion,       // host name not resolved
  Tls,              // handshake or certificate
  TiempoConexion,   // connection phase past its limit
  TiempoTotal,      // exchange past its limit
  Redireccion,      // 3xx reply (never followed)
  Respuesta,        // reply not JSON, or not of the shape read
  Archivo,          // upload file unreadable
  Peticion,         // request refused before sending (bad address, bad header)
  Transporte,       // any other failure reported by the HTTP client
};

class ErrorEnlace : public comun::ErrorComplemento {
public:
  ErrorEnlace(CausaFallo causa, const std::string& mensaje) : comun::ErrorComplemento(mensaje), causa_(causa) {}
  CausaFallo causa() const { return causa_; }
  // The failures to connect that the log-in, token check and profile answer with the
  // connection-problem map.
  bool esProblemaConexion() const {
    return causa_ == CausaFallo::Conexion || causa_ == CausaFallo::Resolucion || causa_ == CausaFallo::Tls ||
           causa_ == CausaFallo::TiempoConexion;
  }

private:
  CausaFallo causa_;
};

}  // namespace interfazTesk::caes
