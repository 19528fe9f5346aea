#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"

#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosInforme::clase() {
  static const Clase c(Clase::Tipo<DatosInforme>{}, "DatosInforme", {&Model::clase()}, [](Clase& c) {
    using D = DatosInforme;
    const auto texto = [](const char* etiqueta) {
      return CharField().required(false).default_("").verbose_name(etiqueta);
    };
    c.registroPropio()
        .campo("proyecto", &D::proyecto, OneToOneField<Proyecto>().related_name("datosInforme"))
        .campo("fechaInforme", &D::fechaInforme,
               DateField().required(false).default_("").verbose_name("Fecha de impresión del informe"))
        .campo("fechaVisita", &D::fechaVisita,
               DateField().required(false).default_("").verbose_name("Fecha de de la visita"))
        .campo("conjunto1SeleccionadoNombre", &D::conjunto1SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 1"))
        .campo("conjunto2SeleccionadoNombre", &D::conjunto2SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 2"))
        .campo("conjunto3SeleccionadoNombre", &D::conjunto3SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 3"))
        .campo("comentarios", &D::comentarios, texto("Comentarios"))
        .campo("documentacion", &D::documentacion, texto("Documentación"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<DatosInforme> DatosInforme::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosInforme>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::configuracionInformeEnBlanco();
  return d;
}

}  // namespace interfazTesk
