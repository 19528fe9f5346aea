// The kinds of intervention: each with its source text and a label in both languages.

#include "complemento/tiposIntervencion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "complemento/traduccionTextos.h"
#include "entornoPruebas.h"

namespace complemento {
namespace {

const bool enIngles = pruebas::prepararEntorno("en");

TEST(TiposIntervencion, CadaTipoConSuTextoYSuEtiquetaEnAmbosIdiomas) {
  ASSERT_TRUE(enIngles);
  EXPECT_EQ(std::size(kTiposIntervencion), static_cast<std::size_t>(TipoIntervencion::InstalacionesYRenovables) + 1);
  std::set<std::string> textos;
  for (const TipoIntervencion tipo : kTiposIntervencion) {
    const std::string fuente = texto(tipo);
    SCOPED_TRACE(fuente);
    EXPECT_FALSE(fuente.empty());
    EXPECT_TRUE(textos.insert(fuente).second);
    EXPECT_EQ(tipoIntervencionDeTexto(fuente), tipo);
    // Spanish as written, then the English catalogue's own text.
    const std::vector<std::string> formas = enTodosLosIdiomas(fuente);
    ASSERT_EQ(formas.size(), 2u);
    EXPECT_EQ(formas[0], fuente);
    EXPECT_EQ(etiqueta(tipo), formas[1]);
  }
  EXPECT_EQ(etiqueta(TipoIntervencion::EnvolventeTermica), "Thermal envelope");
  EXPECT_TRUE(textosSinTraduccion().empty());
  for (const char* otro : {"", "Mejora", "envolvente térmica", "Envolvente térmica "})
    EXPECT_EQ(tipoIntervencionDeTexto(otro), std::nullopt) << otro;
}

}  // namespace
}  // namespace complemento
