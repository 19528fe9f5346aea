// The project's administrative, certifier, client, general-data and report records.

#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/listadosWeb.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using modelosBase::TipoCampo;

// Short names that keep the tables below narrow. A row reads as field name, type, whether a value
// is required, declared default and label, so a `false` in the third column marks a field that may
// be left empty.
constexpr auto F = TipoCampo::Float, C = TipoCampo::Char, B = TipoCampo::Boolean, E = TipoCampo::Choice,
               U = TipoCampo::OneToOne;
// An empty optional stands for a field declared without a default. It is not the same as
// `Valor("")`, which the report's rows use for a default that is declared and happens to be an
// empty text.
const std::optional<Valor> no;

// Pins the declarations of the five records row by row. A change to a field's type, requirement,
// default or label has to be made in the model and in its row here together.
TEST(RegistrosProyecto, CamposEnOrdenConSusOpciones) {
  cargar();
  // The cadastral references are a list field, unlike the plain texts around them, and all but the
  // link to the project are required.
  pruebas::comprobarCampos(DatosAdministrativos::clase(),
                           {
                               {"proyecto", U, false, no, ""},
                               {"nombre", C, true, no, "Nombre del edificio"},
                               {"direccion", C, true, no, "Dirección del edificio"},
                               {"codigoPostal", C, true, no, "Código postal"},
                               {"listadoReferenciasCatastrales", TipoCampo::List, true, no, "Referencia catastral"},
                           }, pruebas::Alcance::Declaracion);
  // The province is a choice and is required here. The client's record declares the same field as
  // not required, and a later test relies on that difference.
  pruebas::comprobarCampos(DatosCertificador::clase(),
                           {
                               {"proyecto", U, false, no, ""},
                               {"nombre", C, true, no, "Nombre y apellidos"},
                               {"nif", C, true, no, "NIF del técnico certificador"},
                               {"empresa", C, true, no, "Razón social"},
                               {"cif", C, true, no, "CIF de la empresa"},
                               {"direccion", C, true, no, "Dirección"},
                               {"provincia", E, true, no, "Provincia"},
                               {"localidad", C, true, no, "Localidad"},
                               {"codigoPostal", C, true, no, "Código Postal"},
                               {"telefono", C, true, no, "Teléfono"},
                               {"email", C, true, no, "Correo electrónico"},
                               {"titulacion", C, true, no, "Titulación habilitante según normativa vigente"},
                           }, pruebas::Alcance::Declaracion);
  // The fields of the airtightness test and `extrapeninsular` carry real defaults, so a new record
  // starts with `false` and 0.0 and not with nothing. The year of construction is declared as
  // text, not as a number, and the image and the plan are not required by declaration.
  pruebas::comprobarCampos(
      DatosGenerales::clase(),
      {
          {"proyecto", U, false, no, ""},
          {"normativaVigente", E, true, no, "Normativa vigente en el momento de construcción del edificio"},
          {"masaParticiones", E, true, no, "Masa de las particiones internas"},
          {"blowerDoorTestCheck", B, false, Valor(false), "Se ha ensayado la estanqueidad del edificio"},
          {"blowerDoorTestQ50", F, false, Valor(0.0), "Ensayo Blower door test - q50 (l/s)"},
          {"blowerDoorTestN", F, false, Valor(0.0), "n"},
          {"imagen", C, false, no, "Imagen del edificio"},
          {"plano", C, false, no, "Plano de situación del edificio"},
          {"anyoConstruccion", C, true, no, "Año de construcción"},
          {"extrapeninsular", B, false, Valor(false), "¿Es un emplazamiento situado fuera de la península?"},
      }, pruebas::Alcance::Declaracion);
  // The client's province is a choice that may stay empty. The record also answers for a value
  // called `contacto`, which has no row because it is not a declared field.
  pruebas::comprobarCampos(DatosCliente::clase(),
                           {
                               {"proyecto", U, false, no, ""},
                               {"provincia", E, false, no, "Provincia"},
                               {"nombre", C, true, no, "Nombre y apellidos"},
                               {"direccion", C, true, no, "Dirección"},
                               {"telefono", C, true, no, "Teléfono"},
                               {"email", C, true, no, "Email"},
                               {"localidad", C, true, no, "Localidad"},
                               {"codigoPostal", C, true, no, "Código postal"},
                           }, pruebas::Alcance::Declaracion);
  // Both dates default to an empty text and not to a date, which is why a new report is complete
  // although it has no dates.
  pruebas::comprobarCampos(
      DatosInforme::clase(),
      {
          {"proyecto", U, false, no, ""},
          {"fechaInforme", TipoCampo::Date, false, Valor(""), "Fecha de impresión del informe"},
          {"fechaVisita", TipoCampo::Date, false, Valor(""), "Fecha de de la visita"},
          {"conjunto1SeleccionadoNombre", C, false, Valor(""), "Nombre del conjunto seleccionado 1"},
          {"conjunto2SeleccionadoNombre", C, false, Valor(""), "Nombre del conjunto seleccionado 2"},
          {"conjunto3SeleccionadoNombre", C, false, Valor(""), "Nombre del conjunto seleccionado 3"},
          {"comentarios", C, false, Valor(""), "Comentarios"},
          {"documentacion", C, false, Valor(""), "Documentación"},
      }, pruebas::Alcance::Declaracion);
  // The loop holds pointers because the class descriptions are compared and used in place, not
  // copied.
  for (const auto* c : {&DatosAdministrativos::clase(), &DatosCertificador::clase(), &DatosGenerales::clase(),
                        &DatosCliente::clase(), &DatosInforme::clase()}) {
    // What the five records share: each class has a registry of its own, and its `proyecto` field
    // leads to the project's class.
    EXPECT_TRUE(c->tieneRegistroPropio()) << c->nombre();
    // The target is compared by address, so it has to be the very object `claseProyecto()` gives,
    // not another description with equal contents.
    EXPECT_EQ(c->buscarCampo("proyecto")->definicion.destino, &claseProyecto()) << c->nombre();
  }
}

// The choices have to follow the host's own lists. The expected texts are taken from those lists
// at run time and not written out here, so a change in the host's list needs no change in this
// test.
TEST(RegistrosProyecto, OpcionesDeLaNormativaYLaMasaTomadasDelHost) {
  cargar();
  const struct {
    const char* campo;
    const Valor& listado;
  } casos[] = {
      {"normativaVigente", tesk::Calculos::listadosWeb::normativaVigente()},
      {"masaParticiones", tesk::Calculos::listadosWeb::listadoMasas()},
  };
  for (const auto& c : casos) {
    // The options are tested before they are dereferenced below. The assertion ends the whole
    // test, so a field without options also leaves the later checks undone.
    const auto& opciones = DatosGenerales::clase().buscarCampo(c.campo)->definicion.opciones;
    ASSERT_TRUE(opciones) << c.campo;
    // Both sides are turned into texts in the same way, so the comparison covers the texts of the
    // options and their order.
    EXPECT_EQ(pruebas::textosDe(*opciones), pruebas::textosDe(opcionesDelHost(c.listado))) << c.campo;
    // Two empty lists would pass the comparison above, hence the separate check that there is
    // something to choose from.
    EXPECT_FALSE(opciones->empty()) << c.campo;
  }
  // The same rule seen from a record: a text from the list raises no error on its field and one
  // outside it, such as "Muy pesada", does.
  const auto g = DatosGenerales::crear();
  g->normativaVigente = Valor("C.T.E.");
  g->masaParticiones = Valor("Media");
  EXPECT_FALSE(pruebas::conErrores(*g, "normativaVigente"));
  EXPECT_FALSE(pruebas::conErrores(*g, "masaParticiones"));
  g->masaParticiones = Valor("Muy pesada");
  EXPECT_TRUE(pruebas::conErrores(*g, "masaParticiones"));
}

// At most five characters, counted as characters: "2800Ñ" has six bytes.
TEST(RegistrosProyecto, CodigoPostalDeCincoCaracteres) {
  cargar();
  // Three classes declare the same field, so they are held through their common base and the field
  // is set by name.
  const std::shared_ptr<Model> registros[] = {DatosAdministrativos::crear(), DatosCertificador::crear(),
                                              DatosCliente::crear()};
  // Five is a maximum and not an exact length: "2801" passes with four characters and "280011"
  // fails with six. The empty code fails for another reason, since the field is required in the
  // three records.
  const struct {
    const char* codigo;
    bool correcto;
  } casos[] = {{"28001", true}, {"2800Ñ", true}, {"280011", false}, {"2801", true}, {"", false}};
  for (const auto& r : registros)
    for (const auto& c : casos) {
      r->asignar("codigoPostal", Valor(c.codigo));
      EXPECT_EQ(!pruebas::conErrores(*r, "codigoPostal"), c.correcto) << r->nombreClase() << " " << c.codigo;
    }
}

TEST(RegistrosProyecto, DatosGeneralesNuevosSinEnsayoYConSusLimites) {
  cargar();
  const auto g = DatosGenerales::crear();
  EXPECT_EQ(g->blowerDoorTestCheck, Valor(false));
  // The repr is compared because it shows the kind of number as well as its value: a whole zero
  // would be written "0".
  EXPECT_EQ(g->blowerDoorTestQ50.repr(), "0.0");
  EXPECT_EQ(g->blowerDoorTestN.repr(), "0.0");
  EXPECT_EQ(g->extrapeninsular, Valor(false));
  EXPECT_FALSE(pruebas::conErrores(*g, "imagen"));  // not required unless a check asks for it
  // A new record has no year of construction, and that field is required, so it is in error from
  // the start.
  EXPECT_TRUE(pruebas::conErrores(*g, "anyoConstruccion"));

  g->blowerDoorTestCheck = Valor(true);  // the test's values are checked only once it was made
  // Zero is accepted and -0.1 is not, so the minimum of 0 is itself allowed. "3,5" is refused
  // because it is a text, whatever number a person would read in it.
  const struct {
    const char* campo;
    Valor valor;
    bool correcto;
  } casos[] = {
      {"blowerDoorTestQ50", Valor(0.0), true},   {"blowerDoorTestQ50", Valor(-0.1), false},
      {"blowerDoorTestQ50", Valor(12.5), true},  {"blowerDoorTestN", Valor(0.0), true},
      {"blowerDoorTestN", Valor(-2.0), false},   {"blowerDoorTestN", Valor("3,5"), false},
  };
  for (const auto& c : casos) {
    // The same record is used for the whole table. Each case looks at the errors of its own field,
    // so a bad value left in the other one does not disturb it.
    g->asignar(c.campo, c.valor);
    EXPECT_EQ(!pruebas::conErrores(*g, c.campo), c.correcto) << c.campo << " = " << c.valor.repr();
  }
}

TEST(RegistrosProyecto, ListasDelHostPorDefecto) {
  cargar();
  // The blank host list of three of the records: 26 positions with an empty text in each, except
  // position 15 (counted from 0), which holds an empty list.
  comun::Lista blanca(26, Valor(""));
  blanca[15] = Valor::lista();
  // Comparing the written form tells an empty text from nothing and shows the nested list in its
  // place, so a shifted position or a changed kind is noticed.
  const std::string blanca26 = Valor::lista(blanca).repr();
  EXPECT_EQ(DatosAdministrativos::crear()->datosOriginalTesk.repr(), blanca26);
  EXPECT_EQ(DatosCertificador::crear()->datosOriginalTesk.repr(), blanca26);
  EXPECT_EQ(DatosGenerales::crear()->datosOriginalTesk.repr(), blanca26);
  // The report has a shape of its own: seven positions, of which 5 and 6 are lists of three empty
  // texts.
  EXPECT_EQ(DatosInforme::crear()->datosOriginalTesk.repr(),
            "[u'', u'', u'', u'', u'', [u'', u'', u''], [u'', u'', u'']]");
  // The client gets no host list by default, so code that reads this value has to allow for its
  // being nothing.
  EXPECT_TRUE(DatosCliente::crear()->datosOriginalTesk.esNada());

  // A host list given is kept as it is, none included.
  const Valor host = Valor::lista({Valor::bytes("Edificio"), Valor("")});
  // Identity is checked and not equality: the record holds the caller's list itself, and an equal
  // copy would fail here.
  EXPECT_TRUE(DatosAdministrativos::crear(host)->datosOriginalTesk.mismoObjeto(host));
  EXPECT_TRUE(DatosCliente::crear(host)->datosOriginalTesk.mismoObjeto(host));
  // Nothing passed on purpose differs from no argument at all. `crear()` builds the seven
  // positions seen above, while `crear(Valor())` keeps nothing.
  EXPECT_TRUE(DatosInforme::crear(Valor())->datosOriginalTesk.esNada());
}

TEST(RegistrosProyecto, ClienteNuevoConSusTextosVacios) {
  cargar();
  const auto cliente = DatosCliente::crear();
  // The repr `u''` proves that the value is an empty text. A value left unset would be nothing,
  // and would be written differently.
  for (const char* texto :
       {"nombre", "contacto", "direccion", "telefono", "email", "localidad", "provincia", "codigoPostal"})
    EXPECT_EQ(cliente->valor(texto).repr(), "u''") << texto;
  // `contacto` can be read by name from the record, as the loop above does, and yet the class has
  // no field of that name.
  EXPECT_FALSE(DatosCliente::clase().buscarCampo("contacto"));
  // The empty province is no value, which the client's province accepts; the certifier's does not.
  EXPECT_FALSE(pruebas::conErrores(*cliente, "provincia"));
  // The certifier's province is required, so the empty text that passes for the client is an error
  // here until one of the choices is given.
  const auto certificador = DatosCertificador::crear();
  certificador->provincia = Valor("");
  EXPECT_TRUE(pruebas::conErrores(*certificador, "provincia"));
  certificador->provincia = Valor("Sevilla");
  EXPECT_FALSE(pruebas::conErrores(*certificador, "provincia"));
}

TEST(RegistrosProyecto, InformeNuevoCompletoYSinFechas) {
  cargar();
  const auto informe = DatosInforme::crear();
  // A report is correct as created because none of its declared fields is required, not even the
  // link to the project.
  EXPECT_TRUE(informe->esCorrecto());
  for (const char* campo : {"fechaInforme", "fechaVisita", "conjunto1SeleccionadoNombre", "conjunto2SeleccionadoNombre",
                            "conjunto3SeleccionadoNombre", "comentarios", "documentacion"})
    EXPECT_EQ(informe->valor(campo).repr(), "u''") << campo;
  // `soloFecha` marks a value that is a day without a time of day, which is what a date field
  // takes.
  informe->fechaVisita = Valor(comun::FechaHora{.anno = 2024, .mes = 3, .dia = 5, .soloFecha = true});
  EXPECT_TRUE(informe->esCorrecto());
  // The same day written as text is refused. The one text seen to pass in a date field is the
  // empty one, so a written date has to be converted before it is assigned.
  informe->fechaVisita = Valor("05/03/2024");
  EXPECT_FALSE(informe->esCorrecto());
}

TEST(RegistrosProyecto, ImagenYPlanoObligatoriosSoloCuandoLaComprobacionLoPide) {
  cargar();
  const auto g = DatosGenerales::crear();
  using Opciones = modelosBase::OpcionesValidacion;
  // The two possible results, a single message or no errors. The table below keeps references to
  // these vectors, so they have to be declared before it and live as long as it does.
  const std::vector<std::string> obligatorio = {"El campo es obligatorio"}, nada;
  // An option of "required" makes an empty text and nothing fail alike, and "opcional" asks for
  // nothing. A field that has a text passes even when it is required.
  const struct {
    Valor valor;
    Opciones opciones;
    const std::vector<std::string>& imagen;  // the hook of the field under test
    const std::vector<std::string>& plano;   // the other field's hook, with the same options
  } casos[] = {
      {Valor(""), {{"imagen", "required"}}, obligatorio, nada},
      {Valor(), {{"imagen", "required"}}, obligatorio, nada},
      {Valor(""), {}, nada, nada},
      {Valor(""), {{"imagen", "opcional"}}, nada, nada},
      {Valor("aVZCT1J3MEtHZ28="), {{"imagen", "required"}}, nada, nada},
      {Valor(""), {{"imagen", "required"}, {"plano", "required"}}, obligatorio, obligatorio},
  };
  // Both fields get the same value in each case, so a different result for one of them can come
  // only from the options. In the first case the plan is as empty as the image but is not named,
  // and it passes.
  for (const auto& c : casos) {
    g->imagen = c.valor;
    g->plano = c.valor;
    EXPECT_EQ(g->validador_imagen(c.opciones), c.imagen) << c.valor.repr();
    EXPECT_EQ(g->validador_plano(c.opciones), c.plano) << c.valor.repr();
  }
  // The declaration decides when the check says nothing about the field.
  g->imagen = Valor("");
  // With no options given, the hook falls back on the field's own flag, changed here through this
  // record's descriptor. The table above shows the same call without errors while the flag was
  // off.
  g->getInstanciaDescriptor("imagen").setRequired(true);
  EXPECT_EQ(g->validador_imagen({}), obligatorio);
}

// Checked only when the test was made; whole numbers are numbers, and the minimum applies.
TEST(RegistrosProyecto, ValoresDelEnsayoDeEstanqueidad) {
  cargar();
  const auto g = DatosGenerales::crear();
  const std::vector<std::string> noFlotante = {"El campo debe ser flotante"}, nada;
  // The message starts with the field's label, "n", so this text fits one of the two fields only.
  const std::vector<std::string> negativo = {"n: debe ser mayor o igual que 0"};
  // What counts as a number once the test was made: 12.5 and the whole number 3 do; the text
  // "12.5", nothing, and `true` do not. When the check is `false` or nothing, even the text "x"
  // goes unremarked.
  const struct {
    Valor ensayado, valor;
    std::vector<std::string> errores;
  } casos[] = {
      {Valor(false), Valor("x"), nada},       {Valor(), Valor(), nada},
      {Valor(true), Valor(0.0), nada},        {Valor(true), Valor(12.5), nada},
      {Valor(true), Valor(std::int64_t{3}), nada},
      {Valor(true), Valor("12.5"), noFlotante}, {Valor(true), Valor(), noFlotante},
      {Valor(true), Valor(true), noFlotante}, {Valor(true), Valor(-1.0), negativo},
  };
  for (const auto& c : casos) {
    g->blowerDoorTestCheck = c.ensayado;
    g->blowerDoorTestN = c.valor;
    g->blowerDoorTestQ50 = c.valor;
    EXPECT_EQ(g->validador_blowerDoorTestN({}), c.errores) << c.ensayado.repr() << " " << c.valor.repr();
    // Only the number of errors is compared for q50, because its message for a negative value
    // carries another label than "n".
    EXPECT_EQ(g->validador_blowerDoorTestQ50({}).size(), c.errores.size()) << c.valor.repr();
  }
}

TEST(RegistrosProyecto, DireccionConLaLocalidadDelProyecto) {
  cargar();
  const auto p = nuevoProyecto();
  // The administrative data are reached from the project through the reverse of their one-to-one
  // link, so the record under test is tied to a project, which `getDireccion` needs.
  const auto d = comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos");
  // `campos` is itself constant, yet its members are assigned and the address shows the new
  // values: they refer to the project's own fields and are not copies.
  const auto campos = camposDe(*p);
  campos.localidad = Valor("Alcalá de Henares");
  campos.provincia = Valor("Madrid");
  d->direccion = Valor("Calle Mayor 1");
  d->codigoPostal = Valor("28801");
  // The record gives the street and the postcode, the project the locality and the province.
  EXPECT_EQ(d->getDireccion(), "Calle Mayor 1, 28801, Alcalá de Henares (Madrid)");
  d->codigoPostal = Valor("");
  // An empty part does not take its separator away: the postcode is missing, and both commas stay.
  EXPECT_EQ(d->getDireccion(), "Calle Mayor 1, , Alcalá de Henares (Madrid)");
  // The postcode is already empty from the step above, so with these three nothing is left but the
  // fixed text between the parts: two commas, two spaces in a row and the empty brackets.
  for (Valor* v : {&d->direccion, &campos.localidad, &campos.provincia}) *v = Valor("");
  EXPECT_EQ(d->getDireccion(), ", ,  ()");

  EXPECT_THROW(DatosAdministrativos::crear()->getDireccion(), comun::ErrorComplemento);  // no project
}

TEST(RegistrosProyecto, DiccionarioDelCertificadorConSusOnceClaves) {
  cargar();
  const auto c = DatosCertificador::crear();
  // The literal is split in two because a hexadecimal escape takes as many digits as follow it,
  // and "a" is one: unsplit, it would be read as `\xeda`. The single byte ED is an accented i in
  // Latin-1.
  c->nombre = Valor::bytes("Mar\xed" "a");
  c->provincia = Valor("Madrid");
  c->telefono = Valor("");
  const comun::Diccionario d = c->getDiccParaJson();
  std::vector<std::string> claves;
  // The keys are gathered in the order in which the dictionary is walked, and comparing them as a
  // vector makes that order part of what is tested.
  for (const auto& [clave, valor] : d) claves.push_back(clave.str());
  EXPECT_EQ(claves, (std::vector<std::string>{"nombreYApellidosTecnico", "nifTecnico", "razonSocialTecnico",
                                               "cifTecnico", "direccionTecnico", "provinciaTecnico",
                                               "localidadTecnico", "codigoPostalTecnico", "telefonoTecnico",
                                               "emailTecnico", "titulacionTecnico"}));
  EXPECT_EQ(d.en(Valor("nombreYApellidosTecnico")).repr(), "u'Mar\\xeda'");  // byte text made Unicode
  EXPECT_EQ(d.en(Valor("provinciaTecnico")), Valor("Madrid"));
  // An empty text remains an empty text, while an unset field gives nothing, as the next check
  // shows. A reader of the dictionary has to expect both.
  EXPECT_EQ(d.en(Valor("telefonoTecnico")).repr(), "u''");
  EXPECT_TRUE(d.en(Valor("nifTecnico")).esNada());  // unset, key still there
}

}  // namespace
}  // namespace interfazTesk
