/*
 * Turns a project's improvement sets into a table with a chart beneath it, and wraps both in a
 * wizard window. Two static functions do the conversion without touching a window: `filas` gives
 * the texts of one set and `puntos` the data of the chart. The panel's constructor calls them once
 * and copies the results into its controls, so later changes to the project do not show in an open
 * panel. The wizard passes the panel to its base as a factory, then hides the buttons it does not
 * use and sizes itself from the finished contents.
 */
#include "asistentes/WizardConjuntos.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/graficaConjuntos.h"
#include "modeloComplemento/planNiveles.h"
#include "miWx/BarraMandos.h"
#include "miWx/VentanaGrafica.h"

namespace externos {

using complemento::_C;
using complemento::_N;

namespace {

wxString U(const std::string& texto) { return wxString::FromUTF8(texto); }

std::string texto(const comun::Valor& v) { return v.esTexto() ? v.texto() : v.str(); }

std::string euros(double x) { return comun::formato::euros(x, 2); }

}  // namespace

std::vector<std::vector<std::string>> PanelConjuntos::filas(const ConjuntoMedidaMejora& c, const Proyecto& proyecto) {
  const auto porcentaje = [](const comun::Valor& v, int decimales) {
    return v.esNumero() ? comun::formato::porcentaje(v.numero(), decimales) : std::string();
  };
  // Every set starts with this row, and the code below writes its measure cells through
  // `r.back()`, so it must exist first. A level or saving that is not a number leaves its cell
  // empty.
  std::vector<std::vector<std::string>> r{{texto(c.nombre), porcentaje(c.nivel, 0),
                                           c.estaCalculado.verdad() ? _C("Sí") : _C("No"),
                                           porcentaje(c.porcReduccionEnPrimNoRen, 1), "", "", ""}};
  if (c.cubiertoPor.esNumero()) {  // reached but not offered: a higher level saves more for no more money
    r.back()[4] = _C("No se ofrece: el") + " " + _C("Nivel") + " " + c.cubiertoPor.str();
    // Continues the sentence in the measures column; returning here leaves a covered set without
    // measures or total.
    r.push_back({"", "", "", "", _C("ya ahorra más y no cuesta más"), "", ""});
    return r;
  }
  const auto medidas = c.medidasValoradas(proyecto.viviendas());
  for (std::size_t i = 0; i < medidas.size(); ++i) {
    // The first measure shares the row that holds the set's name; each later one opens a blank
    // row, so `r.back()` is the row of measure i. Three measures give three rows, and the total
    // makes four.
    if (i > 0) r.push_back({"", "", "", "", "", "", ""});
    r.back()[4] = medidas[i].nombre;
    // A missing price shows as a dash, which keeps it distinct from a price of zero.
    r.back()[5] = medidas[i].coste ? euros(*medidas[i].coste) : "-";
    r.back()[6] = complemento::precios::texto(medidas[i].partidas);
  }
  if (!medidas.empty()) r.push_back({"", "", "", "", _C("Total"), euros(ConjuntoMedidaMejora::total(medidas)), ""});
  return r;
}

std::optional<escenarios::PuntosConjuntos> PanelConjuntos::puntos(const Proyecto& proyecto) {
  const auto& plan = proyecto.plan();
  if (!plan) return std::nullopt;
  return plan::aPrecios(*plan, proyecto.preciosNiveles()).grafica;
}

PanelConjuntos::PanelConjuntos(wxWindow* parent, const Proyecto& proyecto)
    : miWx::LienzoBase(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
  staticTextTitulo = new MiStaticText(this, wxID_ANY, U(_C("Niveles de priorización generados")), wxDefaultPosition,
                                      wxSize(700, 24), 0, "staticTextTitulo");
  staticTextTitulo->SetFormatoTextoTitulo();
  lista = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(1100, 300), wxLC_REPORT | wxLC_HRULES | wxLC_VRULES,
                         wxDefaultValidator, "lista");
  // The order here must match the cells built by `filas`. The headings are translated on
  // insertion, and the widths are only initial: the measuring loop below replaces them.
  const std::pair<const char*, int> columnas[] = {
      {_N("Conjunto"), 75}, {_N("Nivel de ahorro"), 115}, {_N("Alcanzado"), 85},
      {_N("Ahorro"), 70},   {_N("Medidas"), 295},        {_N("Coste"), 115},
      {_N("Precio unitario × cantidad"), 340}};
  for (int i = 0; i < 7; ++i) lista->InsertColumn(i, U(_C(columnas[i].first)), wxLIST_FORMAT_LEFT, columnas[i].second);
  if (proyecto.conjuntosDeMejora) {
    // Counts rows across all the sets, so each set's rows follow those of the one before.
    long fila = 0;
    for (const auto& c : *proyecto.conjuntosDeMejora)
      for (const auto& textos : filas(*c, proyecto)) {
        // InsertItem creates the row with its first cell; SetItem can only fill the other columns
        // of a row that exists.
        lista->InsertItem(fila, U(textos[0]));
        for (int k = 1; k < static_cast<int>(textos.size()); ++k) lista->SetItem(fila, k, U(textos[k]));
        ++fila;
      }
  }
  // Every text whole: each column as wide as its widest cell or its heading, the list as wide as its
  // columns, with room for ten rows beside the heading.
  int ancho = 0;
  for (int k = 0; k < lista->GetColumnCount(); ++k) {
    lista->SetColumnWidth(k, wxLIST_AUTOSIZE);
    // Read before the next call overwrites it with the heading's width. Cells of 120 and a heading
    // of 90 end as 128.
    const int celdas = lista->GetColumnWidth(k);
    lista->SetColumnWidth(k, wxLIST_AUTOSIZE_USEHEADER);
    lista->SetColumnWidth(k, std::max(celdas, lista->GetColumnWidth(k)) + 8);
    ancho += lista->GetColumnWidth(k);
  }
  // Eleven lines are the ten rows plus the heading: with a character height of 16, 11 × 24 = 264
  // pixels. The scroll bar's width is added so that a vertical bar does not cover part of the
  // columns.
  lista->SetMinSize(wxSize(ancho + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 4, 11 * (GetCharHeight() + 8)));
  auto* caja = new wxBoxSizer(wxVERTICAL);
  caja->Add(staticTextTitulo, 0, wxEXPAND | wxALL, 10);
  caja->Add(lista, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // The trade-off: every rated combination, the frontier, the bands and the offered levels.
  if (const auto dibujados = puntos(proyecto)) {
    grafica = new wxStaticBitmap(this, wxID_ANY,
                                 miWx::mapaDe(escenarios::figuraConjuntos(*dibujados, escenarios::kAnchoGraficaPx, escenarios::kAltoGraficaPx)),
                                 wxDefaultPosition, wxDefaultSize, 0, "grafica");
    caja->Add(grafica, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  }
  SetSizer(caja);
}

WizardConjuntos::WizardConjuntos(wxWindow* parent, const Proyecto& proyecto)
    : miWx::AsistenteBase(parent, {.PanelCuerpo = [&proyecto](wxWindow* p) { return new PanelConjuntos(p, proyecto); },
                                   .title = _C("Conjuntos de medidas de mejora"),
                                   .size = wxSize(1140, 900)}) {
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  for (wxWindow* b :
       {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonVerConjuntos),
        static_cast<wxWindow*>(barra.buttonCambiarCriterios), static_cast<wxWindow*>(barra.buttonGuardarCriterios)}) {
    b->Hide();
    b->Disable();
  }
  // As wide as the list needs, within the display.
  wxSize tamano = GetBestSize();
  // Growing comes before shrinking, so the display's limit wins: a best size of 1300 × 700, a
  // current one of 1140 × 900 and a display of 1280 × 1024 give 1280 × 900.
  tamano.IncTo(GetSize());
  tamano.DecTo(wxGetDisplaySize());
  SetSize(tamano);
  Layout();
}

PanelConjuntos& WizardConjuntos::panel() const { return dynamic_cast<PanelConjuntos&>(*panelCuerpo); }

}  // namespace externos
