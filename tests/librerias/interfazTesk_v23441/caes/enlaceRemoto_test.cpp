/*
 * Runs the operations of the remote link against a loopback HTTPS server and checks the requests
 * as received, the results and what is written or shown. The fixture points the settings at the
 * server through environment variables, diverts both standard streams to files and collects the
 * notifications. A test queues replies, calls an operation and then reads back the recorded
 * requests. Depending on the operation and the cause, a failure appears as a fixed map, an empty
 * result or an ErrorEnlace. On teardown, everything shown is searched for the credentials in use.
 */
#include "librerias/interfazTesk_v23441/caes/enlaceRemoto.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "comun/jsonValor.h"
#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"
#include "servidorHttps.h"
#include "tesk/variableEntorno.h"

namespace {

using comun::Valor;
using interfazTesk::caes::ErrorEnlace;
namespace er = interfazTesk::caes::enlaceRemoto;
namespace https = pruebas::https;
using Campos = std::vector<std::pair<std::string, std::string>>;

// These five values make up the initial `secretos`, so a test in which one of them reaches the
// output or a notification fails at teardown.
const std::string clientId = "idCliente0123456789abcdefghijABCDEFGHIJ0";
const std::string clientSecret = "secretoCliente9876543210zyxwvutsrqponmlkjihgfedcba";
const std::string tokenIntrospeccion = "introspeccion0123456789ABCDEFG";
const std::string passwordServicio = "clave_serv_42";
const std::string tokenEmitido = "tokenEmitidoPorElServidor7Q2";

// Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty string,
// so a missing capture shows up as a failed search and not as an exception.
std::string leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Sends one of the process's standard streams to a file while it lives.
class Desvio {
public:
  // Works on the file descriptor and not on a stream buffer, so it catches what C code and
  // libraries write as well as std::cout and std::cerr.
  Desvio(int fd, std::filesystem::path archivo) : fd_(fd), archivo_(std::move(archivo)) {
    // Text still buffered belongs to the old destination and is pushed out before the switch.
    std::fflush(nullptr);
    // A duplicate of the original descriptor, the only way back to the real stream once dup2 has
    // replaced it.
    guardado_ = dup(fd_);
    const int f = open(archivo_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // After this, fd_ refers to the file on its own, so the descriptor from open() can be closed.
    dup2(f, fd_);
    close(f);
  }
  ~Desvio() { restaurar(); }
  // Can be called while the diversion is still active, and gives everything written since it
  // began, not just what is new since the last call.
  std::string texto() const {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    return leer(archivo_);
  }
  // Runs its work once: guardado_ falls to -1, so the destructor does nothing after an explicit
  // call.
  void restaurar() {
    if (guardado_ < 0) return;
    // Flushing comes before dup2, or the pending text would end up on the real stream instead of
    // in the file.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    dup2(guardado_, fd_);
    close(guardado_);
    guardado_ = -1;
  }

private:
  int fd_;
  std::filesystem::path archivo_;
  int guardado_ = -1;
};

// Fixture with a fresh server, valid settings and diverted streams for each test. A test changes a
// setting with ajustar() and adds to `secretos` whatever further value must stay out of sight.
class EnlaceRemotoTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests contain '/', which would otherwise create nested folders.
    for (char& c : nombre)
      if (c == '/') c = '_';
    carpeta = https::material().carpeta / nombre;
    std::filesystem::create_directories(carpeta);
    // Diverted before the server and the settings exist, so whatever the rest of the setup writes
    // is captured too. Failure messages of the test also land in the file until teardown copies
    // them out.
    salida = std::make_unique<Desvio>(STDOUT_FILENO, carpeta / "salida.txt");
    error = std::make_unique<Desvio>(STDERR_FILENO, carpeta / "error.txt");
    anterior = interfazTesk::caes::ponerNotificador([this](const std::string& m) { avisos.push_back(m); });

    // The two server settings below are built from its address, so it has to be running first.
    servidor = std::make_unique<https::Servidor>(https::material().local);
    ajustar("no_proxy", "*");
    ajustar("ORVEL_CAES_AJUSTES", std::nullopt);
    ajustar("ORVEL_CAES_SERVER", servidor->direccion());
    // The submissions have their own base address, with a path. The log-in, the token check and
    // the profile use the root one, which is why the tests see "/o/token/" next to "/gestion/...".
    ajustar("ORVEL_CAES_SERVER_CAES", servidor->direccion() + "gestion/");
    ajustar("ORVEL_CAES_CLIENT_ID", clientId);
    ajustar("ORVEL_CAES_CLIENT_SECRET", clientSecret);
    ajustar("ORVEL_CAES_TOKEN_INTROSPECCION", tokenIntrospeccion);
    ajustar("ORVEL_CAES_USUARIO_SERVICIO", std::nullopt);
    ajustar("ORVEL_CAES_PASSWORD_SERVICIO", passwordServicio);
    ajustar("ORVEL_CAES_FICHERO_CA", https::material().ficheroCA.string());
    ajustar("ORVEL_CAES_TIEMPO_CONEXION", "5");
    ajustar("ORVEL_CAES_TIEMPO_TOTAL", "10");
  }

  // Nothing the link writes or shows holds a credential or a token.
  void TearDown() override {
    interfazTesk::caes::ponerNotificador(anterior);
    // Both texts are read while the streams are diverted, then the streams are restored, and only
    // then are the texts printed; printing earlier would write them back into the files.
    const std::string textoSalida = salida->texto();
    const std::string textoError = error->texto();
    salida->restaurar();
    error->restaurar();
    std::cout << textoSalida;
    std::cerr << textoError;
    std::string mostrado;
    for (const auto& a : avisos) mostrado += a + "\n";
    // The search is reported through EXPECT_TRUE with the name of the place, so a failure does not
    // print the secret or the text that holds it.
    for (const std::string& secreto : secretos)
      for (const auto& [donde, texto] : {std::pair{"salida", textoSalida}, {"error", textoError}, {"avisos", mostrado}})
        EXPECT_TRUE(texto.find(secreto) == std::string::npos) << "un secreto aparece en " << donde;
    servidor.reset();
    while (!entorno.empty()) entorno.pop_back();
    std::filesystem::remove_all(carpeta);
  }

  // A test may set a variable that SetUp has already set. The guards pile up, and TearDown removes
  // them newest first so that the values unwind in order.
  void ajustar(const std::string& variable, const std::optional<std::string>& valor) {
    entorno.push_back(std::make_unique<tesk::pruebas::VariableEntorno>(variable, valor));
  }

  // A server presenting another certificate takes the place of the fixture's.
  void cambiarServidor(const https::Autoridad::Certificado& certificado) {
    // The new server has its own address, so both server settings are set again. Replies queued
    // and requests recorded in the previous one are lost with it.
    servidor = std::make_unique<https::Servidor>(certificado);
    ajustar("ORVEL_CAES_SERVER", servidor->direccion());
    ajustar("ORVEL_CAES_SERVER_CAES", servidor->direccion() + "gestion/");
  }

  // Replies are queued and served in order, one per request. For a submission without a token, the
  // log-in's reply must therefore be queued first.
  void responder(int estado, std::string cuerpo) { servidor->encolar({.estado = estado, .cuerpo = std::move(cuerpo)}); }
  void responderToken() { responder(200, R"({"access_token": ")" + tokenEmitido + R"(", "token_type": "Bearer"})"); }

  std::string textoSalida() const { return salida->texto(); }

  // ordered_json keeps the order of the members, which matters where the text of the value is
  // compared with the output.
  static Valor json(const std::string& texto) { return comun::deJson(nlohmann::ordered_json::parse(texto)); }

  std::filesystem::path carpeta;
  std::unique_ptr<https::Servidor> servidor;
  std::vector<std::string> avisos;
  // Not constant, because tests append passwords of their own before using them.
  std::vector<std::string> secretos = {clientId, clientSecret, tokenIntrospeccion, passwordServicio, tokenEmitido};

private:
  std::unique_ptr<Desvio> salida, error;
  interfazTesk::caes::Notificador anterior;
  std::vector<std::unique_ptr<tesk::pruebas::VariableEntorno>> entorno;
};

// Fields as an action submits them: JSON blocks as indented text, with line breaks, "&" and a
// non-ASCII letter that the form must carry intact. "aceptado" is the one boolean and comes last;
// the test that builds the expected form relies on that position.
comun::Diccionario camposDeEnvio(bool aceptado) {
  return comun::Diccionario{
      {"profile", "{\n    \"username\": \"usuarioConsulta\",\n    \"id\": 47309\n}"},
      {"proyecto", "{\n    \"nombre\": \"Casa Cañada & Hijos\",\n    \"utmUso\": 30\n}"},
      {"ficha", "{\n    \"codigo\": \"RES060\"\n}"},
      {"propietarioAhorro", "{}"},
      {"representante", "{}"},
      {"aceptado", aceptado},
  };
}

TEST_F(EnlaceRemotoTest, InicioDeSesionEnviaLasCredencialesCodificadasYDaElToken) {
  // The second pair holds the characters that form encoding uses itself. "%25" must arrive as
  // those three characters and not as "%", "+" must not turn into a space, and the final space
  // must survive. The third pair covers letters outside ASCII.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"usuario", "clave"},
      {"a&b=c d", "p&=ss w+rd%25 "},
      {"José Ñandú", "ü ß/?#"},
  };
  for (const auto& [usuario, clave] : casos) {
    // Added before the call, so teardown also looks for this password in the output.
    secretos.push_back(clave);
    responderToken();
    // On success the result is the token's text, not the object that the server replied with.
    EXPECT_EQ(er::getToken({.user = usuario, .password = clave}), Valor(tokenEmitido)) << usuario;
  }
  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), casos.size());
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const auto& p = peticiones[i];
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.ruta, "/o/token/");
    EXPECT_EQ(p.cabecera("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(p.cabecera("cache-control"), "no-cache");
    // Without an Expect header the body goes out directly, with no wait for an interim reply.
    EXPECT_FALSE(p.cabecera("Expect"));
    // Compared as a sequence, so the order counts. Later tests take the user from index 3 and the
    // password from index 4.
    EXPECT_EQ(https::camposFormulario(p.cuerpo), (Campos{{"client_id", clientId},
                                                          {"client_secret", clientSecret},
                                                          {"grant_type", "password"},
                                                          {"username", casos[i].first},
                                                          {"password", casos[i].second}}));
  }
  const std::string texto = textoSalida();
  // The trace line gives the operation, the method and the path. The next check makes sure the
  // host is left out.
  EXPECT_NE(texto.find("Conexión con el servidor: inicio de sesión, POST /o/token/"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("127.0.0.1"), std::string::npos) << "the address line names no server";
  EXPECT_EQ(texto.find("Error:"), std::string::npos);
}

// An inactive token is an ordinary answer: the reply comes back as it is, and the caller has to
// read "active". The request is authorised with the introspection token, while the token under
// examination travels in the body.
TEST_F(EnlaceRemotoTest, ComprobacionDelTokenDaLaRespuestaDeIntrospeccion) {
  responder(200, R"({"active": true, "scope": "read write", "exp": 1700000000})");
  responder(200, R"({"active": false})");
  EXPECT_EQ(er::compruebaToken({tokenEmitido}), json(R"({"active": true, "scope": "read write", "exp": 1700000000})"));
  EXPECT_EQ(er::compruebaToken({"caducado"}), json(R"({"active": false})"));

  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_EQ(peticiones[0].metodo, "POST");
  EXPECT_EQ(peticiones[0].ruta, "/o/introspect/");
  EXPECT_EQ(peticiones[0].cabecera("Authorization"), "Bearer " + tokenIntrospeccion);
  EXPECT_EQ(https::camposFormulario(peticiones[0].cuerpo), (Campos{{"token", tokenEmitido}}));
  EXPECT_EQ(https::camposFormulario(peticiones[1].cuerpo), (Campos{{"token", "caducado"}}));
}

TEST_F(EnlaceRemotoTest, PerfilSeLeeConElTokenYSeEscribe) {
  const std::string perfil = R"({"username": "ana", "id": 7})";
  responder(200, perfil);
  EXPECT_EQ(er::getUserInfo({tokenEmitido}), json(perfil));

  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_EQ(peticiones[0].metodo, "GET");
  EXPECT_EQ(peticiones[0].ruta, "/profile");
  EXPECT_EQ(peticiones[0].cabecera("Authorization"), "Bearer " + tokenEmitido);
  const std::string texto = textoSalida();
  // Three consecutive lines are expected: the trace, the body exactly as received, and the text of
  // the value parsed from it.
  EXPECT_NE(texto.find("Conexión con el servidor: perfil, GET /profile\n" + perfil + "\n" + json(perfil).str() + "\n"),
            std::string::npos)
      << texto;
}

TEST_F(EnlaceRemotoTest, EnvioSinTokenIniciaSesionConLaCuentaDeServicioYEnviaConElTokenObtenido) {
  // The first reply answers the log-in and the second the submission; swapped, the log-in would
  // receive a reply without a token.
  responderToken();
  responder(200, R"({"precioCAEkWh": 0.0125, "ahorroEnergetico": 1520.5})");
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = std::nullopt, .file = std::nullopt}),
            json(R"({"precioCAEkWh": 0.0125, "ahorroEnergetico": 1520.5})"));

  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_EQ(peticiones[0].ruta, "/o/token/");
  const Campos inicio = https::camposFormulario(peticiones[0].cuerpo);
  // No service user is set in the fixture, so this is the default one; the password does come from
  // the settings.
  EXPECT_EQ(inicio[3], (std::pair<std::string, std::string>{"username", "usuarioConsulta"}));
  EXPECT_EQ(inicio[4], (std::pair<std::string, std::string>{"password", passwordServicio}));
  EXPECT_EQ(peticiones[1].metodo, "POST");
  EXPECT_EQ(peticiones[1].ruta, "/gestion/creacionActuacionCaeDesdeTesk/");
  EXPECT_EQ(peticiones[1].cabecera("Authorization"), "Bearer " + tokenEmitido);
  Campos esperados;
  for (const auto& [clave, valor] : camposDeEnvio(false)) esperados.emplace_back(clave.texto(), valor.str());
  // The form writes booleans as "True" and "False"; the last field is set by hand to that
  // spelling.
  esperados.back().second = "False";
  EXPECT_EQ(https::camposFormulario(peticiones[1].cuerpo), esperados);
}

TEST_F(EnlaceRemotoTest, EnvioConTokenNoIniciaSesionYUsaElTokenTalCual) {
  // Only an absent token leads to a log-in. One that is present but empty is sent as given, which
  // the raw request shows as "Bearer " followed by the line end.
  for (const std::string token : {"tokenDelUsuario", ""}) {
    responder(200, R"({"precioCAEkWh": 0.01, "ahorroEnergetico": 10})");
    EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(true), .token = token, .file = std::nullopt}),
              json(R"({"precioCAEkWh": 0.01, "ahorroEnergetico": 10})"));
  }
  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_EQ(peticiones[0].ruta, "/gestion/creacionActuacionCaeDesdeTesk/");
  EXPECT_EQ(peticiones[0].cabecera("Authorization"), "Bearer tokenDelUsuario");
  EXPECT_NE(peticiones[1].bruta.find("\r\nAuthorization: Bearer \r\n"), std::string::npos) << peticiones[1].bruta;
}

// The reason written is taken from "error_description", else from "error", else from the HTTP
// status, one case for each. The caller gets the server's object back in place of a token, so it
// must check what it received.
TEST_F(EnlaceRemotoTest, InicioRechazadoEscribeElMotivoYDaLaRespuesta) {
  struct Caso {
    int estado;
    std::string cuerpo;
    std::string linea;
  };
  const std::vector<Caso> casos = {
      {400, R"({"error": "invalid_grant", "error_description": "Invalid credentials given."})",
       "Error: Invalid credentials given."},
      {400, R"({"error": "invalid_grant"})", "Error: invalid_grant"},
      {401, R"({})", "Error: estado HTTP 401"},
  };
  for (const auto& caso : casos) {
    responder(caso.estado, caso.cuerpo);
    EXPECT_EQ(er::getToken({.user = "usuario", .password = "mala"}), json(caso.cuerpo));
    const std::string texto = textoSalida();
    EXPECT_NE(texto.find(caso.linea + "\n" + json(caso.cuerpo).str() + "\n"), std::string::npos) << texto;
  }
  EXPECT_EQ(servidor->peticiones().size(), casos.size());
  // A refusal is a reply, not a failed exchange, so it is written to the output without a
  // notification.
  EXPECT_TRUE(avisos.empty());
}

TEST_F(EnlaceRemotoTest, InicioRechazadoDeLaCuentaDeServicioNoEnviaNada) {
  const std::string rechazo = R"({"error": "invalid_grant", "error_description": "Invalid credentials given."})";
  responder(400, rechazo);
  // The submission turns the refused log-in into its general error map. The one recorded request
  // proves that the action's data was not sent.
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = std::nullopt, .file = std::nullopt}),
            er::mapaErrorEnvio());
  ASSERT_EQ(servidor->peticiones().size(), 1u);
  EXPECT_EQ(servidor->peticiones()[0].ruta, "/o/token/");
  EXPECT_NE(textoSalida().find("Error: Invalid credentials given."), std::string::npos);

  // The same refusal through tokenCuentaServicio: it returns a plain string with no room for an
  // error object, so it throws with the server's reason in the message.
  responder(400, rechazo);
  try {
    er::tokenCuentaServicio();
    ADD_FAILURE() << "a refused log-in gives no token";
  } catch (const ErrorEnlace& e) {
    EXPECT_STREQ(e.what(), "El servidor rechazó el inicio de sesión de la cuenta de servicio: Invalid credentials given.");
  }
}

TEST_F(EnlaceRemotoTest, TokenDeLaCuentaDeServicioSeObtieneUnaVez) {
  responderToken();
  EXPECT_EQ(er::tokenCuentaServicio(), tokenEmitido);
  ASSERT_EQ(servidor->peticiones().size(), 1u);
  // Index 3 of the log-in form is the user name, here the default service user.
  EXPECT_EQ(https::camposFormulario(servidor->peticiones()[0].cuerpo)[3].second, "usuarioConsulta");
}

// What decides is whether the body is JSON, not the status: even a 500, or an array with a 404, is
// handed back whole. Callers must therefore look inside the result to tell a success from a
// failure.
TEST_F(EnlaceRemotoTest, RespuestaJsonConEstadoDeErrorSeDevuelveSinCambios) {
  const std::vector<std::pair<int, std::string>> casos = {
      {401, R"({"detail": "Las credenciales de autenticación no se proveyeron."})"},
      {403, R"({"error": "Actuación no admitida"})"},
      {500, R"({"error": "interno", "codigo": 17})"},
      {404, R"([1, 2])"},
  };
  for (const auto& [estado, cuerpo] : casos) {
    responder(estado, cuerpo);
    EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = "t", .file = std::nullopt}),
              json(cuerpo))
        << estado;
    // Queued again because the same case is sent a second time, now through the general operation,
    // which takes a full address and needs no settings for the path.
    responder(estado, cuerpo);
    EXPECT_EQ(er::conexion({.dicc = {}, .direccionUrl = servidor->direccion() + "otra/", .headers = {}, .file = {}}),
              json(cuerpo))
        << estado;
  }
  EXPECT_TRUE(avisos.empty());
}

TEST_F(EnlaceRemotoTest, RespuestaQueNoEsJsonSeMuestraUnaVezYDaElMapaDeError) {
  // Positions count from 1. The second body is cut off after its comma: it has 22 characters, so
  // the fault lies at 23, just past the end. In the same way an empty body fails at 1.
  const std::vector<std::tuple<int, std::string, std::string>> casos = {
      {502, "<html><body>Bad Gateway</body></html>", "la respuesta no es JSON (estado 502, posición 1)"},
      {200, R"({"precioCAEkWh": 0.01,)", "la respuesta no es JSON (estado 200, posición 23)"},
      {200, "", "la respuesta no es JSON (estado 200, posición 1)"},
  };
  for (const auto& [estado, cuerpo, causa] : casos) {
    // Emptied for each case so that the comparison below proves exactly one notification. The same
    // message must also be in the output.
    avisos.clear();
    responder(estado, cuerpo);
    EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = "t", .file = std::nullopt}),
              er::mapaErrorEnvio());
    const std::string mensaje =
        "Error en el intercambio «envío de la actuación» (/gestion/creacionActuacionCaeDesdeTesk/): " + causa;
    EXPECT_EQ(avisos, std::vector<std::string>{mensaje});
    EXPECT_NE(textoSalida().find(mensaje + "\n"), std::string::npos);
  }
}

// The queries throw on a malformed reply, whereas the submission gives its error map for one.
// Nothing is notified: the exception carries the operation, the path and the cause.
TEST_F(EnlaceRemotoTest, RespuestaMalFormadaDeLasConsultasEsUnError) {
  struct Caso {
    std::function<Valor()> operacion;
    std::string cuerpo;
    std::string causa;
  };
  // The replies to the log-in fail at successive checks: not JSON at all, then "[]", which is JSON
  // but no object, then an object whose token is a number.
  const std::vector<Caso> casos = {
      {[] { return er::getToken({"u", "p"}); }, "<html></html>",
       "«inicio de sesión» (/o/token/): la respuesta no es JSON (estado 200, posición 1)"},
      {[] { return er::getToken({"u", "p"}); }, "[]", "«inicio de sesión» (/o/token/): la respuesta no es un objeto JSON"},
      {[] { return er::getToken({"u", "p"}); }, R"({"access_token": 12})",
       "«inicio de sesión» (/o/token/): el miembro \"access_token\" no es un texto"},
      {[] { return er::compruebaToken({"t"}); }, "{", "«comprobación del token» (/o/introspect/): la respuesta no es JSON"},
      {[] { return er::getUserInfo({"t"}); }, "perfil", "«perfil» (/profile): la respuesta no es JSON"},
  };
  for (const auto& caso : casos) {
    responder(200, caso.cuerpo);
    try {
      caso.operacion();
      ADD_FAILURE() << caso.cuerpo;
    } catch (const ErrorEnlace& e) {
      EXPECT_NE(std::string(e.what()).find(caso.causa), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(avisos.empty());
}

TEST_F(EnlaceRemotoTest, ServidorLentoSeAbandonaAlAgotarseElTiempoTotal) {
  // Replaces the fixture's 10 seconds. The reply is held for 30, so finishing in under 10 shows
  // that the call gave up on its own limit, with room for a slow machine.
  ajustar("ORVEL_CAES_TIEMPO_TOTAL", "1");
  servidor->encolar({.estado = 200, .cuerpo = "{}", .demora = std::chrono::seconds(30)});
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = "t", .file = std::nullopt}),
            er::mapaErrorEnvio());
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
  // The request had arrived before the call gave up, and it is not sent a second time.
  EXPECT_EQ(servidor->peticiones().size(), 1u);
  EXPECT_EQ(avisos, std::vector<std::string>{"Error en el intercambio «envío de la actuación» "
                                             "(/gestion/creacionActuacionCaeDesdeTesk/): se agotó el tiempo total (1 s)"});
}

// Nothing answers on this port, so the limit for connecting is the one that runs out, not the
// total time.
TEST_F(EnlaceRemotoTest, ServidorQueNoCompletaLaConexionAgotaElTiempoDeConexion) {
  const https::PuertoMudo mudo;
  ajustar("ORVEL_CAES_SERVER", "https://127.0.0.1:" + std::to_string(mudo.puerto()) + "/");
  ajustar("ORVEL_CAES_TIEMPO_CONEXION", "1");
  EXPECT_EQ(er::getToken({"u", "p"}), er::mapaProblemaConexion());
  EXPECT_EQ(er::conexion({.dicc = {}, .direccionUrl = "https://127.0.0.1:" + std::to_string(mudo.puerto()) + "/",
                          .headers = {}, .file = {}}),
            std::nullopt);
  // Two operations failed but one notification is expected: getToken reports through its returned
  // map, while conexion returns nothing and tells the user.
  EXPECT_EQ(avisos, std::vector<std::string>{"Error en el intercambio «conexión» (/): se agotó el tiempo de conexión (1 s)"});
}

// The certificate is issued for another name, so the handshake must fail. The connections are
// accepted but no request is recorded: the credentials did not leave the client. The queued token
// stays unused.
TEST_F(EnlaceRemotoTest, CertificadoDeOtroNombreSeRechazaAntesDeEnviarNada) {
  cambiarServidor(https::material().otroNombre);
  responderToken();
  EXPECT_EQ(er::getToken({"u", "p"}), er::mapaProblemaConexion());
  EXPECT_EQ(er::conexion({.dicc = {}, .direccionUrl = servidor->direccion(), .headers = {}, .file = {}}), std::nullopt);
  EXPECT_GE(servidor->conexionesAceptadas(), 2);
  EXPECT_TRUE(servidor->peticiones().empty());
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("«conexión» (/): fallo de TLS: "), std::string::npos) << avisos[0];
}

TEST_F(EnlaceRemotoTest, SinConexionLasConsultasDanElMapaDeProblemaDeConexion) {
  // Nothing listens on this port, so connecting fails without waiting for a limit.
  ajustar("ORVEL_CAES_SERVER", "https://127.0.0.1:" + std::to_string(https::puertoCerrado()) + "/");
  const std::vector<std::function<Valor()>> operaciones = {
      [] { return er::getToken({"u", "p"}); },
      [] { return er::compruebaToken({"t"}); },
      [] { return er::getUserInfo({"t"}); },
  };
  for (const auto& operacion : operaciones) EXPECT_EQ(operacion(), er::mapaProblemaConexion());
  // The log-in fails first, and the submission covers it with its own map; no error line is
  // written for any of these four calls.
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = std::nullopt, .file = std::nullopt}),
            er::mapaErrorEnvio());
  EXPECT_EQ(textoSalida().find("Error"), std::string::npos);
  EXPECT_TRUE(servidor->peticiones().empty());
  try {
    er::tokenCuentaServicio();
    ADD_FAILURE();
  } catch (const ErrorEnlace& e) {
    // The exception keeps the kind of failure, so a caller can tell a lost connection from a
    // refused log-in or a wrong setting.
    EXPECT_EQ(e.causa(), interfazTesk::caes::CausaFallo::Conexion);
  }
}

TEST_F(EnlaceRemotoTest, ArchivoViajaEnUnaParteMultiparteIgualByteAByte) {
  std::string datos;
  for (int i = 0; i < 256; ++i) datos += static_cast<char>(i);
  // The right side is evaluated with the first 256 bytes and then appended, giving 256 + 16 + 256
  // + 2 = 530 bytes. They include a zero byte and pieces that look like multipart boundaries,
  // which a careless reader or writer would cut at.
  datos += "\r\n--\r\n----\r\n\r\n--" + datos + "--";
  const auto ruta = carpeta / "informe final.pdf";
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // it is sent.
  std::ofstream(ruta, std::ios::binary) << datos;
  responder(200, R"({"precioCAEkWh": 0.02, "ahorroEnergetico": 3})");
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(true), .token = "t", .file = ruta.string()}),
            json(R"({"precioCAEkWh": 0.02, "ahorroEnergetico": 3})"));

  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_FALSE(peticiones[0].cabecera("Expect"));
  const auto partes = https::partesMultiparte(peticiones[0]);
  // Six fields plus the file, which comes last.
  ASSERT_EQ(partes.size(), 7u);
  std::size_t i = 0;
  for (const auto& [clave, valor] : camposDeEnvio(true)) {
    EXPECT_EQ(partes[i].nombre, clave.texto());
    // Inside multipart the boolean has the same spelling as in a plain form, and the text fields
    // arrive without any encoding.
    EXPECT_EQ(partes[i].datos, valor.esBooleano() ? "True" : std::string(valor.texto()));
    EXPECT_FALSE(partes[i].nombreArchivo);
    ++i;
  }
  EXPECT_EQ(partes[6].nombre, "upload_file");
  // The name alone is sent, without the folder it was read from.
  EXPECT_EQ(partes[6].nombreArchivo, "informe final.pdf");
  EXPECT_TRUE(partes[6].datos == datos) << "the file's bytes arrive unchanged";
}

TEST_F(EnlaceRemotoTest, ArchivoQueNoSePuedeLeerNoEnviaNada) {
  const auto ruta = (carpeta / "no existe.pdf").string();
  // Covers a path that does not exist and one that is a folder, which exists but cannot be read as
  // a file.
  for (const std::string& archivo : {ruta, carpeta.string()}) {
    avisos.clear();
    EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(true), .token = "t", .file = archivo}),
              er::mapaErrorEnvio());
    EXPECT_EQ(avisos, std::vector<std::string>{"Error en el intercambio «envío de la actuación» "
                                               "(/gestion/creacionActuacionCaeDesdeTesk/): no se puede leer el archivo " +
                                               archivo});
  }
  // The file is checked before connecting, so not even an empty connection reaches the server.
  EXPECT_EQ(servidor->conexionesAceptadas(), 0);
}

TEST_F(EnlaceRemotoTest, ConexionSinArchivoEnviaUnFormularioConLosValoresComoTexto) {
  responder(200, R"({"ok": true})");
  const comun::Diccionario dicc{{"si", true}, {"no", false}, {"entero", 3}, {"real", 0.5}, {"texto", "a&b=c d+ñ"}};
  // An empty path is treated like no file: the request stays a plain form and does not become
  // multipart.
  for (const std::optional<std::string>& archivo : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    responder(200, R"({"ok": true})");
    EXPECT_EQ(er::conexion({.dicc = dicc, .direccionUrl = servidor->direccion() + "a/b/", .headers = {{"X-Prueba", "1"}},
                            .file = archivo}),
              json(R"({"ok": true})"));
  }
  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 2u);
  for (const auto& p : peticiones) {
    EXPECT_EQ(p.ruta, "/a/b/");
    EXPECT_EQ(p.cabecera("X-Prueba"), "1");
    EXPECT_EQ(p.cabecera("Content-Type"), "application/x-www-form-urlencoded");
    // The values are written as text: "True" and "False" for booleans, plain digits for numbers.
    // The keys keep the dictionary's order.
    EXPECT_EQ(https::camposFormulario(p.cuerpo),
              (Campos{{"si", "True"}, {"no", "False"}, {"entero", "3"}, {"real", "0.5"}, {"texto", "a&b=c d+ñ"}}));
  }
}

// A redirection is an error even with a valid JSON body, unlike the other statuses tested above.
// Following it would send the action's data and the token to an address taken from the reply; the
// single recorded request shows that this does not happen.
TEST_F(EnlaceRemotoTest, RedireccionNoSeSigue) {
  servidor->encolar({.estado = 302,
                     .cuerpo = "{}",
                     .cabeceras = {{"Location", servidor->direccion() + "gestion/otra/"}, {"Content-Type", "application/json"}}});
  EXPECT_EQ(er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = "t", .file = std::nullopt}),
            er::mapaErrorEnvio());
  EXPECT_EQ(servidor->peticiones().size(), 1u);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("redirección (estado 302)"), std::string::npos) << avisos[0];

  servidor->encolar({.estado = 302, .cuerpo = "", .cabeceras = {{"Location", servidor->direccion()}}});
  // The same condition in a query is thrown, not turned into a map. The count of 2 below is one
  // request for each call.
  EXPECT_THROW(er::getToken({"u", "p"}), ErrorEnlace);
  EXPECT_EQ(servidor->peticiones().size(), 2u);
}

// Each case spoils one setting while the others stay valid, and expects an error that names that
// setting. `envio` picks the operation that needs it: the submission address and the service
// password play no part in a plain log-in.
TEST_F(EnlaceRemotoTest, AjusteQueFaltaOMalFormadoSeNombraYNoSeEnviaNada) {
  const std::string anfitrion = "127.0.0.1:" + std::to_string(servidor->puerto());
  struct Caso {
    std::string variable;
    std::optional<std::string> valor;
    bool envio;  // the submission without token; else the log-in
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"ORVEL_CAES_SERVER", std::nullopt, false, "Falta el ajuste «server» del servidor de CAEs"},
      {"ORVEL_CAES_SERVER", "http://" + anfitrion + "/", false, "El ajuste «server» no es una dirección https"},
      {"ORVEL_CAES_SERVER", "https://usuario:secretoDeLaDireccion@" + anfitrion + "/", false,
       "El ajuste «server» no puede llevar usuario ni contraseña"},
      {"ORVEL_CAES_SERVER", "https://" + anfitrion + "/o/", false, "El ajuste «server» debe tener la ruta \"/\""},
      {"ORVEL_CAES_SERVER", "https://" + anfitrion + "/?a=1", false, "El ajuste «server» no puede llevar consulta"},
      {"ORVEL_CAES_SERVER", "no es una dirección", false, "El ajuste «server» no es una dirección absoluta válida"},
      {"ORVEL_CAES_CLIENT_SECRET", std::nullopt, false, "Falta el ajuste «client_secret»"},
      {"ORVEL_CAES_TIEMPO_TOTAL", "0", false, "El ajuste «tiempoTotal» debe ser un número entero de segundos"},
      {"ORVEL_CAES_TIEMPO_CONEXION", "5s", false, "El ajuste «tiempoConexion» debe ser un número entero de segundos"},
      {"ORVEL_CAES_FICHERO_CA", "/no/existe/ca.pem", false,
       "El ajuste «ficheroCA» nombra un archivo que no se puede leer: /no/existe/ca.pem"},
      {"ORVEL_CAES_SERVER_CAES", "https://" + anfitrion + "/gestion", true, "El ajuste «serverCaes» debe terminar en \"/\""},
      {"ORVEL_CAES_SERVER_CAES", "http://" + anfitrion + "/gestion/", true, "El ajuste «serverCaes» no es una dirección https"},
      {"ORVEL_CAES_SERVER_CAES", "https://yo@" + anfitrion + "/gestion/", true,
       "El ajuste «serverCaes» no puede llevar usuario ni contraseña"},
      {"ORVEL_CAES_PASSWORD_SERVICIO", std::nullopt, true, "Falta el ajuste «passwordServicio»"},
  };
  // This password sits inside an address, so the link must not repeat the address when it
  // complains about it.
  secretos.push_back("secretoDeLaDireccion");
  for (const auto& caso : casos) {
    ajustar(caso.variable, caso.valor);
    // A reply is ready in case a request does go out, so that a missed check ends in ADD_FAILURE
    // and not in a wait.
    responderToken();
    try {
      if (caso.envio)
        er::postCreacionActuacionCae({.dicc = camposDeEnvio(false), .token = std::nullopt, .file = std::nullopt});
      else
        er::getToken({"u", "p"});
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorEnlace& e) {
      EXPECT_EQ(e.causa(), interfazTesk::caes::CausaFallo::Ajuste);
      // rfind from position 0 finds a match only at the start, so this checks that the message
      // begins with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(caso.mensaje, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).find(anfitrion), std::string::npos) << e.what();
    }
    // Puts back the seven variables that the cases touch, so the next case has a single fault. A
    // case for another variable needs its line here.
    ajustar("ORVEL_CAES_SERVER", servidor->direccion());
    ajustar("ORVEL_CAES_SERVER_CAES", servidor->direccion() + "gestion/");
    ajustar("ORVEL_CAES_CLIENT_SECRET", clientSecret);
    ajustar("ORVEL_CAES_TIEMPO_TOTAL", "10");
    ajustar("ORVEL_CAES_TIEMPO_CONEXION", "5");
    ajustar("ORVEL_CAES_FICHERO_CA", https::material().ficheroCA.string());
    ajustar("ORVEL_CAES_PASSWORD_SERVICIO", passwordServicio);
  }
  // Covers all the cases together: with a wrong setting the link does not even open a connection.
  // That includes a missing service password, found before the log-in starts.
  EXPECT_EQ(servidor->conexionesAceptadas(), 0);
}

TEST_F(EnlaceRemotoTest, AjustesDesdeUnArchivo) {
  const auto ruta = carpeta / "ajustes.txt";
  // The format shown: lines with "#" are comments, blank lines are allowed, and the spaces around
  // "=" are optional.
  std::ofstream(ruta) << "# ajustes del enlace\n"
                      << "server = " << servidor->direccion() << "\n"
                      << "client_id=" << clientId << "\n"
                      << "client_secret = " << clientSecret << "\n\n"
                      << "usuarioServicio = cuentaDePruebas\n"
                      << "passwordServicio = " << passwordServicio << "\n"
                      << "serverCaes = " << servidor->direccion() << "gestion/\n";
  // Removed from the environment so that these values can come from the file alone. The CA file
  // and the time limits stay as variables, so both sources work together.
  for (const char* v : {"ORVEL_CAES_SERVER", "ORVEL_CAES_SERVER_CAES", "ORVEL_CAES_CLIENT_ID", "ORVEL_CAES_CLIENT_SECRET",
                        "ORVEL_CAES_PASSWORD_SERVICIO"})
    ajustar(v, std::nullopt);
  ajustar("ORVEL_CAES_AJUSTES", ruta.string());
  responderToken();
  EXPECT_EQ(er::tokenCuentaServicio(), tokenEmitido);
  EXPECT_EQ(https::camposFormulario(servidor->peticiones().at(0).cuerpo),
            (Campos{{"client_id", clientId},
                    {"client_secret", clientSecret},
                    {"grant_type", "password"},
                    {"username", "cuentaDePruebas"},
                    {"password", passwordServicio}}));

  std::ofstream(ruta, std::ios::app) << "clave_secreta = " << clientSecret << "\n";
  try {
    er::getToken({"u", "p"});
    ADD_FAILURE();
  } catch (const ErrorEnlace& e) {
    EXPECT_NE(std::string(e.what()).find("ajuste desconocido «clave_secreta» (línea 9)"), std::string::npos) << e.what();
  }
}

TEST_F(EnlaceRemotoTest, NotificadorPorDefectoSinAplicacionGraficaEscribeEnErrorEstandar) {
  // An empty function removes the fixture's notifier and brings in the default one, so the message
  // must show up on standard error and `avisos` stays empty.
  interfazTesk::caes::ponerNotificador({});
  EXPECT_EQ(er::conexion({.dicc = {}, .direccionUrl = "https://127.0.0.1:" + std::to_string(https::puertoCerrado()) + "/x/",
                          .headers = {}, .file = {}}),
            std::nullopt);
  EXPECT_TRUE(avisos.empty());
  const std::string mensaje = "Error en el intercambio «conexión» (/x/): no se puede conectar con el servidor\n";
  // Reads the diverted file directly, because the fixture's Desvio for standard error is private
  // to it.
  const std::string texto = leer(carpeta / "error.txt");
  EXPECT_NE(texto.find(mensaje), std::string::npos) << texto;
}

}  // namespace
