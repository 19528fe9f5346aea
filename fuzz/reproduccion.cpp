// Runs a fuzz target without libFuzzer, for the ordinary test build: every file of its seed corpus,
// then a fixed number of inputs made from them by seeded mutations, so that a run is the same on every
// machine. The target's own checks abort on a fault; the sanitizers report the rest.
//
//   reproduccion_<target> <corpus folder> <mutated inputs> <seed>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

namespace {

namespace fs = std::filesystem;

std::vector<std::string> leerCorpus(const fs::path& carpeta) {
  std::vector<fs::path> rutas;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.is_regular_file()) rutas.push_back(e.path());
  std::sort(rutas.begin(), rutas.end());  // directory order is the file system's
  std::vector<std::string> corpus;
  for (const auto& r : rutas) {
    std::ifstream f(r, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  return corpus;
}

// One to four edits of the kinds a fuzzer makes: a byte changed, inserted or removed, a run removed or
// repeated, a piece of another seed spliced in, an interesting byte written.
std::string mutar(const std::vector<std::string>& corpus, std::mt19937_64& azar) {
  const auto hasta = [&](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(azar) : 0; };
  std::string s = corpus.empty() ? std::string() : corpus[hasta(corpus.size())];
  static constexpr char kInteresantes[] = {'\0', '\n', '"', '\'', '(', '{', '[', ']', '}', '\\', '\x7f', '\xff', '0', '9'};
  for (std::size_t ediciones = 1 + hasta(4); ediciones > 0; --ediciones) {
    const std::size_t p = hasta(s.size() + 1);
    switch (hasta(7)) {
      case 0:
        if (p < s.size()) s[p] = static_cast<char>(azar());
        break;
      case 1: s.insert(s.begin() + static_cast<std::ptrdiff_t>(p), static_cast<char>(azar())); break;
      case 2:
        if (p < s.size()) s.erase(p, 1 + hasta(std::min<std::size_t>(64, s.size() - p)));
        break;
      case 3:
        if (p < s.size()) s.insert(p, s.substr(p, 1 + hasta(std::min<std::size_t>(64, s.size() - p))));
        break;
      case 4:
        if (!corpus.empty()) {
          const std::string& otro = corpus[hasta(corpus.size())];
          const std::size_t desde = hasta(otro.size() + 1);
          s.insert(p, otro.substr(desde, hasta(std::min<std::size_t>(256, otro.size() - desde) + 1)));
        }
        break;
      case 5:
        if (p < s.size()) s[p] = kInteresantes[hasta(sizeof kInteresantes)];
        break;
      default: s.resize(p); break;
    }
  }
  return s;
}

void reproducir(const std::string& entrada) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Uso: " << argv[0] << " <carpeta del corpus> <entradas mutadas> <semilla>\n";
    return 2;
  }
  const std::vector<std::string> corpus = leerCorpus(argv[1]);
  const unsigned long mutadas = std::stoul(argv[2]);
  std::mt19937_64 azar(std::stoull(argv[3]));
  for (const std::string& semilla : corpus) reproducir(semilla);
  for (unsigned long i = 0; i < mutadas; ++i) reproducir(mutar(corpus, azar));
  std::cout << corpus.size() << " semillas y " << mutadas << " entradas mutadas sin fallo\n";
  return 0;
}
