#pragma once
// The node-balance matrix of the hourly model for one ventilation coefficient, with its inverse.
// Row 0 is the zone air (W/K); every element row is one square metre of that element (W/(m²·K)).
// A record is registered only once its inverse exists and never changes afterwards.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::iso52016 {

class MatA : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  struct Entradas {
    double C_int = 1500000.0, Dtime = 3600.0, H_tb = 0.0, H_ve = 0.0, h_ri_eli_mn = 0.0, R_gr_ve = 0.899;
    int Eln = 0;
    std::vector<int> Pln, PlnSum;
    std::vector<double> A_eli, h_ci_eli, h_ri_eli, h_ce_eli, h_re_eli;
    std::vector<std::string> Type_eli;
    std::array<std::vector<double>, 5> kappa_pli_eli;
    std::array<std::vector<double>, 4> h_pli_eli;
    int Cn = 1;
  };

  // Builds, inverts and registers. A short list, a zero Dtime or R_gr_ve (with a ground element) or
  // areas summing to zero, or a singular matrix throws ErrorComplemento naming it; nothing is
  // registered then.
  static std::shared_ptr<MatA> crear(Entradas entradas);

  // Declared fields (floats).
  comun::Valor C_int, Dtime, H_tb, H_ve, h_ri_eli_mn, R_gr_ve;

  int Eln = 0;
  std::vector<int> Pln, PlnSum;
  std::vector<double> A_eli, h_ci_eli, h_ri_eli, h_ce_eli, h_re_eli;
  std::array<std::vector<double>, 5> kappa_pli_eli;
  std::array<std::vector<double>, 4> h_pli_eli;
  int Cn = 0;
  double Ah_ci = 0.0;  // W/K
  Eigen::MatrixXd matA, inversa;

  // The matrix alone, filled as a record fills it (no inverse, nothing registered).
  static Eigen::MatrixXd construyeMatriz(const Entradas& entradas);
};

}  // namespace interfazTesk::iso52016
