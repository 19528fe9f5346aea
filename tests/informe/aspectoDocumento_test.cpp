/*
 * Checks that the report's fonts are registered from the expected files, that a missing file leads
 * to a fall-back or to a refusal naming it, and that the report's styles can be laid out with the
 * result. A test builds temporary folders of font links, hands them to aspectoDocumento::fuentes,
 * then asks the registry which file a face came from and which face a family resolves to. The
 * registry outlives a single test, so olvidarFuentes clears it before another set of folders is
 * tried.
 */
#include "informe/aspectoDocumento.h"

#include <gtest/gtest.h>

#include <set>

#include "informe/funcionesPDF.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Parrafo.h"
#include "maquetacion/ayudaMaquetacion.h"

namespace fs = std::filesystem;
using maquetacion::archivoFuente;
using maquetacion::estaRegistrada;
using maquetacion::resolverFuente;

namespace {

// A package "Fonts" folder and a host font folder with every report file but those left out.
struct CarpetasPrueba {
  // Has to stay above carpetas, whose paths are built from it: members are initialised in the
  // order declared.
  fs::path raiz = pruebasMaquetacion::carpetaTemporal();
  aspectoDocumento::CarpetasFuentes carpetas{raiz / "Fonts", {raiz / "sistema"}};

  explicit CarpetasPrueba(const std::set<std::string>& faltan) {
    const fs::path carlito = ORVEL_FUENTES_CARLITO, liberation = ORVEL_FUENTES_LIBERATION, dejavu = ORVEL_FUENTES_DEJAVU;
    // Left is the name the report looks for, right the font that plays its part. ARIAL.ttf and
    // arial.ttf are separate links in one folder, which takes a file system that tells letter case
    // apart.
    const std::vector<std::pair<fs::path, fs::path>> archivos{
        {"calibriFont/Calibri Regular.ttf", carlito / "Carlito-Regular.ttf"},
        {"calibriFont/Calibri Bold.ttf", carlito / "Carlito-Bold.ttf"},
        {"calibriFont/Calibri Italic.ttf", carlito / "Carlito-Italic.ttf"},
        {"calibriFont/Calibri Bold Italic.ttf", carlito / "Carlito-BoldItalic.ttf"},
        {"arialFont/ARIAL.ttf", liberation / "LiberationSans-Regular.ttf"},
        {"arialFont/ArialBD.ttf", liberation / "LiberationSans-Bold.ttf"},
        {"arialFont/ARIALI.ttf", liberation / "LiberationSans-Italic.ttf"},
        {"arialFont/ARIALNBI.ttf", liberation / "LiberationSans-BoldItalic.ttf"},
        {"Verdana.ttf", dejavu / "DejaVuSans.ttf"},
        {"Verdanab.ttf", dejavu / "DejaVuSans-Bold.ttf"},
        {"Verdanai.ttf", dejavu / "DejaVuSans-Oblique.ttf"},
        {"Verdanaz.ttf", dejavu / "DejaVuSans-BoldOblique.ttf"},
        {"ARIAL.ttf", liberation / "LiberationSans-Regular.ttf"},
        {"ARIALBD.ttf", liberation / "LiberationSans-Bold.ttf"},
        {"arial.ttf", liberation / "LiberationSans-Regular.ttf"},
        {"ArialBD.ttf", liberation / "LiberationSans-Bold.ttf"},
    };
    fs::create_directories(carpetas.paquete / "calibriFont");
    fs::create_directories(carpetas.paquete / "arialFont");
    fs::create_directories(carpetas.sistema[0]);
    for (const auto& [nombre, origen] : archivos) {
      // Matched by exact text, folder and letter case included: leaving out "ARIAL.ttf" drops that
      // host link but keeps "arial.ttf" and "arialFont/ARIAL.ttf".
      if (faltan.count(nombre.string())) continue;
      // A name with a folder part goes to the package, a bare one to the host folder.
      const fs::path destino = (nombre.has_parent_path() ? carpetas.paquete : carpetas.sistema[0]) / nombre;
      fs::create_symlink(origen, destino);
    }
  }
  fs::path paquete(const char* n) const { return carpetas.paquete / n; }
  fs::path sistema(const char* n) const { return carpetas.sistema[0] / n; }
};

class Fuentes : public testing::Test {
protected:
  void SetUp() override { maquetacion::olvidarFuentes(); }
  void TearDown() override { maquetacion::olvidarFuentes(); }
};

TEST_F(Fuentes, TodosLosArchivos) {
  CarpetasPrueba c({});
  aspectoDocumento::fuentes(c.carpetas);
  // Both folders hold a regular and a bold Arial, and with nothing missing the host's copies win.
  // The italic faces come from the package, the only place that has them.
  EXPECT_EQ(archivoFuente("Arial"), c.sistema("ARIAL.ttf"));
  EXPECT_EQ(archivoFuente("ArialBD"), c.sistema("ARIALBD.ttf"));
  EXPECT_EQ(archivoFuente("ArialI"), c.paquete("arialFont/ARIALI.ttf"));
  EXPECT_EQ(archivoFuente("ArialBDI"), c.paquete("arialFont/ARIALNBI.ttf"));
  EXPECT_EQ(archivoFuente("VerdanaBK"), c.sistema("Verdanaz.ttf"));
  EXPECT_EQ(resolverFuente("Verdana", true, true), "VerdanaBK");
  EXPECT_EQ(resolverFuente("Arial", true, false), "ArialBD");
  EXPECT_EQ(resolverFuente("Calibri", true, false), "CalibriB");
  // A second report registers everything again, and keeps the first one's pango context.
  maquetacion::detalle::contexto();
  // contexto() has just run, so a context already exists; if the second registration dropped it,
  // the next contexto() call would raise this count.
  const std::size_t contextos = maquetacion::detalle::contextosHechos();
  EXPECT_NO_THROW(aspectoDocumento::fuentes(c.carpetas));
  maquetacion::detalle::contexto();
  EXPECT_EQ(maquetacion::detalle::contextosHechos(), contextos);
}

TEST_F(Fuentes, AlternativasPorGrupo) {
  {
    SCOPED_TRACE("sin Verdana.ttf");
    // SetUp runs once for the whole test, so a block clears the faces left by the one before.
    maquetacion::olvidarFuentes();
    CarpetasPrueba c({"Verdana.ttf"});
    aspectoDocumento::fuentes(c.carpetas);
    EXPECT_EQ(archivoFuente("Verdana"), c.sistema("arial.ttf"));
    // Losing Verdana.ttf moves Arial as well: its regular and bold now come from the package,
    // although the host's ARIAL.ttf and ARIALBD.ttf are still there.
    EXPECT_EQ(archivoFuente("Arial"), c.paquete("arialFont/ARIAL.ttf"));
    EXPECT_EQ(archivoFuente("ArialBD"), c.paquete("arialFont/ArialBD.ttf"));
  }
  {
    SCOPED_TRACE("sin Verdanaz.ttf");
    maquetacion::olvidarFuentes();
    CarpetasPrueba c({"Verdanaz.ttf"});
    aspectoDocumento::fuentes(c.carpetas);
    // A plain bold file stands in for the bold italic, and the face keeps its name, so styles that
    // ask for VerdanaBK need no change.
    EXPECT_EQ(archivoFuente("VerdanaBK"), c.sistema("ArialBD.ttf"));
    EXPECT_EQ(resolverFuente("Verdana", true, true), "VerdanaBK");
  }
  {
    SCOPED_TRACE("sin Verdanab.ttf: la alternativa corregida ArialBD.ttf");
    maquetacion::olvidarFuentes();
    CarpetasPrueba c({"Verdanab.ttf"});
    aspectoDocumento::fuentes(c.carpetas);
    EXPECT_EQ(archivoFuente("VerdanaB"), c.sistema("ArialBD.ttf"));
  }
}

TEST_F(Fuentes, AlternativaFallidaOCaraNecesariaAusente) {
  // The refusal names the face and the file it lacks.
  struct Caso {
    // The second case leaves Verdana.ttf in place, yet the refusal is for Verdana and arial.ttf:
    // the files lost elsewhere send Verdana to its fall-back, which is gone too. The third keeps
    // arial.ttf, so it gets past Verdana and stops at Calibri.
    std::set<std::string> faltan;
    const char* nombrada;
    const char* archivo;  // the end of the file named
    // Verdana is registered before Calibri, and Calibri before Arial. A refusal stops the run but
    // undoes nothing: without Calibri Regular, the Verdana faces stay while CalibriB and Arial are
    // absent.
    std::vector<const char*> registradas, ausentes;
  } casos[] = {
      // A bare name is found in any letter case, so both spellings go.
      {{"Verdanab.ttf", "ArialBD.ttf", "ARIALBD.ttf"}, "VerdanaB", "ArialBD.ttf", {"Verdana"}, {"VerdanaB", "VerdanaK", "VerdanaBK"}},
      {{"calibriFont/Calibri Regular.ttf", "arial.ttf", "ARIAL.ttf"}, "Verdana", "arial.ttf", {}, {"Verdana", "VerdanaB"}},
      {{"calibriFont/Calibri Regular.ttf"}, "Calibri", "calibriFont/Calibri Regular.ttf", {"Verdana", "VerdanaBK"}, {"CalibriB", "Arial"}},
      {{"arialFont/ARIALI.ttf"}, "ArialI", "arialFont/ARIALI.ttf", {"Calibri", "CalibriBK", "Verdana"}, {"ArialI"}},
  };
  for (const auto& c : casos) {
    maquetacion::olvidarFuentes();
    CarpetasPrueba carpetas(c.faltan);
    try {
      aspectoDocumento::fuentes(carpetas.carpetas);
      ADD_FAILURE() << *c.faltan.begin();
    } catch (const externos::FuenteAusente& e) {
      const std::string mensaje = e.what();
      const std::string inicio = std::string("Falta la fuente del informe «") + c.nombrada + "»: no se encuentra el archivo de fuente «";
      // Searching backwards from position 0 can match only at the start, so 0 means the message
      // begins with inicio. The folder depends on the temporary root, so after that just the end
      // is compared.
      EXPECT_EQ(mensaje.rfind(inicio, 0), 0u) << mensaje;
      EXPECT_TRUE(mensaje.ends_with(std::string(c.archivo) + "»")) << mensaje;
    }
    for (const char* n : c.registradas) EXPECT_TRUE(estaRegistrada(n)) << n;
    for (const char* n : c.ausentes) EXPECT_FALSE(estaRegistrada(n)) << n;
  }
  // The "Verdana" family is declared only when every fall-back succeeded.
  EXPECT_EQ(resolverFuente("Verdana", true, false), "VerdanaB");
  maquetacion::olvidarFuentes();
  CarpetasPrueba c({"Verdanab.ttf", "ArialBD.ttf", "ARIALBD.ttf"});
  EXPECT_THROW(aspectoDocumento::fuentes(c.carpetas), externos::FuenteAusente);
  // With the family undeclared, the name comes back as given, even though bold was asked for.
  EXPECT_EQ(resolverFuente("Verdana", true, false), "Verdana");
}

TEST(EstilosInforme, CadaEstiloSeMaquetaConLasFuentesDelInforme) {
  maquetacion::olvidarFuentes();
  CarpetasPrueba c({});
  aspectoDocumento::fuentes(c.carpetas);
  using namespace aspectoDocumento;
  for (const auto* e : {&calibriPie, &calibriDatosTablas, &calibriDatosTablasLEFT, &calibriDatosTablasB,
                        &arialTituloCabecera, &calibriNegro, &calibriNegroSubHeader, &arialNegritaTitulos,
                        &arialNegritaSubTitulos, &arialSubHeader, &arialSubHeader2, &arialSubHeaderB,
                        &arialSubHeaderB2, &arialSubHeaderB2LEFT, &subtitulosNivelB, &arialTableHeader,
                        &calibriTableHeaderLEFTB, &arialHeaderB, &arialHeaderB2, &arialHeaderB2LEFT, &calibriNormal,
                        &calibriNormalRIGHT, &calibriNormalGrande, &tableAnalisis, &tableNormalDatapnEspaciadoLEFT}) {
    EXPECT_EQ(e->name, "normal");
    EXPECT_EQ(e->textColor, colorTextoNegro);
    // The mixed text has regular, bold and italic runs, so layout goes beyond the one face the
    // style names.
    maquetacion::Parrafo p("Edificio <b>de</b> <i>prueba</i>", *e);
    EXPECT_GT(p.wrap(200, 100).alto, 0.0) << e->fontName;
  }
  EXPECT_EQ(subtitulosNivelB.leftIndent, 70.0);
  EXPECT_EQ(calibriPie.alignment, maquetacion::TA_JUSTIFY);
  // Every table style is accepted by a table of the size it styles.
  for (const auto* estilo : {&tablaCabecera, &tablaCabecera2, &tablaPie, &tablaNiveles, &tablaIdEdificioData,
                             &tablaIdEdificioImg, &tablaReduccionDemandaEnergetica, &tablaReduccionConsumoEnergiaFinal,
                             &tablaCerramientosAnalisisTecnico, &tablaPuentesTermicosAnalisisTecnico,
                             &tablaMedidasReduccionConsumoEnergiaPrimariaNoRenovable,
                             &estiloTablaDescripcionDeLasMedidasTipoIntervencion, &tablaDescripcionDeLasMedias,
                             &tablaUsoEnergiasRenovables, &tablaCertificacionEficienciaEnergeticaEdificio,
                             &tablaPresupuestoEstimadoDeLasMediasYEficienciaEnergetica,
                             &tablaCalificacionEnergeticaEdificioObjeto, &calificacionesEnergeticasEdificioCabecera,
                             &pieCalificacionesEnergeticasObjeto, &tablaResumenDatosEdificio})
    EXPECT_NO_THROW(maquetacion::Tabla(std::vector<std::vector<maquetacion::ContenidoCelda>>(
                                           6, std::vector<maquetacion::ContenidoCelda>(11, "")),
                                       {}, {}, *estilo));
}

}  // namespace
