#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"

#include <algorithm>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& MedidaMejoraAislamiento::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraAislamiento>{}, "MedidaMejoraAislamiento", {&MedidaMejora::clase()},
                       [](Clase& c) {
    using M = MedidaMejoraAislamiento;
    // 0: not given; else inside the quantity's physical range (limitesFisicos.h).
    const auto numero = [](double minimo, double maximo) {
      return FloatField().required(false).min(minimo).max(maximo).oCero().default_(0.0);
    };
    const auto marca = [](const char* etiqueta) {
      return BooleanField().required().default_(false).verbose_name(etiqueta);
    };
    const auto puente = [] { return FloatField().required().min(0.0).max(comun::limites::kTransmitanciaLineal).default_(0.0); };
    c.registroPropio()
        .campo("nuevaU", &M::nuevaU, numero(comun::limites::kTransmitanciaOpacoMinima, comun::limites::kTransmitancia).verbose_name("Nueva U"))
        .campo("nuevoEspesor", &M::nuevoEspesor,  // cm
               numero(comun::limites::kEspesorMinimo * 100.0, comun::limites::kEspesorMaximo * 100.0).verbose_name("Nuevo espesor [cm]"))
        .campo("conductividadAislamiento", &M::conductividadAislamiento, numero(comun::limites::kConductividadAislanteMinima, comun::limites::kConductividad).verbose_name("Conductividad del aislamiento"))
        .campo("aislaFachada", &M::aislaFachada, marca("¿aislaFachada?"))
        .campo("aislaCubierta", &M::aislaCubierta, marca("¿aislaCubierta?"))
        .campo("aislaSuelo", &M::aislaSuelo, marca("¿aislaSuelo?"))
        .campo("aislaVertical", &M::aislaVertical, marca("¿aislaVertical?"))
        .campo("aislaHorizontalInferior", &M::aislaHorizontalInferior, marca("¿aislaHorizontalInferior?"))
        .campo("aislaHorizontalSuperior", &M::aislaHorizontalSuperior, marca("¿aislaHorizontalSuperior?"))
        .campo("porExterior", &M::porExterior, marca("¿porExterior?"))
        .campo("nuevoPT1", &M::nuevoPT1, puente().verbose_name("Nueva ψ del puente térmico 1"))
        .campo("nuevoPT2", &M::nuevoPT2, puente().verbose_name("Nueva ψ del puente térmico 2"))
        .campo("nuevoPT3", &M::nuevoPT3, puente().verbose_name("Nueva ψ del puente térmico 3"))
        .campo("nuevoPT4", &M::nuevoPT4, puente().verbose_name("Nueva ψ del puente térmico 4"))
        .campo("nuevoPT5", &M::nuevoPT5, puente().verbose_name("Nueva ψ del puente térmico 5"))
        .campo("nuevoPT6", &M::nuevoPT6, puente().verbose_name("Nueva ψ del puente térmico 6"))
        .campo("nuevoPT7", &M::nuevoPT7, puente().verbose_name("Nueva ψ del puente térmico 7"));
  });
  return c;
}

std::shared_ptr<MedidaMejoraAislamiento> MedidaMejoraAislamiento::crear() {
  auto medida = nuevo<MedidaMejoraAislamiento>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

MedidaMejoraAislamiento::Marcas MedidaMejoraAislamiento::marcas() const {
  return {aislaFachada.verdad(),  aislaCubierta.verdad(),           aislaSuelo.verdad(),
          aislaVertical.verdad(), aislaHorizontalSuperior.verdad(), aislaHorizontalInferior.verdad()};
}

double MedidaMejoraAislamiento::superficieDeTipos(const Proyecto& proyecto, const Marcas& marcas) {
  // Upper partitions before lower ones.
  using Superficie = double (Proyecto::*)() const;
  const std::array<Superficie, 6> superficies = {
      &Proyecto::superficieNetaFachadas,
      &Proyecto::superficieNetaCubiertas,
      &Proyecto::superficieSuelos,
      &Proyecto::superficieParticionesInterioresVerticales,
      &Proyecto::superficieParticionesInterioresHorizontalesSuperiores,
      &Proyecto::superficieParticionesInterioresHorizontalesInferiores,
  };
  double superficie = 0.0;
  for (std::size_t i = 0; i < marcas.size(); ++i)
    if (marcas[i]) {
      const Superficie f = superficies[i];
      superficie += (proyecto.*f)();
    }
  return superficie;
}

bool MedidaMejoraAislamiento::aislaElemento(const Marcas& marcas, const Cerramiento& elemento) {
  const struct {
    const char* tipo;
    const char* contacto;  // null: any
  } tipos[] = {
      {"Fachada", nullptr},
      {"Cubierta", nullptr},
      {"Suelo", nullptr},
      {"Partición Interior", "vertical"},
      {"Partición Interior", "horizontal superior"},
      {"Partición Interior", "horizontal inferior"},
  };
  for (std::size_t i = 0; i < marcas.size(); ++i)
    if (marcas[i] && elemento.tipo == Valor(tipos[i].tipo) &&
        (!tipos[i].contacto || elemento.enContactoCon == Valor(tipos[i].contacto)))
      return true;
  return false;
}

void MedidaMejoraAislamiento::importarDeTesk(const Valor& datosEconomicosMMTesk) {
  using entradasMedidas::listaDeAlMenos;
  const std::string que = nombreMostrado(*this) + ", " + comun::traducido("entrada del host");
  // Every position is checked before anything changes.
  using D = tesk::filas::DatosAislamiento;
  using E = tesk::filas::EntradaMedida;
  const Valor& entrada = datosOriginalTesk;
  const Valor& nombreHost = intercambio::item(entrada, E::kNombre, que);
  const Valor& datos = listaDeAlMenos(entrada, E::kDatos, D::kPosiciones, que);
  const Valor& puentes = listaDeAlMenos(datos, D::kPuentes, D::kPuentesNuevos, que);
  const Valor& particiones = listaDeAlMenos(datos, D::kParticiones, D::kPosicionesParticiones, que);
  MedidaMejora::importarDeTesk(datosEconomicosMMTesk);
  nombre = nombreHost;
  const auto metros = valorFlotanteSiLoEs(
      datos[D::kEspesor], [&] { return nombreMostrado(*this) + ", " + etiquetaDeCampo(clase(), "nuevoEspesor"); });
  nuevoEspesor = metros ? Valor(*metros * 100) : datos[D::kEspesor];
  conductividadAislamiento = datos[D::kConductividad];
  nuevaU = datos[D::kPorU] == Valor(false) ? Valor() : datos[D::kNuevaU];
  aislaFachada = datos[D::kFachadas];
  aislaCubierta = datos[D::kCubiertas];
  aislaSuelo = datos[D::kSuelos];
  aislaVertical = particiones[D::kVerticales];
  aislaHorizontalSuperior = particiones[D::kHorizontalesSuperiores];
  aislaHorizontalInferior = particiones[D::kHorizontalesInferiores];
  porExterior = datos[D::kPorExterior];
  Valor MedidaMejoraAislamiento::*const nuevos[D::kPuentesNuevos] = {
      &MedidaMejoraAislamiento::nuevoPT1, &MedidaMejoraAislamiento::nuevoPT2, &MedidaMejoraAislamiento::nuevoPT3,
      &MedidaMejoraAislamiento::nuevoPT4, &MedidaMejoraAislamiento::nuevoPT5, &MedidaMejoraAislamiento::nuevoPT6,
      &MedidaMejoraAislamiento::nuevoPT7};
  for (std::size_t i = 0; i < D::kPuentesNuevos; ++i) this->*nuevos[i] = puentes[static_cast<long>(i)];
  seleccion = entradasMedidas::seleccionDe(datos, D::kSeleccion);
}

Valor MedidaMejoraAislamiento::exportarAAplicacionTesk() const {
  using entradasMedidas::textoPorDefecto;
  const bool porU = !nuevaU.esNada();
  Valor conductividad(""), espesor("");
  if (!porU) {
    conductividad = textoPorDefecto(conductividadAislamiento);
    // A thickness kept as the host's text goes back as it came.
    espesor = nuevoEspesor.esEnteroOFlotante() ? textoPorDefecto(Valor(nuevoEspesor.numero() / 100.0))
                                                                   : textoPorDefecto(nuevoEspesor);
  }
  const Valor puentes = Valor::lista({textoPorDefecto(nuevoPT1), textoPorDefecto(nuevoPT2), textoPorDefecto(nuevoPT3),
                                      textoPorDefecto(nuevoPT4), textoPorDefecto(nuevoPT5), textoPorDefecto(nuevoPT6),
                                      textoPorDefecto(nuevoPT7)});
  using D = tesk::filas::DatosAislamiento;
  using E = tesk::filas::EntradaMedida;
  const bool particion = aislaVertical.verdad() || aislaHorizontalInferior.verdad() || aislaHorizontalSuperior.verdad();
  comun::Lista particiones(D::kPosicionesParticiones);
  particiones[D::kAlgunaParticion] = Valor(particion);
  particiones[D::kVerticales] = aislaVertical;
  particiones[D::kHorizontalesSuperiores] = aislaHorizontalSuperior;
  particiones[D::kHorizontalesInferiores] = aislaHorizontalInferior;
  comun::Lista datos(D::kPosiciones);
  datos[D::kFachadas] = aislaFachada;
  datos[D::kCubiertas] = aislaCubierta;
  datos[D::kSuelos] = aislaSuelo;
  datos[D::kPorU] = Valor(porU);
  datos[D::kPorEspesor] = Valor(!porU);
  datos[D::kFija5] = Valor(false);
  datos[D::kNuevaU] = textoPorDefecto(nuevaU);
  datos[D::kConductividad] = conductividad;
  datos[D::kEspesor] = espesor;
  datos[D::kFija9] = Valor("");
  datos[D::kPorExterior] = porExterior;
  datos[D::kPuentes] = puentes;
  datos[D::kParticiones] = Valor::lista(std::move(particiones));
  entradasMedidas::anadirSeleccion(datos, seleccion);
  comun::Lista entrada(E::kPosiciones);
  entrada[E::kNombre] = nombre;
  entrada[E::kEtiqueta] = Valor(entradasMedidas::kAislamiento);
  entrada[E::kDatos] = Valor::lista(std::move(datos));
  return Valor::lista(std::move(entrada));
}

Valor MedidaMejoraAislamiento::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  return filaCoste(nombre, nombreConjunto(), entradasMedidas::kAislamiento);
}

double MedidaMejoraAislamiento::superficieDe(const Proyecto& proyecto, const Marcas& marcasDadas,
                                             const std::function<bool(const Cerramiento&)>& cuales) const {
  if (!seleccion.esSecuencia() && !cuales) return superficieDeTipos(proyecto, marcasDadas);
  const entradasMedidas::NombresSeleccion elegidos(seleccion);
  double superficie = 0.0;
  for (const auto& c : proyecto.inversos<Cerramiento>("cerramientos"))
    if (aislaElemento(marcasDadas, *c) && elegidos.contiene(c->nombre) && (!cuales || cuales(*c)))
      superficie += valorFlotanteSiLoEs(c->superficieNeta()).value_or(0.0);
  return superficie;
}

double MedidaMejoraAislamiento::superficie_rehabilitada() const {
  return superficieDe(*proyectoDeMedida(*this), marcas());
}

}  // namespace interfazTesk
