# Installs the build into a fresh prefix and loads every plug-in of the
# installed program folder's XEQ/ on its own (plugin_load): the plug-ins find
# the installed libraries through their search paths.
#
# BUILD_DIR: the build tree; PREFIX: an empty folder to install into;
# LOADER: the plugin_load program; DATADIR: the install data folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(GLOB plugins ${PREFIX}/${DATADIR}/hxmech/XEQ/*.so)
if(NOT plugins)
  message(FATAL_ERROR "no plug-in installed in ${PREFIX}/${DATADIR}/hxmech/XEQ")
endif()
execute_process(COMMAND ${LOADER} ${plugins} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed plug-ins not loaded on their own:\n${err}")
endif()
