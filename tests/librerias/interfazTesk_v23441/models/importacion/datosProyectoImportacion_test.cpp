// The import's entry and its first steps: the project's fields, the four records and the pictures,
// all or nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

#include "comun/imagenes.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;
using importacion::ErrorImportacion;
using pruebas::ParQuil;

using ImportacionDatosProyecto = pruebas::ProyectoImportacion;

// Imports the unmodified pair and checks the result field by field. The project's own fields are
// read from the model, while each of the four records is reached by following its inverse relation
// back from the project.
TEST_F(ImportacionDatosProyecto, CamposDelProyectoYRegistros) {
  const auto avisos = ParQuil().importar(*proyecto);
  EXPECT_TRUE(avisos.empty());
  // Reads through a const reference, so the checks cannot alter the model they inspect.
  const auto p = camposDe(std::as_const(*proyecto));
  const modelosBase::Model& modelo = comoModelo(*proyecto);
  EXPECT_EQ(p.programa, Valor("Residencial"));
  EXPECT_EQ(p.localidad, Valor("Laguna"));  // the building's, ahead of the client's
  EXPECT_EQ(p.provincia, Valor("Valladolid"));
  EXPECT_EQ(p.HE1, Valor("D2"));
  EXPECT_EQ(p.HE4, Valor("II"));
  EXPECT_EQ(p.tipoEdificio, Valor("Unifamiliar"));
  // Comparing repr pins the exact kind of value: u'' is empty text, which the next test tells
  // apart from None.
  EXPECT_EQ(p.perfilDeUso.repr(), "u''");
  // The type is checked as well as the value, because numeric fields must arrive as floats. The
  // storey count is written as 2 in the XML and still has to be a float here.
  EXPECT_TRUE(p.superficie.esFlotante());
  EXPECT_EQ(p.superficie, Valor(120.5));
  EXPECT_EQ(p.alturaMediaLibre, Valor(2.7));
  EXPECT_TRUE(p.numeroPlantas.esFlotante());
  EXPECT_EQ(p.consumoDiarioACS, Valor(112.0));
  EXPECT_EQ(p.ventilacion, Valor(0.63));

  const auto admin = modelo.inversoUnico<DatosAdministrativos>("datosAdministrativos");
  EXPECT_EQ(admin->nombre, Valor("Casa"));
  EXPECT_EQ(admin->direccion, Valor("Calle 1"));
  EXPECT_EQ(admin->codigoPostal, Valor("47001"));
  EXPECT_EQ(admin->listadoReferenciasCatastrales.repr(), "[u'1234567VL']");
  const auto cliente = modelo.inversoUnico<DatosCliente>("datosCliente");
  EXPECT_EQ(cliente->nombre, Valor("Ana"));
  EXPECT_EQ(cliente->provincia, Valor("Madrid"));
  EXPECT_EQ(cliente->email, Valor("ana@x.es"));
  const auto certificador = modelo.inversoUnico<DatosCertificador>("datosCertificador");
  EXPECT_EQ(certificador->nombre, Valor("Luis"));
  EXPECT_EQ(certificador->codigoPostal, Valor("47002"));
  EXPECT_EQ(certificador->cif, Valor("B1"));
  EXPECT_EQ(certificador->nif, Valor(""));
  EXPECT_EQ(certificador->titulacion, Valor("Arquitecto"));
  const auto generales = modelo.inversoUnico<DatosGenerales>("datosGenerales");
  EXPECT_EQ(generales->normativaVigente, Valor("NBE-CT-79"));
  // The year stays text, unlike the numeric fields above.
  EXPECT_EQ(generales->anyoConstruccion, Valor("1975"));
}

// Each case edits the XML, imports it and looks at one field. Together they fix the difference
// between absent, blank and None content, which is not the same for all fields.
TEST_F(ImportacionDatosProyecto, TextosDeLosCamposOpcionales) {
  struct Caso {
    const char* nombre;
    // Pairs of text to find and its replacement, applied in order to the same pair of documents.
    std::vector<std::pair<std::string, std::string>> cambios;
    const char* campo;
    std::string repr;
  };
  // A lone newline counts as empty, so numeroPlantas becomes u'', while " 3 " is trimmed to 3.0.
  // HE1 and HE4 instead keep what the model already had. For the province, an empty State gives
  // None, but a missing one falls back to the client's Madrid. In the Space case the building's
  // Area is removed and a zone's 5 put in, so a search that went too deep would show 5.0 instead
  // of u''.
  const Caso casos[] = {
      {"número entre blancos", {{"<NumberOfStories>2<", "<NumberOfStories> 3 <"}}, "numeroPlantas", "3.0"},
      {"salto de línea", {{"<NumberOfStories>2<", "<NumberOfStories>\n<"}}, "numeroPlantas", "u''"},
      {"vacío", {{"<NumberOfStories>2</NumberOfStories>", "<NumberOfStories/>"}}, "numeroPlantas", "u''"},
      {"ausente", {{"<NumberOfStories>2</NumberOfStories>", ""}}, "numeroPlantas", "u''"},
      {"sin valor", {{"<NumberOfStories>2<", "<NumberOfStories>None<"}}, "numeroPlantas", "None"},
      {"HE1 ausente se queda", {{"<HE1ClimaticZone>D2</HE1ClimaticZone>", ""}}, "HE1", "u'C1'"},
      {"HE4 salto se queda", {{"<HE4ClimaticZone>II<", "<HE4ClimaticZone>\n<"}}, "HE4", "u'V'"},
      {"tipología ausente", {{"<Tipology>Unifamiliar</Tipology>", ""}}, "tipoEdificio", "u''"},
      {"área de un Space no", {{"<Area>120.5</Area>\n@SPACES@", "<Space id='a'><Name>a</Name><Area>5</Area></Space>"}},
       "superficie", "u''"},
      {"provincia sin texto", {{"<City>Laguna</City><State>Valladolid</State>", "<City>Laguna</City><State/>"}}, "provincia", "None"},
      {"sólo la del cliente", {{"<City>Laguna</City><State>Valladolid</State>", "<City>Laguna</City>"}}, "provincia", "u'Madrid'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Set again on every pass because the cases share one project. C1 and V differ from the XML's
    // D2 and II, so a kept value cannot be mistaken for an imported one.
    camposDe(*proyecto).HE1 = Valor("C1");
    camposDe(*proyecto).HE4 = Valor("V");
    ParQuil par;
    for (const auto& [antes, despues] : c.cambios) par.cambia(antes, despues);
    par.importar(*proyecto);
    EXPECT_EQ(comoModelo(*proyecto).valor(c.campo).repr(), c.repr);
  }
}

// Every case must be refused with an error that names the right place, and must leave the model
// exactly as it was, however late in the import the fault turns up.
TEST_F(ImportacionDatosProyecto, UnFalloDejaElModeloComoEstaba) {
  struct Caso {
    const char* nombre;
    // parte is the search path the error must report; it is empty where the element was found but
    // its value refused.
    std::string antes, despues, parte;
    std::string elemento = "";  // the element the error names, when the test looks at it
  };
  // Changing the default namespace leaves Building present but out of reach of g:Building. A
  // newline followed by blanks fails, whereas the lone newline of the previous test is accepted.
  // In the zone case z1 is complete and only z2 lacks its area. The last case closes Campus, adds
  // the Construction the surface refers to and reopens Campus, so the document stays well formed
  // and only the geometry is missing.
  const Caso casos[] = {
      {"sin programa", "<ProgramType>Residencial</ProgramType>", "", ".//d:ProgramType"},
      // The use picks the rating scale: an empty or unknown one is refused where it is read.
      {"programa sin texto", "<ProgramType>Residencial</ProgramType>", "<ProgramType/>", "", "ProgramType"},
      {"programa desconocido", "<ProgramType>Residencial<", "<ProgramType>Oficinas<", "", "ProgramType"},
      {"sin Building", "<Building id='Building1'>", "<Building xmlns='urn:otro' id='Building1'>", ".//g:Building"},
      {"número con coma", "<AirChangesPerHou>0.63<", "<AirChangesPerHou>0,63<", ".//d:AirChangesPerHou"},
      {"infinito", "<DHWDailyDemand>112<", "<DHWDailyDemand>inf<", ".//d:DHWDailyDemand"},
      {"salto y blancos", "<NumberOfStories>2<", "<NumberOfStories>\n  <", ".//d:NumberOfStories"},
      {"cliente incompleto", "<e-mail>ana@x.es</e-mail>", "", "d:e-mail"},
      {"sin titulación", "<QualifyingDegree>Arquitecto</QualifyingDegree>", "", ".//d:QualifyingDegree"},
      {"sin año", "<ConstructionYear>1975</ConstructionYear>", "", ".//d:ConstructionYear"},
      {"zona sin área", "@SPACES@", "<Space id='z1'><Name>a</Name><Area>3</Area></Space><Space id='z2'><Name>b</Name></Space>",
       "g:Area"},
      {"superficie sin geometría", "@SURFACES@",
       "<Surface surfaceType='ExteriorWall' constructionIdRef='FachadaExteriorDefecto_1'><Name>m</Name></Surface>"
       "</Campus><Construction id='FachadaExteriorDefecto_1'/><Campus>",
       "g:RectangularGeometry"},
  };
  // These starting values differ from the XML's D2, 120.5 and Ana, so a partial write would show
  // up in the state comparison.
  camposDe(*proyecto).HE1 = Valor("C1");
  camposDe(*proyecto).superficie = Valor(99.0);
  comoModelo(*proyecto).inversoUnico<DatosCliente>("datosCliente")->nombre = Valor("Antes");
  // Taken once, before the loop, so a change leaked by one case also fails the cases after it.
  const auto antes = pruebas::estadoDelModelo(*proyecto);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      ParQuil().cambia(c.antes, c.despues).importar(*proyecto);
      // Does not stop the test, so the state is still compared and the remaining cases run.
      ADD_FAILURE() << "se ha importado";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().parte, c.parte) << e.what();
      if (!c.elemento.empty()) {
        EXPECT_EQ(e.lugar().elemento, c.elemento) << e.what();
        EXPECT_GT(e.lugar().linea, 0) << e.what();
      }
    }
    EXPECT_EQ(pruebas::estadoDelModelo(*proyecto), antes);
  }
}

// A folder unique to the process, removed at the end.
class CarpetaTemporal {
public:
  // Clears anything left by an earlier process with the same id, then creates the root and its
  // source subfolder in one call.
  CarpetaTemporal() {
    ruta_ = fs::path(::testing::TempDir()) / ("importacion_" + std::to_string(::getpid()));
    fs::remove_all(ruta_);
    fs::create_directories(ruta_ / "source");
  }
  // Removes symbolic links themselves without following them.
  ~CarpetaTemporal() { fs::remove_all(ruta_); }
  const fs::path& ruta() const { return ruta_; }
  // Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
  // closed before the call returns. The parent folder must already exist.
  void escribe(const fs::path& relativa, const std::string& datos) const {
    std::ofstream(ruta_ / relativa, std::ios::binary) << datos;
  }

private:
  fs::path ruta_;
};

TEST_F(ImportacionDatosProyecto, ImagenesSoloDentroDeSuCarpeta) {
  const CarpetaTemporal carpeta;
  // The eight-byte PNG signature plus the seven characters of "-datos-" make the 15 bytes.
  const std::string png("\x89PNG\r\n\x1a\n-datos-", 15);
  carpeta.escribe("source/plano.png", png);
  carpeta.escribe("source/nota.txt", "texto");
  carpeta.escribe("fuera.png", png);
  // The link sits inside the folder but its target is a valid image outside it, so only the
  // target's location can explain a refusal.
  fs::create_symlink(carpeta.ruta() / "fuera.png", carpeta.ruta() / "source" / "enlace.png");
  fs::create_directories(carpeta.ruta() / "source" / "sub");
  // Fetched once and reused after every import, which relies on the import writing into this same
  // record.
  const auto generales = comoModelo(*proyecto).inversoUnico<DatosGenerales>("datosGenerales");

  carpetaDeImagenes((carpeta.ruta() / "source").string());
  ParQuil().cambia("<LocationImage/>", "<LocationImage>plano.png</LocationImage>").importar(*proyecto);
  // The field holds the whole file encoded as base64, not its name.
  EXPECT_EQ(generales->plano, Valor(comun::codificarBase64(png)));

  struct Caso {
    std::string nombre;
    bool falla;
  };
  // Covers climbing out, an absolute path, a link, a file that is not an image, a directory and a
  // missing file. The last name leads back to the plano.png accepted above and is still refused,
  // so ending up inside the folder is not enough.
  const Caso casos[] = {
      {"../fuera.png", true}, {(carpeta.ruta() / "fuera.png").string(), true}, {"enlace.png", true},
      {"nota.txt", true},     {"sub", true},                                   {"falta.png", true},
      {"sub/../plano.png", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A marker that shows whether a refused import touched the picture.
    generales->imagen = Valor("antes");
    try {
      ParQuil().cambia("<BuildingImage/>", "<BuildingImage>" + c.nombre + "</BuildingImage>").importar(*proyecto);
      EXPECT_FALSE(c.falla);
    } catch (const ErrorImportacion& e) {
      EXPECT_TRUE(c.falla) << e.what();
      EXPECT_EQ(e.lugar().elemento, "BuildingImage");
    }
    EXPECT_EQ(generales->imagen, Valor("antes"));
  }
  // Without a folder nothing is read.
  for (const Valor& sinCarpeta : {Valor(""), Valor((carpeta.ruta() / "no").string())}) {
    carpetaDeImagenes(sinCarpeta);
    // The same name was refused above while a folder was set. Here the import must finish without
    // throwing and leave the marker from the loop in place.
    ParQuil().cambia("<BuildingImage/>", "<BuildingImage>../fuera.png</BuildingImage>").importar(*proyecto);
    EXPECT_EQ(generales->imagen, Valor("antes"));
  }
}

}  // namespace
}  // namespace interfazTesk
