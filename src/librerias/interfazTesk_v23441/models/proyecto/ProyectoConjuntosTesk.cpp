// The project's measure sets and economic-analysis data with the bridge.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

void Proyecto::importarDeTeskConjuntos() { importarDeTeskConjuntosElegidos({}); }

void Proyecto::importarDeTeskConjuntosElegidos(const LeerConjunto& leer, const LeerConjunto& devolver) {
  importarDeTeskConjuntosMM(leer, devolver);
  for (const std::string& aviso : avisosConjuntos) std::clog << "INFO: " << aviso << '\n';
}

namespace {

// The cost table of the host's economic-analysis data.
constexpr long kCostes = tesk::filas::DatosAnalisis::kCostesMedidas;

bool existeArchivo(const Valor& ruta) {
  std::error_code error;
  return ruta.esCadena() && std::filesystem::is_regular_file(std::filesystem::path(ruta.str()), error);
}

const Valor& nombreDe(const Valor& conjuntoTesk) { return conjuntoTesk.objetoHost().atributo("nombre"); }

// The rows of the host's cost table that belong to a set of that name.
bool esFilaDe(const Valor& fila, const Valor& nombre) {
  using F = tesk::filas::FilaCoste;
  return fila.esSecuencia() && fila.tamano() > F::kConjunto && fila[F::kConjunto] == nombre;
}

bool contiene(const Valor& lista, const Valor& objeto) {
  for (const Valor& v : lista.elementos())
    if (v.mismoObjeto(objeto)) return true;
  return false;
}

void quitar(Valor& lista, const Valor& objeto) {
  comun::Lista& l = lista.elementosLista();
  l.erase(std::remove_if(l.begin(), l.end(), [&](const Valor& v) { return v.mismoObjeto(objeto); }), l.end());
}

// What a set writes of itself to the host: its name, measures, texts and cost rows.
Valor escritoDe(const ConjuntoMedidaMejora& c) {
  return Valor::tupla({c.nombre, c.mejorasTesk(), c.caracteristicas, c.otrosDatos, c.datosAnalisisEconomico()});
}

}  // namespace

void Proyecto::importarDeTeskConjuntosMM(const LeerConjunto& leer, const LeerConjunto& devolver) {
  const auto yo = std::static_pointer_cast<Proyecto>(shared_from_this());
  conjuntosTeskApartados = Valor::lista();
  costesTeskApartados = Valor::lista();
  conjuntosTeskLeidos.clear();
  avisosConjuntos.clear();
  const auto filasDe = [&](const Valor& h) {
    comun::Lista filas;
    const Valor& analisis = tesk->datosAnalisis;
    if (analisis.esSecuencia() && analisis.tamano() > kCostes && analisis[kCostes].esSecuencia())
      for (const Valor& fila : analisis[kCostes].elementos())
        if (esFilaDe(fila, nombreDe(h))) filas.push_back(fila);
    return filas;
  };
  const auto conservar = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto) {
    if (conjunto) {
      conjunto->borrarMedidas();
      conjunto->delete_();
    }
    conjuntosTeskApartados.elementosLista().push_back(h);
    for (const Valor& fila : filasDe(h)) costesTeskApartados.elementosLista().push_back(fila);
  };
  const auto apartar = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto,
                           const std::string& motivo) {
    conservar(h, conjunto);
    avisosConjuntos.push_back(comun::traducido("El conjunto de medidas") + " " + comun::valorMostrado(nombreDe(h)) + " " +
                              comun::traducido("no se ha leído") + ": " + motivo);
  };
  const auto costes = [&]() -> Valor {
    const Valor& analisis = tesk->datosAnalisis;
    if (!analisis.esSecuencia() || analisis.tamano() <= kCostes)
      throw comun::ErrorComplemento("Los datos económicos del host no tienen la tabla de costes");
    return analisis[kCostes];
  };
  // A set picked to be given back keeps `h` as the host gave it, before the reading rates it into `h`.
  const auto leerConjunto = [&](const Valor& h, const std::shared_ptr<ConjuntoMedidaMejora>& conjunto) {
    if (!devolver || !devolver(h)) return conjunto->importarDeTesk(h, costes());
    ConjuntoTeskLeido leido{h, h.objetoHost().atributos, Valor::lista(filasDe(h)), Valor()};
    conjunto->importarDeTesk(h, costes());
    leido.escrito = escritoDe(*conjunto);
    conjuntosTeskLeidos.push_back(std::move(leido));
  };
  const Valor listado = tesk->listadoConjuntosMMUsuario;
  if (!listado.esSecuencia()) throw comun::ErrorComplemento("Los conjuntos de medidas del host no son una lista");
  ordenConjuntosTesk = Valor::lista();
  for (const Valor& h : listado.elementos())
    if (h.esObjetoHost()) ordenConjuntosTesk.elementosLista().push_back(h);
  const auto conjuntos = inversos<ConjuntoMedidaMejora>("conjuntos");
  for (const Valor& h : listado.elementos()) {
    if (!h.esObjetoHost()) continue;
    if (leer && !leer(h)) {
      const auto espejo = std::find_if(conjuntos.begin(), conjuntos.end(),
                                       [&](const auto& c) { return c->conjuntoTesk.mismoObjeto(h); });
      conservar(h, espejo == conjuntos.end() ? nullptr : *espejo);
      continue;
    }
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
        leerConjunto(h, conjunto);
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
        leerConjunto(h, conjunto);
      } catch (const std::exception& e) {
        apartar(h, conjunto, e.what());
      }
    }
  }
}

void Proyecto::conservarConjuntosTesk() {
  const Valor& listado = tesk->listadoConjuntosMMUsuario;
  if (!listado.esSecuencia()) throw comun::ErrorComplemento("Los conjuntos de medidas del host no son una lista");
  comun::Lista conservados, costes;
  for (const Valor& h : listado.elementos())
    if (h.esObjetoHost()) conservados.push_back(h);
  const Valor& analisis = tesk->datosAnalisis;
  if (analisis.esSecuencia() && analisis.tamano() > kCostes && analisis[kCostes].esSecuencia())
    for (const Valor& fila : analisis[kCostes].elementos())
      if (std::any_of(conservados.begin(), conservados.end(), [&](const Valor& h) { return esFilaDe(fila, nombreDe(h)); }))
        costes.push_back(fila);
  ordenConjuntosTesk = Valor::lista(conservados);
  conjuntosTeskApartados = Valor::lista(std::move(conservados));
  costesTeskApartados = Valor::lista(std::move(costes));
  avisosConjuntos.clear();
}

void Proyecto::quitarConjuntoTesk(const Valor& conjuntoTesk) {
  for (const auto& conjunto : inversos<ConjuntoMedidaMejora>("conjuntos"))
    if (conjunto->conjuntoTesk.mismoObjeto(conjuntoTesk)) {
      conjunto->borrarMedidas();
      conjunto->delete_();
    }
  if (contiene(conjuntosTeskApartados, conjuntoTesk)) {
    quitar(conjuntosTeskApartados, conjuntoTesk);
    // Its rows go unless another set kept aside bears its name.
    const Valor& nombre = nombreDe(conjuntoTesk);
    const bool otro = std::any_of(conjuntosTeskApartados.elementos().begin(), conjuntosTeskApartados.elementos().end(),
                                  [&](const Valor& h) { return nombreDe(h) == nombre; });
    if (!otro) {
      comun::Lista& filas = costesTeskApartados.elementosLista();
      filas.erase(std::remove_if(filas.begin(), filas.end(), [&](const Valor& f) { return esFilaDe(f, nombre); }),
                  filas.end());
    }
  }
  quitar(ordenConjuntosTesk, conjuntoTesk);
  std::erase_if(conjuntosTeskLeidos, [&](const ConjuntoTeskLeido& l) { return l.conjuntoTesk.mismoObjeto(conjuntoTesk); });
  if (tesk->listadoConjuntosMMUsuario.esLista()) quitar(tesk->listadoConjuntosMMUsuario, conjuntoTesk);
}

std::vector<Proyecto::ConjuntoExportado> Proyecto::conjuntosExportados() const {
  const auto conjuntos = inversos<ConjuntoMedidaMejora>("conjuntos");
  std::vector<bool> escrito(conjuntos.size(), false);
  std::vector<ConjuntoExportado> r;
  comun::Lista apartados = conjuntosTeskApartados.elementos();
  for (const Valor& h : ordenConjuntosTesk.elementos()) {
    const auto apartado = std::find_if(apartados.begin(), apartados.end(), [&](const Valor& v) { return v.mismoObjeto(h); });
    const bool estabaApartado = apartado != apartados.end();
    if (estabaApartado) apartados.erase(apartado);
    bool hecho = false;
    for (std::size_t i = 0; i < conjuntos.size() && !hecho; ++i)
      if (!escrito[i] && conjuntos[i]->conjuntoTesk.mismoObjeto(h)) {
        r.push_back({conjuntos[i], Valor()});
        escrito[i] = hecho = true;
      }
    if (!hecho && estabaApartado) r.push_back({nullptr, h});
  }
  for (std::size_t i = 0; i < conjuntos.size(); ++i)
    if (!escrito[i]) r.push_back({conjuntos[i], Valor()});
  for (const Valor& h : apartados) r.push_back({nullptr, h});
  return r;
}

std::vector<std::shared_ptr<ConjuntoMedidaMejora>> Proyecto::conjuntosEnOrdenDelHost() const {
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> r;
  for (const auto& [conjunto, apartado] : conjuntosExportados())
    if (conjunto) r.push_back(conjunto);
  return r;
}

const Proyecto::ConjuntoTeskLeido* Proyecto::leidoSinCambios(const ConjuntoMedidaMejora& conjunto) const {
  for (const ConjuntoTeskLeido& l : conjuntosTeskLeidos)
    if (l.conjuntoTesk.mismoObjeto(conjunto.conjuntoTesk))
      return comun::igualesEstrictos(escritoDe(conjunto), l.escrito) ? &l : nullptr;
  return nullptr;
}

void Proyecto::exportarAAplicacionTeskConjuntosMM() {
  comun::Lista listado;
  for (const auto& [conjunto, apartado] : conjuntosExportados()) {
    if (!conjunto) {
      listado.push_back(apartado);
    } else if (const ConjuntoTeskLeido* leido = leidoSinCambios(*conjunto)) {
      // Its host object given back the attributes the host gave it, the reading's rating among them.
      conjunto->conjuntoTesk.objetoHost().atributos = leido->atributos;
      listado.push_back(conjunto->conjuntoTesk);
    } else {
      listado.push_back(conjunto->exportarAAplicacionTesk());
    }
  }
  tesk->listadoConjuntosMMUsuario = Valor::lista(std::move(listado));
}

Valor Proyecto::exportarAAplicacionTeskCosteConjuntos() const {
  using F = tesk::filas::FilaCoste;
  const auto exportados = conjuntosExportados();
  // The rows each set writes from its measures. The host keys a row by its set's and measure's names,
  // so a set of the same name kept aside, or given back as read, leaves those rows to it: no set of the
  // certifier's is given a level's row, nor a row written twice.
  std::vector<comun::Lista> propias(exportados.size());
  std::vector<const ConjuntoTeskLeido*> leidos(exportados.size(), nullptr);
  for (std::size_t k = 0; k < exportados.size(); ++k) {
    const auto& conjunto = exportados[k].conjunto;
    if (!conjunto) continue;
    if ((leidos[k] = leidoSinCambios(*conjunto))) continue;
    for (const auto& medida : conjunto->inversos<MedidaMejora>("medidas"))
      propias[k].push_back(medida->exportarAAplicacionTeskDatosAnalisisEconomico());
  }
  const auto deOtro = [&](const Valor& fila) {
    return fila.esSecuencia() && fila.tamano() > F::kMedida && std::any_of(propias.begin(), propias.end(), [&](const comun::Lista& suyas) {
             return std::any_of(suyas.begin(), suyas.end(), [&](const Valor& p) {
               return p[F::kConjunto] == fila[F::kConjunto] && p[F::kMedida] == fila[F::kMedida];
             });
           });
  };
  comun::Lista filas;
  const auto& apartadas = costesTeskApartados.elementos();
  std::vector<bool> escrita(apartadas.size(), false);
  for (std::size_t i = 0; i < apartadas.size(); ++i) escrita[i] = deOtro(apartadas[i]);
  for (std::size_t k = 0; k < exportados.size(); ++k) {
    if (leidos[k]) {
      for (const Valor& fila : leidos[k]->filas.elementos())
        if (!deOtro(fila)) filas.push_back(fila);
      continue;
    }
    if (exportados[k].conjunto) {
      filas.insert(filas.end(), propias[k].begin(), propias[k].end());
      continue;
    }
    for (std::size_t i = 0; i < apartadas.size(); ++i)
      if (!escrita[i] && esFilaDe(apartadas[i], nombreDe(exportados[k].apartado))) {
        filas.push_back(apartadas[i]);
        escrita[i] = true;
      }
  }
  for (std::size_t i = 0; i < apartadas.size(); ++i)
    if (!escrita[i]) filas.push_back(apartadas[i]);
  return Valor::lista(std::move(filas));
}

Valor Proyecto::exportarAAplicacionTeskDatosEconomicos() const {
  const Valor& analisis = tesk->datosAnalisis;
  using D = tesk::filas::DatosAnalisis;
  const Valor general = analisis.esSecuencia() && analisis.tamano() > D::kGeneral ? analisis[D::kGeneral] : Valor::lista();
  // A fourth item, none, after the three sections.
  comun::Lista datos(D::kPosiciones + 1);
  datos[D::kGeneral] = general;
  datos[D::kPreciosEnergia] = inversoUnico<PreciosEnergia>("preciosEnergia")->exportarAAplicacionTesk();
  datos[D::kCostesMedidas] = exportarAAplicacionTeskCosteConjuntos();
  return Valor::lista(std::move(datos));
}

void Proyecto::exportarAAplicacionTeskAnalisisEconomico() {
  tesk->datosAnalisis = exportarAAplicacionTeskDatosEconomicos();
}

}  // namespace interfazTesk
