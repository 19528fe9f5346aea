/*
 * Checks host lists before they are read by position, and settles how values go back to the host:
 * postcodes as text, and arrays replaced by the ones they were read from when nothing in them
 * changed.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace interfazTesk {

using comun::Valor;

void comprobarLista(const Valor& datos, std::size_t minimo, const char* estructura) {
  if (!datos.esSecuencia())
    throw comun::ErrorComplemento(comun::traducidoCon("{}: se esperaba una lista y es {}",
                                                      {comun::traducido(estructura), comun::valorMostrado(datos)}));
  // Positions count from 0, so the size is also the first missing position: 3 items where 5 are
  // needed lack position 3.
  if (datos.tamano() < minimo)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: falta la posición {} (tiene {} elementos, se necesitan {})",
                                                      {comun::traducido(estructura), std::to_string(datos.tamano()),
                                                       std::to_string(datos.tamano()), std::to_string(minimo)}));
}

Valor textoCodigoPostal(const Valor& codigoPostal) {
  if (codigoPostal.esCadena()) return codigoPostal;
  if (codigoPostal.esEnteroOFlotante()) {
    std::string digitos = comun::formato::conDecimales(codigoPostal.numero(), 0);
    // Only short runs of plain digits are padded: 8001.0 becomes "8001" and then "08001", while a
    // sign keeps -801 as it is.
    if (digitos.size() < 5 && digitos.find_first_not_of("0123456789") == std::string::npos)
      digitos.insert(0, 5 - digitos.size(), '0');
    return Valor(digitos);
  }
  return Valor(codigoPostal.str());
}

bool tieneErrorEn(const modelosBase::ErroresPorCampo& errores, std::string_view campo) {
  for (const auto& [nombre, mensajes] : errores)
    if (nombre == campo) return true;
  return false;
}

Valor ArraysConservados::nuevoOConservado(Valor nuevo, const Valor& original) {
  if (!original.esSecuencia()) return nuevo;
  // The address of the elements identifies the array, so two objects read from one array are
  // recognised even though their values are equal anyway.
  const void* direccion = &original.elementos();
  if (dados_.buscar(direccion) || !comun::igualesEstrictos(nuevo, original)) return nuevo;
  dados_.insertar(direccion, dados_.tamano());
  return original;
}

}  // namespace interfazTesk
