// The refusals of the host's data and of the value type as a person reads them, in Spanish and in
// English: the object and the datum in words, the value by its kind or as written, never a type name
// of code, a repr or a member name. Each case spoils one small piece of data.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "complemento/funciones.h"
#include "complemento/sesionInglesa.h"
#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Runs while the program's globals are being initialised, before any test starts. The result is
// kept so that the test can assert it.
const bool preparado = complemento::pruebas::prepararEntorno("es");

// What `f` throws.
std::string rechazo(const std::function<void()>& f) {
  // Only the add-on's own error type is turned into text. An exception of another type leaves this
  // function and makes the test fail with it.
  try {
    f();
  } catch (const comun::ErrorComplemento& e) {
    return e.what();
  }
  // A marker that matches none of the expected texts, so a case that throws nothing fails when its
  // message is compared and is easy to recognise.
  return "(sin error)";
}

// An opaque element of the host: 14 items, its area `superficie`.
Valor cerramiento(const Valor& superficie) {
  // Fourteen is the least number of items an element may have, as the short element in the table
  // shows. Starting from empty texts and filling the first five leaves the area as the one piece
  // of data a case spoils.
  comun::Lista a(14, Valor(""));
  a[0] = Valor("Muro sur");
  a[1] = Valor("Fachada");
  a[2] = superficie;
  a[3] = Valor("0.5");
  a[4] = Valor("200");
  return Valor::lista(std::move(a));
}

// Each row spoils one datum and gives the whole message expected in both languages, so rewording a
// refusal or its translation means changing its row.
TEST(RechazosDatosHost, CadaRechazoNombraLoQueFallaEnElIdiomaDeLaVentana) {
  ASSERT_TRUE(preparado);
  cargar();
  // Puts the value in a new object's version and reads it back through `getVersion`, which is
  // where the refusal comes from. The result is of no interest and is discarded.
  const auto version = [](Valor v) {
    auto t = Tesk::crear();
    t->version = std::move(v);
    (void)t->getVersion();
  };
  // Builds a measure inside a set and asks for its economic data. The measure's name is given
  // because the message quotes it: «Aislar fachadas».
  const auto costes = [](Valor inversion) {
    auto conjunto = ConjuntoMedidaMejora::crear();
    conjunto->nombre = Valor("Nivel 1");
    auto a = MedidaMejoraAislamiento::crear();
    a->nombre = Valor("Aislar fachadas");
    a->conjunto = conjunto;
    a->inversion = std::move(inversion);
    (void)a->exportarAAplicacionTeskDatosAnalisisEconomico();
  };
  // `falla` is called twice, once for each language, so each one builds its data afresh. Those
  // that use `version` or `costes` capture them by reference, which holds because the table is
  // used up within this function.
  const struct {
    const char* que;
    std::function<void()> falla;
    const char *es, *en;
  } casos[] = {
      {"datos generales: un número donde va un texto",
       [] {
         Valor d = tesk::datosGenEnBlanco();
         d.elementosLista()[6] = Valor(12.0);
         Tesk::procesarDatosGeneralesTesk(d);
       },
       "Datos generales del host, Superficie (m²): se esperaba un texto y es 12.0",
       "Host's general data, Area (m²): expected a text, not 12.0"},
      {"versión que no es texto", [&] { version(Valor(3)); }, "Versión del host: se esperaba un texto y es 3",
       "Host version: expected a text, not 3"},
      {"versión sin «v»", [&] { version(Valor("TESK 1.0")); },
       "Versión del host: «TESK 1.0» no tiene «v» ante el número", "Host version: «TESK 1.0» has no «v» before the number"},
      {"superficie infinita de un cerramiento", [] { EnvolventeOpacaTesk(cerramiento(Valor("inf"))); },
       "Cerramiento del host «Muro sur», Superficie bruta [m²]: no es un número finito",
       "Host opaque element «Muro sur», Gross area [m²]: is not a finite number"},
      {"cerramiento corto", [] { EnvolventeOpacaTesk(Valor::lista({Valor("Muro")})); },
       "Un cerramiento del host tiene al menos 14 datos y este tiene 1",
       "An opaque element of the host has at least 14 items and this one has 1"},
      {"inversión infinita", [&] { costes(Valor(std::numeric_limits<double>::infinity())); },
       "Medida de mejora «Aislar fachadas», Inversión de la medida de mejora: no es un número finito",
       "Improvement measure «Aislar fachadas», Investment of the improvement measure: is not a finite number"},
      {"inversión de texto", [&] { costes(Valor("mil")); },
       "Medida de mejora «Aislar fachadas», Inversión de la medida de mejora: «mil» no es un número",
       "Improvement measure «Aislar fachadas», Investment of the improvement measure: «mil» is not a number"},
      {"datos económicos que no son una lista",
       [] { getDatosEconomicosMedidas({.datosEconomicosMMTesk = Valor::diccionario()}); },
       "Los datos económicos de las medidas deben ser una lista y son un diccionario",
       "The measures' economic data must be a list and are a dictionary"},
      {"un texto leído como número", [] { (void)Valor("1").numero(); }, "se esperaba un número y es «1»",
       "expected a number, not «1»"},
      {"una clave que falta", [] { (void)comun::Diccionario{}.en(Valor("x")); }, "Falta la clave «x»",
       "The key «x» is missing"},
      {"una lista que no lo es", [] { (void)complemento::getString(Valor()); }, "se esperaba una lista y es ningún valor",
       "expected a list, not no value"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // The Spanish message has to be taken before the English session below is opened. That session
    // lasts until the end of this turn of the loop, and the next case needs Spanish again.
    const std::string es = rechazo(c.falla);
    EXPECT_EQ(es, c.es);
    // An empty answer means that no code was found in the message. The message itself is added to
    // the failure so that the offending word can be seen.
    EXPECT_EQ(::pruebas::codigoEnMensaje(es), "") << es;
    const complemento::pruebas::SesionInglesa ingles;
    // The whole operation is repeated and not just the translation, since the text is put together
    // when the error is raised.
    const std::string en = rechazo(c.falla);
    EXPECT_EQ(en, c.en);
    EXPECT_EQ(::pruebas::codigoEnMensaje(en), "") << en;
  }
}

}  // namespace
}  // namespace interfazTesk
