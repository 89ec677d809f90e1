# Embeds the app's fonts as Qt resources, taken at build time from a folder on the build
# machine, CALDRANO_FONTS_DIR: by default Debian's font packages, Font Awesome 4.7
# (fonts-font-awesome, OFL 1.1) for the icon glyphs and Liberation Sans (fonts-liberation2,
# OFL 1.1) for text. No font file lives in the repository; each font travels with its package's
# copyright and licence text. A missing font stops the configure: a build without them would
# show no icons.

set(CALDRANO_FONTS_DIR /usr/share/fonts CACHE PATH
    "Folder with fontawesome-webfont.ttf (or FontAwesome.otf) and LiberationSans-Regular.ttf and -Bold.ttf, directly or in Debian's sub-folders")
set(_font_folders . truetype/font-awesome opentype/font-awesome truetype/liberation2 truetype/liberation)
# The fonts are build-machine files, also in a cross build: not looked for in the sysroot.
set(_on_build_machine PATHS ${CALDRANO_FONTS_DIR} PATH_SUFFIXES ${_font_folders} NO_DEFAULT_PATH
                      NO_CMAKE_FIND_ROOT_PATH)
find_file(CALDRANO_ICON_FONT NAMES fontawesome-webfont.ttf FontAwesome.otf ${_on_build_machine})
find_file(CALDRANO_TEXT_FONT NAMES LiberationSans-Regular.ttf ${_on_build_machine})
find_file(CALDRANO_TEXT_BOLD_FONT NAMES LiberationSans-Bold.ttf ${_on_build_machine})
find_file(CALDRANO_ICON_LICENCE copyright PATHS /usr/share/doc/fonts-font-awesome NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
find_file(CALDRANO_TEXT_LICENCE copyright PATHS /usr/share/doc/fonts-liberation2
          /usr/share/doc/fonts-liberation NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

foreach(_font CALDRANO_ICON_FONT CALDRANO_TEXT_FONT CALDRANO_TEXT_BOLD_FONT)
    if(NOT ${_font})
        message(FATAL_ERROR
                "${_font}: not found in CALDRANO_FONTS_DIR (${CALDRANO_FONTS_DIR}). Install Debian's "
                "fonts-font-awesome and fonts-liberation2, or set CALDRANO_FONTS_DIR to a folder "
                "holding fontawesome-webfont.ttf, LiberationSans-Regular.ttf and LiberationSans-Bold.ttf.")
    endif()
endforeach()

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
