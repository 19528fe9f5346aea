/*
 * Pairs the openings of the base project with same-named ones in the set's improved project and
 * records the pairs whose U differs. The calculation first has the set converted, then creates the
 * records and writes a notice about openings without a partner. The data dictionary takes its
 * window list from those records, but its justification text is worked out again from the two
 * projects. Both paths get their openings from huecosDe, so both need an improved project in the
 * set.
 */
#include "librerias/interfazTesk_v23441/caes/FichaHuecos.h"

#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/claseFicha.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using comun::formato::conDecimales;
using comun::formato::redondear;
using namespace modelosBase;

// The class descriptor is a function-local static, built once on the first call. Naming
// Ficha::clase() in its arguments makes the parent descriptor exist first.
const Clase& Ficha_Res070_envolvente_renovacionHuecos::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res070_envolvente_renovacionHuecos>{},
                       "Ficha_Res070_envolvente_renovacionHuecos", {&Ficha::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}
// These variants add no fields of their own. The second argument must match the base class
// declared in the header, so Ter061 hangs from Ter060 and not directly from Res070.
DEFINIR_FICHA_DE_CATALOGO(Ficha_Res071_envolvente_renovacionHuecos, Ficha_Res070_envolvente_renovacionHuecos)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter060_envolvente_renovacionHuecos, Ficha_Res070_envolvente_renovacionHuecos)
DEFINIR_FICHA_DE_CATALOGO(Ficha_Ter061_envolvente_renovacionHuecos, Ficha_Ter060_envolvente_renovacionHuecos)

const Clase& Ficha_Res070_Hueco::clase() {
  static const Clase c(Clase::Tipo<Ficha_Res070_Hueco>{}, "Ficha_Res070_Hueco", {&Model::clase()}, [](Clase& c) {
    using H = Ficha_Res070_Hueco;
    // The related name "huecos" is the key get_listado_huecos uses to reach these records from the
    // sheet. Projects use the same name for their own reverse list of Hueco, so the type given to
    // inversos tells the two apart.
    c.registroPropio()
        .campo("ficha", &H::ficha, ForeignKey<Ficha_Res070_envolvente_renovacionHuecos>().related_name("huecos"))
        .campo("UhuecoExistente", &H::UhuecoExistente, FloatField().verbose_name("UhuecoExistente").default_(0.0))
        .campo("UhuecoMejorado", &H::UhuecoMejorado, FloatField().verbose_name("UhuecoMejorado").default_(0.0))
        .campo("superficie", &H::superficie, FloatField().verbose_name("Superficie del hueco").default_(0.0));
  });
  return c;
}

Valor Ficha_Res070_Hueco::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("UhuecoExistente"), Valor(redondear(UhuecoExistente.numero(), 2)));
  d.dicc().asignar(Valor("UhuecoMejorado"), Valor(redondear(UhuecoMejorado.numero(), 2)));
  d.dicc().asignar(Valor("superficie"), Valor(redondear(superficie.numero(), 2)));
  return d;
}

namespace {

using Huecos = std::vector<std::shared_ptr<Hueco>>;

struct Proyectos {
  Huecos base, mejorado;
};

// Checks the improved project before reading either list, so callers get both lists or an
// ErrorComplemento naming the sheet.
Proyectos huecosDe(const Ficha& ficha) {
  const auto& mejorado = ficha.conjunto().proyectoMejorado;
  if (!mejorado)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: el conjunto no tiene proyecto mejorado", {ficha.nombreMostrado()}));
  return {comoModelo(ficha.proyecto()).inversos<Hueco>("huecos"),
          comoModelo(proyectoDe(mejorado)).inversos<Hueco>("huecos")};
}

// Model fields hold a Valor that may not be numeric, so this turns a bad one into an error naming
// the opening and the field.
double numero(const Valor& v, const Hueco& h, const char* campo) {
  if (!v.esNumero())
    throw comun::ErrorComplemento("El hueco «" + h.nombre.str() + "» no tiene un número en «" + campo + "»");
  return v.numero();
}

// The justification is markup, so characters in a user's name that could be read as tags have to
// be escaped first.
std::string nombreEnMarcado(const Hueco& h) { return comun::escaparMarcas(h.nombre.esTexto() ? h.nombre.texto() : h.nombre.str()); }

}  // namespace

void Ficha_Res070_envolvente_renovacionHuecos::get_parametros_calculo() {
  // Must come before the pairing, which reads the set's proyectoMejorado. Calling
  // calculoSobreProyectoMejorado directly works on the improved project already there.
  conjunto().convierteEnCasoBase();
  calculoSobreProyectoMejorado();
}

void Ficha_Res070_envolvente_renovacionHuecos::calculoSobreProyectoMejorado() {
  const auto [base, mejorados] = huecosDe(*this);
  std::vector<std::string> sinPareja;
  for (const auto& h : base) {
    const auto m = primerHomonimo(*h, mejorados);
    if (!m) {
      sinPareja.push_back(h->nombre.esTexto() ? h->nombre.texto() : h->nombre.str());
      continue;
    }
    // Compares the unrounded U values exactly, so 1.8001 against 1.8004 still makes a record
    // although both are stored as 1.8.
    if (m->Uhueco() == h->Uhueco()) continue;
    auto r = nuevo<Ficha_Res070_Hueco>();
    // This link puts the record within reach of get_listado_huecos. shared_from_this requires the
    // sheet to be owned by a shared_ptr already.
    r->ficha = std::static_pointer_cast<Ficha_Res070_envolvente_renovacionHuecos>(shared_from_this());
    r->UhuecoExistente = redondear(h->Uhueco(), 3);
    r->UhuecoMejorado = redondear(m->Uhueco(), 3);
    // The recorded area is that of the base opening; the improved opening's area is not stored.
    r->superficie = redondear(numero(h->superficie, *h, "superficie"), 3);
  }
  const std::string aviso =
      " no se ha encontrado en el estado reformado. Es necesario que los huecos se llamen igual en el caso base y en "
      "el mejorado\n";
  // The notice is added after whatever text avisoProcesado already holds, and a value that is not
  // text counts as empty. When no opening lacks a partner the field is left untouched.
  const std::string previo = avisoProcesado.esTexto() ? avisoProcesado.texto() : std::string();
  if (sinPareja.size() == 1) {
    avisoProcesado = Valor(previo + "El hueco " + sinPareja[0] + aviso);
  } else if (sinPareja.size() > 1) {
    std::string nombres;
    // Names are joined with " ,", so two openings read "V1 ,V2".
    for (std::size_t i = 0; i < sinPareja.size(); ++i) nombres += (i ? " ," : "") + sinPareja[i];
    avisoProcesado = Valor(previo + "Los huecos " + nombres +
                           " no se han encontrado en el estado reformado. Es necesario que los huecos se llamen igual "
                           "en el caso base y en el mejorado\n");
  }
}

// Builds the markup from the current projects, not from the stored records, so it can run before
// the parameters are computed provided the set has an improved project.
std::string Ficha_Res070_envolvente_renovacionHuecos::getJustificacion() const {
  const auto [base, mejorados] = huecosDe(*this);
  const std::string m2K = "W/m<sup size=6 rise=3>2</sup>K";
  const std::string m2 = "m<sup size=6 rise=3>2</sup>";
  std::vector<std::string> piezas{
      "U<sub size=6 rise=3>H</sub> = (1 - fm) · U<sub size=6 rise=3>v</sub> +  fm · U<sub size=6 "
      "rise=3>M</sub><br/>\n        <greek>S</greek>UA = <greek>S</greek>UA<sub size=6 rise=3>H</sub><br/>\n        "
      "<greek>S</greek>A =<greek>S</greek>A<sub size=6 rise=3>H</sub> + <greek>S</greek>A<sub size=6 "
      "rise=3>H</sub><br/>        \n        <br/><u>Listado huecos que han cambiado:</u> <br/>"};
  double uaExistentes = 0.0, uaMejorados = 0.0, area = 0.0;
  std::string existentes = "<br/><greek>S</greek>UA<sub size=6 rise=3>H_existentes</sub>=";
  std::string mejoradosTexto = "<br/><greek>S</greek>UA<sub size=6 rise=3>H_mejoraddos</sub>=";
  std::string areas = "<br/><greek>S</greek>A<sub size=6 rise=3>H</sub>=";
  const auto d2 = [](double x) { return conDecimales(x, 2); };
  const auto d1 = [](double x) { return conDecimales(x, 1); };
  for (const auto& e : base)
    for (const auto& m : mejorados) {
      if (e->nombre != m->nombre || e->Uhueco() == m->Uhueco()) continue;
      // porcMarco is a percentage and the printed formula needs a fraction: 20 becomes 0.20,
      // leaving 0.80 for the glass.
      const double fmE = numero(e->porcMarco, *e, "porcMarco") / 100, fmM = numero(m->porcMarco, *m, "porcMarco") / 100;
      const double sE = numero(e->superficie, *e, "superficie"), sM = numero(m->superficie, *m, "superficie");
      piezas.push_back(nombreEnMarcado(*e) + ": (1 - " + d2(fmE) + ") · " + d2(e->Uvidrio()) + m2K + " + " + d2(fmE) + " · " +
                       d2(e->Umarco()) + m2K + " = " + d2(e->Uhueco()) + m2K + " ->  (1 - " + d2(fmM) + ") · " +
                       d2(m->Uvidrio()) + m2K + " + " + d2(fmM) + " · " + d2(m->Umarco()) + m2K + " = " +
                       d2(m->Uhueco()) + m2K + " <br/>");
      existentes += d2(e->Uhueco()) + m2K + " · " + d1(sE) + m2 + " +";
      mejoradosTexto += d2(m->Uhueco()) + m2K + " · " + d1(sM) + m2 + " +";
      areas += d1(sE) + m2 + " +";
      // The sums use unrounded values while the printed terms are rounded. A U of 1.004 over 100
      // m² prints as 1.00 · 100.0 but adds 100.4 W/K.
      uaExistentes += e->Uhueco() * sE;
      uaMejorados += m->Uhueco() * sM;
      area += sE;
    }
  std::string texto;
  for (std::size_t i = 0; i < piezas.size(); ++i) texto += (i ? "\n" : "") + piezas[i];
  texto += "\n";
  // Each term was added with a trailing " +" to join it to the next; this drops the last one. With
  // no changed openings there is nothing to drop and the text passes unchanged.
  const auto cerrar = [](std::string t) {
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, " +") == 0) t.resize(t.size() - 2);
    return t;
  };
  texto += cerrar(existentes) + " = " + d1(uaExistentes) + "W/K <br/>";
  texto += cerrar(mejoradosTexto) + " = " + d1(uaMejorados) + "W/K <br/>";
  texto += cerrar(areas) + " = " + d1(area) + m2 + " <br/>";
  // With no changed openings the area is 0, so the means are left out instead of dividing by zero.
  // Otherwise the mean is weighted by area: U 5.7 over 2 m² and 3.0 over 4 m² give 23.4 / 6 =
  // 3.90.
  if (area != 0.0) {
    texto += "<br/>U<sub size=6 rise=3>H_existentes</sub> = " + d1(uaExistentes) + "W/K   /  " + d1(area) + m2 +
             " = " + d2(uaExistentes / area) + m2K;
    texto += "<br/>U<sub size=6 rise=3>H_mejorados</sub> = " + d1(uaMejorados) + "W/K /  " + d1(area) + m2 + " = " +
             d2(uaMejorados / area) + m2K;
  }
  return texto;
}

Valor Ficha_Res070_envolvente_renovacionHuecos::get_listado_huecos() const {
  Valor lista = Valor::lista();
  for (const auto& h : inversos<Ficha_Res070_Hueco>("huecos")) lista.elementosLista().push_back(h->get_dict_datos());
  return lista;
}

Valor Ficha_Res070_envolvente_renovacionHuecos::get_dict_datos() const {
  // Worked out first, so a missing improved project or a non-numeric field throws before the
  // dictionary is started.
  const std::string texto = getJustificacion();
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("codigo"), codigo);
  d.dicc().asignar(Valor("duracion"), duracion);
  d.dicc().asignar(Valor("huecos"), get_listado_huecos());
  d.dicc().asignar(Valor("justificacion"), Valor(texto));
  return d;
}

}  // namespace interfazTesk::caes
