# Warnings as errors for the project's own code.
function(qx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # GCC 12 at -O3 reports a string built from a literal and a temporary
  # ("[" + text + "]") as an overlapping memcpy inside libstdc++ (GCC bug
  # 105651, mended in 13): a warning of the compiler's own code, not ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()
