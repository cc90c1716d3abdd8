# qx_debug_info_beside(<target>): once the module is linked, its debug
# information moves to .debug/<file>.debug beside it, where gdb looks for it
# by the link the module keeps. The module itself is then as it ships: small,
# and read quickly when a host loads it.
include_guard(GLOBAL)

function(qx_debug_info_beside target)
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "qx_debug_info_beside: no objcopy for ${target}")
  endif()
  set(module $<TARGET_FILE:${target}>)
  set(debug $<TARGET_FILE_DIR:${target}>/.debug/$<TARGET_FILE_NAME:${target}>.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/.debug
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${module} ${debug}
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${debug} ${module}
    VERBATIM)
endfunction()
