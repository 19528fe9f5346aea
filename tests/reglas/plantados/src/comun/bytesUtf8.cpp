// A continuation or lead byte told by hand, in comun but outside its home, in each form.
bool sigue(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }  // plantado: bytesUtf8
bool sigue2(unsigned char c) { return (c & 0xC0u) == 0x80u; }  // plantado: bytesUtf8
bool inicia(unsigned char c) { return c >= 0xC0; }  // plantado: bytesUtf8
bool inicia2(unsigned char c) { return c == 0xc0; }  // plantado: bytesUtf8
bool ascii(unsigned char c) { return c < 0xC0; }  // plantado: bytesUtf8
bool otro(unsigned char c) { return 0xC0 <= c; }  // plantado: bytesUtf8
// plantado+1: bytesUtf8
bool sigue3(unsigned char c) { return (c &
                                       0xC0) == 0x80; }
