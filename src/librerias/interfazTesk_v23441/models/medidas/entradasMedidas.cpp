/*
 * Reads and writes the loosely typed values of the host's measure entries: texts, cost numbers,
 * nested lists and the optional selection of element names. A shape or number that cannot be used
 * throws ErrorComplemento, while a missing selection is a normal case and means no restriction.
 */
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/Model.h"

namespace interfazTesk::entradasMedidas {

using comun::Valor;

Valor textoPorDefecto(const Valor& valor) { return valor.esCadena() ? valor : Valor(valor.str()); }

Valor textoCoste(const modelosBase::Model& medida, std::string_view campo) {
  const Valor valor = medida.valor(campo);
  if (valor.esNada()) return Valor("");
  // The finite check matters because infinity and NaN are floats too and would otherwise be
  // written into the row as text.
  if (!valor.esEnteroOFlotante() || !std::isfinite(valor.numero()))
    throw comun::ErrorComplemento(lineaRechazoCampo(medida, campo, comun::motivoNoNumero(valor)));
  return Valor(comun::formato::textoFlotante(valor.numero()));
}

const Valor& listaDeAlMenos(const Valor& lista, long indice, std::size_t items, std::string_view que) {
  const Valor& v = intercambio::item(lista, indice, que);
  if (!v.esSecuencia())
    throw comun::ErrorComplemento(std::string(que) + ": la posición " + std::to_string(indice) + " no es una lista");
  // Longer lists pass, since an entry may carry a selection after its fixed items.
  if (v.tamano() < items)
    throw comun::ErrorComplemento(std::string(que) + ": la posición " + std::to_string(indice) + " tiene " +
                                  std::to_string(v.tamano()) + " elementos, no " + std::to_string(items));
  return v;
}

void anadirSeleccion(comun::Lista& datos, const Valor& seleccion) {
  if (seleccion.esSecuencia()) datos.push_back(seleccion.copiaProfunda());
}

Valor seleccionDe(const Valor& datos, std::size_t fijos) {
  // With fijos = 20, a list of 20 items has no selection, and one of 21 has it at index 20.
  if (!datos.esSecuencia() || datos.tamano() <= fijos) return Valor();
  const Valor& v = datos[static_cast<long>(fijos)];
  return v.esSecuencia() ? v.copiaProfunda() : Valor();
}

NombresSeleccion::NombresSeleccion(const Valor& seleccion) {
  // No list leaves nombres_ without a set, and contiene then accepts each name; an empty list
  // makes an empty set, and contiene accepts none.
  if (!seleccion.esSecuencia()) return;
  nombres_.emplace();
  for (const Valor& n : seleccion.elementos()) nombres_->insert(clave(n));
}

bool NombresSeleccion::contiene(const Valor& nombre) const { return !nombres_ || nombres_->count(clave(nombre)) > 0; }

std::string NombresSeleccion::clave(const Valor& v) { return v.esTexto() ? v.texto() : v.repr(); }

}  // namespace interfazTesk::entradasMedidas
