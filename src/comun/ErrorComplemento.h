#pragma once
// The add-on's one exception type: carries a user-facing (Spanish) message.

#include <stdexcept>
#include <string>

namespace comun {

class ErrorComplemento : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace comun
