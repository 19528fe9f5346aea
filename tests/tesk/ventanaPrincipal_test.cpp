/*
 * Exercises the main window end to end: pages opened on demand, the call logs its controls keep,
 * opening and closing project files, and the single application object. Tests act on a
 * VentanaPrincipal through its public members, then compare panel data, window attributes and the
 * logs returned by registro(). File tests write altered copies of the sample project into a folder
 * and pass them to abrirArchivo, which either fills the window or throws ErrorArchivoTesk. Checks
 * with mismoObjeto ask for the same object, while those on repr() or == compare content.
 */
#include "tesk/ventanaPrincipal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/Diccionario.h"
#include "comun/formatoPickle.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/proyectoEnBlanco.h"

namespace tesk {
namespace {

using comun::Valor;
using Metodos = std::vector<std::string>;

// Copies the notebook's pages in tab order, so the result can be compared directly with the
// window's own paneles list.
std::vector<Panel*> paginas(const Notebook& n) {
  std::vector<Panel*> r;
  for (std::size_t k = 0; k < n.GetPageCount(); ++k) r.push_back(n.GetPage(k));
  return r;
}

TEST(VentanaPrincipal, LasPaginasBajoDemandaSeAbrenYSeCierranComoEnLaAplicacion) {
  VentanaPrincipal v;
  // These are addresses of members of v, so the comparisons check both which panels are present
  // and their order.
  const std::vector<Panel*> fijas{&v.panelDatosAdministrativos, &v.panelDatosGenerales, &v.panelEnvolvente,
                                  &v.panelInstalaciones};
  EXPECT_EQ(v.paneles, fijas);
  EXPECT_EQ(paginas(v.notebook1), fijas);

  v.mostrarPanelCalificacion();
  v.mostrarPanelMedidasMejora();
  v.mostrarPanelAnalisisEconomico();
  v.mostrarPanelMedidasMejora();  // already open: nothing more
  const std::vector<Panel*> siete{&v.panelDatosAdministrativos, &v.panelDatosGenerales, &v.panelEnvolvente,
                                  &v.panelInstalaciones,        &v.panelCalificacion,   &v.panelMedidasMejora,
                                  &v.panelAnalisisEconomico};
  EXPECT_EQ(v.paneles, siete);
  EXPECT_EQ(paginas(v.notebook1), siete);
  EXPECT_TRUE(v.panelMedidasMejora.IsShown());
  // Opening the improvement and economic pages disables their menu entries and buttons; the entry
  // for the rating page stays enabled.
  EXPECT_FALSE(v.menuCalificar.GetMenuItems()[kMenuMedidasMejora]->IsEnabled());
  EXPECT_FALSE(v.menuCalificar.GetMenuItems()[kMenuAnalisisEconomico]->IsEnabled());
  EXPECT_TRUE(v.menuCalificar.GetMenuItems()[kMenuCalificacion]->IsEnabled());
  EXPECT_FALSE(v.botonMejoras11.IsEnabled());
  EXPECT_FALSE(v.botonEconomico11.IsEnabled());

  v.OnMenuFileOpenNuevo(Valor());
  EXPECT_EQ(v.registro().metodos(), Metodos{"OnMenuFileOpenNuevo"});
  EXPECT_EQ(v.paneles, fijas);
  EXPECT_EQ(paginas(v.notebook1), fijas);
  // Four show calls leave three AddPage entries, because the repeated one adds nothing. The four
  // fixed pages do not appear in this log.
  EXPECT_EQ(v.notebook1.registro().metodos(),
            (Metodos{"AddPage", "AddPage", "AddPage", "RemovePage", "RemovePage", "RemovePage"}));
  for (const auto& llamada : v.notebook1.registro().llamadas()) {
    if (llamada.metodo == "RemovePage") {
      // The fixed pages occupy indexes 0 to 3, so the first extra page is at 4. Removing it shifts
      // the next one down to 4, which is why all three removals carry the same index.
      EXPECT_EQ(llamada.argumentos.at(0), Valor(4));
    }
  }
  EXPECT_FALSE(v.panelMedidasMejora.IsShown());
  EXPECT_TRUE(v.botonMejoras11.IsEnabled());
  EXPECT_TRUE(v.botonEconomico11.IsEnabled());
  EXPECT_TRUE(v.menuCalificar.GetMenuItems()[kMenuMedidasMejora]->IsEnabled());
}

TEST(VentanaPrincipal, LosControlesAnotanLasLlamadas) {
  VentanaPrincipal v;
  // An index past the last page returns false and removes nothing, yet the call is still logged.
  EXPECT_FALSE(v.notebook1.RemovePage(9));
  v.notebook1.recalcularAnalisisEconomico();
  v.notebook1.recalcularMedidasDeMejora();
  EXPECT_EQ(v.notebook1.registro().metodos(),
            (Metodos{"RemovePage", "recalcularAnalisisEconomico", "recalcularMedidasDeMejora"}));
  EXPECT_EQ(v.notebook1.GetPageCount(), 4u);
  v.botonEconomico11.Enable(false);
  v.menuCalificar.GetMenuItems()[2]->Enable(true);
  EXPECT_EQ(v.botonEconomico11.registro().llamadas().at(0).argumentos.at(0), Valor(false));
  // Must run before the next check, which calls GetMenuItems again and would add a second entry.
  // Enable is logged by the menu item, not by the menu that owns it.
  EXPECT_EQ(v.menuCalificar.registro().metodos(), Metodos{"GetMenuItems"});
  EXPECT_EQ(v.menuCalificar.GetMenuItems()[2]->registro().metodos(), Metodos{"Enable"});
}

// GoogleTest builds a new fixture object for each test, so no window state passes from one to
// another. Members are destroyed in reverse order, so v goes before carpeta.
class AbrirArchivo : public ::testing::Test {
protected:
  pruebas::CarpetaTemporal carpeta;
  VentanaPrincipal v;
};

TEST_F(AbrirArchivo, LaMuestraLlenaAtributosYPanelesDeLaVentana) {
  const auto ruta = pruebas::rutaMuestra();
  // Opened beforehand so that the final count of four panels proves that loading a file closes it.
  v.mostrarPanelAnalisisEconomico();
  const std::vector<Valor> r = v.abrirArchivo(ruta);
  // A fatal check, because the indexes used below, up to r[11], need the full set of records.
  ASSERT_EQ(r.size(), kRegistrosArchivo);

  EXPECT_EQ(v.filename, Valor(ruta.string()));
  EXPECT_EQ(v.programa.repr(), "'Residencial'");
  EXPECT_EQ(v.version, Valor(kVersionHost));
  // Indexes into r start at 0. The panel must hold the very object returned by abrirArchivo, not
  // an equal copy.
  EXPECT_TRUE(v.panelDatosAdministrativos.cogerDatos().mismoObjeto(r[1]));
  EXPECT_TRUE(v.panelDatosGenerales.datosCargados().mismoObjeto(r[2]));
  EXPECT_EQ(v.panelDatosGenerales.cogerDatos()[6], Valor("120.0"));
  EXPECT_TRUE(v.panelEnvolvente.cogerDatos().mismoObjeto(r[3]));
  EXPECT_TRUE(v.panelInstalaciones.cogerDatos().mismoObjeto(r[4]));
  EXPECT_TRUE(v.listadoConjuntosMMUsuario.mismoObjeto(r[5]));
  EXPECT_TRUE(v.panelAnalisisEconomico.panelDatosEconomicos.cogerDatos().mismoObjeto(r[6][1]));
  EXPECT_TRUE(v.listadoComposicionesCerramientos.mismoObjeto(r[8]));
  EXPECT_EQ(v.listadoCerramientos.repr(), "['F\\xe1brica de ladrillo de 1 pie con c\\xe1mara']");
  EXPECT_TRUE(v.datosSombras.mismoObjeto(r[9]));
  // Each shadow name becomes a pair with the name repeated, after a fixed first entry that does
  // not come from the file's names. repr() writes ó as \xf3.
  EXPECT_EQ(v.nuevoListadoSombras.repr(),
            "[(u'Sin patr\\xf3n', u'Sin patr\\xf3n'), (u'Edificio vecino', u'Edificio vecino')]");
  EXPECT_TRUE(v.configuracionInforme.mismoObjeto(r[11]));
  EXPECT_TRUE(v.diccInformacionExtra.dicc().contiene(Valor("observaciones")));
  EXPECT_EQ(v.esEdificioExistente, Valor(true));
  // The economic-analysis page of the previous project was closed.
  EXPECT_EQ(v.paneles.size(), 4u);

  const Valor zonas = v.panelEnvolvente.cogerDatos()[3];
  ASSERT_EQ(zonas.tamano(), 2u);
  EXPECT_EQ(atributo(zonas[0], "nombre"), Valor("Planta baja"));
  EXPECT_EQ(v.panelDatosGenerales.registro().cuantas("cargarDatos"), 1u);
}

TEST_F(AbrirArchivo, UnArchivoSinLosDosUltimosRegistrosTomaLosValoresDeLaAplicacion) {
  std::vector<Valor> registros = muestra::registrosViviendaD3();
  registros[0] = Valor("TESKv2.1 PequeñoTerciario");
  registros[10] = Valor::lista({Valor("Patio"), Valor("Toldo")});
  comun::pickle::Escritor e(comun::pickle::FinDeLinea::CRLF);
  // Only the mandatory records are written, so the file ends before the optional ones.
  for (std::size_t i = 0; i < kRegistrosObligatorios; ++i) e.escribirRegistro(registros[i]);
  const auto ruta = carpeta / "antiguo.tesk";
  pruebas::escribirBytes(ruta, e.datos());
  // Values left over from earlier use: if opening did not reset both attributes, the checks below
  // would still find them.
  v.diccInformacionExtra.dicc().asignar(Valor("viejo"), Valor(1));
  v.esEdificioExistente = Valor(false);

  EXPECT_EQ(v.abrirArchivo(ruta).size(), kRegistrosObligatorios);
  EXPECT_EQ(v.diccInformacionExtra.repr(), "{}");
  EXPECT_EQ(v.esEdificioExistente, Valor(true));
  EXPECT_EQ(v.programa.repr(), "'Peque\\xf1oTerciario'");
  EXPECT_EQ(v.nuevoListadoSombras.repr(),
            "[(u'Sin patr\\xf3n', u'Sin patr\\xf3n'), (u'Patio', u'Patio'), (u'Toldo', u'Toldo')]");
}

TEST_F(AbrirArchivo, LoQueSigueAlRegistro14SeAvisaYElAvisoSeMuestra) {
  std::vector<std::string> mostrados;
  const auto antes = mostrarAviso;
  // The replacement captures a local by reference, so the previous handler is put back before the
  // ASSERT, which leaves the test at once if it fails.
  mostrarAviso = [&](const std::string& texto) { mostrados.push_back(texto); };
  const auto ruta = carpeta / "cola.tesk";
  // The appended word has six letters, hence the "6 bytes" expected in the notice.
  pruebas::escribirBytes(ruta, pruebas::leerBytes(pruebas::rutaMuestra()) + "basura");
  v.abrirArchivo(ruta);
  v.abrirArchivo(pruebas::rutaMuestra());
  mostrarAviso = antes;
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_NE(mostrados[0].find("6 bytes que siguen al registro 14"), std::string::npos) << mostrados[0];
  EXPECT_TRUE(v.avisosApertura.empty());  // the sample opened last has none
}

TEST_F(AbrirArchivo, UnProyectoNuevoDejaLaVentanaEnBlanco) {
  // Kept after the project is closed, so the logged arguments can be compared with the original
  // record objects.
  const std::vector<Valor> abiertos = v.abrirArchivo(pruebas::rutaMuestra());
  v.OnMenuFileOpenNuevo(Valor());
  // The panels' logs still list the loads, but hold nothing of the closed project.
  for (const Panel* panel : {static_cast<const Panel*>(&v.panelDatosAdministrativos),
                             static_cast<const Panel*>(&v.panelDatosGenerales), static_cast<const Panel*>(&v.panelEnvolvente),
                             static_cast<const Panel*>(&v.panelInstalaciones),
                             static_cast<const Panel*>(&v.panelAnalisisEconomico)}) {
    // One load comes from opening the sample and the other from the blank project. The economic
    // panel is loaded too, although its page was not opened here.
    EXPECT_EQ(panel->registro().cuantas("cargarDatos"), 2u);
    // Each logged argument is compared with the records and, where a record is a sequence, with
    // its direct elements, since a panel may be given just one part of a record, as the economic
    // panel is with r[6][1].
    for (const Llamada& llamada : panel->registro().llamadas())
      for (const Valor& argumento : llamada.argumentos)
        for (const Valor& registro : abiertos)
          EXPECT_FALSE(argumento.mismoObjeto(registro) ||
                       (registro.esSecuencia() && std::any_of(registro.elementos().begin(), registro.elementos().end(),
                                                              [&](const Valor& x) { return argumento.mismoObjeto(x); })))
              << llamada.metodo;
  }
  // A newly built window serves as the reference for blank attributes. The objects are distinct,
  // so the comparison is by repr().
  const VentanaPrincipal nueva;
  EXPECT_EQ(v.filename, Valor(""));
  EXPECT_EQ(v.programa.repr(), "'Residencial'");
  for (const auto& [mio, blanco] :
       {std::pair{&v.listadoComposicionesCerramientos, &nueva.listadoComposicionesCerramientos},
        std::pair{&v.nuevoListadoSombras, &nueva.nuevoListadoSombras},
        std::pair{&v.configuracionInforme, &nueva.configuracionInforme},
        std::pair{&v.diccInformacionExtra, &nueva.diccInformacionExtra}})
    EXPECT_EQ(mio->repr(), blanco->repr());
  EXPECT_EQ(v.panelDatosAdministrativos.cogerDatos().repr(), datosAdminEnBlanco().repr());
  EXPECT_EQ(v.panelEnvolvente.cogerDatos().repr(), datosEnvolventeEnBlanco().repr());
  EXPECT_EQ(v.panelAnalisisEconomico.cogerDatos().repr(), datosAnalisisEnBlanco().repr());
}

TEST_F(AbrirArchivo, UnArchivoQueNoSePuedeAbrirDejaLaVentanaComoEstaba) {
  v.abrirArchivo(pruebas::rutaMuestra());
  // Keeps the loaded object so its identity can be checked after all the failed attempts.
  const Valor envolvente = v.panelEnvolvente.cogerDatos();

  struct Caso {
    const char* nombre;
    Valor version;
  };
  // Each case spoils the first record in one way; the accepted form is like "TESKv2.1
  // PequeñoTerciario", with one blank and a known program. The last case is a number instead of
  // text.
  const Caso casos[] = {
      {"sin blanco", Valor("TESKv2.3Residencial")},
      {"programa en dos palabras", Valor("TESKv2.3 Gran Terciario")},
      {"sin v", Valor("TESK2.3 Residencial")},
      {"programa desconocido", Valor("TESKv2.3 Vivienda")},
      {"vacía", Valor("")},
      {"no es texto", Valor(2.3)},
  };
  for (const auto& c : casos) {
    std::vector<Valor> registros = muestra::registrosViviendaD3();
    registros[0] = c.version;
    const auto ruta = carpeta / "mal.tesk";
    // The same file is rewritten for each case. Writing stays outside the try, so only
    // abrirArchivo can supply the expected exception.
    escribirArchivoTesk(ruta, registros);
    try {
      v.abrirArchivo(ruta);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.nombre << ": no falló";
    } catch (const ErrorArchivoTesk& e) {
      // registro() counts from 1, so the altered registros[0] is reported as 1.
      EXPECT_EQ(e.registro(), 1u) << c.nombre;
    }
  }
  EXPECT_THROW(v.abrirArchivo(carpeta / "no_existe.tesk"), ErrorArchivoTesk);
  // Still the sample's path after six bad files and a missing one: a failed opening changes
  // neither the file name nor the envelope data.
  EXPECT_EQ(v.filename, Valor(pruebas::rutaMuestra().string()));
  EXPECT_TRUE(v.panelEnvolvente.cogerDatos().mismoObjeto(envolvente));
}

TEST(Aplicacion, EsUnaSolaYSuVentanaSePuedeRehacer) {
  Aplicacion& a = application();
  EXPECT_EQ(&a, &application());
  ASSERT_TRUE(a.main);
  // Marks the current window; the mark must be gone after reiniciar. The window is then reached
  // again through application(), not through a pointer kept from before.
  a.main->filename = Valor("x.tesk");
  a.reiniciar();
  EXPECT_EQ(application().main->filename, Valor(""));
}

}  // namespace
}  // namespace tesk
