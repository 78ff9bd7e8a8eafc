# hx_form_libraries(SOURCE_ROOT <dir> OUTPUT_DIR <dir> OUTPUTS_VAR <var>)
#
# Compiles the authored report forms below SOURCE_ROOT into form libraries in
# OUTPUT_DIR with formlib_compile:
#   <SOURCE_ROOT>/<PREFIX>/nnnn.frm        -> PREFIX.ENG and PREFIXINDX.ENG
#   <SOURCE_ROOT>/<PREFIX>/<LAN>/nnnn.frm  -> PREFIX.LAN and PREFIXINDX.LAN
# A folder without .frm files makes no library. New sources and folders are
# picked up at the next build. The files made are appended to OUTPUTS_VAR.
function(hx_form_libraries)
  cmake_parse_arguments(ARG "" "SOURCE_ROOT;OUTPUT_DIR;OUTPUTS_VAR" "" ${ARGN})
  set(outputs "")
  file(GLOB prefix_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${ARG_SOURCE_ROOT}/*")
  foreach(prefix_dir IN LISTS prefix_dirs)
    if(NOT IS_DIRECTORY "${prefix_dir}")
      continue()
    endif()
    get_filename_component(prefix "${prefix_dir}" NAME)
    set(libraries "${prefix_dir};ENG")
    file(GLOB language_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${prefix_dir}/*")
    foreach(language_dir IN LISTS language_dirs)
      get_filename_component(language "${language_dir}" NAME)
      if(IS_DIRECTORY "${language_dir}" AND language MATCHES "^[A-Z][A-Z][A-Z]$")
        list(APPEND libraries "${language_dir};${language}")
      endif()
    endforeach()
    list(LENGTH libraries n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET libraries ${i} source_dir)
      list(GET libraries ${j} language)
      file(GLOB sources CONFIGURE_DEPENDS "${source_dir}/*.frm")
      if(NOT sources)
        continue()
      endif()
      set(library "${ARG_OUTPUT_DIR}/${prefix}.${language}")
      set(index "${ARG_OUTPUT_DIR}/${prefix}INDX.${language}")
      add_custom_command(
        OUTPUT ${library} ${index}
        COMMAND $<TARGET_FILE:formlib_compile> ${source_dir} ${ARG_OUTPUT_DIR} ${prefix} ${language}
        DEPENDS ${sources} formlib_compile
        COMMENT "Form library ${prefix}.${language}")
      list(APPEND outputs ${library} ${index})
    endforeach()
  endforeach()
  set(${ARG_OUTPUTS_VAR} ${${ARG_OUTPUTS_VAR}} ${outputs} PARENT_SCOPE)
endfunction()
