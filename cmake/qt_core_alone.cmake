# Targets on Qt Core alone (the core, the device readers, the command line) see only Qt Core's
# headers: Qt's include root is on every Qt target's path, so a folder of stand-ins, one for
# each header of Qt's other modules, each an #error, is searched before it.
set(CALDRANO_QT_CORE_ALONE_DIR ${CMAKE_BINARY_DIR}/qt_core_alone)
set(_qt_headers "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")
foreach(module QtGui QtWidgets QtNetwork QtQuick QtQml QtQuickWidgets QtWebView QtWebEngineCore
        QtWebEngineQuick QtTest)
    file(GLOB _headers LIST_DIRECTORIES false RELATIVE ${_qt_headers}/${module}
         ${_qt_headers}/${module}/*)
    foreach(header ${_headers})
        set(_stand_in ${CALDRANO_QT_CORE_ALONE_DIR}/${module}/${header})
        if(NOT EXISTS ${_stand_in})
            file(WRITE ${_stand_in}
                 "#error \"${module}/${header}: this target is built on Qt Core alone\"\n")
        endif()
    endforeach()
endforeach()

function(caldrano_qt_core_alone target)
    target_include_directories(${target} BEFORE PRIVATE ${CALDRANO_QT_CORE_ALONE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core)
endfunction()
