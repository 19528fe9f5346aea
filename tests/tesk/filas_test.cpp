// The host rows' layouts: each named position reads the field the row's writer put there, in every form
// of a row, and the sample project files saved on disk, read through them, hold what their rows mean.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/puenteTermico.h"

namespace tesk {
namespace {

using comun::Valor;
using filas::Cerramiento;
using filas::PuenteTermico;

std::string texto(const Valor& v) { return v.esBytes() ? comun::deCodigo(v.bytesCrudos()) : v.str(); }

// Every field of an element with a value of its own.
Cerramiento marcado(comun::Lista propios, bool medianera) {
  Cerramiento c;
  int n = 0;
  for (Valor* v : {&c.nombre, &c.tipo, &c.superficie, &c.U, &c.masa, &c.orientacion, &c.composicion, &c.patronSombras,
                   &c.modo, &c.datosConcretos, &c.longitud, &c.altura, &c.multiplicador, &c.zona, &c.enContactoCon})
    *v = Valor("campo " + std::to_string(n++));
  if (medianera) c.modo = c.datosConcretos = Valor();
  c.propios = std::move(propios);
  return c;
}

TEST(FilasHost, CadaPosicionDelCerramientoLeeSuCampoEnCadaForma) {
  using C = Cerramiento;
  const struct {
    const char* forma;
    comun::Lista propios;
    bool medianera;
    std::size_t tamano;
  } formas[] = {
      {"común", {}, false, C::kPosiciones},
      {"cubierta enterrada", {Valor("tierra")}, false, C::kPosiciones + 1},
      {"suelo en contacto con el terreno", {Valor("profundidad"), Valor("terreno")}, false, C::kPosicionesSueloTerreno},
      {"medianera", {}, true, 13},
  };
  const struct {
    const char* nombre;
    Valor C::*campo;
    long posicion;
  } campos[] = {
      {"nombre", &C::nombre, C::kNombre},         {"tipo", &C::tipo, C::kTipo},
      {"superficie", &C::superficie, C::kSuperficie}, {"U", &C::U, C::kU},
      {"masa", &C::masa, C::kMasa},               {"orientacion", &C::orientacion, C::kOrientacion},
      {"composicion", &C::composicion, C::kComposicion}, {"patronSombras", &C::patronSombras, C::kPatronSombras},
      {"modo", &C::modo, C::kModo},               {"datosConcretos", &C::datosConcretos, C::kDatosConcretos},
      {"longitud", &C::longitud, C::kLongitud},   {"altura", &C::altura, C::kAltura},
      {"multiplicador", &C::multiplicador, C::kMultiplicador}, {"zona", &C::zona, C::kZona},
      {"enContactoCon", &C::enContactoCon, C::kContacto},
  };
  for (const auto& f : formas) {
    SCOPED_TRACE(f.forma);
    const Cerramiento c = marcado(f.propios, f.medianera);
    const Valor fila = c.lista();
    ASSERT_EQ(fila.tamano(), f.tamano);
    const Cerramiento leido = Cerramiento::deLista(fila);
    for (const auto& campo : campos) {
      EXPECT_EQ(leido.*campo.campo, c.*campo.campo) << campo.nombre;
      if (f.medianera && (campo.campo == &C::modo || campo.campo == &C::datosConcretos)) continue;
      EXPECT_EQ(C::en(fila, campo.posicion), c.*campo.campo) << campo.nombre;
    }
    EXPECT_EQ(leido.propios, c.propios);
  }
  // The items of a kind's own, by their names.
  EXPECT_EQ(C::en(marcado({Valor("tierra")}, false).lista(), C::kEspesorTierra), Valor("tierra"));
  const Valor suelo = marcado({Valor("profundidad"), Valor("terreno")}, false).lista();
  EXPECT_EQ(C::en(suelo, C::kARasante), Valor("campo 9"));
  EXPECT_EQ(C::en(suelo, C::kProfundidad), Valor("profundidad"));
  EXPECT_EQ(C::en(suelo, C::kDatosTerreno), Valor("terreno"));
  // A list too short for a position, or no list: named errors.
  EXPECT_THROW(Cerramiento::deLista(Valor::lista(comun::Lista(12, Valor("x")))), comun::ErrorComplemento);
  EXPECT_THROW(C::en(Valor::lista(comun::Lista(1, Valor("x"))), C::kZona), comun::ErrorComplemento);
  EXPECT_THROW(C::en(Valor::lista(comun::Lista(3, Valor("x"))), C::kDatosConcretos), comun::ErrorComplemento);
  EXPECT_THROW(C::en(Valor("x"), C::kNombre), comun::ErrorComplemento);
}

TEST(FilasHost, CadaPosicionDelPuenteTermicoLeeSuCampo) {
  using P = PuenteTermico;
  PuenteTermico p;
  int n = 0;
  for (Valor* v : {&p.nombre, &p.clase, &p.tipo, &p.psi, &p.longitud, &p.origenPsi, &p.origenLongitud, &p.cerramiento,
                   &p.zona})
    *v = Valor("campo " + std::to_string(n++));
  const Valor fila = p.lista();
  ASSERT_EQ(fila.tamano(), P::kPosiciones);
  const struct {
    Valor P::*campo;
    long posicion;
  } campos[] = {{&P::nombre, P::kNombre},       {&P::clase, P::kClase},
                {&P::tipo, P::kTipo},           {&P::psi, P::kPsi},
                {&P::longitud, P::kLongitud},   {&P::origenPsi, P::kOrigenPsi},
                {&P::origenLongitud, P::kOrigenLongitud}, {&P::cerramiento, P::kCerramiento},
                {&P::zona, P::kZona}};
  const PuenteTermico leido = PuenteTermico::deLista(fila);
  for (const auto& c : campos) {
    EXPECT_EQ(fila[c.posicion], p.*c.campo) << c.posicion;
    EXPECT_EQ(leido.*c.campo, p.*c.campo) << c.posicion;
  }
  // A new bridge: of the user, the item's kind said.
  EXPECT_EQ(PuenteTermico{}.lista()[P::kClase], Valor("PT"));
  EXPECT_EQ(PuenteTermico{}.lista()[P::kOrigenPsi], Valor::bytes("usuario_fi"));
}

// The saved sample files do not move with the layouts: read through them, every element is of a kind
// and a contact the host knows, lies in a zone of the file, and gives its area and U as numbers; every
// bridge is a bridge of one of its elements.
TEST(FilasHost, LasMuestrasGuardadasSeLeenPorSusNombres) {
  const std::set<std::string> tipos{"Fachada", "Cubierta", "Suelo", "Partición Interior", "Medianera", "Hueco"};
  const std::set<std::string> contactos{"aire", "terreno", "edificio", "vertical", "horizontal superior",
                                        "horizontal inferior"};
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    SCOPED_TRACE(archivo);
    const std::vector<Valor> r = leerArchivoTesk(std::string(ORVEL_DATA_DIR) + "/muestra/" + archivo);
    const Valor& envolvente = r[RegistrosArchivo::kDatosEnvolvente];
    std::set<std::string> zonas{"Edificio Objeto"}, nombres;
    for (const Valor& z : envolvente[filas::ListadoEnvolvente::kZonas].elementos()) zonas.insert(texto(atributo(z, "nombre")));
    const Valor& opacos = envolvente[filas::ListadoEnvolvente::kCerramientos];
    ASSERT_GT(opacos.tamano(), 0u);
    for (const Valor& o : opacos.elementos()) {
      const Cerramiento c = Cerramiento::deLista(o);
      SCOPED_TRACE(texto(c.nombre));
      nombres.insert(texto(c.nombre));
      EXPECT_TRUE(tipos.count(texto(c.tipo)));
      EXPECT_TRUE(contactos.count(texto(c.enContactoCon)));
      EXPECT_TRUE(zonas.count(texto(c.zona)));
      EXPECT_TRUE(comun::formato::numeroHost(c.superficie));
      EXPECT_TRUE(comun::formato::numeroHost(c.U));
      EXPECT_TRUE(comun::formato::numeroHost(c.multiplicador));
    }
    for (const Valor& f : envolvente[filas::ListadoEnvolvente::kPuentesTermicos].elementos()) {
      const PuenteTermico p = PuenteTermico::deLista(f);
      SCOPED_TRACE(texto(p.nombre));
      EXPECT_EQ(p.clase, Valor("PT"));
      EXPECT_TRUE(nombres.count(texto(p.cerramiento)));
      EXPECT_TRUE(zonas.count(texto(p.zona)));
      EXPECT_TRUE(comun::formato::numeroHost(p.psi));
      EXPECT_TRUE(comun::formato::numeroHost(p.longitud));
    }
  }
}

}  // namespace
}  // namespace tesk
