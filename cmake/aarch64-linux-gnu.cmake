# Cross-build for 64-bit ARM with Debian's cross compilers and arm64 multiarch libraries
# (scripts/install-deps.sh --tests installs them). Programs run under qemu-aarch64: CTest
# starts every test program through CMAKE_CROSSCOMPILING_EMULATOR.
#   cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
# The window program builds too, against the arm64 Qt 6 packages beside the machine's own Qt.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The C library and the cross compiler's runtime live under /usr/aarch64-linux-gnu; MPFR, GMP
# and GoogleTest are the arm64 multiarch packages in /usr/lib/aarch64-linux-gnu, which qemu
# finds by their own paths.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# Libraries, headers and packages only for the target: the multiarch directories below /usr
# (CMAKE_LIBRARY_ARCHITECTURE picks lib/aarch64-linux-gnu), never the build machine's own;
# programs such as localedef from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators (moc, rcc, uic) run on the build machine: its own Qt 6 packages, whose
# CMake files sit in its own multiarch directory.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
