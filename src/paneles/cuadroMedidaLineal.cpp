#include "paneles/cuadroMedidaLineal.h"

#include <exception>
#include <string>

#include "comun/formato.h"
#include "complemento/constantesEntorno.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/LineaRechazos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "miWx/imagenesAsistente.h"
#include "paneles/entradaNumerica.h"
#include "paneles/hojaMiradores.h"
#include "paneles/textosWx.h"

namespace paneles {

using complemento::_C;
using comun::Valor;

namespace {

// The length the dialog asks for, named by the field's own label, as the saved-state restore names it.
const CampoEntrada& campoLongitud() {
  static const CampoEntrada campo{
      "longitudBalcon", externos::PuenteTermico::clase().buscarCampo("longitudBalcon")->etiqueta().c_str()};
  return campo;
}

std::string lineaLongitud(const externos::PuenteTermico& puente, const std::string& motivo) {
  return lineaRechazo(puente.nombre.str(), campoLongitud(), motivo);
}

// The line that refuses the typed `texto` as the bridge's balcony length (the one typed-number check,
// then the bridge's balcony rule), or empty when it is taken: what the field marks while typing and
// what "Aceptar" says.
std::string rechazoLongitud(externos::PuenteTermico& puente, const std::string& texto) {
  const LecturaEntrada lectura = leerEntrada(puente, campoLongitud(), texto);
  const std::string motivo = lectura.admitida() ? puente.rechazoBalcon(lectura.valor.numero()) : lectura.motivo;
  return motivo.empty() ? std::string() : lineaLongitud(puente, motivo);
}

}  // namespace

CuadroMedidaLineal::CuadroMedidaLineal(HojaMiradores* parent_, std::shared_ptr<externos::PuenteTermico> puente)
    : externos::MiFrame(parent_, U(_C("Longitud del puente térmico de balcón")), wxSize(700, 200),
                        wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      parent(parent_),
      puenteTermico(std::move(puente)) {
  Centre();
  _init_ctrls(parent_);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (puedeDescartar())
      OnCloseWindow(&e);
    else if (e.CanVeto())
      e.Veto();
  });
}

bool CuadroMedidaLineal::puedeDescartar(const wxWindow* boton) {
  return nombreCuadro->GetValue() == textoInicial_ ||
         preguntar(_C("La longitud tiene cambios sin guardar. ¿Desea cerrar la ventana y descartarlos?"), _C("Aviso"), boton);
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
  // The balcony length of a marked bridge, else the length in use: what the page's list shows.
  const bool conBalcon = puenteTermico->esBalcon == Valor(true) && !puenteTermico->longitudBalcon.esNada();
  const Valor& mostrada = conBalcon ? puenteTermico->longitudBalcon : puenteTermico->longitud;
  textoInicial_ = U(comun::formato::exactoParaMostrar(mostrada.numero()));
  nombreCuadro = new externos::MiTextCtrl(
      this, 0, textoInicial_, wxDefaultPosition, wxSize(50, 41),
      wxTE_MULTILINE | wxTE_WORDWRAP, wxTextCtrlNameStr,
      {.comprobacion = [puente = puenteTermico](const std::string& texto) { return rechazoLongitud(*puente, texto); }});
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
  // Under the buttons: the dialog grows by the line's room, the field and the buttons stay put.
  vbox->Add(new externos::LineaRechazos(this, 680), 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(vbox);
}

void CuadroMedidaLineal::OnAceptar(wxCommandEvent&) {
  const auto aviso = [this](const std::string& motivo) {
    externos::mostrarMensajeError()(lineaLongitud(*puenteTermico, motivo), _C("Aviso"));
  };
  const LecturaEntrada lectura = leerEntrada(*puenteTermico, campoLongitud(), nombreCuadro->GetValue().utf8_string());
  if (!lectura.admitida()) return aviso(lectura.motivo);
  // A refused length, a failing export or refill leaves the bridge as it was; the dialog stays open.
  const auto antes = puenteTermico->estadoBalcon();
  try {
    if (const std::string motivo = puenteTermico->asignarBalcon(true, lectura.valor.numero()); !motivo.empty())
      return aviso(motivo);
    puenteTermico->exportarAInterfazTesk();
    parent->onCargarListadoPuentesTermicos();
  } catch (const std::exception& e) {
    puenteTermico->devolverBalcon(antes);
    puenteTermico->proyecto.get()->guardarEstadoEnInterfaz();
    externos::mostrarMensajeError()(e.what(), _C("Error"));
    return;
  }
  aceptado_ = true;
  OnCloseWindow(nullptr);
}

void CuadroMedidaLineal::OnCancelar(wxCommandEvent&) {
  if (puedeDescartar(buttonCancelar)) OnCloseWindow(nullptr);
}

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
