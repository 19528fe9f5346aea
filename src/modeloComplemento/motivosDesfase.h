#pragma once
// Why the levels of a plan are out of date, each reason in the add-on's language and ending in what to
// do: the criteria or the building changed, or a level's set in the host was removed, renamed, swapped
// with another level's, changed, repeated or given a price that changes what the plan offers. Levels
// are numbered from 0 (shown "Nivel 1"…); sets are named as the host holds them.

#include <cstddef>
#include <string>

#include "modeloComplemento/planNiveles.h"

namespace externos::desfase {

std::string datos();
std::string quitado(const std::string& conjunto, std::size_t nivel);
// A plan of an earlier rule, which has no fingerprint of the set to find it under another name by.
std::string sinEseNombre(const std::string& conjunto, std::size_t nivel);
std::string renombrado(const std::string& conjunto, std::size_t nivel, const std::string& ahora);
std::string intercambiados(const std::string& conjunto, std::size_t nivel, const std::string& otro, std::size_t otroNivel);
// A kept level's set that holds no measure (a plan not kept, so its level unknown).
std::string vacio(const std::string& conjunto);
std::string cambiado(const std::string& conjunto, std::size_t nivel);
std::string repetido(const std::string& conjunto, std::size_t nivel, std::size_t veces);
// Level `nivel`'s set costs `precioAhora` in the host, generated at `precioAntes`; at the prices and
// verdicts of `aPrecios` (plan::aPrecios, plan::veredictos) the offer or cover of level `cambia` is
// not that of `plan`.
std::string precio(const std::string& conjunto, std::size_t nivel, double precioAhora, double precioAntes, const plan::Niveles& plan,
                   const plan::Niveles& aPrecios, std::size_t cambia);

}  // namespace externos::desfase
