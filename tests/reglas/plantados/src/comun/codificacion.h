#pragma once
// The home of the UTF-8 byte rule.
inline bool esContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }
