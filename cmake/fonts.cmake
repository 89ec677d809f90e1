# Embeds the app's fonts as Qt resources, taken from the Debian font packages at build time:
# Font Awesome 4.7 (fonts-font-awesome, OFL 1.1) for the icon glyphs and Liberation Sans
# (fonts-liberation2, OFL 1.1) for text. No font file lives in the repository; each font travels
# with its package's copyright and licence text.

set(CALDRANO_FONT_DIRS /usr/share/fonts/truetype/font-awesome /usr/share/fonts/opentype/font-awesome
                       /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
find_file(CALDRANO_ICON_FONT NAMES fontawesome-webfont.ttf FontAwesome.otf
          PATHS ${CALDRANO_FONT_DIRS} NO_DEFAULT_PATH)
find_file(CALDRANO_TEXT_FONT NAMES LiberationSans-Regular.ttf PATHS ${CALDRANO_FONT_DIRS} NO_DEFAULT_PATH)
find_file(CALDRANO_TEXT_BOLD_FONT NAMES LiberationSans-Bold.ttf PATHS ${CALDRANO_FONT_DIRS} NO_DEFAULT_PATH)
find_file(CALDRANO_ICON_LICENCE copyright PATHS /usr/share/doc/fonts-font-awesome NO_DEFAULT_PATH)
find_file(CALDRANO_TEXT_LICENCE copyright PATHS /usr/share/doc/fonts-liberation2
          /usr/share/doc/fonts-liberation NO_DEFAULT_PATH)

if(CALDRANO_ICON_FONT AND CALDRANO_TEXT_FONT AND CALDRANO_TEXT_BOLD_FONT)
    set(_fonts_dir ${CMAKE_BINARY_DIR}/fonts)
    get_filename_component(_icon_ext ${CALDRANO_ICON_FONT} EXT)
    configure_file(${CALDRANO_ICON_FONT} ${_fonts_dir}/icons${_icon_ext} COPYONLY)
    configure_file(${CALDRANO_TEXT_FONT} ${_fonts_dir}/LiberationSans-Regular.ttf COPYONLY)
    configure_file(${CALDRANO_TEXT_BOLD_FONT} ${_fonts_dir}/LiberationSans-Bold.ttf COPYONLY)
    set(_licences "")
    if(CALDRANO_ICON_LICENCE)
        configure_file(${CALDRANO_ICON_LICENCE} ${_fonts_dir}/licences/font-awesome.txt COPYONLY)
        string(APPEND _licences "        <file>licences/font-awesome.txt</file>\n")
    endif()
    if(CALDRANO_TEXT_LICENCE)
        configure_file(${CALDRANO_TEXT_LICENCE} ${_fonts_dir}/licences/liberation-sans.txt COPYONLY)
        string(APPEND _licences "        <file>licences/liberation-sans.txt</file>\n")
    endif()
    file(WRITE ${_fonts_dir}/fonts.qrc.in
         "<RCC>\n    <qresource prefix=\"/fonts\">\n"
         "        <file alias=\"icons.font\">icons${_icon_ext}</file>\n"
         "        <file>LiberationSans-Regular.ttf</file>\n"
         "        <file>LiberationSans-Bold.ttf</file>\n"
         "${_licences}"
         "    </qresource>\n</RCC>\n")
    # Rewritten only when its content changes, so rcc does not run on every configure.
    configure_file(${_fonts_dir}/fonts.qrc.in ${_fonts_dir}/fonts.qrc COPYONLY)
    target_sources(caldrano_platform PRIVATE ${_fonts_dir}/fonts.qrc)
    target_compile_definitions(caldrano_platform PRIVATE CALDRANO_EMBEDDED_FONTS=1)
else()
    message(WARNING "Font Awesome or Liberation Sans not found (install fonts-font-awesome and "
                    "fonts-liberation2): the app falls back to the system's fonts")
endif()
