/*
 * Lists the project's floor-edge thermal bridges and lets the user mark those that lie on a
 * balcony. Every bridge gets a row in the order of puentesTermicos(), and its box is named after
 * that position, which OnCheckBoxPt uses to find the bridge again. Unmarking changes the bridge
 * and refills the list at once, while marking hands the bridge to a dialog that asks for the
 * length.
 */
#include "paneles/hojaMiradores.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "paneles/columnasLista.h"
#include "paneles/cuadroMedidaLineal.h"
#include "paneles/textosWx.h"

namespace paneles {

using comun::Valor;
using namespace externos;

namespace {

// A length or a transmittance as the list shows it: 12 → "12.0", 0.70 → "0.7".
// As the reader writes it, so that what the list shows reads back typed as the same number.
wxString textoNumero(const Valor& v) { return U(comun::formato::exactoParaMostrar(v.numero())); }

}  // namespace

// The controls are made here and not in the base constructor because _init_ctrls ends in
// _init_sizers, whose virtual call must reach this class's override.
HojaMiradores::HojaMiradores(wxWindow* parent_, externos::Proyecto& proyecto_) : HojaLista(parent_), proyecto(proyecto_) {
  _init_ctrls(parent_);
}

bool HojaMiradores::hayPuentes() const { return !proyecto.puentesTermicos().empty(); }

void HojaMiradores::_init_coll_gridBagSizer4_Items(wxGridBagSizer* p) {
  p->Add(staticTextTituloPt, wxGBPosition(0, 0), wxGBSpan(1, 1), 0, 10);
  // The pointer is tested as well, since the list is made only when there are bridges and the grid
  // must not be given a null window.
  if (hayPuentes() && list_ctrlPt) p->Add(list_ctrlPt, wxGBPosition(1, 0), wxGBSpan(1, 1), 0, 0);
}

void HojaMiradores::_init_ctrls(wxWindow*) {
  crearTitulo(T("Seleccione los puentes térmicos de forjado que pertenecen a balcones"), 650);
  if (hayPuentes()) {
    list_ctrlPt = new UltimateListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(580, 180),
                                       ULC_REPORT | ULC_HAS_VARIABLE_ROW_HEIGHT | ULC_ALIGN_LEFT | ULC_HRULES |
                                           ULC_BORDER_SELECT | ULC_FORMAT_CENTER);
    list_ctrlPt->SetForegroundColour(wxColour("grey"));
    // The fill addresses these columns by position, so they have to be in place before
    // onCargarListadoPuentesTermicos runs and keep this order.
    insertarColumnas(*list_ctrlPt, {{wxString(), 30, true},
                                    {T("Puentes térmicos de frente de forjado"), 350},
                                    {T("Transmitancia\ntérmica lineal\n(W/(m·K))"), 120, true},
                                    {T("Longitud\n(m)"), 80, true}});
    onCargarListadoPuentesTermicos();
    repintar(*list_ctrlPt);
  }
  _init_sizers();
}

void HojaMiradores::onCargarListadoPuentesTermicos() {
  const wxFont negrita = fuenteLista(wxFONTWEIGHT_BOLD);
  list_ctrlPt->DeleteAllItems();
  // The ids belong to boxes of the rows just deleted. Kept, they would map windows of an earlier
  // fill to rows of the new one.
  checkboxesPt.clear();
  rellenarCongelada(*list_ctrlPt, [&] {
    const auto puentes = proyecto.puentesTermicos();
    const std::size_t n = puentes.size();
    for (std::size_t i = 0; i < n; ++i) {
      const PuenteTermico& pt = *puentes[i];
      const long fila = list_ctrlPt->InsertStringItem(static_cast<long>(i), wxString());
      // Made while the row is in sight, showing the bridge's mark as it is then.
      list_ctrlPt->SetItemWindows(fila, {0}, [this, i, fila, puente = puentes[i]](UltimateListCtrl& lista) {
        auto* casilla = new MiCheckBox(&lista, std::to_string(i));
        casilla->SetValue(puente->esBalcon == Valor(true));
        checkboxesPt[casilla->GetId()] = fila;
        enlazarCelda(*casilla, wxEVT_CHECKBOX, this, &HojaMiradores::OnCheckBoxPt);
        return std::vector<wxWindow*>{casilla};
      });
      list_ctrlPt->SetStringItem(fila, 1, U(pt.nombre.texto()));
      if (!pt.puenteTermicoInterfazTesk)
        throw comun::ErrorComplemento("El puente térmico «" + pt.nombre.texto() + "» no tiene puente del proyecto de interfaz");
      list_ctrlPt->SetStringItem(fila, 2, textoNumero(pt.puenteTermicoInterfazTesk->transmitanciaTermicaLineal));
      // The balcony length is shown only for a marked bridge that has one. With longitud 12 and
      // longitudBalcon 4, a marked bridge shows "4.0" and an unmarked one "12.0".
      const bool conBalcon = pt.esBalcon == Valor(true) && !pt.longitudBalcon.esNada();
      list_ctrlPt->SetStringItem(fila, 3, textoNumero(conBalcon ? pt.longitudBalcon : pt.longitud));
      // Bold marks a length that differs from the initial one, whatever the balcony mark says: 8
      // against an initial 12 is bold, 12 against 12 stays plain.
      if (!(pt.longitud == pt.longitudInicial)) {
        UltimateListItem item = list_ctrlPt->GetItem(static_cast<long>(i), 1);
        item.SetMask(ULC_MASK_FONTCOLOUR | ULC_MASK_FONT | ULC_MASK_BACKCOLOUR);
        item.SetFont(negrita);
        item.SetBackgroundColour(wxColour("White"));
        list_ctrlPt->SetItem(item);
      }
    }
  });
}

void HojaMiradores::OnCheckBoxPt(wxCommandEvent& event) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  const std::size_t posicion = std::stoul(casilla->GetName().ToStdString());
  const auto puentes = proyecto.puentesTermicos();
  const auto& pt = puentes.at(posicion);
  if (casilla->IsChecked()) {  // marked when its length is accepted
    // Show does not wait for an answer, so this handler ends before any length is known. It writes
    // nothing to the bridge and skips the refill below.
    auto* cuadro = new CuadroMedidaLineal(this, pt);
    cuadro->Show();
    cuadro->MakeModal(true);
    return;
  }
  (void)pt->asignarBalcon(false, std::nullopt);  // no length given: nothing to refuse
  // The length column and the bold type depend on what asignarBalcon has just changed, so the rows
  // are built again after it.
  onCargarListadoPuentesTermicos();
}

}  // namespace paneles
