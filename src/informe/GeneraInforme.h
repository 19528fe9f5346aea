#pragma once
// The improvement-plan report: one object whose construction registers the faces, picks the output
// file, lays the story out, writes the PDF (under a temporary name renamed over the target) and
// hands it to the system's PDF viewer.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "informe/aspectoDocumento.h"
#include "informe/datosInforme.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/Flowable.h"

namespace generadorInforme {

using maquetacion::cm;
using maquetacion::Story;

inline const double PAGE_WIDTH = maquetacion::A4.ancho;
inline const double bottom_margin = 2.0 * cm;
inline const double left_margin = 1.5 * cm;
inline const double right_margin = 1.5 * cm;
inline const double top_margin = 1.5 * cm;
// The footer takes the band from 15 to 70 points above the page's bottom edge; the frame ends above.
inline const double pieAbajo = 15.0;
inline const double pieArriba = 70.0;

// Opens a file with the system's application for its type ("xdg-open", no shell, not waited for;
// the child is reaped). Throws comun::ErrorComplemento naming the file when that cannot be started.
void abrirConAplicacionAsociada(const std::filesystem::path& archivo);

// Today's local date as "%Y-%m-%d".
std::string fechaDeHoy();

struct OpcionesInforme {
  // The folder the PDF goes to, made when missing (none: the working folder), and the stem of its
  // name: "<nombre>_Orvel.pdf", cut to what the folder admits.
  std::filesystem::path carpeta;
  std::string nombre;
  std::function<void(const std::filesystem::path&)> abrir = abrirConAplicacionAsociada;
  std::function<std::string()> fecha = fechaDeHoy;
  // Where the faces are; the installation's folders when not given.
  std::optional<aspectoDocumento::CarpetasFuentes> carpetasFuentes;
  // Keep the whole layout record (`GeneraInforme::registro`: every item, row and line drawn), for
  // checks; otherwise it holds the page counts only.
  bool registrar = false;
};

// The five texts of a level block, translated.
struct TextosNivel {
  std::string texto, titulo2, titulo3, titulo4, titulo5;
};
// Level 1 for the key 30, level 2 for 45, level 3 for any other key: the same texts for each, with
// its number and band.
TextosNivel textosNivel(double clave);
// The band of non-renewable primary energy a level cuts, in the reader's number style: "30–45 %",
// "45–60 %", "60 %" (level 3: more than that).
std::string bandaNivel(double clave);
int numeroNivel(double clave);
// "Nivel 2", translated: what the running head and the cost rows call a level.
std::string etiquetaNivel(double clave);
// The name of a measure rated alone, escaped, after its level's label when its set is a level's
// ("Nivel 2: Climatización bombas de calor").
std::string nombreConNivel(const ConjuntoPorSeparado& c);

// The renewable-energy figures of a level: for each renewable measure, in key order, the reduction
// in per cent of each service's final energy from the measure before it (the building before the
// works for the first one; 0.0 where the earlier figure is 0 or unknown).
struct RegistroRenovable {
  std::string nombre;
  double porcEnFinalACS = 0.0;
  double porcEnFinalCal = 0.0;
  double porcEnFinalRef = 0.0;
  std::optional<double> energiaElectricaGenerada;
};
std::vector<RegistroRenovable> energiasRenovables(const Nivel& nivel, const EdificioOriginal& original);

// Keyword arguments of the sections that have defaults.
struct ArgumentosEfectosPrevistos {
  std::vector<RegistroMedida> datosMedidas;
  std::string texto;
};
struct ArgumentosRenovables {
  std::vector<RegistroRenovable> datosMedidas;
  std::string texto, titulo;
  std::vector<std::string> listadoNombresRenovablesEnConjunto;
};
struct ArgumentosConsumoFinal {
  std::string texto1;
  VectorEnergetico vectorEnergetico, vectorEnergeticoAhorros;
  std::string titulo;
};
// An element map with no elements, what the technical-analysis sections take by default.
template <class T>
const MapaOrdenado<T>& sinElementos() {
  static const MapaOrdenado<T> vacio;
  return vacio;
}

// The technical-analysis tables make their element rows as they are laid out, from the maps they are
// given: the maps must outlive the story (the report's own data outlive its document).
struct ArgumentosCerramientos {
  std::string texto;
  const MapaOrdenado<ElementoCerramiento>& datos = sinElementos<ElementoCerramiento>();
  const MapaOrdenado<ElementoCerramiento>& datosEdificioOriginal = sinElementos<ElementoCerramiento>();
  std::string titulo;
};

class GeneraInforme {
public:
  // The whole report of `datos`, its identification block and summary included.
  // Throws externos::FuenteAusente, comun::ErrorComplemento (data that do not hold, naming the entry;
  // a viewer that cannot be started, after the PDF is written), externos::BorradoInformeCertificacion
  // (an earlier report that cannot be replaced, left as it was) and maquetacion::ErrorMaquetacion.
  explicit GeneraInforme(const Datos& datos, OpcionesInforme opciones = {});

  const Datos& datos;
  std::filesystem::path filename;
  int pageNumber = 1;

  Story generaInforme();
  Story certificacionEficienciaEnergeticaEdificio();
  Story resumenDatosEdificio();
  Story calificacionesEnergeticasEdificioObjeto(const Calificaciones& calificaciones = {});
  Story pieCalificacionesEnergeticasObjeto();
  Story calificacionesEnergeticasEdificioCabecera(const std::string& textoInicial = "");
  std::shared_ptr<maquetacion::Flowable> cabeceraConTexto(const std::string& titulo = "", double tam1 = 14);
  std::shared_ptr<maquetacion::Flowable> cabecera();
  std::shared_ptr<maquetacion::Flowable> pie(const DatosAdministrativosInforme& tableData);
  Story identificacionEdificio(const DatosAdministrativosInforme& tabledata);
  // Energy effects: the assessment of the measures rated alone, the expected effects of a level, its
  // renewable energy and its final energy.
  Story medidaReduccionDemandaEnergetica();
  // Without `datosOriginal` the row of the building before the works is left out.
  Story tablaReduccionDemandaEnergetica(const std::string& texto, const std::vector<ConjuntoPorSeparado>& datos,
                                        const Calificaciones* datosOriginal = nullptr);
  Story efectosPrevistosDeLasMedidas(const ArgumentosEfectosPrevistos& argumentos = {});
  // Throws comun::ErrorComplemento with neither measures nor `datosOriginal` (no result row).
  Story tablaEfectosPrevistosDeLasMedidas(const std::vector<RegistroMedida>& datos,
                                          const Calificaciones* datosOriginal = nullptr);
  Story reduccionEnergiasRenovablesDespuesActuacion(const ArgumentosRenovables& argumentos = {});
  Story reduccionConsumoEnergiaFinal(const ArgumentosConsumoFinal& argumentos = {});
  // Rows "ACS", "Ref", "Cal", then any other service in its order, labelled with its key. Throws
  // comun::ErrorComplemento when a service lacks "Electricidad" or "GasNatural", or a saving lacks a
  // service or vector of `datos`.
  Story tablaReduccionConsumoEnergiaFinal(const VectorEnergetico& datos, const VectorEnergetico& datosAhorro);

  // Measures, budget and technical analysis.
  Story presupuestoEstimado();
  // One row per measure, its terms multiplying out to its amount, then a note on what the amount and
  // the range's ends are; without measures, a sentence that says so.
  Story tablaPresupuestoEstimadoDeLasMedidas(const std::vector<ConjuntoPorSeparado>& datos);
  Story medidasReduccionConsumoEnergiaPrimariaNoRenovable();
  Story tablaDescripcionDeLasMedidas(const std::string& titulo1, const std::string& titulo2);
  // The total row names the level of key `clave`; the last row is its payback in years ("-": none).
  Story tablaDescripcionDeLasMedidasTipoIntervencion(const std::vector<RegistroMedida>& datos, double clave,
                                                     std::optional<double> retornoInversion = std::nullopt);
  Story cerramientosAnalisisTecnico(const ArgumentosCerramientos& argumentos = {});
  // The element maps must outlive the story (ArgumentosCerramientos).
  Story tablaCerramientosAnalisisTecnico(
      const MapaOrdenado<ElementoCerramiento>& datos,
      const MapaOrdenado<ElementoCerramiento>& datosEdificioOriginal = sinElementos<ElementoCerramiento>());
  Story huecosAnalisisTecnico(const MapaOrdenado<ElementoHueco>& datos = sinElementos<ElementoHueco>(),
                              const MapaOrdenado<ElementoHueco>& datosEdificioOriginal = sinElementos<ElementoHueco>());
  Story tablaHuecosAnalisisTecnico(const MapaOrdenado<ElementoHueco>& datos,
                                   const MapaOrdenado<ElementoHueco>& datosEdificioOriginal = sinElementos<ElementoHueco>());
  Story puentesTermicosAnalisisTecnico(
      const MapaOrdenado<ElementoPuenteTermico>& datos = sinElementos<ElementoPuenteTermico>(),
      const MapaOrdenado<ElementoPuenteTermico>& datosEdificioOriginal = sinElementos<ElementoPuenteTermico>());
  Story tablaPuentesTermicosAnalisisTecnico(
      const MapaOrdenado<ElementoPuenteTermico>& datos,
      const MapaOrdenado<ElementoPuenteTermico>& datosEdificioOriginal = sinElementos<ElementoPuenteTermico>());

  // A mark of no size that names the part and level (none: "") the pages after the one it lands on
  // continue: their running head.
  std::shared_ptr<maquetacion::Flowable> marcaSeccion(std::string parte, std::string nivel = "");
  // The running head of the section under way: its part at the left, its level at the right, over a
  // thin rule.
  std::shared_ptr<maquetacion::Flowable> cabeceraDePagina() const;

  void myFirstPage(maquetacion::Lienzo& canvas, const maquetacion::Documento& doc);
  // The footer and, inside the top margin, the running head when a section is under way.
  void myLaterPages(maquetacion::Lienzo& canvas, const maquetacion::Documento& doc);

  // The layout record of the document written (whole when OpcionesInforme::registrar asks).
  const maquetacion::RegistroMaquetacion& registro() const { return registro_; }

private:
  struct Seccion {
    std::string parte, nivel;
  } seccionEnCurso_;
  OpcionesInforme opciones_;
  maquetacion::RegistroMaquetacion registro_;
};

}  // namespace generadorInforme
