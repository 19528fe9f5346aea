#pragma once
// Why the levels of a plan are out of date, each reason in the add-on's language and ending in what to
// do: the criteria or the building changed, or a level's set in the host was removed, renamed, swapped
// with another level's, changed, repeated or given a price that changes what the plan offers. Levels
// are numbered from 0 (shown "Nivel 1"…); sets are named as the host holds them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "modeloComplemento/planNiveles.h"

namespace externos::desfase {

std::string datos();
std::string quitado(const std::string& conjunto, std::size_t nivel);
// Its name gone: a plan of an earlier rule, which has no fingerprint of the set to find it under
// another name by, or its measures in sets of more than one other name (copied and renamed, or
// copied twice and removed).
std::string sinEseNombre(const std::string& conjunto, std::size_t nivel);
// Its name gone, its measures in one set of another name (renamed, or copied and the original removed).
std::string renombrado(const std::string& conjunto, std::size_t nivel, const std::string& ahora);
std::string intercambiados(const std::string& conjunto, std::size_t nivel, const std::string& otro, std::size_t otroNivel);
// A kept level's set that holds no measure (a plan not kept, so its level unknown).
std::string vacio(const std::string& conjunto);
std::string cambiado(const std::string& conjunto, std::size_t nivel);
std::string repetido(const std::string& conjunto, std::size_t nivel, std::size_t veces);
// Sets of the certifier's bearing a level's name (Proyecto::nombresDeNivelOcupados): what the
// generation asks, a rename, not a generation.
std::string nombresOcupados(const std::vector<std::string>& conjuntos);
// Level `nivel`'s set costs `precioAhora` in the host, generated at `precioAntes`; at the prices and
// verdicts of `aPrecios` (plan::aPrecios, plan::veredictos) the offer or cover of level `cambia` is
// not that of `plan`.
std::string precio(const std::string& conjunto, std::size_t nivel, double precioAhora, double precioAntes, const plan::Niveles& plan,
                   const plan::Niveles& aPrecios, std::size_t cambia);

// A set the project holds: its name, the fingerprint of its measures (plan::huellaConjunto), and
// whether it stands for a level (a set the generation made, or a host set the saved state names as
// one); a copy or any other set of the certifier's does not.
struct Presente {
  std::string nombre, huella;
  bool nivel = false;
};
// Why the offered levels of `niveles` are not the sets the project holds, for the first level that is
// not: each offered level is the one level set of its name, holding the measures it was made with.
// A copy of a set elsewhere changes nothing of that. Otherwise, by what can be told from the names and
// measures now: its name borne by more than one level set (repetido); that set holding another
// offered level's measures while that level's name holds this one's (intercambiados), or other measures
// (cambiado, whether or not a copy elsewhere keeps the old ones); its name gone, its measures in sets of
// exactly one other name (renombrado), of more (sinEseNombre), or nowhere (quitado). None: all current.
std::optional<std::string> conjuntos(const plan::Niveles& niveles, const std::vector<Presente>& presentes);

}  // namespace externos::desfase
