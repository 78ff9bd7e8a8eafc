# Registers a GoogleTest program with CTest. By default each CTest test runs
# one suite in one process (--gtest_filter=<suite>.*), named
# <target>.<suite>, so CTest can spread the suites over the cores and a
# failing case keeps its name in the output ("[  FAILED  ] Suite.Case"),
# which CTest shows for a failed test.
#
# With SHARDS given (more than 0), a whole run of CTest runs the program in
# that many processes instead, <target>.shard-<i>-of-<n>, each taking every
# n-th case of the program (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX): a sanitizer build's start-up is paid n times, not once
# a suite. CTest cannot hand a name selection down to a shard, so a run that
# selects tests (-R, -E, -L, -LE, -I or their long forms on the ctest command
# line) registers the program one suite a test as above:
# `ctest --preset asan -R Cone` runs the suites whose names match, as it
# always did. HX_TEST_PER_SUITE=1 (one suite a test) or 0 (shards) in CTest's
# environment chooses either way whatever the command line. With LABEL given, the
# shards and the suites carry that label.
#
# The suites are listed after every link of the program (--gtest_list_tests)
# into <target>_suites.cmake, which CTest includes.
set(HX_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_list.cmake)

function(hx_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;LABEL" "")
  if(NOT arg_SHARDS)
    set(arg_SHARDS 0)
  endif()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DTEST_TARGET=${target} -DTEST_EXECUTABLE=$<TARGET_FILE:${target}>
            -DTEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -DTEST_LIST_FILE=${list_file}
            -DTEST_SHARDS=${arg_SHARDS} -DTEST_LABEL=${arg_LABEL}
            -P ${HX_GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${list_file}
    VERBATIM)
  # A change of the listing script lists the tests again (by a new link).
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${HX_GTEST_SUITES_SCRIPT})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS \"${list_file}\")\n"
       "  include(\"${list_file}\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
