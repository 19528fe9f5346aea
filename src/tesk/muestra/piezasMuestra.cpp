/*
 * Turns plain sample data into the values a host project holds. Opaque elements and thermal
 * bridges are filled as typed rows and flattened with lista(), while openings are host objects
 * given named attributes. Both opening builders go through the local hueco, which works out the
 * shading correctors and writes the attributes they share; each then adds those of its own kind.
 * Most dimensions are stored as text, but U-values and correctors stay numeric.
 */
#include "tesk/muestra/piezasMuestra.h"

#include <algorithm>

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "tesk/Calculos/funcionFactorSombra.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/Envolvente/tablasValoresHueco.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/ventanaPrincipal.h"
#include "tesk/filas/opciones.h"
#include "tesk/filas/proteccionSolar.h"

namespace tesk::muestra {

using comun::Lista;
using comun::Valor;
namespace formato = comun::formato;

Valor cp(const char* utf8) { return Valor::bytes(comun::aCodigo(utf8)); }
Valor s(double x) { return Valor(formato::textoFlotante(x)); }
Valor f2(double x) { return Valor(formato::conDecimales(x, 2)); }

// Linear search that returns the zero-based position of the first match. Callers put that position
// first in the data of a "Por defecto" lookup.
int indiceNormativa(const char* codigo) {
  const auto& codigos = Calculos::listadosWeb::normativaVigente().elementos();
  for (std::size_t i = 0; i < codigos.size(); ++i)
    if (codigos[i][filas::Opcion::kOpcion] == Valor(codigo)) return static_cast<int>(i);
  return -1;
}

// The layout of datos depends on the kind, contact and mode: a default façade passes code
// position, "D3" and "Y", while a default ground floor ends in "-0.5".
Envolvente::RegistroValores tablas(const char* tipo, const char* caso, const Valor& datos, const char* modo) {
  return Envolvente::tablasValores::tablasValores(Valor(tipo), Valor(caso), datos, Valor(modo));
}

// The area is gross, with no openings deducted: 8.0 by 2.7 gives "21.60". U is rounded here but
// the mass is not, so a caller needing a rounded mass rounds it first. Each element starts without
// a shadow pattern; conPatron overwrites item 7 afterwards.
Valor arrayOpaco(const Opaco& o) {
  return filas::Cerramiento{.nombre = Valor(o.nombre),
                            .tipo = cp(o.tipo),
                            .superficie = f2(o.longitud * o.altura),
                            .U = formato::redondear(o.U, 2),
                            .masa = Valor(o.masa),
                            .orientacion = o.orientacion,
                            .composicion = o.composicion,
                            .patronSombras = Valor(kSinPatron),
                            .modo = Valor(o.modo),
                            .datosConcretos = o.concretos,
                            .longitud = s(o.longitud),
                            .altura = s(o.altura),
                            .multiplicador = s(1.0),
                            .zona = Valor(o.zona),
                            .enContactoCon = cp(o.contacto)}
      .lista();
}

// The two values in propios make this row longer than that of arrayOpaco. Frontage and depth take
// the places of length and height, so 8.0 by 7.5 gives "60.00".
Valor soleraPorDefecto(const char* nombre, double frente, double fondo, double U, double masa, const char* zona) {
  // At ground level: no depth, no ground data.
  return filas::Cerramiento{.nombre = Valor(nombre),
                            .tipo = cp("Suelo"),
                            .superficie = f2(frente * fondo),
                            .U = formato::redondear(U, 2),
                            .masa = Valor(masa),
                            .orientacion = cp("Suelo"),
                            .composicion = cp(""),
                            .patronSombras = Valor(kSinPatron),
                            .modo = Valor("Por defecto"),
                            .datosConcretos = Valor(true),
                            .propios = {Valor(""), Valor::lista()},
                            .longitud = s(frente),
                            .altura = s(fondo),
                            .multiplicador = s(1.0),
                            .zona = Valor(zona),
                            .enContactoCon = cp("terreno")}
      .lista();
}

namespace {

// Sets the attributes on the object passed in and returns it, so callers can go on adding to it.
// Glazing comes from the vidrio argument, not h.vidrio, because estimated openings look theirs up.
Valor hueco(const Valor& objeto, const Hueco& h, const Vidrio& vidrio) {
  namespace ffs = Calculos::funcionFactorSombra;
  using P = filas::ProteccionSolar;
  Valor proteccion = proteccionSolarVacia();
  // A reference into proteccion: what is written through it is stored below as
  // elementosProteccionSolar.
  Lista& l = proteccion.elementosLista();
  const Valor orientacion(h.orientacion);
  // The CTE and winter correctors multiply the devices' factors, the summer one takes the least; an
  // awning counts in summer only.
  double corrector = 1.0, correctorInvierno = 1.0, correctorVerano = 1.0;
  // Without a setback the row keeps its blank entries and the correctors stay at 1.0, the neutral
  // value for both product and minimum.
  if (h.retranqueo > 0) {
    // Height, width and depth.
    l[P::kRetranqueo] = s(h.altura);
    l[P::kRetranqueo + 1] = s(h.longitud);
    l[P::kRetranqueo + 2] = s(h.retranqueo);
    l[P::kHayRetranqueo] = Valor(true);
    // The shading functions take depth, height, width, whereas the row above holds height, width,
    // depth.
    const Valor R(h.retranqueo), H(h.altura), W(h.longitud);
    corrector *= ffs::Factor_Sombra_Retranqueo(R, H, W, orientacion);
    const auto e = ffs::Factor_Sombra_Retranqueo_Calculos(R, H, W, orientacion);
    correctorInvierno *= e.invierno;
    correctorVerano = std::min(correctorVerano, e.verano);
  }
  if (h.toldo > 0) {
    l[P::kToldoA + P::kToldoAngulo] = s(h.toldo);
    // These two flags must agree with the "Translucido" passed to the factor function below.
    l[P::kToldoA + P::kToldoOpaco] = Valor(false);
    l[P::kToldoA + P::kToldoTranslucido] = Valor(true);
    l[P::kHayToldo] = Valor(true);
    const double f = ffs::Factor_Sombra_Toldos_A(Valor("Translucido"), orientacion, Valor(h.toldo));
    corrector *= f;
    // With setback factors of 0.9 (CTE) and 0.8 (summer) and an awning at 0.5, the CTE corrector
    // is 0.45 and the summer one 0.5.
    correctorVerano = std::min(correctorVerano, f);
  }
  ponerAtributo(objeto, "descripcion", Valor(h.nombre));
  ponerAtributo(objeto, "tipo", Valor("Hueco"));
  // The area covers all the units, while longitud and altura describe one: 1.5 by 1.2 with
  // multiplier 2 gives "3.60".
  ponerAtributo(objeto, "superficie", f2(h.longitud * h.altura * h.multiplicador));
  ponerAtributo(objeto, "Uvidrio", vidrio.Uvidrio);
  ponerAtributo(objeto, "Gvidrio", vidrio.Gvidrio);
  ponerAtributo(objeto, "Umarco", vidrio.Umarco);
  ponerAtributo(objeto, "orientacion", Valor(h.orientacion));
  ponerAtributo(objeto, "porcMarco", h.porcMarco == 100 ? Valor("100") : s(h.porcMarco));
  ponerAtributo(objeto, "correctorFSCTE", corrector);
  ponerAtributo(objeto, "correctorFSInvierno", correctorInvierno);
  ponerAtributo(objeto, "correctorFSVerano", correctorVerano);
  ponerAtributo(objeto, "cerramientoAsociado", Valor(h.cerramiento));
  ponerAtributo(objeto, "permeabilidadChoice", Valor("Valor conocido"));
  ponerAtributo(objeto, "permeabilidadValor", s(h.permeabilidad));
  ponerAtributo(objeto, "absortividadValor", s(0.7));
  ponerAtributo(objeto, "tieneProteccionSolar", Valor(h.retranqueo > 0 || h.toldo > 0));
  ponerAtributo(objeto, "elementosProteccionSolar", proteccion);
  // A null pattern name becomes kSinPatron.
  ponerAtributo(objeto, "patronSombras", Valor(h.patronSombras ? h.patronSombras : kSinPatron));
  ponerAtributo(objeto, "dobleVentana", Valor(false));
  ponerAtributo(objeto, "longitud", s(h.longitud));
  ponerAtributo(objeto, "altura", s(h.altura));
  ponerAtributo(objeto, "multiplicador", s(h.multiplicador));
  ponerAtributo(objeto, "subgrupo", Valor(h.zona));
  return objeto;
}

}  // namespace

Valor huecoConocido(const Hueco& h) {
  const Valor o = hueco(huecoConocidas(), h, h.vidrio);
  ponerAtributo(o, "UvidrioConocido", s(h.vidrio.Uvidrio));
  ponerAtributo(o, "GvidrioConocido", s(h.vidrio.Gvidrio));
  ponerAtributo(o, "UmarcoConocido", s(h.vidrio.Umarco));
  // Runs last, once the shared attributes and the known values are in place.
  calculoPropiedadesTermicas(o);
  return o;
}

Valor huecoEstimado(const Hueco& h, const char* tipoVidrio, const char* tipoMarco) {
  // A frame share of 100 means a door with no glass: the glass type is blanked, even if the caller
  // gave "Simple", and its U and solar factor are set to zero. Only the frame's U then comes from
  // the table.
  const bool puerta = h.porcMarco >= 100;
  const Envolvente::tablasValores::Hueco tabla(Valor("Hueco"), Valor(),
                                               Valor::lista({Valor(puerta ? "" : tipoVidrio), Valor(tipoMarco)}),
                                               Valor());
  const Vidrio vidrio{puerta ? 0.0 : tabla.UCerramiento(), puerta ? 0.0 : tabla.FSHueco(), tabla.UMarco()};
  const Valor o = hueco(huecoEstimadas(), h, vidrio);
  ponerAtributo(o, "tipoVidrio", Valor(puerta ? "" : tipoVidrio));
  ponerAtributo(o, "tipoMarco", Valor(tipoMarco));
  return o;
}

// The bridge refers to its opaque element by name, such as "Fachada Norte PB"; the name is not
// checked here.
Valor puenteTermico(const char* nombre, const char* tipo, double psi, double longitud, const char* cerramiento,
                    const char* zona) {
  return filas::PuenteTermico{.nombre = Valor(nombre),
                               .tipo = Valor(tipo),
                               .psi = s(psi),
                               .longitud = s(longitud),
                               .cerramiento = Valor(cerramiento),
                               .zona = Valor(zona)}
      .lista();
}

}  // namespace tesk::muestra
