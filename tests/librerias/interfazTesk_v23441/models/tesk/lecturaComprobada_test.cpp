// The one checked reading of a host building (comprobarEdificioHost) over the host simulator's samples:
// every enumerated text against its list, every number against its field, the agreements of a building
// with itself at their bounds, the photos, the measure sets and their cost rows; and a save after the
// file changed on disk.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ventanaPrincipal.h"
#include "puenteConHost.h"

namespace interfazTesk {
namespace {

using comun::Lista;
using comun::Valor;

std::string rechazoDelEdificio(const Tesk& t) { return pruebas::rechazo(comprobarEdificioHost, t); }

class LecturaComprobada : public pruebas::PuenteConHostSimulado {
protected:
  // The bridge filled from a sample opened in the host (each sample opened once), each structure its own
  // copy to change.
  void abrir(bool oficina) {
    Muestra& m = oficina ? oficina_ : vivienda_;
    if (m.version.esNada()) {
      const auto ruta = carpeta / "muestra.tesk";
      tesk::escribirArchivoTesk(ruta, oficina ? tesk::muestra::registrosOficinaB4() : tesk::muestra::registrosViviendaD3());
      tesk::application().main->abrirArchivo(ruta);
      t->importarDeAplicacion();
      m = {t->version,
           t->datosGen.copiaProfunda(),
           t->datosEnvolvente.copiaProfunda(),
           t->datosInstalaciones.copiaProfunda(),
           t->datosSombras.copiaProfunda(),
           t->listadoConjuntosMMUsuario.copiaProfunda(),
           t->datosAnalisis.copiaProfunda()};
    }
    t->version = m.version;
    t->datosGen = m.datosGen.copiaProfunda();
    t->datosEnvolvente = m.datosEnvolvente.copiaProfunda();
    t->datosInstalaciones = m.datosInstalaciones.copiaProfunda();
    t->datosSombras = m.datosSombras.copiaProfunda();
    t->listadoConjuntosMMUsuario = m.listadoConjuntosMMUsuario.copiaProfunda();
    t->datosAnalisis = m.datosAnalisis.copiaProfunda();
  }
  void abrirVivienda() { abrir(false); }
  void abrirOficina() { abrir(true); }

  tesk::pruebas::CarpetaTemporal carpeta;

private:
  struct Muestra {
    Valor version, datosGen, datosEnvolvente, datosInstalaciones, datosSombras, listadoConjuntosMMUsuario, datosAnalisis;
  };
  Muestra vivienda_, oficina_;
};

// Every text the add-on reads as one of a list, and every text that names one of a list, in both
// samples: the sample's own is taken; a text outside the list, and the sample's own with a blank after
// it, are refused naming the item, the label and the text as written.
TEST_F(LecturaComprobada, CadaTextoDeUnaListaSeComprueba) {
  using Poner = std::function<void(Tesk&, const Valor&)>;
  const auto enGeneral = [](long i) -> Poner { return [i](Tesk& p, const Valor& v) { p.datosGen.elementosLista()[i] = v; }; };
  const auto enOpaco = [](long e, long i) -> Poner {
    return [e, i](Tesk& p, const Valor& v) { p.datosEnvolvente[0][e].elementosLista()[i] = v; };
  };
  const auto enConcretos = [](long e, long i) -> Poner {
    return [e, i](Tesk& p, const Valor& v) { p.datosEnvolvente[0][e][9].elementosLista()[i] = v; };
  };
  const auto enHueco = [](long h, const char* a) -> Poner {
    return [h, a](Tesk& p, const Valor& v) { tesk::ponerAtributo(p.datosEnvolvente[1][h], a, v); };
  };
  const auto enLista = [](long lista, long fila, long i) -> Poner {
    return [lista, fila, i](Tesk& p, const Valor& v) { p.datosInstalaciones[lista][fila].elementosLista()[i] = v; };
  };
  // The kind of an envelope measure of the house's set.
  const auto enMedida = [](long e) -> Poner {
    return [e](Tesk& p, const Valor& v) {
      const Valor& conjunto = p.listadoConjuntosMMUsuario[0];
      Valor m = tesk::atributo(conjunto, "mejoras").copiaProfunda();
      m[tesk::filas::Mejoras::kEnvolvente][e].elementosLista()[tesk::filas::EntradaMedida::kEtiqueta] = v;
      tesk::ponerAtributo(conjunto, "mejoras", m);
    };
  };
  const std::string datos = "Datos generales del host, posición ", norte = "Cerramiento «Fachada Norte PB» del host",
                    sur = "Cerramiento «Fachada Sur PB» del host", salon = "Hueco «Ventanas salón» del host",
                    cocina = "Hueco «Ventana cocina» del host";
  const struct {
    bool oficina;
    Poner poner;
    const char* valido;  // the sample's text there
    std::string quien, etiqueta;
    bool opcional = false;  // an empty text is none
  } casos[] = {
      {false, enGeneral(0), "Anterior", datos + "0", "Normativa vigente en el momento de construcción del edificio"},
      {false, enGeneral(1), "Unifamiliar", datos + "1", "Tipo de edificio"},
      {true, enGeneral(1), "Intensidad Media - 12h", datos + "1", "Perfil de uso", true},
      {true, enGeneral(20), "Edificio completo", datos + "20", "Tipo de edificio"},
      {false, enGeneral(2), "Madrid", datos + "2", "Provincia"},
      {false, enGeneral(4), "D3", datos + "4", "Zona HE1"},
      {false, enGeneral(5), "IV", datos + "5", "Zona HE4"},
      {false, enGeneral(10), "Media", datos + "10", "Masa de las particiones internas"},
      {false, enGeneral(15), "Y", datos + "15", "Zona NBE"},
      {false, enOpaco(0, 8), "Conocidas", norte, "Modo definición de la U"},
      {false, enOpaco(0, 5), "Norte", norte, "Orientación"},
      {false, enOpaco(6, 5), "Techo", "Cerramiento «Cubierta» del host", "Orientación"},
      {false, enOpaco(7, 5), "Suelo", "Cerramiento «Solera» del host", "Orientación"},
      {false, enOpaco(4, 7), "Edificio vecino", "Cerramiento «Fachada Este» del host", "Patrón de sombras"},
      {false, enConcretos(2, 0), "Doble hoja con cámara", sur, "Tipos de fachada estimada"},
      {false, enConcretos(2, 1), "No ventilada", sur, "Tipos de cámara de aire"},
      {false, enConcretos(2, 8), "1 pie de fábrica de ladrillo", sur, "Composición del muro de la fachada estimada"},
      {false, enConcretos(2, 9), "Por el exterior", sur, "Posición del aislamiento", true},
      {true, enConcretos(0, 4), "MW", "Cerramiento «Fachada Sur Oficinas» del host", "Tipo de aislamiento", true},
      {false, enHueco(0, "orientacion"), "Sur", salon, "Orientación"},
      {false, enHueco(5, "patronSombras"), "Edificio vecino", "Hueco «Ventanas este» del host", "Patrón de sombras"},
      {false, enHueco(2, "tipoVidrio"), "Simple", cocina, "Tipo de vidrio"},
      {false, enHueco(2, "tipoMarco"), "Metálico sin RPT", cocina, "Tipo de marco"},
      {false, enHueco(3, "tipoMarco"), "Madera", "Hueco «Puerta de entrada» del host", "Tipo de marco"},
      {false,
       [](Tesk& p, const Valor& v) { p.datosEnvolvente[2][0].elementosLista()[2] = v; },
       "Encuentro de fachada con forjado", "Puente térmico «Forjado intermedio norte» del host", "Tipo de puente térmico"},
      {false, enLista(4, 0, 1), "mixto2", "Generador «Caldera mixta de gas» del host", "Tipo de instalación"},
      {false, enLista(2, 0, 1), "refrigeracion", "Generador «Split de la planta primera» del host", "Tipo de instalación"},
      {true, enLista(3, 0, 1), "climatizacion", "Generador «Bomba de calor aire-agua» del host", "Tipo de instalación"},
      {false, enMedida(0), "Adición de Aislamiento Térmico",
       "Medida «SATE en fachadas» del conjunto «Fachadas y ventanas» del host", "Tipo de medida"},
      {false, enMedida(1), "Sustitución/mejora de Huecos", "Medida «Ventanas nuevas» del conjunto «Fachadas y ventanas» del host",
       "Tipo de medida"},
  };
  for (const bool oficina : {false, true}) {
    oficina ? abrirOficina() : abrirVivienda();
    EXPECT_EQ(rechazoDelEdificio(*t), "") << (oficina ? "oficina" : "vivienda");
  }
  for (const auto& c : casos) {
    const std::string valido = c.valido;
    std::vector<std::string> textos{"X" + valido, valido + " "};
    if (!c.opcional) textos.emplace_back();
    for (const std::string& texto : textos) {
      SCOPED_TRACE(c.quien + ", " + c.etiqueta + " = «" + texto + "»");
      c.oficina ? abrirOficina() : abrirVivienda();
      c.poner(*t, Valor(texto));
      EXPECT_TRUE(rechazoDelEdificio(*t).starts_with(c.quien + ", " + c.etiqueta + ": «" + texto +
                                                      "» no es ninguna de sus opciones: "))
          << rechazoDelEdificio(*t);
    }
    // As the host writes it, a byte text or a Unicode one.
    c.oficina ? abrirOficina() : abrirVivienda();
    c.poner(*t, Valor::bytes(comun::aCodigo(valido)));
    EXPECT_EQ(rechazoDelEdificio(*t), "") << c.quien;
  }
}

}  // namespace
}  // namespace interfazTesk

namespace interfazTesk {
namespace {

// Every number of the envelope the add-on or the rating reads, as 0, a negative and a text with a
// decimal comma: each refused naming the item, the field and why, or taken where its field takes it (a
// linear transmittance of either sign, an empty dimension that leaves the area as it is).
TEST_F(LecturaComprobada, CadaNumeroDeLaEnvolventeTieneSuRango) {
  using Poner = std::function<void(Tesk&, const Valor&)>;
  const auto enOpaco = [](long e, long i) -> Poner {
    return [e, i](Tesk& p, const Valor& v) {
      Lista& a = p.datosEnvolvente[0][e].elementosLista();
      a[i < 0 ? static_cast<long>(a.size()) + i : i] = v;
    };
  };
  const auto enHueco = [](const char* a) -> Poner {
    return [a](Tesk& p, const Valor& v) { tesk::ponerAtributo(p.datosEnvolvente[1][0], a, v); };
  };
  const auto enPuente = [](long i) -> Poner {
    return [i](Tesk& p, const Valor& v) { p.datosEnvolvente[2][0].elementosLista()[i] = v; };
  };
  const std::string norte = "Cerramiento «Fachada Norte PB» del host", salon = "Hueco «Ventanas salón» del host",
                    forjado = "Puente térmico «Forjado intermedio norte» del host";
  const std::string comaNoEsNumero = "«1,5» no es un número", mayorQueCero = "debe ser mayor o igual que 0",
                    noCalifica = "El edificio no se puede calificar: ";
  const struct {
    Poner poner;
    std::string quien, etiqueta;
    std::string cero, negativo;  // the reason of each refusal, empty where it is taken; the comma is never
  } casos[] = {
      {enOpaco(0, 3), norte, "Transmitancia térmica de la fachada [W/m²K]",
       "debe ser mayor o igual que 0,01 (en un cerramiento que no es una medianera; el mejor que se ha construido, de "
       "aerogel o de casa pasiva, tiene unos 0,05)",
       mayorQueCero},
      {enOpaco(0, 4), norte, "Masa por m2 de fachada [kg/m²]", "", mayorQueCero},
      {enOpaco(0, -5), norte, "Longitud [m]", "", mayorQueCero},
      {enOpaco(0, -4), norte, "Altura [m]", "", mayorQueCero},
      {enOpaco(0, -3), norte, "Multiplicador", "", mayorQueCero},
      {enHueco("longitud"), salon, "Longitud", "", mayorQueCero},
      {enHueco("altura"), salon, "Altura [m]", "", mayorQueCero},
      {enHueco("multiplicador"), salon, "Multiplicador", "", mayorQueCero},
      {enHueco("porcMarco"), salon, "Porcentaje ocupado por el marco[%]", "", mayorQueCero},
      {enHueco("Uvidrio"), salon, "Transmitancia térmica del vidrio [W/m²K]",
       "debe ser mayor o igual que 0,1 (en un hueco acristalado; el mejor vidrio que se fabrica, el triple con cámaras de "
       "vacío, tiene unos 0,3)",
       mayorQueCero},
      {enPuente(3), forjado, "Transmitancia térmica lineal", "", ""},
      {enPuente(4), forjado, "Longitud", "", mayorQueCero},
  };
  for (const auto& c : casos)
    for (const auto& [texto, motivo] : {std::pair{std::string("0"), c.cero}, std::pair{std::string("-1"), c.negativo},
                                        std::pair{std::string("1,5"), comaNoEsNumero}}) {
      SCOPED_TRACE(c.quien + ", " + c.etiqueta + " = " + texto);
      abrirVivienda();
      c.poner(*t, Valor(texto));
      const std::string rechazo = rechazoDelEdificio(*t);
      // A dimension of 0 that the host's dimensions make the area of is the area's to contradict.
      if (motivo.empty())
        EXPECT_TRUE(rechazo.empty() || rechazo.starts_with(noCalifica)) << rechazo;
      else
        EXPECT_EQ(rechazo, c.quien + ", " + c.etiqueta + ": " + motivo);
    }
  // An empty dimension is none: the area stands, and the text that spells no number is refused.
  for (const char* texto : {"", "0x10"}) {
    SCOPED_TRACE(texto);
    abrirVivienda();
    enOpaco(0, -5)(*t, Valor(texto));
    EXPECT_EQ(rechazoDelEdificio(*t), *texto ? norte + ", Longitud [m]: «0x10» no es un número" : "");
  }
}

}  // namespace
}  // namespace interfazTesk

namespace interfazTesk {
namespace {

// The agreements of a building with itself, just inside and just past each bound: an element's and an
// opening's area against its dimensions (the host's two decimals), a generator's covered area against
// its share of the area it serves, the useful area against its zones' (1 %).
TEST_F(LecturaComprobada, LosAcuerdosDelEdificioTienenSusCotas) {
  const std::string noCalifica = "El edificio no se puede calificar: ";
  const struct {
    std::function<void(Tesk&, const Valor&)> poner;
    const char *dentro, *fuera;
    std::string rechazo;
  } casos[] = {
      {[](Tesk& p, const Valor& v) { p.datosEnvolvente[0][0].elementosLista()[2] = v; }, "21.609", "21.611",
       "Cerramiento «Fachada Norte PB», superficie: 21,611 m², y su longitud × altura × multiplicador es 8 × 2,7 × 1 = 21,6 m²"},
      {[](Tesk& p, const Valor& v) { tesk::ponerAtributo(p.datosEnvolvente[1][0], "superficie", v); }, "3.609", "3.611",
       "Hueco «Ventanas salón», superficie: 3,611 m², y su longitud × altura × multiplicador es 1,5 × 1,2 × 2 = 3,6 m²"},
      {[](Tesk& p, const Valor& v) { p.datosInstalaciones[4][0][5][0].elementosLista()[0] = v; }, "120.015", "120.017",
       "Generador «Caldera mixta de gas», ACS, superficie cubierta: 120,017 m², y los 120 m² que sirve, al 100 %, son 120 m²"},
      {[](Tesk& p, const Valor& v) { tesk::ponerAtributo(p.datosEnvolvente[3][0], "superficie", v); }, "61.2", "61.24",
       "Datos generales, superficie útil: 120 m², menos que los 121,24 m² de sus zonas"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rechazo);
    abrirVivienda();
    c.poner(*t, Valor(c.dentro));
    EXPECT_EQ(rechazoDelEdificio(*t), "");
    c.poner(*t, Valor(c.fuera));
    EXPECT_EQ(rechazoDelEdificio(*t), noCalifica + c.rechazo);
  }
}

// A party wall, of the shorter row, is held to its dimensions as any element; an envelope of floors and
// partitions encloses the building, one of partitions alone does not.
TEST_F(LecturaComprobada, UnaMedianeraYLaEnvolventeQueEncierraElEdificio) {
  const auto medianera = [](const char* area) {
    return Valor::lista({Valor("Medianería"), Valor::bytes("Fachada"), Valor(area), Valor(0), Valor("200"), Valor(""),
                         Valor(""), Valor("Sin patrón"), Valor("10.0"), Valor("3.0"), Valor("1.0"), Valor("Edificio Objeto"),
                         Valor::bytes("edificio")});
  };
  for (const char* area : {"30.00", "30.02"}) {
    abrirVivienda();
    t->datosEnvolvente[0].elementosLista().push_back(medianera(area));
    EXPECT_EQ(rechazoDelEdificio(*t), std::string(area) == "30.00" ? ""
                                                                   : "El edificio no se puede calificar: Cerramiento «Medianería», "
                                                                     "superficie: 30,02 m², y su longitud × altura × "
                                                                     "multiplicador es 10 × 3 × 1 = 30 m²");
  }
  const Valor tabique = Valor::lista({Valor("Tabique"), Valor::bytes(comun::aCodigo("Partición Interior")), Valor("10.00"), Valor(1.5),
                                      Valor(100.0), Valor(""), Valor(""), Valor("Sin patrón"), Valor("Por defecto"),
                                      Valor::lista(), Valor("4.0"), Valor("2.5"), Valor("1.0"), Valor("Edificio Objeto"),
                                      Valor::bytes("vertical")});
  const struct {
    std::vector<long> deLaMuestra;  // the sample's elements kept: 6 its roof, 7 its floor
    bool encierra;
  } casos[] = {{{}, false}, {{7}, true}, {{6}, true}};
  for (const auto& c : casos) {
    abrirVivienda();
    Lista elementos{tabique};
    for (const long i : c.deLaMuestra) elementos.push_back(t->datosEnvolvente[0][i]);
    Lista& envolvente = t->datosEnvolvente.elementosLista();
    envolvente[0] = Valor::lista(std::move(elementos));
    envolvente[1] = Valor::lista();
    envolvente[2] = Valor::lista();
    EXPECT_EQ(rechazoDelEdificio(*t), c.encierra ? ""
                                                 : "El edificio no se puede calificar: Envolvente, cerramientos: no hay "
                                                   "ninguna fachada, cubierta ni suelo");
  }
}

// The building's photo and situation plan: a Base64 text that is no picture, or a picture cut short,
// is refused naming the general data's place and field.
TEST_F(LecturaComprobada, UnaFotoDanadaSeRechaza) {
  abrirVivienda();
  const std::string foto = t->datosGen[17].texto(), plano = t->datosGen[18].texto();
  const struct {
    long posicion;
    std::string texto;
    const char* etiqueta;
  } casos[] = {{17, "QUJD", "Imagen del edificio"},
               {17, foto.substr(0, foto.size() / 2), "Imagen del edificio"},
               {18, plano.substr(0, plano.size() / 2), "Plano de situación del edificio"}};
  for (const auto& c : casos) {
    abrirVivienda();
    t->datosGen.elementosLista()[c.posicion] = Valor(c.texto);
    const std::string rechazo = rechazoDelEdificio(*t);
    EXPECT_TRUE(rechazo.starts_with("Datos generales del host, posición " + std::to_string(c.posicion) + ", " + c.etiqueta +
                                    ": "))
        << rechazo;
  }
}

// Each cell of the host's cost rows (service life, investment, yearly upkeep) read as the host writes it,
// a number or a text with "." as its decimal mark, and held to the range of the measure's field: at its
// bounds taken, past them or not finite refused naming the row's measure and set, the label and why; a
// decimal comma, or a text that spells no number, refused as no number; an empty text is no price typed.
TEST_F(LecturaComprobada, CadaCeldaDeCosteTieneSuRango) {
  using F = tesk::filas::FilaCoste;
  const std::string quien = "Coste de la medida «SATE en fachadas» del conjunto «Fachadas y ventanas» del host, ";
  const std::string noFinito = "no es un número finito",
                    caro = "debe ser menor o igual que 1.000.000.000.000 (el edificio más caro que se ha construido costó "
                           "unos 10.000 millones de euros)";
  const struct Celda {
    long posicion;
    std::string etiqueta, menor, mayor;  // the reasons below and above the range
    Valor minimo, maximo, justoDebajo, justoEncima;
  } celdas[] = {
      {F::kVidaUtil, "Vida útil de la medida de mejora",
       "debe ser mayor o igual que 1 (el análisis económico cuenta la vida útil en años enteros, al menos uno)",
       "debe ser menor o igual que 1.000", Valor("1.0"), Valor("1000.0"), Valor("0.999999"), Valor("1000.000001")},
      {F::kInversion, "Inversión de la medida de mejora", "debe ser mayor o igual que 0", caro, Valor("0.0"),
       Valor("1000000000000.0"), Valor("-0.000001"), Valor("1000000000000.001")},
      {F::kMantenimiento, "Coste de mantenimiento de la medida de mejora", "debe ser mayor o igual que 0", caro, Valor(0),
       Valor(1e12), Valor(-9800.0), Valor(1e12 * (1 + 1e-15))},
  };
  for (const Celda& c : celdas) {
    const struct {
      Valor valor;
      std::string motivo;  // empty where it is taken
    } valores[] = {
        {c.minimo, ""},
        {c.maximo, ""},
        {Valor(""), ""},
        {c.justoDebajo, c.menor},
        {Valor("-9800.0"), c.menor},
        {c.justoEncima, c.mayor},
        {Valor("1e300"), c.mayor},
        {Valor(1e300), c.mayor},
        {Valor("nan"), noFinito},
        {Valor("inf"), noFinito},
        {Valor("-inf"), noFinito},
        {Valor(std::numeric_limits<double>::quiet_NaN()), noFinito},
        {Valor("9800,0"), "«9800,0» no es un número"},
        {Valor("abc"), "«abc» no es un número"},
    };
    for (const auto& v : valores) {
      SCOPED_TRACE(c.etiqueta + " = " + v.valor.repr());
      abrirVivienda();
      t->datosAnalisis[tesk::filas::DatosAnalisis::kCostesMedidas][0].elementosLista()[c.posicion] =
          v.valor;
      EXPECT_EQ(rechazoDelEdificio(*t), v.motivo.empty() ? "" : quien + c.etiqueta + ": " + v.motivo);
    }
  }
}

// A host set the add-on cannot read refuses the building in the notice the add-on's import gives it: a
// measure's value out of its range (its window measure's glass U negative), an entry that is no entry,
// a whole-building set whose file is gone. The bridge's sets are only read: the reading rates a copy.
TEST_F(LecturaComprobada, UnConjuntoQueNoSeLeeRechazaElEdificio) {
  const std::string noSeLee = "El conjunto de medidas «Fachadas y ventanas» no se ha leído: ";
  const auto mejoras = [](Tesk& p, const std::function<void(Valor&)>& cambiar) {
    const Valor& conjunto = p.listadoConjuntosMMUsuario[0];
    Valor m = tesk::atributo(conjunto, "mejoras").copiaProfunda();
    cambiar(m);
    tesk::ponerAtributo(conjunto, "mejoras", m);
  };
  abrirVivienda();
  const std::string comoSeLeyo = t->listadoConjuntosMMUsuario.repr();
  EXPECT_EQ(rechazoDelEdificio(*t), "");
  EXPECT_EQ(t->listadoConjuntosMMUsuario.repr(), comoSeLeyo);

  mejoras(*t, [](Valor& m) {
    m[tesk::filas::Mejoras::kEnvolvente][1][tesk::filas::EntradaMedida::kDatos].elementosLista()[tesk::filas::DatosHuecos::kUVidrio] =
        Valor("-1.4");
  });
  EXPECT_EQ(rechazoDelEdificio(*t),
            noSeLee + "Conjunto de medidas «Fachadas y ventanas», medida «Ventanas nuevas», U del vidrio: -1,4 debe ser "
                      "mayor o igual que 0,1 (en un hueco acristalado; el mejor vidrio que se fabrica, el triple con cámaras "
                      "de vacío, tiene unos 0,3)");

  abrirVivienda();
  mejoras(*t, [](Valor& m) { m[tesk::filas::Mejoras::kEnvolvente].elementosLista()[0] = Valor("x"); });
  EXPECT_TRUE(rechazoDelEdificio(*t).starts_with(noSeLee)) << rechazoDelEdificio(*t);

  abrirVivienda();
  const auto perdido = carpeta / "perdido.tesk";
  t->listadoConjuntosMMUsuario.elementosLista().push_back(
      tesk::mejoraEdificioCompleto({.nombre = Valor("perdido.tesk"), .mejoras = Valor(perdido.string())}));
  EXPECT_EQ(rechazoDelEdificio(*t),
            "El conjunto de medidas «perdido.tesk» no se ha leído: no se encuentra el archivo " + perdido.string());
}

// A save of the project back to the file it was read from: once another program has put a newer file
// there, the save is refused, saying so, and the newer file stays; the file as it was read is saved.
TEST_F(LecturaComprobada, UnGuardadoNoSustituyeUnArchivoCambiadoDesdeQueSeLeyo) {
  for (const bool cambiado : {true, false}) {
    SCOPED_TRACE(cambiado ? "cambiado" : "como se leyó");
    const auto casa = carpeta / (cambiado ? "cambiada.tesk" : "casa.tesk");
    tesk::escribirArchivoTesk(casa, tesk::muestra::registrosViviendaD3());
    tesk::application().main->abrirArchivo(casa);
    t->importarDeAplicacion();
    const std::string otro = tesk::serializarArchivoTesk(tesk::muestra::registrosOficinaB4());
    if (cambiado) {
      tesk::pruebas::escribirBytes(carpeta / "nuevo.tesk", otro);
      std::filesystem::rename(carpeta / "nuevo.tesk", casa);
      try {
        t->saveTesk(casa);
        ADD_FAILURE() << "guardado";
      } catch (const comun::ErrorComplemento& e) {
        EXPECT_NE(std::string(e.what()).find("ha cambiado en el disco desde que se leyó, y se conserva como está ahora"),
                  std::string::npos)
            << e.what();
      }
      EXPECT_EQ(tesk::pruebas::leerBytes(casa), otro);
    } else {
      t->saveTesk(casa);
      t->saveTesk(casa);
      EXPECT_EQ(tesk::leerArchivoTesk(casa)[1].repr(), tesk::muestra::registrosViviendaD3()[1].repr());
    }
  }
}

}  // namespace
}  // namespace interfazTesk
