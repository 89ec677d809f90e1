# Install rules: the binary and its windowed module, the desktop entry, the icons, the AppStream metainfo, the manual
# page, bash completion, the copyright file and the release history, where a Linux desktop looks
# for them. The templates live in packaging/; `make package` builds the Debian package from
# debian/, whose rules install this same tree.

include(GNUInstallDirs)

set(_dist ${CMAKE_BINARY_DIR}/dist)
set(_desktop_entry ${_dist}/${CALDRANO_APP_ID}.desktop)
set(_metainfo ${_dist}/${CALDRANO_APP_ID}.metainfo.xml)
# The desktop entry and the metainfo take their translated texts from the app's catalogue,
# written in by a small program of the build (packaging/metadata/).
configure_file(packaging/caldrano.desktop.in ${_dist}/caldrano.desktop.in @ONLY)
configure_file(packaging/caldrano.metainfo.xml.in ${_dist}/caldrano.metainfo.xml.in @ONLY)
# The program runs at build time, so a cross build runs it through its emulator; a phone build,
# which has none, makes no desktop files.
if(NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR)
    add_executable(caldrano_write_metadata packaging/metadata/write_metadata.cpp)
    target_link_libraries(caldrano_write_metadata PRIVATE caldrano_texts)
    add_custom_command(
        OUTPUT ${_desktop_entry} ${_metainfo}
        COMMAND caldrano_write_metadata desktop ${_dist}/caldrano.desktop.in ${_desktop_entry}
        COMMAND caldrano_write_metadata metainfo ${_dist}/caldrano.metainfo.xml.in ${_metainfo}
        DEPENDS caldrano_write_metadata ${_dist}/caldrano.desktop.in ${_dist}/caldrano.metainfo.xml.in
        VERBATIM)
    add_custom_target(caldrano_metadata ALL DEPENDS ${_desktop_entry} ${_metainfo})
    install(FILES ${_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
configure_file(packaging/caldrano.1.in ${_dist}/caldrano.1 @ONLY)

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
foreach(size ${CALDRANO_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/logo/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${CALDRANO_APP_ID}.png)
endforeach()
install(FILES ${_dist}/caldrano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/caldrano.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME caldrano)
# The copyright file is the package's, machine-readable: the project's files and each embedded
# font with its own licence and holders.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${_dist}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
