# Writes OUTPUT, a C++ source that defines the character array NAME in the
# namespace NAMESPACE with the text of INPUT, so that a program carries the
# text of a data file built in. Run as: cmake -DINPUT=... -DOUTPUT=...
# -DNAME=... -DNAMESPACE=... -P EmbedText.cmake
file(READ "${INPUT}" text)
set(delimiter "hxtext")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT}: the text holds the raw-string delimiter )${delimiter}\"")
endif()
file(WRITE "${OUTPUT}.tmp"
     "// Generated from ${INPUT} by cmake/EmbedText.cmake; do not edit.\n"
     "namespace ${NAMESPACE} {\n"
     "extern const char ${NAME}[];\n"
     "const char ${NAME}[] = R\"${delimiter}(${text})${delimiter}\";\n"
     "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
