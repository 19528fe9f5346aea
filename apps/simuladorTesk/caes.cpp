/*
 * Prints, for the measure sets of the open building, the CAE sheets that apply, writes their PDFs
 * and, with a server configured, submits them. The building comes from edificioAbierto, is rated,
 * and has its sets imported; each set then becomes an action whose sheets are chosen, shown and
 * written. The actions are kept in a list, because submission is a second pass that starts once
 * the sheets of every set have been printed. An add-on error in one set, sheet or submission is
 * written out and the next one goes on; an invalid base case ends the run with an exception.
 */
#include "caes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calificacion.h"
#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "hojasCae/pdf.h"
#include "librerias/interfazTesk_v23441/caes/Actuacion.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/caes/PropietarioAhorro.h"
#include "librerias/interfazTesk_v23441/caes/ajustesEnlace.h"
#include "librerias/interfazTesk_v23441/caes/models.h"
#include "librerias/interfazTesk_v23441/caes/textoJson.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/directorios.h"

namespace simulador {

// The simulator's lines are Spanish, and so are their numbers.
using comun::formato::kNumerosEspanol;

using comun::Valor;
namespace caes = interfazTesk::caes;

namespace {

// The sample's owner is invented: no real person's data.
void propietarioInventado(const std::shared_ptr<interfazTesk::Proyecto>& p) {
  auto d = modelosBase::nuevo<caes::PropietarioAhorro>();
  d->nombreYApellidos = Valor("Propietaria de Ejemplo");
  d->nif = Valor("00000000T");
  d->direccion = Valor("Calle de la Muestra 1");
  d->localidad = Valor("Alcalá de Henares");
  d->codigoPostal = Valor("28801");
  d->provincia = Valor("Madrid");
  d->telefono = Valor("900000000");
  d->email = Valor("propietaria@ejemplo.invalid");
  d->titularCuentaBancaria = Valor("Propietaria de Ejemplo");
  d->Iban = Valor("ES0000000000000000000000");
  d->proyecto = p;
}

// Numbers get two decimals in Spanish style, text goes out as it is, and other kinds of value fall
// back to str(), so a field the sheet has not filled in can still be printed.
std::string numero(const Valor& v) {
  return v.esNumero() ? comun::formato::paraMostrar(v.numero(), 2, kNumerosEspanol) : (v.esTexto() ? v.texto() : v.str());
}

void mostrarFicha(std::ostream& os, const caes::Ficha& f) {
  os << "\n-- Ficha " << f.codigo.texto() << ": " << f.nombre.texto() << " (" << numero(f.duracion) << " años)\n";
  os << caes::textoJson(f.get_dict_datos()) << "\n";
  os << "Documentos:\n";
  for (const auto& d : f.inversos<caes::Documento>("documentos"))
    os << "  - " << d->nombre.texto() << (d->seGenera.verdad() ? " [se genera]" : "")
       << (d->seModifica.verdad() ? " [firmar o editar]" : "") << "\n";
  // The notice is optional: a value that is not text, or is empty, prints no line.
  if (f.avisoProcesado.esTexto() && !f.avisoProcesado.texto().empty()) os << "Avisos: " << f.avisoProcesado.texto();
}

// The sheet PDF writer of a sheet's family, by the class its kind derives from; none for the kinds
// that have no sheet PDF.
using EscritorPdf = void (*)(const Valor&, const std::string&, const std::filesystem::path&);
// The class names are compared as strings along the sheet's whole line of ancestors, so a class
// derived from a listed family finds its writer without an entry of its own. A renamed family
// class has to be renamed in this table too, or its sheets get nullptr.
EscritorPdf escritorPdf(const caes::Ficha& f) {
  namespace v = externos::Velmora::pdf;
  const struct {
    const char* familia;
    EscritorPdf escritor;
  } familias[] = {
      {"Ficha_Res010_envolvente_reformaMas25", v::caePDF_ficha_Res010_envolvente_reformaMas25},
      {"Ficha_Res020_envolvente_reformaMenos25", v::caePDF_ficha_Res020_rehabilitacionEnvolventeTermicaFinal},
      {"Ficha_Res070_envolvente_renovacionHuecos", v::caePDF_ficha_Res070_envolvente_renovacionHuecos},
      {"Ficha_Res030_instalacion_solarTermica", v::caePDF_ficha_Res030_instalacion_termicaConSolarTermica},
      {"Ficha_Res080_envolvente_rehabilitacionProfunda", v::caePDF_ficha_Res080_rehabilitacionProfunda},
  };
  // The table is the outer loop: for a sheet that descended from two listed families, the earlier
  // table row would win, not the nearer ancestor.
  for (const auto& [familia, escritor] : familias)
    for (const auto* c : f.claseModelo().linearizacion())
      if (c->nombre() == familia) return escritor;
  return nullptr;
}

void escribirPdf(std::ostream& os, const caes::Ficha& f) {
  const EscritorPdf escritor = escritorPdf(f);
  if (!escritor) {
    os << "Sin ficha PDF para " << f.codigo.texto() << "\n";
    return;
  }
  const auto carpeta = tesk::directorios::BuscaDirectorios().DirectorioDoc / "CAE";
  std::filesystem::create_directories(carpeta);
  // Trailing spaces are cut for the file name only: a code "X " gives "ficha_X.pdf", while the
  // messages keep the code as stored.
  std::string codigo = f.codigo.texto();
  while (!codigo.empty() && codigo.back() == ' ') codigo.pop_back();
  const auto ruta = carpeta / ("ficha_" + codigo + ".pdf");
  escritor(f.get_dict_datos(), f.nombre.texto(), ruta);
  os << "Ficha PDF: " << ruta.string() << "\n";
}

}  // namespace

void escribirCaes(std::ostream& os) {
  caes::cargar();
  // The whole base case: the sheets compare its envelope and installations with the improved ones.
  const auto p = edificioAbierto();
  p->importarDeTeskDatosAdmin();
  p->importarDeTeskPreciosEnergia();
  p->calculoCalificacion();
  // The validity is known only after calculoCalificacion, and it is checked before the sets are
  // imported, since the sheets compare each set with this base case.
  if (!p->casoValido()) throw comun::ErrorComplemento("El caso base no es válido: no hay fichas de CAEs");
  p->importarDeTeskConjuntos();
  propietarioInventado(p);

  std::vector<std::shared_ptr<caes::Actuacion>> actuaciones;
  for (const auto& c : p->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos")) {
    os << "\n== Actuación CAE del conjunto «" << c->nombre.str() << "» ==\n";
    auto a = caes::Actuacion::crear();
    a->conjunto = c;
    os << caes::textoJson(a->get_dict_datos()) << "\n";
    // A failed choice does not drop the action: whatever sheets it holds by then are still shown
    // below, and it still joins the list to be submitted.
    try {
      a->calculo();
    } catch (const comun::ErrorComplemento& e) {
      os << "La selección de fichas no ha terminado: " << e.what() << "\n";
    }
    if (a->fichas().empty()) os << "Ninguna ficha estándar corresponde a este conjunto.\n";
    for (const auto& f : a->fichas()) {
      try {
        mostrarFicha(os, *f);
        escribirPdf(os, *f);
      } catch (const comun::ErrorComplemento& e) {
        os << "La ficha " << f->codigo.texto() << " no se puede mostrar: " << e.what() << "\n";
      }
    }
    actuaciones.push_back(a);
  }

  // Stays false when the settings cannot be read, so that case ends like a missing server, after
  // its own message.
  bool configurado = false;
  try {
    configurado = caes::AjustesEnlace::leer().hayServidorCaes();
  } catch (const comun::ErrorComplemento& e) {
    os << "\nLos ajustes del servidor de CAEs no se pueden leer: " << e.what() << "\n";
  }
  if (!configurado) {
    os << "\nNo hay servidor de CAEs configurado (ORVEL_CAES_SERVER y ORVEL_CAES_SERVER_CAES, o el archivo de "
          "ORVEL_CAES_AJUSTES): las fichas no se envían.\n";
    return;
  }
  for (const auto& a : actuaciones) {
    os << "\n== Envío de la actuación del conjunto «" << a->conjunto->nombre.str() << "» ==\n";
    try {
      const Valor respuesta = a->conexionServidorCaes();
      // Only a dictionary with an "errors" key counts as a refusal; its content is printed and the
      // next action is tried. Any other answer goes on to the figures below.
      if (const Valor* errores = respuesta.esDiccionario() ? respuesta.dicc().buscar(Valor("errors")) : nullptr) {
        os << errores->str() << "\n";
        continue;
      }
      for (const auto& f : a->fichas())
        os << f->codigo.texto() << ": ahorro " << numero(f->ahorroEnergetico) << " kWh, precio "
           << numero(f->preciokWh) << " €/kWh\n";
      os << "Ahorro energético total " << comun::formato::paraMostrar(a->ahorroEnergetico(), 2, kNumerosEspanol)
         << " kWh; ahorro económico " << comun::formato::euros(a->ahorroEconomico(), 2, kNumerosEspanol) << "\n";
    } catch (const comun::ErrorComplemento& e) {
      os << "El envío no se ha completado: " << e.what() << "\n";
    }
  }
}

}  // namespace simulador
