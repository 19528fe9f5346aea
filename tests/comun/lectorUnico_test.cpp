// Every number text of outside data is read by comun::formato: no C or C++ library reader (which takes
// "inf", hexadecimal forms and leading blanks, and reads by the process locale) anywhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Whether `linea` calls `nombre`: the name whole (no letter, digit or _ before or after it), then "(".
bool llama(std::string_view linea, std::string_view nombre) {
  const auto parteDeNombre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (auto p = linea.find(nombre); p != std::string_view::npos; p = linea.find(nombre, p + 1)) {
    if (p > 0 && parteDeNombre(linea[p - 1])) continue;
    auto q = p + nombre.size();
    if (q < linea.size() && parteDeNombre(linea[q])) continue;
    while (q < linea.size() && linea[q] == ' ') ++q;
    if (q < linea.size() && linea[q] == '(') return true;
  }
  return false;
}

// "line: text" of every call of a library number reader in `fuente`.
std::vector<std::string> lecturasProhibidas(const std::string& fuente) {
  static constexpr std::string_view kLectores[] = {"stod", "stof", "stold", "strtod", "strtof", "strtold", "atof", "sscanf"};
  std::vector<std::string> r;
  std::istringstream lineas(fuente);
  std::string linea;
  for (int n = 1; std::getline(lineas, linea); ++n)
    for (const std::string_view lector : kLectores)
      if (llama(linea, lector)) {
        r.push_back(std::to_string(n) + ": " + linea);
        break;
      }
  return r;
}

TEST(LectorUnico, SeñalaCadaLecturaDeBiblioteca) {
  const struct {
    const char* fuente;
    std::size_t lecturas;
  } casos[] = {
      {"const double x = std::stod(texto, &fin);", 1},
      {"double y = strtod(p, nullptr);\nint z = 0;\nfloat w = atof(s);", 2},
      {"auto v = std::stold (t);", 1},
      {"sscanf(linea, \"%lf\", &x);", 1},
      {"const auto x = comun::formato::leerNumeroPunto(texto);", 0},
      {"double estado(int); miStodo(x); stod_ = 1; std::stod", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(lecturasProhibidas(c.fuente).size(), c.lecturas) << c.fuente;
}

TEST(LectorUnico, NingunaFuenteLeeNumerosFueraDeFormato) {
  const fs::path raiz = ORVEL_FUENTES;
  const fs::path lector = raiz / "src" / "comun" / "formato.cpp";
  std::size_t fuentes = 0;
  for (const char* carpeta : {"src", "apps", "bench", "fuzz"})
    for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") || e.path() == lector) continue;
      ++fuentes;
      std::ifstream f(e.path(), std::ios::binary);
      std::ostringstream texto;
      texto << f.rdbuf();
      for (const std::string& l : lecturasProhibidas(texto.str())) ADD_FAILURE() << e.path().string() << ":" << l;
    }
  EXPECT_GT(fuentes, 100u) << "no se encontraron las fuentes en " << raiz;
}

}  // namespace

namespace {

// The host rating reads its numbers at the places of its list of readings: one reader takes them, and
// it reads only an item found at one of those places (the type EnLugar), so a number read anywhere else
// is a second call here.
TEST(LectorUnico, LaCalificacionDelHostLeeSusNumerosEnUnSoloLugar) {
  std::ifstream f(fs::path(ORVEL_FUENTES) / "src" / "tesk" / "Calculos" / "motorCalificacion.cpp", std::ios::binary);
  ASSERT_TRUE(f);
  std::vector<std::string> llamadas;
  std::string linea;
  for (int n = 1; std::getline(f, linea); ++n)
    for (const std::string_view lector :
         {"numeroHost", "numeroHostFinito", "leerNumeroUsuario", "leerNumeroFinito", "valorFlotante", "valorFlotanteSiLoEs"})
      if (llama(linea, lector)) llamadas.push_back(std::to_string(n) + ": " + linea);
  EXPECT_EQ(llamadas.size(), 1u) << ::testing::PrintToString(llamadas);
}

}  // namespace
