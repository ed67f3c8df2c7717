# Cross-build for 64-bit Windows with Debian's mingw-w64 compilers in their posix-threads flavour,
# whose C++ library has std::thread and std::mutex for the exact count's threads
# (scripts/install-deps.sh --tests installs them). Programs run under wine: CTest starts every
# test program through CMAKE_CROSSCOMPILING_EMULATOR.
#   cmake -S . -B build-windows --toolchain cmake/x86_64-w64-mingw32.cmake
# long double is the x87 80-bit format there, so the hardware Extended is built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# The C and C++ runtimes and the threads' winpthread linked in: each program is one file that needs
# nothing beside it but the system's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian 12's wine64 package has no /usr/bin/wine64; the loader lives here.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# Libraries and headers only for the target, under the cross compiler's root; programs such as
# windres and makensis from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
