/*
 * Builds the blank structures from nested lists, one function per record, and registrosEnBlanco()
 * puts them together in file order. The panels start from the same functions, so changing a shape
 * here alters both a blank panel and a blank file.
 */
#include "tesk/proyectoEnBlanco.h"

#include "tesk/datosAdmin.h"

namespace tesk {

using comun::Valor;

namespace {

// Calling hacer once per position gives each element its own object, so filling one inner list
// leaves its neighbours empty.
Valor listaDe(std::size_t n, const auto& hacer) {
  comun::Lista l;
  l.reserve(n);
  for (std::size_t i = 0; i < n; ++i) l.push_back(hacer(i));
  return Valor::lista(std::move(l));
}

Valor textosVacios(std::size_t n) {
  return listaDe(n, [](std::size_t) { return Valor(""); });
}

}  // namespace

Valor datosAdminEnBlanco() { return DatosAdmin{}.lista(); }

Valor datosGenEnBlanco() {
  return listaDe(21, [](std::size_t i) {
    if (i == 11 || i == 14) return Valor(false);
    if (i == 13) return Valor::lista({Valor(false), Valor(""), Valor("")});
    return Valor("");
  });
}

Valor datosEnvolventeEnBlanco() {
  return listaDe(4, [](std::size_t) { return Valor::lista(); });
}

Valor datosInstalacionesEnBlanco() {
  return listaDe(12, [](std::size_t) { return Valor::lista(); });
}

Valor datosAnalisisEnBlanco() { return Valor::lista({Valor::lista(), textosVacios(10), Valor::lista()}); }

Valor configuracionInformeEnBlanco() {
  // Positions 0 to 4 are single texts; 5 and 6 are each a list of three.
  return listaDe(7, [](std::size_t i) { return i < 5 ? Valor("") : textosVacios(3); });
}

std::vector<Valor> registrosEnBlanco() {
  // Position identifies a record: the analysis is at 6, the report settings at 11.
  return {Valor(""),
          datosAdminEnBlanco(),
          datosGenEnBlanco(),
          datosEnvolventeEnBlanco(),
          datosInstalacionesEnBlanco(),
          Valor::lista(),
          datosAnalisisEnBlanco(),
          Valor::lista(),
          Valor::lista(),
          Valor::lista(),
          Valor::lista(),
          configuracionInformeEnBlanco(),
          Valor::diccionario(),
          Valor(true)};
}

}  // namespace tesk
