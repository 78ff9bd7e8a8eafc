# Writes the program folder's manifest: one line per data file of the folder,
#   SIZE SHA256 PATH
# (the size in bytes, the SHA-256 in lower-case hexadecimal, the path relative
# to the program folder), after a comment line. A design run checks every data
# file it reads against it, so that a damaged or changed file stops the run.
# Usage: cmake -DFOLDER=<program folder> -DLIST=<program_files.inc> -DOUT=<manifest> -P manifest.cmake
file(STRINGS ${LIST} entries)
set(text "# hxmech program folder manifest: size in bytes, SHA-256, path\n")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\"(.*)\",$" "\\1" relative "${entry}")
  file(SIZE ${FOLDER}/${relative} size)
  file(SHA256 ${FOLDER}/${relative} digest)
  string(APPEND text "${size} ${digest} ${relative}\n")
endforeach()
file(WRITE ${OUT}.part "${text}")
file(RENAME ${OUT}.part ${OUT})
