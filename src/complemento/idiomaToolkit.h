#pragma once
// The toolkit's own texts (stock button labels, the texts of its generic dialogs) in the add-on's
// language: wxWidgets' catalogue "wxstd" of that language, as the distribution installs it
// (Debian: wx3.2-i18n, /usr/share/locale/<language>/LC_MESSAGES/wxstd-3.2.mo). English needs none:
// it is the toolkit's own language.

namespace complemento {

// Gives wxWidgets the translations of the language whose catalogue the add-on opened, unless the
// host has set the toolkit's translations already (the host and the add-on share one language), or
// there is no wxWidgets application. The process locale is left alone. Idempotent.
void ajustarIdiomaToolkit();

}  // namespace complemento
