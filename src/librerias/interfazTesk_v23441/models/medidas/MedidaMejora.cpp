#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

#include "comun/codificacion.h"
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

std::string MedidaMejora::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

std::shared_ptr<Proyecto> proyectoDeMedida(const MedidaMejora& medida) {
  if (!medida.conjunto) throw comun::ErrorComplemento(medida.repr() + ": la medida no pertenece a ningún conjunto");
  auto proyecto = medida.conjunto->proyecto.get();
  if (!proyecto)
    throw comun::ErrorComplemento(medida.repr() + ": el conjunto de la medida no tiene proyecto");
  return proyecto;
}

const Clase& MedidaMejoraInstalaciones::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraInstalaciones>{}, "MedidaMejoraInstalaciones",
                       {&MedidaMejora::clase(), &InstalacionesAuxiliar::clase()}, [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<MedidaMejoraInstalaciones> MedidaMejoraInstalaciones::crear() {
  auto medida = nuevo<MedidaMejoraInstalaciones>();
  medida->datosOriginalTesk = Valor::lista();
  medida->nombre = "Nuevas Instalaciones";
  return medida;
}

}  // namespace interfazTesk
