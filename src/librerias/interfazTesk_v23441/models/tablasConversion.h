#pragma once
// The module's conversion tables between the host's Spanish vocabulary and the English vocabulary of
// the gbXML and Quil XML documents, and between orientations and azimuths. Host texts are Unicode
// texts, English texts byte texts; entries in insertion order. Read-only once built.

#include "comun/Diccionario.h"

namespace interfazTesk {

struct TablasConversion {
  // Host fuel → gbXML fuel. The three biofuels are all written "Biogas".
  comun::Diccionario diccionarioConversionCombustibleAGbgxml;
  // gbXML fuel → host fuel. "Biogas" cannot tell which biofuel was written: it reads as "BiomasaDens".
  comun::Diccionario diccionarioConversionCombustibleATesk;
  // Orientation → azimuth in whole degrees, and its exact inverse.
  comun::Diccionario diccAzimuth;
  comun::Diccionario diccOrientacion;
  // Host building type → gbXML building type ("Vivienda Individual" and "Local" both "Unknown").
  comun::Diccionario diccionarioConversionTipoEdificio;
  // Host tertiary activity → English activity, and its exact inverse.
  comun::Diccionario diccionarioConversionActividadAGbxml;
  comun::Diccionario diccionarioConversionActividadATesk;
  // Host lamp type → English lamp type ("Inducción" is written "induction ", with a trailing blank), and
  // English → host, which reads "Inducción" from both "induction" and "induction ".
  comun::Diccionario diccionarioConversionTipoLamaparaAGbxml;
  comun::Diccionario diccionarioConversionTipoLamaparaATesk;
  // Installation kind (`tipoInstalacion`) → equipment label of the Quil XML installation elements; no
  // entry for cooling towers nor for energy contributions.
  comun::Diccionario diccionarioTipoEquipo;
};

// Built once, on first use (the module's load builds them).
const TablasConversion& tablasConversion();

}  // namespace interfazTesk
