/*
 * Checks whom enviar trusts and what it refuses to send. The first test drives a full exchange
 * against one loopback TLS server per case, with certificates and stores from the shared material.
 * The other two hand over requests that must fail with an ErrorEnlace, and look at its cause or
 * its text.
 */
#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/caes/ErrorEnlace.h"
#include "librerias/interfazTesk_v23441/caes/peticionHttp.h"
#include "servidorHttps.h"
#include "tesk/variableEntorno.h"

namespace {

using namespace interfazTesk::caes;
namespace https = pruebas::https;

// The CA file is trusted together with the system store, and nothing else is.
TEST(Transporte, ConfiaEnElFicheroCAYEnElAlmacenDelSistemaYEnNadaMas) {
  // Keeps a proxy set in the environment from coming between the client and the loopback server.
  const tesk::pruebas::VariableEntorno sinProxy("no_proxy", "*");
  const auto& m = https::material();
  // An empty folder takes the place of the system store, so the outcome does not depend on the CAs
  // installed on the machine.
  const auto vacio = m.carpeta / "almacenVacio";
  std::filesystem::create_directories(vacio);
  struct Caso {
    const char* que;
    const https::Autoridad::Certificado& certificado;
    std::optional<std::string> ficheroCA;
    std::filesystem::path almacen;
    bool acepta;
  };
  const std::vector<Caso> casos = {
      {"CA file", m.local, m.ficheroCA.string(), vacio, true},
      {"system store beside the CA file", m.deOtraAutoridad, m.ficheroCA.string(), m.almacenOtraAutoridad, true},
      {"neither", m.deOtraAutoridad, m.ficheroCA.string(), vacio, false},
      {"no CA file: the system's own store only", m.local, std::nullopt, vacio, false},
  };
  for (const auto& caso : casos) {
    // A fresh server per case, so the count below starts from zero.
    https::Servidor servidor(caso.certificado);
    servidor.encolar({.estado = 200, .cuerpo = "{}"});
    const Transporte t{.ficheroCA = caso.ficheroCA, .almacenSistema = caso.almacen.string(), .tiempoConexion = 5,
                       .tiempoTotal = 10};
    const Peticion p{.intercambio = "prueba", .url = servidor.direccion(), .post = false, .cabeceras = {}, .campos = {},
                     .archivo = std::nullopt};
    if (caso.acepta) {
      EXPECT_EQ(enviar(p, t).estado, 200) << caso.que;
    } else {
      try {
        enviar(p, t);
        ADD_FAILURE() << caso.que;
      } catch (const ErrorEnlace& e) {
        EXPECT_EQ(e.causa(), CausaFallo::Tls) << caso.que << ": " << e.what();
      }
    }
    // A refused certificate ends the exchange in the handshake, before a request is sent. An
    // accepted request is recorded before its reply goes out, so the count is settled once enviar
    // returns.
    EXPECT_EQ(servidor.peticiones().size(), caso.acepta ? 1u : 0u) << caso.que;
  }
}

TEST(Transporte, SoloHttps) {
  const Peticion p{.intercambio = "prueba", .url = "http://127.0.0.1:1/", .post = false, .cabeceras = {},
                   .campos = {}, .archivo = std::nullopt};
  try {
    enviar(p, Transporte{});
    ADD_FAILURE();
  } catch (const ErrorEnlace& e) {
    // The text is compared whole: it carries the exchange and the path, but not the host or port.
    EXPECT_STREQ(e.what(), "Error en el intercambio «prueba» (/): la dirección no es https");
  }
}

TEST(Transporte, CabeceraConSaltoDeLineaSeRechaza) {
  const Peticion p{.intercambio = "prueba", .url = "https://127.0.0.1:1/", .post = false,
                   .cabeceras = {{"Authorization", "Bearer a\r\nX-Inyectada: 1"}}, .campos = {}, .archivo = std::nullopt};
  try {
    enviar(p, Transporte{});
    ADD_FAILURE();
  } catch (const ErrorEnlace& e) {
    EXPECT_EQ(e.causa(), CausaFallo::Peticion);
    // The header's value is a credential and must not appear in the message.
    EXPECT_EQ(std::string(e.what()).find("Bearer"), std::string::npos) << e.what();
  }
}

}  // namespace
