// What messages show of user data: long values cut, whatever path the message comes from.

#include "comun/recorte.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formatoPickle.h"
#include "comun/jsonValor.h"

namespace comun {
namespace {

TEST(Recorte, CortaPorCaracteresYDiceLaLongitudEntera) {
  const struct {
    std::string texto;
    std::size_t maximo;
    std::string esperado;
  } casos[] = {
      {"", 5, ""},
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "abcde… (6 caracteres)"},
      {"ñañañaña", 3, "ñañ… (8 caracteres)"},         // two bytes a character, never split
      {"a\xff" "bcd", 2, "a\xff… (5 caracteres)"},     // a stray byte counts as one
      {std::string(300, 'x'), kCaracteresMostrados, std::string(200, 'x') + "… (300 caracteres)"},
  };
  for (const auto& c : casos) EXPECT_EQ(recortado(c.texto, c.maximo), c.esperado) << c.texto;
  EXPECT_EQ(reprRecortado(Valor(std::string(500, 'a'))), "u'" + std::string(198, 'a') + "… (503 caracteres)");
}

// A container's repr is cut without being built whole: the same text as cutting the whole repr.
TEST(Recorte, UnContenedorSeCortaComoSuReprEntera) {
  Lista grande;
  for (int i = 0; i < 3000; ++i) grande.push_back(Valor::lista({i, "ñandú", Valor::bytes("caf\xe9"), 0.5}));
  const Valor ciclo = Valor::lista({1});
  ciclo.elementosLista().push_back(ciclo);
  const Valor casos[] = {
      Valor::lista(),
      Valor::lista(grande),
      Valor::tupla({Valor::lista(grande)}),
      Valor::diccionario({{Valor::bytes("clave"), Valor::lista(grande)}, {Valor(std::string(300, 'k')), 1}}),
      Valor::lista({Valor(std::string(199, 'x'))}),  // 200 characters before the closing bracket
      ciclo,
  };
  for (const Valor& v : casos)
    for (const std::size_t maximo : {std::size_t{0}, std::size_t{5}, kCaracteresMostrados})
      EXPECT_EQ(reprRecortado(v, maximo), recortado(v.repr(), maximo)) << maximo;
  ciclo.elementosLista().clear();
}

// Every error built from a huge value stays short: the value is cut, and its full length is said.
TEST(Recorte, LosErroresConDatosEnormesSonCortos) {
  const std::string enorme(200000, 'z');
  const std::string cifras(100000, '7');
  const pickle::ClasesPermitidas ninguna;
  const auto leer = [&](std::string datos) { pickle::Lector(datos, ninguna).leerRegistro(); };
  const struct {
    const char* nombre;
    std::function<void()> fallo;
    bool muestraElValor = true;  // a value cut; else named by its kind, never shown
  } casos[] = {
      {"tipo de un texto enorme", [&] { (void)Valor(enorme).entero(); }},
      {"tipo de un long enorme", [&] { (void)Valor::enteroLargo(cifras).texto(); }},
      {"tipo de una lista larga", [&] { (void)Valor::lista(Lista(50000, Valor(1))).texto(); }, false},
      {"entero mal escrito", [&] { (void)Valor::enteroLargo(cifras + "x"); }},
      {"clave ausente", [&] { (void)Diccionario{}.en(Valor(enorme)); }},
      {"clave no textual en JSON", [&] { (void)aJson(Valor::diccionario({{Valor::enteroLargo(cifras), 1}})); }},
      {"long sin cabida en JSON", [&] { (void)aJson(Valor::enteroLargo(cifras)); }},
      {"entero del flujo", [&] { leer("I" + cifras + "x\n."); }},
      {"cadena del flujo sin comillas", [&] { leer("S" + enorme + "\n."); }},
      {"flotante del flujo", [&] { leer("F" + enorme + "\n."); }},
  };
  for (const auto& c : casos) {
    try {
      c.fallo();
      ADD_FAILURE() << c.nombre << ": no ha fallado";
    } catch (const ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_LT(mensaje.size(), 500u) << c.nombre << ": " << mensaje.substr(0, 300);
      EXPECT_EQ(mensaje.find("…") != std::string::npos, c.muestraElValor) << c.nombre << ": " << mensaje;
    }
  }
}

// A message made with values put in whole: each long stretch between marks keeps its start and its end
// around its length, the marks and short stretches (the record, the field, the words after a value)
// stay, and a message of many short pieces keeps its two ends. Within the bounds nothing changes.
TEST(Recorte, UnMensajeSeAcotaPorTramosEntreMarcas) {
  const std::string sietes(100000, '7'), enes(300, 'n');
  std::string enies;
  for (int i = 0; i < 300; ++i) enies += "ñ";
  std::string lista = "[";
  for (int i = 0; i < 2000; ++i) lista += std::to_string(i % 10) + ", ";
  lista += "]";
  const struct {
    std::string mensaje, esperado;
  } casos[] = {
      {"Hueco «V1»: sin marco", "Hueco «V1»: sin marco"},
      {"campo: " + std::string(250, 'x'), "campo: " + std::string(250, 'x')},  // 250 characters fit
      {"Cerramiento «" + enes + "», superficie: " + sietes + " no es un número",
       "Cerramiento «" + std::string(200, 'n') + "… (300 caracteres) …" + std::string(50, 'n') + "», superficie: " +
           std::string(200, '7') + "… (100016 caracteres) …" + std::string(34, '7') + " no es un número"},
      {"Nombre “" + enies + "”", [&] {
         std::string r = "Nombre “";
         for (int i = 0; i < 200; ++i) r += "ñ";
         r += "… (300 caracteres) …";
         for (int i = 0; i < 50; ++i) r += "ñ";
         return r + "”";
       }()},
      {"valor: u'" + sietes + "'\nsiguiente línea", "valor: u'" + std::string(200, '7') + "… (100000 caracteres) …" +
                                                        std::string(50, '7') + "'\nsiguiente línea"},
      {"lamas: " + lista + " fin", "lamas: " + lista.substr(0, 993) + "… (6013 caracteres) …" + lista.substr(lista.size() - 996) + " fin"},
  };
  for (const auto& c : casos) EXPECT_EQ(mensajeAcotado(c.mensaje), c.esperado) << c.mensaje.substr(0, 80);
  // Two huge values in one message: bounded, both named.
  const std::string dosEnormes = mensajeAcotado("A «" + std::string(16 << 20, 'a') + "» B: " + sietes);
  EXPECT_LT(dosEnormes.size(), 700u);
}

}  // namespace
}  // namespace comun
