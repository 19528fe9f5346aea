// The eighteen sheet kinds: catalogue row, descriptor chain and documents of a new sheet.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"
#include "librerias/interfazTesk_v23441/caes/FichaEnvolvente.h"
#include "librerias/interfazTesk_v23441/caes/FichaHuecos.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/FichaRehabilitacionProfunda.h"
#include "librerias/interfazTesk_v23441/caes/FichaSolarTermica.h"
#include "librerias/interfazTesk_v23441/caes/models.h"

namespace interfazTesk::caes {
namespace {

using comun::Valor;
using Fabrica = std::function<std::shared_ptr<Ficha>()>;

// Pins down what a newly created sheet of each kind looks like before it belongs to an action. A
// table pairs each class with a factory and the expected code, name, duration, parent class and
// document list, and one loop creates and compares them. Further tests cover the flags of the
// documents, what happens when the list is requested again, and the lighting sheet's hours by
// activity. Each test calls cargar() before it creates a sheet.
template <class T>
Fabrica de() {
  return [] { return Ficha::crear<T>(); };
}

// Collects the names in the order the documents were attached, so comparing the result checks
// order and repeats as well as content.
std::vector<std::string> nombresDocumentos(const Ficha& f) {
  std::vector<std::string> r;
  for (const auto& d : f.inversos<Documento>("documentos")) r.push_back(d->nombre.texto());
  return r;
}

// The seven documents that each kind starts with, in order. The texts are compared whole, so a
// change of wording in the sheets has to be made here too.
const std::vector<std::string> kDocumentosComunes{
    "Declaración responsable",
    "Convenio CAE",
    "Ficha ahorros energéticos",
    "Certificado de eficiencia energética_Estado final",
    "Facturas justificativas de la inversión realizada",
    "Informe fotográfico",
    "Declaración responsable referida a la solicitud ayudas públicas",
};

// Heat-pump sheets add two documents after the common seven. The list is copied first, so the
// shared constant stays as it is.
std::vector<std::string> documentosBombaDeCalor() {
  auto r = kDocumentosComunes;
  r.push_back("Certificado de instalación de la empresa instaladora");
  r.push_back("Copia de la comunicaicón de puesta en funcionamiento de la instalación térmica, no industrial.");
  return r;
}

TEST(CatalogoFichas, CadaClaseTieneSuFilaYSusDocumentos) {
  cargar();
  // One row per kind. The class name is repeated as text beside the factory because the
  // descriptor's own name is checked against it.
  const struct {
    const char* clase;
    Fabrica fabrica;
    const char* codigo;
    // Compared in full, not as a prefix, so even the run of spaces inside the RES060 name has to
    // match.
    std::string inicioNombre;
    double duracion;
    // The direct parent only. Longer chains come out of several rows: TER011 derives from TER010,
    // that from RES010, and that from Ficha.
    const char* base;
    // Picks which of the two document lists is expected; it is true for RES060 and TER100.
    bool bombaDeCalor;
  } casos[] = {
      {"Ficha_Res010_envolvente_reformaMas25", de<Ficha_Res010_envolvente_reformaMas25>(), "RES010",
       "Rehabilitación de la envolvente térmica de edificios de viviendas con superficie afectada mayor del 25%", 50.0,
       "Ficha", false},
      {"Ficha_Res011_envolvente_reformaMas25", de<Ficha_Res011_envolvente_reformaMas25>(), "RES011",
       "Rehabilitación de la envolvente térmica de edificios de viviendas con superficie afectada mayor del 25% "
       "(Canarias)",
       50.0, "Ficha_Res010_envolvente_reformaMas25", false},
      {"Ficha_Res020_envolvente_reformaMenos25", de<Ficha_Res020_envolvente_reformaMenos25>(), "RES020",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios de viviendas con superficie afectada "
       "inferior o igual al 25% de la envolvente térmica final",
       50.0, "Ficha", false},
      {"Ficha_Res021_envolvente_reformaMenos25", de<Ficha_Res021_envolvente_reformaMenos25>(), "RES021",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios de viviendas con superficie afectada "
       "inferior o igual al 25% de la envolvente térmica final (Canarias)",
       50.0, "Ficha_Res020_envolvente_reformaMenos25", false},
      {"Ficha_Res030_instalacion_solarTermica", de<Ficha_Res030_instalacion_solarTermica>(), "RES030",
       "Nueva implantación, sustitución o ampliación de instalación térmica en un edificio y piscina con tecnología "
       "solar térmica",
       15.0, "Ficha", false},
      {"Ficha_Res060_instalacion_bombaDeCalor", de<Ficha_Res060_instalacion_bombaDeCalor>(), "RES060",
       "Sustitución de caldera de combustión por una bomba de         calor tipo aire-aire, aire-agua, agua-agua o "
       "combinadas",
       15.0, "Ficha", true},
      {"Ficha_Res070_envolvente_renovacionHuecos", de<Ficha_Res070_envolvente_renovacionHuecos>(), "RES070",
       "Renovación o sustitución de ventanas en edificios de viviendas", 30.0, "Ficha", false},
      {"Ficha_Res071_envolvente_renovacionHuecos", de<Ficha_Res071_envolvente_renovacionHuecos>(), "RES071 ",
       "Renovación o sustitución de ventanas en edificios de viviendas (Canarias)", 30.0,
       "Ficha_Res070_envolvente_renovacionHuecos", false},
      {"Ficha_Res080_envolvente_rehabilitacionProfunda", de<Ficha_Res080_envolvente_rehabilitacionProfunda>(),
       "RES080", "Rehabilitación profunda de un edificio de viviendas", 30.0, "Ficha", false},
      {"Ficha_Ter010_envolvente_reformaMas25", de<Ficha_Ter010_envolvente_reformaMas25>(), "TER010",
       "Rehabilitación de la envolvente térmica de edificios terciarios existentes con superficie afectada mayor del "
       "25 %",
       50.0, "Ficha_Res010_envolvente_reformaMas25", false},
      {"Ficha_Ter011_envolvente_reformaMas25", de<Ficha_Ter011_envolvente_reformaMas25>(), "TER011",
       "Rehabilitación de la envolvente térmica de edificios terciarios existentes con superficie afectada mayor del "
       "25 % (Canarias)",
       50.0, "Ficha_Ter010_envolvente_reformaMas25", false},
      {"Ficha_Ter020_envolvente_reformaMenos25", de<Ficha_Ter020_envolvente_reformaMenos25>(), "TER020",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios terciarios con superficie afectada "
       "inferior o igual del 25 % de la envolvente térmica final",
       50.0, "Ficha_Res020_envolvente_reformaMenos25", false},
      {"Ficha_Ter021_envolvente_reformaMenos25", de<Ficha_Ter021_envolvente_reformaMenos25>(), "TER021",
       "Rehabilitación de la parte opaca de la envolvente térmica de edificios terciarios con superficie afectada "
       "inferior o igual del 25 % de la envolvente térmica final (Canarias)",
       50.0, "Ficha_Ter020_envolvente_reformaMenos25", false},
      {"Ficha_Ter030_instalacion_luminariasLED", de<Ficha_Ter030_instalacion_luminariasLED>(), "TER030",
       "Sustitución del sistema iluminación por sistema con fuentes luminosas y/o luminarias tipo LED", 10.0, "Ficha",
       false},
      {"Ficha_Ter060_envolvente_renovacionHuecos", de<Ficha_Ter060_envolvente_renovacionHuecos>(), "TER060",
       "Renovación o sustitución de ventanas en edificios terciarios existentes", 30.0,
       "Ficha_Res070_envolvente_renovacionHuecos", false},
      {"Ficha_Ter061_envolvente_renovacionHuecos", de<Ficha_Ter061_envolvente_renovacionHuecos>(), "TER061",
       "Renovación o sustitución de ventanas en edificios terciarios existentes (Canarias)", 30.0,
       "Ficha_Ter060_envolvente_renovacionHuecos", false},
      {"Ficha_Ter080_envolvente_rehabilitacionProfunda", de<Ficha_Ter080_envolvente_rehabilitacionProfunda>(),
       "TER080", "Rehabilitación profunda de un edificio existente del sector terciario.", 30.0,
       "Ficha_Res080_envolvente_rehabilitacionProfunda", false},
      {"Ficha_Ter100_instalacion_bombaDeCalor", de<Ficha_Ter100_instalacion_bombaDeCalor>(), "TER100",
       "Sustitución de caldera de combustión existente por bomba de calor de accionamiento eléctrico.", 30.0,
       "Ficha_Res060_instalacion_bombaDeCalor", true},
  };
  // Ties the table to the catalogue: a kind added there without a row here fails before the loop
  // starts. Comparing sizes does not show which kind is absent.
  ASSERT_EQ(std::size(casos), catalogoFichas().size());
  for (const auto& c : casos) {
    // Adds the class name to each failure message, since the rows share the same checks.
    SCOPED_TRACE(c.clase);
    const auto f = c.fabrica();
    EXPECT_EQ(f->nombreClase(), c.clase);
    // The first entry of bases() is taken as the parent, so the order of the descriptor's bases
    // matters.
    EXPECT_EQ(f->claseModelo().bases().front()->nombre(), c.base);
    EXPECT_EQ(f->codigo, Valor(c.codigo));
    EXPECT_EQ(f->nombre, Valor(c.inicioNombre));
    // The duration must be stored as a floating value, 50.0 and not 50. The check stops the test
    // on failure because the next line reads the number.
    ASSERT_TRUE(f->duracion.esFlotante());
    EXPECT_EQ(f->duracion.numero(), c.duracion);
    EXPECT_EQ(nombresDocumentos(*f), c.bombaDeCalor ? documentosBombaDeCalor() : kDocumentosComunes);
    // The shared fields keep their defaults; the sheet belongs to no action yet.
    EXPECT_EQ(f->preciokWh, Valor(0.0));
    EXPECT_EQ(f->ahorroEnergetico, Valor(0.0));
    EXPECT_EQ(f->version, Valor("0.0"));
    EXPECT_EQ(f->Fp, Valor(1.0));
    EXPECT_EQ(f->avisoProcesado, Valor(""));
    // Creation alone must not link the sheet to an action.
    EXPECT_FALSE(f->actuacion);
  }
}

TEST(CatalogoFichas, DocumentosMarcadosYListaRepetida) {
  cargar();
  const auto f = Ficha::crear<Ficha_Res060_instalacion_bombaDeCalor>();
  // Both arrays follow the position of the documents: seven common ones, then the two for heat
  // pumps. A document inserted in the middle shifts each flag after it.
  const bool genera[] = {true, true, true, true, false, false, true, false, false};
  const bool modifica[] = {true, true, false, true, true, true, true, true, true};
  const auto documentos = f->inversos<Documento>("documentos");
  // Stops the test if the count is not nine, since the loop uses the same index for the documents
  // and for the two arrays.
  ASSERT_EQ(documentos.size(), 9u);
  for (std::size_t i = 0; i < documentos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(documentos[i]->tipo, Valor("pdf"));
    EXPECT_EQ(documentos[i]->seGenera, Valor(genera[i]));
    EXPECT_EQ(documentos[i]->seModifica, Valor(modifica[i]));
    // The link must also work backwards, from the document to the very sheet that created it.
    EXPECT_EQ(documentos[i]->ficha.get(), f);
  }

  // Each further call appends a whole list.
  const auto r = Ficha::crear<Ficha_Res010_envolvente_reformaMas25>();
  const auto primeros = r->inversos<Documento>("documentos");
  r->getDocumentacion();
  const auto todos = r->inversos<Documento>("documentos");
  ASSERT_EQ(todos.size(), 14u);
  // Compares pointers, not texts: the first seven must be the same objects, neither replaced nor
  // moved by the second call.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(todos[i], primeros[i]);
  auto segunda = kDocumentosComunes;
  // The expected list is the common one twice in a row, which shows that repeated names are not
  // merged.
  segunda.insert(segunda.end(), kDocumentosComunes.begin(), kDocumentosComunes.end());
  EXPECT_EQ(nombresDocumentos(*r), segunda);
}

TEST(CatalogoFichas, LuminariasPorActividad) {
  cargar();
  const auto f = Ficha::crear<Ficha_Ter030_instalacion_luminariasLED>();
  // A new sheet already has an activity, so its dictionary can be read without choosing one.
  EXPECT_EQ(f->actividad, Valor("Oficinas"));
  // The yearly hours depend only on the activity's text, which has to match one of the known names
  // exactly.
  const struct {
    const char* actividad;
    int horas;
  } casos[] = {{"Oficinas", 2500}, {"Hospitales", 5000}, {"Edificios educativos", 2000},
               {"Industrias de fabricación", 4000}};
  for (const auto& c : casos) {
    // The same sheet is reused, so the hours must be looked up on each request and not fixed at
    // creation.
    f->actividad = Valor(c.actividad);
    const Valor d = f->get_dict_datos();
    EXPECT_EQ(d.dicc().en(Valor("tiempo_utilizacion")), Valor(c.horas)) << c.actividad;
    EXPECT_EQ(d.dicc().tamano(), 5u);
  }
  // The sheet has no action and no calculation behind it, so its justification is the two headings
  // with nothing under them.
  EXPECT_EQ(f->get_dict_datos().dicc().en(Valor("justificacion")),
            Valor("<br/><font size='12'><strong>SITUACIÓN DE PARTIDA<br/></strong></font><br/><br/><font "
                  "size='12'><strong>TRAS LA ACTUACIÓN<br/></strong></font>"));
  // An activity outside the table raises an error instead of falling back to some default number
  // of hours.
  f->actividad = Valor("Piscinas");
  EXPECT_THROW(f->get_dict_datos(), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::caes
