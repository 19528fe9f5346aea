// Planted: "a number that is no boolean" written out by hand, in each of its forms.
bool uno(const Valor& v) { return v.esEntero() || v.esFlotante(); }
bool dos(const Valor& v) { return v.esNumero() && !v.esBooleano(); }
