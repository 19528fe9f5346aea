/*
 * Turns face names into what pango needs to draw with them. Registering a name finds its file,
 * reads its properties through fontconfig and notes whether the set of files may have changed; the
 * next call for the context then compares file lists and rebuilds if they differ. A description
 * carries the properties read from the file, and pango matches on those, not on the registered
 * name. Faces therefore have to be registered before text is measured or drawn. All of it works on
 * one shared table, while families are only a mapping between names, applied before a description
 * is asked for.
 */
#include "informe/maquetacion/Fuentes.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <memory>

#include "comun/traduccion.h"
#include "informe/maquetacion/ErrorMaquetacion.h"

namespace fs = std::filesystem;

namespace maquetacion {

namespace {

// Pango picks the file by these properties, so they have to be the ones fontconfig finds in it.
// The defaults stay for a property the file does not give.
struct Cara {
  fs::path archivo;
  std::string familia;  // fontconfig's family of the file
  PangoWeight peso = PANGO_WEIGHT_NORMAL;
  PangoStyle estilo = PANGO_STYLE_NORMAL;
  PangoStretch anchura = PANGO_STRETCH_NORMAL;
};

// Holds face names, not files, and nothing checks them when a family is declared: an unregistered
// member comes to light when descripcion() is asked for it.
struct Familia {
  std::string normal, negrita, cursiva, negritaCursiva;
};

// `caras` goes by registered name and `leidas` by path, so two names can share one file that is
// read once.
struct Registro {
  std::vector<fs::path> rutas;
  std::map<std::string, Cara> caras;
  std::map<fs::path, Cara> leidas;  // each file read once
  std::map<std::string, Familia> familias;
  std::string primera;  // the face of a style that names none
  bool cambiado = true;                     // a face given another file since the context was made
  std::vector<fs::path> archivosContexto;  // the files the context was made of
  std::size_t contextosHechos = 0;
  // Both references belong to the registry and are released together by liberarContexto().
  PangoFontMap* mapa = nullptr;
  PangoContext* contexto = nullptr;
};

Registro& registro() {
  static Registro r;
  return r;
}

// Folds byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF.
std::string minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Returns an empty path when nothing is found. A path with a folder in it is taken as given and
// not searched for.
fs::path localizar(const fs::path& archivo) {
  std::error_code ec;
  if (archivo.has_parent_path()) return fs::is_regular_file(archivo, ec) ? archivo : fs::path{};
  // The exact name is tried in every folder before letter case is ignored in any, so an exact
  // match in the last folder wins over a near match in the first.
  for (const auto& ruta : registro().rutas)
    if (fs::is_regular_file(ruta / archivo, ec)) return ruta / archivo;
  const std::string buscado = minusculas(archivo.string());
  for (const auto& ruta : registro().rutas) {
    if (!fs::is_directory(ruta, ec)) continue;
    for (const auto& entrada : fs::directory_iterator(ruta, ec))
      if (entrada.is_regular_file(ec) && minusculas(entrada.path().filename().string()) == buscado) return entrada.path();
  }
  return {};
}

// Each bound is an upper limit, so a width between two of fontconfig's steps goes to the wider
// one: 80 is above condensed (75) and within semi-condensed (87), and becomes semi-condensed.
PangoStretch anchuraPango(int ancho) {
  if (ancho <= FC_WIDTH_ULTRACONDENSED) return PANGO_STRETCH_ULTRA_CONDENSED;
  if (ancho <= FC_WIDTH_EXTRACONDENSED) return PANGO_STRETCH_EXTRA_CONDENSED;
  if (ancho <= FC_WIDTH_CONDENSED) return PANGO_STRETCH_CONDENSED;
  if (ancho <= FC_WIDTH_SEMICONDENSED) return PANGO_STRETCH_SEMI_CONDENSED;
  if (ancho <= FC_WIDTH_NORMAL) return PANGO_STRETCH_NORMAL;
  if (ancho <= FC_WIDTH_SEMIEXPANDED) return PANGO_STRETCH_SEMI_EXPANDED;
  if (ancho <= FC_WIDTH_EXPANDED) return PANGO_STRETCH_EXPANDED;
  if (ancho <= FC_WIDTH_EXTRAEXPANDED) return PANGO_STRETCH_EXTRA_EXPANDED;
  return PANGO_STRETCH_ULTRA_EXPANDED;
}

// Reads the face at index 0, the first one if the file is a collection.
Cara leerCara(const fs::path& ruta) {
  int cuantas = 0;
  FcPattern* patron = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(ruta.c_str()), 0, nullptr, &cuantas);
  if (!patron) throw ErrorMaquetacion(comun::traducido("no es una fuente TrueType legible") + ": «" + ruta.string() + "»");
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> guarda(patron, FcPatternDestroy);
  Cara cara;
  cara.archivo = ruta;
  FcChar8* familia = nullptr;
  if (FcPatternGetString(patron, FC_FAMILY, 0, &familia) != FcResultMatch)
    throw ErrorMaquetacion(comun::traducido("fuente sin familia") + ": «" + ruta.string() + "»");
  // The string belongs to the pattern, so it is copied before the guard destroys it.
  cara.familia = reinterpret_cast<const char*>(familia);
  int valor = 0;
  // Fontconfig has its own weight scale: its bold is 200, which becomes the 700 that pango
  // expects.
  if (FcPatternGetInteger(patron, FC_WEIGHT, 0, &valor) == FcResultMatch)
    cara.peso = static_cast<PangoWeight>(FcWeightToOpenType(valor));
  if (FcPatternGetInteger(patron, FC_SLANT, 0, &valor) == FcResultMatch)
    cara.estilo = valor == FC_SLANT_ITALIC ? PANGO_STYLE_ITALIC
                  : valor == FC_SLANT_OBLIQUE ? PANGO_STYLE_OBLIQUE
                                              : PANGO_STYLE_NORMAL;
  if (FcPatternGetInteger(patron, FC_WIDTH, 0, &valor) == FcResultMatch) cara.anchura = anchuraPango(valor);
  return cara;
}

void liberarContexto(Registro& r) {
  if (r.contexto) g_object_unref(r.contexto);
  if (r.mapa) g_object_unref(r.mapa);
  r.contexto = nullptr;
  r.mapa = nullptr;
}

}  // namespace

// Affects later registrations only; a face already registered keeps the path it was found at.
void setRutasBusquedaFuentes(std::vector<fs::path> rutas) { registro().rutas = std::move(rutas); }

// Finding and reading the file come before any name is stored, so a call that throws over a bad
// file leaves the registered faces as they were.
void registrarFuente(const std::string& nombre, const fs::path& archivo) {
  const fs::path ruta = localizar(archivo);
  if (ruta.empty()) throw ErrorMaquetacion(comun::traducido("no se encuentra el archivo de fuente") + " «" + archivo.string() + "»");
  auto& r = registro();
  auto leida = r.leidas.find(ruta);
  if (leida == r.leidas.end()) leida = r.leidas.emplace(ruta, leerCara(ruta)).first;
  // Set by the first registration and kept until olvidarFuentes(), even if that name is later
  // given another file.
  if (r.primera.empty()) r.primera = nombre;
  Cara& cara = r.caras[nombre];
  // A new name starts with an empty path, so it counts as changed too.
  if (cara.archivo != ruta) r.cambiado = true;
  cara = leida->second;
}

void registrarFamilia(const std::string& nombre, const std::string& normal, const std::string& negrita,
                      const std::string& cursiva, const std::string& negritaCursiva) {
  registro().familias[nombre] = Familia{normal, negrita, cursiva, negritaCursiva};
}

bool estaRegistrada(const std::string& nombre) { return registro().caras.count(nombre) > 0; }

fs::path archivoFuente(const std::string& nombre) {
  auto it = registro().caras.find(nombre);
  if (it == registro().caras.end()) throw ErrorMaquetacion("fuente no registrada: " + nombre);
  return it->second.archivo;
}

std::string resolverFuente(const std::string& nombre, bool negrita, bool cursiva) {
  const auto& familias = registro().familias;
  auto elegir = [&](const Familia& f) {
    return negrita ? (cursiva ? f.negritaCursiva : f.negrita) : (cursiva ? f.cursiva : f.normal);
  };
  if (auto it = familias.find(nombre); it != familias.end()) return elegir(it->second);
  // A face of a family keeps its own weight and slant, the mark-up's added to them.
  for (const auto& [_, f] : familias) {
    const bool esNegrita = nombre == f.negrita || nombre == f.negritaCursiva;
    const bool esCursiva = nombre == f.cursiva || nombre == f.negritaCursiva;
    if (nombre != f.normal && !esNegrita && !esCursiva) continue;
    negrita = negrita || esNegrita;
    cursiva = cursiva || esCursiva;
    // The first family in name order that holds the face decides, even if others hold it as well.
    return elegir(f);
  }
  return nombre;
}

// The search folders and the present context stay. If the same files are registered again,
// contexto() finds its list equal and keeps that context.
void olvidarFuentes() {
  auto& r = registro();
  r.caras.clear();
  r.leidas.clear();
  r.familias.clear();
  r.primera.clear();
  r.cambiado = true;
}

namespace detalle {

// The registry keeps ownership, and a rebuild releases its reference, so callers ask again instead
// of storing the pointer.
PangoContext* contexto() {
  auto& r = registro();
  if (!r.cambiado && r.contexto) return r.contexto;
  // Made again only when the files differ: a report registering the same faces keeps pango's
  // context and its caches of fonts and glyphs.
  r.cambiado = false;
  std::vector<fs::path> archivos;
  for (const auto& [_, cara] : r.caras) archivos.push_back(cara.archivo);
  // Sorted and without repeats, so neither the order of registration nor two names for one file
  // causes a rebuild.
  std::sort(archivos.begin(), archivos.end());
  archivos.erase(std::unique(archivos.begin(), archivos.end()), archivos.end());
  if (r.contexto && archivos == r.archivosContexto) return r.contexto;
  liberarContexto(r);
  // A configuration made this way loads no system settings or fonts; it holds just the files added
  // below.
  FcConfig* config = FcConfigCreate();
  for (const auto& archivo : archivos) FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(archivo.c_str()));
  r.mapa = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(r.mapa), config);
  // The font map holds its own reference, so this one can go.
  FcConfigDestroy(config);
  r.contexto = pango_font_map_create_context(r.mapa);
  // At 72 dots an inch a point is one cairo unit: 12-point text is 12 units in size.
  pango_cairo_context_set_resolution(r.contexto, 72.0);
  cairo_font_options_t* opciones = cairo_font_options_create();
  // Without hinting, advances are not rounded to whole pixels, so measured widths scale with the
  // font size.
  cairo_font_options_set_hint_metrics(opciones, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opciones, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(r.contexto, opciones);
  cairo_font_options_destroy(opciones);
  r.archivosContexto = std::move(archivos);
  ++r.contextosHechos;
  return r.contexto;
}

std::size_t contextosHechos() { return registro().contextosHechos; }

// The caller frees the result. An empty name stands for the first face registered.
PangoFontDescription* descripcion(const std::string& nombre, double tamano) {
  auto it = registro().caras.find(nombre.empty() ? registro().primera : nombre);
  if (it == registro().caras.end())
    throw ErrorMaquetacion(nombre.empty() ? "no hay fuentes registradas" : "fuente no registrada: " + nombre);
  const Cara& cara = it->second;
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, cara.familia.c_str());
  pango_font_description_set_weight(d, cara.peso);
  pango_font_description_set_style(d, cara.estilo);
  pango_font_description_set_stretch(d, cara.anchura);
  // The cast truncates, so the half makes it round to the nearest unit: 10.5 points are 10752.
  pango_font_description_set_size(d, static_cast<int>(tamano * PANGO_SCALE + 0.5));
  return d;
}

}  // namespace detalle

}  // namespace maquetacion
