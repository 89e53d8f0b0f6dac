# gcc's -Wshadow=local (a local hiding another local) is what clang's -Wshadow checks.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(COOKING_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
else()
  set(COOKING_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
endif()

# cooking_library(NAME DEPS ...): a static library of every .cpp in the calling folder.
# Sources are globbed so that adding a file needs no edit here.
function(cooking_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${COOKING_WARNINGS})
  if(COOKING_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY COOKING_LIBRARIES ${name})
endfunction()
