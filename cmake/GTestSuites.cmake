# Registers a GoogleTest program with CTest one suite a test: each CTest test
# runs one process with --gtest_filter=<suite>.*, so a run starts as many
# processes as the program has suites (not one per case), and CTest can still
# spread the suites over the cores. A failing case keeps its name in the
# output ("[  FAILED  ] Suite.Case"), which CTest shows for a failed test.
#
# The suites are listed after every link of the program (--gtest_list_tests)
# into <target>_suites.cmake, which CTest includes; the tests are named
# <target>.<suite>.
set(HX_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_list.cmake)

function(hx_add_gtest_suites target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DTEST_TARGET=${target} -DTEST_EXECUTABLE=$<TARGET_FILE:${target}>
            -DTEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -DTEST_LIST_FILE=${list_file}
            -P ${HX_GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${list_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS \"${list_file}\")\n"
       "  include(\"${list_file}\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
