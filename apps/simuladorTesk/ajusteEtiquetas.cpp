/*
 * Walks a window tree and reports the labels whose text needs more room than their control gives.
 * recorrer descends the tree, comprobar picks the checks by the control's run-time class, and each
 * check measures the text in the control's font and hands the verdict to a shared Informe, which
 * writes the failures and counts them. Sizes are read as they stand, so the windows must be
 * created and laid out before the call.
 */
#include "ajusteEtiquetas.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <algorithm>

#include "sustitutoMiWx/UltimateListCtrl.h"

namespace simulador {
namespace {

// Room a report list's header and a notebook tab take around their text in GTK's default theme. A
// push button given less than its natural size draws its label to its edges, so a label must only be
// no wider than the button.
constexpr int kRellenoCabeceraLista = 12;
constexpr int kRellenoPestana = 24;

// Measures line by line: the width is that of the widest line and the height that of all of them,
// so wrapped labels are judged whole.
wxSize medida(wxWindow* ventana, const wxFont& fuente, const wxString& texto) {
  wxClientDC dc(ventana);
  dc.SetFont(fuente);
  return dc.GetMultiLineTextExtent(texto);
}

// Collects the verdicts of one walk. It keeps references to the name and the stream, so both must
// outlive it.
class Informe {
public:
  Informe(const std::string& nombre, std::ostream& os) : nombre_(nombre), os_(os) {}

  // Silent when the label fits; otherwise writes one line with the needed size, the size given and
  // the position in the parent.
  void comprobar(bool cabe, const char* que, const wxString& texto, const wxSize& necesita, const wxRect& sitio,
                 const wxSize& padre) {
    if (cabe) return;
    os_ << nombre_ << ": " << que << " «" << texto.utf8_string() << "» no cabe (" << necesita.x << "x" << necesita.y
        << " en " << sitio.width << "x" << sitio.height << " en (" << sitio.x << "," << sitio.y << ") de " << padre.x
        << "x" << padre.y << ")\n";
    ++fallos;
  }

  int fallos = 0;

private:
  const std::string& nombre_;
  std::ostream& os_;
};

// GetRight and GetBottom name the last pixel inside, hence the strict comparison: x 0 and width
// 100 end at 99 and just fit a parent 100 wide.
bool dentro(const wxRect& r, const wxSize& padre) {
  return r.x >= 0 && r.y >= 0 && r.GetRight() < padre.x && r.GetBottom() < padre.y;
}

void textoFijo(wxStaticText& t, Informe& informe) {
  const wxSize necesita = medida(&t, t.GetFont(), t.GetLabel());
  const wxRect rect = t.GetRect();
  const wxSize padre = t.GetParent()->GetClientSize();
  informe.comprobar(necesita.x <= rect.width && necesita.y <= rect.height && dentro(rect, padre), "el texto",
                    t.GetLabel(), necesita, rect, padre);
}

void cabecerasLista(externos::UltimateListCtrl& l, Informe& informe) {
  const wxSize cliente = l.GetClientSize();
  for (int c = 0; c < l.GetColumnCount(); ++c) {
    const wxString texto = l.GetColumn(c).GetText();
    if (texto.empty()) continue;
    const wxSize necesita = medida(&l, l.fuenteCabecera(c), texto);
    // This list gives the rectangle left for the text itself, so no padding is added, unlike in
    // the overload below.
    const wxRect sitio = l.rectanguloTextoCabecera(c);
    informe.comprobar(necesita.x <= sitio.width && necesita.y <= sitio.height && sitio.GetRight() < cliente.x,
                      "la cabecera", texto, necesita, sitio, cliente);
  }
}

void cabecerasLista(wxListCtrl& l, Informe& informe) {
  const wxSize cliente = l.GetClientSize();
  // Header positions are built by adding up the column widths: columns of 100 and 150 put the
  // second at 100 to 249, which needs a client width of at least 250.
  int x = 0;
  for (int c = 0; c < l.GetColumnCount(); ++c) {
    wxListItem columna;
    // The mask tells GetColumn which fields to fill, so it has to be set first.
    columna.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    l.GetColumn(c, columna);
    const wxSize necesita = medida(&l, l.GetFont(), columna.GetText()) + wxSize(kRellenoCabeceraLista, 0);
    // The height is set to what the text needs, so only the width can fail.
    const wxRect sitio(x, 0, l.GetColumnWidth(c), necesita.y);
    informe.comprobar(necesita.x <= sitio.width && sitio.GetRight() < cliente.x, "la cabecera", columna.GetText(),
                      necesita, sitio, cliente);
    x += sitio.width;
  }
}

void boton(wxButton& b, Informe& informe) {
  if (b.GetLabel().empty()) return;
  const wxSize necesita = medida(&b, b.GetFont(), b.GetLabel());
  const wxRect rect = b.GetRect();
  const wxSize padre = b.GetParent()->GetClientSize();
  informe.comprobar(necesita.x <= rect.width && necesita.y <= rect.height && dentro(rect, padre), "el botón",
                    b.GetLabel(), necesita, rect, padre);
}

void pestanas(wxNotebook& nb, Informe& informe) {
  wxString todas;
  int ancho = 0, alto = 0;
  for (std::size_t i = 0; i < nb.GetPageCount(); ++i) {
    const wxSize t = medida(&nb, nb.GetFont(), nb.GetPageText(i));
    // Tabs stand side by side, so their widths add up: texts of 50 and 70 need 50 + 24 + 70 + 24 =
    // 168. The height only serves the message.
    ancho += t.x + kRellenoPestana;
    alto = std::max(alto, t.y);
    todas += (i ? " | " : "") + nb.GetPageText(i);
  }
  const wxRect rect = nb.GetRect();
  informe.comprobar(ancho <= rect.width, "las pestañas", todas, wxSize(ancho, alto), rect,
                    nb.GetParent()->GetClientSize());
}

// A scrolling page must not need a horizontal scroll bar: what lies right of its window is cut.
void paginaDesplazable(wxWindow& w, Informe& informe) {
  const wxSize virtual_ = w.GetVirtualSize();
  const wxSize cliente = w.GetClientSize();
  informe.comprobar(virtual_.x <= cliente.x, "la página", w.GetName(), virtual_, wxRect(wxPoint(0, 0), cliente),
                    w.GetParent()->GetClientSize());
}

// The labels of one window shown.
void comprobar(wxWindow* w, Informe& informe) {
  // The tests are not exclusive, as a window may be both scrollable and one of the other kinds.
  // wxScrollHelper is not derived from wxWindow, so the cast goes across to another base of the
  // same object.
  if (dynamic_cast<wxScrollHelper*>(w)) paginaDesplazable(*w, informe);
  if (auto* t = dynamic_cast<wxStaticText*>(w)) textoFijo(*t, informe);
  if (auto* l = dynamic_cast<externos::UltimateListCtrl*>(w)) cabecerasLista(*l, informe);
  // Only the report view has column headers.
  if (auto* l = dynamic_cast<wxListCtrl*>(w); l && l->InReportView()) cabecerasLista(*l, informe);
  // A picture button's text is in its picture.
  if (auto* b = dynamic_cast<wxButton*>(w); b && !dynamic_cast<wxBitmapButton*>(w)) boton(*b, informe);
  if (auto* nb = dynamic_cast<wxNotebook*>(w)) pestanas(*nb, informe);
}

// Every window below `ventana`, hidden ones' children too (a notebook's other pages).
void recorrer(wxWindow* ventana, Informe& informe) {
  for (wxWindow* hijo : ventana->GetChildren()) {
    if (hijo->IsTopLevel()) continue;
    // IsShown tells the window's own state, not its ancestors', so labels on an unselected
    // notebook page are still checked although the page itself is hidden.
    if (hijo->IsShown()) comprobar(hijo, informe);
    recorrer(hijo, informe);
  }
}

}  // namespace

// The given window itself is not checked, only what lies below it. Zero means that no label
// failed.
int etiquetasQueNoCaben(wxWindow* ventana, const std::string& nombre, std::ostream& os) {
  Informe informe(nombre, os);
  recorrer(ventana, informe);
  return informe.fallos;
}

}  // namespace simulador
