# Renders the app's logo at build time with a small painter tool of ours and packages it as
# the resource ":/logo-for-app.png" (registered with Q_INIT_RESOURCE(logo)). The same tool draws
# the app's icon in the hicolor sizes, ${CMAKE_BINARY_DIR}/logo/icons/SIZE.png: the window
# icon takes them from the resources ":/icons/SIZE.png", the install rules from that folder.

find_file(CALDRANO_LOGO_FONT NAMES LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation NO_DEFAULT_PATH)
set(_logo_font_arg "")
if(CALDRANO_LOGO_FONT)
    set(_logo_font_arg ${CALDRANO_LOGO_FONT})
endif()

add_executable(caldrano_logo_painter ${CMAKE_SOURCE_DIR}/assets/logo/logo_painter.cpp)
target_link_libraries(caldrano_logo_painter PRIVATE Qt6::Gui)

set(_logo_dir ${CMAKE_BINARY_DIR}/logo)
add_custom_command(
    OUTPUT ${_logo_dir}/logo-for-app.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_logo_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:caldrano_logo_painter> ${_logo_dir}/logo-for-app.png ${_logo_font_arg}
    DEPENDS caldrano_logo_painter
    COMMENT "Drawing logo-for-app.png"
    VERBATIM)

# A cache entry, so that the install rules in another directory see the same list.
set(CALDRANO_ICON_SIZES 16 22 24 32 48 64 128 256 512 CACHE INTERNAL "The icon sizes drawn")
set(_icon_files "")
set(_icon_entries "")
foreach(size ${CALDRANO_ICON_SIZES})
    add_custom_command(
        OUTPUT ${_logo_dir}/icons/${size}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_logo_dir}/icons
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:caldrano_logo_painter> --icon ${size} ${_logo_dir}/icons/${size}.png
        DEPENDS caldrano_logo_painter
        COMMENT "Drawing the ${size} px icon"
        VERBATIM)
    list(APPEND _icon_files ${_logo_dir}/icons/${size}.png)
    string(APPEND _icon_entries "        <file>icons/${size}.png</file>\n")
endforeach()

file(WRITE ${_logo_dir}/logo.qrc.in
     "<RCC>\n    <qresource prefix=\"/\">\n        <file>logo-for-app.png</file>\n"
     "${_icon_entries}    </qresource>\n</RCC>\n")
configure_file(${_logo_dir}/logo.qrc.in ${_logo_dir}/logo.qrc COPYONLY)
# rcc runs here rather than through AUTORCC, so that it waits for the drawn picture.
add_custom_command(
    OUTPUT ${_logo_dir}/qrc_logo.cpp
    COMMAND Qt6::rcc --name logo --no-compress ${_logo_dir}/logo.qrc -o ${_logo_dir}/qrc_logo.cpp
    DEPENDS ${_logo_dir}/logo.qrc ${_logo_dir}/logo-for-app.png ${_icon_files}
    WORKING_DIRECTORY ${_logo_dir}
    VERBATIM)
set_source_files_properties(${_logo_dir}/qrc_logo.cpp PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
target_sources(caldrano_controller PRIVATE ${_logo_dir}/qrc_logo.cpp)
target_compile_definitions(caldrano_controller PRIVATE CALDRANO_LOGO_RESOURCE=1)
