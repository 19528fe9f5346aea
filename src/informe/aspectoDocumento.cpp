#include "informe/aspectoDocumento.h"

#include "comun/traduccion.h"
#include "complemento/constantesEntorno.h"
#include "informe/funcionesPDF.h"
#include "informe/maquetacion/Fuentes.h"

namespace fs = std::filesystem;
using maquetacion::registrarFamilia;
using maquetacion::registrarFuente;

namespace aspectoDocumento {

CarpetasFuentes carpetasFuentes() {
  const auto& c = complemento::constantesEntorno();
  return {c.directorioPaqueteComplemento / "Fonts", {c.Directorio / "Fonts"}};
}

const std::vector<std::string>& fuentesNecesarias() {
  static const std::vector<std::string> caras{"Calibri", "CalibriB", "CalibriK", "Arial", "ArialBD", "ArialI"};
  return caras;
}

void fuentes(const CarpetasFuentes& carpetas) {
  maquetacion::setRutasBusquedaFuentes(carpetas.sistema);
  const fs::path calibri = carpetas.paquete / "calibriFont";
  const fs::path arial = carpetas.paquete / "arialFont";
  // Each group stops at its first failure and registers its fall-back face; a failed fall-back ends it
  // all, naming that face and why (its file missing or unreadable).
  std::string primerFallo;  // why a step failed first: what a face no fall-back gave lacks
  auto grupo = [&primerFallo](auto&& pasos, const std::string& cara, const fs::path& archivo) {
    try {
      pasos();
    } catch (const std::exception& fallo) {
      if (primerFallo.empty()) primerFallo = fallo.what();
      try {
        registrarFuente(cara, archivo);
      } catch (const std::exception& e) {
        throw externos::FuenteAusente(comun::traducido("Falta la fuente del informe") + " «" + cara + "»: " + e.what());
      }
    }
  };
  grupo(
      [&] {
        registrarFuente("Calibri", calibri / "Calibri Regular.ttf");
        registrarFuente("CalibriB", calibri / "Calibri Bold.ttf");
        registrarFuente("CalibriK", calibri / "Calibri Italic.ttf");
        registrarFuente("CalibriBK", calibri / "Calibri Bold Italic.ttf");
        registrarFuente("Arial", arial / "ARIAL.ttf");
        registrarFuente("ArialBD", arial / "ArialBD.ttf");
        registrarFuente("ArialI", arial / "ARIALI.ttf");
        registrarFuente("ArialBDI", arial / "ARIALNBI.ttf");
        registrarFamilia("Arial", "Arial", "ArialBD", "ArialI", "ArialBDI");
        registrarFuente("Verdana", "Verdana.ttf");
        registrarFuente("Arial", "ARIAL.ttf");
        registrarFuente("ArialBD", "ARIALBD.ttf");
      },
      "Verdana", "arial.ttf");
  grupo([] { registrarFuente("VerdanaB", "Verdanab.ttf"); }, "VerdanaB", "ArialBD.ttf");
  grupo([] { registrarFuente("VerdanaK", "Verdanai.ttf"); }, "VerdanaK", "arial.ttf");
  grupo([] { registrarFuente("VerdanaBK", "Verdanaz.ttf"); }, "VerdanaBK", "ArialBD.ttf");
  registrarFamilia("Verdana", "Verdana", "VerdanaB", "VerdanaK", "VerdanaBK");
  // The footer's bold label is set in "Calibri": its bold comes from this family.
  registrarFamilia("Calibri", "Calibri", "CalibriB", "CalibriK", "CalibriBK");
  for (const auto& cara : fuentesNecesarias())
    if (!maquetacion::estaRegistrada(cara))
      throw externos::FuenteAusente(comun::traducido("Falta la fuente del informe") + " «" + cara + "»: " + primerFallo);
}

}  // namespace aspectoDocumento
