#pragma once
// The criteria table: the page of the criteria wizard on which the certifier reviews and edits the
// improvement criteria of the add-on project, in four groups (solid envelope, windows, heat pumps,
// renewable energy). Every control is a child window of the page; rows find their criterion again
// by the control's window name "<criterion id>-<field>" alone.

#include <wx/event.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "miWx/LienzoDesplazable.h"
#include "modelosBase/Model.h"
#include "paneles/entradaNumerica.h"

namespace externos {
class CriterioMejora;
class Proyecto;
}

namespace paneles {

// The identifier of the page's introduction and title, reserved once per process.
wxWindowID wxID_STATICTEXTTITULO();

// Window name of a criterion control: the criterion's id, "-", the field it edits (or "boton").
std::string nombreControlCriterio(std::int64_t id, std::string_view campo);

struct ControlCriterio {
  std::int64_t id;
  std::string campo;
  bool operator==(const ControlCriterio&) const = default;
};

// The (id, field) of a criterion control name; nothing unless the name splits at "-" into exactly
// two pieces, the first a whole number.
std::optional<ControlCriterio> leerNombreControlCriterio(std::string_view nombre);

// The number fields of the page: the criterion field each one writes, its label on the page and
// whether it may be left empty; none for a field the page does not edit as a number.
const CampoEntrada* campoEntradaCriterio(std::string_view campo);

// Whether a control's value equals the stored one: numbers by value (3 == 3.0), none only none,
// true and false only themselves.
bool mismoValorCriterio(const comun::Valor& guardado, const comun::Valor& control);

// Indicative number of panels for that maximum: maximo / 2.5, fraction dropped.
std::int64_t numOrientativoPlacas(double valorMaximo);

// The lines of the criteria check for one criterion as stored: one per field in error, naming the
// criterion and the field as the page shows them, in the window's language.
std::vector<std::string> lineasErroresCriterio(externos::CriterioMejora& criterio);

class PanelWizardCriterios : public miWx::LienzoDesplazable {
public:
  // Builds the whole page from the criteria of `proyecto` (which needs its interface project and
  // outlives the page) as they stand. A criterion of a group missing from the registry throws
  // ErrorComplemento naming its text; no page is left behind.
  PanelWizardCriterios(wxWindow* parent, externos::Proyecto& proyecto);

  // Writes every check box and decimal field of the page into its criterion; sets the project's
  // seHanActualizadoCriterios when a value differs from the stored one. Every control is resolved
  // to its criterion and field, and every number held to its field's kind and range, first: a
  // control that cannot be resolved throws ErrorComplemento naming it, and refused numbers throw
  // EntradaRechazada with a line for each; nothing is written then.
  void cogerDatos();

  // Whether a control shows other than its criterion holds: a value changed, or an entry the field
  // refuses. A control that cannot be resolved throws ErrorComplemento, as cogerDatos does.
  bool tieneCambios() const;

  // (datosCorrectos, mensajeError) over the stored criteria of the project: textoRechazo of their
  // lines when some are in error.
  std::pair<bool, std::string> comprobarDatos() const;

  void OnCheckBox(wxCommandEvent& event);
  // "Seleccionar elementos" of an envelope row, of a window row: the exceptions wizard of the row's
  // criterion (found by the button's name "<id>-boton") with the walls or the windows view, shown
  // modal. A name that does not give an identifier opens nothing; one that names no criterion throws.
  void OnButtonSeleccionarCerramientos(wxCommandEvent& evt);
  void OnButtonSeleccionarHuecos(wxCommandEvent& evt);

  wxWindow* parent;
  externos::Proyecto& proyecto;
  wxBoxSizer* boxSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer0 = nullptr;
  wxGridBagSizer* gridBagSizer1 = nullptr;
  wxGridBagSizer* gridBagSizer2 = nullptr;
  wxGridBagSizer* gridBagSizer3 = nullptr;
  wxGridBagSizer* gridBagSizer5 = nullptr;
  wxGridBagSizer* gridBagSizer6 = nullptr;

private:
  // Every check box and number field of the page read: what it would write, and the lines of the
  // entries refused.
  struct Lectura {
    struct Escritura {
      std::shared_ptr<externos::CriterioMejora> criterio;
      std::string campo;
      comun::Valor valor;
    };
    std::vector<Escritura> escrituras;
    std::vector<std::string> rechazos;
  };
  Lectura leerControles() const;

  void _init_sizers();
  void _init_coll_boxSizer1_Items(wxBoxSizer* parent);
  void _init_coll_gridBagSizer0_Items(wxGridBagSizer* parent);
  void _init_coll_gridBagSizer1_Items(wxGridBagSizer* parent);
  void _init_coll_gridBagSizer2_Items(wxGridBagSizer* parent);
  void _init_coll_gridBagSizer3_Items(wxGridBagSizer* parent);
  void _init_coll_gridBagSizer5_Items(wxGridBagSizer* parent);
  void _init_coll_gridBagSizer6_Items(wxGridBagSizer* parent);
  void filasConSeleccion(wxGridBagSizer* grid, const std::vector<std::string>& textos, bool envolvente);
  void abrirExcepciones(wxCommandEvent& evt, bool envolvente);
};

}  // namespace paneles
