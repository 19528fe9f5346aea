/*
 * Builds fixed option lists out of literal texts and hands out references to them. Every accessor
 * follows the same path: its first call runs filas() to fill a function-local static, and later
 * calls return that same object without building it again. No accessor depends on another, so they
 * can be called in any order.
 */
#include "tesk/Calculos/listadosWeb.h"

#include <initializer_list>

namespace tesk::Calculos::listadosWeb {

using comun::Lista;
using comun::Valor;

namespace {

// Keeps the order given and drops no duplicates. Each text fills both places of its row, so "GLP"
// becomes the tuple ("GLP", "GLP").
Valor filas(std::initializer_list<const char*> opciones) {
  Lista l;
  for (const char* opcion : opciones) l.push_back(Valor::tupla({Valor(opcion), Valor(opcion)}));
  return Valor::lista(std::move(l));
}

}  // namespace

const Valor& listadoCombustibles() {
  // The texts, accents included, are the keys that factores() and combustibles() in
  // motorCalificacion.cpp match exactly. A fuel spelled differently here finds no carrier there
  // and is refused with DatosNoValidos.
  static const Valor l = filas({"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón", "Biocarburante",
                                "Biomasa/Renovable", "BiomasaDens"});
  return l;
}

const Valor& listadoInstalaciones() {
  static const Valor l = filas({"Caldera Estándar", "Caldera Condensación", "Caldera Baja Temperatura",
                                "Bomba de Calor", "Bomba de Calor - Caudal Ref. Variable", "Efecto Joule",
                                "Equipo de Rendimiento Constante", "Maquina frigorífica",
                                "Máquina frigorífica - Caudal Ref. Variable"});
  return l;
}

const Valor& listadoOpcionesAislamientoCaldera() {
  static const Valor l = filas({"Bien aislada y mantenida", "Antigua con aislamiento medio",
                                "Antigua con mal aislamiento", "Sin aislamiento"});
  return l;
}

const Valor& normativaVigente() {
  static const Valor l = filas({"Anterior", "NBE-CT-79", "C.T.E.", "CTE 2013"});
  return l;
}

const Valor& listadoMasas() {
  // capacidadPorM2() compares these texts: "Ligera" gives 110000 J/m²K and "Pesada" 260000, while
  // "Media" has no case of its own and takes the fallback of 165000, as would a renamed row.
  static const Valor l = filas({"Ligera", "Media", "Pesada"});
  return l;
}

const Valor& tablaZona1() {
  static const Valor l = filas({"Administrativo en general", "Salas de diagnóstico",
                                "Pabellones de exposición o ferias", "Aulas y laboratorios",
                                "Habitaciones de hospital", "Zonas comunes",
                                "Almacenes, archivos, salas técnicas y cocinas", "Espacios deportivos", "Otros"});
  return l;
}

const Valor& tablaZona2() {
  // "Administrativo en general", "Zonas comunes" and "Otros" are also rows of tablaZona1(), so the
  // text alone does not tell which table a choice came from.
  static const Valor l = filas({"Administrativo en general", "Estaciones de transporte",
                                "Supermercados, hipermercados y grandes almacenes",
                                "Bibliotecas, museos y galerías de arte", "Zonas comunes en edificios residenciales",
                                "Centros comerciales (excluidas tiendas)", "Hostelería y restauración",
                                "Religioso en general", "Salones de actos, auditorios y salas de usos múltiples",
                                "Tiendas y pequeño comercio", "Zonas comunes", "Habitaciones de hoteles y hostales",
                                "Otros"});
  return l;
}

const Valor& listaTipoEquipo() {
  static const Valor l = filas({"Incandescentes halógenas", "Fluorescencia lineal de 26 mm",
                                "Fluorescencia lineal de 16 mm", "Fluorescencia compacta", "Sodio Blanco",
                                "Vapor de Mercurio", "Halogenuros metálicos", "Inducción", "LED"});
  return l;
}

const Valor& listadoOpcionesVentiladores() {
  static const Valor l = filas({"Ventilador de caudal constante", "Ventilador de varias velocidades"});
  return l;
}

const Valor& listadoOpcionesServicioVentiladores() {
  static const Valor l = filas({"Calefacción", "Refrigeración", "ACS"});
  return l;
}

const Valor& listadoOpcionesConsumoBombasOVentiladores() {
  static const Valor l = filas({"Conocido (Ensayado/justificado)", "Estimado"});
  return l;
}

const Valor& listadoOpcionesConsumoBombasOVentiladoresCaudalVariable() {
  // Only the first row is shared with the constant-flow list; its plain "Estimado" is not an
  // option here, where the estimate is either by steps or by curve.
  static const Valor l = filas({"Conocido (Ensayado/justificado)", "Estimado por escalones", "Estimado por curva"});
  return l;
}

const Valor& listadoOpcionesBombas() {
  static const Valor l = filas({"Bomba de caudal constante", "Bomba de varias velocidades"});
  return l;
}

const Valor& listadoOpcionesServicioBombas() {
  // Equal to the fans' services but a separate object, so a change to one list does not reach the
  // other. ACS comes last here, whereas the rating engine's service index puts it first, so a
  // row's position is not that index.
  static const Valor l = filas({"Calefacción", "Refrigeración", "ACS"});
  return l;
}

const Valor& listadoOpcionesTorreDeRefrigeracion() {
  static const Valor l =
      filas({"Torre de refrigeración: 1 velocidad", "Torre de refrigeración: velocidad variable"});
  return l;
}

}  // namespace tesk::Calculos::listadosWeb
