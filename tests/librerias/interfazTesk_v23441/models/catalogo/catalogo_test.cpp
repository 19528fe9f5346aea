// Declarations of the catalogue records: fields, defaults, limits, table names and the material group.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMarco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoVidrio.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Marco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/catalogo/ProductoLanor.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Vidrio.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;

// The nine record classes in the order the module declares them. DeclaradasEnOrdenEnElModulo
// compares against this list, so a class moved there has to be moved here. It is built at the
// first call, not during static initialisation, when objects of other translation units might not
// be ready.
const std::vector<const Clase*>& clasesCatalogo() {
  static const std::vector<const Clase*> clases{
      &GrupoMaterial::clase(), &GrupoVidrio::clase(), &GrupoMarco::clase(),    &Compone::clase(),
      &CerramientoBD::clase(), &Vidrio::clase(),      &Marco::clase(),         &ProductoLanor::clase(),
      &Material::clase()};
  return clases;
}

class Catalogo : public ::testing::Test {
protected:
  // Runs after each test, so records made in one do not remain in the model registries for the
  // next.
  void TearDown() override {
    interfazTesk::pruebas::vaciarRegistrosModelo();
  }
};

// Spells out the whole declaration of each record class, so a change to a field's option, label or
// limit in the model has to be repeated here.
TEST_F(Catalogo, CamposEnOrdenConSusOpcionesYTabla) {
  // An empty {} for porDefecto means that no default is expected, which is not the same as
  // expecting an empty text.
  const auto texto = [](const char* nombre, bool requerido, std::optional<Valor> porDefecto, const char* etiqueta) {
    return CampoEsperado{.nombre = nombre, .tipo = TipoCampo::Char, .requerido = requerido,
                         .porDefecto = std::move(porDefecto), .etiqueta = etiqueta};
  };
  // Above 0, up to the quantity's physical limit (none for a vapour diffusion factor).
  const auto positivo = [](const char* nombre, const char* etiqueta, std::optional<double> maximo) {
    // The lower limit goes in minNoPuedeSerIgual, which excludes 0.0 itself, and not in min, whose
    // bound is an accepted value.
    return CampoEsperado{.nombre = nombre, .tipo = TipoCampo::Float, .requerido = true, .etiqueta = etiqueta,
                         .max = maximo, .minNoPuedeSerIgual = 0.0};
  };
  // A layer's thickness: from a micrometre to ten metres.
  const auto espesor = [](const char* nombre, const char* etiqueta) {
    // The lower end is itself allowed: the limits test below accepts 1e-6 and refuses 0.5e-6.
    return CampoEsperado{.nombre = nombre, .tipo = TipoCampo::Float, .requerido = true, .etiqueta = etiqueta,
                         .min = comun::limites::kEspesorMinimo, .max = comun::limites::kEspesorMaximo};
  };
  const struct {
    const Clase* clase;
    const char* tabla;
    std::vector<CampoEsperado> campos;
  } casos[] = {
      {&GrupoMaterial::clase(),
       "grupo",
       {texto("imagen", true, "defecto.bmp", "Imagen del grupo"), texto("nombre", true, "Grupo", "Grupo material"),
        texto("tipo", false, "C", "Tipo")}},
      {&GrupoVidrio::clase(), "grupoVidrio", {texto("NAME", true, "Grupo", "Grupo vidrio"), texto("TYPE", false, "C", "Tipo")}},
      {&GrupoMarco::clase(), "grupoMarco", {texto("NAME", true, "Grupo", "Grupo marco"), texto("TYPE", false, "C", "Tipo")}},
      {&Compone::clase(),
       "compone",
       {texto("name_cerr", true, {}, "Nombre cerramiento"), texto("name_mat", true, {}, "Nombre material"),
        {.nombre = "orden", .tipo = TipoCampo::Float, .requerido = true, .etiqueta = "Posición que ocupa",
         .min = 1.0, .max = 1000.0},
        espesor("espesor", "Espesor de la capa [m]")}},
      {&CerramientoBD::clase(),
       "cerramiento",
       {texto("nombre", true, {}, "Nombre cerramiento"), texto("transmitanciaTermica", true, {}, "Transitancia térmica"),
        texto("peso", true, {}, "Peso por metro cuadrado")}},
      {&Vidrio::clase(),
       "vidrio",
       {texto("NAME", true, "Material", "Nombre"), texto("GRUPO", false, {}, "GRUPO"),
        positivo("FACTORSOLAR", "Factor solar", 1.0), positivo("UVIDRIO", "u vidrio", comun::limites::kTransmitancia),
        texto("TYPE", false, "C", "Tipo")}},
      {&Marco::clase(),
       "marco",
       {texto("NAME", true, "Material", "Nombre"), texto("GRUPO", false, {}, "GRUPO"),
        positivo("ABSORTIVIDAD", "Absortividad", 1.0), positivo("UMARCO", "u marco", comun::limites::kTransmitancia),
        texto("TYPE", false, "C", "Tipo")}},
      {&ProductoLanor::clase(),
       "productosLanor",
       {texto("NAME", true, "Producto", "Nombre"), texto("DESCRIPCION", false, {}, "GRUPO"),
        positivo("DENSIDAD", "Densidad", comun::limites::kDensidad),
        positivo("CONDUCTIVIDAD", "Conductividad", comun::limites::kConductividad), espesor("ESPESOR", "Espesor"),
        texto("TYPE", false, "C", "Tipo")}},
      {&Material::clase(),
       "material",
       {texto("nombre", true, "Material", "Nombre"),
        {.nombre = "grupo", .tipo = TipoCampo::ForeignKey, .destino = &GrupoMaterial::clase(), .inverso = "materiales"},
        espesor("espesor", "Espesor por defecto para la creación del sistema constructivo(m)"),
        positivo("conductividad", "Conductividad (W/mK)", comun::limites::kConductividad),
        // An air cavity's density is 0.0.
        {.nombre = "densidad", .tipo = TipoCampo::Float, .requerido = true, .etiqueta = "Densidad kg/m3", .min = 0.0,
         .max = comun::limites::kDensidad},
        positivo("calorEspecifico", "Calor específico (J/kgK)", comun::limites::kCalorEspecifico),
        positivo("factorDifusionVaporAgua", "Factor difusión vapor agua", 1e8),
        texto("imagen", true, {}, "ruta Imagen"),
        texto("tipo", true, "C", "Tipo")}},
  };
  for (const auto& caso : casos) {
    pruebas::comprobarCampos(*caso.clase, caso.campos);
    EXPECT_EQ(caso.clase->nombreTabla(), caso.tabla);
    EXPECT_TRUE(caso.clase->tieneRegistroPropio()) << caso.clase->nombre();
    // The base list must be Model alone, so none of these classes inherits fields from another.
    EXPECT_EQ(caso.clase->bases(), std::vector<const Clase*>{&modelosBase::Model::clase()}) << caso.clase->nombre();
  }
}

TEST_F(Catalogo, DeclaradasEnOrdenEnElModulo) {
  const auto& modulo = clasesDelModulo();
  const auto primera = std::find(modulo.begin(), modulo.end(), clasesCatalogo().front());
  // If the first class is missing, find returns the end and the distance is 0; the assertion stops
  // the test before primera + 9 would run past the end. Nine is the length of clasesCatalogo().
  ASSERT_GE(std::distance(primera, modulo.end()), 9);
  // The nine must also be contiguous: a class declared between two of them shifts the range and
  // fails.
  EXPECT_EQ(std::vector<const Clase*>(primera, primera + 9), clasesCatalogo());
}

// A new record holds the declared defaults and nothing where none is declared.
TEST_F(Catalogo, RegistroNuevoConSusValoresPorDefecto) {
  // A row with Valor() expects an unset field. That holds for optional fields such as GRUPO as
  // well as required ones such as UMARCO: being required gives a field no initial value.
  const struct {
    const Clase* clase;
    const char* campo;
    Valor valor;
  } casos[] = {
      {&GrupoMaterial::clase(), "imagen", "defecto.bmp"},
      {&GrupoMaterial::clase(), "nombre", "Grupo"},
      {&GrupoMaterial::clase(), "tipo", "C"},
      {&GrupoVidrio::clase(), "NAME", "Grupo"},
      {&GrupoMarco::clase(), "TYPE", "C"},
      {&Vidrio::clase(), "NAME", "Material"},
      {&Vidrio::clase(), "TYPE", "C"},
      {&Vidrio::clase(), "GRUPO", Valor()},
      {&Vidrio::clase(), "FACTORSOLAR", Valor()},
      {&Marco::clase(), "NAME", "Material"},
      {&Marco::clase(), "TYPE", "C"},
      {&Marco::clase(), "UMARCO", Valor()},
      {&ProductoLanor::clase(), "NAME", "Producto"},
      {&ProductoLanor::clase(), "TYPE", "C"},
      {&Material::clase(), "nombre", "Material"},
      {&Material::clase(), "tipo", "C"},
      {&Material::clase(), "grupo", Valor()},
      {&Material::clase(), "imagen", Valor()},
      {&Compone::clase(), "orden", Valor()},
      {&CerramientoBD::clase(), "peso", Valor()},
  };
  for (const auto& caso : casos) {
    const auto registro = caso.clase->crearObjeto();
    const Valor v = registro->valor(caso.campo);
    // The type is compared as well as the value, so an equality between different types could not
    // hide a default of the wrong kind.
    EXPECT_EQ(v.tipo(), caso.valor.tipo()) << caso.clase->nombre() << "." << caso.campo;
    EXPECT_EQ(v, caso.valor) << caso.clase->nombre() << "." << caso.campo;
  }
}

// The required fields without a default are exactly what a new record lacks.
TEST_F(Catalogo, RegistroNuevoSoloCareceDeLosObligatoriosSinValorPorDefecto) {
  // The names are in declaration order, because the vectors are compared element by element.
  // Material's grupo is not in its row: a material without a group is valid.
  const struct {
    const Clase* clase;
    std::vector<std::string> faltan;
  } casos[] = {
      {&GrupoMaterial::clase(), {}},
      {&GrupoVidrio::clase(), {}},
      {&GrupoMarco::clase(), {}},
      {&Compone::clase(), {"name_cerr", "name_mat", "orden", "espesor"}},
      {&CerramientoBD::clase(), {"nombre", "transmitanciaTermica", "peso"}},
      {&Vidrio::clase(), {"FACTORSOLAR", "UVIDRIO"}},
      {&Marco::clase(), {"ABSORTIVIDAD", "UMARCO"}},
      {&ProductoLanor::clase(), {"DENSIDAD", "CONDUCTIVIDAD", "ESPESOR"}},
      {&Material::clase(),
       {"espesor", "conductividad", "densidad", "calorEspecifico", "factorDifusionVaporAgua", "imagen"}},
  };
  for (const auto& caso : casos) {
    const auto registro = caso.clase->crearObjeto();
    EXPECT_EQ(pruebas::camposConErrores(*registro), caso.faltan) << caso.clase->nombre();
    // Filling just the required fields has to be enough, which shows that an unset optional field
    // does not block a record.
    pruebas::rellenarObligatorios(*registro);
    EXPECT_TRUE(registro->esCorrecto()) << caso.clase->nombre();
  }
}

// A default does not make a field optional: a required name emptied fails.
TEST_F(Catalogo, ObligatorioConValorPorDefectoVaciado) {
  // tipo differs between two classes: GrupoMaterial declares it optional and accepts an empty
  // text, Material declares it required and does not.
  const struct {
    const Clase* clase;
    const char* campo;
    bool correcto;
  } casos[] = {
      {&GrupoMaterial::clase(), "nombre", false},
      {&GrupoMaterial::clase(), "imagen", false},
      {&GrupoMaterial::clase(), "tipo", true},
      {&Vidrio::clase(), "NAME", false},
      {&Vidrio::clase(), "TYPE", true},
      {&Material::clase(), "tipo", false},
  };
  for (const auto& caso : casos) {
    const auto registro = caso.clase->crearObjeto();
    // The record is made valid first, so that the emptied field alone decides the result.
    pruebas::rellenarObligatorios(*registro);
    registro->asignar(caso.campo, "");
    EXPECT_EQ(registro->esCorrecto(), caso.correcto) << caso.clase->nombre() << "." << caso.campo;
  }
}

// Each physical value must be above 0.0: zero and below fail, the least positive value passes; a
// material's density may be 0.0 (an air cavity's). The layer rows have no limit at all.
// Zero and negative numbers are refused, but by the order of a layer and the density of an air cavity;
// a thickness is at least a micrometre.
TEST_F(Catalogo, MinimosExclusivosYEspesoresDeAlMenosUnMicrometro) {
  // espesor marks a field whose minimum is a micrometre and not just above zero; ceroAdmitido
  // marks the one field that takes 0.0. Rows that leave them out get false.
  const struct {
    const Clase* clase;
    const char* campo;
    bool limitado;
    bool ceroAdmitido = false;
    bool espesor = false;
  } casos[] = {
      {&Vidrio::clase(), "FACTORSOLAR", true},
      {&Vidrio::clase(), "UVIDRIO", true},
      {&Marco::clase(), "ABSORTIVIDAD", true},
      {&Marco::clase(), "UMARCO", true},
      {&ProductoLanor::clase(), "DENSIDAD", true},
      {&ProductoLanor::clase(), "CONDUCTIVIDAD", true},
      {&ProductoLanor::clase(), "ESPESOR", true, false, true},
      {&Material::clase(), "espesor", true, false, true},
      {&Material::clase(), "conductividad", true},
      {&Material::clase(), "densidad", true, true},
      {&Material::clase(), "calorEspecifico", true},
      {&Material::clase(), "factorDifusionVaporAgua", true},
      {&Compone::clase(), "espesor", true, false, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.clase->nombre() + "." + caso.campo);
    const auto registro = caso.clase->crearObjeto();
    pruebas::rellenarObligatorios(*registro);
    for (const double x : {0.0, -0.5, 0.5e-6}) {
      registro->asignar(caso.campo, x);
      // For conductividad 0.0 and -0.5 fail and 0.5e-6 passes; for densidad just -0.5 fails; for a
      // thickness all three fail, the last because half a micrometre is below its minimum. The
      // expected list is the field's own name and nothing else, since the rest of the record is
      // valid.
      const bool falla = caso.limitado && !(x == 0.0 && caso.ceroAdmitido) && (x <= 0.0 || caso.espesor);
      EXPECT_EQ(pruebas::camposConErrores(*registro), falla ? std::vector<std::string>{caso.campo} : std::vector<std::string>{})
          << x;
    }
    // One micrometre must pass for thicknesses too, so their minimum is inclusive. The assignment
    // also replaces the last refused value, which leaves the whole record valid.
    registro->asignar(caso.campo, 1e-6);
    EXPECT_TRUE(registro->esCorrecto());
  }
}

// The catalogue gives transmittance and mass as texts; they are kept as given, with no numeric limit on
// the record (the load holds them to a known element's ranges).
TEST_F(Catalogo, CerramientoBDGuardaSusNumerosComoTexto) {
  // A decimal comma, a negative number and zero pass alike, because the fields hold text and are
  // not parsed when the record is checked.
  for (const char* texto : {"0,45", "-1.2", "0", "250"}) {
    auto cerramiento = nuevo<CerramientoBD>();
    cerramiento->nombre = "Fachada ladrillo";
    cerramiento->transmitanciaTermica = texto;
    cerramiento->peso = texto;
    EXPECT_TRUE(cerramiento->esCorrecto()) << texto;
    EXPECT_EQ(cerramiento->transmitanciaTermica, Valor(texto));
    EXPECT_TRUE(cerramiento->peso.esTexto());
  }
  auto cerramiento = nuevo<CerramientoBD>();
  cerramiento->nombre = "Fachada ladrillo";
  // The same quantity as a number is an error, as the field takes text. peso is text here, so a
  // single field is reported.
  cerramiento->transmitanciaTermica = 0.45;
  cerramiento->peso = "250";
  EXPECT_EQ(pruebas::camposConErrores(*cerramiento), std::vector<std::string>{"transmitanciaTermica"});
}

// Follows the link between a material and its group from both ends: the test sets grupo on the
// material, and the group's list has to follow when a material is added, moved or deleted.
TEST_F(Catalogo, MaterialesDeUnGrupo) {
  const auto ladrillos = nuevo<GrupoMaterial>();
  const auto aislantes = nuevo<GrupoMaterial>();
  const auto perforado = nuevo<Material>();
  const auto macizo = nuevo<Material>();
  // Before a first material points at the group, it has no such inverse.
  EXPECT_FALSE(ladrillos->tieneInverso("materiales"));

  // One link is set through the member and the other by field name; both have to reach the same
  // list, in the order they were made.
  perforado->grupo = ladrillos;
  macizo->asignar("grupo", Valor(ladrillos));
  EXPECT_EQ(ladrillos->inversos<Material>("materiales"), (std::vector<std::shared_ptr<Material>>{perforado, macizo}));
  EXPECT_EQ(macizo->grupo.get(), ladrillos);
  EXPECT_EQ(perforado->valor("grupo"), Valor(ladrillos));

  // Moving a material takes it out of the old group's list and puts it in the new one, so it is
  // never listed under two groups.
  macizo->grupo = aislantes;
  EXPECT_EQ(ladrillos->inversos<Material>("materiales"), std::vector<std::shared_ptr<Material>>{perforado});
  EXPECT_EQ(aislantes->inversos<Material>("materiales"), std::vector<std::shared_ptr<Material>>{macizo});

  // perforado was the last one left in ladrillos, so its deletion empties the list, though the
  // shared_ptr still keeps the object alive.
  perforado->delete_();
  EXPECT_TRUE(ladrillos->inversos("materiales").empty());
  // Only a material group can be a material's group.
  EXPECT_THROW(macizo->asignar("grupo", Valor(nuevo<GrupoVidrio>())), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
