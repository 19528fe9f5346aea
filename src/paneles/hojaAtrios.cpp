/*
 * Builds the page where the user marks which of the project's façades face a courtyard. The
 * constructor makes the title, the list with its rows and then the sizers. A click goes through
 * OnCheckBox, which writes the mark into the façade, has the project hand out its criteria lists
 * again and refills the rows. Each fill and each click queries the façades afresh, and a box's
 * name holds its façade's position in that query, so the two queries must give the same order.
 */
#include "paneles/hojaAtrios.h"

#include <iostream>
#include <typeinfo>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "paneles/columnasLista.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using comun::Valor;
using namespace externos;

// A failure while U is read, checked or formatted is logged and ends at the last return, so the
// list still gets a text for that row. That second reading lies outside the try, so an exception
// thrown there reaches the caller.
std::string textoU(interfazTesk::Cerramiento& cerramiento) {
  try {
    const Valor u = cerramiento.U();
    // Thrown for the handler just below: the log keeps the odd value and the final return shows it
    // as plain text.
    if (!u.esEnteroOFlotante()) throw comun::ErrorComplemento("U no es un número: " + u.str());
    return comun::formato::paraMostrar(comun::formato::redondear(u.numero(), 2), 2);
  } catch (const std::exception& e) {
    // Information record on the standard log.
    std::clog << "Exception: " << e.what() << std::endl;
  }
  return cerramiento.U().str();
}

wxWindowID HojaAtrios::wxID_PANEL2STATICTEXTTITULO() {
  static const wxWindowID id = wxWindow::NewControlId();
  return id;
}

HojaAtrios::HojaAtrios(wxWindow* parent_, externos::Proyecto& proyecto_)
    : miWx::LienzoBase(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      parent(parent_),
      proyecto(proyecto_) {
  Centre();
  _init_ctrls(parent_);
}

// A position in this vector is what a check box carries as its name, so both the fill and the
// click handler have to take their façades from here.
std::vector<std::shared_ptr<Fachada>> HojaAtrios::fachadas() const {
  return Fachada::objects().filter<Fachada>({{"proyecto", Valor(proyecto.shared_from_this())}});
}

// Asks for the project's enclosures, not for fachadas(), so a list can be created and still end up
// with no rows.
bool HojaAtrios::hayCerramientos() const { return !proyecto.cerramientos().empty(); }

void HojaAtrios::_init_ctrls(wxWindow*) {
  staticTextTitulo = new MiStaticText(this, wxID_PANEL2STATICTEXTTITULO(),
                                      U(_C("Seleccione las fachadas que pertenecen a patios de luces")),
                                      wxPoint(0, 15), wxSize(600, 21), 0, "staticTextTitulo");
  staticTextTitulo->SetFormatoTextoTitulo();
  // Without enclosures list_ctrl stays null, and the page shows its title alone.
  if (hayCerramientos()) {
    list_ctrl = new UltimateListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(580, 180),
                                     ULC_REPORT | ULC_HAS_VARIABLE_ROW_HEIGHT | ULC_HRULES | ULC_BORDER_SELECT);
    list_ctrl->SetForegroundColour(wxColour("grey"));
    // The columns come before the rows, which address them by position: 0 the check box, 1 the
    // name, 2 the U value, 3 the orientation.
    insertarColumnas(*list_ctrl, {{wxString(), 30, true},
                                  {U(_C("Fachadas exteriores")), 300},
                                  {U(_C("U cerramientos\n(W/(m²·K))")), 150, true},
                                  {U(_C("Orientación")), 100, true}});
    onCargarListadoCerramientos();
    repintar(*list_ctrl);
  }
  // Comes last because the grid takes the title and the list, which must exist by then.
  _init_sizers();
}

void HojaAtrios::_init_sizers() {
  dategraphSizer = new wxBoxSizer(wxVERTICAL);
  gridBagSizer3 = new wxGridBagSizer(10, 10);
  _init_coll_boxSizer1_Items(dategraphSizer);
  _init_coll_gridBagSizer3_Items(gridBagSizer3);
  // The page takes ownership of the vertical sizer and, through it, of the grid nested inside.
  SetSizer(dategraphSizer);
}

void HojaAtrios::_init_coll_boxSizer1_Items(wxBoxSizer* p) { p->Add(gridBagSizer3, 0, wxEXPAND | wxTOP | wxLEFT, 20); }

void HojaAtrios::_init_coll_gridBagSizer3_Items(wxGridBagSizer* p) {
  p->Add(staticTextTitulo, wxGBPosition(0, 0), wxGBSpan(1, 1), 0, 10);
  if (hayCerramientos() && list_ctrl) p->Add(list_ctrl, wxGBPosition(1, 0), wxGBSpan(1, 1), 0, 0);
}

// Needs list_ctrl to exist, which holds for both callers: _init_ctrls has just made it, and
// OnCheckBox runs from a box inside it.
void HojaAtrios::onCargarListadoCerramientos() {
  const wxFont negrita = fuenteLista(wxFONTWEIGHT_BOLD);
  list_ctrl->DeleteAllItems();
  const auto fachadas = this->fachadas();
  const std::size_t n = fachadas.size();
  for (std::size_t i = 0; i < n; ++i) {
    Fachada& f = *fachadas[i];
    // A skipped façade still uses up its index. If the second of three is of a derived class, the
    // rows are 0 and 1 but their boxes are named "0" and "2".
    if (typeid(f) != typeid(Fachada)) continue;
    if (!f.cerramientoInterfazTesk)
      throw comun::ErrorComplemento("La fachada «" + f.nombre.str() + "» no tiene cerramiento del proyecto de interfaz");
    const std::string u = textoU(*f.cerramientoInterfazTesk);
    const bool esPatio = f.esPatio.verdad();
    if (esPatio) {
      // The criterion is looked up by its name in the session's language, so the stored parametro
      // has to be in that same language. As this runs on each fill, it takes effect when the page
      // opens as well as after a click.
      const auto criterio = CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C("Aislamiento patios"))}});
      if (!criterio) throw comun::ErrorComplemento("No hay criterio de mejora «" + _C("Aislamiento patios") + "»");
      criterio->sePuedeMejorar = Valor(true);
    }
    const long fila = list_ctrl->InsertStringItem(list_ctrl->GetItemCount(), wxString());
    // Made while the row is in sight, showing the façade's mark as it is then.
    list_ctrl->SetItemWindows(fila, {0}, [this, i, fachada = fachadas[i]](UltimateListCtrl& lista) {
      auto* casilla = new MiCheckBox(&lista, std::to_string(i));
      casilla->SetValue(fachada->esPatio.verdad());
      enlazarCelda(*casilla, wxEVT_CHECKBOX, this, &HojaAtrios::OnCheckBox);
      return std::vector<wxWindow*>{casilla};
    });
    list_ctrl->SetStringItem(fila, 1, U(f.nombre.str()));
    list_ctrl->SetStringItem(fila, 2, U(u));
    list_ctrl->SetStringItem(fila, 3, orientacionMostrada(f.cerramientoInterfazTesk->orientacion.str()));
    if (esPatio) {
      UltimateListItem item = list_ctrl->GetItem(fila, 1);
      // The mask names what the item changes, font and colours, so the name written above is kept.
      item.SetMask(ULC_MASK_FONTCOLOUR | ULC_MASK_FONT | ULC_MASK_BACKCOLOUR);
      item.SetFont(negrita);
      item.SetBackgroundColour(wxColour("White"));
      list_ctrl->SetItem(item);
    }
  }
  list_ctrl->DoLayout();
}

void HojaAtrios::OnCheckBox(wxCommandEvent& event) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  // The name leads back to the façade, not to the row: box "2" marks the third façade of the query
  // even when it sits in the second row. at() throws if the query has become shorter.
  const std::size_t posicion = std::stoul(casilla->GetName().ToStdString());
  fachadas().at(posicion)->esPatio = Valor(casilla->IsChecked());
  // The façade and courtyard criteria follow the mark at once: the set-up panel's commands give the
  // criteria their lists again only while the certifier has changed none, so after such a change a
  // mark would not reach the generation. The lists hold the elements themselves, so nothing is lost.
  proyecto.asignarListadosCriterios();
  // Runs after the mark is stored, because bold type and the courtyard criterion both depend on
  // it.
  onCargarListadoCerramientos();
}

}  // namespace paneles
