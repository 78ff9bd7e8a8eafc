# Writes TEST_LIST_FILE: one CTest test per GoogleTest suite of
# TEST_EXECUTABLE, named TEST_TARGET.<suite>, running the suite's cases in one
# process, or TEST_SHARDS tests that each run a shard of the cases (see
# GTestSuites.cmake); the tests carry the label TEST_LABEL when it is given.
# Fails the build when the program cannot list its tests.
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${TEST_WORKING_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()

# A suite line starts in the first column and ends with '.', before an
# optional "  # TypeParam = ..." comment; case lines are indented. The
# listing is matched as one text: its lines may hold brackets, which a CMake
# list would not split.
string(REGEX MATCHALL "\n[^ \n#][^ \n]*\\." found "\n${listing}")
set(suites "")
foreach(line IN LISTS found)
  string(REGEX REPLACE "^\n(.*)\\.$" "\\1" suite "${line}")
  # Disabled suites run no case; they are not registered.
  if(NOT suite MATCHES "(^|/)DISABLED_")
    list(APPEND suites "${suite}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)
list(LENGTH suites count)
if(count EQUAL 0)
  string(SUBSTRING "${listing}" 0 400 head)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite:\n${head}")
endif()

# The program one suite a test; with TEST_SHARDS above 0, in that many
# shards unless the ctest run selects tests by name or label: see
# GTestSuites.cmake. HX_TEST_PER_SUITE=1 or 0 in CTest's environment chooses
# either way whatever the command line. The choice is made when CTest reads
# this file.
if(NOT TEST_SHARDS)
  set(TEST_SHARDS 0)
endif()
set(labels "")
if(TEST_LABEL)
  set(labels " LABELS [=[${TEST_LABEL}]=]")
endif()
set(per_suite "")
foreach(suite IN LISTS suites)
  string(APPEND per_suite
         "  add_test([=[${TEST_TARGET}.${suite}]=] \"${TEST_EXECUTABLE}\" [=[--gtest_filter=${suite}.*]=])\n"
         "  set_tests_properties([=[${TEST_TARGET}.${suite}]=] PROPERTIES "
         "WORKING_DIRECTORY \"${TEST_WORKING_DIR}\"${labels})\n")
endforeach()

set(content "# Generated from ${TEST_EXECUTABLE} --gtest_list_tests: ${count} suites.\n")
if(TEST_SHARDS GREATER 0)
  set(shards "")
  math(EXPR last "${TEST_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${TEST_TARGET}.shard-${number}-of-${TEST_SHARDS}")
    string(APPEND shards
           "  add_test([=[${name}]=] \"${TEST_EXECUTABLE}\")\n"
           "  set_tests_properties([=[${name}]=] PROPERTIES "
           "WORKING_DIRECTORY \"${TEST_WORKING_DIR}\" ENVIRONMENT "
           "[=[GTEST_TOTAL_SHARDS=${TEST_SHARDS};GTEST_SHARD_INDEX=${index}]=]${labels})\n")
  endforeach()
  string(APPEND content
         "set(hx_per_suite \"\$ENV{HX_TEST_PER_SUITE}\")\n"
         "if(hx_per_suite STREQUAL \"\" AND EXISTS /proc/self/cmdline)\n"
         "  file(STRINGS /proc/self/cmdline hx_ctest_arguments)\n"
         "  foreach(hx_argument IN LISTS hx_ctest_arguments)\n"
         "    if(hx_argument MATCHES \"^(-R|-E|-L|-LE|-I|--tests-regex|--exclude-regex|"
         "--label-regex|--label-exclude|--tests-information|--tests-from-file|"
         "--exclude-from-file)(=.*)?\$\")\n"
         "      set(hx_per_suite 1)\n"
         "    endif()\n"
         "  endforeach()\n"
         "endif()\n"
         "if(hx_per_suite)\n${per_suite}else()\n${shards}endif()\n")
else()
  string(APPEND content "${per_suite}")
endif()
file(WRITE ${TEST_LIST_FILE} "${content}")
