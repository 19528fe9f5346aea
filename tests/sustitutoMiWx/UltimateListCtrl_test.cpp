// The report list with windows in cells, and its editable form, on a real display.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/scrolbar.h>
#include <wx/uiaction.h>
#include <wx/valtext.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "sustitutoMiWx/UltimateListCtrl.h"
#include "miWx/ayudaGrafica.h"

namespace externos {
namespace {

using miWx::pruebas::MarcoPrueba;
using miWx::pruebas::procesarEventos;

constexpr long estiloPaginas = ULC_REPORT | ULC_HAS_VARIABLE_ROW_HEIGHT | ULC_HRULES | ULC_BORDER_SELECT;

UltimateListItem cabecera(const wxString& texto, const wxFont& fuente) {
  UltimateListItem item;
  item.SetFormat(LIST_FORMAT_LEFT);
  item.SetMask(LIST_MASK_TEXT | LIST_MASK_IMAGE | LIST_MASK_FORMAT | ULC_MASK_FONT);
  item.SetImage({});
  item.SetText(texto);
  item.SetFont(fuente);
  return item;
}

// Four columns, as the pages build them.
template <class Lista>
Lista* lista(wxWindow* padre, long estilo = estiloPaginas, int alto = 180) {
  auto* l = new Lista(padre, wxID_ANY, wxDefaultPosition, wxSize(580, alto), estilo);
  const wxFont negrita(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  const wxString textos[] = {"", "Nombre", "Dos\nlineas", "Tres\nlineas\naqui"};
  const int anchos[] = {30, 350, 120, 80};
  for (int c = 0; c < 4; ++c) {
    UltimateListItem item = cabecera(textos[c], negrita);
    if (c != 1) item.SetAlign(ULC_FORMAT_CENTRE);
    l->InsertColumnInfo(c, item);
    l->SetColumnWidth(c, anchos[c]);
  }
  return l;
}

TEST(UltimateListCtrl, ColumnasCabecerasDeVariasLineasYAlineacion) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  ASSERT_EQ(l->GetColumnCount(), 4);
  const int anchos[] = {30, 350, 120, 80};
  const int formatos[] = {LIST_FORMAT_CENTRE, LIST_FORMAT_LEFT, LIST_FORMAT_CENTRE, LIST_FORMAT_CENTRE};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(l->GetColumnWidth(c), anchos[c]) << c;
    EXPECT_EQ(l->GetColumn(c).GetFormat(), formatos[c]) << c;
    EXPECT_EQ(l->GetColumn(c).GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << c;
  }
  // The header holds the three lines of column 3.
  wxClientDC dc(l);
  dc.SetFont(l->GetColumn(3).GetFont());
  EXPECT_GE(l->alturaCabecera(), dc.GetMultiLineTextExtent("Tres\nlineas\naqui").y);
  EXPECT_GT(l->alturaCabecera(), 2 * dc.GetCharHeight());
  EXPECT_THROW(l->SetColumnWidth(4, 10), std::out_of_range);
  EXPECT_THROW(l->GetColumn(-1), std::out_of_range);
}

TEST(UltimateListCtrl, FilasTextosYPosiciones) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  EXPECT_EQ(l->InsertStringItem(5, "b"), 0);   // past the end: appended
  EXPECT_EQ(l->InsertStringItem(1, "c"), 1);
  EXPECT_EQ(l->InsertStringItem(0, "a"), 0);   // in front: the others move down
  l->SetStringItem(1, 2, "0.7");
  EXPECT_EQ(l->GetItemText(0), "a");
  EXPECT_EQ(l->GetItemText(1), "b");
  EXPECT_EQ(l->GetItemText(1, 2), "0.7");
  EXPECT_EQ(l->GetItemText(2), "c");
  EXPECT_THROW(l->SetStringItem(3, 0, "x"), std::out_of_range);
  EXPECT_THROW(l->SetStringItem(0, 4, "x"), std::out_of_range);
  EXPECT_THROW(l->GetItem(-1, 0), std::out_of_range);
}

TEST(UltimateListCtrl, ElItemSoloAplicaLoQueNombraSuMascara) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  l->InsertStringItem(0, "");
  l->SetStringItem(0, 1, "puente");
  const wxFont negrita(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  struct Caso {
    long mascara;
    bool texto, fuente, colorTexto, fondo;
  };
  const Caso casos[] = {
      {0, false, false, false, false},
      {LIST_MASK_TEXT, true, false, false, false},
      {ULC_MASK_FONT, false, true, false, false},
      {ULC_MASK_FONTCOLOUR, false, false, true, false},
      {ULC_MASK_BACKCOLOUR, false, false, false, true},
      {ULC_MASK_FONTCOLOUR | ULC_MASK_FONT | ULC_MASK_BACKCOLOUR, false, true, true, true},
  };
  for (const auto& c : casos) {
    l->DeleteAllItems();
    l->InsertStringItem(0, "");
    l->SetStringItem(0, 1, "puente");
    UltimateListItem item = l->GetItem(0, 1);
    EXPECT_FALSE(item.GetFont().IsOk());
    item.SetMask(c.mascara);
    item.SetText("otro");
    item.SetFont(negrita);
    item.SetTextColour(*wxRED);
    item.SetBackgroundColour(*wxWHITE);
    l->SetItem(item);
    const UltimateListItem leido = l->GetItem(0, 1);
    EXPECT_EQ(leido.GetText(), c.texto ? "otro" : "puente") << c.mascara;
    EXPECT_EQ(leido.GetFont().IsOk(), c.fuente) << c.mascara;
    EXPECT_EQ(leido.GetTextColour().IsOk(), c.colorTexto) << c.mascara;
    EXPECT_EQ(leido.GetBackgroundColour().IsOk(), c.fondo) << c.mascara;
    EXPECT_EQ(l->GetItem(0, 2).GetFont().IsOk(), false) << "other cells keep the list's look";
  }
}

TEST(UltimateListCtrl, EstadoSeleccionYHabilitacion) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  for (int i = 0; i < 3; ++i) l->InsertStringItem(i, "");
  l->Select(1);
  EXPECT_EQ(l->GetFirstSelected(), 1);
  EXPECT_EQ(l->GetItemState(1, ULC_STATE_SELECTED), ULC_STATE_SELECTED);
  EXPECT_EQ(l->GetItemState(0, ULC_STATE_SELECTED), 0);
  l->InsertStringItem(0, "");  // the selected row moves with its contents
  EXPECT_EQ(l->GetFirstSelected(), 2);

  UltimateListItem item = l->GetItem(0, 2);
  item.SetMask(ULC_MASK_ENABLE);
  item.SetState(ULC_STATE_DISABLED);
  l->SetItem(item);
  EXPECT_FALSE(l->celdaHabilitada(0, 2));
  EXPECT_TRUE(l->celdaHabilitada(0, 1));
  EXPECT_EQ(l->GetFirstSelected(), 2) << "the enable mask leaves the selection alone";
  l->Disable();
  EXPECT_FALSE(l->celdaHabilitada(0, 1));
  // A click selects the row under the pointer and tells it.
  l->Enable();
  std::optional<long> avisada;
  l->Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& e) { avisada = e.GetIndex(); });
  l->DoLayout();
  wxMouseEvent clic(wxEVT_LEFT_DOWN);
  clic.SetPosition(l->rectanguloCelda(3, 1).GetPosition() + wxPoint(5, 3));
  clic.SetEventObject(l);
  l->GetEventHandler()->ProcessEvent(clic);
  EXPECT_EQ(l->GetFirstSelected(), 3);
  EXPECT_EQ(avisada, 3);
}

TEST(UltimateListCtrl, AlturaDeFilasVariableOComun) {
  MarcoPrueba marco;
  for (const bool variable : {true, false}) {
    auto* l = lista<UltimateListCtrl>(marco.get(), variable ? estiloPaginas : ULC_REPORT | ULC_HRULES);
    l->InsertStringItem(0, "");
    l->SetStringItem(0, 1, "una");
    l->InsertStringItem(1, "");
    l->SetStringItem(1, 1, "tres\nlineas\nde texto");
    l->DoLayout();
    if (variable)
      EXPECT_GT(l->alturaFila(1), l->alturaFila(0));
    else
      EXPECT_EQ(l->alturaFila(1), l->alturaFila(0));
    EXPECT_EQ(l->rectanguloCelda(1, 2).y, l->rectanguloCelda(0, 2).GetBottom() + 1);
    EXPECT_EQ(l->rectanguloCelda(0, 0).y, l->alturaCabecera());
    l->Destroy();
  }
}

TEST(UltimateListCtrl, VentanasEnCeldasSeColocanYSeOcultanFueraDeVista) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  std::vector<MiCheckBox*> casillas;
  for (int i = 0; i < 30; ++i) {
    auto* c = new MiCheckBox(l, std::to_string(i));
    l->SetItemWindow(l->InsertStringItem(i, ""), 0, c);
    l->SetStringItem(i, 1, "fila " + std::to_string(i));
    casillas.push_back(c);
  }
  l->DoLayout();
  procesarEventos();
  const wxRect celda = l->rectanguloCelda(0, 0);
  EXPECT_TRUE(celda.Contains(casillas[0]->GetRect()));
  EXPECT_NEAR(casillas[0]->GetRect().GetX() + casillas[0]->GetRect().GetWidth() / 2.0, celda.x + celda.width / 2.0, 1.0)
      << "centred column";
  EXPECT_TRUE(casillas[0]->IsShown());
  EXPECT_FALSE(casillas[29]->IsShown()) << "below the 180-pixel list";
  EXPECT_EQ(l->GetSize(), wxSize(580, 180)) << "the height does not follow the rows";
  EXPECT_EQ(l->GetItemWindow(3, 0), casillas[3]);
  EXPECT_EQ(l->GetItemWindow(3, 1), nullptr);
  auto* ajena = new MiCheckBox(marco.get());
  EXPECT_THROW(l->SetItemWindow(0, 1, ajena), std::invalid_argument) << "a window of another parent";
}

// However the rows are scrolled (a drag anywhere, the arrows, the wheel), the first row in view starts
// at the header, and every row in view shows its window: none lies half under the header without it.
TEST(UltimateListCtrl, SeDesplazaPorFilasEnterasYCadaFilaALaVistaMuestraSuVentana) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  std::vector<MiCheckBox*> casillas;
  for (int i = 0; i < 12; ++i) {
    auto* c = new MiCheckBox(l, std::to_string(i));
    l->SetItemWindow(l->InsertStringItem(i, ""), 0, c);
    l->SetStringItem(i, 1, i % 3 ? "fila" : "fila\nde dos líneas");
    casillas.push_back(c);
  }
  l->DoLayout();
  procesarEventos();
  wxScrollBar* barra = nullptr;
  for (wxWindow* w : l->GetChildren())
    if (auto* b = dynamic_cast<wxScrollBar*>(w)) barra = b;
  ASSERT_TRUE(barra && barra->IsShown());
  const auto comprobar = [&](const std::string& como) {
    const int cabecera = l->alturaCabecera(), alto = l->GetClientSize().y;
    bool primeraVista = false;
    for (long r = 0; r < l->GetItemCount(); ++r) {
      const wxRect fila = l->rectanguloCelda(r, 0);
      const bool aLaVista = fila.GetBottom() >= cabecera && fila.y < alto;
      if (aLaVista && !primeraVista) {
        EXPECT_EQ(fila.y, cabecera) << como << ": row " << r << " starts under the header";
        primeraVista = true;
      }
      EXPECT_EQ(casillas[r]->IsShown(), aLaVista) << como << ": row " << r;
    }
  };
  const auto desplazar = [&](wxEventType tipo, int posicion) {
    wxScrollEvent e(tipo, barra->GetId(), posicion, wxVERTICAL);
    e.SetEventObject(barra);
    barra->GetEventHandler()->ProcessEvent(e);
  };
  for (int y = 0; y <= barra->GetRange(); y += 7) {
    desplazar(wxEVT_SCROLL_THUMBTRACK, y);
    comprobar("drag to " + std::to_string(y));
  }
  desplazar(wxEVT_SCROLL_THUMBTRACK, 0);
  int pasos = 0;
  for (int anterior = -1; barra->GetThumbPosition() != anterior && pasos < 20; ++pasos) {
    anterior = barra->GetThumbPosition();
    desplazar(wxEVT_SCROLL_LINEDOWN, anterior + 1);
    comprobar("arrow " + std::to_string(pasos));
  }
  EXPECT_GT(pasos, 2) << "the arrows move a row at a time";
  EXPECT_TRUE(casillas.back()->IsShown()) << "the last row comes into view";
  wxMouseEvent rueda(wxEVT_MOUSEWHEEL);
  rueda.m_wheelRotation = 120;
  rueda.m_wheelDelta = 120;
  l->GetEventHandler()->ProcessEvent(rueda);
  comprobar("wheel up");
  EXPECT_LT(barra->GetThumbPosition(), barra->GetRange() - barra->GetThumbSize());

  // A last row taller than the body: the last view starts with it.
  l->SetStringItem(11, 1, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14");
  l->DoLayout();
  desplazar(wxEVT_SCROLL_THUMBTRACK, barra->GetRange());
  comprobar("tall last row");
  EXPECT_EQ(l->rectanguloCelda(11, 0).y, l->alturaCabecera());
}

int casillasVivas(wxWindow* lista) {
  int n = 0;
  for (wxWindow* w : lista->GetChildren())
    if (dynamic_cast<MiCheckBox*>(w)) ++n;
  return n;
}

// Rows whose windows a factory makes: whatever the number of rows, the list holds the windows of the
// rows in sight only (made as they come into sight, destroyed as they leave it), and each shows the
// state kept outside the list, also after it was changed, scrolled away and back.
TEST(UltimateListCtrl, LasVentanasDeFabricaSonSoloLasDeLasFilasALaVista) {
  std::optional<long> hechasConPocas;
  for (const long filas : {30L, 300L, 3000L}) {
    MarcoPrueba marco;
    auto* l = lista<UltimateListCtrl>(marco.get());
    std::vector<char> marcas(filas, 0);
    marcas[filas / 2] = 1;
    long hechas = 0;
    l->Freeze();
    for (long i = 0; i < filas; ++i) {
      l->SetStringItem(l->InsertStringItem(i, ""), 1, "fila " + std::to_string(i));
      l->SetItemWindows(i, {0, 2}, [&, i](UltimateListCtrl& lista) {
        ++hechas;
        auto* c = new MiCheckBox(&lista, std::to_string(i));
        c->SetValue(marcas[i]);
        c->Bind(wxEVT_CHECKBOX, [&marcas, i](wxCommandEvent& e) { marcas[i] = e.IsChecked(); });
        // A window that belongs to the row without a cell of its own.
        auto* oculta = new wxCheckBox(&lista, wxID_ANY, "");
        oculta->Hide();
        return std::vector<wxWindow*>{c, new MiCheckBox(&lista, "segunda"), oculta};
      });
    }
    l->DoLayout();
    l->Thaw();
    procesarEventos();
    const auto comprobar = [&](const std::string& como) {
      procesarEventos();
      const auto [primera, ultima] = l->filasALaVista();
      ASSERT_LE(primera, ultima) << como;
      const long aLaVista = ultima - primera + 1;
      EXPECT_LT(aLaVista, 12) << como;
      // Two boxes in cells and one other window per row in sight, nothing else.
      EXPECT_EQ(casillasVivas(l), 2 * aLaVista) << filas << " rows, " << como;
      int otras = 0;
      for (wxWindow* w : l->GetChildren())
        if (dynamic_cast<wxCheckBox*>(w) && !dynamic_cast<MiCheckBox*>(w)) ++otras;
      EXPECT_EQ(otras, aLaVista) << filas << " rows, " << como;
      for (long r = primera; r <= ultima; ++r) {
        ASSERT_TRUE(l->tieneVentana(r, 0) && l->tieneVentana(r, 2) && !l->tieneVentana(r, 1));
        auto* c = dynamic_cast<MiCheckBox*>(l->GetItemWindow(r, 0));
        ASSERT_NE(c, nullptr) << como;
        EXPECT_TRUE(c->IsShown()) << como << ": row " << r;
        EXPECT_EQ(c->GetName(), std::to_string(r));
        EXPECT_EQ(c->GetValue(), marcas[r] != 0) << como << ": row " << r;
        EXPECT_TRUE(l->rectanguloCelda(r, 0).Contains(c->GetRect())) << como << ": row " << r;
      }
    };
    comprobar("opened");
    const long hechasAlAbrir = hechas;
    if (!hechasConPocas) hechasConPocas = hechasAlAbrir;
    EXPECT_EQ(hechasAlAbrir, *hechasConPocas) << "opening makes the same rows whatever their number";

    // To the middle: the mark there shows; a click changes it, away and back it shows the change.
    l->EnsureVisible(filas / 2);
    l->Select(filas / 2);
    comprobar("middle");
    auto* medio = dynamic_cast<MiCheckBox*>(l->GetItemWindow(filas / 2, 0));
    ASSERT_TRUE(medio->GetValue());
    medio->SetValue(false);
    wxCommandEvent clic(wxEVT_CHECKBOX, medio->GetId());
    clic.SetEventObject(medio);
    clic.SetInt(0);
    medio->GetEventHandler()->ProcessEvent(clic);
    EXPECT_EQ(marcas[filas / 2], 0);
    l->EnsureVisible(0);
    comprobar("back to the top");
    l->EnsureVisible(filas / 2);
    comprobar("middle again");
    EXPECT_FALSE(dynamic_cast<MiCheckBox*>(l->GetItemWindow(filas / 2, 0))->GetValue());
    l->EnsureVisible(filas - 1);
    comprobar("last row");

    // A window asked for out of sight is made, and goes at the next layout.
    EXPECT_NE(l->GetItemWindow(0, 2), nullptr);
    l->DoLayout();
    comprobar("after a window asked for out of sight");
    l->DeleteAllItems();
    procesarEventos();
    EXPECT_TRUE(l->GetChildren().size() <= 1u) << "only the scroll bar is left";
  }
}

TEST(UltimateListCtrl, UnaFilaDeFabricaHaceUnaVentanaHijaPorColumna) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  l->InsertStringItem(0, "");
  const std::pair<const char*, UltimateListCtrl::FabricaFila> casos[] = {
      {"too few windows", [](UltimateListCtrl& lista) { return std::vector<wxWindow*>{new MiCheckBox(&lista)}; }},
      {"a window of another parent",
       [&](UltimateListCtrl& lista) {
         return std::vector<wxWindow*>{new MiCheckBox(&lista), new MiCheckBox(marco.get())};
       }},
  };
  for (const auto& [que, fabrica] : casos) {
    EXPECT_THROW(l->SetItemWindows(0, {0, 1}, fabrica), std::invalid_argument) << que;
    procesarEventos();
    EXPECT_EQ(casillasVivas(l), 0) << que << ": the windows made are taken out";
  }
  EXPECT_THROW(l->SetItemWindows(0, {7}, [](UltimateListCtrl&) { return std::vector<wxWindow*>{}; }),
               std::out_of_range);
}

TEST(UltimateListCtrl, BorrarFilasRetiraSusVentanasTambienDesdeSuPropioEvento) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  int llamadas = 0;
  std::function<void()> rellenar = [&] {
    l->DeleteAllItems();
    for (int i = 0; i < 3; ++i) {
      auto* c = new MiCheckBox(l, std::to_string(i));
      c->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) {
        ++llamadas;
        rellenar();  // the box sending the event is removed while its handler runs
      });
      l->SetItemWindow(l->InsertStringItem(i, ""), 0, c);
    }
    l->DoLayout();
  };
  rellenar();
  auto* primera = dynamic_cast<MiCheckBox*>(l->GetItemWindow(0, 0));
  wxCommandEvent clic(wxEVT_CHECKBOX, primera->GetId());
  clic.SetEventObject(primera);
  primera->GetEventHandler()->ProcessEvent(clic);
  EXPECT_EQ(llamadas, 1);
  // The old boxes: out of sight and deaf at once, gone after the event.
  EXPECT_FALSE(primera->IsShown());
  primera->GetEventHandler()->ProcessEvent(clic);
  EXPECT_EQ(llamadas, 1);
  procesarEventos();
  EXPECT_EQ(casillasVivas(l), 3);
  EXPECT_EQ(l->GetItemCount(), 3);
  l->DeleteAllItems();
  procesarEventos();
  EXPECT_EQ(casillasVivas(l), 0);
}

TEST(UltimateListCtrl, UnaVentanaDestruidaPorOtrosDejaLaCeldaVacia) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());
  auto* c = new MiCheckBox(l, "0");
  l->SetItemWindow(l->InsertStringItem(0, ""), 0, c);
  c->Destroy();
  EXPECT_EQ(l->GetItemWindow(0, 0), nullptr);
  l->DoLayout();
}

TEST(MiEditableListCtrl, SoloSeEditanCeldasListadasExistentesHabilitadasYSinVentana) {
  MarcoPrueba marco;
  auto* l = new MiEditableListCtrl(marco.get(), wxID_ANY, wxDefaultPosition, wxSize(580, 180), estiloPaginas,
                                   {1, 2, 3, 4}, "Float");
  for (int c = 0; c < 4; ++c) l->InsertColumnInfo(c, cabecera("c", l->GetFont()));
  EXPECT_EQ(l->columnaEditable, (std::vector<int>{1, 2, 3, 4}));
  l->InsertStringItem(0, "hueco");
  l->SetItemWindow(0, 3, new MiCheckBox(l));
  UltimateListItem item = l->GetItem(0, 2);
  item.SetMask(ULC_MASK_ENABLE);
  item.SetState(ULC_STATE_DISABLED);
  l->SetItem(item);
  struct Caso {
    long fila;
    int columna;
    bool editable;
  };
  const Caso casos[] = {
      {0, 1, true},   {0, 0, false},  // not listed
      {0, 4, false},                  // listed, but no such column
      {1, 1, false},                  // no such row
      {0, 2, false},                  // disabled
      {0, 3, false},                  // holds a window
  };
  for (const auto& c : casos) {
    EXPECT_EQ(l->celdaEditable(c.fila, c.columna), c.editable) << c.fila << "," << c.columna;
    EXPECT_EQ(l->editarCelda(c.fila, c.columna), c.editable) << c.fila << "," << c.columna;
    EXPECT_EQ(l->editor() != nullptr, c.editable);
    l->terminarEdicion(false);
  }
}

TEST(MiEditableListCtrl, FinDeEdicionConFilaColumnaYTexto) {
  MarcoPrueba marco;
  auto* l = new MiEditableListCtrl(marco.get(), wxID_ANY, wxDefaultPosition, wxSize(580, 180), estiloPaginas,
                                   {1, 2}, "Float");
  for (int c = 0; c < 3; ++c) l->InsertColumnInfo(c, cabecera("c", l->GetFont()));
  for (int i = 0; i < 3; ++i) {
    l->InsertStringItem(i, "h" + std::to_string(i));
    l->SetStringItem(i, 2, "1.5");
  }
  struct Fin {
    long indice, id;
    int columna;
    wxString texto;
  };
  std::vector<Fin> fines;
  bool vetar = false;
  l->Bind(wxEVT_LIST_END_LABEL_EDIT, [&](wxListEvent& e) {
    fines.push_back({e.GetIndex(), e.GetItem().GetId(), e.GetColumn(), e.GetText()});
    if (vetar) e.Veto();
  });
  l->DoLayout();
  // A click on the cell opens the field over it with the cell's text.
  wxMouseEvent clic(wxEVT_LEFT_DOWN);
  clic.SetPosition(l->rectanguloCelda(2, 2).GetPosition() + wxPoint(5, 3));
  l->GetEventHandler()->ProcessEvent(clic);
  ASSERT_NE(l->editor(), nullptr);
  EXPECT_EQ(l->editor()->GetValue(), "1.5");
  EXPECT_EQ(l->editor()->GetRect(), l->rectanguloCelda(2, 2));
  l->editor()->ChangeValue("2,5");
  wxCommandEvent intro(wxEVT_TEXT_ENTER, l->editor()->GetId());
  intro.SetEventObject(l->editor());
  l->editor()->GetEventHandler()->ProcessEvent(intro);
  EXPECT_EQ(l->editor(), nullptr);
  ASSERT_EQ(fines.size(), 1u);
  EXPECT_EQ(fines[0].indice, 2);
  EXPECT_EQ(fines[0].id, 2);
  EXPECT_EQ(fines[0].columna, 2);
  EXPECT_EQ(fines[0].texto, "2,5");
  EXPECT_EQ(l->GetItemText(2, 2), "2,5");

  vetar = true;  // a vetoed end keeps the former text
  l->editarCelda(0, 1);
  l->editor()->ChangeValue("9");
  l->terminarEdicion(true);
  EXPECT_EQ(fines.size(), 2u);
  EXPECT_EQ(l->GetItemText(0, 1), "");

  l->editarCelda(1, 2);  // Escape: no event, no change
  l->editor()->ChangeValue("7");
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  l->editor()->GetEventHandler()->ProcessEvent(escape);
  EXPECT_EQ(l->editor(), nullptr);
  EXPECT_EQ(fines.size(), 2u);
  EXPECT_EQ(l->GetItemText(1, 2), "1.5");
  procesarEventos();
}

// A "Float" cell drops no key: letters typed reach the field, and the end of the edit hands them to the
// page, which says why it refuses them.
TEST(MiEditableListCtrl, FloatNoDescartaNingunaTecla) {
  MarcoPrueba marco;
  auto* l = new MiEditableListCtrl(marco.get(), wxID_ANY, wxDefaultPosition, wxSize(300, 100), ULC_REPORT, {0},
                                   "Float");
  l->InsertColumnInfo(0, cabecera("c", l->GetFont()));
  l->InsertStringItem(0, "1");
  std::vector<std::string> textos;
  l->Bind(wxEVT_LIST_END_LABEL_EDIT, [&](wxListEvent& e) { textos.push_back(e.GetText().utf8_string()); });
  ASSERT_TRUE(l->editarCelda(0, 0));
  EXPECT_EQ(dynamic_cast<wxTextValidator*>(l->editor()->GetValidator()), nullptr);
  l->editor()->ChangeValue("1 m");
  l->terminarEdicion(true);
  EXPECT_EQ(textos, std::vector<std::string>{"1 m"});
}

// The columns never lie under the scroll bar: while it shows, the widest column gives up the room (no
// column below its header), and the columns take their widths back when it goes.
TEST(UltimateListCtrl, LasColumnasQuedanFueraDeLaBarraDeDesplazamiento) {
  MarcoPrueba marco;
  auto* l = lista<UltimateListCtrl>(marco.get());  // 580 wide, columns of 30, 350, 120 and 80
  const auto barra = [&]() -> wxScrollBar* {
    for (wxWindow* w : l->GetChildren())
      if (auto* b = dynamic_cast<wxScrollBar*>(w); b && b->IsShown()) return b;
    return nullptr;
  };
  for (int filas : {3, 30, 2}) {
    SCOPED_TRACE(filas);
    l->DeleteAllItems();
    for (int i = 0; i < filas; ++i) l->SetStringItem(l->InsertStringItem(i, ""), 1, "fila");
    l->DoLayout();
    procesarEventos();
    int derecha = 0;
    for (int c = 0; c < 4; ++c) derecha += l->GetColumnWidth(c);
    if (wxScrollBar* b = barra()) {
      EXPECT_LE(derecha, b->GetPosition().x) << "the last column ends where the bar starts";
      EXPECT_EQ(l->GetColumnWidth(3), 80) << "the narrow columns keep their width";
      EXPECT_LT(l->GetColumnWidth(1), 350) << "the widest gives up the room";
      EXPECT_TRUE(l->rectanguloCelda(0, 3).GetRight() < b->GetPosition().x);
    } else {
      EXPECT_EQ(l->GetColumnWidth(1), 350);
    }
    EXPECT_EQ(barra() != nullptr, filas == 30);
  }
}

// With the pointer and the keys on the virtual display: a click on an editable cell opens its field and
// keeps it open with the keyboard; typed keys go into it; Enter ends it with the event; an edit that
// changes nothing sends none; a double click, Enter, F2 or a typed character on the selected row open
// it too; Tab goes on to the next editable cell; the arrows move the selection.
TEST(MiEditableListCtrl, SeEditaConElRatonYElTeclado) {
  MarcoPrueba marco(wxSize(700, 300));
  auto* l = new MiEditableListCtrl(marco.get(), wxID_ANY, wxPoint(10, 10), wxSize(400, 200), estiloPaginas, {1, 2},
                                   "Float");
  const wxFont negrita(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  for (int c = 0; c < 3; ++c) {
    l->InsertColumnInfo(c, cabecera(c ? "v" : "nombre", negrita));
    l->SetColumnWidth(c, c ? 100 : 150);
  }
  for (int i = 0; i < 4; ++i) {
    l->InsertStringItem(i, "fila " + std::to_string(i));
    l->SetStringItem(i, 1, "1.5");
  }
  l->DoLayout();
  std::vector<std::tuple<long, int, wxString>> fines;
  l->Bind(wxEVT_LIST_END_LABEL_EDIT, [&](wxListEvent& e) { fines.emplace_back(e.GetIndex(), e.GetColumn(), e.GetText()); });
  procesarEventos();
  wxUIActionSimulator sim;
  const auto centro = [&](long fila, int columna) {
    const wxRect r = l->rectanguloCelda(fila, columna);
    return l->ClientToScreen(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
  };
  const auto clic = [&](long fila, int columna, bool doble = false) {
    sim.MouseMove(centro(fila, columna));
    procesarEventos();
    doble ? sim.MouseDblClick() : sim.MouseClick();
    procesarEventos();
  };
  const auto teclas = [&](const char* texto) {
    sim.Text(texto);
    procesarEventos();
  };
  const auto tecla = [&](int codigo) {
    sim.Char(codigo);
    procesarEventos();
  };

  clic(2, 1);
  ASSERT_TRUE(l->editor()) << "a click opens the field";
  EXPECT_EQ(wxWindow::FindFocus(), l->editor()) << "and the keys go to it";
  EXPECT_EQ(l->editor()->GetRect(), l->rectanguloCelda(2, 1));
  teclas("2,5");
  tecla(WXK_RETURN);
  EXPECT_FALSE(l->editor());
  ASSERT_EQ(fines.size(), 1u);
  EXPECT_EQ(fines[0], std::make_tuple(2L, 1, wxString("2,5")));
  EXPECT_EQ(l->GetItemText(2, 1), "2,5");
  EXPECT_EQ(wxWindow::FindFocus(), l) << "the keys go back to the list";

  clic(0, 1);  // opened and left as it was: no event
  ASSERT_TRUE(l->editor());
  clic(0, 0);
  EXPECT_FALSE(l->editor());
  EXPECT_EQ(fines.size(), 1u);

  clic(1, 2, true);  // a double click
  ASSERT_TRUE(l->editor());
  teclas("7");
  tecla(WXK_TAB);  // on to the next editable cell: row 2, column 1
  ASSERT_TRUE(l->editor());
  EXPECT_EQ(l->editor()->GetRect(), l->rectanguloCelda(2, 1));
  ASSERT_EQ(fines.size(), 2u);
  EXPECT_EQ(fines[1], std::make_tuple(1L, 2, wxString("7")));
  tecla(WXK_ESCAPE);
  EXPECT_FALSE(l->editor());
  EXPECT_EQ(fines.size(), 2u);

  // The keys on the list: the arrows select, a typed digit starts the edit of the row's current cell.
  EXPECT_EQ(l->GetFirstSelected(), 2);
  tecla(WXK_DOWN);
  EXPECT_EQ(l->GetFirstSelected(), 3);
  teclas("9");
  ASSERT_TRUE(l->editor());
  EXPECT_EQ(l->editor()->GetRect(), l->rectanguloCelda(3, 1));
  EXPECT_EQ(l->editor()->GetValue(), "9");
  tecla(WXK_RETURN);
  ASSERT_EQ(fines.size(), 3u);
  EXPECT_EQ(fines[2], std::make_tuple(3L, 1, wxString("9")));
  tecla(WXK_UP);
  tecla(WXK_F2);
  ASSERT_TRUE(l->editor());
  EXPECT_EQ(l->editor()->GetRect(), l->rectanguloCelda(2, 1));
  tecla(WXK_ESCAPE);
  teclas("x");  // no character of a number, yet it opens the field: the page says why it refuses it
  ASSERT_TRUE(l->editor());
  EXPECT_EQ(l->editor()->GetValue(), "x");
  tecla(WXK_RETURN);
  ASSERT_EQ(fines.size(), 4u);
  EXPECT_EQ(fines[3], std::make_tuple(2L, 1, wxString("x")));
}

}  // namespace
}  // namespace externos
