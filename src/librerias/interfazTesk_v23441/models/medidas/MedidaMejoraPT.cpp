#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"

#include <vector>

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
    for (const auto& t : tipos) c.campo(t.nombre, t.campo, FloatField().required(false).min(0.0).verbose_name(t.texto));
  });
  return c;
}

std::shared_ptr<MedidaMejoraPT> MedidaMejoraPT::crear() {
  auto medida = nuevo<MedidaMejoraPT>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

}  // namespace interfazTesk
