#pragma once
// A 64-bit fingerprint of data, fed in pieces: texts, numbers and whole values, walked as the host
// runtime compares them (1, 1.0 and True alike, a byte text as the Unicode text it decodes to, a list
// as the tuple of the same items, a dictionary's and a host object's entries in any order). A
// container shared in many places is walked once; one inside itself stands for a mark. So two values
// the runtime calls equal give the same fingerprint, and its cost follows the size of the value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace comun {

class Huella {
public:
  void texto(std::string_view t);
  void numero(double x);
  void valor(const Valor& v);
  // The same walk with every text (a byte text decoded) taken as `como` gives it.
  using ComoTexto = std::function<std::string_view(std::string_view)>;
  void valor(const Valor& v, const ComoTexto& como);
  std::uint64_t resultado() const;
  // Sixteen hexadecimal digits.
  std::string hex() const;

private:
  void palabra(std::uint64_t x);
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

}  // namespace comun
