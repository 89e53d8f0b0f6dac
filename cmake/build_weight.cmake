# What keeps the build light on a two-core machine, where CI builds the tree four times.
#
# A build with debug information keeps line tables only: backtraces, profiles and the sanitizers'
# reports name every line, without a debugger's view of every variable, which made compiling and
# above all linking the test programs much heavier (a Debug build still has it all).
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_ID MATCHES "Clang")
    set(line_tables -gline-tables-only)
  else()
    set(line_tables -g1)
  endif()
  string(REGEX REPLACE "(^| )-g( |$)" "\\1${line_tables}\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO
                       "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
endforeach()

# The machine's own builds link with lld where it is installed (scripts/setup.sh installs it): the
# system linker took a large share of the build linking the test programs. A cross build keeps its
# toolchain's linker.
if(NOT CMAKE_CROSSCOMPILING)
  find_program(COOKING_LLD ld.lld)
  if(COOKING_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
