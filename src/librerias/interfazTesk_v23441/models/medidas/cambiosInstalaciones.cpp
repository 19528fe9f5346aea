/*
 * Compares two groups of installations by their exported host arrays and answers small questions
 * about installation kinds. The comparison starts with a detached copy of each base installation
 * and strikes one out for each equal improved installation, so what is left on either side is the
 * difference.
 */
#include "librerias/interfazTesk_v23441/models/medidas/cambiosInstalaciones.h"

#include <algorithm>
#include <initializer_list>

#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/copiaInstalacion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

namespace {

std::shared_ptr<Instalacion> comoInstalacion(const std::shared_ptr<Model>& m) {
  auto i = std::dynamic_pointer_cast<Instalacion>(m);
  // A model of another class stops the whole comparison, and no partial result is returned.
  if (!i) throw comun::ErrorComplemento(nombreMostrado(*m) + ": no es una instalación");
  return i;
}

bool esUna(std::string_view nombre, std::initializer_list<std::string_view> clases) {
  return std::find(clases.begin(), clases.end(), nombre) != clases.end();
}

}  // namespace

ParCambios cambiosDeInstalaciones(const std::vector<std::shared_ptr<Model>>& base,
                                  const std::vector<std::shared_ptr<Model>>& mejorado) {
  ParCambios par;
  // The search below erases from this list, so it works on copies in a new vector and the caller's
  // base list stays whole.
  for (const auto& b : base) par.listadoEquipos_CB.push_back(copiaDeComparacion(*comoInstalacion(b)));
  for (const auto& m : mejorado) {
    const auto instalacion = comoInstalacion(m);
    const Valor array = instalacion->exportarAAplicacionTesk();
    auto& sinPareja = par.listadoEquipos_CB;
    const auto igual = std::find_if(sinPareja.begin(), sinPareja.end(),
                                    [&](const auto& copia) { return copia->exportarAAplicacionTesk() == array; });
    // Erasing uses up the match, so duplicates count: base A, A against improved A leaves one A in
    // listadoEquipos_CB.
    if (igual != sinPareja.end()) sinPareja.erase(igual);
    else par.listadoEquipos_CM.push_back(instalacion);
  }
  return par;
}

bool hayContribucionSolarTermicaACS(const std::vector<std::shared_ptr<Instalacion>>& lista) {
  return std::any_of(lista.begin(), lista.end(), [](const auto& i) {
    const auto c = std::dynamic_pointer_cast<ContribucionEnergetica>(i);
    return c && c->esSolarTermicaACS();
  });
}

bool esClaseCaldera(std::string_view nombreClase) {
  // Names are compared whole, so "CalderaElectrica" is not taken for a boiler here although it
  // starts with "Caldera".
  return esUna(nombreClase, {"Caldera", "CalderaConocida", "CalderaEstimada", "CalderaEstimadaPorCurva"});
}

bool esClaseBombaDeCalor(std::string_view nombreClase) {
  return esUna(nombreClase, {"BombaDeCalor", "BombaDeCalorConocida", "BombaDeCalorEstimada", "BombaDeCalorEstimadaPorCurva"});
}

}  // namespace interfazTesk
