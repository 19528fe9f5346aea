// An error met deep inside a calculation on an element (a host table without its values, a field that
// holds no number, an orientation the climate has not) names the element, by kind and name as a window
// shows them, and the field at fault by its label, wherever the calculation was asked for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
#include "proyecto/ProyectoCompleto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class ErroresConNombre : public pruebas::ProyectoCompleto {};

TEST_F(ErroresConNombre, CadaErrorNombraElElementoYElCampo) {
  const auto fachada = FachadaExteriorConocida::crear({.proyecto = p, .superficie = Valor(20.0), .nombre = Valor("Norte")});
  const struct {
    const char* caso;
    std::function<void()> calculo;
    std::vector<const char*> partes;
  } casos[] = {
      // An estimated façade given no construction (imported with a U only): the host's table has no values.
      {"fachada estimada sin tipo",
       [&] { FachadaExteriorEstimada::crear({.proyecto = p, .nombre = Valor("Oeste")})->U(); },
       {"Fachada «Oeste»", "Tablas de valores", "Tipos de fachada estimada"}},
      {"partición inferior estimada sin perímetro",
       [&] {
         const auto suelo = ParticionHorizontalInferiorEstimada::crear(
             {.proyecto = p, .superficie = Valor(30.0), .nombre = Valor("Forjado sanitario")});
         suelo->asignar("tipoEspacioNoHabitable", Valor("Cámara Sanitaria"));
         suelo->U();
       },
       {"Partición interior horizontal inferior «Forjado sanitario», Perimetro (m): falta el número"}},
      {"muro enterrado estimado sin profundidad",
       [&] { FachadaTerrenoEstimada::crear({.proyecto = p, .nombre = Valor("Sótano")})->U(); },
       {"Muro en contacto con el terreno «Sótano», Profundidad"}},
      {"hueco conocido sin factor solar",
       [&] {
         const auto h = HuecoConocido::crear(
             {.proyecto = comoValor(p), .cerramiento = Valor(fachada), .nombre = Valor("Salón"),
              .superficie = Valor(2.0)});
         h->GvidrioConocido = Valor();
         h->Gvidrio();
       },
       {"Hueco «Salón», Factor solar del vidrio: falta el número"}},
      {"hueco estimado sin tipo de vidrio",
       [&] {
         HuecoEstimado::crear({.proyecto = comoValor(p), .cerramiento = Valor(fachada), .nombre = Valor("Cocina"),
                               .superficie = Valor(1.0)})
             ->Umarco();
       },
       {"Hueco «Cocina»", "Tipo de vidrio"}},
      {"patrón con un ángulo vacío",
       [&] {
         const auto patron = modelosBase::nuevo<PatronSombra>();
         enlazar(patron->proyecto, p);
         patron->nombre = Valor("Árbol");
         const auto poligono = modelosBase::nuevo<PoligonoSombra>();
         poligono->patronSombra = patron;
         for (const char* n : {"acimut1", "acimut2", "acimut3", "acimut4", "elevacion1", "elevacion2", "elevacion3"})
           poligono->asignar(n, Valor(10.0));
         patron->arrayPorcentajesSombra();
       },
       {"Polígono de sombra", "Patrón de sombras «Árbol»", "Elevacion4"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    try {
      c.calculo();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      for (const char* parte : c.partes) EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
    }
  }
}

// The mechanism: an error is led by the object's name once, and followed by the fields its validation
// refuses.
TEST_F(ErroresConNombre, ElNombreUnaVezYLosCamposQueNoValen) {
  const auto f = FachadaExteriorEstimada::crear({.proyecto = p, .superficie = Valor(10.0), .nombre = Valor("Sur")});
  const std::string nombre = modelosBase::nombreObjeto(*f);
  const std::string una = modelosBase::errorDeObjeto(*f, "algo falla").what();
  EXPECT_EQ(una.rfind(nombre + ": algo falla (datos que faltan o no valen: ", 0), 0u) << una;
  EXPECT_NE(una.find("Tipos de fachada estimada"), std::string::npos) << una;
  EXPECT_EQ(una.find("tipoFachada"), std::string::npos) << una;  // the label, never the member's name
  EXPECT_EQ(modelosBase::errorDeObjeto(*f, una).what(), una);  // said once
}

}  // namespace
}  // namespace interfazTesk
