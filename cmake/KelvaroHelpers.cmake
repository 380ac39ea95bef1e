# kelvaro_library(NAME folder_name SOURCES ... DEPS ...)
# One library per source folder; include paths are from the repo root. Static,
# or shared with KELVARO_SHARED_LIBS (the sanitizer trees: every test program
# then shares one copy of the game libraries instead of linking its own).
function(kelvaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(KELVARO_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kelvaro_test(NAME SOURCES ... DEPS ...)
# A GoogleTest executable registered with CTest, one CTest entry per test case.
function(kelvaro_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Tests find the source tree's assets by this path, whatever the compiler cache does to __FILE__.
  target_compile_definitions(${name} PRIVATE KELVARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# kelvaro_fuzzer(NAME SOURCES ... DEPS ...)
function(kelvaro_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# kelvaro_bench(NAME SOURCES ... DEPS ...)
function(kelvaro_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Benches find the sample content by this path, as the tests do.
  target_compile_definitions(${name} PRIVATE KELVARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# kelvaro_folder_library(NAME DEPS ...): the folder's library from every .cpp
# in it (a folder that grows with its subsystem); deps that do not exist
# (yet) are skipped, and a folder without sources builds nothing. RECURSE
# takes the sources of its subfolders too (one library for a screen family).
function(kelvaro_folder_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep} OR dep MATCHES "::")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  if(sources)
    kelvaro_library(${name} SOURCES ${sources} DEPS ${deps})
  endif()
endfunction()

# kelvaro_test_subfolders(): adds every subfolder that has a CMakeLists.txt.
function(kelvaro_test_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
      set_property(GLOBAL APPEND PROPERTY KELVARO_TEST_SUBFOLDERS ${child})
    endif()
  endforeach()
endfunction()

# kelvaro_folder_tests(NAME LIB DEPS ...): a test executable from every
# *Test.cpp in the folder, linking LIB and the deps that exist.
function(kelvaro_folder_tests name lib)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  set(deps ${lib})
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  if(sources AND TARGET ${lib})
    kelvaro_test(${name} SOURCES ${sources} DEPS ${deps})
  endif()
endfunction()
