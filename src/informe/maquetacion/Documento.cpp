#include "informe/maquetacion/Documento.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <deque>
#include <exception>
#include <functional>
#include <string>

#include "comun/archivos.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Reutilizables.h"

namespace fs = std::filesystem;

namespace maquetacion {

namespace {

constexpr double holgura = 1e-6;

// Cairo's output stream: the PDF's bytes handed on in pieces of 64 KiB. What the writer throws is kept
// for after cairo's call (it must not cross cairo's frames) and ends the stream.
struct Salida {
  const std::function<void(std::string_view)>& escribe;
  std::string pendiente;
  std::exception_ptr fallo;

  void volcar() {
    escribe(pendiente);
    pendiente.clear();
  }
};

cairo_status_t alArchivo(void* destino, const unsigned char* datos, unsigned int n) {
  auto& salida = *static_cast<Salida*>(destino);
  if (salida.fallo) return CAIRO_STATUS_WRITE_ERROR;
  try {
    salida.pendiente.append(reinterpret_cast<const char*>(datos), n);
    if (salida.pendiente.size() >= (std::size_t{1} << 16)) salida.volcar();
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    salida.fallo = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

struct Superficie {
  cairo_surface_t* s = nullptr;
  cairo_t* cr = nullptr;
  ~Superficie() {
    if (cr) cairo_destroy(cr);
    if (s) cairo_surface_destroy(s);
  }
};

// Whether `f`, marked to keep with what follows, fits in `disponible` with it: the spaces after it,
// every further marked item and the first unmarked one, whole or its first piece (so is a marked one
// that is cut rather than moved, Flowable::partirConSiguiente). A page break
// ends what it is kept with; so does the end of the story.
bool cabeConSiguientes(Flowable& f, const std::deque<std::shared_ptr<Flowable>>& cola, double ancho,
                       double disponible) {
  double resto = disponible - f.wrap(ancho, disponible).alto;
  if (resto < -holgura) return true;  // too tall itself: it splits where it is
  // The first marked item of the chain that is cut rather than moved, with the room it starts in:
  // when what follows it does not fit, it is cut there and its last piece goes on with it.
  Flowable* partible = nullptr;
  double restoPartible = 0.0;
  const auto seParte = [&](Flowable& g, double sitio) {
    const auto partes = g.split(ancho, sitio);
    return partes.size() >= 2 && partes.front()->wrap(ancho, sitio).alto <= sitio + holgura;
  };
  // The chain still fits when the first cuttable item of it can be cut where it started.
  const auto cabePartiendo = [&] { return partible && seParte(*partible, restoPartible); };
  for (const auto& g : cola) {
    if (!g || g->esSaltoPagina()) return true;
    const double alto = g->wrap(ancho, resto).alto;
    if (alto <= resto + holgura) {
      if (g->esSoloEspacio() || g->keepWithNext) {
        if (g->keepWithNext && g->partirConSiguiente() && !partible) {
          partible = g.get();
          restoPartible = resto;
        }
        resto -= alto;
        continue;
      }
      return true;
    }
    if (g->esSoloEspacio() || (g->keepWithNext && !g->partirConSiguiente())) return cabePartiendo();
    // An item cut where the page ends: its first piece stays here, the rest goes on with what follows it.
    return seParte(*g, resto) || cabePartiendo();
  }
  return true;
}

}  // namespace

Documento::Documento(fs::path destino, Tamano pagina) : destino_(std::move(destino)), pagina_(pagina) {}

void Documento::build(const Story& story, const CallbackPagina& firstPage, const CallbackPagina& laterPages) {
  registro_ = RegistroMaquetacion{};
  try {
    comun::compruebaDeSuClase(destino_, comun::claseConFirma(comun::_N("un documento PDF"), {"%PDF-"}));
    comun::escribeArchivoAtomico(destino_, [&](const std::function<void(std::string_view)>& escribe) {
      componer(story, firstPage, laterPages, escribe);
    });
  } catch (const comun::ErrorEscrituraArchivo& e) {
    throw ErrorMaquetacion(e.what());
  }
}

void Documento::componer(const Story& story, const CallbackPagina& firstPage, const CallbackPagina& laterPages,
                         const std::function<void(std::string_view)>& escribe) {
  Salida salida{escribe, {}, nullptr};
  {
    const detalle::ReutilizablesDeConstruccion reutilizables;
    {
      Superficie sup;
      sup.s = cairo_pdf_surface_create_for_stream(alArchivo, &salida, pagina_.ancho, pagina_.alto);
      if (cairo_surface_status(sup.s) != CAIRO_STATUS_SUCCESS)
        throw ErrorMaquetacion("no se puede componer " + destino_.string() + ": " +
                               cairo_status_to_string(cairo_surface_status(sup.s)));
      sup.cr = cairo_create(sup.s);
      Lienzo lienzo(sup.cr, pagina_, registrar ? &registro_ : nullptr);

      const double x0 = leftMargin, ancho = pagina_.ancho - leftMargin - rightMargin;
      const double techo = pagina_.alto - topMargin, suelo = bottomMargin;
      if (!(ancho > 0.0) || !(techo > suelo)) throw ErrorMaquetacion("márgenes que no dejan sitio en la página");
      double y = techo;
      bool vacia = true;        // nothing drawn on the page yet
      bool soloEspacio = true;  // nothing but space drawn on it
      bool saltoPendiente = false;
      int pagina = 0;
      auto empezarPagina = [&] {
        if (pagina > 0) {
          lienzo.mostrarPendiente();
          cairo_show_page(sup.cr);
        }
        ++pagina;
        lienzo.setNumeroPagina(pagina);
        registro_.paginas = pagina;
        const auto& cb = pagina == 1 ? firstPage : laterPages;
        if (cb) {
          cairo_save(sup.cr);
          cb(lienzo, *this);
          lienzo.mostrarPendiente();
          cairo_restore(sup.cr);
        }
        y = techo;
        vacia = soloEspacio = true;
        saltoPendiente = false;
      };
      empezarPagina();
      std::deque<std::shared_ptr<Flowable>> cola(story.begin(), story.end());
      while (!cola.empty()) {
        std::shared_ptr<Flowable> f = cola.front();
        cola.pop_front();
        if (!f) throw ErrorMaquetacion("elemento vacío en el documento");
        if (f->esSaltoPagina()) {
          saltoPendiente = saltoPendiente || !soloEspacio;
          continue;
        }
        if (saltoPendiente) {
          registro_.paginasConSalto.push_back(pagina);
          empezarPagina();
        }
        if (f->keepWithNext && !soloEspacio && !cabeConSiguientes(*f, cola, ancho, y - suelo)) {
          if (f->partirConSiguiente()) {
            auto partes = f->split(ancho, y - suelo);
            if (partes.size() >= 2 && partes.front()->wrap(ancho, y - suelo).alto <= y - suelo + holgura) {
              for (auto& p : partes) p->keepWithNext = false;
              partes.back()->keepWithNext = true;
              for (auto it = partes.rbegin(); it != partes.rend(); ++it) cola.push_front(*it);
              continue;
            }
          }
          cola.push_front(f);
          empezarPagina();
          continue;
        }
        const double disponible = y - suelo;
        const Tamano t = f->wrap(ancho, disponible);
        if (t.alto <= disponible + holgura) {
          const double x = x0 + (ancho - t.ancho) / 2;
          cairo_save(sup.cr);
          f->draw(lienzo, x, y - t.alto);
          lienzo.mostrarPendiente();
          cairo_restore(sup.cr);
          if (registrar)
            registro_.elementos.push_back({pagina, f->descripcion(), x, y - t.alto, t.ancho, t.alto, f->keepWithNext});
          y -= t.alto;
          vacia = false;
          soloEspacio = soloEspacio && f->esSoloEspacio();
          continue;
        }
        if (f->esSoloEspacio()) {
          if (!soloEspacio) empezarPagina();
          continue;
        }
        auto partes = f->split(ancho, disponible);
        if (partes.size() >= 2 && partes.front()->wrap(ancho, disponible).alto <= disponible + holgura) {
          // Only the last piece is followed by what the item was kept with.
          for (auto& p : partes) p->keepWithNext = false;
          partes.back()->keepWithNext = f->keepWithNext;
          for (auto it = partes.rbegin(); it != partes.rend(); ++it) cola.push_front(*it);
          continue;
        }
        if (vacia)
          throw ErrorMaquetacion("elemento demasiado alto para la página: " + f->descripcion() + " (" +
                                 std::to_string(t.alto) + " pt de " + std::to_string(disponible) + ")");
        cola.push_front(f);
        empezarPagina();
      }
      if (saltoPendiente) registro_.paginasConSalto.push_back(pagina);
      registro_.textosFormados = reutilizables.valores().formados;
      cairo_surface_finish(sup.s);
      if (salida.fallo) std::rethrow_exception(salida.fallo);
      if (cairo_surface_status(sup.s) != CAIRO_STATUS_SUCCESS)
        throw ErrorMaquetacion("no se puede componer " + destino_.string() + ": " +
                               cairo_status_to_string(cairo_surface_status(sup.s)));
    }
  }
  salida.volcar();
}

}  // namespace maquetacion
