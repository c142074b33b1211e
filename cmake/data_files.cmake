# The program's names of the shipped data files, made from data/FILES, the
# one list of them: common/data_files.h under the build's generated folder.
# KESTRAVA_SHIPPED_FILES holds the files' paths for the install rules.
set(list_file ${CMAKE_SOURCE_DIR}/data/FILES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
file(STRINGS ${list_file} lines)
set(KESTRAVA_SHIPPED_FILES "")
set(KESTRAVA_DATA_FILE_NAMES "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^(link|copy) +([^ ]+) +(k[A-Za-z0-9]+)$")
    message(FATAL_ERROR "${list_file}: \"${line}\" is not \"link|copy NAME kConstant\"")
  endif()
  list(APPEND KESTRAVA_SHIPPED_FILES ${CMAKE_SOURCE_DIR}/data/${CMAKE_MATCH_2})
  string(APPEND KESTRAVA_DATA_FILE_NAMES
         "inline constexpr const char* ${CMAKE_MATCH_3} = \"${CMAKE_MATCH_2}\";\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/data_files.h.in
               ${CMAKE_BINARY_DIR}/generated/common/data_files.h @ONLY)
