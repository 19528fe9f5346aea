#pragma once
// The tables of a small materials database made by a test or a benchmark, in the host's column order.

namespace interfazTesk::pruebas {

inline constexpr const char* kEsquemaCatalogo =
    "CREATE TABLE material (NAME TEXT, THICKNESS REAL, CONDUCTIVITY REAL, DENSITY REAL, SPECIFIC_HEAT REAL, "
    "VAPOUR_DF REAL, IMAGE TEXT, TYPE TEXT, GRUPO TEXT);"
    "CREATE TABLE grupo (NAME TEXT, IMAGE TEXT, TYPE TEXT);"
    "CREATE TABLE compone (NAME_CERR TEXT, NAME_MAT TEXT, ORDEN REAL, THICKNESS REAL);"
    "CREATE TABLE cerramiento (NAME TEXT, TRANS_TERMICA TEXT, PESOM2 TEXT);"
    "CREATE TABLE vidrio (NAME TEXT, GRUPO TEXT, FACTORSOLAR REAL, UVIDRIO REAL, TYPE TEXT);";

}  // namespace interfazTesk::pruebas
