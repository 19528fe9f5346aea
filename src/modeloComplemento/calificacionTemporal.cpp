#include "modeloComplemento/calificacionTemporal.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/clasesHost.h"

namespace externos::calificacionTemporal {

using comun::Valor;

std::string texto(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  if (v.esNada()) return "";
  return v.str();
}

double numero(const Valor& v) { return interfazTesk::valorFlotanteSiLoEs(v).value_or(0.0); }

const Valor& atributo(const Valor& objeto, const char* nombre) {
  const Valor* v = objeto.esObjetoHost() ? objeto.objetoHost().atributos.buscar(Valor::bytes(nombre)) : nullptr;
  if (!v) throw comun::ErrorComplemento(std::string("Falta el dato «") + nombre + "» del host");
  return *v;
}

double Grupo::dato(const std::string& campo) const {
  return numero(atributo(atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados"), campo.c_str()));
}

std::string Grupo::nota(const std::string& campo) const {
  return texto(
      atributo(atributo(atributo(objeto, "datosNuevoEdificio"), "datosResultados"), (campo + "_nota").c_str()));
}

Grupo calificar(const Valor& original, const std::string& nombre, comun::Lista envolvente, Valor instalaciones) {
  if (instalaciones.esNada()) instalaciones = Valor::lista({Valor(""), Valor::lista(), Valor(false)});
  Grupo g{tesk::grupoMedidasMejora(
      {.nombre = Valor(nombre),
       .datosEdificioOriginal = original,
       .mejoras = Valor::lista({Valor::lista(std::move(envolvente)), std::move(instalaciones)})})};
  // Only rated and read: the improved building shares what the entries leave as it was.
  tesk::MedidasDeMejora::calificacion(g.objeto, tesk::MedidasDeMejora::Copia::Compartida);
  const Valor& nuevo = atributo(g.objeto, "datosNuevoEdificio");
  if (!atributo(nuevo, "casoValido").verdad())
    throw comun::ErrorComplemento("«" + nombre + "» no se puede calificar: " + texto(atributo(nuevo, "mensajeAviso")));
  return g;
}

double reduccion(double base, double despues) { return base > 0.0 ? 100.0 * (base - despues) / base : 0.0; }

}  // namespace externos::calificacionTemporal
