// The opaque envelope and its compositions to and from the host's lists, computed on the host
// simulator's own tables: compositions and material records, each kind's array both ways, the driver
// (dispatch, atomic import, export errors) and the code page at the boundary.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

Valor b(const char* utf8) { return Valor::bytes(comun::aCodigo(utf8)); }
Valor L(Lista l) { return Valor::lista(std::move(l)); }

// Equal value by value, text kinds (Unicode or bytes) and number kinds included.
::testing::AssertionResult igualEstricto(const Valor& a, const Valor& b, const std::string& donde = "") {
  const bool mismoTipo = a.tipo() == b.tipo() || (a.esNumero() && b.esNumero() && !a.esBooleano() && !b.esBooleano() &&
                                                  a.esFlotante() == b.esFlotante());
  if (!mismoTipo) return ::testing::AssertionFailure() << donde << ": " << a.repr() << " vs " << b.repr();
  if (a.esSecuencia()) {
    if (a.tamano() != b.tamano()) return ::testing::AssertionFailure() << donde << ": " << a.repr() << " vs " << b.repr();
    for (std::size_t i = 0; i < a.tamano(); ++i) {
      auto r = igualEstricto(a.elementos()[i], b.elementos()[i], donde + "[" + std::to_string(i) + "]");
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << donde << ": " << a.repr() << " vs " << b.repr();
}

// A host material record of eight or nine items.
Valor registro(const char* nombre, double espesor, double conductividad, Valor densidad, int calor, const char* grupo,
               Valor mu = Valor()) {
  Lista r{b(nombre), espesor, conductividad, std::move(densidad), calor, Valor(""), Valor("C"), b(grupo)};
  if (!mu.esNada()) r.push_back(std::move(mu));
  return L(std::move(r));
}

Valor composicion(const char* nombre, Lista capas, double transmitancia = 1.0) {
  return tesk::composicionCerramiento(
      {.nombre = b(nombre), .transmitancia = Valor(transmitancia), .materiales = L(std::move(capas))});
}

class IntercambioTesk : public ::testing::Test {
protected:
  void SetUp() override { proyecto = nuevoProyecto(); }
  void TearDown() override {
    Cerramiento::objects().reset();
    SistemaConstructivo::objects().reset();
    Material::objects().reset();
    GrupoMaterial::objects().reset();
    PatronSombra::objects().reset();
    Zona::objects().reset();
    Proyecto::objects().reset();
  }

  // A project in D3 / Y under the "Anterior" code with the zone "Planta baja" and the pattern "Patrón 1".
  static std::shared_ptr<Proyecto> nuevoProyecto() {
    auto p = Proyecto::crear();
    p->HE1 = "D3";
    p->NBE = "Y";
    p->inversoUnico<DatosGenerales>("datosGenerales")->normativaVigente = "Anterior";
    auto z = modelosBase::nuevo<Zona>();
    z->proyecto = p;
    z->nombre = "Planta baja";
    auto patron = modelosBase::nuevo<PatronSombra>();
    patron->proyecto = p;
    patron->nombre = "Patrón 1";
    return p;
  }

  // The project's bridge with these compositions and arrays.
  static void enHost(const std::shared_ptr<Proyecto>& p, const Valor& composiciones, const Valor& arrays) {
    p->tesk->listadoComposicionesCerramientos = composiciones.copiaProfunda();
    p->tesk->datosEnvolvente.elementosLista().at(0) = arrays.copiaProfunda();
  }

  // Imports the arrays into a new project and exports them back.
  static Valor idaYVuelta(const Valor& composiciones, const Valor& arrays) {
    const auto p = nuevoProyecto();
    enHost(p, composiciones, arrays);
    p->importarDeTeskCerramientos();
    p->exportarAAplicacionTeskCerramientos();
    EXPECT_EQ(p->erroresExportacion.tamano(), 0u) << p->getErroresExportacion().size();
    return p->tesk->datosEnvolvente[0];
  }

  std::shared_ptr<Proyecto> proyecto;
};

// --- Material records and compositions ---------------------------------------------------------------

TEST_F(IntercambioTesk, MaterialLeeYEscribeElRegistroDelHost) {
  struct Caso {
    const char* que;
    Valor registro;
    Valor densidad, factor;  // as read
    Valor densidadEscrita, factorEscrito;
  };
  const std::vector<Caso> casos{
      {"ocho elementos", registro("Ladrillo", 0.24, 0.667, 1140, 1000, "Fábricas"), 1140.0, Valor(), 1140, 0},
      {"nueve, con factor", registro("Yeso", 0.015, 0.57, 180.9, 1000, "Yesos", 10.5), 180.9, 10.5, 180, 10},
      {"factor vacío", registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", Valor("")), 1150.0, Valor(), 1150, 0},
      {"factor no numérico", registro("Yeso", 0.015, 0.57, 1150, 1000, "Yesos", Valor("abc")), 1150.0, Valor(), 1150, 0},
      {"cámara de aire", registro("Cámara 5 cm", 0.05, 0.278, 1.2, 1000, "Cámaras de aire", 1), 0.0, 1.0, 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto m = modelosBase::nuevo<Material>();
    m->importarDeTesk(c.registro);
    EXPECT_TRUE(igualEstricto(m->densidad, c.densidad));
    EXPECT_TRUE(igualEstricto(m->factorDifusionVaporAgua, c.factor));
    const Valor escrito = m->exportarAAplicacionTesk();
    ASSERT_EQ(escrito.tamano(), 9u);
    EXPECT_TRUE(igualEstricto(escrito[0], c.registro[0]));
    EXPECT_TRUE(igualEstricto(escrito[3], c.densidadEscrita));
    EXPECT_TRUE(igualEstricto(escrito[6], Valor("C")));
    EXPECT_TRUE(igualEstricto(escrito[7], c.registro[7]));
    EXPECT_TRUE(igualEstricto(escrito[8], c.factorEscrito));
  }
  // One group per name: the second record of a group finds it.
  EXPECT_EQ(GrupoMaterial::objects().filter({{"nombre", Valor("Yesos")}}).size(), 1u);
}

TEST_F(IntercambioTesk, ComposicionIdaYVueltaConNombresEnCp1252) {
  const Valor host = composicion("Muro € Š Ž Œ Ÿ á ñ",
                                 {registro("Mortero", 0.015, 0.55, 1125, 1000, "Morteros", 10),
                                  registro("Cámara de aire", 0.05, 0.278, 1.2, 1000, "Cámaras de aire", 1),
                                  registro("Mortero", 0.015, 0.55, 1125, 1000, "Morteros", 10),
                                  registro("Ladrillo €", 0.24, 0.667, 1140, 1000, "Grupo €", 10)});
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, host);
  EXPECT_EQ(s->nombre, Valor("Muro € Š Ž Œ Ÿ á ñ"));
  const auto materiales = s->materiales();
  ASSERT_EQ(materiales.size(), 4u);
  EXPECT_EQ(materiales[0], materiales[2]);  // identical layers share one material
  EXPECT_EQ(Material::objects().count(), 3u);
  EXPECT_EQ(materiales[1]->densidad, Valor(0.0));  // air gap
  EXPECT_EQ(materiales[3]->grupo->nombre, Valor("Grupo €"));

  // Exported into an empty bridge: the same name bytes (€ is 0x80 both ways), layers and values.
  proyecto->tesk->listadoComposicionesCerramientos = Valor::lista();
  s->exportarAAplicacionTesk();
  s->exportarAAplicacionTesk();  // a second export adds nothing
  const Valor& nombres = proyecto->tesk->listadoNombresSistemasConstrutivos;
  const Valor& lista = proyecto->tesk->listadoComposicionesCerramientos;
  ASSERT_EQ(nombres.tamano(), 1u);
  ASSERT_EQ(lista.tamano(), 1u);
  EXPECT_EQ(nombres[0].bytesCrudos()[5], '\x80');
  EXPECT_TRUE(igualEstricto(tesk::atributo(lista[0], "nombre"), tesk::atributo(host, "nombre")));
  EXPECT_DOUBLE_EQ(tesk::atributo(lista[0], "transmitancia").numero(), s->U());
  EXPECT_DOUBLE_EQ(tesk::atributo(lista[0], "peso").numero(), s->masaM2());
  const Valor capas = tesk::atributo(lista[0], "materiales");
  ASSERT_EQ(capas.tamano(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Valor& original = tesk::atributo(host, "materiales")[static_cast<long>(i)];
    for (long k : {0, 1, 2, 4, 7, 8}) EXPECT_TRUE(igualEstricto(capas[static_cast<long>(i)][k], original[k]));
  }
  EXPECT_TRUE(igualEstricto(capas[1][3], Valor(0)));
}

TEST_F(IntercambioTesk, ComposicionCapasYReglasDeExportacion) {
  Lista dieciseis;
  for (int i = 0; i < 16; ++i) dieciseis.push_back(registro("Capa", 0.01 * (i + 1), 0.5, 1000, 1000, "Grupo", 1));
  const auto s = SistemaConstructivo::importarComposicion(*proyecto, composicion("Dieciséis", dieciseis));
  EXPECT_EQ(s->materiales().size(), 14u);
  EXPECT_EQ(s->espesorMaterial14, Valor(0.14));
  // Item 1 of each written record is the slot's thickness, whatever the material's own.
  s->materiales()[0]->espesor = 9.0;
  EXPECT_EQ(s->exportarAAplicacionTeskMateriales()[0][1], Valor(0.01));

  // A name already listed gets its composition; a composition already there is left alone.
  proyecto->tesk->listadoNombresSistemasConstrutivos = L({b("Dieciséis")});
  proyecto->tesk->listadoComposicionesCerramientos = Valor::lista();
  s->exportarAAplicacionTesk();
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);

  // A system without layers fails on its U and leaves both lists as they were.
  auto vacio = SistemaConstructivo::crear();
  vacio->proyecto = proyecto;
  vacio->nombre = "Sin capas";
  EXPECT_THROW(vacio->exportarAAplicacionTesk(), comun::ErrorComplemento);
  EXPECT_EQ(proyecto->tesk->listadoNombresSistemasConstrutivos.tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->listadoComposicionesCerramientos.tamano(), 1u);
  // A name cp1252 cannot hold is a clear error.
  vacio->nombre = "Muro ✓";
  try {
    vacio->exportarAAplicacionTesk();
    FAIL();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("cp1252"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace interfazTesk
