# Cross-building for aarch64 Linux with Debian's cross compiler (g++-aarch64-linux-gnu) against a
# sysroot of Debian's arm64 packages, which scripts/test-arm64.sh makes. The build's own tools and the
# tests run under qemu's user-mode emulator with the sysroot as their root for libraries.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake \
#         [-DCOOKING_SYSROOT=DIR]   (default: build-arm64-sysroot/root in the source tree)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT COOKING_SYSROOT)
  get_filename_component(COOKING_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build-arm64-sysroot/root ABSOLUTE)
endif()
# try_compile projects read this file again: they get the sysroot through the environment.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COOKING_SYSROOT)
if(NOT EXISTS ${COOKING_SYSROOT}/usr/include/stdio.h)
  message(FATAL_ERROR "no arm64 sysroot at ${COOKING_SYSROOT}: scripts/test-arm64.sh makes it")
endif()

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT ${COOKING_SYSROOT})
# The C and C++ libraries' headers are the cross compiler's own (the same versions as the sysroot's
# libc6 and libstdc++6, which the programs load). gcc's note that passing pairs of doubles changed
# in gcc 10.1 concerns linking with code built by older compilers, which nothing here does.
set(CMAKE_C_FLAGS_INIT -Wno-psabi)
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# Libraries, headers and packages come from the sysroot only; programs (pkg-config) from the machine.
set(CMAKE_FIND_ROOT_PATH ${COOKING_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${COOKING_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${COOKING_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${COOKING_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The build's tools (artwork generator, package verifier), test discovery and ctest run the aarch64
# programs through the emulator, which finds their libraries in the sysroot.
find_program(COOKING_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${COOKING_QEMU_AARCH64} -L ${COOKING_SYSROOT})
