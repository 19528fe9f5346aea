#pragma once
// What the project's hourly model is made of, gathered from the ISO 52016 adapter before any hourly
// table is built: the merged element rows, the windows' blind thresholds and hourly solar corrections,
// the thermal-bridge total, the zone's options and the digest of the hourly files those options read.
// The model is built from these alone (ProyectoISO52016::modeloHorario), so their key tells whether a
// kept result still holds.

#include <cstdint>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {

// One row of the model's element table.
struct FilaHoraria {
  std::string nombre, subTipo, clase, orientacion;
  double uSinResistenciasSuperficiales = 0.0;     // W/(m²·K)
  double kappa = 0.0;                             // J/(m²·K)
  double area = 0.0;                              // m²
  double aSol = 0.0, g = 0.0;
  double hci = 0.0, hce = 0.0;                    // W/(m²·K)
  double factorVistaCielo = 0.0;
};

struct EntradasHorarias {
  CalculoISO52016h::Opciones opciones;
  bool residencial = true;
  double H_tb = 0.0;                                     // W/K
  std::vector<FilaHoraria> opacos, huecos;               // in the model's order: opaque rows first
  std::vector<double> umbrales;                          // per window row, W/m² (0: no blinds)
  std::vector<std::vector<double>> correccionesSolares;  // per window row, one per climate-table row
  std::uint64_t archivos = 0;                            // CalculoISO52016h::resumenArchivos of the options

  // Every value above but the rows' names, exactly (a digest of their bits).
  std::string clave() const;
};

}  // namespace interfazTesk::iso52016
