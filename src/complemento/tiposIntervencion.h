#pragma once
// The kinds of intervention of a measure of the improvement plan, as the report lists them: on the
// thermal envelope, or on the installations by what the measure puts in.

#include <optional>
#include <string>
#include <string_view>

namespace complemento {

enum class TipoIntervencion { EnvolventeTermica, InstalacionesTermicas, EnergiasRenovables, InstalacionesYRenovables };
inline constexpr TipoIntervencion kTiposIntervencion[] = {
    TipoIntervencion::EnvolventeTermica, TipoIntervencion::InstalacionesTermicas, TipoIntervencion::EnergiasRenovables,
    TipoIntervencion::InstalacionesYRenovables};

// Its source text ("Envolvente térmica"): its form in the report's data and the key of its label.
const char* texto(TipoIntervencion tipo);
// The kind a source text names; none for another text.
std::optional<TipoIntervencion> tipoIntervencionDeTexto(std::string_view fuente);
// Its label in the add-on's language.
std::string etiqueta(TipoIntervencion tipo);

}  // namespace complemento
