# Linux arm64 with Debian's cross compiler (g++-aarch64-linux-gnu) against an arm64 sysroot
# made by scripts/arm64-sysroot.sh; Qt's build tools (moc, rcc, qmlcachegen...) come from the
# machine's own Qt (QT_HOST_PATH). Tests run under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT CALDRANO_ARM64_SYSROOT)
    set(CALDRANO_ARM64_SYSROOT "$ENV{CALDRANO_ARM64_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${CALDRANO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "CALDRANO_ARM64_SYSROOT (\"${CALDRANO_ARM64_SYSROOT}\") is no arm64 "
                        "sysroot: make one with scripts/arm64-sysroot.sh DIR")
endif()
set(CALDRANO_ARM64_SYSROOT "${CALDRANO_ARM64_SYSROOT}" CACHE PATH "The arm64 sysroot")
# try_compile projects read this file again and need the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALDRANO_ARM64_SYSROOT)

set(CMAKE_SYSROOT "${CALDRANO_ARM64_SYSROOT}")
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH "${CALDRANO_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${CALDRANO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CALDRANO_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CALDRANO_ARM64_SYSROOT}")

# Qt's build tools (moc, rcc, qmlcachegen...): the build machine's Qt of the same version. The
# sysroot holds arm64 builds of them too; the CMake folder named here is looked in first.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Where the build machine's Qt lives")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR "${QT_HOST_PATH}/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake"
        CACHE PATH "The CMake packages of the build machine's Qt")
endif()

# ctest runs the target's programs through user-mode emulation, with the sysroot as their /.
# Under the emulator Qt does not find its plugin and QML folders by itself: they are named.
find_program(CALDRANO_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env QT_PLUGIN_PATH=/usr/lib/aarch64-linux-gnu/qt6/plugins
    QML_IMPORT_PATH=/usr/lib/aarch64-linux-gnu/qt6/qml
    ${CALDRANO_QEMU_AARCH64} -L ${CALDRANO_ARM64_SYSROOT})
