#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejora::clase() {
  static const Clase c(Clase::Tipo<MedidaMejora>{}, "MedidaMejora", {&Model::clase()}, [](Clase& c) {
    using M = MedidaMejora;
    using namespace comun::limites;
    c.registroPropio()
        .campo("conjunto", &M::conjunto, ForeignKey<ConjuntoMedidaMejora>().related_name("medidas"))
        .campo("nombre", &M::nombre, CharField().required().verbose_name("Nombre de la medida de mejora"))
        .campo("inversion", &M::inversion,
               FloatField().required(false).min(0.0).max(kCoste, kRazonCoste).default_(0.0).verbose_name(
                   "Inversión de la medida de mejora"))
        .campo("vidaUtil", &M::vidaUtil,
               FloatField().required(false).min(kVidaUtilMinima, kRazonVidaUtilMinima).max(kVidaUtil).default_(15.0).verbose_name(
                   "Vida útil de la medida de mejora"))
        .campo("costeMantenimiento", &M::costeMantenimiento,
               FloatField().required(false).min(0.0).max(kCoste, kRazonCoste).default_(0.0).verbose_name(
                   "Coste de mantenimiento de la medida de mejora"))
        .atributo("datosOriginalTesk", &M::datosOriginalTesk)
        .atributo("seleccion", &M::seleccion);
  });
  return c;
}

std::shared_ptr<MedidaMejora> MedidaMejora::crear(Valor datosOriginalTesk) {
  auto medida = nuevo<MedidaMejora>();
  medida->datosOriginalTesk = std::move(datosOriginalTesk);
  return medida;
}

std::string MedidaMejora::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

const Valor& MedidaMejora::nombreConjunto() const {
  if (!conjunto) throw comun::ErrorComplemento(nombreMostrado(*this) + ": la medida no pertenece a ningún conjunto");
  return conjunto->nombre;
}

void MedidaMejora::importarDeTesk(const Valor& datosEconomicosMMTesk) {
  const bool edificioCompleto = nombreClase() == "MedidaMejoraEdificioCompleto";
  const auto datos = getDatosEconomicosMedidas({.datosEconomicosMMTesk = datosEconomicosMMTesk,
                                                .nombreMedida = nombre,
                                                .nombreConjunto = edificioCompleto ? Valor("") : nombreConjunto(),
                                                .esMedidaMejoraEdificioCompleto = edificioCompleto});
  const auto valor = [](const std::optional<double>& x) { return x ? Valor(*x) : Valor(); };
  vidaUtil = valor(datos.vidaUtil);
  inversion = valor(datos.inversion);
  costeMantenimiento = valor(datos.costeMantenimiento);
}

Valor MedidaMejora::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  throw comun::ErrorComplemento(nombreMostrado(*this) + ": una medida sin tipo no tiene fila de costes");
}

Valor MedidaMejora::filaCoste(const Valor& etiqueta, const Valor& etiquetaConjunto, const char* tipo) const {
  using entradasMedidas::textoCoste;
  using F = tesk::filas::FilaCoste;
  comun::Lista fila(F::kPosiciones);
  fila[F::kMedida] = etiqueta;
  fila[F::kConjunto] = etiquetaConjunto;
  fila[F::kTipo] = Valor(tipo);
  fila[F::kVidaUtil] = textoCoste(*this, "vidaUtil");
  fila[F::kInversion] = textoCoste(*this, "inversion");
  fila[F::kMantenimiento] = textoCoste(*this, "costeMantenimiento");
  return Valor::lista(std::move(fila));
}

std::shared_ptr<Proyecto> proyectoDeMedida(const MedidaMejora& medida) {
  if (!medida.conjunto) throw comun::ErrorComplemento(nombreMostrado(medida) + ": la medida no pertenece a ningún conjunto");
  auto proyecto = punteroProyecto(medida.conjunto->proyecto);
  if (!proyecto)
    throw comun::ErrorComplemento(nombreMostrado(medida) + ": el conjunto de la medida no tiene proyecto");
  return proyecto;
}

const Clase& MedidaMejoraInstalaciones::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraInstalaciones>{}, "MedidaMejoraInstalaciones",
                       {&MedidaMejora::clase(), &InstalacionesAuxiliar::clase()}, [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<MedidaMejoraInstalaciones> MedidaMejoraInstalaciones::crear() {
  auto medida = nuevo<MedidaMejoraInstalaciones>();
  medida->datosOriginalTesk = Valor::lista();
  medida->nombre = kNombreFila;
  return medida;
}

Valor MedidaMejoraInstalaciones::exportarAAplicacionTesk() {
  return Valor::lista({Valor(""), getArrayAplicacionTeskInstalaciones(), Valor(true)});
}

Valor MedidaMejoraInstalaciones::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  return filaCoste(Valor(kNombreFila), nombreConjunto(), entradasMedidas::kInstalaciones);
}

}  // namespace interfazTesk
