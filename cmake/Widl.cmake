# widl, from mingw-w64-tools, turns our IDL into C++ headers and MSFT type
# libraries. It runs with --nostdinc: idl/qxbase.idl holds the base
# declarations, and idl/qxbase.h stands in for its generated header.
find_program(QX_WIDL NAMES i686-w64-mingw32-widl widl x86_64-w64-mingw32-widl REQUIRED)
set(QX_IDL_OUT ${CMAKE_BINARY_DIR}/idl)
file(MAKE_DIRECTORY ${QX_IDL_OUT})

# qx_widl(<idl file> [TYPELIB]) generates <name>.h (and <name>.tlb) in
# ${QX_IDL_OUT}; the outputs are listed in QX_WIDL_OUTPUTS of the caller.
function(qx_widl idl)
  cmake_parse_arguments(ARG "TYPELIB" "" "DEPENDS" ${ARGN})
  get_filename_component(name ${idl} NAME_WE)
  get_filename_component(src ${idl} ABSOLUTE)
  set(flags --nostdinc -I ${CMAKE_SOURCE_DIR}/idl -I ${QX_IDL_OUT})
  add_custom_command(
    OUTPUT ${QX_IDL_OUT}/${name}.h
    COMMAND ${QX_WIDL} ${flags} -h -o ${QX_IDL_OUT}/${name}.h ${src}
    DEPENDS ${src} ${ARG_DEPENDS} ${CMAKE_SOURCE_DIR}/idl/qxbase.idl
    COMMENT "widl header ${name}.h" VERBATIM)
  set(outs ${QX_IDL_OUT}/${name}.h)
  if(ARG_TYPELIB)
    add_custom_command(
      OUTPUT ${QX_IDL_OUT}/${name}.tlb
      COMMAND ${QX_WIDL} ${flags} --win32 -t -o ${QX_IDL_OUT}/${name}.tlb ${src}
      DEPENDS ${src} ${ARG_DEPENDS} ${CMAKE_SOURCE_DIR}/idl/qxbase.idl
      COMMENT "widl type library ${name}.tlb" VERBATIM)
    list(APPEND outs ${QX_IDL_OUT}/${name}.tlb)
  endif()
  set(QX_WIDL_OUTPUTS ${QX_WIDL_OUTPUTS} ${outs} PARENT_SCOPE)
endfunction()
