# Installs the build into a fresh prefix and builds the small C host of
# host.c against the installed tree twice, the way a host's own build finds
# the engine: once through the CMake package (find_package(hxmech)), once
# through pkg-config (hxmech.pc). Each host then runs a sample job with the
# installed program folder and must report the run ended (status 0), with
# the library's version the one its header names; the same job with
# fail-on level 1 (a warning or worse) must return status 4, since the
# sample gives warnings.
#
# BUILD_DIR: the build tree; PREFIX: an empty folder to install into;
# KIT_DIR: this folder; JOB: a sample job; CC: the C compiler; FLAGS: the
# compile and link flags a sanitizer build's programs need (or empty);
# LIBDIR, DATADIR: the install folders.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}/usr
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
set(root ${PREFIX}/usr)
foreach(f bin/hxmech bin/hxmech-print bin/matprop include/hxmech/hxmech.h include/hxmech/host.h
          include/hxmech/version.h ${LIBDIR}/pkgconfig/hxmech.pc
          ${LIBDIR}/cmake/hxmech/hxmechConfig.cmake)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB sonames ${root}/${LIBDIR}/libhxmech.so.[0-9]*)
if(NOT sonames)
  message(FATAL_ERROR "no versioned libhxmech.so.N installed")
endif()

# With the CMake package.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${KIT_DIR} -B ${PREFIX}/cmake-host
                        -DCMAKE_PREFIX_PATH=${root} -DCMAKE_C_COMPILER=${CC}
                        "-DCMAKE_C_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host's CMake configuration failed:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${PREFIX}/cmake-host RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host's CMake build failed:\n${out}${err}")
endif()

# With pkg-config, from the installed hxmech.pc alone.
set(ENV{PKG_CONFIG_PATH} ${root}/${LIBDIR}/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs hxmech OUTPUT_VARIABLE pc
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not find hxmech in ${root}/${LIBDIR}/pkgconfig")
endif()
execute_process(COMMAND pkg-config --variable=libdir hxmech OUTPUT_VARIABLE libdir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND pkg-config --variable=programdir hxmech OUTPUT_VARIABLE programdir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(pc_args UNIX_COMMAND "${pc}")
separate_arguments(flag_args UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${CC} ${flag_args} ${KIT_DIR}/host.c -o ${PREFIX}/pc-host ${pc_args}
                        -Wl,-rpath,${libdir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the host's build with pkg-config failed (${pc}):\n${out}${err}")
endif()
if(NOT IS_DIRECTORY ${programdir}/DAT/PDA)
  message(FATAL_ERROR "pkg-config's programdir is no program folder: ${programdir}")
endif()

# Each host runs the job: ended (0), and with fail-on 1 the warnings fail it (4).
get_filename_component(job_name ${JOB} NAME)
foreach(host cmake-host/host pc-host)
  foreach(case "0;0" "1;4")
    list(GET case 0 fail_on)
    list(GET case 1 expected)
    set(run ${PREFIX}/run-${fail_on})
    file(REMOVE_RECURSE ${run})
    file(MAKE_DIRECTORY ${run})
    file(COPY ${JOB} DESTINATION ${run})
    execute_process(COMMAND ${PREFIX}/${host} ${programdir} ${run}/${job_name}
                            ${run}/job.results ${fail_on}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc STREQUAL expected OR NOT out MATCHES "version [0-9]+\\.[0-9]+\\.[0-9]+\nstatus ${expected} errors 0 warnings [1-9]")
      message(FATAL_ERROR "${host} ${fail_on}: exit ${rc} (expected ${expected}):\n${out}${err}")
    endif()
    if(NOT EXISTS ${run}/job.results)
      message(FATAL_ERROR "${host}: no results file written")
    endif()
    message(STATUS "${host} fail-on ${fail_on}: ${out}")
  endforeach()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
