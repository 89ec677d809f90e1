# Install rules: the binary and its windowed module, the desktop entry, the icons, the AppStream metainfo, the manual
# page, bash completion and the licences, where a Linux desktop looks for them. The templates
# live in packaging/; `make package` turns the same tree into a Debian package
# (cmake/package.cmake).

include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)

set(_dist ${CMAKE_BINARY_DIR}/dist)
set(_desktop_entry ${_dist}/${CALDRANO_APP_ID}.desktop)
set(_metainfo ${_dist}/${CALDRANO_APP_ID}.metainfo.xml)
configure_file(packaging/caldrano.desktop.in ${_desktop_entry} @ONLY)
configure_file(packaging/caldrano.metainfo.xml.in ${_metainfo} @ONLY)
configure_file(packaging/caldrano.1.in ${_dist}/caldrano.1 @ONLY)

# The licence texts: the project's own, then those of the fonts embedded in the binary.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE _copyright)
set(_licence_files ${CMAKE_SOURCE_DIR}/LICENSE)
foreach(licence IN ITEMS "Font Awesome 4.7|CALDRANO_ICON_LICENCE|font-awesome.txt"
                         "Liberation Sans|CALDRANO_TEXT_LICENCE|liberation-sans.txt")
    string(REPLACE "|" ";" licence "${licence}")
    list(GET licence 0 _font)
    list(GET licence 1 _variable)
    list(GET licence 2 _name)
    if(${_variable})
        configure_file(${${_variable}} ${_dist}/licences/${_name} COPYONLY)
        list(APPEND _licence_files ${_dist}/licences/${_name})
        file(READ ${${_variable}} _text)
        string(APPEND _copyright "\n\nCaldrano embeds the font ${_font}, under its own licence:\n\n${_text}")
    endif()
endforeach()
file(WRITE ${_dist}/copyright.in "${_copyright}")
configure_file(${_dist}/copyright.in ${_dist}/copyright COPYONLY)

# Manual page and changelog compressed without a time stamp, so that two builds give the same
# bytes.
add_custom_command(
    OUTPUT ${_dist}/caldrano.1.gz ${_dist}/changelog.gz
    COMMAND sh -c "gzip -9nc caldrano.1 > caldrano.1.gz"
    COMMAND sh -c "gzip -9nc '${CMAKE_SOURCE_DIR}/packaging/changelog' > changelog.gz"
    DEPENDS ${_dist}/caldrano.1 ${CMAKE_SOURCE_DIR}/packaging/changelog
    WORKING_DIRECTORY ${_dist}
    VERBATIM)
add_custom_target(caldrano_docs ALL DEPENDS ${_dist}/caldrano.1.gz ${_dist}/changelog.gz)

install(TARGETS caldrano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Modules opened with dlopen, not libraries others link: no execute bit, no soname link.
foreach(module caldrano_gui caldrano_web_pane caldrano_web_seal)
    if(TARGET ${module})
        install(TARGETS ${module} LIBRARY DESTINATION ${CALDRANO_MODULE_DIR}
                PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
endforeach()
install(FILES ${_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${CALDRANO_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/logo/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${CALDRANO_APP_ID}.png)
endforeach()
install(FILES ${_dist}/caldrano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/caldrano.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME caldrano)
install(FILES ${_licence_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/caldrano)
install(FILES ${_dist}/copyright ${_dist}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
