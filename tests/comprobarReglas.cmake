# Each rule of the sources has one home: the code that writes it again elsewhere is found by its form.
# A rule is the folders it looks in, the files allowed to hold it (the home), and its form: a regular
# expression over a file's text (blanks and line ends alike, so a form split over lines is found),
# or, for a rule about calls, matchers of clang-query over the code as the compiler parses it
# (reglasLlamadas.py), run on the files that name one of the functions the rule is about.
#
#   cmake -DRAIZ=<folder holding src/ and apps/> [-DCOMPILACIONES=<compile_commands.json>
#         -DPYTHON=<python3> -DCLANG_QUERY=<clang-query>] -P comprobarReglas.cmake
#
# Prints every hit as "<file>:<line>: <rule> (<what to use>)" and fails when there is one. Without
# COMPILACIONES the rules about calls are not run, and the check says so. Every source kind of src/
# and apps/ is read (.h, .hpp, .inc, .cpp …). The planted tree tests/reglas/plantados holds every form
# each rule names, each marked with its rule (comprobarPlantado.cmake).

cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED RAIZ)
  message(FATAL_ERROR "comprobarReglas: falta -DRAIZ")
endif()

set(reglas "")
# regla(<name> <expression> <folders> <allowed files> <what to use instead>); folders and files are
# relative to RAIZ, several joined by ","; an empty expression leaves the rule to its matchers.
function(regla nombre expresion carpetas permitidos consejo)
  set(reglas ${reglas} ${nombre} PARENT_SCOPE)
  set(expresion_${nombre} "${expresion}" PARENT_SCOPE)
  string(REPLACE "," ";" carpetas "${carpetas}")
  set(carpetas_${nombre} "${carpetas}" PARENT_SCOPE)
  string(REPLACE "," ";" permitidos "${permitidos}")
  set(permitidos_${nombre} "${permitidos}" PARENT_SCOPE)
  set(consejo_${nombre} "${consejo}" PARENT_SCOPE)
endfunction()
# llamadas(<name> <names> <matchers>): the calls of a rule; a file is parsed when its text holds one of
# <names> (an expression), and each of <matchers> (clang-query, joined by "\n") binds its node to
# the rule's name.
set(reglasLlamadas "")
function(llamadas nombre nombres matchers)
  set(reglasLlamadas ${reglasLlamadas} ${nombre} PARENT_SCOPE)
  set(nombres_${nombre} "${nombres}" PARENT_SCOPE)
  set(matchers_${nombre} "${matchers}" PARENT_SCOPE)
endfunction()

# literales(<name> <names> <matcher>): a rule about the words of text literals: the matcher, run on
# the code as written (implicit conversions left out), binds the literals, and reglasLlamadas.py
# reports those whose words hold code.
set(reglasLiterales "")
function(literales nombre nombres matcher)
  set(reglasLiterales ${reglasLiterales} ${nombre} PARENT_SCOPE)
  set(reglasLlamadas ${reglasLlamadas} ${nombre} PARENT_SCOPE)
  set(nombres_${nombre} "${nombres}" PARENT_SCOPE)
  set(matchers_${nombre} "${matcher}" PARENT_SCOPE)
endfunction()

# Blanks, line ends included.
set(b "[ \t\r\n]*")

# A text cut to a fixed length by hand: substr(0, n) with n a number of two figures or more, a k…
# constant or a constant variable; a text's resize or erase to a constant length.
regla(recorteMensaje "\\.substr${b}\\(${b}0${b},${b}([0-9][0-9]+|k[A-Z][A-Za-z0-9]*)${b}\\)" "src,apps"
      "src/comun/recorte.cpp,src/comun/codificacion.cpp"
      "comun::recortado, comun::primerosCaracteres o comun::inicioQueCabe")
set(constante "ignoringParenImpCasts(declRefExpr(to(varDecl(anyOf(isConstexpr(), hasType(isConstQualified())), hasInitializer(ignoringParenImpCasts(integerLiteral()))))))")
set(deTexto "ofClass(matchesName(\"^::std::(__cxx11::)?basic_string(_view)?$\"))")
set(identificador "[A-Za-z_][A-Za-z0-9_]*")
llamadas(recorteMensaje "substr${b}\\(${b}0${b},${b}${identificador}${b}\\)|(resize|erase)${b}\\(${b}[A-Za-z0-9_]+${b}\\)"
  "cxxMemberCallExpr(callee(cxxMethodDecl(hasName(\"substr\"), ${deTexto})), hasArgument(0, ignoringParenImpCasts(integerLiteral(equals(0)))), hasArgument(1, ${constante}))
cxxMemberCallExpr(callee(cxxMethodDecl(hasAnyName(\"resize\", \"erase\"), ${deTexto})), anyOf(argumentCountIs(1), hasArgument(1, cxxDefaultArgExpr())), hasArgument(0, anyOf(${constante}, ignoringParenImpCasts(integerLiteral()))))")
# A UTF-8 byte told a continuation or a lead byte by its high bits.
set(c0 "0[xX][cC]0[uUlL]*")
regla(bytesUtf8 "(&|>=|<=|==|!=|<|>)${b}${c0}([^0-9A-Za-z_]|$)|(^|[^0-9A-Za-z_])${c0}${b}(&|>=|<=|==|!=|<|>)"
      "src,apps" "src/comun/codificacion.h"
      "comun::esContinuacionUtf8, bytesAnunciadosUtf8, caracterUtf8En")
# A code point written out as UTF-8 bytes.
regla(codificadorUtf8 "0[xX]80[uUlL]*${b}[|]([^|]|$)|[|]${b}0[xX]80[uUlL]*([^0-9A-Za-z_]|$)" "src,apps"
      "src/comun/codificacion.cpp" "comun::anadirUtf8")
# The characters a file name cannot hold, listed again.
regla(nombreArchivo [=[[*][?]|<>[|]]=] "src,apps" "src/comun/archivos.cpp" "comun::nombreSeguro")
# A number a person types into a page or a widget, read past the one check of the pages.
regla(numeroTecleado "" "src/paneles,src/miWx,src/sustitutoMiWx" "src/paneles/entradaNumerica.cpp"
      "paneles::leerEntrada o comprobacionEntrada")
set(flotante "hasType(qualType(anyOf(asString(\"double\"), asString(\"float\"), asString(\"long double\"))))")
llamadas(numeroTecleado "leerNumero|sto[dfl]|strto|atof|from_chars|ToC?Double|scanf|>>${b}[A-Za-z_(]"
  "callExpr(callee(functionDecl(hasAnyName(\"leerNumeroUsuario\", \"leerNumeroFinito\", \"::std::stod\", \"::std::stof\", \"::std::stold\", \"strtod\", \"strtof\", \"strtold\", \"atof\", \"sscanf\"))))
callExpr(callee(functionDecl(hasName(\"::std::from_chars\"))), hasArgument(2, ${flotante}))
cxxMemberCallExpr(callee(cxxMethodDecl(hasAnyName(\"ToDouble\", \"ToCDouble\"))))
cxxOperatorCallExpr(hasOverloadedOperatorName(\">>\"), hasArgument(1, ${flotante}))")
# The balcony flag or length of a bridge set past the bridge's own rule.
regla(balcon "(\\.|->)${b}(esBalcon|longitudBalcon)${b}[-+*/]?=([^=]|$)" "src,apps" "src/modeloComplemento/elementos.cpp"
      "externos::PuenteTermico::asignarBalcon o devolverBalcon")

# "A number that is no boolean" written out by hand instead of asked of the value.
set(o "[A-Za-z0-9_.>()-]*")
regla(enteroOFlotante "esEntero\\(\\)${b}\\|\\|${b}${o}esFlotante\\(\\)|esFlotante\\(\\)${b}\\|\\|${b}${o}esEntero\\(\\)|esEntero\\(\\)${b}&&${b}!${o}esFlotante\\(\\)|esFlotante\\(\\)${b}&&${b}!${o}esEntero\\(\\)|esNumero\\(\\)${b}&&${b}!${o}esBooleano\\(\\)"
      "src,apps" "src/comun/Valor.h" "Valor::esEnteroOFlotante")

# The add-on's shared state, left by the start-up for the host's entry points, read anywhere else.
regla(estadoGlobal "" "src,apps"
      "src/complemento/estadoComun.h,src/complemento/estadoComun.cpp,src/arranqueProyecto/arranqueProyecto.h,src/arranqueProyecto/arranqueProyecto.cpp"
      "el proyecto pasado a quien lo necesita")
llamadas(estadoGlobal "(^|[^A-Za-z0-9_])vg([^A-Za-z0-9_]|$)" "declRefExpr(to(functionDecl(hasName(\"::complemento::vg\"))))")

# A host row read or written by a bare position (a literal index of a host value, of the interface
# model's row helpers, or of a file's own helper that takes an item of a row: item, dato, texto) in the
# code that exchanges host rows: the host simulator, the interface model's models and CAE sheets, the
# ISO 52016 adapters. The positions are named once, in the rows' layouts of src/tesk/filas, every file
# of which may hold them.
set(literal "ignoringParenImpCasts(anyOf(integerLiteral(), unaryOperator(hasOperatorName(\"-\"), hasUnaryOperand(integerLiteral()))))")
file(GLOB disposicionesFilas RELATIVE "${RAIZ}" "${RAIZ}/src/tesk/filas/*")
string(REPLACE ";" "," disposicionesFilas "${disposicionesFilas}")
regla(filaHostPorPosicion "" "src/tesk,src/librerias/interfazTesk_v23441/models,src/librerias/interfazTesk_v23441/caes,src/librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma"
      "${disposicionesFilas}" "los campos con nombre de su disposición en src/tesk/filas")
llamadas(filaHostPorPosicion "\\[${b}-?${b}[0-9]|(item|posicion|posicionNumero|delArray|datosConcretos|poner|celdaTesk|numeroTesk|numeroCelda)${b}\\(|(celdaArray|celdaBloque|numeroBloque|numero|lista|opcion|dato|texto)${b}\\(${b}-?${b}[0-9]|(numero|dato|texto)${b}\\([^,()]*,${b}-?${b}[0-9]"
  "cxxOperatorCallExpr(hasOverloadedOperatorName(\"[]\"), hasArgument(0, hasType(hasUnqualifiedDesugaredType(recordType(hasDeclaration(cxxRecordDecl(hasName(\"::comun::Valor\"))))))), hasArgument(1, ${literal}))
callExpr(callee(functionDecl(hasAnyName(\"::interfazTesk::intercambio::item\", \"::interfazTesk::intercambio::posicion\", \"::interfazTesk::intercambio::posicionNumero\", \"::interfazTesk::intercambio::delArray\", \"::interfazTesk::intercambio::datosConcretos\", \"::interfazTesk::intercambio::poner\", \"::interfazTesk::celdaTesk\", \"::interfazTesk::numeroTesk\"))), hasArgument(1, ${literal}))
cxxMemberCallExpr(callee(cxxMethodDecl(hasAnyName(\"::interfazTesk::EquipoGeneracion::celdaArray\", \"::interfazTesk::EquipoGeneracion::celdaBloque\", \"::interfazTesk::EquipoGeneracion::numeroBloque\", \"::interfazTesk::DepositoAcumulacion::numeroTesk\", \"::interfazTesk::LectorArrayHost::item\", \"::interfazTesk::LectorArrayHost::numero\", \"::interfazTesk::LectorArrayHost::lista\", \"::interfazTesk::LectorArrayHost::opcion\"))), hasArgument(0, ${literal}))
cxxMemberCallExpr(callee(cxxMethodDecl(hasAnyName(\"::interfazTesk::LectorArrayHost::numero\", \"::interfazTesk::EquipoGeneracion::numeroCelda\"))), hasArgument(1, ${literal}))
callExpr(callee(functionDecl(hasAnyName(\"item\", \"dato\", \"texto\"))), hasAnyArgument(${literal}))")

# A value shown by its repr or its type name ("u'abc'", "NoneType"): code, not words; the person-facing
# way is comun::valorMostrado or comun::motivoNoNumero. Where a repr or a type name is the point:
#   src/comun/Valor.cpp: the repr itself (a list's is its items' reprs, a dictionary's its entries');
#   src/comun/recorte.cpp: reprRecortado, the repr cut;
#   src/comun/formatoPickle.cpp: the host's file format, whose text opcodes hold reprs;
#   src/comun/jsonValor.cpp: the readable JSON form, which writes a model-object reference and a key
#     that is no text by its repr;
#   apps/simuladorTesk/presentacion.cpp, catalogo.cpp, condensaciones.cpp: the simulator's listings,
#     which print a value in the host's own form;
#   src/modeloComplemento/candidatosEscenarios.cpp: windows grouped by a key of their values' reprs;
#   src/comun/comparacionEstricta.cpp, src/tesk/comparacionRegistros.cpp: the strict comparison and the
#     read-back's record comparison, where the kind of a value is the difference they report (1 against
#     1.0, a text against a byte text, in a value or in a dictionary key on the way to it);
#   and three functions of files that refuse too: a cache key of the shading method
#   (funcionFactorSombra's calculado), the key of a chosen name (NombresSeleccion::clave) and the
#   fingerprint of a host set's measures (ConjuntoMedidaMejora::huellaExportacion).
# (formatoPickle.cpp and jsonValor.cpp also word some refusals with reprs: the file is the home, so
# those stay unchecked.)
regla(reprEnMensaje "" "src,apps"
      "src/comun/Valor.cpp,src/comun/recorte.cpp,src/comun/formatoPickle.cpp,src/comun/jsonValor.cpp,apps/simuladorTesk/presentacion.cpp,apps/simuladorTesk/catalogo.cpp,apps/simuladorTesk/condensaciones.cpp,src/modeloComplemento/candidatosEscenarios.cpp,src/comun/comparacionEstricta.cpp,src/tesk/comparacionRegistros.cpp"
      "comun::valorMostrado o comun::motivoNoNumero, de comun/recorte.h")
set(deRepr "hasAnyName(\"::comun::Valor::repr\", \"::comun::reprRecortado\", \"::comun::nombreTipo\")")
set(claves "unless(hasAncestor(functionDecl(hasAnyName(\"::tesk::Calculos::funcionFactorSombra::(anonymous namespace)::calculado\", \"::interfazTesk::entradasMedidas::NombresSeleccion::clave\", \"::interfazTesk::ConjuntoMedidaMejora::huellaExportacion\"))))")
# (A file is parsed when it calls a repr as a member, takes the address of one or names the two others:
# the model objects' own repr, called bare inside their members, spares the parse of their files.)
llamadas(reprEnMensaje "(\\.|->)${b}repr${b}\\(|&${b}([A-Za-z_:]*::)?repr([^A-Za-z0-9_]|$)|reprRecortado|nombreTipo"
  "declRefExpr(to(functionDecl(${deRepr})), ${claves})
memberExpr(member(cxxMethodDecl(hasName(\"::comun::Valor::repr\"))), ${claves})")

# The words of a refusal: a text literal handed to a throw (or to the thrown object's construction),
# to the construction of an add-on error (comun::ErrorComplemento or a class derived from it) or to
# the helpers that word refusals, as their argument or a piece of it (joined by +, chosen by ?:, listed
# among a template's data, passed through a translation), holds no code: no identifier with an
# internal capital, no "_<digits>" id, no "u'", no scope and no type name (reglasLlamadas.py,
# palabrasConCodigo, with the domain words allowed). The literals are found on the code as written
# (literales), each piece of one split over lines read on its own line. A literal key of a model field, the second
# argument of lineaRechazoCampo (its label in words is what the line shows), is no text of the refusal;
# such a call is read no further, its reason being a translated text checked as one.
regla(codigoEnRechazo "" "src,apps" "" "palabras de la ventana: el nombre del objeto, la etiqueta del campo, el valor con comun::valorMostrado")
set(rechazo "anyOf(cxxThrowExpr(), cxxConstructExpr(hasParent(cxxThrowExpr())), cxxConstructExpr(hasDeclaration(cxxConstructorDecl(ofClass(isSameOrDerivedFrom(\"::comun::ErrorComplemento\"))))), callExpr(callee(functionDecl(hasAnyName(\"::comun::traducido\", \"::comun::traducidoCon\", \"::comun::conDatos\", \"::modelosBase::lineaRechazo\", \"::paneles::lineaRechazo\")))), callExpr(callee(functionDecl(hasName(\"::interfazTesk::lineaRechazoCampo\"))), unless(hasArgument(1, ignoringParenImpCasts(anyOf(stringLiteral(), cxxConstructExpr(hasArgument(0, ignoringParenImpCasts(stringLiteral())))))))))")
set(pieza "anyOf(cxxOperatorCallExpr(hasOverloadedOperatorName(\"+\")), conditionalOperator(), parenExpr(), initListExpr(), cxxStdInitializerListExpr(), cxxFunctionalCastExpr(), cxxConstructExpr(hasDeclaration(cxxConstructorDecl(ofClass(hasAnyName(\"::std::basic_string\", \"::std::basic_string_view\"))))), callExpr(callee(functionDecl(hasAnyName(\"::complemento::_C\", \"::comun::_N\")))))")
# Up to twelve pieces deep (a long concatenation nests one level a piece).
set(enRechazo "${rechazo}")
foreach(i RANGE 11)
  set(enRechazo "anyOf(${rechazo}, allOf(${pieza}, hasParent(${enRechazo})))")
endforeach()
# (reglasLlamadas.py's DERIVADOS: the errors whose name does not start with "Error".)
literales(codigoEnRechazo "throw|(Error[A-Za-z]*|DatosNoValidos|FuenteAusente|BorradoInformeCertificacion|EntradaRechazada)[ \t\r\n]*[({]|traducid|conDatos|lineaRechazo"
  "stringLiteral(hasParent(${enRechazo}))")

# The line of `texto` that byte `posicion` lies in.
function(lineaDe texto posicion resultado)
  string(SUBSTRING "${texto}" 0 ${posicion} antes)
  string(REGEX REPLACE "[^\n]" "" saltos "${antes}")
  string(LENGTH "${saltos}" n)
  math(EXPR n "${n} + 1")
  set(${resultado} ${n} PARENT_SCOPE)
endfunction()

# Whether rule `nombre` looks at `fuente`.
function(miraEn nombre fuente resultado)
  set(${resultado} FALSE PARENT_SCOPE)
  if(fuente IN_LIST permitidos_${nombre})
    return()
  endif()
  foreach(carpeta IN LISTS carpetas_${nombre})
    string(FIND "${fuente}" "${carpeta}/" inicio)
    if(inicio EQUAL 0)
      set(${resultado} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(hallazgos "")
file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/src/*" "${RAIZ}/apps/*")
list(FILTER fuentes INCLUDE REGEX "\\.(h|hh|hpp|hxx|inc|inl|ipp|tcc|c|cc|cpp|cxx)$")
list(SORT fuentes)
set(porParsear "")
set(porLiterales "")
foreach(fuente IN LISTS fuentes)
  file(READ "${RAIZ}/${fuente}" contenido)
  foreach(nombre IN LISTS reglas)
    miraEn(${nombre} "${fuente}" mira)
    if(NOT mira)
      continue()
    endif()
    if(nombre IN_LIST reglasLiterales AND contenido MATCHES "${nombres_${nombre}}")
      list(APPEND porLiterales "${fuente}")
    elseif(nombre IN_LIST reglasLlamadas AND contenido MATCHES "${nombres_${nombre}}")
      list(APPEND porParsear "${fuente}")
    endif()
    if("${expresion_${nombre}}" STREQUAL "" OR NOT contenido MATCHES "${expresion_${nombre}}")
      continue()
    endif()
    # Each hit with its line: the text after a hit is searched again.
    set(resto "${contenido}")
    set(lineasAntes 0)
    while(resto MATCHES "${expresion_${nombre}}")
      string(FIND "${resto}" "${CMAKE_MATCH_0}" posicion)
      lineaDe("${resto}" ${posicion} linea)
      math(EXPR lineaArchivo "${lineasAntes} + ${linea}")
      string(APPEND hallazgos "${fuente}:${lineaArchivo}: ${nombre} (${consejo_${nombre}})\n")
      # On from the end of the hit's line.
      string(SUBSTRING "${resto}" ${posicion} -1 resto)
      string(FIND "${resto}" "\n" finLinea)
      if(finLinea EQUAL -1)
        break()
      endif()
      math(EXPR finLinea "${finLinea} + 1")
      string(SUBSTRING "${resto}" ${finLinea} -1 resto)
      set(lineasAntes ${lineaArchivo})
    endwhile()
  endforeach()
endforeach()

# The rules about calls, on the code as the compiler parses it.
if(DEFINED COMPILACIONES AND DEFINED PYTHON AND DEFINED CLANG_QUERY)
  list(REMOVE_DUPLICATES porParsear)
  list(REMOVE_DUPLICATES porLiterales)
  list(REMOVE_ITEM porLiterales ${porParsear})
  message(STATUS "comprobarReglas: las llamadas de ${porParsear}")
  if(porParsear OR porLiterales)
    set(consulta "set output diag\nset bind-root false\n")
    string(MD5 huella "${RAIZ}")
    # The rules about literals last, on the code as written.
    set(ordenadas ${reglasLlamadas})
    list(REMOVE_ITEM ordenadas ${reglasLiterales})
    foreach(nombre IN LISTS ordenadas reglasLiterales)
      list(FIND reglasLiterales "${nombre}" primeraLiteral)
      if(primeraLiteral EQUAL 0)
        string(APPEND consulta "set traversal IgnoreUnlessSpelledInSource\n")
      endif()
      string(REPLACE "\n" ";" lista "${matchers_${nombre}}")
      foreach(matcher IN LISTS lista)
        string(APPEND consulta "match ${matcher}.bind(\"${nombre}\")\n")
      endforeach()
    endforeach()
    list(JOIN reglasLiterales "," literales)
    # The files only a rule about literals looks in: parsed when a literal of theirs may be one.
    set(archivoLiterales "${CMAKE_CURRENT_BINARY_DIR}/reglasLiterales-${huella}.txt")
    string(REPLACE ";" "\n" lista "${porLiterales}")
    file(WRITE "${archivoLiterales}" "${lista}\n")
    set(archivoConsulta "${CMAKE_CURRENT_BINARY_DIR}/reglasLlamadas-${huella}.query")
    file(WRITE "${archivoConsulta}" "${consulta}")
    execute_process(
      COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/reglasLlamadas.py" --compilaciones "${COMPILACIONES}"
        --raiz "${RAIZ}" --clang-query "${CLANG_QUERY}" --consulta "${archivoConsulta}"
        --literales "${literales}" --archivos-literales "${archivoLiterales}" ${porParsear}
      OUTPUT_VARIABLE llamadasHalladas ERROR_VARIABLE error RESULT_VARIABLE resultado)
    file(REMOVE "${archivoConsulta}" "${archivoLiterales}")
    if(NOT resultado EQUAL 0)
      message(FATAL_ERROR "comprobarReglas: ${error}")
    endif()
    string(REPLACE "\n" ";" llamadasHalladas "${llamadasHalladas}")
    foreach(hallada IN LISTS llamadasHalladas)
      if(hallada MATCHES "^([^:]+):([0-9]+): ([A-Za-z0-9]+)(: (.*))?$")
        set(nombre "${CMAKE_MATCH_3}")
        set(detalle "${CMAKE_MATCH_5}")
        if(detalle)
          set(detalle "${detalle}; ")
        endif()
        miraEn(${nombre} "${CMAKE_MATCH_1}" mira)
        if(mira)
          string(APPEND hallazgos "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}: ${nombre} (${detalle}${consejo_${nombre}})\n")
        endif()
      endif()
    endforeach()
  endif()
else()
  message(NOTICE "comprobarReglas: sin -DCOMPILACIONES, -DPYTHON y -DCLANG_QUERY, las reglas de llamadas (${reglasLlamadas}) no se comprueban")
endif()

if(NOT hallazgos STREQUAL "")
  message(NOTICE "${hallazgos}")
  message(FATAL_ERROR "Reglas escritas fuera de su sitio (lista arriba: use lo que dice cada línea)")
endif()
message(STATUS "Cada regla está sólo en su sitio")
