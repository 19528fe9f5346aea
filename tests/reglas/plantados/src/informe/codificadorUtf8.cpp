// A code point written out as UTF-8 by hand, in each form.
void dos(std::string& s, char32_t c) { s += static_cast<char>(0xC0 | (c >> 6)), s += static_cast<char>(0x80 | (c & 0x3F)); }  // plantado: codificadorUtf8
void tres(std::string& s, char32_t c) { s += static_cast<char>((c & 0x3Fu) | 0x80u); }  // plantado: codificadorUtf8
