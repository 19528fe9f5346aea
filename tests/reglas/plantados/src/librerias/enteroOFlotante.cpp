// "A number that is no boolean" written out by hand, in each of its forms.
bool uno(const Valor& v) { return v.esEntero() || v.esFlotante(); }  // plantado: enteroOFlotante
bool dos(const Valor& v) { return v.esNumero() && !v.esBooleano(); }  // plantado: enteroOFlotante
bool tres(const Valor& v) { return v.esFlotante() || v.esEntero(); }  // plantado: enteroOFlotante
bool cuatro(const Valor& v) { return v.esEntero() && !v.esFlotante(); }  // plantado: enteroOFlotante
bool cinco(const Valor& v) { return v.esFlotante() && !v.esEntero(); }  // plantado: enteroOFlotante
// Over two lines:
// plantado+1: enteroOFlotante
bool seis(const Valor& v) { return v.esEntero() ||
                                   v.esFlotante(); }
