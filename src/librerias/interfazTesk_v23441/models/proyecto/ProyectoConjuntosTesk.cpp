// The project's measure sets and economic-analysis data with the bridge.

#include <filesystem>
#include <iostream>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

void Proyecto::importarDeTeskConjuntos() { importarDeTeskConjuntosMM(); }

namespace {

bool existeArchivo(const Valor& ruta) {
  std::error_code error;
  return ruta.esCadena() && std::filesystem::is_regular_file(std::filesystem::path(ruta.str()), error);
}

}  // namespace

void Proyecto::importarDeTeskConjuntosMM() {
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  conjuntosTeskApartados = Valor::lista();
  costesTeskApartados = Valor::lista();
  avisosConjuntos.clear();
  const auto apartar = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto,
                           const std::string& motivo) {
    if (conjunto) {
      conjunto->borrarMedidas();
      conjunto->delete_();
    }
    conjuntosTeskApartados.elementosLista().push_back(h);
    const Valor& nombre = h.objetoHost().atributo("nombre");
    const Valor& analisis = tesk->datosAnalisis;
    if (analisis.esSecuencia() && analisis.tamano() > 2 && analisis[2].esSecuencia())
      for (const Valor& fila : analisis[2].elementos())
        if (fila.esSecuencia() && fila.tamano() > 1 && fila[1] == nombre)
          costesTeskApartados.elementosLista().push_back(fila);
    const std::string aviso = "El conjunto de medidas «" + nombre.str() + "» no se ha leído: " + motivo;
    std::clog << "INFO: " << aviso << '\n';
    avisosConjuntos.push_back(aviso);
  };
  const auto costes = [&]() -> Valor {
    const Valor& analisis = tesk->datosAnalisis;
    if (!analisis.esSecuencia() || analisis.tamano() < 3)
      throw comun::ErrorComplemento("Los datos económicos del host no tienen la tabla de costes");
    return analisis[2];
  };
  const Valor listado = tesk->listadoConjuntosMMUsuario;
  if (!listado.esSecuencia()) throw comun::ErrorComplemento("Los conjuntos de medidas del host no son una lista");
  for (const Valor& h : listado.elementos()) {
    if (!h.esObjetoHost()) continue;
    const std::string& clase = h.objetoHost().clase;
    const auto espejo = [&](const Model& m) {
      return static_cast<const ConjuntoMedidaMejora&>(m).conjuntoTesk.mismoObjeto(h);
    };
    if (clase == "grupoMedidasMejora") {
      auto conjunto = ConjuntoMedidaMejora::objects().get<ConjuntoMedidaMejora>(espejo);
      if (!conjunto) {
        conjunto = ConjuntoMedidaMejora::crear();
        conjunto->nombre = h.objetoHost().atributo("nombre");
      }
      conjunto->proyecto = yo;
      try {
        conjunto->importarDeTesk(h, costes());
      } catch (const std::exception& e) {
        apartar(h, conjunto, e.what());
      }
    } else if (clase == "mejoraEdificioCompleto") {
      if (!existeArchivo(h.objetoHost().atributo("mejoras"))) corrigeRutaDelArchivoDeLaMedidaDeMejora(h);
      if (!existeArchivo(h.objetoHost().atributo("mejoras"))) {
        apartar(h, nullptr, "no se encuentra el archivo " + h.objetoHost().atributo("mejoras").str());
        continue;
      }
      auto conjunto = ConjuntoMedidaMejoraEdificioCompleto::objects().get<ConjuntoMedidaMejoraEdificioCompleto>(espejo);
      if (!conjunto) conjunto = ConjuntoMedidaMejoraEdificioCompleto::crear();
      const Valor nombreHost = h.objetoHost().atributo("nombre");
      const std::string texto = nombreHost.str();
      conjunto->nombre = Valor(texto.substr(0, texto.find('.')));
      conjunto->proyecto = yo;
      conjunto->ruta = nombreHost;
      try {
        conjunto->importarDeTesk(h, costes());
      } catch (const std::exception& e) {
        apartar(h, conjunto, e.what());
      }
    }
  }
}

void Proyecto::exportarAAplicacionTeskConjuntosMM() {
  comun::Lista listado;
  for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
    listado.push_back(conjunto->exportarAAplicacionTesk());
  for (const Valor& h : conjuntosTeskApartados.elementos()) listado.push_back(h);
  tesk->listadoConjuntosMMUsuario = Valor::lista(std::move(listado));
}

Valor Proyecto::exportarAAplicacionTeskCosteConjuntos() const {
  comun::Lista filas;
  for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
    for (const auto& medida : conjunto->inversos<MedidaMejora>("medidas"))
      filas.push_back(medida->exportarAAplicacionTeskDatosAnalisisEconomico());
  for (const Valor& fila : costesTeskApartados.elementos()) filas.push_back(fila);
  return Valor::lista(std::move(filas));
}

Valor Proyecto::exportarAAplicacionTeskDatosEconomicos() const {
  const Valor& analisis = tesk->datosAnalisis;
  const Valor general = analisis.esSecuencia() && analisis.tamano() > 0 ? analisis[0] : Valor::lista();
  return Valor::lista({general, inversoUnico<PreciosEnergia>("preciosEnergia")->exportarAAplicacionTesk(),
                       exportarAAplicacionTeskCosteConjuntos(), Valor()});
}

void Proyecto::exportarAAplicacionTeskAnalisisEconomico() {
  tesk->datosAnalisis = exportarAAplicacionTeskDatosEconomicos();
}

}  // namespace interfazTesk
