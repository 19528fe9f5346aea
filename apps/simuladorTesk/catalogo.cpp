/*
 * Prints a materials database as text in two sections: materials under their group, then
 * constructions with their layers. The path is assigned through rutaBaseDatos() before the four
 * table loads and stays set afterwards. Printing then works on the loaded records alone. Materials
 * are reached from their group through a relation, whereas layers are joined to constructions by
 * comparing names.
 */
#include "catalogo.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "comun/Valor.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "modelosBase/tablaSqlite.h"

namespace simulador {

using comun::Valor;
using namespace interfazTesk;

namespace {

// Nada becomes "-", so an empty column still leaves a readable line; a string is written as it is
// and any other value, such as a number, through repr().
std::string texto(const Valor& v) { return v.esNada() ? "-" : v.esCadena() ? v.str() : v.repr(); }

}  // namespace

void listarCatalogo(const std::filesystem::path& baseDatos, std::ostream& os) {
  modelosBase::rutaBaseDatos() = baseDatos.string();
  GrupoMaterial::cargaTablaDesdeBBDD();
  Material::cargaTablaDesdeBBDD();
  CerramientoBD::cargaTablaDesdeBBDD();
  Compone::cargaTablaDesdeBBDD();
  os << "Catálogo: " << baseDatos.string() << "\n\n== Materiales ==\n";
  for (const auto& g : GrupoMaterial::objects().filter<GrupoMaterial>(modelosBase::Criterios{})) {
    os << texto(g->nombre) << ":\n";
    for (const auto& m : g->inversos<Material>("materiales"))
      os << "  " << texto(m->nombre) << ": λ " << texto(m->conductividad) << " W/mK, ρ " << texto(m->densidad)
         << " kg/m³, c " << texto(m->calorEspecifico) << " J/kgK, μ " << texto(m->factorDifusionVaporAgua) << '\n';
  }
  os << "\n== Cerramientos ==\n";
  auto capas = Compone::objects().filter<Compone>(modelosBase::Criterios{});
  // Sorting the whole list once is enough: the grouping below appends in this order, so each
  // element's layers come out ascending. The stable sort leaves layers with equal orden in the
  // order the filter gave them.
  std::stable_sort(capas.begin(), capas.end(), [](const auto& a, const auto& b) {
    return a->orden.numero() < b->orden.numero();
  });
  // The layers of each element by its name, in layer order: one pass, not one per element.
  std::unordered_map<Valor, std::vector<std::shared_ptr<Compone>>, comun::HashValor> capasDe;
  for (const auto& capa : capas) capasDe[capa->name_cerr].push_back(capa);
  for (const auto& c : CerramientoBD::objects().filter<CerramientoBD>(modelosBase::Criterios{})) {
    os << texto(c->nombre) << ": U " << texto(c->transmitanciaTermica) << " W/m²K, " << texto(c->peso) << " kg/m²\n";
    // Looking up with find adds no entry for a construction without layers, which prints its
    // heading line alone. A layer whose name_cerr matches no construction is not printed.
    if (const auto it = capasDe.find(c->nombre); it != capasDe.end())
      for (const auto& capa : it->second)
        os << "  " << texto(capa->orden) << ". " << texto(capa->name_mat) << ", " << texto(capa->espesor) << " m\n";
  }
}

}  // namespace simulador
