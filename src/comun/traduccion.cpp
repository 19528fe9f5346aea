/*
 * Looks texts up through one translator function shared by the whole program, and fills their
 * placeholders. Until fijarTraductor is called, texts come out as written; traducidoCon translates
 * the template first and then inserts the data, which are not translated.
 */
#include "comun/traduccion.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace comun {

namespace {

std::atomic<Traductor> traductorFijado{nullptr};

}  // namespace

void fijarTraductor(Traductor traductor) { traductorFijado.store(traductor); }

std::string traducido(std::string_view texto) {
  // Loaded once, so the pointer tested is the one called even if another thread replaces it. An
  // exception from it falls through to the source text.
  if (const Traductor t = traductorFijado.load()) {
    try {
      return t(texto);
    } catch (...) {
    }
  }
  return std::string(texto);
}

std::string traducidoCon(std::string_view plantilla, std::initializer_list<std::string_view> datos) {
  return conDatos(traducido(plantilla), datos);
}

std::string conDatos(std::string texto, std::initializer_list<std::string_view> datos) {
  std::size_t desde = 0;
  for (const std::string_view dato : datos) {
    const auto p = texto.find("{}", desde);
    if (p == std::string::npos) break;
    texto.replace(p, 2, dato);
    // Skips the inserted datum, so a "{}" inside it is not filled: "{} en {}" with "{}" and "b"
    // gives "{} en b".
    desde = p + dato.size();
  }
  return texto;
}

std::string causaDelSistema(int error) {
  static constexpr std::pair<int, const char*> kCausas[] = {
      {ENOENT, _N("no existe el archivo o la carpeta")}, {EACCES, _N("permiso denegado")},
      {EPERM, _N("operación no permitida")},            {EROFS, _N("sistema de archivos de solo lectura")},
      {ENOSPC, _N("no queda espacio en el dispositivo")}, {ENOTDIR, _N("no es una carpeta")},
      {EISDIR, _N("es una carpeta")},                     {ENOMEM, _N("no hay memoria suficiente")}};
  for (const auto& [codigo, causa] : kCausas)
    if (codigo == error) return traducido(causa);
  return std::strerror(error);
}

}  // namespace comun
