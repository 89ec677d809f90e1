# `make package`: the install tree as caldrano_VERSION_ARCH.deb. The dependencies are those of
# the linked shared libraries (dpkg-shlibdeps; litehtml among them) plus what the app opens
# at run time: a font for Chinese, Japanese and Korean texts and, with the web view, its
# library, QML module and engine plugin and the QML modules of Qt Quick and the web engine.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caldrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Caldrano)
set(CPACK_PACKAGE_CONTACT "${CALDRANO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "energy, basal metabolic rate and body mass index calculator")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Caldrano is a touch-screen calculator for the total daily energy expenditure
(TDEE), the basal metabolic rate (BMR) and the body mass index (BMI) with its
weight category and the healthy weight range. It computes exactly with
fractions, keeps a history of each calculator, mails results and speaks 19
languages. It also calculates from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CALDRANO_MAKER_URL}/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
if(CALDRANO_WEB_VIEW)
    string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS
           "libqt6webview6, qml6-module-qtwebview, qt6-webview-plugins, qml6-module-qtwebengine, qml6-module-qtquick, qml6-module-qtqml-workerscript, ")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
