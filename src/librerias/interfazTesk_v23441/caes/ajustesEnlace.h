#pragma once
// Settings of the link with the authorisation and CAE servers. They come from the environment or from
// a settings file named by ORVEL_CAES_AJUSTES ("name = value" lines, "#" comments; the environment
// wins), and are read anew at every exchange. Addresses and credentials never live in the code.

#include <map>
#include <optional>
#include <string>

namespace interfazTesk::caes {

class AjustesEnlace {
public:
  // Reads the environment and the settings file; a malformed file or an unknown name in it throws
  // ErrorEnlace (cause Ajuste). The settings themselves are checked when read below.
  static AjustesEnlace leer();

  // Base address of the authorisation server: https, path "/", no user information.
  std::string server() const;
  // Base address of the CAE management server: https, path ending in "/", no user information.
  std::string serverCaes() const;
  std::string clientId() const;
  std::string clientSecret() const;
  std::string tokenIntrospeccion() const;
  std::string usuarioServicio() const;  // default "usuarioConsulta"
  std::string passwordServicio() const;
  // Extra CA certificates (PEM) trusted besides the system store.
  std::optional<std::string> ficheroCA() const;
  long tiempoConexionSegundos() const;  // default 10
  long tiempoTotalSegundos() const;     // default 60
  // Either server address is set (well formed or not): the CAE link is meant to be used.
  bool hayServidorCaes() const;
  // The default profile of a submission: the service account's name, "Usuario", "Consulta", 47309 and
  // an e-mail address with no built-in value ("" unless set).
  std::string perfilNombre() const;
  std::string perfilApellidos() const;
  long perfilId() const;
  std::string perfilEmail() const;

private:
  std::optional<std::string> valor(const std::string& nombre) const;
  std::string obligatorio(const std::string& nombre) const;
  std::string direccion(const std::string& nombre, bool raiz) const;
  long segundos(const std::string& nombre, long porDefecto) const;

  std::map<std::string, std::string> valores_;
};

}  // namespace interfazTesk::caes
