#!/usr/bin/env python3
"""The folders of cmake/capas.cmake and the includes between them, drawn as arrows with their levels.

    flechasCarpetas.py --grafo <graph file of grafoInclusiones.py> [--raiz <tree>]

Reads the include graph as the compiler resolved it (the file the test grafoInclusiones writes,
build/<preset>/tests/grafoInclusiones.txt) and places both files of each include in their folder of
the layer table (longest prefix), as the layer check does. Prints every folder with its level, then
one line per folder → folder arrow (level → level, how many includes), marking with "SUBE" an arrow
that does not go down; then the same for the folders right under src/ and apps/ as a reader meets them: a folder holding rows
of several levels (src/informe with its layout engine, src/librerias) shows their range and stands at
the highest, and its arrow goes down when the highest level of its end is below that of its start.
Exits 1 when some arrow does not go down or some file has no folder.
"""

import argparse
import collections
import os
import re
import sys


def capas(raiz):
    texto = open(os.path.join(raiz, 'cmake', 'capas.cmake')).read()
    cuerpo = re.search(r'set\(CAPAS\n(.*?)\n\)', texto, re.S).group(1)
    tabla = {}
    for linea in cuerpo.split('\n'):
        m = re.match(r'^\s*(\S+)\s+(\d+)\s*$', linea)
        if m:
            tabla[m.group(1)] = int(m.group(2))
    return tabla


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--grafo', required=True)
    parser.add_argument('--raiz', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    opciones = parser.parse_args()
    nivel = capas(opciones.raiz)
    porLargo = sorted(nivel, key=len, reverse=True)

    def carpetaDe(archivo):
        return next((c for c in porLargo if archivo.startswith(c + '/')), None)

    flechas = collections.Counter()
    sinCarpeta = set()
    for linea in open(opciones.grafo):
        partes = linea.rstrip('\n').split('\t')
        if not partes[0].startswith('incluye ') or len(partes) != 4:
            continue
        desde, hasta = partes[0][len('incluye '):], partes[3]
        if not re.match(r'(src|apps)/', desde):
            continue
        a, b = carpetaDe(desde), carpetaDe(hasta)
        if a is None or b is None:
            sinCarpeta.add(desde if a is None else hasta)
            continue
        if a != b:
            flechas[(a, b)] += 1

    malas = dibujar('carpetas de la tabla', {c: (v, v) for c, v in nivel.items()}, flechas)

    def arriba(carpeta):
        return '/'.join(carpeta.split('/')[:2])

    rangos = {}
    for c, v in nivel.items():
        bajo, alto = rangos.get(arriba(c), (v, v))
        rangos[arriba(c)] = (min(bajo, v), max(alto, v))
    juntas = collections.Counter()
    for (a, b), n in flechas.items():
        if arriba(a) != arriba(b):
            juntas[(arriba(a), arriba(b))] += n
    malas += dibujar('carpetas de src/ y apps/', rangos, juntas)
    for archivo in sorted(sinCarpeta):
        print('sin carpeta en la tabla: ' + archivo)
    return 1 if malas or sinCarpeta else 0


def dibujar(titulo, rangos, flechas):
    """Prints the folders with their levels and the arrows; gives how many do not go down."""
    def texto(r):
        return '%d' % r[0] if r[0] == r[1] else '%d-%d' % r
    ancho = max(map(len, rangos))
    print(titulo)
    for c in sorted(rangos, key=lambda c: (rangos[c][1], c)):
        print('  %5s  %s' % (texto(rangos[c]), c))
    print('flechas (nivel → nivel, includes)')
    malas = 0
    for (a, b), n in sorted(flechas.items(), key=lambda f: (-rangos[f[0][0]][1], f[0][0], -rangos[f[0][1]][1], f[0][1])):
        sube = rangos[b][1] >= rangos[a][1]
        malas += sube
        print('  %-*s → %-*s %5s → %-5s %5d%s' % (ancho, a, ancho, b, texto(rangos[a]), texto(rangos[b]), n,
                                             '  SUBE' if sube else ''))
    print('%d flechas, %d no bajan' % (len(flechas), malas))
    print()
    return malas


if __name__ == '__main__':
    sys.exit(main())
