# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building kolmar-cli and the core's tests for 64-bit Windows with
# Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the thread model that
# std::thread needs), every program linked statically so that it needs no
# DLL beside it. The tests run under Wine (wine64) through ctest.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DKOLMAR_QT=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(KOLMAR_WINE NAMES wine64 wine-stable wine PATHS /usr/lib/wine)
if(KOLMAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KOLMAR_WINE})
endif()
