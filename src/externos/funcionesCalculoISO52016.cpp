/*
 * Averages a list of numbers, answering 0.0 for an empty one instead of dividing by zero.
 */
#include "externos/funcionesCalculoISO52016.h"

#include <numeric>

namespace externos::funcionesCalculoISO52016 {

double media(std::span<const double> valores) {
  if (valores.empty()) return 0.0;
  // The 0.0 start keeps the sum a double; an int 0 would drop the decimals at each addition.
  return std::accumulate(valores.begin(), valores.end(), 0.0) / static_cast<double>(valores.size());
}

}  // namespace externos::funcionesCalculoISO52016
