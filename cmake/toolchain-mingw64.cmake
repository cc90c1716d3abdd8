# The 64-bit twin of the Windows build, for machines whose kernel runs no
# 32-bit programs and so no 32-bit Wine: the same sources and tests, run by
# 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QX_MINGW_PREFIX x86_64-w64-mingw32)
set(QX_WINE_NAMES wine64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
