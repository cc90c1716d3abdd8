# GoogleTest and GoogleMock compiled from the sources Debian ships, for a
# cross build, where no installed package fits the target. Its CMake files
# give the targets the names find_package(GTest) gives them (GTest::gtest...).
set(QX_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest package)")
if(NOT EXISTS ${QX_GOOGLETEST_SOURCES}/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${QX_GOOGLETEST_SOURCES}: install Debian's googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QX_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
