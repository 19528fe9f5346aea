/*
 * Keeps one table of kinds and Spanish source texts and reads it both ways, from kind to text and
 * back. Only etiqueta translates, at the moment of the call.
 */
#include "complemento/tiposIntervencion.h"

#include <utility>

#include "complemento/traduccionTextos.h"
#include "comun/tablaTextos.h"

namespace complemento {

namespace {

// A reworded text here is no longer recognised in data stored with the old wording.
constexpr std::pair<TipoIntervencion, const char*> kTextos[] = {
    {TipoIntervencion::EnvolventeTermica, _N("Envolvente térmica")},
    {TipoIntervencion::InstalacionesTermicas, _N("Instalaciones térmicas")},
    {TipoIntervencion::EnergiasRenovables, _N("Energías renovables")},
    {TipoIntervencion::InstalacionesYRenovables, _N("Instalaciones térmicas y energías renovables")},
};

}  // namespace

const char* texto(TipoIntervencion tipo) { return comun::textoDeValor(kTextos, tipo); }

std::optional<TipoIntervencion> tipoIntervencionDeTexto(std::string_view fuente) {
  return comun::valorDeTexto(kTextos, fuente);
}

std::string etiqueta(TipoIntervencion tipo) { return _C(texto(tipo)); }

}  // namespace complemento
