# Checked builds. COOKING_SANITIZE: the address and undefined-behaviour sanitizers (float-to-int
# overflow included) on everything; any report stops the program. COOKING_FUZZ: the same, and the
# libFuzzer targets of fuzz/ (clang only), with the app's libraries instrumented for coverage; build
# only the fuzz targets there (scripts/fuzz.sh does), as the other programs lack the fuzzer runtime.
# COOKING_THREAD_SANITIZE: the thread sanitizer on everything (clang; it cannot share a build with
# the address sanitizer).
option(COOKING_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(COOKING_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)
option(COOKING_THREAD_SANITIZE "Build with the thread sanitizer (clang)" OFF)

if(COOKING_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "COOKING_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  set(COOKING_SANITIZE ON)
endif()

if(COOKING_SANITIZE)
  set(cooking_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${cooking_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${cooking_sanitizers})
endif()

if(COOKING_THREAD_SANITIZE)
  if(COOKING_SANITIZE)
    message(FATAL_ERROR "COOKING_THREAD_SANITIZE and COOKING_SANITIZE cannot be combined; use two build folders")
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "COOKING_THREAD_SANITIZE needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
