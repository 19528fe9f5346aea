#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"

#include <string>

#include "tesk/Calculos/calculoPerdidasSombras.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& PatronSombra::clase() {
  static const Clase c(Clase::Tipo<PatronSombra>{}, "PatronSombra", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &PatronSombra::proyecto,
               ForeignKey<Proyecto>().required().related_name("patronesSombra"))
        .campo("nombre", &PatronSombra::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("datosOriginalTesk", &PatronSombra::datosOriginalTesk, ListField().required(false));
  });
  return c;
}

const Clase& PoligonoSombra::clase() {
  static const Clase c(Clase::Tipo<PoligonoSombra>{}, "PoligonoSombra", {&Model::clase()}, [](Clase& c) {
    using P = PoligonoSombra;
    c.registroPropio()
        .campo("patronSombra", &P::patronSombra,
               ForeignKey<PatronSombra>().required().related_name("poligonosSombra"))
        .campo("datosOriginalTesk", &P::datosOriginalTesk, ListField().required(false));
    const struct {
      comun::Valor P::*acimut;
      comun::Valor P::*elevacion;
    } esquinas[] = {{&P::acimut1, &P::elevacion1},
                    {&P::acimut2, &P::elevacion2},
                    {&P::acimut3, &P::elevacion3},
                    {&P::acimut4, &P::elevacion4}};
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      c.campo("acimut" + n, esquinas[i].acimut, FloatField().required().min(-180.0).max(180.0).verbose_name("Acimut" + n))
          .campo("elevacion" + n, esquinas[i].elevacion,
                 FloatField().required().min(0.0).max(90.0).verbose_name("Elevacion" + n));
    }
  });
  return c;
}

Valor PatronSombra::listadoCoordenadasPoligonos() const {
  comun::Lista poligonos;
  for (const auto& p : inversos<PoligonoSombra>("poligonosSombra"))
    poligonos.push_back(Valor::lista({p->acimut1, p->elevacion1, p->acimut2, p->elevacion2, p->acimut3,
                                      p->elevacion3, p->acimut4, p->elevacion4}));
  return Valor::lista(std::move(poligonos));
}

std::vector<double> PatronSombra::arrayPorcentajesSombra() const {
  return tesk::Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(listadoCoordenadasPoligonos(),
                                                                          proyecto->provincia);
}

}  // namespace interfazTesk
