#pragma once
// Every failure of the layout engine: bad mark-up, style command or value, a missing face or image,
// content that no page can hold, an output that cannot be written.

#include <stdexcept>

namespace maquetacion {

class ErrorMaquetacion : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace maquetacion
