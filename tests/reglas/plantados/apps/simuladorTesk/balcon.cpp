// Planted: a bridge marked a balcony past its rule.
void marca(externos::PuenteTermico& p) { p.esBalcon = comun::Valor(true); }
