#include "paneles/cuadroMedidaLineal.h"

#include <exception>
#include <string>

#include "comun/formato.h"
#include "complemento/constantesEntorno.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/miWx/mostrarMensajeError.h"
#include "externos/models/Proyecto.h"
#include "externos/models/elementos.h"
#include "miWx/imagenesAsistente.h"
#include "paneles/entradaNumerica.h"
#include "paneles/hojaMiradores.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using complemento::_N;
using comun::Valor;

CuadroMedidaLineal::CuadroMedidaLineal(HojaMiradores* parent_, std::size_t idPT_)
    : externos::MiFrame(parent_, U(_C("Longitud del puente térmico de balcón")), wxSize(700, 200),
                        wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      parent(parent_),
      idPT(idPT_) {
  Centre();
  puenteTermico = complemento::vg().proyecto->puentesTermicos().at(idPT);
  _init_ctrls(parent_);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) { OnCloseWindow(&e); });
}

void CuadroMedidaLineal::_init_ctrls(wxWindow*) {
  const auto& imagenes = complemento::constantesEntorno().DirectorioImagenes;
  imagenButtonAceptar = miWx::cargarBitmap(imagenes / "botonAceptar.png");
  imagenButtonAceptarOver = miWx::cargarBitmap(imagenes / "botonAceptar_Over.png");
  imagenButtonCancelar = miWx::cargarBitmap(imagenes / "botonCerrar.png");
  imagenButtonCancelarOver = miWx::cargarBitmap(imagenes / "botonCerrar_Over.png");

  vbox = new wxBoxSizer(wxVERTICAL);
  vbox->Add(-1, 20);
  auto* hbox1 = new wxBoxSizer(wxHORIZONTAL);
  nombreText = new externos::MiStaticText(this, wxID_ANY, wxEmptyString);
  nombreText->SetLabel(U(_C("Longitud del puente térmico de balcón")));
  nombreText->SetFormatoTextoGrande();
  hbox1->Add(nombreText, 0, wxEXPAND | wxRIGHT, 10);
  nombreCuadro = new miWx::CampoDecimal(this, 0, wxEmptyString, wxDefaultPosition, wxSize(50, 41),
                                        wxTE_MULTILINE | wxTE_WORDWRAP);
  nombreCuadro->SetValue(U(comun::formato::textoFlotante(puenteTermico->longitud.numero())));
  hbox1->Add(nombreCuadro, 1, wxEXPAND);
  vbox->Add(hbox1, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
  vbox->Add(-1, 50);

  auto* hbox2 = new wxBoxSizer(wxHORIZONTAL);
  buttonAceptar = new externos::MiBitmapButton(this, wxID_ANY, imagenButtonAceptar, imagenButtonAceptarOver,
                                               wxDefaultPosition, imagenButtonAceptar.GetSize());
  buttonAceptar->SetToolTip(U(_C("Aceptar")));
  buttonAceptar->Bind(wxEVT_BUTTON, &CuadroMedidaLineal::OnAceptar, this);
  hbox2->Add(buttonAceptar, 0, 0, 0);
  buttonCancelar = new externos::MiBitmapButton(this, wxID_ANY, imagenButtonCancelar, imagenButtonCancelarOver,
                                                wxDefaultPosition, imagenButtonCancelar.GetSize());
  buttonCancelar->SetToolTip(U(_C("Cancelar")));
  buttonCancelar->Bind(wxEVT_BUTTON, &CuadroMedidaLineal::OnCancelar, this);
  hbox2->Add(buttonCancelar, 0, wxLEFT, 10);
  vbox->Add(hbox2, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_RIGHT, 10);
  SetSizer(vbox);
}

void CuadroMedidaLineal::OnAceptar(wxCommandEvent&) {
  static const CampoEntrada kLongitud{"longitudBalcon", _N("Longitud de balcón [m]")};
  const auto aviso = [](const std::string& texto) { externos::mostrarMensajeError()(texto, _C("Aviso")); };
  const LecturaEntrada lectura =
      leerEntrada(*puenteTermico, kLongitud, nombreCuadro->GetValue().ToStdString(wxConvUTF8));
  if (!lectura.admitida()) return aviso(lineaRechazo(puenteTermico->nombre.str(), kLongitud, lectura.motivo));
  const double v = lectura.valor.numero();
  if (v > puenteTermico->longitud.numero()) return aviso(_C("Nueva longitud mayor que longitud original"));
  // A failing export or refill leaves the bridge as it was; the dialog stays open.
  const Valor antesMarca = puenteTermico->esBalcon;
  const Valor antesBalcon = puenteTermico->longitudBalcon;
  const Valor antesLongitud = puenteTermico->longitud;
  try {
    puenteTermico->esBalcon = Valor(true);
    puenteTermico->longitudBalcon = lectura.valor;
    puenteTermico->exportarAInterfazTesk();
    parent->onCargarListadoPuentesTermicos();
  } catch (const std::exception& e) {
    puenteTermico->esBalcon = antesMarca;
    puenteTermico->longitudBalcon = antesBalcon;
    puenteTermico->longitud = antesLongitud;
    puenteTermico->proyecto.get()->guardarEstadoEnInterfaz();
    externos::mostrarMensajeError()(e.what(), _C("Error"));
    return;
  }
  aceptado_ = true;
  OnCloseWindow(nullptr);
}

void CuadroMedidaLineal::OnCancelar(wxCommandEvent&) { OnCloseWindow(nullptr); }

void CuadroMedidaLineal::OnCloseWindow(wxCloseEvent*) {
  if (cerrado_) return;
  cerrado_ = true;
  MakeModal(false);
  Destroy();
  externos::hacerModal(parent, true);
  // Not accepted: the box the person ticked shows the bridge's mark again, which nothing changed.
  if (aceptado_) return;
  try {
    parent->onCargarListadoPuentesTermicos();
  } catch (const std::exception& e) {
    externos::mostrarMensajeError()(e.what(), _C("Error"));
  }
}

}  // namespace paneles
