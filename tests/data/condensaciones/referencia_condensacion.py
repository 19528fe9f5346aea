#!/usr/bin/env python3
"""Hand-checked reference of the interstitial-condensation balance of two facades 300 m above Burgos.

Written apart from the C++ code, from EN ISO 13788's monthly condensation-plane (Glaser) method with the
interior conditions of the building code's class 3 (20 degC, 55 %), 30-day months, and the year started at
the first month of condensation searched from August on. Prints, per facade, the month order, the water
condensed (+) or evaporable (-) at each interface per month, the water held after each month, and the
verdict (True: no water left at the end of the cycle). The values are copied into
tests/librerias/interfazTesk_v23441/models/condensaciones/referenciaCondensacion_test.cpp.

Run: python3 referencia_condensacion.py

Method (EN ISO 13788, clause 6, condensation-plane model):
  * Saturation pressure (Pa): 610.5 exp(17.269 t / (237.3 + t)) for t >= 0,
    610.5 exp(21.875 t / (265.5 + t)) below 0.
  * Temperatures: linear in thermal resistance from the outside air (Rse 0.04) to the inside air
    (Rsi 0.13 for walls); the points are the outer surface, the interfaces and the inside air.
  * Vapour line: linear in equivalent air thickness sd = mu d (sd capped at 1e6 m), from the outdoor vapour
    pressure at the outer surface to the indoor one at the inner face.
  * Condensation planes: the points where the line reaches saturation (and the points still holding water);
    the vapour line is redrawn through the saturation pressures there. At each plane the monthly rate is
    delta_0 (2e-10 kg/(m s Pa)) times the flow in from the inside side minus the flow out to the outside
    side, times 2 592 000 s, rounded to 5 decimals in kg/m2; held water never goes below zero.

Derivation of one month by hand (facade B, first month of its cycle: October; Burgos 11.1 degC, 76 %):
  site: t_e = 11.1 - 300/100 = 8.1 degC; p_e = 0.76 x p_sat(11.1) = 0.76 x 1320.8 = 1003.8 Pa
        (relative humidity 1003.8 / p_sat(8.1) = 1003.8 / 1079.5 = 0.930); p_i = 0.55 x 2337.0 = 1285.3 Pa.
  layers from outside: steel 0.001 m (lambda 50, mu 1e6), mineral wool 0.08 m (lambda 0.04, mu 1),
  gypsum 0.015 m (lambda 0.3, mu 6).
  R at the points: 0.04, 0.04002, 2.04002, and R_T = 2.09002 + 0.13 = 2.22002 at the inside air.
  theta = 8.1 + R/R_T x 11.9: 8.3144, 8.3145, 19.035, 20.0 degC; p_sat: 1095.38, 1095.39, 2201.0, 2337.0 Pa.
  sd from outside: 0, 1e6 (capped), 1e6 + 0.08, 1e6 + 0.17 m.
  straight line: 1003.8 at point 0, then 1285.3 - 0.17/1e6 x 281.5, i.e. 1285.3 at points 1 and 2:
  point 1 passes saturation (1285.3 > 1095.39), so it is the one condensation plane.
  kinks: (0, 1003.8), (1e6, 1095.39), (1e6 + 0.17, 1285.3).
  g = 2592000 x 2e-10 x ((1285.32 - 1095.39) / 0.17 - (1095.39 - 1003.78) / 1e6)
    = 0.0005184 x (1117.25 - 0.00009) = 0.57918 kg/m2 at interface 1, as printed.
"""

import math

SEGUNDOS_MES = 2592000
DELTA_AIRE = 2e-10

BURGOS_T = [2.6, 3.9, 5.7, 7.6, 11.2, 15.0, 18.4, 18.3, 15.8, 11.1, 5.8, 3.2]
BURGOS_HR = [86, 80, 73, 72, 69, 67, 61, 62, 67, 76, 83, 86]
DESNIVEL = 300.0  # m above the capital
MESES = ["Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
         "Noviembre", "Diciembre"]

# Layers from outside: (name, thickness m, lambda W/mK, mu).
FACHADAS = {
    "A": [("Mortero", 0.02, 1.0, 100), ("EPS", 0.06, 0.035, 20), ("Ladrillo", 0.115, 0.5, 10),
          ("Yeso", 0.015, 0.3, 6)],
    "B": [("Chapa", 0.001, 50.0, 1000000), ("Lana mineral", 0.08, 0.04, 1), ("Yeso", 0.015, 0.3, 6)],
}


def psat(t):
    if t >= 0:
        return 610.5 * math.exp(17.269 * t / (237.3 + t))
    return 610.5 * math.exp(21.875 * t / (265.5 + t))


def redondear5(x):
    # halves away from zero, on the exact binary value
    from decimal import Decimal, ROUND_HALF_UP
    return float(Decimal(x).quantize(Decimal("0.00001"), rounding=ROUND_HALF_UP))


def clima_sitio():
    """The capital's monthly climate carried to the site: 1 degC less per 100 m, the capital's vapour
    pressure kept, the relative humidity capped at 0.999."""
    t, hr = [], []
    for tc, hc in zip(BURGOS_T, BURGOS_HR):
        ts = tc - DESNIVEL / 100.0
        t.append(ts)
        hr.append(min(hc / 100.0 * psat(tc) / psat(ts), 0.999))
    return t, hr


def perfiles(capas, te, hre):
    ti, hri = 20.0, 0.55
    rse, rsi = 0.04, 0.13
    r = [rse]
    for _, d, lam, _ in capas:
        r.append(r[-1] + d / lam)
    rt = r[-1] + rsi
    r[-1] = rt
    theta = [te + (rk / rt) * (ti - te) for rk in r]
    ps = [psat(t) for t in theta]
    sd = [0.0]
    for _, d, _, mu in capas:
        sd.append(sd[-1] + (1000000.0 if mu >= 1000000.0 else mu * d))
    pe, pi = hre * psat(te), hri * psat(ti)
    recta = [pe + (s / sd[-1]) * (pi - pe) for s in sd]
    pv = [p if p < q else q for p, q in zip(recta, ps)]
    return ps, pv, sd


def balance(capas):
    n = len(capas)
    meses = []
    t, hr = clima_sitio()
    for m in range(12):
        ps, pv, sd = perfiles(capas, t[m], hr[m])
        meses.append((ps, pv))
    inicio = None
    for m in [7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6]:
        ps, pv = meses[m]
        if any(v >= s for s, v in zip(ps, pv)):
            inicio = m
            break
    orden = list(range(12)) if inicio is None else [(inicio + j) % 12 for j in range(12)]
    held = [0.0] * n
    filas = []
    for m in orden:
        ps, pv = meses[m]
        pv = list(pv)
        pe, pi = pv[0], pv[-1]
        for k in range(n):
            if held[k] > 0:
                pv[k] = ps[k]
        planos = [k for k in range(n + 1) if pv[k] >= ps[k]]
        p = [pe] + [pv[k] for k in planos] + [pi]
        x = [sd[0]] + [sd[k] for k in planos] + [sd[-1]]
        g = [0.0] * n
        for j in range(1, len(planos) + 1):
            flujo = (2592000 * 2) * 10 ** -10 * ((p[j + 1] - p[j]) / (x[j + 1] - x[j]) - (p[j] - p[j - 1]) / (x[j] - x[j - 1]))
            gj = redondear5(flujo)
            k = planos[j - 1]
            g[k] = gj
            held[k] = max(held[k] + gj, 0.0)
        filas.append((MESES[m], g, list(held)))
    veredicto = inicio is None or sum(filas[-1][2]) == 0
    return filas, veredicto


if __name__ == "__main__":
    for nombre, capas in FACHADAS.items():
        filas, veredicto = balance(capas)
        print("Fachada", nombre, "cumple" if veredicto else "no cumple")
        for mes, g, w in filas:
            print("  %-10s G=%s W=%s" % (mes, [round(v, 5) for v in g], [round(v, 5) for v in w]))
