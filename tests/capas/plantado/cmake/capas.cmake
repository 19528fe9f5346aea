# A tree with one include against its levels (bajo includes alto), which the check must refuse.
set(CAPAS_RAICES src)
set(CAPAS
  src/bajo 0
  src/alto 1
)
