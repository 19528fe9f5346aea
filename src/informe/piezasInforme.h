#pragma once
// The small pieces every section of the report is made of.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "complemento/traduccionTextos.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"

namespace generadorInforme::piezas {

using Fila = std::vector<maquetacion::ContenidoCelda>;
using Filas = std::vector<Fila>;
using Anchos = std::vector<std::optional<double>>;

// The units of the report's yearly figures per m² of floor area, in the reader's language.
inline std::string unidadEnergia() { return complemento::_C("kWh/m²·año"); }
inline std::string unidadEmisiones() { return complemento::_C("kg CO<sub>2</sub>/m²·año"); }

inline std::shared_ptr<maquetacion::Parrafo> P(const std::string& texto, const maquetacion::ParagraphStyle& estilo) {
  return std::make_shared<maquetacion::Parrafo>(texto, estilo);
}

// A heading or a lead-in: kept on one page with what follows it.
template <class F>
std::shared_ptr<F> conSiguiente(std::shared_ptr<F> f) {
  f->keepWithNext = true;
  return f;
}

// A table whose first `cabecera` rows, its header, stay with the row below them (all its rows: it
// stays whole).
inline std::shared_ptr<maquetacion::Tabla> tablaConCabecera(int cabecera, Filas filas, Anchos anchos, Anchos altos,
                                                            const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo);
  t->mantenerCabecera(cabecera);
  return t;
}

// The rows of a table of data that a page holds at least besides its header, at its foot as at its top.
inline constexpr int kFilasJuntas = 2;

// A table of data: its header, the first `cabecera` rows, stays with the rows below it and starts
// again every page the table goes on to; a page holds at least kFilasJuntas of its rows.
inline std::shared_ptr<maquetacion::Tabla> tablaDeDatos(int cabecera, Filas filas, Anchos anchos, Anchos altos,
                                                        const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo, cabecera);
  t->mantenerCabecera(cabecera);
  t->filasJuntas(kFilasJuntas);
  return t;
}

// The same with rows after the given ones made as the table lays them out (FilasPorPedido): a table
// of data as long as the building.
inline std::shared_ptr<maquetacion::Tabla> tablaDeDatos(int cabecera, Filas filas, maquetacion::FilasPorPedido porPedido,
                                                        Anchos anchos, Anchos altos, const maquetacion::EstiloTabla& estilo) {
  auto t = std::make_shared<maquetacion::Tabla>(std::move(filas), std::move(anchos), std::move(altos), estilo, cabecera,
                                                std::move(porPedido));
  t->mantenerCabecera(cabecera);
  t->filasJuntas(kFilasJuntas);
  return t;
}

// The last item of `s` that is not space kept with what follows: a section's end with a short
// section after it, which then never stands alone on a page (a table gives it its last rows).
inline void conSiguienteAlFinal(const std::vector<std::shared_ptr<maquetacion::Flowable>>& s) {
  for (auto it = s.rbegin(); it != s.rend(); ++it)
    if (!(*it)->esSoloEspacio()) {
      (*it)->keepWithNext = true;
      return;
    }
}

// A vertical gap of width 0.
inline std::shared_ptr<maquetacion::Espaciador> espacio(double alto) {
  return std::make_shared<maquetacion::Espaciador>(0, alto);
}

inline Anchos enCm(std::initializer_list<double> anchos) {
  Anchos r;
  for (double a : anchos) r.emplace_back(a * maquetacion::cm);
  return r;
}

}  // namespace generadorInforme::piezas
