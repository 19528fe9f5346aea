/*
 * Edits list cells in place with one temporary text field at a time. A click goes through
 * alPulsarCelda to editarCelda, which places the field and remembers its cell; Enter, loss of
 * focus, Escape or the next edit lead to terminarEdicion. That takes the field away, offers the
 * text to the listeners as an event and stores it unless they veto. editor_ is null whenever no
 * edit is open.
 */
#include "externos/miWx/MiEditableListCtrl.h"

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/valtext.h>

#include <algorithm>

namespace externos {

MiEditableListCtrl::MiEditableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long agwStyle, std::vector<int> columnaEditable_,
                                       const wxString& textoEditable_)
    : UltimateListCtrl(parent, id, pos, size, agwStyle),
      columnaEditable(std::move(columnaEditable_)),
      textoEditable(textoEditable_) {}

// The range is checked first, so the later calls get only an existing cell. An empty
// columnaEditable makes the whole list read-only.
bool MiEditableListCtrl::celdaEditable(long fila, int columna) const {
  if (fila < 0 || fila >= GetItemCount() || columna < 0 || columna >= GetColumnCount()) return false;
  if (std::find(columnaEditable.begin(), columnaEditable.end(), columna) == columnaEditable.end()) return false;
  return celdaHabilitada(fila, columna) && !GetItemWindow(fila, columna);
}

bool MiEditableListCtrl::editarCelda(long fila, int columna) {
  if (!celdaEditable(fila, columna)) return false;
  if (editor_) terminarEdicion(true);
  if (fila >= GetItemCount()) return false;  // the end of the former edit may have refilled the list
  filaEditada_ = fila;
  columnaEditada_ = columna;
  // A null validador means free text. The control keeps its own clone of the validator, so the
  // local one may go out of scope. It filters typed characters only: "1e-+" still gets through,
  // and judging the number is left to the event's listener.
  wxValidator* validador = nullptr;
  wxTextValidator numero(wxFILTER_INCLUDE_CHAR_LIST);
  if (textoEditable == "Float") {
    numero.SetCharIncludes("0123456789.,-+eE");
    validador = &numero;
  }
  // wxTE_PROCESS_ENTER is needed for the field to send wxEVT_TEXT_ENTER at all.
  editor_ = new wxTextCtrl(this, wxID_ANY, GetItemText(fila, columna), rectanguloCelda(fila, columna).GetPosition(),
                           rectanguloCelda(fila, columna).GetSize(), wxTE_PROCESS_ENTER,
                           validador ? *validador : wxDefaultValidator);
  editor_->SetFont(GetFont());
  editor_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { terminarEdicion(true); });
  // The event is skipped so the control finishes its own focus handling, and the edit is ended
  // later through CallAfter, outside the focus change. If no field is open by then, the call does
  // nothing.
  editor_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    CallAfter([this] { terminarEdicion(true); });
  });
  // Escape is not skipped, so it ends the edit without travelling on to the dialog, which could
  // take it as a request to close.
  editor_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_ESCAPE)
      terminarEdicion(false);
    else
      e.Skip();
  });
  editor_->SetFocus();
  editor_->SelectAll();
  return true;
}

void MiEditableListCtrl::terminarEdicion(bool aceptar) {
  if (!editor_) return;
  // editor_ is cleared before anything else, so a nested call, for instance from the focus change
  // that hiding causes, returns at once and the edit ends only once.
  wxTextCtrl* editor = std::exchange(editor_, nullptr);
  const wxString texto = editor->GetValue();
  // The field may be the one whose event is being handled: hidden now, destroyed afterwards.
  editor->SetEvtHandlerEnabled(false);
  editor->Hide();
  if (wxTheApp)
    wxTheApp->ScheduleForDestruction(editor);
  else
    delete editor;
  if (!aceptar || filaEditada_ >= GetItemCount()) return;
  wxListEvent fin(wxEVT_LIST_END_LABEL_EDIT, GetId());
  fin.SetEventObject(this);
  fin.SetIndex(filaEditada_);
  fin.SetColumn(columnaEditada_);
  fin.m_item.SetId(filaEditada_);
  fin.m_item.SetColumn(columnaEditada_);
  fin.m_item.SetText(texto);
  // Copied because a listener may open another edit during the event and overwrite the members.
  // The row is checked again afterwards, since a listener may also have shortened the list.
  const long fila = filaEditada_;
  const int columna = columnaEditada_;
  GetEventHandler()->ProcessEvent(fin);
  if (fin.IsAllowed() && fila < GetItemCount()) SetStringItem(fila, columna, texto);
}

void MiEditableListCtrl::alPulsarCelda(long fila, int columna) { editarCelda(fila, columna); }

}  // namespace externos
