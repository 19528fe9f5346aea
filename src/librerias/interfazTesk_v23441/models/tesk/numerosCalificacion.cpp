#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

#include <cmath>
#include <string>

#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// A name of the host, decoded when it is a byte text, cut for a message.
std::string nombreDe(const Valor& v) {
  const Valor texto = v.esBytes() ? Valor(v.str()) : v;
  return texto.esTexto() ? comun::recortado(texto.texto()) : comun::reprRecortado(v);
}

const Valor& ninguno() {
  static const Valor v;
  return v;
}

// Item i of a host list, none past its end or when it is no list.
const Valor& item(const Valor& lista, long i) {
  return lista.esSecuencia() && i < static_cast<long>(lista.tamano()) ? lista[i] : ninguno();
}

// The items of a host list; none when it is no list (the rating reports what is not where it should).
const comun::Lista& elementos(const Valor& lista) {
  static const comun::Lista vacia;
  return lista.esSecuencia() ? lista.elementos() : vacia;
}

// The host's value `v` held as the field `campo` of `clase` holds it, `quien()` naming the item: the
// name is made only for a value refused, never for the many that pass.
template <class Quien>
void comprobar(const Quien& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v) {
  const auto x = comun::formato::numeroHost(v);
  if (!x || (std::isfinite(*x) && !modelosBase::rechazoParaCampoDeClase(clase, campo, *x))) return;
  const std::string nombre = quien();
  if (!std::isfinite(*x)) throw comun::ErrorComplemento(nombre + ", " + campo + " no es un número finito: " + v.repr());
  modelosBase::numeroParaCampoDeClase(nombre, clase, campo, *x);
}

void numerosEnvolvente(const Valor& env) {
  for (const Valor& a : elementos(item(env, 0))) {
    const auto quien = [&] { return "Cerramiento «" + nombreDe(item(a, 0)) + "» del host"; };
    comprobar(quien, Cerramiento::clase(), "superficie", item(a, 2));
    comprobar(quien, CerramientoConocido::clase(), "uConocida", item(a, 3));
    comprobar(quien, CerramientoConocido::clase(), "masaM2Conocida", item(a, 4));
  }
  // Each attribute looked up where the previous opening had it, the next openings asked of memory ahead.
  std::pair<tesk::AtributoHost, const char*> huecos[] = {{tesk::AtributoHost("superficie"), "superficie"},
                                                         {tesk::AtributoHost("porcMarco"), "porcMarco"},
                                                         {tesk::AtributoHost("Uvidrio"), "UvidrioConocido"},
                                                         {tesk::AtributoHost("Gvidrio"), "GvidrioConocido"},
                                                         {tesk::AtributoHost("Umarco"), "UmarcoConocido"}};
  std::pair<tesk::AtributoHost, const char*> correctores[] = {
      {tesk::AtributoHost("correctorFSInvierno"), "correctorFactorSolarInvierno"},
      {tesk::AtributoHost("correctorFSVerano"), "correctorFactorSolarVerano"}};
  tesk::AtributoHost descripcion("descripcion");
  const comun::Lista& listaHuecos = elementos(item(env, 1));
  for (std::size_t i = 0; i < listaHuecos.size(); ++i) {
    tesk::anticiparObjetosHost(listaHuecos, i);
    const Valor& h = listaHuecos[i];
    if (!h.esObjetoHost()) continue;  // the rating reports it
    const auto valor = [&](tesk::AtributoHost& a) -> const Valor& {
      const Valor* v = a.siLoTiene(h);
      return v ? *v : ninguno();
    };
    const auto quien = [&] { return "Hueco «" + nombreDe(valor(descripcion)) + "» del host"; };
    for (auto& [atributoHost, campo] : huecos) comprobar(quien, HuecoConocido::clase(), campo, valor(atributoHost));
    for (auto& [atributoHost, campo] : correctores)
      comprobar(quien, OtroElementoCorrectorSolar::clase(), campo, valor(atributoHost));
  }
  for (const Valor& p : elementos(item(env, 2))) {
    const auto quien = [&] { return "Puente térmico «" + nombreDe(item(p, 0)) + "» del host"; };
    comprobar(quien, PuenteTermico::clase(), "transmitanciaTermicaLineal", item(p, 3));
    comprobar(quien, PuenteTermico::clase(), "longitud", item(p, 4));
  }
  for (const Valor& z : elementos(item(env, 3)))
    if (z.esObjetoHost()) {
      const Valor* nombre = z.objetoHost().atributos.buscar(Valor::bytes("nombre"));
      const Valor* superficie = z.objetoHost().atributos.buscar(Valor::bytes("superficie"));
      if (superficie)
        comprobar([&] { return "Zona «" + nombreDe(nombre ? *nombre : Valor()) + "» del host"; }, Zona::clase(),
                  "superficie", *superficie);
    }
}

void numerosContribuciones(const Valor& instalaciones) {
  const char* const porcentajes[] = {"porcACS", "porcCal", "porcRef"};
  const char* const energias[] = {"energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal", "frioRecuperado",
                                  "energiaConsumida"};
  for (const Valor& c : elementos(item(instalaciones, 6))) {
    const auto quien = [&] { return "Contribución energética «" + nombreDe(item(c, 0)) + "» del host"; };
    for (long i = 0; i < 3; ++i)
      comprobar(quien, ContribucionEnergetica::clase(), porcentajes[i], item(item(c, 2), i));
    for (long i = 0; i < 5; ++i) comprobar(quien, ContribucionEnergetica::clase(), energias[i], item(item(c, 3), i));
  }
}

}  // namespace

void comprobarNumerosDatosGenerales(const Valor& datosGen) {
  const std::pair<long, const char*> campos[] = {
      {6, "superficie"}, {7, "alturaMediaLibre"}, {8, "numeroPlantas"}, {9, "consumoDiarioACS"}, {16, "ventilacion"}};
  for (const auto& [i, campo] : campos)
    comprobar([i = i] { return "Datos generales del host, posición " + std::to_string(i); }, Proyecto::clase(), campo,
              item(datosGen, i));
}

void comprobarNumerosParaCalificar(const Tesk& puente) {
  comprobarNumerosDatosGenerales(puente.datosGen);
  numerosEnvolvente(puente.datosEnvolvente);
  numerosContribuciones(puente.datosInstalaciones);
}

}  // namespace interfazTesk
