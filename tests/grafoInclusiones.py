#!/usr/bin/env python3
"""The include graph of a tree as the compiler resolves it.

Every unit of a compilation database is preprocessed with its own command (the compiler, its include
folders and macros), asked to keep its #include directives (-dI): each directive the compiler takes,
written in any form (angle brackets, a macro, split by a backslash, indented), comes out with the
name it resolved to, and the line markers that follow tell which file it opened. A directive whose
file was already read (#pragma once, a guard) opens none; its file is looked for as the compiler
looks for it, in the folders of the command, and checked against the files the unit did open.

    grafoInclusiones.py --compilaciones <compile_commands.json> --raiz <tree> [--salida <file>]

Writes, paths relative to the tree (files of the database's build folder are no part of it):
    fuente <file>                          a file the build compiles (a unit, or one a unity unit holds)
    leido <file>                           a file some unit reads
    incluye <file>\t<line>\t<name>\t<file> a directive of a file of the tree and the file of the tree it opens
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

MARCA = re.compile(rb'^# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)$')
DIRECTIVA = re.compile(rb'^#(include|include_next|import) ([<"])(.*)[>"]$')
DIRECTIVA_FUENTE = re.compile(rb'^\s*#\s*(include|include_next|import)\b')
LINEA_ALMOHADILLA = re.compile(rb'^#[^\n]*$', re.M)


def rutaReal(ruta, cache={}):
    """os.path.realpath, remembered: a unit names the same files thousands of times."""
    if ruta not in cache:
        cache[ruta] = os.path.realpath(ruta)
    return cache[ruta]


def sinEscapes(ruta):
    return re.sub(rb'\\(.)', rb'\1', ruta).decode('utf-8', 'surrogateescape')


def argumentos(unidad):
    if 'arguments' in unidad:
        return list(unidad['arguments'])
    return shlex.split(unidad['command'])


def ordenPreprocesado(args):
    """The unit's command turned into a preprocessing that keeps the directives."""
    orden = []
    saltar = False
    for a in args:
        if saltar:
            saltar = False
            continue
        if a in ('-o', '-MF', '-MT', '-MQ'):
            saltar = True
            continue
        if a in ('-c', '-MD', '-MMD') or a.startswith('-o'):
            continue
        orden.append(a)
    return orden + ['-E', '-dI', '-w', '-o', '-'] + os.environ.get('GRAFO_EXTRA','').split()


def carpetasBusqueda(args, directorio, sistema):
    """The folders the compiler looks in: for "x" (after the including file's own) and for <x>."""
    comillas, angulos, despues = [], [], []
    i = 0
    while i < len(args):
        a = args[i]
        for opcion, lista in (('-iquote', comillas), ('-I', angulos), ('-isystem', angulos), ('-idirafter', despues)):
            if a == opcion and i + 1 < len(args):
                lista.append(os.path.join(directorio, args[i + 1]))
                i += 1
                break
            if a.startswith(opcion) and len(a) > len(opcion):
                lista.append(os.path.join(directorio, a[len(opcion):]))
                break
        i += 1
    angulos = angulos + sistema + despues
    return comillas + angulos, angulos


def carpetasSistema(compilador, cache={}):
    if compilador not in cache:
        salida = subprocess.run([compilador, '-x', 'c++', '-E', '-v', os.devnull], capture_output=True,
                                text=True).stderr
        dentro = False
        carpetas = []
        for linea in salida.splitlines():
            if linea.startswith('#include <...> search starts here'):
                dentro = True
            elif linea.startswith('End of search list'):
                dentro = False
            elif dentro:
                carpetas.append(linea.strip())
        cache[compilador] = carpetas
    return cache[compilador]


def lineaDe(archivo, numero, cache={}):
    if archivo not in cache:
        with open(archivo, 'rb') as f:
            cache[archivo] = f.read().split(b'\n')
    lineas = cache[archivo]
    return lineas[numero - 1] if 0 < numero <= len(lineas) else b''


def buscar(nombre, carpetas):
    for c in carpetas:
        ruta = os.path.join(c, nombre)
        if os.path.isfile(ruta):
            return rutaReal(ruta)
    return None


def leerUnidad(unidad, delArbol):
    """(files opened, directives: (file, line, name, angled, file opened or None), unit's file)."""
    directorio = unidad['directory']
    args = argumentos(unidad)
    proceso = subprocess.run(ordenPreprocesado(args), cwd=directorio, capture_output=True)
    if proceso.returncode != 0:
        raise RuntimeError('%s: el preprocesado falla:\n%s' % (unidad['file'], proceso.stderr.decode(errors='replace')))
    texto = proceso.stdout
    principal = os.path.realpath(os.path.join(directorio, unidad['file']))
    abiertos = set()
    directivas = []
    actual, linea, fin = None, 0, 0
    pendiente = None
    for m in LINEA_ALMOHADILLA.finditer(texto):
        # The lines between the previous '#' line and this one are lines of the current file.
        linea += texto.count(b'\n', fin, m.start())
        fin = m.end() + 1
        contenido = m.group(0)
        marca = MARCA.match(contenido)
        if marca:
            actual = rutaReal(os.path.join(directorio, sinEscapes(marca.group(2))))
            linea = int(marca.group(1))
            if marca.group(3).split()[:1] == [b'1']:
                abiertos.add(actual)
                if pendiente is not None:
                    pendiente[4] = actual
                    pendiente = None
            continue
        directiva = DIRECTIVA.match(contenido)
        if directiva and actual is not None and (delArbol(actual) or actual == principal):
            pendiente = [actual, linea, directiva.group(3).decode('utf-8', 'surrogateescape'),
                         directiva.group(2) == b'<', None]
            directivas.append(pendiente)
        else:
            pendiente = None
        linea += 1
    comillas, angulos = carpetasBusqueda(args, directorio, carpetasSistema(args[0]))
    for d in directivas:
        buscado = buscar(d[2], (angulos if d[3] else [os.path.dirname(d[0])] + comillas))
        if d[4] is None:
            if buscado is None or buscado not in abiertos:
                raise RuntimeError('%s:%d: no se sabe qué archivo abre «%s»' % (d[0], d[1], d[2]))
            d[4] = buscado
        elif d[4] != buscado:
            raise RuntimeError('%s:%d: «%s» abre %s, no %s' % (d[0], d[1], d[2], d[4], buscado))
        if not DIRECTIVA_FUENTE.match(lineaDe(d[0], d[1])):
            raise RuntimeError('%s:%d: la línea no es la de «%s»' % (d[0], d[1], d[2]))
    return abiertos, directivas, principal


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--compilaciones', required=True)
    parser.add_argument('--raiz', required=True)
    parser.add_argument('--salida')
    parser.add_argument('--procesos', type=int, default=int(os.environ.get('GRAFO_PROCESOS', '4')))
    opciones = parser.parse_args()
    raiz = os.path.realpath(opciones.raiz)
    construccion = os.path.dirname(os.path.realpath(opciones.compilaciones))
    with open(opciones.compilaciones) as f:
        unidades = json.load(f)

    def delArbol(ruta):
        return ruta.startswith(raiz + os.sep) and not ruta.startswith(construccion + os.sep)

    def relativa(ruta):
        return os.path.relpath(ruta, raiz)

    fuentes, leidos, aristas = set(), set(), set()
    with concurrent.futures.ThreadPoolExecutor(max(1, opciones.procesos)) as grupo:
        for abiertos, directivas, principal in grupo.map(lambda u: leerUnidad(u, delArbol), unidades):
            leidos.update(a for a in abiertos if delArbol(a))
            if delArbol(principal):
                fuentes.add(principal)
                leidos.add(principal)
            for desde, linea, nombre, _, hasta in directivas:
                if not delArbol(desde) and desde == principal and delArbol(hasta):
                    fuentes.add(hasta)  # a file a unity unit holds
                if delArbol(desde) and delArbol(hasta):
                    aristas.add((relativa(desde), linea, nombre, relativa(hasta)))
    lineas = ['fuente ' + relativa(f) for f in sorted(fuentes)]
    lineas += ['leido ' + relativa(f) for f in sorted(leidos)]
    lineas += ['incluye %s\t%d\t%s\t%s' % a for a in sorted(aristas)]
    texto = '\n'.join(lineas) + '\n'
    if opciones.salida:
        with open(opciones.salida, 'w') as f:
            f.write(texto)
    else:
        sys.stdout.write(texto)


if __name__ == '__main__':
    try:
        main()
    except RuntimeError as e:
        sys.exit('grafoInclusiones: %s' % e)
