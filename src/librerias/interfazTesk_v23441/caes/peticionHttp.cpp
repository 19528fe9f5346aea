#include "librerias/interfazTesk_v23441/caes/peticionHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <new>

#include <nlohmann/json.hpp>

#include "comun/jsonValor.h"
#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/caes/ajustesEnlace.h"

namespace interfazTesk::caes {

namespace {

void iniciarCurl() {
  static std::once_flag una;
  std::call_once(una, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw ErrorEnlace(CausaFallo::Transporte, "No se puede iniciar el cliente HTTP");
  });
}

struct LiberarCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberarLista {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct LiberarMime {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct LiberarUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct LiberarTexto {
  void operator()(char* t) const { curl_free(t); }
};

std::size_t guardarCuerpo(char* datos, std::size_t tamano, std::size_t n, void* destino) {
  static_cast<std::string*>(destino)->append(datos, tamano * n);
  return tamano * n;
}

[[noreturn]] void fallo(const Peticion& p, CausaFallo causa, const std::string& texto) {
  throw ErrorEnlace(causa, mensajeFallo(p, texto));
}

template <typename T>
void opcion(const Peticion& p, CURL* c, CURLoption o, T valor) {
  if (curl_easy_setopt(c, o, valor) != CURLE_OK)
    fallo(p, CausaFallo::Transporte, "el cliente HTTP no admite una opción necesaria");
}

std::string escapar(const Peticion& p, CURL* c, const std::string& texto) {
  char* e = curl_easy_escape(c, texto.data(), static_cast<int>(texto.size()));
  if (!e) fallo(p, CausaFallo::Transporte, "no se puede codificar el formulario");
  std::unique_ptr<char, LiberarTexto> guardia(e);
  return e;
}

std::string formulario(const Peticion& p, CURL* c) {
  std::string cuerpo;
  for (const auto& [nombre, valor] : p.campos) {
    if (!cuerpo.empty()) cuerpo += '&';
    cuerpo += escapar(p, c, nombre) + '=' + escapar(p, c, valor);
  }
  return cuerpo;
}

bool esTls(CURLcode codigo) {
  switch (codigo) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
      return true;
    default:
      return false;
  }
}

[[noreturn]] void falloCurl(const Peticion& p, const Transporte& t, CURL* c, CURLcode codigo, const char* razon) {
  switch (codigo) {
    case CURLE_COULDNT_CONNECT:
      fallo(p, CausaFallo::Conexion, "no se puede conectar con el servidor");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      fallo(p, CausaFallo::Conexion, "la conexión con el servidor se interrumpió");
    case CURLE_COULDNT_RESOLVE_HOST:
      fallo(p, CausaFallo::Resolucion, "no se encuentra el nombre del servidor");
    case CURLE_UNSUPPORTED_PROTOCOL:
      fallo(p, CausaFallo::Peticion, "la dirección no es https");
    case CURLE_URL_MALFORMAT:
      fallo(p, CausaFallo::Peticion, "la dirección no es válida");
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t conectado = 0;
      curl_easy_getinfo(c, CURLINFO_APPCONNECT_TIME_T, &conectado);
      if (conectado == 0 && t.tiempoConexion <= t.tiempoTotal)
        fallo(p, CausaFallo::TiempoConexion,
              "se agotó el tiempo de conexión (" + std::to_string(t.tiempoConexion) + " s)");
      fallo(p, CausaFallo::TiempoTotal, "se agotó el tiempo total (" + std::to_string(t.tiempoTotal) + " s)");
    }
    default:
      break;
  }
  const std::string motivo = razon && *razon ? razon : curl_easy_strerror(codigo);
  if (esTls(codigo)) fallo(p, CausaFallo::Tls, "fallo de TLS: " + motivo);
  fallo(p, CausaFallo::Transporte, "fallo del cliente HTTP: " + motivo);
}

// Default folder of the system's CA certificates, as this libcurl was built.
std::string almacenPorDefecto() {
  iniciarCurl();
  std::unique_ptr<CURL, LiberarCurl> c(curl_easy_init());
  char* ruta = nullptr;
  if (c && curl_easy_getinfo(c.get(), CURLINFO_CAPATH, &ruta) == CURLE_OK && ruta) return ruta;
  return "/etc/ssl/certs";
}

}  // namespace

Transporte Transporte::deAjustes(const AjustesEnlace& ajustes) {
  Transporte t;
  t.ficheroCA = ajustes.ficheroCA();
  t.almacenSistema = almacenPorDefecto();
  t.tiempoConexion = ajustes.tiempoConexionSegundos();
  t.tiempoTotal = ajustes.tiempoTotalSegundos();
  return t;
}

std::string mensajeFallo(const Peticion& peticion, const std::string& causa) {
  return "Error en el intercambio «" + peticion.intercambio + "» (" + rutaDe(peticion.url) + "): " + causa;
}

std::string rutaDe(const std::string& url) {
  std::unique_ptr<CURLU, LiberarUrl> u(curl_url());
  char* ruta = nullptr;
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u.get(), CURLUPART_PATH, &ruta, 0) != CURLUE_OK || ruta == nullptr)
    return "dirección no válida";
  std::unique_ptr<char, LiberarTexto> guardia(ruta);
  return ruta;
}

std::string resolverDireccion(const std::string& base, const std::string& relativa) {
  std::unique_ptr<CURLU, LiberarUrl> u(curl_url());
  if (!u) throw std::bad_alloc();
  char* texto = nullptr;
  if (curl_url_set(u.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(u.get(), CURLUPART_URL, relativa.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u.get(), CURLUPART_URL, &texto, 0) != CURLUE_OK || texto == nullptr)
    throw ErrorEnlace(CausaFallo::Peticion, "No se puede componer la dirección «" + relativa + "»");
  std::unique_ptr<char, LiberarTexto> guardia(texto);
  return texto;
}

std::string textoCampo(const comun::Valor& valor) {
  if (valor.esBooleano()) return valor.booleano() ? "True" : "False";
  return valor.str();
}

Respuesta enviar(const Peticion& p, const Transporte& t) {
  iniciarCurl();
  std::unique_ptr<CURL, LiberarCurl> manejador(curl_easy_init());
  if (!manejador) throw std::bad_alloc();
  CURL* c = manejador.get();

  opcion(p, c, CURLOPT_URL, p.url.c_str());
  opcion(p, c, CURLOPT_PROTOCOLS_STR, "https");
  opcion(p, c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  opcion(p, c, CURLOPT_FOLLOWLOCATION, 0L);
  opcion(p, c, CURLOPT_SSL_VERIFYPEER, 1L);
  opcion(p, c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (t.ficheroCA) {
    opcion(p, c, CURLOPT_CAINFO, t.ficheroCA->c_str());
    opcion(p, c, CURLOPT_CAPATH, t.almacenSistema.c_str());
  }
  opcion(p, c, CURLOPT_CONNECTTIMEOUT_MS, t.tiempoConexion * 1000L);
  opcion(p, c, CURLOPT_TIMEOUT_MS, t.tiempoTotal * 1000L);
  opcion(p, c, CURLOPT_NOSIGNAL, 1L);
  opcion(p, c, CURLOPT_VERBOSE, 0L);
  char razon[CURL_ERROR_SIZE] = "";
  opcion(p, c, CURLOPT_ERRORBUFFER, razon);

  std::unique_ptr<curl_slist, LiberarLista> cabeceras;
  auto annadirCabecera = [&](const std::string& linea) {
    curl_slist* nueva = curl_slist_append(cabeceras.get(), linea.c_str());
    if (!nueva) throw std::bad_alloc();
    cabeceras.release();
    cabeceras.reset(nueva);
  };
  for (const auto& [nombre, valor] : p.cabeceras) {
    if ((nombre + valor).find_first_of("\r\n") != std::string::npos || nombre.find(':') != std::string::npos ||
        nombre.empty())
      fallo(p, CausaFallo::Peticion, "la cabecera «" + nombre.substr(0, nombre.find_first_of("\r\n")) +
                                         "» tiene un nombre o un valor no válido");
    // "Name;" is libcurl's way to send a header with an empty value.
    annadirCabecera(valor.empty() ? nombre + ";" : nombre + ": " + valor);
  }
  annadirCabecera("Expect:");
  opcion(p, c, CURLOPT_HTTPHEADER, cabeceras.get());

  std::unique_ptr<curl_mime, LiberarMime> mime;
  std::string cuerpoFormulario;
  if (!p.post) {
    opcion(p, c, CURLOPT_HTTPGET, 1L);
  } else if (p.archivo) {
    mime.reset(curl_mime_init(c));
    if (!mime) throw std::bad_alloc();
    auto parte = [&](const std::string& nombre, const std::string& datos) {
      curl_mimepart* pt = curl_mime_addpart(mime.get());
      if (!pt || curl_mime_name(pt, nombre.c_str()) != CURLE_OK ||
          curl_mime_data(pt, datos.data(), datos.size()) != CURLE_OK)
        fallo(p, CausaFallo::Transporte, "no se puede componer el formulario");
      return pt;
    };
    for (const auto& [nombre, valor] : p.campos) parte(nombre, valor);
    curl_mimepart* pt = parte("upload_file", p.archivo->datos);
    if (curl_mime_filename(pt, p.archivo->nombre.c_str()) != CURLE_OK)
      fallo(p, CausaFallo::Transporte, "no se puede componer el formulario");
    opcion(p, c, CURLOPT_MIMEPOST, mime.get());
  } else {
    cuerpoFormulario = formulario(p, c);
    opcion(p, c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpoFormulario.size()));
    opcion(p, c, CURLOPT_POSTFIELDS, cuerpoFormulario.c_str());
  }

  Respuesta r;
  opcion(p, c, CURLOPT_WRITEFUNCTION, &guardarCuerpo);
  opcion(p, c, CURLOPT_WRITEDATA, &r.cuerpo);
  if (const CURLcode codigo = curl_easy_perform(c); codigo != CURLE_OK) falloCurl(p, t, c, codigo, razon);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
  if (r.estado >= 300 && r.estado < 400)
    fallo(p, CausaFallo::Redireccion,
          "el servidor respondió con una redirección (estado " + std::to_string(r.estado) + "), que no se sigue");
  return r;
}

comun::Valor leerJson(const Respuesta& respuesta, const Peticion& peticion) {
  try {
    return comun::deJson(nlohmann::ordered_json::parse(respuesta.cuerpo));
  } catch (const nlohmann::json::parse_error& e) {
    fallo(peticion, CausaFallo::Respuesta,
          "la respuesta no es JSON (estado " + std::to_string(respuesta.estado) + ", posición " +
              std::to_string(e.byte) + ")");
  } catch (const comun::ErrorComplemento& e) {
    fallo(peticion, CausaFallo::Respuesta, std::string("la respuesta JSON no se puede leer: ") + e.what());
  }
}

}  // namespace interfazTesk::caes
