#pragma once
// The terms of the envelope's global heat transfer coefficient K, in the order they are summed: each
// opaque element against the outside air or the ground with its thermal bridges, then the openings of
// those elements (an opening without an element counts too). Areas are those of the project's sums: an
// element's net area as it counts there (0 when its openings exceed it), and each opening's area.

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
    double U, superficieNeta;  // W/m²K, m² (counted net area)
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

// ΣUA (W/K) in the summing order: U·A_net of an element, then its bridges, then the openings; and
// ΣA = ΣA_op + ΣA_h, the elements' net areas and the openings' areas: an element's gross area when its
// openings fit in it, and a free opening's area besides.
struct SumasK {
  double UA = 0.0, A = 0.0, UA_op = 0.0, A_op = 0.0, psiL = 0.0, UA_h = 0.0, A_h = 0.0;
};
SumasK sumasK(const DesgloseK& d);

// UA / A; without area, ErrorComplemento.
double coeficienteK(const Proyecto& p, const SumasK& s);

}  // namespace cte2020
}  // namespace interfazTesk
