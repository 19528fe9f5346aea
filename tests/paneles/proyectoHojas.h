#pragma once
// An add-on project with windows and floor-edge bridges of its own, for the pages that list them,
// a frame that holds a page, and the names the panel tests share.

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "comun/BarraProgreso.h"
#include "comun/formato.h"
#include "sustitutoMiWx/MiEditableListCtrl.h"
#include "modeloComplemento/CriterioMejora.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/registrosVacios.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "miWx/ayudaGrafica.h"
#include "tesk/aplicacion.h"
#include "tesk/ventanaPrincipal.h"

namespace paneles::pruebas {

// The names every panel test uses, brought in with this namespace.
using complemento::_C;
using comun::Valor;
using externos::CriterioMejora;
using miWx::pruebas::MarcoPrueba;
using miWx::pruebas::procesarEventos;

class ProyectoHojas {
public:
  ProyectoHojas();
  ~ProyectoHojas() {
    complemento::vg().proyecto.reset();
    externos::pruebas::vaciarRegistros();
  }

  std::shared_ptr<externos::Hueco> hueco(const std::string& nombre, std::int64_t id) {
    auto h = modelosBase::nuevo<externos::Hueco>();
    h->proyecto = proyecto;
    h->nombre = comun::Valor(nombre);
    h->id = id;
    return h;
  }

  // An add-on façade (or roof, floor) over a known interface element of that U and orientation.
  template <class T = externos::Fachada>
  std::shared_ptr<T> opaco(const std::string& nombre, comun::Valor u, const std::string& orientacion = "Norte",
                           bool esPatio = false) {
    auto i = interfazTesk::FachadaExteriorConocida::crear(
        {.proyecto = proyecto->proyectoInterfazTesk, .superficie = comun::Valor(10.0), .nombre = comun::Valor(nombre)});
    i->uConocida = u;
    i->orientacion = comun::Valor(orientacion);
    auto e = modelosBase::nuevo<T>();
    e->proyecto = proyecto;
    e->nombre = comun::Valor(nombre);
    e->id = ++ultimoId_;
    e->cerramientoInterfazTesk = i;
    if constexpr (std::is_same_v<T, externos::Fachada>) e->esPatio = comun::Valor(esPatio);
    return e;
  }

  // A bridge of ψ `psi` and host length `longitud`, its length in use as given.
  std::shared_ptr<externos::PuenteTermico> puente(const std::string& nombre, double psi, double longitud) {
    auto i = interfazTesk::PuenteTermico::crear();
    i->nombre = comun::Valor(nombre);
    i->transmitanciaTermicaLineal = comun::Valor(psi);
    i->longitud = comun::Valor(longitud);
    auto p = modelosBase::nuevo<externos::PuenteTermico>();
    p->proyecto = proyecto;
    p->nombre = comun::Valor(nombre);
    p->puenteTermicoInterfazTesk = i;
    p->longitudInicial = p->longitud = comun::Valor(longitud);
    return p;
  }

  std::shared_ptr<externos::Proyecto> proyecto;

private:
  std::int64_t ultimoId_ = 0;
};

// A progress bar that shows nothing, for a project opened without its dialog.
inline std::unique_ptr<comun::BarraProgreso> sinDialogo(const std::string&, const std::string&) {
  struct Nada : comun::BarraProgreso {
    void Update(int) override {}
    int GetValue() const override { return 0; }
  };
  return std::make_unique<Nada>();
}

// The host restarted with the file at `ruta` open, and the add-on's project started on it.
inline complemento::InformeArranque arrancarCon(const std::filesystem::path& ruta) {
  tesk::application().reiniciar();
  tesk::application().main->abrirArchivo(ruta);
  return complemento::inicializarProyecto({.abrirDialogo = sinDialogo});
}

// The project written back into the host's, saved in a file of its own (`nombre` and the process
// id) and started again from it; the file is gone afterwards.
complemento::InformeArranque guardarYArrancar(externos::Proyecto& proyecto, const std::string& nombre);

// The gbXML and Quil texts read and imported into the interface project of `proyecto`; a refused
// pair throws as the import does.
void importarPar(externos::Proyecto& proyecto, const std::string& gbXML, const std::string& quil);

// The page of `proyecto` in a shown frame of its own, laid out.
template <class Pagina>
Pagina* enMarco(miWx::pruebas::MarcoPrueba& marco, externos::Proyecto& proyecto) {
  auto* p = new Pagina(marco.get(), proyecto);
  marco->SetSizer(new wxBoxSizer(wxVERTICAL));
  marco->GetSizer()->Add(p, 1, wxEXPAND);
  marco->Layout();
  miWx::pruebas::procesarEventos();
  return p;
}

// The check boxes alive in a list, in row order (boxes already removed are not counted).
inline std::vector<externos::MiCheckBox*> casillas(wxWindow* lista) {
  std::vector<externos::MiCheckBox*> r;
  for (wxWindow* w : lista->GetChildren())
    if (auto* c = dynamic_cast<externos::MiCheckBox*>(w); c && c->IsEnabled() && c->GetEvtHandlerEnabled())
      r.push_back(c);
  return r;
}

// A refusal's reason as the windows give it in this run's language: a reason that ends in a bound
// ("debe ser mayor que 0.1", the bound written with a point) is the translation of its template
// ("debe ser mayor que {}") with the bound as the window writes numbers; a bound followed by what it
// is in brackets ("debe ser menor o igual que 60 (la superficie de …)"), of the template "… {} ({})"
// with what it is translated.
inline std::string motivo(const std::string& texto) {
  if (const auto abre = texto.find(" ("); abre != std::string::npos && texto.back() == ')') {
    std::string r = motivo(texto.substr(0, abre));
    const std::string limite = r.substr(r.rfind(' ') + 1);
    const std::string razon = texto.substr(abre + 2, texto.size() - abre - 3);
    const std::string plantilla = texto.substr(0, texto.rfind(' ', abre - 1)) + " {} ({})";
    r = complemento::_C(plantilla);
    r.replace(r.find("{}"), 2, limite);
    return r.replace(r.find("{}"), 2, complemento::_C(razon));
  }
  const auto espacio = texto.rfind(' ');
  const std::string limite = espacio == std::string::npos ? "" : texto.substr(espacio + 1);
  if (limite.empty() || !(std::isdigit(static_cast<unsigned char>(limite[0])) || limite[0] == '-'))
    return complemento::_C(texto);
  std::string r = complemento::_C(texto.substr(0, espacio) + " {}");
  const auto numero = comun::formato::leerNumeroPunto(limite);
  return r.replace(r.find("{}"), 2, numero ? comun::formato::exactoParaMostrar(*numero) : limite);
}

// The criterion of that (untranslated) name.
inline std::shared_ptr<externos::CriterioMejora> criterio(const char* nombre) {
  return externos::CriterioMejora::objects().get<externos::CriterioMejora>(
      {{"parametro", comun::Valor(complemento::_C(nombre))}});
}

// A number as the windows of this run's language write it, as a person types it (12.5 → "12,5" in
// Spanish, "12.5" in English).
inline std::string escrito(double x) { return comun::formato::exactoParaMostrar(x); }
// A decimal number with the other language's decimal mark, which this run's reader refuses.
inline std::string conLaOtraMarca(double x) {
  std::string s = comun::formato::textoFlotante(x);
  if (comun::formato::estiloMostrado().decimal == '.') std::replace(s.begin(), s.end(), '.', ',');
  return s;
}
// The reason of a thousands mark out of place, in this run's language.
inline std::string motivoMarca() {
  return complemento::_C("el punto separa los miles en grupos de tres cifras; los decimales van tras la coma");
}

// Ends an edit of a cell as the user does: the field opened, the text typed, Enter (a refused entry
// leaves the field open).
inline void editar(externos::MiEditableListCtrl* l, long fila, int columna, const char* texto) {
  ASSERT_TRUE(l->editarCelda(fila, columna)) << fila << "," << columna;
  l->editor()->SetValue(wxString::FromUTF8(texto));
  l->terminarEdicion(true);
}

// The top-level window of that class not being deleted, none when there is none.
template <class T>
T* abierta() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* v = dynamic_cast<T*>(w); v && !v->IsBeingDeleted()) return v;
  return nullptr;
}

// Toggles a check box as a click does: the value, then its event.
inline void pulsar(wxCheckBox* casilla, bool valor) {
  casilla->SetValue(valor);
  wxCommandEvent e(wxEVT_CHECKBOX, casilla->GetId());
  e.SetEventObject(casilla);
  e.SetInt(valor);
  casilla->GetEventHandler()->ProcessEvent(e);
}

}  // namespace paneles::pruebas
