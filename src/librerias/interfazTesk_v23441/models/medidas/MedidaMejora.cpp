#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejora::clase() {
  static const Clase c(Clase::Tipo<MedidaMejora>{}, "MedidaMejora", {&Model::clase()}, [](Clase& c) {
    using M = MedidaMejora;
    c.registroPropio()
        .campo("conjunto", &M::conjunto, ForeignKey<ConjuntoMedidaMejora>().related_name("medidas"))
        .campo("nombre", &M::nombre, CharField().required().verbose_name("Nombre de la medida de mejora"))
        .campo("inversion", &M::inversion,
               FloatField().required(false).min(0.0).default_(0.0).verbose_name("Inversión de la medida de mejora"))
        .campo("vidaUtil", &M::vidaUtil,
               FloatField().required(false).min(0.0).default_(15.0).verbose_name("Vida útil de la medida de mejora"))
        .campo("costeMantenimiento", &M::costeMantenimiento,
               FloatField().required(false).min(0.0).default_(0.0).verbose_name(
                   "Coste de mantenimiento de la medida de mejora"))
        .atributo("datosOriginalTesk", &M::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<MedidaMejora> MedidaMejora::crear(Valor datosOriginalTesk) {
  auto medida = nuevo<MedidaMejora>();
  medida->datosOriginalTesk = std::move(datosOriginalTesk);
  return medida;
}

const Clase& MedidaMejoraInstalaciones::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraInstalaciones>{}, "MedidaMejoraInstalaciones",
                       {&MedidaMejora::clase(), &InstalacionesAuxiliar::clase()}, [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<MedidaMejoraInstalaciones> MedidaMejoraInstalaciones::crear() {
  auto medida = nuevo<MedidaMejoraInstalaciones>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

}  // namespace interfazTesk
