// The project's administrative records, report set-up, prices and extra information with the host's
// lists: reading, writing back and what neither may accept.

#include <gtest/gtest.h>

#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/fecha.h"
#include "proyecto/ProyectoCompleto.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/proyectoEnBlanco.h"
#include "../registrosModelo.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

// Builds a list value with one text item per argument. The report set-up holds its dates in this
// form, as day, month and year: textos({"20", "03", "2024"}) stands for 20 March 2024.
Valor textos(std::initializer_list<const char*> t) {
  Lista l;
  for (const char* s : t) l.push_back(Valor(s));
  return Valor::lista(std::move(l));
}

// The soloFecha flag is what makes the value a plain date. ConfiguracionDelInforme builds a
// FechaHora without setting it and expects the report export to give an empty date, so expected
// dates in these tests must come from here.
Valor fecha(int anno, int mes, int dia) {
  comun::FechaHora f;
  f.anno = anno;
  f.mes = mes;
  f.dia = dia;
  f.soloFecha = true;
  return Valor(f);
}

// Fixture that adds to the complete project direct pointers to its five single records, so that a
// test can set a field on a record and then run the project's own import or export over it.
class DatosAdministrativosTesk : public pruebas::ProyectoCompleto {
protected:
  // The base set-up has to run first, because the lookups below go through the project it leaves.
  // The pointers belong to that project: a test that replaces it must fetch them again, as
  // LaMuestraVaYVuelveIgual does.
  void SetUp() override {
    ProyectoCompleto::SetUp();
    administrativos = p->inversoUnico<DatosAdministrativos>("datosAdministrativos");
    cliente = p->inversoUnico<DatosCliente>("datosCliente");
    certificador = p->inversoUnico<DatosCertificador>("datosCertificador");
    informe = p->inversoUnico<DatosInforme>("datosInforme");
    precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
  }
  // Emptying the registries keeps the records of one test from turning up in the lookups of the
  // next.
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }

  // The sample's records on the bridge, as the file reader gives them.
  void cargarMuestra() {
    // Positions are those of the records in the host's file: 1 administrative, 2 general, 6
    // analysis, 11 report set-up, 12 extra information. The bridge shares these values with
    // registros, so a change made through registros after this call is seen by the next import.
    // Record 0, the version label, is left out.
    registros = tesk::muestra::registrosViviendaD3();
    p->tesk->datosAdmin = registros[1];
    p->tesk->datosGen = registros[2];
    p->tesk->datosAnalisis = registros[6];
    p->tesk->configuracionInforme = registros[11];
    p->tesk->diccInformacionExtra = registros[12];
  }

  std::shared_ptr<DatosAdministrativos> administrativos;
  std::shared_ptr<DatosCliente> cliente;
  std::shared_ptr<DatosCertificador> certificador;
  std::shared_ptr<DatosInforme> informe;
  std::shared_ptr<PreciosEnergia> precios;
  std::vector<Valor> registros;
};

// Imports the sample into an empty project, exports it, passes the result through the file writer
// and reader, and imports it again into a second project. A field that is lost, reformatted or
// misplaced on either way shows up in one of the three comparisons.
TEST_F(DatosAdministrativosTesk, LaMuestraVaYVuelveIgual) {
  cargarMuestra();
  p = Proyecto::crear();  // nothing but what the sample gives
  // The pointers taken in SetUp still refer to the records of the former project, so they are
  // fetched again; otherwise the checks below would look at records the import does not touch.
  administrativos = p->inversoUnico<DatosAdministrativos>("datosAdministrativos");
  cliente = p->inversoUnico<DatosCliente>("datosCliente");
  certificador = p->inversoUnico<DatosCertificador>("datosCertificador");
  informe = p->inversoUnico<DatosInforme>("datosInforme");
  precios = p->inversoUnico<PreciosEnergia>("preciosEnergia");
  cargarMuestra();
  p->programa = Valor("Residencial");  // the programme word of the sample's version
  p->importarDeTeskCasoBaseDatosAdicionales();
  p->importarDeTeskDatosGenerales();
  // Taken after the last load, because cargarMuestra assigns a new vector to registros and a
  // reference into the old one would dangle.
  const Valor& admin = registros[1];
  // Identity is checked, not just equality: the records keep the host's own list as their
  // original, and both the administrative and the client record point to the same one.
  EXPECT_TRUE(administrativos->datosOriginalTesk.mismoObjeto(admin));
  EXPECT_TRUE(cliente->datosOriginalTesk.mismoObjeto(admin));
  EXPECT_TRUE(administrativos->listadoReferenciasCatastrales.mismoObjeto(admin[15]));
  EXPECT_EQ(certificador->nif, Valor("00000000T"));
  EXPECT_EQ(cliente->contacto, Valor("María López García"));
  EXPECT_EQ(precios->precioElectricidad, Valor(0.2));
  EXPECT_EQ(precios->tipoInteres, Valor(3.0));
  EXPECT_EQ(informe->fechaInforme, fecha(2024, 3, 20));  // month "3" is March
  EXPECT_EQ(informe->fechaVisita, fecha(2024, 3, 15));
  const auto extra = p->inversos<InformacionExtra>("informacionExtra");
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0]->nombre, Valor("observaciones"));

  // A deep copy is needed because a plain copy of the value would share the list, and a write to
  // it would then change both sides of the later comparison.
  const Valor antes = admin.copiaProfunda();
  EXPECT_EQ(p->localidad, Valor("Alcalá de Henares"));
  EXPECT_EQ(p->superficie, Valor(120.0));
  p->exportarAAplicacionDatosAdmin();
  p->exportarAAplicacionTeskDatosGenerales();
  p->exportarAAplicacionTeskDatosInforme();
  p->exportarAAplicacionTeskInformacionExtra();
  EXPECT_EQ(p->tesk->datosAdmin, admin);
  // The general data do not come back letter for letter: numbers read from text are written again
  // in a fixed format. The area 120.0 goes out as "120.00" with two decimals, and position 8 as
  // "2.0" with one. The copy is deep so that the sample itself stays as loaded.
  Valor generalesEsperados = registros[2].copiaProfunda();
  for (const auto& [i, texto] : {std::pair{6, "120.00"}, {7, "2.50"}, {8, "2.0"}, {9, "112.00"}, {16, "0.63"}})
    generalesEsperados.elementosLista()[i] = Valor(texto);
  EXPECT_EQ(p->tesk->datosGen, generalesEsperados);
  // cargarMuestra does not load record 0, so the label compared here does not come from the sample
  // but from the project, whose programme was set above.
  EXPECT_EQ(p->tesk->version, registros[0]);
  // The export makes a new outer list, while the cadastral references at position 15 are handed
  // over as the very object the host gave.
  EXPECT_FALSE(p->tesk->datosAdmin.mismoObjeto(admin));
  EXPECT_TRUE(p->tesk->datosAdmin[15].mismoObjeto(admin[15]));
  EXPECT_EQ(admin, antes);  // the kept list is never written
  EXPECT_TRUE(p->getErroresExportacion().empty());
  // The dates are written with two digits for day and month, so a month read as "3" goes out as
  // "03"; the other items must match the sample.
  Valor informeEsperado = registros[11].copiaProfunda();
  informeEsperado.elementosLista()[5] = textos({"20", "03", "2024"});
  informeEsperado.elementosLista()[6] = textos({"15", "03", "2024"});
  EXPECT_EQ(p->tesk->configuracionInforme, informeEsperado);
  EXPECT_EQ(p->tesk->diccInformacionExtra, registros[12]);
  // The prices are returned by the record's export, not read from the bridge, and they are the
  // second item of the analysis record.
  EXPECT_EQ(precios->exportarAAplicacionTesk(), registros[6][1]);

  // Through the file writer and reader, unchanged.
  std::vector<Valor> escritos = registros;
  escritos[0] = p->tesk->version;
  escritos[1] = p->tesk->datosAdmin;
  escritos[2] = p->tesk->datosGen;
  escritos[11] = p->tesk->configuracionInforme;
  escritos[12] = p->tesk->diccInformacionExtra;
  tesk::pruebas::CarpetaTemporal carpeta;
  tesk::escribirArchivoTesk(carpeta / "vuelta.tesk", escritos);
  const std::vector<Valor> leidos = tesk::leerArchivoTesk(carpeta / "vuelta.tesk");
  // The comparison covers the five records that were replaced by exported ones; the rest were
  // written as the sample gave them.
  for (std::size_t i : {0, 1, 2, 11, 12}) EXPECT_EQ(leidos.at(i), escritos[i]) << i;

  // What went out reads back into the same fields.
  const auto otro = Proyecto::crear();
  // The programme must be set before the general data are read, because it decides whether
  // positions 1 and 20 mean building type and use profile or the reverse.
  otro->programa = Valor("Residencial");
  otro->tesk->datosGen = leidos[2];
  otro->tesk->datosAdmin = p->tesk->datosAdmin;
  otro->tesk->configuracionInforme = p->tesk->configuracionInforme;
  otro->tesk->diccInformacionExtra = p->tesk->diccInformacionExtra;
  // The price reader takes position 1 of the analysis record, so the lists around it are mere
  // fillers that keep the prices in place.
  otro->tesk->datosAnalisis = Valor::lista({Valor::lista(), precios->exportarAAplicacionTesk(), Valor::lista()});
  otro->importarDeTeskCasoBaseDatosAdicionales();
  otro->importarDeTeskDatosGenerales();
  for (const char* campo : {"superficie", "provincia", "localidad", "tipoEdificio", "perfilDeUso", "HE1", "HE4", "NBE",
                            "ventilacion", "alturaMediaLibre", "numeroPlantas", "consumoDiarioACS"})
    EXPECT_EQ(p->valor(campo), otro->valor(campo)) << campo;
  for (const char* registro : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosInforme",
                               "preciosEnergia", "datosGenerales"}) {
    const auto a = p->inversoUnico(registro);
    const auto b = otro->inversoUnico(registro);
    // Walks the fields declared in the model, so a field added to one of these records is compared
    // without a change here. The link to the project is skipped because the two records belong to
    // different projects.
    for (const auto& campo : a->claseModelo().campos()) {
      if (campo->nombre != "proyecto") {
        EXPECT_EQ(a->valor(campo->nombre), b->valor(campo->nombre)) << registro << "." << campo->nombre;
      }
    }
  }
}

// Position 2 takes a municipality from the host's list, 3 the province and 4 a name that is not in
// the list. An unlisted name gives "Otro" at 2 and itself at 4, while an empty one leaves both
// empty. With an unknown province, 2 and 3 are blank but the typed name survives at 4.
TEST_F(DatosAdministrativosTesk, MunicipioYProvinciaDelEdificio) {
  const struct {
    const char *provincia, *localidad;
    const char* esperado[3];  // [2], [3], [4]
  } casos[] = {
      {"Madrid", "Alcalá de Henares", {"Alcalá de Henares", "Madrid", ""}},
      {"Madrid", "Villa inventada", {"Otro", "Madrid", "Villa inventada"}},
      {"Madrid", "Otro", {"Otro", "Madrid", "Otro"}},
      {"Madrid", "", {"", "Madrid", ""}},
      {"Atlántida", "Villa inventada", {"", "", "Villa inventada"}},
  };
  for (const auto& c : casos) {
    p->provincia = Valor(c.provincia);
    p->localidad = Valor(c.localidad);
    const Valor datos = administrativos->exportarAAplicacionTesk();
    ASSERT_EQ(datos.tamano(), 26u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(datos[2 + i], Valor(c.esperado[i])) << c.provincia << " " << c.localidad;
  }
}

TEST_F(DatosAdministrativosTesk, CodigosPostalesEnFormaDelHost) {
  const struct {
    Valor codigo, esperado;
  } casos[] = {
      {Valor(8001.0), Valor("08001")},
      {Valor(28001.0), Valor("28001")},
      {Valor(8001), Valor("08001")},
      {Valor(28001), Valor("28001")},
      {Valor("08001"), Valor("08001")},
      {Valor::bytes("08001"), Valor::bytes("08001")},
  };
  for (const auto& c : casos) {
    administrativos->codigoPostal = cliente->codigoPostal = certificador->codigoPostal = c.codigo;
    p->exportarAAplicacionDatosAdmin();
    // The positions of the building's, the client's and the certifier's postal code, in that
    // order.
    for (long i : {14, 18, 24}) {
      EXPECT_EQ(p->tesk->datosAdmin[i], c.esperado) << c.codigo.repr() << " en " << i;
      EXPECT_EQ(p->tesk->datosAdmin[i].esBytes(), c.esperado.esBytes());
    }
  }
}

// Validation errors do not stop the export: they are collected in the order administrative,
// client, certifier, and the list is written all the same. The value in error is blanked in the
// list but stays in the record, so the user's entry is not lost.
TEST_F(DatosAdministrativosTesk, RegistrosNoValidosSeAnotanEnOrdenYLaListaSeEscribe) {
  cliente->provincia = Valor("Atlántida");
  cliente->nombre = Valor("Cliente");
  p->exportarAAplicacionDatosAdmin();
  const auto errores = p->getErroresExportacion();
  ASSERT_EQ(errores.size(), 3u);
  EXPECT_EQ(errores[0].objeto, administrativos);
  EXPECT_EQ(errores[1].objeto, cliente);
  EXPECT_EQ(errores[2].objeto, certificador);
  const Valor& d = p->tesk->datosAdmin;
  EXPECT_EQ(d[5], Valor("Cliente"));
  EXPECT_EQ(d[17], Valor(""));  // only the failing province is blanked
  EXPECT_EQ(cliente->provincia, Valor("Atlántida"));
}

// The bytes 0xf1 and 0x80 as placed here do not form valid UTF-8, so a step that decoded and
// encoded these items again would alter them or fail. The number added to each text also reveals
// two items that have changed places.
TEST_F(DatosAdministrativosTesk, TextosEnBytesDelHostPasanIntactos) {
  cargarMuestra();
  // This list is shared with the bridge, so the changes made here are what the import below reads.
  Lista& admin = registros[1].elementosLista();
  for (long i : {5, 6, 7, 10, 11, 16, 21, 23, 25}) admin[i] = Valor::bytes("Se\xf1or \x80 " + std::to_string(i));
  p->importarDeTeskCasoBaseDatosMinimosGenerarArchivo();
  p->exportarAAplicacionDatosAdmin();
  for (long i : {5, 6, 7, 10, 11, 16, 21, 23, 25}) {
    EXPECT_TRUE(p->tesk->datosAdmin[i].esBytes()) << i;
    EXPECT_EQ(p->tesk->datosAdmin[i], admin[i]) << i;
  }
}

// Provinces given as bytes are compared after decoding them as cp1252, where 0xe1 is "á". The
// match needs the accent, so "Cadiz" fails. A province that matches goes out in the form it came
// in, bytes or text; one that does not is blanked wherever it is written.
TEST_F(DatosAdministrativosTesk, ProvinciaEnBytesDelHostSeLeeComoCp1252) {
  const struct {
    Valor provincia;
    bool valida;
  } casos[] = {
      {Valor::bytes("C\xe1" "diz"), true},
      {Valor("Cádiz"), true},
      {Valor::bytes("Cadiz"), false},
      {Valor::bytes("C\x81" "diz"), false},  // no cp1252 text: matches nothing
  };
  for (const auto& c : casos) {
    p->provincia = cliente->provincia = certificador->provincia = c.provincia;
    // The literal is in two parts because "d" is a hexadecimal digit: written as one, the escape
    // would run on and take it in.
    p->localidad = Valor::bytes("C\xe1" "diz");
    EXPECT_EQ(p->estaLocalidadEnListaDeTesk(), c.valida) << c.provincia.repr();
    p->exportarAAplicacionDatosAdmin();
    p->exportarAAplicacionTeskDatosGenerales();
    const Valor esperada = c.valida ? c.provincia : Valor("");
    for (long i : {3, 17, 22}) EXPECT_EQ(p->tesk->datosAdmin[i], esperada) << c.provincia.repr() << " [" << i << "]";
    EXPECT_EQ(p->tesk->datosAdmin[2], c.valida ? p->localidad : Valor("")) << c.provincia.repr();
    EXPECT_EQ(p->tesk->datosGen[2], esperada) << c.provincia.repr();
    if (c.valida) {
      EXPECT_EQ(p->tesk->datosGen[4], Valor("A3"));  // the table's zone of Cádiz
    }
  }
}

// Each of the three readers must check the whole list before it assigns a field, so that a failed
// import leaves the record as the earlier good import left it.
TEST_F(DatosAdministrativosTesk, ListasMalFormadasNoCambianNada) {
  cargarMuestra();
  p->importarDeTeskCasoBaseDatosMinimosGenerarArchivo();
  const struct {
    Valor datos;
    std::size_t tamano;  // 0: no list
    const char* mensaje;
  } casos[] = {
      {Valor::diccionario(), 0, "Datos administrativos del host: se esperaba una lista y es un diccionario"},
      {Valor(), 0, "Datos administrativos del host: se esperaba una lista y es ningún valor"},
      {Valor::lista(Lista(15, Valor("x"))), 15, "falta la posición 15"},
      {Valor::lista(Lista(18, Valor("x"))), 18, "falta la posición 18"},
      {Valor::lista(Lista(25, Valor("x"))), 25, "falta la posición 25"},
  };
  // Each reader with the length it needs, which is the last position it reads plus one: position
  // 15 needs 16 items, 18 needs 19 and 25 needs 26. The field's address is kept with a copy of its
  // value, so that the two can be compared after the failure.
  const struct {
    void (Proyecto::*importar)();
    std::size_t minimo;
    const Valor* campo;
    Valor antes;
  } registrosAdmin[] = {
      {&Proyecto::importarDeTeskDatosAdmin, 16, &administrativos->nombre, administrativos->nombre},
      {&Proyecto::importarDeTeskDatosCliente, 19, &cliente->nombre, cliente->nombre},
      {&Proyecto::importarDeTeskDatosCertificador, 26, &certificador->empresa, certificador->empresa},
  };
  for (const auto& c : casos) {
    p->tesk->datosAdmin = c.datos;
    for (const auto& r : registrosAdmin) {
      // A list can be too short for one reader and long enough for another: 18 items satisfy the
      // administrative reader, which needs 16, but not the client's, which needs 19. The cases
      // that are no list have size 0 and so run against all three readers.
      if (c.tamano >= r.minimo) continue;
      try {
        ((*p).*r.importar)();
        ADD_FAILURE() << "sin error: " << c.datos.repr() << " " << r.minimo;
      } catch (const comun::ErrorComplemento& e) {
        // The position named is the first one missing, which equals the length of the list: with
        // 18 items it is 18, for the client and for the certifier alike.
        EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
        if (c.tamano > 0) {
          // Each reader names the length its own items need.
          EXPECT_NE(std::string(e.what()).find("(tiene " + std::to_string(c.tamano) + " elementos, se necesitan " +
                                               std::to_string(r.minimo) + ")"),
                    std::string::npos)
              << e.what();
        }
      }
      EXPECT_EQ(*r.campo, r.antes) << r.minimo;
    }
  }

  // The exports into a given list check its length before writing.
  const Valor corta = Valor::lista(Lista(18, Valor("x")));
  EXPECT_THROW(cliente->exportarAAplicacionTesk(corta), comun::ErrorComplemento);
  const Valor media = Valor::lista(Lista(25, Valor("x")));
  EXPECT_THROW(certificador->exportarAAplicacionTesk(media), comun::ErrorComplemento);
  // Comparing with fresh lists shows that nothing was written before the length check failed.
  EXPECT_EQ(corta, Valor::lista(Lista(18, Valor("x"))));
  EXPECT_EQ(media, Valor::lista(Lista(25, Valor("x"))));
}

// Prices are read as numbers and written as text, so "5" returns as "5.0". Surrounding spaces are
// accepted, but a decimal comma or a word gives an empty item instead of an error. Short lists are
// filled up to ten items, and the value true counts as 1.0.
TEST_F(DatosAdministrativosTesk, PreciosDeLaEnergia) {
  const Valor vacios = tesk::datosAnalisisEnBlanco()[1];
  const struct {
    Valor lista;
    Valor esperados;  // the ten texts exported after the import
  } casos[] = {
      {vacios, vacios},
      {textos({"0.08", "0.09", "0.18", "0.08", "0.15", "0.09", "0.05", "0.05", "5", "1.5"}),
       textos({"0.08", "0.09", "0.18", "0.08", "0.15", "0.09", "0.05", "0.05", "5.0", "1.5"})},
      {textos({"0", "0.09", "0,18", " 0.08 ", "1e-05", "x", "", "0.05", "5"}),
       textos({"0.0", "0.09", "", "0.08", "1e-05", "", "", "0.05", "5.0", ""})},
      {Valor(), vacios},
      {Valor::lista({Valor(0.07), Valor(2), Valor::lista(), Valor(true)}),
       textos({"0.07", "2.0", "", "1.0", "", "", "", "", "", ""})},
  };
  for (const auto& c : casos) {
    p->tesk->datosAnalisis = Valor::lista({Valor::lista(), c.lista, Valor::lista()});
    p->importarDeTeskPreciosEnergia();
    EXPECT_TRUE(precios->datosOriginalTesk.mismoObjeto(c.lista) || c.lista.esNada());
    EXPECT_EQ(precios->exportarAAplicacionTesk(), c.esperados) << c.lista.repr();
  }
  // A missing price item in the analysis record is an error, unlike a price item present without a
  // value, which reads as blank prices.
  p->tesk->datosAnalisis = Valor::lista({Valor::lista()});
  EXPECT_THROW(p->importarDeTeskPreciosEnergia(), comun::ErrorComplemento);
}

// Day and month take one or two digits and the year exactly four, with slashes between them and
// nothing around. The date must also exist: 29/2/2024 is accepted and 29/2/2023 is not. In the
// table an expected value of none means that the text must be refused.
TEST_F(DatosAdministrativosTesk, FechasDiaMesAnno) {
  const struct {
    const char* texto;
    Valor esperada;
  } casos[] = {
      {"05/03/2021", fecha(2021, 3, 5)}, {"5/3/2021", fecha(2021, 3, 5)},  {"20/11/2020", fecha(2020, 11, 20)},
      {"29/2/2024", fecha(2024, 2, 29)}, {"29/2/2023", Valor()},           {"31/4/2024", Valor()},
      {"//", Valor()},                   {"5-3-2021", Valor()},            {"5/3/21", Valor()},
      {"005/3/2021", Valor()},           {"5/3/2021/1", Valor()},          {" 5/3/2021", Valor()},
      {"0/3/2021", Valor()},             {"5/13/2021", Valor()},
  };
  for (const auto& c : casos) {
    if (c.esperada.esNada())
      EXPECT_THROW(modelosBase::fechaDeTexto(c.texto), comun::ErrorComplemento) << c.texto;
    else
      EXPECT_EQ(modelosBase::fechaDeTexto(c.texto), c.esperada) << c.texto;
  }
}

// The set-up is five texts followed by two dates of three texts. An empty list or no value clears
// the record, and a list of six items leaves the second date empty. A date that does not exist,
// has two parts or is not a list becomes an empty date, without an error.
TEST_F(DatosAdministrativosTesk, ConfiguracionDelInforme) {
  const Valor vacio = textos({"", "", ""});
  const struct {
    Valor configuracion;
    Valor esperada;  // what the export gives after the import
  } casos[] = {
      {tesk::configuracionInformeEnBlanco(), tesk::configuracionInformeEnBlanco()},
      {Valor::lista(), Valor::lista({Valor(), Valor(), Valor(), Valor(), Valor(), vacio, vacio})},
      {Valor(), Valor::lista({Valor(), Valor(), Valor(), Valor(), Valor(), vacio, vacio})},
      {Valor::lista({Valor("C1"), Valor("C2"), Valor(""), Valor("com"), Valor("doc"), textos({"5", "3", "2021"})}),
       Valor::lista({Valor("C1"), Valor("C2"), Valor(""), Valor("com"), Valor("doc"), textos({"05", "03", "2021"}),
                     vacio})},
      {Valor::lista({Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), textos({"29", "02", "2024"}),
                     textos({"31", "04", "2024"})}),
       Valor::lista({Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), textos({"29", "02", "2024"}), vacio})},
      {Valor::lista({Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), textos({"1", "2"}), Valor("1/2/2020")}),
       Valor::lista({Valor(""), Valor(""), Valor(""), Valor(""), Valor(""), vacio, vacio})},
  };
  for (const auto& c : casos) {
    p->tesk->configuracionInforme = c.configuracion;
    p->importarDeTeskDatosInforme();
    p->exportarAAplicacionTeskDatosInforme();
    EXPECT_EQ(p->tesk->configuracionInforme, c.esperada) << c.configuracion.repr();
  }

  // A configuration of four items is refused whole.
  cargarMuestra();
  p->importarDeTeskDatosInforme();
  p->tesk->configuracionInforme = textos({"A", "B", "C", "D"});
  EXPECT_THROW(p->importarDeTeskDatosInforme(), comun::ErrorComplemento);
  // The first item of the refused list could have been read as "A"; the field still holds the
  // sample's empty text, so nothing was assigned before the length was checked.
  EXPECT_EQ(informe->conjunto1SeleccionadoNombre, Valor(""));
  EXPECT_EQ(informe->fechaInforme, fecha(2024, 3, 20));

  // A date and time is no date.
  comun::FechaHora conHora;
  // With soloFecha not set, the value is a date and time, and the export at position 5 must come
  // out empty.
  conHora.anno = 2024;
  informe->fechaInforme = Valor(conHora);
  EXPECT_EQ(informe->exportarAAplicacionTesk()[5], vacio);
}

// Checks both what goes out and what is left in the project. For a listed municipality the table
// decides and the project is updated: B3 turns into D3. For the others the project keeps its
// zones, even one like "Q9" that is blanked on the way out.
TEST_F(DatosAdministrativosTesk, LugarYZonasEnLosDatosGenerales) {
  const struct {
    const char *provincia, *localidad, *HE1;
    const char* esperado[6];  // [2], [3], [4], [5], [12], [15]
    const char* zonasProyecto[3];
  } casos[] = {
      // Listed: the table's zones overwrite the project's.
      {"Madrid", "Alcalá de Henares", "B3", {"Madrid", "Alcalá de Henares", "D3", "IV", "", "Y"}, {"D3", "IV", "Y"}},
      // Not listed: "Otro", the name at [12], NBE from the HE1 zone, never the project's own.
      {"Madrid", "Villa inventada", "B3", {"Madrid", "Otro", "B3", "IV", "Villa inventada", "W"}, {"B3", "IV", "V"}},
      {"Madrid", "Villa inventada", "", {"Madrid", "Otro", "", "IV", "Villa inventada", ""}, {"", "IV", "V"}},
      {"Madrid", "Villa inventada", "Q9", {"Madrid", "Otro", "", "IV", "Villa inventada", ""}, {"Q9", "IV", "V"}},
      {"Madrid", "", "C1", {"Madrid", "", "C1", "IV", "", "X"}, {"C1", "IV", "V"}},
      // Province in error: the whole block empty but the locality's name.
      {"Atlántida", "Villa inventada", "D3", {"", "", "", "", "Villa inventada", ""}, {"D3", "IV", "V"}},
  };
  for (const auto& c : casos) {
    // The inputs are set again on every round because a listed municipality overwrites the
    // project's zones, which would otherwise leak into the next case.
    p->provincia = Valor(c.provincia);
    p->localidad = Valor(c.localidad);
    p->HE1 = Valor(c.HE1);
    p->HE4 = Valor("IV");
    // "V" differs from each NBE zone expected in the list, so an export that copied the project's
    // own zone would be caught.
    p->NBE = Valor("V");
    p->exportarAAplicacionTeskDatosGenerales();
    const Valor& d = p->tesk->datosGen;
    ASSERT_EQ(d.tamano(), 21u);
    int k = 0;
    // The expected texts are taken in turn through k, so the order of these positions must stay
    // the same as in the table.
    for (long i : {2, 3, 4, 5, 12, 15}) EXPECT_EQ(d[i], Valor(c.esperado[k++])) << c.localidad << " " << c.HE1 << " [" << i << "]";
    EXPECT_EQ(p->HE1, Valor(c.zonasProyecto[0])) << c.localidad;
    EXPECT_EQ(p->HE4, Valor(c.zonasProyecto[1]));
    EXPECT_EQ(p->NBE, Valor(c.zonasProyecto[2]));
  }
}

// The letter of the HE1 zone decides the result and the digit does not matter: D2 and D3 both give
// "Y", while the alpha and A zones share "V". The zone may come as bytes. An unknown, empty or
// missing zone raises an error that quotes the value.
TEST_F(DatosAdministrativosTesk, ZonaNBEDeUnaLocalidadFueraDeLaTabla) {
  const auto& localizacion = instanciaClaseLocalizacionTesk();
  // The first item spells out std::pair to fix the element type of the list; the braces after it
  // convert to that type.
  for (const auto& [he1, nbe] : {std::pair{"alpha3", "V"}, {"A4", "V"}, {"B3", "W"}, {"C1", "X"}, {"D3", "Y"}, {"E1", "Z"}})
    EXPECT_EQ(localizacion.getCiudadRepresentativa(Valor(he1)), Valor(nbe)) << he1;
  EXPECT_EQ(localizacion.getCiudadRepresentativa(Valor::bytes("D2")), Valor("Y"));
  for (const Valor& desconocida : {Valor("F1"), Valor(""), Valor()}) {
    try {
      localizacion.getCiudadRepresentativa(desconocida);
      ADD_FAILURE() << desconocida.repr();
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(desconocida.esNada() ? "ningún valor" : "«" + desconocida.str() + "»"),
                std::string::npos)
          << e.what();
    }
  }
}

// The general data are read by the programme, which the bridge's version label carries: a caller that
// picks its import steps reads it first (an office read as a dwelling would take its use profile for
// its building type and be checked against the residential limits).
TEST_F(DatosAdministrativosTesk, ElProgramaSaleDeLaEtiquetaDeVersion) {
  const struct {
    Valor etiqueta;
    const char* programa;
    double version;
  } casos[] = {
      {Valor("TESKv2.3 Residencial"), "Residencial", 2.3},
      {Valor("TESKv2.4 GranTerciario"), "Gran Terciario", 2.4},
      {Valor("TESKv2.3 PequeñoTerciario"), "Pequeño Terciario", 2.3},
      {Valor::bytes("TESKv2.3 Peque\xf1oTerciario"), "Pequeño Terciario", 2.3},
      {Valor("TESKv2.3 Otro"), "Gran Terciario", 2.3},  // an unknown word keeps the programme
  };
  for (const auto& c : casos) {
    // The programme is set back before each label, so that the unknown word shows it being kept
    // and not a value left by the previous case.
    p->programa = Valor("Gran Terciario");
    p->tesk->version = c.etiqueta;
    p->importarDeTeskPrograma();
    EXPECT_EQ(p->programa, Valor(c.programa)) << c.etiqueta.repr();
    EXPECT_EQ(p->numeroVersion, Valor(c.version)) << c.etiqueta.repr();
  }
  // With no label there is nothing to read the programme from, and the import must raise an error
  // instead of going on with the current one.
  p->tesk->version = Valor();
  EXPECT_THROW(p->importarDeTeskPrograma(), comun::ErrorComplemento);
}

// Positions 1 and 20 change roles with the programme: a dwelling has its building type at 1 and
// the use profile at 20, and both tertiary programmes have them the other way round.
TEST_F(DatosAdministrativosTesk, NumerosYProgramaEnLosDatosGenerales) {
  const auto generales = p->inversoUnico<DatosGenerales>("datosGenerales");
  const struct {
    const char* programa;
    long posicionTipo, posicionPerfil;
  } programas[] = {{"Residencial", 1, 20}, {"Pequeño Terciario", 20, 1}, {"Gran Terciario", 20, 1}};
  for (const auto& c : programas) {
    p->programa = Valor(c.programa);
    p->perfilDeUso = Valor("Intensidad Media - 8h");
    p->exportarAAplicacionTeskDatosGenerales();
    const Valor d = p->tesk->datosGen;
    EXPECT_EQ(d[c.posicionTipo], Valor("Unifamiliar")) << c.programa;
    EXPECT_EQ(d[c.posicionPerfil], Valor("Intensidad Media - 8h")) << c.programa;
    p->importarDeTeskDatosGenerales();
    EXPECT_EQ(p->tipoEdificio, Valor("Unifamiliar"));
    // The profile was exported at position 20 for the dwelling too, but its import does not take
    // it back: the project ends with an empty profile.
    EXPECT_EQ(p->perfilDeUso, Valor(std::string(c.programa) == "Residencial" ? "" : "Intensidad Media - 8h"));
  }

  // One input of each kind: numbers get their fixed decimals, a missing value stays missing
  // instead of becoming zero, a text that is no number passes unchanged, and the integer year goes
  // out as text.
  p->superficie = Valor(120.5);
  p->numeroPlantas = Valor(3.0);
  p->alturaMediaLibre = Valor();
  p->consumoDiarioACS = Valor("mucho");
  generales->anyoConstruccion = Valor(1975);
  p->exportarAAplicacionTeskDatosGenerales();
  const Valor& d = p->tesk->datosGen;
  EXPECT_EQ(d[6], Valor("120.50"));
  EXPECT_EQ(d[8], Valor("3.0"));
  EXPECT_TRUE(d[7].esNada());
  EXPECT_EQ(d[9], Valor("mucho"));
  EXPECT_EQ(d[19], Valor("1975"));
  EXPECT_EQ(d[14], Valor(false));

  // Air-tightness results: any number or point-decimal text keeps its result.
  const struct {
    Valor hecho, q50, esperado;
  } ensayos[] = {
      {Valor(true), Valor(12.0), Valor("12.00")}, {Valor(true), Valor(12), Valor("12.00")},
      {Valor(true), Valor("12.5"), Valor("12.50")}, {Valor(true), Valor("12,5"), Valor("")},
      {Valor(true), Valor(), Valor("")},          {Valor(false), Valor(12.0), Valor("")},
  };
  for (const auto& e : ensayos) {
    p->tesk->datosGen = tesk::datosGenEnBlanco();
    p->tesk->datosGen.elementosLista()[13] = Valor::lista({e.hecho, e.q50, e.q50});
    // The numeric positions are filled in because the reader rejects the whole list when one of
    // them holds text that is no number, as the next test shows for 6 and 16.
    p->tesk->datosGen.elementosLista()[6] = Valor(100.0);
    for (long i : {7, 8, 9, 16}) p->tesk->datosGen.elementosLista()[i] = Valor(1.0);
    p->importarDeTeskDatosGenerales();
    p->exportarAAplicacionTeskDatosGenerales();
    EXPECT_EQ(p->tesk->datosGen[13], Valor::lista({e.hecho, e.esperado, e.esperado})) << e.q50.repr();
  }
}

TEST_F(DatosAdministrativosTesk, DatosGeneralesMalFormadosNoCambianNada) {
  cargarMuestra();
  const auto generales = p->inversoUnico<DatosGenerales>("datosGenerales");
  // Returns a deep copy of the sample's list with one item replaced, so each case has a single
  // fault and the sample stays good for the next.
  const auto conCambio = [&](long posicion, Valor item) {
    Valor d = registros[2].copiaProfunda();
    d.elementosLista()[posicion] = std::move(item);
    return d;
  };
  const struct {
    Valor datos;
    const char* mensaje;
  } casos[] = {
      {Valor::lista(Lista(20, Valor(""))), "falta la posición 20"},
      {Valor::diccionario(), "se esperaba una lista"},
      {conCambio(6, Valor("12,5")), "posición 6"},
      {conCambio(16, Valor("")), "posición 16"},
      {conCambio(13, Valor(false)), "posición 13"},
      {conCambio(13, Valor::lista()), "posición 13"},
      {conCambio(13, Valor::lista({Valor(true), Valor(5.0)})), "posición 13"},
  };
  for (const auto& c : casos) {
    p->tesk->datosGen = c.datos;
    try {
      p->importarDeTeskDatosGenerales();
      ADD_FAILURE() << "sin error: " << c.datos.repr();
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    // A fault may lie behind items that read well, as position 16 does behind 6, so these checks
    // hold only if the reader validates the list before it assigns anything.
    EXPECT_EQ(p->superficie, Valor(120.0));
    EXPECT_EQ(p->localidad, Valor("Alcalá de Henares"));
    EXPECT_TRUE(generales->normativaVigente.esNada());
  }
  p->tesk->datosGen = Valor::lista();
  p->importarDeTeskDatosGenerales();  // an empty list reads nothing
  EXPECT_EQ(p->superficie, Valor(120.0));
}

// Follows the dictionary in both directions: each entry becomes a record identified by project and
// name, and the export builds the dictionary again from the records.
TEST_F(DatosAdministrativosTesk, InformacionExtra) {
  // A project that never had a record leaves the bridge's dictionary as it is.
  p->tesk->diccInformacionExtra = Valor::diccionario({{Valor("a"), Valor("1")}});
  p->exportarAAplicacionTeskInformacionExtra();
  EXPECT_EQ(p->tesk->diccInformacionExtra, Valor::diccionario({{Valor("a"), Valor("1")}}));

  p->tesk->diccInformacionExtra = Valor::diccionario();
  p->importarDeTeskInformacionExtra();
  EXPECT_FALSE(p->tieneInverso("informacionExtra"));

  // The run of 20000 digits would not survive being parsed as an ordinary number, so equality
  // after the round trip shows that the content is carried as plain text.
  const std::string json = "{\"criterios\": [" + std::string(20000, '1') + "], \"texto\": \"á\"}";
  const Valor dos = Valor::diccionario({{Valor("Orvel"), Valor(json)}, {Valor::bytes("otro"), Valor::bytes("x")}});
  p->tesk->diccInformacionExtra = dos;
  p->importarDeTeskInformacionExtra();
  p->tesk->diccInformacionExtra = Valor::diccionario({{Valor("Orvel"), Valor("nuevo")}});
  p->importarDeTeskInformacionExtra();  // the same name again updates its record
  const auto extra = p->inversos<InformacionExtra>("informacionExtra");
  // The second import named just one of the two entries: its record was updated in place and the
  // record for the other was not deleted.
  ASSERT_EQ(extra.size(), 2u);
  EXPECT_EQ(InformacionExtra::objects().get({{"proyecto", Valor(p)}, {"nombre", Valor("Orvel")}}), extra[0]);
  EXPECT_EQ(extra[0]->informacion, Valor("nuevo"));
  // The original text is put back so that the export can be compared with the first dictionary.
  // The bridge holds a single entry at this point, so the second one can only come from its
  // record.
  extra[0]->informacion = Valor(json);
  p->exportarAAplicacionTeskInformacionExtra();
  EXPECT_EQ(p->tesk->diccInformacionExtra, dos);
  EXPECT_TRUE(p->tesk->diccInformacionExtra.dicc().en(Valor::bytes("otro")).esBytes());

  p->tesk->diccInformacionExtra = Valor::lista();
  EXPECT_THROW(p->importarDeTeskInformacionExtra(), comun::ErrorComplemento);
  // The value of the wrong type is refused before any record is touched, so both are still there.
  EXPECT_EQ(p->inversos<InformacionExtra>("informacionExtra").size(), 2u);
}

}  // namespace
}  // namespace interfazTesk
