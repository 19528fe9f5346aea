/*
 * Loads ten pictures, lays out five image buttons in one grid row and passes their clicks to the
 * owner window. The constructor finds the owner from the parent before any button exists, because
 * the handlers reach it through a reference fixed at construction. _init_ctrls then works from a
 * local table with one row per button, tying together its pointer member, pictures, tip, column
 * and handler. The bar decides nothing about a click: that belongs to the owner's operations.
 */
#include "miWx/BarraMandos.h"

#include <wx/gbsizer.h>

#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "miWx/imagenesAsistente.h"

namespace miWx {

using complemento::_C;
using complemento::_N;

// The static is filled on the first call and kept until the program ends, so a later change of the
// host's language does not reach these images.
const std::string& BarraMandos::idioma() {
  static const std::string idioma = idiomaImagenesHost();
  return idioma;
}

BarraMandos::BarraMandos(wxWindow* parent)
    : LienzoBase(parent), parent(parent), propietario_(propietarioDe(parent, "BarraMandos")) {
  Centre();
  SetBackgroundColour(*wxWHITE);
  _init_ctrls(parent);
}

void BarraMandos::_init_ctrls(wxWindow*) {
  const auto carpeta = complemento::constantesEntorno().DirectorioImagenes / idioma();
  imagenButtonAnterior = cargarBitmap(carpeta / "botonAnterior.png");
  imagenButtonAnteriorOver = cargarBitmap(carpeta / "botonAnterior_Over.png");
  imagenButtonVerConjuntos = cargarBitmap(carpeta / "botonVerConjunto.png");
  imagenButtonVerConjuntosOver = cargarBitmap(carpeta / "botonVerConjunto_Over.png");
  imagenButtonCambiarCriterios = cargarBitmap(carpeta / "botonCambiarCriterio.png");
  imagenButtonCambiarCriteriosOver = cargarBitmap(carpeta / "botonCambiarCriterio_Over.png");
  imagenButtonGuardarCriterios = cargarBitmap(carpeta / "botonGuardarCriterio.png");
  imagenButtonGuardarCriteriosOver = cargarBitmap(carpeta / "botonGuardarCriterio_Over.png");
  imagenButtonInforme = cargarBitmap(carpeta / "botonInforme.png");
  imagenButtonInformeOver = cargarBitmap(carpeta / "botonInforme_Over.png");

  auto* sizer = new wxGridBagSizer(1, 1);
  // Holds references, not copies: `campo` is the bar's own pointer member, which the loop fills by
  // assigning through it, and the pictures must be loaded before the loop reads them.
  struct Boton {
    externos::MiBitmapButton*& campo;
    const wxBitmap& imagen;
    const wxBitmap& imagenOver;
    const wxBitmap& medida;
    const char* ayuda;
    int columna;
    int flags;
    void (BarraMandos::*manejador)(wxCommandEvent&);
  };
  // `medida` is the picture that gives the button its size: the hover one for "Anterior", the
  // normal one for the other four. Columns 0 and 2 to 5 are used; column 1 is left empty on
  // purpose.
  const Boton botones[] = {
      {buttonAnterior, imagenButtonAnterior, imagenButtonAnteriorOver, imagenButtonAnteriorOver, _N("Anterior"), 0,
       wxLEFT | wxBOTTOM, &BarraMandos::OnButtonAnterior},
      {buttonInforme, imagenButtonInforme, imagenButtonInformeOver, imagenButtonInforme, _N("Generar informe"), 2,
       wxRIGHT | wxBOTTOM, &BarraMandos::OnButtonInforme},
      {buttonCambiarCriterios, imagenButtonCambiarCriterios, imagenButtonCambiarCriteriosOver,
       imagenButtonCambiarCriterios, _N("Editar Criterios de Intervención"), 3, wxRIGHT | wxBOTTOM,
       &BarraMandos::OnButtonCambiarCriterios},
      {buttonVerConjuntos, imagenButtonVerConjuntos, imagenButtonVerConjuntosOver, imagenButtonVerConjuntos,
       _N("Generar Niveles de Priorización"), 4, wxRIGHT | wxBOTTOM, &BarraMandos::OnButtonVerConjuntos},
      {buttonGuardarCriterios, imagenButtonGuardarCriterios, imagenButtonGuardarCriteriosOver,
       imagenButtonGuardarCriterios, _N("Guardar Criterio"), 5, wxRIGHT | wxBOTTOM,
       &BarraMandos::OnButtonGuardarCriterios},
  };
  for (const Boton& b : botones) {
    // The bar, as wx parent, owns the button and deletes it; the member only points to it. The
    // position given is provisional, since the sizer places the button.
    b.campo = new externos::MiBitmapButton(this, wxID_ANY, b.imagen, b.imagenOver, wxPoint(10, 20),
                                           b.medida.GetSize());
    b.campo->Bind(wxEVT_BUTTON, b.manejador, this);
    sizer->Add(b.campo, wxGBPosition(0, b.columna), wxDefaultSpan, b.flags, 10);
    b.campo->SetToolTip(wxString::FromUTF8(_C(b.ayuda)));
  }
  // The empty column 1 takes the spare width, holding "Anterior" at the left and pushing the rest
  // to the right. A button placed in that column would break the split.
  sizer->AddGrowableCol(1);
  SetSizer(sizer);
}

// The event goes on untouched, so the owner can still ask which button sent it; AsistenteBase
// does, to pass the clicked button to its question.
void BarraMandos::OnButtonAnterior(wxCommandEvent& event) { propietario_.OnButtonAnterior(event); }
void BarraMandos::OnButtonInforme(wxCommandEvent& event) { propietario_.OnButtonInforme(event); }
void BarraMandos::OnButtonCambiarCriterios(wxCommandEvent& event) { propietario_.OnButtonCambiarCriterios(event); }
void BarraMandos::OnButtonVerConjuntos(wxCommandEvent& event) { propietario_.OnButtonVerConjuntos(event); }
void BarraMandos::OnButtonGuardarCriterios(wxCommandEvent& event) { propietario_.OnButtonGuardarCriterios(event); }

}  // namespace miWx
