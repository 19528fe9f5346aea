/*
 * Turns a gbXML Construction into a construction system with one material per layer. Each
 * g:LayerId leads to a g:Layer, whose g:MaterialId names both a g:Material, with the physical
 * numbers, and a d:Material, with the vapour factor, group and image; a reference that leads
 * nowhere throws. Objects are recorded as they are made, so a failure half way can be undone.
 */
#include "librerias/interfazTesk_v23441/models/importacion/capasImportacion.h"

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::importacion {

using comun::Valor;

namespace {

constexpr std::size_t kRanuras = 14;

// The first element of that name whose "id" is `id` (compared as whole texts); none fails at `referente`.
Elemento conId(const ContextoImportacion& c, std::string_view nombre, const std::string& id, const Elemento& referente,
               std::string_view parte) {
  if (const Elemento e = c.indice.primeroConId(nombre, id)) return e;
  throw c.lectura.error(referente, comun::traducidoCon("no hay {} con ese id", {nombre}), parte, id);
}

// The children read here must exist but may be empty. An empty one leaves the material's field as
// it was, except for the image.
void importarMaterial(Material& m, ContextoImportacion& c, const Elemento& layerId) {
  const Lectura& l = c.lectura;
  const Elemento layer = conId(c, "g:Layer", l.atributoObligatorio(layerId, "layerIdRef"), layerId, "@layerIdRef");
  const std::string materialId = l.atributoObligatorio(l.hijoObligatorio(layer, "g:MaterialId"), "materialIdRef");
  if (auto nombre = textoPresente(l.hijoObligatorio(layer, "g:Name"))) m.nombre = *nombre;
  const Elemento gb = conId(c, "g:Material", materialId, layer, "g:MaterialId");
  const Elemento quil = conId(c, "d:Material", materialId, layer, "g:MaterialId");
  // An empty factor is no value: the writer leaves it empty for none and for zero.
  if (auto f = l.numeroSiHay(l.hijoObligatorio(quil, "d:DifussionResistanceFactor"), "d:DifussionResistanceFactor"))
    m.factorDifusionVaporAgua = *f;
  if (auto grupo = textoPresente(l.hijoObligatorio(quil, "d:Group"))) {
    const auto g = c.registrar(GrupoMaterial::crear());
    g->nombre = *grupo;
    m.grupo = g;
  }
  // Without a text the image becomes a single space, not an empty value.
  m.imagen = textoPresente(l.hijoObligatorio(quil, "d:Image")).value_or(" ");
  // Pairing each member with its child lets one loop fill the four numbers, and a new one needs
  // just another pair.
  for (const auto& [campo, hijo] : {std::pair{&Material::espesor, "g:Thickness"},
                                    std::pair{&Material::conductividad, "g:Conductivity"},
                                    std::pair{&Material::densidad, "g:Density"},
                                    std::pair{&Material::calorEspecifico, "g:SpecificHeat"}})
    if (auto v = l.numeroSiHay(l.hijoObligatorio(gb, hijo), hijo)) m.*campo = *v;
}

}  // namespace

std::shared_ptr<SistemaConstructivo> importarCapas(ContextoImportacion& c, const Elemento& construccion) {
  const Lectura& l = c.lectura;
  const auto capas = l.hijos(construccion, "g:LayerId");
  // Checked before anything is made. With 15 layers, capas[14] is the first one too many, and the
  // message names it as layer 15 with its line.
  if (capas.size() > kRanuras)
    throw l.error(construccion,
                  comun::traducidoCon("más de {} capas en una construcción (la capa {} en la línea {})",
                                      {std::to_string(kRanuras), std::to_string(kRanuras + 1),
                                       std::to_string(capas[kRanuras].linea())}),
                  "g:LayerId");
  const auto sistema = c.registrar(SistemaConstructivo::crear());
  if (auto nombre = textoPresente(l.hijoObligatorio(construccion, "g:Name"))) sistema->nombre = *nombre;
  enlazar(sistema->proyecto, c.proyecto);
  for (const Elemento& capa : capas) {
    const auto material = c.registrar(Material::crear());
    importarMaterial(*material, c, capa);
    // Added only once it is filled, and in document order, which is the order of the layers.
    sistema->incorporaMaterial(material);
  }
  return sistema;
}

}  // namespace interfazTesk::importacion
