#pragma once
// A command of the host simulator (SIMULADOR_TESK, which the test program defines) on files, in an
// interface language, with the tests' installation and documents folder: its exit code and its
// standard output and errors together.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "complemento/entornoPruebas.h"

namespace externos::pruebas {

struct Salida {
  int codigo;
  std::string texto;
};

inline Salida simulador(const std::string& idioma, const std::string& orden, const std::vector<std::filesystem::path>& archivos) {
  std::string linea = "TESK_IDIOMA=" + idioma + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() +
                      "' TESK_DIRECTORIO_DOC='" + complemento::pruebas::carpetaDocumentos().string() + "' '" SIMULADOR_TESK "' " + orden;
  for (const std::filesystem::path& a : archivos) linea += " '" + a.string() + "'";
  linea += " 2>&1";
  FILE* f = ::popen(linea.c_str(), "r");
  if (!f) return {-1, "no se pudo ejecutar " + linea};
  std::string texto;
  char bufer[4096];
  for (std::size_t n; (n = std::fread(bufer, 1, sizeof bufer, f)) > 0;) texto.append(bufer, n);
  const int estado = ::pclose(f);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

}  // namespace externos::pruebas
