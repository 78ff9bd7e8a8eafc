# Writes TEST_LIST_FILE: one CTest test per GoogleTest suite of
# TEST_EXECUTABLE, named TEST_TARGET.<suite>, running the suite's cases in one
# process. Fails the build when the program cannot list its tests.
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

set(content "# Generated from ${TEST_EXECUTABLE} --gtest_list_tests: ${count} suites.\n")
foreach(suite IN LISTS suites)
  string(APPEND content
         "add_test([=[${TEST_TARGET}.${suite}]=] \"${TEST_EXECUTABLE}\" [=[--gtest_filter=${suite}.*]=])\n"
         "set_tests_properties([=[${TEST_TARGET}.${suite}]=] PROPERTIES "
         "WORKING_DIRECTORY \"${TEST_WORKING_DIR}\")\n")
endforeach()
file(WRITE ${TEST_LIST_FILE} "${content}")
