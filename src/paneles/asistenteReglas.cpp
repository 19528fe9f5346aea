/*
 * Runs the window that edits the exceptions of one criterion. Its body view changes the listed
 * elements directly and records the old values by element id. Leaving with "Anterior" or the close
 * box therefore has to put those values back, while saving only settles the open edit and closes.
 * Both registros and descartarYCerrar choose by the exact type of the view, so a new kind of view
 * needs a branch in each.
 */
#include "paneles/asistenteReglas.h"

#include <algorithm>
#include <typeinfo>

#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "miWx/BarraMandos.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionVentanas.h"

namespace paneles {

using complemento::_C;
using comun::Valor;
using externos::CriterioMejora;

namespace {

// Several listed elements can share an id, so all matches are returned. Entries that are not an
// Elemento are skipped, and a `listado` that is not a sequence gives an empty result.
std::vector<std::shared_ptr<modelosBase::Model>> elementosCon(const CriterioMejora& c, std::int64_t id) {
  std::vector<std::shared_ptr<modelosBase::Model>> r;
  if (!c.listado.esSecuencia()) return r;
  for (const auto& v : c.listado.elementos())
    if (auto e = std::dynamic_pointer_cast<externos::Elemento>(v.objeto()); e && e->id == id) r.push_back(e);
  return r;
}

// Every recorded value back into its elements' field (all elements of that id).
void restaurar(const CriterioMejora& c, const RegistroDeshacer& registro, const std::string& campo) {
  for (const auto& [id, valor] : registro)
    for (const auto& e : elementosCon(c, id)) {
      // A Hueco is written through fijarAtributoLibre; the field names used for the windows view
      // depend on the criterion and are not fixed as those of the walls are.
      if (auto* h = dynamic_cast<externos::Hueco*>(e.get()))
        h->fijarAtributoLibre(campo, valor);
      else
        e->asignar(campo, valor);
    }
}

}  // namespace

FabricaVistaCriterio fabricaVistaEleccionMuros() {
  return [](wxWindow* parent, const std::shared_ptr<CriterioMejora>& c) { return new VistaEleccionMuros(parent, c); };
}

FabricaVistaCriterio fabricaVistaEleccionVentanas() {
  return [](wxWindow* parent, const std::shared_ptr<CriterioMejora>& c) {
    return new VistaEleccionVentanas(parent, c);
  };
}

// The base expects a factory that takes only the parent, so the lambda carries the criterion
// along. It must capture a copy: the base is built before the member `criterio`, which then moves
// the pointer out of `opciones`. Without a body factory an empty one is passed on.
AsistenteReglas::AsistenteReglas(wxWindow* parent, OpcionesAsistenteReglas opciones)
    : miWx::AsistenteBase(parent,
                          {.PanelCuerpo = opciones.PanelCuerpo
                                              ? miWx::FabricaPanel([f = opciones.PanelCuerpo, c = opciones.criterio](
                                                                       wxWindow* p) { return f(p, c); })
                                              : miWx::FabricaPanel(),
                           .title = opciones.title}),
      criterio(std::move(opciones.criterio)) {
  SetMinSize(wxSize(800, 450));
  SetSize(wxSize(800, 450));
  // A cast to a reference throws std::bad_cast if the button panel is of another type, so this
  // wizard works only with a BarraMandos.
  auto& barra = dynamic_cast<miWx::BarraMandos&>(*panelBotones);
  for (wxWindow* b : {static_cast<wxWindow*>(barra.buttonInforme), static_cast<wxWindow*>(barra.buttonVerConjuntos),
                      static_cast<wxWindow*>(barra.buttonCambiarCriterios)}) {
    b->Show(false);
    b->Enable(false);
  }
  // Laid out again so the remaining buttons take up the space of the hidden ones.
  Layout();
}

std::vector<const RegistroDeshacer*> AsistenteReglas::registros() const {
  // typeid compares the exact class: a view derived from one of these two would match neither and
  // report no records. The pointers lead into the view and are valid only while it lives.
  if (typeid(*panelCuerpo) == typeid(VistaEleccionMuros)) {
    const auto& v = static_cast<const VistaEleccionMuros&>(*panelCuerpo);
    return {&v.diccIDMejorar, &v.diccIDEspesor, &v.diccIDMejorarExterior, &v.diccIDMejorarInterior, &v.diccIDMejorarCamara};
  }
  if (typeid(*panelCuerpo) == typeid(VistaEleccionVentanas)) {
    const auto& v = static_cast<const VistaEleccionVentanas&>(*panelCuerpo);
    return {&v.diccIDuVidrio, &v.diccIDgVidrio, &v.diccIDuMarco, &v.diccIDPermeabilidad};
  }
  return {};
}

externos::MiEditableListCtrl* AsistenteReglas::lista() const {
  // Null for a body that is not a VistaExcepciones, so callers test the result before using it.
  auto* vista = dynamic_cast<VistaExcepciones*>(panelCuerpo);
  return vista ? vista->list_ctrlPt : nullptr;
}

std::optional<std::string> AsistenteReglas::preguntaDescartar() const {
  const auto todos = registros();
  // A cell's edit still open, or a refused text a cell keeps, is a change too.
  const bool pendiente = lista() && lista()->tieneEdicionPendiente();
  // all_of is true for an empty vector, so a body without records and without a pending edit
  // closes with no question.
  if (!pendiente && std::all_of(todos.begin(), todos.end(), [](const RegistroDeshacer* r) { return r->empty(); }))
    return std::nullopt;
  return _C("Las excepciones tienen cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?");
}

void AsistenteReglas::descartarYCerrar(const wxWindow* boton) {
  // Nothing is dropped or restored before this agrees, so on a refusal the edits and their records
  // stay in place.
  if (!puedeDescartar(boton)) return;
  // The open edit first: it would otherwise be taken when its field loses the focus.
  if (lista()) lista()->descartarEdiciones();
  // These pairs of record and field must stay in step with registros: a record listed there but
  // not restored here would raise the question and then keep the change.
  if (typeid(*panelCuerpo) == typeid(VistaEleccionMuros)) {
    auto& v = static_cast<VistaEleccionMuros&>(*panelCuerpo);
    restaurar(*criterio, v.diccIDMejorar, "sePuedeMejorar");
    restaurar(*criterio, v.diccIDEspesor, "espesor");
    // The view records the three positions together: each comes back as it was.
    restaurar(*criterio, v.diccIDMejorarExterior, "sePuedeMejorarExterior");
    restaurar(*criterio, v.diccIDMejorarInterior, "sePuedeMejorarInterior");
    restaurar(*criterio, v.diccIDMejorarCamara, "sePuedeMejorarCamara");
  } else if (typeid(*panelCuerpo) == typeid(VistaEleccionVentanas)) {
    auto& v = static_cast<VistaEleccionVentanas&>(*panelCuerpo);
    // The field names follow from the criterion's attribute, and their positions matter: 0 and 1
    // go with the two glass records, 2 with the frame and 3 with the permeability.
    const auto nombres = externos::Hueco::nombresValoresCriterio(criterio->nombreAtributo.texto());
    restaurar(*criterio, v.diccIDuVidrio, nombres[0]);
    restaurar(*criterio, v.diccIDgVidrio, nombres[1]);
    restaurar(*criterio, v.diccIDuMarco, nombres[2]);
    restaurar(*criterio, v.diccIDPermeabilidad, nombres[3]);
  }
  funcionCerrarPantalla();
}

void AsistenteReglas::OnButtonAnterior(wxCommandEvent& event) {
  // An event source that is not a window gives null, which is handled like the close box, with no
  // button.
  descartarYCerrar(dynamic_cast<wxWindow*>(event.GetEventObject()));
}

void AsistenteReglas::OnButtonGuardarCriterios(wxCommandEvent&) {
  // The open edit is taken; a refused entry, open or kept by its cell, keeps the window, the entries
  // and the keys where they are.
  if (auto* l = lista()) {
    // The open edit is ended first, so that a refusal of that very entry is already among the
    // reasons read next.
    l->terminarEdicion(true);
    if (const auto motivos = l->motivosRechazo(); !motivos.empty()) {
      externos::mostrarMensajeError()(textoRechazo(motivos), _C("Aviso"));
      // A refused text kept by a closed cell has no editor to return the focus to.
      if (l->editor()) l->editor()->SetFocus();
      return;
    }
  }
  // Nothing is written here, as the accepted values are already in the elements.
  funcionCerrarPantalla();
}

// The close box is this window's, as "Anterior" is: it never leaves the add-on.
void AsistenteReglas::OnCloseWindow(wxCloseEvent&) { descartarYCerrar(); }

}  // namespace paneles
