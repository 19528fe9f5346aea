#include "complemento/idiomaToolkit.h"

#include <wx/app.h>
#include <wx/translation.h>

#include "complemento/traduccionTextos.h"

namespace complemento {

void ajustarIdiomaToolkit() {
  // Without an application there is no toolkit text to show (and no module to free them at exit).
  if (!wxTheApp || wxTranslations::Get()) return;
  auto* traducciones = new wxTranslations;
  traducciones->SetLanguage(wxString::FromUTF8(traduccionTextos().idiomaCatalogo));
  // Without the catalogue (English, or the package missing) the toolkit keeps its English texts.
  traducciones->AddStdCatalog();
  wxTranslations::Set(traducciones);
}

}  // namespace complemento
