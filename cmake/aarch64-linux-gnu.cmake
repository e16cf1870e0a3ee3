# Cross build for 64-bit ARM Linux with Debian 12's cross toolchain (g++-aarch64-linux-gnu)
# against Debian's arm64 packages unpacked into a sysroot (scripts/arm64-sysroot). Programs
# and tests run under qemu's user-mode emulation (qemu-user-static).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT OREWHEEL_ARM64_SYSROOT)
  set(OREWHEEL_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64/root")
endif()
get_filename_component(OREWHEEL_ARM64_SYSROOT "${OREWHEEL_ARM64_SYSROOT}" ABSOLUTE)
set(OREWHEEL_ARM64_SYSROOT "${OREWHEEL_ARM64_SYSROOT}" CACHE PATH "Root of the arm64 libraries")
set(CMAKE_SYSROOT "${OREWHEEL_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${OREWHEEL_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${OREWHEEL_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${OREWHEEL_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${OREWHEEL_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# CTest and the tests that start the game run arm64 programs through this. The guest gets
# one 4 GiB address space (-R): spread over qemu's default layout, the code Mesa's
# llvmpipe compiles for the GL tests lies too far from the libraries it calls and faults.
find_program(OREWHEEL_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${OREWHEEL_QEMU_AARCH64};-R;0x100000000;-L;${OREWHEEL_ARM64_SYSROOT}")
