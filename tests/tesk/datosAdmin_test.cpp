// The host's administrative list by name: every field at its position, both ways, and each part
// written alone.

#include "tesk/datosAdmin.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "comun/ErrorComplemento.h"

namespace tesk {
namespace {

using comun::Lista;
using comun::Valor;
using Parte = DatosAdmin::Parte;

// The host's list as the host lays it out: each field, its part and its position.
struct Ranura {
  const char* nombre;
  Parte parte;
  std::size_t posicion;
  Valor& (*campo)(DatosAdmin&);
};
#define RANURA(parte, campo, parteLista, posicion) \
  Ranura{#parte "." #campo, Parte::parteLista, posicion, [](DatosAdmin& d) -> Valor& { return d.parte.campo; }}

const Ranura kRanuras[] = {
    RANURA(edificio, nombre, Edificio, 0),
    RANURA(edificio, direccion, Edificio, 1),
    RANURA(edificio, municipio, Edificio, 2),
    RANURA(edificio, provincia, Edificio, 3),
    RANURA(edificio, otroMunicipio, Edificio, 4),
    RANURA(cliente, nombre, Cliente, 5),
    RANURA(cliente, contacto, Cliente, 6),
    RANURA(cliente, direccion, Cliente, 7),
    RANURA(cliente, telefono, Cliente, 8),
    RANURA(cliente, email, Cliente, 9),
    RANURA(certificador, empresa, Certificador, 10),
    RANURA(certificador, nombre, Certificador, 11),
    RANURA(certificador, telefono, Certificador, 12),
    RANURA(certificador, email, Certificador, 13),
    RANURA(edificio, codigoPostal, Edificio, 14),
    RANURA(edificio, referenciasCatastrales, Edificio, 15),
    RANURA(cliente, localidad, Cliente, 16),
    RANURA(cliente, provincia, Cliente, 17),
    RANURA(cliente, codigoPostal, Cliente, 18),
    RANURA(certificador, nif, Certificador, 19),
    RANURA(certificador, cif, Certificador, 20),
    RANURA(certificador, direccion, Certificador, 21),
    RANURA(certificador, provincia, Certificador, 22),
    RANURA(certificador, localidad, Certificador, 23),
    RANURA(certificador, codigoPostal, Certificador, 24),
    RANURA(certificador, titulacion, Certificador, 25),
};
#undef RANURA

// A field the table above lacks would make the struct larger than its 26 items.
static_assert(sizeof(DatosAdmin) == DatosAdmin::kPosiciones * sizeof(Valor));
static_assert(std::size(kRanuras) == DatosAdmin::kPosiciones);

// A value of its own for each field: a byte text, a number, the references a list.
Valor propio(const Ranura& r) {
  if (r.posicion == 15) return Valor::lista({Valor("ref"), Valor::bytes("ref\xf1")});
  if (r.posicion == 14) return Valor(28805.0);
  if (r.posicion % 2) return Valor::bytes(std::string(r.nombre) + " \xe1");
  return Valor(std::string(r.nombre) + " á");
}

TEST(DatosAdmin, CadaCampoEnSuPosicionYDeVuelta) {
  std::set<std::size_t> posiciones;
  for (const Ranura& r : kRanuras) EXPECT_TRUE(posiciones.insert(r.posicion).second) << r.nombre;
  EXPECT_EQ(*posiciones.rbegin(), DatosAdmin::kPosiciones - 1);

  DatosAdmin d;
  for (const Ranura& r : kRanuras) r.campo(d) = propio(r);
  const Valor lista = d.lista();
  ASSERT_TRUE(lista.esLista());
  ASSERT_EQ(lista.tamano(), DatosAdmin::kPosiciones);
  for (const Ranura& r : kRanuras) {
    EXPECT_EQ(lista[r.posicion], propio(r)) << r.nombre;
    EXPECT_EQ(lista[r.posicion].tipo(), propio(r).tipo()) << r.nombre;
  }
  EXPECT_TRUE(lista[15].mismoObjeto(d.edificio.referenciasCatastrales));

  // Back from a list (a tuple reads the same): the items themselves at their fields.
  for (const Valor& fuente : {lista, Valor::tupla(lista.elementos())}) {
    DatosAdmin leidos = DatosAdmin::deLista(fuente);
    for (const Ranura& r : kRanuras) {
      EXPECT_EQ(r.campo(leidos), fuente[r.posicion]) << r.nombre;
      EXPECT_EQ(r.campo(leidos).tipo(), fuente[r.posicion].tipo()) << r.nombre;
    }
    EXPECT_TRUE(leidos.edificio.referenciasCatastrales.mismoObjeto(fuente[15]));
  }
}

TEST(DatosAdmin, EnBlancoYListasCortas) {
  DatosAdmin blanco;
  const Valor lista = blanco.lista();
  for (const Ranura& r : kRanuras)
    EXPECT_EQ(lista[r.posicion].repr(), r.posicion == 15 ? "[]" : "u''") << r.nombre;
  // Each blank struct has its own list of references.
  EXPECT_FALSE(DatosAdmin{}.edificio.referenciasCatastrales.mismoObjeto(blanco.edificio.referenciasCatastrales));

  // A list reaching only the building's positions: the later fields stay blank.
  Lista corta;
  for (std::size_t i = 0; i < 16; ++i) corta.push_back(Valor("item " + std::to_string(i)));
  DatosAdmin leidos = DatosAdmin::deLista(Valor::lista(corta));
  for (const Ranura& r : kRanuras)
    EXPECT_EQ(r.campo(leidos), r.posicion < 16 ? corta[r.posicion] : r.campo(blanco)) << r.nombre;

  for (const Valor& otro : {Valor(), Valor("lista"), Valor::diccionario()})
    EXPECT_THROW(DatosAdmin::deLista(otro), comun::ErrorComplemento) << otro.repr();
}

// Each part is written alone, at its positions only; a list needs the part's last position.
TEST(DatosAdmin, CadaParteSeEscribeSola) {
  for (const Parte parte : {Parte::Edificio, Parte::Cliente, Parte::Certificador}) {
    std::size_t necesarias = 0;
    DatosAdmin d;
    for (const Ranura& r : kRanuras) {
      r.campo(d) = propio(r);
      if (r.parte == parte) necesarias = std::max(necesarias, r.posicion + 1);
    }
    EXPECT_EQ(DatosAdmin::posicionesDe(parte), necesarias);
    const Valor lista = Valor::lista(Lista(necesarias, Valor("antes")));
    d.escribirEn(lista, parte);
    ASSERT_EQ(lista.tamano(), necesarias);
    for (const Ranura& r : kRanuras) {
      if (r.posicion >= necesarias) continue;
      EXPECT_EQ(lista[r.posicion], r.parte == parte ? propio(r) : Valor("antes")) << r.nombre;
    }
  }
  // The readers' refusals name these lengths.
  EXPECT_EQ(DatosAdmin::posicionesDe(Parte::Edificio), 16u);
  EXPECT_EQ(DatosAdmin::posicionesDe(Parte::Cliente), 19u);
  EXPECT_EQ(DatosAdmin::posicionesDe(Parte::Certificador), 26u);
}

}  // namespace
}  // namespace tesk
