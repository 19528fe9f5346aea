// The 28 element kinds: class names, lookup order, the values their constructors fix, the registry,
// redeclared fields and the declaration order of the module.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;

// A single table describes every concrete element kind, and most of the tests here walk it or
// create kinds through its factories. Each row is checked against a fresh instance and its class
// description, then the row order itself is compared with the module's list of classes. Creating
// an element also enters it in a registry shared by all kinds, so the fixture empties the
// registries after each test to keep counts exact. Separate tests cover constructor arguments,
// fields that a kind redeclares and the exact-class rule of tipoFachada.
struct Tipo {
  std::function<std::shared_ptr<Cerramiento>()> crear;
  // The full lookup order, compared item by item. It cannot be guessed from the kind's name:
  // FachadaExterior comes after Model in the default façade but before CerramientoEstimado in the
  // estimated one.
  std::vector<std::string> linearizacion;  // the class first
  const char *tipo, *contacto, *modo;
  Valor orientacion;  // none: the façade's creator sets it
};

// Wraps crear() in a lambda because crear also accepts initial values, and returns the element
// through the common base so that all kinds fit one table. Each call makes, and registers, a new
// element.
template <class T>
std::function<std::shared_ptr<Cerramiento>()> de() {
  return [] { return T::crear(); };
}

// A new kind needs a row here, at the place where the module declares it, because OrdenEnElModulo
// reads the row order as the declaration order. Copying a neighbour's bases is not enough:
// SueloTerrenoEstimado has no CerramientoEstimado among its classes, and
// ParticionHorizontalInferiorEstimada no ParticionInteriorEstimada.
const std::vector<Tipo>& tipos() {
  // No value at all, which is different from the empty text that the buried façades, the party
  // wall and the vertical partitions carry as orientation.
  static const Valor nada;
  static const std::vector<Tipo> t{
      {de<FachadaExteriorDefecto>(), {"FachadaExteriorDefecto", "CerramientoDefecto", "Cerramiento", "Model", "FachadaExterior"}, "Fachada", "aire", "Por defecto", nada},
      {de<FachadaExteriorEstimada>(), {"FachadaExteriorEstimada", "FachadaExterior", "CerramientoEstimado", "Cerramiento", "Model"}, "Fachada", "aire", "Estimadas", nada},
      {de<FachadaExteriorConocida>(), {"FachadaExteriorConocida", "CerramientoConocido", "Cerramiento", "Model", "FachadaExterior"}, "Fachada", "aire", "Conocidas", nada},
      {de<FachadaTerrenoDefecto>(), {"FachadaTerrenoDefecto", "CerramientoDefecto", "Cerramiento", "Model"}, "Fachada", "terreno", "Por defecto", ""},
      {de<FachadaTerrenoConocida>(), {"FachadaTerrenoConocida", "CerramientoConocido", "Cerramiento", "Model"}, "Fachada", "terreno", "Conocidas", ""},
      {de<FachadaTerrenoEstimada>(), {"FachadaTerrenoEstimada", "CerramientoEstimado", "Cerramiento", "Model"}, "Fachada", "terreno", "Estimadas", ""},
      {de<CubiertaExteriorDefecto>(), {"CubiertaExteriorDefecto", "CerramientoDefecto", "Cerramiento", "Model"}, "Cubierta", "aire", "Por defecto", "Techo"},
      {de<CubiertaExteriorEstimada>(), {"CubiertaExteriorEstimada", "CerramientoEstimado", "Cerramiento", "Model"}, "Cubierta", "aire", "Estimadas", "Techo"},
      {de<CubiertaExteriorConocida>(), {"CubiertaExteriorConocida", "CerramientoConocido", "Cerramiento", "Model"}, "Cubierta", "aire", "Conocidas", "Techo"},
      {de<CubiertaTerrenoDefecto>(), {"CubiertaTerrenoDefecto", "CubiertaTerreno", "CerramientoDefecto", "Cerramiento", "Model"}, "Cubierta", "terreno", "Por defecto", "Techo"},
      {de<CubiertaTerrenoConocida>(), {"CubiertaTerrenoConocida", "CubiertaTerreno", "CerramientoConocido", "Cerramiento", "Model"}, "Cubierta", "terreno", "Conocidas", "Techo"},
      {de<CubiertaTerrenoEstimada>(), {"CubiertaTerrenoEstimada", "CubiertaTerreno", "CerramientoEstimado", "Cerramiento", "Model"}, "Cubierta", "terreno", "Estimadas", "Techo"},
      {de<SueloExteriorDefecto>(), {"SueloExteriorDefecto", "CerramientoDefecto", "Cerramiento", "Model"}, "Suelo", "aire", "Por defecto", "Suelo"},
      {de<SueloExteriorConocida>(), {"SueloExteriorConocida", "CerramientoConocido", "Cerramiento", "Model"}, "Suelo", "aire", "Conocidas", "Suelo"},
      {de<SueloExteriorEstimada>(), {"SueloExteriorEstimada", "CerramientoEstimado", "Cerramiento", "Model"}, "Suelo", "aire", "Estimadas", "Suelo"},
      {de<SueloTerrenoConocido>(), {"SueloTerrenoConocido", "CerramientoConocido", "Cerramiento", "Model"}, "Suelo", "terreno", "Estimadas", "Suelo"},
      {de<SueloTerrenoDefecto>(), {"SueloTerrenoDefecto", "SueloTerreno", "CerramientoDefecto", "Cerramiento", "Model"}, "Suelo", "terreno", "Por defecto", "Suelo"},
      {de<SueloTerrenoEstimado>(), {"SueloTerrenoEstimado", "SueloTerreno", "Cerramiento", "Model"}, "Suelo", "terreno", "Estimadas", "Suelo"},
      {de<Medianera>(), {"Medianera", "Cerramiento", "Model"}, "Fachada", "edificio", "Conocidas", ""},
      {de<ParticionInteriorVerticalConocida>(), {"ParticionInteriorVerticalConocida", "ParticionInteriorConocida", "Cerramiento", "Model"}, "Partición Interior", "vertical", "Conocidas", ""},
      {de<ParticionInteriorVerticalDefecto>(), {"ParticionInteriorVerticalDefecto", "CerramientoDefecto", "Cerramiento", "Model"}, "Partición Interior", "vertical", "Por defecto", ""},
      {de<ParticionInteriorVerticalEstimada>(), {"ParticionInteriorVerticalEstimada", "ParticionInteriorEstimada", "Cerramiento", "Model"}, "Partición Interior", "vertical", "Estimadas", ""},
      {de<ParticionHorizontalSuperiorConocida>(), {"ParticionHorizontalSuperiorConocida", "ParticionInteriorHorizontal", "ParticionInteriorConocida", "Cerramiento", "Model"}, "Partición Interior", "horizontal superior", "Conocidas", ""},
      {de<ParticionHorizontalSuperiorDefecto>(), {"ParticionHorizontalSuperiorDefecto", "ParticionInteriorHorizontal", "CerramientoDefecto", "Cerramiento", "Model"}, "Partición Interior", "horizontal superior", "Por defecto", ""},
      {de<ParticionHorizontalSuperiorEstimada>(), {"ParticionHorizontalSuperiorEstimada", "ParticionInteriorHorizontal", "ParticionInteriorEstimada", "Cerramiento", "Model"}, "Partición Interior", "horizontal superior", "Estimadas", ""},
      {de<ParticionHorizontalInferiorConocida>(), {"ParticionHorizontalInferiorConocida", "ParticionInteriorHorizontal", "ParticionInteriorConocida", "Cerramiento", "Model"}, "Partición Interior", "horizontal inferior", "Conocidas", ""},
      {de<ParticionHorizontalInferiorDefecto>(), {"ParticionHorizontalInferiorDefecto", "ParticionInteriorHorizontal", "CerramientoDefecto", "Cerramiento", "Model"}, "Partición Interior", "horizontal inferior", "Por defecto", ""},
      {de<ParticionHorizontalInferiorEstimada>(), {"ParticionHorizontalInferiorEstimada", "ParticionInteriorHorizontal", "Cerramiento", "Model"}, "Partición Interior", "horizontal inferior", "Estimadas", ""},
  };
  return t;
}

class TiposCerramiento : public ::testing::Test {
protected:
  // Without this, elements left by one test would still be registered in the next, and the count
  // of registered elements would exceed the number of rows.
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

// Turns class descriptions into names so that a failed comparison prints readable text instead of
// addresses.
std::vector<std::string> nombres(const std::vector<const Clase*>& clases) {
  std::vector<std::string> r;
  for (const Clase* c : clases) r.push_back(c->nombre());
  return r;
}

// Checks each row against a new element: exact class, lookup order, fixed values and registration.
TEST_F(TiposCerramiento, ClaseOrdenDeBusquedaYValoresFijos) {
  for (const Tipo& t : tipos()) {
    SCOPED_TRACE(t.linearizacion.front());
    const auto e = t.crear();
    EXPECT_EQ(e->nombreClase(), t.linearizacion.front());
    EXPECT_EQ(nombres(e->claseModelo().linearizacion()), t.linearizacion);
    EXPECT_EQ(e->tipo, Valor(t.tipo));
    EXPECT_EQ(e->enContactoCon, Valor(t.contacto));
    EXPECT_EQ(e->modoDefinicionU, Valor(t.modo));
    // Read by name because orientacion is a declared field on the exterior façades alone; on a
    // roof such as CubiertaExteriorDefecto it is a plain attribute, which valor() finds as well.
    EXPECT_EQ(e->valor("orientacion"), t.orientacion);
    EXPECT_EQ(e->valor("definidoPorCapas"), Valor(false));
    EXPECT_TRUE(e->datosOriginalTesk.esLista());
    // The kind's fixed values are valid choices of the base's fields.
    for (const char* campo : {"tipo", "enContactoCon", "modoDefinicionU"})
      EXPECT_TRUE(e->getListaErroresDeDescriptor(campo).empty()) << campo;
    // Every kind is listed in the elements' registry, which no kind replaces.
    EXPECT_FALSE(e->claseModelo().tieneRegistroPropio());
    // The search compares addresses, so it must find this very element and not another with equal
    // values.
    EXPECT_NE(Cerramiento::objects().get<Cerramiento>([&](const modelosBase::Model& m) { return &m == e.get(); }),
              nullptr);
  }
  // The elements were local to the loop, yet the registry still counts them. Equality with the
  // number of rows means that each creation registered exactly one element, and it relies on the
  // registry being empty when the test starts.
  EXPECT_EQ(Cerramiento::objects().count(), tipos().size());
}

// The constructor's base step runs before the fixed values, on every kind.
TEST_F(TiposCerramiento, ConstructorConValoresBase) {
  const auto proyecto = nuevoProyecto();
  const auto f = FachadaExteriorConocida::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor("F")});
  EXPECT_EQ(f->superficie, Valor(10.0));
  EXPECT_EQ(f->nombre, Valor("F"));
  // Compares addresses: the element must refer to the same project object, not to a copy of it.
  EXPECT_EQ(&proyectoDe(f->proyecto), proyecto.get());
  // The party wall accepts its wall mass next to the base values; when it is left out, as below,
  // the mass stays without a value instead of becoming zero.
  const auto m = Medianera::crear({.nombre = Valor("M1"), .masaDelMuro = 50.0});
  EXPECT_EQ(m->masaDelMuro, Valor(50.0));
  EXPECT_EQ(m->nombre, Valor("M1"));
  EXPECT_TRUE(Medianera::crear()->masaDelMuro.esNada());
  const auto s = SueloTerrenoConocido::crear();
  // This kind's constructor fixes a mass of 750 and a perimeter of 0 although the caller passes
  // nothing.
  EXPECT_EQ(s->masaM2Conocida, Valor(750.0));
  EXPECT_EQ(s->perimetro, Valor(0.0));
  // The perimeter is an attribute of this class but not a declared field, so it has a value on the
  // element while a search among the fields finds nothing.
  EXPECT_FALSE(SueloTerrenoConocido::clase().buscarCampo("perimetro"));
  EXPECT_TRUE(SueloTerrenoConocido::clase().buscarAtributo("perimetro"));
  // orientacion is a field of the exterior façades only.
  EXPECT_TRUE(FachadaExteriorEstimada::clase().buscarCampo("orientacion"));
  EXPECT_FALSE(FachadaTerrenoEstimada::clase().buscarCampo("orientacion"));
  EXPECT_FALSE(CubiertaExteriorDefecto::clase().buscarCampo("orientacion"));
}

// A class derived from the default exterior façade, to see that tipoFachada tests the exact class.
class FachadaDerivada : public FachadaExteriorDefecto {
  // The macro declares the class description, which must then be defined outside the class, as is
  // done just below.
  DECLARAR_MODELO(FachadaExteriorDefecto)
};

// The description is a function-local static, built on first use, so the base's description is
// ready when it is named as parent. Each call returns the same object, which matters because
// classes are compared by address.
const Clase& FachadaDerivada::clase() {
  static const Clase c(Clase::Tipo<FachadaDerivada>{}, "FachadaDerivada", {&FachadaExteriorDefecto::clase()}, nullptr);
  return c;
}

TEST_F(TiposCerramiento, TipoFachadaSoloDeLaClaseExacta) {
  EXPECT_EQ(FachadaExteriorDefecto::crear()->tipoFachada(), Valor("ExteriorWall"));
  // The derived façade inherits the method but gets no value; a test by inheritance would answer
  // "ExteriorWall" here too.
  EXPECT_TRUE(modelosBase::nuevo<FachadaDerivada>()->tipoFachada().esNada());
}

// A redeclared field keeps its place and takes the kind's options.
TEST_F(TiposCerramiento, CamposRedeclarados) {
  // Lists the option texts of a field in declared order. Neither dereference is checked, so call
  // it for a field that the class has and that defines options.
  const auto opciones = [](const Clase& c, const char* campo) {
    return pruebas::textosDe(*c.buscarCampo(campo)->definicion.opciones);
  };
  // The façade offers five insulation materials; the roof and the floor append "Desconocido" as a
  // sixth. The order counts, since whole lists are compared.
  const std::vector<std::string> cinco{"EPS", "XPS", "MW", "PUR", "Otro"};
  std::vector<std::string> seis = cinco;
  seis.push_back("Desconocido");
  EXPECT_EQ(opciones(FachadaExteriorEstimada::clase(), "tipoAislamiento"), cinco);
  EXPECT_EQ(opciones(CubiertaExteriorEstimada::clase(), "tipoAislamiento"), seis);
  EXPECT_EQ(opciones(SueloExteriorEstimada::clase(), "tipoAislamiento"), seis);
  // Index of a field in the class's field list. A name that is not found yields the number of
  // fields, not an error.
  const auto posicion = [](const Clase& c, const char* campo) {
    const auto& cs = c.campos();
    return std::find_if(cs.begin(), cs.end(), [&](const auto* d) { return d->nombre == campo; }) - cs.begin();
  };
  // A redeclared field must replace the base's entry where it stood; if it were appended instead,
  // its index would be higher than in CerramientoEstimado.
  EXPECT_EQ(posicion(CubiertaExteriorEstimada::clase(), "tipoAislamiento"),
            posicion(CerramientoEstimado::clase(), "tipoAislamiento"));

  // For each horizontal partition: its class, a factory, the kinds of space it offers in order,
  // and the one a new element starts with.
  struct Espacio {
    const Clase& clase;
    std::function<std::shared_ptr<Cerramiento>()> crear;
    std::vector<std::string> opciones;
    const char* porDefecto;
  };
  // The estimated kinds offer shorter lists than these: the ceiling drops "Otro" and the floor
  // drops "Local en superficie".
  const std::vector<std::string> superiores{"Otro", "Espacio bajo cubierta inclinada"};
  const std::vector<std::string> inferiores{"Cámara Sanitaria", "Garaje/espacio enterrado", "Local en superficie"};
  const Espacio espacios[] = {
      {ParticionHorizontalSuperiorConocida::clase(), de<ParticionHorizontalSuperiorConocida>(), superiores, "Otro"},
      {ParticionHorizontalSuperiorDefecto::clase(), de<ParticionHorizontalSuperiorDefecto>(), superiores, "Otro"},
      // Its only choice, which its calculation assumes: "Otro", outside it, would fail the ceiling's
      // check, and the save would leave the new ceiling out.
      {ParticionHorizontalSuperiorEstimada::clase(), de<ParticionHorizontalSuperiorEstimada>(),
       {"Espacio bajo cubierta inclinada"}, "Espacio bajo cubierta inclinada"},
      {ParticionHorizontalInferiorConocida::clase(), de<ParticionHorizontalInferiorConocida>(), inferiores,
       "Garaje/espacio enterrado"},
      {ParticionHorizontalInferiorDefecto::clase(), de<ParticionHorizontalInferiorDefecto>(), inferiores,
       "Garaje/espacio enterrado"},
      {ParticionHorizontalInferiorEstimada::clase(), de<ParticionHorizontalInferiorEstimada>(),
       {"Cámara Sanitaria", "Garaje/espacio enterrado"}, "Garaje/espacio enterrado"},
  };
  for (const Espacio& e : espacios) {
    SCOPED_TRACE(e.clase.nombre());
    EXPECT_EQ(opciones(e.clase, "tipoEspacioNoHabitable"), e.opciones);
    const auto elemento = e.crear();
    // The starting value has to be read before the loop below overwrites it, and the next check
    // confirms that it is itself a valid choice.
    EXPECT_EQ(elemento->valor("tipoEspacioNoHabitable"), Valor(e.porDefecto));
    EXPECT_TRUE(elemento->getListaErroresDeDescriptor("tipoEspacioNoHabitable").empty());
    // A space passes where it is a choice: "Local en superficie" under a known or default floor only,
    // "Otro" over a known or default ceiling only.
    for (const char* espacio : {"Local en superficie", "Otro"}) {
      SCOPED_TRACE(espacio);
      // Assigning does not reject a value outside the options; the field's error list is what
      // reports it.
      elemento->asignar("tipoEspacioNoHabitable", espacio);
      // The expectation comes from the row itself. For the estimated floor "Local en superficie"
      // is not listed, so errors must appear; for the known floor it is listed, so the list must
      // be empty.
      const bool valido = std::find(e.opciones.begin(), e.opciones.end(), espacio) != e.opciones.end();
      EXPECT_EQ(elemento->getListaErroresDeDescriptor("tipoEspacioNoHabitable").empty(), valido);
    }
  }
  EXPECT_EQ(ParticionHorizontalInferiorEstimada::crear()->gradoVentilacion, Valor("Ligeramente Ventilado"));
  // The estimated ceiling starts without a ventilation degree, and its calculation throws until
  // one is set, whereas the estimated floor starts with a usable one.
  EXPECT_TRUE(ParticionHorizontalSuperiorEstimada::crear()->gradoVentilacion.esNada());
}

// The opaque classes follow the construction systems, in family order, with the bridge last.
TEST_F(TiposCerramiento, OrdenEnElModulo) {
  // The shared bases come first because they are not rows of the table. With the 28 kinds, the two
  // partition bases added in the loop and the bridge, 36 names are expected.
  std::vector<std::string> esperado{"SistemaConstructivo", "Cerramiento", "CerramientoDefecto", "CerramientoEstimado",
                                    "CerramientoConocido"};
  for (const Tipo& t : tipos()) {
    // These two bases must stand just before the first partition kind. Other intermediate classes,
    // such as CubiertaTerreno or SueloTerreno, are not expected in the module's list at all.
    if (t.linearizacion.front() == "ParticionInteriorVerticalConocida") {
      esperado.push_back("ParticionInteriorConocida");
      esperado.push_back("ParticionInteriorEstimada");
    }
    esperado.push_back(t.linearizacion.front());
  }
  esperado.push_back("PuenteTermico");
  const auto& modulo = clasesDelModulo();
  // The comparison starts at SistemaConstructivo, so classes declared before it, or after the
  // bridge, do not affect this test.
  const auto inicio = std::find(modulo.begin(), modulo.end(), &SistemaConstructivo::clase());
  // Stops the test before the range below could run past the end of the list. It also covers a
  // missing SistemaConstructivo, since inicio is then the end and the remaining length is 0.
  ASSERT_GE(static_cast<std::size_t>(modulo.end() - inicio), esperado.size());
  EXPECT_EQ(nombres(std::vector<const Clase*>(inicio, inicio + static_cast<long>(esperado.size()))), esperado);
}

}  // namespace
}  // namespace interfazTesk
