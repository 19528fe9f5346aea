/*
 * Panels here are plain holders: each starts from its blank structure, swaps it whole on load and
 * writes calls to its own log. A call is logged before it takes effect, so a refused load still
 * appears there. The general-data and economic panels override the base reading and build a new
 * list, while the base hands out the held structure itself.
 */
#include "tesk/paneles.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/analisisEconomico.h"

namespace tesk {

using comun::Valor;

Panel::Panel(std::string claseHost, Valor datos, bool visible)
    : datos_(std::move(datos)), claseHost_(std::move(claseHost)), visible_(visible) {}

Valor Panel::cogerDatos() {
  registro_.anotar("cogerDatos");
  return datos_;
}

void Panel::cargarDatos(const Valor& datos) {
  registro_.anotarEnLugarDe("cargarDatos", {datos});
  datos_ = datos;
}

void Panel::Show(bool mostrar) {
  registro_.anotar("Show", {Valor(mostrar)});
  visible_ = mostrar;
}

void Panel::Hide() {
  registro_.anotar("Hide");
  visible_ = false;
}

PanelDatosAdministrativos::PanelDatosAdministrativos() : Panel("panelDatosAdministrativos", datosAdminEnBlanco()) {}

PanelDatosGenerales::PanelDatosGenerales() : Panel("panelDatosGenerales", datosGenEnBlanco()) {}

namespace {

// What a text field shows for a value loaded into it.
Valor textoDeCampo(const Valor& v) {
  // Floats go through the shared formatter and an integer becomes plain decimal, so 3 reads "3";
  // any other value passes unchanged.
  if (v.esFlotante()) return Valor(comun::formato::textoFlotante(v.numero()));
  if (v.esEntero()) return Valor(std::to_string(v.entero()));
  return v;
}

}  // namespace

Valor PanelDatosGenerales::cogerDatos() {
  registro_.anotar("cogerDatos");
  if (!datos_.esSecuencia()) return datos_;
  // The edits below go to this copy of the list, which keeps the loaded structure with its
  // original numbers.
  comun::Lista campos = datos_.elementos();
  // Positions beyond the end are skipped, so a short list keeps its length.
  for (const std::size_t i : {6, 7, 8, 9, 16})
    if (i < campos.size()) campos[i] = textoDeCampo(campos[i]);
  if (campos.size() > 13 && campos[13].esSecuencia()) {
    // The test is a nested list and needs its own copy too. Its first item stays as it is: [True,
    // 3, 50] reads back as [True, "3", "50"].
    comun::Lista ensayo = campos[13].elementos();
    for (std::size_t i = 1; i < ensayo.size() && i <= 2; ++i) ensayo[i] = textoDeCampo(ensayo[i]);
    campos[13] = Valor::lista(std::move(ensayo));
  }
  return Valor::lista(std::move(campos));
}

PanelEnvolvente::PanelEnvolvente() : Panel("panelEnvolvente", datosEnvolventeEnBlanco()) {}

PanelInstalaciones::PanelInstalaciones() : Panel("panelInstalaciones", datosInstalacionesEnBlanco()) {}

PanelCalificacion::PanelCalificacion() : Panel("panelCalificacion", Valor(), false) {}

void PanelCalificacion::cargarDatos(std::shared_ptr<datosEdificio> calculo) {
  // The class name must be read before the move below empties the pointer; a null calculation is
  // logged as "None".
  registro_.anotar("cargarDatos", {Valor(calculo ? calculo->nombreClase() : std::string("None"))});
  calculo_ = std::move(calculo);
}

PanelMedidasMejora::PanelMedidasMejora() : Panel("panelMedidasMejora", Valor(), false) {}

void PanelMedidasMejora::abrirPanelMedidasMejora() { registro_.anotar("abrirPanelMedidasMejora"); }

PanelResultado::PanelResultado() : Panel("panelResultado", Valor()) {}

void PanelResultado::incluirConjuntosMedidas() { registro_.anotar("incluirConjuntosMedidas"); }

// The base holds only the general section, and the sub-panels hold the other two.
PanelAnalisisEconomico::PanelAnalisisEconomico()
    : Panel("Panel1", datosAnalisisEnBlanco()[filas::DatosAnalisis::kGeneral], false),
      panelDatosEconomicos("panelDatosEconomicos", datosAnalisisEnBlanco()[filas::DatosAnalisis::kPreciosEnergia]),
      panelCosteMedidas("panelCosteMedidas", datosAnalisisEnBlanco()[filas::DatosAnalisis::kCostesMedidas]) {}

Valor PanelAnalisisEconomico::cogerDatos() {
  registro_.anotar("cogerDatos");
  // Reading through datosCargados() adds no entry to the sub-panels' logs.
  return Valor::lista({datos_, panelDatosEconomicos.datosCargados(), panelCosteMedidas.datosCargados()});
}

void PanelAnalisisEconomico::cargarDatos(const Valor& datos) {
  registro_.anotarEnLugarDe("cargarDatos", {datos});
  // Checking before the first assignment leaves all three sections untouched when the load is
  // refused.
  if (!tieneSecciones(datos))
    throw comun::ErrorComplemento(
        comun::traducidoCon("Análisis económico: {} en lugar de sus tres secciones", {comun::valorMostrado(datos)}));
  using D = filas::DatosAnalisis;
  datos_ = datos[D::kGeneral];
  panelDatosEconomicos.cargarDatos(datos[D::kPreciosEnergia]);
  panelCosteMedidas.cargarDatos(datos[D::kCostesMedidas]);
}

// Longer lists pass, but sections after the third are not kept.
bool PanelAnalisisEconomico::tieneSecciones(const Valor& datos) { return datos.esSecuencia() && datos.tamano() >= 3; }

void PanelAnalisisEconomico::onNotebookChanged(const Valor& event) { registro_.anotar("onNotebookChanged", {event}); }

}  // namespace tesk
