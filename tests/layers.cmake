# SPDX-License-Identifier: GPL-3.0-or-later
# The folders form layers (cmake/core_layers.cmake): a file includes only the
# headers of its own folder and of the folders its folder may include, so
# each core library links only what is below it, the core never includes a
# front end, and the front ends reach the core through the session and the
# store's types. Every header and source of every folder in the table is
# checked, those in subfolders too. Run with:
#   cmake -DSOURCE_DIR=<source> -P tests/layers.cmake
cmake_minimum_required(VERSION 3.22)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/core_layers.cmake)
set(folders ${KOLMAR_CORE_LAYERS} ${KOLMAR_FRONT_ENDS})
set(faults "")
set(checked 0)
foreach(dir ${folders})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.inc)
  foreach(file ${files})
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_0-9]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_0-9]+)/.*$" "\\1" folder "${line}")
      if(NOT folder STREQUAL dir AND NOT folder IN_LIST KOLMAR_LAYER_BELOW_${dir})
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
        string(APPEND faults "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that reach beyond their folder's layers:\n${faults}")
endif()
message(STATUS "Includes of ${checked} files keep to their layers")
