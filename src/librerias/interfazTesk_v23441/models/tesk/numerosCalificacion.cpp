#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"

#include <string>

#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// A name of the host, decoded when it is a byte text, cut for a message.
std::string nombreDe(const Valor& v) {
  const Valor texto = convierteAUnicode(v);
  return texto.esTexto() ? comun::recortado(texto.texto()) : comun::reprRecortado(v);
}

// Item i of a host list, none past its end or when it is no list.
Valor item(const Valor& lista, long i) {
  return lista.esSecuencia() && i < static_cast<long>(lista.tamano()) ? lista[i] : Valor();
}

// The items of a host list; none when it is no list (the rating reports what is not where it should).
comun::Lista elementos(const Valor& lista) { return lista.esSecuencia() ? lista.elementos() : comun::Lista(); }

// The host's value `v` held as the field `campo` of `clase` holds it, `quien` naming the item.
void comprobar(const std::string& quien, const modelosBase::Clase& clase, const char* campo, const Valor& v) {
  if (const auto x = valorFlotanteSiLoEs(v, quien + ", " + campo))
    modelosBase::numeroParaCampoDeClase(quien, clase, campo, *x);
}

void numerosGenerales(const Valor& gen) {
  const std::pair<long, const char*> campos[] = {
      {6, "superficie"}, {7, "alturaMediaLibre"}, {8, "numeroPlantas"}, {9, "consumoDiarioACS"}, {16, "ventilacion"}};
  for (const auto& [i, campo] : campos)
    comprobar("Datos generales del host, posición " + std::to_string(i), Proyecto::clase(), campo, item(gen, i));
}

void numerosEnvolvente(const Valor& env) {
  for (const Valor& a : elementos(item(env, 0))) {
    const std::string quien = "Cerramiento «" + nombreDe(item(a, 0)) + "» del host";
    comprobar(quien, Cerramiento::clase(), "superficie", item(a, 2));
    comprobar(quien, CerramientoConocido::clase(), "uConocida", item(a, 3));
    comprobar(quien, CerramientoConocido::clase(), "masaM2Conocida", item(a, 4));
  }
  const std::pair<const char*, const char*> huecos[] = {
      {"superficie", "superficie"}, {"porcMarco", "porcMarco"},       {"Uvidrio", "UvidrioConocido"},
      {"Gvidrio", "GvidrioConocido"}, {"Umarco", "UmarcoConocido"}};
  const std::pair<const char*, const char*> correctores[] = {{"correctorFSInvierno", "correctorFactorSolarInvierno"},
                                                             {"correctorFSVerano", "correctorFactorSolarVerano"}};
  for (const Valor& h : elementos(item(env, 1))) {
    if (!h.esObjetoHost()) continue;  // the rating reports it
    const auto& atributos = h.objetoHost().atributos;
    const auto atributo = [&](const char* nombre) {
      const Valor* v = atributos.buscar(Valor::bytes(nombre));
      return v ? *v : Valor();
    };
    const std::string quien = "Hueco «" + nombreDe(atributo("descripcion")) + "» del host";
    for (const auto& [atributoHost, campo] : huecos) comprobar(quien, HuecoConocido::clase(), campo, atributo(atributoHost));
    for (const auto& [atributoHost, campo] : correctores)
      comprobar(quien, OtroElementoCorrectorSolar::clase(), campo, atributo(atributoHost));
  }
  for (const Valor& p : elementos(item(env, 2))) {
    const std::string quien = "Puente térmico «" + nombreDe(item(p, 0)) + "» del host";
    comprobar(quien, PuenteTermico::clase(), "transmitanciaTermicaLineal", item(p, 3));
    comprobar(quien, PuenteTermico::clase(), "longitud", item(p, 4));
  }
  for (const Valor& z : elementos(item(env, 3)))
    if (z.esObjetoHost()) {
      const Valor* nombre = z.objetoHost().atributos.buscar(Valor::bytes("nombre"));
      const Valor* superficie = z.objetoHost().atributos.buscar(Valor::bytes("superficie"));
      if (superficie)
        comprobar("Zona «" + nombreDe(nombre ? *nombre : Valor()) + "» del host", Zona::clase(), "superficie", *superficie);
    }
}

void numerosContribuciones(const Valor& instalaciones) {
  const char* const porcentajes[] = {"porcACS", "porcCal", "porcRef"};
  const char* const energias[] = {"energiaGenerada", "calorRecuperadoACS", "calorRecuperadoCal", "frioRecuperado",
                                  "energiaConsumida"};
  for (const Valor& c : elementos(item(instalaciones, 6))) {
    const std::string quien = "Contribución energética «" + nombreDe(item(c, 0)) + "» del host";
    for (long i = 0; i < 3; ++i)
      comprobar(quien, ContribucionEnergetica::clase(), porcentajes[i], item(item(c, 2), i));
    for (long i = 0; i < 5; ++i) comprobar(quien, ContribucionEnergetica::clase(), energias[i], item(item(c, 3), i));
  }
}

}  // namespace

void comprobarNumerosParaCalificar(const Tesk& puente) {
  numerosGenerales(puente.datosGen);
  numerosEnvolvente(puente.datosEnvolvente);
  numerosContribuciones(puente.datosInstalaciones);
}

}  // namespace interfazTesk
