#include "servidorHttps.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace pruebas::https {

// Outside the unnamed namespace: Autoridad::Datos holds them.
template <typename T, void (*Liberar)(T*)>
struct Liberador {
  // The release function is a template argument, so the deleter holds no state. It has to return
  // void, which is why BIO_free_all is used below and not BIO_free.
  void operator()(T* p) const { Liberar(p); }
};
using Clave = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Liberador<X509, X509_free>>;

namespace {

// Puts the oldest entry of OpenSSL's error queue after the caller's label. It does not return, so
// callers can go on using a handle after the check.
[[noreturn]] void falloSsl(const std::string& que) {
  char texto[256] = "";
  ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
  throw std::runtime_error(que + ": " + texto);
}

using Bio = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;

Clave claveNueva() {
  Clave k(EVP_EC_gen("P-256"));
  if (!k) falloSsl("EVP_EC_gen");
  return k;
}

// valor is in OpenSSL's configuration syntax, and the context supplies the certificates that
// "hash" and "keyid:always" are computed from. So cert needs its public key before "hash" is asked
// for, and emisor needs its own subject key identifier before "keyid:always" is.
void extension(X509* cert, X509* emisor, int nid, const char* valor) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, emisor, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
  if (!ext || !X509_add_ext(cert, ext, -1)) falloSsl("extensión");
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// Builds the part common to a CA and a server certificate. The result has no issuer and no
// signature; the caller adds both, the signature last.
Cert certificadoBase(EVP_PKEY* clave, const std::string& nombreComun) {
  // Shared by the authorities of the process, so two certificates do not get the same serial
  // number.
  static long serie = 1;
  Cert c(X509_new());
  // The field counts from 0: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(c.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c.get()), serie++);
  X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c.get()), 86400);
  X509_set_pubkey(c.get(), clave);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(c.get()), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(nombreComun.c_str()), -1, -1, 0);
  return c;
}

std::string pemCertificado(X509* x) {
  Bio b(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(b.get(), x);
  char* datos = nullptr;
  const long n = BIO_get_mem_data(b.get(), &datos);
  // Copied before b goes out of scope, since datos points into the BIO's own buffer.
  return std::string(datos, static_cast<std::size_t>(n));
}

std::string pemClave(EVP_PKEY* k) {
  Bio b(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(b.get(), k, nullptr, nullptr, 0, nullptr, nullptr);
  char* datos = nullptr;
  const long n = BIO_get_mem_data(b.get(), &datos);
  return std::string(datos, static_cast<std::size_t>(n));
}

void escribirArchivo(const std::filesystem::path& ruta, const std::string& datos) {
  std::ofstream(ruta, std::ios::binary) << datos;
}

std::string minusculas(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error("escape % no válido");
}

std::string decodificar(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '+') {
      r += ' ';
    } else if (t[i] == '%') {
      if (i + 2 >= t.size()) throw std::runtime_error("escape % truncado");
      // One escape gives one byte: "%C3" is 12 * 16 + 3 = 195. A two-byte character such as ñ,
      // "%C3%B1", comes out as UTF-8 over two turns.
      r += static_cast<char>(hex(t[i + 1]) * 16 + hex(t[i + 2]));
      i += 2;
    } else {
      r += t[i];
    }
  }
  return r;
}

const char* motivoEstado(int estado) {
  switch (estado) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    default: return "Estado";
  }
}

}  // namespace

struct Autoridad::Datos {
  Clave clave;
  Cert certificado;
};

// Self-signed: the issuer name is the certificate's own subject and the signature is made with its
// own key. Signing comes last because the signature covers the names and extensions; a later
// change would invalidate it.
Autoridad::Autoridad(const std::string& nombre) : datos_(std::make_unique<Datos>()) {
  datos_->clave = claveNueva();
  datos_->certificado = certificadoBase(datos_->clave.get(), nombre);
  X509* c = datos_->certificado.get();
  X509_set_issuer_name(c, X509_get_subject_name(c));
  extension(c, c, NID_basic_constraints, "critical,CA:TRUE");
  extension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
  extension(c, c, NID_subject_key_identifier, "hash");
  if (!X509_sign(c, datos_->clave.get(), EVP_sha256())) falloSsl("firma de la CA");
}

// Defined here, where Datos is complete, because unique_ptr has to see the type to delete it.
Autoridad::~Autoridad() = default;

// Makes a new key per call but signs with the authority's key. The issuer name is copied from the
// CA's subject, which is how a verifier links the two certificates.
Autoridad::Certificado Autoridad::emitir(const std::string& nombresAlternativos) const {
  Clave k = claveNueva();
  Cert c = certificadoBase(k.get(), "servidor de pruebas");
  X509* ca = datos_->certificado.get();
  X509_set_issuer_name(c.get(), X509_get_subject_name(ca));
  extension(c.get(), ca, NID_basic_constraints, "critical,CA:FALSE");
  extension(c.get(), ca, NID_key_usage, "critical,digitalSignature");
  extension(c.get(), ca, NID_ext_key_usage, "serverAuth");
  extension(c.get(), ca, NID_authority_key_identifier, "keyid:always");
  extension(c.get(), ca, NID_subject_alt_name, nombresAlternativos.c_str());
  if (!X509_sign(c.get(), datos_->clave.get(), EVP_sha256())) falloSsl("firma del certificado");
  return {pemCertificado(c.get()), pemClave(k.get())};
}

std::string Autoridad::certificadoPem() const { return pemCertificado(datos_->certificado.get()); }

std::string Autoridad::nombreEnAlmacen() const {
  char nombre[16];
  std::snprintf(nombre, sizeof nombre, "%08lx.0", X509_subject_name_hash(datos_->certificado.get()));
  return nombre;
}

namespace {

// Removes its folder when destroyed.
struct CarpetaDelProceso {
  std::filesystem::path ruta;
  ~CarpetaDelProceso() {
    std::error_code e;
    // The error_code form reports a failure without throwing, as suits a destructor.
    std::filesystem::remove_all(ruta, e);
  }
};

}  // namespace

// The initialiser of a static local runs once even if several threads call together. Both
// authorities are local to it, so once it ends they can issue nothing more; tests choose among the
// three certificates made here.
const Material& material() {
  static const Material m = [] {
    Material r;
    std::string plantilla = (std::filesystem::temp_directory_path() / "enlaceRemoto_XXXXXX").string();
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
    r.carpeta = plantilla;
    const Autoridad ca("CA de pruebas del enlace");
    r.local = ca.emitir("IP:127.0.0.1,DNS:localhost");
    r.otroNombre = ca.emitir("DNS:otro.example");
    r.ficheroCA = r.carpeta / "ca.pem";
    escribirArchivo(r.ficheroCA, ca.certificadoPem());
    const Autoridad otra("Otra CA de pruebas");
    r.deOtraAutoridad = otra.emitir("IP:127.0.0.1");
    r.almacenOtraAutoridad = r.carpeta / "almacen";
    std::filesystem::create_directory(r.almacenOtraAutoridad);
    escribirArchivo(r.almacenOtraAutoridad / otra.nombreEnAlmacen(), otra.certificadoPem());
    // Built while `m` is, so destroyed after it: the folder goes when the process ends.
    static const CarpetaDelProceso carpeta{r.carpeta};
    return r;
  }();
  return m;
}

std::optional<std::string> PeticionRecibida::cabecera(const std::string& nombre) const {
  for (const auto& [n, v] : cabeceras)
    if (minusculas(n) == minusculas(nombre)) return v;
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> camposFormulario(const std::string& cuerpo) {
  std::vector<std::pair<std::string, std::string>> r;
  std::size_t inicio = 0;
  // fin is the next '&' or the end. For "a=1&b=2" (size 7) the turns start at 0 and 4, then inicio
  // is 8 and the loop ends. A final '&' leaves an empty field, which throws for lack of '='; an
  // empty body gives no fields.
  while (inicio <= cuerpo.size() && !cuerpo.empty()) {
    const std::size_t fin = std::min(cuerpo.find('&', inicio), cuerpo.size());
    const std::string par = cuerpo.substr(inicio, fin - inicio);
    const std::size_t igual = par.find('=');
    if (igual == std::string::npos) throw std::runtime_error("campo sin '='");
    r.emplace_back(decodificar(par.substr(0, igual)), decodificar(par.substr(igual + 1)));
    inicio = fin + 1;
  }
  return r;
}

std::vector<Parte> partesMultiparte(const PeticionRecibida& p) {
  const std::string tipo = p.cabecera("Content-Type").value_or("");
  const std::size_t b = tipo.find("boundary=");
  if (tipo.rfind("multipart/form-data", 0) != 0 || b == std::string::npos)
    throw std::runtime_error("no es multipart/form-data");
  const std::string separador = "--" + tipo.substr(b + 9);
  const std::string& c = p.cuerpo;
  std::vector<Parte> partes;
  std::size_t pos = c.find(separador);
  if (pos != 0) throw std::runtime_error("el cuerpo no empieza por el separador");
  while (true) {
    // Here pos is at a separator. After it comes "--" at the end of the body, or CR LF before
    // another part.
    pos += separador.size();
    if (c.compare(pos, 2, "--") == 0) break;
    if (c.compare(pos, 2, "\r\n") != 0) throw std::runtime_error("separador sin CR LF");
    pos += 2;
    const std::size_t finCabeceras = c.find("\r\n\r\n", pos);
    if (finCabeceras == std::string::npos) throw std::runtime_error("parte sin cabeceras");
    const std::string cabeceras = c.substr(pos, finCabeceras - pos);
    // The CR LF before a separator belongs to the separator, not to the data. The search starts
    // right after the headers' blank line, so a part with no data is found as well.
    const std::size_t siguiente = c.find("\r\n" + separador, finCabeceras + 4);
    if (siguiente == std::string::npos) throw std::runtime_error("parte sin final");
    Parte parte;
    parte.datos = c.substr(finCabeceras + 4, siguiente - finCabeceras - 4);
    auto entreComillas = [&](const std::string& clave) -> std::optional<std::string> {
      const std::size_t i = cabeceras.find(clave + "=\"");
      if (i == std::string::npos) return std::nullopt;
      const std::size_t inicio = i + clave.size() + 2;
      return cabeceras.substr(inicio, cabeceras.find('"', inicio) - inicio);
    };
    // The leading blank keeps this from matching inside filename=", which ends in the same
    // letters.
    parte.nombre = entreComillas(" name").value_or("");
    parte.nombreArchivo = entreComillas("filename");
    partes.push_back(std::move(parte));
    pos = siguiente + 2;
  }
  return partes;
}

struct Servidor::Contexto {
  SSL_CTX* ctx = nullptr;
  ~Contexto() { SSL_CTX_free(ctx); }
};

Servidor::Servidor(const Autoridad::Certificado& certificado) : contexto_(std::make_unique<Contexto>()) {
  // A client that gives up leaves the reply's write to a closed socket.
  signal(SIGPIPE, SIG_IGN);
  contexto_->ctx = SSL_CTX_new(TLS_server_method());
  if (!contexto_->ctx) falloSsl("SSL_CTX_new");
  SSL_CTX_set_min_proto_version(contexto_->ctx, TLS1_2_VERSION);
  Bio bc(BIO_new_mem_buf(certificado.certificadoPem.data(), static_cast<int>(certificado.certificadoPem.size())));
  Cert c(PEM_read_bio_X509(bc.get(), nullptr, nullptr, nullptr));
  Bio bk(BIO_new_mem_buf(certificado.clavePem.data(), static_cast<int>(certificado.clavePem.size())));
  Clave k(PEM_read_bio_PrivateKey(bk.get(), nullptr, nullptr, nullptr));
  if (!c || !k || SSL_CTX_use_certificate(contexto_->ctx, c.get()) != 1 ||
      SSL_CTX_use_PrivateKey(contexto_->ctx, k.get()) != 1)
    falloSsl("certificado del servidor");

  escucha_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  dir.sin_port = 0;
  socklen_t largo = sizeof dir;
  if (escucha_ < 0 || bind(escucha_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || listen(escucha_, 8) != 0 ||
      getsockname(escucha_, reinterpret_cast<sockaddr*>(&dir), &largo) != 0)
    throw std::runtime_error("no se puede escuchar en 127.0.0.1");
  puerto_ = ntohs(dir.sin_port);
  // Last, because the thread uses escucha_ and contexto_ at once. The socket already listens, so a
  // client may connect as soon as the constructor returns.
  hilo_ = std::thread([this] { atender(); });
}

// The flag is set before either wake-up, so the thread finds it set whether it was in a reply's
// delay or in accept. The socket is closed after the join, when the thread can no longer use its
// number.
Servidor::~Servidor() {
  {
    std::lock_guard b(cerrojo_);
    parar_ = true;
  }
  aviso_.notify_all();
  shutdown(escucha_, SHUT_RDWR);  // wakes accept
  hilo_.join();
  close(escucha_);
}

std::string Servidor::direccion() const { return "https://127.0.0.1:" + std::to_string(puerto_) + "/"; }

void Servidor::encolar(Respuesta r) {
  std::lock_guard b(cerrojo_);
  respuestas_.push_back(std::move(r));
}

std::vector<PeticionRecibida> Servidor::peticiones() const {
  std::lock_guard b(cerrojo_);
  return peticiones_;
}

int Servidor::conexionesAceptadas() const {
  std::lock_guard b(cerrojo_);
  return conexiones_;
}

// Serves one connection at a time. The count goes up before the handshake, so a connection whose
// certificate the client refuses is included though it leaves no request.
void Servidor::atender() {
  while (true) {
    const int s = accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC);
    {
      std::lock_guard b(cerrojo_);
      if (parar_) {
        if (s >= 0) close(s);
        return;
      }
      if (s < 0) continue;
      ++conexiones_;
    }
    atenderConexion(s);
    close(s);
  }
}

void Servidor::atenderConexion(int s) {
  // Five seconds per blocking read or write, so a silent client cannot hold the thread, and with
  // it the destructor, for ever.
  timeval limite{5, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
  std::unique_ptr<SSL, Liberador<SSL, SSL_free>> ssl(SSL_new(contexto_->ctx));
  SSL_set_fd(ssl.get(), s);
  if (SSL_accept(ssl.get()) != 1) {
    ERR_clear_error();
    return;  // no request reached the server
  }
  PeticionRecibida p;
  char bloque[16384];
  std::size_t finCabeceras = std::string::npos;
  std::size_t esperado = 0;
  while (true) {
    if (finCabeceras == std::string::npos) {
      finCabeceras = p.bruta.find("\r\n\r\n");
      if (finCabeceras != std::string::npos) {
        const std::string cab = p.bruta.substr(0, finCabeceras);
        std::size_t linea = cab.find("\r\n");
        const std::string primera = cab.substr(0, linea);
        p.metodo = primera.substr(0, primera.find(' '));
        // For "GET /a HTTP/1.1" the blanks are at 3 and 6, so the path is the 6 - 3 - 1 = 2
        // characters from index 4.
        p.ruta = primera.substr(p.metodo.size() + 1, primera.rfind(' ') - p.metodo.size() - 1);
        while (linea != std::string::npos) {
          const std::size_t inicio = linea + 2;
          linea = cab.find("\r\n", inicio);
          const std::string l = cab.substr(inicio, linea == std::string::npos ? std::string::npos : linea - inicio);
          const std::size_t dos = l.find(':');
          std::string valor = l.substr(dos + 1);
          valor.erase(0, valor.find_first_not_of(' '));
          p.cabeceras.emplace_back(l.substr(0, dos), valor);
        }
        // Size of the whole request: headers ending at 60 and a length of 10 give 60 + 4 + 10 = 74
        // bytes. Without Content-Length the body is taken as empty.
        esperado = finCabeceras + 4 + std::stoul(p.cabecera("Content-Length").value_or("0"));
      }
    }
    // Checked before reading again: with the request complete, another SSL_read would wait for
    // bytes the client does not send.
    if (finCabeceras != std::string::npos && p.bruta.size() >= esperado) break;
    const int n = SSL_read(ssl.get(), bloque, sizeof bloque);
    if (n <= 0) {
      ERR_clear_error();
      return;  // the client went away before a whole request
    }
    p.bruta.append(bloque, static_cast<std::size_t>(n));
  }
  p.cuerpo = p.bruta.substr(finCabeceras + 4);

  Respuesta r;
  {
    std::unique_lock b(cerrojo_);
    // Recorded before the reply, so a client that has its answer finds its request in
    // peticiones().
    peticiones_.push_back(p);
    if (respuestas_.empty()) {
      r.estado = 500;
      r.cuerpo = R"({"error": "sin respuesta preparada"})";
    } else {
      r = std::move(respuestas_.front());
      respuestas_.pop_front();
    }
    // The wait lets go of cerrojo_, so tests can queue and look meanwhile. It returns true when
    // the server is stopping, and the connection then ends with no reply.
    if (aviso_.wait_for(b, r.demora, [this] { return parar_; })) return;
  }
  std::string texto = "HTTP/1.1 " + std::to_string(r.estado) + " " + motivoEstado(r.estado) + "\r\n";
  for (const auto& [n, v] : r.cabeceras) texto += n + ": " + v + "\r\n";
  texto += "Content-Length: " + std::to_string(r.cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + r.cuerpo;
  SSL_write(ssl.get(), texto.data(), static_cast<int>(texto.size()));
  SSL_shutdown(ssl.get());
  ERR_clear_error();
}

namespace {

// A socket bound to a free loopback port.
int socketLocal(int& puerto) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t largo = sizeof dir;
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo) != 0)
    throw std::runtime_error("no se puede reservar un puerto");
  puerto = ntohs(dir.sin_port);
  // The caller owns the descriptor and has to close it.
  return s;
}

}  // namespace

int puertoCerrado() {
  int puerto = 0;
  close(socketLocal(puerto));  // bound, never listened: connections are refused
  return puerto;
}

PuertoMudo::PuertoMudo() {
  socket_ = socketLocal(puerto_);
  if (listen(socket_, 8) != 0) throw std::runtime_error("listen");
}

PuertoMudo::~PuertoMudo() { close(socket_); }

}  // namespace pruebas::https
