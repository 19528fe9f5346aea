// Writers of the openings: window type, opening, one "Blind" per shading device, frame.

#include <array>
#include <cctype>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// Selects the form that escribe produces. Estimado and Puerta get a WindowType, without glazing
// for Puerta; Conocido gets none, but its frame carries a U-value unit and a colour.
enum class Clase { Estimado, Puerta, Conocido };

// A child of a "Blind": the device's field in text form after a prefix ("Caso "), or no text.
struct Celda {
  // Null means the child is still written, but without text.
  const char* campo = nullptr;
  const char* prefijo = "";
};

// celdas runs parallel to kHijosPersiana: cell i fills child i, so a change of order in one must
// be made in the other. Cells left out of an initialiser keep a null campo.
struct Dispositivo {
  const char* relacion;  // the opening's one-to-one reverse name
  const char* id;        // "{prefix}{device id}"
  const char* calculationType;
  std::array<Celda, 12> celdas;
};

constexpr std::array<const char*, 12> kHijosPersiana{
    "OverhangDepth",   "OverhangHeight", "BlindTilt",    "BlindAzimuth",  "BlindTransmittance", "BlindReflectance",
    "AwningType",      "AwningTilt",     "AwningFabric", "SkylightWidth", "SkylightLength",     "SkylightDepth"};

// In this order; setbacks, skylights and other devices have no "Blind".
const std::array<Dispositivo, 4> kDispositivos{{
    {"voladizo", "Overhang_", "DA1Table12Overhang", {{{"longitud"}, {"distancia"}}}},
    {"lamasHorizontales", "HorizontalBlinds_", "DA1Table14HorizontalBlinds",
     {{{}, {}, {"angulo"}, {}, {"transmisividad"}, {"reflectividad"}}}},
    {"lamasVerticales", "VerticalBlinds_", "DA1Table14VerticalBlinds",
     {{{}, {}, {}, {"angulo"}, {"transmisividad"}, {"reflectividad"}}}},
    {"toldo", "Awning_", "DA1Table15Awning",
     {{{}, {}, {}, {}, {}, {}, {"tipo", "Caso "}, {"angulo"}, {"tipoTejido", "Tejido "}}}},
}};

// Uses textoDe, so a none value is written in its text form; the WindowType children use valorDe
// and stay empty instead.
void hojaTexto(const Elemento& padre, EtQuil& et, const char* tag, const Model& objeto, const char* nombreCampo,
               const xml::Atributos& atributos = {}) {
  const Elemento e = et.SubElement(padre, tag, atributos);
  // The field is read inside the lambda so that a failure there is also reported with the object
  // and field names.
  ponerTextoDe(e, objeto, nombreCampo, [&] { return std::optional<std::string>(textoDe(campo(objeto, nombreCampo))); });
}

void escribePersianas(const Model& hueco, const Elemento& padre, EtQuil& et) {
  for (const Dispositivo& d : kDispositivos) {
    const auto dispositivo = hueco.inversoUnico(d.relacion);
    // An opening without this device gets no "Blind" for it.
    if (!dispositivo) continue;
    const Elemento persiana = et.SubElement(
        padre, "Blind",
        {{"id", d.id + std::to_string(dispositivo->id())}, {"calculationType", d.calculationType}});
    // Every child is created whether or not its cell has a field. For "toldo", i = 6 writes
    // AwningType as "Caso " plus the value of tipo, while i = 0 leaves OverhangDepth empty.
    for (std::size_t i = 0; i < kHijosPersiana.size(); ++i) {
      const Elemento hijo = et.SubElement(persiana, kHijosPersiana[i]);
      const Celda& c = d.celdas[i];
      if (c.campo)
        ponerTextoDe(hijo, *dispositivo, c.campo,
                     [&] { return std::optional<std::string>(c.prefijo + textoDe(campo(*dispositivo, c.campo))); });
    }
  }
}

void escribe(const Model& objeto, const Elemento& padre, EtQuil& et, Clase clase) {
  const auto& hueco = dynamic_cast<const Hueco&>(objeto);
  // Shared by WindowType and Opening: for id 7 both carry "Window_7".
  const std::string ventana = "Window_" + std::to_string(hueco.id());
  if (clase != Clase::Conocido) {
    const Elemento tipoVentana = et.SubElement(padre, "WindowType", {{"id", ventana}});
    for (const auto& [tag, nombreCampo] : {std::pair{"GlazeType", "tipoVidrio"}, std::pair{"FrameType", "tipoMarco"}}) {
      // The string_view makes this a comparison of characters; two const char* would compare
      // addresses.
      if (clase == Clase::Puerta && tag == std::string_view("GlazeType")) continue;
      const Elemento e = et.SubElement(tipoVentana, tag);
      // The init-capture copies the structured binding, which C++17 does not let a lambda capture
      // directly.
      ponerTextoDe(e, hueco, nombreCampo, [&, nombreCampo = nombreCampo] { return valorDe(campo(hueco, nombreCampo)); });
    }
  }
  const Elemento apertura = et.SubElement(padre, "Opening", {{"id", ventana}});
  hojaTexto(apertura, et, "Multiplier", hueco, "multiplicador");
  hojaTexto(apertura, et, "Area", hueco, "superficie", {{"unit", "SquareMeters"}});
  hojaTexto(apertura, et, "FrameRate", hueco, "porcMarco", {{"unit", "Percent"}});
  // "Valor estimado" for the estimated kinds, "Valor Conocido" for a known window.
  std::string tipo = hueco.tipo();
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF, which bytes of accented letters can give.
  if (clase != Clase::Conocido)
    for (char& c : tipo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  et.SubElement(apertura, "WindowAirPermeabilityDefinition").fijarTexto("Valor " + tipo);
  hojaTexto(apertura, et, "WindowAirPermeability", hueco, "permeabilidad");

  // The blinds go under padre, as siblings between the Opening and its Frame.
  escribePersianas(hueco, padre, et);

  const Elemento marco = et.SubElement(padre, "Frame", {{"id", "Frame_" + std::to_string(hueco.id())}});
  const Elemento u = et.SubElement(marco, "U-value", clase == Clase::Conocido ? xml::Atributos{{"unit", "WPerSquareMeterK"}}
                                                                              : xml::Atributos{});
  // The number comes from Umarco(); "UmarcoConocido" just names the field if writing it fails.
  ponerTextoDe(u, hueco, "UmarcoConocido", [&] { return std::optional<std::string>(textoDe(Valor(hueco.Umarco()))); });
  xml::Atributos color;
  if (clase == Clase::Conocido) {
    // An attribute is computed before its element exists, outside ponerTextoDe, so the object and
    // field are added to the error by hand here.
    try {
      color = {{"colorType", textoDe(campo(hueco, "colorPersiana"))}};
    } catch (const comun::ErrorComplemento& e) {
      throw comun::ErrorComplemento(lineaRechazoCampo(hueco, "colorPersiana", e.what()));
    }
  }
  hojaTexto(marco, et, "Absortance", hueco, "absortividad", color);
}

}  // namespace

void anadirEscritoresHuecos(TablaEscritores& tabla) {
  // A known window takes the writer of the opening base class.
  tabla.anadir("Hueco", [](const Model& o, const Elemento& p, EtQuil& et) { escribe(o, p, et, Clase::Conocido); });
  // Found before "Hueco" for its own class, because the lookup starts at the object's class.
  tabla.anadir("HuecoEstimado", [](const Model& o, const Elemento& p, EtQuil& et) { escribe(o, p, et, Clase::Estimado); });
  tabla.anadir("PuertaEstimada", [](const Model& o, const Elemento& p, EtQuil& et) { escribe(o, p, et, Clase::Puerta); });
}

}  // namespace interfazTesk::quil
