// generadorISO52016 [<data folder> [<destination folder>]]: writes calendarios.dump, clima.dump and the hourly
// climates and schedules from the public sources of the data folder (default: the build's data folder; destination:
// <data>/librerias/interfazTesk_v23441/ISO52016).

#include <exception>
#include <filesystem>
#include <iostream>

#include "generadorISO52016.h"

int main(int argc, char** argv) {
  if (argc > 3) {
    std::cerr << "uso: generadorISO52016 [<carpeta de datos> [<carpeta de destino>]]\n";
    return 2;
  }
  const std::filesystem::path datos = argc > 1 ? argv[1] : ORVEL_DATA_DIR;
  const std::filesystem::path destino =
      argc > 2 ? std::filesystem::path(argv[2]) : datos / "librerias" / "interfazTesk_v23441" / "ISO52016";
  try {
    generadorISO52016::escribirFixtures(datos, destino);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  std::cout << (destino / "calendarios.dump").string() << '\n' << (destino / "clima.dump").string() << '\n';
  return 0;
}
