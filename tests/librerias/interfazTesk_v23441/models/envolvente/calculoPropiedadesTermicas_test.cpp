// Thermal properties of every kind against a recording double of the host's modules: the exact
// calls, the inputs built for the tables and how the answers are combined.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "proyectoEnvolvente.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

Valor L(Lista l) { return Valor::lista(std::move(l)); }

class Calculos : public pruebas::ProyectoEnvolvente {
public:
  Calculos() : ProyectoEnvolvente("D3", "Y", "E") {}
  // A construction system of one layer: U 2.5, mass 200.0.
  std::shared_ptr<SistemaConstructivo> sistema() {
    auto m = modelosBase::nuevo<Material>();
    m->espesor = 0.2;
    m->conductividad = 0.5;
    m->densidad = 1000.0;
    auto s = SistemaConstructivo::crear();
    s->incorporaMaterial(m);
    return s;
  }
};

struct Caso {
  const char* nombre;
  std::function<std::shared_ptr<Cerramiento>(Calculos&)> elemento;
  std::vector<Valor> llamadas;
  Valor U, masa;
};

template <class T>
std::shared_ptr<T> de(Calculos& f, const std::function<void(T&)>& preparar = {}) {
  auto e = f.template nuevo<T>();
  if (preparar) preparar(*e);
  return e;
}

TEST_F(Calculos, LlamadasYResultadoPorTipo) {
  const Valor A = L({0, "D3", "Y"});  // norm index, HE1, NBE
  const Valor sinAislamiento = L({Valor(), Valor(), Valor()});
  const std::vector<Caso> casos{
      {"fachada por defecto", [](Calculos& f) { return de<FachadaExteriorDefecto>(f); },
       {L({"tablasValores", "Fachada", "aire", A, "Por defecto"})}, 0.8, 250.0},
      {"cubierta por defecto", [](Calculos& f) {
         return de<CubiertaExteriorDefecto>(f, [](auto& e) { e.tipoCubierta = "Cubierta inclinada"; });
       }, {L({"tablasValores", "Cubierta", "aire", L({0, "D3", "Y", "Cubierta inclinada"}), "Por defecto"})}, 0.8, 250.0},
      {"solera por defecto a 0.5 m", [](Calculos& f) {
         return de<SueloTerrenoDefecto>(f, [](auto& e) { e.profundidad = 0.5; });
       }, {L({"tablasValores", "Suelo", "terreno", L({0, "D3", "-0.5"}), "Por defecto"})}, 0.8, 250.0},
      {"solera por defecto a 0.6 m", [](Calculos& f) {
         return de<SueloTerrenoDefecto>(f, [](auto& e) { e.profundidad = 0.6; });
       }, {L({"tablasValores", "Suelo", "terreno", L({0, "D3", "+0.5"}), "Por defecto"})}, 0.8, 250.0},
      {"fachada ventilada estimada", [](Calculos& f) {
         return de<FachadaExteriorEstimada>(f, [](auto& e) { e.tipoFachada = "Fachada ventilada"; });
       }, {L({"tablasValores", "Fachada", "aire", L({"Fachada ventilada", "", false, sinAislamiento}), "Estimado"}),
           L({"fachadaVentilada", 0.8})}, 0.5, 250.0},
      {"fachada de una hoja estimada", [](Calculos& f) {
         return de<FachadaExteriorEstimada>(f, [](auto& e) {
           e.tipoFachada = "Una hoja";
           e.composicionMuro = "Muro de piedra";
           e.tieneAislamiento = true;
           e.definidoPorTipoAislamiento = false;
           e.resistenciaAislamiento = 1.5;
         });
       }, {L({"tablasValores", "Fachada", "aire", L({"Una hoja", "Muro de piedra", true, L({1.5})}), "Estimado"}),
           L({"cerramientosExteriores", 0.8, "Vertical"})}, 0.5, 250.0},
      {"fachada de doble hoja estimada", [](Calculos& f) {
         return de<FachadaExteriorEstimada>(f, [](auto& e) {
           e.tipoFachada = "Doble hoja con cámara";
           e.tipoCamaraAire = "No ventilada";
           e.composicionMuro = "Muro de piedra";
         });
       }, {L({"tablasValores", "Fachada", "aire", L({"Doble hoja con cámara", "No ventilada", false, sinAislamiento}),
              "Estimado"}),
           L({"cerramientosExteriores", 0.8, "Vertical"})}, 0.5, 250.0},
      {"cubierta estimada", [](Calculos& f) {
         return de<CubiertaExteriorEstimada>(f, [](auto& e) {
           e.tipoCubierta = "Cubierta plana";
           e.tipoForjado = "Losa";
           e.tipoCamaraAire = "Ventilada";
         });
       }, {L({"tablasValores", "Cubierta", "aire", L({"Cubierta plana", "Losa", "Ventilada", false, sinAislamiento}),
              "Estimado"}),
           L({"cerramientosExteriores", 0.8, "HorizontalFlujoAscendente"})}, 0.5, 250.0},
      {"suelo estimado", [](Calculos& f) {
         return de<SueloExteriorEstimada>(f, [](auto& e) {
           e.tipoForjado = "Losa";
           e.piezasDeEntrevigado = "Cerámicas";
           e.definidoPorTipoAislamiento = false;
           e.resistenciaAislamiento = 2.0;
         });
       }, {L({"tablasValores", "Suelo", "aire", L({"Losa", "Cerámicas", false, L({2.0})}), "Estimado"}),
           L({"cerramientosExteriores", 0.8, "HorizontalFlujoDescendente"})}, 0.5, 250.0},
      {"muro enterrado estimado: R de la tabla, U redondeada", [](Calculos& f) {
         f.host.UTabla = 0.5;
         f.host.respuesta = 0.4567;
         return de<FachadaTerrenoEstimada>(f, [](auto& e) { e.profundidad = 3; });
       }, {L({"tablasValores", "Fachada", "terreno", L({false, sinAislamiento}), "Estimado"}),
           L({"murosEnContactoConElTerreno", 2.0, 3.0})}, 0.46, 250.0},
      {"cubierta enterrada estimada sin aislamiento", [](Calculos& f) {
         f.host.respuesta = 0.4567;
         return de<CubiertaTerrenoEstimada>(f, [](auto& e) { e.espesorCapaProteccionTierra = 0.3; });
       }, {L({"tablasValores", "Cubierta", "terreno", L({L({"SinAislamiento"})}), "Estimado"}),
           L({"cubiertaTerreno", 0.8, 0.3})}, 0.46, 250.0 + 0.3 * 1800.0},
      {"cubierta enterrada estimada con tipo sin conductividad", [](Calculos& f) {
         return de<CubiertaTerrenoEstimada>(f, [](auto& e) {
           e.espesorCapaProteccionTierra = 0.3;
           e.tieneAislamiento = true;
           e.tipoAislamiento = "EPS";
           e.espesorAislamiento = 0.05;
         });
       }, {L({"tablasValores", "Cubierta", "terreno", L({L({"EPS", 0.05, ""})}), "Estimado"}),
           L({"cubiertaTerreno", 0.8, 0.3})}, 0.5, 250.0 + 0.3 * 1800.0},
      {"cubierta enterrada estimada por resistencia", [](Calculos& f) {
         return de<CubiertaTerrenoEstimada>(f, [](auto& e) {
           e.espesorCapaProteccionTierra = 0.3;
           e.tieneAislamiento = true;
           e.definidoPorTipoAislamiento = false;
           e.resistenciaAislamiento = 2.0;
         });
       }, {L({"tablasValores", "Cubierta", "terreno", L({L({"2.0"})}), "Estimado"}),
           L({"cubiertaTerreno", 0.8, 0.3})}, 0.5, 250.0 + 0.3 * 1800.0},
      {"cubierta enterrada conocida por capas", [](Calculos& f) {
         return de<CubiertaTerrenoConocida>(f, [&f](auto& e) {
           e.definidoPorCapas = true;
           e.espesorCapaProteccionTierra = 0.3;
           auto s = f.sistema();
           s->espesorMaterial1 = 0.12;  // mass 120.0, U 0.5 / 0.12
           e.sistemaConstructivo = s;
         });
       }, {L({"cubiertaTerreno", 0.5 / 0.12, 0.3})}, 0.5, 660.0},
      {"solera estimada somera sin aislamiento, B = 5.0", [](Calculos& f) {
         return de<SueloTerrenoEstimado>(f, [](auto& e) {
           e.superficie = 50.0;
           e.perimetro = 20.0;
           e.profundidad = 0.5;
         });
       }, {L({"sueloTerrenoCaso1", 0.0, 0, 5.0})}, 0.5, 750},
      {"solera estimada sin perímetro, B = 100.0, sin profundidad", [](Calculos& f) {
         return de<SueloTerrenoEstimado>(f, [](auto& e) { e.perimetro = 0.0; });
       }, {L({"sueloTerrenoCaso1", 0.0, 0, 100.0})}, 0.5, 750},
      {"solera estimada somera con aislamiento continuo por espesor", [](Calculos& f) {
         return de<SueloTerrenoEstimado>(f, [](auto& e) {
           e.superficie = 50.0;
           e.perimetro = 20.0;
           e.profundidad = 0.3;
           e.tieneAislamiento = true;
           e.tipoInstalacionAislamiento = "Continuo";
           e.modoDefinirResistencia = "Conocida";
           e.definidoPorEspesorAislamiento = true;
           e.espesorAislamiento = 0.046;
         });
       }, {L({"sueloTerrenoCaso1", 1.5, 1.0, 5.0})}, 0.5, 750},
      {"solera estimada profunda con aislamiento por espesor", [](Calculos& f) {
         return de<SueloTerrenoEstimado>(f, [](auto& e) {
           e.superficie = 50.0;
           e.perimetro = 20.0;
           e.profundidad = 0.51;
           e.tieneAislamiento = true;
           e.modoDefinirResistencia = "Conocida";
           e.definidoPorEspesorAislamiento = true;
           e.espesorAislamiento = 0.046;
         });
       }, {L({"sueloTerrenoCaso2", 0.51, 1.12, 5.0})}, 0.5, 750},
      {"solera estimada profunda sin aislamiento", [](Calculos& f) {
         return de<SueloTerrenoEstimado>(f, [](auto& e) {
           e.superficie = 50.0;
           e.perimetro = 20.0;
           e.profundidad = 2.0;
         });
       }, {L({"sueloTerrenoCaso2", 2.0, 0.12, 5.0})}, 0.5, 750},
      {"fachada conocida por capas", [](Calculos& f) {
         return de<FachadaExteriorConocida>(f, [&f](auto& e) {
           e.definidoPorCapas = true;
           e.uConocida = 9.0;
           e.sistemaConstructivo = f.sistema();
         });
       }, {L({"cerramientosExteriores", 2.5, "Vertical"})}, 0.5, 200.0},
      {"suelo conocido por capas", [](Calculos& f) {
         return de<SueloExteriorConocida>(f, [&f](auto& e) {
           e.definidoPorCapas = true;
           e.sistemaConstructivo = f.sistema();
         });
       }, {L({"cerramientosExteriores", 2.5, "HorizontalFlujoDescendente"})}, 0.5, 200.0},
      {"cubierta conocida por capas", [](Calculos& f) {
         return de<CubiertaExteriorConocida>(f, [&f](auto& e) {
           e.definidoPorCapas = true;
           e.sistemaConstructivo = f.sistema();
         });
       }, {L({"cerramientosExteriores", 2.5, "HorizontalFlujoAscendente"})}, 0.5, 200.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    host.llamadas.clear();
    host.UTabla = 0.8;
    host.respuesta = 0.5;
    const auto e = caso.elemento(*this);
    host.llamadas.clear();
    const auto [U, masa] = e->calculoPropiedadesTermicas();
    std::vector<std::string> esperadas;
    for (const auto& l : caso.llamadas) esperadas.push_back(l.repr());
    EXPECT_EQ(host.textos(), esperadas);
    EXPECT_EQ(U.repr(), caso.U.repr());
    EXPECT_EQ(masa.repr(), caso.masa.repr());
  }
}

TEST_F(Calculos, MasasPorDefectoDeLosConocidosSeGuardan) {
  struct Caso {
    std::function<std::shared_ptr<Cerramiento>()> crear;
    double masa;
  };
  const Caso casos[] = {
      {[&] { return nuevo<FachadaExteriorConocida>(); }, 200.0},
      {[&] { return nuevo<FachadaTerrenoConocida>(); }, 200.0},
      {[&] { return nuevo<CubiertaExteriorConocida>(); }, 344.0},
      {[&] { return nuevo<SueloExteriorConocida>(); }, 333.0},
  };
  for (const Caso& caso : casos) {
    const auto e = caso.crear();
    e->asignar("uConocida", 1.1);
    SCOPED_TRACE(e->nombreClase());
    const auto [U, masa] = e->calculoPropiedadesTermicas();
    EXPECT_EQ(U, Valor(1.1));
    EXPECT_EQ(masa, Valor(caso.masa));
    EXPECT_EQ(e->valor("masaM2Conocida"), Valor(caso.masa));  // later readers see it
  }
  // A stored zero is a value; the known floor on the ground starts at 750.0.
  const auto cero = nuevo<FachadaExteriorConocida>();
  cero->masaM2Conocida = 0.0;
  EXPECT_EQ(cero->masaM2(), Valor(0.0));
  EXPECT_EQ(nuevo<SueloTerrenoConocido>()->masaM2(), Valor(750.0));
  EXPECT_TRUE(host.llamadas.empty());
}

TEST_F(Calculos, RedondeoDeLaMasaSoloEnConocidosQueNoSonCubiertas) {
  const auto fachada = nuevo<FachadaExteriorConocida>();
  fachada->masaM2Conocida = 123.456;
  EXPECT_EQ(fachada->masaM2(), Valor(123.46));
  const auto cubierta = nuevo<CubiertaExteriorConocida>();
  cubierta->masaM2Conocida = 123.456;
  EXPECT_EQ(cubierta->masaM2(), Valor(123.456));
  host.masaTabla = 123.456;
  host.UTabla = 0.34567;
  const auto defecto = nuevo<FachadaExteriorDefecto>();
  EXPECT_EQ(defecto->masaM2(), Valor(123.456));
  EXPECT_EQ(defecto->U(), Valor(0.34567));
  EXPECT_EQ(host.llamadas.size(), 2u);  // nothing is cached
}

TEST_F(Calculos, MedianeraPorSuMasa) {
  const std::pair<Valor, Valor> casos[] = {{200.0, 200}, {199.9, 50}, {Valor(), 50}};
  for (const auto& [masaDelMuro, masa] : casos) {
    const auto m = Medianera::crear({.masaDelMuro = masaDelMuro});
    EXPECT_EQ(m->masaM2().repr(), masa.repr()) << masaDelMuro.repr();
    EXPECT_EQ(m->U().repr(), "0.0");
  }
}

// Divisions that have no answer fail instead of giving infinity.
TEST_F(Calculos, DivisionesSinRespuestaFallan) {
  host.UTabla = 0.0;
  const auto muro = nuevo<FachadaTerrenoEstimada>();
  muro->profundidad = 1.0;
  EXPECT_THROW(muro->calculoPropiedadesTermicas(), comun::ErrorComplemento);
  const auto capas = nuevo<FachadaExteriorConocida>();
  capas->definidoPorCapas = true;
  EXPECT_THROW(capas->U(), comun::ErrorComplemento);  // no construction system
  capas->sistemaConstructivo = SistemaConstructivo::crear();
  EXPECT_THROW(capas->U(), comun::ErrorComplemento);  // no layers
}

// The inputs of the host's tables: a new list at every call, the norm index by position, values as stored.
TEST_F(Calculos, DatosParaLasTablasDelHost) {
  const auto f = nuevo<FachadaExteriorEstimada>();
  f->tipoFachada = "Doble hoja con cámara";
  f->tipoCamaraAire = "Ventilada";
  f->definidoPorTipoAislamiento = false;
  f->resistenciaAislamiento = 1.25;  // sent even without insulation
  const Valor primera = f->getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  EXPECT_EQ(primera.repr(), L({"Doble hoja con cámara", "Ventilada", false, L({1.25})}).repr());
  EXPECT_FALSE(primera.mismoObjeto(f->getDatosCerramientoParaCalculoPropiedadesTermicasTesk()));

  const auto d = nuevo<SueloExteriorDefecto>();
  for (const auto& [edicion, indice] : std::vector<std::pair<const char*, int>>{{"Anterior", 0}, {"CTE 2013", 3}}) {
    normativa(edicion);
    EXPECT_EQ(d->getDatosCerramientoParaCalculoPropiedadesTermicasTesk().repr(), L({indice, "D3", "Y"}).repr());
  }
  normativa("Desconocida");
  EXPECT_THROW(d->getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), comun::ErrorComplemento);

  const auto p = nuevo<ParticionInteriorVerticalEstimada>();
  normativa("NBE-CT-79");
  EXPECT_EQ(p->getDatosCerramientoParaCalculoPropiedadesTermicasTesk().repr(), L({1, "D3", "Y", false}).repr());
  EXPECT_EQ(nuevo<ParticionHorizontalInferiorEstimada>()->getDatosCerramientoParaCalculoPropiedadesTermicasTesk().repr(),
            L({1, "D3", "Y"}).repr());
  EXPECT_EQ(nuevo<FachadaTerrenoEstimada>()->getDatosCerramientoParaCalculoPropiedadesTermicasTesk().repr(),
            L({false, L({Valor(), Valor(), Valor()})}).repr());
}

}  // namespace
}  // namespace interfazTesk
