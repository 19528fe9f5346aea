#pragma once
// The sheet PDFs of the CAE sheets: each function takes a sheet's dictionary (get_dict_datos), the
// sheet's title and a path, and writes a one-sheet PDF: code and title, the values as a table (and the
// changed windows of a window sheet), then the justification from its mark-up. The report's faces are
// registered first when they are not. A dictionary of another family, a missing key, a value of the
// wrong kind, bad mark-up or a path that cannot be written: ErrorComplemento, and no file.

#include <filesystem>
#include <string>

#include "comun/Valor.h"

namespace externos::Velmora::pdf {

void caePDF_ficha_Res010_envolvente_reformaMas25(const comun::Valor& dicc, const std::string& titulo,
                                                 const std::filesystem::path& ruta);
void caePDF_ficha_Res020_rehabilitacionEnvolventeTermicaFinal(const comun::Valor& dicc, const std::string& titulo,
                                                              const std::filesystem::path& ruta);
void caePDF_ficha_Res070_envolvente_renovacionHuecos(const comun::Valor& dicc, const std::string& titulo,
                                                     const std::filesystem::path& ruta);
void caePDF_ficha_Res030_instalacion_termicaConSolarTermica(const comun::Valor& dicc, const std::string& titulo,
                                                            const std::filesystem::path& ruta);
void caePDF_ficha_Res080_rehabilitacionProfunda(const comun::Valor& dicc, const std::string& titulo,
                                                const std::filesystem::path& ruta);

}  // namespace externos::Velmora::pdf
