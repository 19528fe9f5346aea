// Proyecto: the operations that reach the host through the project's bridge, and the paths of the
// project's files.

#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/directorios.h"

namespace interfazTesk {

namespace fs = std::filesystem;
using comun::Valor;

void Proyecto::abrirProyectoNuevoEnBlancoEnAplicacionTesk() { tesk->abrirProyectoNuevoEnBlancoEnAplicacionTesk(); }
void Proyecto::cerrarPanelCalificacionEnAplicacionTesk() { tesk->cerrarPanelCalificacionEnAplicacionTesk(); }
void Proyecto::cerrarPanelMMEnAplicacionTesk() { tesk->cerrarPanelMMEnAplicacionTesk(); }
void Proyecto::cerrarPanelAnalisisEconomicoEnAplicacionTesk() { tesk->cerrarPanelAnalisisEconomicoEnAplicacionTesk(); }
void Proyecto::actualizarPanelesCasoBaseEnAplicacionTesk() { tesk->actualizarPanelesCasoBaseAplicacionTesk(); }
void Proyecto::actualizarPanelMMEnAplicacionTesk() { tesk->actualizarPanelMMEnAplicacionTesk(); }
void Proyecto::actualizarPanelAnalisisEconomicoEnAplicacionTesk() {
  tesk->actualizarPanelAnalisisEconomicoEnAplicacionTesk();
}
void Proyecto::actualizarTodosLosPanelesEnAplicacionTesk() { tesk->actualizarTodosLosPanelesEnAplicacionTesk(); }
void Proyecto::crearDatosEdificio() { tesk->creaDatosEdificioTesk(); }

void Proyecto::cerrarTodosLosPanelesEnAplicacionTesk() {
  cerrarPanelCalificacionEnAplicacionTesk();
  cerrarPanelMMEnAplicacionTesk();
  cerrarPanelAnalisisEconomicoEnAplicacionTesk();
}

Valor Proyecto::rutaArchivo() const { return tesk->filename; }

namespace {

std::string textoOVacioDe(const Valor& v) {
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigo(v.bytesCrudos());
  return "";
}

// The project file, or nothing when the project has none.
std::optional<fs::path> archivoProyecto(const Proyecto& p) {
  const std::string ruta = textoOVacioDe(p.rutaArchivo());
  if (ruta.empty()) return std::nullopt;
  return fs::path(ruta);
}

// The components of a stored path, written on either system: "\" and "/" both separate, "." and
// ".." are resolved as far as they go; the first component of an absolute path is its root ("" or
// the drive).
std::vector<std::string> componentes(const std::string& ruta) {
  std::vector<std::string> partes;
  std::string actual;
  bool absoluta = !ruta.empty() && (ruta.front() == '/' || ruta.front() == '\\');
  for (std::size_t i = 0; i <= ruta.size(); ++i) {
    if (i < ruta.size() && ruta[i] != '/' && ruta[i] != '\\') {
      actual += ruta[i];
      continue;
    }
    if (actual == "..") {
      if (!partes.empty() && partes.back() != ".." && !(partes.size() == 1 && partes[0].ends_with(':')))
        partes.pop_back();
      else if (partes.empty() && !absoluta)
        partes.push_back(actual);
    } else if (!actual.empty() && actual != ".") {
      partes.push_back(actual);
    }
    actual.clear();
  }
  if (absoluta) partes.insert(partes.begin(), "");
  return partes;
}

}  // namespace

fs::path Proyecto::rutaInforme(const std::string& fabricante) const {
  const auto archivo = archivoProyecto(*this);
  if (!archivo) throw comun::ErrorComplemento("El proyecto no tiene archivo: no hay dónde dejar su informe");
  const fs::path carpeta = comun::carpetaDe(*archivo);
  return carpeta / comun::nombreQueCabe(carpeta, archivo->stem().string(), "_" + fabricante + ".pdf");
}

fs::path Proyecto::rutaInformeCertificacion() const {
  const auto archivo = archivoProyecto(*this);
  if (!archivo) return ::tesk::directorios::BuscaDirectorios().DirectorioDoc / "informeCalificacion.pdf";
  const fs::path carpeta = comun::carpetaDe(*archivo);
  return carpeta / comun::nombreQueCabe(carpeta, archivo->stem().string(), ".pdf");
}

void Proyecto::corrigeRutaDelArchivoDeLaMedidaDeMejora(const Valor& conjuntoTesk) const {
  const auto archivo = archivoProyecto(*this);
  if (!archivo) return;
  const fs::path carpeta = comun::carpetaDe(*archivo);
  std::vector<std::string> carpetas = componentes(textoOVacioDe(::tesk::atributo(conjuntoTesk, "mejoras")));
  if (carpetas.empty()) return;
  const std::string nombre = carpetas.back();
  carpetas.pop_back();
  if (nombre == "..") return;
  if (carpetas.empty()) carpetas.push_back(".");  // a bare file name: its folder is the current one

  const auto encontrado = [&](const fs::path& candidato) {
    std::error_code ec;
    if (!fs::is_regular_file(candidato, ec)) return false;
    ::tesk::ponerAtributo(conjuntoTesk, "mejoras", Valor(candidato.string()));
    return true;
  };
  if (encontrado(carpeta / nombre)) return;
  // Shorter tails of the stored folders first; the first component (root or drive) never.
  for (std::size_t k = 1; k < carpetas.size(); ++k) {
    fs::path candidato = carpeta;
    bool dentro = true;
    for (std::size_t i = carpetas.size() - k; i < carpetas.size(); ++i) {
      if (carpetas[i] == "..") dentro = false;  // would leave the project folder
      candidato /= carpetas[i];
    }
    if (dentro && encontrado(candidato / nombre)) return;
  }
}

}  // namespace interfazTesk
