#include "complemento/tiposIntervencion.h"

#include <utility>

#include "complemento/traduccionTextos.h"

namespace complemento {

namespace {

constexpr std::pair<TipoIntervencion, const char*> kTextos[] = {
    {TipoIntervencion::EnvolventeTermica, _N("Envolvente térmica")},
    {TipoIntervencion::InstalacionesTermicas, _N("Instalaciones térmicas")},
    {TipoIntervencion::EnergiasRenovables, _N("Energías renovables")},
    {TipoIntervencion::InstalacionesYRenovables, _N("Instalaciones térmicas y energías renovables")},
};

}  // namespace

const char* texto(TipoIntervencion tipo) {
  for (const auto& [t, fuente] : kTextos)
    if (t == tipo) return fuente;
  return "";
}

std::optional<TipoIntervencion> tipoIntervencionDeTexto(std::string_view fuente) {
  for (const auto& [t, conocido] : kTextos)
    if (fuente == conocido) return t;
  return std::nullopt;
}

std::string etiqueta(TipoIntervencion tipo) { return _C(texto(tipo)); }

}  // namespace complemento
