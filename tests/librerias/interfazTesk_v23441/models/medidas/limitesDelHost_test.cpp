// A measure's number gets the same verdict from its field, as a typed cell and the saved state check it,
// and from the host, when the measure's entry goes to a measure set the host rates.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <memory>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// The sample house rated, as the host keeps it in a measure set.
Valor casaCalificadaDelHost() {
  const auto r = tesk::muestra::registrosViviendaD3();
  tesk::ArgumentosDatosEdificio a{r[2], r[3], r[4], Valor::bytes("Residencial"), r[3][3], Valor::lista(), nullptr,
                                  Valor(true)};
  a.escala = std::make_shared<tesk::Escala::escalaResidencial>();
  tesk::datosEdificio d(a);
  d.calificacion();
  return tesk::MedidasDeMejora::objetoDatosEdificio(d);
}

// Whether the host refuses the set holding the measure's entry; a refusal must name the measure.
bool rechazadaPorElHost(const Valor& original, const Valor& entrada) {
  const Valor conjunto = tesk::grupoMedidasMejora(
      {.nombre = Valor("Conjunto"),
       .datosEdificioOriginal = original,
       .mejoras = Valor::lista({Valor::lista({entrada}), Valor::lista({Valor(""), Valor::lista(), Valor(false)})})});
  try {
    tesk::MedidasDeMejora::calificacion(conjunto);
    return false;
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Conjunto de medidas «Conjunto», medida «M», ", 0), 0u) << e.what();
    return true;
  }
}

// The host entry of a new measure named "M", `ajuste` applied.
template <class M>
Valor entradaDe(const std::function<void(M&)>& ajuste) {
  auto m = M::crear();
  m->nombre = Valor("M");
  ajuste(*m);
  return m->exportarAAplicacionTesk();
}

TEST(LimitesDeLasMedidasEnElHost, ElCampoYElHostDanElMismoVeredicto) {
  cargar();
  const Valor original = casaCalificadaDelHost();
  const struct {
    const modelosBase::Clase& clase;
    const char* campo;
    // The measure's entry for the host with the field at `x`.
    std::function<Valor(double x)> entrada;
  } campos[] = {
      {MedidaMejoraAislamiento::clase(), "nuevaU",
       [](double x) {
         return entradaDe<MedidaMejoraAislamiento>([x](auto& m) { m.aislaFachada = Valor(true); m.nuevaU = Valor(x); });
       }},
      {MedidaMejoraAislamiento::clase(), "conductividadAislamiento",
       [](double x) {
         return entradaDe<MedidaMejoraAislamiento>([x](auto& m) {
           m.aislaFachada = Valor(true); m.nuevaU = Valor(); m.nuevoEspesor = Valor(10.0);  // 10 cm
           m.conductividadAislamiento = Valor(x);
         });
       }},
      {MedidaMejoraHueco::clase(), "nuevaUvidrio",
       [](double x) {
         return entradaDe<MedidaMejoraHueco>([x](auto& m) {
           m.huecosSurCheck = m.propiedadesVidrioCheck = m.UvidrioRadio = Valor(true);
           m.nuevaUvidrio = Valor(x); m.nuevoFS = Valor(0.5);
         });
       }},
      {MedidaMejoraHueco::clase(), "nuevoFS",
       [](double x) {
         return entradaDe<MedidaMejoraHueco>([x](auto& m) {
           m.huecosSurCheck = m.propiedadesVidrioCheck = m.UvidrioRadio = Valor(true); m.nuevoFS = Valor(x);
         });
       }},
      {MedidaMejoraHueco::clase(), "nuevaUmarco",
       [](double x) {
         return entradaDe<MedidaMejoraHueco>([x](auto& m) {
           m.huecosSurCheck = m.propiedadesMarcoCheck = m.UmarcoRadio = Valor(true); m.nuevaUmarco = Valor(x);
         });
       }},
      {MedidaMejoraHueco::clase(), "porcentajeMarco",
       [](double x) {
         return entradaDe<MedidaMejoraHueco>(
             [x](auto& m) { m.huecosSurCheck = m.porcentajeMarcoCheck = Valor(true); m.porcentajeMarco = Valor(x); });
       }},
      {MedidaMejoraHueco::clase(), "permeabilidadAire",
       [](double x) {
         return entradaDe<MedidaMejoraHueco>(
             [x](auto& m) { m.huecosSurCheck = m.permeabilidadCheck = Valor(true); m.permeabilidadAire = Valor(x); });
       }},
      {MedidaMejoraPT::clase(), "transmitanciaFachadaConForjado",
       [](double x) {
         return entradaDe<MedidaMejoraPT>([x](auto& m) {
           m.tipo = Valor("Encuentro de fachada con forjado"); m.transmitanciaFachadaConForjado = Valor(x);
         });
       }},
  };
  for (const auto& c : campos) {
    const auto& definicion = c.clase.buscarCampo(c.campo)->definicion;
    const double minimo = definicion.minimo.value_or(0.0), maximo = definicion.maximo.value();
    // Just past a bound by more than the twelve digits the entry writes its numbers with. 0, "not
    // given" in the fields that take it, is left out: the host has no such value.
    const double margen = 1e-9;
    const double valores[] = {minimo, minimo - std::max(minimo, 1.0) * margen, (minimo + maximo) / 2, maximo,
                              maximo * (1 + margen), 1e300, 5e-324, -1.0};
    for (const double x : valores) {
      if (x == 0.0) continue;
      SCOPED_TRACE(testing::Message() << c.campo << " = " << std::setprecision(17) << x);
      EXPECT_EQ(rechazadaPorElHost(original, c.entrada(x)), modelosBase::rechazoParaCampoDeClase(c.clase, c.campo, x).has_value());
    }
  }
}

}  // namespace
}  // namespace interfazTesk
