#include "sustitutoMiWx/MiEditableListCtrl.h"

#include <wx/app.h>
#include <wx/listctrl.h>

#include <algorithm>

namespace externos {

MiEditableListCtrl::MiEditableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long agwStyle, std::vector<int> columnaEditable_,
                                       const wxString& textoEditable_)
    : UltimateListCtrl(parent, id, pos, size, agwStyle),
      columnaEditable(std::move(columnaEditable_)),
      textoEditable(textoEditable_) {
  // Bound after the list's own key handler, so it sees the keys first.
  Bind(wxEVT_KEY_DOWN, &MiEditableListCtrl::alTecla, this);
  Bind(wxEVT_CHAR, &MiEditableListCtrl::alCaracter, this);
}

bool MiEditableListCtrl::celdaEditable(long fila, int columna) const {
  if (fila < 0 || fila >= GetItemCount() || columna < 0 || columna >= GetColumnCount()) return false;
  if (std::find(columnaEditable.begin(), columnaEditable.end(), columna) == columnaEditable.end()) return false;
  return celdaHabilitada(fila, columna) && !tieneVentana(fila, columna);
}

bool MiEditableListCtrl::editarCelda(long fila, int columna) {
  if (!celdaEditable(fila, columna)) return false;
  if (editor_ && !terminarEdicion(true)) {
    editor_->SetFocus();  // a click on another cell leaves the refused entry where it is typed
    return false;
  }
  if (!celdaEditable(fila, columna)) return false;  // the end of the former edit may have refilled the list
  if (GetFirstSelected() != fila) Select(fila);
  EnsureVisible(fila);
  filaEditada_ = fila;
  columnaEditada_ = columna;
  columnaActual_ = columna;
  textoInicial_ = GetItemText(fila, columna);
  // Every key typed reaches the field: what the check refuses is marked as it is typed, never dropped.
  const wxRect celda = rectanguloCelda(fila, columna);
  OpcionesMiTextCtrl opciones;
  if (comprobacion_)
    opciones.comprobacion = [this, fila, columna](const std::string& texto) {
      return comprobacion_(fila, columna, texto);
    };
  auto* editor = new MiTextCtrl(this, wxID_ANY, textoInicial_, celda.GetPosition(), celda.GetSize(),
                                wxTE_PROCESS_ENTER, wxTextCtrlNameStr, std::move(opciones));
  editor_ = editor;
  editor->SetFont(GetFont());
  editor->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { terminarEdicion(true); });
  // Leaving the field ends its edit, once the focus has gone; a refused entry stays open, marked, and
  // takes the keys back from the list.
  editor->Bind(wxEVT_KILL_FOCUS, [this, editor](wxFocusEvent& e) {
    e.Skip();
    CallAfter([this, editor] {
      if (editor_ == editor && !terminarEdicion(true) && wxWindow::FindFocus() == this) editor->SetFocus();
    });
  });
  editor->Bind(wxEVT_CHAR_HOOK, &MiEditableListCtrl::teclaEditor, this);
  editor->SetFocus();
  editor->SelectAll();
  Refresh();
  return true;
}

bool MiEditableListCtrl::terminarEdicion(bool aceptar) {
  if (!editor_) return true;
  // A refused entry stays in its field, which keeps the keys it has.
  if (aceptar && editor_->GetValue() != textoInicial_ && editor_->entradaRechazada()) return false;
  MiTextCtrl* editor = std::exchange(editor_, nullptr);
  const wxString texto = editor->GetValue();
  const bool conFoco = wxWindow::FindFocus() == editor;
  // The field may be the one whose event is being handled: hidden now, destroyed afterwards.
  editor->SetEvtHandlerEnabled(false);
  editor->Hide();
  if (wxTheApp)
    wxTheApp->ScheduleForDestruction(editor);
  else
    delete editor;
  if (conFoco) SetFocus();  // the keys go on to the list
  Refresh();
  if (!aceptar || texto == textoInicial_ || filaEditada_ >= GetItemCount()) return true;
  wxListEvent fin(wxEVT_LIST_END_LABEL_EDIT, GetId());
  fin.SetEventObject(this);
  fin.SetIndex(filaEditada_);
  fin.SetColumn(columnaEditada_);
  fin.m_item.SetId(filaEditada_);
  fin.m_item.SetColumn(columnaEditada_);
  fin.m_item.SetText(texto);
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  GetEventHandler()->ProcessEvent(fin);
  if (fin.IsAllowed() && fila < GetItemCount()) SetStringItem(fila, columna, texto);
  return true;
}

std::vector<int> MiEditableListCtrl::columnasEditables() const {
  std::vector<int> columnas;
  for (int c : columnaEditable)
    if (c >= 0 && c < GetColumnCount()) columnas.push_back(c);
  std::sort(columnas.begin(), columnas.end());
  columnas.erase(std::unique(columnas.begin(), columnas.end()), columnas.end());
  return columnas;
}

int MiEditableListCtrl::columnaTeclado(long fila) const {
  if (celdaEditable(fila, columnaActual_)) return columnaActual_;
  for (int c : columnasEditables())
    if (celdaEditable(fila, c)) return c;
  return -1;
}

std::optional<std::pair<long, int>> MiEditableListCtrl::celdaVecina(long fila, int columna, int paso) const {
  const std::vector<int> columnas = columnasEditables();
  if (columnas.empty()) return std::nullopt;
  const long n = static_cast<long>(columnas.size());
  long posicion = fila * n + (std::lower_bound(columnas.begin(), columnas.end(), columna) - columnas.begin());
  for (posicion += paso; posicion >= 0 && posicion < GetItemCount() * n; posicion += paso)
    if (celdaEditable(posicion / n, columnas[posicion % n])) return std::pair{posicion / n, columnas[posicion % n]};
  return std::nullopt;
}

void MiEditableListCtrl::teclaEditor(wxKeyEvent& evento) {
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  std::optional<std::pair<long, int>> siguiente;
  switch (evento.GetKeyCode()) {
    case WXK_ESCAPE: terminarEdicion(false); return;
    case WXK_TAB: siguiente = celdaVecina(fila, columna, evento.ShiftDown() ? -1 : 1); break;
    case WXK_UP: case WXK_NUMPAD_UP: siguiente = std::pair{fila - 1, columna}; break;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: siguiente = std::pair{fila + 1, columna}; break;
    default: return evento.Skip();
  }
  if (!terminarEdicion(true)) return;
  if (siguiente && editarCelda(siguiente->first, siguiente->second)) return;
  if (fila < GetItemCount()) Select(fila);
}

void MiEditableListCtrl::alTecla(wxKeyEvent& evento) {
  if (editor_ || GetItemCount() == 0) return evento.Skip();
  const long fila = std::max(GetFirstSelected(), 0L);
  const int columna = columnaTeclado(fila);
  switch (evento.GetKeyCode()) {
    case WXK_LEFT: case WXK_RIGHT: case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT: {
      const int paso = evento.GetKeyCode() == WXK_LEFT || evento.GetKeyCode() == WXK_NUMPAD_LEFT ? -1 : 1;
      if (const auto vecina = celdaVecina(fila, columna, paso); vecina && vecina->first == fila) {
        columnaActual_ = vecina->second;
        Refresh();
      }
      return;
    }
    case WXK_RETURN: case WXK_NUMPAD_ENTER: case WXK_F2:
      editarCelda(fila, columna);
      return;
    case WXK_BACK: case WXK_DELETE:
      if (editarCelda(fila, columna)) editor_->Clear();
      return;
    default: return evento.Skip();
  }
}

// A character typed on the selected row starts the edit of its current cell with that character.
void MiEditableListCtrl::alCaracter(wxKeyEvent& evento) {
  const wxChar c = evento.GetUnicodeKey();
  if (editor_ || c == WXK_NONE || c < ' ' || evento.ControlDown() || evento.AltDown() ||
      GetItemCount() == 0)
    return evento.Skip();
  if (!editarCelda(std::max(GetFirstSelected(), 0L), columnaTeclado(std::max(GetFirstSelected(), 0L))))
    return evento.Skip();
  editor_->ChangeValue(wxString(c));
  editor_->SetInsertionPointEnd();
}

void MiEditableListCtrl::alPulsarCelda(long fila, int columna) {
  if (celdaEditable(fila, columna)) editarCelda(fila, columna);
}

UltimateListCtrl::Marco MiEditableListCtrl::marcoCelda(long fila, int columna) const {
  if (!celdaEditable(fila, columna)) return Marco::Ninguno;
  return fila == GetFirstSelected() && columna == columnaTeclado(fila) ? Marco::CampoActual : Marco::Campo;
}

void MiEditableListCtrl::alColocarFilas() {
  if (!editor_) return;
  const wxRect celda = rectanguloCelda(filaEditada_, columnaEditada_);
  editor_->SetSize(celda);
  editor_->Show(celda.y >= alturaCabecera() && celda.y < GetClientSize().y);
}

}  // namespace externos
