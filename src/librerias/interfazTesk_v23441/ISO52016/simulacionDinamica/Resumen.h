#pragma once
// 64-bit digest of hourly tables and files, word by word: the words go round four lanes, so that each
// lane's multiply does not wait for the one before; the lanes are folded together at the end. Not a
// cryptographic hash: it tells apart inputs that differ, not inputs made to collide.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace interfazTesk::iso52016 {

class Resumen {
public:
  void anade(std::uint64_t w) {
    std::uint64_t& h = h_[n_++ & 3];
    h = (h ^ w) * 0x100000001b3ULL;
    h ^= h >> 29;
  }
  void anade(double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, sizeof w);
    anade(w);
  }
  void anade(const std::vector<double>& v) {
    anade(static_cast<std::uint64_t>(v.size()));
    for (const double d : v) anade(d);
  }
  // The bytes eight at a time, the last word padded with zeros, after their count.
  void anade(std::string_view bytes) {
    anade(static_cast<std::uint64_t>(bytes.size()));
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i, sizeof w);
      anade(w);
    }
    if (i < bytes.size()) {
      std::uint64_t w = 0;
      std::memcpy(&w, bytes.data() + i, bytes.size() - i);
      anade(w);
    }
  }
  std::uint64_t valor() const {
    std::uint64_t r = 0xcbf29ce484222325ULL;
    for (const std::uint64_t h : h_) r = ((r ^ h) * 0x100000001b3ULL) ^ (r >> 29);
    return r;
  }

private:
  std::uint64_t h_[4] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};
  std::size_t n_ = 0;
};

}  // namespace interfazTesk::iso52016
