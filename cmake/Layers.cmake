# Libraries by folder, and headers by library: a library's dependents see the headers of that library
# and of what it links, nothing else of the source tree, so an include across
# a dependency that CMake does not know fails to compile.
#
# qx_expose_headers(<target> <include path> <source folder or file>)
#   Makes the folder (or file) includable as <include path>, e.g.
#   qx_expose_headers(qxhost_tree host/tree ${CMAKE_CURRENT_SOURCE_DIR}/tree)
#   lets "host/tree/node.h" be included by qxhost_tree and whatever links it.
#   The build tree holds include/<target>/<include path>, a symbolic link to
#   the source, and include/<target> is the target's public include folder
#   (its interface folder for an interface library). A target may expose
#   several paths.
include_guard(GLOBAL)

function(qx_expose_headers target path source)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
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
