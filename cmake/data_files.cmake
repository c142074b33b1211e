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
  if(NOT line MATCHES "^(link|copy|first) +([^ ]+) +(k[A-Za-z0-9]+FileName)$")
    message(FATAL_ERROR
            "${list_file}: \"${line}\" is not \"link|copy|first NAME kConstantFileName\"")
  endif()
  set(use ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(constant ${CMAKE_MATCH_3})
  list(APPEND KESTRAVA_SHIPPED_FILES ${CMAKE_SOURCE_DIR}/data/${name})
  string(APPEND KESTRAVA_DATA_FILE_NAMES "inline constexpr const char* ${constant} = \"${name}\";\n")
  if(use STREQUAL "first")
    # The program writes this one itself at the first start, from the shipped
    # text: kSettingsFileName's is kSettingsShippedText, byte for byte.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${name})
    file(READ ${CMAKE_SOURCE_DIR}/data/${name} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(REGEX REPLACE "FileName$" "ShippedText" text_constant ${constant})
    string(APPEND KESTRAVA_DATA_FILE_NAMES
           "inline constexpr std::string_view ${text_constant} = \"${escaped}\";\n")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/data_files.h.in
               ${CMAKE_BINARY_DIR}/generated/common/data_files.h @ONLY)
