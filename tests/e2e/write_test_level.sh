#!/usr/bin/env bash
# Writes a small test level: a walled room from cell (8, 8) to (16, 12) with
# the entrance at (10, 10) and the exit at (12, 10). Walking straight ahead
# from the entrance (heading 12.5 degrees) reaches the exit in nine passes.
# Usage: write_test_level.sh FILE [COLOUR]
set -euo pipefail
file=$1
colour=${2:-4210752}
awk -v colour="$colour" 'BEGIN {
  ORS = "\r\n"
  for (x = 0; x <= 200; x++) {
    for (y = 0; y <= 200; y++) {
      inside = (x >= 8 && x <= 16 && y >= 8 && y <= 12)
      edge = inside && (x == 8 || x == 16 || y == 8 || y == 12)
      if (edge) print 50; else print -1
    }
  }
  print 10; print 10; print 12; print 10; print colour
}' > "$file"
