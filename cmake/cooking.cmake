# gcc's -Wshadow=local (a local hiding another local) is what clang's -Wshadow checks.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(COOKING_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
else()
  set(COOKING_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
endif()

# Each library exposes only its own folder: its include root holds one link, named by the folder's
# path, to the folder itself. Code that includes a header of a library it does not link therefore
# fails to compile. cmake/layers.txt says which folder may use which; tests/layering checks it.
function(cooking_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_target_property(kind ${target} TYPE)
  set(scope PUBLIC)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# cooking_library(NAME [PUBLIC deps...] [PRIVATE deps...]): a static library of every .cpp in the
# calling folder (a header-only one when there are none), linking exactly the libraries it uses.
# PUBLIC lists what the headers its users include need (its users then compile with those include
# folders too); PRIVATE the rest, what only its .cpp files and its own internal headers need, which
# its users then neither see nor can include. The layering test reads the compile commands to hold
# that line. Sources are globbed so that adding a file needs no edit here.
function(cooking_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;DEPS" ${ARGN})
  if(ARG_DEPS OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "cooking_library(${name}): list its libraries under PUBLIC (included by its headers) "
                        "and PRIVATE (by its .cpp files only)")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${COOKING_WARNINGS})
    if(COOKING_FUZZ)
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    # A header-only library has no .cpp files of its own: what it uses, its users use.
    if(ARG_PRIVATE)
      message(FATAL_ERROR "cooking_library(${name}): a library without .cpp files has no PRIVATE libraries")
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
  cooking_include_root(${name} ${folder})
endfunction()
