#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& Material::clase() {
  static const Clase c(Clase::Tipo<Material>{}, "Material", {&Model::clase()}, [](Clase& c) {
    const auto positivo = [](const char* etiqueta) {
      return FloatField().required().minNoPuedeSerIgual(0.0).verbose_name(etiqueta);
    };
    c.registroPropio()
        .campo("nombre", &Material::nombre,
               CharField().required().default_("Material").unico(false).verbose_name("Nombre"))
        .campo("grupo", &Material::grupo, ForeignKey<GrupoMaterial>().related_name("materiales"))
        .campo("espesor", &Material::espesor,
               positivo("Espesor por defecto para la creación del sistema constructivo(m)"))
        .campo("conductividad", &Material::conductividad, positivo("Conductividad (W/mK)"))
        .campo("densidad", &Material::densidad, positivo("Densidad kg/m3"))
        .campo("calorEspecifico", &Material::calorEspecifico, positivo("Calor específico (J/kgK)"))
        .campo("factorDifusionVaporAgua", &Material::factorDifusionVaporAgua,
               positivo("Factor difusión vapor agua"))
        .campo("imagen", &Material::imagen, CharField().required().verbose_name("ruta Imagen"))
        .campo("tipo", &Material::tipo, CharField().required().default_("C").verbose_name("Tipo"))
        .atributo("datosOriginalTesk", &Material::datosOriginalTesk)
        .fijarNombreTabla("material");
  });
  return c;
}

}  // namespace interfazTesk
