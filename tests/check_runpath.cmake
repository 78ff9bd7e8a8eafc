# Fails when a RUNPATH or RPATH entry of a program or library is empty or
# does not start with $ORIGIN: the loader reads an empty entry as the current
# folder and a relative one from the current folder, so a program started in
# a folder holding, say, a libc.so.6 would load that file.
#
# FILES: files to check; DIRS: folders whose ELF files (not below them) are
# checked as well. Every file checked is named in the output.
set(files ${FILES})
foreach(dir IN LISTS DIRS)
  file(GLOB entries LIST_DIRECTORIES false ${dir}/*)
  foreach(f IN LISTS entries)
    file(READ ${f} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      list(APPEND files ${f})
    endif()
  endforeach()
endforeach()
if(NOT files)
  message(FATAL_ERROR "no program or library to check")
endif()

set(faults "")
foreach(f IN LISTS files)
  execute_process(COMMAND readelf -d ${f} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf -d failed on ${f}")
  endif()
  string(REGEX MATCHALL "Library (runpath|rpath): \\[[^]\n]*\\]" paths "${out}")
  foreach(p IN LISTS paths)
    string(REGEX REPLACE "^Library (runpath|rpath): \\[(.*)\\]$" "\\2" value "${p}")
    # Every ':' separates two entries: a leading, trailing or doubled one
    # leaves an empty entry.
    string(REPLACE ":" ";|" entries "|${value}")
    foreach(e IN LISTS entries)
      string(SUBSTRING "${e}" 1 -1 e)
      if(NOT e MATCHES "^\\$(ORIGIN|{ORIGIN})(/|$)")
        list(APPEND faults "${f}: entry '${e}' of [${value}]")
      endif()
    endforeach()
  endforeach()
  message(STATUS "checked ${f}")
endforeach()
if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "search-path entries not relative to $ORIGIN:\n  ${faults}")
endif()
