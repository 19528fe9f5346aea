# A tree whose lower folders include upper ones in every form a directive takes, two folders of one
# level that include each other, and a header no unit reads: the check must name each.
set(CAPAS
  src/bajo      0
  src/alto      1
  src/izquierda 2
  src/derecha   2
)
