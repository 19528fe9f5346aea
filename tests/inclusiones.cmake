# The quoted includes of a file of the tree, found as the compiler finds them: the including file's
# folder, then the include roots given. Shared by the include checks (comprobarCapas, comprobarAlcance);
# paths are relative to RAIZ.

# The lines of `archivo` that include a file by a quoted name.
function(lineasInclude archivo resultado)
  file(STRINGS "${RAIZ}/${archivo}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  set(${resultado} "${lineas}" PARENT_SCOPE)
endfunction()

# The name an include line gives, as written between its quotes.
function(nombreIncluido linea resultado)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" incluido "${linea}")
  set(${resultado} "${incluido}" PARENT_SCOPE)
endfunction()

# The file of the tree that `archivo` includes by the name `incluido`, looked for in the file's folder
# and then in `raices`; "" when it is no file of the tree (the compiler finds it elsewhere or says so).
function(destinoInclude archivo incluido raices resultado)
  get_filename_component(directorio "${archivo}" DIRECTORY)
  set(destino "")
  foreach(base IN ITEMS "${directorio}" ${raices})
    if(EXISTS "${RAIZ}/${base}/${incluido}" AND NOT IS_DIRECTORY "${RAIZ}/${base}/${incluido}")
      cmake_path(SET destino NORMALIZE "${base}/${incluido}")
      break()
    endif()
  endforeach()
  set(${resultado} "${destino}" PARENT_SCOPE)
endfunction()
