# cmake -DSOURCE_DIR=<tree> -DDOCUMENT=<file.md> -P check_document_paths.cmake
# Fails, one line per name, when the document names in backticks a path of the tree that is not
# there: `platform/render/soft_compositor.h`, a folder `composer/`, a stem `shell/home_view.*`, or a
# bare file name (`frame_damage.h`, `input_router.*`) that no folder of the tree holds. What the build
# or the program writes (`build/...`), paths outside the tree (absolute, `../`), links and
# placeholders (`<library>`, `$XDG_DATA_HOME`) and commands with arguments are not the tree's.
cmake_minimum_required(VERSION 3.22)
if(NOT SOURCE_DIR OR NOT DOCUMENT)
  message(FATAL_ERROR "check_document_paths: give -DSOURCE_DIR and -DDOCUMENT")
endif()

file(READ ${DOCUMENT} text)
# Code blocks hold commands and sample output, not names.
string(REGEX REPLACE "```[^`]*```" "" text "${text}")
string(REGEX MATCHALL "`[^`\n]+`" quoted "${text}")
list(REMOVE_DUPLICATES quoted)

# Every file of the tree by its bare name, for names given without their folder.
# Build folders and the program's output are left out.
file(GLOB top_entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(FILTER top_entries EXCLUDE REGEX "^(build.*|out|\\..*)$")
set(tree_files)
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry})
    file(GLOB_RECURSE entry_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${entry}/*)
    list(APPEND tree_files ${entry_files})
  else()
    list(APPEND tree_files ${entry})
  endif()
endforeach()

get_filename_component(shown_document ${DOCUMENT} NAME)
set(faults 0)
foreach(token IN LISTS quoted)
  string(REGEX REPLACE "^`(.*)`$" "\\1" name "${token}")
  if(name MATCHES "[ <>$=:]" OR name MATCHES "^(/|\\.\\./|build[^/]*/)")
    continue()
  endif()
  if(name MATCHES "/")
    string(REGEX REPLACE "/$" "" path "${name}")
    if(path MATCHES "\\*")
      file(GLOB found ${SOURCE_DIR}/${path})
    elseif(name MATCHES "/$" AND IS_DIRECTORY ${SOURCE_DIR}/${path})
      set(found ${path})
    elseif(NOT name MATCHES "/$" AND EXISTS ${SOURCE_DIR}/${path})
      set(found ${path})
    else()
      set(found "")
    endif()
  elseif(name MATCHES "^[A-Za-z0-9_.-]+\\.(h|cpp|cmake|txt|md|\\*)$")
    string(REPLACE "." "\\." pattern "${name}")
    string(REPLACE "\\.*" "\\.[A-Za-z]+" pattern "${pattern}")
    set(found ${tree_files})
    list(FILTER found INCLUDE REGEX "(^|/)${pattern}$")
  else()
    continue()  # a name of the code, not a path
  endif()
  if(NOT found)
    message("${shown_document}: names `${name}`, which is not in the tree")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${shown_document}: ${faults} name(s) of paths that are not in the tree")
endif()
