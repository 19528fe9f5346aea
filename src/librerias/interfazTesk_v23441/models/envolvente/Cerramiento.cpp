#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "comun/codificacion.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

const Clase& Cerramiento::clase() {
  static const Clase c(Clase::Tipo<Cerramiento>{}, "Cerramiento", {&Model::clase()}, [](Clase& c) {
    using C = Cerramiento;
    c.registroPropio()
        .campo("proyecto", &C::proyecto, ForeignKey<Proyecto>().related_name("cerramientos"))
        .campo("nombre", &C::nombre, CharField().required().verbose_name("Nombre"))
        .campo("superficie", &C::superficie, FloatField().required().min(0.0).verbose_name("Superficie bruta [m²]"))
        .campo("datosOriginalTesk", &C::datosOriginalTesk, ListField().required(false))
        .campo("tipo", &C::tipo,
               ChoiceField()
                   .required()
                   .choices({"Fachada", "Cubierta", "Suelo", "Partición Interior"})
                   .verbose_name("Fachada, cubierta, ..."))
        .campo("patronSombra", &C::patronSombra, ForeignKey<PatronSombra>().related_name("cerramientos"))
        .campo("modoDefinicionU", &C::modoDefinicionU,
               ChoiceField()
                   .required()
                   .choices({"Conocidas", "Estimadas", "Por defecto"})
                   .verbose_name("Modo definición de la U"))
        .campo("longitud", &C::longitud, FloatField().required(false).min(0.0).verbose_name("Longitud [m]"))
        .campo("altura", &C::altura, FloatField().required(false).min(0.0).verbose_name("Altura [m]"))
        .campo("multiplicador", &C::multiplicador,
               FloatField().required().min(0.0).default_(1.0).verbose_name("Superficie"))
        .campo("zona", &C::zona, ForeignKey<Zona>().related_name("cerramientos"))
        .campo("enContactoCon", &C::enContactoCon,
               ChoiceField()
                   .required()
                   .choices({"aire", "terreno", "vertical", "horizontal superior", "horizontal inferior", "edificio"})
                   .verbose_name("En contacto con"))
        .campo("CTE2020_cumpleHE1_ULimite", &C::CTE2020_cumpleHE1_ULimite,
               BooleanField().verbose_name("Cumple HE1 - Ulímite"))
        .campo("CTE2020_HE1_ULimite", &C::CTE2020_HE1_ULimite, FloatField().verbose_name("U límite"))
        .campo("CTE2020_HE1_modificado", &C::CTE2020_HE1_modificado,
               BooleanField().default_(true).verbose_name(
                   "¿El cerramiento ha sido modificado en la comprobación de la transmitancia?"))
        .campo("CTE2020_cumpleHS1_condensacionesIntersticiales", &C::CTE2020_cumpleHS1_condensacionesIntersticiales,
               BooleanField().verbose_name("Cumple HS1 - Condensaciones Intersticiales"))
        .atributo("definidoPorCapas", &C::definidoPorCapas)
        .validador("superficie", &C::validador_superficie);
  });
  return c;
}

std::shared_ptr<Cerramiento> Cerramiento::crear(const OpcionesCerramiento& opciones) {
  return construir<Cerramiento>(opciones);
}

void Cerramiento::iniciar(const OpcionesCerramiento& opciones) {
  datosOriginalTesk = opciones.datosOriginalTesk;
  proyecto = opciones.proyecto;
  if (opciones.superficie) superficie = *opciones.superficie;
  if (opciones.nombre) nombre = *opciones.nombre;
  definidoPorCapas = false;
}

std::string Cerramiento::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

std::string Cerramiento::nombreParaTabla() const {
  const std::u32string letras = comun::decodificarUtf8(nombre.texto());
  std::string r;
  for (std::size_t i = 0; i < 30; ++i) {
    if (i < letras.size()) comun::anadirUtf8(r, letras[i]);
    else r += ' ';
  }
  return r;
}

Valor Cerramiento::superficieNeta() const {
  if (!tieneInverso("huecos")) return superficie;
  double huecos = 0.0;
  for (const auto& h : inversos("huecos")) huecos += h->valor("superficie").numero();
  return superficie.numero() - huecos;
}

std::string Cerramiento::nombreZona() const { return zona ? zona->nombre.texto() : "Edificio Objeto"; }

namespace {

// A decimal numeral with "." and optional blanks around it; nothing for any other text.
std::optional<double> leerNumeral(std::string_view texto) {
  const auto blanco = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty()) return std::nullopt;
  double x = 0.0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), x);
  if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  return x;
}

// float() of a text or a number: nothing for a text that is not a number; any other kind fails.
std::optional<double> aFlotante(const Valor& v, const char* nombre) {
  if (v.esNumero()) return v.numero();
  if (v.esTexto()) return leerNumeral(v.texto());
  if (v.esBytes()) return leerNumeral(v.bytesCrudos());
  throw ErrorComplemento(std::string("importarDimensiones: ") + nombre + " no es un texto ni un número: " + v.repr());
}

}  // namespace

void Cerramiento::importarDimensiones(const Valor& longitud_, const Valor& altura_, const Valor& multiplicador_,
                                      const Valor& superficie_) {
  if (const auto x = aFlotante(longitud_, "longitud")) longitud = *x;
  if (const auto x = aFlotante(altura_, "altura")) altura = *x;
  if (const auto x = aFlotante(multiplicador_, "multiplicador")) multiplicador = *x;
  if (longitud.esFlotante() && altura.esFlotante() && multiplicador.esFlotante()) {
    superficie = longitud.numero() * altura.numero() * multiplicador.numero();
  } else if (const auto x = aFlotante(superficie_, "superficie")) {
    superficie = *x;
  }
}

std::vector<std::string> Cerramiento::validador_superficie(const OpcionesValidacion&) {
  if (longitud.esNada() || altura.esNada() || multiplicador.esNada())
    return getListaErroresDeDescriptor("superficie", true);
  return {};
}

}  // namespace interfazTesk
