/*
 * Shows the windows of a criterion in an editable list and writes each accepted edit back to its
 * window. onCargarListado fills the rows and records in myRow which window each one shows; the
 * check while typing and OnUpdate both find the window through that map. List columns 1 to 4
 * become positions 0 to 3, and the same position picks the field in camposVentana, the attribute
 * name from Hueco::nombresValoresCriterio and the undo record, so these orders have to stay in
 * step.
 */
#include "paneles/vistaEleccionVentanas.h"

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "paneles/columnasLista.h"
#include "paneles/textosWx.h"

namespace paneles {

using comun::Valor;
using namespace externos;

namespace {

// The text picks, through Hueco::nombresValoresCriterio, the four attributes a window keeps for
// this criterion. A criterion without it cannot be shown here, hence the exception.
std::string nombreAtributo(const CriterioMejora& c) {
  if (!c.nombreAtributo.esTexto()) throw comun::ErrorComplemento("El criterio «" + c.parametro.str() + "» no es de huecos");
  return c.nombreAtributo.texto();
}

// The place among the window values of an editable column; -1 for another column.
int posicionColumna(const std::vector<int>& editables, int columna) {
  // With editables {1, 2, 3, 4}, column 3 gives 2 and column 0, the name, gives -1. The limit of 4
  // keeps the result a valid index into the four-element tables.
  for (int i = 0; i < 4 && i < static_cast<int>(editables.size()); ++i)
    if (editables[i] == columna) return i;
  return -1;
}

}  // namespace

// Built at the first call and kept until the process ends. Measure field i and label i are joined
// by index, so both of Hueco's lists must follow the same order.
const std::array<CampoEntrada, 4>& camposVentana() {
  static const std::array<CampoEntrada, 4> campos = [] {
    const auto& medida = Hueco::camposMedidaValoresCriterio();
    const auto& etiquetas = Hueco::etiquetasValoresCriterio();
    const modelosBase::Clase* clase = &interfazTesk::MedidaMejoraHueco::clase();
    std::array<CampoEntrada, 4> r;
    // 0 is the criterion's own value, as an empty cell.
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = CampoEntrada{medida[i], etiquetas[i], true, clase, true};
    return r;
  }();
  return campos;
}

// Whole and decimal zero give the same empty text. A value that is neither number nor text falls
// back to str().
std::string textoValorVentana(const Valor& valor) {
  if (valor.esEnteroOFlotante())
    return valor.numero() == 0.0 ? std::string() : comun::formato::exactoParaMostrar(valor.numero());
  return valor.esTexto() ? valor.texto() : valor.str();
}

VistaEleccionVentanas::VistaEleccionVentanas(wxWindow* parent_, std::shared_ptr<CriterioMejora> criterio_)
    : VistaExcepciones(parent_), criterio(std::move(criterio_)) {
  // Tests the member, since the parameter has been moved from by now.
  if (!criterio) throw comun::ErrorComplemento("La vista de excepciones necesita un criterio");
  _init_ctrls(parent_);
}

void VistaEleccionVentanas::_init_ctrls(wxWindow*) {
  crearTextos(textoHuecos(), 650, 42);
  // With nothing listed list_ctrlPt stays null. onCargarListado and OnUpdate use it without a
  // test, so they may run only when there is a list.
  if (criterio->listado.tamano() > 0) {
    crearLista(wxSize(580, 180), {1, 2, 3, 4},
               {{wxString(), 200},
                {T(camposVentana()[0].etiqueta), 70},
                {T(camposVentana()[1].etiqueta), 70},
                {T(camposVentana()[2].etiqueta), 70},
                {T(camposVentana()[3].etiqueta), 120}});
    list_ctrlPt->Bind(wxEVT_LIST_END_LABEL_EDIT, &VistaEleccionVentanas::OnUpdate, this);
    // A value is checked as it is typed, as OnUpdate reads it.
    list_ctrlPt->fijarComprobacion([this](long fila, int columna, const std::string& texto) {
      // The row is looked up at each check, so a refilled list needs no new check. An unknown row
      // or a column without a value gives the empty text, that is, no complaint.
      const auto hueco = myRow.find(fila);
      const int posicion = posicionColumna(list_ctrlPt->columnaEditable, columna);
      if (hueco == myRow.end() || posicion < 0) return std::string();
      return rechazoEntrada(*hueco->second, camposVentana()[posicion], hueco->second->nombre.str(), texto);
    });
    onCargarListado();
    repintar(*list_ctrlPt);
  }
  _init_sizers();
}

// Rows and map are emptied together, so a second load leaves no key pointing at a window of the
// first.
void VistaEleccionVentanas::onCargarListado() {
  list_ctrlPt->DeleteAllItems();
  myRow.clear();
  rellenarCongelada(*list_ctrlPt, [&] {
    const auto nombres = Hueco::nombresValoresCriterio(nombreAtributo(*criterio));
    long contador = 1;
    for (const auto& v : criterio->listado.elementos()) {
      auto hueco = std::dynamic_pointer_cast<Hueco>(v.objeto());
      if (!hueco) throw comun::ErrorComplemento("El criterio «" + criterio->parametro.str() + "» lista algo que no es un hueco");
      // The inserted text is only a filler: the next statement puts the window's name in its
      // place.
      const long fila = list_ctrlPt->InsertStringItem(contador, "EREWR");
      list_ctrlPt->SetStringItem(fila, 0, U(hueco->nombre.str()));
      // Value c goes to column c + 1, because column 0 holds the name.
      for (int c = 0; c < 4; ++c) list_ctrlPt->SetStringItem(fila, c + 1, U(textoValorVentana(hueco->valor(nombres[c]))));
      habilitarCeldasEditables(*list_ctrlPt, fila);
      // Keys start at 0 while contador starts at 1: the third window is stored under 2. The move
      // empties hueco, so it has to be the last use in the pass.
      myRow[contador - 1] = std::move(hueco);
      ++contador;
    }
  });
}

void VistaEleccionVentanas::OnUpdate(wxListEvent& event) {
  list_ctrlPt->Select(event.GetItem().GetId());
  const long fila = event.GetIndex();
  // A negative column becomes 0, which posicionColumna then turns away as not editable.
  const int columna = std::max(event.GetColumn(), 0);
  const auto fuera = myRow.find(fila);
  if (fuera == myRow.end()) return;
  const std::int64_t idFila = fuera->second->id;
  // Same order as camposVentana; posicion indexes both.
  RegistroDeshacer* registros[] = {&diccIDuVidrio, &diccIDgVidrio, &diccIDuMarco, &diccIDPermeabilidad};
  const int posicion = posicionColumna(list_ctrlPt->columnaEditable, columna);
  if (posicion < 0) return;
  const std::string texto = event.GetText().utf8_string();
  // The window is searched again by id in the criterion's list, so the edit lands in the object
  // the criterion holds.
  for (const auto& v : criterio->listado.elementos()) {
    auto hueco = std::dynamic_pointer_cast<Hueco>(v.objeto());
    if (!hueco || hueco->id != idFila) continue;
    const std::string nombre = Hueco::nombresValoresCriterio(nombreAtributo(*criterio))[posicion];
    const Valor anterior = hueco->valor(nombre);
    const CampoEntrada& campo = camposVentana()[posicion];
    const LecturaEntrada leida = leerEntrada(*hueco, campo, texto);
    if (!leida.admitida()) return event.Veto();  // the list's check keeps such an entry in its field
    // An emptied cell keeps the empty text; an edit that leaves the value as it was writes nothing.
    const Valor nuevo = leida.valor.esNada() ? Valor("") : leida.valor;
    if (!mismoValorCelda(anterior, nuevo)) {
      // try_emplace keeps the first entry: changing 2 to 3 and then to 4 leaves 2 recorded, which
      // is what going back needs.
      registros[posicion]->try_emplace(hueco->id, anterior);
      hueco->fijarAtributoLibre(nombre, nuevo);
    }
    break;
  }
  // The cell gets the text as typed, not through textoValorVentana: a typed 0 is written as "0",
  // while a reload shows it empty.
  list_ctrlPt->SetStringItem(fila, columna, U(texto));
}

}  // namespace paneles
