# Every target compiles as unity sources (CMAKE_UNITY_BUILD, QX_UNITY=OFF to
# compile file by file): a few large translation units read the headers
# once instead of once per file, which is most of the build's time.
#
# qx_define_guids_alone(<sources...>): a source that defines identifiers
# through <initguid.h> compiles on its own, as in a unity source the headers
# that declare them would already have been read without it.
include_guard(GLOBAL)

option(QX_UNITY "Compile each target as unity sources" ON)
set(CMAKE_UNITY_BUILD ${QX_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

function(qx_define_guids_alone)
  foreach(source ${ARGN})
    get_filename_component(file ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(STRINGS ${file} defines REGEX "#include <initguid.h>")
    if(defines)
      set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
