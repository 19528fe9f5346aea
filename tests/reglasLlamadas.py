#!/usr/bin/env python3
"""The calls a rule of the sources is about, found by clang-query on the code as the compiler parses it.

    reglasLlamadas.py --compilaciones <compile_commands.json> --raiz <tree> --clang-query <program>
                      --consulta <clang-query script> <file of the tree>...

Each file is parsed with its unit's command: a unity unit's command serves every file it holds, and
the files to parse that one unity unit holds are parsed together, in one batch that includes them in
the unit's order (their headers parsed once, as the build compiles them). A file that is no unit (a
header, a fragment) is parsed inside a unit that includes it by name, one of its own folder first, or
else alone with the command of a unit of its folder (clang's own guess). The script's matchers bind
their node to a rule's name; prints "<file>:<line>: <rule>" for every node bound in a file of the
tree, paths relative to it.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

UNIDAD = re.compile(r'^#include "([^"]+)"$', re.M)
NOTA = re.compile(r'^(.+?):(\d+):\d+: note: "([A-Za-z0-9_]+)" binds here$', re.M)


def conArchivo(u, fuente):
    """Unit `u`'s entry, compiling `fuente` instead of its own file."""
    archivo = os.path.join(u['directory'], u['file'])
    v = dict(u)
    for campo in ('command', 'arguments'):
        if campo in v:
            v[campo] = (v[campo].replace(archivo, fuente).replace(u['file'], fuente)
                        if campo == 'command' else [fuente if a in (archivo, u['file']) else a for a in v[campo]])
    v['file'] = fuente
    return v


def porArchivo(unidades):
    """The database with one entry a source (a unity unit's entry repeated for each file it holds),
    and the unity unit of each file a unity unit holds, as (unit's entry, its files in order)."""
    salida, unidadUnificada = [], {}
    for u in unidades:
        archivo = os.path.join(u['directory'], u['file'])
        if re.search(r'/Unity/unity_[^/]*$', archivo) and os.path.isfile(archivo):
            with open(archivo) as f:
                contenidas = UNIDAD.findall(f.read())
            for fuente in contenidas:
                salida.append(conArchivo(u, fuente))
                unidadUnificada[os.path.realpath(fuente)] = (u, contenidas)
        else:
            salida.append(u)
    return salida, unidadUnificada


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--compilaciones', required=True)
    parser.add_argument('--raiz', required=True)
    parser.add_argument('--clang-query', required=True)
    parser.add_argument('--consulta', required=True)
    parser.add_argument('--procesos', type=int, default=int(os.environ.get('GRAFO_PROCESOS', '4')))
    parser.add_argument('archivos', nargs='+')
    opciones = parser.parse_args()
    raiz = os.path.realpath(opciones.raiz)
    with open(opciones.compilaciones) as f:
        unidades, unidadUnificada = porArchivo(json.load(f))
    fuentes = [os.path.realpath(os.path.join(u['directory'], u['file'])) for u in unidades]

    with tempfile.TemporaryDirectory() as carpeta:

        def unidadDe(archivo):
            ruta = os.path.realpath(os.path.join(raiz, archivo))
            if ruta in fuentes:
                return ruta
            nombre = re.compile(r'^[ \t]*#[ \t]*include[ \t]*["<]([^">]*/)?%s[">]' % re.escape(os.path.basename(ruta)), re.M)
            cercanas = sorted(fuentes, key=lambda f: os.path.dirname(f) != os.path.dirname(ruta))
            for fuente in cercanas:
                if fuente.startswith(raiz + os.sep) and os.path.isfile(fuente):
                    with open(fuente, errors='replace') as f:
                        if nombre.search(f.read()):
                            return fuente
            return ruta

        def consultar(unidad):
            proceso = subprocess.run(
                [opciones.clang_query, '-p', carpeta, '-f', opciones.consulta, '--extra-arg=-w', unidad],
                capture_output=True, text=True, errors='replace')
            if 'error:' in proceso.stdout + proceso.stderr and not NOTA.search(proceso.stdout):
                errores = [l for l in (proceso.stdout + proceso.stderr).splitlines() if 'error:' in l]
                raise RuntimeError('%s no se analiza:\n%s' % (unidad, '\n'.join(errores[:10])))
            return proceso.stdout

        # The files of one unity unit in one batch of their own, with the unit's command.
        porParsear = sorted({unidadDe(a) for a in opciones.archivos})
        lotes = {}
        for ruta in porParsear:
            if ruta in unidadUnificada:
                lotes.setdefault(id(unidadUnificada[ruta][0]), []).append(ruta)
        for juntas in lotes.values():
            if len(juntas) < 2:
                continue
            u, contenidas = unidadUnificada[juntas[0]]
            lote = os.path.join(carpeta, 'lote_%d.cpp' % len(unidades))
            with open(lote, 'w') as f:
                f.writelines('#include "%s"\n' % c for c in contenidas if os.path.realpath(c) in juntas)
            unidades.append(conArchivo(u, lote))
            porParsear = [r for r in porParsear if r not in juntas] + [lote]
        with open(os.path.join(carpeta, 'compile_commands.json'), 'w') as f:
            json.dump(unidades, f)

        halladas = set()
        with concurrent.futures.ThreadPoolExecutor(max(1, opciones.procesos)) as grupo:
            for salida in grupo.map(consultar, porParsear):
                for ruta, linea, regla in NOTA.findall(salida):
                    ruta = os.path.realpath(ruta)
                    if ruta.startswith(raiz + os.sep):
                        halladas.add((os.path.relpath(ruta, raiz), int(linea), regla))
    for ruta, linea, regla in sorted(halladas):
        print('%s:%d: %s' % (ruta, linea, regla))


if __name__ == '__main__':
    try:
        main()
    except RuntimeError as e:
        sys.exit('reglasLlamadas: %s' % e)
