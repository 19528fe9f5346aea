#pragma once
// The terms of the envelope's global heat transfer coefficient K, in the order they are summed: each
// opaque element against the outside air or the ground with its thermal bridges, then the openings of
// those elements (an opening without an element counts too).

#include <string>
#include <vector>

namespace interfazTesk {

class Proyecto;

namespace cte2020 {

struct DesgloseK {
  struct Puente {
    std::string nombre;
    double psi, longitud;  // W/mK, m
  };
  struct Opaco {
    std::string nombreParaTabla;
    double U, superficieNeta, superficie;  // W/m²K, m², m² (gross)
    std::vector<Puente> puentes;
  };
  struct Hueco {
    std::string nombre;
    double U, superficie;
  };
  std::vector<Opaco> opacos;
  std::vector<Hueco> huecos;
};

// A value that is no number throws ErrorComplemento naming the object and the value.
DesgloseK desgloseK(const Proyecto& p);

// ΣUA (W/K) in the summing order: U·A_net of an element, then its bridges, then the openings; and ΣA,
// the elements' gross area.
struct SumasK {
  double UA = 0.0, A = 0.0, UA_op = 0.0, A_op = 0.0, psiL = 0.0, UA_h = 0.0, A_h = 0.0;
};
SumasK sumasK(const DesgloseK& d);

// UA / A; without area, ErrorComplemento.
double coeficienteK(const Proyecto& p, const SumasK& s);

}  // namespace cte2020
}  // namespace interfazTesk
