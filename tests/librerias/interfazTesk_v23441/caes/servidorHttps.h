#pragma once
// A loopback HTTPS server for the server link's tests: it presents a certificate signed by a CA made
// at test time, plays scripted replies in order and records every request it reads.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pruebas::https {

// A CA with its certificates; the keys are EC P-256 and everything is valid from an hour ago for a day.
class Autoridad {
public:
  Autoridad(const std::string& nombre);
  ~Autoridad();
  Autoridad(const Autoridad&) = delete;
  Autoridad& operator=(const Autoridad&) = delete;

  struct Certificado {
    std::string certificadoPem;
    std::string clavePem;
  };
  // A server certificate for the given subject alternative names ("IP:127.0.0.1,DNS:localhost").
  Certificado emitir(const std::string& nombresAlternativos) const;
  std::string certificadoPem() const;
  // OpenSSL's subject hash, the file name ("<hash>.0") under which a CA folder lists it.
  std::string nombreEnAlmacen() const;

private:
  struct Datos;
  std::unique_ptr<Datos> datos_;
};

// What every test process shares: made once, at first use.
struct Material {
  std::filesystem::path carpeta;  // unique to the process
  std::filesystem::path ficheroCA;
  Autoridad::Certificado local;      // 127.0.0.1 and localhost
  Autoridad::Certificado otroNombre;  // "otro.example"
  Autoridad::Certificado deOtraAutoridad;  // 127.0.0.1, signed by a second CA
  std::filesystem::path almacenOtraAutoridad;  // hashed folder holding only the second CA
};
const Material& material();

struct Respuesta {
  int estado = 200;
  std::string cuerpo;
  std::vector<std::pair<std::string, std::string>> cabeceras = {{"Content-Type", "application/json"}};
  std::chrono::milliseconds demora{0};
};

struct PeticionRecibida {
  std::string bruta;  // exactly the bytes read
  std::string metodo;
  std::string ruta;
  std::vector<std::pair<std::string, std::string>> cabeceras;
  std::string cuerpo;

  // Case-insensitive; nothing when absent.
  std::optional<std::string> cabecera(const std::string& nombre) const;
};

struct Parte {
  std::string nombre;
  std::optional<std::string> nombreArchivo;
  std::string datos;
};

// An application/x-www-form-urlencoded body, decoded ("+" is a blank).
std::vector<std::pair<std::string, std::string>> camposFormulario(const std::string& cuerpo);
// The parts of a multipart/form-data request, by its boundary.
std::vector<Parte> partesMultiparte(const PeticionRecibida& peticion);

class Servidor {
public:
  explicit Servidor(const Autoridad::Certificado& certificado);
  ~Servidor();
  Servidor(const Servidor&) = delete;
  Servidor& operator=(const Servidor&) = delete;

  int puerto() const { return puerto_; }
  // "https://127.0.0.1:<port>/"
  std::string direccion() const;
  void encolar(Respuesta r);
  std::vector<PeticionRecibida> peticiones() const;
  int conexionesAceptadas() const;

private:
  void atender();
  void atenderConexion(int socket);

  struct Contexto;
  std::unique_ptr<Contexto> contexto_;
  int escucha_ = -1;
  int puerto_ = 0;
  mutable std::mutex cerrojo_;
  std::condition_variable aviso_;
  bool parar_ = false;
  std::deque<Respuesta> respuestas_;
  std::vector<PeticionRecibida> peticiones_;
  int conexiones_ = 0;
  std::thread hilo_;
};

// A loopback port on which nothing listens.
int puertoCerrado();

// A loopback port that takes connections into its backlog and never answers: the TLS handshake waits.
class PuertoMudo {
public:
  PuertoMudo();
  ~PuertoMudo();
  PuertoMudo(const PuertoMudo&) = delete;
  PuertoMudo& operator=(const PuertoMudo&) = delete;
  int puerto() const { return puerto_; }

private:
  int socket_ = -1;
  int puerto_ = 0;
};

}  // namespace pruebas::https
