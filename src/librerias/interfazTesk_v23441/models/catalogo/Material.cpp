#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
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

namespace {

constexpr const char* kCamarasDeAire = "Cámaras de aire";

}  // namespace

void Material::importarDeTesk(const Valor& datos) {
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor& R = datosOriginalTesk;
  if (!R.esSecuencia() || R.tamano() < 8)
    throw ErrorComplemento("El registro de material tiene menos de ocho elementos: " + R.repr());
  nombre = intercambio::unicode(R[0], "El nombre del material");
  espesor = intercambio::numero(R[1], "El espesor del material");
  conductividad = intercambio::numero(R[2], "La conductividad del material");
  const Valor G = intercambio::unicode(R[7], "El grupo del material");
  densidad = G == Valor(kCamarasDeAire) ? 0.0 : intercambio::numero(R[3], "La densidad del material");
  calorEspecifico = intercambio::numero(R[4], "El calor específico del material");
  imagen = R[5];
  auto g = GrupoMaterial::objects().get<GrupoMaterial>({{"nombre", G}});
  if (!g) {
    g = nuevo<GrupoMaterial>();
    g->nombre = G;
  }
  grupo = g;
  if (R.tamano() == 9 && !(R[8].esCadena() && R[8].tamano() == 0))
    if (const auto x = valorFlotanteSiLoEs(R[8]); x && *x != 0.0) factorDifusionVaporAgua = *x;  // 0: written for none
}

Valor Material::exportarAAplicacionTesk() const {
  const auto g = grupo.get();
  if (!g) throw ErrorComplemento("El material " + nombre.str() + " no tiene grupo");
  const auto entero = [&](const Valor& v, const char* que) {
    if (!v.esNumero()) throw ErrorComplemento(std::string(que) + " del material " + nombre.str() + " no es un número");
    return Valor(static_cast<std::int64_t>(std::trunc(v.numero())));
  };
  const Valor d = entero(densidad, "La densidad");
  const Valor c = entero(calorEspecifico, "El calor específico");
  const Valor mu = factorDifusionVaporAgua.esNumero() && std::isfinite(factorDifusionVaporAgua.numero())
                       ? Valor(static_cast<std::int64_t>(std::trunc(factorDifusionVaporAgua.numero())))
                       : Valor(0);
  return Valor::lista({intercambio::cp1252(nombre, "El nombre del material " + nombre.str()), espesor, conductividad,
                       d, c, imagen, Valor("C"),
                       intercambio::cp1252(g->nombre, "El grupo del material " + nombre.str()), mu});
}

}  // namespace interfazTesk
