// Submission of an action's sheets: the fields of each request, the values stored from each reply,
// the totals, and the failures that send nothing. The server link is a scripted double here; the last
// test goes through the real link to the loopback HTTPS server.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "comun/jsonValor.h"
#include "entornoCaes.h"
#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/PropietarioAhorro.h"
#include "librerias/interfazTesk_v23441/caes/avisosEnlace.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "servidorHttps.h"
#include "tesk/variableEntorno.h"

namespace https = pruebas::https;

namespace interfazTesk::caes::pruebas {
namespace {

using comun::Valor;

// Built on ordered_json, so the members keep the order in which the literal writes them. A
// malformed literal throws from parse and fails the test that holds it.
Valor json(const std::string& texto) { return comun::deJson(nlohmann::ordered_json::parse(texto)); }

// The request fields carry their JSON blocks as text, so callers pass the result through json()
// before comparing. "aceptado" is a boolean in the dictionary and is compared as a Valor instead
// of through here.
std::string campo(const Valor& dicc, const char* nombre) { return dicc.dicc().en(Valor(nombre)).texto(); }

// Records what standard output receives while it lives.
class Captura {
public:
  // rdbuf(new) installs the string's buffer and returns the one it replaces, so a single call both
  // starts the capture and saves what has to be put back.
  Captura() : anterior_(std::cout.rdbuf(texto_.rdbuf())) {}
  // The old buffer goes back before texto_ is destroyed; otherwise std::cout would keep pointing
  // at a dead buffer.
  ~Captura() { std::cout.rdbuf(anterior_); }
  std::string texto() const { return texto_.str(); }

private:
  // Declared before anterior_, whose initialiser already uses texto_.rdbuf(); swapping the two
  // members would use the stream before it is constructed.
  std::ostringstream texto_;
  std::streambuf* anterior_;
};

// Fixture whose link double counts log-ins in `inicios`, records every submission in `enviados`
// and answers from the front of `respuestas`. A test loads the replies, runs conexionServidorCaes
// and then compares the records with the state of the sheets.
class ConexionServidorCaes : public EntornoCaes {
protected:
  void SetUp() override {
    EntornoCaes::SetUp();
    // These variables feed the default service user and profile. Without a value for the names and
    // the id, the tests can expect the built-in ones whatever the machine's environment holds; the
    // email alone is set, so it shows up in the expected profile.
    ajustar("ORVEL_CAES_AJUSTES", std::nullopt);
    ajustar("ORVEL_CAES_USUARIO_SERVICIO", std::nullopt);
    ajustar("ORVEL_CAES_PERFIL_NOMBRE", std::nullopt);
    ajustar("ORVEL_CAES_PERFIL_APELLIDOS", std::nullopt);
    ajustar("ORVEL_CAES_PERFIL_ID", std::nullopt);
    ajustar("ORVEL_CAES_PERFIL_EMAIL", "consultas@orvel.example");
    // The call returns the link that was in place, kept for TearDown. Both lambdas capture the
    // fixture, so the double must not outlive it.
    anterior_ = ponerEnlaceCaes({.tokenCuentaServicio =
                                     [this] {
                                       // Counted before the refusal is thrown, so a rejected
                                       // log-in also adds one; the rejected case in the failures
                                       // test expects exactly that.
                                       ++inicios;
                                       if (inicioRechazado) throw comun::ErrorComplemento("inicio rechazado");
                                       return std::string("tokenDeServicio");
                                     },
                                 .postCreacionActuacionCae =
                                     [this](const enlaceRemoto::OpcionesPostCreacion& o) {
                                       // Recorded before a reply is taken. front() on an empty
                                       // deque is undefined, so a test must queue at least as many
                                       // replies as the submissions it causes.
                                       enviados.push_back(o);
                                       Valor r = respuestas.front();
                                       respuestas.pop_front();
                                       return r;
                                     }});
  }
  // Undoes SetUp backwards: the double goes first because it refers to this object, then the
  // variables, then the base fixture.
  void TearDown() override {
    ponerEnlaceCaes(anterior_);
    entorno_.clear();
    EntornoCaes::TearDown();
  }
  // The guard object must stay alive for the setting to hold, so it is stored until TearDown
  // clears the vector.
  void ajustar(const std::string& variable, const std::optional<std::string>& valor) {
    entorno_.push_back(std::make_unique<tesk::pruebas::VariableEntorno>(variable, valor));
  }

  // Two sheets whose dictionaries need no calculation.
  void dosFichas() {
    // The heat pump is created first and the tests rely on it: the first reply and enviados[0]
    // belong to `bomba`, the second ones to `led`.
    bomba = ficha<Ficha_Res060_instalacion_bombaDeCalor>();
    led = ficha<Ficha_Ter030_instalacion_luminariasLED>();
  }
  // Fills in more than is submitted: the account holder and the IBAN do not appear in the expected
  // request, while street, postcode, town and province are joined there as "Plaza Nueva 2, 28001,
  // Madrid (Madrid)".
  std::shared_ptr<PropietarioAhorro> propietario() {
    auto d = modelosBase::nuevo<PropietarioAhorro>();
    d->nombreYApellidos = Valor("Ana Núñez");
    d->nif = Valor("12345678Z");
    d->direccion = Valor("Plaza Nueva 2");
    d->codigoPostal = Valor("28001");
    d->localidad = Valor("Madrid");
    d->provincia = Valor("Madrid");
    d->telefono = Valor("600000000");
    d->email = Valor("ana@correo.example");
    d->titularCuentaBancaria = Valor("Ana Núñez");
    d->Iban = Valor("ES9121000418450200051332");
    enlazar(d->proyecto, p);
    return d;
  }

  std::shared_ptr<Ficha_Res060_instalacion_bombaDeCalor> bomba;
  std::shared_ptr<Ficha_Ter030_instalacion_luminariasLED> led;
  std::vector<enlaceRemoto::OpcionesPostCreacion> enviados;
  // Consumed from the front, one per submission, so the order of the replies decides which sheet
  // gets which.
  std::deque<Valor> respuestas;
  int inicios = 0;
  bool inicioRechazado = false;

private:
  EnlaceCaes anterior_;
  std::vector<std::unique_ptr<tesk::pruebas::VariableEntorno>> entorno_;
};

// With no sheets the outcome is a dictionary with an "errors" text and not an exception. It is
// reached before the log-in, and both totals are a plain 0.0.
TEST_F(ConexionServidorCaes, SinFichasNoSeEnviaNada) {
  const Valor r = actuacion->conexionServidorCaes();
  EXPECT_EQ(r, json(R"({"errors": "No hay ficha estandard para esta actuación"})"));
  EXPECT_TRUE(enviados.empty());
  EXPECT_EQ(inicios, 0);
  EXPECT_EQ(actuacion->ahorroEnergetico(), 0.0);
  EXPECT_EQ(actuacion->ahorroEconomico(), 0.0);
}

TEST_F(ConexionServidorCaes, CadaActuacionTomaLaHoraEnQueSeCrea) {
  int minuto = 0;
  // Each reading of this clock moves on one minute. The first action showing 1 and the second 2
  // proves one reading per creation, with the end date equal to the start.
  ponerReloj([&] { return comun::FechaHora{.anno = 2024, .mes = 3, .dia = 5, .hora = 14, .minuto = ++minuto}; });
  const auto primera = Actuacion::crear();
  const auto segunda = Actuacion::crear();
  // The clock refers to the local `minuto`, so it is removed before the test returns.
  ponerReloj({});
  EXPECT_EQ(primera->fechaInicio.fecha().minuto, 1);
  EXPECT_EQ(primera->fechaFin, primera->fechaInicio);
  EXPECT_EQ(segunda->fechaInicio.fecha().minuto, 2);
}

TEST_F(ConexionServidorCaes, UnaFichaRechazadaYOtraValorada) {
  ponerReloj([] { return comun::FechaHora{.anno = 2024, .mes = 3, .dia = 5, .hora = 14, .minuto = 7, .segundo = 9}; });
  // An action takes its dates when it is created, so a new one is made under the fixed clock to
  // give the 14:07:09 expected below. It then needs its own link to the set, and the sheets are
  // created after it so that they belong to it.
  actuacion = Actuacion::crear();
  ponerReloj({});
  actuacion->conjunto = conjunto;
  dosFichas();
  propietario();
  // The first reply refuses the heat pump and the second values the LED sheet: a refusal with an
  // "error" member does not stop the remaining submissions.
  respuestas = {json(R"({"error": "Ficha no admitida"})"), json(R"({"precioCAEkWh": 0.05, "ahorroEnergetico": 1000})")};
  Captura salida;
  // The empty profile leads to the default one expected below, and the returned value is the reply
  // to the second sheet.
  const Valor r = actuacion->conexionServidorCaes({.profile = Valor::diccionario()});
  EXPECT_EQ(r, json(R"({"precioCAEkWh": 0.05, "ahorroEnergetico": 1000})"));
  EXPECT_EQ(salida.texto(), "Error en la respuesta del servidor: Ficha no admitida\n");

  // A refused sheet is marked, not left untouched: price 0, energy saving "-" and an empty
  // economic saving. The totals skip it.
  EXPECT_EQ(bomba->preciokWh, Valor(0));
  EXPECT_EQ(bomba->ahorroEnergetico, Valor("-"));
  EXPECT_EQ(bomba->ahorroEconomico(), Valor(""));
  EXPECT_EQ(led->preciokWh, Valor(0.05));
  EXPECT_EQ(led->ahorroEnergetico, Valor(1000));
  EXPECT_EQ(actuacion->ahorroEnergetico(), 1000.0);
  // 1000 kWh × 0.05 = 50, from the LED sheet alone.
  EXPECT_EQ(actuacion->ahorroEconomico(), 50.0);

  // One log-in; its token, and no file, with every sheet.
  EXPECT_EQ(inicios, 1);
  ASSERT_EQ(enviados.size(), 2u);
  // The start date goes out twice, as "fechaInicio" and as "fecha", written down to the second.
  const Valor accion = json(R"({"nombre": "Casa Álamo", "referenciaCatastral": "9872023VH5797S0001WX",
      "direccion": "Calle Mayor 1", "provincia": "Madrid", "utmX": 1, "utmY": 1, "utmUso": 30,
      "zonaClimatica": "D3", "fechaInicio": "2024-03-05 14:07:09", "fecha": "2024-03-05 14:07:09"})");
  const Valor perfil = json(R"({"username": "usuarioConsulta", "first_name": "Usuario", "last_name": "Consulta",
      "id": 47309, "email": "consultas@orvel.example"})");
  const std::shared_ptr<Ficha> fichas[] = {bomba, led};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& e = enviados[i];
    EXPECT_EQ(e.token, "tokenDeServicio");
    EXPECT_FALSE(e.file);
    const Valor campos = Valor::diccionario(e.dicc);
    EXPECT_EQ(json(campo(campos, "profile")), perfil);
    EXPECT_EQ(json(campo(campos, "proyecto")), accion);
    EXPECT_EQ(json(campo(campos, "ficha")), fichas[i]->get_dict_datos());
    // An owner is linked to the project, yet the field is an empty object because this submission
    // is not marked as accepted.
    EXPECT_EQ(campo(campos, "propietarioAhorro"), "{}");
    EXPECT_EQ(campo(campos, "representante"), "{}");
    // Still a boolean at this point; turning it into the text "False" is the work of the real
    // link, as the HTTPS test below shows.
    EXPECT_EQ(campos.dicc().en(Valor("aceptado")), Valor(false));
  }
  // Non-ASCII characters travel escaped.
  EXPECT_TRUE(contiene(campo(Valor::diccionario(enviados[0].dicc), "proyecto"), R"("Casa \u00c1lamo")"));
}

TEST_F(ConexionServidorCaes, AceptadaLlevaPropietarioYRepresentante) {
  dosFichas();
  // Deleting the LED sheet leaves a single submission, which is why one reply is enough.
  led->delete_();
  const auto duenno = propietario();
  const Valor perfil = json(R"({"username": "otro", "id": 1})");
  respuestas = {json(R"({"precioCAEkWh": 0.1, "ahorroEnergetico": 10.0})")};
  // A token given in the options replaces the log-in, hence `inicios` stays at 0, and the report's
  // path reaches the link unchanged.
  actuacion->conexionServidorCaes({.profile = perfil, .token = "tokenDelUsuario", .aceptado = true,
                                   .rutaInforme = "/ruta/informe.pdf"});
  EXPECT_EQ(inicios, 0);
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(enviados[0].token, "tokenDelUsuario");
  EXPECT_EQ(enviados[0].file, "/ruta/informe.pdf");
  const Valor campos = Valor::diccionario(enviados[0].dicc);
  EXPECT_EQ(json(campo(campos, "profile")), perfil);
  EXPECT_EQ(json(campo(campos, "propietarioAhorro")),
            json(R"j({"nombreYApellidos": "Ana Núñez", "nif": "12345678Z",
                     "direccion": "Plaza Nueva 2, 28001, Madrid (Madrid)", "telefono": "600000000",
                     "email": "ana@correo.example"})j"));
  EXPECT_EQ(campo(campos, "representante"), "{}");
  EXPECT_EQ(campos.dicc().en(Valor("aceptado")), Valor(true));

  auto representante = modelosBase::nuevo<RepresentanteAhorro>();
  // Only name and address are filled in, to see the blanks: the expected object keeps "nif",
  // "telefono" and "email" as null instead of dropping them. The representative is found through
  // the owner it is linked to.
  representante->nombreYApellidos = Valor("Gestoría Sol");
  representante->direccion = Valor("Calle Luna 3");
  representante->propietarioAhorro = duenno;
  respuestas = {json(R"({"precioCAEkWh": 0.1, "ahorroEnergetico": 10.0})")};
  actuacion->conexionServidorCaes({.token = "t", .aceptado = true});
  // `enviados` is not cleared between the two calls, so the second submission is at index 1.
  EXPECT_EQ(json(campo(Valor::diccionario(enviados[1].dicc), "representante")),
            json(R"({"nombreYApellidos": "Gestoría Sol", "nif": null, "direccion": "Calle Luna 3",
                     "telefono": null, "email": null})"));
}

// Each case spoils one condition and states the expected pieces of the message and the log-ins
// made by then. The counts show the order of the checks: cadastral reference and owner come before
// the log-in (0), a value that cannot be written comes after it (1).
TEST_F(ConexionServidorCaes, FallosQueNoEnvianNiGuardan) {
  dosFichas();
  const struct {
    const char* caso;
    std::function<void()> preparar;
    OpcionesConexionServidorCaes opciones;
    std::vector<const char*> enMensaje;
    // Log-ins expected when the failure appears, counting a rejected one.
    int inicios;
  } casos[] = {
      {"sin referencia catastral",
       [&] {
         comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos")->listadoReferenciasCatastrales = Valor::lista();
       },
       {}, {"referencia catastral"}, 0},
      {"aceptada sin propietario", [] {}, {.aceptado = true}, {"RES060", "propietario"}, 0},
      {"valor no finito en la ficha",
       [&] { bomba->sCOPbdc = std::numeric_limits<double>::quiet_NaN(); }, {}, {"RES060", "sCOPbdc"}, 1},
      {"inicio de sesión rechazado", [&] { inicioRechazado = true; }, {}, {"inicio rechazado"}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The cases share one fixture, so everything an earlier case may have changed is put back
    // before preparar() spoils its own part. A new case that touches other state needs its reset
    // here.
    inicios = 0;
    inicioRechazado = false;
    bomba->sCOPbdc = 0.0;
    comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos")->listadoReferenciasCatastrales =
        Valor::lista({Valor("9872023VH5797S0001WX")});
    c.preparar();
    const std::string e = error([&] { actuacion->conexionServidorCaes(c.opciones); });
    for (const char* parte : c.enMensaje) EXPECT_TRUE(contiene(e, parte)) << e;
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(inicios, c.inicios);
    // 0.0 is the sheet's initial value: these failures do not leave the "-" that a refusal by the
    // server does.
    EXPECT_EQ(bomba->ahorroEnergetico, Valor(0.0));
  }
}

// Replies that lack a usable price or saving. Unlike one with an "error" member, they raise an
// error naming the sheet and the member, and they end the run. The third reply is JSON too, but
// its "detail" is not taken as a refusal, so it is reported as a missing price.
TEST_F(ConexionServidorCaes, RespuestaSinPrecioOSinAhorro) {
  const struct {
    const char* respuesta;
    const char* clave;
  } casos[] = {
      {R"({"ahorroEnergetico": 5.0})", "precioCAEkWh"},
      {R"({"precioCAEkWh": 0.1, "ahorroEnergetico": "mucho"})", "ahorroEnergetico"},
      {R"({"detail": "Las credenciales de autenticación no se proveyeron."})", "precioCAEkWh"},
  };
  dosFichas();
  for (const auto& c : casos) {
    // Emptied for each case, so that the size of 1 checked below refers to this case alone.
    enviados.clear();
    respuestas = {json(c.respuesta)};
    const std::string e = error([&] { actuacion->conexionServidorCaes({.token = "t"}); });
    EXPECT_TRUE(contiene(e, "RES060") && contiene(e, c.clave)) << e;
    // Nothing stored on that sheet; the next one is not sent.
    EXPECT_EQ(bomba->preciokWh, Valor(0.0));
    // In the second case the price 0.1 is valid and still not stored: both members must be good
    // before the sheet changes.
    EXPECT_EQ(bomba->ahorroEnergetico, Valor(0.0));
    EXPECT_EQ(enviados.size(), 1u);
  }
}

// Through the real link to the loopback HTTPS server.
class ConexionServidorHttps : public EntornoCaes {
protected:
  // The server is started first because its address is part of the settings. The service password,
  // the client data and the CA file are set as the real link needs them, and no_proxy "*" keeps
  // the loopback traffic away from a proxy configured on the machine.
  void SetUp() override {
    EntornoCaes::SetUp();
    servidor = std::make_unique<https::Servidor>(https::material().local);
    for (const auto& [variable, valor] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"no_proxy", "*"},
             {"ORVEL_CAES_AJUSTES", std::nullopt},
             {"ORVEL_CAES_SERVER", servidor->direccion()},
             {"ORVEL_CAES_SERVER_CAES", servidor->direccion() + "gestion/"},
             {"ORVEL_CAES_CLIENT_ID", "idCliente"},
             {"ORVEL_CAES_CLIENT_SECRET", kSecreto},
             {"ORVEL_CAES_TOKEN_INTROSPECCION", "introspeccion"},
             {"ORVEL_CAES_USUARIO_SERVICIO", std::nullopt},
             {"ORVEL_CAES_PASSWORD_SERVICIO", kPassword},
             {"ORVEL_CAES_FICHERO_CA", https::material().ficheroCA.string()},
             {"ORVEL_CAES_TIEMPO_CONEXION", "5"},
             {"ORVEL_CAES_TIEMPO_TOTAL", "10"},
             {"ORVEL_CAES_PERFIL_EMAIL", std::nullopt}})
      entorno_.push_back(std::make_unique<tesk::pruebas::VariableEntorno>(variable, valor));
    anterior_ = ponerNotificador([this](const std::string& m) { avisos.push_back(m); });
  }
  // The notifier captures the fixture, so it is replaced before anything it could reach goes away.
  void TearDown() override {
    ponerNotificador(anterior_);
    servidor.reset();
    entorno_.clear();
    EntornoCaes::TearDown();
  }
  void responder(int estado, std::string cuerpo) { servidor->encolar({.estado = estado, .cuerpo = std::move(cuerpo)}); }

  // These three values are searched for in the captured output; a test that prints one of them
  // fails.
  static constexpr const char* kSecreto = "secretoDelCliente0123456789";
  static constexpr const char* kPassword = "claveDeServicio_42";
  static constexpr const char* kToken = "tokenEmitido7Q2xyz";
  std::unique_ptr<https::Servidor> servidor;
  std::vector<std::string> avisos;

private:
  std::vector<std::unique_ptr<tesk::pruebas::VariableEntorno>> entorno_;
  Notificador anterior_;
};

TEST_F(ConexionServidorHttps, DosFichasConUnSoloInicioDeSesion) {
  const auto bomba = ficha<Ficha_Res060_instalacion_bombaDeCalor>();
  const auto led = ficha<Ficha_Ter030_instalacion_luminariasLED>();
  // Replies are served in the order queued: the log-in takes this one, the two submissions take
  // the refusal and the valued reply, the latter with status 201.
  responder(200, std::string(R"({"access_token": ")") + kToken + R"(", "token_type": "Bearer"})");
  responder(200, R"({"error": "Ficha fuera de plazo"})");
  responder(201, R"({"precioCAEkWh": 0.04, "ahorroEnergetico": 2500.5})");
  Captura salida;
  const Valor r = actuacion->conexionServidorCaes();
  EXPECT_EQ(r, json(R"({"precioCAEkWh": 0.04, "ahorroEnergetico": 2500.5})"));
  EXPECT_EQ(bomba->ahorroEnergetico, Valor("-"));
  EXPECT_EQ(bomba->preciokWh, Valor(0));
  EXPECT_EQ(led->ahorroEnergetico, Valor(2500.5));
  EXPECT_EQ(led->preciokWh, Valor(0.04));
  // The same product of the same doubles, so exact equality holds; the refused sheet adds nothing.
  EXPECT_EQ(actuacion->ahorroEconomico(), 2500.5 * 0.04);
  EXPECT_TRUE(contiene(salida.texto(), "Error en la respuesta del servidor: Ficha fuera de plazo\n"));
  EXPECT_TRUE(avisos.empty());

  const auto peticiones = servidor->peticiones();
  ASSERT_EQ(peticiones.size(), 3u);
  EXPECT_EQ(peticiones[0].ruta, "/o/token/");
  const std::shared_ptr<Ficha> fichas[] = {bomba, led};
  // Request 0 is the log-in, so submission i belongs to fichas[i - 1]. Both carry the token from
  // that single log-in.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(peticiones[i].ruta, "/gestion/creacionActuacionCaeDesdeTesk/");
    EXPECT_EQ(peticiones[i].cabecera("Authorization"), std::string("Bearer ") + kToken);
    // The decoded form is gathered in a dictionary so that campo() can read it as in the tests
    // with the double.
    Valor campos = Valor::diccionario();
    for (const auto& [nombre, valor] : https::camposFormulario(peticiones[i].cuerpo))
      campos.dicc().asignar(Valor(nombre), Valor(valor));
    EXPECT_EQ(json(campo(campos, "ficha")), fichas[i - 1]->get_dict_datos());
    EXPECT_EQ(json(campo(campos, "proyecto")), actuacion->get_dict_datos());
    EXPECT_EQ(json(campo(campos, "profile")).dicc().en(Valor("email")), Valor(""));
    EXPECT_EQ(campo(campos, "aceptado"), "False");
    EXPECT_EQ(campo(campos, "propietarioAhorro"), "{}");
  }
  for (const char* secreto : {kSecreto, kPassword, kToken}) EXPECT_FALSE(contiene(salida.texto(), secreto));
}

// A 401 with a JSON body counts as a reply, so the failure appears when the price is looked up in
// it. With a token given there is no log-in: the one request is the first sheet's, and the second
// sheet is not sent.
TEST_F(ConexionServidorHttps, UnRechazoDeAutenticacionNombraLaFicha) {
  const auto bomba = ficha<Ficha_Res060_instalacion_bombaDeCalor>();
  ficha<Ficha_Ter030_instalacion_luminariasLED>();
  responder(401, R"({"detail": "Las credenciales de autenticación no se proveyeron."})");
  Captura salida;
  const std::string e = error([&] { actuacion->conexionServidorCaes({.token = kToken}); });
  EXPECT_TRUE(contiene(e, "RES060") && contiene(e, "precioCAEkWh")) << e;
  EXPECT_EQ(servidor->peticiones().size(), 1u);
  EXPECT_EQ(bomba->ahorroEnergetico, Valor(0.0));
  EXPECT_FALSE(contiene(salida.texto(), kToken));
}

// The single request is the log-in itself. The server's own description has to reach the message,
// and the sheet keeps its initial value.
TEST_F(ConexionServidorHttps, InicioDeSesionRechazadoNoEnviaNada) {
  const auto bomba = ficha<Ficha_Res060_instalacion_bombaDeCalor>();
  responder(401, R"({"error": "invalid_grant", "error_description": "Invalid credentials given."})");
  Captura salida;
  const std::string e = error([&] { actuacion->conexionServidorCaes(); });
  EXPECT_TRUE(contiene(e, "Invalid credentials given.")) << e;
  EXPECT_EQ(servidor->peticiones().size(), 1u);
  EXPECT_EQ(bomba->ahorroEnergetico, Valor(0.0));
  // The error text is searched together with the output, since the message is built from a failed
  // exchange that carried both secrets.
  for (const char* secreto : {kSecreto, kPassword}) EXPECT_FALSE(contiene(salida.texto() + e, secreto));
}

}  // namespace
}  // namespace interfazTesk::caes::pruebas
