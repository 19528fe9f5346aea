// Planted: a typed number read past the pages' check.
const auto x = comun::formato::leerNumeroUsuario(cuadro->GetValue().utf8_string());
