// Planted: a message cut by hand.
std::string corto(const std::string& texto) { return texto.substr(0, 80) + "…"; }
