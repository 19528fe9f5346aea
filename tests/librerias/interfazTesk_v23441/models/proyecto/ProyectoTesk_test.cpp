// The project's operations on its bridge and the host: panels, file paths, the measure-file repair and
// the general part of the JSON dictionary.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "comun/archivos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/ProyectoJson.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/variableEntorno.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

// Each test gets a freshly reset host application and a new project. TearDown resets the host
// again and empties the model registries, because both outlive a single test and would carry
// panels and objects into the next one.
class ProyectoYHost : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    // The host is reset before the project is created, so the project starts beside a host without
    // leftovers from an earlier test.
    tesk::application().reiniciar();
    p = Proyecto::crear();
  }
  void TearDown() override {
    tesk::application().reiniciar();
    pruebas::vaciarRegistrosModelo();
  }
  // The fixture's members are destroyed after TearDown, so this pointer still holds the project
  // while the registries are being emptied.
  std::shared_ptr<Proyecto> p;
  tesk::pruebas::CarpetaTemporal carpeta;
};

TEST_F(ProyectoYHost, CerrarTodosLosPaneles) {
  auto& v = *tesk::application().main;
  v.mostrarPanelCalificacion();
  v.mostrarPanelMedidasMejora();
  v.mostrarPanelAnalisisEconomico();
  p->cerrarTodosLosPanelesEnAplicacionTesk();
  EXPECT_EQ(v.paneles.size(), 4u);
  std::vector<Valor> paginas;
  // The notebook records the calls made on it. Only the page removals are kept, in call order,
  // each by its page index.
  for (const auto& l : v.notebook1.registro().llamadas())
    if (l.metodo == "RemovePage") paginas.push_back(l.argumentos.at(0));
  // All three removals use index 4: once page 4 is gone the next page moves down into its place,
  // so the index must not advance. Pages 0 to 3 are the four that stay.
  EXPECT_EQ(paginas, (std::vector<Valor>{Valor(4), Valor(4), Valor(4)}));
  EXPECT_TRUE(v.botonMejoras11.IsEnabled());
  EXPECT_TRUE(v.botonEconomico11.IsEnabled());

  EXPECT_THROW(p->crearDatosEdificio(), comun::ErrorComplemento);  // a blank bridge has no version
  p->tesk->version = Valor("TESKv2.3 Residencial");
  p->crearDatosEdificio();
  EXPECT_EQ(p->tesk->datosEdificio->nombreClase(), "datosEdificio");
}

TEST_F(ProyectoYHost, RutasDeLosInformes) {
  // Without a project file the three paths differ: the file path is empty, a named report throws,
  // and the certification report falls back to a fixed name in the documents folder given by the
  // environment variable.
  EXPECT_EQ(p->rutaArchivo(), Valor(""));
  EXPECT_THROW(p->rutaInforme("X"), comun::ErrorComplemento);
  const tesk::pruebas::VariableEntorno documentos("TESK_DIRECTORIO_DOC", carpeta.ruta().string());
  EXPECT_EQ(p->rutaInformeCertificacion(), carpeta / "informeCalificacion.pdf");

  // Only the last extension is dropped, so casa.old.tesk keeps "casa.old". A report appends an
  // underscore and its name, and the underscore stays even when the name is empty; the
  // certification report appends nothing but .pdf.
  const struct {
    const char *archivo, *informe, *informeVacio, *certificacion;
  } casos[] = {
      {"/obras/casa.tesk", "/obras/casa_X.pdf", "/obras/casa_.pdf", "/obras/casa.pdf"},
      {"/obras/casa.old.tesk", "/obras/casa.old_X.pdf", "/obras/casa.old_.pdf", "/obras/casa.old.pdf"},
      {"/obras/casa", "/obras/casa_X.pdf", "/obras/casa_.pdf", "/obras/casa.pdf"},
      {"/casa.tesk", "/casa_X.pdf", "/casa_.pdf", "/casa.pdf"},
      // A bare or relative name lies in the current folder.
      {"casa.tesk", "./casa_X.pdf", "./casa_.pdf", "./casa.pdf"},
      {"obras/casa.tesk", "obras/casa_X.pdf", "obras/casa_.pdf", "obras/casa.pdf"},
  };
  for (const auto& c : casos) {
    p->tesk->filename = Valor(c.archivo);
    EXPECT_EQ(p->rutaInforme("X"), fs::path(c.informe)) << c.archivo;
    EXPECT_EQ(p->rutaInforme(), fs::path(c.informeVacio)) << c.archivo;
    EXPECT_EQ(p->rutaInformeCertificacion(), fs::path(c.certificacion)) << c.archivo;
  }
  // A name as long as the folder takes keeps its suffix, the name before it cut to fit.
  const std::size_t maximo = comun::bytesNombreMaximo("/obras");
  // The stored name has no extension and already fills the limit. "_X.pdf" takes 6 bytes and
  // ".pdf" takes 4, so with a limit of 255 the cut names would keep 249 and 251 letters, and both
  // results would again be 255 bytes long.
  p->tesk->filename = Valor("/obras/" + std::string(maximo, 'a'));
  EXPECT_EQ(p->rutaInforme("X"), fs::path("/obras/" + std::string(maximo - 6, 'a') + "_X.pdf"));
  EXPECT_EQ(p->rutaInformeCertificacion(), fs::path("/obras/" + std::string(maximo - 4, 'a') + ".pdf"));
}

TEST_F(ProyectoYHost, ReparaLaRutaDelArchivoDeUnaMedidaDeEdificioCompleto) {
  // An ofstream does not create missing folders, so the parent path has to exist before the file
  // is written.
  const auto crear = [&](const fs::path& ruta) {
    fs::create_directories(ruta.parent_path());
    std::ofstream(ruta) << "x";
  };
  const fs::path copia = carpeta / "Copia";
  p->tesk->filename = Valor((copia / "casa.tesk").string());
  const auto conjunto = [](const char* mejoras) {
    return tesk::mejoraEdificioCompleto({.nombre = Valor("Rehabilitación"), .mejoras = Valor(mejoras)});
  };
  // The stored path uses backslashes and a drive letter, so it has to be split at them whatever
  // the platform's own separator is. Its tails are then looked for under the project folder,
  // Copia.
  const char* guardada = "D:\\Obras\\2019\\Casa\\medidas\\m1.tesk";

  // Nothing found: unchanged. A folder of that name is not the file.
  Valor c = conjunto(guardada);
  // This folder stays for the rest of the test at Copia/medidas/m1.tesk, the shortest tail with a
  // folder in it, so the later searches must step over it too.
  fs::create_directories(copia / "medidas" / "m1.tesk");
  p->corrigeRutaDelArchivoDeLaMedidaDeMejora(c);
  EXPECT_EQ(tesk::atributo(c, "mejoras"), Valor(guardada));

  // The shortest tail that exists wins: Copia/Casa/medidas before Copia/2019/Casa/medidas.
  crear(copia / "2019" / "Casa" / "medidas" / "m1.tesk");
  crear(copia / "Casa" / "medidas" / "m1.tesk");
  // The earlier call left the stored path as it was, so the same set can be searched for again now
  // that files exist.
  p->corrigeRutaDelArchivoDeLaMedidaDeMejora(c);
  EXPECT_EQ(tesk::atributo(c, "mejoras"), Valor((copia / "Casa" / "medidas" / "m1.tesk").string()));

  // The project folder first, even when the stored file still exists.
  crear(copia / "m1.tesk");
  Valor d = conjunto((copia / "Casa" / "medidas" / "m1.tesk").string().c_str());
  p->corrigeRutaDelArchivoDeLaMedidaDeMejora(d);
  EXPECT_EQ(tesk::atributo(d, "mejoras"), Valor((copia / "m1.tesk").string()));

  // A single relative folder gives only the first candidate; a tail that climbs out is never tried.
  fs::remove(copia / "m1.tesk");
  // The file lies beside Copia, not inside it. Joined to the project folder, "../fuera/m2.tesk"
  // would reach it, so the unchanged paths below show that such a tail is rejected and not merely
  // missing.
  crear(carpeta / "fuera" / "m2.tesk");
  for (const char* ruta : {"medidas\\m2.tesk", "x/../../fuera/m2.tesk", "../fuera/m2.tesk"}) {
    Valor e = conjunto(ruta);
    p->corrigeRutaDelArchivoDeLaMedidaDeMejora(e);
    EXPECT_EQ(tesk::atributo(e, "mejoras"), Valor(ruta)) << ruta;
  }

  // A project without a file: nothing to look from.
  p->tesk->filename = Valor("");
  Valor f = conjunto(guardada);
  p->corrigeRutaDelArchivoDeLaMedidaDeMejora(f);
  EXPECT_EQ(tesk::atributo(f, "mejoras"), Valor(guardada));
}

TEST_F(ProyectoYHost, ParteGeneralDelDiccionarioJson) {
  const auto admin = p->inversoUnico<DatosAdministrativos>("datosAdministrativos");
  admin->nombre = Valor("Casa");
  admin->listadoReferenciasCatastrales = Valor::lista({Valor("A"), Valor("B")});
  p->programa = Valor("Residencial");
  p->superficie = Valor(120.0);
  // The first element of the bridge's general data is what comes out below as normativaVigente.
  p->tesk->datosGen.elementosLista()[0] = Valor("Anterior");
  const comun::Diccionario d = p->getDiccParaJson_datosGenerales();
  const char* claves[] = {"versionComplemento", "zonaHoraria", "modificado", "idReporte", "nombreEdificio",
                          "nuevoORehabilitacion", "usoEdificio", "tipoEdificio", "perfilUso", "direccion", "provincia",
                          "localidad", "codigoPostal", "anyoConstruccion", "superficie", "numeroPlantas",
                          "normativaVigente", "referenciaCatastral"};
  // The exact size together with the loop over the 18 names proves that no other key is present.
  ASSERT_EQ(d.tamano(), 18u);
  for (const char* c : claves) EXPECT_TRUE(d.contiene(Valor(c))) << c;
  EXPECT_EQ(d.en(Valor("versionComplemento")), Valor(""));
  // Called without arguments, the dictionary has an empty add-on version and describes a
  // rehabilitation; the call with true as second argument further down gives "Nuevo".
  EXPECT_EQ(d.en(Valor("nuevoORehabilitacion")), Valor("Rehabilitación"));
  EXPECT_TRUE(d.en(Valor("idReporte")).esNada());
  EXPECT_EQ(d.en(Valor("superficie")), Valor(120.0));
  EXPECT_EQ(d.en(Valor("normativaVigente")), Valor("Anterior"));
  EXPECT_EQ(d.en(Valor("referenciaCatastral")).repr(), "[u'A', u'B']");
  EXPECT_FALSE(d.en(Valor("zonaHoraria")).texto().empty());
  EXPECT_EQ(p->getDiccParaJson_datosGenerales(Valor("1.0"), true).en(Valor("nuevoORehabilitacion")), Valor("Nuevo"));

  using namespace std::chrono;
  const struct {
    sys_days dia;
    hours h;
    minutes m;
    seconds s;
    const char* texto;
  } instantes[] = {
      {sys_days{year{2021} / March / 7}, hours{9}, minutes{5}, seconds{3}, "2021-3-7 9:5:3"},
      {sys_days{year{2020} / December / 31}, hours{23}, minutes{59}, seconds{59}, "2020-12-31 23:59:59"},
      {sys_days{year{2024} / January / 1}, hours{0}, minutes{0}, seconds{0}, "2024-1-1 0:0:0"},
  };
  // The added 999 milliseconds must be cut off, not rounded: 23:59:59.999 on 31 December 2020
  // would otherwise become the first second of 2021. The parts are written without leading zeros,
  // as in 9:5:3.
  for (const auto& i : instantes)
    EXPECT_EQ(textoInstanteUTC(i.dia + i.h + i.m + i.s + milliseconds{999}), i.texto);
}

}  // namespace
}  // namespace interfazTesk
