/*
 * Puts refused values into words. A range check gives a Rechazo, motivoRechazo turns it into a
 * translated reason, the label functions give the field's shown name, and lineaRechazo joins
 * object, label and reason into one line. For a number that is accepted, motivoNumeroCampo answers
 * with an empty string.
 */
#include "modelosBase/rechazoCampos.h"

#include <algorithm>

#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/Model.h"

namespace modelosBase {

std::string motivoNumeroCampo(Model& objeto, const Clase* clase, std::string_view campo, double x, bool ceroEsNinguno) {
  // -0.0 compares equal to 0.0 and is taken too; a NaN does not, so it still reaches the range
  // check.
  if (ceroEsNinguno && x == 0.0) return {};
  const auto rechazo = clase ? rechazoParaCampoDeClase(*clase, campo, x) : rechazoParaCampo(objeto, campo, x);
  return rechazo ? motivoRechazo(*rechazo) : std::string();
}

std::string motivoRechazo(const Rechazo& rechazo) {
  const std::string limite = comun::formato::exactoParaMostrar(rechazo.limite);  // in the window's style
  switch (rechazo.motivo) {
    case Rechazo::Motivo::NoFinito: return comun::traducido("no es un número finito");
    case Rechazo::Motivo::Subnormal: return comun::traducido("es demasiado pequeño para ser una medida");
    case Rechazo::Motivo::NoEntero: return comun::traducido("no es un número entero");
    case Rechazo::Motivo::Menor:
      // The template and the reason inside the brackets are translated separately, so each needs
      // its own catalogue entry.
      if (!rechazo.razon.empty())
        return comun::traducidoCon("debe ser mayor o igual que {} ({})", {limite, comun::traducido(rechazo.razon)});
      return comun::traducidoCon("debe ser mayor o igual que {}", {limite});
    case Rechazo::Motivo::NoMayor:
      if (!rechazo.razon.empty())
        return comun::traducidoCon("debe ser mayor que {} ({})", {limite, comun::traducido(rechazo.razon)});
      return comun::traducidoCon("debe ser mayor que {}", {limite});
    case Rechazo::Motivo::Mayor:
      if (!rechazo.razon.empty())
        return comun::traducidoCon("debe ser menor o igual que {} ({})", {limite, comun::traducido(rechazo.razon)});
      return comun::traducidoCon("debe ser menor o igual que {}", {limite});
  }
  return {};
}

std::string etiquetaMostrada(std::string_view etiqueta) {
  std::string r = comun::traducido(etiqueta);
  // Done after translating, because the translated text can have line breaks of its own.
  std::replace(r.begin(), r.end(), '\n', ' ');
  return r;
}

std::string etiquetaMostrada(const DescriptorCampo& campo) {
  // A field without a label goes by its member name, which no catalogue holds.
  return campo.definicion.etiqueta.empty() ? campo.nombre : etiquetaMostrada(campo.etiqueta());
}

std::string etiquetaDeCampo(const Clase& clase, std::string_view campo) {
  const DescriptorCampo* d = clase.buscarCampo(campo);
  // A name the class does not know is returned untranslated, so the line can still say which field
  // was meant.
  return d ? etiquetaMostrada(*d) : std::string(campo);
}

std::string motivoFueraDeOpciones(const comun::Valor& valor, const std::vector<comun::Valor>& opciones) {
  // The comma depends on what `lista` already holds, not on the loop position, so a skipped first
  // option leaves no leading comma.
  std::string lista;
  for (const comun::Valor& o : opciones)
    if (!(o.esCadena() && o.tamano() == 0) && !o.esNada()) lista += (lista.empty() ? "" : ", ") + comun::valorMostrado(o);
  return comun::traducidoCon("{} no es ninguna de sus opciones: {}", {comun::valorMostrado(valor), lista});
}

std::string lineaRechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo) {
  return (quien.empty() ? etiqueta : quien + ", " + etiqueta) + ": " + motivo;
}

}  // namespace modelosBase
