#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& Tesk::clase() {
  static const Clase c(Clase::Tipo<Tesk>{}, "Tesk", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .atributo("version", &Tesk::version)
        .atributo("datosAdmin", &Tesk::datosAdmin)
        .atributo("datosGen", &Tesk::datosGen)
        .atributo("datosEnvolvente", &Tesk::datosEnvolvente)
        .atributo("datosInstalaciones", &Tesk::datosInstalaciones)
        .atributo("listadoConjuntosMMUsuario", &Tesk::listadoConjuntosMMUsuario)
        .atributo("datosAnalisis", &Tesk::datosAnalisis)
        .atributo("libreriaVidriosMarcos", &Tesk::libreriaVidriosMarcos)
        .atributo("datosSombras", &Tesk::datosSombras)
        .atributo("nuevoListadoSombras", &Tesk::nuevoListadoSombras)
        .atributo("configuracionInforme", &Tesk::configuracionInforme)
        .atributo("diccInformacionExtra", &Tesk::diccInformacionExtra)
        .atributo("esEdificioExistente", &Tesk::esEdificioExistente)
        .atributo("listadoNombresSistemasConstrutivos", &Tesk::listadoNombresSistemasConstrutivos)
        .atributo("listadoComposicionesCerramientos", &Tesk::listadoComposicionesCerramientos)
        .atributo("filename", &Tesk::filename);
  });
  return c;
}

std::shared_ptr<Tesk> Tesk::crear() {
  auto t = nuevo<Tesk>();
  t->ponerEnBlanco();
  return t;
}

void Tesk::ponerEnBlanco() {
  version = Valor("");
  datosAdmin = tesk::datosAdminEnBlanco();
  datosGen = tesk::datosGenEnBlanco();
  datosEnvolvente = tesk::datosEnvolventeEnBlanco();
  datosInstalaciones = tesk::datosInstalacionesEnBlanco();
  listadoConjuntosMMUsuario = Valor::lista();
  datosAnalisis = tesk::datosAnalisisEnBlanco();
  libreriaVidriosMarcos = Valor::lista();
  datosSombras = Valor::lista();
  nuevoListadoSombras = Valor::lista();
  configuracionInforme = tesk::configuracionInformeEnBlanco();
  diccInformacionExtra = Valor::diccionario();
  esEdificioExistente = Valor(true);
  listadoNombresSistemasConstrutivos = Valor::lista();
  listadoComposicionesCerramientos = Valor::lista();
  filename = Valor("");
}

}  // namespace interfazTesk
