// Data checks of the modes and kinds, the 2020 limit U, the thermal bridge and the zone area check.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "../registrosModelo.h"
#include "grabadoraEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Sets fields on envelope elements and reads back what their checks answer, then does the same for
// the HE1 limit, the thermal bridge and the area sum of a zone. A field is asked about in three
// ways: through pruebas::conErrores, through its validador_ method, or through
// getListaErroresDeDescriptor, which looks at the field's declaration without the hook. Tests
// change one element step by step, so a later expectation often depends on the values left by the
// earlier ones. TearDown empties the model registries, so the elements of one test are not found
// by the next.
class ComprobacionesEnvolvente : public ::testing::Test {
protected:
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

using Mensajes = std::vector<std::string>;

// Which insulation fields are required depends on three values together: whether there is
// insulation, whether it is defined by its type, and which type it is. With "EPS" the missing
// thickness is reported but not the conductivity; with "Otro" both are.
TEST_F(ComprobacionesEnvolvente, AislamientoDelModoEstimado) {
  struct Caso {
    const char* nombre;
    Valor tiene, porTipo, tipo;
    Mensajes conMensajes;
  };
  const Caso casos[] = {
      {"nuevo", Valor(), true, Valor(), {}},
      {"por tipo sin espesor", true, true, "EPS", {"espesorAislamiento"}},
      {"Otro sin conductividad", true, true, "Otro", {"espesorAislamiento", "conductividadAislamiento"}},
      {"por resistencia", true, false, Valor(), {"resistenciaAislamiento"}},
      {"sin aislamiento y por resistencia", false, false, Valor(), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto f = FachadaExteriorEstimada::crear();
    // An unset value in the table means that the field keeps what crear() gave it, so the case
    // "nuevo" checks a fresh element rather than one whose insulation mark was cleared by hand.
    if (!c.tiene.esNada()) f->tieneAislamiento = c.tiene;
    f->definidoPorTipoAislamiento = c.porTipo;
    f->tipoAislamiento = c.tipo;
    Mensajes conMensajes;
    // The names are collected in the order of this list, and the vectors are compared with order,
    // so the expected names in the table must follow it too.
    for (const char* campo : {"tipoAislamiento", "espesorAislamiento", "conductividadAislamiento", "resistenciaAislamiento"})
      if (pruebas::conErrores(*f, campo)) conMensajes.push_back(campo);
    EXPECT_EQ(conMensajes, c.conMensajes);
  }
  const auto f = FachadaExteriorEstimada::crear();
  f->tipoAislamiento = "Otro";
  EXPECT_TRUE(f->otroTipoAislamiento());
  // The comparison with "Otro" minds upper and lower case: a lower-case "otro" is not taken as the
  // free type and so would not bring in the conductivity.
  f->tipoAislamiento = "otro";
  EXPECT_FALSE(f->otroTipoAislamiento());
}

TEST_F(ComprobacionesEnvolvente, ValoresOCapasDelModoConocido) {
  const auto f = FachadaExteriorConocida::crear();
  EXPECT_TRUE(pruebas::conErrores(*f, "uConocida"));  // required by the hook although declared optional
  EXPECT_FALSE(pruebas::conErrores(*f, "sistemaConstructivo"));
  // 6.0 is still accepted and 6.01 below is not, so the upper end belongs to the range. The mass
  // is tried at 10000.0, which is accepted too.
  f->uConocida = 6.0;
  f->masaM2Conocida = 10000.0;
  EXPECT_FALSE(pruebas::conErrores(*f, "uConocida"));
  EXPECT_FALSE(pruebas::conErrores(*f, "masaM2Conocida"));
  f->uConocida = 6.01;
  EXPECT_TRUE(pruebas::conErrores(*f, "uConocida"));
  f->definidoPorCapas = true;  // by layers: the stated values are not looked at
  // uConocida still holds the 6.01 rejected just above, so the missing error can come only from
  // the switch to layers. The same switch makes sistemaConstructivo, free until now, a required
  // field.
  EXPECT_FALSE(pruebas::conErrores(*f, "uConocida"));
  EXPECT_TRUE(pruebas::conErrores(*f, "sistemaConstructivo"));
  // The mark on one element's field does not make another element's field required.
  const auto otra = FachadaExteriorConocida::crear();
  otra->definidoPorCapas = true;
  // otra has no uConocida, and its descriptor is asked directly, without the hook. The checks on f
  // must come first: they are what could have left the field marked as required for other
  // elements.
  EXPECT_TRUE(otra->getListaErroresDeDescriptor("uConocida").empty());
}

TEST_F(ComprobacionesEnvolvente, ForjadoSegunLaCubierta) {
  const std::string malo = "El tipo de forjado: Tablero soporte no es una opcion válida para la cubierta: Cubierta plana";
  struct Caso {
    Valor cubierta, forjado;
    Mensajes mensajes;
  };
  // The pair decides, not the slab type alone: "Tablero soporte" is refused for "Cubierta plana"
  // but accepted for the sloped and the garden roof. In the last two cases the slab is unset, and
  // the single message is the one for a required field, with no second message about the pair.
  const Caso casos[] = {
      {"Cubierta plana", "Tablero soporte", {malo}},
      {"Cubierta inclinada ventilada", "Reticular",
       {"El tipo de forjado: Reticular no es una opcion válida para la cubierta: Cubierta inclinada ventilada"}},
      {"Cubierta inclinada ventilada", "Losa", {}},
      {"Cubierta inclinada", "Tablero soporte", {}},
      {"Cubierta ajardinada", "Tablero soporte", {}},
      {"Cubierta plana", Valor(), {"El campo es obligatorio"}},
      {Valor(), Valor(), {"El campo es obligatorio"}},
  };
  for (const Caso& c : casos) {
    const auto e = CubiertaExteriorEstimada::crear();
    e->tipoCubierta = c.cubierta;
    e->tipoForjado = c.forjado;
    // The validator is called directly and its whole list compared, so an additional message would
    // fail the case as well as a missing one.
    EXPECT_EQ(e->validador_tipoForjado(), c.mensajes) << c.cubierta.repr() << " " << c.forjado.repr();
  }
}

// The position is asked for when two conditions hold at once, a façade of one leaf and insulation
// present. The steps switch them on one after the other and finally break the first one again.
TEST_F(ComprobacionesEnvolvente, PosicionDelAislamientoDeUnaHoja) {
  const std::string mensaje = "Si ha seleccionado una hoja y que existe aislamiento, debe indicar su posición.";
  const auto f = FachadaExteriorEstimada::crear();
  f->tipoFachada = "Una hoja";
  EXPECT_TRUE(f->validador_posicionAislamiento().empty());
  f->tieneAislamiento = true;
  EXPECT_EQ(f->validador_posicionAislamiento(), Mensajes{mensaje});
  // A position outside the options is a different error from a missing one: there is still one
  // message, but not the text that asks for the position.
  f->posicionAislamiento = "Por el centro";
  EXPECT_EQ(f->validador_posicionAislamiento().size(), 1u);
  EXPECT_NE(f->validador_posicionAislamiento().front(), mensaje);
  f->posicionAislamiento = "Por el interior";
  EXPECT_TRUE(f->validador_posicionAislamiento().empty());
  // The position is unset again while tieneAislamiento stays true, so the empty result below is
  // due to the change to a double leaf alone.
  f->posicionAislamiento = Valor();
  f->tipoFachada = "Doble hoja con cámara";
  EXPECT_TRUE(f->validador_posicionAislamiento().empty());
}

// The thickness of the earth layer is asked for once the buried roof is defined by layers; before
// that, an unset thickness gives no message.
TEST_F(ComprobacionesEnvolvente, CapaDeTierraDeLaCubiertaEnterradaPorCapas) {
  const auto c = CubiertaTerrenoConocida::crear();
  EXPECT_TRUE(c->validador_espesorCapaProteccionTierra().empty());
  c->definidoPorCapas = true;
  EXPECT_FALSE(c->validador_espesorCapaProteccionTierra().empty());
  c->espesorCapaProteccionTierra = 0.3;
  EXPECT_TRUE(c->validador_espesorCapaProteccionTierra().empty());
}

TEST_F(ComprobacionesEnvolvente, ULimite2020) {
  pruebas::GrabadoraEnvolvente host;
  const auto proyecto = nuevoProyecto();
  // campos is const and yet its fields are assigned below: it works as a view, and the writes
  // reach the project that the elements read.
  const auto campos = camposDe(*proyecto);
  struct Caso {
    std::function<std::shared_ptr<Cerramiento>()> crear;
    const char* zona;
    double limite;
  };
  // The limit depends on the kind of element as well as on the zone: in E1 a floor to the outside
  // air has 0.37 and a floor on the ground 0.59. The figures are compared exactly, without a
  // tolerance.
  const Caso casos[] = {
      {[] { return FachadaExteriorConocida::crear(); }, "D3", 0.41},
      {[] { return SueloExteriorConocida::crear(); }, "E1", 0.37},
      {[] { return CubiertaExteriorConocida::crear(); }, "alpha3", 0.55},
      {[] { return SueloTerrenoConocido::crear(); }, "E1", 0.59},
      {[] { return Medianera::crear(); }, "B4", 0.75},
      {[] { return ParticionHorizontalSuperiorConocida::crear(); }, "C2", 0.70},
      {[] { return FachadaTerrenoConocida::crear(); }, "A3", 0.80},
  };
  for (const Caso& c : casos) {
    const auto e = c.crear();
    // crear() was called without options, so the element must be linked to the project here before
    // it can find the zone. The next line overwrites the zone used by the previous case.
    enlazar(e->proyecto, proyecto);
    campos.HE1 = c.zona;
    EXPECT_EQ(e->getCTE2020_HE1_ULimite(), c.limite) << e->nombreClase();
  }
  // Equality complies; a renovation skips elements it does not change.
  campos.HE1 = "D3";
  const auto f = FachadaExteriorConocida::crear({.proyecto = proyecto});
  // The limit for a façade in D3 is 0.41, so 0.41 complies and the 0.42 tried next does not.
  f->uConocida = 0.41;
  f->calculoCumple_CTE2020_HE1_Ulimite();
  EXPECT_EQ(f->CTE2020_HE1_ULimite, Valor(0.41));
  EXPECT_EQ(f->CTE2020_cumpleHE1_ULimite, Valor(true));
  f->uConocida = 0.42;
  f->CTE2020_HE1_modificado = false;  // ignored outside renovations
  f->calculoCumple_CTE2020_HE1_Ulimite();
  EXPECT_EQ(f->CTE2020_cumpleHE1_ULimite, Valor(false));
  for (const char* reforma : {"reformaMas25Envolvente", "reformaMenos25Envolvente"}) {
    campos.CTE2020_tipoComprobacion = reforma;
    // The previous step left a limit and a verdict stored. For an unchanged element in a
    // renovation the calculation must clear both; leaving them untouched would keep a stale result
    // on the element.
    f->CTE2020_HE1_modificado = false;
    f->calculoCumple_CTE2020_HE1_Ulimite();
    EXPECT_TRUE(f->CTE2020_HE1_ULimite.esNada());
    EXPECT_TRUE(f->CTE2020_cumpleHE1_ULimite.esNada());
    f->CTE2020_HE1_modificado = true;
    f->calculoCumple_CTE2020_HE1_Ulimite();
    EXPECT_EQ(f->CTE2020_cumpleHE1_ULimite, Valor(false));
  }
  // With U unset, the check and the host export name the element and its U.
  campos.CTE2020_tipoComprobacion = "edificioNuevo";
  f->uConocida = Valor();
  // The steps capture f by reference and run in turn on the same element, whose U was just unset.
  // Both must fail with the same text, and a step that returns normally is reported by
  // ADD_FAILURE.
  for (const auto& paso : std::vector<std::function<void()>>{[&] { f->calculoCumple_CTE2020_HE1_Ulimite(); },
                                                             [&] { f->exportarAAplicacionTesk(); }}) {
    try {
      paso();
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), "Fachada, U: falta el número");
    }
  }
  // U is given back so that the error expected below can be due only to the missing zone.
  f->uConocida = 0.42;
  // Without a climate zone nothing is stored.
  campos.HE1 = Valor();
  // The limit stored earlier is cleared first; otherwise the check after the throw could not tell
  // an old value from a newly stored one.
  f->CTE2020_HE1_ULimite = Valor();
  EXPECT_THROW(f->calculoCumple_CTE2020_HE1_Ulimite(), comun::ErrorComplemento);
  EXPECT_TRUE(f->CTE2020_HE1_ULimite.esNada());
  // A known element takes U from its own field, so neither the limit checks nor the failed export
  // may have reached the envelope routines of the host.
  EXPECT_TRUE(host.llamadas.empty());
}

// A bridge created from an element takes over that element's project and appears in its
// "puentesTermicos". One created alone has neither project nor element, but its datosOriginalTesk
// is already a list.
TEST_F(ComprobacionesEnvolvente, PuenteTermico) {
  const auto proyecto = nuevoProyecto();
  const auto c = FachadaExteriorConocida::crear({.proyecto = proyecto});
  const auto p = PuenteTermico::crear(c);
  EXPECT_EQ(&proyectoDe(p->proyecto), proyecto.get());
  EXPECT_EQ(c->inversos<PuenteTermico>("puentesTermicos"), std::vector<std::shared_ptr<PuenteTermico>>{p});
  p->nombre = "Dintel baño";
  // The "ñ" is left out of the text, not replaced by "n", so "baño" becomes "bao".
  EXPECT_EQ(p->repr(), "PT: Dintel bao");
  const auto suelto = PuenteTermico::crear();
  EXPECT_FALSE(suelto->proyecto);
  EXPECT_FALSE(suelto->cerramiento);
  EXPECT_TRUE(suelto->datosOriginalTesk.esLista());
  for (const char* tipo : {"Alfeizar", "Esquina hacia el interior", "Pilar en Esquina"}) {
    p->tipo = tipo;
    EXPECT_TRUE(p->getListaErroresDeDescriptor("tipo").empty()) << tipo;
  }
  // The options mind upper and lower case: "Pilar en Esquina" passed in the loop, while the same
  // words with a small "e" are refused.
  p->tipo = "Pilar en esquina";
  EXPECT_FALSE(p->getListaErroresDeDescriptor("tipo").empty());
  // Zero is a valid length; the range starts there and leaves out negative values.
  p->longitud = 0.0;
  EXPECT_TRUE(p->getListaErroresDeDescriptor("longitud").empty());
  p->longitud = -0.1;
  EXPECT_FALSE(p->getListaErroresDeDescriptor("longitud").empty());
}

TEST_F(ComprobacionesEnvolvente, SuperficieDeLaZonaYSusSubzonas) {
  const auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = "Planta";
  zona->superficie = 100.0;
  // Setting zonaRaiz is what makes the subzone count in the zone's sum. The returned pointer may
  // be dropped, as with the one of 40.0 below, and the subzone still counts.
  const auto subzona = [&](Valor superficie) {
    auto s = modelosBase::nuevo<Subzona>();
    s->zonaRaiz = zona;
    s->superficie = superficie;
    return s;
  };
  EXPECT_TRUE(zona->validador_superficie().empty());
  subzona(40.0);
  const auto sesenta = subzona(60.0);
  EXPECT_TRUE(zona->validador_superficie().empty());  // equal is allowed
  // 40.0 + 70.0 = 110.0 goes over the 100.0 of the zone. The 70.0 alone would not, so the message
  // also shows that the first subzone is included.
  sesenta->superficie = 70.0;
  EXPECT_EQ(zona->validador_superficie(), Mensajes{"La suma de las superficies de las subzonas supera la superficie de la zona Planta"});
  // A subzone without area is not counted as zero: the sum is given up and its own message says
  // so.
  sesenta->superficie = Valor();
  EXPECT_EQ(zona->validador_superficie(),
            Mensajes{"No se puede calcular la suma de superficies de las subzonas pertenecientes a Planta"});
  // With the zone's own area unset, the validator returns just the errors of the field and leaves
  // the sum aside, although a subzone without area is still linked.
  zona->superficie = Valor();
  const auto sinArea = zona->validador_superficie();
  EXPECT_EQ(sinArea, zona->getListaErroresDeDescriptor("superficie", true));
  EXPECT_FALSE(sinArea.empty());
}

}  // namespace
}  // namespace interfazTesk
