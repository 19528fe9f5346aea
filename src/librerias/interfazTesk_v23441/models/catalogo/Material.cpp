/*
 * Converts a material between its three outside forms: the host's layer record, a row of the table
 * "material" and a map of fields. Readers turn the group's name into a link to a registered
 * GrupoMaterial, and writers turn the link back into a name. The paths differ when the group is
 * unknown: crear leaves the material without one, while both imports and the table loading make a
 * new group. Numbers are checked or converted on the way in, and the host record takes some of
 * them as whole numbers.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/tablaCatalogo.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "modelosBase/tablaSqlite.h"
#include "tesk/filas/capaComposicion.h"

namespace interfazTesk {

using comun::_N;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

const Clase& Material::clase() {
  static const Clase c(Clase::Tipo<Material>{}, "Material", {&Model::clase()}, [](Clase& c) {
    // Shared by the figures that must be above zero. Density does not use it, since it has to
    // accept 0.0.
    const auto positivo = [](const char* etiqueta, double maximo) {
      return FloatField().required().minNoPuedeSerIgual(0.0).max(maximo).verbose_name(etiqueta);
    };
    c.registroPropio()
        .campo("nombre", &Material::nombre,
               CharField().required().default_("Material").unico(false).verbose_name("Nombre"))
        .campo("grupo", &Material::grupo, ForeignKey<GrupoMaterial>().related_name("materiales"))
        .campo("espesor", &Material::espesor,
               FloatField()
                   .required()
                   .min(comun::limites::kEspesorMinimo)
                   .max(comun::limites::kEspesorMaximo)
                   .verbose_name("Espesor por defecto para la creación del sistema constructivo(m)"))
        .campo("conductividad", &Material::conductividad, positivo(_N("Conductividad (W/mK)"), comun::limites::kConductividad))
        // An air cavity's density is 0.0: the host's layers of the group "Cámaras de aire" are read so.
        .campo("densidad", &Material::densidad,
               FloatField().required().min(0.0).max(comun::limites::kDensidad).verbose_name("Densidad kg/m3"))
        .campo("calorEspecifico", &Material::calorEspecifico,
               positivo(_N("Calor específico (J/kgK)"), comun::limites::kCalorEspecifico))
        // Metal foils and vapour barriers are given factors of 10⁶ and more: no upper limit.
        // physical: a metal foil, the tightest vapour barrier, has μ of some 10⁷
        .campo("factorDifusionVaporAgua", &Material::factorDifusionVaporAgua,
               FloatField().max(1e8).required().minNoPuedeSerIgual(0.0).verbose_name("Factor difusión vapor agua"))
        .campo("imagen", &Material::imagen, CharField().required().verbose_name("ruta Imagen"))
        .campo("tipo", &Material::tipo, CharField().required().default_("C").verbose_name("Tipo"))
        .atributo("datosOriginalTesk", &Material::datosOriginalTesk)
        .fijarNombreTabla("material")
        .fijarColumnasTabla({"NAME", "THICKNESS", "CONDUCTIVITY", "DENSITY", "SPECIFIC_HEAT", "VAPOUR_DF", "IMAGE",
                             "GRUPO", "TYPE"});
  });
  return c;
}

namespace {

constexpr const char* kCamarasDeAire = "Cámaras de aire";

}  // namespace

void Material::importarDeTesk(const Valor& datos) {
  // Without a new record the kept one is read again, so a repeated call restores the fields from
  // the same source.
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  using K = tesk::filas::CapaComposicion;
  const Valor& R = datosOriginalTesk;
  // The length is checked before the positions are read. A short record leaves the other fields as
  // they were, though datosOriginalTesk already holds it if it was passed in.
  if (!R.esSecuencia() || R.tamano() < K::kPosicionesMinimas)
    throw ErrorComplemento(
        comun::traducidoCon("{}: el registro del host tiene menos de ocho elementos", {nombreMostrado(*this)}));
  nombre = intercambio::unicode(R[K::kNombre], comun::_N("El nombre del material"));
  espesor = intercambio::numero(R[K::kEspesor], comun::_N("El espesor del material"));
  conductividad = intercambio::numero(R[K::kConductividad], comun::_N("La conductividad del material"));
  // The group is decoded ahead of the density because it decides whether the density is read at
  // all.
  const Valor G = intercambio::unicode(R[K::kGrupo], comun::_N("El grupo del material"));
  // For an air cavity the density item is ignored, so it need not even be a number there.
  densidad = G == Valor(kCamarasDeAire) ? 0.0 : intercambio::numero(R[K::kDensidad], comun::_N("La densidad del material"));
  calorEspecifico = intercambio::numero(R[K::kCalorEspecifico], comun::_N("El calor específico del material"));
  imagen = R[K::kImagen];
  // Materials that name the same group share one object; a group made here is registered and found
  // by the next import.
  auto g = GrupoMaterial::objects().get<GrupoMaterial>({{"nombre", G}});
  if (!g) {
    g = nuevo<GrupoMaterial>();
    g->nombre = G;
  }
  grupo = g;
  // Only a record of full length has the diffusion factor, and an empty string there means none.
  // In those cases, as with an item that is no number or is 0, the field keeps the value it had.
  if (R.tamano() == K::kPosiciones && !(R[K::kFactorDifusion].esCadena() && R[K::kFactorDifusion].tamano() == 0))
    if (const auto x = valorFlotanteSiLoEs(R[K::kFactorDifusion], "El factor de difusión del material"); x && *x != 0.0)
      factorDifusionVaporAgua = *x;  // 0: written for none
}

// Builds the record by position, the counterpart of importarDeTesk. It needs a group, because the
// record carries the group's name, and throws without one.
Valor Material::exportarAAplicacionTesk() const {
  const auto g = grupo.get();
  if (!g) throw ErrorComplemento("El material " + nombre.str() + " no tiene grupo");
  // Cuts the decimals toward zero and does not round: a density of 1200.9 goes out as 1200. A
  // value that is no number throws and names the material.
  const auto entero = [&](const Valor& v, const char* que) {
    if (!v.esNumero()) throw ErrorComplemento(std::string(que) + " del material " + nombre.str() + " no es un número");
    return Valor(static_cast<std::int64_t>(std::trunc(v.numero())));
  };
  const Valor d = entero(densidad, "La densidad");
  const Valor c = entero(calorEspecifico, "El calor específico");
  // The factor is optional, so a missing or infinite one becomes 0 and does not throw.
  // importarDeTesk reads that 0 as no factor. A factor of 10.7 goes out as 10.
  const Valor mu = factorDifusionVaporAgua.esNumero() && std::isfinite(factorDifusionVaporAgua.numero())
                       ? Valor(static_cast<std::int64_t>(std::trunc(factorDifusionVaporAgua.numero())))
                       : Valor(0);
  using K = tesk::filas::CapaComposicion;
  comun::Lista r(K::kPosiciones);
  r[K::kNombre] = intercambio::cp1252(nombre, "El nombre del material " + nombre.str());
  r[K::kEspesor] = espesor;
  r[K::kConductividad] = conductividad;
  r[K::kDensidad] = d;
  r[K::kCalorEspecifico] = c;
  r[K::kImagen] = imagen;
  // A constant, not the field tipo; importarDeTesk does not read this position back.
  r[K::kFija6] = Valor("C");
  r[K::kGrupo] = intercambio::cp1252(g->nombre, "El grupo del material " + nombre.str());
  r[K::kFactorDifusion] = mu;
  return Valor::lista(std::move(r));
}

namespace {

// Only looks up and creates nothing. Its null result lets crear choose no group and grupoONuevo
// choose a new one.
std::shared_ptr<GrupoMaterial> grupoDeNombre(const Valor& nombre) {
  return GrupoMaterial::objects().get<GrupoMaterial>({{"nombre", nombre}});
}

// The registered group of that name, or a new bare one.
std::shared_ptr<GrupoMaterial> grupoONuevo(const Valor& nombre) {
  if (auto g = grupoDeNombre(nombre)) return g;
  auto g = nuevo<GrupoMaterial>();
  g->nombre = nombre;
  return g;
}

}  // namespace

std::shared_ptr<Material> Material::crear(const comun::Diccionario& valores) {
  comun::Diccionario v = valores;
  // An absent or none group passes on untouched; only a given value needs resolving into an
  // object.
  if (const Valor* g = v.buscar(Valor("grupo")); g && !g->esNada()) {
    // An object of another class gives null here and is then treated as a name, like a text.
    const auto objeto = g->esObjeto() ? std::dynamic_pointer_cast<GrupoMaterial>(g->objeto()) : nullptr;
    if (!objeto) {
      const Valor nombreGrupo = intercambio::unicode(*g, comun::_N("El grupo del material"));
      const auto encontrado = grupoDeNombre(nombreGrupo);
      // The name is replaced by the group object, or by none, because the field is a relation and
      // not a text.
      v.asignar(Valor("grupo"), encontrado ? Valor(encontrado) : Valor());
    }
  }
  return catalogo::construir<Material>(v);
}

comun::Diccionario Material::diccionarioTablaSqlite() const {
  // Fetched once and tested below, since a material may have no group.
  const auto g = grupo.get();
  return {{"NAME", nombre},
          {"THICKNESS", espesor},
          {"CONDUCTIVITY", conductividad},
          {"DENSITY", densidad},
          {"SPECIFIC_HEAT", calorEspecifico},
          {"VAPOUR_DF", factorDifusionVaporAgua},
          {"IMAGE", imagen},
          {"GRUPO", g ? g->nombre : Valor()},
          {"TYPE", tipo}};
}

// The name alone identifies the row, so changed figures still find it.
std::optional<comun::Diccionario> Material::claveTablaSqlite() const { return comun::Diccionario{{"NAME", nombre}}; }

void Material::actualizarInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& diccionario,
                                                const std::optional<comun::Diccionario>& diccAtributoABuscar) const {
  // Only a call with neither argument gets the search by NAME. If either one is given, both go on
  // to the base class as they are, and a missing one is left for it to handle.
  if (!diccionario && !diccAtributoABuscar) {
    Model::actualizarInstanciaEnTablaSqlite(std::nullopt, comun::Diccionario{{"NAME", nombre}});
    return;
  }
  Model::actualizarInstanciaEnTablaSqlite(diccionario, diccAtributoABuscar);
}

void Material::borrarInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& condicion) const {
  if (!existeTablaSqlite()) return;
  // Without a condition the whole column map is used, so the match covers every column and not
  // just the name used by claveTablaSqlite.
  modelosBase::borrarInstanciasEnTablaSqlite(clase(), condicion ? *condicion : diccionarioTablaSqlite());
}

void Material::cargaTablaDesdeBBDD() {
  // Position 7 is not asked for, so it stays empty in the rows returned. The others keep their
  // table positions, which is why the group is at index 8 below.
  const auto filas = catalogo::filasCatalogo(
      clase(), {{0, "NAME", false},
                {1, "THICKNESS", true, "espesor"},
                {2, "CONDUCTIVITY", true, "conductividad"},
                {3, "DENSITY", true, "densidad"},
                {4, "SPECIFIC_HEAT", true, "calorEspecifico"},
                {5, "VAPOUR_DF", true, "factorDifusionVaporAgua"},
                {6, "IMAGE", false},
                {8, "GRUPO", false}});
  // The groups by name (the first registered of each), so that a row finds its group in constant time.
  std::unordered_map<Valor, std::shared_ptr<GrupoMaterial>, comun::HashValor> grupos;
  // emplace does not replace an existing key, which is what keeps the first group when several
  // share a name.
  for (const auto& g : GrupoMaterial::objects().all<GrupoMaterial>()) grupos.emplace(g->nombre, g);
  for (const comun::Lista& fila : filas) {
    auto m = nuevo<Material>();
    m->nombre = fila[0];
    m->espesor = fila[1];
    m->conductividad = fila[2];
    m->densidad = fila[3];
    m->calorEspecifico = fila[4];
    m->factorDifusionVaporAgua = fila[5];
    m->imagen = fila[6];
    // A name not yet in the map gets a null pointer here. As g is a reference into the map, the
    // group made below is stored there too: two rows naming the same new group create it once and
    // share it.
    auto& g = grupos[fila[8]];
    if (!g) {
      g = nuevo<GrupoMaterial>();
      g->nombre = fila[8];
    }
    m->grupo = g;
  }
}

void Material::importarDatosBBDD(const Valor& datos) {
  if (!datos.esSecuencia())
    throw ErrorComplemento(
        comun::traducidoCon("Fila de material: no es una lista, sino {}", {comun::valorMostrado(datos)}));
  using F = tesk::filas::MaterialBaseDatos;
  const std::size_t n = datos.tamano();
  // The reads below need all these positions. A row of 2 items is reported as lacking position 2,
  // the conductivity, while one of 5 items is reported as lacking the group's position.
  if (n < F::kPosiciones) {
    // The position the reading stops at: the first of the name, thickness and conductivity, then the group's.
    throw ErrorComplemento(
        comun::traducidoCon("Fila de material: no tiene la posición {}",
                            {std::to_string(n <= F::kConductividad ? static_cast<long>(n) : F::kGrupo)}));
  }
  // Adds the position to the error text, so a failed conversion shows which item was wrong.
  const auto decimal = [&](long i) {
    return catalogo::lecturaDecimal(datos[i], "La posición " + std::to_string(i) + " de la fila de material");
  };
  const double e = decimal(F::kEspesor), k = decimal(F::kConductividad), d = decimal(F::kDensidad),
               c = decimal(F::kCalorEspecifico);
  Valor nombreGrupo = datos[F::kGrupo];
  // Rows use ISO-8859-15 where the host record uses cp1252. The two differ in some bytes: 0xA4 is
  // the euro sign here and the generic currency sign in cp1252.
  if (nombreGrupo.esBytes()) {
    try {
      nombreGrupo = Valor(comun::deCodigo(nombreGrupo.bytesCrudos(), comun::PaginaCodigos::Iso8859_15));
    } catch (const ErrorComplemento& error) {
      throw ErrorComplemento(std::string("El grupo de la fila de material no es ISO-8859-15: ") + error.what());
    }
  }
  const Valor& mu = datos[F::kFactorDifusion];
  std::optional<double> factor;
  // Rows longer than nine positions are accepted, but their factor is not read. None or an empty
  // string means no factor; anything else must convert or the row is refused.
  if (n == F::kPosiciones && !mu.esNada() && !(mu.esCadena() && mu.tamano() == 0)) factor = decimal(F::kFactorDifusion);
  nombre = datos[F::kNombre];
  espesor = e;
  conductividad = k;
  densidad = d;
  calorEspecifico = c;
  imagen = datos[F::kImagen];
  // This may register a new group, so it comes after the conversions: a row refused for a bad
  // number leaves no stray group behind.
  grupo = grupoONuevo(nombreGrupo);
  // Without a factor in the row, the field keeps its earlier value.
  if (factor) factorDifusionVaporAgua = *factor;
}

}  // namespace interfazTesk
