// Feeds text to the restore of the add-on's saved state, over a small project (façades, a roof, a
// slab, a window, a thermal bridge and the improvement criteria). A text either fails with a clear
// error or restores; restoring it a second time gives the same notices.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/estadoComun.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"

namespace {

using comun::Valor;

template <class T>
void elemento(const std::shared_ptr<externos::Proyecto>& proyecto, const char* nombre) {
  auto e = modelosBase::nuevo<T>();
  e->proyecto = proyecto;
  e->nombre = Valor(nombre);
}

// The project, kept by the process's shared state as the start-up keeps it.
externos::Proyecto& preparar() {
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_IDIOMA", "es", 1);
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  complemento::vg().proyecto = proyecto;
  elemento<externos::Fachada>(proyecto, "F1");
  elemento<externos::Fachada>(proyecto, "F2");
  elemento<externos::Cubierta>(proyecto, "C1");
  elemento<externos::Forjado>(proyecto, "S1");
  elemento<externos::Hueco>(proyecto, "H1");
  auto puente = modelosBase::nuevo<externos::PuenteTermico>();
  puente->proyecto = proyecto;
  puente->nombre = Valor("PT1");
  puente->puenteTermicoInterfazTesk = interfazTesk::PuenteTermico::crear();
  puente->puenteTermicoInterfazTesk->longitud = Valor(10.0);
  puente->longitudInicial = puente->longitud = Valor(10.0);
  externos::CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  return *proyecto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static externos::Proyecto& proyecto = preparar();
  const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
  complemento::ResultadoRestauracion primera;
  try {
    primera = complemento::restaurarEstadoGuardado(proyecto, texto);
  } catch (const comun::ErrorComplemento&) {
    return 0;
  }
  if (complemento::restaurarEstadoGuardado(proyecto, texto).avisos != primera.avisos) std::abort();
  return 0;
}
