#pragma once
// The peak resident memory a piece of work adds to the process (Linux): the heap's free pages given
// back first (malloc_trim), the kernel's high-water mark reset (/proc/self/clear_refs), then the mark
// (VmHWM) read against the resident size at the start (VmRSS).

#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>

class PicoMemoria {
public:
  PicoMemoria() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    inicioKiB_ = campoKiB("VmRSS:");
  }
  // Bytes of the peak above the start, so far.
  double bytes() const { return 1024.0 * static_cast<double>(campoKiB("VmHWM:") - inicioKiB_); }

private:
  static long campoKiB(std::string_view campo) {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
      if (linea.starts_with(campo)) return std::stol(linea.substr(campo.size()));
    return 0;
  }
  long inicioKiB_;
};
