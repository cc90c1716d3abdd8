# Header-only Debian packages for a cross build. Their headers sit in the
# build machine's /usr/include, which the target compiler must never search
# whole, so each package's own folder is linked into a folder of its own and
# found through a small package file there.
set(QX_CROSS_PACKAGES ${CMAKE_BINARY_DIR}/cross-packages)

# qx_header_only_package(<package> <target> <folder under /usr/include> <version>)
function(qx_header_only_package package target folder version)
  set(root ${QX_CROSS_PACKAGES}/${package})
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "${package}: /usr/include/${folder} is missing (install its Debian package)")
  endif()
  file(MAKE_DIRECTORY ${root}/include)
  file(CREATE_LINK /usr/include/${folder} ${root}/include/${folder} SYMBOLIC)
  file(WRITE ${root}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${root}/include)\n"
       "endif()\n")
  file(WRITE ${root}/${package}ConfigVersion.cmake
       "set(PACKAGE_VERSION ${version})\n"
       "if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)\n"
       "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
       "else()\n"
       "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
       "endif()\n")
  set(${package}_DIR ${root} CACHE PATH "" FORCE)
endfunction()

file(STRINGS /usr/include/nlohmann/detail/abi_macros.hpp qx_json_version
     REGEX "define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) ")
string(REGEX REPLACE "[^0-9]*([0-9]+)[^0-9]+([0-9]+)[^0-9]+([0-9]+).*" "\\1.\\2.\\3" qx_json_version
       "${qx_json_version}")
qx_header_only_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann ${qx_json_version})
