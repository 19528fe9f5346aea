/*
 * Takes the choices out of host rows and compares them with stored values when either may be a
 * byte text. textoUnicode brings both sides to Unicode, igualEnHost compares the results, and
 * erroresProvinciaHost uses that match to let a byte province pass before the declared checks.
 */
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"

#include <algorithm>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "tesk/filas/opciones.h"

namespace interfazTesk {

std::vector<comun::Valor> opcionesDelHost(const comun::Valor& filas) {
  std::vector<comun::Valor> opciones;
  for (const comun::Valor& fila : filas.elementos()) opciones.push_back(fila[tesk::filas::Opcion::kOpcion]);
  return opciones;
}

std::optional<std::string> textoUnicode(const comun::Valor& v) {
  if (v.esTexto()) return v.texto();
  if (!v.esBytes()) return std::nullopt;
  try {
    return comun::deCodigo(v.bytesCrudos());
  } catch (const comun::ErrorComplemento&) {
    return std::nullopt;
  }
}

bool igualEnHost(const comun::Valor& a, const comun::Valor& b) {
  if (!a.esBytes() && !b.esBytes()) return a == b;
  const auto ta = textoUnicode(a), tb = textoUnicode(b);
  return ta && tb && *ta == *tb;
}

std::vector<std::string> erroresProvinciaHost(modelosBase::Model& registro) {
  const comun::Valor provincia = registro.valor("provincia");
  const auto& opciones = registro.claseModelo().buscarCampo("provincia")->definicion.opciones;
  // The blank choice is left out of the match, so a byte province cannot pass by equalling it and
  // goes on to the declared checks.
  if (provincia.esBytes() && opciones &&
      std::any_of(opciones->begin(), opciones->end(),
                  [&](const comun::Valor& o) { return !(o == comun::Valor("")) && igualEnHost(o, provincia); }))
    return {};
  return registro.getListaErroresDeDescriptor("provincia");
}

}  // namespace interfazTesk
