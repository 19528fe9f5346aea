#pragma once
// The scenario set-up panel, body of the add-on's main wizard: the introduction to the three
// scenarios, a notebook with the insulation-position, courtyard (not for a single-family house),
// balcony and window-contour pages, the number of dwellings (not for a single-family house) and a
// picture of the building type. Its commands open the criteria wizard or generate the scenario sets.

#include <wx/gbsizer.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <string>
#include <utility>

#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "miWx/LienzoBase.h"
#include "paneles/entradaNumerica.h"

namespace externos {
class Proyecto;
}

namespace paneles {

class HojaAbrigo;
class HojaAtrios;
class HojaMiradores;
class HojaVentanas;

// The number-of-dwellings field: a whole number, held to the project's numViviendas.
extern const CampoEntrada kCampoNumViviendas;

class VistaEleccionTerrazas : public miWx::LienzoBase {
public:
  // The panel of `proyecto`, which needs its interface project and outlives the panel; its pages are
  // given it too. A missing picture throws ErrorComplemento.
  VistaEleccionTerrazas(wxWindow* parent, externos::Proyecto& proyecto);

  // Identifiers of the texts and of the dwellings field, reserved once per process.
  static wxWindowID wxID_PANEL2NUMVIVIENDASTITULO();
  static wxWindowID wxID_PANEL2NUMVIVIENDAS();

  // A single-family house gets 1 dwelling; the field shows the number; the pages that offer it load.
  void cargarDatos();
  // The field into numViviendas (a text that is not a whole number in the field's range throws
  // EntradaRechazada before anything is stored), then the pages that offer it take theirs.
  void cogerDatos();
  // cogerDatos, a refused entry said in a message box: whether the panel was taken.
  bool tomarDatos();
  // (datosCorrectos, mensajeError) of the project's checks: textoRechazo of a line per field in error,
  // named as the pages name it.
  std::pair<bool, std::string> comprobarDatos();

  // Command: the criteria brought up to date unless the certifier changed them, the panel taken (a
  // refused entry: its message, nothing else), then the criteria wizard shown modal.
  void OnButtonCambiarCriterios(wxCommandEvent& event);
  // The generation under a progress dialog (destroyed when it ends, whether it failed or not). Costs
  // the certifier typed for the earlier levels' sets that it would replace are named first, with the
  // question whether to replace them (preguntarSiNo): "No" keeps the levels and those costs, false.
  bool crearConjuntos();
  // The criteria brought up to date unless the certifier changed them, the panel taken and checked (a
  // refused entry or wrong data: the message, nothing else, false); then the sets generated in place of
  // the earlier ones (crearConjuntos; "No" to its question: false), with one warning when a scenario
  // level is not reached. A failed generation passes on.
  bool generarConjuntos();
  // Command: generarConjuntos, then the sets wizard shown modal. A failed generation opens nothing.
  void OnButtonVerConjuntos(wxCommandEvent& event);

  wxWindow* parent;
  externos::Proyecto& proyecto;
  externos::MiStaticText* staticTextTexto1 = nullptr;
  wxNotebook* nb = nullptr;
  HojaAbrigo* pageAislamiento = nullptr;
  HojaAtrios* pagePatios = nullptr;  // only for a building of several dwellings
  HojaMiradores* pageBalcones = nullptr;
  HojaVentanas* pageHuecos = nullptr;
  externos::MiStaticText* staticTextTituloNumViviendas = nullptr;
  externos::MiTextCtrl* numViviendas = nullptr;
  wxImage imagenArch;
  wxStaticBitmap* imagen = nullptr;
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer2 = nullptr;

private:
  void _init_ctrls(wxWindow* prnt);
  void _init_sizers();
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer2_Items(wxGridBagSizer* parent);
  // Calls the operation on every page of the panel's notebook that offers it, in tab order.
  template <class F>
  void recorrerPaginas(F&& operacion);
};

// Whether the project's building is a single-family house (exactly "Unifamiliar").
bool esUnifamiliar(const externos::Proyecto& proyecto);

}  // namespace paneles
