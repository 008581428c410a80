# Cross-builds for WebAssembly with Debian's emscripten. Its own platform file sets the
# compilers, the .js suffix of programs and node as the emulator that CTest and
# gtest_discover_tests go through. Nothing is downloaded: the C and C++ libraries come
# prebuilt with the package, and no emscripten port is used.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Errors travel as C++ exceptions; without this flag emscripten builds code that cannot
# catch them.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)

# Linking optimised code runs emscripten's JavaScript optimiser, which finds Debian's acorn
# only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
