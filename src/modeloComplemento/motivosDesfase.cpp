/*
 * Words the reasons why a plan's levels no longer match the project, and decides in conjuntos
 * which of them applies to the sets. Most texts pass through aGenerar, which adds the request to
 * generate again; datos already contains it, and nombresOcupados asks for a rename instead. precio
 * only words a change of cover its caller has found, while conjuntos compares names and
 * fingerprints itself and returns the first mismatch. Nothing is kept between calls.
 */
#include "modeloComplemento/motivosDesfase.h"

#include <set>

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/valoresTecleados.h"

namespace externos::desfase {

using complemento::_C;
using complemento::_N;

namespace {

std::string etiqueta(std::size_t nivel) { return _C("Nivel") + " " + std::to_string(nivel + 1); }

// The request is a sentence of its own, translated apart, so the reason passed in must be a
// complete sentence with its full stop.
std::string aGenerar(const std::string& motivo) {
  return motivo + " " + _C("Hay que generar los niveles de mejora de nuevo antes de escribir el informe.");
}

// The price shown is the one in the list passed, so the caller chooses between the plan's prices
// and the present ones. The index must be within that list.
std::string conPrecio(std::size_t nivel, const plan::Niveles& niveles) {
  return etiqueta(nivel) + " (" + comun::formato::euros(niveles[nivel].coste, 2) + ")";
}

}  // namespace

std::string datos() {
  return _C("Los niveles de mejora se generaron con otros criterios o datos del edificio y ya no "
            "corresponden a los actuales: hay que generarlos de nuevo antes de escribir el informe.");
}

std::string quitado(const std::string& conjunto, std::size_t nivel) {
  return aGenerar(comun::traducidoCon(_N("El conjunto de medidas «{}» del {} ya no está en el proyecto."), {conjunto, etiqueta(nivel)}));
}

std::string sinEseNombre(const std::string& conjunto, std::size_t nivel) {
  return aGenerar(comun::traducidoCon(_N("Ningún conjunto de medidas del proyecto se llama ya «{}», el del {}: se ha quitado o renombrado."),
                                      {conjunto, etiqueta(nivel)}));
}

std::string renombrado(const std::string& conjunto, std::size_t nivel, const std::string& ahora) {
  return aGenerar(comun::traducidoCon(
      _N("Ningún conjunto de medidas del proyecto se llama ya «{}», el del {}: sus medidas están ahora en «{}»."),
      {conjunto, etiqueta(nivel), ahora}));
}

std::string intercambiados(const std::string& conjunto, std::size_t nivel, const std::string& otro, std::size_t otroNivel) {
  return aGenerar(comun::traducidoCon(
      _N("Los conjuntos de medidas «{}» del {} y «{}» del {} se han intercambiado: cada uno tiene las medidas del otro."),
      {conjunto, etiqueta(nivel), otro, etiqueta(otroNivel)}));
}

std::string cambiado(const std::string& conjunto, std::size_t nivel) {
  return aGenerar(comun::traducidoCon(_N("Las medidas del conjunto «{}» del {} no son aquellas con las que se generó."),
                                      {conjunto, etiqueta(nivel)}));
}

std::string vacio(const std::string& conjunto) {
  return aGenerar(comun::traducidoCon(_N("El conjunto de medidas «{}», un nivel generado, no tiene ninguna medida."), {conjunto}));
}

std::string repetido(const std::string& conjunto, std::size_t nivel, std::size_t veces) {
  // The arguments follow the order of the braces in the text, not that of the parameters: the
  // count comes first.
  return aGenerar(comun::traducidoCon(_N("Hay {} conjuntos de medidas llamados «{}», el nombre del conjunto del {}."),
                                      {std::to_string(veces), conjunto, etiqueta(nivel)}));
}

std::string nombresOcupados(const std::vector<std::string>& conjuntos) {
  return comun::traducidoCon(_N("El proyecto tiene conjuntos de medidas propios con el nombre que la generación da a un nivel ({}), "
                                "que el informe tomaría por niveles: cámbieles el nombre en el proyecto antes de escribir el informe."),
                             {tecleados::entreComillas(conjuntos)});
}

// Level `nivel` is the one whose price moved and `cambia` the one whose cover changed because of
// it; they may be different levels. `cambia` must be covered in at least one of the two plans,
// since the wording names a covering level.
std::string precio(const std::string& conjunto, std::size_t nivel, double precioAhora, double precioAntes, const plan::Niveles& plan,
                   const plan::Niveles& aPrecios, std::size_t cambia) {
  // cubiertoPor counts levels from 1 while the lists are indexed from 0: a cover of 3 reads index
  // 2 and is shown as \"Nivel 3\". It is called only for a side that has a cover.
  const auto cubridor = [&](const std::optional<int>& c) { return conPrecio(static_cast<std::size_t>(*c - 1), aPrecios); };
  const auto& antes = plan[cambia].cubiertoPor;
  const auto& ahora = aPrecios[cambia].cubiertoPor;
  const std::string este = conPrecio(cambia, aPrecios);
  // Three cases: covered only now, covered only before, or covered by a different level. Every
  // price quoted here comes from aPrecios, even that of the former cover, because the present
  // prices explain the change.
  const std::string cambio =
      !antes ? comun::traducidoCon(_N("el {} lo cubre ahora el {}, que ahorra más y no cuesta más"), {este, cubridor(ahora)})
      : !ahora ? comun::traducidoCon(_N("el {} ya no lo cubre el {}, que cuesta más"), {este, cubridor(antes)})
               : comun::traducidoCon(_N("el {} ya no lo cubre el {} sino el {}"), {este, cubridor(antes), cubridor(ahora)});
  return aGenerar(comun::traducidoCon(_N("El conjunto de medidas «{}» del {} cuesta {} en el proyecto y se generó a {}; a ese precio, {}."),
                                      {conjunto, etiqueta(nivel), comun::formato::euros(precioAhora, 2), comun::formato::euros(precioAntes, 2), cambio}));
}

std::optional<std::string> conjuntos(const plan::Niveles& niveles, const std::vector<Presente>& presentes) {
  // Only sets that stand for a level count, so a certifier's own set with the same name does not
  // make the name repeated.
  const auto llamados = [&](const std::string& nombre) {
    std::vector<const Presente*> r;
    for (const auto& p : presentes)
      if (p.nivel && p.nombre == nombre) r.push_back(&p);
    return r;
  };
  for (std::size_t n = 0; n < niveles.size(); ++n) {
    const plan::NivelPlan& nivel = niveles[n];
    // A level that is not offered is not looked for among the project's sets.
    if (nivel.estado != plan::Estado::Ofrecido) continue;
    const auto mismoNombre = llamados(nivel.nombre);
    // Repetition is checked first: with two level sets of one name there is no telling which
    // fingerprint to compare.
    if (mismoNombre.size() > 1) return repetido(nivel.nombre, n, mismoNombre.size());
    if (mismoNombre.size() == 1) {
      const std::string& huella = mismoNombre.front()->huella;
      // The only way on to the next offered level; every other outcome below returns a reason.
      if (huella == nivel.huellaConjunto) continue;
      // Another offered level's measures: swapped with it when that level's name holds these.
      for (std::size_t m = 0; m < niveles.size(); ++m)
        if (m != n && niveles[m].estado == plan::Estado::Ofrecido && niveles[m].huellaConjunto == huella) {
          // A swap must hold both ways. If \"A\" was made with h1 and \"B\" with h2, finding h2 in
          // \"A\" and h1 in \"B\" is a swap; if \"B\" still holds h2, \"A\" has merely changed.
          const auto suyo = llamados(niveles[m].nombre);
          if (suyo.size() == 1 && suyo.front()->huella == nivel.huellaConjunto)
            return intercambiados(nivel.nombre, n, niveles[m].nombre, m);
        }
      // Still there by its name: whatever else holds its old measures (a copy) is another set.
      return cambiado(nivel.nombre, n);
    }
    // Names are collected, not sets, so two copies under one name count once. Here the level flag
    // is not asked for: a set that lost its level's name may no longer stand for one. The level's
    // own name is left out because it cannot be the new name.
    std::set<std::string> conSusMedidas;
    for (const auto& p : presentes)
      if (p.huella == nivel.huellaConjunto && p.nombre != nivel.nombre) conSusMedidas.insert(p.nombre);
    if (conSusMedidas.size() == 1) return renombrado(nivel.nombre, n, *conSusMedidas.begin());
    return conSusMedidas.empty() ? quitado(nivel.nombre, n) : sinEseNombre(nivel.nombre, n);
  }
  // Reached when each offered level matched, and also when the plan offers none.
  return std::nullopt;
}

}  // namespace externos::desfase
