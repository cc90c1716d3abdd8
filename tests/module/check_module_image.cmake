# cmake -DOBJDUMP=<objdump> -DMODULE=<file> -P check_module_image.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${MODULE}")
endif()
# Brackets and semicolons would confuse CMake's lists.
string(REGEX REPLACE "[][;]" "|" lines "${dump}")
string(REPLACE "\n" ";" lines "${lines}")

set(problems)
if(NOT dump MATCHES "Magic[ \t]+010b[ \t]+\\(PE32\\)")
  list(APPEND problems "not a PE32 image")
endif()
if(NOT dump MATCHES "\n[ \t]+DLL\n")
  list(APPEND problems "not a DLL")
endif()

# The export names: the lines of the name pointer table, up to a blank line.
set(exports)
set(in_table OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\|Ordinal/Name Pointer\\| Table")
    set(in_table ON)
  elseif(in_table AND line MATCHES "^[ \t]+\\| *[0-9]+\\| (.+)$")
    list(APPEND exports "${CMAKE_MATCH_1}")
  elseif(in_table)
    set(in_table OFF)
  endif()
endforeach()
if(NOT exports STREQUAL "GetPluginRegistrator")
  list(APPEND problems "exports '${exports}' instead of GetPluginRegistrator alone")
endif()

# The resources as type/name: objdump indents the type level by three
# spaces and the name level by five.
set(resources)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+   Entry: (name: \\|[^|]*\\|: ([A-Za-z_0-9]+)|ID: 0x([0-9a-f]+))")
    set(type "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
  elseif(line MATCHES "^[0-9a-f]+     Entry: (name: \\|[^|]*\\|: ([A-Za-z_0-9]+)|ID: 0x([0-9a-f]+))")
    list(APPEND resources "${type}/${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
  endif()
endforeach()
# TYPELIB 1; BITMAP (type 2) 401, 402, 403, 202, 201 and IDB_SAFARI_OBJECT.
foreach(wanted TYPELIB/000001 000002/000191 000002/000192 000002/000193 000002/0000ca 000002/0000c9
               000002/IDB_SAFARI_OBJECT)
  if(NOT wanted IN_LIST resources)
    list(APPEND problems "no resource ${wanted}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${MODULE}:\n  ${text}")
endif()
message(STATUS "${MODULE}: PE32 DLL exporting GetPluginRegistrator, with ${resources}")
