// Conversion of default and estimated elements into known ones: copied data, rounded U and mass,
// perimeters of slabs on the ground, thermal bridges, and a failure that leaves the project as it was.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../registrosModelo.h"
#include "grabadoraEnvolvente.h"
#include "proyectoEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Converts default and estimated elements into known ones with the host's answers fixed by the
// recording double, and compares values, links and registries afterwards. The members are public
// because the case tables hold lambdas that receive the fixture and call nuevo() or change host.
// Most loops reuse one project and compare its complete list of elements, so a case must delete
// what it created before the next one starts. A conversion has three outcomes here: a new element
// that replaces the old one, a null pointer for kinds that are not converted, or an exception that
// leaves the project untouched.
class Conversion : public ::testing::Test {
public:
  void SetUp() override { proyecto = pruebas::proyectoEnZonas("D3", "Y"); }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
  template <class T>
  std::shared_ptr<T> nuevo() {
    // The area of 100.0 is more than filler: the perimeter test uses it when a slab has no usable
    // sides.
    return T::crear({.proyecto = proyecto, .superficie = Valor(100.0), .nombre = Valor("Elemento")});
  }
  // Creating the bridge from the element also puts it in the project, so puentes() finds it
  // without a further link.
  std::shared_ptr<PuenteTermico> puente(const std::shared_ptr<Cerramiento>& c, const char* nombre) {
    auto p = PuenteTermico::crear(c);
    p->nombre = nombre;
    p->tipo = "Jamba";
    p->transmitanciaTermicaLineal = 0.25;
    p->longitud = 3.0;
    return p;
  }
  std::vector<std::shared_ptr<Cerramiento>> cerramientos() const {
    return comoModelo(*proyecto).inversos<Cerramiento>("cerramientos");
  }
  std::vector<std::shared_ptr<PuenteTermico>> puentes() const {
    return comoModelo(*proyecto).inversos<PuenteTermico>("puentesTermicos");
  }

  pruebas::GrabadoraEnvolvente host;
  std::shared_ptr<Proyecto> proyecto;
};

// Each convertible kind gives its known kind, with the data and the rounded values.
TEST_F(Conversion, CadaTipoASuConocido) {
  struct Caso {
    std::function<std::shared_ptr<Cerramiento>(Conversion&)> crear;
    const char* destino;
  };
  const Caso casos[] = {
      {[](Conversion& f) { return f.nuevo<SueloExteriorDefecto>(); }, "SueloExteriorConocida"},
      {[](Conversion& f) {
         auto e = f.nuevo<SueloExteriorEstimada>();
         return e;
       }, "SueloExteriorConocida"},
      {[](Conversion& f) { return f.nuevo<CubiertaTerrenoDefecto>(); }, "CubiertaTerrenoConocida"},
      {[](Conversion& f) { return f.nuevo<ParticionInteriorVerticalDefecto>(); }, "ParticionInteriorVerticalConocida"},
      {[](Conversion& f) {
         auto e = f.nuevo<ParticionHorizontalInferiorDefecto>();
         e->tipoEspacioNoHabitable = "Cámara Sanitaria";
         return e;
       }, "ParticionHorizontalInferiorConocida"},
      {[](Conversion& f) { return f.nuevo<ParticionHorizontalSuperiorDefecto>(); }, "ParticionHorizontalSuperiorConocida"},
      {[](Conversion& f) { return f.nuevo<FachadaExteriorDefecto>(); }, "FachadaExteriorConocida"},
      {[](Conversion& f) { return f.nuevo<CubiertaExteriorDefecto>(); }, "CubiertaExteriorConocida"},
  };
  auto zona = modelosBase::nuevo<Zona>();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.destino);
    // Depending on the kind, U may come from the table or from a routine, so both answers are set
    // to the same 0.3456 and the rounded result is 0.35 either way.
    host.UTabla = 0.3456;
    host.respuesta = 0.3456;
    host.masaTabla = 200;
    const auto viejo = caso.crear(*this);
    viejo->zona = zona;
    viejo->longitud = 10.0;
    viejo->orientacion = "Sur";
    const auto nuevo = viejo->convertirACerramientoConocido();
    // convertirACerramientoConocido() returns null for kinds it does not convert, so the test must
    // stop here before using the pointer.
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->nombreClase(), caso.destino);
    EXPECT_EQ(nuevo->valor("uConocida"), Valor(0.35));
    // The host answered the integer 200; the text "200.0" shows that the mass is stored as a
    // decimal number.
    EXPECT_EQ(nuevo->valor("masaM2Conocida").repr(), "200.0");
    EXPECT_EQ(nuevo->nombre, Valor("Elemento"));
    EXPECT_EQ(nuevo->superficie, Valor(100.0));
    EXPECT_EQ(nuevo->longitud, Valor(10.0));
    EXPECT_EQ(nuevo->zona.get(), zona);
    EXPECT_EQ(nuevo->orientacion, Valor("Sur"));
    EXPECT_EQ(&proyectoDe(nuevo->proyecto), proyecto.get());
    EXPECT_TRUE(nuevo->datosOriginalTesk.esLista());
    // Not every kind has this field, and valor() is asked for it only when both the old and the
    // new element do.
    if (viejo->tieneAtributo("tipoEspacioNoHabitable") && nuevo->tieneAtributo("tipoEspacioNoHabitable")) {
      EXPECT_EQ(nuevo->valor("tipoEspacioNoHabitable"), viejo->valor("tipoEspacioNoHabitable"));
    }
    // The project lists the new element in place of the old one.
    EXPECT_EQ(cerramientos(), std::vector<std::shared_ptr<Cerramiento>>{nuevo});
    // Leaves the project without elements, so that the list comparison of the next case finds just
    // its own.
    nuevo->delete_();
  }
}

TEST_F(Conversion, PerimetroDeLasSoleras) {
  struct Caso {
    Valor longitud, altura;
    double perimetro;
  };
  // With both sides known the perimeter is 2 × (10 + 5) = 30. When a side is zero or unset, the
  // 40.0 is that of a square with the area of 100.0 given by nuevo(): 4 × 10.
  const Caso casos[] = {{10.0, 5.0, 30.0}, {0, 5.0, 40.0}, {10.0, Valor(), 40.0}};
  for (const Caso& c : casos) {
    const auto s = nuevo<SueloTerrenoDefecto>();
    s->longitud = c.longitud;
    s->altura = c.altura;
    const auto n = std::static_pointer_cast<SueloTerrenoConocido>(s->convertirACerramientoConocido());
    EXPECT_EQ(n->perimetro, Valor(c.perimetro)) << c.longitud.repr() << " " << c.altura.repr();
    n->delete_();
  }
  const auto estimada = nuevo<SueloTerrenoEstimado>();
  // An estimated slab states its own perimeter, and the conversion keeps the 37.5 instead of
  // working one out from the area.
  estimada->perimetro = 37.5;
  estimada->profundidad = 2.0;
  estimada->asignar("profundidad", 2.0);
  const auto n = std::static_pointer_cast<SueloTerrenoConocido>(estimada->convertirACerramientoConocido());
  EXPECT_EQ(n->perimetro, Valor(37.5));
  // The mass is not the 250.0 that the double holds in masaTabla, so for this kind that answer is
  // not passed on as it stands.
  EXPECT_EQ(n->masaM2Conocida.repr(), "750.0");
}

// The copies of the bridges take the place of the old ones: the project lists each once.
TEST_F(Conversion, PuentesTermicosCopiadosUnaVez) {
  const auto viejo = nuevo<SueloExteriorDefecto>();
  for (const char* n : {"uno", "dos", "tres"}) puente(viejo, n);
  const auto nuevo = viejo->convertirACerramientoConocido();
  const auto suyos = nuevo->inversos<PuenteTermico>("puentesTermicos");
  // An ASSERT, since the positions 0 and 2 are read next.
  ASSERT_EQ(suyos.size(), 3u);
  EXPECT_EQ(suyos[0]->nombre, Valor("uno"));
  EXPECT_EQ(suyos[2]->nombre, Valor("tres"));
  for (const auto& p : suyos) {
    EXPECT_EQ(&proyectoDe(p->proyecto), proyecto.get());
    EXPECT_EQ(p->longitud, Valor(3.0));
  }
  // The project's list equals the new element's list of three; if the old bridges had stayed, it
  // would hold six.
  EXPECT_EQ(puentes(), suyos);
}

// A failure part-way leaves the project as it was: the new element is deleted with its bridge copies,
// so no element outside the project stays linked to the old one's zone or shadow pattern (whose
// elements the Quil export lists).
TEST_F(Conversion, UnFalloDejaElProyectoComoEstaba) {
  const struct {
    const char* caso;
    std::function<std::shared_ptr<Cerramiento>(Conversion&)> crear;
  } casos[] = {
      {"U sin grado de ventilación",  // the partition's U fails before anything is copied
       [](Conversion& f) { return f.nuevo<ParticionInteriorVerticalEstimada>(); }},
      {"masa no numérica",  // after the links and the U
       [](Conversion& f) {
         // The answer is changed inside the lambda, which runs after the loop has set the usual
         // answers. A text where a number is needed makes the conversion fail at the mass.
         f.host.masaTabla = "x";
         return f.nuevo<SueloExteriorDefecto>();
       }},
      {"U no numérica de una partición horizontal",
       [](Conversion& f) {
         f.host.UTabla = "x";
         return f.nuevo<ParticionHorizontalSuperiorDefecto>();
       }},
      {"solera sin dimensiones ni superficie",  // its perimeter fails
       [](Conversion& f) {
         auto e = f.nuevo<SueloTerrenoDefecto>();
         // nuevo() sets no sides, so once the area is removed there is nothing left from which to
         // obtain a perimeter.
         e->superficie = Valor();
         return e;
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Must come before c.crear(), because two of the cases replace one of these answers with "x"
    // while creating the element. It also undoes the "x" left by the case before.
    host.UTabla = 0.8;
    host.masaTabla = 250.0;
    const auto zona = modelosBase::nuevo<Zona>();
    const auto patron = modelosBase::nuevo<PatronSombra>();
    const auto viejo = c.crear(*this);
    // The zone and the pattern keep lists of the elements linked to them, so a half-made element
    // that was not removed would appear there even if the project no longer listed it.
    viejo->zona = zona;
    viejo->patronSombra = patron;
    const auto p = puente(viejo, "uno");
    // Counted after the bridge is created and right before converting, so any difference
    // afterwards comes from the failed conversion.
    const std::size_t elementos = Cerramiento::objects().count(), puentesRegistrados = PuenteTermico::objects().count();
    EXPECT_THROW(viejo->convertirACerramientoConocido(), comun::ErrorComplemento);
    EXPECT_EQ(Cerramiento::objects().count(), elementos);
    EXPECT_EQ(PuenteTermico::objects().count(), puentesRegistrados);
    const std::vector<std::shared_ptr<Cerramiento>> soloElViejo{viejo};
    EXPECT_EQ(cerramientos(), soloElViejo);
    EXPECT_EQ(zona->inversos<Cerramiento>("cerramientos"), soloElViejo);
    EXPECT_EQ(patron->inversos<Cerramiento>("cerramientos"), soloElViejo);
    EXPECT_EQ(puentes(), std::vector<std::shared_ptr<PuenteTermico>>{p});
    EXPECT_EQ(viejo->inversos<PuenteTermico>("puentesTermicos").size(), 1u);
    // Bridge and element are removed so that the next case again starts from a project with
    // nothing in it.
    p->delete_();
    viejo->delete_();
  }
}

// Known kinds, ground façades and party walls keep the base conversion: nothing happens.
TEST_F(Conversion, LosQueNoSeConviertenNoCambian) {
  for (const auto& e : std::vector<std::shared_ptr<Cerramiento>>{
           nuevo<FachadaTerrenoDefecto>(), nuevo<FachadaTerrenoEstimada>(), nuevo<FachadaExteriorConocida>(),
           Medianera::crear({.proyecto = proyecto})}) {
    // The null pointer is the answer for kinds without a conversion; it is not an error and
    // nothing is thrown.
    EXPECT_EQ(e->convertirACerramientoConocido(), nullptr) << e->nombreClase();
  }
  // The four elements created above are still the ones listed, and the empty record of calls shows
  // that no U or mass was asked of the host on the way.
  EXPECT_EQ(cerramientos().size(), 4u);
  EXPECT_TRUE(host.llamadas.empty());
}

}  // namespace
}  // namespace interfazTesk
