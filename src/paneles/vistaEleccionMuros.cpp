/*
 * Shows the opaque elements of one improvement criterion and lets the user depart from it element
 * by element: whether to improve it, where the insulation goes and how thick it is. The controls
 * of a row carry the element's id as their name, and clicks and edits use it to find the element
 * again in the criterion's list and write to it at once. Before a write, the earlier value goes
 * into a record keyed by that id. The record keeps the first value only, so it holds the state
 * from before the first change.
 */
#include "paneles/vistaEleccionMuros.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "miWx/BotonOpcion.h"
#include "paneles/columnasLista.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using complemento::_N;
using comun::Valor;
using namespace externos;

namespace {

// elegirPosicion pairs these with its array of records by index, so both must keep the same order.
const char* const kPosiciones[] = {"sePuedeMejorarExterior", "sePuedeMejorarInterior", "sePuedeMejorarCamara"};

// A listado that is not a sequence gives an empty result, and entries that are not opaque elements
// are left out, so there can be fewer rows than listado has entries.
std::vector<std::shared_ptr<ElementoOpaco>> elementos(const CriterioMejora& c) {
  std::vector<std::shared_ptr<ElementoOpaco>> r;
  if (!c.listado.esSecuencia()) return r;
  for (const auto& v : c.listado.elementos())
    if (auto e = std::dynamic_pointer_cast<ElementoOpaco>(v.objeto())) r.push_back(std::move(e));
  return r;
}

// The record keeps the first value only.
void anotar(RegistroDeshacer& registro, std::int64_t id, const Valor& valor) { registro.try_emplace(id, valor); }

}  // namespace

// Zero is tested before other numbers because it is shown as an empty cell. A stored text is shown
// as it stands.
std::string textoValorCelda(const Valor& valor) {
  if (valor.esEnteroOFlotante() && valor.numero() == 0.0) return "";
  if (valor.esTexto()) return valor.texto();
  if (valor.esEnteroOFlotante()) return comun::formato::exactoParaMostrar(valor.numero());
  return valor.str();
}

// Numbers are compared by value; anything else is compared by what the cell would show. A stored 0
// and an empty text therefore count as the same, since both show nothing.
bool mismoValorCelda(const Valor& guardado, const Valor& nuevo) {
  if (guardado.esEnteroOFlotante() && nuevo.esEnteroOFlotante() && guardado.numero() == nuevo.numero()) return true;
  return textoValorCelda(guardado) == textoValorCelda(nuevo);
}

// Shared by the check made while typing and by OnUpdate, so both judge an entry by the same rules.
const CampoEntrada kCampoEspesor{"espesor", complemento::_N("Espesor\n(cm)"), true};

// The table is built once and holds untranslated words, which _C translates on each call. A
// parametro equal to the translation of "Aislamiento cubiertas" puts "las cubiertas", translated
// too, into the sentence.
std::string textoFijoCriterio(const Valor& parametro) {
  static const std::pair<const char*, const char*> palabras[] = {
      {_N("Rehabilitación fachadas"), _N("las fachadas")},
      {_N("Aislamiento patios"), _N("los patios")},
      {_N("Aislamiento cubiertas"), _N("las cubiertas")},
      {_N("Doblado de ventanas"), _N("los huecos")},
      {_N("Aislamiento forjado inferior"), _N("los forjados inferiores")},
      {_N("Sustitución ventanas"), _N("los huecos")}};
  std::string elementos;
  for (const auto& [criterio, que] : palabras)
    if (parametro == Valor(_C(criterio))) {
      elementos = _C(que);
      break;
    }
  return _C("El criterio predeterminado para") + " " + elementos + " " +
         _C("se establece en la pestaña general. Indique los elementos que quiera modificar en relación con el "
            "criterio general.");
}

VistaEleccionMuros::VistaEleccionMuros(wxWindow* parent_, std::shared_ptr<CriterioMejora> criterio_)
    : VistaExcepciones(parent_), criterio(std::move(criterio_)) {
  // Has to come before _init_ctrls, which reads the criterion straight away for the fixed text.
  if (!criterio) throw comun::ErrorComplemento("La vista de excepciones necesita un criterio");
  _init_ctrls(parent_);
}

std::string VistaEleccionMuros::getTextoFijo() const { return textoFijoCriterio(criterio->parametro); }

void VistaEleccionMuros::_init_ctrls(wxWindow*) {
  crearTextos(U(getTextoFijo()), 750, 51);
  if (criterio->listado.tamano() > 0) {
    // The rest of the class addresses these columns by number: 0 the name, 1 the check box, 2 to 4
    // the insulation positions, 5 the orientation and 6 the thickness.
    crearLista(wxSize(750, 180), {6},
               {{wxString(), 200},
                {T("Rehabilitar"), 90},
                {T("Aislamiento\nexterior"), 95},
                {T("Aislamiento\ninterior"), 95},
                {T("Aislamiento\ncámara"), 95},
                {T("Orientación"), 100},
                {T("Espesor\n(cm)"), 70}});
    list_ctrlPt->Bind(wxEVT_LIST_END_LABEL_EDIT, &VistaEleccionMuros::OnUpdate, this);
    // A thickness is checked as it is typed, as OnUpdate reads it.
    list_ctrlPt->fijarComprobacion([this](long fila, int, const std::string& texto) {
      const auto e = elementoDeFila(fila);
      return e ? rechazoEntrada(*e, kCampoEspesor, e->nombre.str(), texto) : std::string();
    });
    onCargarListado();
    repintar(*list_ctrlPt);
  }
  _init_sizers();
}

void VistaEleccionMuros::onCargarListado() {
  list_ctrlPt->DeleteAllItems();
  rellenarCongelada(*list_ctrlPt, [&] {
    for (const auto& e : elementos(*criterio)) {
      const long fila = list_ctrlPt->InsertStringItem(list_ctrlPt->GetItemCount() + 1, U(e->nombre.str()));
      // The row's windows, made while it is in sight, show the element's flags as they are then.
      list_ctrlPt->SetItemWindows(fila, {1, 2, 3, 4}, [this, e](UltimateListCtrl& lista) {
        const wxString nombre = std::to_string(e->id);
        // No labels: the column's header names them, and a button wider than its cell is one GTK cannot draw.
        auto* casilla = new MiCheckBox(&lista, nombre);
        casilla->SetValue(e->sePuedeMejorar.verdad());
        enlazarCelda(*casilla, wxEVT_CHECKBOX, this, &VistaEleccionMuros::OnCheckBoxMejorar);
        const auto boton = [&](long estilo) {
          return new miWx::BotonOpcion(&lista, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, estilo,
                                       wxDefaultValidator, nombre);
        };
        // wxRB_GROUP starts a new group, and the next two buttons join it because they are made
        // without that style. This keeps a choice in one row from releasing the buttons of
        // another, so the order of creation matters.
        auto* exterior = boton(wxRB_GROUP);
        auto* interior = boton(0);
        auto* camara = boton(0);
        // Lets a row whose three flags are false show no choice.
        auto* ninguno = miWx::botonNinguno(&lista);
        miWx::fijarValorOpcion(*exterior, e->sePuedeMejorarExterior.verdad(), *ninguno);
        miWx::fijarValorOpcion(*interior, e->sePuedeMejorarInterior.verdad(), *ninguno);
        miWx::fijarValorOpcion(*camara, e->sePuedeMejorarCamara.verdad(), *ninguno);
        enlazarCelda(*exterior, wxEVT_RADIOBUTTON, this, &VistaEleccionMuros::OnCheckBoxMejorarExterior);
        enlazarCelda(*interior, wxEVT_RADIOBUTTON, this, &VistaEleccionMuros::OnCheckBoxMejorarInterior);
        enlazarCelda(*camara, wxEVT_RADIOBUTTON, this, &VistaEleccionMuros::OnCheckBoxMejorarCamara);
        // The first four windows match columns 1 to 4 in this order; ninguno comes last and has no
        // column of its own.
        return std::vector<wxWindow*>{casilla, exterior, interior, camara, ninguno};
      });
      if (!e->cerramientoInterfazTesk)
        throw comun::ErrorComplemento("El elemento «" + e->nombre.str() + "» no tiene cerramiento del proyecto de interfaz");
      list_ctrlPt->SetStringItem(fila, 5, orientacionMostrada(e->cerramientoInterfazTesk->orientacion.str()));
      list_ctrlPt->SetStringItem(fila, 6, U(textoValorCelda(e->espesor)));
      habilitarCeldasEditables(*list_ctrlPt, fila);
    }
  });
}

// The row number alone does not identify an element, so the name of the box in column 1 is used.
// Boxes are made only while a row is in sight; a row without one gives null, which callers have to
// handle.
std::shared_ptr<ElementoOpaco> VistaEleccionMuros::elementoDeFila(long fila) const {
  wxWindow* casilla = list_ctrlPt->GetItemWindow(fila, 1);
  return casilla ? elementoDe(*casilla) : nullptr;
}

// Gives null when the name is not a number or when the criterion's list has no element with that
// id.
std::shared_ptr<ElementoOpaco> VistaEleccionMuros::elementoDe(const wxWindow& control) const {
  long id = 0;
  if (!control.GetName().ToLong(&id)) return nullptr;
  for (auto& e : elementos(*criterio))
    if (e->id == id) return e;
  return nullptr;
}

void VistaEleccionMuros::OnCheckBoxMejorar(wxCommandEvent& event) {
  auto* casilla = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!casilla) return;
  const auto e = elementoDe(*casilla);
  if (!e) return;
  // Must precede the write, or the record would hold the new value in place of the earlier one.
  anotar(diccIDMejorar, e->id, Valor(e->sePuedeMejorar.verdad()));
  e->sePuedeMejorar = Valor(casilla->GetValue());
}

// The three positions are recorded together at the first position change of an element, so the
// back action brings the earlier position back whichever it was.
void VistaEleccionMuros::elegirPosicion(wxCommandEvent& event, const char* campo) {
  auto* boton = dynamic_cast<wxRadioButton*>(event.GetEventObject());
  if (!boton) return;
  const auto e = elementoDe(*boton);
  // A click on the position already chosen changes nothing and writes nothing.
  if (!e || e->valor(campo).verdad() == boton->GetValue()) return;
  // Same order as kPosiciones. If exterior was set and the user picks interior, the records take
  // true, false, false. A later switch to camara adds nothing to them.
  RegistroDeshacer* registros[] = {&diccIDMejorarExterior, &diccIDMejorarInterior, &diccIDMejorarCamara};
  for (int i = 0; i < 3; ++i) anotar(*registros[i], e->id, Valor(e->valor(kPosiciones[i]).verdad()));
  e->asignar(campo, Valor(boton->GetValue()));
  // The other two flags are cleared here so that at most one position stays set in the element, as
  // on screen. The names are compared as text, since campo need not point to the same literal.
  for (const char* otro : kPosiciones)
    if (std::string(otro) != campo) e->asignar(otro, Valor(false));
}

void VistaEleccionMuros::OnCheckBoxMejorarExterior(wxCommandEvent& event) {
  elegirPosicion(event, "sePuedeMejorarExterior");
}
void VistaEleccionMuros::OnCheckBoxMejorarInterior(wxCommandEvent& event) {
  elegirPosicion(event, "sePuedeMejorarInterior");
}
void VistaEleccionMuros::OnCheckBoxMejorarCamara(wxCommandEvent& event) { elegirPosicion(event, "sePuedeMejorarCamara"); }

void VistaEleccionMuros::OnUpdate(wxListEvent& event) {
  list_ctrlPt->Select(event.GetItem().GetId());
  const long fila = event.GetIndex();
  // A negative column is taken as 0 before the test for editable columns.
  const int columna = std::max(event.GetColumn(), 0);
  const auto& editables = list_ctrlPt->columnaEditable;
  if (std::find(editables.begin(), editables.end(), columna) == editables.end()) return;
  const std::string texto = event.GetText().utf8_string();
  const auto e = elementoDeFila(fila);
  // With no element to write to, the text only goes into the cell.
  if (!e) {
    list_ctrlPt->SetStringItem(fila, columna, U(texto));
    return;
  }
  const LecturaEntrada leida = leerEntrada(*e, kCampoEspesor, texto);
  if (!leida.admitida()) return event.Veto();  // the list's check keeps such an entry in its field
  // An emptied cell keeps the empty text; an edit that leaves the value as it was writes nothing.
  const Valor nuevo = leida.valor.esNada() ? Valor("") : leida.valor;
  // Emptying a cell that stood for 0 records and writes nothing, as both show as empty. Emptying
  // one that held 5 records the 5 and stores the empty text.
  if (!mismoValorCelda(e->espesor, nuevo)) {
    anotar(diccIDEspesor, e->id, e->espesor);
    e->espesor = nuevo;
  }
  // The cell keeps the text as typed; the form given by textoValorCelda appears at the next fill.
  list_ctrlPt->SetStringItem(fila, columna, U(texto));
}

}  // namespace paneles
