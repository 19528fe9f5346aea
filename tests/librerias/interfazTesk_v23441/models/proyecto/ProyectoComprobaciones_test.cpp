// The project's data checks and its climate-zone hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Adds to the complete project the four records its checks read, all with acceptable values. The
// tests then spoil one datum at a time, so any error reported belongs to that datum.
class Comprobaciones : public pruebas::ProyectoCompleto {
protected:
  void SetUp() override {
    // Creates the project, without which there would be nothing to take the records from.
    ProyectoCompleto::SetUp();
    // The record is reached through the project's reverse relation and is the same object the
    // checks read: blanking a field through this pointer changes their result.
    generales = p->inversoUnico<DatosGenerales>("datosGenerales");
    generales->normativaVigente = Valor("Anterior");
    generales->masaParticiones = Valor("Media");
    generales->anyoConstruccion = Valor("1975");
    generales->imagen = Valor("aW1hZ2Vu");
    generales->plano = Valor("cGxhbm8=");
    administrativos = p->inversoUnico<DatosAdministrativos>("datosAdministrativos");
    administrativos->nombre = Valor("Vivienda");
    administrativos->direccion = Valor("Calle Mayor 1");
    administrativos->codigoPostal = Valor("28801");
    administrativos->listadoReferenciasCatastrales = Valor::lista({Valor("0000001VK6800S0001AA")});
    certificador = p->inversoUnico<DatosCertificador>("datosCertificador");
    // Assigned by field name. An "x" is enough even for the email, telephone and NIF, because the
    // checks exercised here accept any text present in them.
    for (const char* c : {"nombre", "nif", "empresa", "cif", "direccion", "localidad", "telefono", "email",
                          "titulacion"})
      certificador->asignar(c, Valor("x"));
    certificador->provincia = Valor("Madrid");
    certificador->codigoPostal = Valor("28801");
    cliente = p->inversoUnico<DatosCliente>("datosCliente");
    for (const char* c : {"nombre", "direccion", "telefono", "email", "localidad", "codigoPostal"})
      cliente->asignar(c, Valor("x"));
  }
  // Kept as members because the tests take the addresses of fields inside these records, which
  // must stay alive while the case tables are in use.
  std::shared_ptr<DatosGenerales> generales;
  std::shared_ptr<DatosAdministrativos> administrativos;
  std::shared_ptr<DatosCertificador> certificador;
  std::shared_ptr<DatosCliente> cliente;
};

// First shows that complete data pass every check with an empty message, then blanks one field per
// check. Without that first pass, a failure in the table could come from the fixture's own data.
TEST_F(Comprobaciones, CadaRegistroConSuCabeceraYUnaLineaPorError) {
  using R = Proyecto::ResultadoComprobacion;
  for (auto comprobacion : {&Proyecto::comprobarDatosParaCertificar, &Proyecto::comprobarDatosGenerales,
                            &Proyecto::comprobarDatosAdministrativos, &Proyecto::comprobarDatosTecnicoCertificador,
                            &Proyecto::comprobarDatosCliente, &Proyecto::comprobarDatosParaInformeCertificacion})
    EXPECT_EQ(((*p).*comprobacion)(), R(true, ""));

  // Each row pairs a field with the check that must notice it. The message is a header naming the
  // record, then one line per error with five spaces and a dash. The line for the plan doesn't
  // name its field, unlike the others.
  const struct {
    Valor* campo;
    Proyecto::ResultadoComprobacion (Proyecto::*comprobacion)();
    std::string mensaje;
  } casos[] = {
      {&p->superficie, &Proyecto::comprobarDatosParaCertificar,
       "Revise los siguientes datos del proyecto: \n     - Superficie (m²): es un dato obligatorio\n"},
      {&generales->plano, &Proyecto::comprobarDatosGenerales,
       "Revise los siguientes datos del edificio: \n     - El campo es obligatorio\n"},
      {&administrativos->nombre, &Proyecto::comprobarDatosAdministrativos,
       "Revise los siguientes datos administrativos: \n     - Nombre del edificio: es un dato obligatorio\n"},
      {&certificador->nif, &Proyecto::comprobarDatosTecnicoCertificador,
       "Revise los siguientes datos del técnico certificador: \n"
       "     - NIF del técnico certificador: es un dato obligatorio\n"},
      {&cliente->email, &Proyecto::comprobarDatosCliente,
       "Revise los siguientes datos del cliente: \n     - Email: es un dato obligatorio\n"},
  };
  for (const auto& c : casos) {
    // Saved by value and put back after the check, so errors don't pile up: each comparison is
    // with a message of exactly one line.
    const Valor antes = *c.campo;
    *c.campo = Valor("");
    EXPECT_EQ(((*p).*c.comprobacion)(), R(false, c.mensaje));
    *c.campo = antes;
  }
}

// Three fields are blanked but only two are reported. Messages are joined in the order of the
// checks, building before certifier whatever the order of the faults, each with its own header;
// checks that pass add nothing.
TEST_F(Comprobaciones, InformeDeCertificacionJuntaCuatroComprobaciones) {
  certificador->nif = Valor("");
  generales->imagen = Valor("");
  cliente->email = Valor("");  // the client is not part of it
  const auto [correcto, mensaje] = p->comprobarDatosParaInformeCertificacion();
  EXPECT_FALSE(correcto);
  EXPECT_EQ(mensaje,
            "Revise los siguientes datos del edificio: \n     - El campo es obligatorio\n"
            "Revise los siguientes datos del técnico certificador: \n"
            "     - NIF del técnico certificador: es un dato obligatorio\n");
}

// The fixture's locality has zones D3, IV and Y. A valid option that differs from them is reported
// with both values, while a missing one gives only the error of an obligatory datum.
TEST_F(Comprobaciones, ZonasContraLasDeLaLocalidad) {
  const struct {
    const char* zona;
    Valor valor;
    std::vector<std::string> errores;
  } casos[] = {
      {"HE4", Valor("II"), {"La zona HE4 está mal, debería ser IV en vez de II"}},
      {"NBE", Valor("V"), {"La zona NBE está mal, debería ser Y en vez de V"}},
      {"HE1", Valor("C4"), {"La zona HE1 está mal, debería ser D3 en vez de C4"}},
      {"HE1", Valor("D3"), {}},
      {"HE4", Valor(), {"Zona HE4: es un dato obligatorio"}},
      {"NBE", Valor(), {"Zona NBE: es un dato obligatorio"}},
  };
  for (const auto& c : casos) {
    const Valor antes = p->valor(c.zona);
    p->asignar(c.zona, c.valor);
    // The errors are pairs whose second part is the list of messages. Emptiness is tested first
    // because front() on an empty container is undefined; only one zone is wrong at a time, so the
    // first pair is enough.
    EXPECT_EQ(p->getDiccErrores().empty() ? std::vector<std::string>{} : p->getDiccErrores().front().second,
              c.errores)
        << c.zona << " " << c.valor.repr();
    // Put back so the next row starts from a project with three correct zones.
    p->asignar(c.zona, antes);
  }
  // A locality the host does not list: the declared checks alone.
  p->localidad = Valor("Ciudad inventada");
  // With no locality to compare against, "II" passes although it was refused above, while "Q"
  // still fails because it is not among the field's options.
  p->HE4 = Valor("II");
  p->NBE = Valor("Q");
  EXPECT_TRUE(p->validador_HE4().empty());
  EXPECT_EQ(p->validador_NBE(), std::vector<std::string>{"Zona NBE: el valor Q no es una de las opciones válidas"});
}

// The locality is looked up within its province and with exact spelling: a listed name in lower
// case, or under another province, is not found.
TEST_F(Comprobaciones, LocalidadEnLaListaDelHost) {
  EXPECT_TRUE(p->estaLocalidadEnListaDeTesk());
  const struct {
    const char* provincia;
    const char* localidad;
    bool listada;
  } casos[] = {
      {"Madrid", "Otro", false},
      {"Madrid", "alcalá de henares", false},
      {"Sevilla", "Alcalá de Henares", false},
      {"Sevilla", "Sevilla", true},
  };
  for (const auto& c : casos) {
    p->provincia = Valor(c.provincia);
    p->localidad = Valor(c.localidad);
    EXPECT_EQ(p->estaLocalidadEnListaDeTesk(), c.listada) << c.provincia << " " << c.localidad;
  }
}

}  // namespace
}  // namespace interfazTesk
