#pragma once
// The tables of a small materials database made by a test or a benchmark, in the host's column order,
// and a large one filled by rows.

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

namespace interfazTesk::pruebas {

inline constexpr const char* kEsquemaCatalogo =
    "CREATE TABLE material (NAME TEXT, THICKNESS REAL, CONDUCTIVITY REAL, DENSITY REAL, SPECIFIC_HEAT REAL, "
    "VAPOUR_DF REAL, IMAGE TEXT, TYPE TEXT, GRUPO TEXT);"
    "CREATE TABLE grupo (NAME TEXT, IMAGE TEXT, TYPE TEXT);"
    "CREATE TABLE compone (NAME_CERR TEXT, NAME_MAT TEXT, ORDEN REAL, THICKNESS REAL);"
    "CREATE TABLE cerramiento (NAME TEXT, TRANS_TERMICA TEXT, PESOM2 TEXT);"
    "CREATE TABLE vidrio (NAME TEXT, GRUPO TEXT, FACTORSOLAR REAL, UVIDRIO REAL, TYPE TEXT);";

// Adds `filas` materials M<i>, each in a group G<i> of its own, and as many elements E<i> of one layer
// of M<i>, in one transaction.
inline void llenaCatalogo(SQLite::Database& db, int filas) {
  SQLite::Transaction t(db);
  SQLite::Statement material(db, "INSERT INTO material VALUES (?, 0.015, 0.57, 1150, 1000, 6, '', 'C', ?)");
  SQLite::Statement grupo(db, "INSERT INTO grupo VALUES (?, 'defecto.bmp', 'C')");
  SQLite::Statement capa(db, "INSERT INTO compone VALUES (?, ?, 1, 0.015)");
  SQLite::Statement cerramiento(db, "INSERT INTO cerramiento VALUES (?, '1.08', '372.80')");
  for (int i = 0; i < filas; ++i) {
    const std::string n = std::to_string(i);
    for (auto* q : {&material, &grupo, &capa, &cerramiento}) {
      q->bind(1, (q == &grupo ? "G" : q == &material ? "M" : "E") + n);
      if (q == &material) q->bind(2, "G" + n);
      if (q == &capa) q->bind(2, "M" + n);
      q->exec();
      q->reset();
    }
  }
  t.commit();
}

}  // namespace interfazTesk::pruebas
