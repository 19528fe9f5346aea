#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"

#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejoraPT::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraPT>{}, "MedidaMejoraPT", {&MedidaMejora::clase()}, [](Clase& c) {
    using M = MedidaMejoraPT;
    // Each kind of thermal bridge, in the order of the choices, with the field of its transmittance.
    const struct {
      const char* texto;
      const char* nombre;
      Valor M::*campo;
    } tipos[] = {
        {"Pilar integrado en fachada", "transmitanciaPilarEnFachada", &M::transmitanciaPilarEnFachada},
        {"Pilar en Esquina", "transmitanciaPilarEnEsquina", &M::transmitanciaPilarEnEsquina},
        {"Contorno de hueco", "transmitanciaContornoDeHueco", &M::transmitanciaContornoDeHueco},
        {"Caja de Persiana", "transmitanciaCajaDePersiana", &M::transmitanciaCajaDePersiana},
        {"Encuentro de fachada con forjado", "transmitanciaFachadaConForjado", &M::transmitanciaFachadaConForjado},
        {"Encuentro de fachada con voladizo", "transmitanciaFachadaConVoladizo",
         &M::transmitanciaFachadaConVoladizo},
        {"Encuentro de fachada con cubierta", "transmitanciaFachadaConCubierta",
         &M::transmitanciaFachadaConCubierta},
        {"Encuentro de fachada con suelo en contacto con el aire", "transmitanciaFachadaConSueloAire",
         &M::transmitanciaFachadaConSueloAire},
        {"Encuentro de fachada con solera", "transmitanciaFachadaConSolera", &M::transmitanciaFachadaConSolera},
    };
    std::vector<Valor> opciones;
    for (const auto& t : tipos) opciones.emplace_back(t.texto);
    c.registroPropio().campo("tipo", &M::tipo,
                             ChoiceField().required().choices(opciones).verbose_name("Tipos de puente termico"));
    for (const auto& t : tipos) c.campo(t.nombre, t.campo, FloatField().required(false).min(0.0).max(comun::limites::kTransmitanciaLineal).verbose_name(t.texto));
  });
  return c;
}

std::shared_ptr<MedidaMejoraPT> MedidaMejoraPT::crear() {
  auto medida = nuevo<MedidaMejoraPT>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

std::array<Valor MedidaMejoraPT::*, 9> MedidaMejoraPT::campos() {
  using M = MedidaMejoraPT;
  return {&M::transmitanciaPilarEnFachada,     &M::transmitanciaPilarEnEsquina,      &M::transmitanciaContornoDeHueco,
          &M::transmitanciaCajaDePersiana,     &M::transmitanciaFachadaConForjado,   &M::transmitanciaFachadaConVoladizo,
          &M::transmitanciaFachadaConCubierta, &M::transmitanciaFachadaConSueloAire, &M::transmitanciaFachadaConSolera};
}

void MedidaMejoraPT::importarDeTesk(const Valor& datosEconomicosMMTesk) {
  const std::string que = repr() + ": entrada de puentes térmicos";
  const Valor& entrada = datosOriginalTesk;
  const Valor& nombreHost = intercambio::item(entrada, 0, que);
  const Valor& tipoHost = intercambio::item(entrada, 1, que);
  const Valor& datos = entradasMedidas::listaDeAlMenos(entrada, 2, 18, que);
  // The values of the ticked kinds, all read before any field changes.
  std::array<std::optional<double>, 9> valores;
  for (long k = 0; k < 9; ++k) {
    if (!intercambio::verdaderoEnHost(datos[2 * k])) continue;
    valores[k] = valorFlotanteSiLoEs(datos[2 * k + 1], que + ": el valor " + std::to_string(2 * k + 1));
    if (!valores[k])
      throw comun::ErrorComplemento(que + ": el valor " + std::to_string(2 * k + 1) + " no es un número: " +
                                    datos[2 * k + 1].repr());
  }
  MedidaMejora::importarDeTesk(datosEconomicosMMTesk);
  nombre = nombreHost;
  tipo = tipoHost;
  const auto c = campos();
  for (std::size_t k = 0; k < 9; ++k)
    if (valores[k]) this->*c[k] = Valor(*valores[k]);
  seleccion = entradasMedidas::seleccionDe(datos, 20);
}

Valor MedidaMejoraPT::exportarAAplicacionTesk() const {
  comun::Lista datos;
  for (const auto campo : campos()) {
    const Valor& v = this->*campo;
    datos.push_back(Valor(!v.esNada() && !(v.esNumero() && v.numero() == 0.0)));
    datos.push_back(entradasMedidas::textoPorDefecto(v));
  }
  datos.push_back(Valor(false));
  datos.push_back(Valor(""));
  entradasMedidas::anadirSeleccion(datos, seleccion);
  return Valor::lista({nombre, tipo, Valor::lista(std::move(datos))});
}

Valor MedidaMejoraPT::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  return filaCoste(nombre, nombreConjunto(), entradasMedidas::kPuentesTermicos);
}

}  // namespace interfazTesk
