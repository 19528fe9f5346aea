#include "informe/maquetacion/Documento.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <deque>
#include <string>

#include "comun/archivos.h"
#include "informe/maquetacion/ErrorMaquetacion.h"

namespace fs = std::filesystem;

namespace maquetacion {

namespace {

constexpr double holgura = 1e-6;

// Cairo's output stream: the PDF's bytes gathered in memory.
cairo_status_t alTexto(void* destino, const unsigned char* datos, unsigned int n) {
  static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(datos), n);
  return CAIRO_STATUS_SUCCESS;
}

struct Superficie {
  cairo_surface_t* s = nullptr;
  cairo_t* cr = nullptr;
  ~Superficie() {
    if (cr) cairo_destroy(cr);
    if (s) cairo_surface_destroy(s);
  }
};

}  // namespace

Documento::Documento(fs::path destino, Tamano pagina) : destino_(std::move(destino)), pagina_(pagina) {}

void Documento::build(const Story& story, const CallbackPagina& firstPage, const CallbackPagina& laterPages) {
  registro_ = RegistroMaquetacion{};
  std::string pdf;  // the whole document, written to disk once complete
  {
    {
      Superficie sup;
      sup.s = cairo_pdf_surface_create_for_stream(alTexto, &pdf, pagina_.ancho, pagina_.alto);
      if (cairo_surface_status(sup.s) != CAIRO_STATUS_SUCCESS)
        throw ErrorMaquetacion("no se puede componer " + destino_.string() + ": " +
                               cairo_status_to_string(cairo_surface_status(sup.s)));
      sup.cr = cairo_create(sup.s);
      Lienzo lienzo(sup.cr, pagina_, &registro_);

      const double x0 = leftMargin, ancho = pagina_.ancho - leftMargin - rightMargin;
      const double techo = pagina_.alto - topMargin, suelo = bottomMargin;
      if (!(ancho > 0.0) || !(techo > suelo)) throw ErrorMaquetacion("márgenes que no dejan sitio en la página");
      double y = techo;
      bool vacia = true;        // nothing drawn on the page yet
      bool soloEspacio = true;  // nothing but space drawn on it
      bool saltoPendiente = false;
      int pagina = 0;
      auto empezarPagina = [&] {
        if (pagina > 0) cairo_show_page(sup.cr);
        ++pagina;
        lienzo.setNumeroPagina(pagina);
        registro_.paginas = pagina;
        const auto& cb = pagina == 1 ? firstPage : laterPages;
        if (cb) {
          cairo_save(sup.cr);
          cb(lienzo, *this);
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
        if (saltoPendiente) empezarPagina();
        const double disponible = y - suelo;
        const Tamano t = f->wrap(ancho, disponible);
        if (t.alto <= disponible + holgura) {
          const double x = x0 + (ancho - t.ancho) / 2;
          cairo_save(sup.cr);
          f->draw(lienzo, x, y - t.alto);
          cairo_restore(sup.cr);
          registro_.elementos.push_back({pagina, f->descripcion(), x, y - t.alto, t.ancho, t.alto});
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
          for (auto it = partes.rbegin(); it != partes.rend(); ++it) cola.push_front(*it);
          continue;
        }
        if (vacia)
          throw ErrorMaquetacion("elemento demasiado alto para la página: " + f->descripcion() + " (" +
                                 std::to_string(t.alto) + " pt de " + std::to_string(disponible) + ")");
        cola.push_front(f);
        empezarPagina();
      }
      cairo_surface_finish(sup.s);
      if (cairo_surface_status(sup.s) != CAIRO_STATUS_SUCCESS)
        throw ErrorMaquetacion("no se puede componer " + destino_.string() + ": " +
                               cairo_status_to_string(cairo_surface_status(sup.s)));
    }
  }
  try {
    comun::escribeArchivoAtomico(destino_, pdf);
  } catch (const comun::ErrorEscrituraArchivo& e) {
    throw ErrorMaquetacion(e.what());
  }
}

}  // namespace maquetacion
