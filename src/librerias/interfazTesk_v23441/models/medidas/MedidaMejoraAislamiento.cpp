#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"

#include <string>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejoraAislamiento::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraAislamiento>{}, "MedidaMejoraAislamiento", {&MedidaMejora::clase()},
                       [](Clase& c) {
    using M = MedidaMejoraAislamiento;
    const auto numero = [](const char* etiqueta) {
      return FloatField().required(false).min(0.0).default_(0.0).verbose_name(etiqueta);
    };
    const auto marca = [](const char* etiqueta) {
      return BooleanField().required().default_(false).verbose_name(etiqueta);
    };
    const auto puente = [](const char* etiqueta) {
      return FloatField().required().min(0.0).default_(0.0).verbose_name(etiqueta);
    };
    c.registroPropio()
        .campo("nuevaU", &M::nuevaU, numero("nuevoU"))
        .campo("nuevoEspesor", &M::nuevoEspesor, numero("nuevoEspesor"))
        .campo("conductividadAislamiento", &M::conductividadAislamiento, numero("conductividadAislamiento"))
        .campo("aislaFachada", &M::aislaFachada, marca("¿aislaFachada?"))
        .campo("aislaCubierta", &M::aislaCubierta, marca("¿aislaCubierta?"))
        .campo("aislaSuelo", &M::aislaSuelo, marca("¿aislaSuelo?"))
        .campo("aislaVertical", &M::aislaVertical, marca("¿aislaVertical?"))
        .campo("aislaHorizontalInferior", &M::aislaHorizontalInferior, marca("¿aislaHorizontalInferior?"))
        .campo("aislaHorizontalSuperior", &M::aislaHorizontalSuperior, marca("¿aislaHorizontalSuperior?"))
        .campo("porExterior", &M::porExterior, marca("¿porExterior?"))
        .campo("nuevoPT1", &M::nuevoPT1, puente("nuevoPT1"))
        .campo("nuevoPT2", &M::nuevoPT2, puente("nuevoPT2"))
        .campo("nuevoPT3", &M::nuevoPT3, puente("nuevoPT3"))
        .campo("nuevoPT4", &M::nuevoPT4, puente("nuevoPT4"))
        .campo("nuevoPT5", &M::nuevoPT5, puente("nuevoPT5"))
        .campo("nuevoPT6", &M::nuevoPT6, puente("nuevoPT6"))
        .campo("nuevoPT7", &M::nuevoPT7, puente("nuevoPT7"));
  });
  return c;
}

std::shared_ptr<MedidaMejoraAislamiento> MedidaMejoraAislamiento::crear() {
  auto medida = nuevo<MedidaMejoraAislamiento>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

MedidaMejoraAislamiento::Marcas MedidaMejoraAislamiento::marcas() const {
  return {aislaFachada.verdad(),  aislaCubierta.verdad(),           aislaSuelo.verdad(),
          aislaVertical.verdad(), aislaHorizontalSuperior.verdad(), aislaHorizontalInferior.verdad()};
}

double MedidaMejoraAislamiento::superficieDeTipos(const Proyecto& proyecto, const Marcas& marcas) {
  // Upper partitions before lower ones.
  double (Proyecto::*const superficies[])() const = {
      &Proyecto::superficieNetaFachadas,
      &Proyecto::superficieNetaCubiertas,
      &Proyecto::superficieSuelos,
      &Proyecto::superficieParticionesInterioresVerticales,
      &Proyecto::superficieParticionesInterioresHorizontalesSuperiores,
      &Proyecto::superficieParticionesInterioresHorizontalesInferiores,
  };
  double superficie = 0.0;
  for (std::size_t i = 0; i < marcas.size(); ++i)
    if (marcas[i]) superficie += (proyecto.*superficies[i])();
  return superficie;
}

bool MedidaMejoraAislamiento::aislaElemento(const Marcas& marcas, const Cerramiento& elemento) {
  const struct {
    const char* tipo;
    const char* contacto;  // null: any
  } tipos[] = {
      {"Fachada", nullptr},
      {"Cubierta", nullptr},
      {"Suelo", nullptr},
      {"Partición Interior", "vertical"},
      {"Partición Interior", "horizontal superior"},
      {"Partición Interior", "horizontal inferior"},
  };
  for (std::size_t i = 0; i < marcas.size(); ++i)
    if (marcas[i] && elemento.tipo == Valor(tipos[i].tipo) &&
        (!tipos[i].contacto || elemento.enContactoCon == Valor(tipos[i].contacto)))
      return true;
  return false;
}

double MedidaMejoraAislamiento::superficie_rehabilitada() const {
  return superficieDeTipos(*proyectoDeMedida(*this), marcas());
}

}  // namespace interfazTesk
