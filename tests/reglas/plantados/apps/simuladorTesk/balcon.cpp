// A bridge marked a balcony past its rule, in each form.
void marca(externos::PuenteTermico& p) { p.esBalcon = comun::Valor(true); }  // plantado: balcon
void marca2(externos::PuenteTermico* p) { p->longitudBalcon = comun::Valor(2.0); }  // plantado: balcon
// plantado+1: balcon
void marca3(externos::PuenteTermico& p) { p.longitudBalcon
                                              = comun::Valor(2.0); }
bool mira(const externos::PuenteTermico& p) { return p.esBalcon == comun::Valor(true); }
