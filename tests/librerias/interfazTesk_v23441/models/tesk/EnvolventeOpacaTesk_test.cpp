#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/piezasMuestra.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk {
namespace {

using comun::Valor;

Valor cp(const char* t) { return Valor::bytes(comun::aCodigo(t)); }

// A 15-item array: name, kind, area, U, mass, orientation, composition, pattern, mode, data, length,
// height, multiplier, zone, contact.
Valor array(Valor tipo, Valor area, Valor longitud, Valor altura, Valor contacto) {
  return Valor::lista({Valor("E"), tipo, area, Valor(0.5), Valor("300"), Valor("Sur"), Valor(""), Valor("Sin patrón"),
                       Valor("Conocidas"), Valor::lista(), longitud, altura, Valor("1.0"), Valor("Z"), contacto});
}

TEST(EnvolventeOpacaTesk, MiembrosSegunElTipoYElContacto) {
  const EnvolventeOpacaTesk muro(array(cp("Fachada"), Valor("21.60"), Valor("8.0"), Valor("2.7"), cp("aire")));
  EXPECT_EQ(muro.superficie, 21.6);
  EXPECT_EQ(muro.U, 0.5);
  EXPECT_EQ(muro.masa, 300.0);
  EXPECT_EQ(muro.longitud, 8.0);
  EXPECT_EQ(muro.altura, 2.7);
  EXPECT_EQ(muro.zona, Valor("Z"));
  EXPECT_EQ(muro.multiplicador, Valor("1.0"));
  EXPECT_FALSE(muro.perimetro);

  const EnvolventeOpacaTesk sinMedidas(array(cp("Fachada"), Valor(10.0), Valor(""), Valor(""), cp("aire")));
  EXPECT_FALSE(sinMedidas.longitud);
  EXPECT_FALSE(sinMedidas.altura);

  Valor terreno = Valor::lista({Valor("30.0"), Valor(true), Valor("XPS"), Valor(false), Valor(""), Valor(""),
                                Valor(""), Valor("0.04")});
  const EnvolventeOpacaTesk suelo(array(cp("Suelo"), Valor("60.00"), Valor(""), terreno, cp("terreno")));
  EXPECT_EQ(suelo.perimetro, Valor("30.0"));
  EXPECT_EQ(suelo.tipoAislamiento, Valor("XPS"));
  EXPECT_EQ(suelo.espesorAislamiento, Valor("0.04"));
  EXPECT_FALSE(suelo.longitud);

  // A floor not on the ground, or on the ground without data: only the common members.
  EXPECT_FALSE(EnvolventeOpacaTesk(array(cp("Suelo"), Valor(1.0), Valor(""), terreno, cp("aire"))).perimetro);
  EXPECT_FALSE(EnvolventeOpacaTesk(array(cp("Suelo"), Valor(1.0), Valor(""), Valor::lista(), cp("terreno"))).perimetro);
}

// An element as the host's writer makes it, every field with a value of its own, read back field by
// field: a layout off by a position on either side puts some value in its neighbour's member.
TEST(EnvolventeOpacaTesk, ElCerramientoQueEscribeElHostCampoACampo) {
  const Valor concretos = Valor::lista({Valor(true), Valor("0.41"), Valor("250")});
  const Valor fila = tesk::muestra::arrayOpaco({.nombre = "Muro",
                                                .tipo = "Fachada",
                                                .longitud = 8.0,
                                                .altura = 2.5,
                                                .U = 0.4137,
                                                .masa = 251.0,
                                                .orientacion = Valor("Oeste"),
                                                .composicion = Valor("Ladrillo"),
                                                .modo = "Conocidas",
                                                .concretos = concretos,
                                                .zona = "Planta baja",
                                                .contacto = "aire"});
  const EnvolventeOpacaTesk e(fila);
  EXPECT_EQ(e.nombre, Valor("Muro"));
  EXPECT_EQ(e.tipo, cp("Fachada"));
  EXPECT_EQ(e.superficie, 20.0);
  EXPECT_EQ(e.U, 0.41);
  EXPECT_EQ(e.masa, 251.0);
  EXPECT_EQ(e.orientacion, Valor("Oeste"));
  EXPECT_EQ(e.cerramientoLibreria, Valor("Ladrillo"));
  EXPECT_EQ(e.patronSombras, Valor(tesk::kSinPatron));
  EXPECT_EQ(e.modo, Valor("Conocidas"));
  EXPECT_TRUE(e.datosConcretos.mismoObjeto(concretos));
  EXPECT_EQ(e.longitud, 8.0);
  EXPECT_EQ(e.altura, 2.5);
  EXPECT_EQ(e.multiplicador, Valor("1.0"));
  EXPECT_EQ(e.zona, Valor("Planta baja"));
  EXPECT_EQ(e.enContactoCon, cp("aire"));

  // A floor on the ground keeps two items of its own before its dimensions: the zone and the contact
  // are still the last two.
  const EnvolventeOpacaTesk solera(tesk::muestra::soleraPorDefecto("Solera", 8.0, 7.5, 0.6, 300.0, "Planta baja"));
  EXPECT_EQ(solera.superficie, 60.0);
  EXPECT_EQ(solera.multiplicador, Valor("1.0"));
  EXPECT_EQ(solera.zona, Valor("Planta baja"));
  EXPECT_EQ(solera.enContactoCon, cp("terreno"));
  EXPECT_FALSE(solera.perimetro);  // at ground level by default: no ground data
}

TEST(EnvolventeOpacaTesk, ArraysQueNoSePuedenLeer) {
  const Valor cortos = Valor::lista({Valor("1"), Valor("2")});
  const Valor casos[] = {
      array(cp("Fachada"), Valor("12,5"), Valor(""), Valor(""), cp("aire")),        // decimal comma
      array(cp("Fachada"), Valor(""), Valor(""), Valor(""), cp("aire")),            // no area
      array(cp("Suelo"), Valor(1.0), Valor(""), cortos, cp("terreno")),             // ground data too short
      Valor::lista(comun::Lista(13, Valor("1"))),                                   // 13 items
  };
  for (const Valor& c : casos) EXPECT_THROW(EnvolventeOpacaTesk{c}, comun::ErrorComplemento) << c.repr();
}

TEST(EnvolventeOpacaTesk, UnaVistaPorCerramientoDelPuente) {
  cargar();
  const auto t = Tesk::crear();
  EXPECT_TRUE(t->listadoInstanciasEnvolvente().empty());
  t->datosEnvolvente = tesk::muestra::registrosViviendaD3()[3];
  const auto vistas = t->listadoInstanciasEnvolvente();
  ASSERT_EQ(vistas.size(), 8u);
  EXPECT_EQ(vistas[0].nombre, Valor("Fachada Norte PB"));
  EXPECT_EQ(vistas[7].enContactoCon, cp("terreno"));
}

}  // namespace
}  // namespace interfazTesk
