/*
 * Opens the add-on's windows one after another, saves a picture of each as a PNG and checks that
 * their labels fit. escribirCapturas runs the whole sequence: a window is built, shown, given time
 * to paint, copied from the screen and closed before the next. Sample bodies come first, then the
 * pages and wizards over the started project, and last the toolkit's own dialogs, which a modal
 * hook pictures and closes from a timer. The steps share one project and change it as they go, so
 * their order decides what later pictures show. The index is written at the end.
 */
#include "capturas.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/mstream.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ajusteEtiquetas.h"
#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/imagenes.h"
#include "comun/rutas.h"
#include "miWx/DialogoProgreso.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/WizardConjuntos.h"
#include "asistentes/WizardCriteriosGeneracionMejoras.h"
#include "asistentes/WizardEscenarios.h"
#include "modeloComplemento/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "sustitutoMiWx/MiCheckBox.h"
#include "sustitutoMiWx/MiStaticText.h"
#include "sustitutoMiWx/MiTextCtrl.h"
#include "miWx/AsistenteBase.h"
#include "miWx/AsistenteLlano.h"
#include "miWx/BarraMandos.h"
#include "miWx/BarraMandosDocumento.h"
#include "miWx/BotonOpcion.h"
#include "miWx/LienzoBase.h"
#include "miWx/LienzoDesplazable.h"
#include "miWx/RotuloDecimal.h"
#include "miWx/VentanaAvance.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"
#include "modeloComplemento/elementos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "modeloComplemento/CriterioMejora.h"
#include "paneles/asistenteReglas.h"
#include "paneles/cuadroMedidaLineal.h"
#include "paneles/devolucionProyecto.h"
#include "paneles/hojaAbrigo.h"
#include "paneles/hojaAtrios.h"
#include "paneles/vistaEleccionMuros.h"
#include "paneles/vistaEleccionTerrazas.h"
#include "paneles/hojaMiradores.h"
#include "paneles/hojaVentanas.h"
#include "paneles/vistaReglasActuaciones.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ventanaPrincipal.h"

namespace simulador {
namespace {

using complemento::_C;

// Looks the text up in the interface language and converts it from UTF-8, so the accented Spanish
// literals reach the widgets intact.
wxString T(const char* texto) { return wxString::FromUTF8(_C(texto)); }

// Keeps the interface alive without the main loop: each turn handles pending events and idle work,
// then sleeps 10 ms, so the default 30 turns last at least 300 ms. The idle step matters because
// wxWidgets lays out, repaints and deletes destroyed top-level windows there.
void esperar(int veces = 30) {
  for (int i = 0; i < veces; ++i) {
    wxYield();
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  }
}

// Shows the window and lets it paint itself on the screen.
void mostrar(wxWindow* ventana) {
  ventana->Show();
  ventana->Raise();
  // Waits at most 200 turns, about two seconds, for the window to appear, and goes on even if it
  // has not, so a window that never shows cannot hang the run.
  for (int i = 0; i < 200 && !ventana->IsShownOnScreen(); ++i) esperar(1);
  ventana->Refresh();
  ventana->Update();
  // Gives the window some 600 ms more to finish painting, because the pictures are read from the
  // screen and not drawn again.
  esperar(60);
}

// A body with every widget and text format of the add-on, on a plain or a scrolling panel.
template <class Lienzo>
wxWindow* cuerpoMuestra(wxWindow* parent) {
  auto* cuerpo = new Lienzo(parent);
  auto* columnas = new wxBoxSizer(wxHORIZONTAL);
  auto* textos = new wxBoxSizer(wxVERTICAL);
  auto* controles = new wxBoxSizer(wxVERTICAL);
  columnas->Add(textos, 1, wxALL, 10);
  columnas->Add(controles, 0, wxTOP | wxBOTTOM | wxRIGHT, 10);

  auto* titulo = new externos::MiStaticText(cuerpo, wxID_ANY, T("Criterios de intervención"));
  titulo->SetFormatoTextoTitulo();
  textos->Add(titulo, 0, wxBOTTOM, 6);
  auto* intro = new externos::MiStaticText(
      cuerpo, wxID_ANY,
      T("Marque los criterios que desea aplicar y ajuste los valores de cada uno antes de generar los niveles."),
      wxDefaultPosition, wxSize(300, -1));
  textos->Add(intro, 0, wxBOTTOM, 6);
  auto* grupo = new externos::MiStaticText(cuerpo, wxID_ANY, T("Envolvente térmica"));
  grupo->SetFormatoTextoNormalNegrita();
  textos->Add(grupo, 0, wxBOTTOM, 6);
  auto* paneles = new externos::MiStaticText(cuerpo, wxID_ANY, T("Número orientativo de paneles: 12"));
  paneles->SetFormatoTextoMediano2();
  textos->Add(paneles, 0, wxBOTTOM, 6);

  // One member function for each text format, applied by index together with numeros. Both lists
  // have nine entries, and a format added here needs a number there, or the loop would read past
  // the end of that array.
  const std::vector<void (miWx::RotuloDecimal::*)()> formatos = {
      &miWx::RotuloDecimal::SetFormatoTextoNormal,         &miWx::RotuloDecimal::SetFormatoTextoNormalNegrita,
      &miWx::RotuloDecimal::SetFormatoTextoPequennaNegrita, &miWx::RotuloDecimal::SetFormatoTextoGrande,
      &miWx::RotuloDecimal::SetFormatoTextoMuyGrande,      &miWx::RotuloDecimal::SetFormatoTextoMediano,
      &miWx::RotuloDecimal::SetFormatoTextoPequeno,        &miWx::RotuloDecimal::SetFormatoTextoMuyPequeno,
      &miWx::RotuloDecimal::SetFormatoTextoTitulo};
  auto* rotulos = new wxFlexGridSizer(3, 4, 12);
  const char* const numeros[] = {"1234.5", "-12.25", "0.04", "980", "-0.04", "15.25", "2500", "0.375", "-42.42"};
  for (std::size_t i = 0; i < formatos.size(); ++i) {
    auto* r = new miWx::RotuloDecimal(cuerpo, wxID_ANY, numeros[i]);
    (r->*formatos[i])();
    // The argument cycles through 0, 1 and 2 as the rows advance, so the fifth number, "-0.04" at
    // index 4, is formatted with 1.
    r->formateaNumero(i % 3);
    r->setUnidades("kWh");
    rotulos->Add(r);
  }
  textos->Add(rotulos);

  const std::vector<std::pair<void (miWx::BotonOpcion::*)(), const char*>> opciones = {
      {&miWx::BotonOpcion::SetFormatoTextoNormal, complemento::_N("Aislamiento exterior")},
      {&miWx::BotonOpcion::SetFormatoPequeno, complemento::_N("Aislamiento interior")},
      {&miWx::BotonOpcion::SetFormatoTextoNormalNegrita, complemento::_N("Aislamiento en cámara")},
      {&miWx::BotonOpcion::SetFormatoTextoGrande, "Aislamiento exterior"},
      {&miWx::BotonOpcion::SetFormatoTextoMuyGrande, "Interior"},
      {&miWx::BotonOpcion::SetFormatoTextoTitulo, "Aislamiento en cámara"},
  };
  // Only the first button carries wxRB_GROUP; the others join its group, so the six options
  // exclude one another.
  bool primero = true;
  for (const auto& [formato, texto] : opciones) {
    auto* b = new miWx::BotonOpcion(cuerpo, wxID_ANY, T(texto), wxDefaultPosition, wxDefaultSize,
                                    primero ? wxRB_GROUP : 0);
    (b->*formato)();
    controles->Add(b, 0, wxBOTTOM, 3);
    primero = false;
  }
  auto* campos = new wxFlexGridSizer(2, 6, 8);
  // A field its check takes and one it refuses.
  auto* bien = new externos::MiTextCtrl(cuerpo, wxID_ANY, "3,5", wxDefaultPosition, wxSize(90, -1), 0, "bien");
  // The check returns a message whatever the text, so this field is refused in every run and its
  // marked look can be pictured next to the accepted one.
  auto* mal = new externos::MiTextCtrl(cuerpo, wxID_ANY, "3,5x", wxDefaultPosition, wxSize(90, -1), 0, "mal",
                                       {.comprobacion = [](const std::string&) { return _C("no es un número"); }});
  campos->Add(new externos::MiStaticText(cuerpo, wxID_ANY, T("Prioridad")), 0, wxALIGN_CENTER_VERTICAL);
  campos->Add(bien);
  campos->Add(new externos::MiStaticText(cuerpo, wxID_ANY, T("Espesor (m)")), 0, wxALIGN_CENTER_VERTICAL);
  campos->Add(mal);
  campos->Add(new externos::MiStaticText(cuerpo, wxID_ANY, T("Aplicar")), 0, wxALIGN_CENTER_VERTICAL);
  auto* casilla = new externos::MiCheckBox(cuerpo, "aplicar");
  casilla->SetValue(true);
  campos->Add(casilla);
  controles->Add(campos, 0, wxTOP, 8);
  cuerpo->SetSizer(columnas);
  return cuerpo;
}

// Accept and cancel for the headerless wizard.
wxWindow* barraAceptarCancelar(miWx::AsistenteLlano* asistente) {
  // The bar belongs to the wizard and its buttons call the wizard's own handlers, so accepting or
  // cancelling here follows the same path as in the add-on's real wizards.
  auto* barra = new miWx::LienzoBase(asistente);
  auto* fila = new wxBoxSizer(wxHORIZONTAL);
  fila->AddStretchSpacer();
  auto* aceptar = new wxButton(barra, wxID_OK, T("Aceptar"));
  auto* cancelar = new wxButton(barra, wxID_CANCEL, T("Cancelar"));
  aceptar->Bind(wxEVT_BUTTON, &miWx::AsistenteLlano::OnButtonAceptar, asistente);
  cancelar->Bind(wxEVT_BUTTON, &miWx::AsistenteLlano::OnButtonCancelar, asistente);
  fila->Add(aceptar, 0, wxALL, 10);
  fila->Add(cancelar, 0, wxTOP | wxBOTTOM | wxRIGHT, 10);
  barra->SetSizer(fila);
  return barra;
}

// One line of the index: the file name without its folder, and the size in pixels of the picture.
struct Captura {
  std::string archivo;
  wxSize tamano;
};

// The pictures' index: a line "<name>.png <width> <height>" for each.
comun::ClaseArchivo claseIndice() {
  // The index recognises itself by its content: each line has to match the whole pattern, as
  // "FranjaTitulo.png 800 60" does, and a single different line makes the file foreign. An empty
  // file passes.
  return {comun::_N("un índice de capturas"), [](const std::filesystem::path& ruta) {
            static const std::regex linea(R"(.+\.png [0-9]+ [0-9]+)");
            std::ifstream f(ruta);
            for (std::string l; std::getline(f, l);)
              if (!std::regex_match(l, linea)) return false;
            return true;
          }};
}

// A picture as a PNG file, saved as every file of the program is.
void guardaPNG(const wxImage& imagen, const std::filesystem::path& ruta) {
  // The image is encoded in memory first, so a failure to encode it leaves the file on disk
  // untouched.
  wxMemoryOutputStream png;
  if (!imagen.SaveFile(png, wxBITMAP_TYPE_PNG))
    throw comun::ErrorComplemento("No se puede hacer la imagen " + ruta.filename().string());
  std::string datos(png.GetLength(), '\0');
  png.CopyTo(datos.data(), datos.size());
  // Has to come before the write: it is the step that looks at what already stands at this path,
  // and after the write there would be nothing left to compare.
  comun::compruebaDeSuClase(ruta, comun::claseImagenPNG());
  comun::escribeArchivoAtomico(ruta, datos);
}

// The window as it is on the screen, read from its top-level window's drawable.
Captura capturar(wxWindow* ventana, const std::filesystem::path& carpeta, const std::string& nombre) {
  // Pending painting is flushed and three short turns let it reach the screen before the pixels
  // are read.
  ventana->Update();
  esperar(3);
  wxWindow* superior = wxGetTopLevelParent(ventana);
  const wxSize tamano = ventana->GetClientSize();
  // Where the window lies inside its top-level window, in that window's client coordinates. With
  // client corners at (10, 100) for a panel and (10, 40) for its frame, the copy starts at (0,
  // 60); for the frame itself it is (0, 0).
  const wxPoint desplazamiento = ventana->ClientToScreen(wxPoint(0, 0)) - superior->ClientToScreen(wxPoint(0, 0));
  wxBitmap bitmap(tamano, 24);
  {
    // The inner block ends both device contexts before the bitmap is converted: a bitmap still
    // selected into a wxMemoryDC must not be used elsewhere.
    wxMemoryDC destino(bitmap);
    wxClientDC origen(superior);
    destino.Blit(0, 0, tamano.x, tamano.y, &origen, desplazamiento.x, desplazamiento.y);
  }
  const std::string archivo = nombre + ".png";
  guardaPNG(bitmap.ConvertToImage(), carpeta / archivo);
  return {archivo, tamano};
}

// The picture of a native dialog of the toolkit, read from its own drawable. wxWidgets keeps neither
// the geometry nor a device context of the GTK message dialogs it runs, so this asks GTK itself,
// whose functions the toolkit has loaded into the process.
std::optional<wxImage> imagenNativa(void* widget) {
  // Looks a function up by name among the libraries already loaded, so the program needs no GTK
  // headers or linking of its own. The casts below must match GTK's C signatures exactly, as
  // nothing checks them.
  const auto funcion = [](const char* nombre) { return ::dlsym(RTLD_DEFAULT, nombre); };
  const auto ventanaDe = reinterpret_cast<void* (*)(void*)>(funcion("gtk_widget_get_window"));
  const auto medida = reinterpret_cast<int (*)(void*)>(funcion("gdk_window_get_width"));
  const auto alto = reinterpret_cast<int (*)(void*)>(funcion("gdk_window_get_height"));
  const auto leer = reinterpret_cast<void* (*)(void*, int, int, int, int)>(funcion("gdk_pixbuf_get_from_window"));
  const auto pixeles = reinterpret_cast<unsigned char* (*)(void*)>(funcion("gdk_pixbuf_get_pixels"));
  const auto paso = reinterpret_cast<int (*)(void*)>(funcion("gdk_pixbuf_get_rowstride"));
  const auto canales = reinterpret_cast<int (*)(void*)>(funcion("gdk_pixbuf_get_n_channels"));
  const auto soltar = reinterpret_cast<void (*)(void*)>(funcion("g_object_unref"));
  // All the functions are required together: if the widget or one of them is missing, there is no
  // picture, and the caller still closes the dialog.
  if (!widget || !ventanaDe || !medida || !alto || !leer || !pixeles || !paso || !canales || !soltar) return std::nullopt;
  // GTK gives no window for a widget that is not realised yet, hence the test that follows.
  void* ventana = ventanaDe(widget);
  if (!ventana) return std::nullopt;
  const int w = medida(ventana), h = alto(ventana);
  void* pixbuf = leer(ventana, 0, 0, w, h);
  if (!pixbuf) return std::nullopt;
  wxImage imagen(w, h);
  const unsigned char* origen = pixeles(pixbuf);
  // Rows may be padded, so the next row is found by the row stride and not by width times
  // channels. With 3 channels and a stride of 304, pixel x = 2, y = 1 starts at byte 304 + 6 =
  // 310. A fourth channel, if present, is skipped.
  const int n = canales(pixbuf), fila = paso(pixbuf);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = origen + y * fila + x * n;
      imagen.SetRGB(x, y, p[0], p[1], p[2]);
    }
  // gdk_pixbuf_get_from_window hands over a new reference, which has to be released here once the
  // pixels are copied.
  soltar(pixbuf);
  return imagen;
}

// Closes a native dialog as its window's close box would (GTK's answer "deleted"), whatever window
// has the keyboard; with no GTK function at hand, with the Escape key.
void cerrarNativo(void* widget) {
  constexpr int kRespuestaCierre = -4;  // GTK_RESPONSE_DELETE_EVENT
  // Looked up like the functions above, but only this one is needed, so a dialog can be closed
  // even when it could not be pictured.
  const auto responder = reinterpret_cast<void (*)(void*, int)>(::dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
  if (widget && responder)
    responder(widget, kRespuestaCierre);
  else
    wxUIActionSimulator().Char(WXK_ESCAPE);
}

// The add-on's message boxes are the toolkit's modal dialogs: while one waits, it is pictured from
// its own drawable and closed.
class CapturaDeDialogo : public wxModalDialogHook {
public:
  // The timer's handler is bound before the hook is registered, so it is ready when a dialog
  // opens. The object has to exist before the modal call and outlive it; its base class removes
  // the hook on destruction, which is why each use sits in a block of its own.
  CapturaDeDialogo(const std::filesystem::path& carpeta, std::string nombre)
      : carpeta_(carpeta), nombre_(std::move(nombre)) {
    temporizador_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      void* widget = dialogo_ ? dialogo_->GetHandle() : nullptr;
      if (const auto imagen = imagenNativa(widget)) {
        const std::string archivo = nombre_ + ".png";
        try {
          guardaPNG(*imagen, carpeta_ / archivo);
          captura = Captura{archivo, imagen->GetSize()};
        } catch (const comun::ErrorComplemento&) {
          // no picture: the dialog is still closed, and the list goes without it
        }
      }
      // Runs whether or not the picture succeeded. The code that opened the dialog is blocked
      // until it closes, so leaving without this call would leave the whole run waiting for a
      // person.
      cerrarNativo(widget);
    });
    Register();
  }
  // Empty until a picture has been saved; read it once the modal call has returned.
  std::optional<Captura> captura;

protected:
  int Enter(wxDialog* dialogo) override {
    // Called by wxWidgets just before a dialog turns modal. Returning wxID_NONE lets it open as
    // usual, and the one-shot timer then fires inside the dialog's own event loop, after 1.5
    // seconds for it to paint.
    dialogo_ = dialogo;
    temporizador_.StartOnce(1500);
    return wxID_NONE;
  }

private:
  std::filesystem::path carpeta_;
  std::string nombre_;
  wxTimer temporizador_;
  // Not owned: it points to the dialog last announced to Enter, which belongs to the code that
  // opened it.
  wxDialog* dialogo_ = nullptr;
};

// A page in a frame of its own, as large as the page needs.
template <class Pagina>
Pagina* paginaEnMarco(wxWindow* host, const char* titulo, externos::Proyecto& proyecto) {
  // The frame owns the page, and callers get only the page back, so they close both through
  // GetParent()->Destroy().
  auto* marco = new wxFrame(host, wxID_ANY, titulo, wxPoint(0, 0));
  auto* pagina = new Pagina(marco, proyecto);
  // The page must already have its sizer here. The frame takes the sizer's minimum size plus 20
  // pixels each way, and the page is then stretched to fill it.
  marco->SetClientSize(pagina->GetSizer()->GetMinSize() + wxSize(20, 20));
  pagina->SetSize(marco->GetClientSize());
  mostrar(marco);
  return pagina;
}

// Adds to the add-on project what a block of flats brings: many windows and floor-edge bridges with
// long names, some of them on balconies.
void anadirBloqueDeViviendas(externos::Proyecto& proyecto) {
  // Needs a project already owned by a shared_ptr; the new windows and bridges are tied to it
  // through this pointer.
  const auto yo = std::static_pointer_cast<externos::Proyecto>(proyecto.shared_from_this());
  // The numbering goes on from the count of existing windows: with 2 of them, the 15 new ones (5
  // floors by 3 dwellings) get 3 to 17.
  std::int64_t id = static_cast<std::int64_t>(proyecto.huecos().size());
  for (int planta = 1; planta <= 5; ++planta)
    for (const char* vivienda : {"A", "B", "C"}) {
      auto h = modelosBase::nuevo<externos::Hueco>();
      h->proyecto = yo;
      h->nombre = comun::Valor("Ventana del dormitorio principal, planta " + std::to_string(planta) + ", vivienda " +
                               vivienda);
      h->id = ++id;
      // Marks the lintel exception on floors 2 and 4, so the list shows rows with and without it.
      h->excepcionDintel = comun::Valor(planta % 2 == 0);
    }
  for (int planta = 1; planta <= 6; ++planta)
    for (const char* fachada : {"principal (balcón corrido)", "posterior"}) {
      auto i = interfazTesk::PuenteTermico::crear();
      i->nombre = comun::Valor("Frente de forjado de la fachada " + std::string(fachada) + ", planta " +
                               std::to_string(planta));
      // Odd floors take 0.85 and even floors 1.12, so neighbouring rows differ.
      i->transmitanciaTermicaLineal = comun::Valor(planta % 2 ? 0.85 : 1.12);
      i->longitud = comun::Valor(14.6);
      auto p = modelosBase::nuevo<externos::PuenteTermico>();
      p->proyecto = yo;
      p->nombre = i->nombre;
      p->puenteTermicoInterfazTesk = i;
      // Both lengths start equal at 14.6, as for a bridge nobody has edited; the balcony below is
      // assigned after that.
      p->longitudInicial = p->longitud = i->longitud;
      // Only the main façade from the second floor up gets a balcony, five of the twelve bridges:
      // floor 2 along its whole 14.6 and floors 3 to 6 along 9.25. asignarBalcon answers with a
      // reason when it refuses, and that ends the run.
      if (std::string(fachada).find("balcón") != std::string::npos && planta > 1)
        if (const std::string motivo = p->asignarBalcon(true, planta == 2 ? 14.6 : 9.25); !motivo.empty())
          throw comun::ErrorComplemento(motivo);
    }
}

}  // namespace

// Returns the sum of what the label checks report and of the texts lacking a translation, so zero
// means neither found anything. Errors that prevent the pictures from being made are thrown
// instead.
int escribirCapturas(const std::filesystem::path& carpeta, std::ostream& os) {
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path rutaIndice = carpeta / "capturas.txt";
  // Checked before a window is opened, so a file of another kind under the index's name stops the
  // run at once and not after all the pictures.
  comun::compruebaDeSuClase(rutaIndice, claseIndice());
  std::vector<Captura> capturas;
  int fallos = 0;
  wxUIActionSimulator simulador;

  // Parent of the windows opened below; it lives until the project's pages are done and is
  // destroyed before the toolkit's dialogs.
  auto* host = new wxFrame(nullptr, wxID_ANY, "Tesk", wxPoint(0, 0), wxSize(300, 200));
  host->Show();

  miWx::OpcionesAsistenteBase base;
  base.title = _C("Criterios de intervención");
  base.PanelCuerpo = cuerpoMuestra<miWx::LienzoBase>;
  base.borderPanelCuerpo = 10;
  auto* asistente = new miWx::AsistenteBase(host, base);
  mostrar(asistente);
  asistente->MakeModal(true);
  // Pointer over the report button: its "_Over" picture, taken before the tooltip comes up.
  auto* barra = dynamic_cast<miWx::BarraMandos*>(asistente->panelBotones);
  // The button's place is read once the window is on the screen, as the simulated pointer works in
  // screen coordinates.
  const wxRect informe = barra->buttonInforme->GetScreenRect();
  capturas.push_back(capturar(asistente, carpeta, "AsistenteBase"));
  capturas.push_back(capturar(asistente->panelCabecera, carpeta, "FranjaTitulo"));
  // The pointer goes to the centre of the button, and the short wait that follows lets the hover
  // picture replace the normal one.
  simulador.MouseMove(informe.x + informe.width / 2, informe.y + informe.height / 2);
  esperar(10);
  capturas.push_back(capturar(asistente->panelBotones, carpeta, "BarraMandos"));
  fallos += etiquetasQueNoCaben(asistente, "AsistenteBase", os);
  // Takes the pointer off the button so that later windows are not pictured with something
  // highlighted under it.
  simulador.MouseMove(0, 0);
  asistente->funcionCerrarPantalla();
  esperar();

  miWx::OpcionesAsistenteBase documento;
  documento.title = _C("Informe");
  documento.PanelCuerpo = [](wxWindow* p) { return new miWx::LienzoBase(p); };
  documento.PanelBotones = [](wxWindow* p) { return new miWx::BarraMandosDocumento(p); };
  documento.size = wxSize(800, 300);
  auto* informeAsistente = new miWx::AsistenteBase(host, documento);
  mostrar(informeAsistente);
  capturas.push_back(capturar(informeAsistente->panelBotones, carpeta, "BarraMandosDocumento"));
  informeAsistente->funcionCerrarPantalla();
  esperar();

  auto* llano = new miWx::AsistenteLlano(
      host, {.PanelCuerpo = [](wxWindow* p, const std::optional<comun::Valor>&) { return cuerpoMuestra<miWx::LienzoDesplazable>(p); },
             .PanelBotones = [](wxWindow* p) {
               return barraAceptarCancelar(static_cast<miWx::AsistenteLlano*>(p));
             },
             .title = _C("Excepciones")});
  mostrar(llano);
  capturas.push_back(capturar(llano, carpeta, "AsistenteLlano"));
  fallos += etiquetasQueNoCaben(llano, "AsistenteLlano", os);
  llano->funcionCerrarPantalla();
  esperar();

  {
    // Lives on the stack, unlike the wizards, so the end of the block closes it.
    miWx::VentanaAvance avance(T("Cálculo horario"), T("Calculando la demanda hora a hora..."), 100, host);
    avance.Update(40);
    mostrar(&avance);
    capturas.push_back(capturar(&avance, carpeta, "VentanaAvance"));
    fallos += etiquetasQueNoCaben(&avance, "VentanaAvance", os);
  }
  // The criteria table over the opened project, started as the add-on starts: whole, sized to its
  // virtual size, for a house and for a block of flats; then in its wizard with the scroll bar.
  const complemento::InformeArranque arranque = complemento::inicializarProyecto();
  // From here on every page works on this one project, which arranque keeps alive; what a step
  // changes in it is seen by the steps after it.
  externos::Proyecto& proyecto = *arranque.proyecto;
  auto campos = interfazTesk::camposDe(*proyecto.proyectoInterfazTesk);
  // A copy of the building's type, since the loops below overwrite it; it is put back after each
  // of them so that the wizards open on the real one.
  const comun::Valor tipoOriginal = campos.tipoEdificio;
  for (const auto& [tipo, nombre] : {std::pair{"Unifamiliar", "PanelWizardCriterios_Unifamiliar"},
                                     std::pair{"Bloque de Viviendas", "PanelWizardCriterios_Bloque"}}) {
    campos.tipoEdificio = comun::Valor(tipo);
    auto* marco = new wxFrame(host, wxID_ANY, "PanelWizardCriterios", wxPoint(0, 0));
    auto* pagina = new paneles::PanelWizardCriterios(marco, proyecto);
    // The frame takes the page's full minimum size, so the whole table is in the picture without
    // scrolling.
    marco->SetClientSize(pagina->GetSizer()->GetMinSize());
    pagina->SetSize(marco->GetClientSize());
    mostrar(marco);
    capturas.push_back(capturar(pagina, carpeta, nombre));
    fallos += etiquetasQueNoCaben(marco, nombre, os);
    marco->Destroy();
    esperar();
  }
  campos.tipoEdificio = tipoOriginal;
  auto* criterios = new externos::WizardCriteriosGeneracionMejoras(host, proyecto);
  mostrar(criterios);
  capturas.push_back(capturar(criterios, carpeta, "WizardCriteriosGeneracionMejoras"));
  criterios->funcionCerrarPantalla();
  esperar();

  // The scenario set-up pages and panel, for a house and for a block of flats (a courtyard marked),
  // then the exceptions wizard with the walls view and with the windows view.
  {
    const auto fachadas = externos::Fachada::objects().filter<externos::Fachada>({{"proyecto", comun::Valor(arranque.proyecto)}});
    // The courtyard needs a second façade; a project with fewer is left as it is.
    if (fachadas.size() > 1) fachadas[1]->esPatio = comun::Valor(true);
    proyecto.asignarListadosCriterios();
    auto* abrigo = paginaEnMarco<paneles::HojaAbrigo>(host, "HojaAbrigo", proyecto);
    abrigo->cargarDatos();
    esperar();
    capturas.push_back(capturar(abrigo, carpeta, "HojaAbrigo"));
    fallos += etiquetasQueNoCaben(abrigo, "HojaAbrigo", os);
    abrigo->GetParent()->Destroy();
    auto* atrios = paginaEnMarco<paneles::HojaAtrios>(host, "HojaAtrios", proyecto);
    capturas.push_back(capturar(atrios, carpeta, "HojaAtrios"));
    fallos += etiquetasQueNoCaben(atrios, "HojaAtrios", os);
    atrios->GetParent()->Destroy();
    for (const auto& [tipo, nombre] : {std::pair{"Unifamiliar", "VistaEleccionTerrazas_Unifamiliar"},
                                       std::pair{"Bloque de Viviendas", "VistaEleccionTerrazas_Bloque"}}) {
      campos.tipoEdificio = comun::Valor(tipo);
      auto* vista = paginaEnMarco<paneles::VistaEleccionTerrazas>(host, "VistaEleccionTerrazas", proyecto);
      vista->cargarDatos();
      // The courtyard tab comes second and exists only when pagePatios is set; otherwise the first
      // tab is shown.
      vista->nb->SetSelection(vista->pagePatios ? 1 : 0);
      esperar();
      capturas.push_back(capturar(vista, carpeta, nombre));
      fallos += etiquetasQueNoCaben(vista, nombre, os);
      vista->GetParent()->Destroy();
      esperar();
    }
    campos.tipoEdificio = tipoOriginal;
    for (const auto& [criterio, nombre] : {std::pair{"Rehabilitación fachadas", "AsistenteReglas_Muros"},
                                           std::pair{"Doblado de ventanas", "AsistenteReglas_Ventanas"}}) {
      // The criterion is searched by its text in the interface language, the way parametro holds
      // it, so the Spanish literal goes through _C first.
      const auto c = externos::CriterioMejora::objects().get<externos::CriterioMejora>(
          {{"parametro", comun::Valor(complemento::_C(criterio))}});
      // The picture's name also chooses the body: the walls view for "AsistenteReglas_Muros" and
      // the windows view otherwise. Renaming the picture means changing that comparison too.
      auto* reglas = new paneles::AsistenteReglas(
          host, {.title = complemento::_C("Seleccione las excepciones"),
                 .PanelCuerpo = std::string(nombre) == "AsistenteReglas_Muros" ? paneles::fabricaVistaEleccionMuros()
                                                                               : paneles::fabricaVistaEleccionVentanas(),
                 .criterio = c});
      mostrar(reglas);
      capturas.push_back(capturar(reglas, carpeta, nombre));
      fallos += etiquetasQueNoCaben(reglas, nombre, os);
      // A thickness refused while it is typed: the cell's field marked, kept open.
      if (auto* vista = dynamic_cast<paneles::VistaEleccionMuros*>(reglas->panelCuerpo);
          vista && vista->list_ctrlPt && vista->list_ctrlPt->editarCelda(0, 6)) {
        // Reached only with the walls view and an editable cell in row 0, column 6; the windows
        // view fails the cast and skips the block. Passing true tries to accept "abc", which
        // leaves the editor open and marked for the picture.
        vista->list_ctrlPt->editor()->SetValue("abc");
        vista->list_ctrlPt->terminarEdicion(true);
        esperar();
        capturas.push_back(capturar(reglas, carpeta, nombre + std::string("Rechazo")));
        // Passing false gives the edit up, so the wizard is not closed with a refused editor still
        // open.
        vista->list_ctrlPt->terminarEdicion(false);
      }
      reglas->funcionCerrarPantalla();
      esperar();
    }
    auto* escenarios = new externos::WizardEscenarios(host, proyecto);
    mostrar(escenarios);
    capturas.push_back(capturar(escenarios, carpeta, "WizardEscenarios"));
    fallos += etiquetasQueNoCaben(escenarios, "WizardEscenarios", os);
    escenarios->funcionCerrarPantalla();
    esperar();
    // The sets wizard over the sample's generated scenario sets.
    proyecto.creacionConjuntosSegunEscenarios();
    // Built only after the sets have been generated, since it shows the sets the project holds
    // when it opens.
    auto* conjuntos = new externos::WizardConjuntos(host, proyecto);
    mostrar(conjuntos);
    capturas.push_back(capturar(conjuntos, carpeta, "WizardConjuntos"));
    fallos += etiquetasQueNoCaben(conjuntos, "WizardConjuntos", os);
    conjuntos->funcionCerrarPantalla();
    esperar();
  }

  // The balcony page, the contour page and the length dialog: on the sample (a bridge on a
  // balcony, a contour exception), then with a block of flats' many long rows.
  if (auto puentes = proyecto.puentesTermicos(); puentes.size() > 1) {
    if (const std::string motivo = puentes[1]->asignarBalcon(true, 2.5); !motivo.empty())
      throw comun::ErrorComplemento(motivo);
  }
  // Gives the contour page at least one marked row; a project without windows goes on unmarked.
  if (auto huecos = proyecto.huecos(); !huecos.empty()) huecos[0]->excepcionJamba = comun::Valor(true);
  for (const char* caso : {"Muestra", "Bloque"}) {
    // The added rows stay in the project, so the sample has to be pictured first: with the cases
    // swapped, both would show the block's long lists.
    if (std::string(caso) == "Bloque") anadirBloqueDeViviendas(proyecto);
    auto* miradores = paginaEnMarco<paneles::HojaMiradores>(host, "HojaMiradores", proyecto);
    capturas.push_back(capturar(miradores, carpeta, std::string("HojaMiradores_") + caso));
    fallos += etiquetasQueNoCaben(miradores, std::string("HojaMiradores_") + caso, os);
    if (std::string(caso) == "Muestra") {
      // Opened over the balcony page on the first thermal bridge; at(0) throws if the project has
      // none.
      auto* cuadro = new paneles::CuadroMedidaLineal(miradores, proyecto.puentesTermicos().at(0));
      mostrar(cuadro);
      capturas.push_back(capturar(cuadro, carpeta, "CuadroMedidaLineal"));
      fallos += etiquetasQueNoCaben(cuadro, "CuadroMedidaLineal", os);
      // The close handler is called directly, with no event behind it, and the page beneath is
      // then released from its modal state before it is destroyed.
      cuadro->OnCloseWindow(nullptr);
      externos::hacerModal(miradores, false);
    }
    miradores->GetParent()->Destroy();
    auto* ventanas = paginaEnMarco<paneles::HojaVentanas>(host, "HojaVentanas", proyecto);
    capturas.push_back(capturar(ventanas, carpeta, std::string("HojaVentanas_") + caso));
    fallos += etiquetasQueNoCaben(ventanas, std::string("HojaVentanas_") + caso, os);
    if (std::string(caso) == "Bloque") {
      // Scrolled to the middle: the rows brought into sight have their boxes made and placed.
      auto* lista = ventanas->list_ctrlPt;
      // The middle row is both selected and scrolled to: a list of 17 goes to row 8.
      lista->Select(lista->GetItemCount() / 2);
      lista->EnsureVisible(lista->GetItemCount() / 2);
      esperar();
      capturas.push_back(capturar(ventanas, carpeta, "HojaVentanas_BloqueMedio"));
    }
    ventanas->GetParent()->Destroy();
    esperar();
  }

  // The project's pages are finished, and the wait lets the deferred deletion happen before the
  // native dialogs appear.
  host->Destroy();
  esperar();

  // The toolkit's own windows, with the add-on's texts and the toolkit's: the start-up's progress
  // dialog, a warning and a question (their buttons in the interface language).
  {
    complemento::DialogoProgreso inicio(_C("Cargando datos del archivo..."),
                                        _C("Espere mientras se cargan los datos..."));
    inicio.Update(10);
    esperar(60);
    // The progress dialog is not reached through inicio but found among the top-level windows, as
    // the one of its class that is visible.
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* d = dynamic_cast<wxProgressDialog*>(w); d && d->IsShown())
        capturas.push_back(capturar(d, carpeta, "DialogoProgreso"));
  }
  esperar();
  {
    // Has to be declared before the question, which blocks until the hook's timer closes it. The
    // answer is not used.
    CapturaDeDialogo dialogo(carpeta, "PreguntaSalir");
    externos::preguntarSiNo()(_C("¿Desea salir del complemento?"), _C("Aviso"));
    if (dialogo.captura) capturas.push_back(*dialogo.captura);
  }
  esperar();
  {
    CapturaDeDialogo dialogo(carpeta, "MensajeAviso");
    externos::mostrarMensajeError()(_C("ATENCIÓN: Con las medidas de mejora escogidas no se lográn los niveles de ahorro "
                                       "en todos los niveles de priorización."),
                                    _C("Aviso"));
    if (dialogo.captura) capturas.push_back(*dialogo.captura);
  }
  esperar();

  {
    // A save of the host's file refused: its reason and whether to leave without saving.
    CapturaDeDialogo dialogo(carpeta, "GuardadoRechazado");
    const std::filesystem::path archivo = comun::rutaDeValor(tesk::application().main->filename);
    // The save handed over always throws, so the host's file is not written and the refusal dialog
    // appears with a realistic reason; the hook then closes it like the others.
    paneles::devolverProyectoAlHost(proyecto, [&] {
      throw tesk::ErrorArchivoTesk(archivo, 0, 0, comun::traducido("ha cambiado en el disco desde que se leyó, y se conserva como está ahora"));
    });
    if (dialogo.captura) capturas.push_back(*dialogo.captura);
  }
  esperar();

  // A text that a window looked up and the catalogue of its language lacks shows in Spanish.
  for (const auto& texto : complemento::textosSinTraduccion()) {
    os << "Texto sin traducción al idioma de la interfaz: «" << texto << "»\n";
    ++fallos;
  }

  // The index lists only the pictures that were really taken, in the order they were taken, and is
  // written in one step at the end, so a run that stops halfway leaves the earlier index in place.
  std::ostringstream indice;
  for (const auto& c : capturas) {
    indice << c.archivo << ' ' << c.tamano.x << ' ' << c.tamano.y << '\n';
    os << "Captura " << (carpeta / c.archivo).string() << " (" << c.tamano.x << "x" << c.tamano.y << ")\n";
  }
  comun::escribeArchivoAtomico(rutaIndice, indice.str());
  return fallos;
}

}  // namespace simulador
