/*
 * Builds the projects the Quil export tests start from and turns an export back into a document
 * they can inspect. A project comes from values set by hand, from a file on disk or from a list of
 * records, and it can then be given a rating with chosen results before being exported. Each call
 * creates its own project, while the model's registries are shared and are emptied by the fixture
 * after every test.
 */
#include "entornoQuil.h"

#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/datosEdificio.h"
#include "tesk/proyectoEnBlanco.h"
#include "../../registrosModelo.h"

namespace interfazTesk::pruebas {

std::shared_ptr<Proyecto> proyectoDeEjemplo() {
  using comun::Valor;
  auto p = Proyecto::crear();
  p->programa = Valor("Residencial");
  for (const auto& [nombre, valor] :
       Campos{{"localidad", Valor("Valladolid")}, {"provincia", Valor("Valladolid")},
              {"tipoEdificio", Valor("Bloque de Viviendas")}, {"perfilDeUso", Valor("")}, {"HE1", Valor("D3")},
              {"HE4", Valor("IV")}, {"alturaMediaLibre", Valor(2.7)}, {"numeroPlantas", Valor(5.0)},
              {"ventilacion", Valor(0.63)}, {"consumoDiarioACS", Valor(120.0)}})
    p->asignar(nombre, valor);
  p->tesk->datosGen = tesk::datosGenEnBlanco();
  // Only element 0 of the blank record is replaced, so the blank record has to be in place before
  // this line.
  p->tesk->datosGen.elementosLista()[0] = Valor("NBE-CT-79");
  p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->listadoReferenciasCatastrales =
      Valor::lista({Valor("1234567VL5713S0001AB"), Valor("7654321VL5713S0001BA")});
  auto generales = p->inversoUnico<DatosGenerales>("datosGenerales");
  generales->anyoConstruccion = Valor("1975");
  generales->masaParticiones = Valor("Media");
  generales->blowerDoorTestCheck = Valor(false);
  // No value is not the same as the false above: the check is held as "not done", while neither
  // figure of the blower door test is held at all.
  generales->blowerDoorTestQ50 = Valor();
  generales->blowerDoorTestN = Valor();
  auto certificador = p->inversoUnico<DatosCertificador>("datosCertificador");
  certificador->cif = Valor("B12345678");
  certificador->nif = Valor("12345678Z");
  certificador->titulacion = Valor("Arquitecto técnico");
  auto cliente = p->inversoUnico<DatosCliente>("datosCliente");
  for (const auto& [nombre, valor] :
       Campos{{"nombre", Valor("Ana Peña")}, {"direccion", Valor("Calle Mayor 1")}, {"provincia", Valor("Valladolid")},
              {"localidad", Valor("Valladolid")}, {"codigoPostal", Valor("47001")}, {"telefono", Valor("983000000")},
              {"email", Valor("ana@example.com")}})
    cliente->asignar(nombre, valor);
  return p;
}

xml::Documento exportado(const Proyecto& p) {
  xml::Documento d = quil::getRootXML();
  quil::EtQuil et;
  quil::exportarAXML(p, d.raiz(), et);
  // Parsing the serialised text lets the tests see what a reader of the written document gets,
  // rather than the tree in memory. An error thrown by the export passes straight to the caller.
  return xml::Documento::leer(d.serializar());
}

void EntornoQuil::TearDown() { vaciarRegistrosModelo(); }

std::shared_ptr<Proyecto> proyectoDeArchivoTesk(const std::filesystem::path& ruta) {
  auto p = Proyecto::crear();
  p->importarDeArchivoTesk(ruta);
  return p;
}

std::shared_ptr<Proyecto> proyectoDeRegistros(const std::vector<comun::Valor>& registros) {
  auto p = Proyecto::crear();
  p->tesk->importarDeFormatoPickle(registros, "muestra");
  // The records go in before the rating, and the base case is imported last, from the project
  // already rated.
  p->calculoCalificacion();
  p->importarDeTeskCasoBase();
  return p;
}

void calificar(Proyecto& p, const Campos& resultados) {
  tesk::ArgumentosDatosEdificio argumentos;
  argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
  p.tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(std::move(argumentos));
  p.tesk->datosEdificio->datosResultados = std::make_shared<tesk::DatosResultados>();
  // With an empty list the results record still exists but has no field set, a case the results
  // test relies on.
  for (const auto& [nombre, valor] : resultados) p.tesk->datosEdificio->datosResultados->poner(nombre, valor);
}

}  // namespace interfazTesk::pruebas
