/*
 * Turns the values that a generation would replace into text for the user. One value becomes one
 * line in `linea`, which joins whose set it is, which datum, the value now in the project and,
 * from `alGenerar`, what comes in its place. `pregunta` and `sinGuardar` wrap the same lines,
 * joined by `lista`, in a question or in a single-line notice. `nombresOcupados` stands apart: it
 * takes only set names, quoted by `entreComillas`. No function keeps state, so they can be called
 * in any order.
 */
#include "modeloComplemento/valoresTecleados.h"

#include <cctype>

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"

namespace externos::tecleados {

using complemento::_C;
using complemento::_N;

namespace {

// An amount to the cent as every table shows it (halves away from zero), never wrapped apart from its
// unit: its spaces non-breaking.
std::string cantidad(Dato dato, double x) {
  // Years are shown exactly as held, while money is rounded to the cent before it is formatted.
  const std::string texto = dato == Dato::VidaUtil ? comun::formato::exactoParaMostrar(x) + " " + _C("años")
                                                   : comun::formato::euros(comun::formato::redondear(x, 2), 2);
  std::string r;
  // Going byte by byte is enough: in UTF-8 the byte of a plain space is never part of a longer
  // character, so "años" and "€" pass intact.
  for (const char c : texto) r += c == ' ' ? std::string("\u00a0") : std::string(1, c);
  return r;
}

// The opening words of a text, "…" after them when it goes on.
std::string comienzo(const std::string& texto) {
  constexpr std::size_t kPalabras = 6;
  std::string r;
  std::size_t palabras = 0, i = 0;
  // Runs of blanks, line breaks included, become one space, so a text of several lines still fits
  // in one line of a message.
  while (i < texto.size()) {
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
    if (i == texto.size()) break;
    // Tested only once a further word has been found: six words followed by blanks get no "…",
    // while seven give the first six and "…".
    if (palabras == kPalabras) return r + "…";
    std::size_t fin = i;
    while (fin < texto.size() && !std::isspace(static_cast<unsigned char>(texto[fin]))) ++fin;
    r += (r.empty() ? "" : " ") + texto.substr(i, fin - i);
    ++palabras;
    i = fin;
  }
  return r;
}

std::string nombreDato(Dato dato) {
  switch (dato) {
    case Dato::Inversion: return _C("inversión");
    case Dato::VidaUtil: return _C("vida útil");
    case Dato::Mantenimiento: return _C("mantenimiento anual");
    case Dato::Caracteristicas: return _C("características");
    case Dato::OtrosDatos: return _C("otros datos");
  }
  return {};
}

// Levels are counted from 0 in the data and from 1 on screen: 0 gives "Nivel 1".
std::string nivel(std::size_t n) { return _C("Nivel") + " " + std::to_string(n + 1); }

// What the generation brings, after the value it replaces.
std::string alGenerar(const Tecleado& t) {
  const AlGenerar& g = t.alGenerar;
  using Q = AlGenerar::Que;
  switch (g.que) {
    case Q::Valor:
      // Its measure in another level's set: said where.
      if (t.nivel && *t.nivel != g.nivel)
        return comun::traducidoCon(_N("{} al generar, en el {}"), {cantidad(t.dato, g.valor), nivel(g.nivel)});
      // Also the form for a set whose own level is unknown: the level in `g` is then not
      // mentioned.
      return comun::traducidoCon(_N("{} al generar"), {cantidad(t.dato, g.valor)});
    case Q::OtrasMedidas:
      // `valor` is a price here whatever datum was typed; passing `t.dato` would write it in years
      // for a service life.
      return comun::traducidoCon(_N("al generar, el {} vuelve con otras medidas, a {}"), {nivel(g.nivel), cantidad(Dato::Inversion, g.valor)});
    case Q::NoOfrecido:
      // `cubiertoPor` counts from 1 but `nivel` expects an index, hence the subtraction: 2 becomes
      // index 1, shown as "Nivel 2". With no covering level, the first is named.
      return comun::traducidoCon(_N("al generar, el {} no se ofrece: lo cubre el {}"),
                                 {nivel(g.nivel), nivel(static_cast<std::size_t>(g.cubiertoPor.value_or(1) - 1))});
    case Q::NoAlcanzado: return comun::traducidoCon(_N("al generar, el {} no se alcanza"), {nivel(g.nivel)});
    case Q::NoVuelve: return _C("al generar, no vuelve con las mismas medidas");
    case Q::Pasa:
      // A text has no amount to name as replaced, so the sentence ends at the level.
      if (esTexto(t.dato)) return comun::traducidoCon(_N("al generar pasa al {}"), {nivel(g.nivel)});
      return comun::traducidoCon(_N("al generar pasa al {}, en lugar de {}"), {nivel(g.nivel), cantidad(t.dato, g.valor)});
  }
  return {};
}

// `antes` goes before the first line and `entre` before each later one; an empty list gives an
// empty string.
std::string lista(const std::vector<Tecleado>& tecleados, const char* antes, const char* entre) {
  std::string r;
  for (const auto& t : tecleados) r += (r.empty() ? antes : entre) + linea(t);
  return r;
}

}  // namespace

std::string linea(const Tecleado& t) {
  std::string quien = "«" + t.conjunto + "»";
  if (t.nivel) quien = comun::traducidoCon(_N("«{}» del {}"), {t.conjunto, nivel(*t.nivel)});
  // Must come before the test on `medida`, which is empty for texts too: in the other order a
  // typed text would be reported as a set whose measures changed.
  if (esTexto(t.dato))
    return comun::traducidoCon(_N("{}, {}: «{}» en el proyecto, {}"), {quien, nombreDato(t.dato), comienzo(t.texto), alGenerar(t)});
  if (t.medida.empty())
    return comun::traducidoCon(_N("{}: sus medidas no son las que se generaron, cambiadas en el proyecto, y generar borra el conjunto; {}"), {quien, alGenerar(t)});
  // The generated name wins over the one in the cost row, which serves only when `piezas` is
  // empty.
  const std::string que = "«" + (t.piezas.empty() ? t.medida : nombres::mostrado(t.piezas)) + "», " + nombreDato(t.dato);
  // A value typed is in the project; of one the file cannot say, that too is said.
  const std::string valor = t.sabido ? comun::traducidoCon(_N("{} en el proyecto"), {cantidad(t.dato, t.valor)})
                                     : comun::traducidoCon(_N("{} en el proyecto (el archivo no dice si lo escribió el complemento)"),
                                                           {cantidad(t.dato, t.valor)});
  return comun::traducidoCon(_N("{}, {}: {}, {}"), {quien, que, valor, alGenerar(t)});
}

std::string pregunta(const std::vector<Tecleado>& tecleados) {
  return _C("Generar los niveles de nuevo sustituye estos datos del proyecto en los conjuntos de medidas de los niveles:") +
         lista(tecleados, "\n- ", "\n- ") + "\n\n" +
         _C("¿Desea generarlos y sustituirlos? Con «No» se conservan los niveles y estos datos.");
}

// The separators hold no line break, unlike those of `pregunta`, because this notice has to stay
// on one line.
std::string sinGuardar(const std::vector<Tecleado>& tecleados) {
  return _C("No se han generado ni guardado los niveles: sustituirían estos datos del proyecto en los conjuntos de "
            "medidas de los niveles, que se conservan (genérelos en el complemento para decidir):") +
         lista(tecleados, " ", "; ");
}

std::string entreComillas(const std::vector<std::string>& nombres) {
  std::string r;
  for (const auto& n : nombres) r += (r.empty() ? "«" : ", «") + n + "»";
  return r;
}

std::string nombresOcupados(const std::vector<std::string>& conjuntos) {
  return comun::traducidoCon(_N("No se han generado los niveles: el proyecto tiene conjuntos de medidas propios con el nombre "
                                "que la generación da a un nivel ({}); cámbieles el nombre en el proyecto para generarlos"),
                             {entreComillas(conjuntos)});
}

}  // namespace externos::tecleados
