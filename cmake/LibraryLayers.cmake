# Libraries by folder, each exposing only its own headers.
#
# qx_expose_headers(<target> <include path> <folder>) gives <target> a public
# include directory of its own in which <include path> (for example
# "entry/services") leads to <folder> and nothing else is reachable. Code
# includes a header by the same text as before ("entry/services/x.h"), but
# only when it links the library that owns it: a wrong-way include fails to
# build.
function(qx_expose_headers target include_path folder)
  set(root ${CMAKE_BINARY_DIR}/exposed-headers/${target})
  get_filename_component(parent ${root}/${include_path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${include_path})
    file(CREATE_LINK ${folder} ${root}/${include_path} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The .cpp files of <folder> and of its subfolders, except those subfolders
# that are libraries of their own (they have a CMakeLists.txt).
function(qx_folder_sources folder out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(sub ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
