#include "tesk/filas/medidas.h"

#include "comun/codificacion.h"

namespace tesk::filas {

using comun::Valor;

std::optional<TipoMedida> tipoDeMedida(const Valor& etiqueta) {
  if (!etiqueta.esCadena()) return std::nullopt;
  // A byte text by its cp1252 reading, as the host's lists are read (a byte it leaves undefined
  // matches nothing).
  const std::string texto = etiqueta.esBytes() ? comun::deCodigoParaMostrar(etiqueta.bytesCrudos()) : etiqueta.texto();
  if (texto == EtiquetasMedida::kAislamiento) return TipoMedida::Aislamiento;
  if (texto == EtiquetasMedida::kHuecos) return TipoMedida::Huecos;
  if (texto == EtiquetasMedida::kPuentesTermicos) return TipoMedida::PuentesTermicos;
  for (const char* t : kTiposPuenteMedida)
    if (texto == t) return TipoMedida::PuentesTermicos;
  return std::nullopt;
}

std::vector<Valor> etiquetasMedida() {
  std::vector<Valor> etiquetas{Valor(EtiquetasMedida::kAislamiento), Valor(EtiquetasMedida::kHuecos),
                               Valor(EtiquetasMedida::kPuentesTermicos)};
  for (const char* t : kTiposPuenteMedida) etiquetas.emplace_back(t);
  return etiquetas;
}

}  // namespace tesk::filas
