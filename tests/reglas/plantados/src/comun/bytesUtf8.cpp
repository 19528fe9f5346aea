// Planted: a continuation byte told by hand, in comun but outside its home.
bool sigue(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
