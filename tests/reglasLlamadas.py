#!/usr/bin/env python3
"""The calls a rule of the sources is about, found by clang-query on the code as the compiler parses it.

    reglasLlamadas.py --compilaciones <compile_commands.json> --raiz <tree> --clang-query <program>
                      --consulta <clang-query script> <file of the tree>...

Each file is parsed with its unit's command: a unity unit's command serves every file it holds, and
the files to parse that one target's unity units hold are parsed together, in one batch that includes
them in the build's order (their headers parsed once, as a unity unit of the build has them). Files a
unity unit may join keep their file-local names apart from every other file of their target; should
a batch not parse all the same, each unity unit's files are parsed in a batch of their own. A file
that is no unit (a header, a fragment) is parsed inside a unit that includes it by name, one of its
own folder first, or else alone with the command of a unit of its folder (clang's own guess). The
script's matchers bind their node to a rule's name; prints "<file>:<line>: <rule>" for every node
bound in a file of the tree, paths relative to it. For a rule named by --literales the nodes are text literals, and only
a piece whose words hold code is printed, "<file>:<line>: <rule>: «<code>» en "<piece>"".
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

UNIDAD = re.compile(r'^#include "([^"]+)"$', re.M)
NOTA = re.compile(r'^(.+?):(\d+):(\d+): note: "([A-Za-z0-9_]+)" binds here$', re.M)

# What in the words of a refusal is code: an identifier with an internal capital ("uConocida",
# "DatosGenerales"), an internal id ("_8147"), a Python repr ("u'"), a scope ("Valor::repr") or a type
# name of Python or C++ as a word. The domain words below are the window's own.
CODIGO = re.compile(r"[A-Za-z0-9]*(?:[a-z][A-Z]|[A-Z][a-z]+[A-Z])[A-Za-z0-9]*|_[0-9]+|\bu'|\w+::\w+"
                    r"|\b(?:NoneType|unicode|dict|float|int|str|tuple|bool|nullptr|size_t|u?int(?:8|16|32|64)_t)\b")
# Units (kWh, kW, MWh, W/mK…), the exchange format gbXML, the emission unit kgCO₂, the font format
# TrueType; CO₂, m² and a building code's section (HE1) hold no internal capital. An import names the
# element of the document it misses as the document writes it ("d:WindowType"), and the localities
# table its columns («ZCI_CTE_2019», «GD_I»): what a person looks for in that file.
PERMITIDAS = re.compile(r"\b(?:[kMG]?Wh?|kWp|kVA|kgCO₂?|gbXML|TrueType)\b|W/mK|/mK|\b[a-z]:[A-Z][A-Za-z]*\b"
                        r"|«ZCI_CTE_2019»|«GD_I»")
# A text literal's pieces from its start: each piece's line and text (escapes as blanks); pieces joined
# by blanks, line ends and comments.
PIEZA = re.compile(r'(?:u8|[uUL])?(?:R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)")', re.S)
ENTRE = re.compile(r'(?:\s|//[^\n]*|/\*.*?\*/)*', re.S)
ESCAPE = re.compile(r'\\(?:x[0-9A-Fa-f]+|[0-7]{1,3}|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)')


def palabrasDe(m):
    """The words of a piece PIEZA matched: a raw one as written, another with its escapes as blanks."""
    return m.group(2) if m.group(2) is not None else ESCAPE.sub(' ', m.group(3))


def piezas(texto, inicio):
    """The pieces of the literal starting at byte `inicio` of `texto`, as (line, words)."""
    posicion = inicio
    while True:
        m = PIEZA.match(texto, posicion)
        if not m:
            return
        yield texto.count('\n', 0, m.start()) + 1, palabrasDe(m)
        posicion = ENTRE.match(texto, m.end()).end()


# The add-on's errors whose name does not start with "Error".
DERIVADOS = r'DatosNoValidos|FuenteAusente|BorradoInformeCertificacion|EntradaRechazada'
# The tokens a scan of a file's text tells apart: comments, character and text literals, a statement's
# end, a word that may start a refusal.
FICHA = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'|' + PIEZA.pattern +
                   r'|;|\b(?:throw|traducid\w*|conDatos|lineaRechazo\w*|Error\w*|' + DERIVADOS + r')\b', re.S)


def conLiteralSospechoso(texto):
    """Whether a text literal of `texto` holding code lies in a statement that may be a refusal: a
    scan of the text alone, which spares the parse of a file that cannot break the rule."""
    enRechazo = False
    for m in FICHA.finditer(texto):
        ficha = m.group(0)
        if ficha == ';':
            enRechazo = False
        elif ficha[0] in '/\'':
            continue
        elif m.group(2) is not None or m.group(3) is not None:
            if enRechazo and palabrasConCodigo(palabrasDe(m)):
                return True
        else:
            enRechazo = True
    return False


def palabrasConCodigo(palabras):
    """The first piece of code in `palabras`, or None."""
    m = CODIGO.search(PERMITIDAS.sub(' ', palabras))
    return m.group(0) if m else None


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


def objetivo(u):
    """The target of unity unit `u` (its folder of the build) and its command but for its file and
    object: what one batch of several units shares."""
    partes = u['arguments'] if 'arguments' in u else shlex.split(u['command'])
    archivos = (u['file'], os.path.join(u['directory'], u['file']))
    orden = tuple(a for i, a in enumerate(partes)
                  if a not in archivos and a != '-o' and (i == 0 or partes[i - 1] != '-o'))
    return os.path.dirname(os.path.join(u['directory'], u['file'])), u['directory'], orden


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--compilaciones', required=True)
    parser.add_argument('--raiz', required=True)
    parser.add_argument('--clang-query', required=True)
    parser.add_argument('--consulta', required=True)
    parser.add_argument('--literales', default='', help='rules whose nodes are text literals, their words checked')
    parser.add_argument('--archivos-literales', help='files only the rules about literals look in, one a line')
    parser.add_argument('--procesos', type=int, default=int(os.environ.get('GRAFO_PROCESOS', '4')))
    parser.add_argument('archivos', nargs='*')
    opciones = parser.parse_args()
    raiz = os.path.realpath(opciones.raiz)
    if opciones.archivos_literales:
        with open(opciones.archivos_literales) as f:
            for archivo in filter(None, f.read().splitlines()):
                with open(os.path.join(raiz, archivo), 'rb') as g:
                    if conLiteralSospechoso(g.read().decode('utf-8', errors='replace')):
                        opciones.archivos.append(archivo)
    with open(opciones.compilaciones) as f:
        compilaciones = json.load(f)
    unidades, unidadUnificada = porArchivo(compilaciones)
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

        def consultar(unidad, estricta=True):
            """clang-query's output on `unidad`; None for one that does not parse, unless `estricta`."""
            proceso = subprocess.run(
                [opciones.clang_query, '-p', carpeta, '-f', opciones.consulta, '--extra-arg=-w', unidad],
                capture_output=True, text=True, errors='replace')
            if not estricta and 'error:' in proceso.stdout + proceso.stderr:
                return None
            if 'error:' in proceso.stdout + proceso.stderr and not NOTA.search(proceso.stdout):
                errores = [l for l in (proceso.stdout + proceso.stderr).splitlines() if 'error:' in l]
                raise RuntimeError('%s no se analiza:\n%s' % (unidad, '\n'.join(errores[:10])))
            return proceso.stdout

        def lote(u, fuentes):
            """A batch that includes `fuentes` in their order, parsed with unit `u`'s command."""
            ruta = os.path.join(carpeta, 'lote_%d.cpp' % len(unidades))
            with open(ruta, 'w') as f:
                f.writelines('#include "%s"\n' % c for c in fuentes)
            unidades.append(conArchivo(u, ruta))
            return ruta

        # Each parse: a file, or a batch of one target's units, with the parses of each unit's files to
        # fall back on; the batches of most units first, the longest parses.
        porParsear = sorted({unidadDe(a) for a in opciones.archivos})
        orden = {id(u): i for i, u in enumerate(compilaciones)}
        porObjetivo = {}
        for ruta in porParsear:
            if ruta in unidadUnificada:
                u, contenidas = unidadUnificada[ruta]
                porObjetivo.setdefault(objetivo(u), {}).setdefault(id(u), (u, contenidas, set()))[2].add(ruta)
        tareas = [(r, []) for r in porParsear if r not in unidadUnificada]
        for porUnidad in porObjetivo.values():
            juntas = [(u, [c for c in contenidas if os.path.realpath(c) in rutas])
                      for u, contenidas, rutas in sorted(porUnidad.values(), key=lambda x: orden[id(x[0])])]
            partes = [lote(u, fuentes) if len(fuentes) > 1 else os.path.realpath(fuentes[0]) for u, fuentes in juntas]
            if len(partes) == 1:
                tareas.append((partes[0], []))
            else:
                tareas.append((lote(juntas[0][0], [c for _, fuentes in juntas for c in fuentes]), partes))
        tareas.sort(key=lambda tarea: -len(tarea[1]))

        def hacer(tarea):
            unidad, partes = tarea
            salida = consultar(unidad, estricta=not partes)
            return salida if salida is not None else ''.join(map(consultar, partes))

        with open(os.path.join(carpeta, 'compile_commands.json'), 'w') as f:
            json.dump(unidades, f)

        literales = set(filter(None, opciones.literales.split(',')))
        textos = {}

        def hallada(ruta, linea, columna, regla):
            """The hits of a node bound: the node itself, or for a literal each piece whose words hold code."""
            if regla not in literales:
                return [(linea, regla)]
            if ruta not in textos:
                with open(ruta, 'rb') as f:
                    textos[ruta] = f.read().decode('utf-8', errors='replace')
            texto = textos[ruta]
            inicio = 0
            for _ in range(linea - 1):
                inicio = texto.index('\n', inicio) + 1
            # clang's column counts bytes.
            inicio += len(texto[inicio:].encode('utf-8')[:columna - 1].decode('utf-8', errors='ignore'))
            r = []
            for lineaPieza, palabras in piezas(texto, inicio):
                codigo = palabrasConCodigo(palabras)
                if codigo:
                    # (without the marks that would split or join the check's list)
                    mostradas = re.sub(r'[;\\\[\]]', ' ', palabras).strip()
                    r.append((lineaPieza, '%s: «%s» en "%s"' % (regla, codigo, mostradas)))
            return r

        halladas = set()
        with concurrent.futures.ThreadPoolExecutor(max(1, opciones.procesos)) as grupo:
            for salida in grupo.map(hacer, tareas):
                for ruta, linea, columna, regla in NOTA.findall(salida):
                    ruta = os.path.realpath(ruta)
                    if ruta.startswith(raiz + os.sep):
                        for l, r in hallada(ruta, int(linea), int(columna), regla):
                            halladas.add((os.path.relpath(ruta, raiz), l, r))
    for ruta, linea, regla in sorted(halladas):
        print('%s:%d: %s' % (ruta, linea, regla))


if __name__ == '__main__':
    try:
        main()
    except RuntimeError as e:
        sys.exit('reglasLlamadas: %s' % e)
