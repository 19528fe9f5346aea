/*
 * Carries a thermal bridge measure between its model fields and the host's positional entry, in
 * both directions, and gives its cost row. One table ties each kind's position to its label, field
 * name and member, and registration, import and export go through it with the same index. Import
 * reads the entry kept in datosOriginalTesk, which has to be filled beforehand; export builds a
 * new entry from the fields and leaves the kept one alone.
 */
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"

#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

namespace {

using MPuente = MedidaMejoraPT;

// Each kind of thermal bridge, in the order of the choices (the host's order of a bridge entry's ticks),
// with the field of its transmittance.
using tesk::filas::kTiposPuenteMedida;
// A row's position is the k given to D::marca(k) and D::psi(k), so moving a row would tie a host
// value to another kind's field. The name must be the registered one, since rejection messages
// find the label by it.
const struct {
  const char* texto;
  const char* nombre;
  Valor MPuente::*campo;
} kTipos[] = {
    {kTiposPuenteMedida[0], "transmitanciaPilarEnFachada", &MPuente::transmitanciaPilarEnFachada},
    {kTiposPuenteMedida[1], "transmitanciaPilarEnEsquina", &MPuente::transmitanciaPilarEnEsquina},
    {kTiposPuenteMedida[2], "transmitanciaContornoDeHueco", &MPuente::transmitanciaContornoDeHueco},
    {kTiposPuenteMedida[3], "transmitanciaCajaDePersiana", &MPuente::transmitanciaCajaDePersiana},
    {kTiposPuenteMedida[4], "transmitanciaFachadaConForjado", &MPuente::transmitanciaFachadaConForjado},
    {kTiposPuenteMedida[5], "transmitanciaFachadaConVoladizo", &MPuente::transmitanciaFachadaConVoladizo},
    {kTiposPuenteMedida[6], "transmitanciaFachadaConCubierta", &MPuente::transmitanciaFachadaConCubierta},
    {kTiposPuenteMedida[7], "transmitanciaFachadaConSueloAire", &MPuente::transmitanciaFachadaConSueloAire},
    {kTiposPuenteMedida[8], "transmitanciaFachadaConSolera", &MPuente::transmitanciaFachadaConSolera},
};

}  // namespace

const Clase& MedidaMejoraPT::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraPT>{}, "MedidaMejoraPT", {&MedidaMejora::clase()}, [](Clase& c) {
    const auto& tipos = kTipos;
    std::vector<Valor> opciones;
    for (const auto& t : tipos) opciones.emplace_back(t.texto);
    c.registroPropio().campo("tipo", &MPuente::tipo,
                             ChoiceField().required().choices(opciones).verbose_name("Tipos de puente termico"));
    for (const auto& t : tipos) c.campo(t.nombre, t.campo, FloatField().required(false).min(0.0).max(comun::limites::kTransmitanciaLineal).verbose_name(t.texto));
  });
  return c;
}

std::shared_ptr<MedidaMejoraPT> MedidaMejoraPT::crear() {
  auto medida = nuevo<MedidaMejoraPT>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

std::array<Valor MedidaMejoraPT::*, 9> MedidaMejoraPT::campos() {
  // The array's size is written by hand; this stops the build if the table gains or loses a row.
  static_assert(std::size(kTipos) == 9);
  std::array<Valor MPuente::*, 9> r;
  for (std::size_t k = 0; k < r.size(); ++k) r[k] = kTipos[k].campo;
  return r;
}

void MedidaMejoraPT::importarDeTesk(const Valor& datosEconomicosMMTesk) {
  // Made before the import touches the fields, so complaints about the entry's shape name the
  // measure as it stood until then.
  const std::string que = nombreMostrado(*this) + ", " + comun::traducido("entrada del host");
  using D = tesk::filas::DatosPuentesMedida;
  using E = tesk::filas::EntradaMedida;
  const Valor& entrada = datosOriginalTesk;
  MedidaMejora::importarDeTesk(datosEconomicosMMTesk);
  nombre = intercambio::item(entrada, E::kNombre, que);
  tipo = intercambio::item(entrada, E::kEtiqueta, que);
  // Kind by kind: a failure keeps the kinds read before it.
  const auto c = campos();
  for (std::size_t k = 0; k < D::kTipos; ++k) {
    // Only the tick's own position is required here, so a short list fails at the first kind it
    // does not reach, after the earlier ones are stored.
    const Valor& datos = entradasMedidas::listaDeAlMenos(entrada, E::kDatos, static_cast<std::size_t>(D::marca(k)) + 1, que);
    // An unticked kind is skipped without clearing its field, which keeps the value it had.
    if (!intercambio::verdaderoEnHost(datos[D::marca(k)])) continue;
    // A ticked kind needs its ψ.
    entradasMedidas::listaDeAlMenos(entrada, E::kDatos, static_cast<std::size_t>(D::psi(k)) + 1, que);
    const auto valor = valorFlotanteSiLoEs(datos[D::psi(k)],
                                           nombreMostrado(*this) + ", " + etiquetaDeCampo(clase(), kTipos[k].nombre));
    if (!valor)
      throw comun::ErrorComplemento(lineaRechazoCampo(*this, kTipos[k].nombre, comun::motivoNoNumero(datos[D::psi(k)])));
    this->*c[k] = Valor(*valor);
  }
  // The loop has already checked that the data is a list; it may still end before the selection,
  // which then reads as none.
  seleccion = entradasMedidas::seleccionDe(entrada[E::kDatos], D::kSeleccion);
}

Valor MedidaMejoraPT::exportarAAplicacionTesk() const {
  using D = tesk::filas::DatosPuentesMedida;
  using E = tesk::filas::EntradaMedida;
  // Sized to end just where the selection begins, so the one appended below lands at the index
  // that seleccionDe reads on import.
  comun::Lista datos(D::kSeleccion);
  const auto c = campos();
  for (std::size_t k = 0; k < D::kTipos; ++k) {
    const Valor& v = this->*c[k];
    // A value of 0.5 gives a ticked kind, 0.0 an unticked one with its text still written, and
    // none an unticked one with the text "None".
    datos[D::marca(k)] = Valor(!v.esNada() && !(v.esNumero() && v.numero() == 0.0));
    datos[D::psi(k)] = entradasMedidas::textoPorDefecto(v);
  }
  datos[D::kFija18] = Valor(false);
  datos[D::kFija19] = Valor("");
  entradasMedidas::anadirSeleccion(datos, seleccion);
  comun::Lista entrada(E::kPosiciones);
  entrada[E::kNombre] = nombre;
  entrada[E::kEtiqueta] = tipo;
  entrada[E::kDatos] = Valor::lista(std::move(datos));
  return Valor::lista(std::move(entrada));
}

Valor MedidaMejoraPT::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  return filaCoste(nombre, nombreConjunto(), entradasMedidas::kPuentesTermicos);
}

}  // namespace interfazTesk
