#pragma once
// Texts of the project's JSON dictionary that depend on the machine and the moment.

#include <chrono>
#include <string>

namespace interfazTesk {

// The machine's time zone, by its IANA name; "Europe/Paris" when it cannot be found.
std::string zonaHorariaLocal();

// "year-month-day hour:minute:second" of a UTC instant, each number without leading zeros
// ("2021-3-7 9:5:3"), the form the dictionary's readers take.
std::string textoInstanteUTC(std::chrono::system_clock::time_point instante);

}  // namespace interfazTesk
