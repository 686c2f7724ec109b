# 64-bit Windows programs from Linux with MinGW-w64 (Debian package mingw-w64), for the Qt-free
# layers: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DZR640_QT=OFF.
# The posix thread model gives std::thread and std::mutex. Everything is linked statically, so
# an .exe needs no MinGW DLL beside it, on Windows or under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZR640_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZR640_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZR640_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZR640_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZR640_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest runs the test programs under Wine when it is installed.
find_program(ZR640_WINE NAMES wine)
if(ZR640_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZR640_WINE})
endif()
